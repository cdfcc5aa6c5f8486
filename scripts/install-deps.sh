#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessarin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages a group needs; present ones are left alone.
#   install-deps.sh [game|package|test]
# game: the build (its tests included) and the game; package: that and the tools that build and
# check the Debian package; test (the default): all of it, since one test builds the package.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool imagemagick faketime x11-utils
  desktop-file-utils appstream valgrind
  fonts-dejavu-core fonts-liberation libxcb1-dev
  libx11-dev libfaketime python3
)
package_tools=(dpkg-dev debhelper fakeroot lintian reuse mandoc man-db groff-base)

case "${1:-test}" in
  game) ;;
  package | test) packages+=("${package_tools[@]}") ;;
  *) echo "usage: install-deps.sh [game|package|test]" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if ((${#missing[@]} > 0)); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
