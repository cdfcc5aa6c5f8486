// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ScoreTable.h"

#include <QPointer>

#include <utility>

namespace tessarin {

class frmScore;
struct Module1;

// Keeps the score window of a match to one: shows the open one, or opens a new one on the
// module (also when another program destroyed the open one, which then closes on its own). The
// window has no parent and may outlive its holder (the main window); it deletes itself when
// closed.
class ScoreWindowHolder {
public:
    ScoreWindowHolder(const Module1& module, ScoreLabels labels) : module_(module), labels_(std::move(labels)) {}

    void Show();
    // Shows it with the keyboard in it.
    void TakeKeyboard();

private:
    // The open window, or a new one.
    frmScore& Window();

    const Module1& module_;
    ScoreLabels labels_;
    QPointer<frmScore> window_;
};

}  // namespace tessarin
