// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QThreadPool>

#include <chrono>
#include <thread>

namespace {

// Held by the pooled thread until it tears itself down, which this makes slow: the pool has
// already reported the thread done, and main goes on to exit meanwhile.
struct SlowToGo {
    ~SlowToGo() { std::this_thread::sleep_for(std::chrono::milliseconds(300)); }
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QThreadPool::globalInstance()->start([] {
        thread_local SlowToGo slow;
        static_cast<void>(slow);
    });
    QThreadPool::globalInstance()->waitForDone();
    return 0;
}
