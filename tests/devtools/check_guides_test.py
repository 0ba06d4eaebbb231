#!/usr/bin/env python3
"""The guide check takes a function's declaration or definition for it, never a call, a pointer
to it or a mention in a comment.

    python3 tests/devtools/check_guides_test.py
"""
import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "devtools"))
import check_guides  # noqa: E402


class DefinesTest(unittest.TestCase):
    def test_declarations_and_definitions(self):
        cases = [
            ("void Moved(int a) {\n}\n", "Moved"),
            ("int Moved(int a);\n", "Moved"),
            ("static inline std::vector<int> Moved(const Shape& s) noexcept {\n}\n", "Moved"),
            ("const Row& Moved() { return r; }\n", "Moved"),
            ("Row* Moved(int) = delete;\n", "Moved"),
            ("auto Moved(int a) -> double {\n}\n", "Moved"),
            ("template <typename T, int N>\nT Moved(T a) {\n}\n", "Moved"),
            ("[[nodiscard]] bool Moved(int);\n", "Moved"),
            ("#include \"x.h\"\nvoid Moved() {}\n", "Moved"),
            ("bool View::Moved(int a) const {\n}\n", "View::Moved"),
            ("void ns::View::Moved(int a) const {\n}\n", "View::Moved"),
            ("View::View(int a) : a_(a) {\n}\n", "View::View"),
            ("View::~View() = default;\n", "View::~View"),
            ("class View : public Base {\n  public:\n    void Moved(int a) override;\n};\n",
             "View::Moved"),
            ("struct View {\n    explicit View(int a);\n};\n", "View::View"),
        ]
        for text, name in cases:
            with self.subTest(text=text):
                self.assertTrue(check_guides.Defines(text, name.split("::")))

    def test_calls_and_mentions(self):
        body = lambda s: "void Other() {\n    " + s + "\n}\n"
        cases = [
            (body("Moved(1);"), "Moved"),
            (body("return Moved(1);"), "Moved"),
            (body("const int x = Moved(1);"), "Moved"),
            (body("Use(a, Moved(1));"), "Moved"),
            (body("if (Moved(1)) Other();"), "Moved"),
            (body("view.Moved(1);"), "Moved"),
            (body("view->Moved(1);"), "Moved"),
            (body("y = 2 * Moved(1);"), "Moved"),
            (body("else Moved(1);"), "Moved"),
            (body("x ? Moved(1) : Moved(2);"), "Moved"),
            (body("std::Moved(1);"), "Moved"),
            ("// Moved(1) is done elsewhere.\nvoid Other() {}\n", "Moved"),
            (body("Print(\"Moved(1);\");"), "Moved"),
            (body("View::Moved(1);"), "View::Moved"),
            ("const Row kRows[] = {{1, &View::Moved}, {2, &View::Moved}};\n", "View::Moved"),
            ("class View;\n" + body("view.Moved(1);"), "View::Moved"),
        ]
        for text, name in cases:
            with self.subTest(text=text):
                self.assertFalse(check_guides.Defines(text, name.split("::")))


class GuideTest(unittest.TestCase):
    """A function moved out of a file that still calls it: the guide naming the old file is
    stale, the one naming the new file is not."""

    def run_check(self, guide_line):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "app"))
            with open(os.path.join(root, "app", "Caller.cpp"), "w") as f:
                f.write("#include \"app/Home.h\"\n\nvoid Start() {\n    Moved(3);\n}\n")
            with open(os.path.join(root, "app", "Home.cpp"), "w") as f:
                f.write("#include \"app/Home.h\"\n\nvoid Moved(int n) {\n    Start();\n}\n")
            with open(os.path.join(root, "README.md"), "w") as f:
                f.write("# Guide\n\n" + guide_line + "\n")
            out = io.StringIO()
            with contextlib.redirect_stdout(out):
                code = check_guides.main(root)
            return code, out.getvalue()

    def test_a_caller_is_not_the_home(self):
        code, out = self.run_check("The start calls `app/Caller.cpp:Moved`.")
        self.assertEqual(code, 1)
        self.assertIn("README.md:3: app/Caller.cpp:Moved (not named in app/Caller.cpp)", out)

    def test_the_home_is(self):
        code, out = self.run_check("The start calls `app/Home.cpp:Moved` and `Caller.cpp`.")
        self.assertEqual((code, out), (0, ""))


if __name__ == "__main__":
    unittest.main()
