#!/usr/bin/python3
"""The last-built ECMA styles in the real program under Xvfb.

    ecma_new_style_check.py --style NAME --program PATH --runtime DIR --artifacts DIR [--polish]

Alt+E opens the ECMA dialog; the style (the tapered tube with tuck lid "C20.20.55.20", or the
turn-over-end tray with hinged lid "B20.01.00.53") is chosen from the style list, its sizes
typed and OK draws its blank; the drawing is saved, closed and reopened, and the blank comes
back. Screenshots of every step land in the artifacts. Uses the helpers of gui_check.py and
model_commands_check.py beside this file.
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

g.TOTAL_BUDGET = 150.0

# Each style: its place in the style list (counted from 0), the length, width and height
# typed, and the file name it is saved under. Both have the lock-type list enabled.
STYLES = {
    "tapered": (86, ("100", "40", "80"), "tapered"),
    "hinged-lid": (75, ("200", "100", "50"), "hingedlid"),
}


def viewable(env, wid):
    res = g.run(["xwininfo", "-id", wid], env, check=False)
    return res.returncode == 0 and "IsViewable" in res.stdout


def settled_knife_pixels(env, artifacts, name, main):
    """The knife pixels of the view once two screenshots a second apart agree."""
    last = None
    deadline = time.monotonic() + 20
    while True:
        time.sleep(1.0)
        shot = g.screenshot(env, artifacts, name)
        count = m.knife_pixels(shot, g.geometry_of(env, main))
        if count == last or time.monotonic() > deadline:
            return count
        last = count


def scenario(args, display, artifacts):
    program = g.Program(args.program, display.env, args.workdir)
    tag = "pl" if args.polish else "en"
    env = display.env
    try:
        main = g.find_window(env, "Veltrano", program)
        g.activate(env, main, True)
        app = "Veltrano (PL)" if args.polish else "Veltrano (EN)"
        g.wait_title(env, main, f"{app} - Veltrano1")
        time.sleep(1.0)

        index, sizes, stem = STYLES[args.style]
        shot_stem = f"ecma-{args.style}"
        dlg = m.open_dialog(env, main, "alt+e", m.ECMA_CAPTION[tag], program)
        m.focus_style_list(env, dlg)
        if g.active_window(env) != dlg:
            raise g.Failure("the ECMA dialog closed while its style list was opened")
        m.pick(env, index)
        time.sleep(1.0)
        # Tab goes on to the lock-type list (kept at no lock) and the thickness, then the
        # length, width and height; the dialog's rules fill the flaps from them.
        g.keys(env, "Tab", "Tab")
        for value in sizes:
            m.type_field(env, value)
        g.keys(env, "Tab")
        time.sleep(0.5)
        g.screenshot(env, artifacts, f"{shot_stem}-chosen-{tag}.png")
        g.keys(env, "Return")
        time.sleep(1.0)
        # The checks may list faults and ask whether to generate anyway: OK is the default.
        if g.active_window(env) not in (main, dlg):
            g.screenshot(env, artifacts, f"{shot_stem}-checks-{tag}.png")
            g.keys(env, "Return")
        g.wait_until("the ECMA dialog to close", lambda: g.active_window(env) == main or None, 10)
        # A slow (sanitized) build may hand the focus back before the dialog is gone: wait for
        # it to be unmapped and for the view to show the same blank twice running.
        g.wait_until("the ECMA dialog to disappear", lambda: not viewable(env, dlg), 20)
        drawn = settled_knife_pixels(env, artifacts, f"{shot_stem}-drawn-{tag}.png", main)
        if drawn < 500:
            raise g.Failure(f"no {args.style} blank in the view ({drawn} knife pixels)")
        g.log(f"the blank is drawn ({drawn} knife pixels)")

        target = os.path.join(args.workdir, "user", f"{stem}.veltra")
        g.activate(env, main, True)
        g.keys(env, "ctrl+s")
        time.sleep(1.5)
        g.keys(env, "ctrl+a")
        g.run(["xdotool", "type", "--delay", "30", target], env)
        time.sleep(0.3)
        g.keys(env, "Return")
        g.wait_title(env, main, f"{app} - {stem}.veltra")
        if not os.path.exists(target):
            raise g.Failure("the drawing was not saved")
        g.menu(env, main, 0, "Down", "Down", "Down", "Return")  # File > Close
        g.wait_title(env, main, app)
        g.menu(env, main, 0, "Up", "Up", "Return")  # the recent file
        g.wait_title(env, main, f"{app} - {stem}.veltra")
        again = settled_knife_pixels(env, artifacts, f"{shot_stem}-reopened-{tag}.png", main)
        if again != drawn:
            raise g.Failure(f"the reopened drawing shows another blank ({again} knife pixels, "
                            f"{drawn} before)")
        g.log(f"saved and reopened with the blank ({again} knife pixels)")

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
    parser.add_argument("--polish", action="store_true")
    parser.add_argument("--style", required=True, choices=sorted(STYLES))
    args = parser.parse_args()
    args.program = os.path.abspath(args.program)
    for tool in ("Xvfb", "xdotool", "import", "openbox", "xprop"):
        if shutil.which(tool) is None:
            print(f"FAIL: {tool} is not installed", flush=True)
            return 1
    os.makedirs(args.artifacts, exist_ok=True)
    workdir = tempfile.mkdtemp(prefix="veltrano-ecma-new-gui-")
    args.workdir = workdir
    home = os.path.join(workdir, "home")
    shutil.copytree(args.runtime, home)
    pictures = os.path.join(os.path.dirname(os.path.abspath(args.program)), "Pictures")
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
        scenario(args, display, args.artifacts)
        print(f"PASS: ECMA {args.style} style{' (Polish)' if args.polish else ''}", flush=True)
        status = 0
    except (g.Failure, OSError) as e:
        print(f"FAIL: {e}", flush=True)
        try:
            g.screenshot(env, args.artifacts,
                         f"ecma-{args.style}-{'pl' if args.polish else 'en'}-failure.png")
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
