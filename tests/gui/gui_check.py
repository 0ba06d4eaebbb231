#!/usr/bin/python3
"""Drives a real program under Xvfb as a person would and checks what appears on the screen.

    gui_check.py veltrano|corvesta --program PATH --runtime DIR --artifacts DIR [--no-wm]

Starts Xvfb on a free display (with openbox unless --no-wm), gives the program a fresh program
folder (VELTRANO_HOME) and fresh XDG folders, drives it with xdotool, takes screenshots with
the root window straight from the X server and checks their pixels. Every wait is on a
condition and bounded: the program answers the check's barrier (sync below) once it has handled
what was sent to it, so nothing waits for a fixed time. A failed check reports the screen as it
was, whether the program still ran or how it had ended, and the program's last lines. Exit
status 0 when every check passed, 1 otherwise. The X side (pixels, keys, window properties) is
in gui_x.py; the scenario scripts import both through this module.
"""

import argparse
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

# The X side: the screen's pixels, PNG files, keys and window properties.
from gui_x import BLACK, WHITE, Failure, Shot, _Screen, _X, read_png, share, write_png  # noqa: F401

TOTAL_BUDGET = 150.0  # seconds for the whole run on a machine of ordinary load
# The budget is this many times TOTAL_BUDGET (which the scripts set for themselves): a machine
# with two busy processes per core beside the checks runs them three to four times slower. The
# budget only ends a check that is slow in every step; one stuck step ends at its own deadline.
BUDGET_SCALE = float(os.environ.get("VELTRANO_GUI_BUDGET_SCALE", "3"))
# Every bounded wait may take this many times the timeout its caller names: a sanitized program
# on a loaded machine is slow, and a passing check never waits a timeout out.
TIMEOUT_SCALE = 3.0
START = time.monotonic()


def remaining():
    return max(0.5, TOTAL_BUDGET * BUDGET_SCALE - (time.monotonic() - START))


def log(msg):
    print(f"[{time.monotonic() - START:5.1f}s] {msg}", flush=True)


def run(cmd, env, timeout=5.0, check=True):
    timeout = min(timeout * TIMEOUT_SCALE, remaining())
    try:
        res = subprocess.run(cmd, env=env, capture_output=True, text=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        raise Failure(f"timed out after {timeout:.0f}s: {' '.join(cmd)}")
    if check and res.returncode != 0:
        raise Failure(f"{' '.join(cmd)} failed ({res.returncode}): {res.stderr.strip()}")
    return res


def wait_until(what, predicate, timeout):
    deadline = time.monotonic() + min(timeout * TIMEOUT_SCALE, remaining())
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"gave up waiting for {what}")
        time.sleep(0.03)


# ---- the barrier ------------------------------------------------------------------------------

# The program under test, while it runs (sync asks it and stops asking once it has ended).
CURRENT_PROGRAM = None
SYNC_TIMEOUT = 90.0  # a sanitized program on a loaded machine may take long over one step
_sync_count = 0


def sync(env, timeout=SYNC_TIMEOUT):
    """Waits until the program has handled every event sent to it so far, run a whole idle
    round and drawn its windows: the check writes a new number to "ping" in the folder that
    VELTRANO_GUI_SYNC names, and the program writes it back to "pong" once it is there, with
    the number of modal windows it runs. Returns that number (None once the program has
    ended)."""
    global _sync_count
    folder = env.get("VELTRANO_GUI_SYNC")
    program = CURRENT_PROGRAM
    if not folder or program is None or not program.alive():
        return None
    _sync_count += 1
    number = str(_sync_count)
    tmp = os.path.join(folder, "ping.tmp")
    with open(tmp, "w") as f:
        f.write(number)
    os.replace(tmp, os.path.join(folder, "ping"))
    pong = os.path.join(folder, "pong")
    deadline = time.monotonic() + min(timeout, remaining())
    while True:
        try:
            with open(pong) as f:
                answer = f.read().split()
            if len(answer) == 2 and answer[0] == number:
                return int(answer[1])
        except FileNotFoundError:
            pass
        if not program.alive():
            return None
        if time.monotonic() > deadline:
            raise Failure("the program did not come back to idle")
        time.sleep(0.004)


def shown_places(env):
    """The program's shown toolkit windows after a sync, as the barrier lists them:
    {title: [(kind, text, (x, y, w, h)), ...]}, the first entry ("window", title, its size),
    then each "button" (its mnemonic mark "_" left out) and "label" with its place in it, each
    "combo" and "entry" (no text), "image" (the text "width height" of its image) and each
    notebook "tab" with its text."""
    sync(env)
    windows, current = {}, None
    try:
        with open(os.path.join(env["VELTRANO_GUI_SYNC"], "texts"), encoding="utf-8") as f:
            lines = f.read().splitlines()
    except (KeyError, FileNotFoundError):
        return windows
    for line in lines:
        kind, text, place = (line.split("\t") + ["", ""])[:3]
        rect = tuple(int(v) for v in place.split()) if place else (0, 0, 0, 0)
        # A label's text of CR LF lines comes as pieces, which have no place of their own.
        if len(rect) != 4:
            rect = (0, 0, 0, 0)
        if kind == "button":
            text = text.replace("_", "")
        if kind == "window":
            current = windows.setdefault(text, [])
        if current is not None:
            current.append((kind, text, rect))
    return windows


def shown_texts(env):
    """The program's shown toolkit windows after a sync: {title: [(kind, text), ...]}, kind
    "button" or "label" (a button's mnemonic mark "_" left out), as the barrier lists them."""
    return {title: [(k, t) for k, t, _ in entries if k != "window"]
            for title, entries in shown_places(env).items()}


def check_all_inside(env, title, what):
    """Every button and label of the shown window titled title lies whole inside the window:
    nothing is cut or needs scrolling. Returns the window's entries."""
    entries = wait_until(what, lambda: shown_places(env).get(title), 10)
    _, _, (_, _, ww, wh) = entries[0]
    outside = [(k, t, r) for k, t, r in entries[1:]
               if r[2] > 0 and r[3] > 0 and (r[0] < 0 or r[1] < 0 or r[0] + r[2] > ww or
                                              r[1] + r[3] > wh)]
    if outside:
        raise Failure(f"the {what} ({ww}x{wh}) does not show {len(outside)} of its controls "
                      f"whole: {outside[:6]}")
    log(f"the {what} ({ww}x{wh}) shows all its {len(entries) - 1} buttons and labels whole")
    return entries


