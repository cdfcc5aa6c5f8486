# SPDX-FileCopyrightText: 2026 The Tessarin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by every script that needs an X server: tests, benchmarks and the screenshot. The C++
# end-to-end driver (tests/e2e/Desktop.cpp, GameProcess.cpp) keeps to the same rules:
# - Xvfb picks a free display itself (-displayfd) and names it once it accepts clients, so no two
#   servers race for one number and no lock left behind by a dead server is in the way;
# - -noreset: the server stays as it is when its last client leaves (a program restarted by a
#   test would otherwise meet a server in the middle of its reset);
# - -nolisten tcp; the server is ended by its process id.
# And one way to keep the start-up notice away: a relative date shift by libfaketime onto noon of
# the next day whose number is not divisible by 5. An absolute faked date slows every Qt start-up
# several times; the monotonic clock is left alone so that timers keep their pace.

# xserver_start [WIDTHxHEIGHT]: starts the server, exports DISPLAY and XSERVER_PID. Returns 1,
# with the server's log on standard error, when it does not come up.
xserver_start() {
    local size=${1:-1280x1024} fifo number
    fifo=$(mktemp -u "${TMPDIR:-/tmp}/xserver.XXXXXX")
    mkfifo -m 600 "$fifo"
    XSERVER_LOG=$(mktemp "${TMPDIR:-/tmp}/xserver-log.XXXXXX")
    Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 "${size}x24" 3>"$fifo" >"$XSERVER_LOG" 2>&1 &
    XSERVER_PID=$!
    # Blocks until the server writes its number, or ends without one (end of file).
    read -r number <"$fifo" || true
    rm -f "$fifo"
    if [[ ! $number =~ ^[0-9]+$ ]]; then
        echo "Xvfb did not start:" >&2
        cat "$XSERVER_LOG" >&2
        xserver_stop
        return 1
    fi
    export DISPLAY=":$number" XSERVER_PID
}

# xserver_stop: ends the server started by xserver_start, if any.
xserver_stop() {
    if [[ -n ${XSERVER_PID:-} ]]; then
        kill "$XSERVER_PID" 2>/dev/null || true
        wait "$XSERVER_PID" 2>/dev/null || true
        XSERVER_PID=""
    fi
    [[ -n ${XSERVER_LOG:-} ]] && rm -f "$XSERVER_LOG"
    XSERVER_LOG=""
}

# Shifts lead to noon of the chosen day, so that no midnight passes while a test runs.

# day_shift DAY: the relative shift in seconds, e.g. "+259200", from now to noon of day DAY of
# this month.
day_shift() {
    printf '%+d' $(($(date -d "$(date +%Y-%m)-$(printf %02d "$1") 12:00" +%s) - $(date +%s)))
}

# shift_without_notice: the relative shift to noon of the next day, today included, whose
# number is not divisible by 5.
shift_without_notice() {
    local days=0
    while (($(date -d "$days days" +%-d) % 5 == 0)); do
        days=$((days + 1))
    done
    printf '%+d' $(($(date -d "$(date -d "$days days" +%F) 12:00" +%s) - $(date +%s)))
}

# date_shift_env SHIFT: the environment that moves a program's date by SHIFT with libfaketime, for
# `env $(date_shift_env +86400) PROGRAM &`, so that $! is the program itself. File times stay as
# they are: shifted, they made fontconfig's cache look stale, so every shifted start rescanned the
# fonts and, run as root, rewrote the machine's cache for every program after it. A sanitized
# build accepts the preloaded library before its own runtime.
date_shift_env() {
    local library
    library=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n1)
    [[ -n $library ]] || { echo "libfaketime is missing: run scripts/install-deps.sh" >&2; return 1; }
    echo "LD_PRELOAD=$library FAKETIME=$1 FAKETIME_DONT_FAKE_MONOTONIC=1 NO_FAKE_STAT=1" \
        "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
}
