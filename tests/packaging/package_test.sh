#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessarin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package from the checkout into a temporary folder with scripts/package.sh
# (which fails on any lintian tag), then reads the .deb: its version, its dependencies found by
# dpkg-shlibdeps, every file a player's system needs from it, the desktop files as the validators
# read them, and the autopkgtest's smoke test on the packaged program.
#   package_test.sh SOURCE_DIR VERSION
set -uo pipefail
source="$1" version="$2"
output="$(mktemp -d)"
trap 'rm -rf "$output"' EXIT

bash "$source/scripts/package.sh" --no-install "$output" || { echo "FAIL: scripts/package.sh"; exit 1; }

arch="$(dpkg --print-architecture)"
deb="$output/tessarin_${version}_$arch.deb"
failures=0
fail() {
  echo "FAIL: $1"
  failures=$((failures + 1))
}
[[ -f "$output/tessarin-dbgsym_${version}_$arch.deb" ]] || fail "no debug symbols package"
[[ "$(dpkg-deb -f "$deb" Version)" == "$version" ]] || fail "package version $(dpkg-deb -f "$deb" Version)"
[[ "$(dpkg-deb -f "$deb" Section)" == games ]] || fail "section $(dpkg-deb -f "$deb" Section)"
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
# libxcb1: the notice window's X11 hint was built in.
for library in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libxcb1; do
  grep -qE "(^|, )$library( |,|$)" <<<"$depends" || fail "Depends names no $library"
done

dpkg-deb -c "$deb" >"$output/listing"
awk '{ print $6 }' "$output/listing" | sed 's|^\./|/|' >"$output/files"
id=io.github.tessarin.tessarin
expected=(
  /usr/games/tessarin
  "/usr/share/applications/$id.desktop"
  "/usr/share/metainfo/$id.metainfo.xml"
  /usr/share/man/man6/tessarin.6.gz
  /usr/share/doc/tessarin/copyright
  /usr/share/doc/tessarin/changelog.gz
)
for language in de es fr; do
  expected+=("/usr/share/tessarin/translations/tessarin_$language.qm")
done
for size in 16 24 32 48 64 128 256; do
  expected+=("/usr/share/icons/hicolor/${size}x$size/apps/$id.png")
done
for file in "${expected[@]}"; do
  grep -qx "$file" "$output/files" && echo "ok: $file" || fail "missing $file"
done
# The desktop entry and the metainfo speak the catalogues' languages too.
dpkg-deb -x "$deb" "$output/root"
for language in de es fr; do
  grep -q "^Comment\[$language\]=" "$output/root/usr/share/applications/$id.desktop" ||
    fail "the desktop entry has no Comment[$language]"
  for element in summary p; do
    grep -q "<$element xml:lang=\"$language\">" "$output/root/usr/share/metainfo/$id.metainfo.xml" ||
      fail "the metainfo has no $element in $language"
  done
done
grep -qE "(^|, )qt6-translations-l10n( |,|$)" <<<"$(dpkg-deb -f "$deb" Recommends)" ||
  fail "Recommends names no qt6-translations-l10n, which translates Qt's own buttons"
# The program lives in /usr/games alone; the build's other programs stay out.
grep -q '^/usr/bin/' "$output/files" && fail "files in /usr/bin: $(grep '^/usr/bin/' "$output/files" | tr '\n' ' ')"
grep -q '^-rwxr-xr-x root/root .* \./usr/games/tessarin$' "$output/listing" || fail "/usr/games/tessarin is not an executable of root's"

recommends="$(dpkg-deb -f "$deb" Recommends)"
grep -qE "(^|, )qt6-wayland( |,|$)" <<<"$recommends" || fail "Recommends names no qt6-wayland: '$recommends'"
[[ "$(dpkg-deb -f "$deb" Homepage)" == "$(sed -n 's/^Homepage: //p' "$source/debian/control")" ]] ||
  fail "Homepage '$(dpkg-deb -f "$deb" Homepage)'"
grep -qx 'Testsuite: autopkgtest' "$output/tessarin_$version.dsc" || fail "the source package names no autopkgtest"

# The package's own files, unpacked: both validators without a word, then the autopkgtest's
# smoke test run against them, as autopkgtest runs it against the installed package.
root="$output/root"
dpkg-deb -x "$deb" "$root"
report="$(desktop-file-validate "$root/usr/share/applications/$id.desktop" 2>&1)" || fail "desktop-file-validate failed"
[[ -z "$report" ]] && echo "ok: desktop-file-validate" || fail "desktop-file-validate: $report"
report="$(appstreamcli validate --pedantic --no-net "$root/usr/share/metainfo/$id.metainfo.xml" 2>&1)" ||
  fail "appstreamcli validate failed"
grep -qE '^[EWIP]: ' <<<"$report" && fail "appstreamcli validate --pedantic: $report" || echo "ok: appstreamcli validate --pedantic"
(cd "$source" && ROOT="$root" bash debian/tests/smoke) || fail "debian/tests/smoke against the package's files"

echo "$failures failed"
((failures == 0))
