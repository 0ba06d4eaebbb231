#!/usr/bin/python3
"""What the main window shows after a tool and in a file dialog, in the real program under Xvfb.

    window_items_check.py --program PATH --runtime DIR --artifacts DIR [--polish]

Window > Restore default toolbars settings on a fresh start gives back the layout of the start:
the side bars upright with their buttons and the document tabs in place. A right click that
ends a polyline's step takes its rubber band off the window at once, before the mouse moves
again; the Open dialog is titled in the program's language. With the last drawing closed, the
main toolbar's commands that need one (Print, Print 1:1, Forms, the sample catalogues, the
three layouts, Calculate) show their greyed pictures. Screenshots of every step land in the
artifacts. Uses the display, program and screenshot helpers of gui_check.py beside this file.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui_check as g  # noqa: E402
from drawing_tools_check import click  # noqa: E402

g.TOTAL_BUDGET = 170.0

OPEN_TITLE = {"en": "Open", "pl": "Otwórz"}

# The main toolbar's buttons on the maximised 1280 x 1024 frame (x, from the left), at y 64:
# Print, Print 1:1, Forms, the two sample catalogues, the three layouts, Calculate.
NEED_A_DRAWING = (233, 257, 371, 395, 419, 443, 467, 491, 629)
TOOLBAR_Y = 64
# The document tabs above the view.
TAB_STRIP = (112, 86, 1100, 108)


def lit(shot, x0, y0, x1, y1):
    return sum(1 for y in range(y0, y1) for x in range(x0, x1) if shot.pixel(x, y) != (0, 0, 0))


def alike(first, second, x0, y0, x1, y1, step):
    pairs = [(first.pixel(x, y), second.pixel(x, y))
             for y in range(y0, y1, step) for x in range(x0, x1, step)]
    return sum(1 for p, q in pairs if p == q) / len(pairs)


def coloured(shot, x):
    """The pixels of a toolbar picture with a colour: a greyed picture has none."""
    return sum(1 for yy in range(TOOLBAR_Y - 9, TOOLBAR_Y + 9) for xx in range(x - 9, x + 9)
               if max(shot.pixel(xx, yy)) - min(shot.pixel(xx, yy)) > 12)


def band_and_dialog(args, env, artifacts, tag):
    program = g.Program(args.program, env, args.workdir)
    try:
        app = g.app_title(args)
        main = g.first_drawing(env, program, app)
        start = g.settled_main_window(env, artifacts, f"window-start-{tag}.png", main)
        x, y, w, h = g.geometry_of(env, main)

        # Window > Restore default toolbars settings: the start's layout comes back.
        g.menu(env, main, -2, "Down", "Down", "Down", "Return")
        restored = g.settled_screenshot(env, artifacts, f"window-default-bars-{tag}.png")
        share = alike(start, restored, 0, 40, restored.width, 1000, 8)
        tabs = alike(start, restored, *TAB_STRIP, 2)
        if share < 0.97 or tabs < 0.97:
            raise g.Failure(f"the default toolbars differ from the start's ({share:.0%} of the "
                            f"window and {tabs:.0%} of the document tabs alike)")
        g.check_side_bars(restored)
        g.log(f"the default toolbars are the start's ({share:.1%} alike, tabs {tabs:.1%})")
        with_drawing = [coloured(restored, bx) for bx in (233, 257)]
        if min(with_drawing) < 20:
            raise g.Failure(f"Print and Print 1:1 show no colour with a drawing ({with_drawing})")

        start, end = (x + w // 2 - 150, y + h // 2), (x + w // 2 + 150, y + h // 2 + 80)
        g.run(["xdotool", "mousemove", str(start[0]), str(start[1])], env)
        g.keys(env, "l")
        click(env, *start)
        for i in range(1, 6):
            g.run(["xdotool", "mousemove", str(start[0] + (end[0] - start[0]) * i // 5),
                   str(start[1] + (end[1] - start[1]) * i // 5)], env)
            g.sync(env)
        mx, my = (start[0] + end[0]) // 2, (start[1] + end[1]) // 2
        band = g.wait_until("the rubber band", lambda: (
            s := g.screenshot(env, artifacts, f"window-band-{tag}.png")) and
            lit(s, mx - 6, my - 6, mx + 7, my + 7) >= 5 and s or None, 10)
        g.log(f"the band shows ({lit(band, mx - 6, my - 6, mx + 7, my + 7)} lit pixels)")
        # The right button ends the step where the mouse stands: the band must go at once.
        g.run(["xdotool", "click", "3"], env)
        try:
            g.wait_until("the band to go", lambda: (
                s := g.screenshot(env, artifacts, f"window-band-ended-{tag}.png")) and
                lit(s, mx - 6, my - 6, mx + 7, my + 7) == 0 or None, 5)
        except g.Failure:
            raise g.Failure("the rubber band stayed after a right click ended the step")
        g.log("the right click took the band off the window")
        click(env, *end, button=3)  # back to the select tool

        g.activate(env, main, True)
        g.keys(env, "ctrl+o")
        g.wait_until("the open dialog", lambda: g.active_window(env) != main or None, 10)
        seen = g.wait_until("the open dialog's title", lambda: g.title_of(
            env, g.active_window(env)) or None, 5)
        g.screenshot(env, artifacts, f"window-open-dialog-{tag}.png")
        if seen != OPEN_TITLE[tag]:
            raise g.Failure(f"the Open dialog is titled {seen!r}, not {OPEN_TITLE[tag]!r}")
        g.log(f"the Open dialog is titled {seen!r}")
        g.keys(env, "Escape")
        g.wait_until("the open dialog to close", lambda: g.active_window(env) == main or None, 10)

        # File > Close (the third item) closes the only drawing (No, should it ask to save).
        g.menu(env, main, 0, "Down", "Down", "Down", "Return")
        if g.modal_windows(env):
            g.keys(env, "alt+n")
        g.wait_title(env, main, app)
        g.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2)], env)
        empty = g.settled_screenshot(env, artifacts, f"window-no-drawing-{tag}.png")
        lit_up = {bx: n for bx in NEED_A_DRAWING if (n := coloured(empty, bx))}
        if lit_up:
            raise g.Failure(f"without a drawing these buttons are not greyed: {lit_up}")
        g.menu(env, main, 0, "Down")
        g.settled_screenshot(env, artifacts, f"window-no-drawing-file-menu-{tag}.png")
        g.keys(env, "Escape")
        g.log("without a drawing the commands that need one are greyed")
        g.activate(env, main, True)
        g.keys(env, "alt+F4")
        code = program.wait_exit(10)
        if code != 0:
            raise g.Failure(f"the program ended with {code}")
    finally:
        program.kill()


def scenario(args, display, env, artifacts):
    tag = "pl" if args.polish else "en"
    band_and_dialog(args, env, artifacts, tag)


if __name__ == "__main__":
    sys.exit(g.run_check(scenario, "the default toolbars, the rubber band, the Open dialog's "
                         "title and the greyed commands without a drawing",
                         "window-failure-{lang}.png"))
