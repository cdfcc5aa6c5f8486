// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/clsCard.h"
#include "game/CountingPrompter.h"
#include "game/GameState.h"
#include "game/HandFocus.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tessarin {

class GameView;
class Random;
class Surface;
struct Module1;

// The game table: the state of the game in progress, the turn cycle and the handlers of the
// window's events. It reaches the window only through GameView, Prompter and the field Surface.
class GameTable {
public:
    GameTable(GameView& view, Prompter& prompter, Surface& field, Module1& module, Random& random);
    ~GameTable();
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

    // Procedures.
    void InitCards();
    void DealCards();
    std::int32_t ChooseTail(std::uint8_t left, std::uint8_t right);
    void PlayCard(std::int32_t tail, std::uint8_t left, std::uint8_t right);
    bool OwnsCard(std::int32_t player, std::uint8_t left, std::uint8_t right) const;
    void TakeCard(std::int32_t player, std::uint8_t left, std::uint8_t right);
    bool HasCardsLeft(std::int32_t player) const;
    void ComputerTurn(std::int32_t player);
    bool NoOneCanMove() const;
    void EndGame();
    void RecordGame(std::int32_t winner);

    GameState& State() { return state_; }
    const GameState& State() const { return state_; }
    // Whether a game has been dealt: until then there is no board.
    bool Dealt() const { return cCard != nullptr; }
    clsCard& Board() { return *cCard; }
    const clsCard& Board() const { return *cCard; }
    const HandFocus& Focus() const { return focus_; }
    // The cards of the chain from its left end to its right end, each by its values in that order.
    const std::deque<CardValues>& Chain() const { return chain_; }
    // True while a message box or the input box of the game is open.
    bool ModalOpen() const { return prompter_.AnyOpen(); }
    bool TickRunning() const { return tickRunning_; }
    bool TimerEnabled() const { return timerEnabled_; }

private:
    class BoardEvents;
    class ChangeNotice;

    void MsgBox(const std::string& text);
    void SetTimer(bool enabled);
    void HandOnTurn();
    void ReplaceBoard();
    // The focused card's values, as the board drew it in the hand.
    std::optional<CardValues> FocusedCard() const;
    void StartChain(std::uint8_t left, std::uint8_t right);
    void JoinEnd(std::int32_t end, std::uint8_t left, std::uint8_t right);
    // Takes the card out of its hand's picture and draws it in the chain.
    void MoveToChain(std::uint8_t left, std::uint8_t right, CardValues drawn, float x, float y, std::int32_t orientation);

    GameView& view_;
    Surface& field_;
    Module1& module_;
    Random& random_;
    CountingPrompter prompter_;
    std::unique_ptr<BoardEvents> events_;
    GameState state_;
    HandFocus focus_;
    std::deque<CardValues> chain_;
    std::unique_ptr<clsCard> cCard;
    // Boards replaced while one of their events was being handled; freed once it returns.
    std::vector<std::unique_ptr<clsCard>> retiredBoards_;
    int boardEventDepth_ = 0;
    bool tickRunning_ = false;
    bool timerEnabled_ = false;
};

}  // namespace tessarin
