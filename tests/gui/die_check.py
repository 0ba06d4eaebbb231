#!/usr/bin/python3
"""Bridges and dieboards in the real program under Xvfb, driven as a person would.

    die_check.py --program PATH --runtime DIR --database DIR --artifacts DIR [--polish]

A FEFCO 0201 drawn from its dialog is laid out by Alt+L (one across, three down). Its lines are
selected (Ctrl+A) and Edit > Die cut > Insert bridges automatically opens the bridge dialog; OK
puts the bridges in. View > Show/hide bridges shows them as gaps, on the screen and in the DXF
export (each line cut at its bridges), with its check mark; F7 hides them again. Alt+D opens the
dieboard dialog with the built-in presets the build made; OK draws the board in wood lines round
the layout. It is exported to SVG and DXF, read back by xmllint, rsvg-convert and ezdxf and
rendered; Ctrl+Z takes the whole board back. Edit > Die cut > Draw rotary dieboard opens the
rotary dialog: Posilock marks every millimetre on a board 20 m wide are refused at OK with a
message, the dialog stays, and Cancel draws nothing; opened again, OK draws the rotary board,
which is exported and rendered as well. The question before it carries the Cancel button it
names, in the program's language. Save As over
the saved drawing: the toolkit's save dialog and the replace question speak the program's
language, and Yes replaces the file. Screenshots of every dialog and board land in the
artifacts. Uses the helpers of gui_check.py, model_commands_check.py, layout_check.py and
export_check.py beside this file.
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import export_check as ex  # noqa: E402
import gui_check as g  # noqa: E402
import layout_check as lc  # noqa: E402
import model_commands_check as mc  # noqa: E402

g.TOTAL_BUDGET = 190.0

BRIDGE_CAPTION = {"en": "Bridge parameters:", "pl": "Parametry mostków:"}
FLAT_CAPTION = {"en": "Die cut board parameters (Dieboard)",
                "pl": "Parametry deski wykrojnika (Dieboard)"}
ROTARY_CAPTION = {"en": "Die cut rotary board parameters (Dieboard Rotary)",
                  "pl": "Parametry deski wykrojnika rotacyjnego (Dieboard Rotary)"}
QUESTION_CAPTION = {"en": "Generate Dieboard?", "pl": "Czy wygenerować deskę wykrojnika?"}
BAD_DATA_CAPTION = {"en": "Incorrect data!", "pl": "Niewłaściwe dane!"}
# Fields of the rotary dialog in dialog units: the Posilock check box, its distance, the
# plywood width (the flat preset chosen before fixes the width).
POSILOCK = (68, 188)
POSILOCK_DISTANCE = (226, 188)
PLYWOOD_WIDTH = (162, 68)
# The buttons of a message box and of the toolkit's save dialog in the program's language.
OK_CANCEL = {"en": ["OK", "Cancel"], "pl": ["OK", "Anuluj"]}
YES_NO = {"en": ["Yes", "No"], "pl": ["Tak", "Nie"]}
REPLACE = {"en": "die.veltra already exists. Do you want to replace it?",
           "pl": "die.veltra już istnieje. Czy chcesz go zamienić?"}
SAVE_AS = {"en": "Save As", "pl": "Zapisz jako"}
SAVE_DIALOG_BUTTONS = {"en": ["Cancel", "Save"], "pl": ["Anuluj", "Zapisz"]}
WOOD = b"\xff\xff\x00"  # the screen colour of wood lines


def wood_pixels(shot, geom):
    x, y, w, h = geom
    # The view without the line-kind toolbar, whose wood swatch has the same colour.
    return shot.colours(x + 120, y + 110, x + w - 180, y + h - 40).get(WOOD, 0)


def die_cut_item(env, main, item):
    """Edit > Die cut > the item (0 the first) by the keyboard."""
    g.menu(env, main, 1, "Down", "Down")  # Edit: Standards, then Die cut selected and open
    g.sync(env)
    g.keys(env, "Right", *(["Down"] * item))
    g.sync(env)


def dialog_by(env, main, opener, caption, what):
    opener()
    seen = []

    def shown():
        wid = g.active_window(env)
        seen.append(g.title_of(env, wid) if wid and wid != main else None)
        return wid if seen[-1] == caption else None
    try:
        wid = g.wait_until(what, shown, 10)
    except g.Failure:
        raise g.Failure(f"no {what} {caption!r}; the active window was {seen[-1:]!r}")
    g.sync(env)
    mc.check_fits_screen(env, wid, what)
    return wid


def open_rotary(env, main, tag, at_question=None):
    """The rotary dieboard by the menu, where a machine chosen before makes the command ask
    first: the question answered with OK, the rotary dialog returned."""
    dialog_by(env, main, lambda: (die_cut_item(env, main, 5), g.keys(env, "Return")),
              QUESTION_CAPTION[tag], "question")
    if at_question:
        at_question()
    g.keys(env, "Return")
    return dialog_by(env, main, lambda: None, ROTARY_CAPTION[tag], "rotary dieboard dialog")


def click_at(env, wid, at):
    """A click at a point of the window's client area given in dialog units."""
    out = g.run(["xwininfo", "-id", wid], env).stdout
    values = dict(line.strip().split(":", 1) for line in out.splitlines() if ":" in line)
    x0, y0 = int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"])
    x, y = int(at[0] * 1.75 + 0.5), int(at[1] * 2.0 + 0.5)
    g.run(["xdotool", "mousemove", str(x0 + x), str(y0 + y), "click", "1"], env)
    g.sync(env)


