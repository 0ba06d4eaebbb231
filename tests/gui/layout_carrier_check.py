#!/usr/bin/python3
"""Small carriers and the layout dialog's sheet list and counts in the real program under Xvfb.

    layout_carrier_check.py --program PATH --runtime DIR --artifacts DIR [--polish]

Alt+E draws the snap-lock carrier (A55.20.01.01 CarrierSnapLockBase) 100 x 60 x 150 with the
handle the dialog gives a 60 mm panel (45 x 22): its handles are cut square. Alt+L lays it out
Optimal on a 12000 x 500 sheet typed under the name "2000", which must stay a name of its own
(the built-in "2000 x 1500" only begins like it): more than 32 ups across. Alt+L again shows the
found kind with those counts without a message; Optimal chosen again over them hides
them, again without a message, and OK lays the sheet out again. Then the crash-lock
carrier (A60.20.00.01 CarrierCrashLockBase) of the same sizes is drawn. Screenshots of every step
land in the artifacts. Uses the helpers of gui_check.py and model_commands_check.py.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui_check as g  # noqa: E402
import model_commands_check as mc  # noqa: E402

g.TOTAL_BUDGET = 190.0

LAYOUT_CAPTION = {"en": "Layout", "pl": "Rozłożenie użytków (Layout)"}
# The carriers' places in the ECMA dialog's style list, counted from 0.
SNAP_CARRIER = 33
CRASH_CARRIER = 51


def draw_carrier(env, artifacts, main, tag, program, index, name):
    dlg = mc.open_dialog(env, main, "alt+e", mc.ECMA_CAPTION[tag], program)
    mc.focus_style_list(env, dlg)
    if g.active_window(env) != dlg:
        raise g.Failure("the ECMA dialog closed while its style list was opened")
    mc.pick(env, index)
    g.sync(env)
    # From the style list: the lock type, the thickness, then length, width, height and the
    # handle's width and height.
    g.keys(env, "Tab")
    g.keys(env, "Tab")
    for value in ("100", "60", "150", "45", "22"):
        mc.type_field(env, value)
    g.keys(env, "Tab")
    g.sync(env)
    g.screenshot(env, artifacts, f"{name}-chosen-{tag}.png")
    mc.confirm_model(env, artifacts, main, dlg, "the ECMA dialog", f"{name}-checks-{tag}.png")
    g.sync(env)
    shot = g.screenshot(env, artifacts, f"{name}-drawn-{tag}.png")
    drawn = mc.knife_pixels(shot, g.geometry_of(env, main))
    if drawn < 500:
        raise g.Failure(f"no {name} blank in the view ({drawn} knife pixels)")
    g.log(f"{name}: {drawn} knife pixels")


def open_layout(env, main):
    g.activate(env, main, True)
    g.keys(env, "alt+l")
    g.wait_until("the layout dialog", lambda: g.active_window(env) != main or None, 10)
    g.sync(env)
    return g.active_window(env)


def expect_caption(env, wid, caption, what):
    title = g.title_of(env, wid)
    if title != caption:
        raise g.Failure(f"{what}: the active window is {title!r}, not {caption!r}")


def back_to_main(env, main, what):
    g.wait_until(f"the {what} to close", lambda: g.active_window(env) == main or None, 20)
    g.sync(env)


def scenario(args, display, env, artifacts):
    program, tag, app, main = g.start_first_drawing(args, env)
    draw_carrier(env, artifacts, main, tag, program, SNAP_CARRIER, "small-snap-carrier")

    # Optimal on a large sheet: the fitting mode first (central layout), the sheet under a
    # name of its own, then Optimal from the kind list.
    dlg = open_layout(env, main)
    expect_caption(env, dlg, LAYOUT_CAPTION[tag], "Alt+L")
    mc.pick(env, 1)  # all samples at 0 degrees, so the fitting mode can be chosen freely
    for _ in range(5):  # past the counts and the gaps to the fitting mode
        g.keys(env, "Tab")
    mc.pick(env, 2)
    g.sync(env)
    g.keys(env, "Tab")  # the standard-sheet combo
    g.run(["xdotool", "type", "--delay", "40", "2000"], env)
    g.keys(env, "Tab", "Tab")  # "+" and "-"
    mc.type_field(env, "12000")
    mc.type_field(env, "500")
    g.keys(env, "Tab")
    g.sync(env)
    g.screenshot(env, artifacts, f"layout-named-sheet-{tag}.png")
    if g.active_window(env) != dlg:
        raise g.Failure("a message came up while the sheet was typed")
    # Back over the join switch, the height, the width, "-" and "+" to the combo.
    g.keys(env, *(["shift+Tab"] * 5))
    shown = g.key_list_open(env, "alt+Down")
    g.screenshot(env, artifacts, f"layout-named-sheet-list-{tag}.png")
    g.close_list(env, shown)
    if g.active_window(env) != dlg:
        raise g.Failure("the layout dialog closed with the sheet list")
    for _ in range(6):  # the fitting mode, the gaps and the counts, to the kind list
        g.keys(env, "shift+Tab")
        if g.active_window(env) != dlg:
            raise g.Failure("the layout dialog lost the focus")
    g.sync(env)
    g.screenshot(env, artifacts, f"layout-back-to-kind-{tag}.png")
    mc.pick(env, 0)  # Optimal: the counts hide
    g.sync(env)
    g.screenshot(env, artifacts, f"layout-optimal-{tag}.png")
    if g.active_window(env) != dlg:
        raise g.Failure("a message came up when Optimal was chosen")
    g.keys(env, "Return")
    back_to_main(env, main, "layout dialog")
    g.screenshot(env, artifacts, f"layout-optimal-sheet-{tag}.png")

    # Again: the found kind with more than 32 ups across, and no message.
    dlg = open_layout(env, main)
    expect_caption(env, dlg, LAYOUT_CAPTION[tag], "Alt+L after Optimal")
    g.sync(env)
    g.screenshot(env, artifacts, f"layout-found-counts-{tag}.png")
    g.keys(env, "Tab")  # leave the kind list for the first count, and on
    g.keys(env, "Tab")
    g.sync(env)
    if g.active_window(env) != dlg:
        raise g.Failure("the found counts were refused when the field was left")
    g.keys(env, "shift+Tab", "shift+Tab")  # back to the kind list: Optimal once more
    mc.pick(env, 0)
    g.sync(env)
    g.screenshot(env, artifacts, f"layout-optimal-again-{tag}.png")
    if g.active_window(env) != dlg:
        raise g.Failure("a message came up when Optimal was chosen over the found counts")
    g.keys(env, "Return")
    back_to_main(env, main, "layout dialog with the found counts")
    shot = g.screenshot(env, artifacts, f"layout-found-sheet-{tag}.png")
    knives = mc.knife_pixels(shot, g.geometry_of(env, main))
    g.log(f"the layout again: {knives} knife pixels")
    if knives < 300:
        raise g.Failure(f"no layout after OK with the found counts ({knives} knife pixels)")

    draw_carrier(env, artifacts, main, tag, program, CRASH_CARRIER, "small-crash-carrier")

    g.save_as(env, main, app, os.path.join(args.workdir, "user", "carriers.veltra"))
    g.exit_by_menu(env, main, program)


if __name__ == "__main__":
    sys.exit(g.run_check(scenario, "small carriers and the layout dialog",
                         "layout-carrier-{lang}-failure.png", prefix="veltrano-layout-carrier-gui-",
                         tools=("xwininfo",), pictures=False,
                         screen=f"{mc.SCREEN[0]}x{mc.SCREEN[1]}"))
