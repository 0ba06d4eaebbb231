#!/usr/bin/python3
"""How long the real program takes, under Xvfb, for the steps of the costing dialog a user
waits on: from the key press (or the click) until the window stands and the program is idle
again.

    costing_dialog_open.py --program PATH [--program PATH ...] --runtime DIR --artifacts DIR
                           [--entries N --make-lists PATH] [--laid-out] [--rounds R]

The steps: the costing dialog ("Calculations", Alt+C) opening, a switch back to its first page
(both also as the processor time the program spent on them, "CPU": the load of the machine
moves the wall times a great deal), and, with --laid-out, Print summary (until the print
dialog stands) and the summary printed by the print dialog's file printer (from Enter until the
PDF file is whole); after the dialog, File > Print preview of the drawing until the preview
window stands.

Each program is started in turn, round by round (before and after binaries run under the same
load); prints the median of each program's rounds. With --entries every price list holds N
entries (written by make_price_lists); with --laid-out the drawing is a FEFCO 0201 laid out
one across and three down, as the costing GUI check makes it.
"""

import argparse
import json
import os
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "gui"))
import costing_check as cc  # noqa: E402
import gui_check as g  # noqa: E402
import layout_check as lc  # noqa: E402
import model_commands_check as mc  # noqa: E402
import print_check as pc  # noqa: E402

g.TOTAL_BUDGET = 3000.0
PAGE_BUTTONS = [(72 + 132 * i, 26) for i in range(4)]
STEPS = ("open", "open CPU", "back to the first page", "switch CPU", "print summary dialog",
         "summary PDF", "print preview")


