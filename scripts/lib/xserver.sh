# Sourced by every script that needs an X server: tests, benchmarks and the screenshot. The C++
# end-to-end driver (tests/e2e/Desktop.cpp, GameProcess.cpp) keeps to the same rules:
# - Xvfb picks a free display itself (-displayfd) and names it once it accepts clients, so no two
#   servers race for one number and no lock left behind by a dead server is in the way;
# - -noreset: the server stays as it is when its last client leaves (a program restarted by a
#   test would otherwise meet a server in the middle of its reset);
# - -nolisten tcp; the server is ended by its process id.
# And one way to keep the start-up notice away: a relative date shift by libfaketime onto the
# next day whose number is not divisible by 5. An absolute faked date slows every Qt start-up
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

# day_shift DAY: the relative shift, e.g. "+3d" or "-2d", from today to day DAY of this month.
day_shift() {
    printf '%+dd' $(($1 - $(date +%-d)))
}

# shift_without_notice: the relative shift to the next day whose number is not divisible by 5.
shift_without_notice() {
    local days=0
    while (($(date -d "$days days" +%-d) % 5 == 0)); do
        days=$((days + 1))
    done
    printf '+%dd' "$days"
}

# date_shift_env SHIFT: the environment that moves a program's date by SHIFT with libfaketime, for
# `env $(date_shift_env +1d) PROGRAM &`, so that $! is the program itself. A sanitized build
# accepts the preloaded library before its own runtime. When the caller itself runs under a
# relative shift of whole days, SHIFT counts from the caller's day, as day_shift and
# shift_without_notice do: the program's FAKETIME replaces the caller's, so the two are added.
date_shift_env() {
    local library shift=$1
    library=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n1)
    [[ -n $library ]] || { echo "libfaketime is missing: run scripts/install-deps.sh" >&2; return 1; }
    if [[ ${FAKETIME:-} =~ ^[+-][0-9]+d$ && $shift =~ ^[+-][0-9]+d$ ]]; then
        shift=$(printf '%+dd' $((${FAKETIME%d} + ${shift%d})))
    fi
    echo "LD_PRELOAD=$library FAKETIME=$shift FAKETIME_DONT_FAKE_MONOTONIC=1" \
        "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
}
