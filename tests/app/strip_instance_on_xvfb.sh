#!/usr/bin/env bash
# One strip per settings file, on the real program and real X servers, run by a user of its own
# while another local user attacks it. Nothing another user lays in /tmp keeps the strip from
# starting; starts with and without XDG_RUNTIME_DIR, with a read-only or a very long one, and from a
# home folder whose path is too long for a socket address still make one strip. Behind a stopped
# strip every start gives up at the program's own deadline, naming its pid; a start that brought the
# strip to the front says so, one on another display says where the strip runs, and a flood of starts
# is answered whole. A peer that streams an endless answer costs a start no memory; a guard folder
# of another user's, or one a read-only home cannot hold, is said in one line, and the user's own
# runtime folder takes over.
# Usage: strip_instance_on_xvfb.sh PATH/TO/orvane
set -euo pipefail  # before anything else: a missing harness must stop the script
source "$(dirname "$0")/../xvfb_session.sh"
skip_unless_root
program=$1
# A stopped strip would take no SIGTERM; it goes on first. Only while it is still this shell's child:
# the number of one already reaped may belong to another test's process by now.
trap 'is_child "${strip_pid:-}" && kill -CONT "$strip_pid" 2>/dev/null; [ -z "${old_name:-}" ] || rm -rf "$old_name" "$old_name.lock"; session_cleanup' EXIT

chmod 755 "$work"
mkdir -m 755 "$work/bin"
cp "$program" "$work/bin/orvane"  # a folder the strip's user cannot write: settings go to the user

# The strip's user has a home whose guard folder lies past the 108 bytes of a socket address.
long=$work/$(printf 'h%.0s' $(seq 100))
mkdir -m 755 "$long"
user=ovs$$
attacker=ova$$
add_test_user "$user" "$long/$user"
add_test_user "$attacker" "$work/$attacker"
home=$long/$user
as() { # user command...
  local name=$1
  shift
  setpriv --reuid="$name" --regid="$name" --init-groups "$@"
}

start_xvfb
first_display=$DISPLAY

# Runs orvane as the strip's user with the environment given after the log file's name, through the
# command in `wrapper` when one is set; the process becomes orvane itself.
wrapper=()
orvane_as_user() { # log env...
  local log=$1
  shift
  exec "${wrapper[@]}" setpriv --reuid="$user" --regid="$user" --init-groups env -i DISPLAY="$first_display" \
    HOME="$home" PATH=/usr/bin:/bin LANG=C.UTF-8 QT_QPA_PLATFORM=xcb "$@" "$work/bin/orvane" \
    >"$work/$log.out" 2>"$work/$log.log"
}

strips_running() { pgrep -u "$user" -x orvane | wc -l; }

start_strip_as_user() { # log env...
  local log=$1
  shift
  (orvane_as_user "$log" "$@") &
  strip_pid=$!
  track_pid "$strip_pid"
  shown_or_ended() {
    ! kill -0 "$strip_pid" 2>/dev/null ||
      { window=$(xdotool search --onlyvisible --pid "$strip_pid" | head -n 1) && [ -n "$window" ]; }
  }
  wait_for "$hang_guard" shown_or_ended || fail "the strip showed no window within $hang_guard s"
  kill -0 "$strip_pid" 2>/dev/null || fail "the strip ended before showing its window: $(cat "$work/$log.log")"
}

stop_strip() {
  ! is_child "$strip_pid" || kill "$strip_pid" 2>/dev/null || true
  wait "$strip_pid" 2>/dev/null || true
}

# A second start: exit 0 and one line saying the strip (by its pid) came to the front, no new strip.
expect_front() { # log env...
  local log=$1 status=0
  (orvane_as_user "$@") || status=$?
  [ "$status" = 0 ] || fail "$log: status $status: $(cat "$work/$log.log")"
  grep -qx "orvane: the strip of .* (pid $strip_pid) runs already and has come to the front" "$work/$log.out" ||
    fail "$log said: '$(cat "$work/$log.out" "$work/$log.log")'"
  [ "$(strips_running)" = 1 ] || fail "$log: $(strips_running) strips run"
}

