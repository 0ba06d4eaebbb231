#!/usr/bin/python3
"""One of the last-built FEFCO styles in the real program under Xvfb.

    new_style_check.py --program PATH --runtime DIR --artifacts DIR

Alt+F opens the FEFCO dialog; FEFCO 0427 (the die-cut mailer) is chosen in its style list and
OK draws its blank with the dialog's values; the drawing is saved, closed and reopened and the
blank comes back. Screenshots of every step land in the artifacts.
Uses the helpers of model_commands_check.py and gui_check.py beside this file.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui_check as g  # noqa: E402
import model_commands_check as m  # noqa: E402

g.TOTAL_BUDGET = 170.0

STYLE_INDEX = 73  # "0427" in the dialog's style list
CAPTION = m.FEFCO_CAPTION["en"]


def scenario(args, display, artifacts):
    env = display.env
    program = g.Program(args.program, env, args.workdir)
    app = g.app_title(args)
    main = g.first_drawing(env, program, app)

    dlg = m.open_dialog(env, main, "alt+f", CAPTION, program)
    m.focus_style_list(env, dlg)
    if g.active_window(env) != dlg:
        raise g.Failure("the FEFCO dialog closed while its style list was opened")
    m.pick(env, STYLE_INDEX)
    g.sync(env)
    # Tab order from the style list: the lock type (enabled for this style), the flute (B,
    # the third), the thickness, then the inner and outer length, width and height.
    g.keys(env, "Tab", "Tab")
    m.pick(env, 2)
    g.keys(env, "Tab")
    m.type_field(env, "300")  # inner length
    g.keys(env, "Tab")
    m.type_field(env, "200")  # inner width
    g.keys(env, "Tab")
    m.type_field(env, "100")  # inner height
    g.screenshot(env, artifacts, "fefco-0427-chosen.png")
    m.confirm_model(env, artifacts, main, dlg, "the FEFCO dialog", "fefco-0427-checks.png")
    g.sync(env)
    shot = g.screenshot(env, artifacts, "fefco-0427-drawn.png")
    drawn = m.knife_pixels(shot, g.geometry_of(env, main))
    if drawn < 500:
        raise g.Failure(f"no FEFCO 0427 blank in the view ({drawn} knife pixels)")
    g.log(f"the blank is drawn ({drawn} knife pixels)")

    g.save_close_reopen(env, main, app, os.path.join(args.workdir, "user", "mailer0427.veltra"))
    g.sync(env)
    shot = g.screenshot(env, artifacts, "fefco-0427-reopened.png")
    again = m.knife_pixels(shot, g.geometry_of(env, main))
    if again != drawn:
        raise g.Failure(f"the reopened drawing shows {again} knife pixels, {drawn} before")
    g.log(f"saved and reopened with the same blank ({again} knife pixels)")

    g.exit_by_menu(env, main, program)


if __name__ == "__main__":
    sys.exit(g.run_check(lambda args, display, env, artifacts: scenario(args, display, artifacts),
                         "FEFCO 0427 drawn, saved and reopened", "fefco-0427-failure.png",
                         prefix="veltrano-newstyle-gui-", polish=False))
