#!/usr/bin/python3
"""A sheet layout too large to make, refused in the real program under Xvfb.

    layout_limit_check.py --program PATH --runtime DIR --artifacts DIR [--polish]

A FEFCO 0201 of 10 x 10 x 10 mm drawn from its dialog is laid out by Alt+L with "Optimal" on a
20,000 x 20,000 mm sheet: the layout would pass the record limit, so a message box says so
and the layout layer stays empty. Screenshots of the filled dialog, the message and the view
land in the artifacts. Uses the helpers of gui_check.py, model_commands_check.py and
layout_check.py beside this file.
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui_check as g  # noqa: E402
import layout_check as lc  # noqa: E402
import model_commands_check as mc  # noqa: E402

g.TOTAL_BUDGET = 180.0


def draw_small_0201(env, artifacts, main, tag, program):
    """FEFCO 0201 of 10 x 10 x 10 mm from its dialog; the checks' questions are answered OK."""
    dlg = mc.open_dialog(env, main, "alt+f", mc.FEFCO_CAPTION[tag], program)
    mc.focus_style_list(env, dlg)
    mc.pick(env, 3)
    g.keys(env, "Tab")
    mc.pick(env, 2)  # flute B
    for size in ("10", "10", "10"):
        g.keys(env, "Tab")
        mc.type_field(env, size)
    g.keys(env, "Return")
    # The checks may ask whether to draw anyway, over the dialog: OK is the answer.
    deadline = time.monotonic() + 40 * g.TIMEOUT_SCALE
    while (g.modal_windows(env) or 0) > 1 and time.monotonic() < deadline:
        g.wait_dialog(env, dlg, "the FEFCO checks")
        g.screenshot(env, artifacts, f"limit-fefco-checks-{tag}.png")
        g.keys(env, "Return")
    g.wait_until("the FEFCO dialog to close", lambda: g.modal_windows(env) == 0 or None, 10)
    g.activate(env, main, True)
    g.screenshot(env, artifacts, f"limit-fefco-drawn-{tag}.png")


def scenario(args, display, env, artifacts):
    program, tag, app, main = g.start_first_drawing(args, env)
    g.settled_main_window(env, artifacts, f"limit-start-{tag}.png", main)
    draw_small_0201(env, artifacts, main, tag, program)

    dlg = lc.open_layout_dialog(env, main, "alt+l", lc.LAYOUT_CAPTION[tag])
    # The sheet first (centred on a given sheet), then "Optimal", which needs it.
    g.keys(env, "Tab", "Tab", "Tab", "Tab", "Tab")
    mc.pick(env, 2)
    g.keys(env, "Tab", "Tab", "Tab")  # past the list, "+" and "-"
    mc.type_field(env, "20000")
    mc.type_field(env, "20000")
    g.keys(env, "Tab")
    g.sync(env)
    g.screenshot(env, artifacts, f"limit-dialog-sheet-{tag}.png")
    # A click opens the kind list and gives it the focus; Escape closes the list again.
    g.focus_list(env, dlg, 370, 33)
    mc.pick(env, 0)
    if (g.modal_windows(env) or 0) > 1:  # a question over the layout dialog
        g.wait_dialog(env, dlg, "the layout question")
        g.screenshot(env, artifacts, f"limit-dialog-question-{tag}.png")
        g.keys(env, "Return")
    g.screenshot(env, artifacts, f"limit-dialog-filled-{tag}.png")
    g.keys(env, "Return")
    # The search runs, then the refusal shows in a box of the program's own.
    g.wait_until("the refusal", lambda: (g.active_window(env) not in (main, dlg)) or None,
                 60)
    g.sync(env)
    box = g.active_window(env)
    g.screenshot(env, artifacts, f"limit-refused-{tag}.png")
    if g.title_of(env, box) != "Veltrano":
        raise g.Failure(f"the window {g.title_of(env, box)!r} came in place of the refusal")
    g.keys(env, "Return")
    lc.closed(env, main, "refusal")
    g.screenshot(env, artifacts, f"limit-after-{tag}.png")
    g.save_as(env, main, app, os.path.join(args.workdir, "user", "limit.veltra"))
    g.exit_by_menu(env, main, program)


if __name__ == "__main__":
    sys.exit(g.run_check(scenario, "layout limit", "limit-{lang}-failure.png",
                         prefix="veltrano-limit-gui-", tools=("xwininfo",), pictures=False,
                         screen=f"{mc.SCREEN[0]}x{mc.SCREEN[1]}"))
