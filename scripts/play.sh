#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessarin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what the game needs and is missing, builds the game alone (preset play) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh game
cmake --preset play >/dev/null
cmake --build --preset play
exec ./build-play/app/tessarin
