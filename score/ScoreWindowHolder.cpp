// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScoreWindowHolder.h"

#include "frmScore.h"

namespace tessarin {

void ScoreWindowHolder::Show()
{
    if (window_.isNull())
        window_ = new frmScore(module_, labels_);
    window_->ShowScore();
}

void ScoreWindowHolder::TakeKeyboard()
{
    Show();
    window_->TakeKeyboard();
}

}  // namespace tessarin
