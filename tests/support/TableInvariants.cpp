// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TableInvariants.h"

#include "FieldPlaces.h"
#include "Module1.h"
#include "TableView.h"

#include <algorithm>
#include <array>
#include <set>
#include <sstream>

namespace tessarin::testing {
namespace {

// 28 cards: every unordered pair of halves 0..6, that is 7 * 8 / 2.
constexpr int CardCount = 28;

// 0..27 for the card {a, b}, whichever half comes first.
int CardIndex(int a, int b)
{
    const int low = a < b ? a : b;
    const int high = a < b ? b : a;
    // Row low holds the cards {low, low..6}, and the earlier rows hold 7, 6, ... cards, so the row
    // starts at 7*low - low*(low-1)/2; e.g. {4, 2}: 14 - 1 + 2 = 15, and {6, 6}: 42 - 15 + 0 = 27,
    // the last index.
    return low * 7 - low * (low - 1) / 2 + (high - low);
}

std::string Name(int a, int b)
{
    return std::to_string(a) + "-" + std::to_string(b);
}

int PipsInHand(const GameState& state, Player player)
{
    int total = 0;
    for (int slot = 1; slot <= HandSize; ++slot) {
        const HandSlot& card = state.Hand(player, slot);
        // Played cards, with InHand false, add nothing.
        if (card.InHand)
            total += card.Left + card.Right;
    }
    return total;
}

// 1..4, as the faults name the players.
std::string Number(Player player)
{
    return std::to_string(IndexOf(player) + 1);
}

}  // namespace

std::vector<std::string> TableInvariants::Check(const TableView& table, bool timerOn, bool boxOpen)
{
    std::vector<std::string> faults;
    // joinedEnd_ and blocked_ describe only this event, so they are cleared here for CheckChain
    // and CheckRecord to set again.
    joinedEnd_ = 0;
    blocked_ = false;
    if (boxOpen)
        faults.push_back("a box is still counted open between events");
    // The three checks always run, so one call reports every kind of fault at once; chain_,
    // lastGameNo_, lastGameOn_ and leader_ carry over between calls, so Check must see each event
    // in turn.
    CheckCards(table, faults);
    CheckChain(table, faults);
    CheckRecord(table, timerOn, faults);
    return faults;
}

void TableInvariants::CheckCards(const TableView& table, std::vector<std::string>& faults)
{
    const GameState& state = table.State();
    std::array<int, CardCount> dealt{};
    std::array<bool, CardCount> inHand{};
    for (const Player player : Players) {
        for (int slot = 1; slot <= HandSize; ++slot) {
            const HandSlot& card = state.Hand(player, slot);
            // The first slot with a bad card ends the card check, before its values can index out
            // of range or be counted as another card.
            if (card.Left > card.Right || card.Right > 6) {
                faults.push_back("slot " + Number(player) + "/" + std::to_string(slot) + " holds " +
                                 Name(card.Left, card.Right));
                return;
            }
            ++dealt.at(CardIndex(card.Left, card.Right));
            inHand.at(CardIndex(card.Left, card.Right)) = card.InHand;
        }
    }
    for (int index = 0; index < CardCount; ++index) {
        // Each card must sit in exactly one slot: a card dealt twice shows 2 here and leaves
        // another at 0, so both are reported.
        if (dealt.at(index) != 1)
            faults.push_back("card #" + std::to_string(index) + " is dealt " + std::to_string(dealt.at(index)) + " times");
    }

    const std::vector<CardOnField> field = table.Field();
    std::array<int, CardCount> listed{};
    for (const CardOnField& shown : field) {
        const Card values = shown.Drawn;
        // Either order of halves is accepted on the field, since CardIndex orders them; only
        // values above 6 are refused.
        if (values.Left > 6 || values.Right > 6) {
            faults.push_back("the field shows " + Name(values.Left, values.Right));
            continue;
        }
        ++listed.at(CardIndex(values.Left, values.Right));
    }
    for (int index = 0; index < CardCount; ++index) {
        // Cards in hand and cards on the chain are both drawn, so every card must be listed
        // exactly once.
        if (listed.at(index) > 1)
            faults.push_back("the board lists card #" + std::to_string(index) + " " + std::to_string(listed.at(index)) +
                             " times");
        if (listed.at(index) == 0)
            faults.push_back("card #" + std::to_string(index) + " is neither in a hand nor on the chain");
    }

    for (const Player player : Players) {
        for (int slot = 1; slot <= HandSize; ++slot) {
            const HandSlot& card = state.Hand(player, slot);
            if (!card.InHand)
                continue;
            const CardPlace& place = HandPlaces.at(IndexOf(player)).at(slot - 1);
            // The human's cards always show their faces; the computers' show them once no game is
            // running.
            const bool faceUp = player == Player::Human || !state.GameOn;
            bool found = false;
            for (const CardOnField& shown : field) {
                if (shown.Drawn != card)
                    continue;
                // Each entry with these values overwrites found, so the last one decides;
                // duplicates were reported above.
                found = shown.X1 == place.x && shown.Y1 == place.y &&
                        static_cast<int>(shown.Lie) == place.orientation &&
                        shown.FaceUp == faceUp;
            }
            if (!found)
                faults.push_back("card " + Name(card.Left, card.Right) + " of player " + Number(player) +
                                 " is not drawn as it lies in slot " + std::to_string(slot));
        }
    }
}

void TableInvariants::CheckChain(const TableView& table, std::vector<std::string>& faults)
{
    const GameState& state = table.State();
    std::vector<Card> chainCards;
    std::set<int> inHand;
    for (const Player player : Players) {
        for (int slot = 1; slot <= HandSize; ++slot) {
            const HandSlot& card = state.Hand(player, slot);
            if (card.InHand)
                inHand.insert(CardIndex(card.Left, card.Right));
        }
    }
    // Field entries whose card no hand holds are taken as the chain's cards, in field order.
    for (const CardOnField& shown : table.Field()) {
        if (inHand.count(CardIndex(shown.Drawn.Left, shown.Drawn.Right)) == 0)
            chainCards.push_back(shown.Drawn);
    }

    // A tail of EmptyChain means no card has been played, as after a deal; the tracked chain
    // resets so the next game starts from nothing.
    if (state.LeftTail == EmptyChain) {
        chain_.Reset();
        if (!chainCards.empty())
            faults.push_back("the chain is empty but " + std::to_string(chainCards.size()) + " cards left the hands");
        return;
    }
    const ChainEnds ends{state.LeftTail, state.LeftInner, state.RightInner, state.RightTail};
    const std::size_t known = chain_.Links().size();
    // Between two checks one card at most may join: with 3 cards tracked and 4 chain cards on the
    // field, the one untracked card is joined at the state's ends, and a non-empty answer from
    // Join is a fault.
    if (chainCards.size() == known + 1) {
        std::set<int> tracked;
        for (const ChainLink& link : chain_.Links())
            tracked.insert(CardIndex(link.Left, link.Right));
        for (const Card values : chainCards) {
            if (tracked.count(CardIndex(values.Left, values.Right)) != 0)
                continue;
            const std::string fault = chain_.Join(values.Left, values.Right, ends);
            if (!fault.empty())
                faults.push_back(fault);
            // joinedEnd_ stays 0 unless a card joined during this event.
            joinedEnd_ = chain_.LastEnd();
        }
    } else if (chainCards.size() != known) {
        faults.push_back("the chain went from " + std::to_string(known) + " to " + std::to_string(chainCards.size()) +
                         " cards in one event");
        return;
    }
    // With no card tracked there are no ends to compare.
    if (chain_.Empty())
        return;
    const ChainEnds tracked = chain_.Ends();
    // All four values, each tail and the half beside it, must match the tracked chain's ends.
    if (tracked.LeftTail != ends.LeftTail || tracked.LeftInner != ends.LeftInner ||
        tracked.RightInner != ends.RightInner || tracked.RightTail != ends.RightTail)
        faults.push_back("the ends " + Name(ends.LeftTail, ends.LeftInner) + " and " +
                         Name(ends.RightInner, ends.RightTail) + " are not the chain's " +
                         Name(tracked.LeftTail, tracked.LeftInner) + " and " +
                         Name(tracked.RightInner, tracked.RightTail));
}

void TableInvariants::CheckRecord(const TableView& table, bool timerOn, std::vector<std::string>& faults)
{
    const GameState& state = table.State();
    const Module1& module = table.Match();
    const int gameNo = module.GameNo;
    // GameNo stays within 1..11, and 11 is allowed only between games.
    if (gameNo < 1 || gameNo > 11 || (state.GameOn && gameNo > 10))
        faults.push_back("GameNo is " + std::to_string(gameNo));
    if (timerOn != state.GameOn)
        faults.push_back("the timer runs only while a game runs");

    // A negative lastGameNo_ means no earlier check, so nothing is compared across events.
    const bool firstCheck = lastGameNo_ < 0;
    const bool recorded = !firstCheck && gameNo == lastGameNo_ + 1;
    const bool newMatch = !firstCheck && lastGameNo_ == 11 && gameNo == 1;
    // From one check to the next GameNo may stay, rise by one, or go from 11 back to 1; e.g. 3 to
    // 5 or 4 to 2 is a fault.
    if (!firstCheck && !recorded && !newMatch && gameNo != lastGameNo_)
        faults.push_back("GameNo went from " + std::to_string(lastGameNo_) + " to " + std::to_string(gameNo));
    const bool ended = lastGameOn_ && !state.GameOn;
    // A game ending, GameOn going from true to false, and GameNo rising by one must happen in the
    // same event.
    if (!firstCheck && ended != recorded)
        faults.push_back(ended ? "a game ended without being recorded" : "a game was recorded while none ended");

    // The scores themselves come from tables worked out by hand in the unit tests; here only
    // what holds for every game: the winner alone scores 0, everyone else the pips left in hand
    // (a hand of no pips, the 0-0 alone, scores something all the same), and the next game is
    // led by the winner or, after a block, by a lowest score.
    if (recorded) {
        // The column checked is the previous GameNo: seeing GameNo 4 checks game 3.
        const int game = lastGameNo_;
        std::optional<Player> winner;
        int winners = 0;
        int zeros = 0;
        int lowest = 100;
        for (const Player player : Players) {
            const int pips = PipsInHand(state, player);
            const int score = module.Score(player, game).Points;
            zeros += score == 0 ? 1 : 0;
            lowest = std::min(lowest, score);
            if (state.CardsLeft(player) == 0) {
                winner = player;
                ++winners;
            } else if (pips == 0 ? score == 0 : score != pips) {
                faults.push_back("player " + Number(player) + " scored " + std::to_string(score) + " in game " +
                                 std::to_string(game) + ", holding " + std::to_string(pips) + " pips");
            }
        }
        if (winners > 1)
            faults.push_back(std::to_string(winners) + " players emptied their hands");
        if (winner) {
            ++gamesWon_;
            // The winner's must be the column's one zero.
            if (zeros != 1 || module.Score(*winner, game).Points != 0)
                faults.push_back("a won game's column has " + std::to_string(zeros) + " zeros");
            if (state.Turn != *winner)
                faults.push_back("player " + Number(state.Turn) + " is to lead the next game, not the winner " +
                                 Number(*winner));
        } else {
            ++gamesBlocked_;
            blocked_ = true;
            // Each computer passed at its latest turn, and no card has joined since.
            for (const Player computer : Computers)
                if (HoldsFittingCard(table, computer))
                    faults.push_back("computer " + Number(computer) + " could still move in a blocked game");
            if (zeros != 0)
                faults.push_back("a blocked game's column has a zero");
            // Every entry of CanMoveFlags must be false once the game is blocked.
            for (const bool canMove : state.CanMoveFlags)
                if (canMove)
                    faults.push_back("a game was blocked while a player could still move");
            // Ties for the lowest score let any of the tied players lead.
            if (module.Score(state.Turn, game).Points != lowest)
                faults.push_back("player " + Number(state.Turn) + " is to lead the next game with " +
                                 std::to_string(module.Score(state.Turn, game).Points) + ", not a lowest score of " +
                                 std::to_string(lowest));
        }
        // The leader is remembered so that each check before the next game starts can hold Turn to
        // it.
        leader_ = state.Turn;
    }
    // Once a game runs the leader check stops; between games Turn may not move off the leader.
    if (state.GameOn)
        leader_.reset();
    else if (leader_ && state.Turn != *leader_)
        faults.push_back("player " + Number(state.Turn) + " is to lead the next game, not " + Number(*leader_));
    // Kept for the next call's comparison of GameNo and of GameOn.
    lastGameNo_ = gameNo;
    lastGameOn_ = state.GameOn;
}

bool TableInvariants::HoldsFittingCard(const TableView& table, Player player)
{
    const GameState& state = table.State();
    for (int slot = 1; slot <= HandSize; ++slot) {
        const HandSlot& card = state.Hand(player, slot);
        // Either half matching either open value counts: with tails 2 and 5, the 5-6 fits.
        const bool fits = card.Left == state.LeftTail || card.Right == state.LeftTail ||
                          card.Left == state.RightTail || card.Right == state.RightTail;
        if (card.InHand && fits)
            return true;
    }
    return false;
}

std::string TableInvariants::Fingerprint(const TableView& table)
{
    // One line of text for the whole state a test can compare: turn, ends, GameOn, the move flags,
    // every slot, GameNo and every score, then each field entry's corners, values, lie and face;
    // equal fingerprints mean equal in all these.
    const GameState& s = table.State();
    const Module1& module = table.Match();
    std::ostringstream out;
    // int{} prints the one-byte values as digits rather than characters; bools print as 0 or 1.
    out << Number(s.Turn) << ' ' << int{s.LeftTail} << int{s.LeftInner} << ' ' << int{s.RightInner}
        << int{s.RightTail} << ' ' << s.GameOn << ' ';
    for (const bool canMove : s.CanMoveFlags)
        out << canMove;
    for (const auto& hand : s.Hands)
        for (const HandSlot& card : hand)
            out << ' ' << int{card.Left} << int{card.Right} << card.InHand;
    out << " | " << module.GameNo;
    for (const ScoreRow& row : module.Scores)
        for (const Result result : row.Games)
            out << ' ' << int{result.Points};
    out << " |";
    for (const CardOnField& shown : table.Field())
        out << ' ' << shown.X1 << ',' << shown.Y1 << ',' << shown.X2 << ',' << shown.Y2 << ',' << int{shown.Drawn.Left}
            << int{shown.Drawn.Right} << ',' << static_cast<int>(shown.Lie) << ',' << shown.FaceUp;
    return out.str();
}

}  // namespace tessarin::testing