def check_rows(env, title, what):
    """In the shown window titled title, every drop-down list keeps to its own row: it lies
    over no other control (its own button and text inside it left out), and a label on its
    left stands level with it (their middles within 3 pixels); every picture has the room its
    image asks for. Returns the window's entries."""
    entries = wait_until(what, lambda: shown_places(env).get(title), 10)
    controls = [(k, t, r) for k, t, r in entries[1:] if r[2] > 0 and r[3] > 0]
    # Where each label's text stands (top, height), listed after its place.
    text_rows = {}
    with open(os.path.join(env["VELTRANO_GUI_SYNC"], "texts"), encoding="utf-8") as f:
        current = None
        for line in f.read().splitlines():
            fields = line.split("\t")
            if fields[0] == "window":
                current = fields[1]
            elif fields[0] == "label" and current == title and len(fields) > 3:
                place = tuple(int(v) for v in fields[2].split())
                text_rows[place] = tuple(int(v) for v in fields[3].split())

    def inside(a, b):
        return (a[0] >= b[0] and a[1] >= b[1] and a[0] + a[2] <= b[0] + b[2] and
                a[1] + a[3] <= b[1] + b[3])

    def overlap(a, b):
        return (a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and
                b[1] < a[1] + a[3])

    faults = []
    combos = [r for k, _, r in controls if k == "combo"]
    for c in combos:
        for k, t, r in controls:
            # The list's own parts, and a frame or backdrop the list lies in, are no others.
            if r == c or inside(r, c) or (inside(c, r) and k != "combo"):
                continue
            if overlap(r, c):
                faults.append(f"the list at {c} lies over the {k} {t!r} at {r}")
        middle = c[1] + c[3] / 2
        for k, t, r in controls:
            if k != "label" or not (0 <= c[0] - (r[0] + r[2]) <= 40):
                continue
            top, height = text_rows.get(r, (r[1], r[3]))
            if r[1] < c[1] + c[3] and c[1] < r[1] + r[3] and abs(top + height / 2 - middle) > 3:
                faults.append(f"the label {t!r} (its text at {top}, {height} high) is not level "
                              f"with the list at {c}")
    for k, t, r in controls:
        if k == "image":
            w, h = (int(v) for v in t.split())
            if w > r[2] + 1 or h > r[3] + 1:
                faults.append(f"the picture at {r} is cut: its image is {w} x {h}")
    if faults:
        raise Failure(f"the {what}: " + "; ".join(faults[:6]) +
                      (f" (and {len(faults) - 6} more)" if len(faults) > 6 else ""))
    log(f"the {what}: its {len(combos)} lists keep to their rows")
    return entries


def window_texts(env, title, what, timeout=10):
    """The texts of the shown window titled title (what names it in a failure)."""
    return wait_until(what, lambda: shown_texts(env).get(title), timeout)


def check_buttons(env, title, what, want, exact=True):
    """The window titled title shows exactly the buttons want (a list, in any order), or with
    exact False at least those; returns its texts."""
    seen = [[]]

    def shown():
        texts = shown_texts(env).get(title) or []
        seen[0] = texts
        buttons = sorted(t for k, t in texts if k == "button")
        if exact:
            return texts if buttons == sorted(want) else None
        return texts if all(b in buttons for b in want) else None
    try:
        texts = wait_until(what, shown, timeout=10)
    except Failure:
        buttons = sorted(t for k, t in seen[0] if k == "button")
        raise Failure(f"the {what} shows the buttons {buttons}, not {sorted(want)}")
    log(f"the {what} shows the buttons {sorted(want)}")
    return texts


# ---- the display --------------------------------------------------------------------------

class Display:
    def __init__(self, with_wm, workdir, screen="1280x1024"):
        """Xvfb (and openbox when with_wm); what started is ended again when the start fails."""
        self.procs = []
        try:
            self._start(with_wm, workdir, screen)
        except BaseException:
            self.close()
            raise

    def _start(self, with_wm, workdir, screen):
        read_fd, write_fd = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{screen}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(workdir, "xvfb.log"), "w"))
        self.procs.append(xvfb)
        os.close(write_fd)
        number = b""
        deadline = time.monotonic() + min(10 * TIMEOUT_SCALE, remaining())
        while not number.endswith(b"\n"):
            if xvfb.poll() is not None:
                raise Failure(f"Xvfb ended at its start ({xvfb.returncode})")
            if time.monotonic() > deadline:
                raise Failure("Xvfb did not start")
            if not select.select([read_fd], [], [], 0.1)[0]:
                continue
            chunk = os.read(read_fd, 16)
            if not chunk:
                os.close(read_fd)
                raise Failure("Xvfb did not report its display")
            number += chunk
        os.close(read_fd)
        self.name = ":" + number.decode().strip()
        _X.no_auto_repeat(self.name)
        log(f"Xvfb on display {self.name}")
        self.env = dict(os.environ, DISPLAY=self.name)
        self.env.pop("WAYLAND_DISPLAY", None)
        if with_wm:
            # openbox keeps its log in its cache folder: one in the check's own folder.
            wm_home = os.path.join(workdir, "openbox")
            os.makedirs(wm_home, exist_ok=True)
            wm_env = dict(self.env, HOME=wm_home, XDG_CACHE_HOME=wm_home)
            wm = subprocess.Popen(["openbox", "--sm-disable"], env=wm_env,
                                  stdout=subprocess.DEVNULL,
                                  stderr=open(os.path.join(workdir, "openbox.log"), "w"))
            self.procs.append(wm)
            # openbox is up once it has claimed the root window for its check window.
            wait_until("openbox", lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in run(
                ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], self.env, check=False).stdout, 10)
            log("openbox is running")

    def state(self):
        """What of the display had ended (empty when all still runs), for a failure's report."""
        names = ("Xvfb", "openbox")
        gone = [f"{names[i]} had ended ({p.returncode})"
                for i, p in enumerate(self.procs) if p.poll() is not None]
        return "; ".join(gone)

    def close(self):
        if getattr(self, "name", None):
            _Screen.forget(self.name)
            _X.forget(self.name)
        for p in reversed(self.procs):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(timeout=3)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()


# ---- driving the program -----------------------------------------------------------------

