#!/usr/bin/python3
"""The model commands in the real program under Xvfb, driven as a person would.

    model_commands_check.py --program PATH --runtime DIR --artifacts DIR [--polish]

English: Alt+F opens the FEFCO dialog; FEFCO 0201 chosen on flute B with 300 x 200 x 150 and
OK draw the blank in the view; the drawing is saved, closed and reopened, and OK in the dialog
the loaded model filled draws the same blank again; Alt+E shows the ECMA dialog. Polish: the
two dialogs in Polish. Screenshots of every step land in the artifacts.
Uses the display, program and screenshot helpers of gui_check.py beside this file.
"""

import argparse
import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui_check as g  # noqa: E402

g.TOTAL_BUDGET = 170.0

FEFCO_CAPTION = {"en": "Box parameters - FEFCO standard", "pl": "Parametry pudełka - standard FEFCO"}
ECMA_CAPTION = {"en": "Box parameters - ECMA standard", "pl": "Parametry pudełka - standard ECMA"}

KNIFE_GREEN = b"\x00\xff\x00"  # the screen colour of knife lines


# The style list, a few pixels inside it, in the dialog's client area (dialog units at 1.75 x 2
# pixels).
MODEL_COMBO = (330, 30)


def focus_style_list(env, wid):
    """A click opens the style list and gives it the focus; Escape closes the list again."""
    g.run(["xdotool", "mousemove", "--window", wid, str(MODEL_COMBO[0]), str(MODEL_COMBO[1]),
           "click", "1"], env)
    time.sleep(1.2)
    g.keys(env, "Escape")
    time.sleep(0.5)


def pick(env, index):
    """Picks an item of the focused drop-down list by the keyboard: Home, then Down."""
    g.keys(env, "Home", *(["Down"] * index))


def type_field(env, text):
    """Tab to the next field (which selects its text) and type over it."""
    g.keys(env, "Tab")
    g.run(["xdotool", "type", "--delay", "40", text], env)
    time.sleep(0.3)


def open_dialog(env, main, accelerator, caption, program):
    g.activate(env, main, True)
    g.keys(env, accelerator)
    # The dialog becomes the active window (a search by name misses Polish captions).
    g.wait_until("the dialog", lambda: g.active_window(env) != main or None, 10)
    time.sleep(1.0)
    wid = g.active_window(env)  # the window that stayed active
    title = g.title_of(env, wid)
    if title != caption:
        raise g.Failure(f"the dialog's caption is {title!r}, not {caption!r}")
    return wid


def close_dialog(env, main):
    g.keys(env, "Escape")
    g.wait_until("the dialog to close", lambda: g.active_window(env) == main or None, 10)


def knife_pixels(shot, geom):
    x, y, w, h = geom
    counts = shot.colours(x + 120, y + 110, x + w - 180, y + h - 60)
    return counts.get(KNIFE_GREEN, 0)


