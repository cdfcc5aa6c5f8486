// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameView.h"
#include "Prompter.h"

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tessarin::testing {

// The main window's controls as plain state, captions and boxes in the window's English words;
// the boxes go to `boxes`.
class ScriptedView final : public GameView {
public:
    explicit ScriptedView(Prompter& boxes) : boxes_(boxes) {}

    void ShowTurn(Player player) override
    {
        static const std::array<std::string, 4> Statuses{"Status: Your Turn", "Status: Computer1", "Status: Computer2",
                                                         "Status: Computer3"};
        status = Statuses.at(IndexOf(player));
    }
    void ShowTails(std::uint8_t left, std::uint8_t right) override
    {
        leftTail = "LeftTail: " + std::to_string(left);
        rightTail = "RightTail: " + std::to_string(right);
    }
    void SetPassEnabled(bool enabled) override { passEnabled = enabled; }
    void SetTimerEnabled(bool enabled) override { timerEnabled = enabled; }
    void ShowScore() override { ++scoreShown; }
    void Tell(const Message& message) override
    {
        static const std::array<std::string, 3> Won{"Computer1 won", "Computer2 won", "Computer3 won"};
        switch (message.kind) {
        case Message::Kind::UnableToMove: boxes_.MsgBox("Unable to move this card"); return;
        case Message::Kind::HumanWon: boxes_.MsgBox("Congratulations, you won"); return;
        case Message::Kind::ComputerWon:
            boxes_.MsgBox(Won.at(static_cast<std::size_t>(ComputerNumber(message.player) - 1)));
            return;
        case Message::Kind::NoOneCanMove: boxes_.MsgBox("No one can move"); return;
        case Message::Kind::CardValues: break;
        }
        boxes_.MsgBox(std::to_string(message.card.Left) + ":" + std::to_string(message.card.Right));
    }
    std::string AskTail() override
    {
        return boxes_.InputBox("Type 1 to put your card on left tail\r\n or type 2 to put your card on right tail",
                               "Choose tail", "1");
    }

    std::string status = "Status";
    std::string leftTail = "LeftTail:";
    std::string rightTail = "RightTail:";
    bool passEnabled = true;
    bool timerEnabled = false;
    int scoreShown = 0;

private:
    Prompter& boxes_;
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
