"""The comparison of tools/window-walk-compare on small state files written by hand, and its refusal
to walk the commit checked out while the working tree holds changes it would leave out (on small
git repositories made here)."""

import contextlib
import importlib.machinery
import importlib.util
import io
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

_path = Path(__file__).with_name("window-walk-compare")
_loader = importlib.machinery.SourceFileLoader("window_walk_compare", str(_path))
_spec = importlib.util.spec_from_loader("window_walk_compare", _loader)
walk = importlib.util.module_from_spec(_spec)
_loader.exec_module(walk)


def state(*steps):
    """A state file: each step is (title, [lines])."""
    text = []
    for number, (title, lines) in enumerate(steps, start=1):
        text.append(f"== step {number}: {title}")
        text.extend(lines)
    return walk.parse("\n".join(text) + "\n")


class CompareTest(unittest.TestCase):
    def test_the_same_walk_twice_has_no_difference(self):
        steps = [("start", ["Main/T(0) QLineEdit text \"LFPO\" cursor 0", "focus -"]),
                 ("Main/List1: Down", ["Main/T(0) QLineEdit text \"LFPG\" cursor 0", "focus Main/List1"])]
        lines, differing = walk.compare(state(*steps), state(*steps))
        self.assertEqual(differing, 0)
        self.assertEqual(lines, ["No differences: both walks show the same at every step (2 steps)."])

    def test_a_lasting_difference_is_printed_once_with_its_last_step(self):
        base = state(("start", ["Main/Label1 QLabel text \"a\""]),
                     ("Main/Btn(1): press", ["Main/Label1 QLabel text \"a\""]),
                     ("Main/Btn(2): press", ["Main/Label1 QLabel text \"a\""]),
                     ("end", ["Main/Label1 QLabel text \"a\""]))
        new = state(("start", ["Main/Label1 QLabel text \"a\""]),
                    ("Main/Btn(1): press", ["Main/Label1 QLabel text \"b\""]),
                    ("Main/Btn(2): press", ["Main/Label1 QLabel text \"b\""]),
                    ("end", ["Main/Label1 QLabel text \"a\""]))
        lines, differing = walk.compare(base, new)
        self.assertEqual(differing, 2)
        self.assertEqual(lines[:5], ["step 2: Main/Btn(1): press", "  Main/Label1", "    base: QLabel text \"a\"",
                                     "    new:  QLabel text \"b\"", "    (the same through step 3)"])
        self.assertEqual(len([l for l in lines if l.startswith("step ")]), 1)
        # Printed at each step when asked.
        every, _ = walk.compare(base, new, every_step=True)
        self.assertEqual(len([l for l in every if l.startswith("step ")]), 2)

    def test_a_lasting_difference_lasts_through_a_step_written_as_its_heading_alone(self):
        base = state(("start", ["Main/Label1 QLabel text \"a\""]),
                     ("Main/Btn(1): not shown, left", ["did[1] \"x\""]),
                     ("Main/Btn(2): press", ["Main/Label1 QLabel text \"a\""]),
                     ("Main/Btn(3): not shown, left", []),
                     ("end", ["Main/Label1 QLabel text \"a\""]))
        new = state(("start", ["Main/Label1 QLabel text \"b\""]),
                    ("Main/Btn(1): not shown, left", ["did[1] \"x\""]),
                    ("Main/Btn(2): press", ["Main/Label1 QLabel text \"b\""]),
                    ("Main/Btn(3): not shown, left", []),
                    ("end", ["Main/Label1 QLabel text \"a\""]))
        lines, differing = walk.compare(base, new)
        self.assertEqual(differing, 2)
        self.assertEqual(lines[:-1], ["step 1: start", "  Main/Label1", "    base: QLabel text \"a\"",
                                      "    new:  QLabel text \"b\"", "    (the same through step 3)"])

    def test_a_difference_that_changes_is_printed_again(self):
        base = state(("a", ["k v1"]), ("b", ["k v1"]))
        new = state(("a", ["k v2"]), ("b", ["k v3"]))
        lines, _ = walk.compare(base, new)
        self.assertIn("step 1: a", lines)
        self.assertIn("step 2: b", lines)
        self.assertIn("    new:  v3", lines)

    def test_controls_and_steps_on_one_side_only(self):
        base = state(("start", ["Main/A QLabel"]), ("Main/A: press", ["Main/A QLabel"]), ("end", ["Main/A QLabel"]))
        new = state(("start", ["Main/A QLabel", "Main/B QPushButton"]),
                    ("Main/A: press", ["Main/A QLabel", "Main/B QPushButton"]),
                    ("Main/B: press", ["Main/A QLabel"]),
                    ("end", ["Main/A QLabel"]))
        lines, differing = walk.compare(base, new)
        self.assertEqual(lines[:4], ["step 1: start", "  Main/B", "    base: (not shown)", "    new:  QPushButton"])
        self.assertIn("step 3 only in new: Main/B: press", lines)
        self.assertEqual(differing, 3)
        self.assertTrue(lines[-1].startswith("3 steps in base, 4 in new"))


