#!/usr/bin/python3
"""File > Print 1:1 scale and File > Print of a FEFCO 0201 in the real program under Xvfb.

    print_check.py --program PATH --runtime DIR --artifacts DIR [--polish]

FEFCO 0201 (300 x 200 x 150) is drawn through its dialog; Ctrl+Shift+P (Print 1:1 scale) and
Ctrl+P (Print) open the toolkit's print dialog over it, the file printer is chosen, and the
dialog is cancelled, which prints nothing and leaves no window open. The File menu shows the
print commands, Print preview greyed. (The printed page itself is measured in cards_tests.)
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui_check as g  # noqa: E402
import model_commands_check as mc  # noqa: E402
import export_check as ex  # noqa: E402

g.TOTAL_BUDGET = 180.0

def open_print_dialog(env, artifacts, main, key, tag, name):
    """The key opens the toolkit's print dialog over the drawing; its file printer is chosen
    and the dialog is looked at, then cancelled, which prints nothing."""
    g.activate(env, main, True)
    g.keys(env, key)
    dialog = g.wait_dialog(env, main, "the print dialog")
    # The file printer is listed first and not chosen yet: a click on its row chooses it.
    x, y, _, _ = g.geometry_of(env, dialog)
    g.run(["xdotool", "mousemove", str(x + 80), str(y + 105), "click", "1"], env)
    g.settled_screenshot(env, artifacts, f"print-dialog-{name}-{tag}.png")
    g.keys(env, "Escape")
    g.wait_closed(env, dialog, "the print dialog")
    if g.modal_windows(env):
        raise g.Failure(f"the {name} print dialog left a window open")


def scenario(args, display, env, artifacts):
    program = g.Program(args.program, env, args.workdir)
    tag = "pl" if args.polish else "en"
    try:
        app = g.app_title(args)
        main = g.first_drawing(display.env, program, app)
        ex.draw_fefco_0201(display.env, artifacts, main, tag, program)
        open_print_dialog(display.env, artifacts, main, "ctrl+shift+p", tag, "true-scale")
        open_print_dialog(display.env, artifacts, main, "ctrl+p", tag, "fit")
        # The File menu with the print commands: Print preview stays greyed.
        g.activate(display.env, main, True)
        g.keys(display.env, "F10")
        g.settled_screenshot(display.env, artifacts, f"print-file-menu-{tag}.png")
        g.keys(display.env, "Escape")
        g.keys(display.env, "Escape")
        g.sync(display.env)
        # Saved, so that Exit asks nothing.
        g.save_as(display.env, main, app, os.path.join(args.workdir, "user", "plan.veltra"))
        g.exit_by_menu(display.env, main, program)
        return program
    except Exception:
        program.kill()
        raise


def main():
    return g.run_check(scenario, "print", "print-{lang}-failure.png",
                       prefix="veltrano-print-gui-", tools=("xwininfo",),
                       screen=f"{mc.SCREEN[0]}x{mc.SCREEN[1]}")


if __name__ == "__main__":
    sys.exit(main())
