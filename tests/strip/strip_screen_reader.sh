#!/usr/bin/env bash
# The real strip on an X server of its own under openbox, beside another application's window, read
# over the accessibility bus the way a screen reader reads it, while double-clicks step the info
# panel through its six modes, the clock panel into CPU mode and back and the background to a new
# theme, and the settings dialog opens and closes (strip_screen_reader.py does the reading and
# clicking).
# Usage: strip_screen_reader.sh PATH/TO/orvane [LANG WEEKDAY_AND_TIME] (by default ja_JP.UTF-8 and
# any weekday and time).
here=$(cd "$(dirname "$0")" && pwd)
set -euo pipefail  # before anything else: a missing harness must stop the script
source "$here/../xvfb_session.sh"
program=$1
lang=${2:-ja_JP.UTF-8}
weekday_and_time=("${@:3}")
chmod 700 "$work"

start_xvfb
export XDG_RUNTIME_DIR="$work" HOME="$work" XDG_CONFIG_HOME="$work/config"
long_double_clicks
start_accessibility
start_openbox

# A folder of its own, so that c_style.ini goes there.
cp "$program" "$work/orvane"
# LC_ALL and LC_TIME unset rather than empty: ICU reads LANG only then, as a desktop session has it.
env -u LC_ALL -u LC_TIME QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb LANG=$lang \
  "$work/orvane" >"$work/orvane.log" 2>&1 &
strip_pid=$!
track_pid "$strip_pid"
wait_for "$hang_guard" find_window Orvane >/dev/null || fail "the strip did not show"
# Another application, which the window manager would give the focus to when the dialog closes.
xmessage -geometry +600+600 "another application" >"$work/xmessage.log" 2>&1 &
track_pid $!

"$python" "$here/strip_screen_reader.py" "$strip_pid" "${weekday_and_time[@]}" || fail "the screen reader's view"
kill -0 "$strip_pid" 2>/dev/null || fail "the program ended"
echo "strip screen reader: 1 passed, 0 failed"
