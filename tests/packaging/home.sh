#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessarin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The project's home, set once in the top CMakeLists.txt, is the one the metainfo and the manual
# page are built with and the one debian/control names (Debian's tools read that file before
# CMake runs, so it carries the address itself: change both together).
#   home.sh HOME SOURCE_DIR BUILD_DIR
set -uo pipefail
home="$1" source="$2" build="$3"
failures=0
says() {
  if grep -qxF -- "$2" "$3"; then
    echo "ok: $1"
  else
    echo "FAIL: $1: no line '$2' in $3"
    failures=$((failures + 1))
  fi
}

control="$source/debian/control"
metainfo="$build/assets/io.github.tessarin.tessarin.metainfo.xml"
says "control Homepage" "Homepage: $home" "$control"
says "control Vcs-Browser" "Vcs-Browser: $home" "$control"
says "control Vcs-Git" "Vcs-Git: $home.git" "$control"
says "metainfo homepage" "  <url type=\"homepage\">$home</url>" "$metainfo"
says "metainfo bug tracker" "  <url type=\"bugtracker\">$home/issues</url>" "$metainfo"
says "manual page bug tracker" ".IR \\%$home/issues ." "$build/docs/tessarin.6"
# No other address of the project's anywhere in the package's files.
others="$(grep -rhoE 'https?://[^ <"]*tessarin[^ <"]*' "$control" "$source/debian/copyright" "$metainfo" \
  "$build/docs/tessarin.6" | grep -vF "$home" | sort -u)"
[[ -z "$others" ]] || { echo "FAIL: other addresses: $others"; failures=$((failures + 1)); }

echo "$failures failed"
((failures == 0))
