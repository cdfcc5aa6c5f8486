#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessarin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds the benchmarks (preset bench: Release) and prints every figure:
# the board and whole games (Google Benchmark, median and fastest of 5 runs), start-up and peak
# memory against the reference window, CPU and wake-ups between ticks, memory over many games.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
cmake --preset bench >/dev/null
cmake --build --preset bench

echo "== the board on an 873 x 505 picture box, and whole games (offscreen; median and fastest of 5 runs) =="
./build-bench/bench/bench_board --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null |
    grep -E '^(Benchmark|-+$|.*_(median|min) )'
echo
bash bench/startup.sh build-bench
echo
bash bench/idle.sh build-bench
echo
bash bench/memory.sh build-bench
echo
./build-bench/bench/bench_record
echo
bash bench/record_startup.sh build-bench
