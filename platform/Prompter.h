// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace tessarin {

// Modal boxes; both return only when the box is closed.
class Prompter {
public:
    virtual ~Prompter() = default;
    // Captioned with the program's title; OK button only, no icon.
    virtual void MsgBox(std::string_view text) = 0;
    // Cancelling gives an empty answer.
    virtual std::string InputBox(std::string_view prompt, std::string_view title,
                                 std::string_view defaultAnswer) = 0;
};

}  // namespace tessarin
