#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessarin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages a group of tasks needs; present ones are left alone.
#   bash scripts/install-deps.sh game      build and run the game
#   bash scripts/install-deps.sh package   build the Debian package, its tests and checks included
#   bash scripts/install-deps.sh test      all of it, with the tests, fuzzing, benchmarks and
#                                          end-to-end runs (the default; one test builds the package)
set -euo pipefail

game=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
  fonts-dejavu-core
  # The catalogues: lrelease builds the game's, Qt's own translate its standard buttons.
  qt6-l10n-tools qt6-translations-l10n
)
package=(
  "${game[@]}"
  libgtest-dev libgmock-dev desktop-file-utils appstream mandoc man-db groff-base
  dpkg-dev debhelper fakeroot lintian reuse git
)
test=(
  "${package[@]}"
  libbenchmark-dev
  xvfb xdotool imagemagick x11-utils libx11-dev libfaketime python3
  valgrind fonts-liberation
  # The screen reader's path, through a private session bus and AT-SPI.
  at-spi2-core dbus python3-pyatspi
  # The game on Wayland, in a Weston of its own.
  weston qt6-wayland
  # The real screen reader listening, beside a window manager that gives the focus back.
  orca metacity
)

case "${1:-test}" in
  game) packages=("${game[@]}") ;;
  package) packages=("${package[@]}") ;;
  test) packages=("${test[@]}") ;;
  *) echo "usage: $0 [game | package | test]" >&2; exit 2 ;;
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
