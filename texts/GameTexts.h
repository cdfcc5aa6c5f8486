// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Card.h"
#include "GameView.h"
#include "Module1.h"
#include "Player.h"
#include "Rules.h"
#include "ScoreTable.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace tessarin {

// Every text the game shows or speaks, in one place, each through the translation.
class GameTexts {
    Q_DECLARE_TR_FUNCTIONS(GameTexts)

public:
    // The main window.
    static QString Title();
    static QString StatusAtStart();
    static QString LeftTailAtStart();
    static QString RightTailAtStart();
    static QString Pass();
    static QString GameMenu();
    static QString NewCommand();
    static QString ExitCommand();
    static QString ScoreCommand();
    static QString Status(Player turn);
    static QString LeftTail(std::uint8_t value);
    static QString RightTail(std::uint8_t value);

    // The boxes.
    static QString MessageText(const Message& message);
    static QString TailQuestionTitle();
    static QString TailQuestion();

    // The score window.
    static QString ScoreTitle();
    static QString PlayerName(Player player);
    static QString GameColumn(int game);
    static QString Win();
    static ScoreLabels ScoreTable();

    // The field as a screen reader reads it.
    static QString FieldName();
    static QString HandListName();
    static QString ChainListName();
    static QString FaceDown();
    static QString CardName(Card card);
    static QString FitText(Fit fit);

    // What a screen reader is told as the game goes on.
    static QString GameDealt(int game, Player leader);
    static QString Played(Player player, Card inChain, End end, bool leads);
    static QString CannotMove(Player player);
    static QString YouPass();
    static QString YourTurn(std::uint8_t left, std::uint8_t right);
    static QString GameScored(int game, const GameResults& results);
    static QString ScoreCell(Result result);
    // The score window as it opens: its name, then each game it shows.
    static QString ScoreShown(const QStringList& games);

    // What a screen reader is told when the player asks for the state of the game.
    static QString Tails(std::uint8_t left, std::uint8_t right);
    static QString ChainEmpty(Player leader);
    // By player, in the order of play.
    static QString CardsLeft(const std::array<int, PlayerCount>& cards);
    // A turn gone by; nothing for `inChain` is a pass.
    static QString Moved(Player player, const std::optional<Card>& inChain, End end, bool led);
    static QString NothingSinceYourMove();
    static QString NoMoveYet();
    // The game being played and whose turn it is, or the game just ended.
    static QString GameOnTurn(int game, Player turn);
    static QString GameOver(int game);
    // The points of the match so far, by player in the order of play.
    static QString Points(const std::array<int, PlayerCount>& points);
    static QString NoGameScored();
    // Sentences told one after the other.
    static QString OneAfterOther(const QStringList& sentences);

    // The notice as a screen reader reads it.
    static QString NoticeName();
    static QString NoticePicture();
    static QString NoticeClose();
    // The two sentences drawn into the notice picture, each also in NoticePicture.
    static QString NoticeTagline();
    static QString NoticeRule();
    // The language the texts are in, as a code ("en", "de"): it names the notice picture drawn
    // in it.
    static QString Language();
};

}  // namespace tessarin
