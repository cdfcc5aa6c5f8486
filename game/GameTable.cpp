// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "New" deals and starts Timer1; each tick shows whose turn it is: on the human's turn it enables
// "Pass" and waits for a card click (which keys on the focused card reach too) or "Pass"; on a
// computer's turn the model makes that computer's move. The rules are the model's: this table
// turns input into the model's calls and the model's events into cards, captions and boxes.
#include "GameTable.h"

#include "CardBoardListener.h"
#include "HandPlaces.h"
#include "Surface.h"

#include <variant>

namespace tessarin {
namespace {

std::string TrimBlanks(const std::string& text)
{
    // Only spaces are trimmed; an empty or all-blank text gives an empty string.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

CardOnField Shown(const CardEntry& entry)
{
    // As on the board, only Lying counts as lying; any other orientation is shown standing.
    const Orientation lie = entry.Orient == Lying ? Orientation::Lying : Orientation::Standing;
    return {entry.Drawn(), entry.Side == FaceUp, lie, entry.X1, entry.Y1, entry.X2, entry.Y2};
}

}  // namespace

class GameTable::BoardEvents final : public CardBoardListener {
public:
    explicit BoardEvents(GameTable& table) : table_(table) {}

    void Click(Card card) override { table_.cCard_Click(card); }
    void MouseDown(std::int16_t Button, std::int16_t Shift, Card card) override
    {
        table_.cCard_MouseDown(Button, Shift, card);
    }
    // Moves and releases are not used by the table.
    void MouseMove(std::int16_t, std::int16_t, Card) override {}
    void MouseUp(std::int16_t, std::int16_t, Card) override {}

private:
    GameTable& table_;
};

// Tells the view once the handler that made it is done.
class GameTable::ChangeNotice {
public:
    explicit ChangeNotice(GameTable& table) : table_(table) {}
    // Runs on every exit from the handler, early returns included, so the view is told once at the
    // end.
    ~ChangeNotice() { table_.Changed(); }
    ChangeNotice(const ChangeNotice&) = delete;
    ChangeNotice& operator=(const ChangeNotice&) = delete;

private:
    GameTable& table_;
};

GameTable::GameTable(GameView& view, Surface& field, GameModel& model, Prompter& boxes)
    : view_(view), field_(field), model_(model), boxes_(boxes), events_(std::make_unique<BoardEvents>(*this))
{
    // Unsubscribed in the destructor, so the model keeps no reference to a destroyed table.
    model_.Subscribe(*this);
}

GameTable::~GameTable()
{
    model_.Unsubscribe(*this);
}

void GameTable::Changed()
{
    // revision_ grows by one with each change reported to the view.
    ++revision_;
    view_.TableChanged();
}

void GameTable::Tell(const Message& message)
{
    // The view learns of the change before the message is shown.
    Changed();
    view_.Tell(message);
}

void GameTable::SetTimer(bool enabled)
{
    view_.SetTimerEnabled(enabled);
}

void GameTable::Heard(const GameEvent& event)
{
    // Each event type goes to its own Show overload.
    std::visit([this](const auto& happened) { Show(happened); }, event);
}

void GameTable::Startup()
{
    model_.StartMatch();
    mnNew_Click();
}

void GameTable::ReplaceBoard()
{
    // A new board starts with an empty card list; the old one is destroyed and its destructor
    // detaches it from the field.
    cCard = std::make_unique<clsCard>(boxes_);
    cCard->hImage(&field_);
    cCard->SetListener(events_.get());
}

void GameTable::mnNew_Click()
{
    gate_.Admit([this] {
        ChangeNotice notice(*this);
        field_.Clear();
        // The board is replaced before NewGame so that the cards drawn for the deal go onto the
        // new, empty board.
        ReplaceBoard();
        model_.NewGame();
        SetTimer(true);
    });
}

void GameTable::Show(const tessarin::Dealt&)
{
    DealCards();
    // Focus starts afresh from the newly dealt hands.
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
            // Only the human's cards are shown face up; the computers' cards are dealt face down.
            if (player == Player::Human)
                cCard->ShowFace();
            else
                cCard->ShowBack();
        }
    }
}

void GameTable::Show(const CardPlayed& played)
{
    // first is true when the chain's size is 1, and Lay then draws the card centred on the field.
    chain_.Lay(*cCard, played, State().Chain.size() == 1, field_.ScaleWidth(), field_.ScaleHeight());
}

