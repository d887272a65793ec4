#!/usr/bin/env bash
# Before a release: runs `bash .ci/run` from a clean clone on a minimal Debian 13 (trixie) or 12
# (bookworm) where nothing else was installed, as a new user meets the README's test command. Needs
# root and the Debian mirror this machine's apt uses; takes many minutes, so CI does not run it.
#   sudo bash scripts/check-fresh-debian.sh [--release trixie|bookworm] [COMMIT]
# (trixie and main's head by default). The system is made in a new folder under /var/tmp, beside
# the logs: removed after a pass, kept after a failure. Checks of both releases may run at once.
set -euo pipefail

[ "$(id -u)" -eq 0 ] || { echo "Run as root: debootstrap, mount and chroot need it." >&2; exit 1; }

# In a mount namespace of its own, nothing mounted here can outlive the check, even if it is killed;
# in a process namespace of its own, no process it started can either, and the tests of two checks at
# once see only their own processes (each system's test users may have the same ids).
if [ "${ORVANE_FRESH_NAMESPACE:-}" != 1 ]; then
  exec env ORVANE_FRESH_NAMESPACE=1 unshare --mount --propagation private --pid --fork --mount-proc \
    bash "$0" "$@"
fi

release=trixie
if [ "${1:-}" = --release ]; then
  release=${2:-}
  shift 2 || true
fi
case "$release" in
  trixie) release_name="Debian 13" ;;
  bookworm) release_name="Debian 12" ;;
  *) echo "usage: check-fresh-debian.sh [--release trixie|bookworm] [COMMIT]" >&2; exit 2 ;;
esac

started=$SECONDS
repository=$(cd "$(dirname "$0")/.." && pwd)
git_() { git -c safe.directory='*' "$@"; }
commit=$(git_ -C "$repository" rev-parse --verify "${1:-main}^{commit}")

# The first mirror that serves one of the two releases itself (not a security suite), in apt's
# one-line or deb822 sources: a Debian mirror serves every release.
debian_mirror() {
  local sources=() file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    if [ -f "$file" ]; then sources+=("$file"); fi
  done
  [ ${#sources[@]} -gt 0 ] || return 0
  awk '
    function stanza_ends() {
      if (uris != "" && types ~ /(^| )deb( |$)/ && suites ~ /(^| )(bookworm|trixie)( |$)/ && enabled != "no") found(uris)
      uris = types = suites = enabled = ""
    }
    function found(uri) { if (mirror == "") mirror = uri }
    FNR == 1 || /^[ \t]*$/ { stanza_ends() }
    $1 == "deb" { gsub(/\[[^]]*\]/, ""); if ($3 == "bookworm" || $3 == "trixie") found($2) }
    /^URIs:/ { uris = $2 }
    /^Types:/ { types = $0 }
    /^Suites:/ { suites = $0 }
    /^Enabled:/ { enabled = $2 }
    END { stanza_ends(); print mirror }
  ' "${sources[@]}"
}
mirror=$(debian_mirror)
[ -n "$mirror" ] || { echo "No Debian mirror in this machine's apt sources." >&2; exit 1; }

if ! command -v debootstrap >/dev/null; then
  apt-get update -q
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends debootstrap
fi

work=$(mktemp -d "/var/tmp/orvane-fresh-$release.XXXXXX")
root=$work/root
log=$work/ci-run.log
mounted=()

# Stops whatever the run left behind inside the system (only processes whose root is this system),
# then unmounts, last first. The system is removed only after a pass with every mount gone.
cleanup() {
  local status=$? pid i unmounted=1
  for pid in $(ls /proc | grep -x '[0-9]*'); do
    if [ "$(readlink "/proc/$pid/root" 2>/dev/null)" = "$root" ]; then kill -9 "$pid" 2>/dev/null || true; fi
  done
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount "${mounted[i]}" || unmounted=0
  done
  if [ "$status" -eq 0 ] && [ "$unmounted" -eq 1 ]; then
    rm -rf --one-file-system "$root"
  else
    echo "The system is kept in $root (log: $log)." >&2
  fi
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

mount_in() {
  mount "$@"
  mounted+=("${!#}")
}

echo "Making a minimal $release_name ($release) in $root from $mirror"
debootstrap --variant=minbase "$release" "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
  { tail -20 "$work/debootstrap.log" >&2; exit 1; }
cp /etc/resolv.conf "$root/etc/resolv.conf"

git_ clone -q --no-checkout "$repository" "$root/orvane"
git_ -C "$root/orvane" checkout -q --detach "$commit"
echo "Clean clone of $(git_ -C "$root/orvane" log -1 --format='%h %s')"

# Its root a mount of its own, as on a real machine: tests that make a mount namespace need one.
mount_in --bind "$root" "$root"
mount_in -t proc proc "$root/proc"
mount_in -t sysfs sysfs "$root/sys"
mount_in --bind /dev "$root/dev"
mount_in --bind /dev/pts "$root/dev/pts"
mount_in -t tmpfs tmpfs "$root/dev/shm"

in_system() {
  chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    "$@"
}
in_system apt-mark showmanual | sort >"$work/manual-before"
in_system dpkg-query -W -f='${Package}\n' | sort >"$work/all-before"

echo "Running bash .ci/run in it (log: $log)"
run_started=$SECONDS
# Into a file rather than a pipe, which a process the run left behind would keep open.
in_system CI=true bash -c 'cd /orvane && bash .ci/run' </dev/null >"$log" 2>&1 &
run=$!
tail -n +1 -f --pid="$run" "$log"
status=0
wait "$run" || status=$?
run_seconds=$((SECONDS - run_started))
# Here the install script must bring everything, the fuzz pass's packages included.
if [ "$status" -eq 0 ] && grep -q 'the fuzz pass was not run' "$log"; then
  echo "The fuzz pass was skipped: install-deps.sh did not bring what it needs." >&2
  status=1
fi

in_system apt-mark showmanual | sort >"$work/manual-after"
in_system dpkg-query -W -f='${Package}\n' | sort >"$work/all-after"
comm -13 "$work/manual-before" "$work/manual-after" >"$work/installed-asked"
comm -13 "$work/all-before" "$work/all-after" >"$work/installed-all"

echo
echo "$release_name ($release), bash .ci/run: $([ "$status" -eq 0 ] && echo passed || echo "FAILED (exit $status)") in ${run_seconds} s;" \
  "the whole check took $((SECONDS - started)) s"
echo "install-deps.sh installed $(wc -l <"$work/installed-asked") packages," \
  "$(wc -l <"$work/installed-all") with their dependencies (all listed in $work/installed-all):"
tr '\n' ' ' <"$work/installed-asked" | fold -s -w 100
echo
exit "$status"