def cpu_seconds(program):
    """The program's processor time so far (user and system, all its threads): what a step
    cost the program itself, apart from the load of the machine and the check's own waits."""
    with open(f"/proc/{program.proc.pid}/stat") as f:
        fields = f.read().rpartition(")")[2].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def one_program(options, program_path, results):
    def seed(args, home):
        pc.seed_home(args, home)
        if options.entries:
            subprocess.run([options.make_lists, os.path.join(home, "Database"),
                            str(options.entries)], check=True)

    def scenario(args, display, env, artifacts):
        program = g.Program(args.program, env, args.workdir)
        try:
            app = g.app_title(args)
            main = g.first_drawing(env, program, app)
            if options.laid_out:
                lc.draw_fefco(env, artifacts, main, "en", program, 3, "timing-fefco")
                lc.open_layout_dialog(env, main, "alt+l", lc.LAYOUT_CAPTION["en"])
                mc.pick(env, 1)
                for n in ("1", "3", "4", "4"):
                    mc.type_field(env, n)
                g.keys(env, "Return")
                lc.closed(env, main, "layout dialog")
            g.activate(env, main, True)
            g.sync(env, timeout=600)
            cpu = cpu_seconds(program)
            start = time.monotonic()
            g.run(["xdotool", "key", "alt+c"], env)
            wid = g.wait_dialog(env, main, "the costing dialog", timeout=600)
            opened = time.monotonic() - start
            opened_cpu = cpu_seconds(program) - cpu
            x, y = mc.client_rect(env, wid)[:2]
            g.run(["xdotool", "mousemove", str(x + PAGE_BUTTONS[1][0]),
                   str(y + PAGE_BUTTONS[1][1]), "click", "1"], env)
            g.sync(env, timeout=600)
            cpu = cpu_seconds(program)
            start = time.monotonic()
            g.run(["xdotool", "mousemove", str(x + PAGE_BUTTONS[0][0]),
                   str(y + PAGE_BUTTONS[0][1]), "click", "1"], env)
            g.sync(env, timeout=600)
            switched = time.monotonic() - start
            switched_cpu = cpu_seconds(program) - cpu
            row = {"open": opened, "open CPU": opened_cpu, "back to the first page": switched,
                   "switch CPU": switched_cpu}
            if options.laid_out:
                # Print summary on the parameters page, then the file printer.
                g.run(["xdotool", "mousemove", str(x + cc.PAGE_BUTTONS[0][0]),
                       str(y + cc.PAGE_BUTTONS[0][1]), "click", "1"], env)
                g.sync(env, timeout=600)
                start = time.monotonic()
                g.run(["xdotool", "mousemove", str(x + cc.PRINT_SUMMARY[0]),
                       str(y + cc.PRINT_SUMMARY[1]), "click", "1"], env)
                printer = g.wait_dialog(env, wid, "the print dialog of the summary",
                                        timeout=600)
                g.sync(env, timeout=600)
                row["print summary dialog"] = time.monotonic() - start
                px, py, _, _ = g.geometry_of(env, printer)
                g.run(["xdotool", "mousemove", str(px + 80), str(py + 105), "click", "1"], env)
                g.sync(env, timeout=600)
                start = time.monotonic()
                g.keys(env, "Return")
                g.wait_until("the printed summary", lambda: pc.written_pdf(args.workdir), 600)
                row["summary PDF"] = time.monotonic() - start
                g.wait_closed(env, printer, "the print dialog", timeout=60)
                g.activate(env, wid, True)
            g.keys(env, "Escape")
            g.wait_closed(env, wid, "the costing dialog", timeout=60)
            # File > Print preview, the ninth item of the File menu.
            g.menu(env, main, 0)
            g.sync(env, timeout=600)
            g.keys(env, *(["Down"] * 9))
            g.sync(env, timeout=600)
            start = time.monotonic()
            g.keys(env, "Return")
            preview = g.find_window(env, "^Veltrano1$", program, timeout=600)
            g.sync(env, timeout=600)
            row["print preview"] = time.monotonic() - start
            g.activate(env, preview, True)
            g.keys(env, "Escape")
            g.wait_until("the print preview to close",
                         lambda: not g.viewable(env, preview) or None, 60)
            results.append(row)
            if options.laid_out:
                g.save_as(env, main, app, os.path.join(args.workdir, "user", "timed.veltra"))
            # File > Exit, so that a program run under a profiler writes its data.
            g.exit_by_menu(env, main, program, timeout=120)
        except Exception:
            program.kill()
            raise

    argv = ["--program", program_path, "--runtime", options.runtime,
            "--artifacts", options.artifacts]
    status = g.run_check(scenario, "timed", "timing-failure.png", polish=True,
                         screen="1600x1000", seed_home=seed, argv=argv)
    if status != 0:
        raise SystemExit(f"the run of {program_path} failed")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", action="append", required=True)
    parser.add_argument("--runtime", required=True)
    parser.add_argument("--artifacts", required=True)
    parser.add_argument("--entries", type=int, default=0)
    parser.add_argument("--make-lists")
    parser.add_argument("--laid-out", action="store_true")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--single", action="store_true", help=argparse.SUPPRESS)
    options = parser.parse_args()
    if options.single:
        # One run of one program in a process of its own: the X connections the helpers keep
        # belong to one display.
        rows = []
        one_program(options, os.path.abspath(options.program[0]), rows)
        print("TIMES " + json.dumps(rows[0]), flush=True)
        return
    timings = {p: [] for p in options.program}
    for _ in range(options.rounds):
        for p in options.program:
            argv = [sys.executable, os.path.abspath(__file__), "--single", "--program", p,
                    "--runtime", options.runtime, "--artifacts", options.artifacts,
                    "--entries", str(options.entries)]
            if options.make_lists:
                argv += ["--make-lists", options.make_lists]
            if options.laid_out:
                argv.append("--laid-out")
            out = subprocess.run(argv, capture_output=True, text=True).stdout
            times = [line[6:] for line in out.splitlines() if line.startswith("TIMES ")]
            if not times:
                raise SystemExit(f"the run of {p} failed:\n{out[-3000:]}")
            timings[p].append(json.loads(times[0]))
    for p, rows in timings.items():
        medians = ", ".join(f"{step} {statistics.median(r[step] for r in rows):.3f} s"
                            for step in STEPS if step in rows[0])
        print(f"{p}: {medians} (medians of {len(rows)})")


if __name__ == "__main__":
    main()
