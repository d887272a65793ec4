"""Reads the running strip's labels over AT-SPI, as a screen reader does, and steps its panels with
double-clicks. Usage: strip_screen_reader.py PID [WEEKDAY] (the strip's process, and a pattern the
clock's weekday and time must match, by default any weekday and time). Exits non-zero on a fault."""

import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

STRIP_LEFT, STRIP_TOP = 201, 315  # pixels: where the strip starts without a settings file
INFO_TIP = "月齢/空きメモリです"
CLOCK_TIP = "現在時刻/CPU使用率です"
# Each label's left edge on the screen: the shadow lies 30 twips (2 pixels) right of its panel label.
LABEL_LEFTS = {"lbl_time": 209, "lbl_time2": 211, "lbl_aki": 441, "lbl_aki2": 443}
# Panel spots to double-click: lbl_aki spans 3600..7215 twips and lbl_time 120..3375, both 0..165 high.
INFO_SPOT = (STRIP_LEFT + 300, STRIP_TOP + 5)
CLOCK_SPOT = (STRIP_LEFT + 50, STRIP_TOP + 5)

INFO_MODES = [
    re.compile(r"Free Memory ： \d+ Byte\(約 \d+MB\)"),
    re.compile(r"MoonAge\(1Day\) / \d+ .*"),
    re.compile(r"MoonAge \d+\.\d{13} .*"),
    re.compile(r"旧暦：\d{4}年\d\d月\d\d日 \S+ \S+ 皇紀\d+年"),
    re.compile(r"旧暦：\d\d月\d\d日 \S+ 月：[\d.]+ 輝：[\d.]+ 相：\d+"),
    re.compile(r"LastTime \d\d:\d\d:\d\d GMT \d{4}/\d\d/\d\d \d\d:\d\d:\d\d"),
]
CLOCK_TEXT = None  # set by main() from the weekday pattern
CPU_TEXT = re.compile(r"CPU使用率  \d{3}  %")


class Fault(Exception):
    pass


# How long a wait may last before it counts as hung. Only a guard: each wait ends as soon as what it
# waits for shows, and a machine running many tests at once may take a while.
HANG_GUARD = 120


def deadline_loop():
    """Yields until HANG_GUARD seconds have passed."""
    end = time.monotonic() + HANG_GUARD
    while time.monotonic() < end:
        yield
        time.sleep(0.05)


def find_application(pid):
    for _ in deadline_loop():
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_process_id() == pid:
                return app
    raise Fault(f"no application of process {pid} on the accessibility bus")


def descendants(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find_labels(app):
    """The four labels by their names in the program, told apart by their places on the screen."""
    for _ in deadline_loop():
        labels = [node for node in descendants(app) if node.get_role() == Atspi.Role.LABEL]
        if len(labels) == 4:
            break
    else:
        raise Fault(f"{len(labels)} labels, not 4")
    by_left = {}
    for label in labels:
        extents = label.get_extents(Atspi.CoordType.SCREEN)
        by_left[extents.x] = label
        print(f"label at {extents.x},{extents.y} {extents.width}x{extents.height}: "
              f"name {label.get_name()!r}, description {label.get_description()!r}")
        if (extents.y, extents.height) != (STRIP_TOP, 11):
            raise Fault(f"a label at top {extents.y}, {extents.height} high")
    named = {}
    for name, left in LABEL_LEFTS.items():
        if left not in by_left:
            raise Fault(f"no label at left {left} for {name}; lefts {sorted(by_left)}")
        named[name] = by_left[left]
    for name, tip in [("lbl_aki", INFO_TIP), ("lbl_aki2", INFO_TIP), ("lbl_time", CLOCK_TIP),
                      ("lbl_time2", CLOCK_TIP)]:
        # The description is the panel's card, under its tool tip.
        if named[name].get_description().split("\n")[0] != tip:
            raise Fault(f"{name} describes itself as {named[name].get_description()!r}, not {tip!r} first")
    return named


def read(label):
    label.clear_cache()  # what the program says now, not what the bus said before
    return label.get_name()


def read_panel(panel, shadow):
    """The panel's text once its shadow reads the same; a tick may fall between two reads."""
    for _ in deadline_loop():
        first = read(panel)
        if read(shadow) == first and read(panel) == first:
            return first
    raise Fault(f"the shadow of {first!r} reads {read(shadow)!r}")


def wait_for_text(panel, shadow, pattern, allowed, what):
    """Waits for a text of `pattern`; a text of none of the `allowed` patterns meanwhile is a fault."""
    text = ""
    for _ in deadline_loop():
        text = read_panel(panel, shadow)
        if pattern.fullmatch(text):
            print(f"{what}: {text}")
            return text
        if not any(p.fullmatch(text) for p in allowed):
            raise Fault(f"{what}: unexpected text {text!r}")
    raise Fault(f"{what}: still {text!r}")


def double_click(spot):
    subprocess.run(["xdotool", "mousemove", str(spot[0]), str(spot[1]), "click", "--repeat", "2",
                    "--delay", "80", "1"], check=True)


def main():
    global CLOCK_TEXT
    pid = int(sys.argv[1])
    weekday_and_time = sys.argv[2] if len(sys.argv) > 2 else r"\S+ \d\d?:\d\d:\d\d"
    # The date's separators are the locale's: "/", or "/" after a right-to-left mark.
    CLOCK_TEXT = re.compile(rf"Date  \d{{4}}\D{{1,2}}\d\d\D{{1,2}}\d\d {weekday_and_time}|\d\d時になりました.*")
    Atspi.init()
    app = find_application(pid)
    labels = find_labels(app)
    aki, aki2 = labels["lbl_aki"], labels["lbl_aki2"]
    clock, clock2 = labels["lbl_time"], labels["lbl_time2"]
    loading = re.compile(r"NowLoading\.\.\.|Orvane version 2\.1 Now Loading\.\.\.")

    # The first ticks replace the loading texts: free memory, and the date line.
    wait_for_text(aki, aki2, INFO_MODES[0], [loading], "info mode 0")
    wait_for_text(clock, clock2, CLOCK_TEXT, [loading], "clock")

    # Each double-click steps one mode on; after mode 5 comes mode 0 again.
    for step in range(1, 7):
        mode = step % 6
        double_click(INFO_SPOT)
        wait_for_text(aki, aki2, INFO_MODES[mode], [INFO_MODES[(mode - 1) % 6]], f"info mode {mode}")

    double_click(CLOCK_SPOT)
    wait_for_text(clock, clock2, CPU_TEXT, [CLOCK_TEXT], "CPU mode")
    double_click(CLOCK_SPOT)
    wait_for_text(clock, clock2, CLOCK_TEXT, [CPU_TEXT], "clock again")
    # The info panel stayed where it was.
    wait_for_text(aki, aki2, INFO_MODES[0], [], "info mode 0 still")


def run(steps):
    """Runs the steps; a fault is one line on stderr and exit status 1."""
    try:
        steps()
    except Fault as fault:
        print(f"FAIL: {fault}", file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    run(main)
