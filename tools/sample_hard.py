"""The hard twin of the sample: the sample's cycle with the states the program's rules create.

Derived from a written sample folder (data/sample), byte for byte the same run after run:

    APT<cycle>.txt          400 records whose position does not read: 100 with a tail after the
                            longitude (EIDW and LFPO among them), 100 cut to 11 characters, 100
                            to 9, 100 empty; 30 others with a blank (20) or a tab (10) after their
                            position; the lines of about one record in eight (ENBO, ESNZ, EIDW,
                            LFPG and LFPO among them) in UTF-8, the others in Windows-1252
    APT<next>.txt           the same, record by record, where the next cycle has the record
    Navaids<cycle>.txt      the lines of the navaids around Paris and of about one in eight of
    Navaids<next>.txt       the others in UTF-8, the others in Windows-1252 (the next cycle's
                            file the same bytes, as in the sample)
    StatusPPV<cycle>.txt    the status file in UTF-8
    StatusPPV<next>.txt     left out: no status file for the next cycle
    ResPistes.csv           the company's pavement file in UTF-16 (little-endian) with its mark
    ZQ<cycle>.ini           the FMS content file with comment lines in UTF-8
    Info.txt                left out: the program writes its position cache by its own rule
    Facts<cycle>.txt,       left out: they describe the sample
    Differences<cycle>-<next>.txt
    HardFacts<cycle>.txt    what the twin holds, one fact a line, "kind|ICAO|detail"
    README.md               what differs from the sample

Every other file is the sample's. The choices are drawn from a SHA-256 of fixed texts, never
from a random generator. Wholly synthetic, like the sample; not for operational use.
"""

import hashlib
import os
import re
import shutil

from sample_next_cycle import next_cycle, split_records

# The aerodromes named by what the program is known to show of a refused position: EIDW (the
# start-up notice names it), and LFPO, the aerodrome the window walk starts on and opens the
# sun panel, the world map and the yearly sun table of.
NAMED_REFUSED = ("EIDW", "LFPO")
# Kept readable: the codes the window walk types (its corridor, its searches).
KEPT_READABLE = ("LFPG", "KJFK")
# Refused kinds, in the order of the draw, each PER_KIND records.
REFUSED_KINDS = ("tailed", "11 characters", "9 characters", "empty")
PER_KIND = 100
# Records placed though their position is followed by a blank or a tab.
TRAILING = (("blank", " ", 20), ("tab", "\t", 10))
# Records whose lines are written in UTF-8, besides one record in eight drawn.
UTF8_RECORDS = ("ENBO", "ESNZ", "EIDW", "LFPG", "LFPO")
UTF8_SHARE = 8

# The FMS content file's comment lines, in UTF-8 (letters of the code page, and signs led by E2).
FMS_COMMENTS = (
    "; Contenu FMS du cycle {cycle} \u2014 r\u00e9vis\u00e9 par l\u2019\u00e9quipe navigation",
    "; Cat\u00e9gories suivantes : d\u00e9gagements \u00e0 v\u00e9rifier \u2013 voir la note \u00ab ETOPS \u00bb",
)

_LI_POSITION = re.compile(r"po([NS]\d{8}[EW]\d{9})$")


def _stable(*parts):
    return int(hashlib.sha256("\x1f".join(parts).encode("utf-8")).hexdigest()[:12], 16)


def _read_text(path):
    with open(path, "rb") as f:
        return f.read().decode("cp1252")


def _lines(text):
    lines = text.split("\r\n")
    if lines and lines[-1] == "":
        lines.pop()
    return lines


def _write_bytes(path, data):
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)
    return len(data)


def _encoded_lines(lines, utf8):
    """CR LF after every line, each line in UTF-8 where `utf8(index)` says so, else Windows-1252."""
    return b"".join(line.encode("utf-8" if utf8(i) else "cp1252") + b"\r\n" for i, line in enumerate(lines))


def tailed(position, code, number):
    """A position with something after its longitude field: a word, a digit, a letter or a sign."""
    return position + (" " + code, "0", "X", " *")[number % 4]


