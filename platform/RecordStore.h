// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessarin {

// Where the record of play is kept: one small text file that running copies of the game share.
class RecordStore {
public:
    enum class Lock { Held, Busy, Failed };
    struct Reading {
        enum class Status { Read, Missing, Unreadable };
        Status status = Status::Missing;
        std::string text;
    };

    virtual ~RecordStore() = default;

    // The lock that copies of the game take around reading, merging and writing. Busy when another
    // copy keeps it beyond a moment; Failed when there is no place to take it.
    virtual Lock TryLock() = 0;
    virtual void Unlock() = 0;
    // Unreadable: not a file, no permission, or too large to be a record.
    virtual Reading Read() = 0;
    // Replaces the file whole or not at all; false leaves the old one.
    virtual bool Replace(std::string_view text) = 0;
    // Moves the file out of the way under a name of its own; that name, or nothing on failure.
    virtual std::optional<std::string> SetAside() = 0;
    // The file's path, for telling the player.
    virtual std::string Place() const = 0;
};

}  // namespace tessarin
