"""The comparison of tools/window-walk-compare on small state files written by hand, and its refusal
to walk the commit checked out while the working tree holds changes it would leave out (on small
git repositories made here)."""

import importlib.machinery
import importlib.util
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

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


if __name__ == "__main__":
    unittest.main()