# The name the guard had in /tmp: one anyone could compute.
settings=$home/.config/orvane/c_style.ini
old_name=/tmp/orvane-$(printf '%s' "$(id -u "$user"):$settings" | sha256sum | cut -c1-24)

# Another user lays each form of file at that name, and at its lock beside it.
while IFS='#' read -r form lay; do
  as "$attacker" bash -c "$lay" _ "$old_name" "$old_name.lock"
  start_strip_as_user "planted-$form"
  expect_front "planted-$form-again"
  stop_strip
  rm -rf "$old_name" "$old_name.lock"
done <<'FORMS'
empty#: >"$1"; : >"$2"
garbage#head -c 300 /dev/urandom >"$1"; head -c 300 /dev/urandom >"$2"
folder#mkdir "$1" "$2"
symlink#ln -s /dev/null "$1"; ln -s /proc/self/fd/0 "$2"
live-pid#printf '%s\norvane\n%s\n' 1 "$(hostname)" >"$2"; : >"$1"
fifo#mkfifo "$1" "$2"
FORMS

# The guard is the user's alone: a folder nobody else may enter, whatever the environment says.
start_strip_as_user with-runtime XDG_RUNTIME_DIR="$home"
guard=$home/.cache/orvane
[ "$(stat -c '%U %a' "$guard")" = "$user 700" ] || fail "the guard folder is $(stat -c '%U %a' "$guard")"
mkdir -m 500 "$work/read-only-runtime"
chown "$user" "$work/read-only-runtime"
expect_front without-runtime
expect_front read-only-runtime XDG_RUNTIME_DIR="$work/read-only-runtime"
expect_front long-runtime XDG_RUNTIME_DIR="$long/$(printf 'r%.0s' $(seq 100))"
expect_front other-screen DISPLAY="$first_display.0"

# A flood of starts: every one answered, one strip still.
flood=()
for i in $(seq 30); do
  (orvane_as_user "flood-$i") &
  flood+=($!)
done
for i in "${!flood[@]}"; do
  wait "${flood[i]}" || fail "flood start $((i + 1)) ended with status $?: $(cat "$work/flood-$((i + 1)).log")"
done
[ "$(strips_running)" = 1 ] || fail "the flood made $(strips_running) strips"

# On another display the start says where the strip runs, and makes none there.
start_xvfb
status=0
(orvane_as_user elsewhere DISPLAY="$DISPLAY") || status=$?
[ "$status" = 1 ] || fail "a start on another display: status $status"
grep -qx "orvane: the strip of .* (pid $strip_pid) runs already, on display $first_display" "$work/elsewhere.log" ||
  fail "a start on another display said '$(cat "$work/elsewhere.log")'"

# Behind a stopped strip, fourteen starts at once each give up by the program's own deadline of
# 10 s, naming the strip's pid; one that hung for good would hold the test to its time limit.
kill -STOP "$strip_pid"
stopped=()
for i in $(seq 14); do
  (orvane_as_user "stopped-$i") &
  stopped+=($!)
done
for i in "${!stopped[@]}"; do
  status=0
  wait "${stopped[i]}" || status=$?
  [ "$status" = 1 ] || fail "start $((i + 1)) behind the stopped strip: status $status"
  grep -q "(pid $strip_pid) runs already but does not answer" "$work/stopped-$((i + 1)).log" ||
    fail "start $((i + 1)) behind the stopped strip said '$(cat "$work/stopped-$((i + 1)).log")'"
done
kill -CONT "$strip_pid"
expect_front continued
stop_strip
export DISPLAY=$first_display  # where the strips below show, and xdotool looks for them

# A peer of the same user that holds the lock and streams bytes with no line end: the second start
# reads no more than a line of it, ends at its deadline with the one line, and its peak memory stays
# within a few megabytes of a start answered at once.
python=/usr/bin/python3
[ -x "$python" ] || python=$(command -v python3)
guard_name=strip-$(printf '%s' "$settings" | sha256sum | cut -c1-24)
setpriv --reuid="$user" --regid="$user" --init-groups "$python" - "$guard" "$guard_name" \
  >"$work/streamer.out" 2>"$work/streamer.log" <<'PEER' &
