// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleEvents.h"
#include "FieldPlaces.h"
#include "FieldWindow.h"
#include "FindScoreWindow.h"
#include "frmScore.h"

#include <QPointer>
#include <QPushButton>

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace tessarin::testing {
namespace {

using ::testing::ElementsAre;

// The pixels of the human's standing card in a slot, its outline included, on the field.
QRect CardPixels(int slot)
{
    // Slots count from 1, so slot 1 reads entry 0 of the first row of HandPlaces; the float place
    // is truncated to whole pixels.
    const CardPlace& place = HandPlaces.at(0).at(static_cast<std::size_t>(slot - 1));
    return QRect(static_cast<int>(place.x), static_cast<int>(place.y), 41, 101);
}

class KeyboardTest : public FieldWindowTest {
protected:
    // Every test starts from the deal Deal, so the card values and tails expected below come from
    // it.
    void SetUp() override { Start(Deal); }

    // The field as the widget shows it, in drawing-area pixels.
    QImage Shown()
    {
        // Grabbing only the drawing rectangle puts the pixels in the backing image's coordinates,
        // and converting both to RGB32 lets them be compared pixel by pixel.
        return window->PicField->grab(window->PicField->DrawingRect()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    QImage Drawn() { return window->PicField->Image().convertToFormat(QImage::Format_RGB32); }

    // Where the shown field differs from the drawn one.
    QRect Differences()
    {
        const QImage shown = Shown();
        const QImage drawn = Drawn();
        // Each differing pixel is united in, so the result is the bounding box of all differences,
        // and an empty QRect when the images agree.
        QRect differences;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (shown.pixel(x, y) != drawn.pixel(x, y))
                    differences |= QRect(x, y, 1, 1);
        return differences;
    }

    // The last board entry is the card just played to the centre; -1 means it does not lie at the
    // first chain place.
    int CentreCard() const
    {
        const CardEntry& last = window->Table().Board().Cards().back();
        return last.X1 == FirstChainPlace.x && last.Y1 == FirstChainPlace.y ? last.Value : -1;
    }
};

TEST_F(KeyboardTest, TheFieldHasTheKeyboardFirstAndTabReachesPassWhileItIsEnabled)
{
    EXPECT_EQ(QApplication::focusWidget(), window->PicField);
    // Tab reaches Pass and Shift+Tab returns; with Pass disabled, Tab leaves the keyboard on the
    // field.
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window->cmdPass);
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), window->PicField);
    window->cmdPass->setEnabled(false);
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window->PicField);

    window->cmdPass->setEnabled(true);
    Key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window->cmdPass);
    // F2 is pressed while Pass has the keyboard, to show that a new deal moves it back to the
    // field.
    Queue(Deal);
    Key(Qt::Key_F2);
    EXPECT_EQ(QApplication::focusWidget(), window->PicField) << "a deal gives the field the keyboard";
}

TEST_F(KeyboardTest, RightRightReturnPlaysTheThirdCard)
{
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    Key(Qt::Key_Return);
    // Two Rights move the focus from slot 1 to 3; a Value is Left * 10 + Right, so 33 is the 3:3
    // card, and the focus then moves on to slot 4.
    EXPECT_EQ(CentreCard(), 33);
    EXPECT_FALSE(state().Hand(Player::Human, 3).InHand);
    EXPECT_EQ(state().Turn, Player::Computer1);
    EXPECT_EQ(table().FocusedSlot(), 4);
}

TEST_F(KeyboardTest, LeftFromTheFirstWrapsToTheLastAndHomeAndEndJump)
{
    Key(Qt::Key_Left);
    // Left from slot 1 wraps to 7, the last of the seven slots.
    EXPECT_EQ(table().FocusedSlot(), 7);
    Key(Qt::Key_Home);
    EXPECT_EQ(table().FocusedSlot(), 1);
    Key(Qt::Key_End);
    Key(Qt::Key_Right);
    // End goes to slot 7 and Right wraps to 1; the chain stays empty, so moving the focus never
    // plays.
    EXPECT_EQ(table().FocusedSlot(), 1);
    EXPECT_EQ(state().LeftTail, EmptyChain);
}

