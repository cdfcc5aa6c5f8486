// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tessarin::testing {

// The record writer as a process of its own, its output read back once it has ended.
class WriterProcess {
public:
    WriterProcess(const std::filesystem::path& folder, const std::string& games)
    {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        const std::string program = TESSARIN_RECORD_WRITER;
        const std::string folderText = folder.string();
        std::vector<char*> arguments{const_cast<char*>(program.c_str()), const_cast<char*>(folderText.c_str())};
        if (!games.empty())
            arguments.push_back(const_cast<char*>(games.c_str()));
        arguments.push_back(nullptr);
        if (::posix_spawn(&pid_, program.c_str(), &actions, nullptr, arguments.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeEnds[1]);
        output_ = pipeEnds[0];
    }
    ~WriterProcess()
    {
        if (pid_ > 0)
            Kill();
        if (output_ >= 0)
            ::close(output_);
    }
    WriterProcess(const WriterProcess&) = delete;
    WriterProcess& operator=(const WriterProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    void Kill() { ::kill(pid_, SIGKILL); }
    // Its exit status, or -1 when it was killed; and everything it printed.
    int Wait()
    {
        char buffer[4096];
        for (ssize_t got; (got = ::read(output_, buffer, sizeof buffer)) != 0;) {
            if (got > 0)
                printed_.append(buffer, static_cast<std::size_t>(got));
            else if (errno != EINTR)
                break;
        }
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // The last number it printed: the games on disk when its last finished write was done.
    long LastPrinted() const
    {
        const std::size_t end = printed_.find_last_of('\n');
        if (end == std::string::npos)
            return -1;
        const std::size_t start = printed_.find_last_of('\n', end - 1);
        return std::stol(printed_.substr(start == std::string::npos ? 0 : start + 1, end));
    }

private:
    pid_t pid_ = -1;
    int output_ = -1;
    std::string printed_;
};

}  // namespace tessarin::testing
