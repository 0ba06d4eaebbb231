#!/usr/bin/python3
"""The type chosen in a save dialog and Enter in the settings, in the real program under Xvfb
on a 1366 x 768 screen.

    save_type_check.py --program PATH --runtime DIR --artifacts DIR [--polish]

FEFCO 0201 is drawn; File > Export > Die file (Ctrl+E) offers "Veltrano1.dxf", the PDF die's
type is chosen from the dialog's type list (its last entry) and Save saves: the
file written is "Veltrano1.pdf", a PDF, and no DXF. Then the main settings open from the
Settings menu, a price is typed and Enter in its field closes them as OK does. Screenshots of every step
land in the artifacts. Uses the helpers of gui_check.py, layout_check.py and
model_commands_check.py beside this file.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui_check as g  # noqa: E402
import layout_check as lc  # noqa: E402
import model_commands_check as mc  # noqa: E402

g.TOTAL_BUDGET = 150.0

EXPORT_TITLE = {"en": "Export to file", "pl": "Exportuj do pliku"}
# The type list and the Save button of the GTK save dialog, from its window's bottom right
# corner.
TYPE_LIST_FROM_CORNER = (147, 75)
SAVE_FROM_CORNER = (49, 29)


def click_at(env, x, y):
    g.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], env)
    g.sync(env)


def scenario(args, display, artifacts):
    program, tag, app, main = g.start_first_drawing(args, display.env)
    env = display.env
    lc.draw_fefco(env, artifacts, main, tag, program, 3, "save-type-fefco-0201")
    home = os.path.join(args.workdir, "user")

    # Ctrl+E: the offered name is the drawing's with the first type's extension.
    g.activate(env, main, True)
    g.keys(env, "ctrl+e")
    dialog = g.wait_dialog(env, main, "the export dialog")
    if g.title_of(env, dialog) != EXPORT_TITLE[tag]:
        raise g.Failure(f"the export dialog's title is {g.title_of(env, dialog)!r}")
    g.screenshot(env, artifacts, f"save-type-offered-{tag}.png")
    x, y, w, h = g.geometry_of(env, dialog)
    # The type list's last entry, the PDF die, chosen by the wheel over the list (as a person
    # may; the list's popup scrolls under the pointer).
    g.run(["xdotool", "mousemove", str(x + w - TYPE_LIST_FROM_CORNER[0]),
           str(y + h - TYPE_LIST_FROM_CORNER[1]), "click", "--repeat", "6", "--delay", "60", "5"],
          env)
    g.sync(env)
    g.screenshot(env, artifacts, f"save-type-chosen-{tag}.png")
    # The name as offered, saved by the Save button.
    click_at(env, x + w - SAVE_FROM_CORNER[0], y + h - SAVE_FROM_CORNER[1])
    target = os.path.join(home, "Veltrano1.pdf")
    g.wait_until("Veltrano1.pdf", lambda: os.path.exists(target) or None, 15)
    with open(target, "rb") as f:
        head = f.read(5)
    if head != b"%PDF-":
        raise g.Failure(f"Veltrano1.pdf begins {head!r}")
    if os.path.exists(os.path.join(home, "Veltrano1.dxf")):
        raise g.Failure("the export wrote Veltrano1.dxf too")
    g.log(f"exported {target}: {os.path.getsize(target)} bytes, a PDF")
    g.wait_until("the export dialog to close", lambda: g.active_window(env) == main or None, 10)

    # The main settings (Settings, its first entry): Enter in the field that has the focus
    # closes them as OK does.
    g.menu(env, main, -4, "Down", "Return")
    settings = g.wait_dialog(env, main, "the main settings")
    g.screenshot(env, artifacts, f"save-type-settings-{tag}.png")
    # The knife price's field (dialog units 188, 78, 60 x 14, at 1.75 x 2 pixels), 12,5 typed
    # over its price, then Enter.
    cx, cy, _, _ = mc.client_rect(env, settings)
    click_at(env, cx + int((188 + 30) * 1.75), cy + (78 + 7) * 2)
    g.keys(env, "ctrl+a")
    g.type_text(env, "12,5")
    g.screenshot(env, artifacts, f"save-type-settings-typed-{tag}.png")
    g.keys(env, "Return")
    g.wait_closed(env, settings, "the main settings after Enter")
    g.screenshot(env, artifacts, f"save-type-settings-closed-{tag}.png")
    g.log("Enter closed the main settings")
    # OK took the price: the settings show it when opened again.
    g.menu(env, main, -4, "Down", "Return")
    settings = g.wait_dialog(env, main, "the main settings again")
    g.screenshot(env, artifacts, f"save-type-settings-again-{tag}.png")
    g.keys(env, "Escape")
    g.wait_closed(env, settings, "the main settings by Escape")

    g.save_as(env, main, app, os.path.join(home, "savetype.veltra"))
    g.exit_by_menu(env, main, program)


def main():
    def run(args, display, env, artifacts):
        scenario(args, display, artifacts)
    return g.run_check(run, "the save dialog's type and Enter in the settings",
                       "save-type-{lang}-failure.png", prefix="veltrano-save-type-gui-",
                       screen="1366x768")


if __name__ == "__main__":
    sys.exit(main())
