#!/usr/bin/python3
"""The drawing view in a real window under Xvfb with openbox, at two zoom levels.

    view_screens.py PROBE RUNTIME ARTIFACTS

Starts the view probe twice on one display (Zoom all, then six steps in), each time waits for
its window and for the probe to come back to idle, and saves a screenshot that must show the
drawing: more than the black background.
"""

import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "gui"))
import gui_check as g  # noqa: E402

g.TOTAL_BUDGET = 80.0


def main():
    probe, runtime, artifacts = (os.path.abspath(a) for a in sys.argv[1:4])
    os.makedirs(artifacts, exist_ok=True)
    workdir = tempfile.mkdtemp(prefix="veltrano-view-gui-")
    display, status = None, 1
    try:
        display = g.Display(True, workdir, screen="1280x800")
        env = dict(display.env, VELTRANO_GUI_SYNC=os.path.join(workdir, "sync"),
                   NO_AT_BRIDGE="1", GDK_BACKEND="x11", HOME=workdir,
                   XDG_RUNTIME_DIR=workdir, GSETTINGS_BACKEND="memory")
        os.makedirs(env["VELTRANO_GUI_SYNC"])
        for steps, name in ((0, "view-zoom-all"), (6, "view-zoomed-in")):
            program = g.Program(probe, env, workdir, arguments=(str(steps), runtime))
            try:
                g.find_window(env, "View probe", program)
                shot = g.screenshot(env, artifacts, f"{name}.png")
                drawn = shot.colours(0, 0, shot.width, shot.height, step=2)
                if len(drawn) < 4:
                    raise g.Failure(f"{name}: the screen shows only {len(drawn)} colours")
            finally:
                program.kill()
        print(f"PASS: screenshots in {artifacts}", flush=True)
        status = 0
    except (g.Failure, OSError) as e:
        print(f"FAIL: {e}", flush=True)
    finally:
        if display:
            display.close()
        shutil.rmtree(workdir, ignore_errors=True)
    return status


if __name__ == "__main__":
    sys.exit(main())
