#!/usr/bin/env bash
# orvane-koyomi with the system clock near the ends of its range: today is the clock's local day,
# also past 2262-04-11, where a count of nanoseconds since 1970 wraps.
# Usage: koyomi_far_clock.sh PATH/TO/orvane-koyomi
set -euo pipefail
koyomi=$1
# libfaketime itself, moving the clock alone: the faketime wrapper adds a process and shared memory.
faketime_library=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -1)
[ -n "$faketime_library" ] || { echo "FAIL: no libfaketime (scripts/install-deps.sh installs faketime)" >&2; exit 1; }

passed=0
check() {  # zone clock(UTC) local-day
  local today day offset
  # From the real clock, even where a clock preloaded around this test moves `date`.
  offset=$(($(env -u LD_PRELOAD date -u -d "$2 UTC" +%s) - $(env -u LD_PRELOAD date +%s)))
  today=$(TZ=$1 FAKETIME="$(printf %+d "$offset")" NO_FAKE_STAT=1 LD_PRELOAD="$faketime_library" "$koyomi")
  day=$("$koyomi" "$3")
  [ "$today" = "$day" ] || { printf 'FAIL: TZ=%s at %s UTC shows\n%s\nnot the lines of %s\n' "$1" "$2" "$today" "$3" >&2; exit 1; }
  passed=$((passed + 1))
}
check UTC '2299-12-31 12:00:00' 2299-12-31
check UTC '2262-04-12 00:00:00' 2262-04-12
check UTC '1700-01-01 12:00:00' 1700-01-01
check Asia/Tokyo '2299-12-31 20:00:00' 2300-01-01
check America/New_York '2300-01-01 03:00:00' 2299-12-31
echo "koyomi far clock: $passed passed, 0 failed"
