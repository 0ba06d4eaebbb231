#!/usr/bin/python3
"""The drawing tools in the real program under Xvfb, driven with the mouse and keys.

    drawing_tools_check.py --program PATH --dump PATH --runtime DIR --artifacts DIR [--polish]

R (the rectangle tool's accelerator) and two clicks draw a rectangle; L and four clicks draw a
polyline of three segments, the right button ends it; a first click of a new polyline and a
mouse move show the rubber band in a screenshot; Ctrl+Shift+C asks for a radius, typed in its
dialog, and a click draws the circle. The drawing is saved and read back with veltra_dump: the
test checks the records of layer 0. Screenshots of every step land in the artifacts.
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui_check as g  # noqa: E402

g.TOTAL_BUDGET = 170.0

RADIUS_CAPTION = {"en": "Enter radius of circle/arc", "pl": "Podaj promień okręgu/łuku:"}


def view_area(shot, geom):
    """The black drawing view: the run of black pixels through the window's middle."""
    x, y, w, h = geom
    cx, cy = x + w // 2, min(y + h // 2, shot.height - 1)
    if shot.pixel(cx, cy) != (0, 0, 0):
        raise g.Failure("the middle of the window is not the black drawing view")

    def run_to(dx, dy):
        px, py = cx, cy
        while 0 <= px + dx < shot.width and 0 <= py + dy < shot.height and \
                shot.pixel(px + dx, py + dy) == (0, 0, 0):
            px, py = px + dx, py + dy
        return px, py
    left, _ = run_to(-1, 0)
    right, _ = run_to(1, 0)
    _, top = run_to(0, -1)
    _, bottom = run_to(0, 1)
    return left, top, right, bottom


def empty_view(env, artifacts, main, name, least_width=500):
    """The black drawing view of the first drawing, (left, top, right, bottom) on the screen,
    from the main window's settled screenshot name; a view too small for the test fails."""
    shot = g.settled_main_window(env, artifacts, name, main)
    left, top, right, bottom = view_area(shot, g.geometry_of(env, main))
    g.log(f"the view spans ({left}, {top}) to ({right}, {bottom})")
    if right - left < least_width or bottom - top < 400:
        raise g.Failure("the drawing view is too small for the test")
    return left, top, right, bottom


def click(env, x, y, button=1):
    g.run(["xdotool", "mousemove", str(x), str(y)], env)
    g.sync(env)
    g.run(["xdotool", "click", str(button)], env)
    g.sync(env)


def lit(shot, x0, y0, x1, y1):
    """Pixels in the box that are not the view's black."""
    n = 0
    for yy in range(y0, y1):
        for xx in range(x0, x1):
            if shot.pixel(xx, yy) != (0, 0, 0):
                n += 1
    return n


def records(dump, path):
    out = subprocess.run([dump, path], capture_output=True, text=True, timeout=20)
    if out.returncode != 0:
        raise g.Failure(f"veltra_dump could not read the saved drawing: {out.stderr.strip()}")
    lines, arcs, layer = [], [], None
    for row in out.stdout.splitlines():
        f = row.split()
        if f[0] == "layer":
            layer = int(f[1])
        elif layer == 0 and f[0] == "line":
            lines.append((int(f[1]), *map(float, f[2:6])))
        elif layer == 0 and f[0] == "arc":
            arcs.append((int(f[1]), *map(float, f[2:7])))
    return lines, arcs


def near(a, b, tolerance=1.01):
    return abs(a - b) <= tolerance