def render_dxf(dxf, png):
    """ezdxf reads the file; its lines and arcs become an SVG that rsvg-convert renders."""
    script = r'''
import math, sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
if auditor.has_errors:
    sys.exit("ezdxf audit: %d errors" % len(auditor.errors))
parts, xs, ys = [], [], []
for e in doc.modelspace():
    if e.dxftype() == "LINE":
        a, b = e.dxf.start, e.dxf.end
        parts.append((a.x, a.y, b.x, b.y)); xs += [a.x, b.x]; ys += [a.y, b.y]
    elif e.dxftype() == "ARC":
        c, r = e.dxf.center, e.dxf.radius
        s, t = math.radians(e.dxf.start_angle), math.radians(e.dxf.end_angle)
        if t <= s: t += 2 * math.pi
        n = max(2, int((t - s) / 0.1))
        pts = [(c.x + r * math.cos(s + (t - s) * i / n), c.y + r * math.sin(s + (t - s) * i / n))
               for i in range(n + 1)]
        for p, q in zip(pts, pts[1:]):
            parts.append((p[0], p[1], q[0], q[1])); xs += [p[0], q[0]]; ys += [p[1], q[1]]
if not parts:
    sys.exit("no lines")
x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
w, h = x1 - x0 + 20, y1 - y0 + 20
out = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="%f %f %f %f">' % (x0 - 10, -y1 - 10, w, h)]
out += ['<path d="%s" stroke="black" stroke-width="%f" fill="none"/>' % (
    " ".join("M%f %f L%f %f" % (a, -b, c, -d) for a, b, c, d in parts), max(w, h) / 1500)]
out.append("</svg>")
open(sys.argv[2], "w").write("\n".join(out))
print("%d segments" % len(parts))
'''
    svg = png[:-4] + ".ezdxf.svg"
    r = subprocess.run(["/usr/bin/python3", "-c", script, dxf, svg], capture_output=True,
                       text=True, timeout=60)
    if r.returncode != 0:
        raise g.Failure(f"ezdxf does not read {os.path.basename(dxf)}: {r.stdout}{r.stderr}")
    g.log(f"ezdxf reads {os.path.basename(dxf)}: {r.stdout.strip()}")
    subprocess.run(["rsvg-convert", "-b", "white", "-w", "1400", "-o", png, svg], check=True,
                   timeout=60)


def dxf_lines(path):
    """The LINE entities of a DXF file."""
    with open(path, "rb") as f:
        return f.read().count(b"\n0\r\nLINE\r\n")


def bridges_by_view_menu(env, artifacts, main, tag, geom, folder):
    """View > Show/hide bridges shows the bridges as gaps, on the screen and in the DXF file
    (each line cut at its bridges), with its check mark; F7 hides them again."""
    def export(name):
        path = os.path.join(folder, name)
        ex.export_to(env, artifacts, main, tag, path)
        g.wait_until(name, lambda: os.path.exists(path) or None, 10)
        return dxf_lines(path)
    hidden = export("bridges-hidden.dxf")
    shot = g.screenshot(env, artifacts, f"die-bridges-hidden-{tag}.png")
    knives_hidden = mc.knife_pixels(shot, geom)
    g.menu(env, main, 3, "Down", "Down")  # View: Statusbar, then Show/hide bridges
    g.sync(env)
    g.screenshot(env, artifacts, f"die-view-menu-{tag}.png")
    g.keys(env, "Return")
    g.sync(env)
    shot = g.screenshot(env, artifacts, f"die-bridges-shown-{tag}.png")
    knives_shown = mc.knife_pixels(shot, geom)
    shown = export("bridges-shown.dxf")
    g.menu(env, main, 3, "Down")
    g.sync(env)
    g.screenshot(env, artifacts, f"die-view-menu-checked-{tag}.png")
    g.keys(env, "Escape", "Escape")
    g.sync(env)
    g.activate(env, main, True)
    g.keys(env, "F7")
    g.sync(env)
    again = export("bridges-hidden-again.dxf")
    g.log(f"DXF lines: {hidden} with the bridges hidden, {shown} shown, {again} hidden by F7; "
          f"knife pixels {knives_hidden} hidden, {knives_shown} shown")
    if not shown > hidden or again != hidden:
        raise g.Failure(f"View > Show/hide bridges and F7 do not switch the bridges of the DXF "
                        f"file: {hidden}, {shown}, {again} lines")
    if not knives_shown < knives_hidden:
        raise g.Failure("View > Show/hide bridges shows no gaps in the view")


