#!/usr/bin/python3
"""The die check of a whole drawing in the real program under Xvfb, driven as a person would.

    die_faults_check.py --program PATH --runtime DIR --artifacts DIR --drawing FILE [--polish]

The drawing given (a laid-out ECMA carton whose rotary board left 28 waste knives of no length)
is opened by Ctrl+O. Edit > Die cut > Check die lists each fault with its kind and place under
its layer's name, in a message box that fits the 1366 x 768 screen, in the program's language;
OK leaves the rules at fault selected on the layout's layer, where the view went. Delete takes
them out, and the die check then finds no fault. The drawing is closed without saving.
Screenshots of every step land in the artifacts. Uses the helpers of gui_check.py,
model_commands_check.py and die_check.py beside this file.
"""

import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import die_check as dc  # noqa: E402
import gui_check as g  # noqa: E402
import model_commands_check as mc  # noqa: E402

g.TOTAL_BUDGET = 120.0

OPEN_TITLE = {"en": "Open", "pl": "Otwórz"}
# Edit > Die cut: the check after the six bridge and dieboard commands.
CHECK_DIE_ITEM = 6
NO_LENGTH = {"en": "a rule of no length", "pl": "linia o zerowej długości"}
FOUND = {"en": "The die check found 28 faults:", "pl": "Sprawdzenie wykrojnika znalazło błędy (28):"}
SELECTED = {"en": "The rules at fault are selected.",
            "pl": "Linie, których dotyczą błędy, są zaznaczone."}
NO_FAULT = {"en": "The die check found no faults.",
            "pl": "Sprawdzenie wykrojnika nie znalazło błędów."}
LAYOUT_LAYER = {"en": "Layout (sheet) bottom", "pl": "Rozłożenie użytków (arkusz) dno"}


def drawing_option(parser):
    parser.add_argument("--drawing", required=True, help="the drawing with knives of no length")


def check_die(env, artifacts, main, tag, shot):
    """Edit > Die cut > Check die; returns the labels of its message box, closed by OK after
    its screenshot, once it is checked to fit the screen."""
    dc.die_cut_item(env, main, CHECK_DIE_ITEM)
    g.screenshot(env, artifacts, f"die-faults-menu-{tag}.png")
    g.keys(env, "Return")
    box = g.wait_dialog(env, main, "the die check's message")
    title = g.title_of(env, box)
    texts = g.window_texts(env, title, "the die check's message")
    mc.check_fits_screen(env, box, "die check's message")
    g.screenshot(env, artifacts, shot)
    g.check_all_inside(env, title, "die check's message")
    labels = "\n".join(t for k, t in texts if k == "label")
    g.keys(env, "Return")
    g.wait_closed(env, box, "the die check's message")
    return labels


def scenario(args, display, env, artifacts):
    env = display.env
    program, tag, app, main = g.start_first_drawing(args, env)
    drawing = os.path.join(args.workdir, "user", os.path.basename(args.drawing))
    shutil.copyfile(args.drawing, drawing)
    os.chmod(drawing, 0o644)
    g.file_in_dialog(env, artifacts, main, "ctrl+o", "open", OPEN_TITLE[tag], drawing)
    g.wait_title(env, main, f"{app} - {os.path.basename(drawing)}")
    g.settled_main_window(env, artifacts, f"die-faults-opened-{tag}.png", main)

    labels = check_die(env, artifacts, main, tag, f"die-faults-listed-{tag}.png")
    g.log(f"the die check says: {labels[:300]!r}")
    for want in (FOUND[tag], SELECTED[tag]):
        if want not in labels:
            raise g.Failure(f"the die check's message does not say {want!r}: {labels[:400]!r}")
    listed = labels.count(NO_LENGTH[tag])
    if listed != 28:
        raise g.Failure(f"the die check lists {listed} rules of no length, not 28")
    if labels.count(LAYOUT_LAYER[tag] + ":") != 1:
        raise g.Failure("the die check does not name the layout's layer over its faults")
    g.log("the die check lists the 28 knives of no length on the layout's layer")
    g.settled_screenshot(env, artifacts, f"die-faults-selected-{tag}.png")

    # The rules at fault are the selection of the layer the view went to: Delete takes them.
    g.activate(env, main, True)
    g.keys(env, "Delete")
    g.sync(env)
    g.settled_screenshot(env, artifacts, f"die-faults-deleted-{tag}.png")
    labels = check_die(env, artifacts, main, tag, f"die-faults-none-{tag}.png")
    if NO_FAULT[tag] not in labels:
        raise g.Failure(f"after Delete the die check still says {labels[:400]!r}")
    g.log("after Delete the die check finds no fault")

    # File > Close without saving the change, then File > Exit.
    g.menu(env, main, 0, "Down", "Down", "Down", "Return")
    g.wait_dialog(env, main, "the question to save")
    g.screenshot(env, artifacts, f"die-faults-save-question-{tag}.png")
    g.keys(env, "alt+n")  # No, in both languages
    g.wait_title(env, main, f"{app} - Veltrano1")
    g.exit_by_menu(env, main, program)


if __name__ == "__main__":
    sys.exit(g.run_check(scenario, "the die check of a drawing", "die-faults-{lang}-failure.png",
                         prefix="veltrano-die-faults-gui-", pictures=False,
                         add_arguments=drawing_option,
                         screen=f"{mc.SCREEN[0]}x{mc.SCREEN[1]}"))
