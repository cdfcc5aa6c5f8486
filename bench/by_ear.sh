#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessarin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A whole game by keys, played by the end-to-end player (tests/e2e/by_ear.py) in pairs: once
# with Orca listening and once with the window manager alone. Prints, for each run, the time from
# each computer's move to Orca's speaking of it (median and maximum) and the program's CPU time
# over the game, with its moves; then the medians. Every deal differs, so the CPU time is also
# given per move. Then what listening costs against the floor, a plain Qt window of the game's
# kind (bench/listening_cost.sh).
# Usage: bench/by_ear.sh [program] [pairs] [floor]
#   (default: build/app/tessarin, 3 pairs, build-bench/bench/bench_listening_floor)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=${1:-$here/../build/app/tessarin}
pairs=${2:-3}
floor=${3:-$here/../build-bench/bench/bench_listening_floor}
export BY_EAR_FIGURES=1

run() {
    bash "$here/../tests/e2e/screen_reader.sh" "$program" "$here/../tests/e2e/by_ear.py" "$1" 2>/dev/null |
        awk -v who="$1" '
            / computer moves, / { moves = $1 }
            /^move to speech:/ { latency = $0 }
            /^program CPU time:/ { cpu = $4 }
            /^PASS/ { ok = 1 }
            /^FAIL/ { failure = $0 }
            END {
                if (!ok) { print who ": " (failure ? failure : "the game did not finish"); exit 1 }
                printf "%-5s %5.2f s CPU, %2d computer moves, %5.0f ms a move%s\n", who, cpu, moves,
                    1000 * cpu / (moves > 0 ? moves : 1), latency ? "; " latency : ""
            }'
}

for _ in $(seq "$pairs"); do
    run orca
    run wm
done | tee /dev/stderr | awk '
    { cpu[$1] = cpu[$1] " " $2; per[$1] = per[$1] " " $8 }
    function median(list,   n, v, i, j, t) {
        n = split(list, v, " ")
        for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
        return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    }
    END {
        printf "median CPU time of a game: %.2f s with Orca, %.2f s without (%.2f times); a move: %.0f ms against %.0f ms (%.2f times)\n",
            median(cpu["orca"]), median(cpu["wm"]), median(cpu["orca"]) / median(cpu["wm"]),
            median(per["orca"]), median(per["wm"]), median(per["orca"]) / median(per["wm"])
    }' >&2

bash "$here/listening_cost.sh" "$program" "$floor"
