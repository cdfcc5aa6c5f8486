// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FieldWindow.h"
#include "AccessibleEvents.h"
#include "FieldAccessible.h"

#include <QAccessible>
#include <QLabel>

#include <gmock/gmock.h>

namespace tessarin::testing {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;

// Child indexes of the field's five lists, in the order the field exposes them.
enum ListIndex { Hand, Chain, Computer1, Computer2, Computer3 };

// Events as "type name", and "=description" for a new description, recorded in place of a platform
// bridge, which the offscreen platform does not have. A removed card's item has no name left.
std::vector<std::string>& Recorded()
{
    // Static so that Record, passed as a plain function pointer, can reach it. It outlives each
    // test, which is why Listen clears it.
    static std::vector<std::string> events;
    return events;
}

void Record(QAccessibleEvent* event)
{
    // Event types without an entry here are written as their number.
    static const std::map<QAccessible::Event, std::string> names{
        {QAccessible::Focus, "Focus"},
        {QAccessible::ObjectCreated, "Created"},
        {QAccessible::ObjectDestroyed, "Destroyed"},
        {QAccessible::NameChanged, "Name"},
        {QAccessible::DescriptionChanged, "Description"},
    };
    QAccessibleInterface* iface = event->accessibleInterface();
    const auto name = names.find(event->type());
    // A missing interface reads as "?". A removed card's item gives an empty name, hence
    // "Destroyed " with a trailing blank.
    std::string text = (name != names.end() ? name->second : std::to_string(event->type())) + " " +
                       (iface != nullptr ? iface->text(QAccessible::Name).toStdString() : "?");
    if (event->type() == QAccessible::DescriptionChanged && iface != nullptr)
        text += "=" + iface->text(QAccessible::Description).toStdString();
    Recorded().push_back(text);
}

class AccessibleTest : public FieldWindowTest {
protected:
    void SetUp() override
    {
        Start(Deal);
        field = QAccessible::queryAccessibleInterface(window->PicField);
        ASSERT_NE(field, nullptr);
    }

    // Resets the channel so that events of later tests are not fed to Record.
    ~AccessibleTest() override { AccessibleEvents::Channel() = {}; }

    void Listen()
    {
        Recorded().clear();
        // Only events raised after this call are recorded, so the deal made in SetUp leaves
        // nothing behind.
        AccessibleEvents::Channel() = {[] { return true; }, &Record};
    }

    QAccessibleInterface* List(int list) { return field->child(list); }

    // Reads one text of each item in a list, in order: Name gives the cards as a:b, and
    // Description gives where they fit.
    std::vector<std::string> Texts(int list, QAccessible::Text text = QAccessible::Name)
    {
        std::vector<std::string> texts;
        QAccessibleInterface* items = List(list);
        for (int i = 0; i < items->childCount(); ++i)
            texts.push_back(items->child(i)->text(text).toStdString());
        return texts;
    }

    // A card's pixels on screen, from its corner and orientation on the field.
    QRect OnScreen(float x, float y, bool standing)
    {
        // The field's contents start 2 pixels in from its corner. A standing card is 41 by 101
        // pixels and a lying one 101 by 41.
        const QPoint corner = window->PicField->mapToGlobal(QPoint(2, 2) + QPointF(x, y).toPoint());
        return QRect(corner, standing ? QSize(41, 101) : QSize(101, 41));
    }

    QAccessibleInterface* field = nullptr;
};

TEST_F(AccessibleTest, TheFieldIsAGroupingOfFiveListsThatNameTheDealtCards)
{
    EXPECT_EQ(field->role(), QAccessible::Grouping);
    EXPECT_EQ(field->text(QAccessible::Name), "Field");
    ASSERT_EQ(field->childCount(), 5);
    std::vector<std::string> lists;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(List(i)->role(), QAccessible::List);
        EXPECT_EQ(List(i)->parent(), field);
        EXPECT_EQ(field->indexOfChild(List(i)), i);
        lists.push_back(List(i)->text(QAccessible::Name).toStdString());
    }
    EXPECT_THAT(lists, ElementsAre("Your hand", "Chain", "Computer1", "Computer2", "Computer3"));

    // Deal names such as "25" read as 2:5; with the chain empty, every card can lead.
    EXPECT_THAT(Texts(Hand), ElementsAre("2:5", "0:6", "3:3", "1:4", "4:6", "0:1", "5:5"));
    EXPECT_THAT(Texts(Hand, QAccessible::Description), Each(std::string("leads the chain")));
    EXPECT_EQ(List(Chain)->childCount(), 0);
    for (const int computer : {Computer1, Computer2, Computer3})
        EXPECT_THAT(Texts(computer), ElementsAre("face down", "face down", "face down", "face down", "face down",
                                                 "face down", "face down"));

