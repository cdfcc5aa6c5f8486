// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordKeeper.h"

#include "RecordText.h"

#include <utility>

namespace tessarin {

RecordKeeper::RecordKeeper(RecordStore& store) : store_(store) {}

void RecordKeeper::Load()
{
    // Every write replaces the file whole, so a read needs no lock, and start-up makes nothing.
    const RecordStore::Reading reading = store_.Read();
    // A missing file is an empty record, and Load writes nothing.
    if (reading.status == RecordStore::Reading::Status::Missing)
        return;
    if (reading.status == RecordStore::Reading::Status::Read) {
        RecordText::Parsed parsed = RecordText::Parse(reading.text);
        if (parsed.status == RecordText::Parsed::Status::Read) {
            shown_ = std::move(parsed.statistics);
            return;
        }
    }
    // Set aside now, or under the lock at the first write while another copy holds it.
    if (store_.TryLock() == RecordStore::Lock::Held) {
        // The file is read again under the lock, because another copy may have replaced it. If it
        // can't be set aside the shown record starts empty, and if the lock is busy or fails
        // shown_ stays empty.
        shown_ = ReadLocked().value_or(Statistics{});
        store_.Unlock();
    }
}

void RecordKeeper::Scored(const ScoredGame& game)
{
    // The game shows at once and waits in waiting_ until a Save has written it.
    waiting_.push_back(game);
    shown_.Add(game);
}

void RecordKeeper::Reset()
{
    waiting_.clear();
    shown_ = {};
    // reset_ makes the next Save start from an empty record instead of the file's, and keeps
    // Waiting true even with no games queued.
    reset_ = true;
}

void RecordKeeper::Save()
{
    if (!Waiting())
        return;
    const RecordStore::Lock lock = store_.TryLock();
    // Another copy holds the lock, so everything is kept for the next try without telling the
    // player.
    if (lock == RecordStore::Lock::Busy)
        return;
    if (lock == RecordStore::Lock::Failed) {
        Tell({Notice::Kind::NotSaved, store_.Place(), {}});
        return;
    }
    std::optional<Statistics> merged = ReadLocked();
    // The file could be neither read nor set aside. Writing would overwrite it, so the games stay
    // waiting.
    if (!merged) {
        store_.Unlock();
        Tell({Notice::Kind::NotSaved, store_.Place(), {}});
        return;
    }
    if (reset_)
        merged = Statistics{};
    // Waiting games go on top of what the file holds now, so games another copy wrote in the
    // meantime are kept.
    for (const ScoredGame& game : waiting_)
        merged->Add(game);
    const bool written = store_.Replace(RecordText::Serialise(*merged));
    store_.Unlock();
    // shown_ takes the merged record even when the write failed; waiting_ and reset_ are kept, so
    // the next Save merges them again.
    shown_ = std::move(*merged);
    if (!written) {
        Tell({Notice::Kind::NotSaved, store_.Place(), {}});
        return;
    }
    waiting_.clear();
    reset_ = false;
}

std::optional<Statistics> RecordKeeper::ReadLocked()
{
    const RecordStore::Reading reading = store_.Read();
    if (reading.status == RecordStore::Reading::Status::Missing)
        return Statistics{};
    if (reading.status == RecordStore::Reading::Status::Read) {
        RecordText::Parsed parsed = RecordText::Parse(reading.text);
        if (parsed.status == RecordText::Parsed::Status::Read)
            return std::move(parsed.statistics);
    }
    // A file that can't be read or parsed as a record of this version, including a newer one, is
    // moved aside rather than written over.
    const std::optional<std::string> aside = store_.SetAside();
    if (!aside)
        return std::nullopt;
    Tell({Notice::Kind::SetAside, store_.Place(), *aside});
    return Statistics{};
}

void RecordKeeper::Tell(Notice notice)
{
    // NotSaved is queued at most once for the keeper's life, while SetAside is queued every time
    // it happens.
    if (notice.kind == Notice::Kind::NotSaved) {
        if (toldNotSaved_)
            return;
        toldNotSaved_ = true;
    }
    notices_.push_back(std::move(notice));
}

std::vector<RecordKeeper::Notice> RecordKeeper::TakeNotices()
{
    return std::exchange(notices_, {});
}

}  // namespace tessarin
