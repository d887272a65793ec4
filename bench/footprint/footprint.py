#!/usr/bin/env python3
"""The strip's running cost beside a bare Qt strip and a fair peer, on an X server of its own.

Every program runs as a copy in a folder of its own, written back to disk before it starts, with
private copies of every library and Qt plug-in it maps, so that neither a page cache still to be
written nor another process mapping the same files moves its memory figures. Each round runs every
case alone for the round's length, in an order that turns one step each round, and reads its
processor time (the schedstat of all its threads) and its memory (smaps_rollup). The loaded cases
run beside a background load whose level climbs steadily and drops back, so that the machine's
CPU percentage, which CPU mode shows four times a second, changes on every tick. Then the bare
strip and the strip are started several times in turn, timed from exec until their clock text
shows. Ratios are to the programs measured in the same run under the same load.
"""
import argparse
import multiprocessing
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

# colourR,colourG,colourB,infoMode,top,left,cpuMode,alpha,shadow,miniSize,topMost
INFO_MODE = "0,0,128,{},1500,1500,0,0,1,0,0"
CPU_MODE = "0,0,128,0,1500,1500,1,0,1,0,0"
MINI_SIZE = "0,0,128,3,1500,1500,0,0,1,1,0"
BARE, PEER = "bare", "peer"
# (name, what runs: the bare strip, the fair peer or the strip with these settings, loaded)
CASES = [
    ("bare Qt strip", BARE, False),
    ("info mode 0", INFO_MODE.format(0), False),
    ("info mode 3", INFO_MODE.format(3), False),
    ("info mode 4", INFO_MODE.format(4), False),
    ("info mode 5", INFO_MODE.format(5), False),
    ("mini size", MINI_SIZE, False),
    ("fair peer", PEER, False),
    ("CPU mode", CPU_MODE, False),
    ("bare Qt strip, loaded", BARE, True),
    ("fair peer, loaded", PEER, True),
    ("CPU mode, loaded", CPU_MODE, True),
]
SETTLE_S = 2.0
TICK_S = 0.25  # CPU mode's tick
DISCOVERY_S = 3.0
LOADER = "ld-linux"  # mapped by the kernel from its fixed path; it cannot be copied


