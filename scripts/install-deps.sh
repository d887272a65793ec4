#!/usr/bin/env bash
# Installs, from Debian's packages, whatever building, running and testing Orvane needs and is missing.
# The fuzz pass alone needs clang with its runtime libraries (libFuzzer and the sanitizers); where
# those cannot be installed, the script says so in one line and scripts/test.sh skips that pass.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config file
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-private-dev libxcb1-dev libqt6svg6 libicu-dev libical-dev liberfa-dev fonts-ipafont-gothic
  xvfb xauth x11-utils x11-apps x11-xserver-utils xdotool wmctrl imagemagick openbox libsm-dev libice-dev
  weston xwayland
  dbus-daemon at-spi2-core python3 python3-gi gir1.2-atspi-2.0 python3-icalendar khal
  desktop-file-utils appstream bash-completion man-db dpkg-dev faketime
)
fuzz_packages=(clang libclang-rt-14-dev)

missing_of() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
  done
}
mapfile -t missing < <(missing_of "${packages[@]}")
mapfile -t missing_fuzz < <(missing_of "${fuzz_packages[@]}")
[ ${#missing[@]} -eq 0 ] && [ ${#missing_fuzz[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    if [ ${#missing[@]} -eq 0 ]; then
      echo "No sudo to install ${missing_fuzz[*]}: the fuzz pass will be skipped." >&2
      exit 0
    fi
    echo "Missing packages (${missing[*]} ${missing_fuzz[*]}) and no sudo to install them; install them as root." >&2
    exit 1
  fi
  as_root=(sudo)
fi
apt_get() { "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "$@"; }

# A failed update is fatal only when the build itself needs packages; the fuzz pass is optional.
apt_get update -q || [ ${#missing[@]} -eq 0 ]
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt_get install -y -q --no-install-recommends "${missing[@]}"
fi
if [ ${#missing_fuzz[@]} -gt 0 ]; then
  echo "Installing for the fuzz pass: ${missing_fuzz[*]}"
  apt_get install -y -q --no-install-recommends "${missing_fuzz[@]}" ||
    echo "Could not install ${missing_fuzz[*]}: the fuzz pass will be skipped." >&2
fi
