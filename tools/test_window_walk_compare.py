"""The comparison of tools/window-walk-compare on small state files written by hand."""

import importlib.machinery
import importlib.util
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


if __name__ == "__main__":
    unittest.main()
