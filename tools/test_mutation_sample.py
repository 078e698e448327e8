"""The draw of tools/mutation-sample.py on a small source tree written by hand."""

import collections
import importlib.machinery
import importlib.util
import os
import tempfile
import unittest
from pathlib import Path

_path = Path(__file__).with_name("mutation-sample.py")
_loader = importlib.machinery.SourceFileLoader("mutation_sample", str(_path))
_spec = importlib.util.spec_from_loader("mutation_sample", _loader)
mutation = importlib.util.module_from_spec(_spec)
_loader.exec_module(mutation)


def function_of(statements):
    """A .cpp text: one function of `statements` lines, each a statement with a comparison."""
    body = "".join("    if (a < %d) {\n        b = b + %d;\n    }\n" % (i, i) for i in range(statements))
    return "#include <x>\n\nint f(int a, int b) {\n" + body + "    return b;\n}\n"


class TreeTest(unittest.TestCase):
    """A tree of two folders: src/big/Big.cpp holds ten times the code of src/small/Small.cpp, and
    Small.cpp three times as many lines of comments as of code."""

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        root = Path(self.tmp.name)
        (root / "src" / "big").mkdir(parents=True)
        (root / "src" / "small").mkdir(parents=True)
        (root / "src" / "big" / "Big.cpp").write_text(function_of(400))
        comments = "// a comment line\n/* and a block\n   of two */\n" * 120
        (root / "src" / "small" / "Small.cpp").write_text(comments + function_of(40))
        self.saved_root = mutation.ROOT
        mutation.ROOT = str(root)

    def tearDown(self):
        mutation.ROOT = self.saved_root
        self.tmp.cleanup()

    def test_lines_of_code_leave_out_comments_blanks_and_preprocessor_lines(self):
        # The function's first line, three lines per statement, the return and the closing brace.
        self.assertEqual(mutation.code_lines(os.path.join("src", "big", "Big.cpp")), 1 + 3 * 400 + 2)
        self.assertEqual(mutation.code_lines(os.path.join("src", "small", "Small.cpp")), 1 + 3 * 40 + 2)

    def test_by_lines_draws_files_in_proportion_to_their_lines_of_code(self):
        drawn = mutation.plan_by_lines(seed=3, count=110)
        self.assertEqual(len(drawn["mutants"]), 110)
        files = collections.Counter(m["alternates"][0]["file"] for m in drawn["mutants"])
        big, small = files[os.path.join("src", "big", "Big.cpp")], files[os.path.join("src", "small", "Small.cpp")]
        self.assertEqual(big + small, 110)
        # 1203 lines against 123: about 100 against 10 (the comments of Small.cpp weigh nothing).
        self.assertGreater(small, 2)
        self.assertGreater(big, 5 * small)

    def test_a_file_drawn_again_gives_other_sites(self):
        drawn = mutation.plan_by_lines(seed=3, count=110)
        sites = [(m["file"], m["offset"], m["kind"]) for mutant in drawn["mutants"] for m in mutant["alternates"]]
        self.assertEqual(len(sites), len(set(sites)))

    def test_a_file_with_no_site_left_is_drawn_no_more(self):
        # A count past every site of the two files gives every site once and stops.
        drawn = mutation.plan_by_lines(seed=5, count=10000)
        sites = [m for mutant in drawn["mutants"] for m in mutant["alternates"]]
        self.assertLess(len(drawn["mutants"]), 10000)
        per_file = collections.Counter(m["file"] for m in sites)
        for path in per_file:
            _, by_kind = mutation.sites_of(path, mutation.random.Random(0))
            self.assertEqual(per_file[path], sum(len(s) for s in by_kind.values()), path)

    def test_the_default_draw_takes_a_file_of_every_folder_each_once(self):
        drawn = mutation.plan(seed=3, count=2)
        files = [m["alternates"][0]["file"] for m in drawn["mutants"]]
        self.assertEqual(sorted(files), [os.path.join("src", "big", "Big.cpp"), os.path.join("src", "small", "Small.cpp")])

    def test_the_same_seed_draws_the_same_plan(self):
        for draw in (mutation.plan, mutation.plan_by_lines):
            self.assertEqual(draw(seed=11, count=2), draw(seed=11, count=2), draw.__name__)
            self.assertNotEqual(draw(seed=11, count=2), draw(seed=12, count=2), draw.__name__)


if __name__ == "__main__":
    unittest.main()