    QAccessibleInterface* second = List(Hand)->child(1);
    EXPECT_EQ(second->role(), QAccessible::ListItem);
    EXPECT_EQ(second->parent(), List(Hand));
    EXPECT_EQ(List(Hand)->indexOfChild(second), 1);
    // The hand's second card stands at field point (322, 391), while the computers' cards lie
    // sideways.
    EXPECT_EQ(second->rect(), OnScreen(322, 391, true));
    EXPECT_EQ(List(Computer1)->child(2)->rect(), OnScreen(759, 183, false));
    EXPECT_EQ(List(Computer3)->child(0)->rect(), OnScreen(10, 93, false));
    const QPoint inside = second->rect().center();
    // Hit testing goes down one level at a time: the field answers with the list, and the list
    // with the card.
    EXPECT_EQ(field->childAt(inside.x(), inside.y()), List(Hand));
    EXPECT_EQ(List(Hand)->childAt(inside.x(), inside.y()), second);

    // The focused card, while the field has the keyboard.
    EXPECT_TRUE(List(Hand)->child(0)->state().focused);
    EXPECT_TRUE(second->state().focusable);
    EXPECT_FALSE(second->state().focused);
    EXPECT_EQ(field->focusChild(), List(Hand)->child(0));
    // Right moves the focus within the hand, and Tab takes the keyboard off the field, so then no
    // card is focused.
    Key(Qt::Key_Right);
    EXPECT_TRUE(second->state().focused);
    Key(Qt::Key_Tab);
    EXPECT_FALSE(second->state().focused);
    EXPECT_EQ(field->focusChild(), nullptr);
}

// A whole game played by reading the tree, as a screen reader's user would: the first card whose
// description says it fits is brought to the focus and played; "P" when none fits.
TEST_F(AccessibleTest, TheChainAndTheDescriptionsFollowEveryMoveOfAWholeGame)
{
    ModalAnswerer answerer;
    answerer.Arm();
    int moves = 0;
    // The 400 ticks bound the loop, so a game that never ends fails the assertion after it instead
    // of hanging.
    for (int tick = 0; tick < 400 && state().GameOn; ++tick) {
        Tick();
        if (state().GameOn && state().Turn == Player::Human) {
            const std::vector<std::string> fits = Texts(Hand, QAccessible::Description);
            const auto playable = std::find_if(fits.begin(), fits.end(), [](const std::string& d) {
                return d != "fits no tail";
            });
            if (playable == fits.end()) {
                Key(Qt::Key_P);
            } else {
                // Home goes to the first card, then one Right per card before the playable one.
                // The focus check proves the steps land there before Return plays it.
                Key(Qt::Key_Home);
                for (auto i = fits.begin(); i != playable; ++i)
                    Key(Qt::Key_Right);
                EXPECT_EQ(field->focusChild(), List(Hand)->child(static_cast<int>(playable - fits.begin())));
                Key(Qt::Key_Return);
            }
        }
        ++moves;

        const std::vector<std::string> chain = Texts(Chain);
        if (chain.empty())
            continue;
        const QString left = window->lTail->text();
        const QString right = window->rTail->text();
        // Names are a:b, so the first digit of the chain's first card must be the left tail and
        // the second digit of its last card the right tail. Adjacent cards must share a digit.
        EXPECT_EQ("LeftTail: " + chain.front().substr(0, 1), left.toStdString()) << "move " << moves;
        EXPECT_EQ("RightTail: " + chain.back().substr(2, 1), right.toStdString()) << "move " << moves;
        for (std::size_t i = 1; i < chain.size(); ++i)
            EXPECT_EQ(chain[i - 1][2], chain[i][0]) << "move " << moves << ": " << chain[i - 1] << " " << chain[i];

        // Where each card of the hand fits, by the rules in words.
        const char l = left.back().toLatin1();
        const char r = right.back().toLatin1();
        const std::vector<std::string> names = Texts(Hand);
        const std::vector<std::string> descriptions = Texts(Hand, QAccessible::Description);
        for (std::size_t i = 0; i < names.size(); ++i) {
            const char a = names[i][0];
            const char b = names[i][2];
            // The both-tails test comes first. With tails 5 and 5 after 5:5 leads, 2:5 fails it (2
            // matches neither tail) and reads as "fits the left tail", because the left test comes
            // before the right one.
            const std::string expected = (a == l && b == r) || (a == r && b == l) ? "fits both tails"
                                         : a == l || b == l                       ? "fits the left tail"
                                         : a == r || b == r                       ? "fits the right tail"
                                                                                  : "fits no tail";
            EXPECT_EQ(descriptions[i], expected) << "move " << moves << ", " << names[i];
        }
    }
    ASSERT_FALSE(state().GameOn) << "the game did not end";
    std::size_t left = 0;
    for (const int list : {Hand, Computer1, Computer2, Computer3})
        left += Texts(list).size();
    // The deal has 28 cards, and each must still be in the chain or in a hand. Once the game is
    // over, every computer card left must be named.
    EXPECT_EQ(Texts(Chain).size() + left, 28U);
    for (const int computer : {Computer1, Computer2, Computer3}) {
        for (const std::string& name : Texts(computer))
            EXPECT_NE(name, "face down") << "a card of list " << computer << " stayed face down";
    }
}