def git(repo, *args):
    return subprocess.run(["git", "-C", str(repo), "-c", "user.name=Walk", "-c", "user.email=walk@example.org",
                           *args], check=True, capture_output=True, text=True).stdout.strip()


class Repository:
    """A git repository of two commits (the second checked out) holding a.txt, b.txt and a
    .gitignore that leaves out build*/."""

    def __init__(self, folder):
        self.path = Path(folder)
        self.path.mkdir(parents=True, exist_ok=True)
        git(self.path, "init", "-q")
        (self.path / ".gitignore").write_text("/build*/\n")
        (self.path / "a.txt").write_text("one\n")
        git(self.path, "add", ".")
        git(self.path, "commit", "-q", "-m", "first")
        self.first = git(self.path, "rev-parse", "HEAD")
        (self.path / "b.txt").write_text("two\n")
        git(self.path, "add", ".")
        git(self.path, "commit", "-q", "-m", "second")
        self.second = git(self.path, "rev-parse", "HEAD")


def change_a(repo):
    (repo.path / "a.txt").write_text("changed\n")


def stage_c(repo):
    (repo.path / "c.txt").write_text("staged\n")
    git(repo.path, "add", "c.txt")


def add_new_file(repo):
    (repo.path / "sub").mkdir()
    (repo.path / "sub" / "new.txt").write_text("new\n")


def delete_b(repo):
    (repo.path / "b.txt").unlink()


def add_ignored_file(repo):
    (repo.path / "build-walk").mkdir()
    (repo.path / "build-walk" / "x.o").write_text("built\n")


class DirtyTreeTest(unittest.TestCase):
    # (what the working tree holds, how it is made, which commits are walked, the path the refusal
    # names or None when the walk goes on).
    CASES = [
        ("nothing changed", None, "second", None),
        ("a tracked file changed", change_a, "second", "a.txt"),
        ("a file staged", stage_c, "second", "c.txt"),
        ("a new file in a folder", add_new_file, "second", "sub/new.txt"),
        ("a tracked file deleted", delete_b, "second", "b.txt"),
        ("an ignored file (a build)", add_ignored_file, "second", None),
        ("a tracked file changed, the commits walked not the one checked out", change_a, "first", None),
    ]

    def test_the_commit_checked_out_is_walked_only_from_a_clean_tree(self):
        for name, make, walked, named in self.CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                repo = Repository(folder)
                if make:
                    make(repo)
                sha = getattr(repo, walked)
                message = walk.dirty_tree_message(repo.path, [repo.first, sha])
                if named is None:
                    self.assertIsNone(message)
                else:
                    self.assertIsNotNone(message)
                    self.assertIn("  " + named + "\n", message + "\n")
                    self.assertIn("--allow-dirty", message)

    def test_the_tool_refuses_before_building_and_walks_on_when_allowed(self):
        with tempfile.TemporaryDirectory() as folder:
            repo = Repository(Path(folder) / "repo")
            (repo.path / "tools").mkdir()
            shutil.copy(_path, repo.path / "tools" / "window-walk-compare")
            git(repo.path, "add", ".")
            git(repo.path, "commit", "-q", "-m", "the tool")
            change_a(repo)
            cache = Path(folder) / "cache"
            command = [sys.executable, str(repo.path / "tools" / "window-walk-compare"), "HEAD~1", "--jobs", "1",
                       "--cache", str(cache)]
            refused = subprocess.run(command, capture_output=True, text=True)
            self.assertNotEqual(refused.returncode, 0)
            self.assertIn("refused", refused.stderr)
            self.assertIn("  a.txt", refused.stderr)
            self.assertFalse(cache.exists(), "nothing exported or built")
            # Allowed: a warning naming the change, then the commits are exported (the build that
            # follows fails here, a repository without the project).
            allowed = subprocess.run(command + ["--allow-dirty"], capture_output=True, text=True)
            self.assertIn("WARNING", allowed.stderr)
            self.assertIn("  a.txt", allowed.stderr)
            self.assertTrue((cache / git(repo.path, "rev-parse", "HEAD") / ".exported").exists())


