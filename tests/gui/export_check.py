#!/usr/bin/python3
"""File > Export in the real program under Xvfb, driven as a person would.

    export_check.py --program PATH --runtime DIR --artifacts DIR [--polish]

FEFCO 0201 is drawn through its dialog, then Ctrl+E opens the save dialog (its title in the
interface language) once for every format: DXF, CF2, HPGL, G-code and SVG as the filter offers
them, Illustrator typed by hand, and "CAPS.DXF" in capitals. Each file is then read by the
independent tools (ezdxf, hp2xx, xmllint and rsvg-convert, ghostscript) where they are
installed, which also render the pictures kept in the artifacts. A name with an unknown
extension is refused with a message box and writes nothing. The folder chosen is remembered
in "SettingsPathExport.db".
"""

import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui_check as g  # noqa: E402
import model_commands_check as mc  # noqa: E402

g.TOTAL_BUDGET = 180.0

TESTS = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "export")
DIALOG_TITLE = {"en": "Export to file", "pl": "Exportuj do pliku"}
UNKNOWN_TYPE = {"en": "Unknown file type", "pl": "Nieznany typ pliku"}
# What each file must begin with.
HEADS = {"plan.dxf": b"0\r\nSECTION\r\n2\r\nHEADER\r\n", "plan.cf2": b"$BOF\r\nV2\r\n",
         "plan.hpg": b"PA;\r\nPU;\r\nSP", "plan.nc": b";Veltrano1\r\n%\r\n",
         "plan.svg": b"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<svg ",
         "plan.ai": b"%!PS-Adobe-3.0\r\n", "CAPS.DXF": b"0\r\nSECTION\r\n",
         "plan.pdf": b"%PDF-1.5"}
# The main settings' "PDF die..." button (dialog units 310, 244, 96 x 16, at 1.75 x 2 pixels)
# from the dialog's client origin, and the PDF die settings' captions.
PDF_BUTTON = (int((310 + 48) * 1.75), (244 + 8) * 2)
PDF_CAPTION = {"en": "PDF die settings", "pl": "Ustawienia wykrojnika PDF"}
PLATES = {"en": ("Knife", "Crease"), "pl": ("N%C3%B3%C5%BC", "Biga")}
MAIN_CAPTION = {"en": "Settings", "pl": "Ustawienia"}


def draw_fefco_0201(env, artifacts, main, tag, program):
    dlg = mc.open_dialog(env, main, "alt+f", mc.FEFCO_CAPTION[tag], program)
    mc.fefco_style_and_sizes(env, dlg, 3)
    mc.confirm_model(env, artifacts, main, dlg, "the FEFCO dialog")
    g.sync(env)
    shot = g.screenshot(env, artifacts, f"export-drawing-{tag}.png")
    if mc.knife_pixels(shot, g.geometry_of(env, main)) < 500:
        raise g.Failure("no FEFCO 0201 blank in the view")


def export_to(env, artifacts, main, tag, path, shot_name=None):
    """Ctrl+E, the full path typed over the offered name, Enter."""
    g.file_in_dialog(env, artifacts, main, "ctrl+e", "export", DIALOG_TITLE[tag], path, shot_name)


def tool(cmd, cwd):
    r = subprocess.run(cmd, cwd=cwd, capture_output=True, text=True, timeout=60)
    return r.returncode, r.stdout + r.stderr


def read_back(folder, artifacts, tag):
    """The independent tools read each file and render what they can."""
    def have(name):
        return shutil.which(name) is not None
    if os.path.exists("/usr/bin/python3") and tool(["/usr/bin/python3", "-c", "import ezdxf"],
                                                   folder)[0] == 0:
        for name in ("plan.dxf", "CAPS.DXF"):
            code, out = tool(["/usr/bin/python3", os.path.join(TESTS, "dxf_check.py"), "summary",
                              os.path.join(folder, name)], folder)
            if code != 0 or '"LINE"' not in out or '"errors": []' not in out:
                raise g.Failure(f"ezdxf does not read {name}: {out[-400:]}")
            g.log(f"ezdxf reads {name}: {out[:160]}")
    if have("hp2xx"):
        # hp2xx keeps its file names in a short buffer: the picture is made beside the file.
        code, out = tool(["hp2xx", "-m", "png", "-f", "plan.png", "plan.hpg"], folder)
        if os.path.exists(os.path.join(folder, "plan.png")):
            shutil.move(os.path.join(folder, "plan.png"),
                        os.path.join(artifacts, f"export-hpgl-{tag}.png"))
        if code != 0 or "Coordinate range" not in out:
            raise g.Failure(f"hp2xx does not read plan.hpg: {out[-400:]}")
    if have("xmllint") and have("rsvg-convert"):
        code, out = tool(["xmllint", "--noout", "plan.svg"], folder)
        if code != 0:
            raise g.Failure(f"xmllint: {out}")
        code, out = tool(["rsvg-convert", "-b", "white", "-w", "1200", "-o",
                          os.path.join(artifacts, f"export-svg-{tag}.png"), "plan.svg"], folder)
        if code != 0:
            raise g.Failure(f"rsvg-convert: {out}")
    if have("qpdf") and have("pdfinfo") and have("pdftocairo"):
        code, out = tool(["qpdf", "--check", "plan.pdf"], folder)
        if code != 0 or "WARNING" in out:
            raise g.Failure(f"qpdf --check plan.pdf: {out[-400:]}")
        code, out = tool(["pdfinfo", "-box", "plan.pdf"], folder)
        if code != 0 or "TrimBox" not in out:
            raise g.Failure(f"pdfinfo: {out[-400:]}")
        g.log("pdfinfo: " + " / ".join(line for line in out.splitlines() if "Box" in line))
        code, out = tool(["pdftocairo", "-png", "-singlefile", "-r", "40", "plan.pdf",
                          os.path.join(artifacts, f"export-pdf-{tag}")], folder)
        if code != 0:
            raise g.Failure(f"pdftocairo: {out[-400:]}")
    if have("gs"):
        code, out = tool(["gs", "-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=tiffsep",
                          "-r20", "-o", "plate.tif", "plan.pdf"], folder)
        # The separations start named as the layers are, in Polish "Nóż" and "Biga" (which
        # ghostscript writes with its bytes escaped).
        for plate in PLATES[tag]:
            if code != 0 or not os.path.exists(os.path.join(folder, f"plate({plate}).tif")):
                raise g.Failure(f"ghostscript made no {plate} plate of plan.pdf: {out[-400:]}")
        code, out = tool(["gs", "-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=png16m",
                          "-r20", "-dDEVICEWIDTHPOINTS=3200", "-dDEVICEHEIGHTPOINTS=1800",
                          "-dAIshiftX=150", "-dAIshiftY=900",
                          "-o", os.path.join(artifacts, f"export-ai-{tag}.png"),
                          os.path.join(TESTS, "ai_prolog.ps"), "plan.ai"], folder)
        if code != 0:
            raise g.Failure(f"ghostscript does not read plan.ai: {out[-400:]}")


