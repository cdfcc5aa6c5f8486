#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessarin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Prints the end of each failed test's output from a build's last test run, so that what made it
# fail is at the end of a long log and not buried under the tests that ran after it.
set -euo pipefail
build="$1"
log="$build/Testing/Temporary/LastTest.log"
failed="$build/Testing/Temporary/LastTestsFailed.log"
[ -f "$failed" ] && [ -f "$log" ] || exit 0
cut -d: -f2- "$failed" | while read -r name; do
  echo "== end of the output of $name =="
  awk -v name="$name" '
    $0 ~ "^[0-9]+/[0-9]+ Test: " && $3 == name { inside = 1; next }
    inside && /^<end of output>$/ { exit }
    inside' "$log" | grep -v -x -E 'This plugin does not support [a-zA-Z ()]+' | tail -n 12
done
