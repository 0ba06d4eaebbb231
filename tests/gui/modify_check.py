#!/usr/bin/python3
"""The modify tools in the real program under Xvfb, driven with the mouse and keys.

    modify_check.py --program PATH --dump PATH --runtime DIR --artifacts DIR [--polish]

Two polylines draw two corners of two lines each (L, three clicks, the right button); 8 asks
for a radius (30 typed in its dialog) and two clicks fillet the first corner; 7 asks for the
chamfer lengths (30 and 20) and two clicks chamfer the second corner; a vertical line across
the first corner's lower line and "," (Break) with two clicks break that line in two. The
drawing is saved after Ctrl+Z (the line whole again); after Ctrl+R (broken again), "\\" (Extend,
10 typed in its dialog) lengthens the cutting line at its lower end and 9 (Corner) on two
parallel lines shows its warning; saved again. veltra_dump reads each saved drawing back: the
test checks the records of layer 0. Screenshots of every step land in the artifacts.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui_check as g  # noqa: E402
from drawing_tools_check import click, empty_view, records  # noqa: E402

g.TOTAL_BUDGET = 170.0

RADIUS_CAPTION = {"en": "Enter radius of circle/arc", "pl": "Podaj promień okręgu/łuku:"}
CHAMFER_CAPTION = {"en": "Enter chamfer size", "pl": "Podaj wielkość fazy"}
EXTEND_CAPTION = {"en": "Enter extension length", "pl": "Podaj długość przedłużenia"}
WARNING_CAPTION = {"en": "Incorrect action", "pl": "Nieprawidłowa operacja"}


def near(a, b, tolerance=1e-6):
    return abs(a - b) <= tolerance


def scenario(args, display, env, artifacts):
    program, tag, app, main = g.start_first_drawing(args, env)
    left, top, right, bottom = empty_view(display.env, artifacts, main,
                                         f"modify-start-{tag}.png", least_width=600)
    ox, oy = left + 80, top + 60  # the test's corner, in screen pixels (1 px/mm)

    # Two corners: down 200 and right 200, each one polyline of two segments.
    g.run(["xdotool", "mousemove", str(ox), str(oy)], display.env)
    for x0 in (ox, ox + 300):
        g.keys(display.env, "l")
        for px, py in ((x0, oy), (x0, oy + 200), (x0 + 200, oy + 200)):
            click(display.env, px, py)
        click(display.env, x0 + 200, oy + 200, button=3)
        click(display.env, x0 + 200, oy + 200, button=3)
    g.screenshot(display.env, artifacts, f"modify-corners-{tag}.png")

    # The fillet: radius 30, the vertical line first, then the horizontal one.
    g.activate(display.env, main, True)
    g.keys(display.env, "8")
    g.answer_dialog(display.env, main, RADIUS_CAPTION[tag], "the radius dialog", artifacts,
                    f"modify-radius-dialog-{tag}.png", "30")
    click(display.env, ox, oy + 20)
    click(display.env, ox + 180, oy + 200)
    g.screenshot(display.env, artifacts, f"modify-fillet-{tag}.png")

    # The chamfer: 30 on the vertical line, 20 on the horizontal one.
    g.activate(display.env, main, True)
    g.keys(display.env, "7")
    g.answer_dialog(display.env, main, CHAMFER_CAPTION[tag], "the chamfer dialog", artifacts,
                    f"modify-chamfer-dialog-{tag}.png", "30", "20")
    click(display.env, ox + 300, oy + 20)
    click(display.env, ox + 480, oy + 200)
    g.screenshot(display.env, artifacts, f"modify-chamfer-{tag}.png")

    # A line across the first corner's lower line, which Break cuts there.
    g.keys(display.env, "l")
    click(display.env, ox + 100, oy + 150)
    click(display.env, ox + 100, oy + 250)
    click(display.env, ox + 100, oy + 250, button=3)
    click(display.env, ox + 100, oy + 250, button=3)
    g.keys(display.env, "comma")
    click(display.env, ox + 100, oy + 240)
    click(display.env, ox + 150, oy + 200)
    g.screenshot(display.env, artifacts, f"modify-break-{tag}.png")
    g.keys(display.env, "ctrl+z")
    g.sync(display.env)
    g.screenshot(display.env, artifacts, f"modify-break-undone-{tag}.png")

    # Saved after the Undo the line is whole again; after the Redo it is broken again.
    target = os.path.join(args.workdir, "user", "modified.veltra")
    g.save_as(display.env, main, app, target)
    undone, _ = records(args.dump, target)
    if len(undone) != 6:
        raise g.Failure(f"after the Undo of the break expected 6 lines: {undone}")
    g.keys(display.env, "ctrl+r")
    g.sync(display.env)

    # Extend by 10 at the cutter's lower end; a corner of two parallel lines is refused.
    g.keys(display.env, "backslash")
    g.answer_dialog(display.env, main, EXTEND_CAPTION[tag], "the extend dialog", artifacts,
                    f"modify-extend-dialog-{tag}.png", "10")
    click(display.env, ox + 100, oy + 245)
    g.keys(display.env, "9")
    click(display.env, ox, oy + 100)
    click(display.env, ox + 100, oy + 170)
    g.answer_dialog(display.env, main, WARNING_CAPTION[tag], "the warning", artifacts,
                    f"modify-parallel-warning-{tag}.png")
    g.keys(display.env, "ctrl+s")
    g.sync(display.env)
    lines, arcs = records(args.dump, target)
    g.log(f"layer 0 holds {len(lines)} lines and {len(arcs)} arcs")
    if len(lines) == 7 and not (near(undone[1][1], lines[6][1]) and
                                near(undone[1][3], lines[1][3]) and undone[2:5] == lines[2:5]):
        raise g.Failure(f"the Undo did not rejoin the broken line: {undone} / {lines}")
    # The fillet's two lines, the broken line's piece, the chamfer's three, the cutter.
    if len(lines) != 7 or len(arcs) != 1:
        raise g.Failure(f"expected 7 lines and the fillet arc: {lines} {arcs}")
    vertical, horizontal, v2, h2, chamfer, cutter, piece = lines
    _, cx, cy, r, start, end = arcs[0]
    corner = (vertical[1], horizontal[2])  # where the first corner's lines met
    if not (near(r, 30) and near(cx, corner[0] + 30) and near(cy, corner[1] + 30) and
            near(start, 180) and near(end, 270)):
        raise g.Failure(f"the fillet arc is {arcs[0]}, the corner {corner}")
    # The lines end at the arc's tangent points; the broken piece runs to the cutter.
    if not (near(vertical[4], cy) and near(piece[1], cx) and near(piece[3], cutter[1]) and
            near(horizontal[1], cutter[1])):
        raise g.Failure(f"the fillet's lines and the broken line are {lines}")
    # The chamfer line joins the two shortened ends: 30 and 20 from the second corner.
    if not (near(math.hypot(chamfer[3] - chamfer[1], chamfer[4] - chamfer[2]),
                 math.hypot(30, 20)) and near(v2[4], chamfer[2]) and near(h2[1], chamfer[3])):
        raise g.Failure(f"the chamfer is {chamfer}, its lines {v2} {h2}")
    if not (near(cutter[1], cutter[3]) and near(cutter[2] - cutter[4], 110)):
        raise g.Failure(f"the cutter was not extended by 10 at its lower end: {cutter}")
    g.log("the saved drawing holds the fillet, the chamfer, the broken line and the "
          "extended cutter")

    g.exit_by_menu(display.env, main, program)


if __name__ == "__main__":
    sys.exit(g.run_check(scenario, "modify tools", "modify-{lang}-failure.png",
                         prefix="veltrano-modify-gui-", pictures=False,
                         add_arguments=g.dump_option))
