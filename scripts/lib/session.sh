# SPDX-FileCopyrightText: 2026 The Tessarin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that run the program on an X server of their own and look at its windows
# (the screenshot, the notice and random-input tests). The server keeps to the rules of
# xserver.sh, sourced here with it.
source "$(dirname "${BASH_SOURCE[0]}")/xserver.sh"

# session_start [WIDTHxHEIGHT]: a private folder in $work (the program's options and record
# too), the clean-up on exit, and the X server (DISPLAY). Start the program in the background and set app_pid to its process id: the clean-up
# ends it, then the server, and removes the folder.
session_start() {
    work="$(mktemp -d)"
    # The program's options and record start empty here and never touch the player's own.
    export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
    app_pid=""
    trap session_end EXIT
    xserver_start "$@"
}

session_end() {
    if [[ -n ${app_pid:-} ]]; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    xserver_stop
    if [[ -n ${work:-} ]]; then
        rm -rf "$work"
    fi
}

# program_windows: "ID X Y WIDTH HEIGHT NAME" of each visible window of the program $app_pid (the
# search also names the root window, which is left out).
program_windows() {
    local id root
    root="$(xdotool search --maxdepth 0 --name '' 2>/dev/null | head -n1)"
    for id in $(xdotool search --onlyvisible --pid "$app_pid" --name '' 2>/dev/null); do
        [[ "$id" == "$root" ]] && continue
        local X=0 Y=0 WIDTH=0 HEIGHT=0
        eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null | grep -E '^(X|Y|WIDTH|HEIGHT)=')" || continue
        echo "$id $X $Y $WIDTH $HEIGHT $(xdotool getwindowname "$id" 2>/dev/null)"
    done
}
