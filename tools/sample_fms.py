"""The FMS content files of the sample, ZQ<cycle>.ini and ZQ<previous>.ini (synthetic).

The invented airline's FMS databases code, fleet by fleet and category by
category, the aerodromes its status file documents: destinations (status 3 or
R) in the full categories, alternates (2 or E) in the alternate categories,
adequate aerodromes (1) in the diversion categories and the rest in the
runway-only ones, each with a fixed draw per aerodrome so every run writes the
same files. The A320 family's "320-All" also codes the European and North
African aerodromes of the aerodrome file drawn in, so that it holds over 500
codes. 43 sections, one of them spelled "340-Div" (the lookups ignore case).

The previous cycle's file drops and adds a few codes per section and lists
two sections in the other order, for the comparison.

A few aerodromes are coded in the whole-777 categories ("777-Des" ... "777-Eme"),
some of them in no 772 or 773 category at all. EXIGENCE_SIMU.TXT always names
one 777-300 runway-only aerodrome and one "773-TecDiv1" one, which the
simulator check reports.
"""

import sample_status

CATEGORIES = (
    "787-Desti", "787-DestiAR", "787-All", "787-Rwy",
    "350-Desti", "350-DestiAR", "350-All",
    "772-Des", "772-De1", "772-De4", "772-TecDiv1", "772-TecDiv2", "772-TecDiv3", "772-SpeNeed1", "772-DestiRCF",
    "773-Des", "773-De1", "773-De4", "773-TecDiv1", "773-TecDiv2", "773-TecDiv3", "773-SpeNeed1", "773-DestiRCF",
    "777-Des", "777-Alt", "777-Div", "777-App", "777-Eme",
    "320-All", "320-RWY",
    "340-All", "340-Div", "340-RWY",
    "380-All", "380-RWY",
    "744-Des", "744-Alt", "744-Div", "744-App", "744-Eme",
    "220-All", "220-Rwy",
    "KIVO",
    "AMM77Lin", "AMM77Win", "AMM787", "AMM380", "AMMLIDO",
)


def parse_status(lines):
    """{icao: {fleet: code}} from the status file's lines."""
    return {line[:4]: sample_status.statuses_of(line) for line in lines}


# The whole-777 categories (coded for both variants at once) by the best 777 status code.
WHOLE_777 = {"3": "777-Des", "R": "777-Des", "2": "777-Alt", "E": "777-Alt", "1": "777-Div", "0": "777-Eme"}


def _b777(prefix, code, draw):
    """Category of a B777 variant for a status code."""
    if code in ("3", "R"):
        if code == "R" or draw < 0.1:
            return prefix + "-DestiRCF"
        return prefix + ("-De1" if draw > 0.8 else "-Des")
    if code in ("2", "E"):
        return prefix + ("-TecDiv1" if draw < 0.3 else "-De4")
    if code == "1":
        return prefix + "-TecDiv2"
    return prefix + "-TecDiv3"


def fms_sections(status, europe_codes, fraction):
    """{category: set of codes} of the current cycle."""
    sections = {name: set() for name in CATEGORIES}
    for icao, fleets in sorted(status.items()):
        draw = fraction("fms", icao)
        for prefix in ("772", "773"):
            if prefix in fleets:
                sections[_b777(prefix, fleets[prefix], draw)].add(icao)
                if fleets[prefix] in ("3", "R") and draw < 0.2:
                    sections[prefix + "-SpeNeed1"].add(icao)
        for fleet in ("787", "350"):
            if fleet not in fleets:
                continue
            sections[fleet + "-All"].add(icao)
            if fleets[fleet] in ("3", "R", "2", "E"):
                sections[fleet + ("-DestiAR" if draw > 0.85 else "-Desti")].add(icao)
            elif fleet == "787":
                sections["787-Rwy"].add(icao)
        if "330" in fleets:
            code = fleets["330"]
            sections["340-All" if code in ("3", "R") else "340-Div" if code in ("2", "E") else "340-RWY"].add(icao)
        if "350" in fleets and fleets["350"] in ("3", "R"):
            sections["380-All" if draw < 0.3 else "380-RWY"].add(icao)
        medium = [fleets[f] for f in ("318", "319", "320", "321") if f in fleets]
        if medium:
            sections["320-All" if any(c in ("3", "R", "2", "E") for c in medium) else "320-RWY"].add(icao)
        if "220" in fleets:
            sections["220-All" if fleets["220"] in ("3", "2") else "220-Rwy"].add(icao)
        if "772" in fleets:
            rank = {"3": "744-Des", "R": "744-Des", "2": "744-Alt", "E": "744-Alt", "1": "744-Div"}
            sections[rank.get(fleets["772"], "744-Eme")].add(icao)
            if draw < 0.15:
                sections["744-App"].add(icao)
            sections["AMM77Lin" if draw < 0.5 else "AMM77Win"].add(icao)
        whole = fraction("fms777", icao)
        codes777 = [fleets[f] for f in ("772", "773") if f in fleets]
        if codes777 and whole < 0.08:
            best = max(codes777, key=lambda c: {"0": 0, "1": 1, "2": 2, "E": 2, "3": 3, "R": 3}.get(c, -1))
            sections[WHOLE_777.get(best, "777-Eme")].add(icao)
            if whole < 0.02:
                sections["777-App"].add(icao)
        elif not codes777 and ("330" in fleets or "350" in fleets) and whole < 0.04:
            sections["777-Des"].add(icao)  # coded for the whole 777 only
        if "787" in fleets and draw < 0.6:
            sections["AMM787"].add(icao)
        if icao in sections["380-All"]:
            sections["AMM380"].add(icao)
        if medium and fraction("kivo", icao) < 0.25:
            sections["KIVO"].add(icao)
        if fraction("lido", icao) < 0.1:
            sections["AMMLIDO"].add(icao)
    for icao in europe_codes:
        if fraction("a320", icao) < 0.3:
            sections["320-All"].add(icao)
    sections["320-RWY"] -= sections["320-All"]
    return sections


