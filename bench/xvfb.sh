# SPDX-FileCopyrightText: 2026 The Tessarin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the benchmark scripts: start_xvfb starts a private X server on display
# BENCH_DISPLAY, or on the first free one from :102, exports DISPLAY and stops it on exit.
start_xvfb() {
    local display=${BENCH_DISPLAY:-}
    if [[ -z $display ]]; then
        display=102
        while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do
            display=$((display + 1))
        done
    fi
    Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null || true' EXIT
    for _ in $(seq 100); do
        [[ -e /tmp/.X11-unix/X$display ]] && break
        sleep 0.05
    done
    if ! kill -0 "$xvfb_pid" 2>/dev/null || [[ ! -e /tmp/.X11-unix/X$display ]]; then
        echo "Xvfb :$display did not start" >&2
        exit 1
    fi
    export DISPLAY=":$display"
}
