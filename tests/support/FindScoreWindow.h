// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frmScore.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace tessarin::testing {

// The score window among the top-level windows, as a user would find it, also after the main
// window is gone; nullptr when there is none. A second one fails the test.
inline frmScore* FindScoreWindow()
{
    frmScore* found = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* score = qobject_cast<frmScore*>(window)) {
            EXPECT_EQ(found, nullptr) << "two score windows";
            found = score;
        }
    }
    return found;
}

}  // namespace tessarin::testing
