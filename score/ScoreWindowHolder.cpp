// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScoreWindowHolder.h"

#include "WindowDestroyWatch.h"
#include "frmScore.h"

namespace tessarin {

frmScore& ScoreWindowHolder::Window()
{
    // A window another program destroyed is closing itself: the next one is new.
    if (window_.isNull() || WindowDestroyWatch::Lost(*window_))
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
