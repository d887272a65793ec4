#!/usr/bin/env bash
# The real strip on an X server of its own, read over the accessibility bus the way a screen reader
# reads it, while double-clicks step the info panel through its six modes and the clock panel into
# CPU mode and back (strip_screen_reader.py does the reading and clicking).
# Usage: strip_screen_reader.sh PATH/TO/orvane
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
chmod 700 "$work"
pids=()    # processes started here
groups=()  # process groups started here: each bus with the services it starts
cleanup() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  for group in "${groups[@]}"; do kill -- "-$group" 2>/dev/null || true; done
  for pid in "${pids[@]}" "${groups[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP
fail() {
  echo "FAIL: $*" >&2
  for log in "$work"/*.log; do echo "--- $log" >&2; tail -20 "$log" >&2; done
  exit 1
}
# Runs the command until it succeeds, for at most `seconds`.
wait_for() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

# The system Python has the GObject bindings of AT-SPI; a Python of a version manager may not.
python=/usr/bin/python3
[ -x "$python" ] || python=$(command -v python3)
"$python" -c 'import gi; gi.require_version("Atspi", "2.0")' || fail "no AT-SPI bindings for $python"
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$candidate" ] && launcher=$candidate && break
done
[ -n "$launcher" ] || fail "no at-spi-bus-launcher"

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
wait_for 10 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
export XDG_RUNTIME_DIR="$work" HOME="$work" XDG_CONFIG_HOME="$work/config"

# A session bus of our own; setsid makes it lead a process group that also holds whatever it starts.
exec 4>"$work/session-bus"
setsid dbus-daemon --session --nofork --address="unix:path=$work/session" --print-address=4 \
  >"$work/dbus.log" 2>&1 &
groups+=($!)
exec 4>&-
wait_for 10 test -s "$work/session-bus" || fail "the session bus did not start"
export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/session-bus")

# The accessibility bus; the registry daemon is started on it when the first client asks. Asking
# the launcher itself before it holds its name would start a second one through the session bus.
setsid "$launcher" --launch-immediately >"$work/at-spi.log" 2>&1 &
groups+=($!)
a11y_bus_owned() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q 'boolean true'
}
wait_for 20 a11y_bus_owned || fail "the accessibility bus did not start"

# A folder of its own, so that c_style.ini goes there.
cp "$program" "$work/orvane"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb LANG=ja_JP.UTF-8 LC_ALL= \
  "$work/orvane" >"$work/orvane.log" 2>&1 &
strip_pid=$!
pids+=($strip_pid)

"$python" "$here/strip_screen_reader.py" "$strip_pid" || fail "the screen reader's view"
kill -0 "$strip_pid" 2>/dev/null || fail "the program ended"
echo "strip screen reader: 1 passed, 0 failed"
