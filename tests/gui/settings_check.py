#!/usr/bin/python3
"""The settings dialogs in the real program under Xvfb.

    settings_check.py --program PATH --runtime DIR --artifacts DIR [--polish]

Settings > CNC settings, Database/Paths settings, FEFCO settings and ECMA settings open from
the menu in the language of the start, each with its caption, and close with Escape; Settings >
Color settings changes the screen colour of the knives with the system colour chooser: the
dialog's swatch shows it at once, and after OK the line-kind toolbar and the knife lines of the
drawing do. The program is closed and started again with the saved drawing on its command line:
the drawing opens fitted to the window (filling it, centred), and the toolbar, a new knife line
and the colour dialog still show the chosen colour. Screenshots of every step land in the
artifacts.
Uses the display, program and screenshot helpers of gui_check.py beside this file.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui_check as g  # noqa: E402
from drawing_tools_check import view_area  # noqa: E402

g.TOTAL_BUDGET = 185.0

# Items of the Settings popup (the third from the right), counted from 0.
DIALOGS = [
    # item, name, English caption, Polish caption
    (1, "cnc", "CNC settings", "Ustawienia CNC"),
    (2, "database", "Database/Paths settings", "Ustawienia bazy danych/ścieżek"),
    (3, "fefco", "FEFCO settings", "Ustawienia FEFCO"),
    (4, "ecma", "ECMA settings", "Ustawienia ECMA"),
]
COLOR_ITEM = 5
COLOR_CAPTION = {"en": "Colors settings", "pl": "Ustawienia kolorów"}
KNIFE_GREEN = b"\x00\xff\x00"
NEW_KNIFE_HEX = "#3060C0"
NEW_KNIFE = b"\x30\x60\xc0"
# The toolkit's colour chooser, from the place xdotool reports: the colour-name field and the
# Select button.
CHOOSER_NAME = (326, 135)
CHOOSER_SELECT = (600, 255)


def snap(env, artifacts, name):
    """A screenshot for the artifacts only, not read back (reading costs seconds)."""
    path = os.path.join(artifacts, name)
    g.run(["import", "-window", "root", path], env, timeout=10)
    g.log(f"screenshot {path}")


def click(env, x, y, button=1):
    g.run(["xdotool", "mousemove", str(x), str(y), "click", str(button)], env)
    g.sync(env)


def open_settings(env, main, item, caption):
    before = g.active_window(env)
    g.menu(env, main, -4, *(["Down"] * (item + 1)), "Return")
    dlg = g.wait_until(f"the dialog {caption!r}",
                       lambda: (a := g.active_window(env)) != before and a or None, 10)
    g.sync(env)
    title = g.title_of(env, dlg)
    if title != caption:
        raise g.Failure(f"the dialog is {title!r}, not {caption!r}")
    return dlg


def close_with_escape(env, main):
    g.keys(env, "Escape")
    g.wait_until("the dialog to close", lambda: g.active_window(env) == main or None, 10)
    g.sync(env)


def view_colours(shot, geom):
    x, y, w, h = geom
    return shot.colours(x + 100, y + 160, x + w - 200, y + h - 80)


def draw_rectangle(env, main, geom):
    """R and two clicks: a knife rectangle in the middle of the view."""
    x, y, w, h = geom
    cx, cy = x + w // 2, y + h // 2
    g.activate(env, main, True)
    g.run(["xdotool", "mousemove", str(cx - 150), str(cy - 100)], env)
    g.keys(env, "r")
    click(env, cx - 150, cy - 100)
    click(env, cx + 150, cy + 100)
    g.keys(env, "Escape")
    g.sync(env)


def toolbar_has(shot, geom, colour):
    x, y, w, _ = geom
    return shot.colours(x, y, x + w, y + 160).get(colour, 0)


def start(args, display, tag):
    program = g.Program(args.program, display.env, args.workdir)
    app = g.app_title(args)
    main = g.first_drawing(display.env, program, app)
    return program, main


def start_with(args, display, drawing):
    """The program started with a drawing on its command line, once its title names it."""
    program = g.Program(args.program, display.env, args.workdir, [drawing])
    main = g.find_window(display.env, "Veltrano", program)
    g.activate(display.env, main, True)
    g.wait_title(display.env, main, f"{g.app_title(args)} - {os.path.basename(drawing)}")
    g.sync(display.env)
    return program, main


def check_fitted(shot, view, colour):
    """The drawing in colour fills the view in one direction and is centred in both."""
    left, top, right, bottom = view
    xs, ys = [], []
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            if bytes(shot.pixel(x, y)) == colour:
                xs.append(x)
                ys.append(y)
    if not xs:
        raise g.Failure("the drawing given on the command line is not in the view")
    margins = (min(xs) - left, right - max(xs), min(ys) - top, bottom - max(ys))
    fills = max((max(xs) - min(xs)) / (right - left), (max(ys) - min(ys)) / (bottom - top))
    if fills < 0.9 or abs(margins[0] - margins[1]) > 4 or abs(margins[2] - margins[3]) > 4:
        raise g.Failure(f"the drawing given on the command line is not fitted: it fills "
                        f"{fills:.0%} of the view, margins left, right, top, bottom {margins}")
    g.log(f"the drawing opens fitted: {fills:.0%} of the view, margins {margins}")


def choose_knife_colour(env, artifacts, main, tag, name):
    """Settings > Color settings, the knives' screen colour typed into the chooser's colour
    name, Select: the dialog's swatch shows it. Returns the dialog's window."""
    dlg = open_settings(env, main, COLOR_ITEM, COLOR_CAPTION[tag])
    snap(env, artifacts, f"settings-colors-{name}-{tag}.png")
    # The focus starts on the knives' screen button.
    g.keys(env, "space")
    chooser = g.wait_until("the colour chooser",
                           lambda: (a := g.active_window(env)) != dlg and a or None, 10)
    g.sync(env)
    snap(env, artifacts, f"settings-chooser-{name}-{tag}.png")
    cx, cy, _, _ = g.geometry_of(env, chooser)
    g.run(["xdotool", "mousemove", str(cx + CHOOSER_NAME[0]), str(cy + CHOOSER_NAME[1]),
           "click", "--repeat", "3", "1"], env)
    g.sync(env)
    g.keys(env, "ctrl+a")
    g.run(["xdotool", "type", "--delay", "30", NEW_KNIFE_HEX], env)
    g.keys(env, "Tab")
    g.sync(env)
    snap(env, artifacts, f"settings-chooser-typed-{name}-{tag}.png")
    click(env, cx + CHOOSER_SELECT[0], cy + CHOOSER_SELECT[1])
    g.wait_until("the chooser to close", lambda: g.active_window(env) == dlg or None, 10)
    g.sync(env)
    return dlg


def dialog_pixels(shot, geom, colour):
    x, y, w, h = geom
    return shot.colours(x - 10, y - 40, x + w + 10, y + h + 10).get(colour, 0)


def save_and_exit(env, args, main, program, tag, name):
    target = os.path.join(args.workdir, "user", f"{name}-{tag}.veltra")
    g.activate(env, main, True)
    g.keys(env, "ctrl+s")
    g.wait_until("the save dialog", lambda: g.active_window(env) != main or None, 10)
    g.sync(env)
    g.keys(env, "ctrl+a")
    g.type_text(env, target)
    g.keys(env, "Return")
    g.wait_until("the save to finish", lambda: g.active_window(env) == main or None, 10)
    g.sync(env)
    g.keys(env, "alt+F4")
    code = program.wait_exit(15)
    if code != 0:
        raise g.Failure(f"the program ended with exit code {code}")


def scenario(args, display, env, artifacts):
    tag = "pl" if args.polish else "en"
    env = display.env
    program, main = start(args, display, tag)
    first = g.settled_main_window(env, artifacts, f"settings-start-{tag}.png", main)
    geom = g.geometry_of(env, main)
    view = view_area(first, geom)

    # Each dialog from the Settings menu, in the language of the start; Escape cancels.
    for item, name, en, pl in DIALOGS:
        dlg = open_settings(env, main, item, pl if args.polish else en)
        snap(env, artifacts, f"settings-{name}-{tag}.png")
        g.log(f"{name}: {g.title_of(env, dlg)!r} opened from the menu")
        close_with_escape(env, main)

    # A knife rectangle in the factory green.
    draw_rectangle(env, main, geom)
    drawn = g.screenshot(env, artifacts, f"settings-rectangle-{tag}.png")
    green = view_colours(drawn, geom).get(KNIFE_GREEN, 0)
    if green < 500:
        raise g.Failure(f"the knife rectangle is not drawn in green ({green} pixels)")
    if not toolbar_has(drawn, geom, KNIFE_GREEN):
        raise g.Failure("the line-kind toolbar shows no green knife swatch")

    # The knives' screen colour changed in Color settings: the swatch at once.
    dlg = choose_knife_colour(env, artifacts, main, tag, "first")
    dgeom = g.geometry_of(env, dlg)
    chosen = g.screenshot(env, artifacts, f"settings-colors-chosen-{tag}.png")
    if dialog_pixels(chosen, dgeom, NEW_KNIFE) < 500:
        raise g.Failure("the colour dialog's swatch does not show the chosen colour")
    if not toolbar_has(chosen, geom, KNIFE_GREEN) or toolbar_has(chosen, geom, NEW_KNIFE):
        raise g.Failure("the toolbar swatch changed before OK")
    g.log(f"the swatch shows {NEW_KNIFE_HEX} ({dialog_pixels(chosen, dgeom, NEW_KNIFE)} px)")
    # OK: two steps back from the knives' button in the tab order.
    g.keys(env, "shift+Tab", "shift+Tab", "Return")
    g.wait_until("the colour dialog to close",
                 lambda: g.active_window(env) == main or None, 10)
    g.sync(env)
    after = g.screenshot(env, artifacts, f"settings-colors-applied-{tag}.png")
    counts = view_colours(after, geom)
    if counts.get(NEW_KNIFE, 0) < 500 or counts.get(KNIFE_GREEN, 0) > 0:
        raise g.Failure(f"the drawing does not show the knives in the new colour "
                        f"({counts.get(NEW_KNIFE, 0)} new, {counts.get(KNIFE_GREEN, 0)} "
                        f"green pixels)")
    if not toolbar_has(after, geom, NEW_KNIFE):
        raise g.Failure("the line-kind toolbar does not show the new knife colour")
    g.log(f"the drawing and the toolbar show the new knife colour "
          f"({counts.get(NEW_KNIFE, 0)} pixels in the view)")
    save_and_exit(env, args, main, program, tag, "knife")

    # Started again with the saved drawing on the command line: it opens fitted, and the
    # toolbar, a new rectangle and the dialog keep the colour.
    saved = os.path.join(args.workdir, "user", f"knife-{tag}.veltra")
    program, main = start_with(args, display, saved)
    again = g.settled_screenshot(env, artifacts, f"settings-restart-{tag}.png")
    check_fitted(again, view, NEW_KNIFE)
    if not toolbar_has(again, geom, NEW_KNIFE) or toolbar_has(again, geom, KNIFE_GREEN):
        raise g.Failure("after a new start the toolbar lost the knife colour")
    draw_rectangle(env, main, geom)
    redrawn = g.screenshot(env, artifacts, f"settings-restart-rectangle-{tag}.png")
    added = view_colours(redrawn, geom).get(NEW_KNIFE, 0) - \
        view_colours(again, geom).get(NEW_KNIFE, 0)
    if added < 500:
        raise g.Failure("after a new start a knife line is not drawn in the chosen colour")
    dlg = open_settings(env, main, COLOR_ITEM, COLOR_CAPTION[tag])
    kept = g.screenshot(env, artifacts, f"settings-colors-restart-{tag}.png")
    if dialog_pixels(kept, g.geometry_of(env, dlg), NEW_KNIFE) < 500:
        raise g.Failure("after a new start the colour dialog lost the knife colour")
    close_with_escape(env, main)
    g.log("a new start keeps the knife colour")
    # Saved in place (the drawing has its name) and closed.
    g.activate(env, main, True)
    g.keys(env, "ctrl+s")
    g.sync(env)
    g.keys(env, "alt+F4")
    code = program.wait_exit(15)
    if code != 0:
        raise g.Failure(f"the program ended with exit code {code}")


if __name__ == "__main__":
    sys.exit(g.run_check(scenario, "settings dialogs", "settings-{lang}-failure.png",
                         prefix="veltrano-settings-gui-"))
