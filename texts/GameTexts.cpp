// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameTexts.h"

namespace tessarin {

QString GameTexts::Title()
{
    return QStringLiteral("Tessarin");
}

QString GameTexts::StatusAtStart()
{
    return tr("Status");
}

QString GameTexts::LeftTailAtStart()
{
    return tr("LeftTail:");
}

QString GameTexts::RightTailAtStart()
{
    return tr("RightTail:");
}

QString GameTexts::Pass()
{
    return tr("Pass");
}

QString GameTexts::GameMenu()
{
    return tr("Game");
}

QString GameTexts::NewCommand()
{
    return tr("New");
}

QString GameTexts::ExitCommand()
{
    return tr("Exit");
}

QString GameTexts::ScoreCommand()
{
    return tr("Score", "menu");
}

QString GameTexts::Status(Player turn)
{
    if (turn == Player::Human)
        return tr("Status: Your Turn");
    return tr("Status: Computer%1").arg(ComputerNumber(turn));
}

QString GameTexts::LeftTail(std::uint8_t value)
{
    return tr("LeftTail: %1").arg(value);
}

QString GameTexts::RightTail(std::uint8_t value)
{
    return tr("RightTail: %1").arg(value);
}

QString GameTexts::MessageText(const Message& message)
{
    switch (message.kind) {
    case Message::Kind::UnableToMove: return tr("Unable to move this card");
    case Message::Kind::HumanWon: return tr("Congratulations, you won");
    case Message::Kind::ComputerWon: return tr("Computer%1 won").arg(ComputerNumber(message.player));
    case Message::Kind::NoOneCanMove: return tr("No one can move");
    case Message::Kind::CardValues: break;
    }
    return CardName(message.card);
}

QString GameTexts::TailQuestionTitle()
{
    return tr("Choose tail");
}

QString GameTexts::TailQuestion()
{
    return tr("Type 1 to put your card on left tail\r\n or type 2 to put your card on right tail");
}

QString GameTexts::ScoreTitle()
{
    return tr("Score", "window");
}

QString GameTexts::PlayerName(Player player)
{
    if (player == Player::Human)
        return tr("Player");
    return tr("Computer%1").arg(ComputerNumber(player));
}

QString GameTexts::GameColumn(int game)
{
    return tr("Game %1").arg(game);
}

QString GameTexts::Win()
{
    return tr("Win");
}

ScoreLabels GameTexts::ScoreTable()
{
    ScoreLabels labels;
    labels.Title = ScoreTitle().toStdString();
    labels.Corner = PlayerName(Player::Human).toStdString();
    for (const Player player : Players)
        labels.Rows.at(static_cast<std::size_t>(Seat(player) - 1)) = PlayerName(player).toStdString();
    for (int game = 1; game <= GamesPerMatch; ++game)
        labels.Columns.at(static_cast<std::size_t>(game - 1)) = GameColumn(game).toStdString();
    labels.Win = Win().toStdString();
    return labels;
}

QString GameTexts::FieldName()
{
    return tr("Field");
}

QString GameTexts::HandListName()
{
    return tr("Your hand");
}

QString GameTexts::ChainListName()
{
    return tr("Chain");
}

QString GameTexts::FaceDown()
{
    return tr("face down");
}

QString GameTexts::CardName(Card card)
{
    return tr("%1:%2", "a card's two values").arg(card.Left).arg(card.Right);
}

QString GameTexts::FitText(Fit fit)
{
    switch (fit) {
    case Fit::Leads: return tr("leads the chain");
    case Fit::LeftTail: return tr("fits the left tail");
    case Fit::RightTail: return tr("fits the right tail");
    case Fit::BothTails: return tr("fits both tails");
    case Fit::NoTail: break;
    }
    return tr("fits no tail");
}

}  // namespace tessarin
