"""The pavement file of the sample (synthetic), and the programme types and routes it serves.

ResPistes.csv: the invented airline's fleet, one block per aircraft type, named
so that the pavement window recognises the programme types (A320-200 for 320
and 32A, 777-300ER for 77W, 787-9 for 789...).  MRW, tyre pressure, OEW and the
ACN at the MRW are of the magnitude manufacturers publish, rounded; they are
not any manufacturer's figures.  Light types use the two-row form (ACN at the
MRW and at the OEW); the heavy ones the three-row form, whose second row gives
one mass per pavement and subgrade column ("|"-joined) and whose third row,
marked "A" in field 1, is at the OEW.  The ACN of the lower rows come from a
fixed power law of the mass.

The schedule (tools/sample_ssim.py) flies one European network carrier's routes from its two
Paris aerodromes in the public OpenFlights route table (CARRIER, BASES), with the programme type
codes of PROGRAMME_TYPES; the programme file is written from that schedule
(tools/sample_programme.py).

The file: Windows-1252, ";" separated, CR LF.
"""

PAVEMENT_HEADER = ("Avion;MRW;Press Roues;Masse Ref;ACN F A;ACN F B;ACN F C;ACN F D;"
                   "ACN R A;ACN R B;ACN R C;ACN R D;OEW")

# name, MRW t, tyre MPa, OEW t, ACN at MRW (flexible A-D, rigid A-D), three rows
FLEET = [
    ("A318-100", 68.4, 1.03, 39.5, (33, 35, 39, 44, 38, 40, 42, 44), False),
    ("A319-100", 75.9, 1.38, 40.8, (39, 41, 45, 50, 44, 46, 48, 50), False),
    ("A320-200", 78.4, 1.44, 42.6, (41, 43, 47, 52, 47, 49, 51, 53), False),
    ("A321-200", 93.9, 1.36, 48.5, (50, 53, 58, 63, 58, 61, 63, 65), False),
    ("A330-200", 242.9, 1.42, 120.6, (63, 68, 79, 105, 56, 65, 77, 89), False),
    ("A340-300", 277.4, 1.42, 130.2, (61, 66, 77, 104, 55, 64, 77, 89), False),
    ("A350-900", 283.9, 1.66, 142.4, (68, 74, 86, 115, 62, 72, 86, 101), False),
    ("A380-800", 577.0, 1.47, 277.0, (63, 69, 84, 115, 56, 66, 82, 101), True),
    ("747-400", 397.8, 1.38, 180.5, (63, 70, 85, 110, 55, 66, 79, 93), True),
    ("777-200ER", 298.4, 1.48, 138.1, (60, 66, 80, 108, 58, 74, 96, 118), True),
    ("777-300ER", 352.4, 1.52, 167.8, (69, 77, 95, 126, 71, 92, 118, 141), True),
    ("777-200-F", 348.4, 1.50, 145.0, (68, 76, 93, 124, 70, 90, 116, 139), True),
    ("787-9", 254.7, 1.57, 128.9, (69, 75, 88, 118, 65, 76, 91, 108), False),
]

# The programme type codes the window knows.
PROGRAMME_TYPES = ("318", "319", "320", "321", "32A", "332", "343", "359", "388",
                   "744", "772", "77W", "77X", "789")
CARRIER = "AF"
BASES = ("CDG", "ORY")


def _num(value, decimals=1):
    return ("%.*f" % (decimals, value)).rstrip("0").rstrip(".")


def _acn_at(acn_max, mass, mrw):
    # ACN grows faster than the mass: a fixed power law, whole numbers.
    return [max(1, int(round(a * (mass / mrw) ** 1.4))) for a in acn_max]


def pavement_lines():
    lines = [PAVEMENT_HEADER]
    for name, mrw, tyre, oew, acn, three in FLEET:
        lines.append(";".join([name, _num(mrw), _num(tyre, 2), _num(mrw)] + [str(a) for a in acn] + [_num(oew)]))
        if three:
            # One mid mass per column, a little apart so that the list is read by column.
            mids = [round((mrw + oew) / 2 + 2 * i, 1) for i in range(8)]
            row2 = [_acn_at([acn[i]], mids[i], mrw)[0] for i in range(8)]
            lines.append(";".join(["", "", "", "|".join(_num(m) for m in mids)] + [str(a) for a in row2]))
            lines.append(";".join(["", "A", "", _num(oew)] + [str(a) for a in _acn_at(acn, oew, mrw)]))
        else:
            lines.append(";".join(["", "", "", _num(oew)] + [str(a) for a in _acn_at(acn, oew, mrw)]))
    return lines
