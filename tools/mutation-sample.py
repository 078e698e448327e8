#!/usr/bin/env python3
"""Draws a random sample of deliberate faults (mutants) over src/ and applies them one at a time.

A sample tells how many behaviours of the code no test holds: each mutant is built and run against
the tests; one that no test fails on points at a boundary or a guard worth a test (or is equivalent
to the code, which the person reading it says why).

The draw is deterministic from its seed and its mode. Two ways of drawing the files:
  by folder (the default)  one .cpp file at random from every folder of src/ that holds .cpp files
                           (subfolders such as common/ui count as folders of their own), then
                           further files from the whole of src/, each file once, until the sample
                           has the count asked for;
  --by-lines               each mutant's file drawn from the whole of src/ with a chance in
                           proportion to its lines of code (comments, blank and preprocessor lines
                           not counted), so that a file of 800 lines is drawn about ten times as
                           often as one of 80 and can be drawn again: its later mutants take
                           other sites of it.
In each file drawn, one kind of fault is chosen at random among those the file offers, then one
site of that kind:
  comparison  a relational operator moved by one (< and <=, > and >=) or an equality flipped (== and !=)
  condition   the condition of an if or a while negated
  statement   a one-line statement removed (a declaration or a value return is not offered)
  constant    a decimal integer constant moved by one, up or down
Comments, strings, character literals and preprocessor lines are never mutated. Each mutant lists a
few alternates in the same file, in drawing order: a mutant that does not compile is redrawn as its
next alternate and not counted.

Use, from the top of the worktree:
    tools/mutation-sample.py plan --seed 8808 --count 60 > /tmp/plan.json
    tools/mutation-sample.py plan --seed 4127 --count 60 --by-lines > /tmp/plan.json   # or so
    tools/mutation-sample.py show /tmp/plan.json                # the mutants, one per line
    tools/mutation-sample.py apply /tmp/plan.json 07            # or 07b for 07's second alternate
    cmake --build build && ctest ...                            # built and tested by hand
    tools/mutation-sample.py restore /tmp/plan.json 07          # git checkout of the file
Never commit a mutant: apply refuses a file with changes not committed, restore puts it back.
"""

import argparse
import json
import os
import random
import re
import string
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ALTERNATES = 8
KINDS = ("comparison", "condition", "statement", "constant")
IDENT = set(string.ascii_letters + string.digits + "_")


def mask_code(text):
    """The text with comments, strings, character literals and preprocessor lines blanked out.

    Every masked character becomes a space (line ends stay), so offsets match the original.
    """
    out = list(text)
    i, n = 0, len(text)
    at_line_start = True

    def blank(a, b):
        for k in range(a, b):
            if out[k] != "\n":
                out[k] = " "

    while i < n:
        c = text[i]
        if c == "\n":
            at_line_start = True
            i += 1
            continue
        if at_line_start and c in " \t":
            i += 1
            continue
        if at_line_start and c == "#":
            # A preprocessor line, with its continuations.
            j = i
            while j < n and not (text[j] == "\n" and text[j - 1] != "\\"):
                j += 1
            blank(i, j)
            i = j
            continue
        at_line_start = False
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            blank(i, j)
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            blank(i, j)
            i = j
        elif c == '"' and i > 0 and text[i - 1] == "R" and (i < 2 or text[i - 2] not in IDENT or
                                                             text[i - 3:i - 1] == "u8"):
            open_paren = text.find("(", i)
            delimiter = text[i + 1:open_paren]
            j = text.find(")" + delimiter + '"', open_paren)
            j = n if j < 0 else j + len(delimiter) + 2
            blank(i - 1, j)
            i = j
        elif c == '"' or (c == "'" and not (i > 0 and text[i - 1] in string.hexdigits and
                                             i + 1 < n and text[i + 1] in string.hexdigits)):
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            blank(i, j + 1)
            i = j + 1
        else:
            i += 1
    return "".join(out)


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


def matching_paren(masked, open_at):
    depth = 0
    for k in range(open_at, len(masked)):
        if masked[k] == "(":
            depth += 1
        elif masked[k] == ")":
            depth -= 1
            if depth == 0:
                return k
    return -1


def comparison_sites(masked):
    swap = {"<": "<=", "<=": "<", ">": ">=", ">=": ">", "==": "!=", "!=": "=="}
    for m in re.finditer(r"(?<=\S) (<=|>=|==|!=|<|>) (?=\S)", masked):
        yield m.start(1), m.group(1), swap[m.group(1)]


