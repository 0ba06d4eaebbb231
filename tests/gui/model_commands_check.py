#!/usr/bin/python3
"""The model commands in the real program under Xvfb, driven as a person would.

    model_commands_check.py --program PATH --runtime DIR --artifacts DIR [--polish]

The screen is 1366 x 768, a small laptop's. In both languages the main settings dialog fits it
whole, the long texts of the angle and drawing area buttons take two lines and the rectangle
dialog's anchor marks are whole. English: Alt+F opens the FEFCO dialog, which fits
the screen with its style picture whole and its drop-down lists in their rows; FEFCO 0201 chosen on flute B with 300 x 200 x 150 and OK draw the blank in the
view; the model items of the Edit and Boxmaker menus are enabled; the drawing is saved, closed and reopened, the 3D view shows the
folded box, and OK in the dialog the loaded model filled draws the same blank again; Alt+E shows
the ECMA dialog with its view buttons clear of the picture and its 3D picture. Polish: the
menu items and the two dialogs in Polish. Screenshots of every step land in the artifacts.
Uses the display, program and screenshot helpers of gui_check.py beside this file.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui_check as g  # noqa: E402

g.TOTAL_BUDGET = 170.0

FEFCO_CAPTION = {"en": "Box parameters - FEFCO standard", "pl": "Parametry pudełka - standard FEFCO"}
ECMA_CAPTION = {"en": "Box parameters - ECMA standard", "pl": "Parametry pudełka - standard ECMA"}

KNIFE_GREEN = b"\x00\xff\x00"  # the screen colour of knife lines
SCREEN = (1366, 768)

# Dialog-unit positions at 1.75 x 2 pixels, in the dialogs' client areas (the FEFCO dialog's
# drawn smaller on the small screen: scaled_to).
FEFCO_LAYOUT = (1138, 808)    # 650 x 404
FEFCO_PICTURE = (928, 16)     # 530, 8
FEFCO_VIEW_3D = (1045, 240)   # the radio button at 590, 114
ECMA_MODEL_LIST = (330, 26)   # the list at 157, 8
ECMA_PICTURE = (14, 472)      # 8, 236
ECMA_VIEW_2D = (14, 690, 126, 714)  # the radio button at 8, 345, 64 x 12
ECMA_VIEW_3D = (160, 702)     # the radio button at 80, 345


# The style list, a few pixels inside it, in the dialog's client area (dialog units at 1.75 x 2
# pixels).
MODEL_COMBO = (330, 30)


def focus_style_list(env, wid):
    """A click opens the style list and gives it the focus; Escape closes the list again."""
    g.focus_list(env, wid, *MODEL_COMBO)


def fefco_style_and_sizes(env, dlg, style, sizes=("300", "200", "150")):
    """In the FEFCO dialog: the style picked from its list, then (when sizes are given) flute
    B and the sizes, each in the field after the next."""
    focus_style_list(env, dlg)
    pick(env, style)
    if sizes:
        g.keys(env, "Tab")
        pick(env, 2)  # flute B
        for value in sizes:
            g.keys(env, "Tab")
            type_field(env, value)


def pick(env, index):
    """Picks an item of the focused drop-down list by the keyboard: Home, then Down."""
    g.key_run(env, "Home", *(["Down"] * index))


def type_field(env, text):
    """Tab to the next field (which selects its text) and type over it."""
    g.keys(env, "Tab")
    g.type_text(env, text)


def open_dialog(env, main, accelerator, caption, program):
    g.activate(env, main, True)
    g.keys(env, accelerator)
    # The dialog becomes the active window (a search by name misses Polish captions).
    g.wait_until("the dialog", lambda: g.active_window(env) != main or None, 10)
    g.sync(env)
    wid = g.active_window(env)  # the window that stayed active
    title = g.title_of(env, wid)
    if title != caption:
        raise g.Failure(f"the dialog's caption is {title!r}, not {caption!r}")
    return wid


def confirm_model(env, artifacts, main, dlg, what, checks_shot=None):
    """Enter is OK in a model dialog. The checks may list faults and ask whether to generate
    anyway (OK is the default, answered after the screenshot checks_shot when one is named);
    returns once the dialog (what names it) is closed."""
    g.keys(env, "Return")
    g.sync(env)
    if g.active_window(env) not in (main, dlg):
        if checks_shot:
            g.screenshot(env, artifacts, checks_shot)
        g.keys(env, "Return")
    g.wait_until(f"{what} to close", lambda: g.active_window(env) == main or None, 10)


def close_dialog(env, main):
    g.keys(env, "Escape")
    g.wait_until("the dialog to close", lambda: g.active_window(env) == main or None, 10)


def click(env, wid, point):
    g.run(["xdotool", "mousemove", "--window", wid, str(point[0]), str(point[1]), "click", "1"],
          env)
    g.sync(env)


def client_rect(env, wid):
    """The window's client area on the screen (xwininfo reads it right under a reparenting
    window manager)."""
    out = g.run(["xwininfo", "-id", wid], env).stdout
    values = {}
    for line in out.splitlines():
        key, _, value = line.strip().partition(":")
        values[key] = value.strip()
    return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
            int(values["Width"]), int(values["Height"]))


def check_fits_screen(env, wid, what):
    x, y, w, h = client_rect(env, wid)
    if x < 0 or y < 0 or x + w > SCREEN[0] or y + h > SCREEN[1]:
        raise g.Failure(f"the {what} ({w}x{h} at {x},{y}) does not fit the {SCREEN} screen")
    g.log(f"the {what} fits the screen: {w}x{h} at {x},{y}")
    return x, y


# The small dialogs, in their client areas (dialog units at 1.75 x 2 pixels): the main settings
# dialog's whole size; the angle dialog's "225°   -135°" button (35, 160, 30 x 20); the drawing
# area type's footer button (155, 5, 70 x 25); the rectangle dialog's first anchor mark, a
# radio button without a text, centred at (11 + 5, 100 + 4).
SETTINGS_CLIENT = (735, 708)
ANGLE_225 = (61, 320, 114, 360)
AREA_FOOTER = (271, 10, 394, 60)
RECT_ANCHOR = (28, 208)
RECT_LAYOUT_WIDTH = 275  # 157 dialog units
# The toolbar button of Insert drawing area on the project card on the 1366 x 768 frame.
CARD_AREA_BUTTON = (14, 540)


def text_lines(shot, box):
    """The runs of rows holding dark text inside a button's box (a few pixels in from its frame)."""
    x0, y0, x1, y1 = box
    rows = [any(sum(shot.pixel(x, y)) < 500 for x in range(x0 + 4, x1 - 4))
            for y in range(y0 + 4, y1 - 4)]
    # A line's rows may leave one row without ink (between a dot and its letter).
    lines, blank = 0, 2
    for dark in rows:
        if dark and blank >= 2:
            lines += 1
        blank = 0 if dark else blank + 1
    return lines


