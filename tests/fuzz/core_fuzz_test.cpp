// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FuzzPlan.h"
#include "FuzzSequence.h"
#include "RecordingSurface.h"
#include "ScriptedView.h"
#include "SeededRandom.h"
#include "GameTable.h"
#include "Module1.h"

#include <gtest/gtest.h>

#include <iostream>

namespace tessarin::testing {
namespace {

struct Point {
    float x;
    float y;
};

// One game table with scripted surroundings, driven by random events from one seed. Events
// also arrive from inside every box, as a modal loop would deliver them; those must change nothing.
class CoreFuzzer : public FuzzSequence {
public:
    // The sequence's own draws use the seed mixed with a fixed constant, while random_ takes the
    // plain seed, so the events and the game's own randomness come from differently seeded
    // streams.
    explicit CoreFuzzer(std::uint64_t seed) : FuzzSequence(seed ^ 0x5DEECE66DULL), random_(seed)
    {
        surface_.SetRecording(false);
        // Set before Startup, so a box opened during startup already runs WhileOpen and its nested
        // events.
        prompter_.whileOpen = [this] { WhileOpen(); };
        table_.Startup();
        // The table is checked once straight after startup, before any event, so a fault in the
        // starting state shows up at event 0.
        Check(table_, view_.timerEnabled, table_.Gate().BoxOpen());
    }

    // One top-level event and the checks after it; the faults found so far.
    const std::vector<std::string>& Step()
    {
        // The answer is drawn and queued before the event, because a tail question can only be
        // answered while the event is running; exactly one answer is queued each step.
        const TailAnswer& answer = Pick(TailAnswers());
        prompter_.answers.assign(1, answer.text);
        const bool byMouse = RandomEvent(trail_);
        // The timer flag and the gate's open-box state are read after the event, so the rules are
        // checked on the table as the event left it.
        Check(table_, view_.timerEnabled, table_.Gate().BoxOpen());
        // A question is checked only in a step that asked one; CheckQuestion relies on the list
        // being non-empty.
        if (!prompter_.questions.empty())
            CheckQuestion(answer);
        // This rule applies only to mouse events: a tick, pass or new game that leaves the game
        // blocked is not checked here.
        if (byMouse && invariants_.Blocked() && TableInvariants::HoldsFittingCard(table_, Player::Human))
            faults_.push_back("a click blocked the game while the human held a fitting card");
        // Each message and each question counts as one box; both lists are cleared so the next
        // step sees only its own boxes.
        boxes_ += static_cast<long long>(prompter_.messages.size() + prompter_.questions.size());
        questions_ += static_cast<long long>(prompter_.questions.size());
        prompter_.messages.clear();
        prompter_.questions.clear();
        return faults_;
    }

private:
    // A point on, at the edge of, or just beside a drawn card, or anywhere when there is none.
    Point NearCard(const CardOnField& card)
    {
        // Six cases: the centre, any inner point, a vertical edge, a horizontal edge, a corner, or
        // just outside on the left or right. For the last, with X1 = 100, X2 = 140 and step 0.5, x
        // is 99.5 or 140.5 and y runs from Y1 - 0.5 to Y2 + 0.5.
        switch (Below(6)) {
        case 0: return {(card.X1 + card.X2) / 2, (card.Y1 + card.Y2) / 2};
        case 1: return {Between(card.X1, card.X2), Between(card.Y1, card.Y2)};
        case 2: return {Below(2) == 0 ? card.X1 : card.X2, Between(card.Y1, card.Y2)};
        case 3: return {Between(card.X1, card.X2), Below(2) == 0 ? card.Y1 : card.Y2};
        case 4: return {Below(2) == 0 ? card.X1 : card.X2, Below(2) == 0 ? card.Y1 : card.Y2};
        default: {
            const float step = Below(2) == 0 ? 0.5F : 1.0F;
            return {Below(2) == 0 ? card.X1 - step : card.X2 + step, Between(card.Y1 - step, card.Y2 + step)};
        }
        }
    }

    Point AnyPoint()
    {
        // One point in twenty lies anywhere within ±100000, far off the surface; the rest stay
        // within 10 units of its scaled area.
        if (Below(20) == 0)
            return {Between(-1e5F, 1e5F), Between(-1e5F, 1e5F)};
        return {Between(-10, surface_.ScaleWidth() + 10), Between(-10, surface_.ScaleHeight() + 10)};
    }

    Point OnSomeCard()
    {
        // Falls back to AnyPoint when the field shows no card.
        const std::vector<CardOnField> cards = table_.Field();
        if (cards.empty())
            return AnyPoint();
        return NearCard(Pick(cards));
    }

    Point OnOwnCard()
    {
        // Falls back to OnSomeCard when no human card is shown; otherwise the point always lies
        // within the card's rectangle, edges included.
        const std::vector<CardOnField> own = HumanCards(table_);
        if (own.empty())
            return OnSomeCard();
        const CardOnField& card = Pick(own);
        return {Between(card.X1, card.X2), Between(card.Y1, card.Y2)};
    }

    // Gives the trail line, e.g. "click own card 1 at 120.500000,300.000000", since std::to_string
    // prints a float with six decimals.
    static std::string At(const char* what, Point p, int button)
    {
        return std::string(what) + " " + std::to_string(button) + " at " + std::to_string(p.x) + "," +
               std::to_string(p.y);
    }

    // One modifier draw (0 to 7) is used for both press and release, so the pair agrees; the event
    // is noted before it is sent, so the trail has it even if the event triggers a fault.
    void Click(Trail& trail, const char* what, Point p, int button)
    {
        const int shift = Below(8);
        Note(trail, At(what, p, button));
        surface_.Press(button, p.x, p.y, shift);
        surface_.Release(button, p.x, p.y, shift);
    }

