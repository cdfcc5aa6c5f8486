// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableFixture.h"
#include "TableSnapshot.h"

#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

namespace tessarin::testing {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Card names in list order, so matchers can compare a whole list as plain strings.
std::vector<std::string> Names(const SnapshotList& list)
{
    std::vector<std::string> names;
    for (const SnapshotItem& item : list.Items)
        names.push_back(item.Name.toStdString());
    return names;
}

// Descriptions in list order, matching Names item for item.
std::vector<std::string> Descriptions(const SnapshotList& list)
{
    std::vector<std::string> descriptions;
    for (const SnapshotItem& item : list.Items)
        descriptions.push_back(item.Description.toStdString());
    return descriptions;
}

// The latest snapshot is kept as a member, so a reference returned by List stays valid until List
// is called again.
class SnapshotTest : public TableTest {
protected:
    const SnapshotList& List(int index)
    {
        // A fresh snapshot is taken on every call, which invalidates references returned by
        // earlier calls.
        snapshot = TakeSnapshot(&table);
        return snapshot.Lists.at(static_cast<std::size_t>(index));
    }

    TableSnapshot snapshot;
};

TEST_F(SnapshotTest, NamesTheDealtHandsInScreenOrder)
{
    // Before any deal, every list exists but holds no items.
    for (const SnapshotList& list : TakeSnapshot(&table).Lists)
        EXPECT_THAT(list.Items, IsEmpty()) << list.Name.toStdString() << " before the first deal";
    StartWith({{
        {"25", "06", "33", "14", "46", "01", "55"},
        {"11", "12", "13", "15", "16", "22", "23"},
        {"24", "26", "34", "35", "36", "44", "45"},
        {"00", "02", "03", "04", "05", "56", "66"},
    }});
    // One focus step moves from the first card to the second, as the focused flags below show.
    table.MoveFocus(FocusMove::Next);
    const TableSnapshot s = TakeSnapshot(&table);
    std::vector<std::string> listNames;
    for (const SnapshotList& list : s.Lists)
        listNames.push_back(list.Name.toStdString());
    EXPECT_THAT(listNames, ElementsAre("Your hand", "Chain", "Computer1", "Computer2", "Computer3"));

    const SnapshotList& hand = s.Lists[0];
    // The names keep the dealt order and the halves as dealt, such as 2:5 and not 5:2.
    EXPECT_THAT(Names(hand), ElementsAre("2:5", "0:6", "3:3", "1:4", "4:6", "0:1", "5:5"));
    EXPECT_THAT(Descriptions(hand), Each(std::string("leads the chain")));
    std::vector<bool> focused;
    for (const SnapshotItem& item : hand.Items)
        focused.push_back(item.Focused);
    EXPECT_THAT(focused, ElementsAre(false, true, false, false, false, false, false));
    EXPECT_EQ(hand.Items[0].Identity, (Card{2, 5}));
    EXPECT_EQ(hand.Items[1].Identity, (Card{0, 6}));
    // The second card stands at (322, 391) on the 869 x 501 field.
    EXPECT_EQ(hand.Items[1].X1, 322.0F);
    EXPECT_EQ(hand.Items[1].Y1, 391.0F);
    // X2 and Y2 are X1 + 40 and Y1 + 100, the size of a standing card.
    EXPECT_EQ(hand.Items[1].X2, 362.0F);
    EXPECT_EQ(hand.Items[1].Y2, 491.0F);

    EXPECT_THAT(s.Lists[1].Items, IsEmpty());
    // Lists 2 to 4 belong to Computer1 to Computer3, so computer - 1 names the player in failure
    // messages.
    for (int computer = 2; computer <= 4; ++computer) {
        EXPECT_THAT(Names(s.Lists.at(static_cast<std::size_t>(computer))), ElementsAre("face down", "face down",
                    "face down", "face down", "face down", "face down", "face down"))
            << "Computer" << computer - 1;
    }
    // Computer1's third card lies at (759, 183).
    EXPECT_EQ(s.Lists[2].Items[2].X1, 759.0F);
    EXPECT_EQ(s.Lists[2].Items[2].Y1, 183.0F);
    // The name hides the card, but Identity still carries its real values.
    EXPECT_EQ(s.Lists[2].Items[2].Identity, (Card{1, 3}));
}

// The end the card of a "Played" event went to, or "none".
std::string EndPlayed(const std::vector<std::string>& events)
{
    // rfind with position 0 tests for a prefix. Only the first Played event counts, and any played
    // event without " left " is read as right.
    for (const std::string& event : events)
        if (event.rfind("Played", 0) == 0)
            return event.find(" left ") != std::string::npos ? "left" : "right";
    return "none";
}

struct FitCase {
    std::uint8_t leftTail, rightTail;
    // The tails in each case are checked against this fixed human hand, dealt in this slot order.
    std::vector<std::string> expected;  // for the hand 3-5, 3-6, 2-5, 4-4, 2-4, 0-1, 6-6
};

std::ostream& operator<<(std::ostream& out, const FitCase& c)
{
    // This gives gtest a readable name for each case in its failure output.
    return out << "tails " << int{c.leftTail} << " and " << int{c.rightTail};
}

class FitTest : public SnapshotTest, public ::testing::WithParamInterface<FitCase> {};

const std::string Both = "fits both tails";
const std::string Left = "fits the left tail";
const std::string Right = "fits the right tail";
const std::string None = "fits no tail";
const std::string Leads = "leads the chain";

// Each description matches where a click puts the card, and "fits both tails" is exactly when the
// click asks.
TEST_P(FitTest, DescriptionsFollowTheTails)
{
    const FitCase& c = GetParam();
    StartWith({{
        {"35", "36", "25", "44", "24", "01", "66"},
        {"00", "02", "03", "04", "05", "06", "11"},
        {"12", "13", "14", "15", "16", "22", "23"},
        {"26", "33", "34", "45", "46", "55", "56"},
    }});
    // The same position is reused, so every click below starts from identical tails.
    const Position position = Now().Tails(c.leftTail, c.rightTail);
    Start(position);
    const std::vector<std::string> descriptions = Descriptions(List(0));
    EXPECT_EQ(descriptions, c.expected);

    for (int slot = 1; slot <= 7; ++slot) {
        // Each slot restarts from the position, so one card's play does not change the tails seen
        // by the next card.
        Start(position);
        const HandSlot card = state().Hand(Player::Human, slot);
        // The question count is taken before the click, so only a question raised by this click is
        // counted.
        const std::size_t asked = prompter.questions.size();
        prompter.answers = {"1"};
        told.events.clear();
        table.cCard_Click(card);
        const std::string& description = descriptions.at(static_cast<std::size_t>(slot - 1));
        // A question must appear exactly when the card fits both tails.
        EXPECT_EQ(prompter.questions.size() > asked, description == Both) << "slot " << slot;
        // "1" answers the question.
        EXPECT_EQ(EndPlayed(told.events), description == None ? "none" : description == Right ? "right" : "left")
            << "slot " << slot;
    }
}

// With tails 3 and 5, 3-5 fits both, 3-6 fits only the 3, and 2-5 fits only the 5. When both tails
// are equal (4 and 4, or 6 and 6), only the double is "fits both": 2-4 and 3-6 are described as
// left and are played without a question.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitTest,
    ::testing::Values(FitCase{3, 5, {Both, Left, Right, None, None, None, None}},
                      FitCase{5, 3, {Both, Right, Left, None, None, None, None}},
                      FitCase{4, 4, {None, None, None, Both, Left, None, None}},
                      FitCase{6, 6, {None, Left, None, None, None, None, Both}},
                      FitCase{1, 2, {None, None, Right, None, Right, Left, None}},
                      FitCase{EmptyChain, 3, {Leads, Leads, Leads, Leads, Leads, Leads, Leads}}));

