#!/usr/bin/python3
"""View > 3-D of a layout in the real program under Xvfb, on a 1366 x 768 screen.

    view3d_layout_check.py --program PATH --runtime DIR --artifacts DIR [--polish]

FEFCO 0201 at 300 x 200 x 150 is drawn through its dialog and laid out one across and three
down (Alt+L); F9 opens the 3-D window beside the layout: every copy folded where it lies, each
box as the single blank's. The slider's left end lays the copies flat, the play button folds
them again. Screenshots of every step land in the artifacts. Uses the helpers of gui_check.py,
layout_check.py and view3d_check.py beside this file.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui_check as g  # noqa: E402
import layout_check as lc  # noqa: E402
import view3d_check as v3  # noqa: E402

g.TOTAL_BUDGET = 200.0


def scenario(args, display, artifacts):
    program, tag, app, main = g.start_first_drawing(args, display.env)
    env = display.env
    lc.draw_fefco(env, artifacts, main, tag, program, 3, "view3d-layout-fefco-0201")
    lc.lay_out_one_by_three(env, main, tag)
    g.screenshot(env, artifacts, f"view3d-layout-drawn-{tag}.png")

    g.keys(env, "F9")
    geom = g.geometry_of(env, main)
    shot = g.screenshot(env, artifacts, f"view3d-layout-open-{tag}.png")
    pane = v3.pane_of(shot, geom)
    if pane is None:
        raise g.Failure("F9 showed no 3-D window")
    folded = v3.board_pixels(shot, pane)
    if folded < 300:
        raise g.Failure(f"no folded copies in the 3-D window ({folded} board pixels)")
    g.log(f"the copies folded: {folded} board pixels")

    # The slider's left end: the three copies flat, far more board in view than folded.
    strip_y = pane[3] + v3.STRIP // 2 + 1
    v3.click_at(env, pane[0] + 56, strip_y)
    flat_shot = g.screenshot(env, artifacts, f"view3d-layout-flat-{tag}.png")
    flat = v3.board_pixels(flat_shot, pane)
    g.log(f"the copies flat: {flat} board pixels")
    if flat <= folded:
        raise g.Failure(f"the copies laid flat show no more board ({flat}) than folded ({folded})")

    # Play folds them again.
    v3.click_at(env, pane[0] + 25, strip_y)
    g.screenshot_until(env, artifacts, f"view3d-layout-played-{tag}.png",
                       "the play button to fold the copies",
                       lambda s: (v3.slider_end(s, pane) or 0) >= pane[2] - 80, 10)
    g.save_as(env, main, app, os.path.join(args.workdir, "user", "layout3d.veltra"))
    g.exit_by_menu(env, main, program)


def main():
    def run(args, display, env, artifacts):
        scenario(args, display, artifacts)
    return g.run_check(run, "the 3-D view of a layout at 1366x768",
                       "view3d-layout-{lang}-failure.png", prefix="veltrano-view3d-layout-gui-",
                       screen="1366x768")


if __name__ == "__main__":
    sys.exit(main())
