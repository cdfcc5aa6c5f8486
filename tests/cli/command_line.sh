#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessarin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The built program's command line with no display at all: what each answer prints, on which
# stream, and the status it ends with.
#   command_line.sh PROGRAM VERSION
set -uo pipefail
program="$1"
version="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
# Qt's offscreen platform warns on standard error without a runtime folder of the user's.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
# The player's own options and record stay out of it.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"

failures=0
# check STATUS STREAM FIRST_LINE ARGUMENT...: STREAM (out or err) starts with FIRST_LINE, the
# other stream stays empty.
check() {
  local status="$1" stream="$2" first="$3"
  shift 3
  "$program" "$@" >"$work/out" 2>"$work/err" </dev/null
  local got=$?
  local quiet=err
  [[ "$stream" == err ]] && quiet=out
  local problem=""
  [[ "$got" == "$status" ]] || problem="status $got, not $status"
  [[ "$(head -n1 "$work/$stream")" == "$first" ]] || problem+=" first line of std$stream: '$(head -n1 "$work/$stream")'"
  [[ -s "$work/$quiet" ]] && problem+=" std$quiet not empty: '$(head -n1 "$work/$quiet")'"
  if [[ -n "$problem" ]]; then
    echo "FAIL: tessarin $*:$problem"
    failures=$((failures + 1))
  else
    echo "ok: tessarin $* -> $status, std$stream: $first"
  fi
}

usage="Usage: tessarin [options]"
check 0 out "$usage" --help
check 0 out "$usage" -h
check 0 out "Tessarin $version" --version
check 0 out "Tessarin $version" -v
check 0 out "Tessarin $version" -platform offscreen --version
check 1 err "tessarin: Unknown option 'bogus'." --bogus
check 1 err "tessarin: Missing value after '-platform'." -platform
check 1 err "tessarin: Unexpected argument 'now'." now
# Qt reads -platform and keeps -display, which only its X11 platform takes: rejected once Qt is
# done, before any window.
check 1 err "tessarin: Unknown option 'display'." -platform offscreen -display :1

# A scale factor Qt would take and cannot use ends the program before any window, in one line.
for factor in 0 -2 nan 1e-9; do
  QT_SCALE_FACTOR="$factor" check 1 err "tessarin: QT_SCALE_FACTOR is '$factor'; it must be a number of 0.01 or more." \
    -platform offscreen
done
# With no display at all: one line, before Qt could abort.
check 1 err "tessarin: no display to open the game on: neither DISPLAY nor WAYLAND_DISPLAY is set."
[[ "$(wc -l <"$work/err")" == 1 ]] || { echo "FAIL: no display: more than one line"; failures=$((failures + 1)); }
# The language follows the locale: LANG, or LANGUAGE before it; Qt's own errors in the same
# language, before the application and after it. Under C, and with no catalogue for the
# language, every word is the English one.
LANG=de_DE.UTF-8 check 0 out "Aufruf: tessarin [Optionen]" --help
LANG=de_DE.UTF-8 check 1 err "tessarin: Unbekannte Option 'display'." -platform offscreen -display :1
LANG=en_US.UTF-8 LANGUAGE=fr:de check 1 err 'tessarin: Option inconnue "bogus".' --bogus
LANG=es_ES.UTF-8 check 1 err "tessarin: Argumento inesperado «now»." now
LANG=C LANGUAGE=de check 1 err "tessarin: Unknown option 'bogus'." --bogus
# The start-up checks' lines too, before any application object.
LANG=de_DE.UTF-8 check 1 err "tessarin: keine Anzeige, auf der das Spiel sich öffnen kann: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt."
LANG=es_ES.UTF-8 check 1 err "tessarin: no hay pantalla donde abrir el juego: no está definida ni DISPLAY ni WAYLAND_DISPLAY."
LANG=fr_FR.UTF-8 QT_SCALE_FACTOR=0 check 1 err "tessarin: QT_SCALE_FACTOR vaut « 0 » ; ce doit être un nombre d’au moins 0.01." \
  -platform offscreen
LANG=C LANGUAGE=fr QT_SCALE_FACTOR=0 check 1 err "tessarin: QT_SCALE_FACTOR is '0'; it must be a number of 0.01 or more." \
  -platform offscreen
"$program" --help >"$work/english"
for locale in C pt_BR.UTF-8 en_GB.UTF-8; do
  LANG=$locale "$program" --help | cmp -s - "$work/english" ||
    { echo "FAIL: the help under $locale is not the English one"; failures=$((failures + 1)); }
done

# An error is one line, then the usage.
"$program" --bogus 2>"$work/err" >/dev/null
[[ "$(sed -n 2p "$work/err")" == "$usage" ]] || { echo "FAIL: --bogus: no usage after the error"; failures=$((failures + 1)); }

# Qt's options still reach Qt: on its offscreen platform the game starts and keeps running.
timeout 5 "$program" -platform offscreen -style fusion -reverse >"$work/out" 2>"$work/err" </dev/null
got=$?
if [[ "$got" == 124 ]]; then
  echo "ok: tessarin -platform offscreen -style fusion -reverse runs"
else
  echo "FAIL: tessarin -platform offscreen -style fusion -reverse ended with $got: $(head -n3 "$work/err")"
  failures=$((failures + 1))
fi

echo "$failures failed"
((failures == 0))