def condition_sites(masked):
    for m in re.finditer(r"\b(if|while) \(", masked):
        open_at = m.end() - 1
        close_at = matching_paren(masked, open_at)
        if close_at < 0:
            continue
        condition = masked[open_at + 1:close_at]
        # An if with an initialiser or a declaration is not a plain condition.
        if ";" in condition or re.search(r"(?<![=!<>])=(?!=)", condition):
            continue
        original = "(" + condition + ")"
        yield open_at, original, "(!(" + condition + "))"


def statement_sites(masked):
    lines = masked.split("\n")
    offset = 0
    previous = ""  # the last non-blank masked code before this line
    previous_line = ""
    for line in lines:
        stripped = line.strip()
        first_word = re.match(r"[A-Za-z_]\w*", stripped)
        first_word = first_word.group(0) if first_word else ""
        balanced = all(stripped.count(a) == stripped.count(b) for a, b in ("()", "[]", "{}"))
        after_label = re.fullmatch(r"(case .*|default):", previous_line.strip()) is not None
        declaration = re.match(r"[\w:]+(<[^;=(){}]*>)?[\s*&]+\w+\s*(=|\{|;|\()", stripped)
        if (stripped.endswith(";") and balanced and (previous[-1:] in (";", "{", "}") or after_label) and
                first_word not in ("using", "typedef", "namespace", "template", "class", "struct", "enum",
                                   "static_assert", "friend", "case", "default", "const", "constexpr",
                                   "static", "auto", "delete") and
                not (first_word == "return" and stripped != "return;") and not declaration):
            start = offset + line.index(stripped)
            yield start, stripped, ""
        if stripped:
            previous = stripped
            previous_line = line
        offset += len(line) + 1


def constant_sites(masked, rng):
    for m in re.finditer(r"(?<![\w.'])(\d+)(?![\w.'])", masked):
        value = int(m.group(1))
        moved = value + 1 if value == 0 or rng.random() < 0.5 else value - 1
        yield m.start(1), m.group(1), str(moved)


def sites_of(path, rng):
    with open(os.path.join(ROOT, path), encoding="utf-8") as f:
        text = f.read()
    masked = mask_code(text)
    found = {
        "comparison": list(comparison_sites(masked)),
        "condition": list(condition_sites(masked)),
        "statement": list(statement_sites(masked)),
        "constant": list(constant_sites(masked, rng)),
    }
    return text, {kind: sites for kind, sites in found.items() if sites}


def draw_in_file(path, rng):
    """Up to ALTERNATES mutants of the file, in drawing order: a kind at random, then a site of it."""
    text, sites = sites_of(path, rng)
    return draw_from(path, text, sites, rng)


def draw_from(path, text, sites, rng):
    """Up to ALTERNATES mutants taken out of `sites` (the sites of the file's text by kind)."""
    drawn = []
    while sites and len(drawn) < ALTERNATES:
        kind = rng.choice(sorted(sites))
        at, original, mutated = sites[kind].pop(rng.randrange(len(sites[kind])))
        if not sites[kind]:
            del sites[kind]
        original = text[at:at + len(original)]  # the file's own text, strings included
        if kind == "condition":
            mutated = "(!" + original + ")"
        drawn.append({"file": path, "line": line_of(text, at), "offset": at, "kind": kind,
                      "original": original, "mutated": mutated})
    return drawn


def source_folders():
    folders = {}
    for folder, _, files in os.walk(os.path.join(ROOT, "src")):
        cpp = sorted(f for f in files if f.endswith(".cpp"))
        if cpp:
            relative = os.path.relpath(folder, ROOT)
            folders[relative] = [os.path.join(relative, f) for f in cpp]
    return dict(sorted(folders.items()))


def plan(seed, count):
    rng = random.Random(seed)
    folders = source_folders()
    every_file = [f for files in folders.values() for f in files]
    drawn_files = [rng.choice(files) for files in folders.values()]
    while len(drawn_files) < count:
        drawn_files.append(rng.choice([f for f in every_file if f not in drawn_files]))
    mutants = []
    tried = 0
    while len(mutants) < count and tried < len(drawn_files):
        alternates = draw_in_file(drawn_files[tried], rng)
        tried += 1
        if alternates:
            mutants.append({"id": "%02d" % (len(mutants) + 1), "alternates": alternates})
        elif len(drawn_files) < len(every_file):
            # Nothing to mutate in that file: another one is drawn in its place.
            drawn_files.append(rng.choice([f for f in every_file if f not in drawn_files]))
    return {"seed": seed, "count": count, "mutants": mutants}


