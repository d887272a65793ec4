#!/usr/bin/env bash
# orvane's command lines, run for real with no display: --help and --version print and exit 0 (1 when
# the output is refused), any other argument is one line on stderr, escaped, and exit 2. None needs a display, so none opened a window.
# Usage: strip_command_line.sh PATH/TO/orvane VERSION
set -uo pipefail
program=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# arguments # status # what stdout starts with # what stderr holds
while IFS='#' read -r arguments status out err; do
  # shellcheck disable=SC2086 # the arguments are words
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$program" $arguments >"$work/out" 2>"$work/err"
  got=$?
  problem=""
  [ "$got" = "$status" ] || problem="status $got, not $status"
  [ "$(head -c ${#out} "$work/out")" = "$out" ] || problem="$problem; stdout $(head -1 "$work/out")"
  if [ -n "$err" ]; then
    [ "$(cat "$work/err")" = "$err" ] || problem="$problem; stderr '$(cat "$work/err")'"
  else
    [ ! -s "$work/err" ] || problem="$problem; stderr '$(cat "$work/err")'"
  fi
  if [ -n "$problem" ]; then
    echo "FAIL: orvane $arguments: $problem" >&2
    failed=$((failed + 1))
  fi
done <<CASES
--help#0#Usage: orvane [--help | --version]#
--version#0#orvane $version#
-platform offscreen --version#0#orvane $version#
--foo#2##orvane: unknown argument --foo (see orvane --help)
c_style.ini#2##orvane: unknown argument c_style.ini (see orvane --help)
--help extra#2##orvane: unknown argument extra (see orvane --help)
-platform#2##orvane: option -platform needs a value (see orvane --help)
CASES

# A refused output is an error, not a success: the disk is full.
for option in --help --version; do
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$program" $option >/dev/full 2>"$work/err"
  got=$?
  if [ "$got" != 1 ] || [ "$(cat "$work/err")" != "orvane: write error: No space left on device" ]; then
    echo "FAIL: orvane $option >/dev/full: status $got, stderr '$(cat "$work/err")'" >&2
    failed=$((failed + 1))
  fi
done

# An unknown argument comes back escaped: no escape sequence reaches the terminal.
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$program" $'\e[2J\e]0;title\a' 2>"$work/err"
expected='orvane: unknown argument \x1b[2J\x1b]0;title\x07 (see orvane --help)'
if [ "$(cat "$work/err")" != "$expected" ]; then
  echo "FAIL: an escape sequence as argument: stderr '$(cat -v "$work/err")'" >&2
  failed=$((failed + 1))
fi
[ $failed -eq 0 ] || exit 1
echo "orvane command lines: passed"
