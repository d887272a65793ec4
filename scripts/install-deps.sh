#!/usr/bin/env bash
# Installs, from Debian's packages, whatever building, running and testing Orvane needs and is missing.
# Every name is one that Debian 12 and Debian 13 both offer. The fuzz pass alone needs clang with its
# runtime libraries (libFuzzer and the sanitizers); where those cannot be installed, the script says
# so once and remembers it in build/fuzz-packages-unavailable (delete that file to try again), and
# scripts/test.sh skips that pass.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config file
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-private-dev libxcb1-dev libqt6svg6 libicu-dev libical-dev liberfa-dev fonts-ipafont-gothic
  xvfb xauth x11-utils x11-apps x11-xserver-utils xdotool wmctrl imagemagick openbox libsm-dev libice-dev
  weston xwayland
  dbus-daemon at-spi2-core python3 python3-gi gir1.2-atspi-2.0 python3-icalendar khal
  desktop-file-utils appstream bash-completion man-db dpkg-dev faketime time
)
# libclang-rt-dev brings the runtime libraries of the release's own clang. Starting the strip needs
# neither: scripts/run.sh passes --no-fuzz.
fuzz_packages=(clang libclang-rt-dev)
case "${1:-}" in
  --no-fuzz) fuzz_packages=() ;;
  "") ;;
  *) echo "usage: install-deps.sh [--no-fuzz]" >&2; exit 2 ;;
esac
unavailable=$(cd "$(dirname "$0")/.." && pwd)/build/fuzz-packages-unavailable

installed() { [ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null)" = "install ok installed" ]; }
# By the package lists apt has now: no root needed to ask. (Read whole: grep -q would stop
# apt-cache early, and pipefail count its broken pipe as a failure.)
installable() {
  local policy
  policy=$(apt-cache policy "$1" 2>/dev/null) && grep -Eq '^ *Candidate: [^(]' <<<"$policy"
}
known_unavailable() { [ -f "$unavailable" ] && grep -qxF "$1" "$unavailable"; }
remember_unavailable() {
  echo "Could not install $*: the fuzz pass will be skipped (delete $unavailable to try again)." >&2
  mkdir -p "$(dirname "$unavailable")"
  printf '%s\n' "$@" >>"$unavailable"
}

missing=()
for p in "${packages[@]}"; do installed "$p" || missing+=("$p"); done
missing_fuzz=()
for p in "${fuzz_packages[@]}"; do installed "$p" || known_unavailable "$p" || missing_fuzz+=("$p"); done
[ ${#missing[@]} -eq 0 ] && [ ${#missing_fuzz[@]} -eq 0 ] && exit 0

# Only the fuzz pass's packages missing, and none that apt could install: nothing to ask for.
if [ ${#missing[@]} -eq 0 ]; then
  offered=()
  for p in "${missing_fuzz[@]}"; do installable "$p" && offered+=("$p"); done
  if [ ${#offered[@]} -eq 0 ]; then
    remember_unavailable "${missing_fuzz[@]}"
    exit 0
  fi
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    if [ ${#missing[@]} -eq 0 ]; then
      remember_unavailable "${missing_fuzz[@]}"
      exit 0
    fi
    echo "Missing packages (${missing[*]} ${missing_fuzz[*]}) and no sudo to install them; install them as root." >&2
    exit 1
  fi
  as_root=(sudo)
fi
apt_get() { "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "$@"; }

if ! apt_get update -q; then
  # Fatal only when the build itself needs packages; the fuzz pass is optional.
  [ ${#missing[@]} -eq 0 ] || exit 1
  remember_unavailable "${missing_fuzz[@]}"
  exit 0
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt_get install -y -q --no-install-recommends "${missing[@]}"
fi
offered=()
not_offered=()
for p in "${missing_fuzz[@]}"; do
  if installable "$p"; then offered+=("$p"); else not_offered+=("$p"); fi
done
if [ ${#offered[@]} -gt 0 ]; then
  echo "Installing for the fuzz pass: ${offered[*]}"
  apt_get install -y -q --no-install-recommends "${offered[@]}" || not_offered+=("${offered[@]}")
fi
[ ${#not_offered[@]} -eq 0 ] || remember_unavailable "${not_offered[@]}"
