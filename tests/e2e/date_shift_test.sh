#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tessarin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The date shift of scripts/lib/xserver.sh moves a program's clock by exactly the shift and leaves
# file times alone: fontconfig, shifted, sees the font folders' times as they are, so it finds its
# cache valid and neither rescans the fonts nor rewrites the cache.
set -euo pipefail
source "$(dirname "$(realpath "$0")")/../../scripts/lib/xserver.sh"

# "folder time" of every font folder whose cache fontconfig checks.
folder_times() {
    env "$@" FC_DEBUG=16 fc-list 2>/dev/null |
        sed -n 's/^FcCacheTimeValid dir "\([^"]*\)" cache checksum [0-9.]* dir checksum \([0-9.]*\)$/\1 \2/p' | sort -u
}

status=0
expected=$(folder_times)
for shift in +86400 -259200; do
    read -r -a dated <<<"$(date_shift_env "$shift")"
    before=$(date +%s)
    shifted=$(env "${dated[@]}" date +%s)
    after=$(date +%s)
    if ((shifted < before + shift || shifted > after + shift)); then
        echo "FAIL: shift $shift: the clock read $shifted, not between $((before + shift)) and $((after + shift))"
        status=1
    fi
    seen=$(folder_times "${dated[@]}")
    if [[ $seen != "$expected" ]]; then
        echo "FAIL: shift $shift: fontconfig sees the font folders' times as"
        echo "$seen"
        echo "instead of"
        echo "$expected"
        status=1
    fi
done
exit "$status"
