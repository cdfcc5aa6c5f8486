// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdio>

#include <grp.h>
#include <unistd.h>

// Permissions are faults only for a user the kernel checks: run as root (a container's CI), the
// suite becomes nobody first.
int main(int argc, char** argv)
{
    constexpr uid_t Nobody = 65534;
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)) {
        std::perror("storage_tests: cannot leave root");
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
