#!/usr/bin/env bash
# The real strip on an X server of its own: it comes up at its design place and size without a
# settings file, as a tool window (no taskbar button), ticks, follows a drag, and its close button
# ends it, having printed nothing, also when a file-size limit fails its save.
# Usage: strip_on_xvfb.sh PATH/TO/orvane OUTPUT_FOLDER (the screenshots go there).
set -euo pipefail  # before anything else: a missing harness must stop the script
source "$(dirname "$0")/../xvfb_session.sh"
program=$1
out=$2

# A folder of its own without c_style.ini: the program keeps its settings beside itself.
cp "$program" "$work/orvane"

start_xvfb
# A home of its own too: the per-user settings file and the instance guard go there.
mkdir "$work/home"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache"

# Where no XDG_RUNTIME_DIR is set (cron, ssh, a bare X session), as everywhere: a run that goes well
# prints nothing. In a locale every system has, so that Qt has no missing one to tell of.
unset XDG_RUNTIME_DIR
QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LC_ALL= "$work/orvane" >"$work/orvane.log" 2>&1 &
strip_pid=$!
track_pid "$strip_pid"
export XDG_RUNTIME_DIR="$work"
wait_for "$hang_guard" find_window Orvane || fail "no strip window"
window=$(find_window Orvane)

info=$(xwininfo -id "$window")
geometry=$(echo "$info" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width:/{w=$NF} /Height:/{h=$NF} END{print x","y","w","h}')
[ "$geometry" = "201,315,534,13" ] || fail "geometry $geometry, not 201,315,534,13"
xprop -id "$window" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_UTILITY || fail "not a utility window"
xprop -id "$window" WM_TRANSIENT_FOR | grep -q 'window id' || fail "not transient for the client leader"

shot() { xwd -id "$window" -silent | convert xwd:- "$1"; }
# The first tick comes within a second; wait for the picture to change from the loading texts and
# then again, a tick later.
shot "$work/loading.png"
changes=0
previous="$work/loading.png"
ticked_twice() {
  shot "$work/now.png"
  if [ "$(compare -metric AE "$previous" "$work/now.png" null: 2>&1 || true)" != "0" ]; then
    changes=$((changes + 1))
    cp "$work/now.png" "$work/tick$changes.png"
    previous="$work/tick$changes.png"
  fi
  [ $changes -ge 2 ]
}
wait_for "$hang_guard" ticked_twice || true
[ $changes -ge 2 ] || fail "the strip did not tick"
cp "$work/tick2.png" "$out/strip_xvfb.png"
convert "$work/tick2.png" -scale 400% "$out/strip_xvfb_x4.png"

# The strip's place as "x,y".
strip_place() { place "$window" | tr ' ' ,; }
# A bare X server has no window manager to move the strip: it follows the mouse itself, for the
# right button as for the left.
drag() {  # button, from x y, to x y, expected place
  xdotool mousemove "$2" "$3" mousedown "$1" mousemove "$4" "$5"
  at() { [ "$(strip_place)" = "$1" ]; }
  wait_for "$hang_guard" at "$6" || { xdotool mouseup "$1"; fail "drag with button $1: strip at $(strip_place), not $6"; }
  xdotool mouseup "$1"
}
drag 3 431 317 471 347 241,345
drag 1 471 347 451 337 221,335
# In 1-pixel steps, with every button, the pressed point stays under the pointer all the way.
for button in 1 2 3; do
  read -r sx sy < <(place "$window")
  xdotool mousemove "$((sx + 230))" "$((sy + 2))" mousedown "$button"
  for step in $(seq 1 12); do
    xdotool mousemove "$((sx + 230 + step))" "$((sy + 2 + step / 2))"
  done
  wait_for "$hang_guard" at "$((sx + 12)),$((sy + 6))" ||
    { xdotool mouseup "$button"; fail "1-pixel drag with button $button: strip at $(strip_place)"; }
  xdotool mouseup "$button"
done

ended() { ! kill -0 "$strip_pid" 2>/dev/null; }
# The close button (cmd_Action, 6 x 11 pixels at 526, 2 of the strip) ends the program and writes the settings.
read -r x y < <(place "$window")
xdotool mousemove "$((x + 528))" "$((y + 7))" click 1
wait_for "$hang_guard" ended || fail "the close button did not end the program"
wait "$strip_pid" || fail "the program ended with status $?"
[ -f "$work/c_style.ini" ] || fail "no settings file written at shut-down"
[ ! -s "$work/orvane.log" ] || fail "a run that went well printed: $(cat "$work/orvane.log")"

# Again under a file-size limit of 0 bytes: the save at the close button fails, the program still
# ends normally, and the file keeps the line the first run saved (the per-user fallback fails the
# same way). Start-up first clears away the temporary file of a save that a kill cut off, and only
# that: the user's own copies of the file stay.
cp "$work/c_style.ini" "$work/saved.ini"
printf '0,0' >"$work/.c_style.ini.orvane-Ab3xY9"
users_copies=(c_style.ini.backup c_style.ini.before c_style.ini.sample c_style.ini.orig01 c_style.ini.bak001
  c_style.ini.202612 c_style.ini.Ab3xY9)
for copy in "${users_copies[@]}"; do printf 'kept' >"$work/$copy"; done
(ulimit -f 0 && QT_QPA_PLATFORM=xcb LANG=ja_JP.UTF-8 LC_ALL= exec "$work/orvane") >"$work/limited.log" 2>&1 &
strip_pid=$!
track_pid "$strip_pid"
wait_for "$hang_guard" find_window Orvane || fail "no strip window under the file-size limit"
window=$(find_window Orvane)
[ ! -e "$work/.c_style.ini.orvane-Ab3xY9" ] || fail "the leftover of an interrupted save is still there"
for copy in "${users_copies[@]}"; do
  [ "$(cat "$work/$copy")" = kept ] || fail "start-up removed the user's $copy"
done
read -r x y < <(place "$window")
xdotool mousemove "$((x + 528))" "$((y + 7))" click 1
wait_for "$hang_guard" ended || fail "the close button did not end the program under the file-size limit"
wait "$strip_pid" || fail "under the file-size limit the program ended with status $?"
cmp -s "$work/c_style.ini" "$work/saved.ini" || fail "a failed save changed the settings file: $(cat "$work/c_style.ini")"
[ -z "$(find "$work" -maxdepth 1 -name '.c_style.ini.*')" ] || fail "a failed save left files: $(ls -A "$work")"
[ ! -e "$work/home/.config/orvane/c_style.ini" ] || fail "the failed save wrote the per-user file"
echo "strip on Xvfb: 1 passed, 0 failed"
