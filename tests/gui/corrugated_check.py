#!/usr/bin/python3
"""Edit > Standards > Other > Corrugated board samples in the real program under Xvfb.

    corrugated_check.py --program PATH --runtime DIR --artifacts DIR [--polish]

Alt+J opens the sample dialog in the interface language; the flat and folded pictures of a
sample show in its picture box; every sample that draws is chosen from the sample list in turn
and OK draws it in the view; a sample whose own check refuses the values is refused with a
message and draws nothing, as are sizes whose die would cross itself; the last drawing is saved, closed and reopened, and comes back. Screenshots
of every step land in the artifacts. Uses the helpers of gui_check.py and
model_commands_check.py beside this file.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui_check as g  # noqa: E402
import model_commands_check as m  # noqa: E402

g.TOTAL_BUDGET = 180.0

CAPTION = {"en": "Corrugated board sample parameters",
           "pl": "Parametry nietypowego wzoru z tektury falistej"}

# The list's samples in the order the list adds them; the list sorts them without regard to
# case.
SAMPLES = [
    "0914 Outside", "0914 Outside v2", "Box+Insert_01", "Box+Insert_02", "BoardSupport_01",
    "BoardSupport_02", "Cakebox_01", "Display_01", "Display_02", "FoldingLid_01",
    "NORLO_Bottom+Lid_01", "NORLO_Bottom+Lid_03", "NORLO_Bottom+Lid_02", "NORLO_SpareParts_01",
    "NORLO_SpareParts_02", "NORLO_SpareParts_05", "NORLO_SpareParts_03", "NORLO_SpareParts_04",
    "NORLO_TuckLid_01", "Pizzabox_01", "Pizzabox_02", "Separator_01", "Separator_02", "Stand_01",
    "Stand_02", "Stand_03", "Tray_01", "Dostan Frendal NORLO_02", "Dostan Frendal NORLO_03",
    "Morvelli Box+Insert_01", "Morvelli Box+Insert_02", "Morvelli Box+Insert_03",
    "Morvelli Box+Insert_04", "Morvelli Box+Insert_05", "Morvelli Display+Wieko_01",
    "Morvelli LetterBottomBox_01", "Morvelli LetterBottomBox_02", "Tolmar Bartube_01",
    "Elmsgard KADU_TuckLid_01", "Elmsgard NORLO_0403", "Elmsgard NORLO_Wrap_01",
    "Elmsgard NORLO_Wrap_02", "Elmsgard NORLO_Wrap_03", "Elmsgard NORLO_Wrap_04",
    "Elmsgard NORLO_TuckLid_02", "Elmsgard NORLO_TuckLid_03", "Elmsgard NORLO_TuckLid_04",
    "Elmsgard NORLO_Glimmark_01", "Elmsgard NORLO_Glimmark_02", "Elmsgard Silvane_SpareParts_01",
    "0427", "0427 v2", "BrevikBookWrapper_01", "Bottom+Lid_01", "Bottom+Lid_02",
    "Merrowfield 0413_01", "Quistal 0914 Outside Open", "Quistal 0914 Outside Closed 2",
    "Quistal 0914 Outside Closed 1",
]
SORTED = sorted(SAMPLES, key=str.lower)

# The samples drawn here, in this order, and one whose length is typed as 0: a sample opens
# with sizes it can draw, and OK refuses a size it uses at 0 with the dialog's message.
DRAWN = ["0427", "0427 v2", "0914 Outside", "0914 Outside v2", "Separator_01", "Separator_02",
         "Quistal 0914 Outside Open", "Quistal 0914 Outside Closed 2",
         "Quistal 0914 Outside Closed 1", "Morvelli Box+Insert_01", "Display_01",
         "Elmsgard NORLO_TuckLid_03", "Box+Insert_01", "NORLO_SpareParts_02", "Bottom+Lid_02"]
REFUSED = "Tray_01"
# A sample at sizes whose die would cross itself (a narrow box far taller than wide).
UNSOUND, UNSOUND_SIZES = "Box+Insert_01", ("500", "40", "515")
UNSOUND_SAYS = {"en": "These sizes give no sound die: two knives cross.",
                "pl": "Te wymiary nie dają poprawnego wykrojnika: dwa noże przecinają się."}
# and what to do: the nearest width that draws a sound die at the other sizes as typed.
UNSOUND_ADVICE = {"en": "Width (W) must be at least 59,1 mm for these sizes.",
                  "pl": "Szerokość (W) musi wynosić co najmniej 59,1 mm dla tych wymiarów."}

# A board typed far thicker than its flute at those sizes: no size draws, and the message names
# the flute's own thickness with the width that draws there.
THICK = "8"
THICK_ADVICE = {"en": "Material thickness must be 2,00 mm and Width (W) 59,1 mm for these sizes.",
                "pl": "Grubość materiału musi wynosić 2,00 mm, a Szerokość (W) 59,1 mm dla tych "
                      "wymiarów."}

# At the same thick board, a low box: the flute's own thickness draws only with the width and
# the height moved too, and the message names all three.
LOW_SIZES = ("500", "40", "20")
LOW_ADVICE = {"en": "Material thickness must be 2,00 mm, Width (W) 86,0 mm and Height (H) 66,0 mm "
                    "for these sizes.",
              "pl": "Grubość materiału musi wynosić 2,00 mm, Szerokość (W) 86,0 mm, a Wysokość (H) "
                    "66,0 mm dla tych wymiarów."}

# Dialog-unit positions at 1.75 x 2 pixels, in the dialog's client area.
SAMPLE_LIST = (300, 28)   # the list at 132, 8
VIEW_3D = (680, 668)      # the radio button at 380, 328
PICTURE = (679, 298)      # the 200-pixel picture box at 388, 149
LENGTH = (280, 118)       # the length field at 132, 56
THICKNESS = (280, 86)     # the thickness field at 132, 40


def set_sizes(env, dlg, sample):
    """Types L, W and H (only L and W for the sample without a height): walking the list by the
    keyboard has run the fixed values of every sample on the way."""
    m.click(env, dlg, LENGTH)
    g.keys(env, "ctrl+a")
    g.type_text(env, "300")
    m.type_field(env, "200")
    if sample != "Separator_02":
        m.type_field(env, "150")
    g.keys(env, "Tab")
    g.sync(env)


def open_samples(env, main, tag, program):
    return m.open_dialog(env, main, "alt+j", CAPTION[tag], program)


def choose(env, dlg, sample):
    """Opens the sample list by a click, closes it again and picks the sample by the keyboard."""
    g.focus_list(env, dlg, *SAMPLE_LIST)
    m.pick(env, SORTED.index(sample))
    g.sync(env)


def refused(env, artifacts, main, dlg, sample, shot, says=None, advice=None):
    """Return runs OK, which must show a message (beginning with says and holding advice, when
    given) and keep the dialog open."""
    g.keys(env, "Return")
    # The program has run OK and shows its message once it is back at its barrier (the count
    # of its modal windows says so); the window manager activates the message on its own time.
    modal = g.sync(env)
    looks = []

    def message_box():
        active = g.active_window(env)
        looks.append(active)
        return active if active not in (main, dlg) else None
    try:
        g.wait_until(f"the message of OK on {sample}", message_box, 10)
    except g.Failure:
        raise g.Failure(f"OK on {sample} showed no message ({modal} modal windows after "
                        f"Return)") from None
    g.log(f"OK on {sample} shows a message ({modal} modal windows after Return, active at "
          f"look {len(looks)})")
    if says:
        g.wait_until(f"the message {says!r} {advice or ''!r}", lambda: any(
            k == "label" and t.startswith(says) and (advice is None or advice in t)
            for texts in g.shown_texts(env).values() for k, t in texts) or None, 10)
        g.log(f"the message says {says!r} {advice or ''!r}")
        # Its text whole inside its box, in either language.
        for title, texts in g.shown_texts(env).items():
            if any(k == "label" and t.startswith(says) for k, t in texts):
                g.check_all_inside(env, title, f"the message on {sample}")
    g.screenshot(env, artifacts, shot)
    for _ in range(3):  # one message per failed check
        if g.active_window(env) == dlg:
            break
        g.keys(env, "Return")
        g.sync(env)
    g.wait_until("the dialog again", lambda: g.active_window(env) == dlg or None, 10)


def check_tab(env, main, name):
    """The main window's tab of the drawing named name shows it shortened, in a third of the
    window's width at most."""
    def tab():
        tabs = [e for entries in g.shown_places(env).values() for e in entries
                if e[0] == "tab"]
        return tabs or None
    tabs = g.wait_until("the drawing's tab", tab, 10)
    _, text, rect = tabs[-1]
    width = g.geometry_of(env, main)[2]
    if text != name[:24] + "\u2026" + name[-15:]:
        raise g.Failure(f"the tab of the {len(name)}-character name reads {text!r}")
    if rect[2] > width / 3:
        raise g.Failure(f"the tab of the {len(name)}-character name is {rect[2]} of {width} "
                        f"pixels wide")
    g.log(f"the tab reads {text!r}, {rect[2]} of {width} pixels wide")


