#!/usr/bin/python3
"""Scale, stretch and zero point in the real program under Xvfb, driven as a person would.

    scale_stretch_check.py --program PATH --dump PATH --runtime DIR --artifacts DIR [--polish]

FEFCO 0201 is drawn through its dialog and saved. Ctrl+A selects it, the Scale button of the
transform toolbar asks for a factor (0,5 typed in its dialog) and a click in the middle of the
box scales it about that point; the two-factor Scale button shows its dialog with both fields,
which Esc closes. Alt+Shift+S asks for the stretch vector (20, 0) and two clicks span an area
over the right half of the box: every end inside moves 20 mm to the right. The Stretch
indicated corner button, a click on the box's upper right corner and one up and to the right
move every line end of that corner there (the rubber band shows in a screenshot). The
Set zero point button and the end snap (E) make a corner of the box the origin, and the
drawing stays on the same pixels. After each step the drawing is saved with Ctrl+S and read
back with veltra_dump, which checks the records of layer 0. Screenshots of every step land in
the artifacts.
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui_check as g  # noqa: E402
import model_commands_check as mc  # noqa: E402
from drawing_tools_check import click  # noqa: E402
from export_check import draw_fefco_0201  # noqa: E402

g.TOTAL_BUDGET = 180.0

# Places on the maximised 1280x1024 frame: buttons of the transform toolbar.
SCALE_BUTTON = (70, 228)
SCALE_TWO_BUTTON = (70, 251)
STRETCH_CORNER_BUTTON = (70, 308)
ZERO_POINT_BUTTON = (70, 390)
SCALE_CAPTION = {"en": "Enter scale", "pl": "Podaj skalę"}
STRETCH_CAPTION = {"en": "Enter stretch", "pl": "Podaj rozciągnięcie"}
TOLERANCE = 2e-3  # the dump prints four decimals


def dump(tool, path):
    """The lines, dimension lines and text positions of layer 0, in file order."""
    out = subprocess.run([tool, path], capture_output=True, text=True, timeout=20)
    if out.returncode != 0:
        raise g.Failure(f"veltra_dump could not read the saved drawing: {out.stderr.strip()}")
    layer, rows = None, {"line": [], "arc": [], "dimension": [], "text": []}
    for row in out.stdout.splitlines():
        f = row.split()
        if f[0] == "layer":
            layer = int(f[1])
        elif layer == 0 and f[0] in rows:
            rows[f[0]].append(tuple(map(float, f[2:7 if f[0] != "text" else 4])))
    return rows


def points(rows):
    """Every stored point of the records, in order: line and dimension ends, arc centres,
    text positions."""
    out = []
    for kind in ("line", "dimension"):
        for r in rows[kind]:
            out += [(r[0], r[1]), (r[2], r[3])]
    out += [(a[0], a[1]) for a in rows["arc"]]
    out += [(t[0], t[1]) for t in rows["text"]]
    return out


def save(env, main, path):
    before = os.path.getmtime(path)
    g.activate(env, main, True)
    g.keys(env, "ctrl+s")
    g.wait_until("the drawing to be saved", lambda: os.path.getmtime(path) != before or None, 10)
    g.sync(env)


def green_box(shot, geom):
    """The box of the knife-green pixels in the view."""
    x, y, w, h = geom
    xs, ys = [], []
    for yy in range(y + 110, y + h - 60, 2):
        row = shot.rows[yy]
        for xx in range(x + 120, x + w - 180, 2):
            if row[xx * 3:xx * 3 + 3] == mc.KNIFE_GREEN:
                xs.append(xx)
                ys.append(yy)
    if not xs:
        raise g.Failure("no knife lines in the view")
    return min(xs), min(ys), max(xs), max(ys)


def green_pixels(shot, geom):
    x, y, w, h = geom
    found = set()
    for yy in range(y + 110, y + h - 60):
        row = shot.rows[yy]
        for xx in range(x + 120, x + w - 180):
            if row[xx * 3:xx * 3 + 3] == mc.KNIFE_GREEN:
                found.add((xx, yy))
    return found


def value_dialog(env, main, tag, caption, values, shot):
    """The dialog now open: its caption checked, each field typed, then OK."""
    g.wait_until(f"the {caption} dialog", lambda: g.active_window(env) != main or None, 10)
    g.sync(env)
    dlg = g.active_window(env)
    if g.title_of(env, dlg) != caption:
        raise g.Failure(f"the dialog is titled {g.title_of(env, dlg)!r}, not {caption!r}")
    for value in values:
        g.keys(env, "ctrl+a")
        g.run(["xdotool", "type", "--delay", "40", value], env)
        g.keys(env, "Tab")
        g.sync(env)
    g.screenshot(env, *shot)
    g.keys(env, "Return")
    g.wait_until(f"the {caption} dialog to close", lambda: g.active_window(env) == main or None,
                 10)
    g.sync(env)


def same_count(a, b, what):
    if len(a) != len(b):
        raise g.Failure(f"{what}: {len(b)} records where {len(a)} were")


def scenario(args, display, env, artifacts):
    program, tag, app, main = g.start_first_drawing(args, env)
    env = display.env
    draw_fefco_0201(env, artifacts, main, tag, program)
    geom = g.geometry_of(env, main)

    target = g.save_as(env, main, app, os.path.join(args.workdir, "user", "box.veltra"))
    original = dump(args.dump, target)
    if len(original["line"]) < 10:
        raise g.Failure(f"the generated box has only {len(original['line'])} lines")
    g.log(f"the box holds {len(original['line'])} lines, "
          f"{len(original['dimension'])} dimension lines, {len(original['text'])} texts")

    # Scale by 0,5 about a click in the middle of the box.
    shot = g.screenshot(env, artifacts, f"scale-box-{tag}.png")
    x0, y0, x1, y1 = green_box(shot, geom)
    g.keys(env, "ctrl+a")
    g.sync(env)
    click(env, *SCALE_BUTTON)
    value_dialog(env, main, tag, SCALE_CAPTION[tag], ["0,5"],
                 (artifacts, f"scale-dialog-{tag}.png"))
    click(env, (x0 + x1) // 2, (y0 + y1) // 2)
    g.screenshot(env, artifacts, f"scale-scaled-{tag}.png")
    save(env, main, target)
    scaled = dump(args.dump, target)
    same_count(original["line"], scaled["line"], "scaled lines")
    old, new = points(original), points(scaled)
    # new = P + (old - P) / 2 for one fixed point P: P = 2 new - old.
    fixed = [(2 * n[0] - o[0], 2 * n[1] - o[1]) for o, n in zip(old, new)]
    px, py = fixed[0]
    if any(abs(f[0] - px) > 2 * TOLERANCE or abs(f[1] - py) > 2 * TOLERANCE for f in fixed):
        raise g.Failure("the box was not scaled by 0.5 about one point")
    for o, n in zip(original["line"], scaled["line"]):
        lo, ln = ((o[2] - o[0]) ** 2 + (o[3] - o[1]) ** 2) ** 0.5, \
            ((n[2] - n[0]) ** 2 + (n[3] - n[1]) ** 2) ** 0.5
        if abs(ln - lo / 2) > TOLERANCE:
            raise g.Failure(f"a line of {lo} mm became {ln} mm")
    g.log(f"every point of the box moved halfway to ({px:.2f}, {py:.2f})")

    # The two-factor form of the dialog shows the second field; Esc keeps the factors.
    click(env, *SCALE_TWO_BUTTON)
    g.wait_until("the two-factor scale dialog", lambda: g.active_window(env) != main or None,
                 10)
    g.sync(env)
    dlg = g.active_window(env)
    if g.title_of(env, dlg) != SCALE_CAPTION[tag]:
        raise g.Failure(f"the two-factor dialog is titled {g.title_of(env, dlg)!r}")
    g.screenshot(env, artifacts, f"scale-two-factors-dialog-{tag}.png")
    g.keys(env, "Escape")
    g.wait_until("the two-factor dialog to close",
                 lambda: g.active_window(env) == main or None, 10)

    # Stretch the right half of the box by 20 mm along X (Ctrl+Shift+A deselects first, so
    # the knife lines show their own colour; the stretch does not look at the selection).
    g.activate(env, main, True)
    g.keys(env, "ctrl+shift+a")
    g.sync(env)
    shot = g.screenshot(env, artifacts, f"scale-before-stretch-{tag}.png")
    x0, y0, x1, y1 = green_box(shot, geom)
    g.activate(env, main, True)
    g.keys(env, "alt+shift+s")
    value_dialog(env, main, tag, STRETCH_CAPTION[tag], ["20", "0"],
                 (artifacts, f"scale-stretch-dialog-{tag}.png"))
    click(env, (x0 + x1) // 2 + 3, y0 - 25)
    click(env, x1 + 25, y1 + 25)
    g.screenshot(env, artifacts, f"scale-stretched-{tag}.png")
    save(env, main, target)
    stretched = dump(args.dump, target)
    same_count(scaled["line"], stretched["line"], "stretched lines")
    moved, kept = [], []
    for o, n in zip(points({**scaled, "arc": [], "text": []}),
                    points({**stretched, "arc": [], "text": []})):
        if abs(n[0] - o[0] - 20) <= TOLERANCE and abs(n[1] - o[1]) <= TOLERANCE:
            moved.append(o)
        elif abs(n[0] - o[0]) <= TOLERANCE and abs(n[1] - o[1]) <= TOLERANCE:
            kept.append(o)
        else:
            raise g.Failure(f"the end {o} went to {n}, neither kept nor moved by (20, 0)")
    if not moved or not kept:
        raise g.Failure(f"{len(moved)} ends moved and {len(kept)} stayed")
    # The area was the right part of the box and beyond it: of the box's own lines every
    # end right of the area's left edge moved, every end left of it stayed.
    line_moved = [m for m in moved if m in points({"line": scaled["line"], "dimension": [],
                                                   "arc": [], "text": []})]
    line_kept = [k for k in kept if k in points({"line": scaled["line"], "dimension": [],
                                                 "arc": [], "text": []})]
    if not line_moved or min(m[0] for m in line_moved) <= max(k[0] for k in line_kept):
        raise g.Failure("the ends that moved are not the right part of the box")
    g.log(f"{len(moved)} ends moved 20 mm to the right, {len(kept)} stayed")

    # The box's upper right corner dragged up and to the right: the ends that met there
    # meet at the new point.
    shot = g.screenshot(env, artifacts, f"scale-before-corner-{tag}.png")
    x0, y0, x1, y1 = green_box(shot, geom)
    corner = max(green_pixels(shot, geom), key=lambda q: (q[0] - x0) + (y1 - q[1]))
    click(env, *STRETCH_CORNER_BUTTON)
    click(env, *corner)
    g.run(["xdotool", "mousemove", str(corner[0] + 12), str(corner[1] - 12)], env)
    g.sync(env)
    g.screenshot(env, artifacts, f"scale-corner-band-{tag}.png")
    click(env, corner[0] + 24, corner[1] - 24)
    g.screenshot(env, artifacts, f"scale-corner-{tag}.png")
    save(env, main, target)
    cornered = dump(args.dump, target)
    same_count(stretched["line"], cornered["line"], "lines after the corner")
    old = points({**stretched, "dimension": []})
    new = points({**cornered, "dimension": []})
    changed = [(o, n) for o, n in zip(old, new)
               if abs(o[0] - n[0]) > TOLERANCE or abs(o[1] - n[1]) > TOLERANCE]
    if len(changed) < 2:
        raise g.Failure(f"only {len(changed)} line ends followed the corner")
    k, q = changed[0]
    if any(abs(o[0] - k[0]) > TOLERANCE or abs(o[1] - k[1]) > TOLERANCE or
           abs(n[0] - q[0]) > TOLERANCE or abs(n[1] - q[1]) > TOLERANCE for o, n in changed):
        raise g.Failure(f"the ends that moved did not all meet at one corner: {changed}")
    if not (q[0] > k[0] and q[1] > k[1]):
        raise g.Failure(f"the corner {k} went to {q}, not up and to the right")
    g.log(f"{len(changed)} line ends went from {k} to {q}")
    stretched = cornered

    # The zero point on the box's lower left corner, snapped to the end there.
    before_zero = g.screenshot(env, artifacts, f"scale-before-zero-{tag}.png")
    x0, _, _, y1 = green_box(before_zero, geom)
    green_before = green_pixels(before_zero, geom)
    click(env, *ZERO_POINT_BUTTON)
    g.activate(env, main, True)
    g.keys(env, "e")
    g.sync(env)
    corner = min(green_before, key=lambda q: (q[0] - x0) + (y1 - q[1]))
    click(env, *corner)
    after_zero = g.screenshot(env, artifacts, f"scale-zero-point-{tag}.png")
    green_after = green_pixels(after_zero, geom)
    # Only the dot of the rubber band at the cursor may cover a knife pixel.
    differ = len(green_before ^ green_after)
    if differ > 12:
        raise g.Failure(f"the drawing moved on the screen: {differ} knife pixels changed")
    save(env, main, target)
    zeroed = dump(args.dump, target)
    same_count(stretched["line"], zeroed["line"], "lines after the zero point")
    old, new = points(stretched), points(zeroed)
    dx, dy = old[0][0] - new[0][0], old[0][1] - new[0][1]
    if any(abs(o[0] - n[0] - dx) > TOLERANCE or abs(o[1] - n[1] - dy) > TOLERANCE
           for o, n in zip(old, new)):
        raise g.Failure("the zero point did not shift every record by one vector")
    if not any(abs(n[0]) <= TOLERANCE and abs(n[1]) <= TOLERANCE for n in new):
        raise g.Failure(f"no end of the box lies on the new origin (shift {dx}, {dy})")
    g.log(f"every record moved by ({-dx:.4f}, {-dy:.4f}); a corner is the origin and the "
          f"screen kept its pixels ({differ} knife pixels differ)")

    g.exit_by_menu(env, main, program)


if __name__ == "__main__":
    sys.exit(g.run_check(scenario, "scale, stretch and zero point", "scale-{lang}-failure.png",
                         prefix="veltrano-scale-gui-",
                         add_arguments=g.dump_option))
