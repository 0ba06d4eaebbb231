#!/usr/bin/python3
"""How long the real program takes to open the costing dialog ("Calculations", Alt+C) and to
switch it back to its Parameters page, under Xvfb, as a user waits for it: from the key press
(or the click) until the dialog stands and the program is idle again.

    costing_dialog_open.py --program PATH [--program PATH ...] --runtime DIR --artifacts DIR
                           [--entries N --make-lists PATH] [--laid-out] [--rounds R]

Each program is started in turn, round by round (before and after binaries run under the same
load); prints the median of each program's rounds. With --entries every price list holds N
entries (written by make_price_lists); with --laid-out the drawing is a FEFCO 0201 laid out
one across and three down, as the costing GUI check makes it.
"""

import argparse
import os
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "gui"))
import gui_check as g  # noqa: E402
import layout_check as lc  # noqa: E402
import model_commands_check as mc  # noqa: E402

g.TOTAL_BUDGET = 3000.0
PAGE_BUTTONS = [(72 + 132 * i, 26) for i in range(4)]


def one_program(options, program_path, results):
    def seed(args, home):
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
            start = time.monotonic()
            g.run(["xdotool", "key", "alt+c"], env)
            wid = g.wait_dialog(env, main, "the costing dialog", timeout=600)
            opened = time.monotonic() - start
            x, y = mc.client_rect(env, wid)[:2]
            g.run(["xdotool", "mousemove", str(x + PAGE_BUTTONS[1][0]),
                   str(y + PAGE_BUTTONS[1][1]), "click", "1"], env)
            g.sync(env, timeout=600)
            start = time.monotonic()
            g.run(["xdotool", "mousemove", str(x + PAGE_BUTTONS[0][0]),
                   str(y + PAGE_BUTTONS[0][1]), "click", "1"], env)
            g.sync(env, timeout=600)
            switched = time.monotonic() - start
            results.append((opened, switched))
            g.keys(env, "Escape")
            g.wait_closed(env, wid, "the costing dialog", timeout=60)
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
        print(f"TIMES {rows[0][0]} {rows[0][1]}", flush=True)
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
            times = [line.split()[1:] for line in out.splitlines() if line.startswith("TIMES")]
            if not times:
                raise SystemExit(f"the run of {p} failed:\n{out[-3000:]}")
            timings[p].append((float(times[0][0]), float(times[0][1])))
    for p, rows in timings.items():
        opened = statistics.median(r[0] for r in rows)
        switched = statistics.median(r[1] for r in rows)
        print(f"{p}: open {opened:.3f} s, back to Parameters {switched:.3f} s "
              f"(median of {len(rows)})")


if __name__ == "__main__":
    main()