TEST_F(KeyboardTest, SpaceAtStartPlaysTheFocusedCardAndNeverPasses)
{
    ASSERT_TRUE(window->cmdPass->isEnabled());
    Key(Qt::Key_Space);
    // Space plays the card in slot 1, focused at start: 25 is the 2:5 card.
    EXPECT_EQ(CentreCard(), 25);
    EXPECT_TRUE(state().CanMove(Player::Human)) << "a pass would have cleared it";
    EXPECT_EQ(state().Turn, Player::Computer1);
}

TEST_F(KeyboardTest, PPassesOnlyWhilePassIsEnabled)
{
    Key(Qt::Key_Enter);  // 2-5 leads; "Pass" goes grey
    ASSERT_FALSE(window->cmdPass->isEnabled());
    ASSERT_EQ(state().Turn, Player::Computer1);
    // Three Ticks bring the turn back to the human.
    Tick();
    Tick();
    Tick();
    ASSERT_EQ(state().Turn, Player::Human);
    Key(Qt::Key_P);
    EXPECT_TRUE(state().CanMove(Player::Human)) << "P passed while \"Pass\" was disabled";
    EXPECT_EQ(state().Turn, Player::Human);
    // P while Pass is disabled leaves the turn with the human; after one more Tick Pass is
    // enabled, and P then passes, giving the turn to Computer1.
    Tick();
    ASSERT_TRUE(window->cmdPass->isEnabled());
    Key(Qt::Key_P);
    EXPECT_FALSE(state().CanMove(Player::Human));
    EXPECT_EQ(state().Turn, Player::Computer1);
}

TEST_F(KeyboardTest, ShiftF10AndTheMenuKeyShowTheFocusedCardsValuesAndNoKeyActsUnderABox)
{
    {
        ModalAnswerer answerer;
        // The armed answerer closes each box and records its text: Right then Shift+F10 shows slot
        // 2 as 0:6, and End then the Menu key shows slot 7 as 5:5.
        answerer.Arm();
        Key(Qt::Key_Right);
        Key(Qt::Key_F10, Qt::ShiftModifier);
        Key(Qt::Key_End);
        Key(Qt::Key_Menu);
        EXPECT_THAT(answerer.said, ElementsAre("0:6", "5:5"));
    }

    // Keys that reach the field while a box is open do nothing.
    QString said;
    // Runs while the box is open: Return and Menu sent to the field must neither play nor open a
    // second box, and then the box is read and closed.
    ModalAnswerer inside([&](QWidget* box) {
        QTest::keyClick(window->PicField, Qt::Key_Return);
        QTest::keyClick(window->PicField, Qt::Key_Menu);
        if (auto* message = qobject_cast<QMessageBox*>(box)) {
            said = message->text();
            message->accept();
        }
    });
    inside.Arm();
    Key(Qt::Key_F10, Qt::ShiftModifier);
    inside.Disarm();
    // Slot 7 is still focused from the block above, so the box says 5:5.
    EXPECT_EQ(said, "5:5");
    EXPECT_EQ(state().LeftTail, EmptyChain);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// S opens the score window with the keyboard in it, for reading it cell by cell; Escape closes it.
// The field's focus mark stays hidden. (The keyboard's way back is the window manager's.)
TEST_F(KeyboardTest, SGivesTheScoreWindowTheKeyboardAndEscapeGivesItBack)
{
    Key(Qt::Key_S);
    frmScore* score = FindScoreWindow();
    ASSERT_NE(score, nullptr);
    // The score window may get the keyboard only after events are processed, hence the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == &score->Picture(); }));
    EXPECT_EQ(score->CurrentCell().row, 0);
    EXPECT_EQ(score->CurrentCell().column, 0);
    EXPECT_TRUE(Differences().isEmpty()) << "no focus mark on the field";

    // QPointer becomes null when the window is deleted, so the wait ends once Escape has closed
    // and destroyed it.
    QPointer<frmScore> closing(score);
    QTest::keyClick(&score->Picture(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return closing.isNull(); }));
    EXPECT_EQ(state().Turn, Player::Human) << "S plays nothing";
}

