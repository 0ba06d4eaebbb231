#!/usr/bin/python3
"""Edit > Standards > Other > Folding carton samples (Alt+K) in the real program under Xvfb.

    folding_check.py --program PATH --runtime DIR --artifacts DIR [--polish]

The dialog opens in the interface language on its first sample with the sample's own sizes, its
parameter H showing 0 and its 400-pixel picture, every drop-down list in its own row; a width of 0 is refused with the dialog's
message, and the ruled surface shows its picture. A laminated box of bottom,
lid and liners and the developed solids are chosen from the sample list by the keyboard, their
sizes typed, and each is drawn in the view; a pillow box higher than its check allows is
refused with a message and the dialog stays open. The last drawing is saved, closed and reopened.
Screenshots of every step land in the artifacts. Uses the helpers of gui_check.py.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui_check as g  # noqa: E402

g.TOTAL_BUDGET = 150.0

CAPTION = {"en": "Folding carton sample parameters",
           "pl": "Parametry nietypowego wzoru z tektury litej"}
REFUSED = {"en": "Incorrect data!", "pl": "Niewłaściwe dane!"}
# Knife, perforation (the glue teeth) and crease in the view's colours.
DIE_COLOURS = (b"\x00\xff\x00", b"\x00\xff\xff", b"\xff\x00\x00")
SCREEN = (1366, 768)

# The sample list at 132, 8 dialog units (1.75 x 2 pixels), a few pixels inside it.
MODEL_COMBO = (245, 22)
# Places in the sorted list of the 74 samples.
LAMINATED = 65   # "TIRSO LaminatedBox_Bottom+Lid_01"
PILLOW = 34      # "Kormat Pillowbox_01", at most half its width high
CONE = 61        # "Solid_Cone"
CYLINDER = 62    # "Solid_Cylinder"
SURFACE = 63     # "Solid_Surface"
TRUNCATED = 64   # "Solid_TruncatedCone"

# Client-area boxes at 1.75 x 2 pixels a dialog unit: the length field (132, 40), parameter H's
# field (132, 216), both 64 x 13, and the picture box (311, 75, 269 x 249).
FIELD_L = (231, 80, 343, 106)
FIELD_PARAM_H = (231, 432, 343, 458)
PICTURE = (544, 150, 1014, 648)


def choose(env, dlg, index):
    """A click opens the sample list, Escape closes it once it shows; Home and Down pick the
    sample."""
    g.focus_list(env, dlg, *MODEL_COMBO)
    g.keys(env, "Home", *(["Down"] * index))
    g.sync(env)


def type_next(env, text):
    """Tab to the next enabled field and type over its text (a rule of the field just left
    may have rewritten it, which drops the selection Tab made)."""
    g.keys(env, "Tab", "ctrl+a")
    g.type_text(env, text)


def open_samples(env, main, tag):
    g.activate(env, main, True)
    g.keys(env, "alt+k")
    g.wait_until("the sample dialog", lambda: g.active_window(env) != main or None, 10)
    g.sync(env)
    dlg = g.active_window(env)
    title = g.title_of(env, dlg)
    if title != CAPTION[tag]:
        raise g.Failure(f"the sample dialog's caption is {title!r}, not {CAPTION[tag]!r}")
    g.check_rows(env, CAPTION[tag], "sample dialog")
    return dlg


def client_origin(env, wid):
    """The window's client area's upper left corner on the screen."""
    out = g.run(["xwininfo", "-id", wid], env).stdout
    values = dict(line.strip().split(":", 1) for line in out.splitlines() if ":" in line)
    return (int(values["Absolute upper-left X"].strip()),
            int(values["Absolute upper-left Y"].strip()))


def field_ink(shot, origin, box):
    """The text's pixels inside an edit field, clear of its border: darker than the field's
    ground, white or the light grey of a disabled field."""
    x0, y0 = origin[0] + box[0] + 4, origin[1] + box[1] + 4
    x1, y1 = origin[0] + box[2] - 4, origin[1] + box[3] - 4
    return sum(1 for yy in range(y0, y1) for xx in range(x0, x1) if sum(shot.pixel(xx, yy)) < 560)


def picture_extent(shot, origin):
    """Width and height of the coloured die lines in the picture box."""
    xs, ys = [], []
    x0, y0 = origin[0] + PICTURE[0], origin[1] + PICTURE[1]
    for yy in range(y0, origin[1] + PICTURE[3], 2):
        for xx in range(x0, origin[0] + PICTURE[2], 2):
            r, g_, b = shot.pixel(xx, yy)
            if max(r, g_, b) - min(r, g_, b) > 80:
                xs.append(xx)
                ys.append(yy)
    return (max(xs) - min(xs), max(ys) - min(ys)) if xs else (0, 0)


def check_opening(env, artifacts, dlg, tag):
    """The first sample's sizes and parameter H's 0 are shown, and its picture is 400 pixels."""
    origin = client_origin(env, dlg)
    shot = g.settled_screenshot(env, artifacts, f"folding-opened-{tag}.png")
    length, param_h = field_ink(shot, origin, FIELD_L), field_ink(shot, origin, FIELD_PARAM_H)
    if length < 8 or param_h < 8:
        raise g.Failure(f"the length or parameter H shows no value ({length} and {param_h} "
                        f"dark pixels)")
    width, height = picture_extent(shot, origin)
    if max(width, height) < 300:
        raise g.Failure(f"the sample picture's lines span {width} x {height} pixels, not the "
                        f"400-pixel picture's")
    g.log(f"opened with the sample's sizes ({length} dark pixels), parameter H shown "
          f"({param_h}), the picture's lines {width} x {height} pixels")


def wait_refusal(env, artifacts, main, dlg, tag, name):
    """OK shows the dialog's message; Return closes it and the dialog is back."""
    def message_box():
        box = g.active_window(env)
        if box in (main, dlg):
            return None
        return box if g.title_of(env, box) == REFUSED[tag] else None
    g.wait_until("the refusal", message_box, 10)
    g.sync(env)
    g.screenshot(env, artifacts, name)
    g.keys(env, "Return")
    g.wait_until("the dialog back", lambda: g.active_window(env) == dlg or None, 10)


