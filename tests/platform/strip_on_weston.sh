#!/usr/bin/env bash
# The real strip in a Wayland session: Weston with XWayland, on an X server of its own that gives it
# a screen, a pointer and a keyboard and nothing else. The strip chooses X11 itself, shows through
# XWayland at its saved place (read off Weston's own screenshot, and off the X server), takes a
# double-click and a drag from Weston's pointer and closes from its x button with its settings, and
# the place it was dragged to, saved. Skips (status 77) where Weston cannot run here.
# Usage: strip_on_weston.sh PATH/TO/orvane
set -euo pipefail  # before anything else: a missing harness must stop the script
source "$(dirname "$0")/../xvfb_session.sh"
program=$1

skip() { echo "SKIP: $*"; exit 77; }
for command in weston Xwayland weston-screenshooter; do
  command -v "$command" >/dev/null || skip "no $command (scripts/install-deps.sh installs weston and xwayland)"
done

start_xvfb
host_display=$DISPLAY
runtime=$work/runtime
mkdir -m 700 "$runtime"
export HOME="$work" XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
long_double_clicks
cat >"$work/weston.ini" <<'INI'
[core]
xwayland=true
[shell]
panel-position=none
background-color=0xff404040
INI
# Pixman draws the screen that --debug lets weston-screenshooter read. Weston's window stands at the
# top-left corner of the X server's screen, so a pointer position is the same on both, and leaves
# room beside it where the pointer can leave and enter it.
weston --config="$work/weston.ini" --backend=x11-backend.so --use-pixman --debug --socket=wayland-orvane \
  --width=1200 --height=960 --idle-time=0 --log="$work/weston.log" >"$work/weston-output.log" 2>&1 &
weston_pid=$!
track_pid "$weston_pid"
xwayland_display() { grep -o 'xserver listening on display :[0-9]*' "$work/weston.log" | grep -o '[0-9]*$'; }
if ! wait_for "$hang_guard" xwayland_display; then
  kill -0 "$weston_pid" 2>/dev/null || skip "weston does not run here: $(tail -n 1 "$work/weston.log" 2>/dev/null)"
  fail "weston started no XWayland within $hang_guard s"
fi
xwayland=":$(xwayland_display)"
export WAYLAND_DISPLAY=wayland-orvane XDG_SESSION_TYPE=wayland

# Saved at left 6000 and top 7500 twips, 400 and 500 pixels, in info mode 3.
cp "$program" "$work/orvane"
printf '0,0,128,3,7500,6000,0,0,1,0,0\r\n' >"$work/c_style.ini"
# As a desktop session starts it: no platform named, so the strip picks X11 itself.
(cd "$work" && DISPLAY=$xwayland exec env -u QT_QPA_PLATFORM LANG=C.UTF-8 LC_ALL= ./orvane >"$work/orvane.log" 2>&1) &
strip_pid=$!
track_pid "$strip_pid"
DISPLAY=$xwayland wait_for "$hang_guard" find_window Orvane || fail "no strip window on XWayland"

# Weston's screenshot shows the strip: its top row is the first row with a run of the strip's dark
# blue background about as wide as the strip, its left edge where that run begins.
strip_on_screen() {
  rm -rf "$work/shots" && mkdir "$work/shots"
  (cd "$work/shots" && timeout "$hang_guard" weston-screenshooter) || return 1
  convert "$work"/shots/*.png -depth 8 txt:- | awk -F'[ ,:]+' '
    /#000080/ { count[$2]++; if (!($2 in left) || $1 < left[$2]) left[$2] = $1 }
    END { for (y in count) if (count[y] > 400 && (top == "" || y + 0 < top + 0)) top = y
          if (top == "") exit 1; print left[top], top }' >"$work/strip-place"
}
wait_for "$hang_guard" strip_on_screen || fail "Weston's screen shows no strip"
read -r x y <"$work/strip-place"
# Weston's X window manager shows a tool window near the screen's corner, whatever its place.
[ "$x $y" = "400 500" ] || fail "Weston shows the strip at $x, $y, not at its saved place 400, 500"
window=$(DISPLAY=$xwayland find_window Orvane)
[ "$(DISPLAY=$xwayland place "$window")" = "400 500" ] ||
  fail "the X server has the strip at $(DISPLAY=$xwayland place "$window"), not where Weston shows it, 400, 500"

# A double-click on the information panel steps it from mode 3 to 4; a drag on the background
# between the panels moves the strip by as much as the pointer; the x button (at 526, 2 of the strip)
# closes it and saves. Each press waits until XWayland has the pointer over the strip, which it
# learns from Weston only after the move.
point_at_strip() {  # x y, in the strip's own pixels
  # Weston follows the pointer once it has entered its window. It tells XWayland of a jump also as
  # a relative motion, and XWayland loses the next press on a window that a jump entered; so the
  # pointer comes back beside the strip and then onto it a few pixels at a time, as a mouse moves.
  local step
  DISPLAY=$host_display xdotool mousemove 1270 1010 sleep 0.2 mousemove "$((x + $1))" "$((y + $2 + 24))"
  for ((step = 20; step >= 0; step -= 4)); do
    DISPLAY=$host_display xdotool mousemove "$((x + $1))" "$((y + $2 + step))"
  done
  pointer_there() {
    [ "$(DISPLAY=$xwayland xdotool getmouselocation | sed -n 's/.*window:\([0-9]*\).*/\1/p')" = "$window" ]
  }
  wait_for "$hang_guard" pointer_there || fail "XWayland never had the pointer over the strip at $1, $2"
}
press_on_strip() {  # x y clicks
  point_at_strip "$1" "$2"
  DISPLAY=$host_display xdotool click --repeat "$3" --delay 80 1
}
press_on_strip 300 6 2
# Weston takes the move over once the pointer has gone the drag distance; until then the pointer
# goes back and forth at the end of the drag, so that Weston sees it move there whenever it starts.
point_at_strip 230 5
DISPLAY=$host_display xdotool mousedown 1 mousemove "$((x + 240))" "$((y + 6))"
moved_along() {
  DISPLAY=$host_display xdotool mousemove "$((x + 299))" "$((y + 7))" mousemove "$((x + 300))" "$((y + 7))"
  strip_on_screen && [ "$(cat "$work/strip-place")" = "470 502" ]
}
wait_for "$hang_guard" moved_along || fail "a drag of 70, 2 from 400, 500 left the strip at $(cat "$work/strip-place")"
DISPLAY=$host_display xdotool mouseup 1
read -r x y <"$work/strip-place"
[ "$(DISPLAY=$xwayland place "$window")" = "470 502" ] ||
  fail "the X server has the dragged strip at $(DISPLAY=$xwayland place "$window"), not at 470, 502"
press_on_strip 528 7 1
strip_ended() { ! kill -0 "$strip_pid" 2>/dev/null; }
wait_for "$hang_guard" strip_ended || fail "the close button did not end the strip"
wait "$strip_pid" || fail "the strip ended with status $?"
IFS=, read -r -a saved <<<"$(tr -d '\r' <"$work/c_style.ini")"
[ ${#saved[@]} -eq 11 ] || fail "the saved settings are not eleven fields: $(cat "$work/c_style.ini")"
[ "${saved[3]}" = 4 ] || fail "saved info mode ${saved[3]}, not 4: the double-click did not reach the strip"
[ "${saved[4]},${saved[5]}" = 7530,7050 ] || fail "saved top and left ${saved[4]},${saved[5]}, not 7530,7050"
echo "strip on weston: 1 passed, 0 failed"