def cpu_ns(pid):
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                total += int(f.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass
    return total


def memory_kib(pid):
    """(anonymous, private, shared) KiB: the anonymous pages, which no other process can share;
    Private_Clean + Private_Dirty; and what other processes map too (Rss less private)."""
    fields = {}
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            name, _, rest = line.partition(":")
            if name in ("Rss", "Private_Clean", "Private_Dirty", "Anonymous"):
                fields[name] = int(rest.split()[0])
    private = fields["Private_Clean"] + fields["Private_Dirty"]
    return fields["Anonymous"], private, fields["Rss"] - private


def mapped_libraries(pid):
    """The shared objects the process maps, by path."""
    paths = set()
    with open(f"/proc/{pid}/maps") as f:
        for line in f:
            parts = line.split(maxsplit=5)
            if len(parts) == 6 and ".so" in os.path.basename(parts[5]) and parts[5].startswith("/"):
                paths.add(parts[5].strip())
    return paths


def cpu_times():
    with open("/proc/stat") as f:
        values = [int(v) for v in f.readline().split()[1:9]]
    idle = values[3] + values[4]
    return sum(values) - idle, sum(values)


def load_worker(period_s, low, high):
    """Busy for a share of every 10 ms that climbs from low to high over the period, then drops."""
    slot = 0.01
    start = time.monotonic()
    while True:
        now = time.monotonic()
        phase = ((now - start) % period_s) / period_s
        busy_until = now + slot * (low + (high - low) * phase)
        while time.monotonic() < busy_until:
            pass
        time.sleep(max(0.0, slot - (time.monotonic() - now)))


class BackgroundLoad:
    """A quarter of the machine's processors (at least one), each busy from 10 % to 90 % of the
    time over two seconds: the machine's load moves by a tenth of those processors every tick."""

    def __enter__(self):
        count = max(1, (os.cpu_count() or 1) // 4)
        self.workers = [multiprocessing.Process(target=load_worker, args=(2.0, 0.1, 0.9), daemon=True)
                        for _ in range(count)]
        for worker in self.workers:
            worker.start()
        time.sleep(0.5)
        return self

    def __exit__(self, *exc):
        for worker in self.workers:
            worker.terminate()
            worker.join()


def start_xvfb():
    read, write = os.pipe()
    # -noreset: a server that starts over when its last client leaves turns away the next case.
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-br", "-noreset", "-nolisten", "tcp",
                               "-screen", "0", "1280x800x24"], pass_fds=[write],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        display = ":" + f.readline().strip()
    return server, display


def copy_written_back(source, target):
    """A copy whose pages are on disk, so that none of them counts as dirty in the program."""
    os.makedirs(os.path.dirname(target), exist_ok=True)
    shutil.copy2(source, target)
    with open(target, "rb") as f:
        os.fsync(f.fileno())


def case_command(name, what, programs, folder):
    """A copy of the case's program in a folder of its own, the strip beside its c_style.ini."""
    case_folder = os.path.join(folder, "cases", name.replace(" ", "_").replace(",", ""))
    source = {BARE: programs.bare, PEER: programs.peer}.get(what, programs.orvane)
    program = os.path.join(case_folder, os.path.basename(source))
    copy_written_back(source, program)
    write_settings(what, program)
    return [program]


def write_settings(what, program):
    """The strip's settings beside it, written anew before every run: the strip saves its own at
    every ending."""
    if what not in (BARE, PEER):
        with open(os.path.join(os.path.dirname(program), "c_style.ini"), "w") as f:
            f.write(what + "\r\n")


def soname(path):
    """The name the loader looks a library up by (its SONAME), else its file name."""
    dynamic = subprocess.run(["readelf", "-d", path], capture_output=True, text=True).stdout
    for line in dynamic.splitlines():
        if "(SONAME)" in line:
            return line.split("[", 1)[1].split("]", 1)[0]
    return os.path.basename(path)


def copy_libraries(commands, env, folder):
    """Runs each program once and copies every library and plug-in it maps into the folder."""
    libraries = set()
    for command in commands:
        process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            time.sleep(DISCOVERY_S)
            libraries |= mapped_libraries(process.pid)
        finally:
            process.terminate()
            process.wait()
    lib_folder = os.path.join(folder, "lib")
    plugin_folder = os.path.join(folder, "plugins")
    for path in sorted(libraries):
        if LOADER in os.path.basename(path) or path.startswith(folder):
            continue
        head, plugins, tail = path.partition("/plugins/")
        if plugins and "qt6" in head:
            copy_written_back(path, os.path.join(plugin_folder, tail))
        else:
            copy_written_back(path, os.path.join(lib_folder, soname(path)))
    return {"LD_LIBRARY_PATH": lib_folder, "QT_PLUGIN_PATH": plugin_folder}


def run_round(command, env, seconds, folder):
    """CPU % of one core over the round, the median of the round's memory readings (one reading
    that a passing allocation raised moves it not at all), the share of ticks on which the
    machine's CPU percentage changed, and the libraries still mapped from outside the private
    copies."""
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(SETTLE_S)
        before = cpu_ns(process.pid)
        started = time.monotonic()
        readings = []
        ticks = moved = 0
        last_times = cpu_times()
        last_percent = None
        while time.monotonic() - started < seconds:
            time.sleep(TICK_S)
            times = cpu_times()
            total = times[1] - last_times[1]
            percent = 100 * (times[0] - last_times[0]) // total if total else 0
            last_times = times
            if last_percent is not None:
                ticks += 1
                moved += percent != last_percent
            last_percent = percent
            readings.append(memory_kib(process.pid))
        used = cpu_ns(process.pid) - before
        memory = tuple(int(statistics.median(reading[which] for reading in readings)) for which in range(3))
        elapsed = time.monotonic() - started
        shared_libraries = {p for p in mapped_libraries(process.pid)
                            if not p.startswith(folder) and LOADER not in os.path.basename(p)}
        if process.poll() is not None:
            sys.exit(f"{command[0]} ended during its round")
    finally:
        process.terminate()
        process.wait()
    return 100.0 * used / (elapsed * 1e9), memory, moved / max(1, ticks), shared_libraries


def first_paint_ms(probe, command, env):
    timed = subprocess.run([probe] + command, env=env, capture_output=True, text=True)
    if timed.returncode != 0:
        sys.exit(f"first paint: {timed.stderr.strip() or f'the probe ended with {timed.returncode}'}")
    return float(timed.stdout)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    build = os.path.join(here, "..", "..", "build")
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--seconds", type=float, default=20, help="length of one case in a round (20)")
    parser.add_argument("--rounds", type=int, default=1, help="rounds over all cases (1)")
    parser.add_argument("--starts", type=int, default=9, help="timed starts of each program (9)")
    parser.add_argument("--orvane", default=os.path.join(build, "app", "orvane"))
    parser.add_argument("--bare", default=os.path.join(build, "bench", "footprint", "orvane_bare_strip"))
    parser.add_argument("--peer", default=os.path.join(build, "bench", "footprint", "orvane_fair_peer"))
    parser.add_argument("--first-paint", dest="probe",
                        default=os.path.join(build, "bench", "footprint", "orvane_first_paint"))
    programs = parser.parse_args()

    server, display = start_xvfb()
    folder = tempfile.mkdtemp(prefix="orvane-footprint-")
    env = {"DISPLAY": display, "HOME": folder, "PATH": "/usr/bin:/bin", "LANG": "C.UTF-8",
           "LC_TIME": "ja_JP.UTF-8", "QT_QPA_PLATFORM": "xcb", "XDG_RUNTIME_DIR": folder}
    try:
        commands = [case_command(name, what, programs, folder) for name, what, _ in CASES]
        kinds = ("bare Qt strip", "info mode 0", "fair peer", "CPU mode")
        env.update(copy_libraries([command for (name, _, _), command in zip(CASES, commands) if name in kinds],
                                  env, folder))
        cpu = {name: [] for name, _, _ in CASES}
        memory = {name: [] for name, _, _ in CASES}
        moved = {name: [] for name, _, _ in CASES}
        for round_index in range(programs.rounds):
            turn = round_index % len(CASES)
            order = list(zip(CASES, commands))
            for (name, what, loaded), command in order[turn:] + order[:turn]:
                write_settings(what, command[0])
                if loaded:
                    with BackgroundLoad():
                        share, kib, ticks_moved, outside = run_round(command, env, programs.seconds, folder)
                else:
                    share, kib, ticks_moved, outside = run_round(command, env, programs.seconds, folder)
                cpu[name].append(share)
                memory[name].append(kib)
                moved[name].append(ticks_moved)
                print(f"  round {round_index + 1}: {name}: {share:.3f} % CPU, {kib[0]} KiB anonymous, "
                      f"{kib[1]} KiB private, {kib[2]} KiB shared; the CPU percentage moved on "
                      f"{100 * ticks_moved:.0f} % of ticks", file=sys.stderr)
                for path in sorted(outside):
                    print(f"    mapped from outside the private copies: {path}", file=sys.stderr)
        paint = {"bare Qt strip": [], "info mode 0": []}
        for _ in range(programs.starts):
            for (name, what, _), command in zip(CASES, commands):
                if name in paint:
                    write_settings(what, command[0])
                    paint[name].append(first_paint_ms(programs.probe, command, env))
    finally:
        server.terminate()
        server.wait()
        shutil.rmtree(folder, ignore_errors=True)

    def mean_memory(name, which):
        return statistics.mean(m[which] for m in memory[name])

    print(f"{programs.rounds} round(s) of {programs.seconds:g} s per case, {programs.starts} starts, "
          f"{os.cpu_count()} processors")
    print("| case | CPU % of one core | x bare | x peer | anonymous KiB | x bare | private KiB | x bare "
          "| shared KiB | CPU % moved |")
    print("|---|---|---|---|---|---|---|---|---|---|")
    for name, what, loaded in CASES:
        bare = "bare Qt strip, loaded" if loaded else "bare Qt strip"
        peer = "fair peer, loaded" if loaded else "fair peer"
        share = statistics.mean(cpu[name])
        x_peer = f"{share / statistics.mean(cpu[peer]):.2f}" if what in (PEER, CPU_MODE) else ""
        print(f"| {name} | {share:.3f} | {share / statistics.mean(cpu[bare]):.2f} | {x_peer} "
              f"| {mean_memory(name, 0):.0f} | {mean_memory(name, 0) / mean_memory(bare, 0):.2f} "
              f"| {mean_memory(name, 1):.0f} | {mean_memory(name, 1) / mean_memory(bare, 1):.2f} "
              f"| {mean_memory(name, 2):.0f} | {100 * statistics.mean(moved[name]):.0f} % |")
    bare_paint = statistics.median(paint["bare Qt strip"])
    strip_paint = statistics.median(paint["info mode 0"])
    print(f"\nstart-up to the clock text shown, median of {programs.starts}: bare {bare_paint:.1f} ms, "
          f"strip {strip_paint:.1f} ms, x bare {strip_paint / bare_paint:.2f}")


if __name__ == "__main__":
    main()
