#!/usr/bin/env bash
# The real strip under a window manager (openbox), ended in every way a desktop ends a program after
# the user changed its colour, its info mode and its place: the window manager's close (wmctrl -c,
# Alt+F4), SIGTERM, SIGHUP, SIGINT, several signals at once, the session's end through a session
# manager, its X client killed and the X server killed. Each time the settings file then holds the
# changes; a SIGPIPE before a close ends nothing. A first run closed untouched comes back navy; a second start is ended by a signal at once.
# Usage: strip_endings.sh PATH/TO/orvane PATH/TO/session_manager
set -euo pipefail  # before anything else: a missing harness must stop the script
source "$(dirname "$0")/../xvfb_session.sh"
program=$1
session_manager=$2

command -v wmctrl >/dev/null || fail "no wmctrl (scripts/install-deps.sh installs it)"
export HOME="$work" XDG_RUNTIME_DIR="$work" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
long_double_clicks
cp "$program" "$work/orvane"

start_desktop() {
  start_xvfb
  xvfb_pid=${session_started[-1]}
  start_openbox
}

# Starts the strip and waits until the window manager manages it, as $window.
start_managed_strip() {  # log
  start_strip "$1"
  wait_for "$hang_guard" find_window Orvane || fail "$1: no strip window"
  window=$(find_window Orvane)
  wait_for "$hang_guard" managed "$window" || fail "$1: the window manager does not manage the strip"
}

# The colour of the strip's background between the clock and the info panel, as "R,G,B".
colour() {
  xwd -id "$window" -silent | convert xwd:- -crop 1x1+230+2 -depth 8 txt:- | grep -o '#[0-9A-Fa-f]\{6\}' |
    sed 's/#\(..\)\(..\)\(..\)/\1 \2 \3/' | { read -r r g b; echo "$((16#$r)),$((16#$g)),$((16#$b))"; }
}

ended() { ! kill -0 "$strip_pid" 2>/dev/null; }
# Waits for the strip's end; its exit status in $rc.
await_end() {  # name
  wait_for "$hang_guard" ended || fail "$1: the strip did not end"
  rc=0
  wait "$strip_pid" || rc=$?
}

# Changes the info mode (a double-click on the info panel: 0 becomes 1), the place and the colour (a
# double-click on the background); sets $expected to the settings file's first six fields. The new
# colour on the screen shows that the strip has taken everything before it.
change_strip() {
  local before x y
  read -r x y < <(place "$window")
  xdotool mousemove "$((x + 300))" "$((y + 6))" click --repeat 2 --delay 60 1
  xdotool windowmove "$window" 150 222
  at_place() { [ "$(place "$window")" = "150 222" ]; }
  wait_for "$hang_guard" at_place || fail "the strip did not move: $(place "$window")"
  before=$(colour)
  xdotool mousemove "$((150 + 230))" "$((222 + 2))" click --repeat 2 --delay 60 1
  recoloured() { [ "$(colour)" != "$before" ]; }
  wait_for "$hang_guard" recoloured || fail "a double-click on the background left the colour at $before"
  expected="$(colour),1,$((222 * 15)),$((150 * 15))"
}

expect_saved() {  # name
  local saved
  saved=$(cut -d, -f1-6 "$work/c_style.ini" 2>/dev/null || echo "(no file)")
  [ "$saved" = "$expected" ] || fail "$1: saved '$saved', not '$expected'"
}

# Starts the strip, changes it and ends it by the command; its exit status must then be `status`
# and the settings file must hold the changes.
ends_saving() {  # name status command...
  local name=$1 status=$2
  shift 2
  rm -f "$work/c_style.ini"
  start_managed_strip "$name.log"
  change_strip
  "$@"
  await_end "$name"
  [ "$rc" = "$status" ] || fail "$name: the strip exited with $rc, not $status"
  expect_saved "$name"
}

start_desktop

# A first run closed untouched saves the navy it showed, and the next start shows navy again.
start_managed_strip first.log
navy() { [ "$(colour)" = "0,0,128" ]; }
wait_for "$hang_guard" navy || fail "the first run is not navy: $(colour)"
wmctrl -i -c "$window"
await_end first
[ "$rc" = 0 ] || fail "the first run ended with $rc"
[ "$(cut -d, -f1-3 "$work/c_style.ini")" = "0,0,128" ] || fail "the first run saved $(cat "$work/c_style.ini")"
start_managed_strip restart.log
wait_for "$hang_guard" navy || fail "the restart after a first run shows $(colour), not navy"
wmctrl -i -c "$window"
await_end restart

