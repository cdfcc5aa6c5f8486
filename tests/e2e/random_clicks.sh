#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessarin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Random input against the real program in an X server of its own: seeded clicks, right clicks,
# drags, keys and typing on its windows, menus and boxes, for a while. The program must stay
# alive and keep answering (every 100 actions the Score menu must bring up its window), end with
# exit code 0 whenever it ends (an "Exit" it was clicked into is started again), and print no
# sanitizer report.
#   random_clicks.sh PROGRAM [SECONDS] [SEED]
# A whole QT_SCALE_FACTOR scales the program, and the screen with it.
set -euo pipefail
program="$(realpath "$1")"
seconds="${2:-300}"
seed="${3:-$((RANDOM * 32768 + RANDOM))}"
here="$(dirname "$(realpath "$0")")"
source "$here/../../scripts/lib/session.sh"
scale="${QT_SCALE_FACTOR:-1}"
[[ "$scale" =~ ^[1-9]$ ]] || { echo "QT_SCALE_FACTOR must be a whole number here"; exit 1; }

session_start "$((1280 * scale))x$((1024 * scale))" || exit 1
trap 'exit 1' INT TERM

fail() {
  echo "FAIL (seed $seed, action $actions): $*"
  if [[ -n "${DISPLAY:-}" ]] && import -window root "$PWD/random_clicks-failure.png" 2>/dev/null; then
    echo "screenshot: $PWD/random_clicks-failure.png"
    program_windows || true
  fi
  for log in "$work"/program.*.log; do
    [[ -s "$log" ]] && { echo "-- $log"; tail -n 60 "$log"; }
  done
  exit 1
}

shift_days="$(shift_without_notice)"

# What must happen is waited for until the program is plainly stuck; each wait ends as soon as
# its condition holds.
stuck_after=60

# until_done COMMAND...: runs COMMAND every tenth of a second until it succeeds; 1 once stuck.
until_done() {
  local deadline=$((SECONDS + stuck_after))
  until "$@"; do
    (( SECONDS < deadline )) || return 1
    sleep 0.1
  done
}

ended() {
  ! kill -0 "$app_pid" 2>/dev/null
}

runs=0
start_program() {
  runs=$((runs + 1))
  XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=xcb LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0" \
    env $(date_shift_env "$shift_days") "$program" >"$work/program.$runs.log" 2>&1 &
  app_pid=$!
  main_window=""
  until_done main_or_end || fail "no main window"
  ended && fail "the program ended as it started"
  return 0
}

main_or_end() {
  find_main || ended
}

find_main() {
  local line
  line="$(program_windows | awk -v width=$((886 * scale)) '$4 == width && $6 == "Tessarin"' | head -n1)"
  [[ -n "$line" ]] || return 1
  read -r main_window main_x main_y main_w main_h _ <<<"$line"
}

# Asks a window to close as a window manager's close button does.
close_window() {
  /usr/bin/python3 - "$1" <<'EOF'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
display = x.XOpenDisplay(None)
window = int(sys.argv[1])
event = (ctypes.c_long * 24)()
event[0] = 33                                        # ClientMessage
event[4] = window
event[5] = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
event[6] = 32                                        # format
event[7] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(display, window, 0, 0, event)
x.XFlush(display)
EOF
}

random_point_in() {  # X Y W H
  echo "$(($1 + RANDOM % $3)) $(($2 + RANDOM % $4))"
}

# A random point of a rectangle X Y W H of the main window's client area, which lies under the
# menu bar, in the program's own pixels.
client_point() {
  echo "$((main_x + ($1 + RANDOM % $3) * scale)) $((main_y + main_h - 545 * scale + ($2 + RANDOM % $4) * scale))"
}

# The menu bar's titles: "Game" about 27 pixels in, "Score" about 76.
menu_title() {  # X
  click_at $((main_x + $1 * scale)) $((main_y + 9 * scale)) 1
}

click_at() {  # X Y BUTTON
  xdotool mousemove "$1" "$2" click "$3" 2>/dev/null || true
}

# Cards of the deal, where most clicks land; the field's corner is at (10, 10) of the client area.
card_point() {
  local slot=$((RANDOM % 7))
  case $((RANDOM % 5)) in
    0) client_point $((10 + 277 + 45 * slot)) $((10 + 391)) 41 101 ;;
    1) client_point $((10 + 759)) $((10 + 93 + 45 * slot)) 101 41 ;;
    2) client_point $((10 + 277 + 45 * slot)) 20 41 101 ;;
    3) client_point 20 $((10 + 93 + 45 * slot)) 101 41 ;;
    *) client_point 120 100 650 300 ;;
  esac
}

# Every window but the main one: boxes, the tail question, menus, the score window.
other_point() {
  local line
  line="$(program_windows | awk -v main="$main_window" '$1 != main' | shuf -n1 --random-source=<(yes "$RANDOM"))"
  [[ -n "$line" ]] || { card_point; return; }
  local _ x y w h
  read -r _ x y w h _ <<<"$line"
  random_point_in "$x" "$y" "$((w > 0 ? w : 1))" "$((h > 0 ? h : 1))"
}

