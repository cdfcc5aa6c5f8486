// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameEvents.h"

#include <string>
#include <variant>
#include <vector>

namespace tessarin::testing {

// Writes the game model's events as text: "Played Human 0:5 left 0:5", "Tails 0 5", "Turn Computer1",
// "Recorded 1: 0 7 25 19", ...
class GameEventLog final : public GameListener {
public:
    // std::visit picks the Text overload for the variant's current event, so each event becomes
    // exactly one line.
    void Heard(const GameEvent& event) override { events.push_back(std::visit(Text{}, event)); }

    std::vector<std::string> events;

private:
    static std::string Name(Player player)
    {
        // Computers are named by the number ComputerNumber gives, as in "Computer2".
        return player == Player::Human ? "Human" : "Computer" + std::to_string(ComputerNumber(player));
    }
    // Cards print as Left:Right, for example 0:5.
    static std::string Name(Card card) { return std::to_string(card.Left) + ":" + std::to_string(card.Right); }

    struct Text {
        std::string operator()(const Dealt& e) const { return "Dealt " + std::to_string(e.game) + " " + Name(e.leader); }
        std::string operator()(const CardPlayed& e) const
        {
            // The card as played and the card as it lies in the chain are logged apart, with the
            // end between them, so a test sees both orders.
            return "Played " + Name(e.player) + " " + Name(e.card) + (e.end == End::Left ? " left " : " right ") +
                   Name(e.inChain);
        }
        std::string operator()(const CouldNotMove& e) const { return "CouldNotMove " + Name(e.player); }
        std::string operator()(const Passed& e) const { return "Passed " + Name(e.player); }
        std::string operator()(const TurnChanged& e) const { return "Turn " + Name(e.player); }
        std::string operator()(const TailsChanged& e) const
        {
            return "Tails " + std::to_string(e.left) + " " + std::to_string(e.right);
        }
        std::string operator()(const GameDecided& e) const
        {
            // A missing winner reads as "blocked"; Decided and Ended lines differ only in their
            // first word.
            return "Decided " + (e.winner ? Name(*e.winner) : std::string("blocked"));
        }
        std::string operator()(const GameEnded& e) const
        {
            return "Ended " + (e.winner ? Name(*e.winner) : std::string("blocked"));
        }
        std::string operator()(const GameRecorded& e) const
        {
            std::string text = "Recorded " + std::to_string(e.game) + ":";
            // One space-separated number per result after the game number, so the line shows both
            // the points and how many results there are.
            for (const Result result : e.results)
                text += " " + std::to_string(result.Points);
            return text;
        }
    };
};

}  // namespace tessarin::testing
