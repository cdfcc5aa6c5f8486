#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessarin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The manual page as built: groff, mandoc and man-db's lexgrog read it without a word of warning,
# and it has every section a reader looks for.
#   man_page.sh PAGE
set -uo pipefail
page="$1"
failures=0
fail() {
  echo "FAIL: $1"
  failures=$((failures + 1))
}

for tool in groff mandoc lexgrog; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/install-deps.sh installs it)"; exit 1; }
done

warnings="$(LC_ALL=C.UTF-8 groff -ww -z -man -t "$page" 2>&1)" || fail "groff failed"
[[ -z "$warnings" ]] || fail "groff -ww: $warnings"
warnings="$(mandoc -T lint -W all "$page" 2>&1)" || fail "mandoc -T lint: $warnings"
whatis="$(lexgrog "$page")" || fail "lexgrog cannot read the NAME section"
echo "lexgrog: $whatis"
for section in NAME SYNOPSIS DESCRIPTION KEYS OPTIONS ENVIRONMENT FILES "EXIT STATUS" "REPORTING BUGS"; do
  grep -qx "\.SH \"\?$section\"\?" "$page" || fail "no $section section"
done

echo "$failures failed"
((failures == 0))