def positions(codes):
    """What happens to each record's position: code -> (kind, new text from the 19 characters).

    The named aerodromes are tailed; the others are drawn in a stable order among every code but
    the named and the kept ones: PER_KIND of each refused kind, then the trailing blanks and tabs."""
    named = [c for c in NAMED_REFUSED if c in codes]
    drawn = sorted((c for c in codes if c not in NAMED_REFUSED and c not in KEPT_READABLE),
                   key=lambda c: (_stable(c, "hard position"), c))
    plan = {}
    for number, code in enumerate(named):
        plan[code] = ("tailed", lambda p, code=code, number=number: tailed(p, code, number))
    at = 0
    for kind in REFUSED_KINDS:
        wanted = PER_KIND - (len(named) if kind == "tailed" else 0)
        for number, code in enumerate(drawn[at:at + wanted]):
            if kind == "tailed":
                change = lambda p, code=code, number=number: tailed(p, code, number + len(named))
            elif kind == "11 characters":
                change = lambda p: p[:11]
            elif kind == "9 characters":
                change = lambda p: p[:9]
            else:
                change = lambda p: ""
            plan[code] = (kind, change)
        at += wanted
    for kind, blank, count in TRAILING:
        for code in drawn[at:at + count]:
            plan[code] = ("trailing " + kind, lambda p, blank=blank: p + blank)
        at += count
    return plan


def utf8_record(code):
    return code in UTF8_RECORDS or _stable(code, "hard utf-8") % UTF8_SHARE == 0


def record_codes(text):
    return [record[0][2:6] for record in split_records(_lines(text))[1]]


def hard_aerodrome_file(text, plan):
    """The aerodrome file's bytes made hard by `plan` (positions()), and the facts:
    [(kind, code, detail)]."""
    header, records = split_records(_lines(text))
    facts = []
    out = [line.encode("cp1252") + b"\r\n" for line in header]
    for record in records:
        code = record[0][2:6]
        lines = list(record)
        if code in plan:
            kind, change = plan[code]
            match = _LI_POSITION.search(lines[0])
            if not match:
                raise ValueError("no 19-character position at the end of " + lines[0])
            lines[0] = lines[0][:match.start(1)] + change(match.group(1))
            facts.append(("placed" if kind.startswith("trailing") else "refused", code, kind))
        utf8 = utf8_record(code)
        if utf8:
            facts.append(("utf-8", code, "record"))
        out.append(_encoded_lines(lines, lambda i: utf8))
    return b"".join(out), facts


def _navaid_degrees(field):
    """Whole degrees of a navaid's latitude (N52333204) or longitude (W055465592) field, signed."""
    digits = 2 if field[:1] in "NS" else 3
    value = int(field[1:1 + digits])
    return -value if field[:1] in "SW" else value


def utf8_navaid(line):
    """Around Paris (47 to 49 N, 0 to 3 E) and one line in eight of the others."""
    fields = line.split("|")
    try:
        lat, lon = _navaid_degrees(fields[1]), _navaid_degrees(fields[2])
    except (IndexError, ValueError):
        return False
    return (47 <= lat <= 49 and 0 <= lon <= 3) or _stable(fields[0], line, "hard utf-8") % UTF8_SHARE == 0


def hard_navaid_file(text):
    lines = _lines(text)
    marks = [utf8_navaid(line) for line in lines]
    return _encoded_lines(lines, lambda i: marks[i]), sum(marks), len(lines) - sum(marks)


def hard_fms_content(text, cycle):
    """The FMS content text with its comment lines: one before the first section, one before the
    second."""
    lines = _lines(text)
    sections = [i for i, line in enumerate(lines) if line.startswith("[")]
    first, second = FMS_COMMENTS
    if len(sections) > 1:
        lines.insert(sections[1], second)
    lines.insert(0, first.format(cycle=cycle))
    # Its empty last line (the window writes one) is kept with the others.
    return ("\r\n".join(lines) + "\r\n").encode("utf-8")


README = """# The sample made hard: cycle {cycle}

Generated by `python3 tools/make_sample_data.py --hard` from the bundled sample, never committed.
It is the sample with the states the program's rules create, for the window walk
(`tools/window-walk-compare --data hard`) and the tests that need them. Every file not named here
is the sample's; `HardFacts{cycle}.txt` says, one fact a line, which record holds what.

| file | what differs from the sample |
|---|---|
| `APT{cycle}.txt` | {refused} records whose position does not read ({kinds}; EIDW and LFPO tailed); {placed} others with a blank or a tab after their position; the lines of {utf8} records (ENBO, ESNZ, EIDW, LFPG, LFPO among them) in UTF-8, the others in Windows-1252 |
| `APT{next}.txt` | the same, record by record, for the records the next cycle has |
| `Navaids{cycle}.txt`, `Navaids{next}.txt` | {nav_utf8} lines in UTF-8 (the navaids around Paris among them), {nav_1252} in Windows-1252 |
| `StatusPPV{cycle}.txt` | in UTF-8 |
| `StatusPPV{next}.txt` | absent: no status file for the next cycle |
| `ResPistes.csv` | in UTF-16 (little-endian) with its mark |
| `ZQ{cycle}.ini` | two comment lines in UTF-8 |
| `Info.txt` | absent: the program writes its position cache by its own rule |

Wholly synthetic, like the sample. **Not for operational use.**
"""


