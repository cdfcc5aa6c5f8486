// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Prompter.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class QDialog;

namespace tessarin {

// Message boxes captioned "Tessarin" and input boxes captioned by their title, modal over
// their parent window. A box whose window another program destroys counts as cancelled.
class QtPrompter final : public Prompter {
public:
    explicit QtPrompter(QWidget* parent);

    void MsgBox(std::string_view text) override;
    std::string InputBox(std::string_view prompt, std::string_view title, std::string_view defaultAnswer) override;

    // Whether a box's event loop is running.
    bool AnyOpen() const { return !open_.empty(); }
    // For a parent window that is gone: the open boxes are cancelled, and every later one is
    // cancelled without showing.
    void EndAll();

private:
    int Run(QDialog& box);

    QPointer<QWidget> parent_;
    std::vector<QPointer<QDialog>> open_;
    bool ended_ = false;
};

}  // namespace tessarin
