"""The invented airline's other company files of the sample cycle (synthetic).

Derived from the fleet status file by fixed rules and a fixed draw per
aerodrome, so every run writes the same files:

- IGO34.csv, the aerodrome studies: a header, then "code;type;state;remark"
  per aerodrome and programme type, for the long-haul destinations; the code
  is the IATA code, or the ICAO code for some; states "Favorable",
  "Défavorable", "PÉRIMÉ" or "Aucune étude".
- Surete.txt, the security list: the ICAO code alone (red) or followed by
  "-OR" (orange), for a few documented aerodromes.
- ACMS<cycle>.txt, the performance list: per fleet (A320, A330, A350, B787,
  B777) the aerodromes the performance-data system holds.

Run alone, it reads data/sample/StatusPPV<cycle>.txt and APT<cycle>.txt and writes the four
files beside it; make_sample_data.py calls company_files() after writing the
status file.
"""

import hashlib
import os
import sys

import sample_status

CATEGORIES = (
    "787-Desti", "787-DestiAR", "787-All", "787-Rwy",
    "350-Desti", "350-DestiAR", "350-All",
    "772-Des", "772-De1", "772-De4", "772-TecDiv1", "772-TecDiv2", "772-TecDiv3", "772-SpeNeed1", "772-DestiRCF",
    "773-Des", "773-De1", "773-De4", "773-TecDiv1", "773-TecDiv2", "773-TecDiv3", "773-SpeNeed1", "773-DestiRCF",
    "320-All", "320-RWY", "340-All", "340-DIV", "340-RWY", "220-All", "220-Rwy",
    "KIVO", "AMM77Lin", "AMM77Win", "AMM787", "AMM380", "AMMLIDO",
)
# Programme type codes of the studies, by status key: the fifteen programme types and the A220,
# in the order of the synthesis's study slots (318, 319, 320, 321, 332, 343, 359, 744, 772, 77W,
# 77X), then the others.
STUDY_TYPES = (("ST318", "318"), ("ST319", "319"), ("ST320", "320"), ("ST321", "321"), ("ST330", "332"),
               ("ST340", "343"), ("ST350", "359"), ("ST744", "744"), ("ST772", "772"), ("ST773", "77W"),
               ("ST77F", "77X"), ("ST320", "32A"), ("ST380", "388"), ("ST773", "773"), ("ST787", "789"),
               ("ST220", "220"))
# Types studied at every aerodrome where the fleet has a destination or alternate status; the
# others at a drawn part of them.
ALWAYS_STUDIED = ("332", "359", "772", "77W", "789", "77X", "220", "343", "388", "744")
STUDY_REMARKS = ("", "", "RAS", "Etude en cours de révision", "Voir consignes équipage", "\"Piste unique; prudence\"")
ACMS_FLEETS = (("A320", ("ST320", "ST319", "ST321", "ST318")), ("A330", ("ST330",)), ("A350", ("ST350",)),
               ("B787", ("ST787",)), ("B777", ("ST772", "ST773", "ST77F")))


def draw(*parts):
    """A number in [0, 1) fixed by the texts given."""
    digest = hashlib.sha256("|".join(parts).encode("utf-8")).digest()
    return int.from_bytes(digest[:6], "big") / float(1 << 48)


def parse_status(lines, iata_of):
    """(icao, iata or "---", {key: [codes]}) per record line; the status file holds no IATA code,
    `iata_of` gives it from the aerodrome file."""
    out = []
    for line in lines:
        statuses = {}
        for fleet, code in sample_status.STATUS_TAG.findall(line):
            statuses.setdefault("ST" + fleet, []).append(code)
        out.append((line[:4], iata_of.get(line[:4]) or "---", statuses))
    return out


def best(codes):
    rank = {"0": 0, "1": 1, "2": 2, "E": 2, "3": 3, "R": 3}
    return max((rank.get(c, -1) for c in codes), default=-1)


def igo34_lines(records):
    lines = ["Code;Type;Etat;Remarques"]
    for icao, iata, st in records:
        code = icao if iata == "---" or draw(icao, "igo-code") < 0.15 else iata
        for key, typ in STUDY_TYPES:
            level = best(st.get(key, []))
            if level < 2 or key == "ST320" and draw(icao, "igo320") > 0.2:
                continue
            if typ not in ALWAYS_STUDIED and typ != "320" and draw(icao, "igo-more", typ) > 0.1:
                continue
            x = draw(icao, "igo", typ)
            state = "Favorable" if x < 0.7 else "Défavorable" if x < 0.82 else "PÉRIMÉ" if x < 0.92 else "Aucune étude"
            remark = STUDY_REMARKS[int(draw(icao, "igo-rem", typ) * len(STUDY_REMARKS))]
            lines.append("%s;%s;%s;%s" % (code, typ, state, remark))
    return lines


def security_lines(records):
    lines = []
    for icao, _, st in records:
        x = draw(icao, "surete")
        if x < 0.03:
            lines.append(icao)
        elif x < 0.09:
            lines.append(icao + "-OR")
    return lines


def acms_lines(records):
    lines = []
    for fleet, keys in ACMS_FLEETS:
        held = [icao for icao, _, st in records
                if max(best(st.get(k, [])) for k in keys) >= 2 and draw(icao, "acms", fleet) < 0.8]
        lines.append("|".join([fleet] + held))
    return lines


def company_files(status_lines, cycle, iata_of):
    """{file name: (lines, last line end)} of the company files (the FMS content file is
    written by sample_fms.py)."""
    records = parse_status(status_lines, iata_of)
    return {
        "IGO34.csv": (igo34_lines(records), True),
        "Surete.txt": (security_lines(records), True),
        "ACMS%s.txt" % cycle: (acms_lines(records), True),
    }


def write_company_files(out_dir, cycle, status_lines, iata_of):
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    from make_sample_data import write_text
    report = []
    for name, (lines, last_end) in company_files(status_lines, cycle, iata_of).items():
        path = os.path.join(out_dir, name)
        size = write_text(path, lines, last_line_end=last_end)
        report.append("%s: %d lines, %d bytes" % (path, len(lines), size))
    return report


if __name__ == "__main__":
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = os.path.join(root, "data", "sample")
    cycle = sys.argv[1] if len(sys.argv) > 1 else "2612"
    with open(os.path.join(out, "StatusPPV%s.txt" % cycle), "rb") as f:
        status = f.read().decode("cp1252").split("\r\n")
    status = [line for line in status if line]
    with open(os.path.join(out, "APT%s.txt" % cycle), "rb") as f:
        apt = f.read().decode("cp1252").split("\r\n")
    import sample_alternates
    print("\n".join(write_company_files(out, cycle, status, sample_alternates.iata_codes(apt))))
