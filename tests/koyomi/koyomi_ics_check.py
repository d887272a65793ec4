#!/usr/bin/python3
"""Reads the iCalendar output of orvane-koyomi with the icalendar package and checks it
against the command's own --tsv, --terms and --holidays output.

Usage: koyomi_ics_check.py PATH-TO-orvane-koyomi
"""
import datetime
import os
import subprocess
import sys

import icalendar

koyomi = sys.argv[1]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


# Every run but the one that checks the clock's stamp makes its file as of this moment.
STAMP = datetime.datetime(2023, 11, 14, 22, 13, 20, tzinfo=datetime.timezone.utc)
os.environ["SOURCE_DATE_EPOCH"] = str(int(STAMP.timestamp()))


def run(*arguments, env=None):
    return subprocess.run([koyomi, *arguments], check=True, capture_output=True, env=env).stdout


def days(first, last):
    day = first
    while day <= last:
        yield day
        day += datetime.timedelta(days=1)


def check_lines(raw):
    """Physical lines: CRLF ends, at most 75 octets, each whole UTF-8 on its own."""
    check(raw.endswith(b"\r\n"), "output does not end in CRLF")
    lines = raw[:-2].split(b"\r\n")
    check(all(b"\n" not in line for line in lines), "a bare LF")
    check(all(len(line) <= 75 for line in lines), "a line longer than 75 octets")
    for line in lines:
        try:
            line.decode("utf-8")
        except UnicodeDecodeError:
            failures.append("a fold splits a UTF-8 character: %r" % line)
    folds = sum(1 for line in lines if line.startswith(b" "))
    check(folds > 0, "no folded line to check")
    # Unfolded, the text reads the same as the parser's values (checked below).
    return raw.replace(b"\r\n ", b"").decode("utf-8")


def events_by_uid(calendar):
    return {str(event["UID"]): event for event in calendar.walk("VEVENT")}


# One civil year: 365 day events, 24 term events, 17 holiday and 16 雑節 events, all matching --tsv,
# --terms and --holidays.
year_range = ("2027-01-01", "2027-12-31")
raw = run("--ics", *year_range)
check(raw == run("--ics", *year_range), "two runs differ")
unfolded = check_lines(raw)

calendar = icalendar.Calendar.from_ical(raw)
check(str(calendar["VERSION"]) == "2.0", "VERSION")
check(str(calendar["PRODID"]).startswith("-//Orvane//"), "PRODID")
check(str(calendar["X-WR-CALNAME"]) == "旧暦", "X-WR-CALNAME")
events = calendar.walk("VEVENT")
uids = [str(event["UID"]) for event in events]
check(len(uids) == len(set(uids)), "UIDs repeat")
by_uid = events_by_uid(calendar)
day_events = [event for event in events if str(event["UID"]).endswith("-day@orvane")]
term_events = [event for event in events if str(event["UID"]).endswith("-term@orvane")]
check(len(day_events) == 365, "%d day events" % len(day_events))
holiday_events = [event for event in events if str(event["UID"]).endswith("-holiday@orvane")]
seasonal_events = [event for event in events if "-zassetsu" in str(event["UID"])]
check(len(term_events) == 24, "%d term events" % len(term_events))
check(len(holiday_events) == 17, "%d holiday events" % len(holiday_events))
check(len(seasonal_events) == 16, "%d 雑節 events" % len(seasonal_events))
check(len(events) == 365 + 24 + 17 + 16, "events of another kind")

for event in events:
    start = event.decoded("DTSTART")
    check(type(start) is datetime.date, "DTSTART is no date: %r" % start)
    check(event.decoded("DTEND") == start + datetime.timedelta(days=1), "DTEND is not the next day")
    check(str(event["UID"]).startswith(start.strftime("%Y%m%d-")), "UID does not name its day")
    check(str(event["TRANSP"]) == "TRANSPARENT", "TRANSP")
    check(event.decoded("DTSTAMP") == STAMP, "DTSTAMP is not SOURCE_DATE_EPOCH")
    for name in ("SUMMARY", "DESCRIPTION") if "DESCRIPTION" in event else ("SUMMARY",):
        check(str(event[name]) in unfolded.replace("\\n", "\n").replace("\\,", ",").replace("\\;", ";"),
              "%s does not unfold to the parsed text" % name)

