// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EndToEnd.h"

#include <QRegularExpression>
#include <QThread>

#include <set>

namespace tessarin::testing {
namespace {

bool IsCard(const Pips& pips)
{
    return pips.first >= 0 && pips.first <= pips.second && pips.second <= 6;
}

TEST_F(EndToEnd, StartsWithTheWindowAndFourHands)
{
    Start();
    EXPECT_EQ(mainWindow.geometry.width(), 886);
    const FieldShot shot = Shot();
    std::set<std::pair<int, int>> seen;
    for (int slot = 1; slot <= 7; ++slot) {
        const std::optional<Pips> card = shot.Face(HumanSlot(slot));
        ASSERT_TRUE(card.has_value()) << "human slot " << slot;
        EXPECT_TRUE(IsCard(*card)) << card->first << "-" << card->second;
        seen.insert({card->first, card->second});
        EXPECT_TRUE(shot.Back(Computer1Slot(slot))) << "Computer1 slot " << slot;
        EXPECT_TRUE(shot.Back(Computer2Slot(slot))) << "Computer2 slot " << slot;
        EXPECT_TRUE(shot.Back(Computer3Slot(slot))) << "Computer3 slot " << slot;
    }
    EXPECT_EQ(seen.size(), 7U) << "the human holds seven different cards";
    EXPECT_TRUE(shot.Ground(QRectF(130, 130, 600, 240))) << "the middle of the field is empty";
    EXPECT_TRUE(shot.Ground(QRectF(0, 0, 260, 80))) << "a corner of the field is empty";
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE(ScoreShown());
}

// Computer1 moves at the tick after the click and may join the chain before the first look,
// covering one half of the centre card: the card must show in every half that no neighbour covers.
TEST_F(EndToEnd, AClickPlaysTheCardToTheCentre)
{
    Start();
    // Right after a tick, so that a whole second passes before Computer1 moves.
    ASSERT_TRUE(AwaitHumanTurn());
    const std::optional<Pips> card = Shot().Face(HumanSlot(4));
    ASSERT_TRUE(card.has_value());
    ClickField(HumanSlot(4).center());
    std::optional<FieldShot> shot;
    ASSERT_TRUE(WaitFor([&] {
        shot = Shot();
        return shot->Ground(HumanSlot(4));
    })) << "the card did not leave the hand";
    const QRectF centre = CentrePlace();
    // A neighbour lies 75 pixels along, 10 up or down: it covers the strip beside the centre card.
    const bool leftCovered = !shot->Ground(QRectF(centre.left() - 8, centre.top() + 15, 4, 10));
    const bool rightCovered = !shot->Ground(QRectF(centre.right() + 4, centre.top() + 15, 4, 10));
    ASSERT_FALSE(leftCovered && rightCovered) << "two computers moved before the first look";
    if (!leftCovered) {
        EXPECT_EQ(shot->Half(centre, true), card->first) << "the left half of the centre card";
    }
    if (!rightCovered) {
        EXPECT_EQ(shot->Half(centre, false), card->second) << "the right half of the centre card";
    }
    for (const int slot : {1, 2, 3, 5, 6, 7})
        EXPECT_TRUE(shot->Face(HumanSlot(slot)).has_value()) << "slot " << slot;
}

TEST_F(EndToEnd, F2DealsAfreshInTheMiddleOfAGame)
{
    Start();
    ClickField(HumanSlot(1).center());
    ASSERT_TRUE(WaitFor([&] { return Shot().Ground(HumanSlot(1)); }));
    // Computer1's turn comes meanwhile.
    QThread::msleep(1500);
    desktop->Key(QStringLiteral("F2"));
    EXPECT_TRUE(WaitFor([&] {
        const FieldShot shot = Shot();
        return shot.Ground(CentrePlace().adjusted(-80, -20, 80, 20)) && shot.Face(HumanSlot(1)).has_value();
    })) << "no new deal";
    const FieldShot shot = Shot();
    for (int slot = 1; slot <= 7; ++slot) {
        EXPECT_TRUE(shot.Face(HumanSlot(slot)).has_value()) << "human slot " << slot;
        EXPECT_TRUE(shot.Back(Computer1Slot(slot))) << "Computer1 slot " << slot;
        EXPECT_TRUE(shot.Back(Computer2Slot(slot))) << "Computer2 slot " << slot;
        EXPECT_TRUE(shot.Back(Computer3Slot(slot))) << "Computer3 slot " << slot;
    }
}

TEST_F(EndToEnd, ARightClickShowsABoxThatReturnCloses)
{
    Start();
    ClickField(Computer2Slot(3).center(), 3);
    ASSERT_TRUE(WaitFor([&] { return Boxes().size() == 1; })) << "no box";
    desktop->Key(QStringLiteral("Return"));
    EXPECT_TRUE(WaitFor([&] { return Boxes().empty(); })) << "Return left the box open";
    // The field is as it was, and the game goes on: the human's card is played.
    const FieldShot shot = Shot();
    for (int slot = 1; slot <= 7; ++slot) {
        EXPECT_TRUE(shot.Face(HumanSlot(slot)).has_value()) << "human slot " << slot;
        EXPECT_TRUE(shot.Back(Computer2Slot(slot))) << "Computer2 slot " << slot;
    }
    ClickField(HumanSlot(2).center());
    EXPECT_TRUE(WaitFor([&] { return Shot().Ground(HumanSlot(2)); }));
}

TEST_F(EndToEnd, PassLetsComputer1Lead)
{
    Start();
    ASSERT_TRUE(WaitFor([&] { return Shot().PassEnabled(); })) << "\"Pass\" is not enabled on the human's turn";
    ClickPass();
    // Computer2 follows a second later and may cover one half of the lead before the first look.
    std::optional<FieldShot> led;
    ASSERT_TRUE(WaitFor([&] {
        led = Shot();
        return led->Half(CentrePlace(), true).has_value() || led->Half(CentrePlace(), false).has_value();
    })) << "Computer1 did not lead";
    const FieldShot& shot = *led;
    int played = 0;
    for (int slot = 1; slot <= 7; ++slot) {
        played += shot.Ground(Computer1Slot(slot)) ? 1 : 0;
        EXPECT_TRUE(shot.Face(HumanSlot(slot)).has_value()) << "human slot " << slot;
    }
    EXPECT_EQ(played, 1) << "one card left Computer1's hand";
}

// The part of a computer's card that the score window, centred on the screen, leaves in view.
QRectF BesideScore(QRectF (*place)(int), int slot)
{
    const QRectF card = place(slot);
    if (place == &Computer1Slot)
        return card.adjusted(4, 0, 0, 0);
    if (place == &Computer3Slot)
        return card.adjusted(0, 0, -7, 0);
    return card;
}

bool SameCard(const Pips& card, int a, int b)
{
    return (card.first == a && card.second == b) || (card.first == b && card.second == a);
}

bool Fits(const Pips& card, const Pips& tails)
{
    return card.first == tails.first || card.second == tails.first || card.first == tails.second ||
           card.second == tails.second;
}

// The human passes until holding the pair of the two tails, then plays it: the question comes up;
// 1 (the default, with Return) puts the card on the left, 2 (typed) on the right.
TEST_F(EndToEnd, TheTailQuestionAnsweredOneThenTwo)
{
    Start();
    ChainReader chain;
    int answered = 0;
    for (int game = 1; answered < 2; ++game) {
        ASSERT_LE(game, 10) << "the question never came up";
        if (game > 1) {
            const std::optional<TopWindow> score = desktop->Find(QStringLiteral("Score"));
            ASSERT_TRUE(score.has_value());
            desktop->Close(score->id);
            ASSERT_TRUE(WaitFor([&] { return !ScoreShown(); }));
            GameMenu(false);
            ASSERT_TRUE(WaitFor([&] { return Shot().Face(HumanSlot(7)).has_value(); }));
            chain.Forget();
        }
        while (answered < 2 && AwaitHumanTurn()) {
            const FieldShot shot = Shot();
            chain.Look(shot);
            const std::optional<Pips> tails = chain.Tails(shot);
            const Hand hand = ReadHand(shot);
            int slot = 0;
            for (int i = 1; i <= 7 && tails; ++i) {
                const std::optional<Pips>& card = hand.at(static_cast<std::size_t>(i - 1));
                if (card && SameCard(*card, tails->first, tails->second))
                    slot = i;
            }
            if (slot == 0) {
                Pass();
                continue;
            }
            ClickField(HumanSlot(slot).center());
            ASSERT_TRUE(WaitFor([&] { return desktop->Find(QStringLiteral("Choose tail")).has_value(); }))
                << "no question for " << tails->first << "-" << tails->second;
            const std::optional<TopWindow> question = desktop->Find(QStringLiteral("Choose tail"));
            ASSERT_TRUE(question.has_value());
            ExpectAppIcon(question->id, "input box");
            const bool left = answered == 0;
            if (!left) {
                desktop->Key(QStringLiteral("ctrl+a"));
                desktop->Type(QStringLiteral("2"));
            }
            desktop->Key(QStringLiteral("Return"));
            ASSERT_TRUE(WaitFor([&] { return !desktop->Find(QStringLiteral("Choose tail")).has_value(); }));
            const auto count = [&] { return left ? chain.LeftCount() : chain.RightCount(); };
            const int before = count();
            std::optional<FieldShot> after;
            ASSERT_TRUE(WaitFor([&] {
                after = Shot();
                chain.Look(*after);
                return after->Ground(HumanSlot(slot)) && count() > before;
            })) << "answer " << (left ? 1 : 2) << ": the card did not join that end";
            // Computer1 moves at the first tick after the answer, which may come before the first
            // look: then its card lies on the open half of the human's card, matching it.
            const int joined = count() - before;
            ASSERT_LE(joined, 2) << "answer " << (left ? 1 : 2);
            const int matched = left ? tails->first : tails->second;
            const int open = left ? tails->second : tails->first;
            EXPECT_EQ(chain.HalfOf(*after, left, before + 1, false), matched) << "answer " << (left ? 1 : 2);
            // The card's other half is the new open value of the end it joined.
            EXPECT_EQ(joined == 1 ? chain.HalfOf(*after, left, before + 1, true)
                                  : chain.HalfOf(*after, left, before + 2, false),
                      open)
                << "answer " << (left ? 1 : 2);
            ++answered;
        }
        if (answered < 2) {
            ASSERT_TRUE(ScoreShown()) << "the game stalled";
        }
    }
}

// The end of a game beside the score window: at most one "Win" in column 1, and the computers'
// cards left in hand face up, where the score window leaves them in view.
void ExpectAFinishedGame(const FieldShot& end, const TopWindow& score)
{
    // Column 1 of the score table: a red "Win" in the winner's row, or none after a block.
    int winner = 0;
    int winners = 0;
    for (int row = 1; row <= 4; ++row) {
        // The table is drawn 10 pixels into the window; game 1's column at x = 110, row r's
        // text at y = 65 + 30 (r - 1).
        const QRect cell(score.geometry.topLeft() + QPoint(10 + 108, 10 + 63 + 30 * (row - 1)), QSize(45, 22));
        bool red = false;
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x) {
                const QColor colour = end.Image().pixelColor(x, y);
                red = red || (colour.red() > 200 && colour.green() < 80 && colour.blue() < 80);
            }
        }
        if (red) {
            winner = row;
            ++winners;
        }
    }
    EXPECT_LE(winners, 1) << "more than one \"Win\" in a column";

