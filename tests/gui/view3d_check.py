#!/usr/bin/python3
"""View > 3-D in the real program under Xvfb: the folded box beside the drawing.

    view3d_check.py --program PATH --runtime DIR --artifacts DIR [--polish]

Runs twice, on a 1366 x 768 screen and on the default one. FEFCO 0201 at 300 x 200 x 150 is
drawn through its dialog; F9 opens the 3-D window beside the drawing (the drawing's knives
still show on the left, the box in the board's colours on the right); the slider's left end
lays it flat, its middle shows the box half way along the fold's order (the track marked where
each step ends), the play button folds it again to 100 %, a drag turns it; Tab marks a crease, a
click on the mark asks its angle, 45 is typed and the box changes; File > Export > 3-D model
writes it as a glTF binary. Screenshots of every step
land in the artifacts. Uses the helpers of gui_check.py, model_commands_check.py and
layout_check.py beside this file.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui_check as g  # noqa: E402
import layout_check as lc  # noqa: E402
import model_commands_check as mc  # noqa: E402

g.TOTAL_BUDGET = 200.0

# The 3-D window's own colours (view3d/FoldView.cpp): its background, the slider's folded part
# and the crease marked for its angle; the board's two faces (fold/Settings.h) at any light.
BACKGROUND = bytes((0xF4, 0xF6, 0xF8))
FILLED = (0x1E, 0x64, 0xC8)
MARKED = (0xD2, 0x28, 0x28)
INK = (0x2A, 0x34, 0x42)  # the strip's ink: the play button, the knob's frame, the steps' marks
FACES = ((0xC8, 0xA6, 0x7A), (0xED, 0xE3, 0xCF))
STRIP = 36  # the strip of the play button and slider, at the bottom
ANGLE_CAPTION = {"en": "Fold angle", "pl": "Kąt zagięcia"}


def pane_of(shot, geom):
    """The 3-D window's scene in the main window (its background's extent), or None."""
    x, y, w, h = geom
    w, h = min(w, shot.width - x), min(h, shot.height - y)
    xs, ys = [], []
    for yy in range(y, y + h, 4):
        row = shot.rows[yy]
        for xx in range(x, x + w, 4):
            if row[xx * 3:xx * 3 + 3] == BACKGROUND:
                xs.append(xx)
                ys.append(yy)
    if len(xs) < 200:
        return None
    return min(xs), min(ys), max(xs), max(ys)


def board_pixels(shot, pane):
    """Pixels of the board's faces in the pane: a shade of either face's colour."""
    x0, y0, x1, y1 = pane
    n = 0
    for y in range(y0, y1, 2):
        row = shot.rows[y]
        for x in range(x0, x1, 2):
            r, gg, b = row[x * 3:x * 3 + 3]
            for face in FACES:
                f = r / face[0]
                if 0.59 <= f <= 1.01 and abs(gg - f * face[1]) <= 3 and abs(b - f * face[2]) <= 3:
                    n += 1
                    break
    return n


def pixels_of(shot, pane, colour):
    x0, y0, x1, y1 = pane
    return [(x, y) for y in range(y0, y1 + STRIP) for x in range(x0, x1)
            if y < shot.height and shot.pixel(x, y) == colour]


def slider_end(shot, pane):
    """The right end of the slider's folded part, or None when nothing of it shows."""
    filled = pixels_of(shot, (pane[0], pane[3], pane[2], pane[3] + 1), FILLED)
    return max(x for x, _ in filled) if filled else None


def step_marks(shot, pane):
    """The x of each mark on the slider's track where one step of the fold ends and the next
    begins (the knob's frame left out)."""
    filled = pixels_of(shot, (pane[0], pane[3], pane[2], pane[3] + 1), FILLED)
    if not filled:
        return []
    centre = sum(y for _, y in filled) // len(filled)
    knob = max(x for x, _ in filled)
    row = [x for x in range(pane[0] + 50, pane[2]) if shot.pixel(x, centre - 6) == INK]
    return [x for x in row if abs(x - knob) > 8]


def click_at(env, x, y):
    """A left click at x, y of the screen, once the program has handled it."""
    g.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], env)
    g.sync(env)