void GameTable::Show(const TailsChanged& tails)
{
    view_.ShowTails(tails.left, tails.right);
}

void GameTable::Show(const GameDecided& decided)
{
    // No winner means the game ended because no one could move.
    if (!decided.winner)
        Tell({Message::Kind::NoOneCanMove});
    else if (*decided.winner == Player::Human)
        Tell({Message::Kind::HumanWon});
    else
        Tell({Message::Kind::ComputerWon, *decided.winner});
}

void GameTable::Show(const GameEnded&)
{
    SetTimer(false);
    view_.SetPassEnabled(false);
    // The computers' cards still in hand, dealt face down, are turned face up.
    for (int slot = 1; slot <= HandSize; ++slot) {
        for (const Player player : Computers) {
            const HandSlot& card = State().Hand(player, slot);
            if (card.InHand)
                cCard->FlipCard(card);
        }
    }
}

void GameTable::Show(const GameRecorded&)
{
    view_.ShowScore();
}

void GameTable::cCard_Click(Card card)
{
    gate_.Admit([this, card] {
        // Clicks outside the human's turn are ignored without notifying the view.
        if (State().Turn != Player::Human)
            return;
        ChangeNotice notice(*this);
        if (!model_.OwnsCard(Player::Human, card) || !State().GameOn) {
            Tell({Message::Kind::UnableToMove});
            return;
        }
        std::optional<End> end;
        if (model_.FitOf(card) == Fit::BothTails) {
            // The view is brought up to date before the tail question opens.
            Changed();
            // Any answer other than "1" after trimming, an empty one included, picks the right
            // end.
            end = TrimBlanks(view_.AskTail()) == "1" ? End::Left : End::Right;
        }
        // Pass is turned off only when the card was placed.
        if (model_.HumanPlays(card, end) == GameModel::Outcome::Placed)
            view_.SetPassEnabled(false);
    });
}

void GameTable::cCard_MouseDown(int Button, int, Card card)
{
    gate_.Admit([this, Button, card] {
        // Only the right button (2) shows the card's values.
        if (Button == 2)
            Tell({Message::Kind::CardValues, Player::Human, card});
    });
}

std::vector<CardOnField> GameTable::Field() const
{
    std::vector<CardOnField> field;
    if (cCard) {
        for (const CardEntry& entry : cCard->Cards())
            field.push_back(Shown(entry));
    }
    return field;
}

std::optional<CardOnField> GameTable::OnField(Card card) const
{
    if (!cCard)
        return std::nullopt;
    for (const CardEntry& entry : cCard->Cards()) {
        if (entry.Drawn().SameAs(card))
            return Shown(entry);
    }
    return std::nullopt;
}

int GameTable::FocusedSlot() const
{
    // Focus is brought up to date with the state before its slot is read; slot 0 means no card.
    focus_.Follow(State());
    return focus_.Slot();
}

std::optional<Card> GameTable::FocusedCard() const
{
    const int slot = FocusedSlot();
    if (slot == 0)
        return std::nullopt;
    return State().Hand(Player::Human, slot);
}

void GameTable::MoveFocus(FocusMove move)
{
    gate_.Admit([this, move] {
        ChangeNotice notice(*this);
        focus_.Move(move, State());
    });
}

void GameTable::ClickFocusedCard()
{
    // Keys go through the same path as a mouse click, turn check included.
    if (const auto card = FocusedCard())
        cCard_Click(*card);
}

void GameTable::RightPressFocusedCard()
{
    // Acts as a right-button press on the focused card.
    if (const auto card = FocusedCard())
        cCard_MouseDown(2, 0, *card);
}

void GameTable::cmdPass_Click()
{
    gate_.Admit([this] { model_.HumanPasses(); });
}

void GameTable::Timer1_Timer()
{
    gate_.Admit([this] {
        // The timer runs while a game does; a tick that was on its way when the game ended does
        // nothing.
        if (!State().GameOn)
            return;
        ChangeNotice notice(*this);
        const Player turn = State().Turn;
        // "Pass" is told once a tick: turned off and on again on the human's turn, an unchanged
        // button would be repainted every second.
        if (turn != Player::Human)
            view_.SetPassEnabled(false);
        // The turn is shown on every tick, whoever's turn it is.
        view_.ShowTurn(turn);
        if (turn == Player::Human)
            view_.SetPassEnabled(true);
        else
            model_.MoveOnTurn();
    });
}

}  // namespace tessarin
