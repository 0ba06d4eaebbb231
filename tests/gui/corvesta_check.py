#!/usr/bin/python3
"""Corvesta as its user meets it, in the real program under Xvfb.

    corvesta_check.py --program PATH --runtime DIR --artifacts DIR [--polish]

The box sizes typed field by field (Tab commits each) draw the load on the pallet; the
separators switched on draw their sheets; packing in packs on, a negative count of boxes in a
pack is refused with the field's message; the pack dialog is opened, its
box typed (the pack is drawn, its swap buttons show their arrows) and cancelled, which changes nothing, then opened again and
accepted, which loads the pallet with the pack; the calculation is saved through the file
dialog (the title names the file), a field is changed, and the file opened again brings every
field back (saved once more, the two files are the same bytes); the card is printed to a PDF
file through the print dialog and the file's first page turned into a PNG; the About box
opens with its logo and a click closes it; a box length changed, Esc asks whether to save the
calculation (Yes / No / Cancel, in the program's language), the question cancelled keeps the
program and No ends it; the program is started again and opens the file with every field (saved
again, the same bytes), and Esc ends it at once. The pack dialog opened again after Cancel shows
no picture over its empty fields and refuses -5 layers in the program's language. Screenshots
of every step land in the artifacts.
Uses the display, program and screenshot helpers of gui_check.py beside this file.
"""

import glob
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui_check as g  # noqa: E402

g.TOTAL_BUDGET = 190.0

# Dialog units to client pixels, as the platform converts them.
def dlu(x, y):
    return int(x * 1.75 + 0.5), int(y * 2.0 + 0.5)

# Centres of controls of the main dialog's template, in dialog units.
USE_SEPARATORS = (36, 258)
SAVE = (240, 366)
OPEN = (240, 396)
ABOUT = (138, 396)
PRINT = (48, 396)
PACKING = (231, 96)
ARRANGE = (231, 150)
BOXES_PER_PACK = (144, 146)
# The pack dialog's layer count, OK and Cancel, and its picture's rows in client pixels.
PACK_LAYERS = (146, 76)
PACK_OK = (359, 371)
PACK_CANCEL = (415, 371)
PACK_PICTURE_ROWS = (512, 712)
# The pack dialog's three swap buttons (length and width, width and height, length and height)
# in its layout's pixels: left, top, right, bottom of each.
PACK_LAYOUT = (788, 768)  # 450 x 384
SWAP_BUTTONS = {"length-width": (304, 34, 325, 94), "width-height": (329, 66, 350, 126),
                "length-height": (353, 34, 374, 126)}
# The top face of a unit of the load.
LOAD_TOP = bytes((223, 216, 206))
# The About box's logo: its place in client pixels, and the kraft of its cartons.
LOGO_AREA = (275, 22, 401, 104)
LOGO_KRAFT = (bytes((200, 155, 94)), bytes((232, 196, 140)))
POSITIVE_INTEGER = {"en": "Enter a positive integer.", "pl": "Podaj dodatnią liczbę całkowitą."}
# The question before a changed calculation is lost, and its buttons (as the main program asks).
SAVE_CHANGES = {"en": "Save changes to {}?", "pl": "Czy zapisać zmiany w {}?"}
SAVE_BUTTONS = {"en": ["Yes", "No", "Cancel"], "pl": ["Tak", "Nie", "Anuluj"]}


def client_area(env, wid):
    """The window's client area on the screen: left, top, width, height."""
    out = g.run(["xwininfo", "-id", wid], env).stdout
    values = dict(line.strip().split(":", 1) for line in out.splitlines() if ":" in line)
    return tuple(int(values[k]) for k in ("Absolute upper-left X", "Absolute upper-left Y",
                                          "Width", "Height"))


def client_origin(env, wid):
    return client_area(env, wid)[:2]


def click(env, wid, at):
    x0, y0 = client_origin(env, wid)
    x, y = dlu(*at)
    g.run(["xdotool", "mousemove", str(x0 + x), str(y0 + y), "click", "1"], env)
    g.sync(env)


