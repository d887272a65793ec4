#!/usr/bin/env bash
# Installs what is missing, builds both programs in Release and starts the strip. The build's output
# goes to build/build.log; only when the build fails is the end of it shown.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --no-fuzz

mkdir -p build
log=build/build.log
echo "building Orvane, about a minute the first time (the output goes to $log)"
if ! { cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release &&
  cmake --build build -j "$(nproc)" --target orvane orvane-koyomi; } >"$log" 2>&1; then
  tail -n 40 "$log" >&2
  echo "The build failed; the end of $log is above." >&2
  exit 1
fi
echo "built build/app/orvane and build/app/orvane-koyomi"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display: Orvane is a desktop strip. Start it from a desktop session, or under Xvfb: xvfb-run -a bash scripts/run.sh" >&2
  exit 1
fi
echo "starting the strip: it runs until its x button closes it"
exec build/app/orvane
