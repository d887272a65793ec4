# The installed strip, started from a bin folder its user cannot write, on a real X server: it
# carries the program icon, closing it with its close button writes c_style.ini into the per-user
# folder, and the next start brings it back where it was moved to.
set -euo pipefail  # before anything else: a missing harness must stop the script
source "$(dirname "$0")/install_common.sh"

prefix=$work/prefix
install_into "$prefix"
chmod a-w "$prefix/bin"
chmod 755 "$work"
home=$work/home
mkdir -m 700 "$home" "$work/runtime"

# Root may write into any folder whatever its mode bits, and CI runs as root. So root runs the strip
# as nobody, who neither owns the bin folder nor has a write bit on it; anyone else runs it as
# themselves. Either way the check below is the one the strip makes, access(2) for writing.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  chown nobody:nogroup "$home" "$work/runtime"
fi
"${as_user[@]}" test -x "$prefix/bin/orvane" || fail "the strip's user cannot reach $prefix/bin/orvane"
"${as_user[@]}" test ! -w "$prefix/bin" || fail "the strip's user can write $prefix/bin"

start_xvfb

start_strip() { # log file
  "${as_user[@]}" env -i DISPLAY="$DISPLAY" HOME="$home" XDG_RUNTIME_DIR="$work/runtime" \
    PATH=/usr/bin:/bin LANG=C.UTF-8 QT_QPA_PLATFORM=xcb "$prefix/bin/orvane" >"$1" 2>&1 &
  strip_pid=$!
  track_pid "$strip_pid"
  shown_or_ended() {
    ! kill -0 "$strip_pid" 2>/dev/null ||
      { window=$(xdotool search --onlyvisible --pid "$strip_pid" | head -n 1) && [ -n "$window" ]; }
  }
  wait_for "$hang_guard" shown_or_ended || fail "the strip showed no window within $hang_guard s"
  kill -0 "$strip_pid" 2>/dev/null || fail "the strip ended before showing its window: $(cat "$1")"
}

position() { # prints "X Y" of the strip's window
  local WINDOW X Y WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$window")"
  echo "$X $Y"
}

wait_for_position() { # "X Y"
  at() { [ "$(position)" = "$1" ]; }
  wait_for "$hang_guard" at "$1" || fail "the strip is at $(position), not at $1"
}

# cmd_Action lies at 7890, 25 twips in the strip and is 90 x 165 twips (15 twips to a pixel).
close_with_button() { # log file
  local x y
  read -r x y <<<"$(position)"
  # No --sync: the second close finds the pointer already there, and --sync would wait for a move.
  xdotool mousemove $((x + 526 + 3)) $((y + 1 + 5)) click 1
  ended() { ! kill -0 "$strip_pid" 2>/dev/null; }
  wait_for "$hang_guard" ended || fail "the strip did not end on its close button: $(cat "$1")"
  wait "$strip_pid" || fail "the strip ended with status $?: $(cat "$1")"
}

settings=$home/.config/orvane/c_style.ini
moved_to="400 200"

start_strip "$work/first.log"
# Read whole before matching: grep -q stops reading at the first line, and under pipefail the
# icon's many writes then fail xprop on a closed pipe.
icon=$(xprop -id "$window" _NET_WM_ICON)
grep -q '^_NET_WM_ICON(CARDINAL) = ' <<<"$icon" ||
  fail "the strip's window has no icon (the svg image plug-in or the window icon is missing)"
xdotool windowmove "$window" $moved_to
wait_for_position "$moved_to"
close_with_button "$work/first.log"
[ -s "$settings" ] || fail "no settings in the per-user folder $settings; files under HOME: $(cd "$home" && find .)"
[ ! -e "$prefix/bin/c_style.ini" ] || fail "settings were written into the read-only bin folder"

start_strip "$work/second.log"
wait_for_position "$moved_to"
close_with_button "$work/second.log"

echo "strip settings per user: all checks passed ($(tr -d '\r' <"$settings"))"