def previous_sections(sections, fraction):
    """The previous cycle: a few codes of each section dropped or added."""
    every = sorted(set().union(*sections.values()))
    previous = {}
    for name, codes in sections.items():
        kept = {c for c in codes if fraction("prev-drop", name, c) >= 0.04}
        added = {c for c in every if c not in codes and fraction("prev-add", name, c) < 0.004}
        previous[name] = kept | added
    return previous


def ini_lines(sections, order):
    """The editor's layout: "[key]", then "CODE = 1" in ascending order; a final empty line."""
    lines = []
    for name in order:
        lines.append("[%s]" % name)
        lines.extend("%s = 1" % c for c in sorted(sections[name], key=str.upper))
    lines.append("")
    return lines


def previous_order():
    """The current order with "773-Des" and "772-Des" swapped."""
    order = list(CATEGORIES)
    a, b = order.index("772-Des"), order.index("773-Des")
    order[a], order[b] = order[b], order[a]
    return order


# The decoder's data sets: the filter file name and the categories each takes (whole keys, case
# included, so "340-Div" is not taken by DATABASE_340).
FILTER_SETS = (
    ("DATABASE_777", ("772-Des", "772-De1", "772-De4", "772-TecDiv1", "772-DestiRCF")),
    ("DATABASE_320", ("320-All",)),
    ("DATABASE_380", ("380-All",)),
    ("DATABASE_340", ("340-All", "340-DIV")),
    ("Verif_QWFs", ("772-Des", "772-De1", "772-De4", "772-SpeNeed1", "772-DestiRCF")),
    ("DATABASE_787", ("787-Desti",)),
    ("DATABASE_KIV", ("KIVO",)),
    ("DATABASE_350", ("350-Desti",)),
)


def filter_lines(sections, order, keys):
    """A filter file: the codes of the taken categories in file order, each on its line, sorted
    within a category; then an empty line."""
    lines = []
    for name in order:
        if name in keys:
            lines.extend(sorted(sections[name], key=str.upper))
    lines.append("")
    return lines


def simulator_lines(sections, fraction):
    """EXIGENCE_SIMU.TXT: the aerodromes the 777 simulators need, a stable draw among the coded
    777-300 destinations, and a few drawn among its runway-only ones so the check has something
    to report; one code per line, some with blanks around them, and one blank line."""
    full = sorted(sections["773-Des"] | sections["773-De1"], key=str.upper)
    short = sorted(sections["773-TecDiv3"], key=str.upper)
    needed = [c for c in full if fraction("simu", c) < 0.15] + [c for c in short if fraction("simu", c) < 0.05]
    # always one runway-only and one "773-TecDiv1" aerodrome, which the check reports
    for category in ("773-TecDiv3", "773-TecDiv1"):
        coded = sorted(sections[category] - set(full), key=str.upper)
        if coded and not set(coded) & set(needed):
            needed.append(coded[0])
    lines = []
    for i, code in enumerate(sorted(needed)):
        lines.append(" %s " % code if i % 7 == 3 else code)
        if i == 5:
            lines.append("")
    return lines
