#!/usr/bin/python3
"""A crash-lock style of the ECMA dialog in the real program under Xvfb.

    ecma_crash_lock_check.py --program PATH --runtime DIR --artifacts DIR [--polish]

Alt+E opens the ECMA dialog; "A60.21.00.01" (the crash-lock carton with a hanger header) is
chosen from the style list, 100 x 40 x 80 typed and OK draws its blank; the drawing is
saved, closed and reopened, and the blank comes back. Screenshots of every step land in the
artifacts. Uses the helpers of gui_check.py and model_commands_check.py beside this file.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui_check as g  # noqa: E402
import model_commands_check as m  # noqa: E402

g.TOTAL_BUDGET = 150.0

# "A60.21.00.01" in the style list, counted from 0.
STYLE_INDEX = 58


def scenario(args, display, artifacts):
    program, tag, app, main = g.start_first_drawing(args, display.env)
    env = display.env

    dlg = m.open_dialog(env, main, "alt+e", m.ECMA_CAPTION[tag], program)
    m.focus_style_list(env, dlg)
    if g.active_window(env) != dlg:
        raise g.Failure("the ECMA dialog closed while its style list was opened")
    m.pick(env, STYLE_INDEX)
    g.sync(env)
    # The lock-type list is disabled for this style: Tab goes on to the thickness, then
    # the length, width and height; the dialog's rules fill the flaps from them.
    g.keys(env, "Tab")
    m.type_field(env, "100")
    m.type_field(env, "40")
    m.type_field(env, "80")
    g.keys(env, "Tab")
    g.sync(env)
    g.screenshot(env, artifacts, f"ecma-a60-21-chosen-{tag}.png")
    m.confirm_model(env, artifacts, main, dlg, "the ECMA dialog",
                    f"ecma-a60-21-checks-{tag}.png")
    g.sync(env)
    shot = g.screenshot(env, artifacts, f"ecma-a60-21-drawn-{tag}.png")
    drawn = m.knife_pixels(shot, g.geometry_of(env, main))
    if drawn < 500:
        raise g.Failure(f"no A60.21.00.01 blank in the view ({drawn} knife pixels)")
    g.log(f"the blank is drawn ({drawn} knife pixels)")

    target = os.path.join(args.workdir, "user", "hanger.veltra")
    g.save_close_reopen(env, main, app, target)
    g.sync(env)
    shot = g.screenshot(env, artifacts, f"ecma-a60-21-reopened-{tag}.png")
    again = m.knife_pixels(shot, g.geometry_of(env, main))
    if again != drawn:
        raise g.Failure(f"the reopened drawing shows another blank ({again} knife pixels, "
                        f"{drawn} before)")
    g.log(f"saved and reopened with the blank ({again} knife pixels)")

    g.exit_by_menu(env, main, program)


if __name__ == "__main__":
    sys.exit(g.run_check(lambda args, display, env, artifacts: scenario(args, display, artifacts),
                         "ECMA crash-lock style", "ecma-crash-lock-{lang}-failure.png",
                         prefix="veltrano-ecma-gui-"))