def save_over(env, artifacts, main, target, tag):
    """Save As over the file already there: the toolkit's dialog and the question of
    replacing it in the program's language; Yes replaces it."""
    g.activate(env, main, True)
    g.keys(env, "ctrl+shift+s")
    dialog = g.wait_dialog(env, main, "the save dialog")
    texts = g.window_texts(env, SAVE_AS[tag], "save dialog")
    g.screenshot(env, artifacts, f"die-save-dialog-{tag}.png")
    # The toolkit's stock buttons show their texts in labels of their own.
    shown = [t for _, t in texts]
    for want in SAVE_DIALOG_BUTTONS[tag]:
        if want not in shown:
            raise g.Failure(f"the save dialog shows no {want!r}: {shown}")
    g.log(f"the save dialog shows {SAVE_DIALOG_BUTTONS[tag]}")
    g.keys(env, "ctrl+a")
    g.type_text(env, target)
    g.settle_screen(env)
    g.keys(env, "Return")
    g.wait_until("the question", lambda: not g.viewable(env, dialog) or None, 10)
    texts = g.check_buttons(env, SAVE_AS[tag], "replace question", YES_NO[tag])
    g.screenshot(env, artifacts, f"die-replace-question-{tag}.png")
    if ("label", REPLACE[tag]) not in texts:
        raise g.Failure(f"the replace question says {texts}")
    before = os.path.getmtime(target)
    g.keys(env, "Return")  # Yes
    g.wait_until("the drawing saved again", lambda: os.path.getmtime(target) != before or None,
                 10)
    g.sync(env)


def export_board(env, artifacts, main, tag, folder, name):
    for ext in ("svg", "dxf"):
        path = os.path.join(folder, f"{name}.{ext}")
        ex.export_to(env, artifacts, main, tag, path)
        g.wait_until(f"{name}.{ext}", lambda: os.path.exists(path) or None, 10)
        if g.modal_windows(env):
            raise g.Failure(f"exporting {name}.{ext} left a window open")
    svg = os.path.join(folder, f"{name}.svg")
    for cmd in (["xmllint", "--noout", svg],
                ["rsvg-convert", "-b", "white", "-w", "1400", "-o",
                 os.path.join(artifacts, f"die-{name}-svg-{tag}.png"), svg]):
        r = subprocess.run(cmd, capture_output=True, text=True, timeout=60)
        if r.returncode != 0:
            raise g.Failure(f"{cmd[0]} does not read {name}.svg: {r.stdout}{r.stderr}")
    render_dxf(os.path.join(folder, f"{name}.dxf"),
               os.path.join(artifacts, f"die-{name}-dxf-{tag}.png"))


