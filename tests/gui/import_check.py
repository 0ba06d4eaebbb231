#!/usr/bin/python3
"""File > Import in the real program under Xvfb, driven as a person would.

    import_check.py --program PATH --runtime DIR --artifacts DIR [--polish]

FEFCO 0201 is drawn through its dialog and exported by Ctrl+E as a CF2 and a DXF file. Ctrl+I
opens the import dialog (its title in the interface language); each file typed there opens a
new document named after the file, with the blank in layer 0 fitted into the window and the
layer selector on layer 0. A damaged CF2 file imports what it can, and a message box names
what was left out; a file with nothing to import says so. Screenshots of the dialog, of each
imported drawing and of both messages land in the artifacts.
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import export_check as ex  # noqa: E402
import gui_check as g  # noqa: E402
import model_commands_check as mc  # noqa: E402

g.TOTAL_BUDGET = 180.0

DIALOG_TITLE = {"en": "Import file", "pl": "Importuj plik"}
APP = {"en": "Veltrano (EN)", "pl": "Veltrano (PL)"}
DAMAGED = (b"$BOF\r\nV2\r\nSCALE,1,1\r\n"
           b"L,2,1,1,0,0,300,0\r\nL,2,1,1,300,0,300,200\r\nL,2,1,1,300,200,0,200\r\n"
           b"L,2,1,1,0,200,0,0\r\nL,2,1,1,0,0,0,0\r\nA,2,1,1,250,100,150,100,200,100,1\r\n"
           b"C,HANDLE,100,100,0,1,1\r\nL,2,1,1,0,0")
NOTHING = b"This is no drawing.\r\n"


def import_file(env, artifacts, main, tag, path, shot_name=None):
    """Ctrl+I, the full path typed, Enter."""
    g.file_in_dialog(env, artifacts, main, "ctrl+i", "import", DIALOG_TITLE[tag], path, shot_name)


def imported_drawing(env, artifacts, main, tag, name, shot_name):
    g.wait_title(env, main, f"{APP[tag]} - {name}", 20)
    if g.modal_windows(env):
        g.screenshot(env, artifacts, f"import-unexpected-{tag}.png")
        raise g.Failure(f"importing {name} left a window open")
    knife_in_view(env, artifacts, main, shot_name, name)


def knife_in_view(env, artifacts, main, shot_name, name, timeout=20.0):
    """The screenshot once the view shows the blank's knives: a sanitized build paints late."""
    deadline = time.monotonic() + min(timeout * g.TIMEOUT_SCALE, g.remaining())
    while True:
        shot = g.screenshot(env, artifacts, shot_name)
        knife = mc.knife_pixels(shot, g.geometry_of(env, main))
        if knife >= 500:
            g.log(f"{name}: {knife} knife pixels")
            return
        if time.monotonic() > deadline:
            raise g.Failure(f"no imported blank in the view of {name} ({knife} knife pixels)")
        g.sync(env)


def message_after_import(env, artifacts, main, tag, name, shot_name):
    g.wait_until("the message after the import",
                 lambda: g.active_window(env) != main or None, 20)
    g.sync(env)
    g.screenshot(env, artifacts, shot_name)
    g.keys(env, "Return")
    g.wait_until("the message box to close", lambda: g.active_window(env) == main or None, 10)
    g.wait_title(env, main, f"{APP[tag]} - {name}", 10)


def leave(env, main, program):
    """File > Exit; every imported drawing is unsaved, and No is the answer to each question."""
    g.menu(env, main, 0, "Up", "Return")
    deadline = time.monotonic() + 40 * g.TIMEOUT_SCALE
    while program.alive() and time.monotonic() < deadline:
        if g.modal_windows(env) and g.active_window(env) != main:
            g.keys(env, "alt+n")
    code = program.wait_exit(30)  # a sanitized build checks for leaks on the way out
    if code != 0:
        raise g.Failure(f"the program ended with exit code {code}")


def scenario(args, display, env, artifacts):
    program = g.Program(args.program, env, args.workdir)
    tag = "pl" if args.polish else "en"
    e = display.env
    main = g.find_window(e, "Veltrano", program)
    g.activate(e, main, True)
    g.wait_title(e, main, f"{APP[tag]} - Veltrano1")
    g.sync(e)
    ex.draw_fefco_0201(e, artifacts, main, tag, program)

    folder = os.path.join(args.workdir, "user", "drawings")
    os.makedirs(folder)
    for name in ("box.cf2", "sheet.dxf"):
        ex.export_to(e, artifacts, main, tag, os.path.join(folder, name))
        if not os.path.exists(os.path.join(folder, name)):
            raise g.Failure(f"{name} was not exported")
    with open(os.path.join(folder, "torn.cf2"), "wb") as f:
        f.write(DAMAGED)
    with open(os.path.join(folder, "notes.cf2"), "wb") as f:
        f.write(NOTHING)

    import_file(e, artifacts, main, tag, os.path.join(folder, "box.cf2"),
                f"import-dialog-{tag}.png")
    imported_drawing(e, artifacts, main, tag, "box", f"import-cf2-{tag}.png")
    import_file(e, artifacts, main, tag, os.path.join(folder, "sheet.dxf"))
    imported_drawing(e, artifacts, main, tag, "sheet", f"import-dxf-{tag}.png")

    import_file(e, artifacts, main, tag, os.path.join(folder, "torn.cf2"))
    message_after_import(e, artifacts, main, tag, "torn", f"import-damaged-{tag}.png")
    knife_in_view(e, artifacts, main, f"import-damaged-drawing-{tag}.png", "torn")
    import_file(e, artifacts, main, tag, os.path.join(folder, "notes.cf2"))
    message_after_import(e, artifacts, main, tag, "notes", f"import-nothing-{tag}.png")

    with open(os.path.join(env["VELTRANO_HOME"], "SettingsPathExport.db"), "rb") as f:
        remembered = f.read()
    if not remembered.endswith(b"drawings/\r\n") and not remembered.endswith(b"drawings\\\r\n"):
        raise g.Failure(f"SettingsPathExport.db holds {remembered!r}")
    leave(e, main, program)


if __name__ == "__main__":
    sys.exit(g.run_check(scenario, "import", "import-{lang}-failure.png",
                         prefix="veltrano-import-gui-", tools=("xwininfo",),
                         screen=f"{mc.SCREEN[0]}x{mc.SCREEN[1]}"))
