#!/usr/bin/env python3
"""Holds src/ to one of the project's rules: a rule the project adopted lives in one function,
and every place of its kind calls that function rather than the raw call the function wraps.

    check_rule.py RULE_FILE SOURCE_TREE [--expect FILE]
    check_rule.py RULE_FILE SOURCE_TREE --objects LIST [--nm NM] [--expect FILE]

RULE_FILE is a rule of tests/support/rules/ (a Python file); SOURCE_TREE is src/ or a small
tree of tests/fixtures/rules/, whose sources and headers of every extension are read (.cpp, .h,
.hpp, .cc, .inl…). The code is read statement by statement: a statement runs from
the previous ";" outside parentheses, or "{" or "}" of a block, to the next one (a braced
initialiser is part of its statement, a lambda's body a block, a preprocessor line a statement
of its own), its line breaks read as blanks, its comments and the insides of its string and
character literals blanked out (so that a word in a comment or a message is no offence, and a
call whose arguments wrap to the next line is read whole). The rule file defines:

    RULE     what the rule says, printed with every offence;
    CALL     the function (and its header) every place of its kind calls;
    PATTERNS regular expressions, each matched against one statement;
    FLOWS    (optional) pairs (source, sink) for a value one statement makes and a later one
             uses: "source" is matched against a statement and its group "var" names the
             variable it fills; "sink", in which "{var}" stands for that name, is matched against
             every later statement of the same block. The sink's statement is the offence (bytes
             read raw into a variable, then decoded on the next line);
    HOME     files of SOURCE_TREE (paths relative to it, or folders ending in "/") where the raw
             call is the rule's own work;
    EXEMPT   {"path: text of the statement": "reason"}: a place the rule does not govern, named by
             its file and a piece of its statement (a blank in the text stands for any run of
             blanks and line breaks), with the reason written beside it. It covers one statement:
             a second statement of the file holding the text is an offence. A place written over
             several statements that hold the same text says how many: ("reason", n);
    SYMBOLS  (optional) regular expressions, each matched against the whole demangled name of a
             symbol an object file of the build uses without defining it (nm -C -u): the raw calls
             that keep their name in the build, however the source spells them;
    OBJECT_EXEMPT (optional) {"path: name": "reason"}: a file whose object may use the function
             "name" (the last part of the symbol's name: "open", "startDetached") for a reason
             the source shows no statement for. A build that inlines otherwise may name the same
             call by another symbol: "path: open | basic_ifstream" is served by either. A symbol
             is also exempted in a file where an EXEMPT entry of that file names it.

A statement that matches a pattern or a flow's sink, outside the rule's home and not exempted, is
an offence: the check prints "<name> rule: <path>:<line>: <statement>" and what to call instead,
and fails. An exemption that no longer names a statement fails the check too, so the list says
only what is true.

With --objects, the check reads the object files listed in LIST (one path a line: the objects of
the build's targets of src/) instead of the sources: an object file of a source outside the rule's
home that uses a symbol of SYMBOLS, not exempted, is an offence ("<name> rule: <path>: uses
<symbol>, found in its object file"). An object file that does not exist fails the check (build
first). Each object is matched to its source by the longest end of its path (after the target's
"<target>.dir/", without ".o") that names a file of SOURCE_TREE.

With --expect, the check is run on a planted tree: FILE holds one regular expression a line (a
line starting with "#" is a comment), each matched against the offences printed without their
"<name> rule: " prefix. The run passes when the check fails, every expression matches an offence
and every offence is matched by an expression; stale exemptions (which name the real tree) are
not counted.
"""
import bisect
import contextlib
import io
import pathlib
import posixpath
import re
import runpy
import subprocess
import sys

# Every extension a C or C++ source or header of the tree may have.
SOURCE_SUFFIXES = (".cpp", ".h", ".hpp", ".hh", ".hxx", ".h++", ".cc", ".cxx", ".c++", ".c", ".ipp", ".inl",
                   ".tpp", ".txx")

_IDENTIFIER = re.compile(r"[A-Za-z0-9_]")
_STRING_PREFIX = re.compile(r"(?:u8|u|U|L)?R?$")
_PLAIN = re.compile(r"[^/\"']*")


def _blank(piece):
    return "".join(ch if ch == "\n" else " " for ch in piece)