tsv = [line.split("\t") for line in run("--tsv", *year_range).decode().splitlines()]
check([event.decoded("DTSTART").isoformat() for event in day_events] == [row[0] for row in tsv],
      "day events are not the days of the range in order")
for row, event in zip(tsv, day_events):
    date, year, month, leap, day, rokuyo, sexagenary, age = row[:8]
    month_text = ("閏" if leap == "1" else "") + month
    check(str(event["SUMMARY"]) == "%s 旧%s/%s" % (rokuyo, month_text, day), "summary of " + date)
    description = str(event["DESCRIPTION"]).split("\n")
    check(description[0] == "旧暦：%s年%s月%s日 %s" % (year, month_text, day, rokuyo), "description of " + date)
    check(description[1] == "日の干支：" + sexagenary, "sexagenary day of " + date)
    shown_age = description[2].removeprefix("月齢：").removesuffix("（午前0時）")
    check(abs(float(shown_age) - float(age)) <= 0.005, "moon age of " + date)

terms = [line.split(" ") for line in run("--terms", "2027").decode().splitlines()]
for (date, time, name), event in zip(terms, term_events):
    check(event.decoded("DTSTART").isoformat() == date, "term day " + date)
    check(str(event["SUMMARY"]) == name, "term name on " + date)
    check("時刻：%s %s（日本時間）" % (date, time) in str(event["DESCRIPTION"]), "term moment on " + date)
check(str(by_uid["20270621-term@orvane"]["SUMMARY"]) == "夏至", "夏至 on 2027-06-21")

holidays = [line.split(" ") for line in run("--holidays", "2027").decode().splitlines()]
check([(event.decoded("DTSTART").isoformat(), str(event["SUMMARY"])) for event in holiday_events] ==
      [(date, name) for date, name in holidays], "holiday events are not the holidays of --holidays")
check(all([str(c) for c in event["CATEGORIES"].cats] == ["祝日"] for event in holiday_events), "holiday CATEGORIES")
check(str(by_uid["20270503-holiday@orvane"]["SUMMARY"]) == "憲法記念日", "憲法記念日 on 2027-05-03")
check([(event.decoded("DTSTART").isoformat(), str(event["SUMMARY"])) for event in seasonal_events] ==
      [(row[0], name) for row in tsv if row[12] for name in row[12].split("・")], "雑節 events are not the 雑節 of --tsv")
check(all([str(c) for c in event["CATEGORIES"].cats] == ["雑節"] for event in seasonal_events), "雑節 CATEGORIES")

# The holidays alone: the same events, in a calendar of their own name.
only = icalendar.Calendar.from_ical(run("--ics", "--holidays-only", *year_range))
check(str(only["X-WR-CALNAME"]) == "国民の祝日", "X-WR-CALNAME of the holidays alone")
check([event.to_ical() for event in only.walk("VEVENT")] == [event.to_ical() for event in holiday_events],
      "the holidays alone differ from the holidays among the days")

# A shorter range gives the same events under the same UIDs, so importing both updates.
june = events_by_uid(icalendar.Calendar.from_ical(run("--ics", "2027-06-01", "2027-06-30")))
check(len(june) == 30 + 2 + 1, "%d events in June" % len(june))  # 芒種, 夏至 and 入梅
check(all(event.to_ical() == by_uid[uid].to_ical() for uid, event in june.items()), "June differs from the year")

# Without SOURCE_DATE_EPOCH every event is stamped with the moment the file is made.
clock = dict(os.environ)
del clock["SOURCE_DATE_EPOCH"]
before = int(datetime.datetime.now(datetime.timezone.utc).timestamp()) - 1  # a coarser clock may lag a tick
made = icalendar.Calendar.from_ical(run("--ics", "2027-03-01", "2027-03-31", env=clock))
after = int(datetime.datetime.now(datetime.timezone.utc).timestamp())
stamps = {int(event.decoded("DTSTAMP").timestamp()) for event in made.walk("VEVENT")}
check(len(stamps) == 1 and before <= min(stamps) <= after, "clock stamps %r not from %d to %d" % (stamps, before, after))

for failure in failures[:20]:
    print(failure, file=sys.stderr)
sys.exit(1 if failures else 0)
