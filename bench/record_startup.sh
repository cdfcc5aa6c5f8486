#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessarin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up with a record of 10,000 games against start-up without a record: the first paint of
# bench_game_window (the real window, started as the program starts it), from entering main, in
# interleaved pairs after a warm-up, in one Xvfb, and the CPU time used by then (steadier than the
# wall clock on a busy machine). Prints each pair, then the medians and the median of the pair
# ratios (with record / without).
# Usage: bench/record_startup.sh [build dir]   (PAIRS, default 20; WARMUP, default 2)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build-bench}
pairs=${PAIRS:-20}
warmup=${WARMUP:-2}
source "$here/../scripts/lib/xserver.sh"

work=$(mktemp -d)
finish() {
    xserver_stop
    rm -rf "$work"
}
trap finish EXIT
mkdir -p "$work/runtime" "$work/with/tessarin" "$work/without" "$work/config"
chmod 700 "$work/runtime"
"$build/bench/bench_record_file" "$work/with/tessarin/record.txt" 10000
xserver_start
read -r -a dated <<<"$(date_shift_env "$(shift_without_notice)")"

# Prints "milliseconds cpu-milliseconds" of one start-up to the first paint, with the data folder
# given.
paint_once() {
    local output
    output=$(env "${dated[@]}" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" XDG_DATA_HOME="$1" \
        XDG_CONFIG_HOME="$work/config" "$build/bench/bench_game_window" startup) || true
    sed -n 's/^startup_ms=\([0-9.]*\) cpu_ms=\([0-9.]*\) .*$/\1 \2/p' <<<"$output" | grep . ||
        echo "first paint gave no figure: ${output:-nothing}" >&2
}

pair() {
    local with without
    if (($1)); then
        with=$(paint_once "$work/with"); without=$(paint_once "$work/without")
    else
        without=$(paint_once "$work/without"); with=$(paint_once "$work/with")
    fi
    echo "$with $without"
}

echo "== first paint with a record of 10,000 games and without, $pairs pairs after $warmup warm-up pairs =="
for _ in $(seq "$warmup"); do
    pair 1 >/dev/null
done
for number in $(seq "$pairs"); do
    pair $((number % 2))
done | awk '
function median(values, n,    sorted, i, j, t) {
    for (i = 1; i <= n; i++) sorted[i] = values[i]
    for (i = 2; i <= n; i++)
        for (j = i; j > 1 && sorted[j - 1] > sorted[j]; j--) { t = sorted[j]; sorted[j] = sorted[j - 1]; sorted[j - 1] = t }
    return n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
}
{
    n++; with[n] = $1; withCpu[n] = $2; without[n] = $3; withoutCpu[n] = $4
    ratio[n] = $1 / $3; cpuRatio[n] = $2 / $4
    printf "pair %2d: with %7.1f ms (CPU %6.1f), without %7.1f ms (CPU %6.1f), ratios %.3f, CPU %.3f\n",
        n, $1, $2, $3, $4, ratio[n], cpuRatio[n]
}
END {
    printf "first paint: with a record %.1f ms, without %.1f ms; median of the pair ratios %.3f\n",
        median(with, n), median(without, n), median(ratio, n)
    printf "CPU by then: with a record %.1f ms, without %.1f ms; median of the pair ratios %.3f\n",
        median(withCpu, n), median(withoutCpu, n), median(cpuRatio, n)
}'
