"""The facts file of the sample, Facts<cycle>.txt, read by the program's tests.

Each line names one thing the sample holds, "kind|code|detail", so that a test can find an
aerodrome that shows a given branch (a status key, a level, a study state, an FMS category...)
without a code written into it. The facts are read back from the written files by their layouts,
not taken from the generator's choices:

    key|<ICAO>|ST340           the status file gives the aerodrome this fleet key
    status|<ICAO>|ST340-3      ... and this code for it (the first aerodrome of each pair)
    level|<ICAO>|PPV0          its infrastructure level
    radius|<ICAO>|150          its influence-circle radius in NM (the value after the first |CI)
    star|<ICAO>|(*)            a one-star record
    programme|<ICAO>|343       a station of the programme file served by the type
    alternates|<ICAO>|<n>      a station with n alternates in its programme rows
    kivo|<ICAO>|DestiKivo      a station marked for the sister airline
    catalogue|<ICAO>|B787      a destination of the airline's catalogue with alternates for the type
    security|<ICAO>|red        a security level (red, orange)
    study|<code>|<type>;<state>  a study line of that type and state (code IATA or ICAO)
    nostudy|<ICAO>|<type>      a destination of the type (status 3 or R) without any study line
    fms|<ICAO>|<category>      an aerodrome coded in the FMS category
    fms777only|<ICAO>|777-Des  coded in a whole-777 category and in no 772 or 773 one
    simulator|<ICAO>|fails     a 777 simulator requirement the saved FMS content does not meet
    name|<ICAO>|<name>         a name beyond ASCII
    iata|<ICAO>|<IATA>         two aerodromes that carry the same IATA code
"""

import os
import re

PER_KIND = 2
STATUS_KEYS = ("ST220", "ST318", "ST319", "ST320", "ST321", "ST330", "ST340", "ST350", "ST380", "ST744",
               "ST772", "ST773", "ST77F", "ST787")
STATUS_CODES = "0123REX"
PROGRAMME_TYPES = ("318", "319", "320", "321", "32A", "332", "343", "359", "388", "744", "772", "773", "77W",
                   "77X", "789")
STUDY_STATES = ("favorable", "défavorable", "périmé", "aucune étude")
SIMULATOR_PASS = ("773-Des", "773-De1", "773-DestiRCF", "773-SpeNeed1")
B773_ORDER = ("773-Des", "773-De1", "773-De4", "773-TecDiv1", "773-TecDiv2", "773-TecDiv3", "773-SpeNeed1",
              "773-DestiRCF")
STUDY_TYPE_OF_KEY = {"ST318": "318", "ST319": "319", "ST320": "320", "ST321": "321", "ST330": "332",
                     "ST340": "343", "ST350": "359", "ST380": "388", "ST744": "744", "ST772": "772",
                     "ST773": "77W", "ST77F": "77X", "ST787": "789"}


# Field 1 of a status line is the aerodrome's IATA code in one of the file's two layouts: three
# capitals or digits that are no tag (an influence circle "CI5", an empty remark "REM").
_IATA_FIELD = re.compile(r"^([A-Z0-9]{4})\|(?!CI\d(?:\||$)|REM(?:\||$))[A-Z0-9]{3}(?=\||$)")


def _tags_only(line):
    """A status line without its IATA field, so that the IATA code's letters read as no tag."""
    return _IATA_FIELD.sub(r"\1", line)


def _lines(path, sep="\r\n"):
    with open(path, "rb") as f:
        text = f.read().decode("cp1252")
    return [line for line in text.split(sep) if line]


def _first(facts, kind, pairs):
    """Adds up to PER_KIND facts of each detail, codes in ascending order."""
    by_detail = {}
    for code, detail in sorted(set(pairs)):
        if len(by_detail.setdefault(detail, [])) < PER_KIND:
            by_detail[detail].append(code)
    for detail in by_detail:
        facts.extend("%s|%s|%s" % (kind, code, detail) for code in by_detail[detail])


def status_facts(lines):
    facts = []
    keys, codes, levels, radii, stars = [], [], [], [], []
    for line in lines:
        icao = line[:4]
        for key in STATUS_KEYS:
            at = line.find("|" + key + "-")
            if at >= 0:
                keys.append((icao, key))
                code = line[at + 7:at + 8]
                if code in STATUS_CODES:
                    codes.append((icao, "%s-%s" % (key, code)))
        m = re.search(r"\|PPV(\d)", line)
        if m:
            levels.append((icao, "PPV" + m.group(1)))
        at = line.find("|CI")
        if at >= 0:
            m = re.match(r" *(\d+)", line[at + 3:at + 7])
            radii.append((icao, m.group(1) if m else "0"))
        if "(*)" in line:
            stars.append((icao, "(*)"))
    _first(facts, "key", keys)
    _first(facts, "status", codes)
    _first(facts, "level", levels)
    facts.extend("radius|%s|%s" % pair for pair in radii if pair[0] == "LIRA")
    _first(facts, "star", stars)
    return facts