class DriverTest(unittest.TestCase):
    def test_each_tree_gets_the_driver_asked_for_whatever_an_earlier_run_left(self):
        with tempfile.TemporaryDirectory() as folder:
            repo = Path(folder) / "repo"
            (repo / "bench").mkdir(parents=True)
            git(repo, "init", "-q")
            (repo / "bench" / "WindowWalkWindowBench.cpp").write_text("old driver\n")
            (repo / "bench" / "OtherBench.cpp").write_text("not the driver\n")
            git(repo, "add", ".")
            git(repo, "commit", "-q", "-m", "old")
            old = git(repo, "rev-parse", "HEAD")
            (repo / "bench" / "WindowWalkWindowBench.cpp").write_text("new driver\n")
            (repo / "bench" / "WindowWalkState.h").write_text("new header\n")
            git(repo, "add", ".")
            git(repo, "commit", "-q", "-m", "new")
            new = git(repo, "rev-parse", "HEAD")
            trees = [Path(folder) / "cache" / sha for sha in (old, new)]
            for sha, tree in zip((old, new), trees):
                walk.export(repo, sha, tree)
            # An earlier run of "compare NEW OLD" left OLD's driver in NEW's folder.
            (trees[1] / "bench" / "WindowWalkWindowBench.cpp").write_text("old driver\n")
            (trees[1] / "bench" / "WindowWalkState.h").unlink()

            def driver(tree):
                return {f.name: f.read_text() for f in walk.driver_files(tree)}

            new_driver = {"WindowWalkWindowBench.cpp": "new driver\n", "WindowWalkState.h": "new header\n"}
            walk.place_drivers(repo, [old, new], trees, own_drivers=False)
            self.assertEqual(driver(trees[0]), new_driver)
            self.assertEqual(driver(trees[1]), new_driver)
            walk.place_drivers(repo, [old, new], trees, own_drivers=True)
            self.assertEqual(driver(trees[0]), {"WindowWalkWindowBench.cpp": "old driver\n"})
            self.assertEqual(driver(trees[1]), new_driver)
            self.assertEqual((trees[0] / "bench" / "OtherBench.cpp").read_text(), "not the driver\n")


def write_walk(folder, steps, checks=None):
    """A walk's folder: its state file of `steps` ((title, [lines])) and, unless None, its checks.txt."""
    folder = Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    text = []
    for number, (title, lines) in enumerate(steps, start=1):
        text.append(f"== step {number}: {title}")
        text.extend(lines)
    (folder / "walk.txt").write_text("\n".join(text) + "\n")
    if checks is not None:
        (folder / "checks.txt").write_text("".join(line + "\n" for line in checks))
    return folder / "walk.txt"


BROKEN = 'step 1 (start): Main/<status>: the message "Orbelins V.0.1 - Cycle: 2612" needs 166 px, 0 are left'


class ChecksTest(unittest.TestCase):
    # (how the walk ended: exit status, state file written, checks.txt lines or None, log) -> outcome
    OUTCOMES = [
        ("ran to its end", 0, True, [], "window walk: 12 steps", "ok"),
        ("a driver without checks", 0, True, None, "window walk: 12 steps", "ok"),
        ("a check broken", 2, True, [BROKEN], "ERROR OCCURRED: 'the window walk broke its checks'", "checks"),
        ("status 2 without a broken check", 2, True, [], "", "failed"),
        ("an error of another kind", 0, True, [], "ERROR OCCURRED: 'x'", "failed"),
        ("a crash", -11, True, [], "", "failed"),
        ("no state file", 0, False, None, "the sample did not load", "failed"),
    ]

    def test_a_walk_that_broke_a_check_is_told_from_one_that_failed(self):
        for name, status, written, checks, log, outcome in self.OUTCOMES:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                walk_file = Path(folder) / "walk.txt"
                if written:
                    write_walk(folder, [("start", ["Main QLabel"])], checks)
                self.assertEqual(walk.walk_outcome(status, walk_file, log), outcome)

    def test_the_checks_of_each_side_are_listed_and_the_new_side_decides_the_status(self):
        steps = [("start", ["Main/Label1 QLabel text \"a\""])]
        # (checks of base, checks of new, exit status, lines the report holds)
        cases = [
            ([], [], 0, ["checks of base (b): none broken", "checks of new (n): none broken"]),
            ([BROKEN], [], 0, ["checks of base (b): 1 broken", "  " + BROKEN, "checks of new (n): none broken"]),
            ([], [BROKEN, BROKEN + "!"], 1, ["checks of base (b): none broken", "checks of new (n): 2 broken",
                                             "  " + BROKEN, "  " + BROKEN + "!"]),
            (None, [BROKEN], 1, ["checks of base (b): none written (a driver without checks)",
                                 "checks of new (n): 1 broken", "  " + BROKEN]),
        ]
        for base_checks, new_checks, status, report in cases:
            with self.subTest(base=base_checks, new=new_checks), tempfile.TemporaryDirectory() as folder:
                walks = [write_walk(Path(folder) / "b", steps, base_checks),
                         write_walk(Path(folder) / "n", steps, new_checks)]
                lines, new_broke = walk.checks_report(zip(("base", "new"), ("b", "n"), walks))
                self.assertEqual(lines, report)
                self.assertEqual(new_broke, status == 1)
                # The same through the tool's --files, after the differences (none here).
                printed = io.StringIO()
                with contextlib.redirect_stdout(printed):
                    self.assertEqual(walk.main(["--files", str(walks[0]), str(walks[1])]), status)
                self.assertIn("No differences", printed.getvalue())
                self.assertIn(("  " + BROKEN) if (base_checks or new_checks) else "none broken", printed.getvalue())


