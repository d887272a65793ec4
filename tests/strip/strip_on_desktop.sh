#!/usr/bin/env bash
# The real strip on a desktop with a window manager (openbox): a saved place off every screen comes
# back onto the screen, and so does a place a screen shrunk at run time leaves out of reach; the strip
# is on every workspace; the settings dialog opens at its place however short the click, and
# minimising it hides neither it nor the strip; a second start leaves the one strip and ends with 0.
# Usage: strip_on_desktop.sh PATH/TO/orvane
set -euo pipefail  # before anything else: a missing harness must stop the script
source "$(dirname "$0")/../xvfb_session.sh"
program=$1

command -v xrandr >/dev/null || fail "no xrandr (scripts/install-deps.sh installs it)"

start_xvfb
export HOME="$work" XDG_RUNTIME_DIR="$work" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
# The screen as a small laptop's, 1280 x 800: the server's RandR takes a mode of that size.
screen_size() {  # width height: the screen becomes that size
  xrandr --newmode "$1x$2" 60 "$1" "$(($1 + 8))" "$(($1 + 16))" "$(($1 + 24))" "$2" "$(($2 + 2))" "$(($2 + 4))" \
    "$(($2 + 6))" 2>/dev/null || true
  xrandr --addmode screen "$1x$2" 2>/dev/null || true
  xrandr --output screen --mode "$1x$2" && xrandr --fb "$1x$2"
}
screen_size 1280 800

start_openbox

# Saved by a strip on a far wider screen: left 200000 twips, 13333 pixels.
cp "$program" "$work/orvane"
printf '0,0,128,0,4725,200000,0,0,1,0,0\r\n' >"$work/c_style.ini"
start_strip orvane.log

wait_for "$hang_guard" find_window Orvane || fail "no strip window"
window=$(find_window Orvane)
wait_for "$hang_guard" managed "$window" || fail "the window manager does not manage the strip"

# Whole on the screen, as near the saved place as that allows: the right edge at the screen's.
[ "$(place "$window")" = "743 315" ] || fail "the strip from a place off the screen is at $(place "$window"), not 743 315"

xprop -id "$window" _NET_WM_DESKTOP | grep -q '= 4294967295$' ||
  fail "not on every workspace: $(xprop -id "$window" _NET_WM_DESKTOP)"

# The settings button (cmd_Trans at 518, 2) pressed and released at once, as a tap on a touchpad:
# the dialog's frame opens at the strip's left + 2000 twips and 0.8 of its top, every time.
read -r x1 y1 < <(place "$window")
frame_place() {  # the dialog's frame, its client's place less the frame's left and top
  local left top
  read -r left _ top _ < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  read -r cx cy < <(place "$1")
  echo "$((cx - left)) $((cy - top))"
}
# Esc closes the dialog once it has the focus, which a click on it (between its check boxes) gives:
# openbox hands it over only after the click, and a key sent before would go to the window that had
# it. Openbox passes over a click that comes just as it brings a minimised window back, so the click
# is made again until the dialog has the focus.
close_dialog_with_escape() {  # when
  clicked_into() {
    xdotool mousemove --window "$dialog" 100 80 click 1
    [ "$(xdotool getwindowfocus)" = "$dialog" ]
  }
  wait_for "$hang_guard" clicked_into || fail "$1: the dialog never had the focus"
  xdotool key Escape
  gone() { ! viewable "$dialog"; }
  wait_for "$hang_guard" gone || fail "$1: Esc did not close the dialog"
}
designed="$(((x1 * 15 + 2000 + 7) / 15)) $(((y1 * 15 * 4 / 5 + 7) / 15))"
for try in 1 2 3 4; do
  xdotool mousemove "$((x1 + 520))" "$((y1 + 6))" mousedown 1 mouseup 1
  wait_for "$hang_guard" find_window カスタム設定 || fail "no settings dialog at try $try"
  dialog=$(find_window カスタム設定)
  wait_for "$hang_guard" managed "$dialog" || fail "the window manager does not manage the dialog"
  [ "$(frame_place "$dialog")" = "$designed" ] || fail "try $try: the dialog at $(frame_place "$dialog"), not $designed"
  [ $try -lt 4 ] && close_dialog_with_escape "try $try"
done

# Openbox offers to minimise any window; the dialog comes back at once, and the strip with it. Openbox
# unmaps what it minimises: the dialog's events show it was gone before it is seen again. A property
# set before tells when xev hears the dialog.
stdbuf -oL xev -id "$dialog" -event structure -event property >"$work/dialog-events" 2>&1 &
track_pid $!
xev_listens() {
  xprop -id "$dialog" -f ORVANE_TEST_MARK 8s -set ORVANE_TEST_MARK x
  grep -q 'atom 0x[0-9a-f]* (ORVANE_TEST_MARK)' "$work/dialog-events"
}
wait_for "$hang_guard" xev_listens || fail "xev does not hear the dialog: $(cat "$work/dialog-events")"
xdotool windowminimize "$dialog"
wait_for "$hang_guard" grep -q UnmapNotify "$work/dialog-events" || fail "openbox did not minimise the dialog"
wait_for "$hang_guard" viewable "$dialog" || fail "the minimised dialog stays hidden"
wait_for "$hang_guard" viewable "$window" || fail "minimising the dialog hid the strip"
close_dialog_with_escape "after minimising"
viewable "$window" || fail "the strip is hidden after the dialog closed"

# A second start with the same settings file: the running strip comes to the front, the second one
# ends with 0 and no window of its own.
QT_QPA_PLATFORM=xcb "$work/orvane" >"$work/second.log" 2>&1 &
second=$!
track_pid "$second"
ended() { ! kill -0 "$second" 2>/dev/null; }
wait_for "$hang_guard" ended || fail "the second start did not end"
wait "$second" || fail "the second start ended with status $?"
strips=$(xdotool search --name '^Orvane$' 2>/dev/null | while read -r id; do viewable "$id" && echo "$id"; done | wc -l)
[ "$strips" = 1 ] || fail "$strips strips on the screen"

# The screen shrinks under the strip: it moves whole onto what is left, and that place is saved.
screen_size 640 480
moved_in() { [ "$(place "$window")" = "103 315" ]; }
wait_for "$hang_guard" moved_in || fail "after the screen shrank the strip is at $(place "$window"), not 103 315"
xdotool mousemove 631 321 click 1  # cmd_Action at 526, 2
strip_ended() { ! kill -0 "$strip_pid" 2>/dev/null; }
wait_for "$hang_guard" strip_ended || fail "the close button did not end the program"
saved=$(cut -d, -f5,6 "$work/c_style.ini")
[ "$saved" = "4725,1545" ] || fail "saved the place as top,left '$saved', not 4725,1545"
echo "strip on a desktop: 1 passed, 0 failed"
