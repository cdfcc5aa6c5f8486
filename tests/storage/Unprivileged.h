// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tessarin::testing {

// Runs `body` in a child process as a user the kernel checks permissions for: root (a container's
// CI) becomes nobody there. The child's failures are printed as they happen and fail the test.
inline void RunUnprivileged(const std::function<void()>& body)
{
    std::fflush(stdout);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        constexpr uid_t Nobody = 65534;
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0))
            ::_exit(2);
        body();
        std::fflush(stdout);
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the unprivileged part failed: " << status;
}

}  // namespace tessarin::testing
