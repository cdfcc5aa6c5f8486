// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameView.h"
#include "Prompter.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tessarin::testing {

// The main window's controls as plain state.
class ScriptedView final : public GameView {
public:
    void SetStatusCaption(std::string_view caption) override { status = caption; }
    void SetLeftTailCaption(std::string_view caption) override { leftTail = caption; }
    void SetRightTailCaption(std::string_view caption) override { rightTail = caption; }
    void SetPassEnabled(bool enabled) override { passEnabled = enabled; }
    void SetTimerEnabled(bool enabled) override { timerEnabled = enabled; }
    void ShowScore() override { ++scoreShown; }

    std::string status = "Status";
    std::string leftTail = "LeftTail:";
    std::string rightTail = "RightTail:";
    bool passEnabled = true;
    bool timerEnabled = false;
    int scoreShown = 0;
};

// Answers boxes from a script and remembers what they said. `whileOpen` runs inside every box,
// as events delivered by a modal loop would.
class ScriptedPrompter final : public Prompter {
public:
    void MsgBox(std::string_view text) override
    {
        messages.emplace_back(text);
        if (whileOpen)
            whileOpen();
    }

    std::string InputBox(std::string_view prompt, std::string_view title, std::string_view defaultAnswer) override
    {
        questions.push_back({std::string(prompt), std::string(title), std::string(defaultAnswer)});
        if (whileOpen)
            whileOpen();
        if (answers.empty())
            return std::string(defaultAnswer);
        std::string answer = answers.front();
        answers.pop_front();
        return answer;
    }

    struct Question {
        std::string prompt;
        std::string title;
        std::string defaultAnswer;
    };

    std::vector<std::string> messages;
    std::vector<Question> questions;
    // Next answers of the input box; "" stands for a cancel too. Default answer when empty.
    std::deque<std::string> answers;
    std::function<void()> whileOpen;
};

}  // namespace tessarin::testing