    // The computers' cards left in hand lie face up now, where the score window leaves them in
    // view: Computer1's right half, Computer2's whole card, Computer3's left half.
    const auto holds = [&](int player) {
        QRectF (*const places[])(int) = {&HumanSlot, &Computer1Slot, &Computer2Slot, &Computer3Slot};
        int cards = 0;
        for (int slot = 1; slot <= 7; ++slot) {
            const QRectF card = places[player - 1](slot);
            switch (player) {
            case 1: cards += end.Face(card) ? 1 : 0; break;
            case 2: cards += end.Half(card, false) ? 1 : 0; break;
            case 3: cards += end.Face(card) ? 1 : 0; break;
            default: cards += end.Half(card, true) ? 1 : 0; break;
            }
            if (player > 1) {
                EXPECT_FALSE(end.Back(BesideScore(places[player - 1], slot)))
                    << "a card of player " << player << " is still face down";
            }
        }
        return cards;
    };
    if (winner != 0) {
        EXPECT_EQ(holds(winner), 0) << "the winner, player " << winner << ", still shows cards";
    }
    for (int player = 2; player <= 4; ++player) {
        if (player != winner) {
            EXPECT_GT(holds(player), 0) << "player " << player << " neither won nor shows a card";
        }
    }
}

// The slot of the human's card that the focus ring surrounds: two pixels of one colour, none of
// the field's own three, one pixel clear of the card's left edge; 0 for none.
int RingedSlot(const FieldShot& shot)
{
    for (int slot = 1; slot <= 7; ++slot) {
        const QRectF card = HumanSlot(slot);
        const QRgb outer = shot.At({card.left() - 2.5, card.center().y()});
        const QRgb inner = shot.At({card.left() - 1.5, card.center().y()});
        const bool fieldColour =
            outer == FieldShot::GroundColour || outer == FieldShot::WhiteColour || outer == FieldShot::RedColour;
        if (!fieldColour && outer == inner && shot.At({card.left() - 0.5, card.center().y()}) == FieldShot::GroundColour)
            return slot;
    }
    return 0;
}

