// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The turn cycle. "New" deals and starts Timer1; each tick looks at Turn: on the human's turn it
// shows "Your Turn" and enables "Pass", and the human then moves by a card click (cCard_Click,
// which keys on the focused card reach too) or "Pass", both handing the turn to Computer1; on a
// computer's turn that computer moves at once (ComputerTurn) and hands the turn on, 2 to 3 to 4
// to 1. A game ends when a player lays their last card or when every player's latest try was a
// pass: EndGame stops the timer and turns the computers' cards up, RecordGame scores the game and
// picks the next leader. Which end a card fits, which card a computer plays and whether a player
// can move are the rules of game/Rules.
#include "game/GameTable.h"

#include "board/CardBoardListener.h"
#include "game/ChainCourse.h"
#include "game/CountingPrompter.h"
#include "game/GameView.h"
#include "game/Rules.h"
#include "platform/Random.h"
#include "platform/Surface.h"
#include "score/Module1.h"

#include <cmath>

namespace tessarin {
namespace {

std::string TrimBlanks(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The state of one end of the chain.
struct ChainEnd {
    std::uint8_t& Tail;
    std::uint8_t& Inner;
    std::int32_t& Orientation;
    std::int32_t& Direction;
    bool& Stagger;
};

ChainEnd EndOf(GameState& s, std::int32_t end)
{
    if (end == LeftEnd)
        return {s.LeftTail, s.LeftInner, s.LeftOrientation, s.LeftDirection, s.LeftStagger};
    return {s.RightTail, s.RightInner, s.RightOrientation, s.RightDirection, s.RightStagger};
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

// Tells the view once the handler that made it is done.
class GameTable::ChangeNotice {
public:
    explicit ChangeNotice(GameTable& table) : table_(table) {}
    ~ChangeNotice() { table_.view_.TableChanged(); }
    ChangeNotice(const ChangeNotice&) = delete;
    ChangeNotice& operator=(const ChangeNotice&) = delete;

private:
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
    view_.TableChanged();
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
    ChangeNotice notice(*this);
    field_.Clear();
    ReplaceBoard();
    InitCards();
    DealCards();
    focus_.Reset(state_);
    chain_.clear();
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
        cCard->Orientation(sideways ? Lying : Standing);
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
    switch (FitOf(state_, left, right)) {
    case Fit::Leads:
    case Fit::LeftTail:
        return LeftEnd;
    case Fit::RightTail:
        return RightEnd;
    case Fit::BothTails: {
        if (state_.Turn != Human)
            return RightEnd;
        view_.TableChanged();
        const std::string answer = prompter_.InputBox(
            "Type 1 to put your card on left tail\r\n or type 2 to put your card on right tail", "Choose tail", "1");
        return TrimBlanks(answer) == "1" ? LeftEnd : RightEnd;
    }
    case Fit::NoTail:
        break;
    }
    state_.CanMove(state_.Turn) = false;
    return 0;
}

void GameTable::PlayCard(std::int32_t tail, std::uint8_t left, std::uint8_t right)
{
    if (tail == LeftEnd && state_.LeftTail == EmptyChain)
        StartChain(left, right);
    else
        JoinEnd(tail == LeftEnd ? LeftEnd : RightEnd, left, right);
    view_.SetLeftTailCaption("LeftTail: " + std::to_string(state_.LeftTail));
    view_.SetRightTailCaption("RightTail: " + std::to_string(state_.RightTail));
}

void GameTable::StartChain(std::uint8_t left, std::uint8_t right)
{
    GameState& s = state_;
    s.LeftDirection = RunningLeftward;
    s.LeftOrientation = Lying;
    s.LeftTail = left;
    s.LeftInner = right;
    s.LeftStagger = true;
    s.RightOrientation = Lying;
    s.RightDirection = RunningRightward;
    s.RightInner = left;
    s.RightTail = right;
    s.RightStagger = false;
    chain_.assign({{left, right}});
    MoveToChain(left, right, {left, right}, field_.ScaleWidth() / 2 - 50, field_.ScaleHeight() / 2 - 20, Lying);
}

void GameTable::JoinEnd(std::int32_t end, std::uint8_t left, std::uint8_t right)
{
    ChainEnd chainEnd = EndOf(state_, end);
    float x = 0;
    float y = 0;
    cCard->PosXY(chainEnd.Tail, chainEnd.Inner, x, y);
    const ChainStep step = NextStep(end, chainEnd.Orientation, chainEnd.Direction, chainEnd.Stagger, x, y,
                                    field_.ScaleWidth());
    // The matched half faces inward; the other one is the end's new tail.
    const bool matchedLeft = chainEnd.Tail == left;
    chainEnd.Inner = matchedLeft ? left : right;
    chainEnd.Tail = matchedLeft ? right : left;
    chainEnd.Orientation = step.Orientation;
    chainEnd.Direction = step.Direction;
    chainEnd.Stagger = !chainEnd.Stagger;
    if (end == LeftEnd)
        chain_.push_front({chainEnd.Tail, chainEnd.Inner});
    else
        chain_.push_back({chainEnd.Inner, chainEnd.Tail});
    const CardValues drawn = OpenValueFirst(step.Direction) ? CardValues{chainEnd.Tail, chainEnd.Inner}
                                                            : CardValues{chainEnd.Inner, chainEnd.Tail};
    MoveToChain(left, right, drawn, step.X, step.Y, step.Orientation);
}

void GameTable::MoveToChain(std::uint8_t left, std::uint8_t right, CardValues drawn, float x, float y,
                            std::int32_t orientation)
{
    cCard->RemoveCard(left, right);
    cCard->LeftValue(drawn.Left);
    cCard->RightValue(drawn.Right);
    cCard->PosX(x);
    cCard->PosY(y);
    cCard->Orientation(orientation);
    cCard->ShowFace();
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
    if (player == Human)
        focus_.Follow(state_);
}

bool GameTable::HasCardsLeft(std::int32_t player) const
{
    for (int slot = 1; slot <= HandSize; ++slot) {
        if (state_.Hand(player, slot).InHand)
            return true;
    }
    return false;
}

void GameTable::cCard_Click(std::uint8_t LeftValue, std::uint8_t RightValue)
{
    if (ModalOpen() || state_.Turn != Human)
        return;
    ChangeNotice notice(*this);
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
    if (NoOneCanMove() && !CanPlay(state_, Human)) {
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

std::optional<CardValues> GameTable::FocusedCard() const
{
    if (focus_.Slot() == 0)
        return std::nullopt;
    const HandSlot& card = state_.Hand(Human, focus_.Slot());
    return CardValues{card.Left, card.Right};
}

void GameTable::MoveFocus(FocusMove move)
{
    ChangeNotice notice(*this);
    focus_.Move(move, state_);
}

void GameTable::ClickFocusedCard()
{
    if (const auto card = FocusedCard())
        events_->Click(card->Left, card->Right);
}

void GameTable::RightPressFocusedCard()
{
    if (const auto card = FocusedCard())
        events_->MouseDown(2, 0, card->Left, card->Right);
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
    ChangeNotice notice(*this);
    const std::int32_t turn = state_.Turn;
    // "Pass" is told once a tick: turned off and on again on the human's turn, an unchanged
    // button would be repainted every second.
    if (turn != Human)
        view_.SetPassEnabled(false);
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
    if (const int slot = FirstFittingSlot(state_, player); slot != 0) {
        const HandSlot card = state_.Hand(player, slot);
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
