// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Built into sanitizer builds only. libdbus keeps the read buffer of a session-bus connection that
// Qt never closes; that is the system library's, not ours, and must not drown our own reports.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}