TEST_F(KeyboardTest, WithNoCardInHandTheKeysDoNothing)
{
    ModalAnswerer answerer;
    answerer.Arm();
    // The human keeps no cards, so no key may play, open a box or draw a mark.
    Arrange(Now().Keep(Player::Human, {}));
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Return, Qt::Key_Space, Qt::Key_Menu})
        Key(key);
    EXPECT_TRUE(answerer.said.empty());
    EXPECT_EQ(state().LeftTail, EmptyChain);
    EXPECT_EQ(Differences(), QRect());
}

// The ring: 2 pixels wide, one pixel clear of the card's outline, over the widget only.
TEST_F(KeyboardTest, TheFocusMarkShowsOnTheWidgetOnlyAndAMousePressHidesIt)
{
    const QImage before = Drawn();
    EXPECT_EQ(Differences(), QRect()) << "with no key pressed the field shows exactly what was drawn";

    Key(Qt::Key_Right);
    // The mark is painted on the widget only, so the backing image stays as it was.
    EXPECT_EQ(Drawn(), before) << "the mark reached the backing image";
    const QRect card = CardPixels(2);
    // Three pixels on each side: one clear pixel and two of ring around the card's outline.
    const QRect ring = card.adjusted(-3, -3, 3, 3);
    EXPECT_EQ(Differences(), ring);
    const QImage shown = Shown();
    const QRgb highlight = window->PicField->palette().color(QPalette::Highlight).rgb();
    for (int y = ring.top(); y <= ring.bottom(); ++y) {
        for (int x = ring.left(); x <= ring.right(); ++x) {
            // Pixels inside the card grown by 1, the card and its clear gap, must show exactly
            // what was drawn.
            const bool onRing = !card.adjusted(-1, -1, 1, 1).contains(x, y);
            EXPECT_EQ(shown.pixel(x, y) == highlight, onRing) << x << "," << y;
            if (!onRing) {
                EXPECT_EQ(shown.pixel(x, y), before.pixel(x, y)) << x << "," << y;
            }
        }
    }

    // On the ground, away from every card.
    QTest::mousePress(window->PicField, Qt::LeftButton, {}, QPoint(200, 200));
    QTest::mouseRelease(window->PicField, Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_EQ(Differences(), QRect()) << "a mouse press leaves the mark on";
    Key(Qt::Key_Left);
    // After the mouse press, Left brings the mark back, now around slot 1.
    EXPECT_EQ(Differences(), CardPixels(1).adjusted(-3, -3, 3, 3));
    // Tab gives Pass the keyboard and the mark goes away.
    Key(Qt::Key_Tab);
    EXPECT_EQ(Differences(), QRect()) << "the mark shows while the field lacks the focus";
}

// The palette's Highlight colour, and the colour expected on the ring.
struct RingColourCase {
    QRgb highlight;
    QRgb ring;
};

class RingColourTest : public KeyboardTest, public ::testing::WithParamInterface<RingColourCase> {};

TEST_P(RingColourTest, IsTheHighlightUnlessThatIsReddish)
{
    QPalette palette = window->PicField->palette();
    palette.setColor(QPalette::Highlight, QColor(GetParam().highlight));
    window->PicField->setPalette(palette);
    Key(Qt::Key_Right);
    const QRect card = CardPixels(2);
    // card.left() - 3 is the ring's leftmost column and the card's centre row is on it; & 0xFFFFFF
    // drops the alpha byte.
    EXPECT_EQ(Shown().pixel(card.left() - 3, card.center().y()) & 0xFFFFFF, GetParam().ring);
}

// In the cases where ring equals highlight the highlight is kept; the other four expect the one
// colour 0x3071D0.
INSTANTIATE_TEST_SUITE_P(Cases, RingColourTest,
                         ::testing::Values(RingColourCase{0x308CC6, 0x308CC6}, RingColourCase{0x00A000, 0x00A000},
                                           RingColourCase{0xFF0000, 0x3071D0}, RingColourCase{0xE0A0A0, 0x3071D0},
                                           RingColourCase{0xFF8000, 0x3071D0}, RingColourCase{0xC00040, 0x3071D0},
                                           RingColourCase{0xF0E0E0, 0xF0E0E0}, RingColourCase{0xFFD000, 0xFFD000}));

}  // namespace
}  // namespace tessarin::testing

