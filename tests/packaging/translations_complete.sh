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
# Every line the program writes to standard error ("tessarin: ...") is a catalogue entry: one
# written out of the catalogues' reach would stay English in every language.
while IFS= read -r line; do
  text="${line:1:${#line}-2}"
  escaped="$(sed -e 's/&/\&amp;/g' -e "s/'/\&apos;/g" -e 's/</\&lt;/g' -e 's/>/\&gt;/g' <<<"$text")"
  grep -qF "<source>$escaped</source>" "$source/translations/tessarin_de.ts" ||
    fail "not in the catalogues: $text"
done < <(grep -rhoE --include='*.cpp' --include='*.h' '"tessarin: [A-Za-z][^"]*"' "$source"/app "$source"/texts)
echo "$failures failed"
((failures == 0))