def scenario(args, display, env, artifacts):
    program, tag, app, main = g.start_first_drawing(args, env)
    left, top, right, bottom = empty_view(display.env, artifacts, main,
                                         f"tools-start-{tag}.png")
    ox, oy = left + 60, top + 60  # the drawing's corner of the test, in screen pixels

    # The rectangle tool by its accelerator, two corners.
    g.run(["xdotool", "mousemove", str(ox), str(oy)], display.env)
    g.keys(display.env, "r")
    click(display.env, ox, oy)
    click(display.env, ox + 200, oy + 150)
    g.screenshot(display.env, artifacts, f"tools-rectangle-{tag}.png")

    # A polyline of three segments, ended by the right button (step, then the tool).
    g.keys(display.env, "l")
    for px, py in ((ox + 260, oy), (ox + 380, oy), (ox + 380, oy + 90), (ox + 300, oy + 140)):
        click(display.env, px, py)
    click(display.env, ox + 300, oy + 140, button=3)
    g.screenshot(display.env, artifacts, f"tools-polyline-{tag}.png")

    # A new polyline: its first point, then the mouse moves and the rubber band follows.
    start, end = (ox + 60, oy + 250), (ox + 360, oy + 330)
    click(display.env, *start)
    before = g.screenshot(display.env, artifacts, f"tools-before-band-{tag}.png")
    for i in range(1, 6):
        g.run(["xdotool", "mousemove", str(start[0] + (end[0] - start[0]) * i // 5),
               str(start[1] + (end[1] - start[1]) * i // 5)], display.env)
        g.sync(display.env)
    g.sync(display.env)
    band = g.screenshot(display.env, artifacts, f"tools-rubber-band-{tag}.png")
    mx, my = (start[0] + end[0]) // 2, (start[1] + end[1]) // 2
    was, now = lit(before, mx - 6, my - 6, mx + 7, my + 7), lit(band, mx - 6, my - 6,
                                                              mx + 7, my + 7)
    if now < 5 or was > 0:
        raise g.Failure(f"no rubber band between the polyline's point and the cursor "
                        f"({was} lit pixels before the move, {now} after)")
    g.log(f"the rubber band shows ({now} lit pixels at its middle)")
    click(display.env, *end, button=3)  # abandons the segment
    click(display.env, *end, button=3)  # back to the select tool

    # The circle by radius: the dialog asks for it, Enter confirms the typed value.
    g.activate(display.env, main, True)
    g.keys(display.env, "ctrl+shift+c")
    g.answer_dialog(display.env, main, RADIUS_CAPTION[tag], "the radius dialog", artifacts,
                    f"tools-radius-dialog-{tag}.png", "25")
    click(display.env, ox + 500, oy + 200)
    g.screenshot(display.env, artifacts, f"tools-circle-{tag}.png")

    # Save and read the records back.
    target = os.path.join(args.workdir, "user", "drawn.veltra")
    g.save_as(display.env, main, app, target)
    lines, arcs = records(args.dump, target)
    g.log(f"layer 0 holds {len(lines)} lines and {len(arcs)} arcs")
    if len(lines) != 7 or len(arcs) != 1:
        raise g.Failure(f"expected 4 rectangle sides, 3 polyline segments and one circle, "
                        f"found {len(lines)} lines and {len(arcs)} arcs: {lines} {arcs}")
    # The rectangle: 200 x 150 mm at the view's 1 px/mm, drawn corner to corner.
    (_, ax, ay, bx, by) = lines[0]
    (_, _, _, cx, cy) = lines[1]
    if not (near(bx - ax, 200) and near(ay - cy, 150) and near(by, ay)):
        raise g.Failure(f"the rectangle's sides are not 200 x 150: {lines[:4]}")
    # The polyline: each segment starts where the previous ended.
    steps = [(round(l[3] - l[1]), round(l[4] - l[2])) for l in lines[4:]]
    if steps != [(120, 0), (0, -90), (-80, -50)] or lines[5][1:3] != lines[4][3:5]:
        raise g.Failure(f"the polyline's segments are {steps}")
    if not near(arcs[0][3], 25, 1e-9) or arcs[0][4:] != (0.0, 360.0):
        raise g.Failure(f"the circle is not the typed radius 25: {arcs[0]}")
    g.log("the saved drawing holds the rectangle, the polyline and the circle")

    g.exit_by_menu(display.env, main, program)


if __name__ == "__main__":
    sys.exit(g.run_check(scenario, "drawing tools", "tools-{lang}-failure.png",
                         prefix="veltrano-tools-gui-", pictures=False,
                         add_arguments=g.dump_option))