def code_lines(path):
    """The lines of the file that hold code: comments, blank and preprocessor lines not counted."""
    with open(os.path.join(ROOT, path), encoding="utf-8") as f:
        text = f.read()
    return sum(1 for line in mask_code(text).split("\n") if line.strip())


def plan_by_lines(seed, count):
    """Each mutant's file drawn with a chance in proportion to its lines of code.

    A file drawn again gives a mutant of the sites its earlier draws left; a file with no site left
    is drawn no more.
    """
    rng = random.Random(seed)
    every_file = [f for files in source_folders().values() for f in files]
    weights = [code_lines(f) for f in every_file]
    left = {}  # path -> (text, sites by kind not drawn yet)
    mutants = []
    while len(mutants) < count and any(weights):
        k = rng.choices(range(len(every_file)), weights=weights)[0]
        path = every_file[k]
        if path not in left:
            left[path] = sites_of(path, rng)
        text, sites = left[path]
        alternates = draw_from(path, text, sites, rng)
        if not sites:
            weights[k] = 0
        if alternates:
            mutants.append({"id": "%02d" % (len(mutants) + 1), "alternates": alternates})
    return {"seed": seed, "count": count, "by": "lines", "mutants": mutants}


def find(plan_data, mutant_id):
    number, letter = re.fullmatch(r"(\d+)([a-z]?)", mutant_id).groups()
    for mutant in plan_data["mutants"]:
        if int(mutant["id"]) == int(number):
            return mutant["alternates"][ord(letter or "a") - ord("a")]
    sys.exit("no mutant %s in the plan" % mutant_id)


def describe(mutant_id, m):
    mutated = m["mutated"] if m["mutated"] else "(removed)"
    one_line = lambda code: re.sub(r"\s*\n\s*", " ", code)
    return "%s\t%s:%d\t%s\t%s -> %s" % (mutant_id, m["file"], m["line"], m["kind"], one_line(m["original"]),
                                          one_line(mutated))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    sub = parser.add_subparsers(dest="command", required=True)
    p = sub.add_parser("plan", help="draw the mutants, written as JSON on the standard output")
    p.add_argument("--seed", type=int, required=True)
    p.add_argument("--count", type=int, default=60)
    p.add_argument("--by-lines", action="store_true",
                   help="draw each mutant's file in proportion to its lines of code (default: one "
                        "file of every folder first, then other files, each once)")
    p = sub.add_parser("show", help="list the mutants of a plan")
    p.add_argument("plan")
    p.add_argument("--all", action="store_true", help="with their alternates")
    for name in ("apply", "restore"):
        p = sub.add_parser(name)
        p.add_argument("plan")
        p.add_argument("id", help="a mutant's number, with a letter for an alternate (07, 07b)")
    args = parser.parse_args()

    if args.command == "plan":
        drawn = plan_by_lines(args.seed, args.count) if args.by_lines else plan(args.seed, args.count)
        json.dump(drawn, sys.stdout, indent=1, ensure_ascii=False)
        print()
        return
    with open(args.plan, encoding="utf-8") as f:
        plan_data = json.load(f)
    if args.command == "show":
        for mutant in plan_data["mutants"]:
            for k, m in enumerate(mutant["alternates"] if args.all else mutant["alternates"][:1]):
                print(describe(mutant["id"] + (chr(ord("a") + k) if args.all else ""), m))
        return
    m = find(plan_data, args.id)
    path = os.path.join(ROOT, m["file"])
    if args.command == "restore":
        subprocess.run(["git", "checkout", "--", m["file"]], cwd=ROOT, check=True)
        return
    if subprocess.run(["git", "diff", "--quiet", "--", m["file"]], cwd=ROOT).returncode != 0:
        sys.exit("%s has changes not committed: restore it first" % m["file"])
    with open(path, encoding="utf-8") as f:
        text = f.read()
    at, original, mutated = m["offset"], m["original"], m["mutated"]
    end = at + len(original)
    if text[at:end] != original:
        sys.exit("%s:%d no longer reads %r: draw the plan again" % (m["file"], m["line"], original))
    with open(path, "w", encoding="utf-8") as f:
        f.write(text[:at] + mutated + text[end:])
    print(describe(args.id, m))


if __name__ == "__main__":
    main()
