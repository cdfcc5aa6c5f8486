// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/GameTable.h"

#include "board/CardBoardListener.h"
#include "game/CountingPrompter.h"
#include "game/ChainCourse.h"
#include "game/GameView.h"
#include "platform/Random.h"
#include "platform/Surface.h"
#include "score/Module1.h"

#include <cmath>

namespace tessarin {
namespace {

constexpr std::int32_t Human = 1;
constexpr std::int32_t LeftEnd = 1;
constexpr std::int32_t RightEnd = 2;
constexpr std::int32_t LyingCard = 1;
constexpr std::int32_t StandingCard = 2;

std::string TrimBlanks(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

class GameTable::BoardEvents final : public CardBoardListener {
public:
    explicit BoardEvents(GameTable& table) : table_(table) {}

    void Click(std::uint8_t LeftValue, std::uint8_t RightValue) override
    {
        Handling handling(table_);
        table_.cCard_Click(LeftValue, RightValue);
    }

    void MouseDown(std::int16_t Button, std::int16_t Shift, std::uint8_t LeftValue, std::uint8_t RightValue) override
    {
        Handling handling(table_);
        table_.cCard_MouseDown(Button, Shift, LeftValue, RightValue);
    }

    void MouseMove(std::int16_t, std::int16_t, std::uint8_t, std::uint8_t) override {}
    void MouseUp(std::int16_t, std::int16_t, std::uint8_t, std::uint8_t) override {}

private:
    struct Handling {
        explicit Handling(GameTable& table) : table(table) { ++table.boardEventDepth_; }
        ~Handling()
        {
            if (--table.boardEventDepth_ == 0)
                table.retiredBoards_.clear();
        }
        Handling(const Handling&) = delete;
        Handling& operator=(const Handling&) = delete;
        GameTable& table;
    };

    GameTable& table_;
};

GameTable::GameTable(GameView& view, Prompter& prompter, Surface& field, Module1& module, Random& random)
    : view_(view),
      field_(field),
      module_(module),
      random_(random),
      prompter_(prompter),
      events_(std::make_unique<BoardEvents>(*this))
{
}

GameTable::~GameTable() = default;

void GameTable::MsgBox(const std::string& text)
{
    prompter_.MsgBox(text);
}

void GameTable::SetTimer(bool enabled)
{
    timerEnabled_ = enabled;
    view_.SetTimerEnabled(enabled);
}

void GameTable::Startup()
{
    module_.GameNo = 1;
    mnNew_Click();
}

void GameTable::ReplaceBoard()
{
    if (cCard && boardEventDepth_ > 0)
        retiredBoards_.push_back(std::move(cCard));
    cCard = std::make_unique<clsCard>(prompter_);
    cCard->hImage(&field_);
    cCard->SetListener(events_.get());
}

void GameTable::mnNew_Click()
{
    if (ModalOpen())
        return;
    field_.Clear();
    ReplaceBoard();
    InitCards();
    DealCards();
    if (module_.GameNo == 1)
        state_.Turn = Human;
    if (module_.GameNo > 10)
        module_.GameNo = 1;
    state_.LeftTail = EmptyChain;
    state_.GameOn = true;
    state_.CanMoveFlags.fill(true);
    SetTimer(true);
}

void GameTable::InitCards()
{
    // Index i of the set, 1..28 in ascending order of names "00" to "66".
    std::array<HandSlot, 28> cardNames{};
    int index = 0;
    for (std::uint8_t left = 0; left <= 6; ++left) {
        for (std::uint8_t right = left; right <= 6; ++right)
            cardNames.at(index++) = HandSlot{left, right, true};
    }
    std::array<bool, 28> dealt{};
    for (int slot = 1; slot <= HandSize; ++slot) {
        for (int player = 1; player <= 4; ++player) {
            int drawn = 0;
            do {
                random_.Randomize();
                drawn = static_cast<int>(std::floor(random_.Rnd() * 28));
            } while (dealt.at(drawn));
            dealt.at(drawn) = true;
            state_.Hand(player, slot) = cardNames.at(drawn);
        }
    }
}

void GameTable::DealCards()
{
    for (int player = 1; player <= 4; ++player) {
        const bool sideways = player == 2 || player == 4;
        cCard->Orientation(sideways ? LyingCard : StandingCard);
        for (int slot = 1; slot <= HandSize; ++slot) {
            const double width = field_.ScaleWidth();
            const double height = field_.ScaleHeight();
            const double along = 45.0 * slot - 202.5;
            // Bottom, right, top, left; slots run left to right and top to bottom.
            const bool alongWidth = player == 1 || player == 3;
            const double x = alongWidth ? width / 2 + along : player == 2 ? width - 110 : 10;
            const double y = alongWidth ? (player == 1 ? height - 110 : 10) : height / 2 + along;
            const HandSlot& card = state_.Hand(player, slot);
            cCard->PosX(static_cast<float>(x));
            cCard->PosY(static_cast<float>(y));
            cCard->LeftValue(card.Left);
            cCard->RightValue(card.Right);
            if (player == Human)
                cCard->ShowFace();
            else
                cCard->ShowBack();
        }
    }
}

std::int32_t GameTable::ChooseTail(std::uint8_t left, std::uint8_t right)
{
    if (state_.LeftTail == EmptyChain)
        return LeftEnd;
    const bool crosswise = (right == state_.RightTail && left == state_.LeftTail) ||
                           (right == state_.LeftTail && left == state_.RightTail);
    if (crosswise) {
        if (state_.Turn != Human)
            return RightEnd;
        const std::string answer = prompter_.InputBox(
            "Type 1 to put your card on left tail\r\n or type 2 to put your card on right tail", "Choose tail", "1");
        return TrimBlanks(answer) == "1" ? LeftEnd : RightEnd;
    }
    if (left == state_.LeftTail || right == state_.LeftTail)
        return LeftEnd;
    if (left == state_.RightTail || right == state_.RightTail)
        return RightEnd;
    state_.CanMove(state_.Turn) = false;
    return 0;
}

void GameTable::PlayCard(std::int32_t tail, std::uint8_t left, std::uint8_t right)
{
    GameState& s = state_;
    float x = 0;
    float y = 0;
    std::uint8_t drawnLeft = left;
    std::uint8_t drawnRight = right;
    std::int32_t orientation = LyingCard;
    if (tail == LeftEnd && s.LeftTail == EmptyChain) {
        x = field_.ScaleWidth() / 2 - 50;
        y = field_.ScaleHeight() / 2 - 20;
        s.LeftDirection = RunningLeftward;
        s.LeftOrientation = LyingCard;
        s.LeftTail = left;
        s.LeftInner = right;
        s.LeftStagger = true;
        s.RightOrientation = LyingCard;
        s.RightDirection = RunningRightward;
        s.RightInner = left;
        s.RightTail = right;
        s.RightStagger = false;
    } else if (tail == LeftEnd) {
        cCard->PosXY(s.LeftTail, s.LeftInner, x, y);
        const ChainStep step =
            NextLeftStep(s.LeftOrientation, s.LeftDirection, s.LeftStagger, x, y, field_.ScaleWidth());
        x = step.X;
        y = step.Y;
        orientation = step.Orientation;
        s.LeftDirection = step.Direction;
        const bool matchedLeft = s.LeftTail == left;
        s.LeftInner = matchedLeft ? left : right;
        s.LeftTail = matchedLeft ? right : left;
        s.LeftStagger = !s.LeftStagger;
        s.LeftOrientation = step.Orientation;
        // The matched half faces the card it joins.
        const bool runsRightward = step.Orientation == LyingCard && step.Direction == RunningRightward;
        drawnLeft = runsRightward ? s.LeftInner : s.LeftTail;
        drawnRight = runsRightward ? s.LeftTail : s.LeftInner;
    } else {
        cCard->PosXY(s.RightInner, s.RightTail, x, y);
        const ChainStep step =
            NextRightStep(s.RightOrientation, s.RightDirection, s.RightStagger, x, y, field_.ScaleWidth());
        x = step.X;
        y = step.Y;
        orientation = step.Orientation;
        s.RightDirection = step.Direction;
        const bool matchedLeft = s.RightTail == left;
        s.RightInner = matchedLeft ? left : right;
        s.RightTail = matchedLeft ? right : left;
        s.RightOrientation = step.Orientation;
        s.RightStagger = !s.RightStagger;
        const bool runsLeftward = step.Orientation == LyingCard && step.Direction == RunningLeftward;
        drawnLeft = runsLeftward ? s.RightTail : s.RightInner;
        drawnRight = runsLeftward ? s.RightInner : s.RightTail;
    }
    cCard->RemoveCard(left, right);
    cCard->LeftValue(drawnLeft);
    cCard->RightValue(drawnRight);
    cCard->PosX(x);
    cCard->PosY(y);
    cCard->Orientation(orientation);
    cCard->ShowFace();
    view_.SetLeftTailCaption("LeftTail: " + std::to_string(s.LeftTail));
    view_.SetRightTailCaption("RightTail: " + std::to_string(s.RightTail));
}

bool GameTable::OwnsCard(std::int32_t player, std::uint8_t left, std::uint8_t right) const
{
    bool owns = false;
    for (int slot = 1; slot <= HandSize; ++slot) {
        const HandSlot& card = state_.Hand(player, slot);
        if (card.Left == left && card.Right == right)
            owns = card.InHand;
    }
    return owns;
}

void GameTable::TakeCard(std::int32_t player, std::uint8_t left, std::uint8_t right)
{
    for (int slot = 1; slot <= HandSize; ++slot) {
        HandSlot& card = state_.Hand(player, slot);
        if (card.Left == left && card.Right == right)
            card.InHand = false;
    }
}

bool GameTable::HasCardsLeft(std::int32_t player) const
{
    for (int slot = 1; slot <= HandSize; ++slot) {
        if (state_.Hand(player, slot).InHand)
            return true;
    }
    return false;
}

bool GameTable::Fits(std::uint8_t left, std::uint8_t right) const
{
    return left == state_.LeftTail || left == state_.RightTail || right == state_.LeftTail ||
           right == state_.RightTail;
}

bool GameTable::HumanHasFittingCard() const
{
    for (int slot = 1; slot <= HandSize; ++slot) {
        const HandSlot& card = state_.Hand(Human, slot);
        if (card.InHand && Fits(card.Left, card.Right))
            return true;
    }
    return false;
}

void GameTable::cCard_Click(std::uint8_t LeftValue, std::uint8_t RightValue)
{
    if (ModalOpen() || state_.Turn != Human)
        return;
    if (!OwnsCard(Human, LeftValue, RightValue) || !state_.GameOn) {
        MsgBox("Unable to move this card");
        return;
    }
    const std::int32_t tail = ChooseTail(LeftValue, RightValue);
    if (tail != 0) {
        PlayCard(tail, LeftValue, RightValue);
        TakeCard(Human, LeftValue, RightValue);
        if (HasCardsLeft(Human)) {
            state_.Turn = 2;
        } else {
            MsgBox("Congratulations, you won");
            state_.Turn = Human;
            EndGame();
            RecordGame(Human);
        }
        state_.CanMove(Human) = true;
        view_.SetPassEnabled(false);
        return;
    }
    // A game is blocked only when no move is left: a card that does not fit is no pass while
    // another card of the hand would.
    if (NoOneCanMove() && !HumanHasFittingCard()) {
        MsgBox("No one can move");
        EndGame();
        RecordGame(0);
    }
}

void GameTable::cCard_MouseDown(std::int16_t Button, std::int16_t, std::uint8_t LeftValue, std::uint8_t RightValue)
{
    if (ModalOpen() || Button != 2)
        return;
    MsgBox(std::to_string(LeftValue) + ":" + std::to_string(RightValue));
}

void GameTable::cmdPass_Click()
{
    // Once the game has ended a pass would overwrite the next game's leader.
    if (ModalOpen() || !state_.GameOn)
        return;
    state_.CanMove(Human) = false;
    state_.Turn = 2;
}

void GameTable::Timer1_Timer()
{
    // Ticks keep coming inside a box's event loop; the move that opened it is still running.
    if (ModalOpen() || tickRunning_ || !timerEnabled_)
        return;
    tickRunning_ = true;
    view_.SetPassEnabled(false);
    const std::int32_t turn = state_.Turn;
    if (turn == Human) {
        view_.SetStatusCaption("Status: Your Turn");
        view_.SetPassEnabled(true);
    } else if (turn >= 2 && turn <= 4) {
        view_.SetStatusCaption("Status: Computer" + std::to_string(turn - 1));
        ComputerTurn(turn);
    }
    tickRunning_ = false;
}

void GameTable::HandOnTurn()
{
    state_.Turn = state_.Turn == 2 ? 3 : state_.Turn == 3 ? 4 : 1;
}

void GameTable::ComputerTurn(std::int32_t player)
{
    if (state_.LeftTail == EmptyChain) {
        state_.CanMove(player) = true;
        random_.Randomize();
        const int slot = static_cast<int>(std::floor(random_.Rnd() * 7)) + 1;
        const HandSlot card = state_.Hand(player, slot);
        TakeCard(player, card.Left, card.Right);
        PlayCard(LeftEnd, card.Left, card.Right);
        HandOnTurn();
        return;
    }
    for (int slot = 1; slot <= HandSize; ++slot) {
        const HandSlot card = state_.Hand(player, slot);
        if (!OwnsCard(player, card.Left, card.Right) || !Fits(card.Left, card.Right))
            continue;
        TakeCard(player, card.Left, card.Right);
        PlayCard(ChooseTail(card.Left, card.Right), card.Left, card.Right);
        state_.CanMove(player) = true;
        if (HasCardsLeft(player)) {
            HandOnTurn();
            return;
        }
        MsgBox("Computer" + std::to_string(player - 1) + " won");
        state_.Turn = player;
        EndGame();
        RecordGame(player);
        return;
    }
    state_.CanMove(player) = false;
    if (NoOneCanMove()) {
        MsgBox("No one can move");
        EndGame();
        RecordGame(0);
        return;
    }
    HandOnTurn();
}

bool GameTable::NoOneCanMove() const
{
    for (const bool canMove : state_.CanMoveFlags) {
        if (canMove)
            return false;
    }
    return true;
}

void GameTable::EndGame()
{
    SetTimer(false);
    state_.GameOn = false;
    view_.SetPassEnabled(false);
    for (int slot = 1; slot <= HandSize; ++slot) {
        for (int player = 2; player <= 4; ++player) {
            const HandSlot& card = state_.Hand(player, slot);
            if (card.InHand)
                cCard->FlipCard(card.Left, card.Right);
        }
    }
}

void GameTable::RecordGame(std::int32_t winner)
{
    const int game = module_.GameNo;
    if (winner != 0)
        module_.Score(winner, game) = 0;
    for (int player = 1; player <= 4; ++player) {
        if (player == winner)
            continue;
        int total = 0;
        for (int slot = 1; slot <= HandSize; ++slot) {
            const HandSlot& card = state_.Hand(player, slot);
            if (card.InHand)
                total += card.Left + card.Right;
        }
        module_.Score(player, game) = static_cast<std::uint8_t>(total == 0 ? 25 : total);
    }
    if (winner == 0) {
        int best = 100;
        for (int player = 1; player <= 4; ++player) {
            if (module_.Score(player, game) < best) {
                state_.Turn = player;
                best = module_.Score(player, game);
            }
        }
    }
    ++module_.GameNo;
    view_.ShowScore();
}

}  // namespace tessarin