def scenario(args, display, artifacts):
    program, tag, app, main = g.start_first_drawing(args, display.env)
    env = display.env
    size = f"{display.env.get('VELTRANO_SCREEN', '')}"
    lc.draw_fefco(env, artifacts, main, tag, program, 3, f"view3d-fefco-0201{size}")

    g.keys(env, "F9")
    geom = g.geometry_of(env, main)
    shot = g.screenshot(env, artifacts, f"view3d-open-{tag}{size}.png")
    pane = pane_of(shot, geom)
    if pane is None:
        raise g.Failure("F9 showed no 3-D window")
    g.log(f"the 3-D window's scene: {pane}")
    if pane[0] < geom[0] + geom[2] // 4:
        raise g.Failure(f"the 3-D window does not stand beside the drawing ({pane})")
    knives = mc.knife_pixels(shot, (geom[0], geom[1], pane[0] - geom[0], geom[3]))
    if knives < 100:
        raise g.Failure(f"the drawing is hidden beside the 3-D window ({knives} knife pixels)")
    folded = board_pixels(shot, pane)
    if folded < 300:
        raise g.Failure(f"no folded box in the 3-D window ({folded} board pixels)")
    g.log(f"the box folded: {folded} board pixels, the drawing {knives} knife pixels")

    # The slider's left end: flat, the whole net.
    strip_y = pane[3] + STRIP // 2 + 1
    click_at(env, pane[0] + 56, strip_y)
    flat_shot = g.screenshot(env, artifacts, f"view3d-flat-{tag}{size}.png")
    flat = board_pixels(flat_shot, pane)
    if slider_end(flat_shot, pane) is not None or flat_shot.colours(*pane) == shot.colours(*pane):
        raise g.Failure(f"the slider's end did not lay the net flat ({flat} board pixels)")
    g.log(f"flat: {flat} board pixels")

    # Half way along the slider: the fold's order, a mark on the track where each step ends (the
    # tube first, then the flaps underneath, then those over them: three steps, two marks).
    click_at(env, (pane[0] + 56 + pane[2] - 72) // 2, strip_y)
    half_shot = g.screenshot(env, artifacts, f"view3d-half-{tag}{size}.png")
    half = board_pixels(half_shot, pane)
    if half_shot.colours(*pane) in (flat_shot.colours(*pane), shot.colours(*pane)):
        raise g.Failure(f"half way the box is flat or folded ({half} board pixels)")
    marks = step_marks(half_shot, pane)
    if len(marks) < 2:
        raise g.Failure(f"the slider marks {len(marks)} steps of the fold ({marks})")
    g.log(f"half way: {half} board pixels, the steps marked at {marks}")

    # Play folds it again, to the slider's right end, in about two seconds.
    click_at(env, pane[0] + 25, strip_y)
    shot = g.screenshot_until(env, artifacts, f"view3d-played-{tag}{size}.png",
                              "the play button to fold the box",
                              lambda s: (slider_end(s, pane) or 0) >= pane[2] - 80, 10)
    again = board_pixels(shot, pane)
    g.log(f"played: {again} board pixels")

    # A drag turns it.
    middle = ((pane[0] + pane[2]) // 2, (pane[1] + pane[3]) // 2)
    g.drag(env, middle, (middle[0] + 90, middle[1] + 40))
    turned_shot = g.screenshot(env, artifacts, f"view3d-turned-{tag}{size}.png")
    if turned_shot.colours(*pane) == shot.colours(*pane):
        raise g.Failure("the drag did not turn the box")

    # Tab marks a crease; a click on it asks its angle.
    g.keys(env, "Tab")
    shot = g.screenshot(env, artifacts, f"view3d-marked-{tag}{size}.png")
    marked = pixels_of(shot, pane, MARKED)
    if not marked:
        raise g.Failure("Tab marked no crease")
    mx, my = marked[len(marked) // 2]
    click_at(env, mx, my)
    dlg = g.wait_dialog(env, main, "the fold angle dialog")
    if g.title_of(env, dlg) != ANGLE_CAPTION[tag]:
        raise g.Failure(f"the angle dialog is titled {g.title_of(env, dlg)!r}")
    g.keys(env, "ctrl+a")
    g.type_text(env, "45")
    g.screenshot(env, artifacts, f"view3d-angle-{tag}{size}.png")
    g.keys(env, "Return")
    g.wait_until("the angle dialog to close", lambda: g.active_window(env) == main or None, 10)
    shot = g.screenshot(env, artifacts, f"view3d-angle-set-{tag}{size}.png")
    if shot.colours(*pane) == turned_shot.colours(*pane):
        raise g.Failure("the angle set did not change the box")

    # File > Export > 3-D model... (the seventh item of File, a popup, its second item), from the
    # 3-D window: the box at the slider's fold, as a glTF binary.
    g.menu(env, main, 0, *(["Down"] * 7), "Right", "Down")
    g.screenshot(env, artifacts, f"view3d-export-menu-{tag}{size}.png")
    g.keys(env, "Return")
    dialog = g.wait_dialog(env, main, "the 3-D model's save dialog")
    model = os.path.join(args.workdir, "user", f"box3d{size}.glb")
    g.type_in_file_dialog(env, dialog, model)
    g.wait_until("the 3-D model's file", lambda: os.path.exists(model) or None, 10)
    with open(model, "rb") as f:
        head = f.read(12)
    if not head.startswith(b"glTF"):
        raise g.Failure(f"the 3-D model begins {head!r}")
    g.log(f"exported {model}: {os.path.getsize(model)} bytes")

    # Saved, so that Exit asks nothing.
    g.save_as(env, main, app, os.path.join(args.workdir, "user", "box3d.veltra"))
    g.exit_by_menu(env, main, program)


def main():
    status = 0
    for screen in ("1366x768", None):
        def run(args, display, env, artifacts, screen=screen):
            env["VELTRANO_SCREEN"] = f"-{screen}" if screen else ""
            scenario(args, display, artifacts)
        kwargs = {"screen": screen} if screen else {}
        status = max(status, g.run_check(run, f"the 3-D view{' at ' + screen if screen else ''}",
                                         "view3d-{lang}-failure.png",
                                         prefix="veltrano-view3d-gui-", **kwargs))
    return status


if __name__ == "__main__":
    sys.exit(main())