def programme_facts(lines):
    facts, served, counts, kivo = [], [], [], []
    for row in lines[1:]:
        fields = row.split(";")
        if len(fields) < 16:
            continue
        served.append((fields[0], fields[15]))
        counts.append((fields[0], str(len([f for f in fields[2:14] if f]))))
        if fields[-1] == "DestiKivo":
            kivo.append((fields[0], "DestiKivo"))
    _first(facts, "programme", served)
    _first(facts, "alternates", [c for c in counts if c[1] in ("0", "12")])
    _first(facts, "kivo", kivo)
    return facts


def catalogue_facts(lines):
    pairs = {(line[:4], line.split(";")[2]) for line in lines[1:] if line.count(";") >= 5}
    facts = []
    _first(facts, "catalogue", pairs)
    return facts


def security_facts(lines):
    facts = []
    _first(facts, "security", [(l[:4], "orange") if l.endswith("-OR") else (l, "red") for l in lines])
    return facts


def study_facts(study_lines, status_lines, iata_of):
    facts, seen = [], []
    studied = set()
    for line in study_lines[1:]:
        fields = line.split(";")
        if len(fields) < 3:
            continue
        studied.add((fields[0], fields[1]))
        state = fields[2].lower()
        word = next((w for w in STUDY_STATES[1:] if w in state), "favorable")
        seen.append((fields[0], "%s;%s" % (fields[1], word)))
    _first(facts, "study", seen)
    missing = []
    for line in status_lines:
        icao = line[:4]
        for key, typ in STUDY_TYPE_OF_KEY.items():
            at = line.find("|" + key + "-")
            if at >= 0 and line[at + 7:at + 8] in "3R" and (icao, typ) not in studied \
                    and (iata_of.get(icao, ""), typ) not in studied:
                missing.append((icao, typ))
    _first(facts, "nostudy", missing)
    return facts


def fms_facts(ini_lines, simulator_lines):
    sections, current = {}, None
    for line in ini_lines:
        if line.startswith("["):
            current = sections.setdefault(line[1:-1], set())
        elif current is not None and line[5:6] == "=" and line[6:].strip() == "1":
            current.add(line[:4])
    facts = []
    _first(facts, "fms", [(code, name) for name, codes in sections.items() for code in codes])
    b77 = set().union(*(codes for name, codes in sections.items() if name[:4] in ("772-", "773-")))
    only = [(code, name) for name, codes in sections.items() if name.startswith("777-") for code in codes - b77]
    _first(facts, "fms777only", only)
    for entry in simulator_lines:
        last = None
        for name in B773_ORDER:
            if entry in sections.get(name, ()):
                last = name
        if entry.strip() == entry and last not in SIMULATOR_PASS:
            facts.append("simulator|%s|fails" % entry)
    return facts


def aerodrome_facts(apt_lines):
    facts, by_iata = [], {}
    for line in apt_lines:
        if not line.startswith("li"):
            continue
        name = line[line.find("no") + 2:line.find("@")]
        if any(ord(c) > 127 for c in name):
            facts.append("name|%s|%s" % (line[2:6], name))
        ia = line.find("ia")
        if 0 < ia < line.find("cy"):
            by_iata.setdefault(line[ia + 2:ia + 5], []).append(line[2:6])
    for iata, codes in sorted(by_iata.items()):
        if len(codes) > 1:
            facts.extend("iata|%s|%s" % (code, iata) for code in codes)
    return facts


def facts_lines(out_dir, cycle):
    folder = lambda name: os.path.join(out_dir, name)
    apt = _lines(folder("APT%s.txt" % cycle))
    status = [_tags_only(line) for line in _lines(folder("StatusPPV%s.txt" % cycle))]
    iata_of = {}
    for line in apt:
        ia = line.find("ia")
        if line.startswith("li") and 0 < ia < line.find("cy"):
            iata_of.setdefault(line[2:6], line[ia + 2:ia + 5])
    with open(folder("EXIGENCE_SIMU.TXT"), "rb") as f:
        simulator = f.read().decode("cp1252").split("\r\n")
    return (status_facts(status) + programme_facts(_lines(folder("Programme%s.csv" % cycle)))
            + catalogue_facts(_lines(folder("alternateOrbelinsForZQ.csv")))
            + security_facts(_lines(folder("Surete.txt")))
            + study_facts(_lines(folder("IGO34.csv")), status, iata_of)
            + fms_facts(_lines(folder("ZQ%s.ini" % cycle)), [e for e in simulator if e])
            + aerodrome_facts(apt))


def write_facts(out_dir, cycle, write_text):
    lines = facts_lines(out_dir, cycle)
    path = os.path.join(out_dir, "Facts%s.txt" % cycle)
    size = write_text(path, lines)
    return ["%s: %d facts, %d bytes" % (path, len(lines), size)]
