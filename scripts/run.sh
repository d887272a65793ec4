#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts the strip.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display: Orvane is a desktop strip. Start it from a desktop session, or under Xvfb: xvfb-run -a scripts/run.sh" >&2
  exit 1
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)" --target orvane
exec build/app/orvane