def draw_area(shot, geom):
    x, y, w, h = geom
    return shot.colours(x + w // 2, y, x + w, y + h, step=2)


def pack_picture(shot, env, dialog):
    """The colours of the pack dialog's picture on the screen."""
    x, y, w, _ = g.geometry_of(env, dialog)
    return shot.colours(x + 12, y + PACK_PICTURE_ROWS[0], x + w - 12, y + PACK_PICTURE_ROWS[1],
                        step=2)


def check_swap_pictures(env, shot, dialog):
    """Each swap button of the pack dialog on the screenshot shows its arrow (dark pixels
    inside its frame, whose light face and edges are no darker than 198 a channel), at
    whatever scale the dialog is drawn."""
    cx, cy, cw, ch = client_area(env, dialog)
    scale = min(1.0, cw / PACK_LAYOUT[0], ch / PACK_LAYOUT[1])
    for name, (left, top, right, bottom) in SWAP_BUTTONS.items():
        x0, x1 = (cx + int(v * scale) for v in (left, right))
        y0, y1 = (cy + int(v * scale) for v in (top, bottom))
        dark = sum(1 for y in range(y0 + 4, y1 - 4) for x in range(x0 + 3, x1 - 3)
                   if sum(shot.pixel(x, y)) < 450)
        if dark < 10:
            raise Failure(f"the pack dialog's {name} button shows no picture "
                          f"(drawn at {scale:.3f})")


def message_text(env, box, what):
    """The labels of the message box shown over the program."""
    title = g.title_of(env, box)
    return [t for k, t in g.window_texts(env, title, what) if k == "label"]


def click_button(env, box, text, what):
    """Clicks the button of the shown window box that shows text, where the barrier lists it."""
    title = g.title_of(env, box)
    entries = g.wait_until(what, lambda: g.shown_places(env).get(title), 10)
    place = next((r for k, t, r in entries if k == "button" and t == text), None)
    if place is None:
        raise Failure(f"{what} has no button {text!r}")
    bx, by, bw, bh = place
    g.run(["xdotool", "mousemove", "--window", str(box), str(bx + bw // 2), str(by + bh // 2),
           "click", "1"], env)


def pack_dialog(env, artifacts, main, lang, accept, after_cancel=False):
    """Opens the pack dialog over the main window, types a box of 200 x 150 x 100 in two
    layers, checks that the pack is drawn, and closes it with OK or Cancel. Opened again after
    Cancel, its fields hold nothing yet and its picture shows nothing, and a layer count of -5
    is refused in the program's language."""
    click(env, main, ARRANGE)
    dialog = g.wait_dialog(env, main, "the pack dialog")
    if after_cancel:
        shot = g.settled_screenshot(env, artifacts, f"corvesta-{lang}-pack-reopened.png")
        # The picture's own area in client pixels, inside its edges: the dialog's face alone.
        cx, cy, cw, _ = client_area(env, dialog)
        area = shot.colours(cx + 16, cy + PACK_PICTURE_ROWS[0] + 8, cx + cw - 16,
                            cy + PACK_PICTURE_ROWS[1] - 8, step=2)
        if len(area) > 1:
            raise Failure("the pack dialog opened again after Cancel shows the cancelled "
                          "carton's picture over its empty fields")
        click(env, dialog, PACK_LAYERS)
        g.keys(env, "ctrl+a", "minus")
        g.type_text(env, "5")
        g.keys(env, "Tab")
        refusal = g.wait_dialog(env, dialog, "the message on -5 layers in the pack dialog")
        g.screenshot(env, artifacts, f"corvesta-{lang}-pack-negative-layers.png")
        texts = message_text(env, refusal, "the message on -5 layers")
        if POSITIVE_INTEGER[lang] not in texts:
            raise Failure(f"the pack dialog refuses -5 layers with {texts}, not "
                          f"{POSITIVE_INTEGER[lang]!r}")
        g.keys(env, "Return")
        g.wait_closed(env, refusal, "the message on -5 layers")
        g.log("the reopened pack dialog shows no picture and refuses -5 layers in its language")
        # The refused field has the focus with its text chosen: a count, then the box length.
        g.type_text(env, "2")
        click(env, dialog, (146, 24))
        g.keys(env, "ctrl+a")
    # The focus starts in the box length.
    for size in ("200", "150", "100"):
        g.type_text(env, size)
        g.keys(env, "Tab")
    click(env, dialog, PACK_LAYERS)
    g.keys(env, "ctrl+a")
    g.type_text(env, "2")
    g.keys(env, "Tab")
    name = f"corvesta-{lang}-pack-{'ok' if accept else 'cancel'}.png"
    shot = g.settled_screenshot(env, artifacts, name)
    if len(pack_picture(shot, env, dialog)) < 4:
        raise Failure("the pack dialog draws no pack")
    check_swap_pictures(env, shot, dialog)
    click(env, dialog, PACK_OK if accept else PACK_CANCEL)
    g.wait_closed(env, dialog, "the pack dialog")


def print_card(env, args, artifacts, main, lang):
    """Prints the card through the print dialog to a PDF file and turns its first page into a
    PNG in the artifacts."""
    click(env, main, PRINT)
    dialog = g.wait_dialog(env, main, "the print dialog")
    # The file printer is listed first: a click on its row chooses it; its file is
    # output.pdf (in Polish dane-wyjściowe.pdf) in the program's working folder. The Print
    # button is in the lower right.
    x, y, w, h = client_area(env, dialog)
    g.run(["xdotool", "mousemove", str(x + 80), str(y + 85), "click", "1"], env)
    g.settled_screenshot(env, artifacts, f"corvesta-{lang}-print-dialog.png")
    g.run(["xdotool", "mousemove", str(x + w - 60), str(y + h - 32), "click", "1"], env)
    g.wait_closed(env, dialog, "the print dialog")

    def printed():
        found = [p for p in glob.glob(os.path.join(args.workdir, "**", "*.pdf"), recursive=True)
                 if os.path.getsize(p) > 0]
        return found[0] if found else None
    pdf = g.wait_until("the printed PDF file", printed, 20)
    stem = os.path.join(artifacts, f"corvesta-{lang}-card")
    subprocess.run(["pdftoppm", "-r", "60", "-png", "-singlefile", pdf, stem], check=True,
                   timeout=30)
    shutil.copy(pdf, stem + ".pdf")
    page = g.Shot(stem + ".png")
    if g.share(page.colours(0, 0, page.width, page.height, step=2), bytes((255, 255, 255))) > 0.995:
        raise Failure("the printed card is blank")
    g.log(f"the card printed to {pdf}")


def seed_cards(args, home):
    """The card templates and logo the build wrote into the program folder's database."""
    built = os.path.join(os.path.dirname(args.program), "Database")
    shutil.copytree(os.path.join(built, "ProjCards"), os.path.join(home, "Database", "ProjCards"),
                    dirs_exist_ok=True)
    shutil.copy(os.path.join(built, "logo.bmp"), os.path.join(home, "Database", "logo.bmp"))


def open_calculation(env, artifacts, main, path, what, shot_name):
    """Opens the calculation by the Open button and returns the screen once its title shows."""
    click(env, main, OPEN)
    dialog = g.wait_dialog(env, main, what)
    g.type_in_file_dialog(env, dialog, path)
    g.wait_title(env, main, f"Corvesta - [{os.path.basename(path)}]")
    return g.screenshot(env, artifacts, shot_name)


def save_again(env, main, path, first, what, failure):
    """Saves the calculation under another name; the file must be the first one byte for byte."""
    click(env, main, SAVE)
    dialog = g.wait_dialog(env, main, what)
    g.type_in_file_dialog(env, dialog, path)
    g.wait_title(env, main, f"Corvesta - [{os.path.basename(path)}]")
    with open(first, "rb") as a, open(path, "rb") as b:
        if a.read() != b.read():
            raise Failure(failure)


def scenario(args, display, env, artifacts):
    lang = "pl" if args.polish else "en"
    program = g.Program(args.program, env, args.workdir)
    main = g.find_window(env, "Corvesta", program)
    g.activate(env, main, True)
    geom = g.geometry_of(env, main)
    empty = g.screenshot(env, artifacts, f"corvesta-{lang}-start.png")
    if g.share(draw_area(empty, geom), LOAD_TOP) > 0:
        raise Failure("a load is drawn before any box size was typed")

    # The focus starts in the customer field; the box sizes follow three fields on.
    g.type_text(env, "Kowalski")
    g.keys(env, "Tab", "Tab", "Tab", "Tab")
    for size in ("400", "300", "200"):
        g.type_text(env, size)
        g.keys(env, "Tab")
    loaded = g.screenshot(env, artifacts, f"corvesta-{lang}-load.png")
    if g.share(draw_area(loaded, geom), LOAD_TOP) < 0.02:
        raise Failure("the typed box sizes drew no load")
    g.log("the load is drawn")

    click(env, main, USE_SEPARATORS)
    separated = g.screenshot(env, artifacts, f"corvesta-{lang}-separators.png")
    if separated.colours(*geom[:2], geom[0] + geom[2], geom[1] + geom[3]) == \
            loaded.colours(*geom[:2], geom[0] + geom[2], geom[1] + geom[3]):
        raise Failure("switching the separators on changed nothing")

    # Packing in packs: a negative count of boxes in a pack is refused with the field's
    # message (it was read as 4294967291); the pack dialog cancelled changes nothing,
    # accepted loads the pack.
    click(env, main, PACKING)
    click(env, main, BOXES_PER_PACK)
    g.keys(env, "ctrl+a", "minus")
    g.type_text(env, "5")
    g.keys(env, "Tab")
    refusal = g.wait_dialog(env, main, f"the message {POSITIVE_INTEGER[lang]!r} on -5 boxes a pack")
    g.screenshot(env, artifacts, f"corvesta-{lang}-negative-count.png")
    g.keys(env, "Return")
    g.wait_closed(env, refusal, "the message on a negative count")
    g.activate(env, main, True)
    before = g.settled_screenshot(env, artifacts, f"corvesta-{lang}-packing.png")
    pack_dialog(env, artifacts, main, lang, accept=False)
    g.activate(env, main, True)
    after = g.screenshot(env, artifacts, f"corvesta-{lang}-pack-cancelled.png")
    if draw_area(after, geom) != draw_area(before, geom):
        raise Failure("a cancelled pack dialog changed the load")
    pack_dialog(env, artifacts, main, lang, accept=True, after_cancel=True)
    g.activate(env, main, True)
    separated = g.screenshot(env, artifacts, f"corvesta-{lang}-packed.png")
    if draw_area(separated, geom) == draw_area(before, geom):
        raise Failure("the accepted pack did not change the load")

    first = os.path.join(args.workdir, "pallet7.cvsta")
    click(env, main, SAVE)
    dialog = g.wait_dialog(env, main, "the save dialog")
    g.screenshot(env, artifacts, f"corvesta-{lang}-save-dialog.png")
    g.type_in_file_dialog(env, dialog, first)
    g.wait_title(env, main, "Corvesta - [pallet7.cvsta]")
    if not os.path.exists(first):
        raise Failure("the calculation was not saved")

    # Another box length, then the file opened again.
    g.activate(env, main, True)
    click(env, main, (144, 92))  # the box length field
    g.keys(env, "ctrl+a")
    g.type_text(env, "555")
    g.keys(env, "Tab")
    reopened = open_calculation(env, artifacts, main, first, "the open dialog",
                                f"corvesta-{lang}-reopened.png")
    if draw_area(reopened, geom) != draw_area(separated, geom):
        raise Failure("the opened calculation draws another load")
    save_again(env, main, os.path.join(args.workdir, "again.cvsta"), first,
               "the second save dialog", "the opened calculation did not bring every field back")
    g.log("saved, opened and saved again: the same file")

    print_card(env, args, artifacts, main, lang)

    g.activate(env, main, True)
    click(env, main, ABOUT)
    about = g.wait_dialog(env, main, "the About box")
    shot = g.screenshot(env, artifacts, f"corvesta-{lang}-about.png")
    ax, ay, aw, ah = g.geometry_of(env, about)
    cx, cy = client_origin(env, about)
    logo = shot.colours(cx + LOGO_AREA[0], cy + LOGO_AREA[1], cx + LOGO_AREA[2],
                        cy + LOGO_AREA[3])
    if sum(g.share(logo, kraft) for kraft in LOGO_KRAFT) < 0.15:
        raise Failure("the About box shows no logo")
    # A click on the description text closes it, as one on the background would.
    g.run(["xdotool", "mousemove", str(ax + aw // 2), str(ay + ah // 2), "click", "1"], env)
    g.wait_closed(env, about, "the About box")

    # A box length changed: Escape asks whether to save it, as the main program asks before
    # a drawing is lost; the question closed (its Cancel) keeps the program, No ends it.
    g.activate(env, main, True)
    click(env, main, (144, 92))  # the box length field
    g.keys(env, "ctrl+a")
    g.type_text(env, "555")
    g.keys(env, "Tab")
    g.keys(env, "Escape")
    question = g.wait_dialog(env, main, "the question before a changed calculation is lost")
    g.screenshot(env, artifacts, f"corvesta-{lang}-save-changes.png")
    want = SAVE_CHANGES[lang].format("again.cvsta")
    texts = message_text(env, question, "the question before closing")
    if want not in texts:
        raise Failure(f"Escape on a changed calculation asks {texts}, not {want!r}")
    g.check_buttons(env, g.title_of(env, question), "question before closing",
                    SAVE_BUTTONS[lang])
    g.keys(env, "Escape")
    g.wait_closed(env, question, "the question before closing")
    if not program.alive():
        raise Failure("the program ended although its question was cancelled")
    g.activate(env, main, True)
    g.keys(env, "Escape")
    question = g.wait_dialog(env, main, "the question before closing, asked again")
    click_button(env, question, SAVE_BUTTONS[lang][1], "the question before closing")
    code = program.wait_exit(10)
    if code != 0:
        raise Failure(f"the program ended with exit code {code}")
    g.log("a changed calculation is asked about before it is lost")

    # Started again, the program opens the calculation with every field and the pack.
    program = g.Program(args.program, env, args.workdir)
    main = g.find_window(env, "Corvesta", program)
    g.activate(env, main, True)
    restarted = open_calculation(env, artifacts, main, first,
                                 "the open dialog after the restart",
                                 f"corvesta-{lang}-restarted.png")
    if draw_area(restarted, geom) != draw_area(separated, geom):
        raise Failure("the calculation opened after a restart draws another load")
    save_again(env, main, os.path.join(args.workdir, "restarted.cvsta"), first,
               "the save dialog after the restart",
               "the calculation opened after a restart lost a field")
    g.log("closed, started again and opened: the same calculation")
    g.activate(env, main, True)
    g.keys(env, "Escape")
    code = program.wait_exit(10)
    if code != 0:
        raise Failure(f"the program ended with exit code {code}")


Failure = g.Failure


if __name__ == "__main__":
    sys.exit(g.run_check(scenario, "Corvesta: load, separators, packs, save, open, card, About",
                         "corvesta-{lang}-failure.png", prefix="corvesta-gui-", pictures=False,
                         tools=("pdftoppm", "xwininfo"), seed_home=seed_cards))
