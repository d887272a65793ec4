#!/usr/bin/env bash
# Installs, from Debian's packages, whatever building, running and testing Orvane needs and is missing.
set -euo pipefail

packages=(
  g++ clang cmake ninja-build pkg-config file
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libxcb1-dev libqt6svg6 libicu-dev libical-dev fonts-ipafont-gothic
  xvfb xauth x11-utils x11-apps x11-xserver-utils xdotool imagemagick openbox
  dbus-daemon at-spi2-core python3 python3-gi gir1.2-atspi-2.0 python3-icalendar
  desktop-file-utils man-db dpkg-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Missing packages (${missing[*]}) and no sudo to install them; install them as root." >&2; exit 1; }
  as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
