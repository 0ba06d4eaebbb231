#!/usr/bin/python3
"""The strength of the box and of the stack in the real programs under Xvfb, on a 1366 x 768
screen, in either language.

    strength_check.py --program PATH --runtime DIR --artifacts DIR [--polish]

Veltrano (the program named veltrano): FEFCO 0201 at 300 x 200 x 150 on flute B is drawn; Project
> Box compression (BCT) opens with its caption, shows the formula's inputs and the BCT in N, kgf
and lbf, whole on the screen, and closes with Escape; Project properties shows the BCT line;
Settings > Board grades opens whole with its defaults and closes with Escape. Corvesta (any other
program): a box typed, the main window's "Strength of the stack (BCT)..." opens its dialog whole,
the box's mass is typed and the figures follow (the safety factor and the greatest number of
layers shown), OK keeps the inputs in "SettingsStacking.db" of the program folder. A
screenshot of every step lands in the artifacts. Uses the helpers of gui_check.py,
model_commands_check.py and windows_fit_check.py beside this file.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import corvesta_check as cc  # noqa: E402
import gui_check as g  # noqa: E402
import model_commands_check as mc  # noqa: E402
import windows_fit_check as wf  # noqa: E402

g.TOTAL_BUDGET = 150.0

BCT_CAPTION = {"en": "Box compression (BCT)", "pl": "Wytrzymałość pudła na zgniatanie (BCT)"}
BCT_LAYOUT = (595, 464)  # 340 x 232 dialog units
GRADES_CAPTION = {"en": "Board grades", "pl": "Gatunki tektury"}
GRADES_LAYOUT = (665, 664)  # 380 x 332
PROJECT_CAPTION = {"en": "Project properties", "pl": "Dane projektu"}
STACK_CAPTION = {"en": "Strength of the stack", "pl": "Wytrzymałość stosu"}
STACK_LAYOUT = (910, 516)  # 520 x 258
# The main window's strength button (180, 322, 102 x 26) in its layout, and the box mass field
# of the stacking dialog (142, 18, 60 x 12).
STACKING = (402, 670)
BOX_MASS = (301, 48)
STACK_OK = (765, 494)  # its OK (412, 240, 50 x 14)
SAFETY = {"en": "Safety factor:", "pl": "Współczynnik bezpieczeństwa:"}


def texts_of(env, caption, what):
    return [t for _, t in g.window_texts(env, caption, what)]


def has(texts, part):
    return any(part in t for t in texts)


def veltrano(args, env, artifacts, tag):
    program = g.Program(args.program, env, args.workdir)
    app = g.app_title(args)
    main = g.first_drawing(env, program, app)
    dlg = mc.open_dialog(env, main, "alt+f", mc.FEFCO_CAPTION[tag], program)
    mc.fefco_style_and_sizes(env, dlg, 3)
    mc.confirm_model(env, artifacts, main, dlg, "the FEFCO dialog")
    g.sync(env)

    # Project > Box compression (BCT): the fourth entry of the third popup from the right.
    before = g.active_window(env)
    g.menu(env, main, -3, "Down", "Down", "Down", "Down", "Return")
    bct = g.wait_dialog(env, before, "the box compression window")
    if g.title_of(env, bct) != BCT_CAPTION[tag]:
        raise g.Failure(f"the window is {g.title_of(env, bct)!r}, not {BCT_CAPTION[tag]!r}")
    mc.check_shown_whole(env, bct, BCT_CAPTION[tag], BCT_LAYOUT, "box compression window")
    g.settled_screenshot(env, artifacts, f"strength-bct-{tag}.png")
    texts = texts_of(env, BCT_CAPTION[tag], "the box compression window")
    for part in ("FEFCO 0201", "5,60 kN/m", "3,20 mm", "1000,00 mm", " N (", "kgf", "lbf"):
        if not has(texts, part):
            raise g.Failure(f"the box compression window shows no {part!r}: {texts}")
    g.log("the box compression window shows its inputs and the BCT")
    g.keys(env, "Escape")
    g.wait_closed(env, bct, "the box compression window")

    # Project properties: the BCT beside the drawing's other results.
    g.activate(env, main, True)
    g.keys(env, "alt+p")
    props = g.wait_dialog(env, main, "the project properties")
    g.settled_screenshot(env, artifacts, f"strength-project-{tag}.png")
    if not has(texts_of(env, g.title_of(env, props), "the project properties"), "BCT (McKee)"):
        raise g.Failure("the project properties show no BCT line")
    g.keys(env, "Escape")
    g.wait_closed(env, props, "the project properties")

    # Settings > Board grades: the seventh entry of the fourth popup from the right.
    g.menu(env, main, -4, *(["Down"] * 7), "Return")
    grades = g.wait_dialog(env, main, "the board grades")
    if g.title_of(env, grades) != GRADES_CAPTION[tag]:
        raise g.Failure(f"the window is {g.title_of(env, grades)!r}")
    mc.check_shown_whole(env, grades, GRADES_CAPTION[tag], GRADES_LAYOUT, "board grades")
    g.settled_screenshot(env, artifacts, f"strength-grades-{tag}.png")
    g.keys(env, "Escape")
    g.wait_closed(env, grades, "the board grades")
    g.save_as(env, main, app, os.path.join(args.workdir, "user", "strength.veltra"))
    g.exit_by_menu(env, main, program)


def corvesta(args, env, artifacts, tag):
    program = g.Program(args.program, env, args.workdir)
    main = g.find_window(env, "Corvesta", program)
    g.activate(env, main, True)
    g.sync(env)
    # The box sizes follow the customer and three fields more.
    g.keys(env, "Tab", "Tab", "Tab", "Tab")
    for size in ("400", "300", "250"):
        g.type_text(env, size)
        g.keys(env, "Tab")
    g.settled_screenshot(env, artifacts, f"strength-corvesta-{tag}.png")
    wf.click(env, main, wf.CORVESTA_LAYOUT, STACKING)
    dlg = g.wait_dialog(env, main, "the stacking dialog")
    if g.title_of(env, dlg) != STACK_CAPTION[tag]:
        raise g.Failure(f"the window is {g.title_of(env, dlg)!r}")
    mc.check_shown_whole(env, dlg, STACK_CAPTION[tag], STACK_LAYOUT, "stacking dialog")
    g.check_rows(env, STACK_CAPTION[tag], "stacking dialog")
    x, y, _, _ = mc.client_rect(env, dlg)
    g.run(["xdotool", "mousemove", str(x + BOX_MASS[0]), str(y + BOX_MASS[1]), "click", "1"], env)
    g.keys(env, "ctrl+a")
    g.type_text(env, "12.5")
    g.sync(env)
    g.settled_screenshot(env, artifacts, f"strength-stacking-{tag}.png")
    texts = texts_of(env, STACK_CAPTION[tag], "the stacking dialog")
    if not has(texts, SAFETY[tag]) or not has(texts, "N ("):
        raise g.Failure(f"the stacking dialog shows no safety factor or forces: {texts}")
    g.log("the stacking dialog shows its figures")
    # OK itself closes it (Enter in a field does not).
    g.run(["xdotool", "mousemove", str(x + STACK_OK[0]), str(y + STACK_OK[1]), "click", "1"], env)
    g.wait_closed(env, dlg, "the stacking dialog")
    kept = os.path.join(args.workdir, "SettingsStacking.db")
    found = [os.path.join(r, f) for r, _, fs in os.walk(args.workdir) for f in fs
             if f == "SettingsStacking.db"]
    if not found:
        raise g.Failure(f"no SettingsStacking.db under {args.workdir} ({kept})")
    with open(found[0], "rb") as f:
        data = f.read()
    if b"box_mass_kg=12.500\r\n" not in data or b"enabled=1\r\n" not in data:
        raise g.Failure(f"the stacking inputs are not kept: {data!r}")
    g.log(f"the inputs are kept in {found[0]}")
    g.activate(env, main, True)
    g.keys(env, "Escape")
    # The box typed changed the calculation: No to the question ends the program.
    question = g.wait_dialog(env, main, "the question whether to save")
    cc.click_button(env, question, cc.SAVE_BUTTONS[tag][1], "the question before closing")
    code = program.wait_exit(10)
    if code != 0:
        raise g.Failure(f"the program ended with exit code {code}")


def scenario(args, display, env, artifacts):
    tag = "pl" if args.polish else "en"
    if os.path.basename(args.program).startswith("veltrano"):
        return veltrano(args, env, artifacts, tag)
    return corvesta(args, env, artifacts, tag)


if __name__ == "__main__":
    sys.exit(g.run_check(scenario, "the box's and the stack's strength", "strength-{lang}-failure.png",
                         prefix="veltrano-strength-gui-", tools=("xwininfo",), pictures=False,
                         screen=f"{mc.SCREEN[0]}x{mc.SCREEN[1]}"))
