#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessarin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The version set in the top CMakeLists.txt is the one the package, the program, its metainfo
# and its manual page all give.
#   versions.sh VERSION SOURCE_DIR BUILD_DIR PROGRAM
set -uo pipefail
version="$1" source="$2" build="$3" program="$4"
failures=0
agree() {
  if [[ "$2" == "$version" ]]; then
    echo "ok: $1 $2"
  else
    echo "FAIL: $1 says '$2', the project $version"
    failures=$((failures + 1))
  fi
}

agree debian/changelog "$(sed -n '1s/^tessarin (\([^)]*\)).*/\1/p' "$source/debian/changelog")"
agree "tessarin --version" "$("$program" --version | sed -n 's/^Tessarin //p')"
agree metainfo "$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$build/assets/io.github.tessarin.tessarin.metainfo.xml")"
agree "manual page" "$(sed -n 's/^\.TH .* "Tessarin \([^"]*\)".*/\1/p' "$build/docs/tessarin.6")"

echo "$failures failed"
((failures == 0))
