#!/usr/bin/python3
"""What the main window shows after a tool and in a file dialog, in the real program under Xvfb.

    window_items_check.py --program PATH --runtime DIR --artifacts DIR [--polish]

A right click that ends a polyline's step takes its rubber band off the window at once, before
the mouse moves again; the Open dialog is titled in the program's language. Screenshots of
every step land in the artifacts. Uses the display, program and screenshot helpers of
gui_check.py beside this file.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui_check as g  # noqa: E402

g.TOTAL_BUDGET = 170.0

OPEN_TITLE = {"en": "Open", "pl": "Otwórz"}


def click(env, x, y, button=1):
    g.run(["xdotool", "mousemove", str(x), str(y)], env)
    g.sync(env)
    g.run(["xdotool", "click", str(button)], env)
    g.sync(env)


def lit(shot, x0, y0, x1, y1):
    return sum(1 for y in range(y0, y1) for x in range(x0, x1) if shot.pixel(x, y) != (0, 0, 0))


def band_and_dialog(args, env, artifacts, tag):
    program = g.Program(args.program, env, args.workdir)
    try:
        app = g.app_title(args)
        main = g.first_drawing(env, program, app)
        g.settled_main_window(env, artifacts, f"window-start-{tag}.png", main)
        x, y, w, h = g.geometry_of(env, main)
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
    sys.exit(g.run_check(scenario, "the rubber band and the Open dialog's title",
                         "window-failure-{lang}.png"))
