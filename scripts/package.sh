#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessarin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds the Debian package and checks it with lintian, which must find
# nothing to say. The build runs in a temporary copy of the checkout's files (tracked ones, and
# new ones git does not ignore), so it writes nothing into the checkout but OUTPUT_DIR, which
# receives the .deb, its debug symbols package, the source package (.dsc, .tar.xz), the
# .buildinfo and the .changes; lintian reads them all, the packaging files in the source included.
#   bash scripts/package.sh [--no-install] [OUTPUT_DIR]     (default OUTPUT_DIR: build-package)
# DEB_BUILD_OPTIONS passes through to the build (nocheck, parallel=N, ...).
set -euo pipefail
install=1
if [[ "${1:-}" == --no-install ]]; then
  install=0
  shift
fi
output="$(realpath -m "${1:-build-package}")"
cd "$(dirname "$0")/.."

if ((install)); then
  bash scripts/install-deps.sh package
fi
for tool in dpkg-buildpackage dh lintian git; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/install-deps.sh package" >&2; exit 1; }
done

version="$(dpkg-parsechangelog -l debian/changelog -S Version)"
arch="$(dpkg --print-architecture)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
tree="$work/tessarin-$version"
mkdir "$tree"
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' file; do
    if [[ -e "$file" ]]; then printf '%s\0' "$file"; fi
  done |
  tar --null -T - -cf - | tar -C "$tree" -xf -

echo "== dpkg-buildpackage in $tree"
(cd "$tree" && dpkg-buildpackage -us -uc -Jauto)

mkdir -p "$output"
find "$work" -maxdepth 1 -type f -exec mv -t "$output" {} +

echo "== lintian"
lintian --display-info --pedantic --fail-on error,warning,info,pedantic "$output/tessarin_${version}_$arch.changes"
echo "lintian: no tags"
echo "built: $output/tessarin_${version}_$arch.deb"
