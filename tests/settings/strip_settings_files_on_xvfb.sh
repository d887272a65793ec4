#!/usr/bin/env bash
# The settings file on the real program and a real X server, each case a start and a close with the
# close button: a linked c_style.ini stays a link and its target takes the line; root's save of a
# user's file leaves it the user's; a byte-order mark before the line is read through; a file of
# another user in a shared sticky folder, or a pipe in place of the file, sends the save to the
# per-user file; another user who swaps a folder on the save's way for a link to a root-only folder
# never gets root's save there; with HOME unset the per-user file goes to the home of the password
# database.
# Usage: strip_settings_files_on_xvfb.sh PATH/TO/orvane
set -euo pipefail  # before anything else: a missing harness must stop the script
source "$(dirname "$0")/../xvfb_session.sh"
skip_unless_root
program=$1

chmod 755 "$work"
user=ovf$$
user_home=$work/home-$user
add_test_user "$user" "$user_home"

start_xvfb

old_line=$'37,200,91,3,4725,3015,0,200,1,0,0,99\r\n'  # the extra field shows whether the file was saved
saved_line=$'37,200,91,3,4725,3015,0,200,1,0,0\r\n'

# Copies orvane into the folder, starts it there (as `as_user` when given, with the environment
# after the folder), and closes it with its close button.
run_and_close() { # folder env...
  local folder=$1 window x y WINDOW X Y WIDTH HEIGHT SCREEN
  shift
  cp "$program" "$folder/orvane"
  # Started last, so that the pid is the strip's own.
  "${as_user[@]}" env -i DISPLAY="$DISPLAY" PATH=/usr/bin:/bin LANG=C.UTF-8 QT_QPA_PLATFORM=xcb "$@" \
    "$folder/orvane" >"$work/strip.log" 2>&1 &
  strip_pid=$!
  track_pid "$strip_pid"
  shown_or_ended() {
    ! kill -0 "$strip_pid" 2>/dev/null ||
      { window=$(xdotool search --onlyvisible --pid "$strip_pid" | head -n 1) && [ -n "$window" ]; }
  }
  wait_for "$hang_guard" shown_or_ended || fail "the strip in $folder showed no window within $hang_guard s"
  kill -0 "$strip_pid" 2>/dev/null || fail "the strip in $folder ended before showing its window"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  # cmd_Action, the close button, at 526, 2 of the strip, 6 x 11 pixels.
  xdotool mousemove $((X + 528)) $((Y + 7)) click 1
  ended() { ! kill -0 "$strip_pid" 2>/dev/null; }
  wait_for "$hang_guard" ended || fail "the strip in $folder did not end on its close button"
  wait "$strip_pid" || fail "the strip in $folder ended with status $?"
}

# Whether the file holds exactly the text, its line end included.
holds() { # file text
  [ "$(cat "$1" 2>/dev/null && echo .)" = "$2." ]
}

no_temporary_files() { # folder...
  local folder
  for folder in "$@"; do
    [ -z "$(find "$folder" -maxdepth 1 -name '.c_style.ini.orvane-*')" ] || fail "temporary files left in $folder"
  done
}

as_user=()

# A dotfile manager's link: the link stays, the file in the repository takes the line.
mkdir -p "$work/linked" "$work/dotfiles"
printf '%s' "$old_line" >"$work/dotfiles/c_style.ini"
ln -s ../dotfiles/c_style.ini "$work/linked/c_style.ini"
run_and_close "$work/linked"
[ "$(readlink "$work/linked/c_style.ini")" = ../dotfiles/c_style.ini ] || fail "the link was replaced"
holds "$work/dotfiles/c_style.ini" "$saved_line" || fail "the linked file holds '$(cat -v "$work/dotfiles/c_style.ini")'"
no_temporary_files "$work/linked" "$work/dotfiles"

# Root's save of a user's file, read through a byte-order mark an editor put before the line.
mkdir -m 755 "$work/users"
printf '\xef\xbb\xbf%s' "$old_line" >"$work/users/c_style.ini"
chown "$user:$user" "$work/users" "$work/users/c_style.ini"
chmod 640 "$work/users/c_style.ini"
run_and_close "$work/users"
[ "$(stat -c '%U:%G %a' "$work/users/c_style.ini")" = "$user:$user 640" ] ||
  fail "root's save left the user's file $(stat -c '%U:%G %a' "$work/users/c_style.ini")"