    // The tail question is asked once, and the answer sends the card to its end.
    void CheckQuestion(const TailAnswer& answer)
    {
        const ScriptedPrompter::Question& question = prompter_.questions.front();
        // Exactly one question, titled "Choose tail", with "1" as its default.
        if (prompter_.questions.size() != 1 || question.title != "Choose tail" || question.defaultAnswer != "1")
            faults_.push_back("the tail question was not asked as it should be");
        CheckAnswer(answer);
    }

    // One random event; true when it came from the mouse.
    bool RandomEvent(Trail& trail)
    {
        // A roll of 0–279 is a tick, 995–999 a new game, 810–994 Pass; 280–809 are mouse events,
        // split below as 280–439 own card, 440–539 near a card, 540–599 anywhere, 600–649 drag,
        // 650–679 lone press, 680–709 lone release, 710–739 move, 740–799 right and 800–809
        // middle.
        const int roll = Below(1000);
        if (roll < 280) {
            Note(trail, "tick");
            table_.Timer1_Timer();
            return false;
        }
        if (roll >= 995) {
            Note(trail, "new");
            table_.mnNew_Click();
            return false;
        }
        if (roll >= 810) {
            // A disabled button takes no click; inside a box the guard alone must hold.
            const bool pressable = view_.passEnabled || inBox_;
            Note(trail, pressable ? "pass" : "pass (disabled)");
            if (pressable)
                table_.cmdPass_Click();
            return false;
        }
        if (roll < 440) {
            Click(trail, "click own card", OnOwnCard(), 1);
        } else if (roll < 540) {
            Click(trail, "click near card", OnSomeCard(), 1);
        } else if (roll < 600) {
            Click(trail, "click anywhere", AnyPoint(), 1);
        } else if (roll < 650) {
            const Point from = OnSomeCard();
            const Point to = Below(3) == 0 ? AnyPoint() : OnSomeCard();
            // Button 1, 2 or 4, one bit each.
            const int button = 1 << Below(3);
            Note(trail, At("press", from, button) + ", " + At("release", to, button));
            surface_.Press(button, from.x, from.y);
            // The move goes to the midpoint between press and release while the button is held.
            surface_.Move(button, (from.x + to.x) / 2, (from.y + to.y) / 2);
            surface_.Release(button, to.x, to.y);
        } else if (roll < 680) {
            const Point p = Below(2) == 0 ? OnSomeCard() : AnyPoint();
            Note(trail, At("lone press", p, 1));
            // A press with no release leaves the button down for whatever event comes next.
            surface_.Press(1, p.x, p.y);
        } else if (roll < 710) {
            const Point p = Below(2) == 0 ? OnSomeCard() : AnyPoint();
            Note(trail, At("lone release", p, 1));
            surface_.Release(1, p.x, p.y);
        } else if (roll < 740) {
            const Point p = Below(2) == 0 ? OnSomeCard() : AnyPoint();
            // Any mix of the bits 1, 2 and 4, none included, for both the buttons and the
            // modifiers.
            const int buttons = Below(8);
            Note(trail, At("move", p, buttons));
            surface_.Move(buttons, p.x, p.y, Below(8));
        } else if (roll < 800) {
            Click(trail, "right click", OnSomeCard(), 2);
        } else {
            Click(trail, "middle click", OnSomeCard(), 4);
        }
        return true;
    }

    // Runs inside every box: a box is counted open, and events delivered now change nothing.
    void WhileOpen()
    {
        // A box opened by a nested event lands here with inBox_ still set; that is a fault, and it
        // gets no nested events of its own.
        if (inBox_) {
            faults_.push_back("a box opened while another was open");
            return;
        }
        if (!table_.Gate().BoxOpen())
            faults_.push_back("a box is open but not counted");
        // Two boxes in five get no nested events; the other three get them through EventsInBox.
        if (Below(5) < 2)
            return;
        // inBox_ makes Pass pressable even when disabled and marks any nested box as a fault; it
        // is cleared once the nested events are over.
        inBox_ = true;
        EventsInBox(table_, [this](Trail& nested) { RandomEvent(nested); });
        inBox_ = false;
    }

    // Members are built in order, and view_, model_ and table_ take references to those declared
    // above them, so this order must stay.
    RecordingSurface surface_;
    ScriptedPrompter prompter_;
    ScriptedView view_{prompter_};
    Module1 module_;
    SeededRandom random_;
    GameModel model_{module_, random_};
    GameTable table_{view_, surface_, model_, prompter_};
    bool inBox_ = false;
};

TEST(CoreFuzz, RandomEventsKeepTheTableConsistent)
{
    // The plan reads its sizes from the environment; these two numbers are the defaults handed to
    // it.
    const FuzzPlan plan = FuzzPlan::FromEnvironment(1'000'000, 2'000);
    FuzzTotals totals;
    for (long long sequence = 0; sequence < plan.sequences; ++sequence) {
        // Seeds run on from firstSeed, so sequence n uses firstSeed + n and can be replayed by
        // that seed alone.
        const std::uint64_t seed = plan.firstSeed + static_cast<std::uint64_t>(sequence);
        CoreFuzzer fuzzer(seed);
        for (long long event = 0; event < plan.eventsPerSequence; ++event) {
            const std::vector<std::string>& faults = fuzzer.Step();
            ++totals.events;
            // The first fault ends the test through FAIL, with the seed, event index, faults,
            // trail and a replay hint.
            if (!faults.empty())
                FAIL() << FuzzFailure(seed, event, faults, fuzzer, plan.ReplayHint(seed));
        }
        totals.Add(fuzzer);
    }
    std::cout << "core fuzz: " << totals.Summary(plan.firstSeed) << "\n";
}

}  // namespace
}  // namespace tessarin::testing
