// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Prompter.h"

namespace tessarin {

// Passes boxes on and counts how many are open, so that the game can tell that a box's event
// loop is running underneath whatever event it is handling. Boxes opened elsewhere count while
// an Open lives.
class CountingPrompter final : public Prompter {
public:
    class Open {
    public:
        explicit Open(CountingPrompter& prompter) : count_(prompter.open_) { ++count_; }
        ~Open() { --count_; }
        Open(const Open&) = delete;
        Open& operator=(const Open&) = delete;

    private:
        int& count_;
    };

    explicit CountingPrompter(Prompter& inner) : inner_(inner) {}

    void MsgBox(std::string_view text) override;
    std::string InputBox(std::string_view prompt, std::string_view title, std::string_view defaultAnswer) override;

    bool AnyOpen() const { return open_ > 0; }

private:
    Prompter& inner_;
    int open_ = 0;
};

}  // namespace tessarin
