#!/usr/bin/python3
"""The main window as a new user first meets it, in the real program under Xvfb.

    frame_check.py --program PATH --runtime DIR --artifacts DIR [--polish]

File > Print settings opens the page set-up, titled in the program's language, and Escape
cancels it, with the program still running; the status bar shows five framed panes, the cursor pane follows the mouse over the
drawing and the caps-lock pane follows the key; the grid switched on and off in Main settings
shows in the open drawing at once, and in a drawing opened after; a drawing changed in its
project data is saved by the toolbar's Save button. Screenshots of every step land in the artifacts.
Uses the display, program and screenshot helpers of gui_check.py beside this file.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui_check as g  # noqa: E402

g.TOTAL_BUDGET = 170.0

# "Print settings..." is the twelfth item of the File menu with a drawing open (after the
# Export popup and the three print commands). The main toolbar's Save button on the maximised 1280x1024 frame with
# one drawing open.
PRINT_SETTINGS_ITEM = 12
SAVE_BUTTON = (71, 64)
PAGE_SETUP_TITLE = {"en": "Page Setup", "pl": "Ustawienia strony"}
# The Main settings dialog, from its client origin: the Grid check box and OK (top right).
GRID_CHECK = (25, 51)
SETTINGS_OK = (675, 9)


def click(env, point):
    g.run(["xdotool", "mousemove", str(point[0]), str(point[1]), "click", "1"], env)
    g.sync(env)


def status_rows(geom):
    x, y, w, h = geom
    bottom = min(y + h, 1024)
    return range(bottom - 19, bottom - 3)


def pane_edges(shot, geom):
    """The x of every pane's left frame line: a column darker than the bar all the way down."""
    rows = status_rows(geom)
    x0, _, w, _ = geom
    background = sum(shot.pixel(x0 + w // 2, rows[len(rows) // 2]))
    edges = []
    for x in range(max(0, x0), min(shot.width, x0 + w)):
        dark = sum(1 for y in rows if sum(shot.pixel(x, y)) < background - 60)
        if dark >= len(rows) - 1 and (not edges or x > edges[-1] + 2):
            edges.append(x)
    return edges


def ink(shot, geom, left, right):
    """Text pixels inside a pane, between two frame lines."""
    return sum(1 for y in status_rows(geom) for x in range(left + 3, right - 2)
               if sum(shot.pixel(x, y)) < 300)


def view_share_not_black(shot, geom):
    # Every pixel: the grid's one-pixel lines fall on odd and even columns alike.
    x, y, w, h = geom
    counts = shot.colours(x + 300, y + 300, x + 900, y + 700)
    return 1.0 - g.share(counts, g.BLACK)


def open_settings(env, main):
    before = g.active_window(env)
    g.menu(env, main, -4, "Down", "Return")
    g.wait_until("the settings dialog", lambda: g.active_window(env) != before or None, 10)
    g.sync(env)
    return g.active_window(env)


def toggle_grid(env, main, artifacts, name):
    dlg = open_settings(env, main)
    dx, dy, _, _ = g.geometry_of(env, dlg)
    click(env, (dx + GRID_CHECK[0], dy + GRID_CHECK[1]))
    g.screenshot(env, artifacts, name.replace(".png", "-dialog.png"))
    click(env, (dx + SETTINGS_OK[0], dy + SETTINGS_OK[1]))
    g.wait_until("the settings dialog to close", lambda: g.active_window(env) == main or None, 10)
    g.sync(env)
    return g.screenshot(env, artifacts, name)


def scenario(args, display, env, artifacts):
    program, tag, app, main = g.start_first_drawing(args, env)
    shot = g.settled_main_window(display.env, artifacts, f"frame-start-{tag}.png", main)
    geom = g.geometry_of(display.env, main)

    # File > Print settings: the page set-up opens, Escape cancels it, the program lives on.
    g.menu(display.env, main, 0, *(["Down"] * PRINT_SETTINGS_ITEM), "Return")
    setup = g.wait_until("the print set-up dialog",
                         lambda: (a := g.active_window(display.env)) != main and a or None, 10)
    g.sync(display.env)
    g.screenshot(display.env, artifacts, f"frame-print-setup-{tag}.png")
    title = g.title_of(display.env, setup)
    g.log(f"print set-up {title!r} is open")
    # Titled in the program's language, whatever the system's.
    want = PAGE_SETUP_TITLE[tag]
    if title != want:
        raise g.Failure(f"the print set-up is titled {title!r}, not {want!r}")
    g.keys(display.env, "Escape")
    g.wait_until("the print set-up to close",
                 lambda: g.active_window(display.env) == main or None, 10)
    g.sync(display.env)
    if not program.alive():
        raise g.Failure("the program ended after the print set-up")
    g.log("the print set-up was cancelled and the program goes on")

    # Five framed panes; the cursor pane follows the mouse over the drawing.
    for point in ((480, 480), (500, 500)):
        g.run(["xdotool", "mousemove", str(point[0]), str(point[1])], display.env)
        g.sync(display.env)
    first = g.screenshot(display.env, artifacts, f"frame-status-{tag}.png")
    edges = pane_edges(first, geom)
    if len(edges) != 5:
        raise g.Failure(f"the status bar shows {len(edges)} panes, not 5 (edges at {edges})")
    right = min(first.width, geom[0] + geom[2])
    panes = list(zip(edges, edges[1:] + [right]))
    if ink(first, geom, *panes[0]) < 20:
        raise g.Failure("the message pane is empty")
    if ink(first, geom, *panes[1]) < 20:
        raise g.Failure("the cursor pane is empty with the mouse over the drawing")
    g.run(["xdotool", "mousemove", "800", "300"], display.env)
    g.sync(display.env)
    moved = g.screenshot(display.env, artifacts, f"frame-status-moved-{tag}.png")
    cursor = [moved.pixel(x, y) for y in status_rows(geom) for x in range(*panes[1])]
    if cursor == [first.pixel(x, y) for y in status_rows(geom) for x in range(*panes[1])]:
        raise g.Failure("the cursor pane did not follow the mouse")
    g.log(f"five panes at {edges}; the cursor pane follows the mouse")
    # Caps lock: "CAP" in the third pane while the lock is on.
    # (Without --clearmodifiers, which would put the lock back as it found it.)
    g.run(["xdotool", "key", "Caps_Lock"], display.env)
    g.sync(display.env)
    caps = g.screenshot(display.env, artifacts, f"frame-status-caps-{tag}.png")
    g.run(["xdotool", "key", "Caps_Lock"], display.env)
    g.sync(display.env)
    off = g.screenshot(display.env, artifacts, f"frame-status-caps-off-{tag}.png")
    if ink(caps, geom, *panes[2]) < 10 or ink(off, geom, *panes[2]) != 0:
        raise g.Failure(f"the caps-lock pane does not follow the key "
                        f"({ink(caps, geom, *panes[2])} and {ink(off, geom, *panes[2])} "
                        f"text pixels)")
    g.log("the caps-lock pane follows the key")
    # A toolbar button's prompt shows while the pointer is over it and gives way to the
    # idle text once the pointer has left the toolbar, also where it left while the
    # button's dialog was open.
    g.run(["xdotool", "mousemove", str(SAVE_BUTTON[0]), str(SAVE_BUTTON[1])], display.env)
    g.sync(display.env)
    message = [(x, y) for y in status_rows(geom) for x in range(*panes[0])]

    def pane_of(shot):
        return [shot.pixel(*p) for p in message]

    idle = pane_of(first)
    hover = g.screenshot(display.env, artifacts, f"frame-status-hover-{tag}.png")
    if pane_of(hover) == idle:
        raise g.Failure("the Save button's prompt is not in the status bar")
    g.run(["xdotool", "mousemove", "480", "480"], display.env)
    g.sync(display.env)
    left = g.screenshot(display.env, artifacts, f"frame-status-left-{tag}.png")
    if pane_of(left) != idle:
        raise g.Failure("the status bar keeps the toolbar button's prompt after the pointer "
                        "left the toolbar")
    click(display.env, SAVE_BUTTON)
    dialog = g.wait_until("the save dialog",
                          lambda: (a := g.active_window(display.env)) != main and a or None,
                          10)
    g.run(["xdotool", "mousemove", "480", "480"], display.env)
    g.sync(display.env)
    g.keys(display.env, "Escape")
    g.wait_closed(display.env, dialog, "the save dialog")
    g.wait_until("the main window to be active again",
                 lambda: g.active_window(display.env) == main or None, 10)
    g.sync(display.env)
    after = g.screenshot(display.env, artifacts, f"frame-status-after-dialog-{tag}.png")
    if pane_of(after) != idle:
        raise g.Failure("the status bar keeps the Save button's prompt after its dialog, "
                        "with the pointer over the drawing")
    g.log("a toolbar prompt shows over its button and gives way to the idle text")

    # The grid from Main settings, at once, on and off.
    if view_share_not_black(shot, geom) > 0.005:
        raise g.Failure("the new drawing shows a grid the settings have switched off")
    on = toggle_grid(display.env, main, artifacts, f"frame-grid-on-{tag}.png")
    if view_share_not_black(on, geom) < 0.02:
        raise g.Failure(f"the grid did not appear after Main settings "
                        f"({view_share_not_black(on, geom):.1%} of the view drawn)")
    # A drawing opened now shows the grid from its first picture.
    g.activate(display.env, main, True)
    g.keys(display.env, "ctrl+n")
    g.wait_title(display.env, main, f"{app} - Veltrano2")
    g.sync(display.env)
    second = g.screenshot(display.env, artifacts, f"frame-grid-new-drawing-{tag}.png")
    if view_share_not_black(second, geom) < 0.02:
        raise g.Failure("a new drawing shows no grid while the settings have it on")
    off = toggle_grid(display.env, main, artifacts, f"frame-grid-off-{tag}.png")
    if view_share_not_black(off, geom) > 0.005:
        raise g.Failure("the grid stayed after it was switched off in Main settings")
    g.log("the grid follows Main settings at once")

    # A drawing changed in its project data (Alt+P, a customer typed, Enter), saved by
    # the toolbar's Save.
    g.activate(display.env, main, True)
    g.keys(display.env, "alt+p")
    g.wait_until("the project data dialog",
                 lambda: g.active_window(display.env) != main or None, 10)
    g.sync(display.env)
    g.type_text(display.env, "ACME")
    g.keys(display.env, "Return")
    g.wait_until("the project data dialog to close",
                 lambda: g.active_window(display.env) == main or None, 10)
    g.sync(display.env)
    target = os.path.join(args.workdir, "user", f"toolbar-{tag}.veltra")
    click(display.env, SAVE_BUTTON)
    g.wait_until("the save dialog", lambda: g.active_window(display.env) != main or None, 10)
    g.sync(display.env)
    g.keys(display.env, "ctrl+a")
    g.type_text(display.env, target)
    g.keys(display.env, "Return")
    g.wait_title(display.env, main, f"{app} - toolbar-{tag}.veltra")
    g.screenshot(display.env, artifacts, f"frame-saved-by-toolbar-{tag}.png")
    if not os.path.exists(target) or os.path.getsize(target) == 0:
        raise g.Failure("the toolbar's Save did not write the drawing")
    g.log(f"the toolbar's Save wrote {os.path.getsize(target)} bytes")

    # Nothing is left unsaved (the first drawing was never changed): Alt+F4 ends at once.
    g.activate(display.env, main, True)
    g.keys(display.env, "alt+F4")
    code = program.wait_exit(10)
    if code != 0:
        raise g.Failure(f"the program ended with exit code {code}")


if __name__ == "__main__":
    sys.exit(g.run_check(scenario, "main window first use", "frame-{lang}-failure.png",
                         prefix="veltrano-frame-gui-"))
