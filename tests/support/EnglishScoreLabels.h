// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ScoreTable.h"

namespace tessarin::testing {

// The score table's words as the English window gives them.
inline ScoreLabels EnglishScoreLabels()
{
    return {"Score",
            "Player",
            {"Player", "Computer1", "Computer2", "Computer3"},
            {"Game 1", "Game 2", "Game 3", "Game 4", "Game 5", "Game 6", "Game 7", "Game 8", "Game 9", "Game 10"},
            "Win"};
}

}  // namespace tessarin::testing
