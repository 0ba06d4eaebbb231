#!/usr/bin/python3
"""The sheet layout commands in the real program under Xvfb, driven as a person would.

    layout_check.py --program PATH --runtime DIR --artifacts DIR [--polish]

A FEFCO 0201 drawn from its dialog is laid out by Alt+L: one up across and three down on the
built-in sheet "2000 x 1500" chosen from the standard-sheet list, with the front margin; the
layout layer then shows the ups, the sheet outline and its dimensions. Laid out again edge to
edge (gaps 0), the copies share their edges: the layout is made, with no message. The draw-sheet button of
the main toolbar opens the sheet dialog. A two-piece FEFCO 0301 is laid out by Alt+Shift+L in
the bottom-and-lid dialog. Screenshots of every dialog and of both laid-out sheets land in the
artifacts. Uses the helpers of gui_check.py and model_commands_check.py beside this file.
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui_check as g  # noqa: E402
import model_commands_check as mc  # noqa: E402

g.TOTAL_BUDGET = 180.0

FEFCO_CAPTION = mc.FEFCO_CAPTION
LAYOUT_CAPTION = {"en": "Layout", "pl": "Rozłożenie użytków (Layout)"}
BOTTOM_LID_CAPTION = {"en": "Layout - Bottom and lid in common sheet",
                      "pl": "Rozłożenie użytków dna i wieka na 1 arkuszu (Layout)"}
SHEET_CAPTION = {"en": "Layout", "pl": "Rozłożenie użytków na arkuszu (Layout)"}
SHEET_WHITE = b"\xff\xff\xff"  # description lines (the sheet outline) on the black view
SCREEN = mc.SCREEN

# The built-in sheets as the list sorts them; "2000 x 1500" is the third.
SHEET_INDEX = 2
# The draw-sheet button's picture: a pencil (yellow, light kraft) over a sheet.
PENCIL = b"\xf0\xb4\x28"
PENCIL_WOOD = b"\xe6\xc8\x96"


def draw_fefco(env, artifacts, main, tag, program, index, name, sizes=True):
    """A style of the FEFCO dialog drawn; the dialog keeps the sizes typed the first time."""
    dlg = mc.open_dialog(env, main, "alt+f", FEFCO_CAPTION[tag], program)
    mc.fefco_style_and_sizes(env, dlg, index, sizes=("300", "200", "150") if sizes else ())
    g.keys(env, "Return")
    # The checks may ask whether to generate anyway (OK is the default), late on a slow build
    # (a loaded machine stretches that as it does every wait).
    deadline = time.monotonic() + 40 * g.TIMEOUT_SCALE
    while g.active_window(env) != main and time.monotonic() < deadline:
        g.sync(env)
        active = g.active_window(env)
        if active not in (main, dlg):
            g.screenshot(env, artifacts, f"{name}-checks-{tag}.png")
            g.keys(env, "Return")
            g.sync(env)
            if g.title_of(env, main) and g.active_window(env) not in (main, dlg):
                g.activate(env, main, True)  # the focus went nowhere after the question
    g.wait_until("the FEFCO dialog to close", lambda: g.active_window(env) == main or None, 10)
    g.sync(env)
    shot = g.screenshot(env, artifacts, f"{name}-drawn-{tag}.png")
    drawn = mc.knife_pixels(shot, g.geometry_of(env, main))
    if drawn < 300:
        raise g.Failure(f"no {name} blank in the view ({drawn} knife pixels)")
    return drawn


def open_layout_dialog(env, main, keys, caption):
    g.activate(env, main, True)
    g.keys(env, keys)
    g.wait_until("the layout dialog", lambda: g.active_window(env) != main or None, 10)
    g.sync(env)
    wid = g.active_window(env)
    title = g.title_of(env, wid)
    if title != caption:
        raise g.Failure(f"the dialog's caption is {title!r}, not {caption!r}")
    return wid


def one_by_three(env):
    """In the layout dialog, from its kind list: all samples at 0 degrees, 1 across and 3
    down, 4 mm gaps."""
    mc.pick(env, 1)
    for value in ("1", "3", "4", "4"):
        mc.type_field(env, value)


def lay_out_one_by_three(env, main, tag):
    """Alt+L: the drawing laid out by one_by_three, the dialog closed by Enter."""
    open_layout_dialog(env, main, "alt+l", LAYOUT_CAPTION[tag])
    one_by_three(env)
    g.keys(env, "Return")
    closed(env, main, "layout dialog")


def edge_to_edge(env, artifacts, main, tag, across, down, name):
    """Alt+L: all samples at 0 degrees, across times down at gaps 0; the layout must be made
    without a message, and shows its ups."""
    dlg = open_layout_dialog(env, main, "alt+l", LAYOUT_CAPTION[tag])
    g.focus_list(env, dlg, 370, 33)
    mc.pick(env, 1)
    for value in (across, down, "0", "0"):
        mc.type_field(env, value)
    g.keys(env, "Tab")
    g.sync(env)
    g.screenshot(env, artifacts, f"{name}-dialog-{tag}.png")
    g.keys(env, "Return")
    g.wait_until("the layout dialog to close", lambda: g.active_window(env) != dlg or None, 20)
    g.sync(env)
    if g.active_window(env) != main:
        g.screenshot(env, artifacts, f"{name}-refused-{tag}.png")
        raise g.Failure(f"the edge-to-edge layout brought up {g.title_of(env, g.active_window(env))!r}")
    shot = g.screenshot(env, artifacts, f"{name}-{tag}.png")
    knives = mc.knife_pixels(shot, g.geometry_of(env, main))
    g.log(f"{name}: {knives} knife pixels")
    if knives < 300:
        raise g.Failure(f"no edge-to-edge layout ({knives} knife pixels)")


def closed(env, main, what):
    g.wait_until(f"the {what} to close", lambda: g.active_window(env) == main or None, 10)
    g.sync(env)


def sheet_pixels(shot, geom):
    x, y, w, h = geom
    counts = shot.colours(x + 120, y + 110, x + w - 180, y + h - 60)
    return counts.get(SHEET_WHITE, 0)


def find_draw_sheet_button(shot):
    """The main toolbar's button whose picture holds both pencil colours."""
    for y in range(30, 140, 2):
        row = shot.rows[y]
        for x in range(0, min(shot.width, 1300), 2):
            if row[x * 3:x * 3 + 3] != PENCIL:
                continue
            near = shot.colours(max(0, x - 8), max(0, y - 8), x + 8, y + 8)
            if near.get(PENCIL_WOOD, 0) > 0:
                return x, y
    return None


