#!/usr/bin/python3
"""One of the last-built FEFCO styles in the real program under Xvfb.

    new_style_check.py --program PATH --runtime DIR --artifacts DIR

Alt+F opens the FEFCO dialog; FEFCO 0427 (the die-cut mailer) is chosen in its style list and
OK draws its blank with the dialog's values; the drawing is saved, closed and reopened and the
blank comes back. Screenshots of every step land in the artifacts.
Uses the helpers of model_commands_check.py and gui_check.py beside this file.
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

STYLE_INDEX = 73  # "0427" in the dialog's style list
CAPTION = m.FEFCO_CAPTION["en"]


def scenario(args, display, artifacts):
    env = display.env
    program = g.Program(args.program, env, args.workdir)
    try:
        main = g.find_window(env, "Veltrano", program)
        g.activate(env, main, True)
        g.wait_title(env, main, "Veltrano (EN) - Veltrano1")
        time.sleep(1.0)

        dlg = m.open_dialog(env, main, "alt+f", CAPTION, program)
        m.focus_style_list(env, dlg)
        if g.active_window(env) != dlg:
            raise g.Failure("the FEFCO dialog closed while its style list was opened")
        m.pick(env, STYLE_INDEX)
        time.sleep(1.0)
        # Tab order from the style list: the lock type (enabled for this style), the flute (B,
        # the third), the thickness, then the inner and outer length, width and height.
        g.keys(env, "Tab", "Tab")
        m.pick(env, 2)
        g.keys(env, "Tab")
        m.type_field(env, "300")  # inner length
        g.keys(env, "Tab")
        m.type_field(env, "200")  # inner width
        g.keys(env, "Tab")
        m.type_field(env, "100")  # inner height
        g.screenshot(env, artifacts, "fefco-0427-chosen.png")
        g.keys(env, "Return")
        time.sleep(1.0)
        # The checks may list faults and ask whether to generate anyway: OK is the default.
        if g.active_window(env) not in (main, dlg):
            g.screenshot(env, artifacts, "fefco-0427-checks.png")
            g.keys(env, "Return")
        g.wait_until("the FEFCO dialog to close", lambda: g.active_window(env) == main or None, 10)
        time.sleep(1.0)
        shot = g.screenshot(env, artifacts, "fefco-0427-drawn.png")
        drawn = m.knife_pixels(shot, g.geometry_of(env, main))
        if drawn < 500:
            raise g.Failure(f"no FEFCO 0427 blank in the view ({drawn} knife pixels)")
        g.log(f"the blank is drawn ({drawn} knife pixels)")

        target = os.path.join(args.workdir, "user", "mailer0427.veltra")
        g.activate(env, main, True)
        g.keys(env, "ctrl+s")
        time.sleep(1.5)
        g.keys(env, "ctrl+a")
        g.run(["xdotool", "type", "--delay", "30", target], env)
        time.sleep(0.3)
        g.keys(env, "Return")
        g.wait_title(env, main, "Veltrano (EN) - mailer0427.veltra")
        if not os.path.exists(target):
            raise g.Failure("the drawing was not saved")
        g.menu(env, main, 0, "Down", "Down", "Down", "Return")  # File > Close
        g.wait_title(env, main, "Veltrano (EN)")
        g.menu(env, main, 0, "Up", "Up", "Return")  # the recent file
        g.wait_title(env, main, "Veltrano (EN) - mailer0427.veltra")
        time.sleep(1.0)
        shot = g.screenshot(env, artifacts, "fefco-0427-reopened.png")
        again = m.knife_pixels(shot, g.geometry_of(env, main))
        if again != drawn:
            raise g.Failure(f"the reopened drawing shows {again} knife pixels, {drawn} before")
        g.log(f"saved and reopened with the same blank ({again} knife pixels)")

        g.menu(env, main, 0, "Up", "Return")  # File > Exit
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
    args = parser.parse_args()
    args.program = os.path.abspath(args.program)
    for tool in ("Xvfb", "xdotool", "import", "openbox", "xprop"):
        if shutil.which(tool) is None:
            print(f"FAIL: {tool} is not installed", flush=True)
            return 1
    os.makedirs(args.artifacts, exist_ok=True)
    workdir = tempfile.mkdtemp(prefix="veltrano-newstyle-gui-")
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
    for d in ("user", "config", "data", "cache"):
        os.makedirs(os.path.join(workdir, d))
    display, status = None, 1
    try:
        display = g.Display(True, workdir)
        env["DISPLAY"] = display.name
        display.env = env
        scenario(args, display, args.artifacts)
        print("PASS: FEFCO 0427 drawn, saved and reopened", flush=True)
        status = 0
    except (g.Failure, OSError) as e:
        print(f"FAIL: {e}", flush=True)
        try:
            g.screenshot(env, args.artifacts, "fefco-0427-failure.png")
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
