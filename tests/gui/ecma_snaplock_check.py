#!/usr/bin/python3
"""An ECMA snap-lock carton in the real program under Xvfb, driven as a person would.

    ecma_snaplock_check.py --program PATH --runtime DIR --artifacts DIR [--polish]

Alt+E opens the ECMA dialog; the carrier with snap-lock base (A55.20.01.01 CarrierSnapLockBase)
is chosen in its style list by the keyboard, its dimensions typed, and OK draws its blank in
the view; the drawing is saved, closed and reopened from the recent files, and
the blank comes back. Screenshots of every step land in the artifacts.
Uses the helpers of gui_check.py and model_commands_check.py beside this file.
"""

import argparse
import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui_check as g  # noqa: E402
import model_commands_check as m  # noqa: E402

g.TOTAL_BUDGET = 170.0

# The carrier's place in the dialog's style list (the list keeps the catalogue's order).
CARRIER_INDEX = 33


def scenario(args, display, env, artifacts):
    program = g.Program(args.program, env, args.workdir)
    tag = "pl" if args.polish else "en"
    try:
        main = g.find_window(display.env, "Veltrano", program)
        g.activate(display.env, main, True)
        app = "Veltrano (PL)" if args.polish else "Veltrano (EN)"
        g.wait_title(display.env, main, f"{app} - Veltrano1")
        time.sleep(1.0)
        g.settled_main_window(display.env, artifacts, f"snaplock-start-{tag}.png", main)

        dlg = m.open_dialog(display.env, main, "alt+e", m.ECMA_CAPTION[tag], program)
        m.focus_style_list(display.env, dlg)
        if g.active_window(display.env) != dlg:
            raise g.Failure("the ECMA dialog closed while its style list was opened")
        m.pick(display.env, CARRIER_INDEX)
        time.sleep(1.0)
        # In the tab order from the style list: the lock type, the thickness, then the length,
        # width and height, the handle's width and height.
        g.keys(display.env, "Tab")
        g.keys(display.env, "Tab")
        for value in ("300", "200", "150", "150", "75"):
            m.type_field(display.env, value)
        g.keys(display.env, "Tab")
        time.sleep(0.5)
        g.screenshot(display.env, artifacts, f"snaplock-carrier-chosen-{tag}.png")
        g.keys(display.env, "Return")
        time.sleep(1.0)
        # The checks may list faults and ask whether to generate anyway: OK is the default.
        if g.active_window(display.env) not in (main, dlg):
            g.screenshot(display.env, artifacts, f"snaplock-carrier-checks-{tag}.png")
            g.keys(display.env, "Return")
        g.wait_until("the ECMA dialog to close",
                     lambda: g.active_window(display.env) == main or None, 10)
        time.sleep(1.0)
        shot = g.screenshot(display.env, artifacts, f"snaplock-carrier-drawn-{tag}.png")
        drawn = m.knife_pixels(shot, g.geometry_of(display.env, main))
        if drawn < 500:
            raise g.Failure(f"no carrier blank in the view ({drawn} knife pixels)")
        g.log(f"the blank is drawn ({drawn} knife pixels)")

        target = os.path.join(args.workdir, "user", "carrier.veltra")
        g.activate(display.env, main, True)
        g.keys(display.env, "ctrl+s")
        time.sleep(1.5)
        g.keys(display.env, "ctrl+a")
        g.run(["xdotool", "type", "--delay", "30", target], display.env)
        time.sleep(0.3)
        g.keys(display.env, "Return")
        g.wait_title(display.env, main, f"{app} - carrier.veltra")
        if not os.path.exists(target):
            raise g.Failure("the drawing was not saved")
        g.menu(display.env, main, 0, "Down", "Down", "Down", "Return")  # File > Close
        g.wait_title(display.env, main, app)
        g.menu(display.env, main, 0, "Up", "Up", "Return")  # the recent file
        g.wait_title(display.env, main, f"{app} - carrier.veltra")
        time.sleep(1.0)
        shot = g.screenshot(display.env, artifacts, f"snaplock-carrier-reopened-{tag}.png")
        again = m.knife_pixels(shot, g.geometry_of(display.env, main))
        if again < 500:
            raise g.Failure(f"the reopened drawing shows no blank ({again} knife pixels)")
        g.log(f"saved and reopened with the blank ({again} knife pixels)")

        g.menu(display.env, main, 0, "Up", "Return")  # File > Exit
        code = program.wait_exit(10)
        if code != 0:
            raise g.Failure(f"the program ended with exit code {code}")
        return program
    except Exception:
        program.kill()
        raise


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--runtime", required=True)
    parser.add_argument("--artifacts", required=True)
    parser.add_argument("--polish", action="store_true")
    args = parser.parse_args()
    args.program = os.path.abspath(args.program)
    for tool in ("Xvfb", "xdotool", "import", "openbox", "xprop"):
        if shutil.which(tool) is None:
            print(f"FAIL: {tool} is not installed", flush=True)
            return 1
    os.makedirs(args.artifacts, exist_ok=True)
    workdir = tempfile.mkdtemp(prefix="veltrano-snaplock-gui-")
    args.workdir = workdir
    home = os.path.join(workdir, "home")
    shutil.copytree(args.runtime, home)
    pictures = os.path.join(os.path.dirname(args.program), "Pictures")
    if os.path.isdir(pictures):
        shutil.copytree(pictures, os.path.join(home, "Pictures"))
    env = dict(os.environ, VELTRANO_HOME=home, HOME=os.path.join(workdir, "user"),
               XDG_CONFIG_HOME=os.path.join(workdir, "config"),
               XDG_DATA_HOME=os.path.join(workdir, "data"),
               XDG_CACHE_HOME=os.path.join(workdir, "cache"),
               NO_AT_BRIDGE="1", GDK_BACKEND="x11", LANG="C.UTF-8", LC_ALL="C.UTF-8")
    if args.polish:
        env.pop("LC_ALL")
        env["LC_MESSAGES"] = "pl_PL.UTF-8"
    for d in ("user", "config", "data", "cache"):
        os.makedirs(os.path.join(workdir, d))
    display, status = None, 1
    try:
        display = g.Display(True, workdir)
        env["DISPLAY"] = display.name
        display.env = env
        scenario(args, display, env, args.artifacts)
        print(f"PASS: ECMA snap-lock carrier{' (Polish)' if args.polish else ''}", flush=True)
        status = 0
    except (g.Failure, OSError) as e:
        print(f"FAIL: {e}", flush=True)
        try:
            g.screenshot(env, args.artifacts,
                         f"snaplock-{'pl' if args.polish else 'en'}-failure.png")
        except Exception:
            pass
    finally:
        log_file = os.path.join(workdir, "program.log")
        if os.path.exists(log_file):
            with open(log_file, errors="replace") as f:
                out = f.read()
            if out.strip():
                print("---- program output ----\n" + out[-6000:], flush=True)
        if display:
            display.close()
        shutil.rmtree(workdir, ignore_errors=True)
    return status


if __name__ == "__main__":
    sys.exit(main())
