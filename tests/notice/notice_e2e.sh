#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessarin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# End to end, in a real X server: started on the 10th of the month the program shows the notice
# window first, 1001 x 275, centred, left out of the task bar, with the program's icon; a real
# click on its "X" lets the main window "Tessarin" appear with a game dealt. Started on the 11th
# it shows no notice.
#   notice_e2e.sh PATH_TO_TESSARIN
set -euo pipefail
program="$1"
source "$(dirname "$(realpath "$0")")/../../scripts/lib/session.sh"

for tool in Xvfb xdotool xprop import convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done

export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

session_start
echo "X display $DISPLAY"

fail() {
  echo "FAIL: $*"
  [[ -f "$work/app.log" ]] && { echo "-- program output"; cat "$work/app.log"; }
  exit 1
}

# Waits until a visible window of that width and height shows; prints its line.
wait_for_window() {
  local width="$1" height_min="$2" height_max="$3" line
  for _ in $(seq 600); do
    line="$(program_windows | awk -v w="$width" -v lo="$height_min" -v hi="$height_max" '$4 == w && $5 >= lo && $5 <= hi' | head -n1)"
    if [[ -n "$line" ]]; then
      echo "$line"
      return 0
    fi
    kill -0 "$app_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

start_on_day() {
  env $(date_shift_env "$(day_shift "$1")") "$program" >"$work/app.log" 2>&1 &
  app_pid=$!
}

stop_program() {
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
}

# A main window of 886 x (545 + menu bar).
main_window_min=560
main_window_max=620

echo "== started on the 10th"
start_on_day 10
notice="$(wait_for_window 1001 275 275)" || fail "no 1001 x 275 notice window appeared"
read -r id x y w h _ <<<"$notice"
echo "notice: window $id at $x,$y, $w x $h"
program_windows | awk '$4 == 886' | grep -q . && fail "the main window showed while the notice was open"
# Centred on the 1280 x 1024 screen by the program itself: there is no window manager.
(( x >= 139 && x <= 140 && y >= 374 && y <= 375 )) || fail "notice not centred: at $x,$y"
xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "notice does not skip the task bar"
# The picture fills the window but for its border: no large area of one colour.
import -window "$id" "$work/notice.png"
spread="$(convert "$work/notice.png" -colorspace Gray -format '%[fx:standard_deviation]' info:)"
awk -v s="$spread" 'BEGIN { exit !(s > 0.05) }' || fail "the notice shows no picture (spread $spread)"
# The program's icon comes just after its first window has shown; here that is the notice. The
# property is read whole: `grep -q` would stop reading at the match and cut xprop off mid-write,
# and under pipefail that reads as no icon.
has_icon() {
  local icon
  icon="$(xprop -id "$id" _NET_WM_ICON)" && [[ $icon == *"Icon (64 x 64)"* ]]
}
icon_shown=0
for _ in $(seq 600); do
  has_icon && { icon_shown=1; break; }
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
((icon_shown)) || fail "the notice carries no icon"

# A real click on "X": 24, 16, 33 x 25 inside the window.
xdotool mousemove $((x + 40)) $((y + 28)) click 1
main="$(wait_for_window 886 "$main_window_min" "$main_window_max")" || fail "no main window after clicking X"
read -r id x y w h name <<<"$main"
echo "main: window $id at $x,$y, $w x $h, \"$name\""
[[ "$name" == "Tessarin" ]] || fail "main window is named \"$name\""
program_windows | awk '$4 == 1001 && $5 == 275' | grep -q . && fail "the notice stayed open"
# A game is dealt: the red of the cards shows on the field.
import -window "$id" "$work/main.png"
red="$(convert "$work/main.png" -fuzz 10% -fill black +opaque red -fill white -opaque red -format '%[fx:mean]' info:)"
awk -v r="$red" 'BEGIN { exit !(r > 0.01) }' || fail "no cards on the field (red share $red)"
stop_program

echo "== started on the 11th"
start_on_day 11
main="$(wait_for_window 886 "$main_window_min" "$main_window_max")" || fail "no main window on the 11th"
echo "main: $main"
program_windows | awk '$4 == 1001 && $5 == 275' | grep -q . && fail "a notice showed on the 11th"
stop_program

echo "notice_e2e: 2 passed, 0 failed"
