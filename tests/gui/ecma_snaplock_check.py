#!/usr/bin/python3
"""An ECMA snap-lock carton in the real program under Xvfb, driven as a person would.

    ecma_snaplock_check.py --program PATH --runtime DIR --artifacts DIR [--polish]

Alt+E opens the ECMA dialog; the carrier with snap-lock base (A55.20.01.01 CarrierSnapLockBase)
is chosen in its style list by the keyboard, its dimensions typed, and OK draws its blank in
the view; the drawing is saved, closed and reopened from the recent files, and
the blank comes back. Screenshots of every step land in the artifacts.
Uses the helpers of gui_check.py and model_commands_check.py beside this file.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui_check as g  # noqa: E402
import model_commands_check as m  # noqa: E402

g.TOTAL_BUDGET = 170.0

# The carrier's place in the dialog's style list (the list keeps the catalogue's order).
CARRIER_INDEX = 33


def scenario(args, display, env, artifacts):
    program, tag, app, main = g.start_first_drawing(args, env)
    g.settled_main_window(display.env, artifacts, f"snaplock-start-{tag}.png", main)

    dlg = m.open_dialog(display.env, main, "alt+e", m.ECMA_CAPTION[tag], program)
    m.focus_style_list(display.env, dlg)
    if g.active_window(display.env) != dlg:
        raise g.Failure("the ECMA dialog closed while its style list was opened")
    m.pick(display.env, CARRIER_INDEX)
    g.sync(display.env)
    # In the tab order from the style list: the lock type, the thickness, then the length,
    # width and height, the handle's width and height.
    g.keys(display.env, "Tab")
    g.keys(display.env, "Tab")
    for value in ("300", "200", "150", "150", "75"):
        m.type_field(display.env, value)
    g.keys(display.env, "Tab")
    g.sync(display.env)
    g.screenshot(display.env, artifacts, f"snaplock-carrier-chosen-{tag}.png")
    m.confirm_model(display.env, artifacts, main, dlg, "the ECMA dialog",
                    f"snaplock-carrier-checks-{tag}.png")
    g.sync(display.env)
    shot = g.screenshot(display.env, artifacts, f"snaplock-carrier-drawn-{tag}.png")
    drawn = m.knife_pixels(shot, g.geometry_of(display.env, main))
    if drawn < 500:
        raise g.Failure(f"no carrier blank in the view ({drawn} knife pixels)")
    g.log(f"the blank is drawn ({drawn} knife pixels)")

    target = os.path.join(args.workdir, "user", "carrier.veltra")
    g.save_close_reopen(display.env, main, app, target)
    g.sync(display.env)
    shot = g.screenshot(display.env, artifacts, f"snaplock-carrier-reopened-{tag}.png")
    again = m.knife_pixels(shot, g.geometry_of(display.env, main))
    if again < 500:
        raise g.Failure(f"the reopened drawing shows no blank ({again} knife pixels)")
    g.log(f"saved and reopened with the blank ({again} knife pixels)")

    g.exit_by_menu(display.env, main, program)


if __name__ == "__main__":
    sys.exit(g.run_check(scenario, "ECMA snap-lock carrier", "snaplock-{lang}-failure.png",
                         prefix="veltrano-snaplock-gui-"))
