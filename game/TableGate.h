// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tessarin {

// The one gate between the window and the table. A box of the game (a message, the tail question)
// runs its own event loop, which keeps delivering clicks, keys, menu commands and timer ticks
// while the handler that opened the box waits underneath. The gate lets one handler in at a time
// and holds everything that comes while it runs: while a box is open nothing acts on the table,
// and nothing a handler works on (the board under a click) can be replaced under it.
class TableGate {
public:
    // Whether a handler is running: from any other input's view, a box of the game is open.
    bool BoxOpen() const { return running_ > 0; }

    // Runs the handler, or holds it (drops it) while a box is open.
    template <typename Handler> void Admit(Handler&& handler)
    {
        if (BoxOpen())
            return;
        Running running(running_);
        handler();
    }

private:
    struct Running {
        explicit Running(int& count) : count(count) { ++count; }
        ~Running() { --count; }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
        int& count;
    };

    int running_ = 0;
};

}  // namespace tessarin
