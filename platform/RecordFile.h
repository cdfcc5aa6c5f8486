// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RecordStore.h"

#include <string>

namespace tessarin {

// The record as record.txt in a folder of its own, with record.lock beside it. A write goes to a
// temporary file in the same folder, synced, renamed over the old file, and the folder synced, so
// that a crash at any moment leaves the old record or the new one. The lock is the kernel's
// (flock), so a copy killed while holding it leaves nothing stale behind.
class RecordFile final : public RecordStore {
public:
    explicit RecordFile(std::string folder);
    ~RecordFile() override;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    Lock TryLock() override;
    void Unlock() override;
    Reading Read() override;
    bool Replace(std::string_view text) override;
    std::optional<std::string> SetAside() override;
    std::string Place() const override;

    static constexpr const char* FileName = "record.txt";

private:
    // Temporary files of writes that a crash cut short; only called under the lock.
    void RemoveLeftovers() const;

    std::string folder_;
    std::string path_;
    int lock_ = -1;
};

}  // namespace tessarin
