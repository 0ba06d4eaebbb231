#!/usr/bin/python3
"""The costing dialog in the real program under Xvfb, driven as a person would.

    costing_check.py --program PATH --runtime DIR --artifacts DIR [--polish]

A FEFCO 0201 drawn from its dialog is laid out by Alt+L (one across, three down). Alt+C opens
the costing dialog: the command creates the missing price lists. Its page buttons read die
prices, material cost, parameters and, after the gap of the hidden collective-box page, price
lists. The die-price, material-cost and price-list pages are opened, each with its drop-down
lists in their own rows and its labels level with them; on the price-list page a
paper entry is added and then edited by a double click on its row, both in entry dialogs with
a title bar (the add dialog's lists in their rows), and the paper list's file grows by one record and is rewritten in place. On the
parameters page the first sheet takes the bottom layout, a volume of -1000 is refused with the
field's message, 1000 is taken and Calculate shows the summary; Print summary prints the summary template of the language (made by the build) to a
PDF file, which is looked at: its texts and the FEFCO 0201's 3-D picture. The dialog is opened
again, every page visited, and Cancel leaves every price-list file as it was, byte for byte. A
screenshot of every page and dialog lands in the artifacts. Uses the helpers of gui_check.py,
model_commands_check.py, layout_check.py and print_check.py beside this file.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui_check as g  # noqa: E402
import layout_check as lc  # noqa: E402
import model_commands_check as mc  # noqa: E402
import print_check as pc  # noqa: E402

g.TOTAL_BUDGET = 190.0

SCREEN = (1600, 1000)  # the dialog's client area is 1480 x 749 pixels
CAPTION = {"en": "Calculations", "pl": "Kalkulacje"}
ADD_CAPTION = {"en": "Add new material", "pl": "Dodaj nowy materiał"}
EDIT_CAPTION = {"en": "Material parameters", "pl": "Parametry materiału"}
SUMMARY_CAPTION = {"en": "Calculation summary", "pl": "Podsumowanie kalkulacji"}
LISTS = ("Paper.db", "Print.db", "Foil.db", "Lacquer.db", "Reserve.db", "CollectBox.db")
PAGE_TOP = 56
# The page buttons by page: parameters, die prices, material cost, price lists; left to right
# they read die prices (x 8), material cost (140), parameters (280), a gap where the hidden
# collective-box page's button stands (412), price lists (544); each 127 x 25 at y 8.
PAGE_LEFT = (280, 8, 140, 544)
PAGE_BUTTONS = [(x + 63, 20) for x in PAGE_LEFT]
BUTTON_GAPS = ((268, 279), (408, 543))
ADD_BUTTON = {0: (335, PAGE_TOP + 76), 3: (991, PAGE_TOP + 12)}
TABLE_ROW_1 = (300, PAGE_TOP + 32 + 24 + 12)
SHEET_1_COMBO = (170, PAGE_TOP + 172)
VOLUME = (160, PAGE_TOP + 468)
CALCULATE = (633, PAGE_TOP + 484)
PRINT_SUMMARY = (897, PAGE_TOP + 484)
HEADER_BLUE = b"\x00\x00\x80"  # the paper list's header band


def click(env, origin, at, double=False):
    x, y = origin[0] + at[0], origin[1] + at[1]
    g.run(["xdotool", "mousemove", str(x), str(y), "click", "--repeat", "2" if double else "1",
           "--delay", "80", "1"], env)
    g.sync(env)


def dialog(env, main, caption, what, opener):
    opener()
    wid = g.wait_dialog(env, main, what)
    title = g.title_of(env, wid)
    if title != caption:
        raise g.Failure(f"the {what}'s caption is {title!r}, not {caption!r}")
    return wid


def check_title_bar(env, wid, what):
    """The window manager frames the dialog with a title bar (a pop-up without a caption has
    none): the top of its frame is at least 15 pixels."""
    def extents():
        out = g.run(["xprop", "-id", wid, "_NET_FRAME_EXTENTS"], env, check=False).stdout
        values = out.partition("=")[2].replace(",", " ").split()
        return [int(v) for v in values] if len(values) == 4 else None
    left, right, top, bottom = g.wait_until(f"the frame of the {what}", extents, 10)
    if top < 15:
        raise g.Failure(f"the {what} has no title bar (its frame is {left}, {right}, {top}, "
                        f"{bottom})")


def check_page_buttons(shot, origin, tag):
    """Between the page buttons' groups lies plain dialog background."""
    for x0, x1 in BUTTON_GAPS:
        counts = shot.colours(origin[0] + x0, origin[1] + 10, origin[0] + x1, origin[1] + 31)
        top = max(counts.values())
        if top < 0.98 * sum(counts.values()):
            raise g.Failure(f"the page buttons have no gap at x {x0} to {x1} ({tag})")


