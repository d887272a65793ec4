"""Drives the running strip as a user would, with xdotool, and reads it over AT-SPI as a screen
reader does: the card on a holiday, the menu from a right-click and from the keyboard, its items,
the month calendar turned, a day chosen, Esc, and the calendar's place at the screens' edges.
Usage: strip_desk_calendar.py PID WINDOW (the strip's process and X window). The strip runs on
2027-05-03 (a holiday) in ja_JP, on two screens of 1280x1024 side by side. Exits non-zero on a fault."""

import re
import subprocess
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

sys.path.insert(0, __file__.rsplit("/", 1)[0])
from strip_screen_reader import INFO_MODES, Fault, deadline_loop, descendants, find_application, run  # noqa: E402

SCREENS = [(0, 0, 1280, 1024), (1280, 0, 1280, 1024)]
MENU_ITEMS = ["カレンダー", "空きメモリ", "月齢（簡易）", "月齢（平均朔望月）", "旧暦・六曜・干支", "旧暦・月齢・輝面",
              "残り時間・UTC", "時計", "CPU使用率", "配色を変える", "設定…", "閉じる"]
BACKGROUND = (230, 2)  # between the panels, above the gradient lines


def xdotool(*arguments):
    subprocess.run(["xdotool", *map(str, arguments)], check=True)


def strip_place(window):
    out = subprocess.run(["xwininfo", "-id", window], check=True, capture_output=True, text=True).stdout
    x = int(re.search(r"Absolute upper-left X:\s+(-?\d+)", out).group(1))
    y = int(re.search(r"Absolute upper-left Y:\s+(-?\d+)", out).group(1))
    return x, y


def extents(node):
    box = node.get_extents(Atspi.CoordType.SCREEN)
    return box.x, box.y, box.width, box.height


class Focus:
    """The objects that took the focus, as a screen reader hears of them: menus and popups are no
    children of the application, and a screen reader finds them only so."""

    def __init__(self):
        self.taken = []
        self.listener = Atspi.EventListener.new(self.heard)
        self.listener.register("object:state-changed:focused")

    def heard(self, event):
        if event.detail1 == 1:
            self.taken.append(event.source)

    def pump(self):
        while GLib.MainContext.default().iteration(False):
            pass


FOCUS = None


def wait_for(what, find):
    for _ in deadline_loop():
        FOCUS.pump()
        found = find()
        if found:
            return found
    raise Fault(f"no {what}")


def windows_of(pid):
    """The process's viewable popups, windows that no window manager frames (Qt's own 1x1 window
    aside), as (x, y, width, height)."""
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), ""], capture_output=True,
                         text=True).stdout.split()
    boxes = []
    for window in ids:
        out = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True).stdout
        if "IsViewable" not in out or "Override Redirect State: yes" not in out:
            continue
        numbers = [int(re.search(rf"{key}:\s+(-?\d+)", out).group(1))
                   for key in ["Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"]]
        if numbers[2:] != [1, 1]:
            boxes.append(tuple(numbers))
    return boxes


class Strip:
    def __init__(self, pid, window):
        self.pid, self.window = pid, window

    def popups(self):
        return windows_of(self.pid)

    def open_menu(self):
        x, y = strip_place(self.window)
        xdotool("mousemove", x + BACKGROUND[0], y + BACKGROUND[1], "click", "3")
        box = wait_for("menu after a right-click", lambda: self.popups())[0]
        pointer = (x + BACKGROUND[0], y + BACKGROUND[1])
        # Under the pointer, or over it where there is no room under it, and moved left at the
        # screen's right edge.
        if not box[0] <= pointer[0] <= box[0] + box[2] or pointer[1] not in (box[1], box[1] + box[3]):
            raise Fault(f"the menu opened at {box}, not at the pointer {pointer}")
        return box

    def close_with_esc(self, what):
        xdotool("key", "Escape")
        wait_for(f"{what} closed by Esc", lambda: not self.popups())

    def focused_item(self):
        taken = [n for n in FOCUS.taken if n.get_role() == Atspi.Role.MENU_ITEM]
        return taken[-1].get_name() if taken else None

    def choose(self, item):
        """Opens the menu with a right-click and chooses the item with the keys, as a screen reader user."""
        self.open_menu()
        FOCUS.taken.clear()
        xdotool("key", "--delay", "30", *["Down"] * (MENU_ITEMS.index(item) + 1))
        wait_for(f"the focus on {item}", lambda: self.focused_item() == item)
        xdotool("key", "Return")
        wait_for("menu closed", lambda: not self.popups() or item == "カレンダー")


def read(node):
    node.clear_cache()
    return node.get_name()


def labels(app):
    return [n for n in descendants(app) if n.get_role() == Atspi.Role.LABEL]


class Calendar:
    """The month calendar popup, found from the grid, which takes the focus."""

    def __init__(self, strip):
        FOCUS.taken.clear()
        strip.choose("カレンダー")
        grid = wait_for("the focus on the calendar", lambda: [n for n in FOCUS.taken if n.get_role() in (
            Atspi.Role.TABLE_CELL, Atspi.Role.TABLE)])[0]
        root = grid
        while root.get_parent() is not None and root.get_parent().get_role() != Atspi.Role.APPLICATION:
            root = root.get_parent()
        self.box = extents(root)
        self.grid = grid if grid.get_role() == Atspi.Role.TABLE else grid.get_parent()
        found = labels(root)
        self.heading = next(n for n in found if re.fullmatch(r"\d{4}年\d{1,2}月", n.get_name() or ""))
        self.lines = next(n for n in found if (n.get_name() or "").startswith("旧暦："))


