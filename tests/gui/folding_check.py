#!/usr/bin/python3
"""Edit > Standards > Other > Folding carton samples (Alt+K) in the real program under Xvfb.

    folding_check.py --program PATH --runtime DIR --artifacts DIR [--polish]

The dialog opens in the interface language with its sample picture; a laminated box of bottom,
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
TRUNCATED = 64   # "Solid_TruncatedCone"


def choose(env, dlg, index):
    """A click opens the sample list, Escape closes it; Home and Down pick the sample."""
    g.run(["xdotool", "mousemove", "--window", dlg, str(MODEL_COMBO[0]), str(MODEL_COMBO[1]),
           "click", "1"], env)
    g.sync(env)
    g.keys(env, "Escape", "Home", *(["Down"] * index))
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
    return dlg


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
    program = g.Program(args.program, env, args.workdir)
    tag = "pl" if args.polish else "en"
    env = display.env
    try:
        app = g.app_title(args)
        main = g.first_drawing(env, program, app)
        g.settled_main_window(env, artifacts, f"folding-start-{tag}.png", main)
        geom = g.geometry_of(env, main)

        # A pillow box higher than half its width: OK shows a message and the dialog stays.
        dlg = open_samples(env, main, tag)
        g.screenshot(env, artifacts, f"folding-dialog-{tag}.png")
        choose(env, dlg, PILLOW)
        for text in ("0,5", "150", "100", "60"):
            type_next(env, text)
        g.keys(env, "Tab", "Return")
        def message_box():
            box = g.active_window(env)
            if box in (main, dlg):
                return None
            return box if g.title_of(env, box) == REFUSED[tag] else None
        g.wait_until("the refusal", message_box, 10)
        g.sync(env)
        g.screenshot(env, artifacts, f"folding-refused-{tag}.png")
        g.keys(env, "Return")
        g.wait_until("the dialog back", lambda: g.active_window(env) == dlg or None, 10)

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
        return program
    except Exception:
        program.kill()
        raise


def main():
    return g.run_check(scenario, "folding carton samples", "folding-{lang}-failure.png",
                       prefix="veltrano-folding-gui-", screen=f"{SCREEN[0]}x{SCREEN[1]}")


if __name__ == "__main__":
    sys.exit(main())