def scenario(args, display, env, artifacts):
    program, tag, app, main = g.start_first_drawing(args, env)
    g.settled_main_window(env, artifacts, f"layout-start-{tag}.png", main)

    draw_fefco(env, artifacts, main, tag, program, 3, "fefco-0201")

    # Alt+L: the layout dialog of layer 0.
    dlg = open_layout_dialog(env, main, "alt+l", LAYOUT_CAPTION[tag])
    mc.check_fits_screen(env, dlg, "layout dialog")
    g.screenshot(env, artifacts, f"layout-dialog-{tag}.png")
    one_by_three(env)
    g.keys(env, "Tab")
    mc.pick(env, 3)  # sheet and front margin
    g.sync(env)
    g.keys(env, "Tab")  # the standard-sheet list
    shown = g.key_list_open(env, "alt+Down")
    g.screenshot(env, artifacts, f"layout-sheet-list-{tag}.png")
    g.pick_in_list(env, shown, *(["Down"] * SHEET_INDEX), "Return")
    shot = g.screenshot(env, artifacts, f"layout-dialog-filled-{tag}.png")
    if g.active_window(env) != dlg:
        raise g.Failure("the layout dialog closed while a sheet was chosen")
    g.keys(env, "Tab", "Tab", "Tab")  # past "+" and "-" to the width
    g.keys(env, "Return")
    closed(env, main, "layout dialog")
    geom = g.geometry_of(env, main)
    shot = g.screenshot(env, artifacts, f"layout-sheet-{tag}.png")
    knives, outline = mc.knife_pixels(shot, geom), sheet_pixels(shot, geom)
    g.log(f"the laid-out sheet: {knives} knife pixels, {outline} sheet pixels")
    if knives < 300 or outline < 200:
        raise g.Failure(f"no laid-out sheet ({knives} knife, {outline} outline pixels)")

    # Edge to edge: the copies share their edges, each cut once; no box refuses the layout.
    edge_to_edge(env, artifacts, main, tag, "1", "3", "layout-gap0")

    # The draw-sheet button of the main toolbar: the sheet dialog of layer 2.
    button = find_draw_sheet_button(shot)
    if not button:
        raise g.Failure("the draw-sheet button is not on the main toolbar")
    g.run(["xdotool", "mousemove", str(button[0]), str(button[1]), "click", "1"], env)
    g.wait_until("the sheet dialog", lambda: g.active_window(env) != main or None, 10)
    g.sync(env)
    sheet_dlg = g.active_window(env)
    if g.title_of(env, sheet_dlg) != SHEET_CAPTION[tag]:
        raise g.Failure(f"the sheet dialog's caption is {g.title_of(env, sheet_dlg)!r}")
    g.screenshot(env, artifacts, f"sheet-dialog-{tag}.png")
    g.keys(env, "Escape")
    closed(env, main, "sheet dialog")

    # A two-piece style: bottom and lid on one sheet.
    draw_fefco(env, artifacts, main, tag, program, 34, "fefco-0301", sizes=False)
    dlg = open_layout_dialog(env, main, "alt+shift+l", BOTTOM_LID_CAPTION[tag])
    mc.check_fits_screen(env, dlg, "bottom-and-lid dialog")
    g.screenshot(env, artifacts, f"bottom-lid-dialog-{tag}.png")
    g.keys(env, "Return")  # the counts the generator left, without a sheet
    closed(env, main, "bottom-and-lid dialog")
    shot = g.screenshot(env, artifacts, f"bottom-lid-sheet-{tag}.png")
    knives = mc.knife_pixels(shot, g.geometry_of(env, main))
    g.log(f"bottom and lid: {knives} knife pixels")
    if knives < 300:
        raise g.Failure(f"no bottom-and-lid layout ({knives} knife pixels)")

    # Save, so Exit asks nothing.
    g.save_as(env, main, app, os.path.join(args.workdir, "user", "layout.veltra"))
    g.exit_by_menu(env, main, program)


if __name__ == "__main__":
    sys.exit(g.run_check(scenario, "sheet layout", "layout-{lang}-failure.png",
                         prefix="veltrano-layout-gui-", tools=("xwininfo",), pictures=False,
                         screen=f"{SCREEN[0]}x{SCREEN[1]}"))
