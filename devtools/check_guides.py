#!/usr/bin/env python3
"""Checks that the guides name what is there.

    python3 devtools/check_guides.py

Every file, folder and file:function that README.md, docs/*.md, models/README.md and
bench/README.md name (in backticks, or as a link) must exist: a path from the repository root or
from the guide's own folder, a bare file name somewhere in the tree, and for "file:Function" (or
"file:Class::Method") a declaration or definition of it in that file: a call, a pointer to it or
a mention in a comment does not count, so a function moved out of a file that still calls it
makes the guide stale. A guide names no line numbers: they go stale with the next edit above
them. Prints each stale name with its guide and line; exits 1 when there is one.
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


# Words that come before a call, never before the name a function is declared with.
NOT_A_TYPE = {"return", "else", "case", "throw", "new", "delete", "sizeof", "alignof", "typeid",
              "decltype", "noexcept", "co_return", "co_await", "co_yield", "do", "and", "or",
              "not", "if", "while", "for", "switch", "operator", "goto"}
# Words that may stand before a function's name without being its type.
SPECIFIERS = {"static", "inline", "constexpr", "consteval", "virtual", "explicit", "extern",
              "friend", "template", "typename"}
# What may stand between a declarator's ")" and its body or ";": cv and ref qualifiers, noexcept,
# override, final, a trailing return type.
AFTER_PARAMETERS = re.compile(
    r"(?:\s|const\b|volatile\b|noexcept\b(?:\s*\([^()]*\))?|override\b|final\b|mutable\b|&|"
    r"->\s*[\w:<>,*& ]+?(?=\s*[{;=]))*")


def Plain(text):
    """The source with its comments, string and character literals and preprocessor lines
    blanked: a name in them is not a declaration."""
    pattern = re.compile(r"^[ \t]*#[^\n]*|"
                         r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'',
                         re.S | re.M)
    return pattern.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


def Closing(text, at):
    """The index after the ")" that closes the "(" at text[at], or -1."""
    depth = 0
    for i in range(at, len(text)):
        if text[i] == "(":
            depth += 1
        elif text[i] == ")":
            depth -= 1
            if depth == 0:
                return i + 1
    return -1


def Declares(text, name, constructor=False):
    """Whether the plain source declares or defines the function name (plain or written
    "Class::Name"): from the statement's start up to the name only a type and specifiers
    (nothing but specifiers for a constructor), and after its parameters a body, ";", an
    initialiser list or "= default". A call has neither: "=", "(", ",", ".", "->", "return" or
    an operator comes before it, or an expression goes on after it."""
    for m in re.finditer(r"(?<![\w~.])%s\s*\(" % re.escape(name), text):
        before = text[:m.start()]
        if before.endswith(":"):
            if "::" not in name or not re.search(r"\w\s*::$", before):
                continue  # another scope's function, or a label
            before = re.sub(r"(?:\w+\s*::)+$", "", before)  # a namespace's member
        start = max(before.rfind(";"), before.rfind("{"), before.rfind("}"),
                    max((c.start() for c in re.finditer(r"(?<!:):(?!:)", before)), default=-1))
        head = re.sub(r"\[\[.*?\]\]", " ", before[start + 1:])
        if not re.fullmatch(r"[\w\s:<>,*&]*", head):
            continue
        words = set(re.findall(r"[A-Za-z_]\w*", head))
        if words & NOT_A_TYPE or re.search(r"::\s*$", head):
            continue
        if not constructor and not (words - SPECIFIERS):
            continue  # no return type: a call that starts a statement
        end = Closing(text, m.end() - 1)
        if end < 0:
            continue
        rest = text[end:]
        rest = rest[AFTER_PARAMETERS.match(rest).end():]
        if re.match(r"\{|;|=\s*(?:default|delete|0)\b|:(?!:)|try\b", rest):
            return True
    return False


def Defines(text, parts):
    """Whether a source declares or defines the function: "Name(" declared for a plain name;
    "Class::Name(" declared, or the class declared and "Name(" declared in the file, for a
    member. A call, a pointer to a member or a mention in a comment does not count."""
    text = Plain(text)
    word = lambda w: r"(?<![\w])%s(?![\w])" % re.escape(w)
    *scope, name = parts
    if not scope:
        return Declares(text, name)
    constructor = name.lstrip("~") == scope[-1]
    if Declares(text, "::".join(parts), constructor):
        return True
    return (re.search(r"\b(class|struct)\s+" + word(scope[-1]) + r"\s*(?:final\s*)?[:{]",
                      text) is not None and Declares(text, name, constructor))


def tracked_files(root):
    try:
        out = subprocess.run(["git", "ls-files"], cwd=root, capture_output=True, text=True,
                             check=True).stdout
        return out.split()
    except (OSError, subprocess.CalledProcessError):
        found = []
        for folder, dirs, files in os.walk(root):
            dirs[:] = [d for d in dirs if not d.startswith("build") and d != ".git"]
            for f in files:
                found.append(os.path.relpath(os.path.join(folder, f), root))
        return found


def main(root=ROOT):
    files = tracked_files(root)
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
        path = os.path.join(root, guide)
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
                    full = os.path.join(root, candidate)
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
