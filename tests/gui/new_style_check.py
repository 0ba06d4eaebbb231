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
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui_check as g  # noqa: E402
import model_commands_check as m  # noqa: E402

g.TOTAL_BUDGET = 170.0

STYLE_INDEX = 73  # "0427" in the dialog's style list
CAPTION = m.FEFCO_CAPTION["en"]


def scenario(args, display, artifacts):
    env = display.env
    program = g.Program(args.program, env, args.workdir)
    try:
        main = g.find_window(env, "Veltrano", program)
        g.activate(env, main, True)
        g.wait_title(env, main, "Veltrano (EN) - Veltrano1")
        time.sleep(1.0)

        dlg = m.open_dialog(env, main, "alt+f", CAPTION, program)
        m.focus_style_list(env, dlg)
        if g.active_window(env) != dlg:
            raise g.Failure("the FEFCO dialog closed while its style list was opened")
        m.pick(env, STYLE_INDEX)
        time.sleep(1.0)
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
        g.keys(env, "Return")
        time.sleep(1.0)
        # The checks may list faults and ask whether to generate anyway: OK is the default.
        if g.active_window(env) not in (main, dlg):
            g.screenshot(env, artifacts, "fefco-0427-checks.png")
            g.keys(env, "Return")
        g.wait_until("the FEFCO dialog to close", lambda: g.active_window(env) == main or None, 10)
        time.sleep(1.0)
        shot = g.screenshot(env, artifacts, "fefco-0427-drawn.png")
        drawn = m.knife_pixels(shot, g.geometry_of(env, main))
        if drawn < 500:
            raise g.Failure(f"no FEFCO 0427 blank in the view ({drawn} knife pixels)")
        g.log(f"the blank is drawn ({drawn} knife pixels)")

        target = os.path.join(args.workdir, "user", "mailer0427.veltra")
        g.activate(env, main, True)
        g.keys(env, "ctrl+s")
        time.sleep(1.5)
        g.keys(env, "ctrl+a")
        g.run(["xdotool", "type", "--delay", "30", target], env)
        time.sleep(0.3)
        g.keys(env, "Return")
        g.wait_title(env, main, "Veltrano (EN) - mailer0427.veltra")
        if not os.path.exists(target):
            raise g.Failure("the drawing was not saved")
        g.menu(env, main, 0, "Down", "Down", "Down", "Return")  # File > Close
        g.wait_title(env, main, "Veltrano (EN)")
        g.menu(env, main, 0, "Up", "Up", "Return")  # the recent file
        g.wait_title(env, main, "Veltrano (EN) - mailer0427.veltra")
        time.sleep(1.0)
        shot = g.screenshot(env, artifacts, "fefco-0427-reopened.png")
        again = m.knife_pixels(shot, g.geometry_of(env, main))
        if again != drawn:
            raise g.Failure(f"the reopened drawing shows {again} knife pixels, {drawn} before")
        g.log(f"saved and reopened with the same blank ({again} knife pixels)")

        g.menu(env, main, 0, "Up", "Return")  # File > Exit
        code = program.wait_exit(10)
        if code != 0:
            raise g.Failure(f"the program ended with exit code {code}")
        return program
    except Exception:
        program.kill()
        raise


def main():
    return g.run_check(lambda args, display, env, artifacts: scenario(args, display, artifacts),
                       "FEFCO 0427 drawn, saved and reopened", "fefco-0427-failure.png",
                       prefix="veltrano-newstyle-gui-", polish=False)


if __name__ == "__main__":
    sys.exit(main())
