#!/usr/bin/env python3
"""The strip's running cost beside a bare Qt strip, on an X server of its own.

Each round runs every case alone for the round's length, in an order that turns one step each
round, and reads its processor time (the schedstat of all its threads) and its private memory
(smaps_rollup). Then both programs are started several times in turn, timed from exec until
their window shows its first paint. Ratios are to the bare strip measured in the same run.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

# colourR,colourG,colourB,infoMode,top,left,cpuMode,alpha,shadow,miniSize,topMost
CASES = [
    ("bare Qt strip", None),
    ("info mode 0", "0,0,128,0,1500,1500,0,0,1,0,0"),
    ("info mode 3", "0,0,128,3,1500,1500,0,0,1,0,0"),
    ("info mode 4", "0,0,128,4,1500,1500,0,0,1,0,0"),
    ("info mode 5", "0,0,128,5,1500,1500,0,0,1,0,0"),
    ("CPU mode", "0,0,128,0,1500,1500,1,0,1,0,0"),
    ("mini size", "0,0,128,3,1500,1500,0,0,1,1,0"),
]
SETTLE_S = 2.0


def cpu_ns(pid):
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                total += int(f.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass
    return total


def private_kib(pid):
    """Private_Clean + Private_Dirty, and Private_Dirty alone, in KiB."""
    fields = {}
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            name, _, rest = line.partition(":")
            if name in ("Private_Clean", "Private_Dirty"):
                fields[name] = int(rest.split()[0])
    return fields["Private_Clean"] + fields["Private_Dirty"], fields["Private_Dirty"]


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


def case_command(name, settings, programs, folder):
    """The command line of a case; the strip runs as a copy beside its own c_style.ini."""
    if settings is None:
        return [programs.bare]
    case_folder = os.path.join(folder, name.replace(" ", "_"))
    os.makedirs(case_folder, exist_ok=True)
    program = os.path.join(case_folder, "orvane")
    shutil.copy2(programs.orvane, program)
    with open(os.path.join(case_folder, "c_style.ini"), "w") as f:
        f.write(settings + "\r\n")
    return [program]


def run_round(command, env, seconds):
    """CPU % of one core over the round, and the largest private memory read once a second.

    A library page counts as private only while no other process maps it, so another program
    started meanwhile with the same libraries makes the figure drop; the largest reading is
    the program's own.
    """
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(SETTLE_S)
        before = cpu_ns(process.pid)
        started = time.monotonic()
        memory = (0, 0)
        while time.monotonic() - started < seconds:
            time.sleep(min(1.0, max(0.0, seconds - (time.monotonic() - started))))
            memory = max(memory, private_kib(process.pid))
        used = cpu_ns(process.pid) - before
        elapsed = time.monotonic() - started
        if process.poll() is not None:
            sys.exit(f"{command[0]} ended during its round")
    finally:
        process.terminate()
        process.wait()
    return 100.0 * used / (elapsed * 1e9), memory


def first_paint_ms(probe, command, env):
    out = subprocess.run([probe] + command, env=env, capture_output=True, text=True, check=True).stdout
    return float(out)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    build = os.path.join(here, "..", "..", "build")
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--seconds", type=float, default=20, help="length of one case in a round (20)")
    parser.add_argument("--rounds", type=int, default=1, help="rounds over all cases (1)")
    parser.add_argument("--starts", type=int, default=9, help="timed starts of each program (9)")
    parser.add_argument("--orvane", default=os.path.join(build, "app", "orvane"))
    parser.add_argument("--bare", default=os.path.join(build, "bench", "footprint", "orvane_bare_strip"))
    parser.add_argument("--first-paint", dest="probe",
                        default=os.path.join(build, "bench", "footprint", "orvane_first_paint"))
    programs = parser.parse_args()

    server, display = start_xvfb()
    folder = tempfile.mkdtemp(prefix="orvane-footprint-")
    env = {"DISPLAY": display, "HOME": folder, "PATH": "/usr/bin:/bin", "LANG": "C.UTF-8",
           "LC_TIME": "ja_JP.UTF-8", "QT_QPA_PLATFORM": "xcb", "XDG_RUNTIME_DIR": folder}
    try:
        commands = [case_command(name, settings, programs, folder) for name, settings in CASES]
        cpu = {name: [] for name, _ in CASES}
        memory = {name: [] for name, _ in CASES}
        for round_index in range(programs.rounds):
            turn = round_index % len(CASES)
            for (name, _), command in list(zip(CASES, commands))[turn:] + list(zip(CASES, commands))[:turn]:
                share, kib = run_round(command, env, programs.seconds)
                cpu[name].append(share)
                memory[name].append(kib)
                print(f"  round {round_index + 1}: {name}: {share:.3f} % CPU, {kib[0]} KiB private, "
                      f"{kib[1]} KiB dirty", file=sys.stderr)
        paint = {"bare Qt strip": [], "info mode 0": []}
        for _ in range(programs.starts):
            for name, command in zip(CASES, commands):
                if name[0] in paint:
                    paint[name[0]].append(first_paint_ms(programs.probe, command, env))
    finally:
        server.terminate()
        server.wait()
        shutil.rmtree(folder, ignore_errors=True)

    def mean_of(name, which):
        return statistics.mean(m[which] for m in memory[name])

    bare_cpu = statistics.mean(cpu["bare Qt strip"])
    print(f"{programs.rounds} round(s) of {programs.seconds:g} s per case, {programs.starts} starts")
    print("| case | CPU % of one core | x bare | private KiB | x bare | private dirty KiB | x bare |")
    print("|---|---|---|---|---|---|---|")
    for name, _ in CASES:
        share = statistics.mean(cpu[name])
        ratios = [mean_of(name, i) / mean_of("bare Qt strip", i) for i in (0, 1)]
        print(f"| {name} | {share:.3f} | {share / bare_cpu:.2f} | {mean_of(name, 0):.0f} | {ratios[0]:.2f} "
              f"| {mean_of(name, 1):.0f} | {ratios[1]:.2f} |")
    bare_paint = statistics.median(paint["bare Qt strip"])
    strip_paint = statistics.median(paint["info mode 0"])
    print(f"\nstart-up to first paint, median of {programs.starts}: bare {bare_paint:.1f} ms, "
          f"strip {strip_paint:.1f} ms, x bare {strip_paint / bare_paint:.2f}")


if __name__ == "__main__":
    main()