class Program:
    def __init__(self, path, env, workdir, arguments=()):
        self.log_path = os.path.join(workdir, "program.log")
        self.display = env.get("DISPLAY")
        self.ended_at = None      # when the check first saw the program gone (its clock)
        self.killed_by_check = False
        self.screen_before_kill = None
        self.proc = subprocess.Popen([path, *arguments], env=env, stdout=open(self.log_path, "w"),
                                     stderr=subprocess.STDOUT, cwd=workdir)
        global CURRENT_PROGRAM
        CURRENT_PROGRAM = self

    def alive(self):
        if self.proc.poll() is None:
            return True
        if self.ended_at is None:
            self.ended_at = time.monotonic() - START
        return False

    def wait_exit(self, timeout):
        try:
            code = self.proc.wait(timeout=min(timeout * TIMEOUT_SCALE, remaining()))
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end")
        self.alive()
        return code

    def kill(self):
        """Ends the program (a failed check's clean-up); the screen as it was just before is
        kept for the failure's screenshot, and the report tells that the check ended it."""
        if self.alive():
            try:
                self.screen_before_kill = _Screen.grab(self.display)
            except Exception:
                pass
            self.killed_by_check = True
            self.proc.kill()
            self.proc.wait()
            self.alive()

    def state(self):
        """How the program stood when the check failed, for the report."""
        if self.killed_by_check:
            return (f"the program was still running when the check failed "
                    f"(the check ended it at {self.ended_at:.1f}s)")
        code = self.proc.poll()
        if code is None:
            return "the program was still running"
        when = f" (seen gone at {self.ended_at:.1f}s)" if self.ended_at is not None else ""
        if code < 0:
            try:
                name = signal.Signals(-code).name
            except ValueError:
                name = str(-code)
            return f"the program had ended by signal {name}{when}"
        return f"the program had ended with exit status {code}{when}"

    def output(self):
        try:
            with open(self.log_path, errors="replace") as f:
                return f.read()
        except OSError:
            return ""


def find_window(env, name, program, timeout=20.0):
    def search():
        if not program.alive():
            raise Failure(f"the program ended before its window appeared "
                          f"(exit {program.proc.returncode})")
        res = run(["xdotool", "search", "--onlyvisible", "--name", name], env, check=False)
        ids = res.stdout.split()
        return ids[0] if ids else None
    wid = wait_until(f"a window named {name!r}", search, timeout)
    log(f"window {wid} appeared")
    return wid


def title_of(env, wid):
    if not wid:
        return ""
    return _X.title(env["DISPLAY"], wid).strip()


def geometry_of(env, wid):
    out = run(["xdotool", "getwindowgeometry", "--shell", wid], env).stdout
    values = dict(line.split("=", 1) for line in out.split() if "=" in line)
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def keys(env, *names):
    """Presses each key in turn, each once the program has handled the one before."""
    for name in names:
        if not _X.key(env["DISPLAY"], name):
            run(["xdotool", "key", "--clearmodifiers", name], env)
        sync(env)


def key_run(env, *names):
    """Presses the keys one after the other without waiting in between (the X server keeps
    their order), then waits until the program has handled them all: for walking a list, where
    a wait after every key would only repaint each item on the way."""
    for name in names:
        if not _X.key(env["DISPLAY"], name):
            run(["xdotool", "key", "--clearmodifiers", name], env)
    sync(env)


def type_text(env, text, delay=12):
    """Types the text and waits until the program has taken it. The keyboard's own characters
    go through xdotool; one off the keyboard (a Polish letter) is put on a spare key, the
    program's barrier waited on so it has read the new keymap, and only then pressed:
    xdotool's own remapping races the program on a loaded machine and loses the letter."""
    start = 0
    for i, ch in enumerate(text + "\0"):
        if ch != "\0" and ord(ch) < 0x80:
            continue
        if i > start:
            part = text[start:i]
            run(["xdotool", "type", "--delay", str(delay), part], env,
                timeout=10 + len(part) * 0.1)
        if ch != "\0":
            sync(env)
            _X.map_spare_key(env["DISPLAY"], ord(ch))
            sync(env)
            _X.press_spare_key(env["DISPLAY"])
        start = i + 1
    sync(env)


def activate(env, wid, with_wm):
    if with_wm:
        run(["xdotool", "windowactivate", "--sync", wid], env, timeout=5, check=False)
    run(["xdotool", "windowfocus", "--sync", wid], env, timeout=5, check=False)
    sync(env)


def screenshot(env, artifacts, name, settle=True):
    """The whole screen once the program has handled what was sent to it (at once when settle
    is False), saved as name."""
    if settle:
        sync(env)
    path = os.path.join(artifacts, name)
    grabbed = _Screen.grab(env["DISPLAY"])
    write_png(path, *grabbed)
    log(f"screenshot {path}")
    return Shot(path, grabbed)


def modal_windows(env):
    """How many modal windows the program runs, once it has handled what was sent to it: a
    step that must open nothing is checked here, before any window manager could show one."""
    return sync(env)


def settle_screen(env, interval=0.3, timeout=10.0):
    """Waits until the screen stays as it is for interval seconds, after the program's barrier:
    for what the toolkit does on its own timers (a submenu opens a moment after its item is
    selected, a file chooser completes a typed name from a folder it reads in the background).
    Returns what was grabbed (width, height, RGB bytes)."""
    sync(env)
    deadline = time.monotonic() + min(timeout * TIMEOUT_SCALE, remaining())
    last = _Screen.grab(env["DISPLAY"])
    while True:
        time.sleep(interval)
        sync(env)
        now = _Screen.grab(env["DISPLAY"])
        if now == last:
            return now
        if time.monotonic() > deadline:
            raise Failure("the screen did not settle")
        last = now


def settled_screenshot(env, artifacts, name, interval=0.3):
    """The screenshot name once the screen has settled (settle_screen)."""
    grabbed = settle_screen(env, interval)
    path = os.path.join(artifacts, name)
    write_png(path, *grabbed)
    log(f"screenshot {path} (settled)")
    return Shot(path, grabbed)


def click_list_open(env, wid, x, y):
    """Clicks the drop-down list at x, y of the window wid (of the screen when wid is None) and
    waits until its popup shows (the toolkit opens it on its own time, after the program's
    barrier): a key meant for the popup, such as Escape, then never reaches the dialog under
    it."""
    before = _X.popups(env["DISPLAY"])
    place = ["--window", str(wid)] if wid is not None else []
    run(["xdotool", "mousemove", *place, str(x), str(y), "click", "1"], env)
    wait_until("the drop-down list to open", lambda: _X.popups(env["DISPLAY"]) > before or None,
               10)
    sync(env)
    return before


