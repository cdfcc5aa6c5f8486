#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessarin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every file of the checkout names its copyright and licence (the REUSE rules), checked by
# `reuse lint`. Only in a git checkout: without git, reuse cannot tell built files from sources.
#   reuse_lint.sh SOURCE_DIR
set -euo pipefail
cd "$1"
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "SKIP: not a git checkout"
  exit 77
fi
command -v reuse >/dev/null || { echo "reuse is missing (scripts/install-deps.sh installs it)"; exit 1; }
reuse lint
