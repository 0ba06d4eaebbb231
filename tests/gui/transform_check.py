#!/usr/bin/python3
"""The transform tools and commands in the real program under Xvfb, driven with mouse and keys.

    transform_check.py --program PATH --dump PATH --runtime DIR --artifacts DIR [--polish]

A FEFCO 0201 blank is drawn from its dialog and saved; Ctrl+A selects it; Shift+R asks for the
angle (90) and a click turns the blank about the clicked point; Shift+M asks for the mirror axis
(Y axis) and a click mirrors it; the drawing is saved again and read back with veltra_dump: the
blank is the first one turned by a quarter and mirrored (x and y exchanged, up to a shift). The
toolbar's Copy/move by a vector moves the selection by 1000 mm, its Arrange adds a copy 1000 mm
further, and Shift+D with a left and a middle click adds one more copy; the third file holds the
three blanks at those places. Screenshots of every step and dialog land in the artifacts.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui_check as g  # noqa: E402
import layout_check as lc  # noqa: E402
from drawing_tools_check import click, records, view_area  # noqa: E402

g.TOTAL_BUDGET = 190.0

ANGLE_CAPTION = {"en": "Enter angle", "pl": "Podaj kąt"}
MIRROR_CAPTION = {"en": "Choose mirror method", "pl": "Podaj sposób odbijania"}
VECTOR_CAPTION = {"en": "Copy/move by a vector", "pl": "Kopiuj/przesuń o wektor"}
ARRANGE_CAPTION = {"en": "Offset and number of elements",
                   "pl": "Przesunięcie i ilość elementów"}

# The buttons of the transformation toolbar on the left of the 1280 x 1024 frame.
BY_VECTOR_BUTTON = (70, 138)
ARRANGE_BUTTON = (70, 322)


def open_dialog(env, main, caption, opener):
    opener()
    g.wait_until(f"the dialog {caption!r}", lambda: g.active_window(env) != main or None, 10)
    g.sync(env)
    dlg = g.active_window(env)
    title = g.title_of(env, dlg)
    if title != caption:
        raise g.Failure(f"the dialog is titled {title!r}, not {caption!r}")
    return dlg


def close_with(env, main, *keys):
    g.keys(env, *keys)
    g.wait_until("the dialog to close", lambda: g.active_window(env) == main or None, 10)
    g.sync(env)


def points(line):
    return [(line[1], line[2]), (line[3], line[4])]


def constant(values, what, tolerance=2e-3):
    lo, hi = min(values), max(values)
    if hi - lo > tolerance:
        raise g.Failure(f"{what} is not one shift for every record: {lo} to {hi}")
    return (lo + hi) / 2


def check_turned_and_mirrored(before, after):
    """After a quarter turn and a mirror about a vertical, every point (x, y) is (y + a, x + b)
    for one pair a, b."""
    if len(after) != len(before) or not before:
        raise g.Failure(f"{len(after)} lines after the turn and mirror, {len(before)} before")
    dx, dy = [], []
    for b, a in zip(before, after):
        if a[0] != b[0]:
            raise g.Failure(f"a line changed its kind: {b} became {a}")
        for (bx, by), (ax, ay) in zip(points(b), points(a)):
            dx.append(ax - by)
            dy.append(ay - bx)
    return constant(dx, "x - y"), constant(dy, "y - x")


def check_shifted(base, moved, what):
    """Every line of moved is its line of base shifted by one vector; returns it."""
    if len(moved) != len(base):
        raise g.Failure(f"{what}: {len(moved)} lines, {len(base)} expected")
    dx, dy = [], []
    for b, m in zip(base, moved):
        for (bx, by), (mx, my) in zip(points(b), points(m)):
            dx.append(mx - bx)
            dy.append(my - by)
    return constant(dx, f"{what} along x"), constant(dy, f"{what} along y")


def scenario(args, display, env, artifacts):
    program = g.Program(args.program, env, args.workdir)
    tag = "pl" if args.polish else "en"
    app = g.app_title(args)
    user = os.path.join(args.workdir, "user")
    main = g.first_drawing(display.env, program, app)
    g.settled_main_window(display.env, artifacts, f"xform-start-{tag}.png", main)
    lc.draw_fefco(display.env, artifacts, main, tag, program, 3, "xform-0201")
    first = os.path.join(user, "box.veltra")
    g.save_as(display.env, main, app, first, "ctrl+shift+s")
    lines0, arcs0 = records(args.dump, first)
    g.log(f"the blank holds {len(lines0)} lines and {len(arcs0)} arcs")

    shot = g.screenshot(display.env, artifacts, f"xform-blank-{tag}.png")
    left, top, right, bottom = view_area(shot, g.geometry_of(display.env, main))
    cx, cy = (left + right) // 2, (top + bottom) // 2

    # Everything selected, then turned by 90 degrees about the middle of the view.
    g.run(["xdotool", "mousemove", str(cx), str(cy)], display.env)
    g.keys(display.env, "ctrl+a")
    g.sync(display.env)

    def angle_keys():
        g.keys(display.env, "shift+r")
    open_dialog(display.env, main, ANGLE_CAPTION[tag], angle_keys)
    g.keys(display.env, "ctrl+a")
    g.run(["xdotool", "type", "--delay", "40", "90"], display.env)
    g.keys(display.env, "Tab")
    g.sync(display.env)
    g.screenshot(display.env, artifacts, f"xform-angle-dialog-{tag}.png")
    close_with(display.env, main, "Return")
    click(display.env, cx, cy)
    g.screenshot(display.env, artifacts, f"xform-rotated-{tag}.png")

    # Mirrored about the vertical through a point left of the middle.
    def mirror_keys():
        g.keys(display.env, "shift+m")
    open_dialog(display.env, main, MIRROR_CAPTION[tag], mirror_keys)
    g.screenshot(display.env, artifacts, f"xform-mirror-dialog-{tag}.png")
    close_with(display.env, main, "Return")
    click(display.env, cx - 40, cy)
    g.screenshot(display.env, artifacts, f"xform-mirrored-{tag}.png")

    second = os.path.join(user, "turned.veltra")
    g.save_as(display.env, main, app, second, "ctrl+shift+s")
    lines1, arcs1 = records(args.dump, second)
    a, b = check_turned_and_mirrored(lines0, lines1)
    g.log(f"turned and mirrored: (x, y) became (y + {a:.3f}, x + {b:.3f})")
    if len(arcs1) != len(arcs0):
        raise g.Failure(f"{len(arcs1)} arcs after the turn, {len(arcs0)} before")

    # Copy/move by a vector from the toolbar: Move by (1000, 0).
    def vector_button():
        click(display.env, *BY_VECTOR_BUTTON)
    open_dialog(display.env, main, VECTOR_CAPTION[tag], vector_button)
    g.keys(display.env, "ctrl+a")
    g.run(["xdotool", "type", "--delay", "40", "1000"], display.env)
    g.keys(display.env, "Tab", "ctrl+a")
    g.run(["xdotool", "type", "--delay", "40", "0"], display.env)
    g.keys(display.env, "Tab")
    g.sync(display.env)
    g.screenshot(display.env, artifacts, f"xform-vector-dialog-{tag}.png")
    close_with(display.env, main, "Return")
    g.screenshot(display.env, artifacts, f"xform-moved-{tag}.png")

    # Arrange from the toolbar: the steps are the vector's; two columns, one row.
    def arrange_button():
        click(display.env, *ARRANGE_BUTTON)
    dlg = open_dialog(display.env, main, ARRANGE_CAPTION[tag], arrange_button)
    g.keys(display.env, "Tab", "Tab", "ctrl+a")
    g.run(["xdotool", "type", "--delay", "40", "2"], display.env)
    g.keys(display.env, "Tab", "ctrl+a")
    g.type_text(display.env, "1")
    g.screenshot(display.env, artifacts, f"xform-arrange-dialog-{tag}.png")
    if g.active_window(display.env) != dlg:
        raise g.Failure("the arrange dialog closed early")
    close_with(display.env, main, "Return")
    # Zoom all (F8): the moved blank and its copy in the view.
    g.activate(display.env, main, True)
    g.run(["xdotool", "mousemove", str(cx), str(cy)], display.env)
    g.keys(display.env, "F8")
    g.sync(display.env)
    g.screenshot(display.env, artifacts, f"xform-arranged-{tag}.png")

    # Copy/move: the base point by the left button, a copy by the middle one.
    g.keys(display.env, "shift+d")
    click(display.env, cx, cy)
    g.run(["xdotool", "mousemove", str(cx + 30), str(cy)], display.env)
    g.sync(display.env)
    g.screenshot(display.env, artifacts, f"xform-copy-band-{tag}.png")
    click(display.env, cx + 60, cy, button=2)
    g.keys(display.env, "F8")
    g.sync(display.env)
    g.screenshot(display.env, artifacts, f"xform-copied-{tag}.png")

    third = os.path.join(user, "arranged.veltra")
    g.save_as(display.env, main, app, third, "ctrl+shift+s")
    lines2, _ = records(args.dump, third)
    n = len(lines1)
    if len(lines2) != 3 * n:
        raise g.Failure(f"{len(lines2)} lines after move, arrange and copy, {3 * n} expected")
    moved = check_shifted(lines1, lines2[:n], "the moved blank")
    arranged = check_shifted(lines2[:n], lines2[n:2 * n], "the arranged copy")
    copied = check_shifted(lines2[n:2 * n], lines2[2 * n:], "the middle-button copy")
    g.log(f"moved by {moved}, arranged {arranged} further, copied by {copied}")
    if abs(moved[0] - 1000) > 2e-3 or abs(moved[1]) > 2e-3:
        raise g.Failure(f"the vector moved the blank by {moved}, not (1000, 0)")
    if abs(arranged[0] - 1000) > 2e-3 or abs(arranged[1]) > 2e-3:
        raise g.Failure(f"the arranged copy lies {arranged} from its source, not (1000, 0)")
    if copied[0] <= 0 or abs(copied[1]) > 2e-3:
        raise g.Failure(f"the middle-button copy lies {copied} from its source")

    g.exit_by_menu(display.env, main, program)


if __name__ == "__main__":
    sys.exit(g.run_check(scenario, "transform tools", "xform-{lang}-failure.png",
                         prefix="veltrano-xform-gui-", pictures=False,
                         add_arguments=g.dump_option))