keys=(Return Escape space Tab F2 1 2 BackSpace Up Down Left Right F10 alt+g ctrl+a)
texts=(1 " 1 " 2 "" x 12 "  2" "-1" "1 1" "tessarin")

# The program answers: with every box answered (Escape answers each, and a box holds back every
# other window), its score window closes on request and the Score menu brings it back.
check_answers() {
  local closed=0 deadline=$((SECONDS + stuck_after))
  while (( SECONDS < deadline )); do
    local listing boxes score
    listing="$(program_windows)"
    boxes="$(awk -v main="$main_window" '$1 != main && $6 != "Score"' <<<"$listing" | wc -l)"
    score="$(awk '$6 == "Score" {print $1}' <<<"$listing" | head -n1)"
    if (( boxes > 0 )); then
      xdotool key Escape 2>/dev/null || true
    elif (( closed == 0 )) && [[ -n "$score" ]]; then
      close_window "$score"
    elif (( closed == 0 )); then
      closed=1
      menu_title 76
    elif [[ -n "$score" ]]; then
      return 0
    else
      menu_title 76
    fi
    sleep 0.25
  done
  fail "the score window did not close and come back: the program does not answer"
}

check_exit() {
  local rc=0
  wait "$app_pid" || rc=$?
  app_pid=""
  (( rc == 0 )) || fail "the program ended with exit code $rc"
}

actions=0
checks=0
start_program
end=$((SECONDS + seconds))
while (( SECONDS < end )); do
  if ! kill -0 "$app_pid" 2>/dev/null; then
    check_exit
    start_program
  fi
  # The main window may have been closed by an action before; a look every few actions.
  if (( actions % 8 == 0 )) && ! find_main; then
    # Only the score window is left: closing it must end the program with 0.
    for id in $(program_windows | awk '{print $1}'); do close_window "$id"; done
    until_done ended || fail "the program outlived its last window"
    check_exit
    start_program
    continue
  fi
  actions=$((actions + 1))
  roll=$((RANDOM % 100))
  if (( roll < 38 )); then
    read -r x y < <(card_point); click_at "$x" "$y" 1
  elif (( roll < 46 )); then
    read -r x y < <(card_point); click_at "$x" "$y" 3
  elif (( roll < 48 )); then
    read -r x y < <(card_point); click_at "$x" "$y" 2
  elif (( roll < 53 )); then
    read -r x y < <(card_point); read -r x2 y2 < <(card_point)
    xdotool mousemove "$x" "$y" mousedown 1 mousemove "$x2" "$y2" mouseup 1 2>/dev/null || true
  elif (( roll < 60 )); then
    read -r x y < <(client_point 528 520 81 25); click_at "$x" "$y" 1
  elif (( roll < 63 )); then
    menu_title $((10 + RANDOM % 40))
  elif (( roll < 65 )); then
    menu_title $((60 + RANDOM % 35))
  elif (( roll < 75 )); then
    xdotool key "${keys[RANDOM % ${#keys[@]}]}" 2>/dev/null || true
  elif (( roll < 79 )); then
    xdotool type --delay 5 "${texts[RANDOM % ${#texts[@]}]}" 2>/dev/null || true
  elif (( roll < 92 )); then
    read -r x y < <(other_point); click_at "$x" "$y" $((RANDOM % 4 == 0 ? 3 : 1))
  elif (( roll < 94 )); then
    # Now and then a close button, on the score window or a box.
    id="$(program_windows | awk -v main="$main_window" '$1 != main {print $1}' | head -n1)"
    [[ -n "$id" ]] && close_window "$id"
  else
    sleep 1.1  # computers move once a second
  fi
  sleep 0.03
  if (( actions % 100 == 0 )); then
    check_answers
    checks=$((checks + 1))
  fi
done

game_menu_open() {
  menu="$(program_windows | awk -v main="$main_window" '$1 != main && $6 == "Tessarin"' | head -n1)"
  [[ -n "$menu" ]]
}

# Asks every window left to close, until the program has ended.
closed_to_the_end() {
  local id
  ended && return 0
  for id in $(program_windows | awk '{print $1}'); do close_window "$id"; done
  sleep 0.2
  ended
}

# The end: boxes answered, "Exit", then the score window's close button; exit code 0.
if kill -0 "$app_pid" 2>/dev/null && find_main; then
  check_answers
  menu_title 27
  until_done game_menu_open || fail "the Game menu did not open"
  read -r _ mx my mw mh _ <<<"$menu"
  click_at $((mx + 30 * scale)) $((my + mh - 11 * scale)) 1
fi
until_done closed_to_the_end || fail "the program did not end with its windows"
check_exit

if grep -l -E "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:" "$work"/program.*.log >/dev/null; then
  fail "sanitizer report"
fi
echo "random clicks: $actions random actions in $runs runs of the program, $checks checks that it answers," \
  "seed $seed; every run ended with 0, no sanitizer report"
