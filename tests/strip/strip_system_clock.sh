#!/usr/bin/env bash
# The real strip lives by the system's clock, read as a screen reader reads it: a new time zone shows
# from the next tick, whether another file comes to stand at /etc/localtime or the file there is
# rewritten in place (in a mount namespace of the test's own, so the machine's zone stays as it is),
# and a clock at the end of 2299, past the day a count of nanoseconds since 1970 wraps, shows that
# day in the clock and in the UTC time of info mode 5. libfaketime sets the clock going.
# Usage: strip_system_clock.sh PATH/TO/orvane (as root, for the mount namespace)
if [ -z "${ORVANE_OWN_MOUNTS:-}" ]; then
  ORVANE_OWN_MOUNTS=1 exec unshare --mount --propagation private bash "$0" "$@"
fi
here=$(cd "$(dirname "$0")" && pwd)
set -euo pipefail  # before anything else: a missing harness must stop the script
source "$here/../xvfb_session.sh"
program=$1
command -v faketime >/dev/null || fail "no faketime (scripts/install-deps.sh installs it)"
chmod 700 "$work"

start_xvfb
export XDG_RUNTIME_DIR="$work" HOME="$work" XDG_CONFIG_HOME="$work/config"
start_accessibility
cp "$program" "$work/orvane"
# The first run's place, where the screen reader's helper looks for the labels, in info mode 5.
printf '0,0,128,5,4725,3015,0,0,1,0,0\r\n' >"$work/c_style.ini"

passed=0
# libfaketime itself rather than the faketime wrapper, which would stand between this shell and the
# strip as a process of its own. Only the clock is set: with the times of files moved too, fontconfig
# would take the system's font caches for stale and rebuild them under the other tests.
faketime_library=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -1)
[ -n "$faketime_library" ] || fail "no libfaketime.so.1"
# Starts the strip in British English (a 24-hour clock), its clock set going from a UTC moment.
start_at() {  # moment [environment...]
  local offset=$(($(date -u -d "$1 UTC" +%s) - $(date +%s)))
  shift
  env "$@" LANG=en_GB.UTF-8 LC_ALL= LC_TIME= QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb \
    FAKETIME="$(printf %+d "$offset")" FAKETIME_DONT_FAKE_MONOTONIC=1 NO_FAKE_STAT=1 LD_PRELOAD="$faketime_library" \
    "$work/orvane" >"$work/orvane.log" 2>&1 &
  strip_pid=$!
  track_pid "$strip_pid"
}
shows() {  # label pattern what
  "$python" "$here/strip_label_text.py" "$strip_pid" "$1" "$2" >>"$work/reader.log" 2>&1 || fail "$3"
  passed=$((passed + 1))
}
stop_strip() {
  kill "$strip_pid"
  wait "$strip_pid" 2>/dev/null || true
}

# TZ unset: the zone of /etc/localtime, followed as it changes. The clock starts at 10:20 UTC, far
# from the hour's chime minute.
start_at "2299-06-17 10:20:00" -u TZ
shows lbl_time 'Date  2299/06/17 Saturday 10:2\d:\d\d' "the clock does not show UTC"
mount --bind /usr/share/zoneinfo/Asia/Tokyo /etc/localtime
shows lbl_time 'Date  2299/06/17 Saturday 19:2\d:\d\d' "the clock did not follow a new zone file to Tokyo"
cp /usr/share/zoneinfo/Asia/Tokyo "$work/zone"
mount --bind "$work/zone" /etc/localtime
cat /usr/share/zoneinfo/Asia/Kolkata >"$work/zone"
shows lbl_time 'Date  2299/06/17 Saturday 15:5\d:\d\d' "the clock did not follow new contents to Kolkata"
shows lbl_aki 'LastTime 08:0\d:\d\d GMT 2299/06/17 10:2\d:\d\d' "info mode 5 is not Kolkata's time left and UTC"
stop_strip

# At the end of 2299 in Tokyo, the first day of 2300 has begun.
start_at "2299-12-31 16:20:00" TZ=Asia/Tokyo
shows lbl_time 'Date  2300/01/01 Monday 01:2\d:\d\d' "the clock at 2299-12-31 16:20 UTC is not Tokyo's"
shows lbl_aki 'LastTime 22:3\d:\d\d GMT 2299/12/31 16:2\d:\d\d' "info mode 5 at the end of 2299"
stop_strip
echo "strip on the system clock: $passed passed, 0 failed"
