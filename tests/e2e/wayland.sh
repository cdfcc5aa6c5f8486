#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessarin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on Wayland: in a Weston of its own, with no X11 to fall back on, it shows its
# window, takes a move by keys and ends cleanly from its menu. Weston's headless backend has no
# seat, so no key could reach a program there; its X11 backend, in an X server of the test's
# own, gives it a real keyboard that xdotool types on. wayland.py reads the table through AT-SPI
# on a private session bus (the program's windows are Weston's, out of X11's sight) and plays.
#   wayland.sh PROGRAM
set -euo pipefail
program="$(realpath "$1")"
here="$(dirname "$(realpath "$0")")"
source "$here/../../scripts/lib/xserver.sh"
source "$here/../../scripts/lib/a11y_bus.sh"

work="$(mktemp -d)"
chmod 700 "$work"
weston_pid=""
app_pid=""
cleanup() {
  [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null || true
  [[ -n "$app_pid" ]] && wait "$app_pid" 2>/dev/null || true
  a11y_bus_stop
  [[ -n "$weston_pid" ]] && kill "$weston_pid" 2>/dev/null || true
  [[ -n "$weston_pid" ]] && wait "$weston_pid" 2>/dev/null || true
  xserver_stop
  # The logs tell why a run failed; a passing one keeps quiet.
  for log in program weston; do
    if [[ "${status:-1}" != 0 && -s "$work/$log.log" ]]; then
      echo "-- $log output"
      tail -n 40 "$work/$log.log"
    fi
  done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

xserver_start 1280x1024 || exit 1
export XDG_RUNTIME_DIR="$work"
weston --backend=x11-backend.so --use-pixman --no-config --idle-time=0 --width=1200 --height=900 \
  --socket=tessarin-wayland >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [[ -S "$work/tessarin-wayland" ]] && break
  sleep 0.1
done
[[ -S "$work/tessarin-wayland" ]] || { echo "FAIL: Weston did not start"; exit 1; }

a11y_bus_start "$work" || exit 1

# No DISPLAY: the program has Wayland alone. Its options and record start empty. It finds no EGL
# driver, as on a machine without graphics drivers: Mesa's EGL leaks when Qt tries it on a machine
# without a GPU, from a driver unloaded before the leak report can name it. Qt then draws through
# shared memory and says so once.
mkdir -p "$work/no-egl"
env -u DISPLAY $(date_shift_env "$(shift_without_notice)") QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=tessarin-wayland \
  __EGL_VENDOR_LIBRARY_DIRS="$work/no-egl" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0" \
  "$program" >"$work/program.log" 2>&1 &
app_pid=$!

status=0
PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 "$here/wayland.py" "$app_pid" || status=$?
if ((status == 0)); then
  program_status=0
  wait "$app_pid" || program_status=$?
  app_pid=""
  if ((program_status == 0)); then
    echo "ok: the program ended with 0"
  else
    echo "FAIL: the program ended with $program_status"
    status=1
  fi
fi
if grep -vxF "qt.qpa.wayland: EGL not available" "$work/program.log" |
  grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:|qt\.qpa\.wayland"; then
  echo "FAIL: a sanitizer report or a Wayland warning"
  status=1
fi
exit "$status"
