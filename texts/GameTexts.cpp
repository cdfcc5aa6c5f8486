// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameTexts.h"

#include <QStringList>

namespace tessarin {

// Not passed through tr, so the title reads the same in every catalogue.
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
    // The context "menu" and the "window" context in ScoreTitle let a catalogue give the two uses
    // of "Score" different words.
    return tr("Score", "menu");
}

QString GameTexts::Status(Player turn)
{
    if (turn == Player::Human)
        return tr("Status: Your Turn");
    // ComputerNumber fills %1, so Computer2 gives "Status: Computer2". The human has a sentence of
    // its own, so translators can word it freely.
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
    // CardValues breaks out of the switch and is told as the card's name; the card {2, 5} gives
    // "2:5".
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
    // The two lines are split by \r\n inside one translatable text.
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

// Builds every table label as a std::string for the drawing code. The human's name goes in the
// corner and as a row, rows follow IndexOf order, and game g goes in column g - 1.
ScoreLabels GameTexts::ScoreTable()
{
    ScoreLabels labels;
    labels.Title = ScoreTitle().toStdString();
    labels.Corner = PlayerName(Player::Human).toStdString();
    for (const Player player : Players)
        labels.Rows.at(IndexOf(player)) = PlayerName(player).toStdString();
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
    // The two values are chained .arg calls, so Card{3, 5} reads "3:5". The comment tells
    // translators what the numbers are.
    return tr("%1:%2", "a card's two values").arg(card.Left).arg(card.Right);
}

QString GameTexts::FitText(Fit fit)
{
    switch (fit) {
    case Fit::Leads: return tr("leads the chain");
    case Fit::LeftTail: return tr("fits the left tail");
    case Fit::RightTail: return tr("fits the right tail");
    case Fit::BothTails: return tr("fits both tails");
    // NoTail leaves the switch and falls to the final return.
    case Fit::NoTail: break;
    }
    return tr("fits no tail");
}

QString GameTexts::GameDealt(int game, Player leader)
{
    if (leader == Player::Human)
        return tr("Game %1. Your turn, any card leads").arg(game);
    return tr("Game %1. Computer%2 leads").arg(game).arg(ComputerNumber(leader));
}

// Present tense, unlike Moved. `leads` is checked first, so `end` matters only for a card that
// joins an existing chain.
QString GameTexts::Played(Player player, Card inChain, End end, bool leads)
{
    const QString card = CardName(inChain);
    if (player == Player::Human) {
        if (leads)
            return tr("You lead with %1").arg(card);
        return end == End::Left ? tr("You play %1 at the left end").arg(card)
                                : tr("You play %1 at the right end").arg(card);
    }
    const int number = ComputerNumber(player);
    if (leads)
        return tr("Computer%1 leads with %2").arg(number).arg(card);
    return end == End::Left ? tr("Computer%1 plays %2 at the left end").arg(number).arg(card)
                            : tr("Computer%1 plays %2 at the right end").arg(number).arg(card);
}

QString GameTexts::CannotMove(Player player)
{
    return tr("Computer%1 cannot move").arg(ComputerNumber(player));
}

QString GameTexts::YouPass()
{
    return tr("You pass");
}

QString GameTexts::YourTurn(std::uint8_t left, std::uint8_t right)
{
    return tr("Your turn. Left tail %1, right tail %2").arg(left).arg(right);
}

// Each player's cell is their name and then their points, or the win word, and the cells are
// joined by a translated comma. For game 2 where Computer1 won, this gives "Game 2: Player 7,
// Computer1 Win, Computer2 25, Computer3 3".
QString GameTexts::GameScored(int game, const GameResults& results)
{
    QStringList cells;
    for (const Player player : Players)
        cells << tr("%1 %2", "a player and the result").arg(PlayerName(player), ScoreCell(results.at(IndexOf(player))));
    return tr("%1: %2", "a game and its results").arg(GameColumn(game), cells.join(tr(", ")));
}

// Starts from the window's name and adds each game after a full stop. {"Game 1: …"} gives "Score.
// Game 1: …"; an empty list gives only the name.
QString GameTexts::ScoreShown(const QStringList& games)
{
    QString text = ScoreTitle();
    for (const QString& game : games)
        text = tr("%1. %2", "the score window's name or what is read of it so far, then one more game").arg(text, game);
    return text;
}

QString GameTexts::ScoreCell(Result result)
{
    return result.IsWin() ? Win() : QString::number(result.Points);
}

QString GameTexts::Tails(std::uint8_t left, std::uint8_t right)
{
    return tr("Left tail %1, right tail %2").arg(left).arg(right);
}

QString GameTexts::ChainEmpty(Player leader)
{
    if (leader == Player::Human)
        return tr("The chain is empty. Your turn, any card leads");
    return tr("The chain is empty. Computer%1 leads").arg(ComputerNumber(leader));
}

QString GameTexts::CardsLeft(const std::array<int, PlayerCount>& cards)
{
    // The four positions are IndexOf order. Table({5, 4, 6, 3}, …) therefore reads "You 5,
    // Computer1 4, Computer2 6, Computer3 3".
    return tr("You %1, Computer1 %2, Computer2 %3, Computer3 %4")
        .arg(cards.at(0))
        .arg(cards.at(1))
        .arg(cards.at(2))
        .arg(cards.at(3));
}

// An empty card means the player passed. `led` is checked before `end`, as in Played, but the
// sentences are in the past tense.
QString GameTexts::Moved(Player player, const std::optional<Card>& inChain, End end, bool led)
{
    if (player == Player::Human) {
        if (!inChain)
            return tr("You passed");
        const QString card = CardName(*inChain);
        if (led)
            return tr("You led with %1").arg(card);
        return end == End::Left ? tr("You played %1 at the left end").arg(card)
                                : tr("You played %1 at the right end").arg(card);
    }
    const int number = ComputerNumber(player);
    if (!inChain)
        return tr("Computer%1 passed").arg(number);
    const QString card = CardName(*inChain);
    if (led)
        return tr("Computer%1 led with %2").arg(number).arg(card);
    return end == End::Left ? tr("Computer%1 played %2 at the left end").arg(number).arg(card)
                            : tr("Computer%1 played %2 at the right end").arg(number).arg(card);
}

QString GameTexts::NothingSinceYourMove()
{
    return tr("Nothing since your move");
}

QString GameTexts::NoMoveYet()
{
    return tr("No move yet");
}

QString GameTexts::GameOnTurn(int game, Player turn)
{
    if (turn == Player::Human)
        return tr("Game %1, your turn").arg(game);
    // The computer's number is the second argument, after the game number, so a translation may
    // put %1 and %2 in either order.
    return tr("Game %1, Computer%2's turn").arg(game).arg(ComputerNumber(turn));
}

QString GameTexts::GameOver(int game)
{
    return tr("Game %1 is over").arg(game);
}

QString GameTexts::Points(const std::array<int, PlayerCount>& points)
{
    return tr("Points: you %1, Computer1 %2, Computer2 %3, Computer3 %4")
        .arg(points.at(0))
        .arg(points.at(1))
        .arg(points.at(2))
        .arg(points.at(3));
}

QString GameTexts::NoGameScored()
{
    return tr("No game scored yet");
}

// The first non-empty text is taken as it is, and each later one is added after a full stop. {"A",
// "B", "C"} gives "A. B. C", and an empty list gives an empty string. While the text so far is
// still empty, an empty entry is replaced by the next sentence.
QString GameTexts::OneAfterOther(const QStringList& sentences)
{
    QString text;
    for (const QString& sentence : sentences)
        text = text.isEmpty() ? sentence : tr("%1. %2", "what is told so far, then one more sentence").arg(text, sentence);
    return text;
}

QString GameTexts::NoticeName()
{
    return tr("Tessarin notice");
}

QString GameTexts::NoticePicture()
{
    return tr("Tessarin: dominoes against three computer players. Match an open end of the chain; play out all your "
              "cards to win. Domino cards on green baize.");
}

QString GameTexts::NoticeClose()
{
    return tr("closes the notice");
}

QString GameTexts::NoticeTagline()
{
    return tr("Dominoes against three computer players");
}

QString GameTexts::NoticeRule()
{
    return tr("Match an open end of the chain; play out all your cards to win.");
}

QString GameTexts::Language()
{
    // The source gives "en". Each catalogue puts its own code here, so the result names the
    // language actually in effect.
    return tr("en", "this catalogue's language code, which names the notice picture drawn in it");
}

}  // namespace tessarin
