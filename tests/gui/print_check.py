#!/usr/bin/python3
"""Printing a FEFCO 0201 in the real program under Xvfb, to a PDF file, and its print preview.

    print_check.py --program PATH --runtime DIR --artifacts DIR [--polish]

A small FEFCO 0201 (40 x 30 x 40, a blank of 164 x 82 mm that fits an A4 page) is drawn
through its dialog. Ctrl+Shift+P (Print 1:1 scale) opens the toolkit's print dialog; its file
printer prints the page to a PDF file, which pdftoppm turns into a picture at 10 pixels per
millimetre: the blank's outer size on paper is its size in the drawing within 0.5 mm. Ctrl+P
(Print) opens the dialog too, and Cancel prints nothing. File > Print preview shows the page in
the preview window, which closes with Escape. Project > Print project card prints the card
template of the language (made by the build) to a PDF file, which is looked at: it shows the
drawing and, in its picture area, the FEFCO 0201's 3-D picture (made by the build) in kraft.
Then a wider FEFCO 0201 (70 x 40 x 40, a blank of 249 x 92 mm, wider than A4 portrait) prints
1:1 on A4 landscape and on A3 landscape, chosen on the print dialog's Page Setup tab: the page is
laid out on that paper, so the blank prints whole, at its size and centred on the sheet; and the
card printed on A4 landscape fills the landscape sheet. Reverse landscape (1:1) and reverse
portrait (the card) print the page of landscape and portrait turned by 180 degrees.
"""

import glob
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui_check as g  # noqa: E402
import model_commands_check as mc  # noqa: E402

g.TOTAL_BUDGET = 400.0

# The blank's outer size in the drawing (its overall dimension lines read 164,00 and 82,00).
BLANK_MM = (164.0, 82.0)
# The wider FEFCO 0201 and its blank: two lengths and two widths with the glue flap and the
# allowances across, the height and a width with the allowances down.
WIDE_BOX = ("70", "40", "40")
WIDE_BLANK_MM = (249.0, 92.0)
# The print dialog's papers below A4 in its list of sizes, up to A3.
A3_ABOVE_A4 = 7
# The print pen of die lines is 7 device pixels at the recorded 300 dpi: the outer edge of the
# ink lies half a pen outside the line on each side.
PEN_MM = 7 * 25.4 / 300


def draw_small_fefco_0201(env, artifacts, main, tag, program, sizes=("40", "30", "40"),
                          shot="print-drawing"):
    dlg = mc.open_dialog(env, main, "alt+f", mc.FEFCO_CAPTION[tag], program)
    mc.fefco_style_and_sizes(env, dlg, 3, sizes)
    g.keys(env, "Tab")
    mc.confirm_model(env, artifacts, main, dlg, "the FEFCO dialog")
    g.sync(env)
    g.screenshot(env, artifacts, f"{shot}-{tag}.png")


PRINT_BUTTON = ("Print", "Wydrukuj")  # the toolkit's print dialog in English and in Polish
PRINTER_COLUMN = ("Printer", "Drukarka")  # the head of its list of printers
# The file printer's output formats, which the dialog shows once that printer is chosen.
FILE_FORMATS = ("PDF", "PostScript", "Postscript", "SVG")


def choose_file_printer(env, dialog):
    """Chooses the print dialog's file printer, the first row of its list of printers, by a
    click on that row, where the barrier lists the list's head; returns once the dialog shows
    the file printer's own options. The dialog may open with no printer chosen, and then Print
    does nothing; a click that did not take is tried again."""
    title = g.title_of(env, dialog)

    def entries():
        return g.shown_places(env).get(title) or []

    def head():
        return next((r for k, t, r in entries() if k == "label" and t in PRINTER_COLUMN), None)

    def chosen():
        return any(k == "button" and t in FILE_FORMATS for k, t, _ in entries()) or None

    hx, hy, _, hh = g.wait_until("the print dialog's list of printers", head, 10)
    for attempt in range(3):
        g.run(["xdotool", "mousemove", "--window", str(dialog), str(hx + 20), str(hy + hh + 16),
               "click", "1"], env)
        try:
            g.wait_until("the file printer to be chosen", chosen, 3)
            return
        except g.Failure:
            if attempt == 2:
                raise


# The print dialog's orientations, in the order of its list.
PORTRAIT, LANDSCAPE, REVERSE_PORTRAIT, REVERSE_LANDSCAPE = range(4)


