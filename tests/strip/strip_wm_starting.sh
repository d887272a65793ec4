#!/usr/bin/env bash
# The real strip shown while openbox is still starting: openbox has taken the screen (it redirects
# map requests) but is held before its event loop. Once it runs on, it frames the strip; left alone,
# it would sit on the map request it had already read.
# Usage: strip_wm_starting.sh PATH/TO/orvane
set -euo pipefail  # before anything else: a missing harness must stop the script
source "$(dirname "$0")/../xvfb_session.sh"
program=$1

start_xvfb
export HOME="$work" XDG_RUNTIME_DIR="$work" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"

command -v openbox >/dev/null || fail "no openbox (scripts/install-deps.sh installs it)"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
openbox_pid=$!
track_pid "$openbox_pid"
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
# Held at the first sign that it redirects, before it has gone through the windows there are.
until wm_running 2>/dev/null; do
  kill -0 "$openbox_pid" 2>/dev/null || fail "openbox did not start"
done
kill -STOP "$openbox_pid"

cp "$program" "$work/orvane"
start_strip orvane.log
# The strip has asked for its map once its window carries the hints it sets as it is shown.
asked() {
  local id
  for id in $(xdotool search --pid "$strip_pid" --name '^Orvane$' 2>/dev/null); do
    xprop -id "$id" _NET_WM_DESKTOP | grep -q = && return 0
  done
  return 1
}
wait_for "$hang_guard" asked || { kill -CONT "$openbox_pid"; fail "the strip never showed its window"; }
# An openbox that ended meanwhile, held or not, says why in its log and its status.
if ! kill -CONT "$openbox_pid" 2>/dev/null; then
  status=0
  wait "$openbox_pid" || status=$?
  fail "openbox ended with status $status while it was held"
fi

wait_for "$hang_guard" find_window Orvane || fail "no strip window: the window manager never mapped it"
window=$(find_window Orvane)
wait_for "$hang_guard" managed "$window" || fail "the window manager does not manage the strip"
echo "PASS: the strip is framed by a window manager that was starting as it showed"
