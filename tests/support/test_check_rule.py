"""The rule check's own edges, on small trees written here."""
import io
import contextlib
import pathlib
import sys
import tempfile
import textwrap
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import check_rule  # noqa: E402

RULE = textwrap.dedent('''
    RULE = "files are opened for writing through openForWriting"
    CALL = "openForWriting (common/Out.h)"
    PATTERNS = [r"\\bfopen\\s*\\("]
    HOME = ["common/Out.cpp", "platform/"]
    EXEMPT = {"tools/Log.cpp: fopen(logName": "the log is appended to, never replaced"}
''')


class CheckRuleTest(unittest.TestCase):
    def run_check(self, files, rule=RULE):
        with tempfile.TemporaryDirectory() as root:
            root = pathlib.Path(root)
            (root / "x_rule.py").write_text(rule)
            for rel, text in files.items():
                (root / "src" / rel).parent.mkdir(parents=True, exist_ok=True)
                (root / "src" / rel).write_text(textwrap.dedent(text))
            out = io.StringIO()
            with contextlib.redirect_stdout(out):
                rc = check_rule.main(["check_rule.py", str(root / "x_rule.py"), str(root / "src")])
            return rc, out.getvalue()

    def test_cases(self):
        log = {"tools/Log.cpp": 'auto* f = fopen(logName, "a");\n'}
        cases = [
            # (files, passes, a line the output must hold)
            ({"a/A.cpp": 'int x;\nFILE* f = fopen(name, "w");\n'}, False,
             'x rule: a/A.cpp:2: FILE* f = fopen(name, "w");'),
            ({"a/A.cpp": '// fopen(name) is not called here\n/* nor fopen(\n here */\n'} | log, True,
             "1 exempted place(s)"),
            ({"a/A.cpp": 'show("fopen(name) failed");\nchar c = \'"\'; fopen (n);\n'} | log, False,
             "x rule: a/A.cpp:2:"),
            ({"a/A.cpp": 'auto s = R"(fopen(x))";\n'} | log, True, "no other place"),
            ({"common/Out.cpp": "fopen(x);\n", "platform/P.cpp": "fopen(y);\n"} | log, True,
             "no other place"),
            ({"common/Outside.cpp": "fopen(x);\n"} | log, False, "x rule: common/Outside.cpp:1:"),
            ({"a/A.cpp": "int fopened(int);\n"}, False,
             'the exemption "tools/Log.cpp: fopen(logName" names no line any more'),
        ]
        for files, passes, expected in cases:
            with self.subTest(files=files):
                rc, out = self.run_check(files)
                self.assertEqual(rc == 0, passes, out)
                self.assertIn(expected, out)
                if not passes:
                    self.assertIn("call openForWriting (common/Out.h) instead", out)


if __name__ == "__main__":
    unittest.main()
