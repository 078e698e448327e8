"""The next cycle of the sample, derived from the one the generator wrote.

Reads APT<cycle>.txt, StatusPPV<cycle>.txt and Navaids<cycle>.txt and writes, for the
cycle after it, APT<next>.txt, StatusPPV<next>.txt and Navaids<next>.txt (the same
navaids: the file carries no cycle code) together with Differences<cycle>-<next>.txt,
one fact a line, "kind|ICAO|detail", that tests hold the comparison against:

    field|ICAO|<caption>       the aerodrome's record changed in that field
    added|ICAO|                the aerodrome is new in the next cycle
    removed|ICAO|              the aerodrome is gone from the next cycle
    pavement|ICAO|RWxx         a runway whose pavement entry changed, came or went
    status|ICAO|changed        the aerodrome's status line changed
    status|ICAO|ABSENT / NEW   the status line is gone / new

Every record's cycle code and every MSA line's serial and cycle are renewed;
the other changes follow fixed rules on a stable draw of aerodromes (SHA-256 of
fixed texts), so two runs give byte-identical files.  Wholly synthetic.
"""

import hashlib
import os
import re

from sample_alternates import iata_codes
from sample_status import iata_field, without_iata_field

PER_KIND = 6


def _stable(*parts):
    return int(hashlib.sha256("\x1f".join(parts).encode("utf-8")).hexdigest()[:12], 16)


def next_cycle(cycle):
    """YYNN + 1; cycle 13 of a year is followed by cycle 01 of the next."""
    year, number = int(cycle[:2]), int(cycle[2:])
    return "%02d01" % (year + 1) if number >= 13 else "%02d%02d" % (year, number + 1)


def _read_lines(path):
    with open(path, "rb") as f:
        text = f.read().decode("cp1252")
    lines = text.split("\r\n")
    if lines and lines[-1] == "":
        lines.pop()
    return lines


def _write(path, lines):
    data = ("\r\n".join(lines) + "\r\n").encode("cp1252")
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)
    return len(data)


def split_records(lines):
    """(header lines, [record lines]) of an aerodrome file."""
    header, records = [], []
    for line in lines:
        if line.startswith("li"):
            records.append([line])
        elif records:
            records[-1].append(line)
        else:
            header.append(line)
    return header, records


def renew_stamps(record, cycle, new_cycle):
    out = []
    for line in record:
        if line.startswith("li"):
            line = line.replace("cy" + cycle, "cy" + new_cycle, 1)
        elif line.startswith("msa") and len(line) >= 135 and line.endswith(cycle):
            serial = int(line[-9:-4])
            line = line[:-9] + "%05d" % ((serial + 1) % 100000) + new_cycle
        out.append(line)
    return out


_LI_POSITION = re.compile(r"po([NS]\d{8}[EW]\d{9})$")
_RW_LENGTH = re.compile(r"^(RW\d\d[LCR]? ?)(\d+)X")
_PCN = re.compile(r"pcn(\d\d)/")


def _runways(record):
    return [i for i, line in enumerate(record) if line.startswith("RW")]


def _line_index(record, tag):
    return next((i for i, line in enumerate(record) if line.startswith(tag)), None)


def _designator(line):
    return line[:5].rstrip()


# Each rule: (kind, facts detail, applies to the record?, change of the record's lines).
def _change_name(rec):
    li = rec[0]
    at = li.index("@")
    rec[0] = li[:at] + " NORD" + li[at:]


def _change_iata(rec):
    li = rec[0]
    ia = li.index("ia")
    rec[0] = li[:ia + 2] + "Q" + li[ia + 3:]


def _change_elevation(rec):
    rec[0] = re.sub(r"al(-?\d+)'", lambda m: "al%d'" % (int(m.group(1)) + 10), rec[0], count=1)


def _change_position(rec):
    match = _LI_POSITION.search(rec[0])
    pos = match.group(1)
    last = str((int(pos[-1]) + 5) % 10)
    rec[0] = rec[0][:match.start(1)] + pos[:-1] + last


def _add_runway(rec):
    last = _runways(rec)[-1]
    line = rec[last]
    rec.insert(last + 1, "RW99 " + line[5:].lstrip())


def _remove_runway(rec):
    del rec[_runways(rec)[-1]]


def _lengthen_runway(rec):
    i = _runways(rec)[0]
    rec[i] = _RW_LENGTH.sub(lambda m: "%s%dX" % (m.group(1), int(m.group(2)) + 150), rec[i], count=1)


def _change_pcn(rec):
    i = next(i for i in _runways(rec) if _PCN.search(rec[i]))
    rec[i] = _PCN.sub(lambda m: "pcn%02d/" % ((int(m.group(1)) + 7) % 100), rec[i], count=1)


