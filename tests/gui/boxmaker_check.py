#!/usr/bin/python3
"""Boxmaker > FEFCO and Boxmaker > Export .csv file in the real program under Xvfb, driven as a
person would.

    boxmaker_check.py --program PATH --runtime DIR --artifacts DIR [--polish]

The project gets a name (Alt+P, Tab to the name); Ctrl+Alt+F opens the Boxmaker dialog in the
interface language, where QUORL_FEFCO 0201 with 300 x 200 x 150 on the default flute is filled
by the keyboard; OK draws the blank in the view; Ctrl+Alt+E writes the CSV job file through the
save dialog, which is then read back: the project name and ";", then the 29 machine lines, each
ending in CR LF, in Windows-1250. The job is saved, closed and opened again, and exports the same
file byte for byte. Screenshots of every step land in the artifacts. Uses the
helpers of gui_check.py beside this file.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui_check as g  # noqa: E402

g.TOTAL_BUDGET = 120.0

CAPTION = {"en": "Box parameters - FEFCO standard (Boxmaker)",
           "pl": "Parametry pudełka - standard FEFCO (Boxmaker)"}
EXPORT_TITLE = {"en": "Export to file", "pl": "Exportuj do pliku"}
PROJECT = {"en": "Box A", "pl": "Pudełko A"}
KNIFE_GREEN = b"\x00\xff\x00"
SCREEN = (1366, 768)

# The box type list at 157, 8 (dialog units at 1.75 x 2 pixels), a few pixels inside it.
BOX_TYPE = (300, 22)

# The machine lines after the two plain values, as codes and the count of numbers each has.
MACHINE = (["P%02d" % n for n in range(1, 10)] + ["T01"] * 4 +
           [c for c in ("T03", "T04", "T06", "T07", "T08", "T09") for _ in (0, 1)] + ["T10"] * 2)


def click(env, wid, point):
    g.run(["xdotool", "mousemove", "--window", wid, str(point[0]), str(point[1]), "click", "1"],
          env)
    g.sync(env)


def name_project(env, main, name):
    g.activate(env, main, True)
    g.keys(env, "alt+p")
    dlg = g.wait_dialog(env, main, "the project data dialog")
    g.keys(env, "Tab")  # from the customer to the project name
    g.type_text(env, name)
    g.keys(env, "Return")
    g.wait_closed(env, dlg, "the project data dialog")


def check_csv(path, project):
    with open(path, "rb") as f:
        data = f.read()
    if not data.endswith(b"\r\n") or data.startswith(b"\xef\xbb\xbf"):
        raise g.Failure(f"the CSV file does not end in CR LF or has a byte-order mark: {data!r}")
    lines = data[:-2].split(b"\r\n")
    if lines[0] != project.encode("cp1250") + b";":
        raise g.Failure(f"the CSV file's first line is {lines[0]!r}")
    machine = [line.decode("ascii") for line in lines[1:]]
    if len(machine) != 29:
        raise g.Failure(f"the CSV file holds {len(machine)} machine lines, not 29")
    if not all(re.fullmatch(r"\d{5}", v) for v in machine[:2]):
        raise g.Failure(f"the two plain values are {machine[:2]}")
    for line, code in zip(machine[2:], MACHINE):
        if not re.fullmatch(code + r"(,-?\d{5,})+(;|,[01])?", line):
            raise g.Failure(f"the machine line {line!r} is not a {code} line")
    length = machine[1]
    if machine[16] != f"T03,{length},0" or machine[28] != f"T10,{length},{machine[10][4:-1]},0":
        raise g.Failure(f"the T lines do not end at the blank's length {length}: {machine}")
    g.log(f"the CSV file holds {project!r} and 29 machine lines, blank {machine[1]} x "
          f"{machine[0]} tenths")


def scenario(args, display, env, artifacts):
    program, tag, app, main = g.start_first_drawing(args, env)
    env = display.env
    name_project(env, main, PROJECT[tag])

    g.activate(env, main, True)
    g.keys(env, "ctrl+alt+f")
    dlg = g.wait_dialog(env, main, "the Boxmaker dialog")
    title = g.title_of(env, dlg)
    if title != CAPTION[tag]:
        raise g.Failure(f"the Boxmaker dialog's caption is {title!r}, not {CAPTION[tag]!r}")
    # The box type by the keyboard (0201 is the third), then L, W and H by Tab; the flute
    # stays E, whose defaults the type choice brought.
    g.focus_list(env, dlg, *BOX_TYPE)
    g.keys(env, "Home", "Down", "Down")
    for value in ("300", "200", "150"):
        g.keys(env, "Tab")
        g.type_text(env, value)
    # Back to W, so that H is taken and Enter reaches the default button from an edit.
    g.keys(env, "shift+Tab")
    g.settled_screenshot(env, artifacts, f"boxmaker-dialog-{tag}.png")
    g.keys(env, "Return")
    g.sync(env)
    if g.active_window(env) not in (main, dlg):
        g.screenshot(env, artifacts, f"boxmaker-message-{tag}.png")
        raise g.Failure(f"OK showed a message: {g.title_of(env, g.active_window(env))!r}")
    g.wait_closed(env, dlg, "the Boxmaker dialog")
    x, y, w, h = g.geometry_of(env, main)
    shot = g.settled_screenshot(env, artifacts, f"boxmaker-drawn-{tag}.png")
    drawn = shot.colours(x + 120, y + 110, x + w - 180, y + h - 60).get(KNIFE_GREEN, 0)
    if drawn < 500:
        raise g.Failure(f"no Boxmaker blank in the view ({drawn} knife pixels)")
    g.log(f"the Boxmaker blank is drawn ({drawn} knife pixels)")

    target = os.path.join(args.workdir, "user", f"job-{tag}.csv")
    g.file_in_dialog(env, artifacts, main, "ctrl+alt+e", "CSV export", EXPORT_TITLE[tag],
                     target, f"boxmaker-export-dialog-{tag}.png")
    if not os.path.exists(target):
        raise g.Failure("the CSV file was not written")
    check_csv(target, PROJECT[tag])

    # An opened job keeps its box: the first paint draws it again (the machine text is not
    # stored), and the CSV it then exports is the same file byte for byte.
    g.save_close_reopen(env, main, app,
                        os.path.join(args.workdir, "user", f"boxmaker-{tag}.veltra"))
    g.settled_screenshot(env, artifacts, f"boxmaker-reopened-{tag}.png")
    again = os.path.join(args.workdir, "user", f"job-reopened-{tag}.csv")
    g.file_in_dialog(env, artifacts, main, "ctrl+alt+e", "CSV export", EXPORT_TITLE[tag],
                     again)
    if not os.path.exists(again):
        raise g.Failure("the CSV file of the reopened job was not written")
    with open(target, "rb") as first, open(again, "rb") as second:
        before, after = first.read(), second.read()
    if before != after:
        changed = sum(a != b for a, b in zip(before.split(b"\r\n"), after.split(b"\r\n")))
        raise g.Failure(f"the reopened job exports another CSV ({changed} lines differ): "
                        f"{after!r}")
    g.log("the reopened job exports the same CSV file")
    g.exit_by_menu(env, main, program)


if __name__ == "__main__":
    sys.exit(g.run_check(scenario, "Boxmaker FEFCO and its CSV export",
                         "boxmaker-{lang}-failure.png", prefix="veltrano-boxmaker-gui-",
                         screen=f"{SCREEN[0]}x{SCREEN[1]}"))
