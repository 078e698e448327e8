"""The invented airline's other company files of the sample cycle (synthetic).

Derived from the fleet status file by fixed rules and a fixed draw per
aerodrome, so every run writes the same files:

- ZQ<cycle>.ini, the FMS content file: one section per coding category, one
  "<ICAO> = 1" line per aerodrome coded there, sections in the category order,
  codes ascending, an empty line at the end. A fleet's destinations
  (statuses 3 and R) are coded fully, its alternates (2 and E) partly, its
  adequate aerodromes (1) as runways only; the AMM sets hold the larger
  long-haul destinations.
- IGO34.csv, the aerodrome studies: a header, then "code;type;state;remark"
  per aerodrome and programme type, for the long-haul destinations; the code
  is the IATA code, or the ICAO code for some; states "Favorable",
  "Défavorable", "PÉRIMÉ" or "Aucune étude".
- Surete.txt, the security list: the ICAO code alone (red) or followed by
  "-OR" (orange), for a few documented aerodromes.
- ACMS<cycle>.txt, the performance list: per fleet (A320, A330, A350, B787,
  B777) the aerodromes the performance-data system holds.

Run alone, it reads data/sample/StatusPPV<cycle>.txt and writes the four
files beside it; make_sample_data.py calls company_files() after writing the
status file.
"""

import hashlib
import os
import sys

CATEGORIES = (
    "787-Desti", "787-DestiAR", "787-All", "787-Rwy",
    "350-Desti", "350-DestiAR", "350-All",
    "772-Des", "772-De1", "772-De4", "772-TecDiv1", "772-TecDiv2", "772-TecDiv3", "772-SpeNeed1", "772-DestiRCF",
    "773-Des", "773-De1", "773-De4", "773-TecDiv1", "773-TecDiv2", "773-TecDiv3", "773-SpeNeed1", "773-DestiRCF",
    "320-All", "320-RWY", "340-All", "340-DIV", "340-RWY", "220-All", "220-Rwy",
    "KIVO", "AMM77Lin", "AMM77Win", "AMM787", "AMM380", "AMMLIDO",
)
# Programme type codes of the studies, by status key.
STUDY_TYPES = (("ST320", "320"), ("ST330", "332"), ("ST350", "359"), ("ST772", "772"),
               ("ST773", "77W"), ("ST787", "789"), ("ST77F", "77X"), ("ST220", "220"))
STUDY_REMARKS = ("", "", "RAS", "Etude en cours de révision", "Voir consignes équipage", "\"Piste unique; prudence\"")
ACMS_FLEETS = (("A320", ("ST320", "ST319", "ST321", "ST318")), ("A330", ("ST330",)), ("A350", ("ST350",)),
               ("B787", ("ST787",)), ("B777", ("ST772", "ST773", "ST77F")))


def draw(*parts):
    """A number in [0, 1) fixed by the texts given."""
    digest = hashlib.sha256("|".join(parts).encode("utf-8")).digest()
    return int.from_bytes(digest[:6], "big") / float(1 << 48)


def parse_status(lines):
    """(icao, iata, {key: [codes]}) per record line."""
    out = []
    for line in lines:
        fields = line.split("|")
        statuses = {}
        for f in fields[2:]:
            if f.startswith("ST") and len(f) == 7 and f[5] == "-":
                statuses.setdefault(f[:5], []).append(f[6])
        out.append((line[:4], fields[1][:3] if len(fields) > 1 else "---", statuses))
    return out


def best(codes):
    rank = {"0": 0, "1": 1, "2": 2, "E": 2, "3": 3, "R": 3}
    return max((rank.get(c, -1) for c in codes), default=-1)


def fms_lines(records):
    coded = {c: [] for c in CATEGORIES}
    for icao, _, st in records:
        x = draw(icao, "fms")
        for fleet, key in (("787", "ST787"), ("350", "ST350")):
            level = best(st.get(key, []))
            if level == 3:
                coded["%s-DestiAR" % fleet if x < 0.1 else "%s-Desti" % fleet].append(icao)
            elif level >= 1:
                coded["%s-All" % fleet if level == 2 else "787-Rwy" if fleet == "787" else "350-All"].append(icao)
        for fleet in ("772", "773"):
            level = best(st.get("ST" + fleet, []))
            y = draw(icao, fleet)
            if level == 3:
                coded[fleet + ("-DestiRCF" if "R" in st.get("ST" + fleet, []) else "-Des")].append(icao)
                if y < 0.05:
                    coded[fleet + "-SpeNeed1"].append(icao)
            elif level == 2:
                coded[fleet + ("-De4" if y < 0.5 else "-TecDiv1")].append(icao)
            elif level == 1:
                coded[fleet + ("-TecDiv2" if y < 0.5 else "-TecDiv3")].append(icao)
        level320 = max(best(st.get(k, [])) for k in ("ST318", "ST319", "ST320", "ST321"))
        if level320 >= 2:
            coded["320-All"].append(icao)
        elif level320 == 1:
            coded["320-RWY"].append(icao)
        level330 = best(st.get("ST330", []))
        if level330 >= 3:
            coded["340-All"].append(icao)
        elif level330 == 2:
            coded["340-DIV"].append(icao)
        elif level330 == 1:
            coded["340-RWY"].append(icao)
        level220 = best(st.get("ST220", []))
        if level220 >= 2:
            coded["220-All"].append(icao)
        elif level220 == 1:
            coded["220-Rwy"].append(icao)
        if level320 >= 2 and x < 0.3:
            coded["KIVO"].append(icao)
        long_haul = max(best(st.get(k, [])) for k in ("ST772", "ST773", "ST787", "ST350"))
        if long_haul == 3:
            z = draw(icao, "amm")
            if z < 0.7:
                coded["AMM77Lin"].append(icao)
            if z < 0.4:
                coded["AMM77Win"].append(icao)
            if z < 0.6:
                coded["AMM787"].append(icao)
            if z < 0.2:
                coded["AMM380"].append(icao)
            if z > 0.5:
                coded["AMMLIDO"].append(icao)
    lines = []
    for category in CATEGORIES:
        lines.append("[%s]" % category)
        lines.extend("%s = 1" % icao for icao in sorted(coded[category], key=str.upper))
    lines.append("")
    return lines


def igo34_lines(records):
    lines = ["Code;Type;Etat;Remarques"]
    for icao, iata, st in records:
        code = icao if iata == "---" or draw(icao, "igo-code") < 0.15 else iata
        for key, typ in STUDY_TYPES:
            level = best(st.get(key, []))
            if level < 2 or key == "ST320" and draw(icao, "igo320") > 0.2:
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


def company_files(status_lines, cycle):
    """{file name: (lines, last line end)} of the four company files."""
    records = parse_status(status_lines)
    return {
        "ZQ%s.ini" % cycle: (fms_lines(records), True),
        "IGO34.csv": (igo34_lines(records), True),
        "Surete.txt": (security_lines(records), True),
        "ACMS%s.txt" % cycle: (acms_lines(records), True),
    }


def write_company_files(out_dir, cycle, status_lines):
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    from make_sample_data import write_text
    report = []
    for name, (lines, last_end) in company_files(status_lines, cycle).items():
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
    print("\n".join(write_company_files(out, cycle, status)))