def key_list_open(env, key="alt+Down"):
    """Opens the focused drop-down list by the key and waits until its popup shows, as
    click_list_open does for a click; returns what close_list needs."""
    before = _X.popups(env["DISPLAY"])
    keys(env, key)
    wait_until("the drop-down list to open", lambda: _X.popups(env["DISPLAY"]) > before or None,
               10)
    sync(env)
    return before


def close_list(env, shown_before):
    """Escape closes the open drop-down list; returns once its popup has gone."""
    keys(env, "Escape")
    wait_until("the drop-down list to close",
               lambda: _X.popups(env["DISPLAY"]) <= shown_before or None, 10)
    sync(env)


def pick_in_list(env, shown_before, *names):
    """Presses the keys in the open drop-down list, the last one taking an item (Return);
    returns once the list's popup has gone."""
    keys(env, *names)
    wait_until("the drop-down list to close",
               lambda: _X.popups(env["DISPLAY"]) <= shown_before or None, 10)
    sync(env)


def focus_list(env, wid, x, y):
    """Gives the drop-down list at x, y of the window wid the focus: a click opens it, Escape
    closes it once it shows (an Escape sent before would reach the dialog and close it)."""
    close_list(env, click_list_open(env, wid, x, y))


def viewable(env, wid):
    """Whether the window is mapped and shown (False once it is hidden or gone)."""
    return bool(wid) and _X.viewable(env["DISPLAY"], wid)


def screenshot_until(env, artifacts, name, what, predicate, timeout=10.0):
    """Screenshots (each saved as name) until predicate(shot) holds, for what the program
    leaves to the toolkit, the window manager or the X server: a popup list opening, a floating
    window moving. Returns the shot that passed; raises Failure naming what otherwise."""
    deadline = time.monotonic() + min(timeout * TIMEOUT_SCALE, remaining())
    while True:
        shot = screenshot(env, artifacts, name)
        if predicate(shot):
            return shot
        if time.monotonic() > deadline:
            raise Failure(f"gave up waiting for {what}")
        time.sleep(0.05)


def document_number(title):
    numbers = [int(n) for n in re.findall(r"Veltrano(\d+)", title)]
    return max(numbers) if numbers else 0


def wait_for_document(env, wid, after):
    def newer():
        title = title_of(env, wid)
        return title if document_number(title) > after else None
    title = wait_until(f"a document after Veltrano{after} in the title", newer, 10)
    log(f"title is now {title!r}")
    return document_number(title)