def _literal_prefix(text, i):
    """The encoding prefix (u8, u, U, L, and R for a raw string) standing right before text[i],
    or None when the characters before it are the end of another word (a digit separator's
    number, an identifier)."""
    j = i
    while j > 0 and (_IDENTIFIER.match(text[j - 1]) or text[j - 1] == "'"):
        j -= 1
    word = text[j:i]
    if not word:
        return ""
    return word if _STRING_PREFIX.match(word) and not word[:1].isdigit() else None


def code_only(text, keep_strings=False):
    """The text with comments and the insides of string and character literals blanked out
    (or with only the comments blanked, keep_strings), every character at its place: line
    breaks are kept, so offsets and line numbers hold. A quote inside a number (2'000'000, a
    digit separator) is part of the number."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(_blank(text[i:j]))
            i = j
        elif c in "\"'":
            prefix = _literal_prefix(text, i)
            if prefix is None and c == "'":
                out.append(c)  # a digit separator
                i += 1
                continue
            if c == '"' and prefix and prefix.endswith("R"):
                m = re.match(r'"([^()\\\s]{0,16})\(', text[i:])
                if m:
                    end = ")" + m.group(1) + '"'
                    j = text.find(end, i + m.end())
                    j = n if j < 0 else j + len(end)
                    body = text[i + 1:j - 1]
                    out.append('"' + (body if keep_strings else _blank(body)) + '"')
                    i = j
                    continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            body = text[i + 1:j - 1] if j - i >= 2 else ""
            out.append(c + (body if keep_strings else " " * len(body)) + (text[j - 1] if j - i >= 2 else ""))
            i = j
        else:
            m = _PLAIN.match(text, i)  # up to the next character that may open a comment or literal
            out.append(text[i:m.end()] if m.end() > i else c)
            i = max(m.end(), i + 1)
    return "".join(out)


_BLOCK_WORDS = {"else", "do", "try", "const", "override", "final", "noexcept", "mutable", "volatile"}
_BLOCK_HEADER = re.compile(r"^(?:template\s*<.*?>\s*)?(?:export\s+)?(?:class|struct|union|enum|namespace)\b", re.S)
_ACCESS_LABEL = re.compile(r"(?:(?:public|protected|private)(?:\s+(?:slots|Q_SLOTS))?|signals|Q_SIGNALS)\s*:(?!:)\s*")
_TRAILING_RETURN = re.compile(r"\)[\w\s&]*->[\w\s:<>,*&]*$")


def _opens_initialiser(code, start, i):
    """Whether the "{" at i opens a braced initialiser (Type{…}, = {…}, return {…}) rather than a
    block (a body, a class, a namespace, a lambda's body)."""
    before = code[start:i].strip()
    if not before:
        return False
    last = before[-1]
    if last in "=,(?:" and not before.endswith("::"):
        return last != ":"
    if not (_IDENTIFIER.match(last) or last == ">"):
        return False
    word = re.search(r"\w*$", before).group(0)
    if word == "return":
        return True
    if word in _BLOCK_WORDS:
        return False
    if _BLOCK_HEADER.match(before) or _TRAILING_RETURN.search(before):
        return False
    return True


def statements(code):
    """The statements of a code-only text, as (start, end, blocks): each runs from the character
    after the previous ";" outside parentheses, or "{" or "}" of a block, to that character
    included, its leading blanks left out; a preprocessor line is a statement of its own. A
    braced initialiser (Type{…}, = {…}) is part of its statement; a lambda's body among a call's
    arguments is a block. blocks names the blocks open where the statement starts, outermost
    first, each by a number of its own."""
    spans = []
    start = 0
    paren = 0
    initialisers = 0
    opened = 0
    saved = []  # the parentheses open where each block opened
    stack = ()
    start_stack = stack
    i, n = 0, len(code)
    line_start = True
    while i < n:
        c = code[i]
        if line_start and c == "#" and not code[start:i].strip():
            j = i
            while True:
                j = code.find("\n", j)
                if j < 0:
                    j = n
                    break
                if code[j - 1] != "\\":
                    break
                j += 1
            spans.append((i, j, stack))
            start, start_stack = j, stack
            i = j
            continue
        if c == "\n":
            line_start = True
        elif not c.isspace():
            line_start = False
        if c in "([":
            paren += 1
        elif c in ")]":
            paren = max(0, paren - 1)
        elif c == "{" and (initialisers or _opens_initialiser(code, start, i)):
            initialisers += 1  # a braced initialiser, part of its statement
        elif c == "}" and initialisers:
            initialisers -= 1
        elif c == "{" or (c == "}" and stack) or (c == ";" and paren == 0):
            # A block (a lambda's body among a call's arguments too) holds statements of its
            # own; the call goes on after it.
            spans.append((start, i + 1, start_stack))
            if c == "{":
                opened += 1
                stack = stack + (opened,)
                saved.append(paren)
                paren = 0
            elif c == "}":
                stack = stack[:-1]
                paren = saved.pop()
            initialisers = 0
            start, start_stack = i + 1, stack
        i += 1
    if code[start:].strip():
        spans.append((start, n, start_stack))
    trimmed = []
    for s, e, b in spans:
        lead = len(code[s:e]) - len(code[s:e].lstrip())
        label = _ACCESS_LABEL.match(code, s + lead, e)
        if label:  # "public:", "private slots:" and the like begin no statement
            lead = label.end() - s
        if s + lead < e:
            trimmed.append((s + lead, e, b))
    return trimmed


def at_home(rel, home):
    return any(rel == h or (h.endswith("/") and rel.startswith(h)) for h in home)


def _exemption_regex(text):
    return re.compile(r"\s+".join(re.escape(part) for part in text.split()))


def _statements(n):
    return f"{n} statement" + ("" if n == 1 else "s")


def _one_line(text, limit=200):
    text = " ".join(text.split())
    return text if len(text) <= limit else text[:limit - 3] + "..."


class Rule:
    def __init__(self, rule_file):
        self.file = pathlib.Path(rule_file)
        self.name = self.file.stem.removesuffix("_rule")
        values = runpy.run_path(str(rule_file))
        self.text = values["RULE"]
        self.call = values["CALL"]
        self.patterns = [re.compile(p) for p in values["PATTERNS"]]
        self.flows = [(re.compile(s), k) for s, k in values.get("FLOWS", [])]
        self.home = values.get("HOME", [])
        # A reason alone covers one statement; (reason, n) the n statements of a place that holds
        # its text more than once (a reader of another format written over several statements).
        self.exempt = values.get("EXEMPT", {})
        self.covered = {}  # {file: {exemption: [line, …]}} as source_offences found them
        self.symbols = [re.compile(p) for p in values.get("SYMBOLS", [])]
        self.object_exempt = values.get("OBJECT_EXEMPT", {})
        self.exempt_by_file = {}
        for key in self.exempt:
            rel, text = key.split(": ", 1)
            self.exempt_by_file.setdefault(rel, []).append((key, _exemption_regex(text)))

    def exempt_count(self, key):
        value = self.exempt[key]
        return value[1] if isinstance(value, tuple) else 1

    def footer(self):
        return [f"{self.name} rule: {self.text}",
                f"{self.name} rule: call {self.call} instead, or add the place to EXEMPT in "
                f"{self.file.name} with the reason it is not governed by the rule"]


def source_offences(rule, rel, raw, used):
    """The offences of one file's text, as (line, statement); the exemptions that served are
    added to used."""
    code = code_only(raw)
    shown = None  # the code with its strings, for the exemptions and the offences' text
    line_starts = [0] + [m.end() for m in re.finditer("\n", code)]
    exemptions = rule.exempt_by_file.get(rel, [])
    covered = rule.covered.setdefault(rel, {})  # the lines each exemption of the file covered
    live = []  # (sink, block) of the flows' values still in scope
    offences = []
    for start, end, blocks in statements(code):
        live = [(p, b) for p, b in live if blocks[:len(b)] == b]
        statement = code[start:end].replace("\n", " ")
        hits = [m.start() for p in rule.patterns for m in [p.search(statement)] if m]
        hits += [m.start() for p, _ in live for m in [p.search(statement)] if m]
        for source, sink in rule.flows:
            for m in source.finditer(statement):
                var = m.group("var")
                if var:
                    live.append((re.compile(sink.replace("{var}", re.escape(var))), blocks))
        if not hits:
            continue
        if shown is None:
            shown = code_only(raw, keep_strings=True)
        text = shown[start:end]
        line = bisect.bisect_right(line_starts, start + min(hits))
        key = next((k for k, r in exemptions if r.search(text)), None)
        if key is not None:
            lines = covered.setdefault(key, [])
            if len(lines) < rule.exempt_count(key):
                lines.append(line)
                used.add(key)
                continue
            # An exemption covers as many statements as it says (one unless a count is given): a
            # further statement that holds its text is a place of its own, which needs its reason.
            offences.append((line, f"{_one_line(text)} (the exemption \"{key}\" covers "
                                   f"{_statements(len(lines))} already, line(s) "
                                   f"{', '.join(map(str, lines))}: it names no further one)"))
            continue
        offences.append((line, _one_line(text)))
    return offences


def check_sources(rule, tree, out):
    used = set()
    offences = []
    for path in sorted(tree.rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
            continue
        rel = path.relative_to(tree).as_posix()
        if at_home(rel, rule.home):
            continue
        raw = path.read_text(encoding="utf-8", errors="replace")
        for line, text in source_offences(rule, rel, raw, used):
            offences.append(f"{rule.name} rule: {rel}:{line}: {text}")
    stale = [f"{rule.name} rule: the exemption \"{k}\" names no statement any more: take it off the list"
             for k in rule.exempt if k not in used]
    for key in rule.exempt:
        rel = key.split(": ", 1)[0]
        found = len(rule.covered.get(rel, {}).get(key, []))
        if key in used and found < rule.exempt_count(key):
            stale.append(f"{rule.name} rule: the exemption \"{key}\" says {_statements(rule.exempt_count(key))} "
                         f"and names {found}: give it the count it names")
    for line in offences + stale:
        print(line, file=out)
    if offences or stale:
        for line in rule.footer():
            print(line, file=out)
        return 1, offences
    print(f"{rule.name} rule: {len(used)} exempted place(s), no other place uses the raw call", file=out)
    return 0, offences


def short_name(symbol):
    """The last part of a demangled function's name: "open" for "open", "startDetached" for
    "QProcess::startDetached(QString const&, ...)", "basic_ofstream" for a constructor of
    "std::basic_ofstream<char, ...>"."""
    head = re.sub(r"\[abi:\w+\]", "", symbol.split("(", 1)[0])  # "name[abi:cxx11]" is "name"
    parts, level, part = [], 0, ""
    i = 0
    while i < len(head):
        c = head[i]
        if c == "<":
            level += 1
        elif c == ">":
            level -= 1
        elif level == 0 and head.startswith("::", i):
            parts.append(part)
            part = ""
            i += 2
            continue
        if level == 0 and c not in "<>":
            part += c
        i += 1
    parts.append(part)
    return parts[-1].strip()


def source_of(obj, tree):
    """The path of an object file's source relative to the tree: the longest end of the
    object's path (after "<target>.dir/", without ".o") naming a file of the tree, else that
    end itself (generated code)."""
    text = pathlib.PurePosixPath(obj).as_posix()
    after = text.split(".dir/", 1)[1] if ".dir/" in text else pathlib.PurePosixPath(text).name
    after = posixpath.normpath(after)  # CMake lists "<target>.dir/./common/File.cpp.o"
    if after.endswith(".o"):
        after = after[:-2]
    elif after.endswith(".obj"):
        after = after[:-4]
    parts = after.split("/")
    for k in range(len(parts)):
        candidate = "/".join(parts[k:])
        if (tree / candidate).is_file():
            return candidate
    return after


def object_exemption(rule, rel, name):
    """The object exemption of file rel that names the function name among its alternatives
    ("path: open | basic_ifstream"), or None."""
    for key in rule.object_exempt:
        path, _, names = key.partition(": ")
        if path == rel and name in (n.strip() for n in names.split("|")):
            return key
    return None


def object_offences(rule, symbols_by_source, used):
    """The offences among the undefined symbols of each source's object: {rel: [symbol, …]}
    gives [(rel, symbol)]; the object exemptions that served are added to used."""
    offences = []
    for rel in sorted(symbols_by_source):
        if at_home(rel, rule.home):
            continue
        named = " ".join(k.split(": ", 1)[1] for k in rule.exempt if k.split(": ", 1)[0] == rel)
        for symbol in sorted(set(symbols_by_source[rel])):
            if not any(p.fullmatch(symbol) for p in rule.symbols):
                continue
            name = short_name(symbol)
            key = object_exemption(rule, rel, name)
            if key is not None:
                used.add(key)
                continue
            if re.search(r"(?<![\w])" + re.escape(name) + r"(?![\w])", named):
                continue
            offences.append((rel, symbol))
    return offences


def undefined_symbols(objects, nm):
    """{object: [demangled undefined symbol, …]} of the object files, through nm -A -C -u."""
    found = {obj: [] for obj in objects}
    for k in range(0, len(objects), 200):
        batch = objects[k:k + 200]
        result = subprocess.run([nm, "-A", "-C", "-u", *batch], capture_output=True, text=True)
        if result.returncode != 0:
            raise RuntimeError(f"{nm} failed: {result.stderr.strip()}")
        for line in result.stdout.splitlines():
            m = re.match(r"^(.*?):\s+U\s+(.*)$", line)
            if m and m.group(1) in found:
                found[m.group(1)].append(m.group(2).strip())
    return found


def check_objects(rule, tree, listing, nm, out):
    text = pathlib.Path(listing).read_text()
    objects = [o.strip() for o in re.split(r"[\n;]", text) if o.strip()]
    if not rule.symbols:
        print(f"{rule.name} rule: the rule names no symbol (SYMBOLS) to look for in the objects", file=out)
        return 1, []
    if not objects:
        print(f"{rule.name} rule: {listing} lists no object file", file=out)
        return 1, []
    missing = [o for o in objects if not pathlib.Path(o).is_file()]
    if missing:
        for o in missing[:5]:
            print(f"{rule.name} rule: the object file {o} does not exist: build first", file=out)
        if len(missing) > 5:
            print(f"{rule.name} rule: … and {len(missing) - 5} other object file(s) missing", file=out)
        return 1, []
    try:
        undefined = undefined_symbols(objects, nm)
    except (OSError, RuntimeError) as error:
        print(f"{rule.name} rule: the object files could not be read: {error}", file=out)
        return 1, []
    symbols_by_source = {}
    for obj, symbols in undefined.items():
        symbols_by_source.setdefault(source_of(obj, tree), []).extend(symbols)
    used = set()
    offences = [f"{rule.name} rule: {rel}: uses {symbol}, found in its object file"
                for rel, symbol in object_offences(rule, symbols_by_source, used)]
    stale = [f"{rule.name} rule: the object exemption \"{k}\" names no symbol any more: take it off the list"
             for k in rule.object_exempt if k not in used]
    for line in offences + stale:
        print(line, file=out)
    if offences or stale:
        for line in rule.footer():
            print(line, file=out)
        return 1, offences
    print(f"{rule.name} rule: {len(objects)} object file(s), none outside the rule's home uses the raw call",
          file=out)
    return 0, offences


def expected_run(rc, offences, output, expect_file, name):
    """Whether a check on a planted tree printed exactly the offences FILE expects."""
    expectations = [line.strip() for line in pathlib.Path(expect_file).read_text().splitlines()
                    if line.strip() and not line.lstrip().startswith("#")]
    prefix = f"{name} rule: "
    bare = [o[len(prefix):] if o.startswith(prefix) else o for o in offences]
    unseen = [e for e in expectations if not any(re.search(e, o) for o in bare)]
    unexpected = [o for o in bare if not any(re.search(e, o) for e in expectations)]
    print(output, end="")
    for e in unseen:
        print(f"{name} rule, planted tree: no offence matches the expected {e!r}")
    for o in unexpected:
        print(f"{name} rule, planted tree: an offence no line of {expect_file} expects: {o}")
    if rc == 0:
        print(f"{name} rule, planted tree: the check passed on a tree with a planted bypass")
    if rc == 0 or unseen or unexpected or not expectations:
        return 1
    print(f"{name} rule, planted tree: each of the {len(expectations)} planted offence(s) is seen")
    return 0


def main(argv):
    args = list(argv[1:])
    options = {}
    for flag in ("--objects", "--nm", "--expect"):
        if flag in args:
            k = args.index(flag)
            if k + 1 >= len(args):
                print(__doc__)
                return 2
            options[flag] = args[k + 1]
            del args[k:k + 2]
    if len(args) != 2:
        print(__doc__)
        return 2
    rule = Rule(args[0])
    tree = pathlib.Path(args[1]).resolve()
    out = io.StringIO()
    if "--objects" in options:
        rc, offences = check_objects(rule, tree, options["--objects"], options.get("--nm", "nm"), out)
    else:
        rc, offences = check_sources(rule, tree, out)
    if "--expect" in options:
        return expected_run(rc, offences, out.getvalue(), options["--expect"], rule.name)
    print(out.getvalue(), end="")
    return rc


if __name__ == "__main__":
    with contextlib.suppress(BrokenPipeError):
        sys.exit(main(sys.argv))
