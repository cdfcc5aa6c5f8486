#include "EndToEnd.h"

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

TEST_F(EndToEnd, AClickPlaysTheCardToTheCentre)
{
    Start();
    const std::optional<Pips> card = Shot().Face(HumanSlot(4));
    ASSERT_TRUE(card.has_value());
    ClickField(HumanSlot(4).center());
    EXPECT_TRUE(WaitFor([&] {
        const FieldShot shot = Shot();
        return shot.Face(CentrePlace()) == card && shot.Ground(HumanSlot(4));
    })) << "the card did not go from the hand to the centre";
    const FieldShot shot = Shot();
    for (const int slot : {1, 2, 3, 5, 6, 7})
        EXPECT_TRUE(shot.Face(HumanSlot(slot)).has_value()) << "slot " << slot;
}

TEST_F(EndToEnd, F2DealsAfreshInTheMiddleOfAGame)
{
    Start();
    ClickField(HumanSlot(1).center());
    ASSERT_TRUE(WaitFor([&] { return Shot().Ground(HumanSlot(1)); }));
    ChainReader chain(QSizeF(869, 501));
    // Computer1 answers within a second or two, or passes; the chain has a card either way.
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
    const QImage before = Shot().Image();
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
    ASSERT_TRUE(WaitFor([&] { return Shot().PassEnabled(); }, 5000)) << "\"Pass\" is not enabled on the human's turn";
    ClickPass();
    ASSERT_TRUE(WaitFor([&] { return Shot().Face(CentrePlace()).has_value(); })) << "Computer1 did not lead";
    const FieldShot shot = Shot();
    int played = 0;
    for (int slot = 1; slot <= 7; ++slot) {
        played += shot.Ground(Computer1Slot(slot)) ? 1 : 0;
        EXPECT_TRUE(shot.Face(HumanSlot(slot)).has_value()) << "human slot " << slot;
    }
    EXPECT_EQ(played, 1) << "one card left Computer1's hand";
}

}  // namespace
}  // namespace tessarin::testing
