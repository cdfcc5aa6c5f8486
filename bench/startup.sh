#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessarin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up (entering main to the first paint, wall clock and CPU time) and peak resident memory
# of the game window against the reference window, run alternately in pairs after a warm-up,
# under Xvfb and under the offscreen platform. Prints every pair, the medians with min-max, and
# the ratios. CPU time is all the process used up to the first paint: loading before main and
# every thread.
# Usage: bench/startup.sh [build dir]   (PAIRS, default 10; WARMUP, default 2; BENCH_DISPLAY)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build-bench}
pairs=${PAIRS:-10}
warmup=${WARMUP:-2}
source "$here/xvfb.sh"

# Prints "milliseconds cpu-milliseconds KiB" of one start-up.
run_once() {
    local program=$1 platform=$2 output
    output=$(QT_QPA_PLATFORM=$platform "$build/bench/$program" startup 2>/dev/null)
    sed -n 's/^startup_ms=\([0-9.]*\) cpu_ms=\([0-9.]*\) peak_rss_kib=\([0-9]*\)$/\1 \2 \3/p' <<<"$output"
}

measure() {
    local platform=$1 pair game reference
    for _ in $(seq "$warmup"); do
        run_once bench_game_window "$platform" >/dev/null
        run_once bench_reference_window "$platform" >/dev/null
    done
    for pair in $(seq "$pairs"); do
        # Alternate which goes first so that drift of the machine falls on both alike.
        if ((pair % 2)); then
            game=$(run_once bench_game_window "$platform")
            reference=$(run_once bench_reference_window "$platform")
        else
            reference=$(run_once bench_reference_window "$platform")
            game=$(run_once bench_game_window "$platform")
        fi
        echo "$game $reference"
    done | awk -v platform="$platform" -f "$here/startup_summary.awk"
}

start_xvfb
echo "== start-up under Xvfb ($DISPLAY), $pairs pairs after $warmup warm-up runs each =="
measure xcb
echo
echo "== start-up under the offscreen platform, $pairs pairs after $warmup warm-up runs each =="
measure offscreen