holds "$work/users/c_style.ini" "$saved_line" || fail "the user's file holds '$(cat -v "$work/users/c_style.ini")'"

# Root's strip in a shared sticky folder where the user's c_style.ini links into the user's own
# folder d, while the user keeps swapping d with a link to a folder only root may enter: in no start
# does the save replace, or make, anything in that folder.
python=/usr/bin/python3
[ -x "$python" ] || python=$(command -v python3)
mkdir -m 1777 "$work/race"
mkdir -m 700 "$work/root-only"
printf 'root only\n' >"$work/root-only/c_style.ini"
mkdir -m 755 "$work/race/d"
printf '%s' "$old_line" >"$work/race/d/c_style.ini"
chmod 666 "$work/race/d/c_style.ini"
ln -s "$work/root-only" "$work/race/x"
ln -s d/c_style.ini "$work/race/c_style.ini"
chown -h "$user:$user" "$work/race/d" "$work/race/d/c_style.ini" "$work/race/x" "$work/race/c_style.ini"
setpriv --reuid="$user" --regid="$user" --init-groups "$python" - "$work/race/d" "$work/race/x" \
  >"$work/swapper.out" 2>"$work/swapper.log" <<'SWAPPER' &
import ctypes, sys
libc = ctypes.CDLL(None, use_errno=True)
AT_FDCWD, RENAME_EXCHANGE = -100, 2
first, second = sys.argv[1].encode(), sys.argv[2].encode()
print("ready", flush=True)
while True:
    libc.renameat2(AT_FDCWD, first, AT_FDCWD, second, RENAME_EXCHANGE)
SWAPPER
swapper=$!
track_pid "$swapper"
wait_for "$hang_guard" grep -qx ready "$work/swapper.out" || fail "the swapping user did not start"
mkdir -m 700 "$work/root-home"
for start in $(seq 25); do
  run_and_close "$work/race" HOME="$work/root-home"
  [ "$(ls -A "$work/root-only")" = c_style.ini ] ||
    fail "start $start left $(ls -A "$work/root-only") in the root-only folder"
  [ "$(stat -c '%U:%G %a' "$work/root-only/c_style.ini")" = "root:root 644" ] ||
    fail "start $start left root's file $(stat -c '%U:%G %a' "$work/root-only/c_style.ini")"
  holds "$work/root-only/c_style.ini" $'root only\n' || fail "start $start wrote root's file"
done
kill "$swapper"
wait "$swapper" 2>/dev/null || true
for folder in "$work/race/d" "$work/race/x"; do
  [ -L "$folder" ] || no_temporary_files "$folder"
done

as_user=(setpriv --reuid="$user" --regid="$user" --init-groups)

# A shared sticky folder with root's file in it: the rename over it would be refused, so the save
# goes to the per-user file and root's file stays as it was.
mkdir -m 1777 "$work/shared"
printf '%s' "$old_line" >"$work/shared/c_style.ini"
chmod 666 "$work/shared/c_style.ini"
run_and_close "$work/shared" HOME="$user_home"
per_user=$user_home/.config/orvane/c_style.ini
holds "$work/shared/c_style.ini" "$old_line" || fail "root's file in the sticky folder changed"
holds "$per_user" "$saved_line" || fail "the per-user file holds '$(cat -v "$per_user" 2>/dev/null)'"
rm -r "$user_home/.config"

# A pipe in place of the file: start-up reads no settings and does not wait on it, and the save,
# which cannot replace a pipe, goes to the per-user file.
mkdir -m 755 "$work/piped"
mkfifo "$work/piped/c_style.ini"
chown "$user:$user" "$work/piped" "$work/piped/c_style.ini"
run_and_close "$work/piped" HOME="$user_home"
[ -p "$work/piped/c_style.ini" ] || fail "the pipe was replaced"
[ -s "$per_user" ] || fail "the save in place of the pipe went nowhere"
rm -r "$user_home/.config"

# With HOME unset, the home folder is the password database's.
mkdir -m 755 "$work/installed"
run_and_close "$work/installed"
[ -f "$per_user" ] || fail "with HOME unset no per-user file in $user_home: $(cd "$user_home" && find .)"
[ "$(stat -c %U "$per_user")" = "$user" ] || fail "the per-user file belongs to $(stat -c %U "$per_user")"

echo "strip settings files on Xvfb: all checks passed"
