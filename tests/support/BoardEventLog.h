// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CardBoardListener.h"

#include <functional>
#include <string>
#include <vector>

namespace tessarin::testing {

// Writes the board's events as text: "Click 3 5", "MouseDown 2 0 3 5", ...
class BoardEventLog final : public CardBoardListener {
public:
    // Logs the card's two values, then calls onClick if one is set, so a handler already finds
    // this click in the log.
    void Click(Card card) override
    {
        events.push_back("Click " + std::to_string(card.Left) + " " + std::to_string(card.Right));
        if (onClick)
            onClick(card);
    }
    // All three mouse events share one format through Log: name, b, s, then the card's two values.
    void MouseMove(std::int16_t b, std::int16_t s, Card card) override { Log("MouseMove", b, s, card); }
    void MouseUp(std::int16_t b, std::int16_t s, Card card) override { Log("MouseUp", b, s, card); }
    void MouseDown(std::int16_t b, std::int16_t s, Card card) override { Log("MouseDown", b, s, card); }

    // Public so tests read the events in arrival order directly.
    std::vector<std::string> events;
    std::function<void(Card)> onClick;

private:
    // b and s arrive as int16_t and widen to int, so to_string prints them as plain numbers.
    void Log(const char* name, int b, int s, Card card)
    {
        events.push_back(std::string(name) + " " + std::to_string(b) + " " + std::to_string(s) + " " +
                         std::to_string(card.Left) + " " + std::to_string(card.Right));
    }
};

}  // namespace tessarin::testing
