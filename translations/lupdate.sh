#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessarin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Reads every translatable text out of the game's code into .ts files, creating those that do
# not exist yet: new texts come in unfinished, texts gone from the code are dropped. No line
# numbers are kept, so that a change of code alone leaves the catalogues as they are.
#   lupdate.sh LUPDATE SOURCE_DIR TS_FILE...
set -euo pipefail
lupdate="$1" source="$2"
shift 2
cd "$source"
"$lupdate" -no-obsolete -locations none -extensions cpp,h \
  model game board score notice platform texts accessibility ui app record \
  -ts "$@"
