#!/usr/bin/python3
"""The largest windows of both programs on a 1366 x 768 screen, in the real programs under Xvfb.

    windows_fit_check.py --program PATH --runtime DIR --artifacts DIR [--polish]

A window whose layout is larger than the screen is drawn smaller, in its proportions, so that
all its controls show whole without scrolling. Veltrano (the program named veltrano): a FEFCO
0201 laid out, the Calculations dialog (Alt+C, its layout 1481 x 750 pixels) opened, its
drop-down lists each in its own row, and cancelled. Corvesta (any other program): its main
window (1010 x 828), the pack dialog (788 x 768, its three swap buttons showing their arrows,
drawn smaller with it) opened from it and cancelled, and the About
box; packing switched off again, Esc ends it without a question. For each, the window fits the
screen, keeps its layout's proportions and shows every button and label whole (the program's
barrier lists where its toolkit windows show them); a screenshot of each lands in the
artifacts. Uses the helpers of gui_check.py, model_commands_check.py and layout_check.py
beside this file.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import corvesta_check as cc  # noqa: E402
import gui_check as g  # noqa: E402
import layout_check as lc  # noqa: E402
import model_commands_check as mc  # noqa: E402

g.TOTAL_BUDGET = 190.0

COSTING_CAPTION = {"en": "Calculations", "pl": "Kalkulacje"}
COSTING_LAYOUT = (1481, 750)  # 846 x 375 dialog units
CORVESTA_LAYOUT = (1010, 828)  # 577 x 414
PACK_LAYOUT = (788, 768)  # 450 x 384
PACK_CAPTION = {"en": "Arrange unit packagings", "pl": "Rozmieść opakowania jednostkowe"}
# Centres of the main window's controls in its layout (dialog units at 1.75 x 2 pixels).
PACKING = (404, 192)  # the packing check box, 231, 96
ARRANGE = (404, 300)  # the pack dialog's button, 231, 150
ABOUT = (242, 792)  # 138, 396
# The main window's buttons that the small screen used to hide.
CORVESTA_BUTTONS = {"en": ("Save valuation", "Print summary", "Open valuation"),
                    "pl": ("Zapisz kalkulację", "Drukuj podsumowanie", "Otwórz kalkulację")}


def click(env, wid, layout, at):
    x, y, _, _ = mc.client_rect(env, wid)
    px, py = mc.scaled_to(env, wid, layout, at)
    g.run(["xdotool", "mousemove", str(x + px), str(y + py), "click", "1"], env)
    g.sync(env)


def veltrano(args, env, artifacts, tag):
    program = g.Program(args.program, env, args.workdir)
    app = g.app_title(args)
    main = g.first_drawing(env, program, app)
    lc.draw_fefco(env, artifacts, main, tag, program, 3, "fit-fefco-0201")
    lc.open_layout_dialog(env, main, "alt+l", lc.LAYOUT_CAPTION[tag])
    mc.pick(env, 1)
    g.keys(env, "Return")
    lc.closed(env, main, "layout dialog")
    g.activate(env, main, True)
    g.keys(env, "alt+c")
    dlg = g.wait_dialog(env, main, "the costing dialog")
    mc.check_shown_whole(env, dlg, COSTING_CAPTION[tag], COSTING_LAYOUT, "costing dialog")
    g.settled_screenshot(env, artifacts, f"fit-costing-{tag}.png")
    g.check_rows(env, COSTING_CAPTION[tag], "costing dialog")
    g.keys(env, "Escape")
    lc.closed(env, main, "costing dialog")
    g.save_as(env, main, app, os.path.join(args.workdir, "user", "fit.veltra"))
    g.exit_by_menu(env, main, program)


def corvesta(args, env, artifacts, tag):
    program = g.Program(args.program, env, args.workdir)
    main = g.find_window(env, "Corvesta", program)
    g.activate(env, main, True)
    g.sync(env)
    texts = mc.check_shown_whole(env, main, "Corvesta", CORVESTA_LAYOUT, "main window")
    g.settled_screenshot(env, artifacts, f"fit-corvesta-{tag}.png")
    for button in CORVESTA_BUTTONS[tag]:
        if not any(k == "button" and t == button for k, t, _ in texts):
            raise g.Failure(f"the main window shows no {button!r} button")
    click(env, main, CORVESTA_LAYOUT, PACKING)
    click(env, main, CORVESTA_LAYOUT, ARRANGE)
    pack = g.wait_dialog(env, main, "the pack dialog")
    mc.check_shown_whole(env, pack, PACK_CAPTION[tag], PACK_LAYOUT, "pack dialog")
    g.check_buttons(env, PACK_CAPTION[tag], "pack dialog",
                    ["OK", "Cancel" if tag == "en" else "Anuluj"], exact=False)
    shot = g.settled_screenshot(env, artifacts, f"fit-corvesta-pack-{tag}.png")
    # Its swap buttons' pictures drawn smaller with it.
    cc.check_swap_pictures(env, shot, pack)
    g.keys(env, "Escape")
    g.wait_closed(env, pack, "the pack dialog")
    click(env, main, CORVESTA_LAYOUT, ABOUT)
    about = g.wait_dialog(env, main, "the About box")
    x, y, w, h = mc.client_rect(env, about)
    mc.check_fits_screen(env, about, "About box")
    g.settled_screenshot(env, artifacts, f"fit-corvesta-about-{tag}.png")
    g.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1"], env)
    g.wait_closed(env, about, "the About box")
    g.activate(env, main, True)
    # Packing switched off again leaves the calculation as it started: Esc ends the program
    # without asking whether to save it.
    click(env, main, CORVESTA_LAYOUT, PACKING)
    g.keys(env, "Escape")
    code = program.wait_exit(10)
    if code != 0:
        raise g.Failure(f"the program ended with exit code {code}")


def scenario(args, display, env, artifacts):
    tag = "pl" if args.polish else "en"
    if os.path.basename(args.program).startswith("veltrano"):
        return veltrano(args, env, artifacts, tag)
    return corvesta(args, env, artifacts, tag)


if __name__ == "__main__":
    sys.exit(g.run_check(scenario, "the largest windows fit the 1366 x 768 screen whole",
                         "fit-{lang}-failure.png", prefix="veltrano-fit-gui-", tools=("xwininfo",),
                         pictures=False, screen=f"{mc.SCREEN[0]}x{mc.SCREEN[1]}"))