def choose_paper(env, dialog, artifacts, shot, a3=False, landscape=False, orientation=None):
    """On the print dialog's Page Setup tab (the tab after the printer list's focus), the paper
    size and the orientation are drop-down lists: a click opens each, the keys choose (the
    orientation's list opens on portrait); then Print prints."""
    if orientation is None:
        orientation = LANDSCAPE if landscape else PORTRAIT
    x, y, _, _ = g.geometry_of(env, dialog)
    g.keys(env, "shift+Tab")
    g.keys(env, "Right")
    g.sync(env)
    if a3:
        shown = g.click_list_open(env, None, x + 521, y + 188)
        g.pick_in_list(env, shown, *(["Up"] * A3_ABOVE_A4), "Return")
    if orientation != PORTRAIT:
        shown = g.click_list_open(env, None, x + 521, y + 228)
        g.pick_in_list(env, shown, *(["Down"] * orientation), "Return")
    g.settled_screenshot(env, artifacts, shot)
    # The Print button, where the barrier lists it: the dialog's size and texts follow the
    # system's language.
    title = g.title_of(env, dialog)
    entries = g.wait_until("the print dialog's buttons", lambda: g.shown_places(env).get(title), 10)
    place = next((r for k, t, r in entries if k == "button" and t in PRINT_BUTTON), None)
    if place is None:
        raise g.Failure(f"no Print button in the print dialog {title!r}")
    bx, by, bw, bh = place
    g.run(["xdotool", "mousemove", "--window", str(dialog), str(bx + bw // 2), str(by + bh // 2),
           "click", "1"], env)


def open_print_dialog(env, main, key):
    """The key prints the page into the toolkit's print dialog; its file printer (listed first)
    is chosen by a click on its row."""
    g.activate(env, main, True)
    g.keys(env, key)
    dialog = g.wait_dialog(env, main, "the print dialog")
    choose_file_printer(env, dialog)
    return dialog


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    parts = data.split(maxsplit=4)
    if parts[0] != b"P6":
        raise g.Failure(f"{path} is not a colour PPM picture")
    width, height = int(parts[1]), int(parts[2])
    return width, height, parts[4][: width * height * 3]


def measure_pdf(pdf, artifacts, name, coloured_only=True):
    """The PDF page at 254 dpi (10 pixels per millimetre): its size and the box of the die
    lines' ink (the coloured pixels; the dimension lines print black), or of all ink, in
    millimetres: page width, page height, ink width, ink height, and the centre of all ink's
    box off the page's centre (right and down)."""
    stem = os.path.join(os.path.dirname(pdf), "page")
    subprocess.run(["pdftoppm", "-r", "254", "-singlefile", pdf, stem], check=True, timeout=60)
    subprocess.run(["pdftoppm", "-r", "60", "-png", "-singlefile", pdf,
                    os.path.join(artifacts, name)], check=True, timeout=60)
    width, height, rgb = read_ppm(stem + ".ppm")
    os.remove(stem + ".ppm")
    # The coloured ink's box, and all ink's (the dimension lines widen the layer's box too).
    x0, y0, x1, y1 = width, height, -1, -1
    a0, b0, a1, b1 = width, height, -1, -1
    for y in range(height):
        row = rgb[y * width * 3:(y + 1) * width * 3]
        for x in range(0, width * 3, 3):
            r, gr, b = row[x], row[x + 1], row[x + 2]
            if min(r, gr, b) > 200:
                continue
            px = x // 3
            a0, a1 = min(a0, px), max(a1, px)
            b0, b1 = min(b0, y), max(b1, y)
            if not coloured_only or max(r, gr, b) - min(r, gr, b) > 80:
                x0, x1 = min(x0, px), max(x1, px)
                y0, y1 = min(y0, y), max(y1, y)
    if x1 < 0:
        raise g.Failure("the printed page shows no die line")
    off_x = ((a0 + a1 + 1) / 2 - width / 2) / 10.0
    off_y = ((b0 + b1 + 1) / 2 - height / 2) / 10.0
    return (width / 10.0, height / 10.0, (x1 + 1 - x0) / 10.0, (y1 + 1 - y0) / 10.0, off_x,
            off_y)


def grey_page(pdf, dpi=60):
    """The PDF page as grey pixels: width, height, bytes row by row."""
    stem = os.path.join(os.path.dirname(pdf), "grey")
    subprocess.run(["pdftoppm", "-r", str(dpi), "-gray", "-singlefile", pdf, stem], check=True,
                   timeout=60)
    with open(stem + ".pgm", "rb") as f:
        data = f.read()
    os.remove(stem + ".pgm")
    parts = data.split(maxsplit=4)
    if parts[0] != b"P5":
        raise g.Failure(f"{pdf} gave no grey picture")
    width, height = int(parts[1]), int(parts[2])
    return width, height, parts[4][: width * height]


def unmatched_ink(a, b):
    """The share of a's ink (dark pixels) that b has no ink at or next to, either way round:
    0 for the same page, a pixel's shift of rounding allowed."""
    (w, h, pa), (wb, hb, pb) = a, b
    if (w, h) != (wb, hb):
        return 1.0
    dark_b = bytearray(w * h)
    for i, v in enumerate(pb):
        if v < 128:
            dark_b[i] = 1

    def near(buf, x, y):
        for yy in range(max(0, y - 1), min(h, y + 2)):
            row = yy * w
            for xx in range(max(0, x - 1), min(w, x + 2)):
                if buf[row + xx]:
                    return True
        return False

    ink = missing = 0
    for y in range(h):
        for x in range(w):
            if pa[y * w + x] < 128:
                ink += 1
                if not near(dark_b, x, y):
                    missing += 1
    return missing / ink if ink else 1.0


def turned(page):
    """The grey page turned by 180 degrees."""
    w, h, pixels = page
    return w, h, bytes(reversed(pixels))


def check_turned(plain, reverse, what):
    """The reverse page is the plain one turned by 180 degrees (and not the plain one as it
    stands)."""
    off = max(unmatched_ink(reverse, turned(plain)), unmatched_ink(turned(plain), reverse))
    same = max(unmatched_ink(reverse, plain), unmatched_ink(plain, reverse))
    g.log(f"{what}: {off:.3f} of the ink off the turned page, {same:.3f} off the plain one")
    # The pictures on the page are resampled where they land, which moves a few of their pixels.
    if off > 0.05:
        raise g.Failure(f"the {what} in reverse orientation is not the plain page turned by 180 "
                        f"degrees: {off:.1%} of its ink lies elsewhere")


def check_page(page_w, page_h, paper):
    if abs(page_w - paper[0]) > 1 or abs(page_h - paper[1]) > 1:
        raise g.Failure(f"the printed page is {page_w} x {page_h} mm, not {paper[0]} x "
                        f"{paper[1]}")


def check_blank(w, h, off_x, off_y, blank):
    """The blank at its size, whole, with the layer's box (its dimension lines too) centred on
    the sheet."""
    for got, want, what in ((w, blank[0], "width"), (h, blank[1], "height")):
        if abs(got - PEN_MM - want) > 0.5:
            raise g.Failure(f"the printed blank's {what} is {got - PEN_MM:.2f} mm, not {want}")
    if abs(off_x) > 1.0 or abs(off_y) > 1.0:
        raise g.Failure(f"the printed blank lies {off_x:.1f} mm right and {off_y:.1f} mm down "
                        "of the sheet's centre")


def written_pdf(workdir):
    """The PDF file the file printer wrote, once it is whole."""
    found = glob.glob(os.path.join(workdir, "**", "*.pdf"), recursive=True)
    if found and os.path.getsize(found[0]) > 0:
        with open(found[0], "rb") as f:
            if f.read().rstrip().endswith(b"%%EOF"):
                return found[0]
    return None


def print_true_scale(env, artifacts, main, workdir, tag):
    dialog = open_print_dialog(env, main, "ctrl+shift+p")
    g.settled_screenshot(env, artifacts, f"print-dialog-true-scale-{tag}.png")
    # Enter on the chosen printer prints.
    g.keys(env, "Return")
    g.wait_closed(env, dialog, "the print dialog")

    pdf = g.wait_until("the printed PDF file", lambda: written_pdf(workdir), 20)
    page_w, page_h, w, h, off_x, off_y = measure_pdf(pdf, artifacts,
                                                     f"print-true-scale-pdf-{tag}")
    g.log(f"page {page_w} x {page_h} mm, blank ink {w} x {h} mm, off {off_x}, {off_y}")
    check_page(page_w, page_h, (210, 297))
    check_blank(w, h, off_x, off_y, BLANK_MM)
    os.remove(pdf)


def print_true_scale_on(env, artifacts, main, workdir, tag, name, paper, a3,
                        orientation=LANDSCAPE):
    """Print 1:1 on the paper chosen in the print dialog, landscape (or reverse landscape): the
    wide blank whole. Returns the printed page in grey."""
    dialog = open_print_dialog(env, main, "ctrl+shift+p")
    choose_paper(env, dialog, artifacts, f"print-dialog-{name}-{tag}.png", a3=a3,
                 orientation=orientation)
    g.wait_closed(env, dialog, "the print dialog")
    pdf = g.wait_until("the printed PDF file", lambda: written_pdf(workdir), 20)
    page_w, page_h, w, h, off_x, off_y = measure_pdf(pdf, artifacts, f"print-{name}-pdf-{tag}")
    g.log(f"{name}: page {page_w} x {page_h} mm, blank ink {w} x {h} mm, off {off_x}, {off_y}")
    page = grey_page(pdf)
    os.remove(pdf)
    check_page(page_w, page_h, paper)
    check_blank(w, h, off_x, off_y, WIDE_BLANK_MM)
    return page


def open_card_print(env, main, workdir, tag):
    """Project > Print project card (Alt+Shift+P) with the card template of the language chosen
    in the file dialog; returns the print dialog that follows."""
    name = "ProjectCard_01_PL.veltra" if tag == "pl" else "ProjectCard_01_EN.veltra"
    template = os.path.join(workdir, "home", "Database", "ProjCards", name)
    g.activate(env, main, True)
    g.keys(env, "alt+shift+p")
    chooser = g.wait_dialog(env, main, "the card template dialog")
    g.type_in_file_dialog(env, chooser, template)
    return g.wait_dialog(env, main, "the print dialog of the card")


def print_card_landscape(env, artifacts, main, workdir, tag):
    """The card on A4 landscape is laid out on the landscape sheet: it spans nearly its width,
    centred."""
    dialog = open_card_print(env, main, workdir, tag)
    choose_file_printer(env, dialog)
    choose_paper(env, dialog, artifacts, f"print-dialog-card-landscape-{tag}.png",
                 landscape=True)
    g.wait_closed(env, dialog, "the print dialog")
    pdf = g.wait_until("the printed card", lambda: written_pdf(workdir), 20)
    page_w, page_h, w, h, off_x, off_y = measure_pdf(pdf, artifacts,
                                                     f"print-card-landscape-pdf-{tag}",
                                                     coloured_only=False)
    g.log(f"card: page {page_w} x {page_h} mm, ink {w} x {h} mm, off {off_x}, {off_y}")
    os.remove(pdf)
    check_page(page_w, page_h, (297, 210))
    # The 287 x 200 mm template fills the sheet less a millimetre, by its width.
    if w < 285 or abs(off_x) > 2 or abs(off_y) > 2:
        raise g.Failure(f"the card prints {w} x {h} mm, {off_x} mm right and {off_y} mm down "
                        "of the centre of the A4 landscape sheet")


def print_card(env, artifacts, main, workdir, tag):
    """Project > Print project card (Alt+Shift+P): the card template of the language, chosen
    in the file dialog, printed to a PDF file with the drawing in its area and the footer.
    Returns the printed card in grey."""
    dialog = open_card_print(env, main, workdir, tag)
    rows, page = print_page_to_pdf(env, dialog, workdir, artifacts, f"print-card-pdf-{tag}")
    coloured = sum(1 for row in rows for i in range(0, len(row), 3)
                   if max(row[i:i + 3]) - min(row[i:i + 3]) > 80)
    if coloured < 200:
        raise g.Failure("the printed card shows no drawing")
    if kraft_pixels(rows) < 1500:
        raise g.Failure("the printed card shows no 3-D picture of the FEFCO 0201")
    return page


def print_card_reverse(env, artifacts, main, workdir, tag, plain):
    """The card on A4 reverse portrait is the portrait card turned by 180 degrees."""
    dialog = open_card_print(env, main, workdir, tag)
    choose_file_printer(env, dialog)
    choose_paper(env, dialog, artifacts, f"print-dialog-card-reverse-{tag}.png",
                 orientation=REVERSE_PORTRAIT)
    g.wait_closed(env, dialog, "the print dialog")
    pdf = g.wait_until("the printed card", lambda: written_pdf(workdir), 20)
    subprocess.run(["pdftoppm", "-r", "60", "-png", "-singlefile", pdf,
                    os.path.join(artifacts, f"print-card-reverse-pdf-{tag}")], check=True,
                   timeout=60)
    page = grey_page(pdf)
    os.remove(pdf)
    check_turned(plain, page, "card")


def kraft_pixels(rows):
    """The pixels of the kraft faces of a corrugated 3-D picture (shades of C8 9A 62)."""
    count = 0
    for row in rows:
        for i in range(0, len(row), 3):
            r, gr, b = row[i], row[i + 1], row[i + 2]
            if r > 60 and r - b > 40 and 0.68 < gr / r < 0.84 and 0.4 < b / r < 0.58:
                count += 1
    return count


def print_page_to_pdf(env, dialog, workdir, artifacts, name):
    """The print dialog's file printer (its first row) prints the page to a PDF file, which
    becomes the PNG picture `name` in the artifacts; its rows of RGB bytes."""
    choose_file_printer(env, dialog)
    g.keys(env, "Return")
    g.wait_closed(env, dialog, "the print dialog")
    pdf = g.wait_until(f"the printed {name}", lambda: written_pdf(workdir), 20)
    picture = os.path.join(artifacts, name)
    subprocess.run(["pdftoppm", "-r", "60", "-png", "-singlefile", pdf, picture], check=True,
                   timeout=60)
    page = grey_page(pdf)
    os.remove(pdf)
    return g.read_png(picture + ".png")[2], page


def cancel_print(env, artifacts, main, tag):
    dialog = open_print_dialog(env, main, "ctrl+p")
    g.keys(env, "Escape")
    g.wait_closed(env, dialog, "the print dialog")
    if g.modal_windows(env):
        raise g.Failure("the cancelled print dialog left a window open")


def show_preview(env, artifacts, main, tag, program):
    """File > Print preview, the tenth item of the File menu (after the Export popup, New based
    on file and Print...)."""
    g.menu(env, main, 0)
    g.settled_screenshot(env, artifacts, f"print-file-menu-{tag}.png")
    for _ in range(10):
        g.keys(env, "Down")
    g.keys(env, "Return")
    # The preview window is named after the drawing.
    preview = g.find_window(env, "^Veltrano1$", program)
    g.activate(env, preview, True)
    g.sync(env)
    shot = g.settled_screenshot(env, artifacts, f"print-preview-{tag}.png")
    x, y, w, h = g.geometry_of(env, preview)
    coloured = sum(1 for py in range(y + 70, y + h - 30, 2) for px in range(x, x + w, 2)
                   if max(shot.pixel(px, py)) - min(shot.pixel(px, py)) > 80)
    if coloured < 100:
        raise g.Failure("the print preview shows no die line")
    g.keys(env, "Escape")
    g.wait_until("the print preview to close", lambda: not g.viewable(env, preview) or None, 10)
    g.sync(env)


def scenario(args, display, env, artifacts):
    program, tag, app, main = g.start_first_drawing(args, env)
    draw_small_fefco_0201(env, artifacts, main, tag, program)
    print_true_scale(env, artifacts, main, args.workdir, tag)
    card = print_card(env, artifacts, main, args.workdir, tag)
    print_card_reverse(env, artifacts, main, args.workdir, tag, card)
    cancel_print(env, artifacts, main, tag)
    draw_small_fefco_0201(env, artifacts, main, tag, program, WIDE_BOX, "print-wide-drawing")
    landscape = print_true_scale_on(env, artifacts, main, args.workdir, tag, "a4-landscape",
                                    (297, 210), False)
    reverse = print_true_scale_on(env, artifacts, main, args.workdir, tag,
                                  "a4-reverse-landscape", (297, 210), False, REVERSE_LANDSCAPE)
    check_turned(landscape, reverse, "1:1 page")
    print_true_scale_on(env, artifacts, main, args.workdir, tag, "a3-landscape", (420, 297),
                        True)
    print_card_landscape(env, artifacts, main, args.workdir, tag)
    show_preview(env, artifacts, main, tag, program)
    # Saved, so that Exit asks nothing.
    g.save_as(env, main, app, os.path.join(args.workdir, "user", "plan.veltra"))
    g.exit_by_menu(env, main, program)


def seed_home(args, home):
    """The card templates, the models' 3-D pictures and the logo the build made beside the
    program."""
    made = os.path.join(os.path.dirname(args.program), "Database")
    for folder in ("ProjCards", "Pictures"):
        if os.path.isdir(os.path.join(made, folder)):
            shutil.copytree(os.path.join(made, folder), os.path.join(home, "Database", folder),
                            dirs_exist_ok=True)
    if os.path.isfile(os.path.join(made, "logo.bmp")):
        shutil.copy(os.path.join(made, "logo.bmp"), os.path.join(home, "Database", "logo.bmp"))


if __name__ == "__main__":
    sys.exit(g.run_check(scenario, "print", "print-{lang}-failure.png", seed_home=seed_home,
                         prefix="veltrano-print-gui-", tools=("xwininfo", "pdftoppm"),
                         screen=f"{mc.SCREEN[0]}x{mc.SCREEN[1]}"))