enum class Input { Mouse, Keys };

const char* NameOf(Input input)
{
    return input == Input::Mouse ? "Mouse" : "Keys";
}

void PrintTo(Input input, std::ostream* out)
{
    *out << NameOf(input);
}

class WholeGame : public EndToEnd, public ::testing::WithParamInterface<Input> {
protected:
    // Brings the focus to the slot from the nearer end of the held slots, with Home and Right or
    // End and Left, as the ring shows on screen, and plays it with Return.
    void PlayByKeys(const std::vector<int>& held, std::size_t target)
    {
        const std::size_t fromEnd = held.size() - 1 - target;
        const bool fromLeft = target <= fromEnd;
        desktop->Key(fromLeft ? QStringLiteral("Home") : QStringLiteral("End"));
        for (std::size_t step = 0; step < (fromLeft ? target : fromEnd); ++step)
            desktop->Key(fromLeft ? QStringLiteral("Right") : QStringLiteral("Left"));
        const int slot = held.at(target);
        ASSERT_TRUE(WaitFor([&] { return RingedSlot(Shot()) == slot; }))
            << "the ring is not around slot " << slot << " but " << RingedSlot(Shot());
        desktop->Key(QStringLiteral("Return"));
    }
};

// The human plays the first card that fits until the game ends, as a player would: with the
// mouse, or by keys alone, the window having the keyboard as a window manager would give it, Return
// playing the focused card and answering the tail question, and P passing. Every card played
// leaves the hand.
TEST_P(WholeGame, EndsInTheScoreWindow)
{
    const bool byKeys = GetParam() == Input::Keys;
    Start();
    ChainReader chain;
    int plays = 0;
    while (AwaitHumanTurn()) {
        if (byKeys)
            desktop->Focus(mainWindow.id);
        const FieldShot shot = Shot();
        chain.Look(shot);
        const std::optional<Pips> tails = chain.Tails(shot);
        const Hand hand = ReadHand(shot);
        std::vector<int> held;
        std::optional<std::size_t> target;
        for (int slot = 1; slot <= 7; ++slot) {
            const std::optional<Pips>& card = hand.at(static_cast<std::size_t>(slot - 1));
            if (!card)
                continue;
            if (!target && (!chain.Started() || (tails && Fits(*card, *tails))))
                target = held.size();
            held.push_back(slot);
        }
        if (!target) {
            Pass(byKeys);
            continue;
        }
        const int slot = held.at(*target);
        if (byKeys)
            ASSERT_NO_FATAL_FAILURE(PlayByKeys(held, *target));
        else
            ClickField(HumanSlot(slot).center());
        ASSERT_TRUE(AwaitPlayed(slot)) << "the card in slot " << slot << " stayed in the hand";
        ASSERT_TRUE(WaitFor([&] { return Shot().Ground(HumanSlot(slot)); }))
            << "the card in slot " << slot << " was not played";
        ++plays;
    }
    EXPECT_GT(plays, 0) << "no card was played";
    ASSERT_TRUE(WaitFor([&] { return ScoreShown(); })) << "the game did not end in the score window";
    EXPECT_TRUE(Boxes().empty());
    const std::optional<TopWindow> score = desktop->Find(QStringLiteral("Score"));
    ASSERT_TRUE(score.has_value());
    ExpectAFinishedGame(Shot(), *score);
}

