#!/usr/bin/env bash
# The real strip under openbox on a screen narrower than itself, 320 x 200: a first run, and a saved
# place that does not show both buttons, put the strip's right edge on the screen's right edge; a
# saved place that shows both buttons stays. Each time the close button is on the screen, and a
# click on it saves the place the strip has.
# Usage: strip_narrow_screen.sh PATH/TO/orvane
set -euo pipefail  # before anything else: a missing harness must stop the script
source "$(dirname "$0")/../xvfb_session.sh"
program=$1

start_xvfb 320x200
export HOME="$work" XDG_RUNTIME_DIR="$work" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
start_openbox
cp "$program" "$work/orvane"

passed=0
# The strip started from the settings line given (none: a first run) stands at x y, where an x of
# "right" puts its right edge on the screen's; its close button (cmd_Action, 526 to 532 across, 2 to
# 13 down) saves that place as the file's top and left.
starts_at() {  # "x y" [settings line]
  local what=${2:-a first run} x y width saved
  rm -f "$work/c_style.ini"
  [ -z "${2:-}" ] || printf '%s\r\n' "$2" >"$work/c_style.ini"
  start_strip orvane.log
  wait_for "$hang_guard" find_window Orvane || fail "$what: no strip window"
  window=$(find_window Orvane)
  wait_for "$hang_guard" managed "$window" || fail "$what: the window manager does not manage the strip"
  read -r x y <<<"$1"
  width=$(xwininfo -id "$window" | awk '/Width:/{print $NF}')
  [ "$x" != right ] || x=$((320 - width))
  [ "$(place "$window")" = "$x $y" ] || fail "$what: the strip, $width wide, is at $(place "$window"), not $x $y"
  xdotool mousemove "$((x + 529))" "$((y + 6))" click 1
  ended() { ! kill -0 "$strip_pid" 2>/dev/null; }
  wait_for "$hang_guard" ended || fail "$what: a click at the close button's place did not end the strip"
  saved=$(cut -d, -f5,6 "$work/c_style.ini" | tr -d '\r')
  [ "$saved" = "$((y * 15)),$((x * 15))" ] || fail "$what: saved top and left $saved, not $((y * 15)),$((x * 15))"
  passed=$((passed + 1))
}

starts_at "right 187"
# Saved left and top in twips, 15 to the pixel.
starts_at "-300 50" "0,0,128,0,750,-4500,0,0,1,0,0"   # both buttons shown
starts_at "-212 50" "0,0,128,0,750,-3180,0,0,1,0,0"   # both shown, the close button at the right edge
starts_at "right 50" "0,0,128,0,750,-3120,0,0,1,0,0"   # the settings button alone shown
starts_at "right 50" "0,0,128,0,750,-1500,0,0,1,0,0"   # neither shown
starts_at "right 187" "0,0,128,0,4725,3015,0,0,1,0,0"  # the first run's place, saved on a wide screen
echo "strip on a narrow screen: $passed passed, 0 failed"
