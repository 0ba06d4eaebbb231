#!/usr/bin/env python3
"""Checks that the guides name what is there.

    python3 devtools/check_guides.py

Every file, folder and file:function that README.md, docs/*.md, models/README.md and
bench/README.md name (in backticks, or as a link) must exist: a path from the repository root or
from the guide's own folder, a bare file name somewhere in the tree, and for "file:Function" (or
"file:Class::Method") every name of it in that file. A guide names no line numbers: they go stale
with the next edit above them. Prints each stale name with its guide and line; exits 1 when there
is one.
"""
import os
import re
import subprocess
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
GUIDES = ["README.md", "models/README.md", "bench/README.md"]
# Folders the build writes, which no checkout holds: the program folder's pictures, and the
# program folder itself.
BUILD_MADE = {"Pictures", "bin/Database/Symbols"}
EXTENSIONS = "cpp|h|md|sh|py|cmake|txt|json"
# `path`, `path:Name`, `path:Class::Name`, `path:123` in backticks.
NAMED = re.compile(r"`([\w./+-]+\.(?:%s)|[\w./+-]+/)(?::([\w:~]+))?`" % EXTENSIONS)
LINKED = re.compile(r"\]\(([^)#\s]+)(?:#[^)]*)?\)")


def Defines(text, parts):
    """Whether a source names the function: "Name(" for a plain name; "Class::Name" written out,
    or the class declared and "Name(" in it, for a member."""
    word = lambda w: r"(?<![\w])%s(?![\w])" % re.escape(w)
    *scope, name = parts
    if not scope:
        return re.search(word(name) + r"\s*\(", text) is not None
    if re.search(r"(?<![\w])%s" % re.escape("::".join(parts)) + r"(?![\w])", text):
        return True
    return (re.search(r"\b(class|struct)\s+" + word(scope[-1]), text) is not None and
            re.search(word(name) + r"\s*\(", text) is not None)


def tracked_files():
    try:
        out = subprocess.run(["git", "ls-files"], cwd=ROOT, capture_output=True, text=True,
                             check=True).stdout
        return out.split()
    except (OSError, subprocess.CalledProcessError):
        found = []
        for folder, dirs, files in os.walk(ROOT):
            dirs[:] = [d for d in dirs if not d.startswith("build") and d != ".git"]
            for f in files:
                found.append(os.path.relpath(os.path.join(folder, f), ROOT))
        return found


def main():
    files = tracked_files()
    basenames = {}
    for f in files:
        basenames.setdefault(os.path.basename(f), []).append(f)
    folders = {os.path.dirname(f) for f in files}
    folders |= {"/".join(f.split("/")[:i]) for f in folders for i in range(1, f.count("/") + 1)}
    guides = GUIDES + sorted(f for f in files if f.startswith("docs/") and f.endswith(".md"))

    def resolve(name, guide):
        if name.endswith("/"):
            # A folder: from the root or the guide's folder, a folder of the tree by its last
            # names ("runtime/" in the row of resources/), or one the build makes.
            name = name.rstrip("/")
            if name.split("/")[0].startswith("build") or name in BUILD_MADE:
                return [name]
            return [f for f in folders if f == name or f.endswith("/" + name)] or [
                f for f in [os.path.normpath(os.path.join(os.path.dirname(guide), name))]
                if f in folders]
        for candidate in (name, os.path.normpath(os.path.join(os.path.dirname(guide), name))):
            if candidate in files:
                return [candidate]
        if "/" not in name and name in basenames:
            return basenames[name]
        return []

    stale = []
    checked = 0
    for guide in guides:
        path = os.path.join(ROOT, guide)
        if not os.path.exists(path):
            continue
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
        for number, line in enumerate(lines, 1):
            names = [(m.group(1), m.group(2)) for m in NAMED.finditer(line)]
            names += [(m.group(1), None) for m in LINKED.finditer(line)
                      if not re.match(r"[a-z]+:", m.group(1))]
            for name, inside in names:
                checked += 1
                where = "%s:%d: %s" % (guide, number, name + (":" + inside if inside else ""))
                found = resolve(name, guide)
                if not found:
                    stale.append(where + " (no such file or folder)")
                    continue
                if not inside:
                    continue
                if inside.isdigit():
                    stale.append(where + " (a line number: name the function instead)")
                    continue
                parts = [p for p in inside.split("::") if p]
                ok = False
                for candidate in found:
                    full = os.path.join(ROOT, candidate)
                    if not os.path.isfile(full):
                        continue
                    with open(full, encoding="utf-8", errors="replace") as f:
                        text = f.read()
                    if Defines(text, parts):
                        ok = True
                        break
                if not ok:
                    stale.append(where + " (not named in " + ", ".join(found) + ")")
    for s in stale:
        print("  " + s)
    if stale:
        print("guides: %d of %d names are stale" % (len(stale), checked))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