INSTANTIATE_TEST_SUITE_P(Inputs, WholeGame, ::testing::Values(Input::Mouse, Input::Keys),
                         [](const ::testing::TestParamInfo<Input>& info) { return std::string(NameOf(info.param)); });

// With the score window still open a second game is dealt and played; "Exit" closes the main
// window and the program lives on until the score window closes too.
TEST_F(EndToEnd, ASecondGameBesideTheScoreWindowThenBothWindowsClose)
{
    Start();
    while (AwaitHumanTurn())
        Pass();
    ASSERT_TRUE(WaitFor([&] { return ScoreShown(); })) << "the game did not end";

    GameMenu(false);
    const auto cardsInHands = [&] {
        const FieldShot shot = Shot();
        int cards = 0;
        for (int slot = 1; slot <= 7; ++slot) {
            cards += shot.Face(HumanSlot(slot)) ? 1 : 0;
            for (QRectF (*place)(int) : {&Computer1Slot, &Computer2Slot, &Computer3Slot})
                cards += shot.Back(BesideScore(place, slot)) ? 1 : 0;
        }
        return cards;
    };
    // The last game's cards lay face up in the computers' hands; the new deal's lie face down,
    // and the computer that leads may have played one of them already.
    ASSERT_TRUE(WaitFor([&] { return cardsInHands() >= 26; })) << "no new deal beside the score window";
    EXPECT_TRUE(ScoreShown());
    EXPECT_TRUE(WaitFor(
        [&] {
            if (!Boxes().empty())
                desktop->Key(QStringLiteral("Return"));
            else if (Shot().PassEnabled())
                Pass();
            return cardsInHands() < 28;
        }))
        << "the second game does not run";

    GameMenu(true);
    ASSERT_TRUE(WaitFor([&] { return !desktop->Find(QStringLiteral("Tessarin")).has_value(); }))
        << "the main window did not close";
    QThread::msleep(1000);
    EXPECT_TRUE(game->Running()) << "the program ended with the score window open";
    const std::optional<TopWindow> score = desktop->Find(QStringLiteral("Score"));
    ASSERT_TRUE(score.has_value());
    desktop->Close(score->id);
    ASSERT_TRUE(game->WaitForExit(StuckAfter)) << "the program did not end with its last window";
    EXPECT_TRUE(game->ExitedCleanly()) << "exit code " << game->ExitCode();
}

