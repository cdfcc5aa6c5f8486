// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RecordStore.h"
#include "ScoredGame.h"
#include "Statistics.h"

#include <string>
#include <vector>

namespace tessarin {

// Keeps the record of play in its store without ever losing a game: games are kept in memory
// until a write has them, each write merges them into what is on disk under the lock (another
// copy of the game may have written since), and a file that cannot be read is set aside, never
// written over. Whatever goes wrong, the game plays on and the player is told once.
class RecordKeeper {
public:
    struct Notice {
        enum class Kind {
            // The record could not be read; it now lies at `aside` and a new one begins.
            SetAside,
            // The record cannot be written now; it is kept in memory until it can.
            NotSaved,
        };
        Kind kind;
        std::string place;
        std::string aside;
    };

    explicit RecordKeeper(RecordStore& store);

    // Reads the record at start-up.
    void Load();
    void Scored(const ScoredGame& game);
    // Starts the record afresh, on disk at the next write.
    void Reset();
    // Writes what is waiting, if the lock can be had; else it waits for the next try.
    void Save();
    bool Waiting() const { return reset_ || !waiting_.empty(); }

    // The record as the player should see it: what was last read or written, and the games since.
    const Statistics& Shown() const { return shown_; }
    // What the player has yet to be told; each kind of trouble is told once.
    std::vector<Notice> TakeNotices();

private:
    // What is on disk, or nothing while it cannot be had.
    std::optional<Statistics> ReadLocked();
    void Tell(Notice notice);

    RecordStore& store_;
    Statistics shown_;
    std::vector<ScoredGame> waiting_;
    bool reset_ = false;
    bool toldNotSaved_ = false;
    std::vector<Notice> notices_;
};

}  // namespace tessarin
