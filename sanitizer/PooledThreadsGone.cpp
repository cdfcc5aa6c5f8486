// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's thread pools let their threads go without joining them: waitForDone returns once a
// thread has said it is finished, while it is still tearing itself down. The leak check at exit
// stops every thread and reads its memory, and a thread caught half gone can crash it. The check
// was the first handler registered at exit, so it runs last; this one runs before it and waits
// until no pooled thread is left. A pool still alive at exit keeps idle threads, which the check
// stops safely: a thread on its way out is gone in milliseconds, so a second is enough.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>

namespace {

bool PooledThreadLeft()
{
    std::error_code error;
    for (std::filesystem::directory_iterator task("/proc/self/task", error), end; !error && task != end;
         task.increment(error)) {
        std::ifstream comm(task->path() / "comm");
        std::string name;
        if (std::getline(comm, name) && name == "Thread (pooled)")
            return true;
    }
    return false;
}

void AwaitPooledThreads()
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (PooledThreadLeft() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

[[maybe_unused]] const int registered = std::atexit(AwaitPooledThreads);

}  // namespace
