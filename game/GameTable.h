// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ChainCourse.h"
#include "CountingPrompter.h"
#include "GameModel.h"
#include "GameView.h"
#include "HandFocus.h"
#include "clsCard.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace tessarin {

class Random;
class Surface;
struct Module1;

// The game table: the handlers of the window's events, played out on the game model, and what
// the field shows of it: the board of drawn cards, where the hands and the chain lie, the
// keyboard's card. It hears the model's events and turns them into cards, captions and boxes of
// the view.
class GameTable final : private GameListener {
public:
    GameTable(GameView& view, Prompter& prompter, Surface& field, Module1& module, Random& random);
    ~GameTable() override;
    GameTable(const GameTable&) = delete;
    GameTable& operator=(const GameTable&) = delete;

    // Handlers.
    void Startup();
    void mnNew_Click();
    void cmdPass_Click();
    void Timer1_Timer();
    void cCard_Click(std::uint8_t LeftValue, std::uint8_t RightValue);
    void cCard_MouseDown(std::int16_t Button, std::int16_t Shift, std::uint8_t LeftValue, std::uint8_t RightValue);

    // The keyboard's way to the same handlers: the focused card of the human's hand is moved, or
    // clicked or pressed with the right button as the board would report it. Nothing without a
    // card in hand.
    void MoveFocus(FocusMove move);
    void ClickFocusedCard();
    void RightPressFocusedCard();

    // The end a card of the player on turn goes to, or nothing for a card that fits neither (that
    // player could not move); asks the human about a crosswise card.
    std::optional<End> ChooseTail(Card card);

    GameModel& Model() { return model_; }
    const GameModel& Model() const { return model_; }
    GameState& State() { return model_.State(); }
    const GameState& State() const { return model_.State(); }
    // Whether a game has been dealt: until then there is no board.
    bool Dealt() const { return cCard != nullptr; }
    clsCard& Board() { return *cCard; }
    const clsCard& Board() const { return *cCard; }
    // On a card still in hand: the next one to the right once the focused one has left.
    const HandFocus& Focus() const;
    const EndCourse& Course(End end) const { return end == End::Left ? leftCourse_ : rightCourse_; }
    EndCourse& Course(End end) { return end == End::Left ? leftCourse_ : rightCourse_; }
    // True while a message box or the input box of the game is open.
    bool ModalOpen() const { return prompter_.AnyOpen(); }
    bool TickRunning() const { return tickRunning_; }
    bool TimerEnabled() const { return timerEnabled_; }
    // Counts the times the table told the view it changed.
    unsigned Revision() const { return revision_; }

private:
    class BoardEvents;
    class ChangeNotice;

    void Heard(const GameEvent& event) override;
    void Show(const tessarin::Dealt& dealt);
    void Show(const CardPlayed& played);
    void Show(const TailsChanged& tails);
    void Show(const GameEnded& ended);
    void Show(const GameRecorded& recorded);
    template <typename Other> void Show(const Other&) {}

    void Changed();
    void Tell(const Message& message);
    void ComputerTurn(Player player);
    void Won(Player winner);
    void Blocked();
    void SetTimer(bool enabled);
    void ReplaceBoard();
    void DealCards();
    // The focused card's values, as the board drew it in the hand.
    std::optional<Card> FocusedCard() const;
    // Takes the card out of its hand's picture and draws it in the chain.
    void MoveToChain(Card card, Card drawn, float x, float y, Orientation lie);

    GameView& view_;
    Surface& field_;
    CountingPrompter prompter_;
    GameModel model_;
    std::unique_ptr<BoardEvents> events_;
    mutable HandFocus focus_;
    EndCourse leftCourse_;
    EndCourse rightCourse_;
    std::unique_ptr<clsCard> cCard;
    // Boards replaced while one of their events was being handled; freed once it returns.
    std::vector<std::unique_ptr<clsCard>> retiredBoards_;
    int boardEventDepth_ = 0;
    bool tickRunning_ = false;
    bool timerEnabled_ = false;
    unsigned revision_ = 0;
};

}  // namespace tessarin
