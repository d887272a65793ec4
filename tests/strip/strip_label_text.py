"""Waits until a panel label of the running strip, read over AT-SPI as a screen reader reads it, shows
a text the pattern matches whole. Usage: strip_label_text.py PID LABEL PATTERN (LABEL lbl_time or
lbl_aki). Exits non-zero when no such text shows before the guard
against a hang runs out."""

import re
import sys

from strip_screen_reader import Atspi, Fault, deadline_loop, find_application, find_labels, read, run


def main():
    pid, name, pattern = int(sys.argv[1]), sys.argv[2], re.compile(sys.argv[3])
    Atspi.init()
    labels = find_labels(find_application(pid))
    text = ""
    for _ in deadline_loop():
        text = read(labels[name])
        if pattern.fullmatch(text):
            print(f"{name}: {text}")
            return
    raise Fault(f"{name} still reads {text!r}, not {pattern.pattern!r}")


if __name__ == "__main__":
    run(main)