def die_pixels(shot, geom):
    x, y, w, h = geom
    counts = shot.colours(x + 120, y + 110, x + w - 180, y + h - 60)
    return sum(counts.get(c, 0) for c in DIE_COLOURS)


def draw(env, artifacts, main, dlg, name, geom, before):
    """OK by Enter; the dialog closes and the view shows a new drawing."""
    g.screenshot(env, artifacts, f"{name}-dialog.png")
    g.keys(env, "Return")
    g.sync(env)
    active = g.active_window(env)
    if active not in (main, dlg):
        g.screenshot(env, artifacts, f"{name}-message.png")
        raise g.Failure(f"OK showed a message: {g.title_of(env, active)!r}")
    g.wait_closed(env, dlg, "the sample dialog")
    shot = g.settled_screenshot(env, artifacts, f"{name}-drawn.png")
    drawn = die_pixels(shot, geom)
    if drawn < 300 or drawn == before:
        raise g.Failure(f"no {name} in the view ({drawn} die-line pixels, {before} before)")
    g.log(f"{name} is drawn ({drawn} die-line pixels)")
    return drawn


def save_and_reopen(args, env, artifacts, main, app, stem):
    """Saves the drawing as <stem>.veltra, closes and reopens it: the die lines come back."""
    target = os.path.join(args.workdir, "user", f"{stem}.veltra")
    g.save_close_reopen(env, main, app, target)
    shot = g.settled_screenshot(env, artifacts, f"{stem}-reopened.png")
    again = die_pixels(shot, g.geometry_of(env, main))
    if again < 300:
        raise g.Failure(f"the reopened drawing shows nothing ({again} die-line pixels)")
    g.log(f"saved and reopened ({again} die-line pixels)")


def scenario(args, display, env, artifacts):
    program, tag, app, main = g.start_first_drawing(args, env)
    env = display.env
    g.settled_main_window(env, artifacts, f"folding-start-{tag}.png", main)
    geom = g.geometry_of(env, main)

    dlg = open_samples(env, main, tag)
    g.screenshot(env, artifacts, f"folding-dialog-{tag}.png")
    check_opening(env, artifacts, dlg, tag)

    # A width of 0 draws no box: OK refuses it.
    choose(env, dlg, 0)
    for text in ("0,5", "200", "0"):
        type_next(env, text)
    g.keys(env, "Tab", "Return")
    wait_refusal(env, artifacts, main, dlg, tag, f"folding-no-width-{tag}.png")

    # The ruled surface's picture: the wireframe and its development.
    choose(env, dlg, SURFACE)
    origin = client_origin(env, dlg)
    shot = g.settled_screenshot(env, artifacts, f"folding-surface-picture-{tag}.png")
    width, height = picture_extent(shot, origin)
    if max(width, height) < 300:
        raise g.Failure(f"the ruled surface's picture shows no lines ({width} x {height})")
    g.log(f"the ruled surface's picture shows its lines ({width} x {height} pixels)")

    # A pillow box higher than half its width: OK shows a message and the dialog stays.
    choose(env, dlg, PILLOW)
    for text in ("0,5", "150", "100", "60"):
        type_next(env, text)
    g.keys(env, "Tab", "Return")
    wait_refusal(env, artifacts, main, dlg, tag, f"folding-refused-{tag}.png")

    # The laminated box: thickness, L, W, H, then A (the lid's walls).
    choose(env, dlg, LAMINATED)
    for text in ("1,5", "200", "150", "60", "40"):
        type_next(env, text)
    drawn = draw(env, artifacts, main, dlg, f"folding-laminated-{tag}", geom, 0)

    # The solids: thickness, then L, W (not for the cone), H and the tooth height.
    solids = [(CONE, ("0,5", "60", "80", "5")), (TRUNCATED, ("0,5", "60", "30", "40", "5")),
              (CYLINDER, ("0,5", "50", "10", "120", "5"))]
    if args.polish:
        solids = solids[:1]
    for index, values in solids:
        dlg = open_samples(env, main, tag)
        choose(env, dlg, index)
        for text in values:
            type_next(env, text)
        drawn = draw(env, artifacts, main, dlg, f"folding-solid-{index}-{tag}", geom, drawn)

    # Saved, closed and reopened: the drawing comes back.
    save_and_reopen(args, env, artifacts, main, app, f"folding-{tag}")
    g.exit_by_menu(env, main, program)


if __name__ == "__main__":
    sys.exit(g.run_check(scenario, "folding carton samples", "folding-{lang}-failure.png",
                         prefix="veltrano-folding-gui-", screen=f"{SCREEN[0]}x{SCREEN[1]}"))
