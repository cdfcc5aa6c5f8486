#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessarin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The catalogues hold every text of the code as it is now, and every one translated: lupdate
# run on a copy of them changes nothing, and lrelease finds no unfinished entry.
#   translations_complete.sh LUPDATE LRELEASE SOURCE_DIR
set -uo pipefail
lupdate="$1" lrelease="$2" source="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$source"/translations/tessarin_*.ts "$work/"

failures=0
fail() {
  echo "FAIL: $1"
  failures=$((failures + 1))
}
bash "$source/translations/lupdate.sh" "$lupdate" "$source" "$work"/tessarin_*.ts >"$work/lupdate.log" 2>&1 || fail "lupdate: $(tail -n3 "$work/lupdate.log")"
for ts in "$work"/tessarin_*.ts; do
  name="$(basename "$ts")"
  diff -u "$source/translations/$name" "$ts" >"$work/diff" ||
    fail "$name is behind the code (cmake --build build --target update_translations):
$(head -n 30 "$work/diff")"
  report="$("$lrelease" "$ts" -qm "$work/${name%.ts}.qm" 2>&1)"
  echo "$name: $(grep Generated <<<"$report")"
  grep -qE '\(([0-9]+) finished and 0 unfinished\)' <<<"$report" || fail "$name has unfinished entries: $report"
  grep -q 'untranslated' <<<"$report" && fail "$name has untranslated entries: $report"
done
echo "$failures failed"
((failures == 0))