def scenario(args, display, env, artifacts):
    program, tag, app, main = g.start_first_drawing(args, env)
    lc.draw_fefco(env, artifacts, main, tag, program, 3, "die-fefco-0201")

    # Laid out: one across and three down, 4 mm gaps.
    lc.lay_out_one_by_three(env, main, tag)
    geom = g.geometry_of(env, main)
    shot = g.screenshot(env, artifacts, f"die-layout-{tag}.png")
    if mc.knife_pixels(shot, geom) < 300:
        raise g.Failure("no laid-out FEFCO 0201")

    # Bridges in every selected line.
    g.keys(env, "ctrl+a")
    g.sync(env)
    dialog_by(env, main, lambda: (die_cut_item(env, main, 0), g.keys(env, "Return")),
              BRIDGE_CAPTION[tag], "bridge dialog")
    g.screenshot(env, artifacts, f"die-bridge-dialog-{tag}.png")
    g.keys(env, "Return")
    lc.closed(env, main, "bridge dialog")
    g.keys(env, "ctrl+shift+a")  # select none, so the bridges show in their colours
    g.sync(env)
    g.screenshot(env, artifacts, f"die-bridges-{tag}.png")
    folder = os.path.join(args.workdir, "user", "boards")
    os.makedirs(folder)
    bridges_by_view_menu(env, artifacts, main, tag, geom, folder)

    # The flat dieboard by Alt+D.
    def alt_d():
        g.activate(env, main, True)
        g.keys(env, "alt+d")
    dialog_by(env, main, alt_d, FLAT_CAPTION[tag], "dieboard dialog")
    g.screenshot(env, artifacts, f"die-flat-dialog-{tag}.png")
    # The machine list holds the built-in presets: the one that takes the layout fills the
    # dialog.
    shown = g.key_list_open(env, "alt+Down")
    g.screenshot(env, artifacts, f"die-flat-machines-{tag}.png")
    g.pick_in_list(env, shown, "Down", "Down", "Down", "Return")  # "Flat platen 1650 x 1200"
    g.screenshot(env, artifacts, f"die-flat-preset-{tag}.png")
    g.keys(env, "Return")
    lc.closed(env, main, "dieboard dialog")
    shot = g.screenshot(env, artifacts, f"die-flat-board-{tag}.png")
    wood = wood_pixels(shot, geom)
    g.log(f"the flat board: {wood} wood pixels")
    if wood < 200:
        raise g.Failure(f"no dieboard in the view ({wood} wood pixels)")

    export_board(env, artifacts, main, tag, folder, "flat")

    # One Undo takes the whole board back.
    g.activate(env, main, True)
    g.keys(env, "ctrl+z")
    g.sync(env)
    shot = g.screenshot(env, artifacts, f"die-flat-undone-{tag}.png")
    if wood_pixels(shot, geom) > wood // 10:
        raise g.Failure("Undo left the board in the view")

    # The rotary dieboard from the menu.
    # A machine was chosen for the flat board: the command asks before it draws again.
    def looked_at():
        g.screenshot(env, artifacts, f"die-rotary-question-{tag}.png")
        # The question names its Cancel button: the box carries it in the program's language.
        g.check_buttons(env, QUESTION_CAPTION[tag], "question", OK_CANCEL[tag])

    rotary = open_rotary(env, main, tag, looked_at)
    # Posilock marks every millimetre on a board 20 m wide: more than any board holds.
    # The flat preset chosen above left the board's width fixed.
    # OK refuses them with a message at once (they took minutes and gigabytes), and the
    # dialog stays; Cancel then leaves the drawing as it was.
    click_at(env, rotary, POSILOCK)
    click_at(env, rotary, POSILOCK_DISTANCE)
    g.keys(env, "ctrl+a")
    g.type_text(env, "1")
    click_at(env, rotary, PLYWOOD_WIDTH)
    g.keys(env, "ctrl+a")
    g.type_text(env, "20000")
    g.keys(env, "Tab")
    g.screenshot(env, artifacts, f"die-rotary-many-marks-{tag}.png")
    g.keys(env, "Return")
    dialog_by(env, main, lambda: None, BAD_DATA_CAPTION[tag], "refusal of the marks")
    g.screenshot(env, artifacts, f"die-rotary-marks-refused-{tag}.png")
    g.keys(env, "Return")
    dialog_by(env, main, lambda: None, ROTARY_CAPTION[tag], "rotary dialog kept open")
    g.keys(env, "Escape")
    lc.closed(env, main, "rotary dieboard dialog")
    shot = g.screenshot(env, artifacts, f"die-rotary-refused-nothing-drawn-{tag}.png")
    if wood_pixels(shot, geom) > 50:
        raise g.Failure("the refused rotary board was drawn")
    open_rotary(env, main, tag)
    g.screenshot(env, artifacts, f"die-rotary-dialog-{tag}.png")
    g.keys(env, "Return")
    lc.closed(env, main, "rotary dieboard dialog")
    shot = g.screenshot(env, artifacts, f"die-rotary-board-{tag}.png")
    wood = wood_pixels(shot, geom)
    g.log(f"the rotary board: {wood} wood pixels")
    if wood < 200:
        raise g.Failure(f"no rotary dieboard in the view ({wood} wood pixels)")
    export_board(env, artifacts, main, tag, folder, "rotary")

    saved = g.save_as(env, main, app, os.path.join(args.workdir, "user", "die.veltra"))
    save_over(env, artifacts, main, saved, tag)
    g.exit_by_menu(env, main, program)


if __name__ == "__main__":
    sys.exit(g.run_check(scenario, "bridges and dieboards", "die-{lang}-failure.png",
                         prefix="veltrano-die-gui-",
                         tools=("xwininfo", "rsvg-convert", "xmllint"), pictures=False,
                         add_arguments=g.database_option, seed_home=g.seed_database,
                         screen=f"{mc.SCREEN[0]}x{mc.SCREEN[1]}"))