def pdf_settings(env, artifacts, main, tag):
    """Settings > Main settings, its "PDF die..." button: the PDF die settings open in the
    program's language whole on the small screen, and Escape closes both."""
    g.activate(env, main, True)
    g.menu(env, main, -4, "Down", "Return")
    settings = g.wait_dialog(env, main, "the main settings")
    x, y, _, _ = mc.client_rect(env, settings)
    g.screenshot(env, artifacts, f"export-main-settings-{tag}.png")
    g.run(["xdotool", "mousemove", str(x + PDF_BUTTON[0]), str(y + PDF_BUTTON[1]), "click", "1"],
          env)
    pdf = g.wait_dialog(env, settings, "the PDF die settings")
    if g.title_of(env, pdf) != PDF_CAPTION[tag]:
        raise g.Failure(f"the PDF die settings are captioned {g.title_of(env, pdf)!r}")
    mc.check_fits_screen(env, pdf, "PDF die settings")
    g.screenshot(env, artifacts, f"export-pdf-settings-{tag}.png")
    g.keys(env, "Escape")
    g.wait_closed(env, pdf, "the PDF die settings")
    g.keys(env, "Escape")
    g.wait_closed(env, settings, "the main settings")


def scenario(args, display, env, artifacts):
    program, tag, app, main = g.start_first_drawing(args, env)
    draw_fefco_0201(display.env, artifacts, main, tag, program)

    folder = os.path.join(args.workdir, "user", "exports")
    os.makedirs(folder)
    first = True
    for name in ("plan.dxf", "plan.cf2", "plan.hpg", "plan.nc", "plan.svg", "plan.ai",
                 "plan.pdf", "CAPS.DXF"):
        export_to(display.env, artifacts, main, tag, os.path.join(folder, name),
                  f"export-dialog-{tag}.png" if first else None)
        first = False
        if g.modal_windows(display.env):
            g.screenshot(display.env, artifacts, f"export-unexpected-{tag}.png")
            raise g.Failure(f"exporting {name} left a window open")
        path = os.path.join(folder, name)
        if not os.path.exists(path):
            raise g.Failure(f"{name} was not written")
        with open(path, "rb") as f:
            data = f.read()
        if not data.startswith(HEADS[name]):
            raise g.Failure(f"{name} begins {data[:40]!r}")
        g.log(f"{name}: {len(data)} bytes")

    # An unknown extension: a message, nothing written.
    export_to(display.env, artifacts, main, tag, os.path.join(folder, "plan.txt"))
    g.wait_until("the message box", lambda: g.active_window(display.env) != main or None, 10)
    g.screenshot(display.env, artifacts, f"export-unknown-type-{tag}.png")
    g.keys(display.env, "Return")
    g.wait_until("the message box to close",
                 lambda: g.active_window(display.env) == main or None, 10)
    if os.path.exists(os.path.join(folder, "plan.txt")):
        raise g.Failure("the unknown extension wrote a file")

    with open(os.path.join(env["VELTRANO_HOME"], "SettingsPathExport.db"), "rb") as f:
        remembered = f.read()
    if not remembered.endswith(b"\r\n") or b"exports" not in remembered:
        raise g.Failure(f"SettingsPathExport.db holds {remembered!r}")

    read_back(folder, artifacts, tag)
    pdf_settings(display.env, artifacts, main, tag)

    # Saved, so that Exit asks nothing.
    g.save_as(display.env, main, app, os.path.join(args.workdir, "user", "plan.veltra"))
    g.exit_by_menu(display.env, main, program)


if __name__ == "__main__":
    sys.exit(g.run_check(scenario, "export", "export-{lang}-failure.png",
                         prefix="veltrano-export-gui-", tools=("xwininfo",),
                         screen=f"{mc.SCREEN[0]}x{mc.SCREEN[1]}"))
