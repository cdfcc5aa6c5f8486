#!/usr/bin/env bash
# Installs the Debian packages a group of tasks needs; present ones are left alone.
#   bash scripts/install-deps.sh game   build and run the game
#   bash scripts/install-deps.sh test   the game, and its tests, fuzzing, benchmarks, validators
#                                       and end-to-end runs (the default)
set -euo pipefail

game=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
  fonts-dejavu-core
)
test=(
  "${game[@]}"
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool imagemagick x11-utils libx11-dev libfaketime python3
  desktop-file-utils appstream valgrind
  fonts-liberation
  # The screen reader's path, through a private session bus and AT-SPI.
  at-spi2-core dbus python3-pyatspi
)

case "${1:-test}" in
  game) packages=("${game[@]}") ;;
  test) packages=("${test[@]}") ;;
  *) echo "usage: $0 [game | test]" >&2; exit 2 ;;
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