namespace tessarin::testing {
namespace {

// A function-local static shared by Hear and Said: one list for the whole process.
std::vector<std::string>& Spoken()
{
    static std::vector<std::string> spoken;
    return spoken;
}

// The lines shown for a screen reader, recorded in place of the bridge the offscreen platform lacks.
void Hear(QAccessibleEvent* event)
{
    QAccessibleInterface* line = event->accessibleInterface();
    // Only ObjectShow events of Notification objects are recorded; every other event is ignored.
    if (event->type() == QAccessible::ObjectShow && line->role() == QAccessible::Notification)
        Spoken().push_back(line->text(QAccessible::Name).toStdString());
}

class StatusKeysTest : public KeyboardTest {
protected:
    // Sends accessible events to Hear for the test's life; the destructor empties the channel so
    // later tests record nothing.
    StatusKeysTest() { AccessibleEvents::Channel() = {[] { return true; }, &Hear}; }
    ~StatusKeysTest() override { AccessibleEvents::Channel() = {}; }

    // What the keys say, with the field as it was.
    std::vector<std::string> Said(std::initializer_list<Qt::Key> keys)
    {
        // Pending events are processed first, so lines from earlier steps come before the clear
        // and stay out of this result.
        QCoreApplication::processEvents();
        Spoken().clear();
        const QImage before = Shown();
        const GameState was = state();
        for (const Qt::Key key : keys)
            Key(key);
        // After the keys, the field, the focus, the turn and the chain must all be unchanged.
        EXPECT_EQ(Shown(), before) << "a status key drew on the field";
        EXPECT_EQ(QApplication::focusWidget(), window->PicField);
        EXPECT_EQ(state().Turn, was.Turn);
        EXPECT_EQ(state().Chain, was.Chain);
        return Spoken();
    }
};

// T, C, M and G tell the state of the game and change nothing; M again tells the whole game.
TEST_F(StatusKeysTest, EachKeySpeaksTheStateWithoutMovingTheFocusOrDrawing)
{
    EXPECT_THAT(Said({Qt::Key_T, Qt::Key_C, Qt::Key_M, Qt::Key_G}),
                ElementsAre("The chain is empty. Your turn, any card leads",
                            "You 7, Computer1 7, Computer2 7, Computer3 7", "No move yet",
                            "Game 1, your turn. No game scored yet"));
    // Return plays slot 1's 2:5, so the second round sees six cards for the human and Computer1's
    // turn.
    Key(Qt::Key_Return);  // 2-5 leads
    // The first M says nothing happened since the human's move; a second M tells the whole game.
    EXPECT_THAT(Said({Qt::Key_C, Qt::Key_M, Qt::Key_M, Qt::Key_T, Qt::Key_M, Qt::Key_G}),
                ElementsAre("You 6, Computer1 7, Computer2 7, Computer3 7", "Nothing since your move",
                            "You led with 2:5", "Left tail 2, right tail 5", "Nothing since your move",
                            "Game 1, Computer1's turn. No game scored yet"));
}

}  // namespace
}  // namespace tessarin::testing
