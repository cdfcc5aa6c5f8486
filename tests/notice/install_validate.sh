#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessarin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a fresh temporary prefix, checks the desktop files are laid out in their
# standard places and runs the desktop-file and AppStream validators on them, pedantic.
#   install_validate.sh BUILD_DIR BINDIR MANDIR      (the install folders under the prefix)
set -euo pipefail
build_dir="$1"
bindir="$2"
mandir="$3"
id=io.github.tessarin.tessarin

for tool in desktop-file-validate appstreamcli; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done

prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

status=0
expect() {
  if [[ -f "$prefix/$1" ]]; then
    echo "ok: $1"
  else
    echo "MISSING: $1"
    status=1
  fi
}
expect "$bindir/tessarin"
expect "$mandir/man6/tessarin.6"
expect "share/applications/$id.desktop"
expect "share/metainfo/$id.metainfo.xml"
for size in 16 24 32 48 64 128 256; do
  expect "share/icons/hicolor/${size}x${size}/apps/$id.png"
done
[[ -x "$prefix/$bindir/tessarin" ]] || { echo "not executable: $bindir/tessarin"; status=1; }
for language in de es fr; do
  expect "share/tessarin/translations/tessarin_$language.qm"
done
# The installed program finds its catalogues from its own folder, wherever it was installed.
help="$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 "$prefix/$bindir/tessarin" --help | head -n1)"
[[ "$help" == "Aufruf: tessarin [Optionen]" ]] || { echo "the installed program speaks no German: $help"; status=1; }

# Clean means not a word from either: no error, warning, hint or pedantic remark.
echo "== desktop-file-validate"
report="$(desktop-file-validate "$prefix/share/applications/$id.desktop" 2>&1)" || status=1
[[ -z "$report" ]] || { echo "$report"; status=1; }
echo "== appstreamcli validate --pedantic --no-net"
report="$(appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/$id.metainfo.xml" 2>&1)" || status=1
echo "$report"
grep -qE '^[EWIP]: ' <<<"$report" && status=1
# The entry and the metainfo name the same program and icon.
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || { echo "desktop entry names another icon"; status=1; }
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/share/metainfo/$id.metainfo.xml" ||
  { echo "metainfo launches another desktop entry"; status=1; }

exit "$status"
