// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace tessarin::testing {

// An answer to the tail question and the end it sends the card to: only "1" with blanks (spaces)
// around it is the left end; anything else, an empty answer and a cancel too, is the right end.
struct TailAnswer {
    std::string text;
    bool left;
};

inline const std::vector<TailAnswer>& TailAnswers()
{
    static const std::vector<TailAnswer> answers{
        {"1", true},
        {" 1 ", true},
        {"  1", true},
        {"1   ", true},
        {std::string(3000, ' ') + "1" + std::string(3000, ' '), true},
        {"2", false},
        {"", false},
        {"  2  ", false},
        {"1 1", false},
        {"11", false},
        {"01", false},
        {"-1", false},
        {"x", false},
        {"\t1", false},
        {"1\t", false},
        {"1\r\n", false},
        {std::string("1\0", 2), false},
        {"\xC2\xA0" "1", false},   // a no-break space is no blank
        {"\xEF\xBC\x91", false},   // a full-width one
        {std::string(5000, 'x'), false},
    };
    return answers;
}

}  // namespace tessarin::testing
