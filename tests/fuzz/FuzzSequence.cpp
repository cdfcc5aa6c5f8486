// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FuzzSequence.h"


namespace tessarin::testing {

// Puts each kept event on its own line, indented by two spaces after a leading newline, ready to
// follow "last events:".
std::string FuzzSequence::TrailText() const
{
    std::string text;
    for (const std::string& event : trail_)
        text += "\n  " + event;
    return text;
}

// Keeps only the 16 newest events: the 17th push drops the oldest.
void FuzzSequence::Note(Trail& trail, std::string event)
{
    trail.push_back(std::move(event));
    if (trail.size() > 16)
        trail.pop_front();
}

// Adds whatever faults TableInvariants reports for this state to the sequence's own list.
void FuzzSequence::Check(const TableView& table, bool timerOn, bool boxOpen)
{
    for (std::string& fault : invariants_.Check(table, timerOn, boxOpen))
        faults_.push_back(std::move(fault));
}

// Runs 1 + Below(3) events into a separate nested trail, counted in nestedEvents_ but not in
// trail_. The game's fingerprint must be the same before and after; if it differs, each nested
// event is listed in brackets in the fault.
void FuzzSequence::EventsInBox(const TableView& table, const std::function<void(Trail&)>& event)
{
    const std::string before = TableInvariants::Fingerprint(table);
    Trail nested;
    for (int count = 1 + Below(3); count > 0; --count) {
        event(nested);
        ++nestedEvents_;
    }
    if (TableInvariants::Fingerprint(table) != before) {
        std::string events;
        for (const std::string& one : nested)
            events += " [" + one + "]";
        faults_.push_back("events inside a box changed the game:" + events);
    }
}

// End 3 is accepted for either answer. Otherwise a left answer must join end 1 and any other
// answer end 2; a left answer ending on 2 is a fault. The answer's text is cut to 20 characters in
// the message.
void FuzzSequence::CheckAnswer(const TailAnswer& answer)
{
    const int end = invariants_.JoinedEnd();
    if (end != 3 && end != (answer.left ? 1 : 2))
        faults_.push_back("the answer \"" + answer.text.substr(0, 20) + "\" put the card on end " +
                          std::to_string(end));
}

// Takes the human's slots 1 to HandSize and keeps only the cards that are still in hand and that
// OnField finds on the table.
std::vector<CardOnField> FuzzSequence::HumanCards(const TableView& table)
{
    std::vector<CardOnField> own;
    for (int slot = 1; slot <= HandSize; ++slot) {
        const HandSlot& card = table.State().Hand(Player::Human, slot);
        if (const std::optional<CardOnField> shown = table.OnField(card); card.InHand && shown)
            own.push_back(*shown);
    }
    return own;
}

// Counts the sequence and adds its box, question and game totals. Events are not added here, so
// the caller must count them in events itself.
void FuzzTotals::Add(const FuzzSequence& sequence)
{
    ++sequences;
    nested_ += sequence.NestedEvents();
    boxes_ += sequence.Boxes();
    questions_ += sequence.Questions();
    won_ += sequence.Invariants().GamesWon();
    blocked_ += sequence.Invariants().GamesBlocked();
}

std::string FuzzTotals::Summary(std::uint64_t firstSeed) const
{
    return std::to_string(events) + " random events and " + std::to_string(nested_) + " more inside boxes, in " +
           std::to_string(sequences) + " sequences from seed " + std::to_string(firstSeed) + "; " +
           std::to_string(boxes_) + " boxes (" + std::to_string(questions_) + " tail questions), " +
           std::to_string(won_) + " games won, " + std::to_string(blocked_) + " blocked";
}

// The report is the seed and event number, each fault on an indented line, the last events of the
// sequence, and the replay hint on the final line.
std::string FuzzFailure(std::uint64_t seed, long long event, const std::vector<std::string>& faults,
                        const FuzzSequence& sequence, const std::string& replayHint)
{
    std::string report = "seed " + std::to_string(seed) + ", event " + std::to_string(event) + ":";
    for (const std::string& fault : faults)
        report += "\n  " + fault;
    return report + "\nlast events:" + sequence.TrailText() + "\n" + replayHint;
}

}  // namespace tessarin::testing
