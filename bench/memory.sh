#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessarin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Memory over many games: 1,000 games played by the game table on a recording surface in one
# process, and 200 "New" of the real main window in Xvfb. Prints peak and current resident
# memory along the way and the growth after the first games.
# Usage: bench/memory.sh [build dir]   (GAMES, default 1000; NEW_CYCLES, default 200)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build-bench}
games=${GAMES:-1000}
cycles=${NEW_CYCLES:-200}
source "$here/../scripts/lib/xserver.sh"

# Prints the lines, then the peak's growth from the line whose count is `from` to the last.
report() {
    local key=$1 from=$2
    awk -v key="$key" -v from="$from" '
        { print "  " $0 }
        $1 ~ "^" key "=" {
            split($1, count, "="); split($2, peak, "="); split($3, rss, "=")
            if (count[2] == from) { base = peak[2]; baseRss = rss[2] }
            last = peak[2]; lastRss = rss[2]; lastCount = count[2]
        }
        END {
            if (base == "") { print "  no figures"; exit 1 }
            printf "  peak RSS from %s %d to %d: %+d KiB (%+.2f%%); current RSS %+d KiB\n",
                key, from, lastCount, last - base, 100 * (last - base) / base, lastRss - baseRss
        }'
}

echo "== $games games played by the game table on a recording surface, one process =="
"$build/bench/bench_games_memory" "$games" | report games 10

xserver_start
# A record and options of the game's own, empty, never the player's.
home=$(mktemp -d)
export XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config
trap 'xserver_stop; rm -rf "$home"' EXIT
echo
echo "== $cycles \"New\" of the real main window under Xvfb ($DISPLAY) =="
QT_QPA_PLATFORM=xcb "$build/bench/bench_game_window" new-cycles "$cycles" 2>/dev/null | grep '^new_cycles=' | report new_cycles 10
