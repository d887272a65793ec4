#!/usr/bin/env bash
# What panels, pagers and switchers read of the real strip under an EWMH window manager (openbox):
# it asks to be left out of the taskbar and the pager and to be on every workspace, its class is
# orvane/Orvane whatever the program file is called, and its title is "Orvane"; a second start that
# raises it keeps all that, and so does every start from a saved file (each combination of always
# on top, mini size, shadows and translucency) and a window manager that is replaced while it runs.
# Usage: strip_in_window_lists.sh PATH/TO/orvane
set -euo pipefail  # before anything else: a missing harness must stop the script
source "$(dirname "$0")/../xvfb_session.sh"
program=$1

start_xvfb
export HOME="$work" XDG_RUNTIME_DIR="$work" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
start_openbox

# Under another file name, so that the class cannot come from the program's name.
cp "$program" "$work/strip-under-another-name"
QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LC_ALL= "$work/strip-under-another-name" >"$work/strip.log" 2>&1 &
strip_pid=$!
track_pid "$strip_pid"
wait_for "$hang_guard" find_window Orvane || fail "no strip window titled Orvane"
window=$(find_window Orvane)
wait_for "$hang_guard" managed "$window" || fail "the window manager does not manage the strip"

check_window_lists() {  # when
  local states
  states=$(xprop -id "$window" _NET_WM_STATE)
  for hint in _NET_WM_STATE_SKIP_TASKBAR _NET_WM_STATE_SKIP_PAGER; do
    grep -q "$hint" <<<"$states" || fail "$1: no $hint in '$states'"
  done
  xprop -id "$window" _NET_WM_DESKTOP | grep -q '= 4294967295$' ||
    fail "$1: not on every workspace: $(xprop -id "$window" _NET_WM_DESKTOP)"
  [ "$(xprop -id "$window" WM_CLASS)" = 'WM_CLASS(STRING) = "orvane", "Orvane"' ] ||
    fail "$1: $(xprop -id "$window" WM_CLASS)"
  [ "$(xprop -id "$window" _NET_WM_NAME)" = '_NET_WM_NAME(UTF8_STRING) = "Orvane"' ] ||
    fail "$1: $(xprop -id "$window" _NET_WM_NAME)"
  [ "$(xprop -id "$window" WM_NAME)" = 'WM_NAME(STRING) = "Orvane"' ] || fail "$1: $(xprop -id "$window" WM_NAME)"
}
check_window_lists "at start"

# A second start brings the running strip to the front and ends.
QT_QPA_PLATFORM=xcb "$work/strip-under-another-name" >"$work/second.log" 2>&1 || fail "the second start failed"
check_window_lists "after a second start"
stop_strip() {
  kill -TERM "$strip_pid"
  ended() { ! kill -0 "$strip_pid" 2>/dev/null; }
  wait_for "$hang_guard" ended || fail "$1: the strip did not end"
  wait "$strip_pid" || fail "$1: the strip ended with $?"
}
stop_strip "the first run"

# The window manager reads what the strip asked for when it maps the window, and a new one reads it
# again from the window when it takes over.
openbox_replaced() {
  local before
  before=$(xprop -root _NET_SUPPORTING_WM_CHECK)
  openbox --sm-disable --replace >>"$work/openbox.log" 2>&1 &
  track_pid $!
  replaced() { xprop -root _NET_SUPPORTING_WM_CHECK | grep 'window id' | grep -vqF "$before"; }
  wait_for "$hang_guard" replaced || fail "openbox was not replaced"
  wait_for "$hang_guard" managed "$window" || fail "the new openbox does not manage the strip"
}
for top_most in 0 1; do
  for mini in 0 1; do
    for shadows in 0 1; do
      for alpha in 0 200; do
        combination="always on top $top_most, mini $mini, shadows $shadows, translucency $alpha"
        printf '0,0,128,0,4725,3015,0,%s,%s,%s,%s\r\n' "$alpha" "$shadows" "$mini" "$top_most" >"$work/c_style.ini"
        QT_QPA_PLATFORM=xcb "$work/strip-under-another-name" >"$work/strip.log" 2>&1 &
        strip_pid=$!
        track_pid "$strip_pid"
        wait_for "$hang_guard" find_window Orvane || fail "$combination: no strip window"
        window=$(find_window Orvane)
        wait_for "$hang_guard" managed "$window" || fail "$combination: the window manager does not manage the strip"
        if [ "$top_most" = 1 ]; then
          xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "$combination: not above"
        fi
        check_window_lists "$combination"
        if [ "$mini$shadows$alpha" = 010 ]; then
          openbox_replaced
          check_window_lists "$combination, after openbox --replace"
        fi
        stop_strip "$combination"
      done
    done
  done
done
echo "strip in window lists: 1 passed, 0 failed"
