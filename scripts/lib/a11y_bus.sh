# SPDX-FileCopyrightText: 2026 The Tessarin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that read the program through AT-SPI: a private session bus with the
# accessibility bus of at-spi2-core on it, as a desktop session has, and their end.

# a11y_bus_start DIR: the session bus (DBUS_SESSION_BUS_ADDRESS, exported) and the accessibility
# bus launcher, their logs in DIR. Sets a11y_address, the accessibility bus's own address.
a11y_bus_start() {
    local dir="$1"
    dbus-daemon --session --nofork --print-address=1 >"$dir/bus" 2>"$dir/bus.log" &
    a11y_session_pid=$!
    for _ in $(seq 100); do
        [[ -s "$dir/bus" ]] && break
        sleep 0.1
    done
    [[ -s "$dir/bus" ]] || { echo "FAIL: no session bus"; cat "$dir/bus.log"; return 1; }
    DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$dir/bus")"
    export DBUS_SESSION_BUS_ADDRESS

    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$dir/launcher.log" 2>&1 &
    a11y_launcher_pid=$!
    # Until the launcher owns its name, asking for the bus would start a second one.
    for _ in $(seq 100); do
        a11y_bus_owned && break
        sleep 0.1
    done
    a11y_bus_owned || { echo "FAIL: no accessibility bus"; cat "$dir/launcher.log"; return 1; }
    a11y_address="$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress | tr -d ' ')"
}

a11y_bus_owned() {
    dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
        string:org.a11y.Bus 2>/dev/null | grep -q true
}

# a11y_bus_stop: the registry daemon, which the accessibility bus started (ended by the pid that
# bus names for it, while it still runs), the launcher, then the session bus.
a11y_bus_stop() {
    local pid registry=""
    if [[ -n ${a11y_address:-} ]]; then
        registry="$(dbus-send --bus="$a11y_address" --reply-timeout=2000 --print-reply=literal \
            --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetConnectionUnixProcessID \
            string:org.a11y.atspi.Registry 2>/dev/null | awk '{print $2}')" || true
    fi
    [[ -n $registry ]] && kill "$registry" 2>/dev/null || true
    for pid in "${a11y_launcher_pid:-}" "${a11y_session_pid:-}"; do
        [[ -n "$pid" ]] && kill "$pid" 2>/dev/null || true
        [[ -n "$pid" ]] && wait "$pid" 2>/dev/null || true
    done
    a11y_address=""
    a11y_launcher_pid=""
    a11y_session_pid=""
}
