// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/CountingPrompter.h"

namespace tessarin {

class CountingPrompter::Open {
public:
    explicit Open(int& count) : count_(count) { ++count_; }
    ~Open() { --count_; }
    Open(const Open&) = delete;
    Open& operator=(const Open&) = delete;

private:
    int& count_;
};

void CountingPrompter::MsgBox(std::string_view text)
{
    Open open(open_);
    inner_.MsgBox(text);
}

std::string CountingPrompter::InputBox(std::string_view prompt, std::string_view title,
                                       std::string_view defaultAnswer)
{
    Open open(open_);
    return inner_.InputBox(prompt, title, defaultAnswer);
}

}  // namespace tessarin
