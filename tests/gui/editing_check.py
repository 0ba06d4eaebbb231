#!/usr/bin/python3
"""The editing commands in the real program under Xvfb, driven with the mouse and keys.

    editing_check.py --program PATH --dump PATH --runtime DIR --artifacts DIR [--polish]

A rectangle is drawn (R and two clicks) and selected with Select area (A, a click on empty
space and the opposite corner); Delete removes it, Ctrl+Z brings it back, Ctrl+R removes it
again and Ctrl+Z restores it; Ctrl+C and Ctrl+V paste a copy on it; the Crease button of the
line-kind toolbar and Shift+T give the selection the crease kind; with one side picked by a click,
the Change parameters button opens the object-parameters dialog, which Esc closes; a perforation
line of 200 mm, selected, is exploded through the perforation dialog. The drawing is saved and read back with veltra_dump. Screenshots of every step land in the artifacts.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui_check as g  # noqa: E402
from drawing_tools_check import click, empty_view, records  # noqa: E402

g.TOTAL_BUDGET = 170.0

# Places on the maximised 1280x1024 frame: the Crease button of the line-kind toolbar and the
# Change parameters button of the transform toolbar.
CREASE_BUTTON = (1180, 166)
CHANGE_PARAMETERS_BUTTON = (70, 414)
PERFORATION_BUTTON = (1180, 193)
EXPLODE_BUTTON = (70, 437)
PARAMS_CAPTION = {"en": "Objects parameters", "pl": "Parametry obiektów"}
PERFORATION_CAPTION = {"en": "Perforation parameters", "pl": "Parametry perforacji"}


def edge(shot, x0, x1, y):
    """The colours along a horizontal run of the view (the rectangle's top side)."""
    counts = {}
    for x in range(x0, x1):
        p = shot.pixel(x, y)
        if p != (0, 0, 0):
            counts[p] = counts.get(p, 0) + 1
    return counts


def main_colour(counts):
    return max(counts, key=counts.get) if counts else None


def scenario(args, display, env, artifacts):
    program, tag, app, main = g.start_first_drawing(args, env)
    left, top, right, bottom = empty_view(display.env, artifacts, main,
                                         f"edit-start-{tag}.png")
    ox, oy = left + 100, top + 100
    top_side = (ox + 40, ox + 160, oy)

    def side(name):
        s = g.screenshot(display.env, artifacts, f"edit-{name}-{tag}.png")
        return edge(s, *top_side)

    g.run(["xdotool", "mousemove", str(ox), str(oy)], display.env)
    g.keys(display.env, "r")
    click(display.env, ox, oy)
    click(display.env, ox + 200, oy + 150)
    drawn = main_colour(side("drawn"))
    if drawn is None:
        raise g.Failure("the rectangle was not drawn")

    # Select area: a click on empty space, then the opposite corner.
    g.keys(display.env, "a")
    click(display.env, ox - 40, oy - 40)
    click(display.env, ox + 240, oy + 190)
    selected = main_colour(side("selected"))
    if selected is None or selected == drawn:
        raise g.Failure(f"the rectangle did not take the selection colour ({selected})")
    g.log(f"drawn in {drawn}, selected in {selected}")

    steps = [("Delete", "deleted", None), ("ctrl+z", "undone", selected),
             ("ctrl+r", "redone", None), ("ctrl+z", "undone-again", selected)]
    for key, name, want in steps:
        g.keys(display.env, key)
        g.sync(display.env)
        now = main_colour(side(name))
        if now != want:
            raise g.Failure(f"after {key} the rectangle's side shows {now}, not {want}")
    g.log("Delete, Undo, Redo and Undo again change the drawing")

    # Copy and paste: a selected copy on the same place.
    g.keys(display.env, "ctrl+c")
    g.sync(display.env)
    g.keys(display.env, "ctrl+v")
    g.sync(display.env)
    side("pasted")

    # The crease kind, then Change type of selected objects.
    click(display.env, *CREASE_BUTTON)
    g.activate(display.env, main, True)
    g.run(["xdotool", "mousemove", str(ox + 300), str(oy + 300)], display.env)
    g.keys(display.env, "shift+t")
    g.sync(display.env)
    crease = main_colour(side("crease"))
    if crease in (None, drawn, selected):
        raise g.Failure(f"the line kind did not change: the side shows {crease}")
    g.log(f"the rectangle is a crease now ({crease})")

    # One side picked by a click, the object-parameters dialog from its toolbar button.
    g.keys(display.env, "a")
    click(display.env, ox + 100, oy + 1)
    side("picked")
    click(display.env, *CHANGE_PARAMETERS_BUTTON)
    g.wait_until("the object-parameters dialog",
                 lambda: g.active_window(display.env) != main or None, 10)
    g.sync(display.env)
    dlg = g.active_window(display.env)
    if g.title_of(display.env, dlg) != PARAMS_CAPTION[tag]:
        raise g.Failure(f"the dialog is titled {g.title_of(display.env, dlg)!r}")
    g.screenshot(display.env, artifacts, f"edit-object-parameters-{tag}.png")
    g.keys(display.env, "Escape")
    g.wait_until("the dialog to close", lambda: g.active_window(display.env) == main or None, 10)
    g.sync(display.env)

    # A perforation line of 200 mm, selected and exploded into its 26 knife pieces.
    click(display.env, *PERFORATION_BUTTON)
    g.activate(display.env, main, True)
    g.run(["xdotool", "mousemove", str(ox), str(oy + 250)], display.env)
    g.keys(display.env, "l")
    click(display.env, ox, oy + 250)
    click(display.env, ox + 200, oy + 250)
    click(display.env, ox + 200, oy + 250, button=3)
    click(display.env, ox + 200, oy + 250, button=3)
    g.keys(display.env, "a")
    click(display.env, ox - 40, oy + 230)
    click(display.env, ox + 240, oy + 270)
    click(display.env, *EXPLODE_BUTTON)
    g.answer_dialog(display.env, main, PERFORATION_CAPTION[tag], "the perforation dialog",
                    artifacts, f"edit-perforation-dialog-{tag}.png")
    g.screenshot(display.env, artifacts, f"edit-exploded-{tag}.png")

    target = os.path.join(args.workdir, "user", "edited.veltra")
    g.save_as(display.env, main, app, target)
    lines, arcs = records(args.dump, target)
    creases = [line for line in lines if line[0] == 2]
    knives = [line for line in lines if line[0] == 1]
    g.log(f"layer 0 holds {len(creases)} creases and {len(knives)} knife lines")
    if len(creases) != 8 or len(knives) != 26 or len(lines) != 34:
        raise g.Failure(f"expected the rectangle and its pasted copy as 8 creases and the "
                        f"perforation's 26 knife pieces: {lines}")

    g.exit_by_menu(display.env, main, program)


if __name__ == "__main__":
    sys.exit(g.run_check(scenario, "editing commands", "edit-{lang}-failure.png",
                         prefix="veltrano-edit-gui-", pictures=False,
                         add_arguments=g.dump_option))
