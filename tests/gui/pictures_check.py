#!/usr/bin/python3
"""Insert picture with a PNG, a JPEG and a file that is no picture, in the real program.

    pictures_check.py --program PATH --runtime DIR --artifacts DIR [--polish]

The Insert picture button of the drawing toolbar opens the file dialog (its filter offers BMP,
PNG and JPEG files), where the typed path of a PNG (then a JPEG) of our own making is chosen;
the resolution prompt takes 30 dpi and a click places the picture, which the view
then paints. A text file is refused with an error box, and the tool stays as it was. Screenshots
of every step land in the artifacts.
"""

import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui_check as g  # noqa: E402
from drawing_tools_check import click, view_area  # noqa: E402

g.TOTAL_BUDGET = 170.0

# The Insert picture button of the drawing toolbar on the maximised 1280x1024 frame.
INSERT_PICTURE_BUTTON = (14, 491)
PICTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "platform", "gfx",
                        "pictures")
RED, BLUE = (255, 0, 0), (0, 0, 255)


def near(colour, want, tolerance=40):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, want))


def choose(env, main, artifacts, path, name):
    """The file dialog from the button, the path typed into it and chosen."""
    click(env, *INSERT_PICTURE_BUTTON)
    dialog = g.wait_dialog(env, main, "the file dialog")
    g.screenshot(env, artifacts, name)
    g.type_in_file_dialog(env, dialog, path)


def scenario(args, display, env, artifacts):
    program = g.Program(args.program, env, args.workdir)
    tag = "pl" if args.polish else "en"
    app = g.app_title(args)
    e = display.env
    files = os.path.join(args.workdir, "user", "pictures")
    os.makedirs(files)
    for name in ("picture.png", "picture.jpg"):
        shutil.copy(os.path.join(PICTURES, name), files)
    with open(os.path.join(files, "notes.png"), "w") as f:
        f.write("not a picture at all\n")
    main = g.first_drawing(e, program, app)
    shot = g.settled_main_window(e, artifacts, f"pictures-start-{tag}.png", main)
    left, top, right, bottom = view_area(shot, g.geometry_of(e, main))
    ox, oy = left + 150, top + 250

    for i, name in enumerate(("picture.png", "picture.jpg")):
        kind = name.split(".")[1]
        choose(e, main, artifacts, os.path.join(files, name), f"pictures-dialog-{kind}-{tag}.png")
        if not g.modal_windows(e):
            raise g.Failure(f"no resolution prompt after choosing {name}")
        g.wait_dialog(e, main, "the resolution prompt")
        g.screenshot(e, artifacts, f"pictures-resolution-{kind}-{tag}.png")
        g.type_text(e, "30")  # over the selected 300
        g.keys(e, "Return")
        g.wait_until("the prompt to close", lambda: g.active_window(e) == main or None, 10)
        g.sync(e)
        # 120 x 60 pixels at 30 dpi: 101.6 x 50.8 mm, red on the left, blue on the right.
        x, y = ox + 250 * i, oy
        click(e, x, y)
        click(e, x, y, button=3)
        g.run(["xdotool", "mousemove", str(right - 20), str(bottom - 20)], e)
        g.sync(e)
        placed = g.screenshot(e, artifacts, f"pictures-placed-{kind}-{tag}.png")
        left_half = placed.colours(x + 5, y - 25, x + 30, y - 5)
        right_half = placed.colours(x + 50, y - 25, x + 75, y - 5)
        reds = sum(n for c, n in left_half.items() if near(c, RED))
        blues = sum(n for c, n in right_half.items() if near(c, BLUE))
        g.log(f"{name}: {reds} red pixels on the left, {blues} blue on the right")
        if reds < 300 or blues < 300:
            raise g.Failure(f"the {kind.upper()} picture is not painted at the click")

    # A text file: an error box, and the tool stays the picture tool of the JPEG.
    choose(e, main, artifacts, os.path.join(files, "notes.png"),
           f"pictures-dialog-notes-{tag}.png")
    if not g.modal_windows(e):
        raise g.Failure("no error box for a file that is no picture")
    g.wait_dialog(e, main, "the error box")
    g.screenshot(e, artifacts, f"pictures-refused-{tag}.png")
    g.keys(e, "Return")
    g.wait_until("the error box to close", lambda: g.active_window(e) == main or None, 10)

    g.save_as(e, main, app, os.path.join(args.workdir, "user", "pictures.veltra"))

    g.exit_by_menu(e, main, program)


if __name__ == "__main__":
    sys.exit(g.run_check(scenario, "pictures", "pictures-{lang}-failure.png",
                         prefix="veltrano-pictures-gui-", pictures=False))
