#!/usr/bin/python3
"""Edit > Standards > Other > Forms in the real program under Xvfb, driven as a person would.

    forms_check.py --program PATH --runtime DIR --artifacts DIR [--polish]

Alt+G opens the form dialog in the interface language; a form of rounded rectangles (5 x 5,
the dialog's first counts) is made by the keyboard and drawn in the view, after negative counts
were refused with a message for each; then the mixed form with two item rows (circles and
rectangles) on a 400 x 300 sheet; ten million 1 mm items are then refused at OK. Screenshots of every step
land in the artifacts. Uses the helpers of gui_check.py beside this file.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui_check as g  # noqa: E402

g.TOTAL_BUDGET = 120.0

CAPTION = {"en": "A form parameters", "pl": "Parametry formatki"}
KNIFE_GREEN = b"\x00\xff\x00"
SCREEN = (1366, 768)

# Dialog-unit positions at 1.75 x 2 pixels, a few pixels inside the controls.
FORM_TYPE = (290, 22)                # the type list at 158, 8
ITEM_ROWS = [(425, 150), (425, 182)]  # the shape lists of rows 1 and 2 at 236, 72 and 88
COUNTS = [(290, 364), (290, 394)]     # n_w and n_h at 158, 179 and 194
ROW_1 = [(580, 150), (668, 150), (755, 150)]  # row 1's W, H and quantity at 326, 376, 426
REFUSED = {"en": "Incorrect data!", "pl": "Niewłaściwe dane!"}


def click(env, wid, point):
    g.run(["xdotool", "mousemove", "--window", wid, str(point[0]), str(point[1]), "click", "1"],
          env)
    g.sync(env)


def pick_in(env, wid, point, index):
    """Opens a drop-down list by a click, closes it again and picks an item by the keyboard."""
    g.close_list(env, g.click_list_open(env, wid, *point))
    g.keys(env, "Home", *(["Down"] * index))


def type_next(env, text):
    """Tab to the next field (which selects its text) and type over it."""
    g.keys(env, "Tab")
    g.type_text(env, text)


def type_in(env, wid, point, text):
    """Clicks into a field, selects its text and types over it."""
    click(env, wid, point)
    g.keys(env, "ctrl+a")
    g.type_text(env, text)


def refusals(env, artifacts, main, dlg, tag, shot_stem):
    """Enter is OK; counts the message boxes titled "Incorrect data!" that come up one after
    the other, each shot and closed, until the program runs the dialog alone again (the
    refusal keeps it open). OK that closes the dialog instead fails the check."""
    g.keys(env, "Return")
    seen = 0
    while True:
        modal = g.sync(env)  # the program's modal windows once it has handled the keys
        if modal is None or modal < 1:
            raise g.Failure(f"OK closed the form dialog after {seen} refusals")
        if modal < 2:
            return seen
        box = g.wait_until("the refusal box",
                           lambda: (lambda a: a if a not in (main, dlg) else None)(
                               g.active_window(env)), 10)
        title = g.title_of(env, box)
        if title != REFUSED[tag]:
            raise g.Failure(f"OK showed {title!r}, not {REFUSED[tag]!r}")
        seen += 1
        g.screenshot(env, artifacts, f"{shot_stem}-{seen}-{tag}.png")
        g.keys(env, "Return")
        g.wait_until("the message box to close", lambda: g.active_window(env) != box or None,
                     10)


def open_forms(env, main):
    g.activate(env, main, True)
    g.keys(env, "alt+g")
    return g.wait_dialog(env, main, "the form dialog")


def knife_pixels(shot, geom):
    x, y, w, h = geom
    counts = shot.colours(x + 120, y + 110, x + w - 180, y + h - 60)
    return counts.get(KNIFE_GREEN, 0)


def confirm(env, artifacts, main, dlg, shot_name):
    """Enter is OK; a message box that comes up is shot and fails the check."""
    g.keys(env, "Return")
    g.sync(env)
    active = g.active_window(env)
    if active not in (main, dlg):
        g.screenshot(env, artifacts, shot_name)
        raise g.Failure(f"OK showed a message: {g.title_of(env, active)!r}")
    g.wait_closed(env, dlg, "the form dialog")


def scenario(args, display, env, artifacts):
    program, tag, app, main = g.start_first_drawing(args, env)
    env = display.env
    g.settled_main_window(env, artifacts, f"forms-start-{tag}.png", main)

    # Rounded rectangles: the type, then W, H and R by Tab; the counts stay 5 x 5.
    dlg = open_forms(env, main)
    title = g.title_of(env, dlg)
    if title != CAPTION[tag]:
        raise g.Failure(f"the form dialog's caption is {title!r}, not {CAPTION[tag]!r}")
    pick_in(env, dlg, FORM_TYPE, 0)
    g.keys(env, "Tab")  # the size mode: "Set items quantity"
    type_next(env, "40")  # W
    type_next(env, "30")  # H
    type_next(env, "5")   # R
    # Negative counts by Tab past A, B, C and D: each count is refused with its own
    # message ("Quantity of items by width/height must be larger than 0!"), two boxes.
    g.keys(env, "Tab", "Tab", "Tab", "Tab")
    for _ in ("n_w", "n_h"):
        g.keys(env, "Tab", "minus")  # xdotool takes a typed "-5" for an option
        g.type_text(env, "5")
    seen = refusals(env, artifacts, main, dlg, tag, "forms-negative-counts")
    if seen != 2:
        raise g.Failure(f"negative counts gave {seen} refusals, not one for each count")
    g.log("negative counts are refused, each with its own message")
    for point in COUNTS:
        type_in(env, dlg, point, "5")
    g.screenshot(env, artifacts, f"forms-rectangles-dialog-{tag}.png")
    confirm(env, artifacts, main, dlg, f"forms-rectangles-message-{tag}.png")
    geom = g.geometry_of(env, main)
    shot = g.settled_screenshot(env, artifacts, f"forms-rectangles-drawn-{tag}.png")
    drawn = knife_pixels(shot, geom)
    if drawn < 500:
        raise g.Failure(f"no form of rectangles in the view ({drawn} knife pixels)")
    g.log(f"the form of rectangles is drawn ({drawn} knife pixels)")

    # The mixed form: the sheet, then two item rows; the fields it does not use are
    # disabled, so Tab goes from the type to A, C, D and the sheet.
    dlg = open_forms(env, main)
    pick_in(env, dlg, FORM_TYPE, 9)
    g.sync(env)
    type_next(env, "5")    # A
    type_next(env, "10")   # C
    type_next(env, "10")   # D
    type_next(env, "400")  # sheet width
    type_next(env, "300")  # sheet height
    pick_in(env, dlg, ITEM_ROWS[0], 1)  # circles
    type_next(env, "60")
    type_next(env, "0")
    type_next(env, "12")
    pick_in(env, dlg, ITEM_ROWS[1], 0)  # rectangles
    type_next(env, "80")
    type_next(env, "40")
    type_next(env, "5")
    g.screenshot(env, artifacts, f"forms-mixed-dialog-{tag}.png")
    confirm(env, artifacts, main, dlg, f"forms-mixed-message-{tag}.png")
    shot = g.settled_screenshot(env, artifacts, f"forms-mixed-drawn-{tag}.png")
    mixed = knife_pixels(shot, geom)
    if mixed < 500 or mixed == drawn:
        raise g.Failure(f"no mixed form in the view ({mixed} knife pixels, {drawn} before)")
    g.log(f"the mixed form is drawn ({mixed} knife pixels)")

    # Ten million 1 mm circles: refused at OK before anything is made (the grid forms'
    # bound of 200,000 items); Cancel then leaves the drawing as it was.
    dlg = open_forms(env, main)
    for point, text in zip(ROW_1, ("1", "1", "10000000")):
        type_in(env, dlg, point, text)
    seen = refusals(env, artifacts, main, dlg, tag, "forms-mixed-too-many")
    if seen != 1:
        raise g.Failure(f"ten million items gave {seen} refusals, not 1")
    g.keys(env, "Escape")
    g.wait_closed(env, dlg, "the form dialog")
    shot = g.settled_screenshot(env, artifacts, f"forms-mixed-kept-{tag}.png")
    if knife_pixels(shot, geom) != mixed:
        raise g.Failure("the refused mixed form changed the drawing")
    g.log("ten million items are refused and the drawing stays")

    g.save_as(env, main, app, os.path.join(args.workdir, "user", f"forms-{tag}.veltra"))
    g.exit_by_menu(env, main, program)


if __name__ == "__main__":
    sys.exit(g.run_check(scenario, "sheet forms", "forms-{lang}-failure.png",
                         prefix="veltrano-forms-gui-", screen=f"{SCREEN[0]}x{SCREEN[1]}"))
