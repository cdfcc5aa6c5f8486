// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameAnnouncer.h"

#include "AnnouncementAccessible.h"
#include "AnnouncingWindowAccessible.h"
#include "AccessibleEvents.h"
#include "GameModel.h"
#include "GameTexts.h"
#include "Module1.h"
#include "StatusReport.h"

#include <QStringList>

namespace tessarin {
namespace {

// Merges the lambdas below into one visitor: each lambda's call operator is brought into scope, so
// std::visit picks the overload that fits each event's alternative.
template <typename... Handlers> struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
// The deduction guide lets Overloaded{...} take its base classes from the lambdas it is given,
// with no template arguments written out.
template <typename... Handlers> Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace

// The bar is registered first so that each line can name it as parent; the window's accessible
// learns the bar's id before the model is subscribed, so no event arrives before the lines exist.
GameAnnouncer::GameAnnouncer(GameModel& model, QWidget* window) : model_(model), window_(window)
{
    auto* bar = new AnnouncementAccessible(window, QAccessible::StatusBar, nullptr);
    bar_ = QAccessible::registerAccessibleInterface(bar);
    for (QAccessible::Id& id : lines_) {
        auto* line = new AnnouncementAccessible(window, QAccessible::Notification, bar);
        bar->AddChild(line);
        id = QAccessible::registerAccessibleInterface(line);
    }
    AnnouncingWindowAccessible::SetBar(window, bar_);
    model_.Subscribe(*this);
}

// Unsubscribing comes first so that no event reaches Heard during teardown, and the window drops
// the bar's id before the interfaces behind it are deleted.
GameAnnouncer::~GameAnnouncer()
{
    model_.Unsubscribe(*this);
    AnnouncingWindowAccessible::SetBar(window_, 0);
    for (const QAccessible::Id id : lines_)
        QAccessible::deleteAccessibleInterface(id);
    QAccessible::deleteAccessibleInterface(bar_);
}

QAccessibleInterface* GameAnnouncer::Line() const
{
    // Say advances next_ before writing, so the line told last sits one slot behind next_; adding
    // the size keeps the unsigned subtraction from wrapping, e.g. next_ 0 gives (0 + 4 - 1) % 4 =
    // 3.
    return QAccessible::accessibleInterface(lines_.at((next_ + lines_.size() - 1) % lines_.size()));
}

void GameAnnouncer::Heard(const GameEvent& event)
{
    const QString text = TextOf(event);
    // Events that give empty text are not spoken and do not move the rotation on.
    if (!text.isEmpty())
        Say(text);
}

QString GameAnnouncer::TextOf(const GameEvent& event) const
{
    const GameState& state = model_.State();
    return std::visit(
        Overloaded{
            [](const Dealt& dealt) { return GameTexts::GameDealt(dealt.game, dealt.leader); },
            [&state](const CardPlayed& played) {
                // The last argument is true when the chain holds exactly one card, that is, when
                // this card opened it.
                return GameTexts::Played(played.player, played.inChain, played.end, state.Chain.size() == 1);
            },
            // The human's card that fits no tail is told by its box.
            [](const struct CouldNotMove& could) {
                return could.player == Player::Human ? QString() : GameTexts::CannotMove(could.player);
            },
            [](const Passed&) { return GameTexts::YouPass(); },
            // At the deal the deal's line tells who leads; after the end nobody is on turn.
            [&state](const TurnChanged& turn) {
                // A computer's turn, or the human's turn with the chain still empty, gives empty
                // text, so nothing is said.
                return turn.player == Player::Human && state.GameOn && !state.ChainEmpty()
                           ? GameTexts::YourTurn(state.LeftTail, state.RightTail)
                           : QString();
            },
            // The score window opens with each recorded game.
            [](const GameRecorded& recorded) {
                // A recorded game is told as a score list of that one game, the same form
                // ScoreAsked uses for all of them.
                return GameTexts::ScoreShown({GameTexts::GameScored(recorded.game, recorded.results)});
            },
            [](const auto&) { return QString(); },
        },
        event);
}

void GameAnnouncer::TellDealtGame()
{
    const GameState& state = model_.State();
    // This speaks only between the deal and the first card; once a card is laid, or after the end,
    // it says nothing.
    if (state.GameOn && state.ChainEmpty())
        Say(GameTexts::GameDealt(model_.Match().GameNo, state.Turn));
}

void GameAnnouncer::ScoreAsked()
{
    const Module1& match = model_.Match();
    QStringList games;
    // Games are numbered from 1; with none recorded, ScoreShown gets an empty list.
    for (int game = 1; game <= match.RecordedGames(); ++game)
        games << GameTexts::GameScored(game, match.Game(game));
    Say(GameTexts::ScoreShown(games));
}

void GameAnnouncer::StatusAsked(Asked what)
{
    const GameState& state = model_.State();
    switch (what) {
    case Asked::Tails: Say(StatusReport::Tails(state)); break;
    case Asked::Hands: Say(StatusReport::Hands(state)); break;
    case Asked::Recent: Say(StatusReport::Recent(model_.Turns())); break;
    case Asked::WholeGame: Say(StatusReport::WholeGame(model_.Turns())); break;
    case Asked::Game: Say(StatusReport::Game(state, model_.Match())); break;
    }
}

// The lines take turns: the screen reader speaks the name it reads on each showing.
void GameAnnouncer::Say(const QString& text)
{
    // Moving on before writing puts each announcement on a different line from the one before it,
    // e.g. next_ 3 becomes 0, so up to four lines told in one go each keep their text.
    next_ = (next_ + 1) % lines_.size();
    QAccessibleInterface* line = Line();
    line->setText(QAccessible::Name, text);
    QAccessibleEvent shown(line, QAccessible::ObjectShow);
    AccessibleEvents::Channel().send(&shown);
}

}  // namespace tessarin
