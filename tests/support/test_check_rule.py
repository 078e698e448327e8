"""The rule check's own edges, on small trees written here."""
import io
import contextlib
import pathlib
import shutil
import subprocess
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

    def check_expect(self, files, expectations, rule=RULE):
        with tempfile.TemporaryDirectory() as root:
            root = pathlib.Path(root)
            (root / "x_rule.py").write_text(rule)
            (root / "expected").write_text("# a comment line\n" + "\n".join(expectations) + "\n")
            for rel, text in files.items():
                (root / "src" / rel).parent.mkdir(parents=True, exist_ok=True)
                (root / "src" / rel).write_text(textwrap.dedent(text))
            out = io.StringIO()
            with contextlib.redirect_stdout(out):
                rc = check_rule.main(["check_rule.py", str(root / "x_rule.py"), str(root / "src"),
                                      "--expect", str(root / "expected")])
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
             'the exemption "tools/Log.cpp: fopen(logName" names no statement any more'),
            # A digit separator is part of its number, not a character literal hiding the rest of
            # the line; a character literal with a prefix still is one.
            ({"a/A.cpp": "int n = 2'000; fopen(x);\n"} | log, False, "x rule: a/A.cpp:1: fopen(x);"),
            ({"a/A.cpp": "long m = 0x7FFF'FFFF; fopen(x);\n"} | log, False, "x rule: a/A.cpp:1:"),
            ({"a/A.cpp": "auto q = L'\"'; /* fopen( */ int k = 1'0;\n"} | log, True, "no other place"),
            ({"a/A.cpp": 'auto s = u8R"x(fopen(x))x";\n'} | log, True, "no other place"),
            # A call wrapped after its parenthesis, and one in a braced initialiser, read whole.
            ({"a/A.cpp": "int x;\nFILE* f = fopen\n    (name, mode);\n"} | log, False,
             "x rule: a/A.cpp:2: FILE* f = fopen (name, mode);"),
            ({"a/A.cpp": "const Handle h{fopen(name, mode)};\n"} | log, False,
             "x rule: a/A.cpp:1: const Handle h{fopen(name, mode)};"),
            # An exemption names a statement, its blanks matching a line break.
            ({"tools/Log.cpp": 'auto* f = fopen(logName,\n                  "a");\n'}, True, "1 exempted place(s)"),
            # An exemption covers its one statement: a second statement of its file holding its
            # text is an offence of its own.
            ({"tools/Log.cpp": 'auto* f = fopen(logName, "a");\nauto* g = fopen(logName, "w");\n'}, False,
             'x rule: tools/Log.cpp:2: auto* g = fopen(logName, "w"); (the exemption "tools/Log.cpp: '
             'fopen(logName" covers 1 statement already, line(s) 1'),
            # Every source extension is read.
            ({"a/A.hpp": "fopen(x);\n", "a/B.cc": "fopen(y);\n", "a/C.inl": "fopen(z);\n"} | log, False,
             "x rule: a/C.inl:1: fopen(z);"),
        ]
        for files, passes, expected in cases:
            with self.subTest(files=files):
                rc, out = self.run_check(files)
                self.assertEqual(rc == 0, passes, out)
                self.assertIn(expected, out)
                if not passes:
                    self.assertIn("call openForWriting (common/Out.h) instead", out)


    def test_an_exemption_with_a_count(self):
        rule = RULE.replace('"the log is appended to, never replaced"', '("the log is appended to", 2)')
        two = {"tools/Log.cpp": 'fopen(logName, "a");\nfopen(logName, "r");\n'}
        three = {"tools/Log.cpp": 'fopen(logName, "a");\nfopen(logName, "r");\nfopen(logName, "w");\n'}
        one = {"tools/Log.cpp": 'fopen(logName, "a");\n'}
        rc, out = self.run_check(two, rule)
        self.assertEqual(rc, 0, out)
        rc, out = self.run_check(three, rule)
        self.assertEqual(rc, 1, out)
        self.assertIn("x rule: tools/Log.cpp:3:", out)
        rc, out = self.run_check(one, rule)
        self.assertEqual(rc, 1, out)
        self.assertIn('says 2 statements and names 1', out)

    def test_statements_and_flows(self):
        rule = textwrap.dedent('''
            RULE = "raw bytes are decoded through decodeText"
            CALL = "decodeText (common/Text.h)"
            PATTERNS = [r"\\bopenFile\\s*\\([^;]*\\bWRITE\\b"]
            FLOWS = [(r"\\b(?P<var>\\w+)\\s*=\\s*readRaw\\s*\\(", r"\\bdecode\\s*\\(\\s*{var}\\b")]
            EXEMPT = {"tools/Trace.cpp: openFile(traceName, WRITE)": "the trace is appended to"}
        ''')
        trace = {"tools/Trace.cpp": "bool ok = openFile(traceName,\n                  WRITE);\n"}
        cases = [
            # (files, passes, a line the output must hold)
            # A pattern that spans the line break of a wrapped call.
            ({"a/A.cpp": "bool ok = openFile(name,\n                  WRITE);\n"} | trace, False,
             "x rule: a/A.cpp:1: bool ok = openFile(name, WRITE);"),
            ({"a/A.cpp": "bool ok = openFile(name); // WRITE\nint WRITE = 1;\n"} | trace, True, "1 exempted"),
            # A value read raw, then decoded on the next line; in a lambda's body among a call's
            # arguments too.
            ({"a/A.cpp": "auto b = readRaw(p);\nreturn decode(b);\n"} | trace, False, "x rule: a/A.cpp:2: return decode(b);"),
            ({"a/A.cpp": "run([&] {\n    auto b = readRaw(p);\n    use(decode(b));\n});\n"} | trace, False,
             "x rule: a/A.cpp:3: use(decode(b));"),
            # Another value, or a value of the same name in another block, is no offence.
            ({"a/A.cpp": "auto b = readRaw(p);\nreturn decode(other);\n"} | trace, True, "no other place"),
            ({"a/A.cpp": "void f() {\n    auto b = readRaw(p);\n}\nvoid g() {\n    decode(b);\n}\n"} | trace, True,
             "no other place"),
        ]
        for files, passes, expected in cases:
            with self.subTest(files=files):
                rc, out = self.run_check(files, rule)
                self.assertEqual(rc == 0, passes, out)
                self.assertIn(expected, out)

    def test_planted_tree_expectations(self):
        files = {"a/A.cpp": 'FILE* f = fopen(name, "w");\nFILE* g = fopen(other, "w");\n',
                 "tools/Log.cpp": 'auto* f = fopen(logName, "a");\n'}
        cases = [
            # (expectations, passes, a line the output must hold)
            ([r"a/A\.cpp:1: FILE\* f", r"a/A\.cpp:2:"], True, "each of the 2 planted offence(s) is seen"),
            ([r"a/A\.cpp:1:"], False, "an offence no line of"),
            ([r"a/A\.cpp:1:", r"a/A\.cpp:2:", r"b/B\.cpp:3:"], False, "no offence matches the expected"),
        ]
        for expectations, passes, expected in cases:
            with self.subTest(expectations=expectations):
                rc, out = self.check_expect(files, expectations)
                self.assertEqual(rc == 0, passes, out)
                self.assertIn(expected, out)
        rc, out = self.check_expect({"tools/Log.cpp": 'auto* f = fopen(logName, "a");\n'}, [r"a/A\.cpp:1:"])
        self.assertNotEqual(rc, 0)
        self.assertIn("the check passed on a tree with a planted bypass", out)

    def test_symbols_in_objects(self):
        rule_file = textwrap.dedent('''
            RULE = "files are opened for writing through openForWriting"
            CALL = "openForWriting (common/Out.h)"
            PATTERNS = [r"\\bfopen\\s*\\("]
            SYMBOLS = [r"fopen", r"QPicture::save\\(QString const&.*", r".*::basic_ifstream\\(.*", r".*::open\\(.*"]
            HOME = ["common/Out.cpp"]
            EXEMPT = {"tools/Log.cpp: std::fopen(logName": "the log is appended to, never replaced"}
            OBJECT_EXEMPT = {"tools/Read.cpp: fopen": "opens the catalogue for reading only",
                             "tools/Head.cpp: open | basic_ifstream": "the header's stream, either symbol"}
        ''')
        with tempfile.TemporaryDirectory() as root:
            root = pathlib.Path(root)
            (root / "x_rule.py").write_text(rule_file)
            rule = check_rule.Rule(root / "x_rule.py")
            cases = [
                # (symbols by source, offences)
                ({"a/A.cpp": ["fopen", "fclose"]}, [("a/A.cpp", "fopen")]),
                ({"common/Out.cpp": ["fopen"], "tools/Log.cpp": ["fopen"], "tools/Read.cpp": ["fopen"]}, []),
                ({"a/B.cpp": ["QPicture::save(QIODevice*, char const*) const",
                              "QPicture::save(QString const&, char const*) const"]},
                 [("a/B.cpp", "QPicture::save(QString const&, char const*) const")]),
                ({"tools/Log.cpp": ["QPicture::save(QString const&, char const*) const"]},
                 [("tools/Log.cpp", "QPicture::save(QString const&, char const*) const")]),
                # Either name of an exemption's alternatives serves; another file's use does not.
                ({"tools/Head.cpp": ["std::basic_ifstream<char>::basic_ifstream(char const*)"]}, []),
                ({"tools/Head.cpp": ["std::basic_ifstream<char>::open(char const*)"]}, []),
                ({"tools/Read.cpp": ["std::basic_ifstream<char>::basic_ifstream(char const*)"]},
                 [("tools/Read.cpp", "std::basic_ifstream<char>::basic_ifstream(char const*)")]),
            ]
            for symbols, offences in cases:
                with self.subTest(symbols=symbols):
                    self.assertEqual(check_rule.object_offences(rule, symbols, set()), offences)
            used = set()
            check_rule.object_offences(rule, {"tools/Head.cpp": ["std::basic_ifstream<char>::open(char const*)"]}, used)
            self.assertEqual(used, {"tools/Head.cpp: open | basic_ifstream"})
            self.assertEqual(check_rule.short_name("std::basic_ofstream<char, std::char_traits<char> >::"
                                                   "basic_ofstream(char const*, std::_Ios_Openmode)"),
                             "basic_ofstream")
            self.assertEqual(check_rule.short_name("QProcess::startDetached(QString const&, QList<QString> const&)"),
                             "startDetached")
            # Each object is matched to its source by the end of its path, generated code by its own.
            tree = root / "src"
            (tree / "prog" / "ui").mkdir(parents=True)
            (tree / "prog" / "ui" / "M.cpp").write_text("")
            self.assertEqual(check_rule.source_of("/b/tests/CMakeFiles/p.dir/./fixtures/src/prog/ui/M.cpp.o", tree),
                             "prog/ui/M.cpp")
            self.assertEqual(check_rule.source_of("/b/src/CMakeFiles/ui.dir/ui_autogen/mocs_compilation.cpp.o", tree),
                             "ui_autogen/mocs_compilation.cpp")
            # An object exemption that names no symbol any more, and an object file not built, fail.
            (root / "list.txt").write_text(str(root / "missing.cpp.o") + "\n")
            out = io.StringIO()
            rc, _ = check_rule.check_objects(rule, tree, root / "list.txt", "nm", out)
            self.assertEqual(rc, 1)
            self.assertIn("missing.cpp.o does not exist: build first", out.getvalue())

    @unittest.skipUnless(shutil.which("c++") and shutil.which("nm"), "needs a C++ compiler and nm")
    def test_objects_read_through_nm(self):
        rule_file = textwrap.dedent('''
            RULE = "files are opened for writing through openForWriting"
            CALL = "openForWriting (common/Out.h)"
            PATTERNS = [r"\\bfopen\\s*\\("]
            SYMBOLS = [r"fopen"]
            OBJECT_EXEMPT = {"tools/Read.cpp: fopen": "opens the catalogue for reading only"}
        ''')
        with tempfile.TemporaryDirectory() as root:
            root = pathlib.Path(root)
            (root / "x_rule.py").write_text(rule_file)
            tree = root / "src"
            (tree / "a").mkdir(parents=True)
            # The call's name pasted by a macro: only the object file shows it.
            (tree / "a" / "A.cpp").write_text('#include <cstdio>\n#define OPEN std::f##open\n'
                                              'std::FILE* f(const char* p) { return OPEN(p, "w"); }\n')
            obj = root / "build" / "x.dir" / "a" / "A.cpp.o"
            obj.parent.mkdir(parents=True)
            subprocess.run(["c++", "-c", str(tree / "a" / "A.cpp"), "-o", str(obj)], check=True)
            (root / "list.txt").write_text(f"{obj}\n")
            out = io.StringIO()
            with contextlib.redirect_stdout(out):
                rc = check_rule.main(["check_rule.py", str(root / "x_rule.py"), str(tree), "--objects",
                                      str(root / "list.txt")])
            self.assertEqual(rc, 1)
            self.assertIn("x rule: a/A.cpp: uses fopen, found in its object file", out.getvalue())
            self.assertIn('the object exemption "tools/Read.cpp: fopen" names no symbol any more', out.getvalue())
            self.assertIn("call openForWriting (common/Out.h) instead", out.getvalue())


if __name__ == "__main__":
    unittest.main()
