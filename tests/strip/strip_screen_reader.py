"""Reads the running strip's labels over AT-SPI, as a screen reader does, and steps its panels with
double-clicks, each of which it must hear spoken once, and no tick; opens the settings dialog, reads
its controls, closes it with Esc and finds the focus back on the strip. Usage: strip_screen_reader.py
PID [WEEKDAY] (the strip's process, and a pattern the clock's weekday and time must match, by
default any weekday and time). Exits non-zero on a fault."""

import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

STRIP_LEFT, STRIP_TOP = 201, 315  # pixels: where the strip starts without a settings file
INFO_TIP = "月齢/空きメモリです"
CLOCK_TIP = "現在時刻/CPU使用率です"
# Each panel label's left edge on the screen. The shadows, 2 pixels right of them, are drawing that a
# screen reader does not see.
LABEL_LEFTS = {"lbl_time": 209, "lbl_aki": 441}
# Panel spots to double-click: lbl_aki spans 3600..7215 twips and lbl_time 120..3375, both 0..165 high.
INFO_SPOT = (STRIP_LEFT + 300, STRIP_TOP + 5)
CLOCK_SPOT = (STRIP_LEFT + 50, STRIP_TOP + 5)
BACKGROUND_SPOT = (STRIP_LEFT + 230, STRIP_TOP + 2)  # between the panels' texts
TRANS_SPOT = (STRIP_LEFT + 521, STRIP_TOP + 7)  # cmd_Trans, 6 x 11 pixels at 518, 2
TRANS_TIP = "クリックで透明化/透明化終了"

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
    """Yields until HANG_GUARD seconds have passed, taking the events that came meanwhile."""
    end = time.monotonic() + HANG_GUARD
    while time.monotonic() < end:
        yield
        time.sleep(0.05)
        while GLib.MainContext.default().iteration(False):
            pass


# What a screen reader would speak of itself: announcements, and notifications as they show.
spoken = []


def on_event(event):
    if event.type.startswith("object:announcement"):
        spoken.append(str(event.any_data))
    elif event.detail1 == 1 and event.source.get_role() == Atspi.Role.NOTIFICATION:
        spoken.append(event.source.get_name())


def listen():
    listener = Atspi.EventListener.new(on_event)
    listener.register("object:state-changed:showing")
    listener.register("object:announcement")
    return listener


def expect_spoken(patterns, what):
    """Waits until the texts spoken since the last call match the patterns, one each, in order."""
    for _ in deadline_loop():
        if len(spoken) >= len(patterns):
            break
    heard = list(spoken)
    spoken.clear()
    if len(heard) != len(patterns) or not all(p.fullmatch(t) for p, t in zip(patterns, heard)):
        raise Fault(f"{what}: spoken {heard!r}")
    for text in heard:
        print(f"{what}: spoken {text!r}")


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
    """The two labels by their names in the program, told apart by their places on the screen."""
    for _ in deadline_loop():
        labels = [node for node in descendants(app) if node.get_role() == Atspi.Role.LABEL]
        if len(labels) == 2:
            break
    else:
        raise Fault(f"{len(labels)} labels, not 2")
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
    for name, tip in [("lbl_aki", INFO_TIP), ("lbl_time", CLOCK_TIP)]:
        # The description is the panel's card, under its tool tip.
        if named[name].get_description().split("\n")[0] != tip:
            raise Fault(f"{name} describes itself as {named[name].get_description()!r}, not {tip!r} first")
    return named


def read(label):
    label.clear_cache()  # what the program says now, not what the bus said before
    return label.get_name()


def wait_for_text(panel, pattern, allowed, what):
    """Waits for a text of `pattern`; a text of none of the `allowed` patterns meanwhile is a fault."""
    text = ""
    for _ in deadline_loop():
        text = read(panel)
        if pattern.fullmatch(text):
            print(f"{what}: {text}")
            return text
        if not any(p.fullmatch(text) for p in allowed):
            raise Fault(f"{what}: unexpected text {text!r}")
    raise Fault(f"{what}: still {text!r}")


def double_click(spot):
    subprocess.run(["xdotool", "mousemove", str(spot[0]), str(spot[1]), "click", "--repeat", "2",
                    "--delay", "80", "1"], check=True)


def wait_for_tick(panel, what):
    """Waits for the panel's next text, and finds that nothing was spoken of it."""
    before = read(panel)
    for _ in deadline_loop():
        if read(panel) != before:
            break
    else:
        raise Fault(f"{what}: no tick came")
    expect_spoken([], what)


def find(root, role, name):
    for _ in deadline_loop():
        for node in descendants(root):
            if node.get_role() == role and node.get_name() == name:
                return node
    raise Fault(f"no {role.value_nick} named {name!r}")


def is_focused(node):
    return node.get_state_set().contains(Atspi.StateType.FOCUSED)


