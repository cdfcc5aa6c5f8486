// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ChainPicture.h"
#include "GameModel.h"
#include "GameView.h"
#include "HandFocus.h"
#include "TableGate.h"
#include "TableView.h"
#include "clsCard.h"

#include <memory>
#include <optional>

namespace tessarin {

class Prompter;
class Surface;

// The game table: the handlers of the window's events, turned into moves of the game model, and
// what the field shows of the game: the board of drawn cards, where the hands and the chain lie,
// and the keyboard's card. It hears the model's events and turns them into cards, captions and
// boxes of the view, and publishes the table read-only for its readers.
class GameTable final : public TableView, private GameListener {
public:
    // The board reports its drawing errors through `boxes`.
    GameTable(GameView& view, Surface& field, GameModel& model, Prompter& boxes);
    ~GameTable() override;
    GameTable(const GameTable&) = delete;
    GameTable& operator=(const GameTable&) = delete;

    // Handlers. The gate holds each of them while a box of the game is open.
    void Startup();
    void mnNew_Click();
    void cmdPass_Click();
    void Timer1_Timer();
    void cCard_Click(Card card);
    void cCard_MouseDown(int Button, int Shift, Card card);

    // The keyboard's way to the same handlers: the focused card of the human's hand is moved, or
    // clicked or pressed with the right button as the board would report it. Nothing without a
    // card in hand.
    void MoveFocus(FocusMove move);
    void ClickFocusedCard();
    void RightPressFocusedCard();

    // The cards as drawn, for checking the drawing.
    const clsCard& Board() const { return *cCard; }
    // The window's own commands (the score window, closing) pass the same gate.
    TableGate& Gate() { return gate_; }
    const TableGate& Gate() const { return gate_; }

    unsigned Revision() const override { return revision_; }
    bool Dealt() const override { return cCard != nullptr; }
    const GameState& State() const override { return model_.State(); }
    const Module1& Match() const override { return model_.Match(); }
    std::vector<CardOnField> Field() const override;
    std::optional<CardOnField> OnField(Card card) const override;
    int FocusedSlot() const override;

private:
    class BoardEvents;
    class ChangeNotice;

    void Heard(const GameEvent& event) override;
    void Show(const tessarin::Dealt& dealt);
    void Show(const CardPlayed& played);
    void Show(const TailsChanged& tails);
    void Show(const GameDecided& decided);
    void Show(const GameEnded& ended);
    void Show(const GameRecorded& recorded);
    template <typename Other> void Show(const Other&) {}

    void Changed();
    void Tell(const Message& message);
    void SetTimer(bool enabled);
    void ReplaceBoard();
    void DealCards();
    // The focused card, as held.
    std::optional<Card> FocusedCard() const;

    GameView& view_;
    Surface& field_;
    GameModel& model_;
    Prompter& boxes_;
    TableGate gate_;
    std::unique_ptr<BoardEvents> events_;
    mutable HandFocus focus_;
    ChainPicture chain_;
    std::unique_ptr<clsCard> cCard;
    unsigned revision_ = 0;
};

}  // namespace tessarin
