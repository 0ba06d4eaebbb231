#!/usr/bin/python3
"""The display, slotted tuck-end, hinged-lid and flared-tray folding samples in the real program.

    folding_later_check.py --program PATH --runtime DIR --artifacts DIR [--polish]

Each sample is chosen in Edit > Standards > Other > Folding carton samples (Alt+K) by the
keyboard, its thickness and sizes typed, and drawn in the view by OK; the last drawing is saved,
closed and reopened. Screenshots of every step land in the artifacts. Uses the helpers of
gui_check.py and the dialog steps of folding_check.py.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import folding_check as f  # noqa: E402
import gui_check as g  # noqa: E402

g.TOTAL_BUDGET = 150.0

# Places in the sorted list of the 74 samples.
SAMPLES = [(27, "display-03"), (73, "zelvar"), (71, "wendal-00898"), (72, "wendal-01281"),
           (7, "castrel-01"), (8, "castrel-02")]


def scenario(args, display, env, artifacts):
    program = g.Program(args.program, env, args.workdir)
    tag = "pl" if args.polish else "en"
    env = display.env
    try:
        app = g.app_title(args)
        main = g.first_drawing(env, program, app)
        g.settled_main_window(env, artifacts, f"folding-later-start-{tag}.png", main)
        geom = g.geometry_of(env, main)
        samples = SAMPLES if not args.polish else SAMPLES[::2]
        drawn = 0
        for index, name in samples:
            dlg = f.open_samples(env, main, tag)
            f.choose(env, dlg, index)
            # Thickness, L, W, H; Tab leaves H so that its rules run.
            for text in ("0,5", "200", "150", "50"):
                f.type_next(env, text)
            g.keys(env, "Tab")
            g.sync(env)
            drawn = f.draw(env, artifacts, main, dlg, f"folding-{name}-{tag}", geom, drawn)

        target = os.path.join(args.workdir, "user", f"folding-later-{tag}.veltra")
        g.save_close_reopen(env, main, app, target)
        shot = g.settled_screenshot(env, artifacts, f"folding-later-reopened-{tag}.png")
        again = f.die_pixels(shot, g.geometry_of(env, main))
        if again < 300:
            raise g.Failure(f"the reopened drawing shows nothing ({again} die-line pixels)")
        g.log(f"saved and reopened ({again} die-line pixels)")
        g.exit_by_menu(env, main, program)
        return program
    except Exception:
        program.kill()
        raise


def main():
    return g.run_check(scenario, "later folding carton samples",
                       "folding-later-{lang}-failure.png", prefix="veltrano-folding-later-gui-",
                       screen=f"{f.SCREEN[0]}x{f.SCREEN[1]}")


if __name__ == "__main__":
    sys.exit(main())
