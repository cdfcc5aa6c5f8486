// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatusReport.h"

#include "GameTexts.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace tessarin {
namespace {

// The card as it reads along the chain once laid, as the moves were told: the value that met the
// end's tail faces inward.
Card InChain(const TurnSeen& turn)
{
    // Callers pass only turns that laid a card.
    const Card card = *turn.card;
    // A left tail of EmptyChain marks the game's first card: there is no tail to meet, so it reads
    // as played.
    if (turn.leftTail == EmptyChain)
        return card;
    const std::uint8_t tail = turn.end == End::Left ? turn.leftTail : turn.rightTail;
    // e.g. left tail 3 and card {5,3} laid on the left: other is 5, giving {5,3} with the 3
    // inward; on the right, tail 4 and card {6,4} give {4,6}. A double keeps both values.
    const std::uint8_t other = card.Left == tail ? card.Right : card.Left;
    return turn.end == End::Left ? Card{other, tail} : Card{tail, other};
}

QString Told(std::vector<TurnSeen>::const_iterator from, std::vector<TurnSeen>::const_iterator to)
{
    QStringList moves;
    for (auto turn = from; turn != to; ++turn) {
        // A pass has no card and goes to Moved as nullopt.
        const std::optional<Card> card = turn->card ? std::optional<Card>(InChain(*turn)) : std::nullopt;
        // The last argument is true for the card that opened the chain.
        moves << GameTexts::Moved(turn->player, card, turn->end, turn->leftTail == EmptyChain);
    }
    return GameTexts::OneAfterOther(moves);
}

}  // namespace

QString StatusReport::Tails(const GameState& state)
{
    return state.ChainEmpty() ? GameTexts::ChainEmpty(state.Turn) : GameTexts::Tails(state.LeftTail, state.RightTail);
}

QString StatusReport::Hands(const GameState& state)
{
    std::array<int, PlayerCount> cards{};
    for (const Player player : Players)
        cards.at(IndexOf(player)) = state.CardsLeft(player);
    return GameTexts::CardsLeft(cards);
}

QString StatusReport::Recent(const std::vector<TurnSeen>& turns)
{
    // Searches from the end for the human's latest turn.
    const auto mine = std::find_if(turns.rbegin(), turns.rend(),
                                   [](const TurnSeen& turn) { return turn.player == Player::Human; });
    // mine equals rbegin when the list is empty (rend is rbegin) or when the last turn was the
    // human's own.
    if (mine == turns.rbegin())
        return turns.empty() ? GameTexts::NoMoveYet() : GameTexts::NothingSinceYourMove();
    // base() points just past the human's turn; if the human never moved, mine is rend, its base
    // is begin, and every turn is told.
    return Told(mine.base(), turns.end());
}

QString StatusReport::WholeGame(const std::vector<TurnSeen>& turns)
{
    return turns.empty() ? GameTexts::NoMoveYet() : Told(turns.begin(), turns.end());
}

QString StatusReport::Game(const GameState& state, const Module1& match)
{
    const int recorded = match.RecordedGames();
    // Once a game has ended it is the last one recorded until the next deal.
    const QString game = state.GameOn ? GameTexts::GameOnTurn(match.GameNo, state.Turn) : GameTexts::GameOver(recorded);
    // With no game recorded there are no points to give.
    if (recorded == 0)
        return GameTexts::OneAfterOther({game, GameTexts::NoGameScored()});
    std::array<int, PlayerCount> points{};
    for (const Player player : Players) {
        // Each player's points are summed over games 1 to recorded.
        for (int played = 1; played <= recorded; ++played)
            points.at(IndexOf(player)) += match.Score(player, played).Points;
    }
    return GameTexts::OneAfterOther({game, GameTexts::Points(points)});
}

}  // namespace tessarin
