#!/usr/bin/python3
"""The GUI checks' own failure report, on stand-in programs (a shell) instead of Veltrano.

    framework_check.py --runtime DIR --artifacts DIR

A failed check must tell whether the program was still running (and that the check ended it),
its exit status or the signal that ended it, and its own last lines, with the toolkit's
settings kept in memory (no dconf warnings in them). Exit status 0 when every case holds.
"""

import argparse
import contextlib
import io
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui_check as g  # noqa: E402

# Sixty-one lines, then the end the case names.
LINES = 'for i in $(seq 1 60); do echo "line $i"; done; echo "last words" >&2; '


def report_of(script, kill=False):
    """The report of a failure while the shell script ran (or after it ended)."""
    workdir = tempfile.mkdtemp(prefix="veltrano-framework-gui-")
    args = type("Args", (), {"artifacts": workdir, "polish": False})()
    program = g.Program("/bin/sh", dict(os.environ), workdir, arguments=("-c", script))
    if kill:
        g.wait_until("the stand-in's first line",
                     lambda: "line 60" in program.output() or None, 10)
        program.kill()
    else:
        program.wait_exit(10)
    out = io.StringIO()
    with contextlib.redirect_stdout(out):
        g.report_failure(args, {}, None, "failure.png")
    shutil.rmtree(workdir, ignore_errors=True)
    return out.getvalue()


def expect(report, present=(), absent=()):
    for text in present:
        if text not in report:
            raise g.Failure(f"{text!r} is not in the report:\n{report}")
    for text in absent:
        if text in report:
            raise g.Failure(f"{text!r} is in the report:\n{report}")


def cases(runtime, artifacts):
    # Ended by a signal: its name, and the last lines (the first one is past the tail).
    expect(report_of(LINES + "kill -ABRT $$"),
           present=("the program had ended by signal SIGABRT", "last words", "line 60",
                    "last 60 of 61 lines"),
           absent=("line 1\n",))
    # Ended by itself with a status.
    expect(report_of(LINES + "exit 3"), present=("the program had ended with exit status 3",))
    # Still running when the check failed: the check ended it, and says so.
    expect(report_of(LINES + "exec sleep 60", kill=True),
           present=("the program was still running when the check failed (the check ended it",
                    "last words"))
    expect(report_of("exit 0"), present=("the program wrote nothing",))

    # The whole run of a check: the program's environment keeps GLib's settings in memory, and
    # FAIL comes with the program's state and its lines.
    def scenario(args, display, env, artifacts):
        program = g.Program("/bin/sh", env, args.workdir, arguments=(
            "-c", 'echo "settings in $GSETTINGS_BACKEND"; exit 7'))
        program.wait_exit(10)
        raise g.Failure("the stand-in ended")
    out = io.StringIO()
    with contextlib.redirect_stdout(out):
        status = g.run_check(scenario, "never", "framework-failure.png", pictures=False,
                             polish=False, argv=["--program", "/bin/sh", "--runtime", runtime,
                                                 "--artifacts", artifacts])
    expect(out.getvalue(), present=("FAIL: the stand-in ended", "exit status 7",
                                    "settings in memory", "framework-failure.png"))
    if status != 1:
        raise g.Failure(f"a failed check returned {status}")

    # A scenario that fails while its program runs leaves the ending to the check: the program
    # is ended before the report, and the report says so.
    def still_running(args, display, env, artifacts):
        g.Program("/bin/sh", env, args.workdir, arguments=("-c", "echo started; exec sleep 60"))
        g.wait_until("the stand-in's line", lambda: "started" in g.CURRENT_PROGRAM.output() or None,
                     10)
        raise g.Failure("failed while it ran")
    out = io.StringIO()
    with contextlib.redirect_stdout(out):
        g.run_check(still_running, "never", "framework-running-failure.png", pictures=False,
                    polish=False, argv=["--program", "/bin/sh", "--runtime", runtime,
                                        "--artifacts", artifacts])
    expect(out.getvalue(), present=("FAIL: failed while it ran", "started",
                                    "the program was still running when the check failed "
                                    "(the check ended it"))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runtime", required=True)
    parser.add_argument("--artifacts", required=True)
    args = parser.parse_args()
    os.makedirs(args.artifacts, exist_ok=True)
    try:
        cases(args.runtime, args.artifacts)
    except g.Failure as e:
        print(f"FAIL: {e}", flush=True)
        return 1
    print("PASS: the failure report of the GUI checks", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
