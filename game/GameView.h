// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace tessarin {

// The main window's controls as the game table sees them.
class GameView {
public:
    virtual ~GameView() = default;
    virtual void SetStatusCaption(std::string_view caption) = 0;
    virtual void SetLeftTailCaption(std::string_view caption) = 0;
    virtual void SetRightTailCaption(std::string_view caption) = 0;
    virtual void SetPassEnabled(bool enabled) = 0;
    virtual void SetTimerEnabled(bool enabled) = 0;
    // Creates the score window if needed and shows it modeless.
    virtual void ShowScore() = 0;
    // The table may have changed (cards, tails, the focused card) and is consistent: called when a
    // handler is done and before a box opens.
    virtual void TableChanged() {}
};

}  // namespace tessarin
