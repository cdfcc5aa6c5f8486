#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessarin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds everything and runs every test through CTest.
# TESSARIN_PRESET picks the CMake preset (default, ci, asan); the presets hold the generator,
# the test jobs and the timeout.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${TESSARIN_PRESET:-default}"
bash scripts/install-deps.sh test
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"
