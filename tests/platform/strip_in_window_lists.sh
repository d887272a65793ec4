#!/usr/bin/env bash
# What panels, pagers and switchers read of the real strip under an EWMH window manager (openbox):
# it asks to be left out of the taskbar and the pager, its class is orvane/Orvane whatever the
# program file is called, and its title is "Orvane"; a second start that raises it keeps all that.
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
echo "strip in window lists: 1 passed, 0 failed"