def _change_frequency(rec):
    i = _line_index(rec, "co")
    rec[i] = re.sub(r"(\d{3})\.(\d\d)", lambda m: "%s.%02d" % (m.group(1), (int(m.group(2)) + 5) % 100),
                    rec[i], count=1)


def _add_approach(rec):
    i = _line_index(rec, "ap")
    rw = _designator(rec[_runways(rec)[0]])[2:]
    rec[i] = rec[i] + "R%sY|" % rw


def _add_sid(rec):
    i = _line_index(rec, "si")
    rec[i] = rec[i] + "NEXTA1A|"


def _has_iata(rec):
    li = rec[0]
    return 0 < li.find("ia") < li.find("cy")


RULES = [
    ("Nom", lambda r: "@" in r[0], _change_name),
    ("IATA", _has_iata, _change_iata),
    ("Altitude", lambda r: re.search(r"al-?\d+'", r[0]), _change_elevation),
    ("Airport Position", lambda r: _LI_POSITION.search(r[0]), _change_position),
    ("Pistes+", lambda r: _runways(r) and not any(l.startswith("RW99") for l in r), _add_runway),
    ("Pistes-", lambda r: len(_runways(r)) >= 2, _remove_runway),
    ("Pistes>", lambda r: _runways(r) and _RW_LENGTH.match(r[_runways(r)[0]]), _lengthen_runway),
    ("PCN", lambda r: any(_PCN.search(r[i]) for i in _runways(r)), _change_pcn),
    ("Fréquences Com", lambda r: _line_index(r, "co") is not None and re.search(r"\d{3}\.\d\d", r[_line_index(r, "co")]),
     _change_frequency),
    ("Approches", lambda r: _line_index(r, "ap") is not None and _runways(r), _add_approach),
    ("SIDs", lambda r: _line_index(r, "si") is not None, _add_sid),
]
# The fields each rule changes (captions of the comparison window).
RULE_FIELDS = {"Pistes+": ["Pistes", "Nb Pistes"], "Pistes-": ["Pistes", "Nb Pistes"], "Pistes>": ["Pistes"],
               "PCN": ["Pistes"]}
FIXED = {"LFPG": ["Fréquences Com", "Approches"]}


def _pavement_entry(icao, line):
    pcn = line.find("pcn")
    return "%s : %s : %s" % (icao, line.strip()[:5], line[pcn + 3:] if pcn >= 0 else line[2:])


def _pavement_facts(icao, before, after):
    a = [_pavement_entry(icao, l) for l in before if l.startswith("RW")]
    b = [_pavement_entry(icao, l) for l in after if l.startswith("RW")]
    runways = []
    for entry in [e for e in a if e not in b] + [e for e in b if e not in a]:
        rw = entry.split(" : ")[1].rstrip()
        if rw not in runways:
            runways.append(rw)
    return ["pavement|%s|%s" % (icao, rw) for rw in runways]


def derive_aerodromes(lines, cycle, new_cycle):
    """(lines of the next cycle's file, facts)."""
    header, records = split_records(lines)
    by_code = {}
    for rec in records:
        by_code.setdefault(rec[0][2:6], rec)
    codes = sorted(by_code)
    order = sorted(codes, key=lambda c: _stable("next-cycle", c))
    used = set(FIXED)
    changes = {code: list(rules) for code, rules in FIXED.items()}
    removed, added_from = [], []
    for kind, applies, _ in RULES:
        picked = 0
        for code in order:
            if picked == PER_KIND:
                break
            if code in used or codes.count(code) != 1 or not applies(by_code[code]):
                continue
            used.add(code)
            changes[code] = [kind]
            picked += 1
    for code in order:
        if code in used:
            continue
        if len(removed) < PER_KIND:
            removed.append(code)
        elif len(added_from) < PER_KIND:
            added_from.append(code)
        else:
            break
        used.add(code)

    facts = []
    out = list(header)
    out[0] = out[0].replace(cycle, new_cycle)
    rule = {kind: change for kind, _, change in RULES}
    for rec in records:
        code = rec[0][2:6]
        if code in removed:
            continue
        new = renew_stamps(rec, cycle, new_cycle)
        for kind in changes.get(code, []):
            rule[kind](new)
            for field in RULE_FIELDS.get(kind, [kind]):
                facts.append("field|%s|%s" % (code, field))
        facts += _pavement_facts(code, rec, new)
        out.extend(new)
    # New aerodromes: a record of the cycle under a code no record uses, appended at the end.
    taken = set(codes)
    for n, code in enumerate(added_from):
        new_code = "ZX%02d" % (n + 1)
        assert new_code not in taken
        new = renew_stamps(by_code[code], cycle, new_cycle)
        new = [line.replace(code, new_code) for line in new]
        out.extend(new)
        facts.append("added|%s|" % new_code)
        facts += _pavement_facts(new_code, [], new)
    for code in removed:
        facts.append("removed|%s|" % code)
        facts += _pavement_facts(code, by_code[code], [])
    return out, facts, removed, ["ZX%02d" % (n + 1) for n in range(len(added_from))]


