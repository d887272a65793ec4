# Sourced by the shell tests that drive the real programs: a work folder of their own, removed at
# the end with every process they started, however they end; fail() that shows the logs there;
# wait_for(); and an X server of their own.
set -euo pipefail

work=$(mktemp -d)
# Started here, stopped last first so that no client outlives its server: a pid, or -PGID for a
# process group (a leader with whatever it starts).
session_started=()
session_users=()

track_pid() { session_started+=("$1"); }
track_group() { session_started+=("-$1"); }

# Once this shell has reaped a process its number may go to another one (numbers wrap soon on a
# busy machine), so only processes that are still children of this shell are stopped by number.
is_child() { [ "$(ps -o ppid= -p "$1" 2>/dev/null | tr -d ' ')" = "$$" ]; }
# Dead members may linger a while as zombies of init; only the living ones count.
group_gone() { ! ps -e -o pgid=,stat= | awk -v g="$1" '$1 == g && $2 !~ /^Z/ { found = 1 } END { exit !found }'; }

session_cleanup() {
  local i started
  for ((i = ${#session_started[@]} - 1; i >= 0; i--)); do
    started=${session_started[i]}
    if [ "${started:0:1}" = - ]; then
      kill -- "$started" 2>/dev/null || true
      wait "${started#-}" 2>/dev/null || true
      wait_for 5 group_gone "${started#-}" || true
    elif is_child "$started"; then
      kill "$started" 2>/dev/null || true
      wait "$started" 2>/dev/null || true
    fi
  done
  for started in "${session_users[@]}"; do userdel --force "$started" 2>/dev/null || true; done
  # Root may own a folder a test made read-only; give the write bits back before removing it all.
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap session_cleanup EXIT
trap 'exit 1' INT TERM HUP

# A test that adds users of its own runs only as root (as CI does), and skips otherwise.
skip_unless_root() {
  [ "$(id -u)" -eq 0 ] || { echo "skipped: adding the test's users needs root"; exit 77; }
}

# Adds a user with a home of its own (mode 700), removed again at the end.
add_test_user() { # name home
  useradd --no-create-home --home-dir "$2" --shell /usr/sbin/nologin --user-group "$1"
  session_users+=("$1")
  mkdir -p "$2"
  chown "$1:$1" "$2"
  chmod 700 "$2"
}

fail() {
  local log
  echo "FAIL: $*" >&2
  for log in "$work"/*.log; do
    [ -f "$log" ] || continue
    echo "--- $log" >&2
    tail -20 "$log" >&2
  done
  exit 1
}

# How long a wait may last before the test counts it as hung. Only a guard: every wait ends as soon
# as what it waits for holds, and a machine running many tests at once may take a while.
hang_guard=120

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

# Starts an X server, with a screen of 1280x1024 or the size given, and exports its DISPLAY. The
# server takes the first free display itself and writes its number to fd 3, so tests run side by
# side never share one. Without -noreset it starts over whenever its last client leaves, and a
# program connecting meanwhile is turned away.
start_xvfb() {  # [WIDTHxHEIGHT]
  local pid deadline=$((SECONDS + hang_guard))
  # Emptied here: the background job below opens it only once it runs, and a second server of the
  # test would meanwhile be read the first one's number.
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 "${1:-1280x1024}x24" -nolisten tcp -noreset 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
  pid=$!
  track_pid "$pid"
  until grep -qx '[0-9][0-9]*' "$work/display" 2>/dev/null; do
    kill -0 "$pid" 2>/dev/null || fail "Xvfb did not start"
    [ $SECONDS -lt $deadline ] || fail "Xvfb gave no display number within $hang_guard s"
    sleep 0.1
  done
  DISPLAY=":$(cat "$work/display")"
  export DISPLAY
}

# Starts a session bus and the accessibility bus on it, for programs read as a screen reader reads
# them, and sets $python to a Python that has the AT-SPI bindings. After start_xvfb, with
# XDG_RUNTIME_DIR and HOME set.
start_accessibility() {
  # The system Python has the GObject bindings of AT-SPI; a Python of a version manager may not.
  python=/usr/bin/python3
  [ -x "$python" ] || python=$(command -v python3)
  "$python" -c 'import gi; gi.require_version("Atspi", "2.0")' || fail "no AT-SPI bindings for $python"
  local launcher="" candidate
  for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && launcher=$candidate && break
  done
  [ -n "$launcher" ] || fail "no at-spi-bus-launcher"

  # A session bus of our own; setsid makes it lead a process group that also holds whatever it starts.
  exec 4>"$work/session-bus"
  setsid dbus-daemon --session --nofork --address="unix:path=$work/session" --print-address=4 \
    >"$work/dbus.log" 2>&1 &
  track_group $!
  exec 4>&-
  wait_for "$hang_guard" test -s "$work/session-bus" || fail "the session bus did not start"
  DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/session-bus")
  export DBUS_SESSION_BUS_ADDRESS

  # The accessibility bus; the registry daemon is started on it when the first client asks. Asking
  # the launcher itself before it holds its name would start a second one through the session bus.
  setsid "$launcher" --launch-immediately >"$work/at-spi.log" 2>&1 &
  track_group $!
  a11y_bus_owned() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q 'boolean true'
  }
  wait_for "$hang_guard" a11y_bus_owned || fail "the accessibility bus did not start"
}

# Starts openbox on the session's X server and waits until it manages windows.
start_openbox() {
  command -v openbox >/dev/null || fail "no openbox (scripts/install-deps.sh installs it)"
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  track_pid $!
  wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
  wait_for "$hang_guard" wm_running || fail "openbox did not start"
}

# Makes Qt programs started after it take two presses up to 30 s apart as a double-click, so that a
# double-click of xdotool holds on a loaded machine however late its second press comes: Qt's KDE
# theme reads the interval from kdeglobals. Each double-click of the tests completes one, and the
# press after it starts afresh. After XDG_CONFIG_HOME is set.
long_double_clicks() {
  mkdir -p "$XDG_CONFIG_HOME"
  printf '[KDE]\nDoubleClickInterval=30000\n' >"$XDG_CONFIG_HOME/kdeglobals"
  # The theme would say on stderr that it finds no session bus to follow setting changes on.
  export QT_QPA_PLATFORMTHEME=kde KDE_SESSION_VERSION=5 QT_LOGGING_RULES=qt.qpa.theme.dbus=false
}

# Starts $work/orvane on the session's X server in the Japanese locale, its output in $work/LOG,
# as $strip_pid.
start_strip() {  # log
  QT_QPA_PLATFORM=xcb LANG=ja_JP.UTF-8 LC_ALL= "$work/orvane" >"$work/$1" 2>&1 &
  strip_pid=$!
  track_pid "$strip_pid"
}

viewable() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
# The viewable window of exactly that title among those of the process $strip_pid.
find_window() {  # title
  local id
  for id in $(xdotool search --pid "$strip_pid" 2>/dev/null); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && viewable "$id" && echo "$id" && return 0
  done
  return 1
}
# Whether the window manager has framed the window.
managed() { xprop -id "$1" _NET_FRAME_EXTENTS | grep -q =; }
# The window's top-left corner on the screen, as "x y".
place() { xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} END{print x" "y}'; }
