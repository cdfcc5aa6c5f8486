// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The turn cycle. "New" deals and starts Timer1; each tick looks at Turn: on the human's turn it
// shows "Your Turn" and enables "Pass", and the human then moves by a card click (cCard_Click,
// which keys on the focused card reach too) or "Pass", both handing the turn to Computer1; on a
// computer's turn that computer moves at once (ComputerTurn) and hands the turn on. A game ends
// when a player lays their last card or when every player's latest try was a pass: the box says
// so, then the model ends and records the game. The rules are the model's; this table plays them
// out and shows what the model reports.
#include "GameTable.h"

#include "CardBoardListener.h"
#include "GameView.h"
#include "HandPlaces.h"
#include "Surface.h"

#include <variant>

namespace tessarin {
namespace {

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

// Tells the view once the handler that made it is done.
class GameTable::ChangeNotice {
public:
    explicit ChangeNotice(GameTable& table) : table_(table) {}
    ~ChangeNotice() { table_.Changed(); }
    ChangeNotice(const ChangeNotice&) = delete;
    ChangeNotice& operator=(const ChangeNotice&) = delete;

private:
    GameTable& table_;
};

GameTable::GameTable(GameView& view, Prompter& prompter, Surface& field, Module1& module, Random& random)
    : view_(view),
      field_(field),
      prompter_(prompter),
      model_(module, random),
      events_(std::make_unique<BoardEvents>(*this))
{
    model_.Subscribe(*this);
}

GameTable::~GameTable() = default;

void GameTable::Changed()
{
    ++revision_;
    view_.TableChanged();
}

void GameTable::Tell(const Message& message)
{
    Changed();
    CountingPrompter::Open open(prompter_);
    view_.Tell(message);
}

void GameTable::SetTimer(bool enabled)
{
    timerEnabled_ = enabled;
    view_.SetTimerEnabled(enabled);
}

void GameTable::Heard(const GameEvent& event)
{
    std::visit([this](const auto& happened) { Show(happened); }, event);
}

void GameTable::Startup()
{
    model_.StartMatch();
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
    model_.NewGame();
    SetTimer(true);
}

void GameTable::Show(const tessarin::Dealt&)
{
    DealCards();
    focus_.Reset(State());
}

void GameTable::DealCards()
{
    for (const Player player : Players) {
        for (int slot = 1; slot <= HandSize; ++slot) {
            const CardPlace place = PlaceInHand(player, slot, field_.ScaleWidth(), field_.ScaleHeight());
            const HandSlot& card = State().Hand(player, slot);
            cCard->Orientation(static_cast<std::int32_t>(place.Lie));
            cCard->PosX(place.X);
            cCard->PosY(place.Y);
            cCard->LeftValue(card.Left);
            cCard->RightValue(card.Right);
            if (player == Player::Human)
                cCard->ShowFace();
            else
                cCard->ShowBack();
        }
    }
}

std::optional<End> GameTable::ChooseTail(Card card)
{
    const Fit fit = model_.FitOf(card);
    if (fit == Fit::BothTails && State().Turn == Player::Human) {
        Changed();
        CountingPrompter::Open open(prompter_);
        return TrimBlanks(view_.AskTail()) == "1" ? End::Left : End::Right;
    }
    const std::optional<End> end = EndWithoutAsking(fit);
    if (!end)
        model_.CouldNotMove(State().Turn);
    return end;
}

void GameTable::Show(const CardPlayed& played)
{
    const float width = field_.ScaleWidth();
    if (State().Chain.size() == 1) {
        leftCourse_ = {played.inChain, Orientation::Lying, Direction::RunningLeftward, true};
        rightCourse_ = {played.inChain, Orientation::Lying, Direction::RunningRightward, false};
        MoveToChain(played.card, played.inChain, width / 2 - 50, field_.ScaleHeight() / 2 - 20, Orientation::Lying);
    } else {
        EndCourse& course = played.end == End::Left ? leftCourse_ : rightCourse_;
        float x = 0;
        float y = 0;
        cCard->PosXY(course.Drawn.Left, course.Drawn.Right, x, y);
        const ChainStep step = NextStep(played.end, course, x, y, width);
        // In reading order the left end's open value comes first, the right end's last.
        const bool openFirst = played.end == End::Left;
        const Card drawn = OpenValueFirst(step.Heading) == openFirst ? played.inChain : played.inChain.Turned();
        course = {drawn, step.Lie, step.Heading, !course.Stagger};
        MoveToChain(played.card, drawn, step.X, step.Y, step.Lie);
    }
}

void GameTable::MoveToChain(Card card, Card drawn, float x, float y, Orientation lie)
{
    cCard->RemoveCard(card.Left, card.Right);
    cCard->LeftValue(drawn.Left);
    cCard->RightValue(drawn.Right);
    cCard->PosX(x);
    cCard->PosY(y);
    cCard->Orientation(static_cast<std::int32_t>(lie));
    cCard->ShowFace();
}

void GameTable::Show(const TailsChanged& tails)
{
    view_.ShowTails(tails.left, tails.right);
}

void GameTable::Show(const GameEnded&)
{
    SetTimer(false);
    view_.SetPassEnabled(false);
    for (int slot = 1; slot <= HandSize; ++slot) {
        for (const Player player : Computers) {
            const HandSlot& card = State().Hand(player, slot);
            if (card.InHand)
                cCard->FlipCard(card.Left, card.Right);
        }
    }
}

void GameTable::Show(const GameRecorded&)
{
    view_.ShowScore();
}

void GameTable::cCard_Click(std::uint8_t LeftValue, std::uint8_t RightValue)
{
    if (ModalOpen() || State().Turn != Player::Human)
        return;
    ChangeNotice notice(*this);
    const Card card{LeftValue, RightValue};
    if (!model_.OwnsCard(Player::Human, card) || !State().GameOn) {
        Tell({Message::Kind::UnableToMove});
        return;
    }
    if (const std::optional<End> end = ChooseTail(card)) {
        model_.Play(Player::Human, card, *end);
        if (model_.HasCardsLeft(Player::Human))
            model_.SetTurn(Player::Computer1);
        else
            Won(Player::Human);
        view_.SetPassEnabled(false);
        return;
    }
    // A game is blocked only when no move is left: a card that does not fit is no pass while
    // another card of the hand would.
    if (model_.NoOneCanMove() && !CanPlay(State(), Player::Human))
        Blocked();
}

void GameTable::cCard_MouseDown(std::int16_t Button, std::int16_t, std::uint8_t LeftValue, std::uint8_t RightValue)
{
    if (ModalOpen() || Button != 2)
        return;
    Tell({Message::Kind::CardValues, Player::Human, {LeftValue, RightValue}});
}

const HandFocus& GameTable::Focus() const
{
    focus_.Follow(State());
    return focus_;
}

std::optional<Card> GameTable::FocusedCard() const
{
    if (Focus().Slot() == 0)
        return std::nullopt;
    return State().Hand(Player::Human, focus_.Slot());
}

void GameTable::MoveFocus(FocusMove move)
{
    ChangeNotice notice(*this);
    focus_.Move(move, State());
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
    if (ModalOpen() || !State().GameOn)
        return;
    model_.Pass();
}

void GameTable::Timer1_Timer()
{
    // Ticks keep coming inside a box's event loop; the move that opened it is still running.
    if (ModalOpen() || tickRunning_ || !timerEnabled_)
        return;
    tickRunning_ = true;
    ChangeNotice notice(*this);
    const Player turn = State().Turn;
    // "Pass" is told once a tick: turned off and on again on the human's turn, an unchanged
    // button would be repainted every second.
    if (turn != Player::Human)
        view_.SetPassEnabled(false);
    view_.ShowTurn(turn);
    if (turn == Player::Human)
        view_.SetPassEnabled(true);
    else
        ComputerTurn(turn);
    tickRunning_ = false;
}

void GameTable::ComputerTurn(Player player)
{
    if (State().ChainEmpty()) {
        const HandSlot card = State().Hand(player, model_.DrawLeadSlot());
        model_.Play(player, card, End::Left);
        model_.HandOnTurn();
        return;
    }
    if (const int slot = FirstFittingSlot(State(), player); slot != 0) {
        const HandSlot card = State().Hand(player, slot);
        model_.Play(player, card, *ChooseTail(card));
        if (model_.HasCardsLeft(player))
            model_.HandOnTurn();
        else
            Won(player);
        return;
    }
    model_.CouldNotMove(player);
    if (model_.NoOneCanMove())
        Blocked();
    else
        model_.HandOnTurn();
}

void GameTable::Won(Player winner)
{
    Tell({winner == Player::Human ? Message::Kind::HumanWon : Message::Kind::ComputerWon, winner});
    model_.SetTurn(winner);
    model_.EndGame(winner);
    model_.RecordGame(winner);
}

void GameTable::Blocked()
{
    Tell({Message::Kind::NoOneCanMove});
    model_.EndGame(std::nullopt);
    model_.RecordGame(std::nullopt);
}

}  // namespace tessarin
