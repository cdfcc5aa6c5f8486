#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessarin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The screen reader's path, end to end: the program in an X server of its own, on a private
# session bus with the accessibility bus of at-spi2-core, read through AT-SPI by
# screen_reader.py (python3-pyatspi, the system's Python) while it plays by keys, or by another
# player script. A program that ends meanwhile must end with 0.
#   screen_reader.sh PROGRAM [PLAYER.py [orca [DAY]]]
# With "orca", the real Orca listens with fresh settings beside a window manager (metacity: without
# one the focus does not come back from a closed box) and PLAYER.py gets its debug log in
# ORCA_LOG; with "wm" the window manager runs alone. DAY, a day of the month, moves the program's
# date onto it. With BY_EAR_FIGURES set, prints the program's CPU time once the player is done.
set -euo pipefail
program="$(realpath "$1")"
player="$(realpath "${2:-$(dirname "$0")/screen_reader.py}")"
listener="${3:-}"
day="${4:-}"
here="$(dirname "$(realpath "$0")")"
source "$here/../../scripts/lib/xserver.sh"
source "$here/../../scripts/lib/a11y_bus.sh"

work="$(mktemp -d)"
chmod 700 "$work"
app_pid=""
wm_pid=""
orca_pid=""
cleanup() {
  local pid
  # Orca keeps nothing worth a clean exit here, and a frozen one would ignore TERM.
  [[ -n "$orca_pid" ]] && kill -KILL "$orca_pid" 2>/dev/null || true
  for pid in "$app_pid" "$orca_pid" "$wm_pid"; do
    [[ -n "$pid" ]] && kill "$pid" 2>/dev/null || true
    [[ -n "$pid" ]] && wait "$pid" 2>/dev/null || true
  done
  a11y_bus_stop
  xserver_stop
  if [[ -s "$work/program.log" ]]; then
    echo "-- program output"
    tail -n 60 "$work/program.log"
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

xserver_start 1280x1024 || exit 1
export XDG_RUNTIME_DIR="$work"
# The English names the reader is checked against, whatever the desktop running it speaks.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES

a11y_bus_start "$work" || exit 1

if [[ $listener == orca || $listener == wm ]]; then
  metacity --sm-disable >"$work/wm.log" 2>&1 &
  wm_pid=$!
fi
if [[ $listener == orca ]]; then
  export ORCA_LOG="$work/orca.log"
  # Fresh settings: Orca's defaults, no first-run questions.
  /usr/bin/python3 "$here/orca_line_log.py" --replace -u "$work/orca-prefs" --debug-file="$ORCA_LOG" \
    >"$work/orca.out" 2>&1 &
  orca_pid=$!
  for _ in $(seq 600); do
    grep -q "ORCA: Startup complete" "$ORCA_LOG" 2>/dev/null && break
    sleep 0.1
  done
  grep -q "ORCA: Startup complete" "$ORCA_LOG" 2>/dev/null || { echo "FAIL: Orca did not start"; cat "$work/orca.out"; exit 1; }
fi
shift="$(shift_without_notice)"
if [[ -n $day ]]; then
  shift="$(day_shift "$day")"
  export SHIFTED_DAY="$day"
fi
# Its options and record start empty and never touch the player's own.
env $(date_shift_env "$shift") QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
  LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0" "$program" >"$work/program.log" 2>&1 &
app_pid=$!

status=0
PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 "$player" || status=$?
if [[ -n ${BY_EAR_FIGURES:-} ]]; then
  # User and system time, fields 14 and 15, in clock ticks.
  awk -v hz="$(getconf CLK_TCK)" '{ printf "program CPU time: %.2f s\n", ($14 + $15) / hz }' "/proc/$app_pid/stat"
fi
if ! kill -0 "$app_pid" 2>/dev/null; then
  app_status=0
  wait "$app_pid" || app_status=$?
  app_pid=""
  if ((app_status != 0)); then
    echo "FAIL: the program ended with $app_status"
    status=1
  fi
fi
if grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$work/program.log"; then
  echo "FAIL: a sanitizer report"
  status=1
fi
exit "$status"