def scenario(args, display, env, artifacts):
    program = g.Program(args.program, env, args.workdir)
    tag = "pl" if args.polish else "en"
    try:
        main = g.find_window(display.env, "Veltrano", program)
        g.activate(display.env, main, True)
        app = "Veltrano (PL)" if args.polish else "Veltrano (EN)"
        g.wait_title(display.env, main, f"{app} - Veltrano1")
        time.sleep(1.0)
        g.settled_main_window(display.env, artifacts, f"models-start-{tag}.png", main)

        # Alt+F: the FEFCO dialog, in the interface language.
        dlg = open_dialog(display.env, main, "alt+f", FEFCO_CAPTION[tag], program)
        g.screenshot(display.env, artifacts, f"fefco-dialog-{tag}.png")
        if args.polish:
            close_dialog(display.env, main)
            open_dialog(display.env, main, "alt+e", ECMA_CAPTION[tag], program)
            g.screenshot(display.env, artifacts, f"ecma-dialog-{tag}.png")
            close_dialog(display.env, main)
            g.activate(display.env, main, True)
            g.keys(display.env, "alt+F4")
            code = program.wait_exit(10)
            if code != 0:
                raise g.Failure(f"the program ended with exit code {code}")
            return program

        # By the keyboard, in the dialog's tab order from the style list: FEFCO 0201
        # is the fourth code of the sorted list; the closing list is disabled for it, so Tab
        # goes on to the flute (B, the third of F, E, B ...), the thickness and the inner and
        # outer length, width and height.
        focus_style_list(display.env, dlg)
        if g.active_window(display.env) != dlg:
            raise g.Failure("the FEFCO dialog closed while its style list was opened")
        pick(display.env, 3)
        g.keys(display.env, "Tab")
        pick(display.env, 2)
        g.keys(display.env, "Tab")  # to the thickness, which the flute set
        type_field(display.env, "300")  # inner length
        g.keys(display.env, "Tab")  # past the outer length
        type_field(display.env, "200")  # inner width
        g.keys(display.env, "Tab")
        type_field(display.env, "150")  # inner height
        g.screenshot(display.env, artifacts, "fefco-0201-typed.png")
        # Enter is OK, and takes the height still being typed.
        g.keys(display.env, "Return")
        time.sleep(1.0)
        # The checks may list faults and ask whether to generate anyway: OK is the default.
        if g.active_window(display.env) not in (main, dlg):
            g.screenshot(display.env, artifacts, "fefco-0201-checks.png")
            g.keys(display.env, "Return")
        g.wait_until("the FEFCO dialog to close",
                     lambda: g.active_window(display.env) == main or None, 10)
        time.sleep(1.0)
        geom = g.geometry_of(display.env, main)
        shot = g.screenshot(display.env, artifacts, "fefco-0201-drawn.png")
        drawn = knife_pixels(shot, geom)
        if drawn < 500:
            raise g.Failure(f"no FEFCO 0201 blank in the view ({drawn} knife pixels)")
        g.log(f"the blank is drawn ({drawn} knife pixels)")

        # Save, close and reopen the drawing: the blank comes back.
        target = os.path.join(args.workdir, "user", "box0201.veltra")
        g.activate(display.env, main, True)
        g.keys(display.env, "ctrl+s")
        time.sleep(1.5)
        g.keys(display.env, "ctrl+a")
        g.run(["xdotool", "type", "--delay", "30", target], display.env)
        time.sleep(0.3)
        g.keys(display.env, "Return")
        g.wait_title(display.env, main, f"{app} - box0201.veltra")
        if not os.path.exists(target):
            raise g.Failure("the drawing was not saved")
        g.menu(display.env, main, 0, "Down", "Down", "Down", "Return")  # File > Close
        g.wait_title(display.env, main, app)  # no document open
        g.menu(display.env, main, 0, "Up", "Up", "Return")  # the recent file
        g.wait_title(display.env, main, f"{app} - box0201.veltra")
        time.sleep(1.0)
        shot = g.screenshot(display.env, artifacts, "fefco-0201-reopened.png")
        again = knife_pixels(shot, g.geometry_of(display.env, main))
        if again < 500:
            raise g.Failure(f"the reopened drawing shows no blank ({again} knife pixels)")
        g.log(f"saved and reopened with the blank ({again} knife pixels)")

        # The loaded model is back in its dialog: OK by Enter draws the same blank again.
        open_dialog(display.env, main, "alt+f", FEFCO_CAPTION[tag], program)
        g.screenshot(display.env, artifacts, "fefco-dialog-reopened.png")
        g.keys(display.env, "Return")
        g.wait_until("the FEFCO dialog to close",
                     lambda: g.active_window(display.env) == main or None, 10)
        time.sleep(1.0)
        shot = g.screenshot(display.env, artifacts, "fefco-0201-regenerated.png")
        regenerated = knife_pixels(shot, g.geometry_of(display.env, main))
        if regenerated != again:
            raise g.Failure(f"OK on the reopened model drew another blank ({regenerated} knife "
                            f"pixels, {again} before)")
        # The regeneration marked the drawing modified: save it, so Exit asks nothing.
        g.activate(display.env, main, True)
        g.keys(display.env, "ctrl+s")
        time.sleep(1.0)

        # Alt+E: the ECMA dialog.
        open_dialog(display.env, main, "alt+e", ECMA_CAPTION[tag], program)
        g.screenshot(display.env, artifacts, f"ecma-dialog-{tag}.png")
        close_dialog(display.env, main)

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
    workdir = tempfile.mkdtemp(prefix="veltrano-models-gui-")
    args.workdir = workdir
    home = os.path.join(workdir, "home")
    shutil.copytree(args.runtime, home)
    # The model pictures are made by the build beside the program.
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
        scenario(args, display, env, args.artifacts)
        print(f"PASS: model commands{' (Polish)' if args.polish else ''}", flush=True)
        status = 0
    except (g.Failure, OSError) as e:
        print(f"FAIL: {e}", flush=True)
        try:
            g.screenshot(env, args.artifacts, f"models-{'pl' if args.polish else 'en'}-failure.png")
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