import fcntl, os, socket, sys
folder = os.open(sys.argv[1], os.O_RDONLY | os.O_DIRECTORY)
lock = os.open(sys.argv[2] + ".lock", os.O_RDWR | os.O_CREAT, 0o600, dir_fd=folder)
fcntl.flock(lock, fcntl.LOCK_EX)
os.ftruncate(lock, 0)
os.write(lock, str(os.getpid()).encode())
try:
    os.unlink(sys.argv[2] + ".socket", dir_fd=folder)
except FileNotFoundError:
    pass
server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(f"/proc/self/fd/{folder}/{sys.argv[2]}.socket")
server.listen(16)
print("ready", flush=True)
chunk = b"x" * 65536
while True:
    caller, _ = server.accept()
    try:
        while True:
            caller.sendall(chunk)
    except OSError:
        caller.close()
PEER
streamer=$!
track_pid "$streamer"
wait_for "$hang_guard" grep -qx ready "$work/streamer.out" || fail "the streaming peer did not start"
peak_kib() { # log env...: runs a start, and prints its peak resident memory in KiB
  local log=$1
  shift
  /usr/bin/time -f %M -o "$work/$log.peak" setpriv --reuid="$user" --regid="$user" --init-groups env -i \
    DISPLAY="$first_display" HOME="$home" PATH=/usr/bin:/bin LANG=C.UTF-8 QT_QPA_PLATFORM=xcb "$@" \
    "$work/bin/orvane" >"$work/$log.out" 2>"$work/$log.log" || true
  tail -n 1 "$work/$log.peak"
}
streamed=$(peak_kib streamed)
grep -qx "orvane: the strip of .* (pid $streamer) runs already but does not answer (is it stopped?)" \
  "$work/streamed.log" || fail "behind a streaming peer the start said '$(cat "$work/streamed.log")'"
kill "$streamer"
wait "$streamer" 2>/dev/null || true
start_strip_as_user before-answered
answered=$(peak_kib answered)
grep -q "has come to the front" "$work/answered.out" || fail "the answered start said '$(cat "$work/answered.out")'"
stop_strip
echo "peak memory of a second start: $answered KiB answered, $streamed KiB behind a streaming peer"
[ "$streamed" -le $((answered + 8192)) ] || fail "behind a streaming peer the start grew to $streamed KiB"

# A guard folder of another user's: the strip says so in one line and runs, unguarded. The user's
# own runtime folder (mode 0700) then takes over, and a second start comes to the front.
rm -rf "$guard"
mkdir -m 700 "$guard"
start_strip_as_user unguarded
grep -qx "orvane: no guard against a second strip: the folder $guard belongs to another user" \
  "$work/unguarded.log" || fail "with root's guard folder the strip said '$(cat "$work/unguarded.log")'"
stop_strip
runtime=$work/runtime-$user
mkdir -m 700 "$runtime"
chown "$user" "$runtime"
start_strip_as_user runtime-guard XDG_RUNTIME_DIR="$runtime"
! grep -q "no guard" "$work/runtime-guard.log" || fail "with a runtime folder: $(cat "$work/runtime-guard.log")"
expect_front runtime-guard-again XDG_RUNTIME_DIR="$runtime"
stop_strip

# A home folder mounted read-only, in a mount namespace of the strip's own: the guard folder cannot
# be made, which the strip says as it runs on; the runtime folder takes over where it is set.
rm -rf "$guard"
wrapper=(unshare --mount --propagation private sh -c
  'mount --bind "$0" "$0" && mount -o remount,ro,bind "$0" "$0" && exec "$@"' "$home")
start_strip_as_user read-only-home
grep -qx "orvane: no guard against a second strip: the folder $guard cannot be made (Read-only file system)" \
  "$work/read-only-home.log" || fail "on a read-only home the strip said '$(cat "$work/read-only-home.log")'"
stop_strip
start_strip_as_user read-only-home-runtime XDG_RUNTIME_DIR="$runtime"
! grep -q "no guard" "$work/read-only-home-runtime.log" || fail "$(cat "$work/read-only-home-runtime.log")"
expect_front read-only-home-again XDG_RUNTIME_DIR="$runtime"
stop_strip
wrapper=()

echo "strip instance on Xvfb: all checks passed"
