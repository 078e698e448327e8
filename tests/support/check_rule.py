#!/usr/bin/env python3
"""Holds src/ to one of the project's rules: a rule the project adopted lives in one function,
and every place of its kind calls that function rather than the raw call the function wraps.

    check_rule.py RULE_FILE SOURCE_TREE

RULE_FILE is a rule of tests/support/rules/ (a Python file); SOURCE_TREE is src/ or a small
tree of tests/fixtures/rules/. The rule file defines:

    RULE     what the rule says, printed with every offence;
    CALL     the function (and its header) every place of its kind calls;
    PATTERNS regular expressions, each matched against one line of code with its comments and
             the insides of its string literals blanked out, so that a word in a comment or a
             message is no offence;
    HOME     files of SOURCE_TREE (paths relative to it, or folders ending in "/") where the raw
             call is the rule's own work;
    EXEMPT   {"path: text of the line": "reason"}: a place the rule does not govern, named by its
             file and a piece of its line, with the reason written beside it.

A line that matches a pattern, outside the rule's home and not exempted, is an offence: the
check prints "<name> rule: <path>:<line>: <code>" and what to call instead, and fails. An
exemption that no longer names a line fails the check too, so the list says only what is true.
"""
import pathlib
import re
import runpy
import sys


def code_only(text):
    """The text with comments and the insides of string and character literals blanked out
    (line breaks kept, so line numbers hold)."""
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
            out.append("".join(ch if ch == "\n" else " " for ch in text[i:j]))
            i = j
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if not m:
                out.append(c)
                i += 1
                continue
            end = ")" + m.group(1) + '"'
            j = text.find(end, i + m.end())
            j = n if j < 0 else j + len(end)
            out.append('R"' + "".join(ch if ch == "\n" else " " for ch in text[i + 2:j - 1]) + '"')
            i = j
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            out.append(c + " " * max(0, j - i - 2) + (text[j - 1] if j - i >= 2 else ""))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def at_home(rel, home):
    return any(rel == h or (h.endswith("/") and rel.startswith(h)) for h in home)


def main(argv):
    if len(argv) != 3:
        print(__doc__)
        return 2
    rule_file = pathlib.Path(argv[1])
    tree = pathlib.Path(argv[2]).resolve()
    name = rule_file.stem.removesuffix("_rule")
    rule = runpy.run_path(str(rule_file))
    patterns = [re.compile(p) for p in rule["PATTERNS"]]
    home = rule.get("HOME", [])
    exempt = rule.get("EXEMPT", {})
    used = set()
    offences = []
    for path in sorted(tree.rglob("*")):
        if path.suffix not in (".cpp", ".h") or not path.is_file():
            continue
        rel = path.relative_to(tree).as_posix()
        if at_home(rel, home):
            continue
        raw = path.read_text(encoding="utf-8", errors="replace")
        raw_lines = raw.split("\n")
        for number, line in enumerate(code_only(raw).split("\n"), start=1):
            if not any(p.search(line) for p in patterns):
                continue
            source = raw_lines[number - 1].strip()
            key = next((k for k in exempt
                        if k.split(": ", 1)[0] == rel and k.split(": ", 1)[1] in source), None)
            if key is not None:
                used.add(key)
                continue
            offences.append(f"{name} rule: {rel}:{number}: {source}")
    stale = [k for k in exempt if k not in used]
    for offence in offences:
        print(offence)
    for key in stale:
        print(f"{name} rule: the exemption \"{key}\" names no line any more: take it off the list")
    if offences or stale:
        print(f"{name} rule: {rule['RULE']}")
        print(f"{name} rule: call {rule['CALL']} instead, or add the place to EXEMPT in "
              f"{rule_file.name} with the reason it is not governed by the rule")
        return 1
    print(f"{name} rule: {len(used)} exempted place(s), no other place uses the raw call")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