class DataTest(unittest.TestCase):
    def test_the_hard_twin_is_named_to_the_walk_and_the_screen_always(self):
        with mock.patch.dict(os.environ, {"ORBELINS_WALK_DATA": "/elsewhere"}):
            sample = walk.walk_environment(Path("/c/walk-new"), Path("/c/screen.json"))
            hard = walk.walk_environment(Path("/c/walk-new-hard"), Path("/c/screen.json"), Path("/c/new/sample-hard"))
        self.assertNotIn("ORBELINS_WALK_DATA", sample)
        self.assertEqual(hard["ORBELINS_WALK_DATA"], "/c/new/sample-hard")
        for env, dump in ((sample, "/c/walk-new"), (hard, "/c/walk-new-hard")):
            self.assertEqual(env["QT_QPA_PLATFORM"], "offscreen:configfile=/c/screen.json")
            self.assertEqual(env["ORBELINS_DUMP_DIR"], dump)
        screen = walk.SCREEN["screens"][0]
        self.assertEqual((screen["width"], screen["height"]), (1600, 1000))

    def test_the_hard_twin_comes_from_news_generator_and_sample_else_from_this_trees(self):
        stub = ("import sys, pathlib\n"
                "args = sys.argv[1:]\n"
                "out = pathlib.Path(args[args.index('--out') + 1])\n"
                "out.mkdir(parents=True, exist_ok=True)\n"
                "(out / 'made-by').write_text(__file__ + ' ' + args[0] + ' from ' + args[args.index('--sample') + 1])\n")
        with tempfile.TemporaryDirectory() as folder:
            repo, new = Path(folder) / "repo", Path(folder) / "new"
            for tree in (repo, new):
                (tree / "tools").mkdir(parents=True)
                (tree / "tools" / "make_sample_data.py").write_text(stub)
            for kind in ("hard", "broken"):
                # NEW without the twin's generator: this tree's generator, on NEW's sample.
                twin = walk.sample_twin(repo, new, kind)
                self.assertEqual(twin, new / f"sample-{kind}")
                self.assertEqual((twin / "made-by").read_text(),
                                 f"{repo / 'tools' / 'make_sample_data.py'} --{kind} from {new / 'data' / 'sample'}")
                (new / "tools" / f"sample_{kind}.py").write_text("")
                twin = walk.sample_twin(repo, new, kind)
                self.assertEqual((twin / "made-by").read_text(),
                                 f"{new / 'tools' / 'make_sample_data.py'} --{kind} from {new / 'data' / 'sample'}")

    def test_the_hard_data_is_refused_to_a_driver_that_cannot_read_it(self):
        with tempfile.TemporaryDirectory() as folder:
            repo = Path(folder) / "repo"
            (repo / "bench").mkdir(parents=True)
            (repo / "tools").mkdir()
            git(repo, "init", "-q")
            shutil.copy(_path, repo / "tools" / "window-walk-compare")
            (repo / "bench" / "WindowWalkWindowBench.cpp").write_text("// walks its sample\n")
            git(repo, "add", ".")
            git(repo, "commit", "-q", "-m", "old driver")
            (repo / "bench" / "WindowWalkWindowBench.cpp").write_text('getenv("ORBELINS_WALK_DATA")\n')
            git(repo, "add", ".")
            git(repo, "commit", "-q", "-m", "new driver")
            for data in ("hard", "broken"):
                command = [sys.executable, str(repo / "tools" / "window-walk-compare"), "HEAD~1", "--jobs", "1",
                           "--cache", str(Path(folder) / "cache"), "--data", data, "--own-drivers"]
                refused = subprocess.run(command, capture_output=True, text=True)
                self.assertNotEqual(refused.returncode, 0)
                self.assertIn(f"--data {data} needs NEW's driver", refused.stderr)
                self.assertFalse(list((Path(folder) / "cache").glob("*/build")), "nothing built")


if __name__ == "__main__":
    unittest.main()