def _status_change(line, kind):
    if kind == "fleet":
        return re.sub(r"\|ST(3\d\d)-(\d)", lambda m: "|ST%s-%d" % (m.group(1), (int(m.group(2)) % 3) + 1), line, count=1)
    if kind == "adequate":
        return line.replace("|ST787-0", "|ST787-1", 1)
    if kind == "circle":
        return re.sub(r"\|CI(\d+)", lambda m: "|CI%s0" % m.group(1), line, count=1)
    if kind == "remark":
        return line + "|REMPiste£fermée"
    if kind == "other":
        return re.sub(r"\|ST220-(\d)", lambda m: "|ST220-%d" % ((int(m.group(1)) % 3) + 1), line, count=1)
    if kind == "level":
        return re.sub(r"\|PPV(\d)", lambda m: "|PPV%d" % ((int(m.group(1)) + 1) % 4), line, count=1)
    raise ValueError(kind)


def _iata_codes(apt_lines):
    """{ICAO: IATA} of the records of an aerodrome file that carry an IATA code."""
    return {icao: iata for icao, iata in iata_codes(apt_lines).items() if iata}


def derive_status(lines, removed_codes, added_codes, iata_changes=None):
    """(lines of the next cycle's status file, facts). `iata_changes` maps the codes whose IATA
    code the next aerodrome file changes to the new code: a line that carries the IATA code
    takes the new one, and the line of either layout counts as changed (the comparison reads a
    line without the field with its aerodrome file's code)."""
    iata_changes = iata_changes or {}
    tags = [without_iata_field(line) for line in lines]
    order = sorted(range(len(lines)), key=lambda i: _stable("next-status", lines[i][:4]))
    wanted = {"fleet": r"\|ST3\d\d-\d", "adequate": r"\|ST787-0", "circle": r"\|CI\d+",
              "remark": r"^[^R]*$", "other": r"\|ST220-\d", "level": r"\|PPV\d"}
    changed = {}
    for kind, pattern in wanted.items():
        picked = 0
        for i in order:
            if picked == 3:
                break
            code = lines[i][:4]
            if i in changed or code in removed_codes or not re.search(pattern, tags[i]):
                continue
            changed[i] = kind
            picked += 1
    gone = [i for i in order if i not in changed and lines[i][:4] not in removed_codes][:3]
    facts, out = [], []
    for i, line in enumerate(lines):
        code = line[:4]
        if i in gone or code in removed_codes:
            facts.append("status|%s|ABSENT" % code)
            continue
        if i in changed:
            iata = iata_field(line)
            line = _status_change(tags[i], changed[i])
            if iata:
                line = line[:4] + "|" + iata + line[4:]
        if code in iata_changes and iata_field(line):
            line = line[:5] + iata_changes[code] + line[8:]
        if i in changed or code in iata_changes:
            facts.append("status|%s|changed" % code)
        out.append(line)
    for code in added_codes:
        out.append("%s|ST320-1|PPV1" % code)
        facts.append("status|%s|NEW" % code)
    return out, facts


def write_files(out_dir, cycle):
    """Writes the next cycle's files beside the cycle's; report lines."""
    new_cycle = next_cycle(cycle)
    apt, facts, removed, added = derive_aerodromes(_read_lines(os.path.join(out_dir, "APT%s.txt" % cycle)),
                                                   cycle, new_cycle)
    status_lines = _read_lines(os.path.join(out_dir, "StatusPPV%s.txt" % cycle))
    old_iata, new_iata = _iata_codes(_read_lines(os.path.join(out_dir, "APT%s.txt" % cycle))), _iata_codes(apt)
    iata_changes = {code: iata for code, iata in new_iata.items() if old_iata.get(code, iata) != iata}
    status, status_facts = derive_status(status_lines, set(removed), added, iata_changes)
    outputs = [("APT%s.txt" % new_cycle, apt), ("StatusPPV%s.txt" % new_cycle, status),
               ("Differences%s-%s.txt" % (cycle, new_cycle), facts + status_facts)]
    navaids = os.path.join(out_dir, "Navaids%s.txt" % cycle)
    if os.path.exists(navaids):
        outputs.append(("Navaids%s.txt" % new_cycle, _read_lines(navaids)))
    report = []
    for name, lines in outputs:
        path = os.path.join(out_dir, name)
        report.append("%s: %d lines, %d bytes" % (path, len(lines), _write(path, lines)))
    return report


if __name__ == "__main__":
    import sys
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "data", "sample")
    print("\n".join(write_files(folder, sys.argv[2] if len(sys.argv) > 2 else "2612")))
