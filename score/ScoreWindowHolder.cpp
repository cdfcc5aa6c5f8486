// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScoreWindowHolder.h"

#include "frmScore.h"

namespace tessarin {

frmScore& ScoreWindowHolder::Window()
{
    if (window_.isNull())
        window_ = new frmScore(module_, labels_);
    return *window_;
}

void ScoreWindowHolder::Show()
{
    Window().ShowScore();
}

void ScoreWindowHolder::TakeKeyboard()
{
    Window().TakeKeyboard();
}

}  // namespace tessarin