# Alt+F4 goes to the window that has the focus; the strip must have it, in the X server and for the
# window manager, before the keys are pressed. Under load openbox now and then passes over the first
# Alt+F4 after the focus came (once in about 120 closes, the strip focused and active all the while),
# so the keys go again while the strip stays; a close that comes again changes nothing, the strip
# shuts down once.
alt_f4() {
  focused() {
    [ "$(xdotool getwindowfocus)" = "$window" ] && xprop -root _NET_ACTIVE_WINDOW | grep -q "$(printf '0x%x' "$window")\$"
  }
  xdotool windowactivate "$window"
  wait_for "$hang_guard" focused || fail "alt-f4: the strip never had the focus"
  closing() { ! viewable "$window" || ended; }
  local deadline=$((SECONDS + hang_guard))
  until xdotool key --clearmodifiers alt+F4 && wait_for 5 closing; do
    [ $SECONDS -lt $deadline ] || fail "alt-f4: the strip never closed"
  done
}
wm_close() { wmctrl -i -c "$window"; }
ends_saving wm-close 0 wm_close
ends_saving alt-f4 0 alt_f4
signal_strip() { kill "-$1" "$strip_pid"; }
ends_saving sigterm 0 signal_strip TERM
ends_saving sighup 0 signal_strip HUP
ends_saving sigint 0 signal_strip INT
# A broken pipe ends nothing (a write to an X server that went away raises one): the strip runs on,
# and the close after it saves. The signal is pending before the close is sent, so a strip that took
# it by default would be gone before it could read the close.
pipe_then_close() { kill -PIPE "$strip_pid" && wm_close; }
ends_saving sigpipe 0 pipe_then_close
# Signals that come while the strip is busy wait their turn: one shut-down, one save, exit 0.
several_signals() {
  kill -STOP "$strip_pid"
  kill -TERM "$strip_pid"
  kill -HUP "$strip_pid"
  kill -INT "$strip_pid"
  kill -CONT "$strip_pid"
}
ends_saving several-signals 0 several_signals
# The settings dialog open, its changes not yet confirmed: the strip ends all the same.
term_with_dialog() {
  read -r x y < <(place "$window")
  xdotool mousemove "$((x + 520))" "$((y + 6))" click 1
  wait_for "$hang_guard" find_window カスタム設定 || fail "no settings dialog"
  signal_strip TERM
}
ends_saving sigterm-with-dialog 0 term_with_dialog

# At logout a session manager first asks for a save: the strip saves and runs on, and a cancelled
# logout leaves it running. It asks not to be restarted (restart style 3, never): it keeps no session
# of its own. The session's end then shuts it down, saving the place it has moved to since.
mkfifo "$work/sm.in"
"$session_manager" <"$work/sm.in" >"$work/sm.out" 2>"$work/sm.log" &
track_pid $!
exec 4>"$work/sm.in"
said() { grep -qx "$1" "$work/sm.out"; }
wait_for "$hang_guard" grep -q '^SESSION_MANAGER=' "$work/sm.out" || fail "the session manager did not start"
SESSION_MANAGER=$(sed -n 's/^SESSION_MANAGER=//p' "$work/sm.out")
export SESSION_MANAGER
rm -f "$work/c_style.ini"
start_managed_strip session.log
wait_for "$hang_guard" said registered || fail "the strip did not register with the session manager"
change_strip
echo save >&4
wait_for "$hang_guard" said done || fail "the strip did not answer the session manager's save"
expect_saved logout-save
said "restart-style 3" || fail "the strip's restart style: $(grep restart-style "$work/sm.out" || echo none)"
echo cancel >&4
xdotool windowmove "$window" 400 300
moved_again() { [ "$(place "$window")" = "400 300" ]; }
wait_for "$hang_guard" moved_again || fail "the strip did not move: $(place "$window")"
kill -0 "$strip_pid" || fail "the strip ended at a cancelled logout"
echo die >&4
await_end session-end
[ "$rc" = 0 ] || fail "the session's end: the strip exited with $rc"
expected="${expected%,*,*},$((300 * 15)),$((400 * 15))"
expect_saved session-end
exec 4>&-
unset SESSION_MANAGER

# A second start waiting for a strip that does not answer (stopped) is not yet the strip: a signal
# ends it at once, by the signal's default action, rather than after its wait.
rm -f "$work/c_style.ini"
start_managed_strip stopped.log
kill -STOP "$strip_pid"
QT_QPA_PLATFORM=xcb "$work/orvane" >"$work/second.log" 2>&1 &
second=$!
track_pid "$second"
# Its connection to the X server made, it is past its start and waits.
connected() { grep -qx QXcbEventQueue /proc/"$second"/task/*/comm; }
wait_for "$hang_guard" connected || fail "the second start did not connect to the X server"
kill -TERM "$second"
status=0
wait "$second" || status=$?
[ "$status" = 143 ] || fail "a second start behind a stopped strip ended with $status at SIGTERM: $(cat "$work/second.log")"
grep -q "does not answer" "$work/second.log" && fail "a second start behind a stopped strip waited out its time"
kill -CONT "$strip_pid"
wm_close
await_end stopped

# The display lost: Qt ends the program with 1 when its X connection breaks. The strip saves what
# it last knew, its place included, without the display. First its client killed off the server
# (as xkill does), then the whole server gone.
kill_client() { xdotool windowkill "$window"; }
broken() { grep -q "X11 connection broke" "$work/$1.log" || fail "$1: the X connection did not break"; }
ends_saving client-killed 1 kill_client
broken client-killed
ends_saving server-killed 1 kill "$xvfb_pid"
broken server-killed

echo "strip endings: 1 passed, 0 failed"
