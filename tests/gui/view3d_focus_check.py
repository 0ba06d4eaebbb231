#!/usr/bin/python3
"""The 3-D window with the focus, in the real program under Xvfb on a 1366 x 768 screen.

    view3d_focus_check.py --program PATH --runtime DIR --artifacts DIR [--polish]

FEFCO 0201 at 300 x 200 x 150 B is drawn and folded by F9. A drag in the 3-D window gives it
the focus; Alt+F then opens the FEFCO dialog of the drawing (Escape closes it) and the Edit
menu's Standards and Die cut stand enabled (screenshots). A click on the box's top makes it
the base: the box stays in the window; a double click fits it. Tab marks a crease, which the
faces in front of it hide. Screenshots of every step land in the artifacts. Uses the helpers
of gui_check.py, layout_check.py, model_commands_check.py and view3d_check.py beside this file.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui_check as g  # noqa: E402
import layout_check as lc  # noqa: E402
import model_commands_check as mc  # noqa: E402
import view3d_check as v3  # noqa: E402

g.TOTAL_BUDGET = 200.0


def top_of_box(shot, pane):
    """A board pixel a little below the top of the box as painted, in its middle column."""
    x0, y0, x1, y1 = pane
    rows = []
    for y in range(y0, y1, 2):
        row = shot.rows[y]
        xs = [x for x in range(x0, x1, 2) if row[x * 3:x * 3 + 3] != v3.BACKGROUND]
        if len(xs) > 10:
            rows.append((y, xs))
    if len(rows) < 10:
        raise g.Failure("no box to click in the 3-D window")
    y, xs = rows[len(rows) // 8]
    return xs[len(xs) // 2], y


def scenario(args, display, artifacts):
    program, tag, app, main = g.start_first_drawing(args, display.env)
    env = display.env
    lc.draw_fefco(env, artifacts, main, tag, program, 3, "focus-fefco-0201")

    g.keys(env, "F9")
    geom = g.geometry_of(env, main)
    shot = g.screenshot(env, artifacts, f"focus-open-{tag}.png")
    pane = v3.pane_of(shot, geom)
    if pane is None:
        raise g.Failure("F9 showed no 3-D window")
    folded = v3.board_pixels(shot, pane)
    g.log(f"the 3-D window's scene: {pane}, {folded} board pixels")

    # A drag in the 3-D window gives it the focus (and turns the box a little).
    middle = ((pane[0] + pane[2]) // 2, (pane[1] + pane[3]) // 2)
    g.drag(env, middle, (middle[0] + 20, middle[1] + 6))
    g.screenshot(env, artifacts, f"focus-dragged-{tag}.png")

    # Alt+F is the drawing's FEFCO dialog, the focus still in the 3-D window.
    g.keys(env, "alt+f")
    dlg = g.wait_dialog(env, main, "the FEFCO dialog from the 3-D window")
    title = g.title_of(env, dlg)
    if title != mc.FEFCO_CAPTION[tag]:
        raise g.Failure(f"Alt+F in the 3-D window opened {title!r}")
    g.screenshot(env, artifacts, f"focus-alt-f-{tag}.png")
    mc.close_dialog(env, main)

    # The Edit menu, opened from the 3-D window: Standards and Die cut enabled.
    v3.click_at(env, middle[0], pane[1] + 8)
    g.keys(env, "F10", "Right")
    g.screenshot(env, artifacts, f"focus-edit-menu-{tag}.png")
    g.keys(env, "Down", "Down")
    g.screenshot(env, artifacts, f"focus-edit-die-cut-{tag}.png")
    g.keys(env, "Escape", "Escape", "Escape")
    g.sync(env)

    # The top of the box made the base: the box stays in the window.
    shot = g.screenshot(env, artifacts, f"focus-before-base-{tag}.png")
    x, y = top_of_box(shot, pane)
    v3.click_at(env, x, y)
    shot = g.screenshot(env, artifacts, f"focus-top-base-{tag}.png")
    based = v3.board_pixels(shot, pane)
    if based < 300:
        raise g.Failure(f"the box left the 3-D window with its top as the base ({based} pixels)")
    g.log(f"the top the base: {based} board pixels")

    # A double click fits it, and changes the base no more.
    g.run(["xdotool", "mousemove", str(middle[0]), str(middle[1]), "click", "--repeat", "2",
           "--delay", "80", "1"], env)
    g.sync(env)
    shot = g.screenshot(env, artifacts, f"focus-double-click-{tag}.png")
    fitted = v3.board_pixels(shot, pane)
    if fitted < 300:
        raise g.Failure(f"the double click left no box in the 3-D window ({fitted} pixels)")

    # Tab marks a crease, hidden where the box stands in front of it.
    for step in range(4):
        g.keys(env, "Tab")
        g.screenshot(env, artifacts, f"focus-tab-{step + 1}-{tag}.png")

    g.save_as(env, main, app, os.path.join(args.workdir, "user", "focus3d.veltra"))
    g.exit_by_menu(env, main, program)


def main():
    def run(args, display, env, artifacts):
        scenario(args, display, artifacts)
    return g.run_check(run, "the 3-D window with the focus", "view3d-focus-{lang}-failure.png",
                       prefix="veltrano-view3d-focus-gui-", screen="1366x768")


if __name__ == "__main__":
    sys.exit(main())
