#!/usr/bin/python3
"""File > New based on file (batch processing) in the real program under Xvfb.

    batch_check.py --program PATH --runtime DIR --artifacts DIR [--polish]

A query file of three queries is written into a folder: "12.5", a FEFCO 0300 (bottom and
lid) with both sheet layouts; "A7", an ECMA reversed tuck end; and "../x", whose files would
lie outside the folder. Ctrl+Shift+N opens the open dialog (its title in the interface
language), the path is typed and Enter runs the batch: two documents open, titled 12.5 and A7,
each showing its model; the folder then holds exactly 12.dxf, 12Lid.dxf, 12Layout.dxf,
12LidLayout.dxf, A7.dxf and the report "orders_report.txt" in the interface language, which
names the refused query; nothing is written outside the folder, and no box stopped the run.
ezdxf reads every DXF file where it is installed. Screenshots land in the artifacts.
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui_check as g  # noqa: E402
import model_commands_check as mc  # noqa: E402

g.TOTAL_BUDGET = 180.0

TESTS = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "export")
DIALOG_TITLE = {"en": "Import file", "pl": "Importuj plik"}
# Lines the report must hold, in the interface language.
REPORT_LINES = {
    "en": ["Batch run of orders.txt", "Query 1 (line 1): \"12.5\"", "    12LidLayout.dxf",
           "Query 2 (line 22): \"A7\"", "    A7.dxf", "Query 3 (line 29): \"../x\"",
           "  Refused, nothing made: the \"queryno:\" value holds a folder separator or a drive "
           "colon.", "Queries: 3. Files written: 5. Refused: 1."],
    "pl": ["Przetwarzanie wsadowe pliku orders.txt", "Zapytanie 1 (wiersz 1): \"12.5\"",
           "    12LidLayout.dxf", "Zapytanie 2 (wiersz 22): \"A7\"", "    A7.dxf",
           "Zapytanie 3 (wiersz 29): \"../x\"",
           "  Odrzucone, nic nie wykonano: wartość \"queryno:\" zawiera separator folderu lub "
           "dwukropek dysku.", "Zapytania: 3. Zapisane pliki: 5. Odrzucone: 1."],
}
# The tab of the first batch document on the screen (the main window fills it).
FIRST_TAB = (228, 99)
EXPECTED_FILES = {"orders.txt", "orders_report.txt", "12.dxf", "12Lid.dxf", "12Layout.dxf",
                  "12LidLayout.dxf", "A7.dxf"}


def sheet():
    return ("sheetWidth: 1600\r\nsheetHeight: 1200\r\nsheetMarginBottom: 10\r\n"
            "sheetMarginTopMin: 5\r\nsheetMarginLeftMin: 5\r\nsheetMarginRightMin: 5\r\n")


def query_file():
    return ("queryno: 12.5\r\ntemplate: FEFCO 0300\r\nflute: B\r\nthickness: 3\r\n"
            "length: 300\r\nwidth: 200\r\nheight: 150\r\nLayout: yes\r\n" + sheet() +
            "LidLayout: yes\r\n" + sheet() +
            "queryno: A7\r\ntemplate: ECMA A20.20.03.01 ReversedTuckEnd\r\nflute: E\r\n"
            "thickness: 0,5\r\nlength: 80\r\nwidth: 50\r\nheight: 120\r\n"
            "queryno: ../x\r\ntemplate: FEFCO 0201\r\nflute: B\r\nthickness: 3\r\n"
            "length: 300\r\nwidth: 200\r\nheight: 150\r\n").encode("cp1250")


def read_dxf(folder, name):
    try:
        subprocess.run(["/usr/bin/python3", "-c", "import ezdxf"], check=True,
                       capture_output=True, timeout=30)
    except (subprocess.CalledProcessError, FileNotFoundError):
        g.log("ezdxf is not installed: the DXF files are not read back")
        return
    r = subprocess.run(["/usr/bin/python3", os.path.join(TESTS, "dxf_check.py"), "summary",
                        os.path.join(folder, name)], capture_output=True, text=True, timeout=60)
    out = r.stdout + r.stderr
    if r.returncode != 0 or '"LINE"' not in out:
        raise g.Failure(f"ezdxf does not read {name}: {out[-400:]}")
    g.log(f"ezdxf reads {name}: {out[:140]}")


def scenario(args, display, env, artifacts):
    program, tag, app, main = g.start_first_drawing(args, env)

    folder = os.path.join(args.workdir, "user", "orders")
    os.makedirs(folder)
    path = os.path.join(folder, "orders.txt")
    with open(path, "wb") as f:
        f.write(query_file())

    g.file_in_dialog(display.env, artifacts, main, "ctrl+shift+n", "open", DIALOG_TITLE[tag],
                     path, f"batch-dialog-{tag}.png", settle=0)

    g.wait_until("the report", lambda: os.path.exists(
        os.path.join(folder, "orders_report.txt")) or None, 30)
    g.wait_title(display.env, main, f"{app} - A7")
    if g.modal_windows(display.env):
        g.screenshot(display.env, artifacts, f"batch-unexpected-{tag}.png")
        raise g.Failure("a window other than the main one is open after the run")
    shot = g.screenshot(display.env, artifacts, f"batch-last-document-{tag}.png")
    if mc.knife_pixels(shot, g.geometry_of(display.env, main)) < 200:
        raise g.Failure("the last document shows no model")

    # The first document, by its tab (the second, after the start's empty drawing).
    g.run(["xdotool", "mousemove", str(FIRST_TAB[0]), str(FIRST_TAB[1]), "click", "1"],
          display.env)
    g.wait_title(display.env, main, f"{app} - 12.5")
    g.sync(display.env)
    shot = g.screenshot(display.env, artifacts, f"batch-first-document-{tag}.png")
    if mc.knife_pixels(shot, g.geometry_of(display.env, main)) < 200:
        raise g.Failure("the first document shows no model")

    files = set(os.listdir(folder))
    if files != EXPECTED_FILES:
        raise g.Failure(f"the folder holds {sorted(files)}")
    for outside in (os.path.join(args.workdir, "user", "x.dxf"),
                    os.path.join(args.workdir, "user", "_x.dxf")):
        if os.path.exists(outside):
            raise g.Failure(f"{outside} was written")
    with open(os.path.join(folder, "orders_report.txt"), "rb") as f:
        report = f.read().decode("cp1250")
    g.log("report:\n" + report)
    with open(os.path.join(artifacts, f"batch-report-{tag}.txt"), "w") as f:
        f.write(report)
    for line in REPORT_LINES[tag]:
        if line + "\r\n" not in report:
            raise g.Failure(f"the report lacks {line!r}")
    for name in sorted(EXPECTED_FILES - {"orders.txt", "orders_report.txt"}):
        read_dxf(folder, name)

    # The run saves nothing: Exit asks about each batch document, answered No.
    g.menu(display.env, main, 0, "Up", "Return")  # File > Exit
    for _ in range(2):
        g.wait_until("the save prompt", lambda: not program.alive() or
                     g.active_window(display.env) != main or None, 10)
        if not program.alive():
            break
        g.sync(display.env)
        g.screenshot(display.env, artifacts, f"batch-exit-prompt-{tag}.png")
        g.keys(display.env, "alt+n")
        g.sync(display.env)
    code = program.wait_exit(10)
    if code != 0:
        raise g.Failure(f"the program ended with exit code {code}")


if __name__ == "__main__":
    sys.exit(g.run_check(scenario, "batch", "batch-{lang}-failure.png",
                         prefix="veltrano-batch-gui-", tools=("xwininfo",),
                         screen=f"{mc.SCREEN[0]}x{mc.SCREEN[1]}"))
