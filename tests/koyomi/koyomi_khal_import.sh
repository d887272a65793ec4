# The holidays of --ics imported into khal, a calendar program, in a home of the test's own: khal
# lists them on their days, beside the day's lunisolar event.
set -euo pipefail
koyomi=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "khal import: $*" >&2
  exit 1
}

export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data TZ=Asia/Tokyo
mkdir -p "$work/calendar"
cat >"$work/khal.conf" <<CONF
[calendars]
[[koyomi]]
path = $work/calendar
type = calendar
[locale]
dateformat = %Y-%m-%d
longdateformat = %Y-%m-%d
datetimeformat = %Y-%m-%d %H:%M
longdatetimeformat = %Y-%m-%d %H:%M
default_timezone = Asia/Tokyo
local_timezone = Asia/Tokyo
CONF
khal_() { khal -c "$work/khal.conf" "$@"; }

"$koyomi" --ics --holidays-only 2027-01-01 2027-12-31 >"$work/holidays.ics"
"$koyomi" --ics 2027-05-01 2027-05-06 >"$work/golden-week.ics"
khal_ import --batch -a koyomi "$work/holidays.ics" || fail "khal did not import the holidays"
khal_ import --batch -a koyomi "$work/golden-week.ics" || fail "khal did not import the days"

listed=$(khal_ list --format '{start-date} {title}' 2027-01-01 365d)
for holiday in "2027-01-01 元日" "2027-03-21 春分の日" "2027-03-22 振替休日" "2027-05-03 憲法記念日" \
  "2027-11-23 勤労感謝の日" "2027-05-03 大安 旧3/27" "2027-05-02 八十八夜"; do
  grep -qxF "$holiday" <<<"$listed" || fail "khal lists no '$holiday': $listed"
done
# Importing the days after the holidays alone updated the holidays' events rather than doubling them.
count=$(grep -c '憲法記念日' <<<"$listed")
[ "$count" -eq 1 ] || fail "憲法記念日 listed $count times"
# Every event once, as khal lists them: its folder is no count, as khal 0.11 leaves stray copies
# of an updated event's file there.
khal_ list --day-format '' --format '{uid}' 2027-01-01 365d | grep -v '^$' | sort >"$work/uids"
[ "$(wc -l <"$work/uids")" -eq $((17 + 6 + 1 + 1)) ] || fail "$(wc -l <"$work/uids") events listed: $(cat "$work/uids")"
[ -z "$(uniq -d "$work/uids")" ] || fail "events listed more than once: $(uniq -d "$work/uids")"
echo "khal import: all checks passed"
