#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessarin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the game against the reference window (bench/ReferenceWindow), in one Xvfb, in
# interleaved pairs after a warm-up:
# - launch to map: from starting the program until the X server reports its 886-wide main window
#   mapped, timed from outside by bench_launch_to_map on the real program (app/tessarin) and on
#   the reference, and the CPU time all the program's threads used by then (steadier than the
#   wall clock on a busy machine); then, once settled, each one's peak resident memory;
# - first paint: from entering main to the first paint of the main window (FirstPaintProbe), and
#   the CPU time used by then, of bench_game_window (the real window, started as the program
#   starts it) and bench_reference_window.
# Every program runs with the date moved as scripts/lib/xserver.sh moves it to keep the notice
# away, the reference too, so both pay for the same preloaded library. Prints every pair, then
# for each figure the medians with min-max and the spread of the ratios.
# Usage: bench/startup.sh [build dir]   (PAIRS, default 20; WARMUP, default 2; SETTLE_MS, default 500;
# DAY, a day of this month not divisible by 5 to run every program on, default the next such day:
# on the 13th, DAY=16 moves the date three days on, further than a run on the 15th does)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build-bench}
pairs=${PAIRS:-20}
warmup=${WARMUP:-2}
settle=${SETTLE_MS:-500}
source "$here/../scripts/lib/xserver.sh"

runtime=$(mktemp -d)
finish() {
    xserver_stop
    rm -rf "$runtime"
}
trap finish EXIT
xserver_start
if [[ -n ${DAY:-} ]]; then
    ((DAY % 5 != 0)) || { echo "DAY=$DAY would bring up the notice" >&2; exit 1; }
    shift=$(day_shift "$DAY")
else
    shift=$(shift_without_notice)
fi
read -r -a dated <<<"$(date_shift_env "$shift")"
# A record and options of the game's own, empty, never the player's.
launch=(env "${dated[@]}" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime" XDG_DATA_HOME="$runtime/data"
    XDG_CONFIG_HOME="$runtime/config")

# Prints "map-milliseconds map-CPU-milliseconds peak-KiB" of one launch.
map_once() {
    local output
    output=$("${launch[@]}" "$build/bench/bench_launch_to_map" 886 "$settle" "$@") || true
    sed -n 's/^map_ms=\([0-9.]*\) map_cpu_ms=\([0-9.]*\) peak_rss_kib=\([0-9]*\)$/\1 \2 \3/p' <<<"$output" |
        grep . || echo "launch to map of ${*##*/} gave no figure: ${output:-nothing}" >&2
}

# Prints "milliseconds cpu-milliseconds" of one start-up to the first paint.
paint_once() {
    local output
    output=$("${launch[@]}" "$1" startup) || true
    sed -n 's/^startup_ms=\([0-9.]*\) cpu_ms=\([0-9.]*\) peak_rss_kib=[0-9]*$/\1 \2/p' <<<"$output" |
        grep . || echo "first paint of ${1##*/} gave no figure: ${output:-nothing}" >&2
}

# One pair of each figure: "game-map game-map-CPU game-KiB ref-map ref-map-CPU ref-KiB game-paint
# game-paint-CPU ref-paint ref-paint-CPU".
pair() {
    local first=$1 game_map reference_map game_paint reference_paint
    if ((first)); then
        game_map=$(map_once "$build/app/tessarin")
        reference_map=$(map_once "$build/bench/bench_reference_window" ticking)
        game_paint=$(paint_once "$build/bench/bench_game_window")
        reference_paint=$(paint_once "$build/bench/bench_reference_window")
    else
        reference_map=$(map_once "$build/bench/bench_reference_window" ticking)
        game_map=$(map_once "$build/app/tessarin")
        reference_paint=$(paint_once "$build/bench/bench_reference_window")
        game_paint=$(paint_once "$build/bench/bench_game_window")
    fi
    echo "$game_map $reference_map $game_paint $reference_paint"
}

echo "== start-up under Xvfb ($DISPLAY), date shift $shift (today $(date +%F)), $pairs pairs after $warmup warm-up pairs =="
for _ in $(seq "$warmup"); do
    pair 1 >/dev/null
done
for number in $(seq "$pairs"); do
    # Alternate which goes first so that drift of the machine falls on both alike.
    pair $((number % 2))
done | awk -f "$here/startup_summary.awk"
