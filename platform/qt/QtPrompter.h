// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Prompter.h"

#include <QPointer>
#include <QWidget>

class QDialog;

namespace tessarin {

// Message boxes captioned "Tessarin" and input boxes captioned by their title, modal over
// their parent window. A box whose window another program destroys counts as cancelled (the
// program's destroy watch rejects it), and so does every box asked for once the parent is lost.
class QtPrompter final : public Prompter {
public:
    explicit QtPrompter(QWidget* parent);

    void MsgBox(std::string_view text) override;
    std::string InputBox(std::string_view prompt, std::string_view title, std::string_view defaultAnswer) override;

private:
    int Run(QDialog& box);

    QPointer<QWidget> parent_;
};

}  // namespace tessarin