def check_card(app):
    panels = [n for n in labels(app) if (n.get_description() or "").startswith("月齢/空きメモリです\n")]
    if not panels:
        raise Fault("no panel with the card under its tool tip")
    card = panels[0].get_description().split("\n")
    print("card:", card)
    if card[1] != "2027/05/03 月曜日" or not INFO_MODES[3].fullmatch(card[2]) or "祝日：憲法記念日" not in card:
        raise Fault(f"the card on 2027-05-03 reads {card!r}")


def check_calendar(strip):
    calendar = Calendar(strip)
    heading, lines = calendar.heading, calendar.lines
    if read(heading) != "2027年5月":
        raise Fault(f"the calendar opened on {read(heading)!r}")
    today = read(lines)
    print("calendar:", read(heading), today.split("\n"))
    if not today.endswith("祝日：憲法記念日"):
        raise Fault(f"today's lines read {today!r}")
    calendar.grid.clear_cache()
    if calendar.grid.get_description() != today:
        raise Fault(f"the grid describes itself as {calendar.grid.get_description()!r}, not as today's lines")
    xdotool("key", "Next")
    wait_for("June after Page Down", lambda: read(heading) == "2027年6月")
    xdotool("key", "Right")
    wait_for("another day chosen", lambda: read(lines) != today and read(lines).startswith("旧暦：2027年"))
    xdotool("key", "Home")
    wait_for("today again after Home", lambda: read(heading) == "2027年5月" and read(lines) == today)
    strip.close_with_esc("the calendar")


def check_place(strip, to, expect):
    xdotool("windowmove", strip.window, *to)
    wait_for(f"the strip at {to}", lambda: strip_place(strip.window) == tuple(to))
    x, y, w, h = Calendar(strip).box
    sx, sy = strip_place(strip.window)
    print(f"strip at {sx},{sy}: calendar at {x},{y} {w}x{h}")
    left, top, width, height = SCREENS[expect]
    if not (left <= x and x + w <= left + width and top <= y and y + h <= top + height):
        raise Fault(f"the calendar at {x},{y} {w}x{h} leaves screen {expect} for a strip at {sx},{sy}")
    if not (y >= sy + 13 or y + h <= sy):
        raise Fault(f"the calendar at {x},{y} {w}x{h} covers the strip at {sx},{sy}")
    strip.close_with_esc("the calendar")


def panel_reads(app, match):
    return any(match(read(n) or "") for n in labels(app))


def main():
    global FOCUS
    pid, window = int(sys.argv[1]), sys.argv[2]
    Atspi.init()
    FOCUS = Focus()
    app = find_application(pid)
    strip = Strip(pid, window)
    check_card(app)

    # The whole menu, read item by item as the keys go down it.
    strip.open_menu()
    FOCUS.taken.clear()
    xdotool("key", "--delay", "30", *["Down"] * len(MENU_ITEMS))
    wait_for("the last item", lambda: strip.focused_item() == MENU_ITEMS[-1])
    items = [n.get_name() for n in FOCUS.taken if n.get_role() == Atspi.Role.MENU_ITEM]
    if items != MENU_ITEMS:
        raise Fault(f"the menu holds {items!r}")
    strip.close_with_esc("the menu")

    # A right-button drag drags and opens no menu.
    x0, y0 = strip_place(window)
    xdotool("mousemove", x0 + BACKGROUND[0], y0 + BACKGROUND[1], "mousedown", "3")
    for step in range(1, 7):
        xdotool("mousemove", x0 + BACKGROUND[0] + 10 * step, y0 + BACKGROUND[1] + 8 * step)
    xdotool("mouseup", "3")
    wait_for("the strip moved by a right drag", lambda: strip_place(window) == (x0 + 60, y0 + 48))
    if strip.popups():
        raise Fault("a right drag opened the menu")

    # From the keyboard, once the strip has the focus: under the strip's left end.
    x, y = strip_place(window)
    xdotool("mousemove", x + BACKGROUND[0], y + BACKGROUND[1], "click", "1")
    for key in ["shift+F10", "Menu"]:
        xdotool("key", key)
        box = wait_for(f"menu after {key}", strip.popups)[0]
        if box[:2] != (x, y + 13):
            raise Fault(f"the menu of {key} opened at {box[:2]}, not under the strip at {x},{y}")
        strip.close_with_esc("the menu")

    # An item goes where its gesture goes.
    strip.choose("旧暦・六曜・干支")
    wait_for("info mode 3", lambda: panel_reads(app, INFO_MODES[3].fullmatch))
    strip.choose("CPU使用率")
    wait_for("CPU mode", lambda: panel_reads(app, lambda text: text.startswith("CPU使用率")))
    strip.choose("時計")
    wait_for("the clock again", lambda: panel_reads(app, lambda text: text.startswith("Date  2027/05/03")))

    check_calendar(strip)
    # At each edge of the first screen, and on the second.
    for to, expect in [((0, 0), 0), ((743, 1011), 0), ((-200, 300), 0), ((1000, 300), 0), ((1400, 40), 1),
                       ((2023, 1011), 1)]:
        check_place(strip, to, expect)

    strip.choose("閉じる")


if __name__ == "__main__":
    run(main)
