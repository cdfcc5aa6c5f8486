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
    void Click(std::uint8_t l, std::uint8_t r) override
    {
        events.push_back("Click " + std::to_string(l) + " " + std::to_string(r));
        if (onClick)
            onClick(l, r);
    }
    void MouseMove(std::int16_t b, std::int16_t s, std::uint8_t l, std::uint8_t r) override { Log("MouseMove", b, s, l, r); }
    void MouseUp(std::int16_t b, std::int16_t s, std::uint8_t l, std::uint8_t r) override { Log("MouseUp", b, s, l, r); }
    void MouseDown(std::int16_t b, std::int16_t s, std::uint8_t l, std::uint8_t r) override { Log("MouseDown", b, s, l, r); }

    std::vector<std::string> events;
    std::function<void(std::uint8_t, std::uint8_t)> onClick;

private:
    void Log(const char* name, int b, int s, int l, int r)
    {
        events.push_back(std::string(name) + " " + std::to_string(b) + " " + std::to_string(s) + " " +
                         std::to_string(l) + " " + std::to_string(r));
    }
};

}  // namespace tessarin::testing
