#!/usr/bin/python3
"""The print preview and the keyboard, in the real program under Xvfb.

    print_preview_check.py --program PATH --runtime DIR --artifacts DIR [--polish]

File > Print preview is opened three times on the first drawing, in English on a 1600 x 1000
screen and in Polish on a 1366 x 768 one. Each time the preview takes the focus as it opens:
Escape, pressed without a click or any other help to the window, closes it. Then the drawing
has the focus again: the next key reaches the program, Alt+R opening the rectangle dialog, then
Ctrl+E the export dialog, then Alt+R again, each closed by Escape.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui_check as g  # noqa: E402

g.TOTAL_BUDGET = 200.0

SCREEN = {"en": "1600x1000", "pl": "1366x768"}
# The key pressed after each preview, and what it opens.
AFTER = (("alt+r", "the rectangle dialog"), ("ctrl+e", "the export dialog"),
         ("alt+r", "the rectangle dialog"))


def open_preview(env, artifacts, main, program, tag, round_):
    """File > Print preview, the tenth item of the File menu; returns the preview's window
    once the program is idle with it shown."""
    g.menu(env, main, 0)
    for _ in range(10):
        g.keys(env, "Down")
    g.keys(env, "Return")
    # The preview window is named after the drawing.
    preview = g.find_window(env, "^Veltrano1$", program)
    g.sync(env)
    g.settled_screenshot(env, artifacts, f"preview-{tag}-{round_}.png")
    return preview


def scenario(args, display, env, artifacts):
    program, tag, app, main = g.start_first_drawing(args, env)
    for round_, (key, what) in enumerate(AFTER, 1):
        preview = open_preview(env, artifacts, main, program, tag, round_)
        # No click, no activation: the preview has the focus as it opens.
        g.keys(env, "Escape")
        try:
            g.wait_until("the print preview to close on Escape",
                         lambda: not g.viewable(env, preview) or None, 10)
        except g.Failure:
            raise g.Failure(f"Escape did not close print preview {round_}: it opened "
                            f"without the focus (the active window is "
                            f"{g.title_of(env, g.active_window(env))!r})")
        g.sync(env)
        g.settled_screenshot(env, artifacts, f"preview-closed-{tag}-{round_}.png")
        # Nor after it: the drawing has the focus again, and the key reaches the program.
        g.keys(env, key)
        try:
            dialog = g.wait_dialog(env, main, what)
        except g.Failure:
            raise g.Failure(f"{key} after print preview {round_} reached nothing: "
                            f"{what} did not open")
        g.log(f"{key} opened {g.title_of(env, dialog)!r}")
        g.settled_screenshot(env, artifacts, f"preview-then-{key}-{tag}-{round_}.png")
        g.keys(env, "Escape")
        g.wait_closed(env, dialog, what)
    g.exit_by_menu(env, main, program)


if __name__ == "__main__":
    tag = "pl" if "--polish" in sys.argv else "en"
    sys.exit(g.run_check(scenario, "print preview and the keyboard", "preview-{lang}-failure.png",
                         prefix="veltrano-preview-gui-", screen=SCREEN[tag]))