def check_place(app, aki):
    """The strip stands where the window manager put it, and a hit test there finds its label."""
    strip = app.get_child_at_index(0)
    extents = strip.get_extents(Atspi.CoordType.SCREEN)
    if (extents.x, extents.y) != (STRIP_LEFT, STRIP_TOP):
        raise Fault(f"the strip is said to stand at {extents.x},{extents.y}")
    hit = strip.get_accessible_at_point(INFO_SPOT[0], INFO_SPOT[1], Atspi.CoordType.SCREEN)
    if hit is None or hit.get_role() != Atspi.Role.LABEL or hit.get_name() != read(aki):
        raise Fault(f"a hit test at {INFO_SPOT} finds {hit and hit.get_name()!r}")
    print(f"hit test at {INFO_SPOT}: {hit.get_name()}")
    return strip


def check_dialog(app, strip):
    """The dialog's controls are named, the field by its two instructions; closed with Esc, it
    gives the focus back to the strip's button that opened it."""
    subprocess.run(["xdotool", "mousemove", str(TRANS_SPOT[0]), str(TRANS_SPOT[1]), "click", "1"], check=True)
    dialog = find(app, Atspi.Role.DIALOG, "カスタム設定")
    field = find(dialog, Atspi.Role.TEXT, "透明化設定：0～255")
    if field.get_description() != "0：透明化取消　1（薄）～255（濃）":
        raise Fault(f"the field describes itself as {field.get_description()!r}")
    print(f"field: {field.get_name()} / {field.get_description()}")
    find(dialog, Atspi.Role.PUSH_BUTTON, "設定")
    for box in ["影を付ける", "ミニサイズ", "常に手前に表示する"]:
        find(dialog, Atspi.Role.CHECK_BOX, box)
    for _ in deadline_loop():
        if is_focused(field):
            break
    else:
        raise Fault("the field has no focus")
    subprocess.run(["xdotool", "key", "Escape"], check=True)
    trans = find(strip, Atspi.Role.PUSH_BUTTON, TRANS_TIP)
    for _ in deadline_loop():
        if is_focused(trans) and strip.get_state_set().contains(Atspi.StateType.ACTIVE):
            break
    else:
        raise Fault("the focus did not come back to the strip")
    print(f"focus back on: {trans.get_name()}")


def main():
    global CLOCK_TEXT
    pid = int(sys.argv[1])
    weekday_and_time = sys.argv[2] if len(sys.argv) > 2 else r"\S+ \d\d?:\d\d:\d\d"
    # The date's separators are the locale's: "/", or "/" after a right-to-left mark.
    CLOCK_TEXT = re.compile(rf"Date  \d{{4}}\D{{1,2}}\d\d\D{{1,2}}\d\d {weekday_and_time}|\d\d時になりました.*")
    Atspi.init()
    listener = listen()  # noqa: F841 (kept while events come)
    app = find_application(pid)
    labels = find_labels(app)
    aki, clock = labels["lbl_aki"], labels["lbl_time"]
    loading = re.compile(r"NowLoading\.\.\.|Orvane version 2\.1 Now Loading\.\.\.")

    # The first ticks replace the loading texts: free memory, and the date line. Ticks speak nothing.
    wait_for_text(aki, INFO_MODES[0], [loading], "info mode 0")
    wait_for_text(clock, CLOCK_TEXT, [loading], "clock")
    wait_for_tick(clock, "a clock tick")
    strip = check_place(app, aki)

    # Each double-click steps one mode on, and its new text is spoken once; after mode 5 comes mode 0.
    for step in range(1, 7):
        mode = step % 6
        double_click(INFO_SPOT)
        wait_for_text(aki, INFO_MODES[mode], [INFO_MODES[(mode - 1) % 6]], f"info mode {mode}")
        expect_spoken([INFO_MODES[mode]], f"info mode {mode}")

    double_click(CLOCK_SPOT)
    wait_for_text(clock, CPU_TEXT, [CLOCK_TEXT], "CPU mode")
    expect_spoken([CPU_TEXT], "CPU mode")
    double_click(CLOCK_SPOT)
    wait_for_text(clock, CLOCK_TEXT, [CPU_TEXT], "clock again")
    expect_spoken([CLOCK_TEXT], "clock again")
    # The info panel stayed where it was.
    wait_for_text(aki, INFO_MODES[0], [], "info mode 0 still")

    double_click(BACKGROUND_SPOT)
    expect_spoken([re.compile(r"背景色 \d+, \d+, \d+")], "theme")
    wait_for_tick(clock, "a clock tick after the changes")

    check_dialog(app, strip)


def run(steps):
    """Runs the steps; a fault is one line on stderr and exit status 1."""
    try:
        steps()
    except Fault as fault:
        print(f"FAIL: {fault}", file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    run(main)
