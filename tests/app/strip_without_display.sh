#!/usr/bin/env bash
# orvane with no display to open: one line on stderr naming the display, escaped as orvane-koyomi
# escapes its arguments, nothing on stdout, exit status 1; never Qt's abort.
# Usage: strip_without_display.sh PATH/TO/orvane
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
passed=0

# Display 199 has no server on this machine: no socket of that number in the X socket folder.
[ ! -e /tmp/.X11-unix/X199 ] || { echo "FAIL: an X server runs as :199 here" >&2; exit 1; }

check() {  # expected-stderr command...
  local expected=$1
  shift
  (cd "$work" && env -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE QT_QPA_PLATFORM= HOME="$work" "$@" >"$work/out" 2>"$work/err")
  local status=$?
  local problem=""
  [ "$status" = 1 ] || problem="status $status, not 1"
  [ "$(cat "$work/err")" = "$expected" ] || problem="$problem; stderr '$(cat "$work/err")'"
  [ ! -s "$work/out" ] || problem="$problem; stdout '$(cat "$work/out")'"
  if [ -n "$problem" ]; then
    echo "FAIL: $*: $problem" >&2
    failed=$((failed + 1))
  else
    passed=$((passed + 1))
  fi
}

check "orvane: cannot open display: DISPLAY is not set" env -u DISPLAY "$program"
check "orvane: cannot open display: DISPLAY is not set" env DISPLAY= "$program"
check "orvane: cannot open display ':199'" env DISPLAY=:199 "$program"
check "orvane: cannot open display ':198'" env DISPLAY=:199 "$program" -display :198
check "orvane: cannot open display '\\x1b[2J:199'" env DISPLAY=$'\e[2J:199' "$program"
check "orvane: cannot open display ':199'" env DISPLAY=:199 QT_QPA_PLATFORM=xcb "$program"

echo "orvane without a display: $passed passed, $failed failed"
[ "$failed" = 0 ]