def any_line(r, g_, b):
    return r + g_ + b > 200


def scenario(args, display, env, artifacts):
    program, tag, app, main = g.start_first_drawing(args, display.env)
    env = display.env

    # The pictures: the flat blank of a sample, then its folded box.
    dlg = open_samples(env, main, tag, program)
    x, y = m.check_fits_screen(env, dlg, "corrugated samples dialog")
    choose(env, dlg, "0914 Outside")
    shot = g.settled_screenshot(env, artifacts, f"corrugated-dialog-{tag}.png")
    flat = m.picture_pixels(shot, (x + PICTURE[0], y + PICTURE[1]), any_line)
    if flat < 100:
        raise g.Failure(f"the 2D picture shows no blank ({flat} line pixels)")
    g.log(f"the 2D picture shows the blank ({flat} line pixels)")
    m.show_3d(env, artifacts, dlg, VIEW_3D, PICTURE, m.kraft, f"corrugated-3d-{tag}.png")

    # A length of 0 is refused: a message, and the dialog stays open.
    choose(env, dlg, REFUSED)
    m.click(env, dlg, LENGTH)
    g.keys(env, "ctrl+a")
    g.type_text(env, "0")
    g.keys(env, "Tab")
    g.sync(env)
    refused(env, artifacts, main, dlg, REFUSED, f"corrugated-refused-{tag}.png")
    # Sizes whose die would cross itself are refused by the die check, saying what to change.
    choose(env, dlg, UNSOUND)
    m.click(env, dlg, LENGTH)
    g.keys(env, "ctrl+a")
    g.type_text(env, UNSOUND_SIZES[0])
    for size in UNSOUND_SIZES[1:]:
        m.type_field(env, size)
    g.keys(env, "Tab")
    g.sync(env)
    refused(env, artifacts, main, dlg, UNSOUND, f"corrugated-unsound-{tag}.png",
            UNSOUND_SAYS[tag], UNSOUND_ADVICE[tag])
    m.click(env, dlg, THICKNESS)
    g.keys(env, "ctrl+a")
    g.type_text(env, THICK)
    g.keys(env, "Tab")
    g.sync(env)
    refused(env, artifacts, main, dlg, UNSOUND, f"corrugated-thickness-{tag}.png",
            UNSOUND_SAYS[tag], THICK_ADVICE[tag])
    m.click(env, dlg, LENGTH)
    g.keys(env, "ctrl+a")
    g.type_text(env, LOW_SIZES[0])
    for size in LOW_SIZES[1:]:
        m.type_field(env, size)
    g.keys(env, "Tab")
    g.sync(env)
    refused(env, artifacts, main, dlg, UNSOUND, f"corrugated-thickness-sizes-{tag}.png",
            UNSOUND_SAYS[tag], LOW_ADVICE[tag])
    m.close_dialog(env, main)

    # Every sample that draws, one after the other.
    last = None
    for sample in DRAWN:
        dlg = open_samples(env, main, tag, program)
        choose(env, dlg, sample)
        set_sizes(env, dlg, sample)
        stem = sample.replace(" ", "-").replace("+", "")
        g.screenshot(env, artifacts, f"corrugated-{stem}-dialog-{tag}.png")
        m.confirm_model(env, artifacts, main, dlg, "the samples dialog",
                        f"corrugated-{stem}-message-{tag}.png")
        shot = g.settled_screenshot(env, artifacts, f"corrugated-{stem}-{tag}.png")
        drawn = m.knife_pixels(shot, g.geometry_of(env, main))
        if drawn < 300:
            raise g.Failure(f"{sample} is not drawn ({drawn} knife pixels)")
        g.log(f"{sample} is drawn ({drawn} knife pixels)")
        last = drawn

    # A file name of 240 characters: its tab shows its beginning and its end about an
    # ellipsis and leaves the tab strip to the others.
    stem = f"corrugated-{tag}-"
    name = stem + "x" * (240 - len(stem) - len(".veltra")) + ".veltra"
    target = os.path.join(args.workdir, "user", name)
    g.save_close_reopen(env, main, app, target)
    check_tab(env, main, name)
    shot = g.settled_screenshot(env, artifacts, f"corrugated-reopened-{tag}.png")
    again = m.knife_pixels(shot, g.geometry_of(env, main))
    if abs(again - last) > last // 50:
        raise g.Failure(f"the reopened drawing differs ({again} knife pixels, {last} before)")
    g.log(f"saved and reopened with the sample ({again} knife pixels)")

    g.exit_by_menu(env, main, program, 30)


if __name__ == "__main__":
    sys.exit(g.run_check(scenario, "corrugated board samples", "corrugated-{lang}-failure.png",
                         prefix="veltrano-corrugated-gui-", screen=f"{m.SCREEN[0]}x{m.SCREEN[1]}"))
