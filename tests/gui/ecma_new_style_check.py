#!/usr/bin/python3
"""The last-built ECMA styles in the real program under Xvfb.

    ecma_new_style_check.py --style NAME --program PATH --runtime DIR --artifacts DIR [--polish]

Alt+E opens the ECMA dialog; the style (the tapered tube with tuck lid "C20.20.55.20", or the
turn-over-end tray with hinged lid "B20.01.00.53") is chosen from the style list, its sizes
typed and OK draws its blank; the drawing is saved, closed and reopened, and the blank comes
back. Screenshots of every step land in the artifacts. Uses the helpers of gui_check.py and
model_commands_check.py beside this file.
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui_check as g  # noqa: E402
import model_commands_check as m  # noqa: E402

g.TOTAL_BUDGET = 150.0

# Each style: its place in the style list (counted from 0), the length, width and height
# typed, and the file name it is saved under. Both have the lock-type list enabled.
STYLES = {
    "tapered": (86, ("100", "40", "80"), "tapered"),
    "hinged-lid": (75, ("200", "100", "50"), "hingedlid"),
}


def viewable(env, wid):
    res = g.run(["xwininfo", "-id", wid], env, check=False)
    return res.returncode == 0 and "IsViewable" in res.stdout


def settled_knife_pixels(env, artifacts, name, main):
    """The knife pixels of the view once two screenshots a second apart agree."""
    last = None
    deadline = time.monotonic() + 20 * g.TIMEOUT_SCALE
    while True:
        g.sync(env)
        shot = g.screenshot(env, artifacts, name)
        count = m.knife_pixels(shot, g.geometry_of(env, main))
        if count == last or time.monotonic() > deadline:
            return count
        last = count


def scenario(args, display, artifacts):
    program, tag, app, main = g.start_first_drawing(args, display.env)
    env = display.env

    index, sizes, stem = STYLES[args.style]
    shot_stem = f"ecma-{args.style}"
    dlg = m.open_dialog(env, main, "alt+e", m.ECMA_CAPTION[tag], program)
    m.focus_style_list(env, dlg)
    if g.active_window(env) != dlg:
        raise g.Failure("the ECMA dialog closed while its style list was opened")
    m.pick(env, index)
    g.sync(env)
    # Tab goes on to the lock-type list (kept at no lock) and the thickness, then the
    # length, width and height; the dialog's rules fill the flaps from them.
    g.keys(env, "Tab", "Tab")
    for value in sizes:
        m.type_field(env, value)
    g.keys(env, "Tab")
    g.sync(env)
    g.screenshot(env, artifacts, f"{shot_stem}-chosen-{tag}.png")
    m.confirm_model(env, artifacts, main, dlg, "the ECMA dialog",
                    f"{shot_stem}-checks-{tag}.png")
    # A slow (sanitized) build may hand the focus back before the dialog is gone: wait for
    # it to be unmapped and for the view to show the same blank twice running.
    g.wait_until("the ECMA dialog to disappear", lambda: not viewable(env, dlg), 20)
    drawn = settled_knife_pixels(env, artifacts, f"{shot_stem}-drawn-{tag}.png", main)
    if drawn < 500:
        raise g.Failure(f"no {args.style} blank in the view ({drawn} knife pixels)")
    g.log(f"the blank is drawn ({drawn} knife pixels)")

    target = os.path.join(args.workdir, "user", f"{stem}.veltra")
    g.save_close_reopen(env, main, app, target)
    again = settled_knife_pixels(env, artifacts, f"{shot_stem}-reopened-{tag}.png", main)
    if again != drawn:
        raise g.Failure(f"the reopened drawing shows another blank ({again} knife pixels, "
                        f"{drawn} before)")
    g.log(f"saved and reopened with the blank ({again} knife pixels)")

    g.exit_by_menu(env, main, program, 30)  # a sanitized build checks for leaks on the way out


if __name__ == "__main__":
    sys.exit(g.run_check(
          lambda args, display, env, artifacts: scenario(args, display, artifacts),
          lambda args: f"ECMA {args.style} style{' (Polish)' if args.polish else ''}",
          lambda args: f"ecma-{args.style}-{'pl' if args.polish else 'en'}-failure.png",
          prefix="veltrano-ecma-new-gui-",
          add_arguments=lambda p: p.add_argument("--style", required=True, choices=sorted(STYLES))))
