#!/usr/bin/python3
"""Corvesta as its user meets it, in the real program under Xvfb.

    corvesta_check.py --program PATH --runtime DIR --artifacts DIR [--polish]

The box sizes typed field by field (Tab commits each) draw the load on the pallet; the
separators switched on draw their sheets; the calculation is saved through the file dialog
(the title names the file), a field is changed, and the file opened again brings every field
back (saved once more, the two files are the same bytes); the About box opens and a click
closes it; Esc ends the program. Screenshots of every step land in the artifacts.
Uses the display, program and screenshot helpers of gui_check.py beside this file.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui_check as g  # noqa: E402

g.TOTAL_BUDGET = 170.0

# Dialog units to client pixels, as the platform converts them.
def dlu(x, y):
    return int(x * 1.75 + 0.5), int(y * 2.0 + 0.5)

# Centres of controls of the main dialog's template, in dialog units.
USE_SEPARATORS = (36, 258)
SAVE = (240, 366)
OPEN = (240, 396)
ABOUT = (138, 396)
# The top face of a unit of the load.
LOAD_TOP = bytes((223, 216, 206))


def click(env, wid, at):
    x0, y0, _, _ = g.geometry_of(env, wid)
    x, y = dlu(*at)
    g.run(["xdotool", "mousemove", str(x0 + x), str(y0 + y), "click", "1"], env)
    g.sync(env)


def draw_area(shot, geom):
    x, y, w, h = geom
    return shot.colours(x + w // 2, y, x + w, y + h, step=2)


def scenario(args, display, env, artifacts):
    lang = "pl" if args.polish else "en"
    program = g.Program(args.program, env, args.workdir)
    try:
        main = g.find_window(env, "Corvesta", program)
        g.activate(env, main, True)
        geom = g.geometry_of(env, main)
        empty = g.screenshot(env, artifacts, f"corvesta-{lang}-start.png")
        if g.share(draw_area(empty, geom), LOAD_TOP) > 0:
            raise Failure("a load is drawn before any box size was typed")

        # The focus starts in the customer field; the box sizes follow three fields on.
        g.type_text(env, "Kowalski")
        g.keys(env, "Tab", "Tab", "Tab", "Tab")
        for size in ("400", "300", "200"):
            g.type_text(env, size)
            g.keys(env, "Tab")
        loaded = g.screenshot(env, artifacts, f"corvesta-{lang}-load.png")
        if g.share(draw_area(loaded, geom), LOAD_TOP) < 0.02:
            raise Failure("the typed box sizes drew no load")
        g.log("the load is drawn")

        click(env, main, USE_SEPARATORS)
        separated = g.screenshot(env, artifacts, f"corvesta-{lang}-separators.png")
        if separated.colours(*geom[:2], geom[0] + geom[2], geom[1] + geom[3]) == \
                loaded.colours(*geom[:2], geom[0] + geom[2], geom[1] + geom[3]):
            raise Failure("switching the separators on changed nothing")

        first = os.path.join(args.workdir, "pallet7.cvsta")
        click(env, main, SAVE)
        dialog = g.wait_dialog(env, main, "the save dialog")
        g.screenshot(env, artifacts, f"corvesta-{lang}-save-dialog.png")
        g.type_in_file_dialog(env, dialog, first)
        g.wait_title(env, main, "Corvesta - [pallet7.cvsta]")
        if not os.path.exists(first):
            raise Failure("the calculation was not saved")

        # Another box length, then the file opened again.
        g.activate(env, main, True)
        click(env, main, (144, 92))  # the box length field
        g.keys(env, "ctrl+a")
        g.type_text(env, "555")
        g.keys(env, "Tab")
        click(env, main, OPEN)
        dialog = g.wait_dialog(env, main, "the open dialog")
        g.type_in_file_dialog(env, dialog, first)
        g.wait_title(env, main, "Corvesta - [pallet7.cvsta]")
        reopened = g.screenshot(env, artifacts, f"corvesta-{lang}-reopened.png")
        if draw_area(reopened, geom) != draw_area(separated, geom):
            raise Failure("the opened calculation draws another load")

        second = os.path.join(args.workdir, "again.cvsta")
        click(env, main, SAVE)
        dialog = g.wait_dialog(env, main, "the second save dialog")
        g.type_in_file_dialog(env, dialog, second)
        g.wait_title(env, main, "Corvesta - [again.cvsta]")
        with open(first, "rb") as a, open(second, "rb") as b:
            if a.read() != b.read():
                raise Failure("the opened calculation did not bring every field back")
        g.log("saved, opened and saved again: the same file")

        click(env, main, ABOUT)
        about = g.wait_dialog(env, main, "the About box")
        g.screenshot(env, artifacts, f"corvesta-{lang}-about.png")
        ax, ay, aw, ah = g.geometry_of(env, about)
        # A click on the description text closes it, as one on the background would.
        g.run(["xdotool", "mousemove", str(ax + aw // 2), str(ay + ah // 2), "click", "1"], env)
        g.wait_closed(env, about, "the About box")

        g.activate(env, main, True)
        g.keys(env, "Escape")
        code = program.wait_exit(10)
        if code != 0:
            raise Failure(f"the program ended with exit code {code}")
        return program
    except Exception:
        program.kill()
        raise


Failure = g.Failure


def main():
    return g.run_check(scenario, "Corvesta: load, separators, save, open, About",
                       "corvesta-{lang}-failure.png", prefix="corvesta-gui-", pictures=False)


if __name__ == "__main__":
    sys.exit(main())
