#!/usr/bin/env bash
# The real strip on an X server of its own, read over the accessibility bus the way a screen reader
# reads it, while double-clicks step the info panel through its six modes and the clock panel into
# CPU mode and back (strip_screen_reader.py does the reading and clicking).
# Usage: strip_screen_reader.sh PATH/TO/orvane [LANG WEEKDAY_AND_TIME] (by default ja_JP.UTF-8 and
# any weekday and time).
here=$(cd "$(dirname "$0")" && pwd)
set -euo pipefail  # before anything else: a missing harness must stop the script
source "$here/../xvfb_session.sh"
program=$1
lang=${2:-ja_JP.UTF-8}
weekday_and_time=("${@:3}")
chmod 700 "$work"

# The system Python has the GObject bindings of AT-SPI; a Python of a version manager may not.
python=/usr/bin/python3
[ -x "$python" ] || python=$(command -v python3)
"$python" -c 'import gi; gi.require_version("Atspi", "2.0")' || fail "no AT-SPI bindings for $python"
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$candidate" ] && launcher=$candidate && break
done
[ -n "$launcher" ] || fail "no at-spi-bus-launcher"

start_xvfb
export XDG_RUNTIME_DIR="$work" HOME="$work" XDG_CONFIG_HOME="$work/config"

# A session bus of our own; setsid makes it lead a process group that also holds whatever it starts.
exec 4>"$work/session-bus"
setsid dbus-daemon --session --nofork --address="unix:path=$work/session" --print-address=4 \
  >"$work/dbus.log" 2>&1 &
track_group $!
exec 4>&-
wait_for 10 test -s "$work/session-bus" || fail "the session bus did not start"
export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/session-bus")

# The accessibility bus; the registry daemon is started on it when the first client asks. Asking
# the launcher itself before it holds its name would start a second one through the session bus.
setsid "$launcher" --launch-immediately >"$work/at-spi.log" 2>&1 &
track_group $!
a11y_bus_owned() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q 'boolean true'
}
wait_for 20 a11y_bus_owned || fail "the accessibility bus did not start"

# A folder of its own, so that c_style.ini goes there.
cp "$program" "$work/orvane"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb LANG=$lang LC_ALL= LC_TIME= \
  "$work/orvane" >"$work/orvane.log" 2>&1 &
strip_pid=$!
track_pid "$strip_pid"

"$python" "$here/strip_screen_reader.py" "$strip_pid" "${weekday_and_time[@]}" || fail "the screen reader's view"
kill -0 "$strip_pid" 2>/dev/null || fail "the program ended"
echo "strip screen reader: 1 passed, 0 failed"
