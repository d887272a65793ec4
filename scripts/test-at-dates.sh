#!/usr/bin/env bash
# Runs the quick tests again with the computer's clock moved (libfaketime) to days a test that reads
# the real date would trip over: a holiday at the year's first seconds, a 振替休日, a 国民の休日, a
# 29 February and the year's last seconds in Japan. The clock runs on from there; monotonic time is
# left alone, so the tests' own time limits hold.
# Left out: the tests that start X servers, buses and window managers, or run man (its sandbox
# refuses the preload's shared memory), and the one that closes orvane-koyomi's standard output,
# which the preload's own file then takes.
# Usage: scripts/test-at-dates.sh [BUILD_DIR [CTEST ARGUMENTS...]]   (build by default; run
# scripts/test.sh or a build first). Exits non-zero when any run fails, after trying every date.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shift || true
[ -f "$build/CTestTestfile.cmake" ] || { echo "no tests in $build: build first" >&2; exit 1; }
faketime_library=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -1)
[ -n "$faketime_library" ] || { echo "no libfaketime (scripts/install-deps.sh installs faketime)" >&2; exit 1; }

export QT_QPA_PLATFORM=offscreen
failed=()
for moment in '2027-01-01 00:00:05' '2027-03-22 12:00:00' '2026-09-22 08:30:00' '2028-02-29 18:00:00' \
  '2027-12-31 23:59:40'; do
  # An offset rather than an absolute time: every process, whatever its TZ, sees the same instant.
  offset=$(($(TZ=Asia/Tokyo date -d "$moment" +%s) - $(date +%s)))
  echo "== $moment Japan time"
  if ! FAKETIME="$(printf %+d "$offset")" FAKETIME_DONT_FAKE_MONOTONIC=1 NO_FAKE_STAT=1 \
    LD_PRELOAD="$faketime_library" ctest --test-dir "$build" --output-on-failure -j "$(nproc)" \
    -LE 'xvfb|install' -E 'FailedWriteIsStatus1WithTheError' "$@"; then
    failed+=("$moment")
  fi
done
if [ "${#failed[@]}" -gt 0 ]; then
  printf 'failed at: %s\n' "${failed[@]}" >&2
  exit 1
fi
echo "every run passed at every date"
