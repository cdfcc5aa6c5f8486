#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessarin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What the game window does between ticks, in Xvfb: CPU time and wake-ups over a quiet spell
# once the game is over (timer stopped), while a dealt game waits for the human (timer ticking),
# and for the reference window with its ticking timer; then the spread of 20 ticks. Reads /proc;
# prints figures.
# Usage: bench/idle.sh [build dir]   (SECONDS_QUIET, default 10)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build-bench}
quiet=${SECONDS_QUIET:-10}
source "$here/../scripts/lib/xserver.sh"

# Prints "cpu_ns wakeups main_wakeups" of a process: run time of all its threads
# (schedstat, nanoseconds), their voluntary context switches, and those of the main thread.
counters() {
    local pid=$1 cpu=0 wakeups=0 task run switches
    for task in /proc/"$pid"/task/*; do
        read -r run _ <"$task/schedstat"
        switches=$(awk '/^voluntary_ctxt_switches/ { print $2 }' "$task/status")
        cpu=$((cpu + run))
        wakeups=$((wakeups + switches))
    done
    echo "$cpu $wakeups $(awk '/^voluntary_ctxt_switches/ { print $2 }' /proc/"$pid"/status)"
}

measure() {
    local label=$1 program=$2 mode=$3 output pid before after
    output=$(mktemp)
    QT_QPA_PLATFORM=xcb "$build/bench/$program" "$mode" >"$output" 2>/dev/null &
    pid=$!
    for _ in $(seq 600); do
        grep -q '^ready$' "$output" && break
        sleep 0.05
    done
    if ! grep -q '^ready$' "$output"; then
        echo "$label: did not get ready" >&2
        kill "$pid" 2>/dev/null || true
        rm -f "$output"
        return 1
    fi
    sleep 1  # let the first paint's aftermath settle
    before=$(counters "$pid")
    sleep "$quiet"
    after=$(counters "$pid")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    rm -f "$output"
    read -r cpu0 wake0 main0 <<<"$before"
    read -r cpu1 wake1 main1 <<<"$after"
    awk -v label="$label" -v s="$quiet" -v cpu=$((cpu1 - cpu0)) -v wake=$((wake1 - wake0)) -v main=$((main1 - main0)) \
        'BEGIN { printf "%-34s CPU %8.3f ms in %d s   wake-ups %4d (%.1f/s), main thread %4d (%.1f/s)\n",
                 label, cpu / 1e6, s, wake, wake / s, main, main / s }'
}

xserver_start
# A record and options of the game's own, empty, never the player's.
home=$(mktemp -d)
export XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config
trap 'xserver_stop; rm -rf "$home"' EXIT
echo "== between ticks under Xvfb ($DISPLAY), ${quiet} s each =="
measure "game over (timer stopped)" bench_game_window idle
measure "game dealt, waiting for the human" bench_game_window ticking
measure "reference window (timer ticking)" bench_reference_window ticking

echo
echo "== 20 ticks of the turn timer under Xvfb ($DISPLAY): interval between ticks =="
QT_QPA_PLATFORM=xcb "$build/bench/bench_game_window" ticks 20 2>/dev/null | grep '^ticks='