def write_hard_twin(sample_dir, out_dir, cycle):
    """Writes the hard twin of the sample folder `sample_dir` (cycle `cycle`) into `out_dir`, whole
    (made beside it, then put in its place). Report lines."""
    following = next_cycle(cycle)
    out_dir = os.path.abspath(out_dir)
    work = out_dir + ".making"
    if os.path.exists(work):
        shutil.rmtree(work)
    shutil.copytree(sample_dir, work)
    # The facts of the sample's own files no longer hold here (HardFacts tells what this holds).
    for name in ("Info.txt", "StatusPPV%s.txt" % following, "Facts%s.txt" % cycle,
                 "Differences%s-%s.txt" % (cycle, following)):
        path = os.path.join(work, name)
        if os.path.exists(path):
            os.remove(path)

    # One plan for both cycles: a record of the next cycle is made hard as it is in this one.
    apt_text = _read_text(os.path.join(sample_dir, "APT%s.txt" % cycle))
    plan = positions(record_codes(apt_text))
    apt, facts = hard_aerodrome_file(apt_text, plan)
    _write_bytes(os.path.join(work, "APT%s.txt" % cycle), apt)
    next_apt = os.path.join(sample_dir, "APT%s.txt" % following)
    if os.path.exists(next_apt):
        _write_bytes(os.path.join(work, "APT%s.txt" % following), hard_aerodrome_file(_read_text(next_apt), plan)[0])
    navaids, nav_utf8, nav_1252 = hard_navaid_file(_read_text(os.path.join(sample_dir, "Navaids%s.txt" % cycle)))
    for code in (cycle, following):
        if code == cycle or os.path.exists(os.path.join(sample_dir, "Navaids%s.txt" % code)):
            _write_bytes(os.path.join(work, "Navaids%s.txt" % code), navaids)
    status = _read_text(os.path.join(sample_dir, "StatusPPV%s.txt" % cycle))
    _write_bytes(os.path.join(work, "StatusPPV%s.txt" % cycle), status.encode("utf-8"))
    pavement = _read_text(os.path.join(sample_dir, "ResPistes.csv"))
    _write_bytes(os.path.join(work, "ResPistes.csv"), ("\ufeff" + pavement).encode("utf-16-le"))
    fms = _read_text(os.path.join(sample_dir, "ZQ%s.ini" % cycle))
    _write_bytes(os.path.join(work, "ZQ%s.ini" % cycle), hard_fms_content(fms, cycle))

    facts += [("navaids", "", "%d lines in UTF-8, %d in Windows-1252" % (nav_utf8, nav_1252)),
              ("encoding", "", "StatusPPV%s.txt UTF-8" % cycle),
              ("encoding", "", "ResPistes.csv UTF-16LE with its mark"),
              ("encoding", "", "ZQ%s.ini comment lines in UTF-8" % cycle),
              ("absent", "", "StatusPPV%s.txt" % following),
              ("absent", "", "Info.txt")]
    fact_lines = ["%s|%s|%s" % fact for fact in facts]
    _write_bytes(os.path.join(work, "HardFacts%s.txt" % cycle), ("\r\n".join(fact_lines) + "\r\n").encode("ascii"))
    refused = [f for f in facts if f[0] == "refused"]
    kinds = ", ".join("%d %s" % (sum(1 for f in refused if f[2] == k), k) for k in REFUSED_KINDS)
    readme = README.format(cycle=cycle, next=following, refused=len(refused), kinds=kinds,
                           placed=sum(1 for f in facts if f[0] == "placed"),
                           utf8=sum(1 for f in facts if f[0] == "utf-8"), nav_utf8=nav_utf8, nav_1252=nav_1252)
    _write_bytes(os.path.join(work, "README.md"), readme.encode("utf-8"))

    if os.path.exists(out_dir):
        old = out_dir + ".old"
        if os.path.exists(old):
            shutil.rmtree(old)
        os.replace(out_dir, old)
        os.replace(work, out_dir)
        shutil.rmtree(old)
    else:
        os.makedirs(os.path.dirname(out_dir), exist_ok=True)
        os.replace(work, out_dir)
    return ["%s: the hard twin of %s" % (out_dir, sample_dir),
            "  %d refused positions (%s), %d placed with a blank or a tab after them" % (
                len(refused), kinds, sum(1 for f in facts if f[0] == "placed")),
            "  %d aerodrome records and %d navaid lines in UTF-8" % (
                sum(1 for f in facts if f[0] == "utf-8"), nav_utf8)]
