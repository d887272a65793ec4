#!/usr/bin/env bash
# The real strip on an X server with a window manager (openbox), which has a move of its own for the
# left button: a drag on the background keeps the pressed point under the pointer, a double-click
# there with the primary button still changes its colour (read off the screen) without moving it and
# one with the right or middle button changes nothing, "always on top" ticked in the
# settings dialog while the strip is shown puts it in the window manager's top band where it stands,
# and the close button saves the place where the strip really is.
# Usage: strip_under_wm.sh PATH/TO/orvane
set -euo pipefail  # before anything else: a missing harness must stop the script
source "$(dirname "$0")/../xvfb_session.sh"
program=$1


start_xvfb
# The window manager and the strip keep whatever they write in here.
export HOME="$work" XDG_RUNTIME_DIR="$work" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
long_double_clicks

start_openbox

# A folder of its own without c_style.ini: the strip starts as designed and keeps its settings there.
cp "$program" "$work/orvane"
start_strip orvane.log

wait_for "$hang_guard" find_window Orvane || fail "no strip window"
window=$(find_window Orvane)
# Nothing is pressed before the window manager has framed the strip.
wait_for "$hang_guard" managed "$window" || fail "the window manager does not manage the strip"

# The colour of the strip at x, y of its own, off the screen.
colour() {
  xwd -id "$window" -silent | convert xwd:- -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-Fa-f]\{6\}'
}
# The background between the clock and the info panel, above the gradient lines.
bg_x=230
bg_y=2
shows() { [ "$(colour $bg_x $bg_y)" = "$1" ]; }
wait_for "$hang_guard" shows '#000080' || fail "the strip does not show its navy background"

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
wait_for "$hang_guard" moved || fail "a left drag from $x0 $y0 left the strip at $(place "$window")"
read -r x1 y1 < <(place "$window")
[ "$x1 $y1" = "$((x0 + 60)) $((y0 + 48))" ] || fail "the strip slipped from under the mouse: $x1 $y1, not $((x0 + 60)) $((y0 + 48))"

# A drag in 1-pixel steps keeps the pressed point under the pointer all the way.
px=$((x1 + bg_x))
py=$((y1 + bg_y))
xdotool mousemove "$px" "$py" mousedown 1
for step in $(seq 1 30); do
  xdotool mousemove "$((px + step))" "$((py + step / 3))"
  if [ $((step % 10)) = 0 ]; then
    under() { [ "$(place "$window")" = "$((x1 + step)) $((y1 + step / 3))" ]; }
    wait_for "$hang_guard" under || { xdotool mouseup 1; fail "at step $step the strip is at $(place "$window")"; }
  fi
done
xdotool mouseup 1
read -r x1 y1 < <(place "$window")

# A double-click on the background with the primary button changes the colour; with the right or the
# middle button it changes nothing, nor does one on the clock or the info panel. None moves the strip.
before=""
changed() { [ "$(colour $bg_x $bg_y)" != "$before" ]; }
before=$(colour $bg_x $bg_y)
xdotool mousemove "$((x1 + bg_x))" "$((y1 + bg_y))" click --repeat 2 --delay 60 1
wait_for "$hang_guard" changed || fail "a double-click with button 1 left the colour at $before"
[ "$(place "$window")" = "$x1 $y1" ] || fail "a double-click with button 1 moved the strip to $(place "$window")"
before=$(colour $bg_x $bg_y)
for button in 3 2; do
  for at in $bg_x 50 300; do
    xdotool mousemove "$((x1 + at))" "$((y1 + bg_y))" click --repeat 2 --delay 60 "$button"
  done
done
[ "$(colour $bg_x $bg_y)" = "$before" ] || fail "a right or middle double-click changed the colour"
[ "$(place "$window")" = "$x1 $y1" ] || fail "a right or middle double-click moved the strip"

# Always on top, set while the strip is shown: the settings button (cmd_Trans at 518, 2), then in the
# dialog "常に手前に表示する" (chk_DispTop at 10, 96) and 設定 (cmdAction at 138, 44).
xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE && fail "the strip is on top before it was asked to be"
xdotool mousemove "$((x1 + 520))" "$((y1 + 6))" click 1
wait_for "$hang_guard" find_window カスタム設定 || fail "no settings dialog"
dialog=$(find_window カスタム設定)
xdotool mousemove --window "$dialog" 20 106 click 1
xdotool mousemove --window "$dialog" 168 53 click 1
gone() { ! viewable "$dialog"; }
wait_for "$hang_guard" gone || fail "the settings dialog did not close"
above() { xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
wait_for "$hang_guard" above || fail "the strip is not on top: $(xprop -id "$window" _NET_WM_STATE)"
viewable "$window" || fail "the strip was hidden"
[ "$(place "$window")" = "$x1 $y1" ] || fail "going on top moved the strip to $(place "$window")"

# The close button (cmd_Action at 526, 2) saves where the strip is, in twips, and ends the program.
xdotool mousemove "$((x1 + 528))" "$((y1 + 6))" click 1
ended() { ! kill -0 "$strip_pid" 2>/dev/null; }
wait_for "$hang_guard" ended || fail "the close button did not end the program"
saved=$(cut -d, -f5,6 "$work/c_style.ini" 2>/dev/null || true)
[ "$saved" = "$((y1 * 15)),$((x1 * 15))" ] || fail "saved the place as top,left '$saved', not $((y1 * 15)),$((x1 * 15))"
# The info mode (fourth field) and the CPU mode (seventh) are as they started: no other button's
# double-click on a panel stepped them.
modes=$(cut -d, -f4,7 "$work/c_style.ini")
[ "$modes" = "0,0" ] || fail "info mode and CPU mode saved as '$modes', not 0,0"
echo "strip under a window manager: 1 passed, 0 failed"