// Closing by the windows' close buttons: the score window alone leaves the game running; the
// main window stays while a box is open over it, and closing it afterwards ends the program.
TEST_F(EndToEnd, CloseButtonsEndTheProgramWithItsLastWindow)
{
    Start();
    ScoreMenu();
    ASSERT_TRUE(WaitFor([&] { return ScoreShown(); })) << "the Score menu showed no window";
    desktop->Close(desktop->Find(QStringLiteral("Score"))->id);
    ASSERT_TRUE(WaitFor([&] { return !ScoreShown(); }));
    QThread::msleep(500);
    EXPECT_TRUE(game->Running()) << "closing the score window ended the program";

    ClickField(Computer2Slot(3).center(), 3);
    ASSERT_TRUE(WaitFor([&] { return Boxes().size() == 1; })) << "no box";
    desktop->Close(mainWindow.id);
    QThread::msleep(1000);
    EXPECT_TRUE(game->Running()) << "the main window closed under its box";
    EXPECT_EQ(Boxes().size(), 1U);
    desktop->Key(QStringLiteral("Return"));
    ASSERT_TRUE(WaitFor([&] { return Boxes().empty(); }));

    desktop->Close(mainWindow.id);
    ASSERT_TRUE(game->WaitForExit(StuckAfter)) << "the program did not end with its last window";
    EXPECT_TRUE(game->ExitedCleanly()) << "exit code " << game->ExitCode();
}

