#!/usr/bin/env bash
# The real strip as a desk calendar, under a window manager (openbox) on two screens side by side,
# on 2027-05-03 (a holiday) set by libfaketime: strip_desk_calendar.py drives it with xdotool and
# reads it over the accessibility bus. Then the settings it saved hold what its menu chose.
# Usage: strip_desk_calendar.sh PATH/TO/orvane
here=$(cd "$(dirname "$0")" && pwd)
set -euo pipefail  # before anything else: a missing harness must stop the script
source "$here/../xvfb_session.sh"
program=$1
chmod 700 "$work"
faketime_library=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -1)
[ -n "$faketime_library" ] || fail "no libfaketime.so.1 (scripts/install-deps.sh installs faketime)"

start_xvfb 2560x1024
xrandr --setmonitor left 1280/338x1024/270+0+0 screen >/dev/null
xrandr --setmonitor right 1280/338x1024/270+1280+0 none >/dev/null
export HOME="$work" XDG_RUNTIME_DIR="$work" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
start_accessibility
start_openbox

cp "$program" "$work/orvane"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb LANG=ja_JP.UTF-8 LC_ALL= LC_TIME= \
  FAKETIME="@2027-05-03 12:00:00" FAKETIME_DONT_FAKE_MONOTONIC=1 NO_FAKE_STAT=1 LD_PRELOAD="$faketime_library" \
  "$work/orvane" >"$work/orvane.log" 2>&1 &
strip_pid=$!
track_pid "$strip_pid"
wait_for "$hang_guard" find_window Orvane || fail "no strip window"
window=$(find_window Orvane)
wait_for "$hang_guard" managed "$window" || fail "the window manager does not manage the strip"

"$python" "$here/strip_desk_calendar.py" "$strip_pid" "$window" || fail "the desk calendar"
# 閉じる is the x button's shut-down: the settings are saved with info mode 3 and the clock.
wait "$strip_pid" || fail "the strip ended with $?"
IFS=, read -r _ _ _ info_mode _ _ cpu_mode _ <"$work/c_style.ini"
[ "$info_mode $cpu_mode" = "3 0" ] || fail "saved info mode $info_mode and CPU mode $cpu_mode, not 3 and 0"
echo "strip desk calendar: 1 passed, 0 failed"
