// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up as a desktop sees it: starts a program and times it until the X server maps a
// top-level window of the given width, and reads the CPU time all its threads used by then; lets
// it settle, reads its peak resident memory and ends it. The program gets this helper's
// environment.
//   bench_launch_to_map WIDTH SETTLE_MS PROGRAM [ARGUMENT ...]
// Prints "map_ms=<launch to map> map_cpu_ms=<CPU by then> peak_rss_kib=<peak>"; exits 1 when no
// such window maps.
#include <X11/Xlib.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto MapTimeout = std::chrono::seconds(60);

long PeakResidentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            long kib = -1;
            status >> kib;
            return kib;
        }
        status.ignore(4096, '\n');
    }
    return -1;
}

// Run time of all the threads of a stopped process: a running thread's figure lags behind.
double CpuMilliseconds(pid_t pid)
{
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    double nanoseconds = 0;
    for (const auto& task : std::filesystem::directory_iterator(tasks)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double run = 0;
        schedstat >> run;
        nanoseconds += run;
    }
    return nanoseconds / 1e6;
}

void End(pid_t pid)
{
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s WIDTH SETTLE_MS PROGRAM [ARGUMENT ...]\n", argv[0]);
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int settle = std::atoi(argv[2]);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open the display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    // Top-level windows are children of the root: their creation, size and mapping are reported here.
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point launched = Clock::now();
    // What the program prints is not this helper's to print.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[3], &quiet, nullptr, &argv[3], environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[3]);
        return 2;
    }

    std::map<Window, int> widths;
    double mapped = -1;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (mapped < 0 && Clock::now() - launched < MapTimeout) {
        if (XPending(display) == 0) {
            poll(&connection, 1, 100);
            if (waitpid(pid, nullptr, WNOHANG) == pid) {
                std::fprintf(stderr, "%s ended before its window mapped\n", argv[3]);
                return 1;
            }
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        const Clock::time_point now = Clock::now();
        if (event.type == CreateNotify && event.xcreatewindow.parent == root)
            widths[event.xcreatewindow.window] = event.xcreatewindow.width;
        else if (event.type == ConfigureNotify && event.xconfigure.event == root)
            widths[event.xconfigure.window] = event.xconfigure.width;
        else if (event.type == MapNotify && event.xmap.event == root && widths[event.xmap.window] == width)
            mapped = std::chrono::duration<double, std::milli>(now - launched).count();
    }
    if (mapped < 0) {
        std::fprintf(stderr, "no window %d wide mapped\n", width);
        End(pid);
        return 1;
    }
    kill(pid, SIGSTOP);
    waitpid(pid, nullptr, WUNTRACED);
    const double cpu = CpuMilliseconds(pid);
    kill(pid, SIGCONT);
    // The first paint and what follows it belong to the start-up's memory.
    std::this_thread::sleep_for(std::chrono::milliseconds(settle));
    const long peak = PeakResidentKiB(pid);
    End(pid);
    XCloseDisplay(display);
    std::printf("map_ms=%.2f map_cpu_ms=%.2f peak_rss_kib=%ld\n", mapped, cpu, peak);
    return 0;
}