// At twice the pixel density: the field shows only its three colours, each card's outline is a
// pair of device pixels, and a click at a card's centre plays that card.
TEST_F(EndToEnd, TwiceThePixelDensity)
{
    Start(QSize(2000, 1400), {QStringLiteral("QT_SCALE_FACTOR=2")}, 2);
    const FieldShot shot = Shot();
    const QImage field = shot.Image().copy(ScreenRect(QRectF(0, 0, 869, 501)).toRect());
    ASSERT_EQ(field.size(), QSize(1738, 1002));
    for (int y = 0; y < field.height(); ++y) {
        for (int x = 0; x < field.width(); ++x) {
            const QRgb colour = field.pixel(x, y) & 0xFFFFFF;
            ASSERT_TRUE(colour == FieldShot::GroundColour || colour == FieldShot::WhiteColour ||
                        colour == FieldShot::RedColour)
                << "colour " << std::hex << colour << std::dec << " at " << x << "," << y;
        }
    }
    for (int slot = 1; slot <= 7; ++slot) {
        const QRect card = ScreenRect(HumanSlot(slot)).toRect();
        // Down through the top edge and rightward through the left edge, 6 device pixels each side.
        for (const bool down : {true, false}) {
            QString colours;
            for (int i = -6; i < 6; ++i) {
                const QPoint at = down ? QPoint(card.center().x() + 3, card.top() + i)
                                       : QPoint(card.left() + i, card.center().y() + 3);
                const QRgb colour = shot.Image().pixel(at) & 0xFFFFFF;
                colours += colour == FieldShot::RedColour ? 'r' : colour == FieldShot::WhiteColour ? 'w' : 'g';
            }
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^g+rrw+$")).match(colours).hasMatch())
                << "slot " << slot << (down ? " top edge: " : " left edge: ") << colours.toStdString();
        }
        EXPECT_TRUE(shot.Face(HumanSlot(slot)).has_value()) << "human slot " << slot;
        EXPECT_TRUE(shot.Back(Computer2Slot(slot))) << "Computer2 slot " << slot;
    }
    const std::optional<Pips> card = shot.Face(HumanSlot(4));
    ASSERT_TRUE(card.has_value());
    ClickField(HumanSlot(4).center());
    // Computer1 may move before the first look and cover part of the centre card: the click is
    // shown by exactly slot 4 leaving the hand and a card lying at the centre.
    EXPECT_TRUE(WaitFor([&] {
        const FieldShot now = Shot();
        bool othersKept = true;
        for (const int slot : {1, 2, 3, 5, 6, 7})
            othersKept = othersKept && now.Face(HumanSlot(slot)).has_value();
        return now.Ground(HumanSlot(4)) && othersKept && !now.Ground(CentrePlace());
    })) << "the click did not play the card under it";
}

}  // namespace
}  // namespace tessarin::testing
