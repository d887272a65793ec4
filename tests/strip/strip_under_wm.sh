#!/usr/bin/env bash
# The real strip on an X server with a window manager (openbox), which has a move of its own for the
# left button: a left drag on the background moves the strip, a double-click there with any button
# still changes its colour (read off the screen) without moving it, "always on top" ticked in the
# settings dialog while the strip is shown puts it in the window manager's top band where it stands,
# and the close button saves the place where the strip really is.
# Usage: strip_under_wm.sh PATH/TO/orvane
set -euo pipefail  # before anything else: a missing harness must stop the script
source "$(dirname "$0")/../xvfb_session.sh"
program=$1

command -v openbox >/dev/null || fail "no openbox (scripts/install-deps.sh installs it)"

start_xvfb
# The window manager and the strip keep whatever they write in here.
export HOME="$work" XDG_RUNTIME_DIR="$work" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
track_pid $!
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
wait_for 10 wm_running || fail "openbox did not start"

# A folder of its own without c_style.ini: the strip starts as designed and keeps its settings there.
cp "$program" "$work/orvane"
QT_QPA_PLATFORM=xcb LANG=ja_JP.UTF-8 LC_ALL= "$work/orvane" >"$work/orvane.log" 2>&1 &
strip_pid=$!
track_pid "$strip_pid"

viewable() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
find_window() {  # title: the strip's viewable window of exactly that title
  local id
  for id in $(xdotool search --pid "$strip_pid" 2>/dev/null); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && viewable "$id" && echo "$id" && return 0
  done
  return 1
}
wait_for 20 find_window Form1 || fail "no strip window"
window=$(find_window Form1)
# Nothing is pressed before the window manager has framed the strip.
managed() { xprop -id "$window" _NET_FRAME_EXTENTS | grep -q =; }
wait_for 10 managed || fail "the window manager does not manage the strip"

place() { xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} END{print x" "y}'; }
# The colour of the strip at x, y of its own, off the screen.
colour() {
  xwd -id "$window" -silent | convert xwd:- -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-Fa-f]\{6\}'
}
# The background between the clock and the info panel, above the gradient lines.
bg_x=230
bg_y=2
shows() { [ "$(colour $bg_x $bg_y)" = "$1" ]; }
wait_for 10 shows '#000080' || fail "the strip does not show its navy background"

# A left drag on the background, in steps as a hand makes it: the window manager moves the strip.
read -r x0 y0 < <(place "$window")
px=$((x0 + bg_x))
py=$((y0 + bg_y))
xdotool mousemove "$px" "$py" mousedown 1
for step in 1 2 3 4 5 6; do
  xdotool mousemove "$((px + 10 * step))" "$((py + 8 * step))"
  sleep 0.05
done
xdotool mouseup 1
moved() { read -r x y < <(place "$window"); [ "$x" -gt "$((x0 + 20))" ] && [ "$y" -gt "$((y0 + 16))" ]; }
wait_for 5 moved || fail "a left drag from $x0 $y0 left the strip at $(place "$window")"
read -r x1 y1 < <(place "$window")
[ "$x1" -le "$((x0 + 60))" ] && [ "$y1" -le "$((y0 + 48))" ] || fail "the strip went further than the mouse: $x1 $y1"

# A double-click on the background with each button changes the colour and leaves the strip where it is.
before=""
changed() { [ "$(colour $bg_x $bg_y)" != "$before" ]; }
for button in 1 3 2; do
  before=$(colour $bg_x $bg_y)
  xdotool mousemove "$((x1 + bg_x))" "$((y1 + bg_y))" click --repeat 2 --delay 60 "$button"
  wait_for 5 changed || fail "a double-click with button $button left the colour at $before"
  [ "$(place "$window")" = "$x1 $y1" ] || fail "a double-click with button $button moved the strip to $(place "$window")"
done

# Always on top, set while the strip is shown: the settings button (cmd_Trans at 518, 2), then in the
# dialog "常に手前に表示する" (chk_DispTop at 10, 96) and 設定 (cmdAction at 138, 44).
xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE && fail "the strip is on top before it was asked to be"
xdotool mousemove "$((x1 + 520))" "$((y1 + 6))" click 1
wait_for 10 find_window カスタム設定 || fail "no settings dialog"
dialog=$(find_window カスタム設定)
xdotool mousemove --window "$dialog" 20 106 click 1
xdotool mousemove --window "$dialog" 168 53 click 1
gone() { ! viewable "$dialog"; }
wait_for 10 gone || fail "the settings dialog did not close"
above() { xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
wait_for 10 above || fail "the strip is not on top: $(xprop -id "$window" _NET_WM_STATE)"
viewable "$window" || fail "the strip was hidden"
[ "$(place "$window")" = "$x1 $y1" ] || fail "going on top moved the strip to $(place "$window")"

# The close button (cmd_Action at 526, 2) saves where the strip is, in twips, and ends the program.
xdotool mousemove "$((x1 + 528))" "$((y1 + 6))" click 1
ended() { ! kill -0 "$strip_pid" 2>/dev/null; }
wait_for 10 ended || fail "the close button did not end the program"
saved=$(cut -d, -f5,6 "$work/c_style.ini" 2>/dev/null || true)
[ "$saved" = "$((y1 * 15)),$((x1 * 15))" ] || fail "saved the place as top,left '$saved', not $((y1 * 15)),$((x1 * 15))"
echo "strip under a window manager: 1 passed, 0 failed"
