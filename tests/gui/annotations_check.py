#!/usr/bin/python3
"""Texts, symbols, measuring and dimension lines in the real program under Xvfb.

    annotations_check.py --program PATH --dump PATH --runtime DIR --database DIR --artifacts DIR
                         [--polish]

R and two clicks draw a rectangle; Alt+T opens the text dialog, where a typed text and the
"Box length" button at the caret make "Box $Length$ mm", placed with a click; Alt+S opens the
symbol library (the default library the build made), where an entry shows its preview and is
placed with a click; 1 measures the rectangle's side in the result dialog; [ and two clicks add
a dimension line. The drawing is saved and read back with veltra_dump. Screenshots of every
step land in the artifacts.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui_check as g  # noqa: E402
import drawing_tools_check as tools  # noqa: E402

g.TOTAL_BUDGET = 170.0

# Dialog units of our templates are 1.75 x 2 pixels.
def dlu(x, y):
    return int(x * 1.75), int(y * 2)


def records(dump, path):
    out = tools.subprocess.run([dump, path], capture_output=True, text=True, timeout=20)
    if out.returncode != 0:
        raise g.Failure(f"veltra_dump could not read the saved drawing: {out.stderr.strip()}")
    rows, layer = {"line": [], "arc": [], "dimension": [], "text": []}, None
    for row in out.stdout.splitlines():
        f = row.split(" ")
        if f[0] == "layer":
            layer = int(f[1])
        elif layer == 0 and f[0] in rows:
            rows[f[0]].append(f[1:])
    return rows


FACE = (240, 240, 240)


def open_dialog(env, main, artifacts, name, *key):
    """The dialog a key opens and the screen position of its client area's corner, found in a
    screenshot: the face colour runs from near the window's reported corner (which may lie a
    title bar's height off) up to the title bar and left to the border."""
    g.activate(env, main, True)
    g.keys(env, *key)
    g.wait_until(f"a dialog after {key}", lambda: g.active_window(env) != main or None, 10)
    g.sync(env)
    dlg = g.active_window(env)
    x, y, w, h = g.geometry_of(env, dlg)
    shot = g.screenshot(env, artifacts, name)
    cy = y + 4
    spots = [x + dx for dx in (w // 2, w - 5, 4) if shot.pixel(x + dx, cy) == FACE]
    if not spots:
        raise g.Failure(f"no dialog face along y {cy} from x {x}")
    cx = spots[0]
    while cy > 0 and shot.pixel(cx, cy - 1) == FACE:
        cy -= 1
    left = cx
    while left > 0 and shot.pixel(left - 1, cy + 2) == FACE:
        left -= 1
    g.log(f"the dialog's client area starts at ({left}, {cy})")
    return dlg, left, cy, shot


def click_in(env, origin, at):
    tools.click(env, origin[0] + at[0], origin[1] + at[1])


def back_to(env, main, what):
    g.wait_until(f"{what} to close", lambda: g.active_window(env) == main or None, 10)
    g.sync(env)


def scenario(args, display, env, artifacts):
    program, tag, app, main = g.start_first_drawing(args, env)
    e = display.env
    shot = g.settled_main_window(e, artifacts, f"annot-start-{tag}.png", main)
    left, top, right, bottom = tools.view_area(shot, g.geometry_of(e, main))
    if right - left < 500 or bottom - top < 400:
        raise g.Failure("the drawing view is too small for the test")
    ox, oy = left + 80, top + 80

    # A rectangle 200 x 100 to measure and dimension.
    g.run(["xdotool", "mousemove", str(ox), str(oy)], e)
    g.keys(e, "r")
    tools.click(e, ox, oy)
    tools.click(e, ox + 200, oy + 100)
    tools.click(e, ox + 200, oy + 100, button=3)

    # The text: typed, then a placeholder at the caret, placed with a click.
    dlg, dx, dy, _ = open_dialog(e, main, artifacts, f"annot-text-open-{tag}.png", "alt+t")
    click_in(e, (dx, dy), dlu(68, 126))
    g.type_text(e, "Box  mm")
    g.keys(e, "Left", "Left", "Left")  # the caret after "Box "
    click_in(e, (dx, dy), dlu(112, 178))  # "Box length" goes in at the caret
    g.screenshot(e, artifacts, f"annot-text-dialog-{tag}.png")
    click_in(e, (dx, dy), dlu(44, 278))  # OK
    back_to(e, main, "the text dialog")
    tools.click(e, ox + 100, oy + 160)
    g.run(["xdotool", "mousemove", str(ox + 120), str(oy + 220)], e)
    g.sync(e)
    g.screenshot(e, artifacts, f"annot-text-{tag}.png")
    tools.click(e, ox + 120, oy + 220, button=3)

    # The symbol library: the first entry's preview, then the symbol placed.
    dlg, dx, dy, before = open_dialog(e, main, artifacts, f"annot-symbols-{tag}.png", "alt+s")
    px0, py0 = dx + 366, dy + 16
    click_in(e, (dx, dy), dlu(104, 13))
    g.keys(e, "Down", "Down", "Down", "Down", "Down")  # a larger drawing than the first
    g.sync(e)
    preview = g.screenshot(e, artifacts, f"annot-symbol-preview-{tag}.png")
    lit = tools.lit(preview, px0 + 2, py0 + 2, px0 + 225, py0 + 214)
    g.log(f"the symbol preview lights {lit} pixels")
    if lit < 30:
        raise g.Failure(f"the symbol preview is empty ({lit} lit pixels)")
    click_in(e, (dx, dy), dlu(240, 161))  # OK
    back_to(e, main, "the symbol dialog")
    tools.click(e, ox + 350, oy + 60)
    tools.click(e, ox + 350, oy + 60, button=3)
    g.run(["xdotool", "mousemove", str(ox + 500), str(oy + 400)], e)
    g.sync(e)
    g.screenshot(e, artifacts, f"annot-symbol-{tag}.png")

    # Measure the rectangle's top side: the result dialog.
    g.activate(e, main, True)
    g.run(["xdotool", "mousemove", str(ox + 100), str(oy)], e)
    g.keys(e, "1")
    tools.click(e, ox + 100, oy)
    g.wait_until("the result dialog", lambda: g.active_window(e) != main or None, 10)
    g.sync(e)
    g.screenshot(e, artifacts, f"annot-measure-{tag}.png")
    g.keys(e, "Return")
    back_to(e, main, "the result dialog")
    tools.click(e, ox + 100, oy, button=3)

    # A dimension line along the bottom side.
    g.keys(e, "bracketleft")
    tools.click(e, ox, oy + 100)
    tools.click(e, ox + 200, oy + 100)
    tools.click(e, ox + 200, oy + 100, button=3)
    g.sync(e)
    g.screenshot(e, artifacts, f"annot-dimension-{tag}.png")

    target = g.save_as(e, main, app, os.path.join(args.workdir, "user", "annotated.veltra"))
    rows = records(args.dump, target)
    g.log(f"layer 0: {len(rows['line'])} lines, {len(rows['arc'])} arcs, "
          f"{len(rows['dimension'])} dimensions, texts {rows['text']}")
    if len(rows["text"]) != 1 or " ".join(rows["text"][0][5:]) != "Box $Length$ mm":
        raise g.Failure(f"the text is not 'Box $Length$ mm': {rows['text']}")
    if len(rows["line"]) + len(rows["arc"]) <= 4:
        raise g.Failure("the symbol placed nothing beside the rectangle")
    if len(rows["dimension"]) != 1:
        raise g.Failure(f"expected one dimension line: {rows['dimension']}")
    kind, x1, _, x2, _ = rows["dimension"][0]
    if kind != "20" or not tools.near(abs(float(x2) - float(x1)), 200):
        raise g.Failure(f"the dimension line is not the 200 mm side: {rows['dimension']}")
    g.log("the saved drawing holds the text, the symbol and the dimension line")

    g.exit_by_menu(e, main, program)


def arguments(parser):
    g.dump_option(parser)
    g.database_option(parser)


if __name__ == "__main__":
    sys.exit(g.run_check(scenario, "annotations", "annot-{lang}-failure.png",
                         prefix="veltrano-annot-gui-", pictures=False, add_arguments=arguments,
                         seed_home=g.seed_database))
