#!/usr/bin/env bash
# Runs the Orca screen reader headless over the strip and its settings dialog, as a blind user
# would, and shows what Orca spoke at each step: speech-dispatcher speaks to ALSA's null device and
# Orca's debug log gives the words. A tool for people, not a test: the pauses are fixed, long
# enough for an idle machine. Needs what scripts/install-deps.sh installs, and Orca with
# speech-dispatcher, which the tests do not need and it leaves out: apt-get install orca
# speech-dispatcher speech-dispatcher-espeak-ng speech-dispatcher-audio-plugins.
# Usage: orca_over_strip.sh PATH/TO/orvane [LOG] (LOG keeps Orca's whole debug log).
# Orca runs once per user: not beside another Orca of the same user.
here=$(cd "$(dirname "$0")" && pwd)
set -euo pipefail
source "$here/../xvfb_session.sh"
program=$1
keep_log=${2:-}
chmod 700 "$work"
command -v orca >/dev/null ||
  fail "no orca (apt-get install orca speech-dispatcher speech-dispatcher-espeak-ng speech-dispatcher-audio-plugins)"

start_xvfb
export XDG_RUNTIME_DIR="$work" HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
long_double_clicks
start_accessibility
start_openbox

# Speech with nowhere to go but ALSA's null device; Orca's own settings with mouse review on, so
# that moving the pointer is a hit test.
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$work/orca"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
CONF
cat >"$work/orca/user-settings.conf" <<'JSON'
{"general": {"enableMouseReview": true, "firstStart": false, "startingProfile": ["Default", "default"]},
 "profiles": {"default": {"profile": ["Default", "default"]}}, "keybindings": {}, "pronunciations": {}}
JSON
log="$work/orca-debug.out"
setsid orca -u "$work/orca" --debug-file="$log" >"$work/orca.log" 2>&1 &
track_group $!
spoken() { grep -a -c 'SPEECH OUTPUT' "$log" 2>/dev/null || echo 0; }
orca_spoke() { [ "$(spoken)" -gt 0 ]; }
wait_for "$hang_guard" orca_spoke || fail "Orca said nothing"

cp "$program" "$work/orvane"
start_strip orvane.log
wait_for "$hang_guard" find_window Orvane >/dev/null || fail "the strip did not show"
xmessage -geometry +600+600 "another application" >"$work/xmessage.log" 2>&1 &
track_pid $!
sleep 2

left=201 top=315  # the strip's place without a settings file
# Runs a step, waits, and prints what Orca spoke meanwhile.
step() {  # title seconds command...
  local title=$1 seconds=$2 before
  shift 2
  before=$(spoken)
  "$@"
  sleep "$seconds"
  echo "== $title"
  grep -a 'SPEECH OUTPUT' "$log" | tail -n +"$((before + 1))" | sed -e 's/^[0-9:.]* - SPEECH OUTPUT: /   /' \
    -e "s/{'established': False}//" -e "s/\[{'established': False}\]//"
}
pointer() { xdotool mousemove "$1" "$2"; }
click() { xdotool mousemove "$1" "$2" click 1; }
double_click() { xdotool mousemove "$1" "$2" click --repeat 2 --delay 80 1; }

step "the pointer over the info panel (a hit test of mouse review)" 2 pointer $((left + 300)) $((top + 5))
step "the pointer over the clock" 2 pointer $((left + 50)) $((top + 5))
step "a click on the strip, then flat review's current line (KP_8)" 3 \
  sh -c "xdotool mousemove $((left + 230)) $((top + 2)) click 1; sleep 1; xdotool key KP_Up"
step "three seconds of ticks" 3 true
step "a double-click on the info panel" 3 double_click $((left + 300)) $((top + 5))
step "a double-click on the clock (CPU mode)" 3 double_click $((left + 50)) $((top + 5))
step "a double-click on the clock again" 3 double_click $((left + 50)) $((top + 5))
step "a double-click on the background (a new theme)" 3 double_click $((left + 230)) $((top + 2))
step "a click on cmd_Trans: the settings dialog" 3 click $((left + 521)) $((top + 7))
step "Tab" 2 xdotool key Tab
step "Esc closes the dialog" 3 xdotool key Escape
step "three more seconds of ticks" 3 true
[ -z "$keep_log" ] || cp "$log" "$keep_log"
