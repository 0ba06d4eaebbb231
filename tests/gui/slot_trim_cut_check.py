#!/usr/bin/python3
"""Extend to an intersection, cut piece and the slot tool in the real program under Xvfb.

    slot_trim_cut_check.py --program PATH --dump PATH --runtime DIR --artifacts DIR [--polish]

Lines are drawn with the polyline tool. "." extends a line to a vertical boundary, and the same line picked as its own boundary
shows the warning box; "/" cuts
the piece of a line between two crossing lines; "0" closes a slot of two sides and an end line
with an arc. Ctrl+Z takes the slot back (the end line returns, the arc goes) and Ctrl+R brings
it again. The drawing is saved and read back with veltra_dump: the test checks every line and
the arc of layer 0. Screenshots of every step land in the artifacts.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui_check as g  # noqa: E402
from drawing_tools_check import click, empty_view, lit, near, records  # noqa: E402

g.TOTAL_BUDGET = 170.0

CAPTION = {"en": "Incorrect action", "pl": "Nieprawidłowa operacja"}


def scenario(args, display, env, artifacts):
    program, tag, app, main = g.start_first_drawing(args, env)
    left, top, right, bottom = empty_view(display.env, artifacts, main,
                                         f"modify-start-{tag}.png")
    ox, oy = left + 80, top + 80

    def at(dx, dy):
        return ox + dx, oy + dy

    # The lines, each a polyline of one segment ended by the right button:
    # T to be extended, its boundary B; C to be cut, the cutters V1 and V2; the slot's
    # sides S1 and S2 and its end line E.
    segments = [((0, 0), (150, 0)), ((250, -40), (250, 40)),
                ((0, 100), (300, 100)), ((100, 70), (100, 130)), ((200, 70), (200, 130)),
                ((0, 200), (300, 200)), ((0, 240), (300, 240)), ((280, 185), (280, 255))]
    g.run(["xdotool", "mousemove", *map(str, at(0, 0))], display.env)
    g.keys(display.env, "l")
    for a, b in segments:
        click(display.env, *at(*a))
        click(display.env, *at(*b))
        click(display.env, *at(*b), button=3)
    g.screenshot(display.env, artifacts, f"modify-lines-{tag}.png")

    # Extend T to B: the object first, then the boundary.
    g.keys(display.env, "period")
    click(display.env, *at(50, 0))
    click(display.env, *at(250, -25))
    shot = g.screenshot(display.env, artifacts, f"modify-extended-{tag}.png")
    if lit(shot, *at(195, -2), *at(205, 3)) == 0:
        raise g.Failure("the extended line does not show between its old end and B")

    # T picked again as its own boundary: the warning box, and nothing changes.
    click(display.env, *at(50, 0))
    click(display.env, *at(120, 0))
    g.answer_dialog(display.env, main, CAPTION[tag], "the warning box", artifacts,
                    f"modify-parallel-warning-{tag}.png")

    # Cut the piece of C between V1 and V2.
    g.keys(display.env, "slash")
    click(display.env, *at(150, 100))
    shot = g.screenshot(display.env, artifacts, f"modify-cut-{tag}.png")
    if lit(shot, *at(140, 98), *at(160, 103)) != 0:
        raise g.Failure("the cut piece of C still shows")

    # The slot: first side, end line, second side.
    g.keys(display.env, "0")
    click(display.env, *at(150, 200))
    click(display.env, *at(280, 220))
    click(display.env, *at(150, 240))
    slot = g.screenshot(display.env, artifacts, f"modify-slot-{tag}.png")
    # The arc reaches x = 280 at the slot's middle; the end line's pieces beyond are gone.
    if lit(slot, *at(277, 217), *at(283, 224)) == 0 or lit(slot, *at(277, 186), *at(284, 196)):
        raise g.Failure("the slot's arc does not replace its end line")

    g.keys(display.env, "ctrl+z")
    g.sync(display.env)
    undone = g.screenshot(display.env, artifacts, f"modify-slot-undone-{tag}.png")
    if lit(undone, *at(277, 186), *at(284, 196)) == 0:
        raise g.Failure("Undo does not bring the end line back")
    g.keys(display.env, "ctrl+r")
    g.sync(display.env)
    g.screenshot(display.env, artifacts, f"modify-slot-redone-{tag}.png")

    target = os.path.join(args.workdir, "user", "modified.veltra")
    g.save_as(display.env, main, app, target)
    lines, arcs = records(args.dump, target)
    g.log(f"layer 0 holds {len(lines)} lines and {len(arcs)} arcs")
    if len(lines) != 8 or len(arcs) != 1:
        raise g.Failure(f"expected 8 lines and the slot's arc, found {lines} {arcs}")
    # Relative to T's start, in screen directions (the view shows 1 mm a pixel, y up).
    x0, y0 = lines[0][1], lines[0][2]

    def rel(x, y):
        return round(x - x0), round(y0 - y)
    got = [(rel(l[1], l[2]), rel(l[3], l[4])) for l in lines]
    expected = [((0, 0), (250, 0)), ((250, -40), (250, 40)),
                ((0, 100), (100, 100)), ((100, 70), (100, 130)), ((200, 70), (200, 130)),
                ((0, 200), (260, 200)), ((0, 240), (260, 240)), ((200, 100), (300, 100))]
    if got != expected:
        raise g.Failure(f"the lines are {got}, expected {expected}")
    _, cx, cy, r, start, end = arcs[0]
    if rel(cx, cy) != (260, 220) or not near(r, 20) or (round(start), round(end)) != (270, 90):
        raise g.Failure(f"the slot's arc is {arcs[0]}")
    g.log("the saved drawing holds the extended line, the cut line and the slot")

    g.exit_by_menu(display.env, main, program)


if __name__ == "__main__":
    sys.exit(g.run_check(scenario, "slot, extend to an intersection and cut piece",
                         "modify-{lang}-failure.png", prefix="veltrano-modify-gui-", pictures=False,
                         add_arguments=g.dump_option))