def check_main_window(shot, geom):
    x, y, w, h = geom
    if w < 400 or h < 300:
        raise Failure(f"the main window is only {w}x{h}")
    everything = shot.colours(0, 0, shot.width, shot.height, step=2)
    if len(everything) < 8:
        raise Failure(f"the screen holds only {len(everything)} colours: blank or unrendered")
    # The bars above the document area: menu bar and toolbar, with text and button images.
    bars = shot.colours(x, y, x + w, y + 70)
    if len(bars) < 6:
        raise Failure(f"menu bar and toolbar area has only {len(bars)} colours")
    # The document area: a notebook page whose drawing view paints the default background,
    # black, with nothing drawn on a new drawing.
    middle = shot.colours(x + w // 4, y + h // 3, x + 3 * w // 4, y + 2 * h // 3, step=2)
    if share(middle, BLACK) < 0.95:
        raise Failure(f"the middle of the window is not the black drawing view "
                      f"({share(middle, BLACK):.0%} black)")
    # The bars are neither white nor the view's black.
    if share(bars, WHITE) > 0.9 or share(bars, BLACK) > 0.9:
        raise Failure("the top of the window is white: no menu bar or toolbar was drawn")
    # The status bar along the bottom edge (the reported geometry may reach past the screen).
    bottom = min(y + h, shot.height)
    status = shot.colours(x, bottom - 24, x + w, bottom - 2)
    if share(status, WHITE) > 0.9 or len(status) < 2:
        raise Failure("no status bar along the bottom of the window")


def settled_main_window(env, artifacts, name, wid, timeout=10.0):
    """The screenshot of the main window once it passes check_main_window: a start-up under
    the sanitizers may take a few seconds to lay out and paint the first document."""
    deadline = time.monotonic() + min(timeout * TIMEOUT_SCALE, remaining())
    while True:
        shot = screenshot(env, artifacts, name)
        try:
            check_main_window(shot, geometry_of(env, wid))
            return shot
        except Failure:
            if time.monotonic() > deadline:
                raise
            time.sleep(0.1)


# How long the window manager may have no active window while the focus goes from one window
# to the next (a dialog shown or closed), before active_window takes that as the answer.
FOCUS_HANDOVER = 5.0


def active_window(env):
    """The active window's id ("" when there is none). While the focus is on its way from one
    window to the next (the window manager has taken it off the one and not yet given it to
    the other, a moment a loaded machine makes long) it waits for the next, with a deadline,
    so "a window other than the main one is active" never holds for the gap between them."""
    name = env["DISPLAY"]
    value = _X.active_window(name)
    if value is None:
        return ""  # no window manager: nothing is ever active
    deadline = time.monotonic() + min(FOCUS_HANDOVER * TIMEOUT_SCALE, remaining())
    while not value:
        program = CURRENT_PROGRAM
        if program is None or not program.alive() or time.monotonic() > deadline:
            return ""
        time.sleep(0.01)
        value = _X.active_window(name) or ""
    return value


def menu(env, wid, moves, *then):
    """Opens the menu bar with F10, walks Right (or Left when negative) to a popup, then
    presses the keys given: as a person does without the mouse."""
    activate(env, wid, True)
    keys(env, "F10")
    for _ in range(abs(moves)):
        keys(env, "Right" if moves > 0 else "Left")
    keys(env, *then)


def wait_title(env, wid, want, timeout=10):
    got = wait_until(f"the title {want!r}", lambda: title_of(env, wid) == want or None, timeout)
    log(f"title is {want!r}")
    return got


def app_title(args):
    """The main window's title before a drawing's name: the program and its language."""
    return "Veltrano (PL)" if args.polish else "Veltrano (EN)"


def first_drawing(env, program, app):
    """The main window of the started program, once its title names the first drawing."""
    main = find_window(env, "Veltrano", program)
    activate(env, main, True)
    wait_title(env, main, f"{app} - Veltrano1")
    wait_until("the main window to fill the screen",
               lambda: geometry_of(env, main)[2] >= 1000 or None, 10)
    sync(env)
    return main


def start_first_drawing(args, env):
    """Starts the program of a check: returns it, the language's tag ("en" or "pl"), the main
    window's title before a drawing's name and the main window, once its title names the
    first drawing."""
    program = Program(args.program, env, args.workdir)
    app = app_title(args)
    return program, ("pl" if args.polish else "en"), app, first_drawing(env, program, app)


def wait_dialog(env, under, what, timeout=10):
    """The window that became active over the window under (what names it in a failure),
    once the program has handled its showing."""
    def shown():
        a = active_window(env)
        return a if a and a != under and viewable(env, a) else None
    wid = wait_until(what, shown, timeout)
    sync(env)
    return wid


def wait_closed(env, dialog, what, timeout=10):
    """Waits until the window dialog is no longer the active one, and for the program to come
    back to idle after what its closing started."""
    wait_until(f"{what} to close", lambda: active_window(env) != dialog or None, timeout)
    sync(env)


# How long the file dialog may take over an Enter before the next one is pressed.
FILE_DIALOG_ANSWER = 8.0


def type_in_file_dialog(env, dialog, path):
    """Types the full path over the file dialog's name (or, in an open dialog, into the
    location its first character opens) and presses Enter; returns once the dialog has gone
    and the program has done what the path asked."""
    keys(env, "ctrl+a")
    # The file chooser completes the names of folders while they are typed, from listings it
    # reads in the background, and on a loaded machine a completion for an earlier prefix
    # lands among later keys ("boxmaaker"): the path goes in by the clipboard, in one piece,
    # where xclip is there to serve it. Then the screen settled, before Enter. An Enter that
    # only took a completion leaves the dialog open, ready for the next. An Enter that took
    # the name is answered only once the chooser has asked, in the background too, whether
    # the file and its folder exist, and another Enter would start that question anew: the
    # next Enter comes only when the dialog has stayed for FILE_DIALOG_ANSWER seconds.
    clipboard = None
    if shutil.which("xclip"):
        clipboard = paste_text(env, path)
    else:
        type_text(env, path)
    try:
        settle_screen(env)
        press_enter_in_file_dialog(env, dialog, path)
    finally:
        if clipboard:
            clipboard.kill()
            clipboard.wait()


def paste_text(env, text):
    """Puts text on the clipboard, served by an xclip of the check's (returned: end it once
    the text is in), and pastes it with Ctrl+V."""
    owner = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard"], env=env,
                             stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    owner.stdin.write(text.encode())
    owner.stdin.close()
    try:
        wait_until("the clipboard to hold the text", lambda: run(
            ["xclip", "-o", "-selection", "clipboard"], env, check=False).stdout == text or None,
            10)
        keys(env, "ctrl+v")
    except Exception:
        owner.kill()
        owner.wait()
        raise
    return owner


def press_enter_in_file_dialog(env, dialog, path):
    for _ in range(3):
        keys(env, "Return")
        try:
            wait_until("the file dialog to close", lambda: not viewable(env, dialog) or None,
                       FILE_DIALOG_ANSWER)
            break
        except Failure:
            settle_screen(env)
            if not viewable(env, dialog):
                break
    else:
        raise Failure(f"the file dialog did not take {path}")
    sync(env)


def file_in_dialog(env, artifacts, main, key, what, title, path, shot_name=None, settle=None):
    """Opens the file dialog of the key on the main window, checks that its title is title
    (what names it in a failure), takes shot_name when given, types the full path over the
    offered name and presses Enter; returns once the dialog has gone and the program is idle
    again (settle is no longer used: the barrier waits as long as the program works)."""
    activate(env, main, True)
    keys(env, key)
    dialog = wait_dialog(env, main, f"the {what} dialog")
    seen = title_of(env, dialog)
    if seen != title:
        raise Failure(f"the {what} dialog's title is {seen!r}")
    if shot_name:
        screenshot(env, artifacts, shot_name)
    type_in_file_dialog(env, dialog, path)


def save_as(env, main, app, target, key="ctrl+s"):
    """Saves the drawing as target through the file dialog the key opens: its name field
    proposes a name, selected, which the typed path replaces. Returns once the title names the
    file."""
    activate(env, main, True)
    keys(env, key)
    dialog = wait_dialog(env, main, "the save dialog")
    type_in_file_dialog(env, dialog, target)
    wait_title(env, main, f"{app} - {os.path.basename(target)}")
    return target


def save_close_reopen(env, main, app, target, closed_title=None):
    """Saves the drawing as target, closes it by File > Close (the title is then closed_title,
    by default the bare app) and opens it again from the recent-file list."""
    save_as(env, main, app, target)
    if not os.path.exists(target):
        raise Failure("the drawing was not saved")
    menu(env, main, 0, "Down", "Down", "Down", "Return")  # File > Close
    wait_title(env, main, closed_title or app)
    menu(env, main, 0, "Up", "Up", "Return")  # the recent file, just above Exit
    wait_title(env, main, f"{app} - {os.path.basename(target)}")


def exit_by_menu(env, main, program, timeout=10):
    """File > Exit, the last item of the File menu; the program must end with status 0."""
    menu(env, main, 0, "Up", "Return")
    code = program.wait_exit(timeout)
    if code != 0:
        raise Failure(f"the program ended with exit code {code}")


def answer_dialog(env, main, caption, what, artifacts, shot, *fields):
    """Waits for the dialog or message box that the last step opened (what names it), checks
    its caption, types each field's text over the field's own (Tab between), takes the
    screenshot shot and confirms with Enter; returns once the main window is active again."""
    dlg = wait_dialog(env, main, what)
    if title_of(env, dlg) != caption:
        raise Failure(f"{what} is titled {title_of(env, dlg)!r}")
    for i, text in enumerate(fields):
        if i:
            keys(env, "Tab")
        keys(env, "ctrl+a")
        type_text(env, text)
    screenshot(env, artifacts, shot)
    keys(env, "Return")
    wait_until(f"{what} to close", lambda: active_window(env) == main or None, 10)
    sync(env)


def dark_pixels(shot, x0, y0, x1, y1):
    n = 0
    for y in range(y0, y1, 2):
        for x in range(x0, x1, 2):
            r, g, b = shot.pixel(x, y)
            if r + g + b < 200:
                n += 1
    return n


def check_side_bars(shot):
    # Seven bars are docked on the left and eleven columns in all reach down the sides.
    left = shot.colours(0, 100, 110, 400, step=2)
    right = shot.colours(shot.width - 170, 100, shot.width, 300, step=2)
    if len(left) < 6 or len(right) < 6:
        raise Failure(f"no toolbars along the sides ({len(left)} and {len(right)} colours)")


# Colours of our own toolbar pictures that the host's placeholder (a grey-framed white sheet
# with a mid-tone band) never has: the Open folder's yellow and the About button's blue.
FOLDER_YELLOW = b"\xf0\xb4\x28"
ABOUT_BLUE = b"\x1e\x64\xc8"


def check_toolbar_pictures(shot, geom):
    x, y, w, h = geom
    top = shot.colours(x, y, x + w, y + 100)
    for name, colour in (("Open folder", FOLDER_YELLOW), ("About", ABOUT_BLUE)):
        if top.get(colour, 0) < 10:
            raise Failure(f"the main toolbar does not show the {name} picture "
                          f"({top.get(colour, 0)} pixels of its colour)")


# Positions on the maximised 1280x1024 frame: the layer selector on the main toolbar and the
# gripper of the main toolbar.
LAYER_COMBO = (790, 63)
MAIN_GRIPPER = (6, 63)


def drag(env, frm, to):
    """Drags with the left button from frm to to in ten steps, each handled before the next:
    a release handled before the last moves would drop a pane where it was a moment earlier."""
    run(["xdotool", "mousemove", str(frm[0]), str(frm[1]), "mousedown", "1"], env)
    sync(env)
    for i in range(1, 11):
        x = frm[0] + (to[0] - frm[0]) * i // 10
        y = frm[1] + (to[1] - frm[1]) * i // 10
        run(["xdotool", "mousemove", str(x), str(y)], env)
        sync(env)
    run(["xdotool", "mousemove", str(to[0] + 1), str(to[1])], env)
    sync(env)
    run(["xdotool", "mousemove", str(to[0]), str(to[1])], env)
    sync(env)
    run(["xdotool", "mouseup", "1"], env)
    sync(env)


def bar_area(shot):
    return [shot.pixel(x, y) for y in range(40, 1000, 8) for x in range(0, shot.width, 8)]


def scenario_veltrano(args, display, env, artifacts):
    program = Program(args.program, env, args.workdir)
    polish = args.polish
    tag = "pl" if polish else "en"
    wid = find_window(display.env, "Veltrano", program)
    activate(display.env, wid, not args.no_wm)
    if args.no_wm:
        shot = screenshot(display.env, artifacts, "veltrano-nowm.png")
        if len(shot.colours(0, 0, shot.width, shot.height, step=2)) < 8:
            raise Failure("the screen is blank without a window manager")
        return
    app = app_title(args)
    wait_title(display.env, wid, f"{app} - Veltrano1")
    shot = settled_main_window(display.env, artifacts, f"veltrano-{tag}.png", wid)
    check_side_bars(shot)
    check_toolbar_pictures(shot, geometry_of(display.env, wid))
    x, y, w, h = geometry_of(display.env, wid)
    if w < 1200 or h < 900:
        raise Failure(f"the frame is not maximised: {w}x{h}")

    # The main settings dialog from its menu (the fourth popup from the right: Settings, Project,
    # Window, Help).
    before = active_window(display.env)
    menu(display.env, wid, -4, "Down", "Return")
    wait_dialog(display.env, before, "the settings dialog")
    screenshot(display.env, artifacts, f"veltrano-settings-{tag}.png")
    keys(display.env, "Escape")
    wait_until("the settings dialog to close",
               lambda: active_window(display.env) == wid or None, 10)
    if polish:
        # The layer selector open on its eleven names.
        run(["xdotool", "mousemove", str(LAYER_COMBO[0]), str(LAYER_COMBO[1]), "click", "1"],
            display.env)
        screenshot_until(display.env, artifacts, "veltrano-layers-open.png",
                         "the layer list to open",
                         lambda shot: dark_pixels(shot, 640, 90, 1000, 330) >= 200)
        keys(display.env, "Escape")
        activate(display.env, wid, True)
        keys(display.env, "alt+F4")
        return

    # A second document through the accelerator: two tabs.
    activate(display.env, wid, True)
    keys(display.env, "ctrl+n")
    wait_title(display.env, wid, f"{app} - Veltrano2")
    sync(display.env)
    if title_of(display.env, wid) != f"{app} - Veltrano2":
        raise Failure("one Ctrl+N made more than one document")
    screenshot(display.env, artifacts, "veltrano-two-tabs.png")

    # The about box from the Help menu, closed with one click.
    menu(display.env, wid, -1, "Down", "Return")
    about = wait_dialog(display.env, wid, "the about box")
    screenshot(display.env, artifacts, "veltrano-about.png")
    ax, ay, aw, ah = geometry_of(display.env, about)
    run(["xdotool", "mousemove", str(ax + aw - 40), str(ay + ah // 2), "click", "1"],
        display.env)
    wait_until("the about box to close", lambda: active_window(display.env) == wid or None, 10)
    log("one click closed the about box")

    # A toolbar moved, the layout saved, moved again and restored.
    drag(display.env, MAIN_GRIPPER, (500, 500))
    moved = screenshot(display.env, artifacts, "toolbar-moved.png")
    menu(display.env, wid, -2, "Down", "Return")          # Window > Save toolbars settings
    drag(display.env, (moved_gripper := find_floating(moved)), (300, 750))
    screenshot(display.env, artifacts, "toolbar-moved-again.png")
    menu(display.env, wid, -2, "Down", "Down", "Return")  # Window > Restore toolbars settings
    saved = bar_area(moved)

    def alike(shot):
        return sum(1 for p, q in zip(saved, bar_area(shot)) if p == q)
    try:
        screenshot_until(display.env, artifacts, "toolbar-restored.png",
                         "the saved layout to come back",
                         lambda shot: alike(shot) >= 0.97 * len(saved), timeout=5)
    except Failure:
        restored = screenshot(display.env, artifacts, "toolbar-restored.png")
        raise Failure(f"the restored layout differs from the saved one "
                      f"({alike(restored)}/{len(saved)} samples alike)")
    log(f"the layout came back (gripper was at {moved_gripper})")

    # Save (over the proposed "Veltrano2.veltra"), close, reopen from the recent-file list.
    save_close_reopen(display.env, wid, app, os.path.join(args.workdir, "user", "box.veltra"),
                      closed_title=f"{app} - Veltrano1")
    screenshot(display.env, artifacts, "veltrano-reopened.png")
    log("saved, closed and reopened from the recent-file list")

    # File > Exit, the last item, ends the program normally.
    exit_by_menu(display.env, wid, program)
    log("File > Exit ended the program")


def find_floating(shot):
    """A point on the caption of the floating main toolbar: the first row with a long run of
    the caption's blue in the middle of the screen."""
    for y in range(120, 800, 2):
        run_length = 0
        for x in range(150, 900):
            r, g, b = shot.pixel(x, y)
            run_length = run_length + 1 if (b > 150 and r < 150) else 0
            if run_length >= 60:
                return (x - 30, y + 3)
    raise Failure("the floating toolbar was not found")


def scenario_corvesta(args, display, env, artifacts):
    program = Program(args.program, env, args.workdir)
    wid = find_window(display.env, "Corvesta", program)
    activate(display.env, wid, not args.no_wm)
    name = "corvesta-nowm.png" if args.no_wm else "corvesta.png"
    shot = screenshot(display.env, artifacts, name)
    x, y, w, h = geometry_of(display.env, wid)
    if w < 100 or h < 60:
        raise Failure(f"the dialog is only {w}x{h}")
    inside = shot.colours(x, y, x + w, y + h, step=2)
    outside = shot.colours(0, 0, shot.width, shot.height, step=4)
    if len(outside) < 2 or share(inside, WHITE) > 0.99:
        raise Failure("the dialog does not show on the screen")
    if args.no_wm:
        # Without a window manager nothing gives the keyboard focus reliably.
        program.kill()
        return
    # Esc ends the modal dialog, and with it the program.
    keys(display.env, "Escape")
    code = program.wait_exit(10)
    if code != 0:
        raise Failure(f"the program ended with exit code {code}")
    log("Esc ended the dialog and the program")


def click(env, wid, x, y):
    """A left click at x, y of the window, once the program has handled it."""
    run(["xdotool", "mousemove", "--window", wid, str(x), str(y), "click", "1"], env)
    sync(env)


def caption_width(title):
    """The width a window needs for its whole title under openbox: the title in the theme's
    bold 8-point face, with the window icon and the iconify and close buttons beside it."""
    out = run(["convert", "-density", "96", "-font", "DejaVu-Sans-Bold", "-pointsize", "8",
               f"label:{title}", "-format", "%w", "info:"], os.environ).stdout
    return int(out.strip()) + 60


def scenario_dialog(args, display, env, artifacts):
    program = Program(args.program, env, args.workdir)
    wid = find_window(display.env, "Dialog probe", program)
    activate(display.env, wid, True)
    # The first tab stop (the edit) has the focus: type into it, Tab to the check box,
    # Space checks it, a click picks the second radio button, Enter is OK.
    type_text(display.env, "abc 42")
    keys(display.env, "Tab", "space")
    # "Second" at 80,50 dialog units: 1.75 x 2 pixels per unit, a few pixels inside.
    run(["xdotool", "mousemove", "--window", wid, "150", "105", "click", "1"], display.env)
    # The editable combo (110,64) shows a listed entry: typed over whole, the text stays in
    # the order it was typed.
    click(display.env, wid, 250, 140)
    keys(display.env, "ctrl+a")
    type_text(display.env, "Abc")
    # The two number fields (10,84 and 80,84) open with a decimal comma; entered and left,
    # they keep it.
    click(display.env, wid, 60, 178)
    click(display.env, wid, 180, 178)
    screenshot(display.env, artifacts, "dialog.png")
    # The buttons Message (10,100) and Narrow (48,100) open windows narrower than their
    # captions would be: each is at least as wide as its title.
    for x, title in ((45, "Incorrect data!"), (115, "Enter rectangle dimensions")):
        click(display.env, wid, x, 214)
        box = wait_dialog(display.env, wid, f"the window {title!r}")
        if title_of(display.env, box) != title:
            raise Failure(f"{title_of(display.env, box)!r} opened, expected {title!r}")
        screenshot(display.env, artifacts, f"dialog-caption-{x}.png")
        width = geometry_of(display.env, box)[2]
        need = caption_width(title)
        if width < need:
            raise Failure(f"the window {title!r} is {width} pixels wide, its title needs "
                          f"{need}")
        keys(display.env, "Return")
        wait_closed(display.env, box, f"the window {title!r}")
    # OK (90,100) by a click: the focused Narrow button would take Enter for itself.
    click(display.env, wid, 200, 214)
    code = program.wait_exit(10)
    if code != 0:
        raise Failure(f"the probe ended with exit code {code}")
    lines = dict(line.split("=", 1) for line in program.output().splitlines() if "=" in line)
    want = {"edit": "abc 42", "echo": "abc 42", "check": "1", "first": "0", "second": "1",
            "combo": "1", "editable": "Abc", "x": "10,0000", "y": "10,0000", "result": "1"}
    wrong = {k: lines.get(k) for k, v in want.items() if lines.get(k) != v}
    if wrong:
        raise Failure(f"the dialog ended with {wrong}, expected {want}")
    log("typing, Tab, Space, a click and Enter reached the dialog")


# ---- the start-up and tear-down of a check script -------------------------------------------

def dump_option(parser):
    """The --dump option of the checks that read a saved drawing back with veltra_dump."""
    parser.add_argument("--dump", required=True)


def database_option(parser):
    """The --database option: the database folder the build made, for seed_database."""
    parser.add_argument("--database", required=True, help="the database the build made")


def seed_database(args, home):
    """run_check's seed_home for the checks given --database: the build's database in the
    program's home."""
    shutil.copytree(args.database, os.path.join(home, "Database"), dirs_exist_ok=True)


def report_failure(args, env, display, failure_shot):
    """After FAIL: the screen when the check failed (kept from before the check ended the
    program), whether the program was still running or how it had ended, what of the display
    had ended, and the program's own last lines."""
    program = CURRENT_PROGRAM
    try:
        name = (failure_shot(args) if callable(failure_shot)
                else failure_shot.format(lang="pl" if args.polish else "en"))
        path = os.path.join(args.artifacts, name)
        grabbed = program.screen_before_kill if program else None
        write_png(path, *(grabbed or _Screen.grab(env["DISPLAY"])))
        print(f"screenshot of the failure: {path}", flush=True)
    except Exception:
        pass
    if program is None:
        print("the program was not started", flush=True)
        return
    print(program.state(), flush=True)
    if display and display.state():
        print(display.state(), flush=True)
    lines = program.output().splitlines()
    tail = lines[-PROGRAM_TAIL_LINES:]
    text = "\n".join(tail)[-PROGRAM_TAIL_CHARS:]
    if text.strip():
        print(f"---- the program's last {len(tail)} of {len(lines)} lines ----\n{text}",
              flush=True)
    else:
        print("the program wrote nothing", flush=True)


PROGRAM_TAIL_LINES = 60
PROGRAM_TAIL_CHARS = 8000


def run_check(scenario, passed, failure_shot, prefix="veltrano-gui-", tools=(), pictures=True,
              polish=True, screen="1280x1024", add_arguments=None, seed_home=None, argv=None):
    """Runs one check script of the real program; returns its exit status.

    Parses --program, --runtime and --artifacts (and --polish unless polish is False; more
    options through add_arguments(parser)), checks that Xvfb, xdotool, import, openbox, xprop
    and the named tools are there, gives the program a fresh home seeded from the runtime tree
    (with the model pictures the build made beside the program when pictures is True, and what
    seed_home(args, home) adds when given), fresh XDG folders and GLib settings in memory,
    starts the display (with openbox, unless an added --no-wm option is given) and calls
    scenario(args, display, env, artifacts). Prints "PASS: " with passed (and " (Polish)"), or
    "FAIL: " with the reason, then report_failure's screenshot named failure_shot ("{lang}"
    becomes en or pl), the program's state and its last lines; the display and the folders go
    in any case.
    passed and failure_shot may also be functions of the parsed arguments, taken as they are.
    """
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    if add_arguments:
        add_arguments(parser)
    parser.add_argument("--runtime", required=True)
    parser.add_argument("--artifacts", required=True)
    if polish:
        parser.add_argument("--polish", action="store_true")
    args = parser.parse_args(argv)
    if not polish:
        args.polish = False
    args.program = os.path.abspath(args.program)
    with_wm = not getattr(args, "no_wm", False)
    for tool in ("Xvfb", "xdotool") + (("openbox", "xprop") if with_wm else ()) + \
            tuple(tools):
        if shutil.which(tool) is None:
            print(f"FAIL: {tool} is not installed", flush=True)
            return 1
    os.makedirs(args.artifacts, exist_ok=True)
    workdir = tempfile.mkdtemp(prefix=prefix)
    args.workdir = workdir
    home = os.path.join(workdir, "home")
    shutil.copytree(args.runtime, home)
    # The model pictures are made by the build beside the program.
    program_pictures = os.path.join(os.path.dirname(args.program), "Pictures")
    if pictures and os.path.isdir(program_pictures):
        shutil.copytree(program_pictures, os.path.join(home, "Pictures"))
    if seed_home:
        seed_home(args, home)
    env = dict(os.environ, VELTRANO_HOME=home, HOME=os.path.join(workdir, "user"),
               XDG_CONFIG_HOME=os.path.join(workdir, "config"),
               XDG_DATA_HOME=os.path.join(workdir, "data"),
               XDG_CACHE_HOME=os.path.join(workdir, "cache"),
               XDG_RUNTIME_DIR=os.path.join(workdir, "runtime"),
               # GLib's settings in memory: no dconf service to reach, and none of its
               # warnings in the program's output.
               GSETTINGS_BACKEND="memory",
               NO_AT_BRIDGE="1", GDK_BACKEND="x11", LANG="C.UTF-8", LC_ALL="C.UTF-8",
               VELTRANO_GUI_SYNC=os.path.join(workdir, "sync"))
    if args.polish:
        # The program reads the language of messages; the C locale keeps the toolkit quiet.
        env.pop("LC_ALL")
        env["LC_MESSAGES"] = "pl_PL.UTF-8"
    for d in ("user", "config", "data", "cache", "sync", "runtime"):
        os.makedirs(os.path.join(workdir, d), mode=0o700)
    display, status = None, 1
    signal.signal(signal.SIGTERM, lambda number, frame: sys.exit(128 + number))
    try:
        display = Display(with_wm, workdir, screen=screen)
        env["DISPLAY"] = display.name
        display.env = env
        scenario(args, display, env, args.artifacts)
        if callable(passed):
            print(f"PASS: {passed(args)}", flush=True)
        else:
            print(f"PASS: {passed}{' (Polish)' if args.polish else ''}", flush=True)
        status = 0
    except Exception as e:
        if isinstance(e, (Failure, OSError)):
            print(f"FAIL: {e}", flush=True)
        else:  # a fault of the check itself
            print(f"FAIL: {type(e).__name__}: {e}\n{traceback.format_exc()}", flush=True)
        # A program still running is ended now, its screen kept for the report, which then
        # tells that the check ended it.
        if CURRENT_PROGRAM is not None:
            CURRENT_PROGRAM.kill()
        report_failure(args, env, display, failure_shot)
    finally:
        # Nothing of the check outlives it, even when it is stopped (SIGTERM, below).
        if CURRENT_PROGRAM is not None:
            CURRENT_PROGRAM.kill()
        if display:
            display.close()
        shutil.rmtree(workdir, ignore_errors=True)
    return status


def main():
    def arguments(parser):
        parser.add_argument("scenario", choices=["veltrano", "corvesta", "dialog"])
        parser.add_argument("--no-wm", action="store_true")

    def scenario(args, display, env, artifacts):
        return {"veltrano": scenario_veltrano, "corvesta": scenario_corvesta,
                "dialog": scenario_dialog}[args.scenario](args, display, env, artifacts)

    return run_check(
        scenario,
        lambda args: f"{args.scenario}{' (no window manager)' if args.no_wm else ''}",
        lambda args: f"{args.scenario}-failure.png", pictures=False, add_arguments=arguments,
        tools=("convert",))


if __name__ == "__main__":
    sys.exit(main())
