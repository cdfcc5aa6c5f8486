// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Prompter.h"

#include <QPointer>
#include <QWidget>

namespace tessarin {

// Message boxes captioned "Tessarin" and input boxes captioned by their title, modal over
// their parent window.
class QtPrompter final : public Prompter {
public:
    explicit QtPrompter(QWidget* parent);

    void MsgBox(std::string_view text) override;
    std::string InputBox(std::string_view prompt, std::string_view title, std::string_view defaultAnswer) override;

private:
    QPointer<QWidget> parent_;
};

}  // namespace tessarin