def mark_size(shot, centre):
    """The width and height of a radio mark: its ring's pixels around centre."""
    cx, cy = centre
    pts = [(x, y) for y in range(cy - 14, cy + 15) for x in range(cx - 14, cx + 15)
           if sum(shot.pixel(x, y)) < 600]
    if not pts:
        return 0, 0
    return (max(p[0] for p in pts) - min(p[0] for p in pts) + 1,
            max(p[1] for p in pts) - min(p[1] for p in pts) + 1)


def check_small_dialogs(env, artifacts, main, tag):
    """The main settings dialog fits the small screen whole, with nothing to scroll (its OK and
    Cancel in sight); the long texts of multi-line buttons break into two lines instead of being
    cut; a radio button without a text shows its whole round mark."""
    def opened(what, opener, name):
        g.activate(env, main, True)
        opener()
        wid = g.wait_dialog(env, main, what)
        x, y, w, h = client_rect(env, wid)
        shot = g.screenshot(env, artifacts, f"{name}-{tag}.png")
        g.keys(env, "Escape")
        g.wait_closed(env, wid, what)
        return shot, x, y, w, h

    _, x, y, w, h = opened("the main settings", lambda: g.menu(env, main, -4, "Down", "Return"),
                           "small-settings")
    if (w, h) != SETTINGS_CLIENT or y + h > SCREEN[1]:
        raise g.Failure(f"the main settings dialog does not fit the screen whole: {w}x{h} at "
                        f"{x},{y}, its layout is {SETTINGS_CLIENT[0]}x{SETTINGS_CLIENT[1]}")
    buttons = []
    shot, x, y, _, _ = opened("the angle dialog", lambda: g.keys(env, "shift+r"), "small-angle")
    buttons.append(("225°   -135°", shot, x, y, ANGLE_225))
    shot, x, y, _, _ = opened("the drawing area type", lambda: g.run(
        ["xdotool", "mousemove", *map(str, CARD_AREA_BUTTON), "click", "1"], env), "small-area")
    buttons.append(("the footer", shot, x, y, AREA_FOOTER))
    for what, shot, x, y, (x0, y0, x1, y1) in buttons:
        lines = text_lines(shot, (x + x0, y + y0, x + x1, y + y1))
        if lines != 2:
            raise g.Failure(f"the button of {what} shows {lines} lines of text, not 2")
    shot, x, y, w, _ = opened("the rectangle dialog", lambda: g.keys(env, "alt+r"), "small-rect")
    # A layout narrower than its title sits in the middle of a window as wide as the title.
    inset = max(0, (w - RECT_LAYOUT_WIDTH) // 2)
    mw, mh = mark_size(shot, (x + inset + RECT_ANCHOR[0], y + RECT_ANCHOR[1]))
    if mh < 14 or abs(mw - mh) > 1:
        raise g.Failure(f"the rectangle dialog's anchor mark is cut: {mw}x{mh} pixels")
    g.log(f"the main settings fit whole, the long button texts take two lines, the anchor "
          f"mark is {mw}x{mh}")


def scaled_to(env, wid, layout, at):
    """A point of a dialog's layout of layout (width, height) pixels where the window shows it:
    a dialog larger than the screen is drawn smaller, in proportion, to fit it whole."""
    _, _, w, h = client_rect(env, wid)
    scale = min(1.0, w / layout[0], h / layout[1])
    return tuple(int(v * scale) for v in at)


def check_shown_whole(env, wid, caption, layout, what):
    """A dialog of layout (width, height) pixels on the small screen: the window fits the
    screen, keeps the layout's proportions and shows every control whole, without scrolling.
    Returns the window's entries as the barrier lists them (gui_check.shown_places)."""
    _, _, w, h = client_rect(env, wid)
    check_fits_screen(env, wid, what)
    if abs(w / h - layout[0] / layout[1]) > 0.01 or w > layout[0] or h > layout[1]:
        raise g.Failure(f"the {what} is {w}x{h}, not its layout of {layout[0]}x{layout[1]} "
                        f"in proportion")
    return g.check_all_inside(env, caption, what)


def picture_pixels(shot, origin, test):
    """Pixels of the 200 x 200 picture box at origin (screen coordinates) that pass test."""
    n = 0
    for yy in range(origin[1] + 8, origin[1] + 192, 2):
        for xx in range(origin[0] + 8, origin[0] + 192, 2):
            if test(*shot.pixel(xx, yy)):
                n += 1
    return n


def kraft(r, g_, b):
    return r > 100 and r >= b + 30 and g_ >= b


def white_board(r, g_, b):
    return r + g_ + b > 450


def changed_box(a, b, from_x=0, to_y=400):
    """The bounding box of the pixels right of from_x and above to_y (where the menus open, not
    the status bar's help text) that differ between two screenshots, or None."""
    x0, y0, x1, y1 = a.width, a.height, -1, -1
    for y in range(0, min(a.height, b.height, to_y), 2):
        ra, rb = a.rows[y], b.rows[y]
        if ra == rb:
            continue
        for x in range(from_x, a.width, 2):
            if ra[x * 3:x * 3 + 3] != rb[x * 3:x * 3 + 3]:
                x0, x1, y0, y1 = min(x0, x), max(x1, x), min(y0, y), max(y1, y)
    return None if x1 < 0 else (x0, y0, x1 + 2, y1 + 2)


def text_pixels(shot, box):
    """Pixels of enabled (dark) menu text in the box: disabled text is grey, never this dark."""
    if not box:
        return 0
    x0, y0, x1, y1 = box
    counts = shot.colours(x0 + 3, y0 + 3, x1 - 3, y1 - 3)  # inside the popup's border
    return sum(n for c, n in counts.items() if sum(c) < 380)


def check_model_items_enabled(env, artifacts, main, tag):
    """Edit > Standards > Other and Boxmaker open by the keyboard: the FEFCO item of Standards
    shows dark (enabled) text, and so do Forms, the corrugated and the folding-carton samples, the
    three items of Other. A submenu opens by itself when its item is selected."""
    g.menu(env, main, 1, "Down")  # Edit, Standards selected and open
    edit = g.settled_screenshot(env, artifacts, f"menu-edit-{tag}.png")
    g.keys(env, "Right")  # into Standards: FEFCO selected
    standards = g.settled_screenshot(env, artifacts, f"menu-standards-{tag}.png")
    fefco = changed_box(edit, standards)  # the FEFCO row, its selection
    enabled = text_pixels(edit, fefco)
    g.keys(env, "Down", "Down")  # Other, selected and open
    other = g.settled_screenshot(env, artifacts, f"menu-other-{tag}.png")
    box = changed_box(standards, other, fefco[2] if fefco else 0)
    if fefco is None or box is None:
        raise g.Failure("the Standards or the Other submenu did not open")
    # Other's three rows: Forms, the corrugated and the folding-carton samples, all enabled.
    x0, y0, x1, y1 = box
    row = (y1 - y0) // 3
    forms = text_pixels(other, (x0, y0, x1, y0 + row + 3))
    corrugated = text_pixels(other, (x0, y0 + row + 3, x1, y0 + 2 * row - 3))
    folding = text_pixels(other, (x0, y0 + 2 * row - 3, x1, y1))
    g.log(f"dark text: {enabled} on FEFCO {fefco}, {forms} on Forms, {corrugated} on the "
          f"corrugated and {folding} on the folding-carton samples {box}")
    if folding < 20:
        raise g.Failure(f"the enabled folding-carton samples show no dark text ({folding})")
    if enabled < 20:
        raise g.Failure(f"the enabled FEFCO item shows no dark text ({enabled})")
    if forms < 20:
        raise g.Failure(f"the enabled Forms item shows no dark text ({forms})")
    if corrugated < 20:
        raise g.Failure(f"the enabled corrugated samples item shows no dark text ({corrugated})")
    g.keys(env, "Escape", "Escape", "Escape", "Escape")
    g.sync(env)
    g.menu(env, main, 2)  # Boxmaker: FEFCO and the CSV export (boxmaker_check.py runs them)
    g.settled_screenshot(env, artifacts, f"menu-boxmaker-{tag}.png")
    g.keys(env, "Escape", "Escape")


def show_3d(env, artifacts, dlg, view_3d, picture, test, name):
    """Clicks the 3D view button: the picture box shows the folded box."""
    x, y, _, _ = client_rect(env, dlg)
    click(env, dlg, view_3d)
    shot = g.screenshot(env, artifacts, name)
    board = picture_pixels(shot, (x + picture[0], y + picture[1]), test)
    if board < 1500:
        raise g.Failure(f"the 3D view shows no folded box ({board} board pixels)")
    g.log(f"the 3D picture shows the folded box ({board} board pixels)")


def check_ecma(env, artifacts, main, tag, program):
    dlg = open_dialog(env, main, "alt+e", ECMA_CAPTION[tag], program)
    x, y = check_fits_screen(env, dlg, "ECMA dialog")
    shot = g.screenshot(env, artifacts, f"ecma-dialog-{tag}.png")
    # The view buttons are clear of the picture box: their labels on the dialog's ground.
    bx0, by0, bx1, by1 = ECMA_VIEW_2D
    counts = shot.colours(x + bx0, y + by0, x + bx1, y + by1)
    black = g.share(counts, g.BLACK)
    label = sum(n for c, n in counts.items() if 30 < sum(c) < 450)  # the labels' ink
    if black > 0.2 or label < 8:
        raise g.Failure(f"the ECMA view buttons are covered ({black:.0%} black, {label} dark)")
    # The first style of the list, then its folded picture.
    click(env, dlg, ECMA_MODEL_LIST)
    g.keys(env, "Escape")
    pick(env, 0)
    g.sync(env)
    show_3d(env, artifacts, dlg, ECMA_VIEW_3D, ECMA_PICTURE, white_board, f"ecma-3d-{tag}.png")
    close_dialog(env, main)


def knife_pixels(shot, geom):
    x, y, w, h = geom
    counts = shot.colours(x + 120, y + 110, x + w - 180, y + h - 60)
    return counts.get(KNIFE_GREEN, 0)


def scenario(args, display, env, artifacts):
    program, tag, app, main = g.start_first_drawing(args, env)
    g.settled_main_window(display.env, artifacts, f"models-start-{tag}.png", main)
    check_small_dialogs(display.env, artifacts, main, tag)

    # Alt+F: the FEFCO dialog, in the interface language, within the small screen.
    dlg = open_dialog(display.env, main, "alt+f", FEFCO_CAPTION[tag], program)
    check_shown_whole(display.env, dlg, FEFCO_CAPTION[tag], FEFCO_LAYOUT, "FEFCO dialog")
    g.screenshot(display.env, artifacts, f"fefco-dialog-{tag}.png")
    g.check_rows(display.env, FEFCO_CAPTION[tag], "FEFCO dialog")
    if args.polish:
        # FEFCO 0201 from the list, then its folded picture.
        focus_style_list(display.env, dlg)
        pick(display.env, 3)
        g.sync(display.env)
        show_3d(display.env, artifacts, dlg,
                scaled_to(display.env, dlg, FEFCO_LAYOUT, FEFCO_VIEW_3D),
                scaled_to(display.env, dlg, FEFCO_LAYOUT, FEFCO_PICTURE), kraft,
                f"fefco-3d-{tag}.png")
        close_dialog(display.env, main)
        check_ecma(display.env, artifacts, main, tag, program)
        check_model_items_enabled(display.env, artifacts, main, tag)
        g.activate(display.env, main, True)
        g.keys(display.env, "alt+F4")
        code = program.wait_exit(10)
        if code != 0:
            raise g.Failure(f"the program ended with exit code {code}")
        return

    # By the keyboard, in the dialog's tab order from the style list: FEFCO 0201
    # is the fourth code of the sorted list; the closing list is disabled for it, so Tab
    # goes on to the flute (B, the third of F, E, B ...), the thickness and the inner and
    # outer length, width and height.
    focus_style_list(display.env, dlg)
    if g.active_window(display.env) != dlg:
        raise g.Failure("the FEFCO dialog closed while its style list was opened")
    pick(display.env, 3)
    g.keys(display.env, "Tab")
    pick(display.env, 2)
    g.keys(display.env, "Tab")  # to the thickness, which the flute set
    type_field(display.env, "300")  # inner length
    g.keys(display.env, "Tab")  # past the outer length
    type_field(display.env, "200")  # inner width
    g.keys(display.env, "Tab")
    type_field(display.env, "150")  # inner height
    g.screenshot(display.env, artifacts, "fefco-0201-typed.png")
    # Enter is OK, and takes the height still being typed.
    confirm_model(display.env, artifacts, main, dlg, "the FEFCO dialog",
                  "fefco-0201-checks.png")
    g.sync(display.env)
    geom = g.geometry_of(display.env, main)
    shot = g.screenshot(display.env, artifacts, "fefco-0201-drawn.png")
    drawn = knife_pixels(shot, geom)
    if drawn < 500:
        raise g.Failure(f"no FEFCO 0201 blank in the view ({drawn} knife pixels)")
    g.log(f"the blank is drawn ({drawn} knife pixels)")

    # The model items of the menus are enabled, and opening the menus leaves the drawing.
    check_model_items_enabled(display.env, artifacts, main, tag)
    kept = knife_pixels(g.screenshot(display.env, artifacts, "menus-kept.png"), geom)
    if kept != drawn:
        raise g.Failure(f"the drawing changed under the menus ({kept} knife pixels, "
                        f"{drawn} before)")

    # Save, close and reopen the drawing: the blank comes back.
    target = os.path.join(args.workdir, "user", "box0201.veltra")
    g.save_close_reopen(display.env, main, app, target)
    g.sync(display.env)
    shot = g.screenshot(display.env, artifacts, "fefco-0201-reopened.png")
    again = knife_pixels(shot, g.geometry_of(display.env, main))
    if again < 500:
        raise g.Failure(f"the reopened drawing shows no blank ({again} knife pixels)")
    g.log(f"saved and reopened with the blank ({again} knife pixels)")

    # The loaded model is back in its dialog: OK by Enter draws the same blank again.
    dlg = open_dialog(display.env, main, "alt+f", FEFCO_CAPTION[tag], program)
    g.screenshot(display.env, artifacts, "fefco-dialog-reopened.png")
    show_3d(display.env, artifacts, dlg,
            scaled_to(display.env, dlg, FEFCO_LAYOUT, FEFCO_VIEW_3D),
            scaled_to(display.env, dlg, FEFCO_LAYOUT, FEFCO_PICTURE), kraft,
            f"fefco-3d-{tag}.png")
    g.keys(display.env, "Return")
    g.wait_until("the FEFCO dialog to close",
                 lambda: g.active_window(display.env) == main or None, 10)
    g.sync(display.env)
    shot = g.screenshot(display.env, artifacts, "fefco-0201-regenerated.png")
    regenerated = knife_pixels(shot, g.geometry_of(display.env, main))
    if regenerated != again:
        raise g.Failure(f"OK on the reopened model drew another blank ({regenerated} knife "
                        f"pixels, {again} before)")
    # The regeneration marked the drawing modified: save it, so Exit asks nothing.
    g.activate(display.env, main, True)
    g.keys(display.env, "ctrl+s")
    g.sync(display.env)

    # Alt+E: the ECMA dialog.
    check_ecma(display.env, artifacts, main, tag, program)

    g.exit_by_menu(display.env, main, program)


if __name__ == "__main__":
    sys.exit(g.run_check(scenario, "model commands", "models-{lang}-failure.png",
                         prefix="veltrano-models-gui-", tools=("xwininfo",),
                         screen=f"{SCREEN[0]}x{SCREEN[1]}"))
