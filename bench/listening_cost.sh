#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessarin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What listening costs: the game and the floor (a plain Qt window of its kind, bench_listening_floor)
# each take the same 30-second key sequence (bench/listening.py) with Orca listening beside
# metacity, in turns; prints each run's CPU time of the program over the sequence, the medians and
# their ratio. CPU time, not the wall clock: the machine may be busy with other work. A run in which
# Orca did not follow the keys is left out.
# Usage: bench/listening_cost.sh [program] [floor] [runs]
#   (default: build/app/tessarin, build-bench/bench/bench_listening_floor, 4 runs each)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=${1:-$here/../build/app/tessarin}
floor=${2:-$here/../build-bench/bench/bench_listening_floor}
runs=${3:-4}

run() {
    local who=$1 binary=$2 name=$3
    { LISTENED=$name bash "$here/../tests/e2e/screen_reader.sh" "$binary" "$here/listening.py" orca 2>/dev/null || true; } |
        awk -v who="$who" '
            /^sequence CPU time:/ { cpu = $4 }
            /^Orca spoke/ { said = $3 }
            /^PASS/ { ok = 1 }
            /^FAIL/ { failure = $0 }
            END {
                # A run that failed is told and left out of the medians.
                if (!ok) { print who ": " (failure ? failure : "the sequence did not finish") > "/dev/stderr"; exit }
                printf "%-5s %6.3f s CPU, Orca spoke %d lines\n", who, cpu, said
            }'
}

for _ in $(seq "$runs"); do
    run game "$program" Tessarin
    run floor "$floor" "Listening floor"
done | tee /dev/stderr | awk '
    { cpu[$1] = cpu[$1] " " $2 }
    function median(list,   n, v, i, j, t) {
        n = split(list, v, " ")
        for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
        return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    }
    function range(list,   n, v, i, lo, hi) {
        n = split(list, v, " "); lo = hi = v[1]
        for (i = 2; i <= n; i++) { if (v[i] < lo) lo = v[i]; if (v[i] > hi) hi = v[i] }
        return sprintf("%.2f-%.2f", lo, hi)
    }
    END {
        if (cpu["game"] == "" || cpu["floor"] == "") { print "no run of the game or of the floor counted"; exit 1 }
        printf "CPU time of the 30-second sequence with Orca listening: game %.2f s (%s), floor %.2f s (%s): %.2f times the floor\n",
            median(cpu["game"]), range(cpu["game"]), median(cpu["floor"]), range(cpu["floor"]),
            median(cpu["game"]) / median(cpu["floor"])
    }' >&2