TEST_F(AccessibleTest, FocusEventsFollowTheKeysAndAPlayTellsWhatChanged)
{
    Listen();
    // Right from 2:5 focuses 0:6 and Left goes back. Left from the first card wraps to the last,
    // 5:5, and End there raises no event.
    Key(Qt::Key_Right);
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);
    Key(Qt::Key_End);  // already there: no move
    EXPECT_THAT(Recorded(), ElementsAre("Focus 0:6", "Focus 2:5", "Focus 5:5"));

    Recorded().clear();
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    // The focus event for the returning keyboard arrives only once queued events are processed.
    QCoreApplication::processEvents();
    EXPECT_THAT(Recorded(), ElementsAre("Focus 5:5")) << "when the field gets the keyboard back";

    Recorded().clear();
    Key(Qt::Key_Return);  // 5-5 leads: it leaves the hand for the chain; only 2-5 fits then
    // The order runs as follows: the played card's item goes (with an empty name), each card left
    // in the hand gets a new description, 5:5's item appears in the chain, and the focus moves to
    // 0:1, now the last card.
    EXPECT_THAT(Recorded(), ElementsAre("Destroyed ", "Description 2:5=fits the left tail",
                                        "Description 0:6=fits no tail", "Description 3:3=fits no tail",
                                        "Description 1:4=fits no tail", "Description 4:6=fits no tail",
                                        "Description 0:1=fits no tail", "Created 5:5", "Focus 0:1"));
}

TEST_F(AccessibleTest, FlippedCardsAreRenamed)
{
    Arrange(Now().Keep(Player::Human, {1}));
    Listen();
    ModalAnswerer answerer;
    answerer.Arm();
    Key(Qt::Key_Return);  // the last card leads: a win
    std::vector<std::string> renamed;
    for (const std::string& event : Recorded())
        if (event.rfind("Name ", 0) == 0)
            renamed.push_back(event);
    // The three computers' seven cards each are turned face up, 3 * 7 = 21 renamings, from
    // Computer1's 1:1 first to Computer3's 6:6 last.
    EXPECT_EQ(renamed.size(), 21U);
    EXPECT_EQ(renamed.front(), "Name 1:1");
    EXPECT_EQ(renamed.back(), "Name 6:6");
}

TEST_F(AccessibleTest, InterfacesLiveAsLongAsTheirCardsStayAndGoWithTheWindow)
{
    Listen();
    std::vector<QAccessible::Id> hand;
    for (int i = 0; i < 7; ++i)
        hand.push_back(QAccessible::uniqueId(List(Hand)->child(i)));
    const QAccessible::Id chain = QAccessible::uniqueId(List(Chain));

    Key(Qt::Key_Return);  // 2-5 leaves the hand
    // The played card's interface is gone. The remaining cards keep theirs even though each moved
    // one place left, and the chain list keeps its own.
    EXPECT_EQ(QAccessible::accessibleInterface(hand[0]), nullptr);
    for (int i = 1; i < 7; ++i)
        EXPECT_EQ(QAccessible::uniqueId(List(Hand)->child(i - 1)), hand[static_cast<std::size_t>(i)]);
    EXPECT_EQ(QAccessible::uniqueId(List(Chain)), chain);

    Queue(Deal);
    Key(Qt::Key_F2);  // the same hand again, from a fresh board
    // After F2 deals the same hand on a fresh board, 0:6 gets back the interface it had, while the
    // new 2:5 gets a new one, kept here as dealt.
    EXPECT_EQ(QAccessible::uniqueId(List(Hand)->child(1)), hand[1]);
    EXPECT_EQ(Texts(Hand).size(), 7U);
    const QAccessible::Id dealt = QAccessible::uniqueId(List(Hand)->child(0));

    // Deleting the window removes every interface it created, including those that survived the
    // new deal.
    delete window.data();
    EXPECT_EQ(QAccessible::accessibleInterface(dealt), nullptr);
    EXPECT_EQ(QAccessible::accessibleInterface(chain), nullptr);
    for (const QAccessible::Id id : hand)
        EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);
}

}  // namespace
}  // namespace tessarin::testing
