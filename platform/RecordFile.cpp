// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordFile.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessarin {
namespace {

// RemoveLeftovers deletes every entry of the folder whose name begins with this, and Replace's
// mkostemp fills the six X's after it.
constexpr const char* TemporaryPrefix = ".record.txt.";
// A record is a few lines; anything larger is not one.
constexpr off_t LargestRecord = 1 << 20;
// "A moment": how long a write waits for another copy's lock before it waits for the next game.
constexpr int LockTries = 10;
// With 10 tries and a pause between each pair, a busy lock is given up after nine 10 ms pauses,
// about 90 ms.
constexpr std::chrono::milliseconds LockPause{10};

// Loops over short writes and retries a write cut off by a signal; an error or a write of zero
// bytes gives false.
bool WriteAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The folder and any missing parent, private to the user as the desktop's folders are.
void MakeFolder(const std::filesystem::path& folder)
{
    // Creates each prefix of the path in turn; mkdir errors, such as an existing folder, are
    // ignored, so a real failure shows only when a file is later opened inside it.
    std::filesystem::path made;
    for (const std::filesystem::path& part : folder) {
        made /= part;
        ::mkdir(made.c_str(), 0700);
    }
}

// False when the folder cannot be opened or fsync fails.
bool SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

}  // namespace

// path_ is built from folder_, which the member order sets first.
RecordFile::RecordFile(std::string folder) : folder_(std::move(folder)), path_(folder_ + "/" + FileName) {}

RecordFile::~RecordFile()
{
    // Releases the lock a holder never gave back.
    Unlock();
}

RecordStore::Lock RecordFile::TryLock()
{
    MakeFolder(folder_);
    // The descriptor is kept open between calls; it is opened again only after Unlock has closed
    // it.
    if (lock_ < 0)
        lock_ = ::open((folder_ + "/record.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock_ < 0)
        return Lock::Failed;
    // A non-blocking lock is retried while another holder has it or a signal interrupts; any other
    // error ends in Failed, and both Busy and Failed close the descriptor.
    for (int tries = 1;; ++tries) {
        if (::flock(lock_, LOCK_EX | LOCK_NB) == 0)
            return Lock::Held;
        if (errno != EWOULDBLOCK && errno != EINTR)
            break;
        if (tries == LockTries) {
            Unlock();
            return Lock::Busy;
        }
        std::this_thread::sleep_for(LockPause);
    }
    Unlock();
    return Lock::Failed;
}

void RecordFile::Unlock()
{
    if (lock_ < 0)
        return;
    // Closing the last descriptor drops the lock.
    ::close(lock_);
    lock_ = -1;
}

RecordStore::Reading RecordFile::Read()
{
    // Not blocking, so that a pipe put in the file's place is refused rather than waited on.
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // Only a missing file is Missing; every other open error is Unreadable.
    if (fd < 0)
        return {errno == ENOENT ? Reading::Status::Missing : Reading::Status::Unreadable, {}};
    Reading reading{Reading::Status::Unreadable, {}};
    struct stat status {};
    // A file that is not regular, or is larger than LargestRecord, is Unreadable without being
    // read.
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= LargestRecord) {
        reading.status = Reading::Status::Read;
        char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            // A read error throws away what was read so far, and the next check ends the loop.
            if (got < 0)
                reading = {Reading::Status::Unreadable, {}};
            if (got <= 0)
                break;
            reading.text.append(buffer, static_cast<std::size_t>(got));
            // The file may grow after fstat, so the size is checked again while reading.
            if (reading.text.size() > static_cast<std::size_t>(LargestRecord)) {
                reading = {Reading::Status::Unreadable, {}};
                break;
            }
        }
    }
    ::close(fd);
    return reading;
}

bool RecordFile::Replace(std::string_view text)
{
    RemoveLeftovers();
    std::string temporary = folder_ + "/" + TemporaryPrefix + "XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    // The data is on disk before the rename, so the record's name never points at a partly written
    // file.
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    // On any failure, the temporary file is removed and the old record stays as it was.
    if (!written || !closed || ::rename(temporary.c_str(), path_.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename itself lasts only once the folder is synced.
    return SyncFolder(folder_);
}

std::optional<std::string> RecordFile::SetAside()
{
    // The first free name from 1 to 999 is used; lstat treats even a dangling link as taken, and
    // any error other than a missing name gives up.
    for (int number = 1; number < 1000; ++number) {
        const std::string aside = folder_ + "/record-unreadable-" + std::to_string(number) + ".txt";
        struct stat status {};
        if (::lstat(aside.c_str(), &status) == 0)
            continue;
        if (errno != ENOENT || ::rename(path_.c_str(), aside.c_str()) != 0)
            return std::nullopt;
        // The rename has already happened, so a failed sync does not change the result.
        SyncFolder(folder_);
        return aside;
    }
    return std::nullopt;
}

std::string RecordFile::Place() const
{
    return path_;
}

void RecordFile::RemoveLeftovers() const
{
    std::error_code error;
    // An error from iterating or from a removal ends the scan quietly, leaving any later leftovers
    // for the next call.
    for (std::filesystem::directory_iterator entry(folder_, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().filename().string().starts_with(TemporaryPrefix))
            std::filesystem::remove(entry->path(), error);
    }
}

}  // namespace tessarin