TEST_F(SnapshotTest, TheChainReadsFromItsLeftEndToItsRightEndThroughTurns)
{
    // The seven left plays force the left end to turn at the edge of the field. The two right
    // plays stay on a straight run.
    StartWith(StandardHands);
    // The left end runs leftward, climbs at the edge and comes back rightward, where each card is
    // drawn with its matched half on the left; the right end runs rightward.
    for (const Card card : std::vector<Card>{{2, 3}, {2, 2}, {1, 2}, {1, 1}, {0, 1}, {0, 0}, {0, 4}})
        PlayCard(End::Left, card);
    PlayCard(End::Right, {3, 6});
    PlayCard(End::Right, {5, 6});
    // The list starts at the far left end, so the last card played left (0-4) comes first, and the
    // pivot 2:3 sits in slot 6.
    EXPECT_THAT(Names(List(1)), ElementsAre("4:0", "0:0", "0:1", "1:1", "1:2", "2:2", "2:3", "3:6", "6:5"));
    EXPECT_EQ(state().LeftTail, 4);
    EXPECT_EQ(state().RightTail, 5);
    // 4:0 came after the turn and runs rightward, drawn 0 first; 0:1 stands, drawn 0 on top.
    ASSERT_NE(EntryOf(0, 4), nullptr);
    ASSERT_NE(EntryOf(0, 1), nullptr);
    // The card at the turn stands upright (Orient 2), which is why it is drawn with 0 on top.
    EXPECT_EQ(EntryOf(0, 1)->Orient, 2);
    const SnapshotItem& first = snapshot.Lists[1].Items.front();
    EXPECT_EQ(first.Identity, (Card{0, 4}));
    EXPECT_EQ(first.X1, EntryOf(0, 4)->X1);
    EXPECT_EQ(first.Y1, EntryOf(0, 4)->Y1);
    const SnapshotItem& centre = snapshot.Lists[1].Items[6];
    // The first card played, 2-3, lies 100 wide and 40 tall around the field's centre: from
    // (384.5, 230.5) to (484.5, 270.5).
    EXPECT_EQ(centre.X1, 384.5F);
    EXPECT_EQ(centre.Y1, 230.5F);
    EXPECT_EQ(centre.X2, 484.5F);
    EXPECT_EQ(centre.Y2, 270.5F);

    // The hands are queued before New is clicked, so the new deal is known and the chain list
    // empties.
    QueueDeal(StandardHands);
    table.mnNew_Click();
    EXPECT_THAT(List(1).Items, IsEmpty());
}

TEST_F(SnapshotTest, ComputersCardsAreFaceDownUntilTheGameEndsAndOnlyThoseInHandAreListed)
{
    StartWith(StandardHands);
    // Computer1 is left with two cards, which are listed as two face-down entries while the game
    // runs.
    Start(Now().Keep(Player::Computer1, {1, 3}));
    // The played 0-0 leaves the human's list, and the remaining six keep their order.
    table.cCard_Click({0, 0});
    EXPECT_THAT(Names(List(2)), ElementsAre("face down", "face down"));
    EXPECT_THAT(Names(List(0)), ElementsAre("0:1", "0:2", "0:3", "0:4", "0:5", "0:6"));
    // The human's last card, 0-1, wins the game.
    Start(Now().Keep(Player::Human, {2}).Turn(Player::Human));
    table.cCard_Click({0, 1});
    EXPECT_THAT(Names(List(3)), ElementsAre("2:3", "2:4", "2:5", "2:6", "3:3", "3:4", "3:5"));
    EXPECT_THAT(Names(List(4)), ElementsAre("3:6", "4:4", "4:5", "4:6", "5:5", "5:6", "6:6"));
}

}  // namespace
}  // namespace tessarin::testing
