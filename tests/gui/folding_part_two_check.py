#!/usr/bin/python3
"""The later folding-carton samples from the samples dialog (Alt+K) in the real program under
Xvfb.

    folding_part_two_check.py --program PATH --runtime DIR --artifacts DIR [--polish]

The bag-fold tube boxes with their three bottoms, the hamburger clamshell, the chest, the
triangular box, the pillow box, the folder, the slipcase and the carry-handle box (in Polish a
fourth tube box and the display, slotted tuck-end, hinged-lid and flared-tray samples) are
chosen from the sample list by the keyboard, their thickness and sizes typed, and each is drawn
in the view; the last drawing is saved, closed and reopened. Screenshots of every step land in
the artifacts. Uses the helpers of gui_check.py and the steps of folding_check.py.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui_check as g  # noqa: E402
import folding_check as f  # noqa: E402

g.TOTAL_BUDGET = 240.0

# Places in the sorted list of the 74 samples, and the thickness and sizes typed (the
# triangular box has no width; None steps over a list).
SAMPLES = [
    ("tube-01", 19, ("0,5", "100", "80", "150")),
    ("tube-02", 20, ("0,5", "100", "80", "150")),
    ("tube-03", 21, ("0,5", "100", "80", "150")),
    # Its lock type list comes before the thickness.
    ("hamburger", 31, (None, "0,5", "120", "110", "50")),
    ("chest", 39, ("0,5", "200", "100", "150")),
    ("triangle", 16, ("0,5", "80", "100")),
    ("pillow", 34, ("0,5", "150", "100", "40")),
    ("folder", 32, ("0,5", "220", "160", "20")),
    ("slipcase", 35, ("0,5", "200", "150", "50")),
    ("carry", 37, ("0,5", "200", "100", "150")),
]
LATER = [("display-03", 27), ("zelvar", 73), ("wendal-00898", 71), ("wendal-01281", 72),
         ("castrel-01", 7), ("castrel-02", 8)]
POLISH = [("tube-05", 23, ("0,5", "100", "80", "150"))] + [
    (name, index, ("0,5", "200", "150", "50")) for name, index in LATER]


def scenario(args, display, env, artifacts):
    program, tag, app, main = g.start_first_drawing(args, env)
    env = display.env
    g.settled_main_window(env, artifacts, f"kormat-start-{tag}.png", main)
    geom = g.geometry_of(env, main)
    drawn = 0
    for name, index, values in POLISH if args.polish else SAMPLES:
        dlg = f.open_samples(env, main, tag)
        f.choose(env, dlg, index)
        for text in values:
            if text is None:
                g.keys(env, "Tab")
            else:
                f.type_next(env, text)
        # Leaving the last size runs its rule (the chest's lid depth follows the height).
        g.keys(env, "Tab")
        g.sync(env)
        drawn = f.draw(env, artifacts, main, dlg, f"kormat-{name}-{tag}", geom, drawn)

    f.save_and_reopen(args, env, artifacts, main, app, f"kormat-{tag}")
    g.exit_by_menu(env, main, program)


if __name__ == "__main__":
    sys.exit(g.run_check(scenario, "later folding carton samples", "kormat-{lang}-failure.png",
                         prefix="veltrano-folding-part-two-gui-",
                         screen=f"{f.SCREEN[0]}x{f.SCREEN[1]}"))
