#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessarin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Takes the README's screenshot from the real program: starts its own X server, runs
# build/app/tessarin (building it first if needed) on a day without the notice, plays three rounds
# with real clicks through xdotool, waits for the computers and writes docs/screenshot.png with
# ImageMagick's import.
#   bash scripts/screenshot.sh [OUTPUT.png]      (TESSARIN_PROGRAM=path runs another build)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/session.sh
output="${1:-docs/screenshot.png}"
program="${TESSARIN_PROGRAM:-build/app/tessarin}"

for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/install-deps.sh" >&2; exit 1; }
done
if [[ ! -x "$program" ]]; then
  cmake --preset default >/dev/null
  cmake --build --preset default --target tessarin
fi

session_start
export QT_QPA_PLATFORM=xcb
env $(date_shift_env "$(shift_without_notice)") "$program" >"$work/app.log" 2>&1 &
app_pid=$!

# Waits for the main window (886 wide).
main=""
for _ in $(seq 300); do
  main="$(program_windows | awk '$4 == 886' | head -n1)"
  [[ -n "$main" ]] && break
  sleep 0.1
done
[[ -n "$main" ]] || { echo "the main window did not appear" >&2; cat "$work/app.log" >&2; exit 1; }
read -r main_id mx my _ mh _ <<<"$main"
menu=$((mh - 545))
# The field's drawing area starts 8 + 2 pixels into the client area, below the menu bar; the
# human's card in slot i stands at x = 232 + 45 i, y = 391 on it (869 x 501 field).
field_x=$((mx + 10))
field_y=$((my + menu + 10))

# The id of an open message or input box, if any.
open_box() {
  program_windows | awk -v main="$main_id" '$1 != main { print $1 }' | head -n1
}

# Closes a message box that the game opened (a finished game's result, say).
close_boxes() {
  local box
  for _ in 1 2 3; do
    box="$(open_box)"
    [[ -z "$box" ]] && return 0
    xdotool key Return
    sleep 0.5
  done
}

# The colour of one screen pixel, as #RRGGBB.
pixel() {
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-Fa-f]\{6\}' | head -n1
}

# Whether the human's slot still holds a card: its face is white near the top-left corner, the
# field's ground (#F0F0F0) once the card has left the hand.
holds_card() {
  [[ "$(pixel $((field_x + 232 + 45 * $1 + 3)) $((field_y + 391 + 3)))" == "#FFFFFF" ]]
}

# Plays the first card of the human's hand that fits (a card that fits neither end stays, without
# a message), or passes when none does.
play_a_card() {
  local slot box
  for slot in 1 2 3 4 5 6 7; do
    holds_card "$slot" || continue
    xdotool mousemove $((field_x + 252 + 45 * slot)) $((field_y + 420)) click 1
    sleep 0.8
    box="$(open_box)"
    if [[ -n "$box" && "$(xdotool getwindowname "$box")" == "Choose tail" ]]; then
      xdotool key Return  # the default answer, 1: the left end
      sleep 0.5
    fi
    holds_card "$slot" || return 0
  done
  # "Pass", at 528, 520 of the client area, 81 x 25.
  xdotool mousemove $((mx + 568)) $((my + menu + 532)) click 1
}

# Three rounds: the human's move, then a second for each computer.
sleep 1
for _ in 1 2 3; do
  play_a_card
  sleep 3.5
  close_boxes
done

mkdir -p "$(dirname "$output")"
import -window "$main_id" "$output"
echo "wrote $output"