def lists_bytes(db):
    out = {}
    for name in LISTS:
        with open(os.path.join(db, name), "rb") as f:
            out[name] = f.read()
    return out


def scenario(args, display, env, artifacts):
    program, tag, app, main = g.start_first_drawing(args, env)
    db = os.path.join(env["VELTRANO_HOME"], "Database")
    lc.draw_fefco(env, artifacts, main, tag, program, 3, "costing-fefco-0201")
    lc.lay_out_one_by_three(env, main, tag)

    def alt_c():
        g.activate(env, main, True)
        g.keys(env, "alt+c")
    wid = dialog(env, main, CAPTION[tag], "costing dialog", alt_c)
    for name in LISTS:
        if not os.path.exists(os.path.join(db, name)):
            raise g.Failure(f"the command did not create {name}")
    origin = mc.client_rect(env, wid)[:2]
    check_page_buttons(g.settled_screenshot(env, artifacts, f"costing-page0-{tag}.png"),
                       origin, tag)
    g.check_rows(env, CAPTION[tag], "costing dialog's first page")
    for page in (1, 2, 3):
        click(env, origin, PAGE_BUTTONS[page])
        g.settled_screenshot(env, artifacts, f"costing-page{page}-{tag}.png")
        g.check_rows(env, CAPTION[tag], f"costing dialog's page {page}")
    shot = g.screenshot(env, artifacts, f"costing-page3-table-{tag}.png")
    if shot.colours(origin[0] + 150, origin[1] + 90, origin[0] + 600,
                    origin[1] + 110).get(HEADER_BLUE, 0) < 1000:
        raise g.Failure("no paper table header on the price-list page")

    # A paper entry added, then edited by a double click on its row.
    entry = dialog(env, wid, ADD_CAPTION[tag], "entry dialog",
                   lambda: click(env, origin, ADD_BUTTON[3]))
    check_title_bar(env, entry, "entry dialog")
    g.check_rows(env, ADD_CAPTION[tag], "entry dialog")
    g.type_text(env, "Kraft 300")
    g.keys(env, "Tab", "Down")  # the first material type
    g.sync(env)
    g.settled_screenshot(env, artifacts, f"costing-add-entry-{tag}.png")
    g.keys(env, "Return")
    g.wait_until("the entry dialog to close", lambda: g.active_window(env) == wid or None, 10)
    g.sync(env)
    added = lists_bytes(db)["Paper.db"]
    if len(added) != 512:
        raise g.Failure(f"Paper.db holds {len(added)} bytes after the add, not one record")
    g.settled_screenshot(env, artifacts, f"costing-table-added-{tag}.png")
    entry = dialog(env, wid, EDIT_CAPTION[tag], "entry dialog",
                   lambda: click(env, origin, TABLE_ROW_1, double=True))
    check_title_bar(env, entry, "entry dialog")
    g.keys(env, "Tab", "Tab")  # to the weight
    g.type_text(env, "250")
    g.keys(env, "Tab")
    g.sync(env)
    g.settled_screenshot(env, artifacts, f"costing-edit-entry-{tag}.png")
    g.keys(env, "Return")
    g.wait_until("the entry dialog to close", lambda: g.active_window(env) == wid or None, 10)
    g.sync(env)
    edited = lists_bytes(db)["Paper.db"]
    if len(edited) != 512 or edited == added:
        raise g.Failure("the edit did not rewrite the paper record in place")
    g.settled_screenshot(env, artifacts, f"costing-table-edited-{tag}.png")

    # The first sheet on the bottom layout, then Calculate and its summary: a volume below
    # 1 is refused with the field's message, 1000 is taken.
    click(env, origin, PAGE_BUTTONS[0])
    # Keys sent before the list's popup shows are lost, and Return then keeps "None".
    shown = g.click_list_open(env, None, origin[0] + SHEET_1_COMBO[0],
                              origin[1] + SHEET_1_COMBO[1])
    g.pick_in_list(env, shown, "Down", "Return")
    g.settled_screenshot(env, artifacts, f"costing-sheet-chosen-{tag}.png")
    click(env, origin, VOLUME)
    g.keys(env, "ctrl+a")
    g.keys(env, "minus")  # xdotool takes a leading "-" for an option
    g.type_text(env, "1000")
    refusal = dialog(env, wid, "Veltrano", "volume refusal",
                     lambda: g.keys(env, "Tab"))
    g.settled_screenshot(env, artifacts, f"costing-volume-refused-{tag}.png")
    g.keys(env, "Return")
    g.wait_closed(env, refusal, "volume refusal")
    g.type_text(env, "1000")  # over the selected text of the refused volume
    g.keys(env, "Tab")
    g.sync(env)
    summary = dialog(env, wid, SUMMARY_CAPTION[tag], "summary dialog",
                     lambda: click(env, origin, CALCULATE))
    g.settled_screenshot(env, artifacts, f"costing-summary-{tag}.png")
    g.keys(env, "Return")
    g.wait_closed(env, summary, "summary dialog")
    click(env, origin, PRINT_SUMMARY)
    printer = g.wait_dialog(env, wid, "the print dialog of the summary")
    rows, _ = pc.print_page_to_pdf(env, printer, args.workdir, artifacts,
                                   f"costing-summary-pdf-{tag}")
    inked = sum(1 for row in rows for i in range(0, len(row), 3) if max(row[i:i + 3]) < 100)
    if inked < 500:
        raise g.Failure("the printed summary shows no texts")
    if pc.kraft_pixels(rows) < 500:
        raise g.Failure("the printed summary shows no 3-D picture of the FEFCO 0201")
    g.activate(env, wid, True)
    g.keys(env, "Escape")
    lc.closed(env, main, "costing dialog")

    # Again: every page, then Cancel changes no price list.
    before = lists_bytes(db)
    wid = dialog(env, main, CAPTION[tag], "costing dialog", alt_c)
    origin = mc.client_rect(env, wid)[:2]
    for page in (0, 1, 2, 3):
        click(env, origin, PAGE_BUTTONS[page])
    g.settled_screenshot(env, artifacts, f"costing-reopened-{tag}.png")
    click(env, origin, (1410, 729))  # Cancel
    lc.closed(env, main, "costing dialog")
    if lists_bytes(db) != before:
        raise g.Failure("Cancel changed a price-list file")
    g.save_as(env, main, app, os.path.join(args.workdir, "user", "costing.veltra"))
    g.exit_by_menu(env, main, program)


if __name__ == "__main__":
    sys.exit(g.run_check(scenario, "costing dialog", "costing-{lang}-failure.png",
                         prefix="veltrano-costing-gui-", tools=("xwininfo", "pdftoppm"),
                         pictures=False, seed_home=pc.seed_home,
                         screen=f"{SCREEN[0]}x{SCREEN[1]}"))
