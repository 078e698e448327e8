"""The pavement file and the flight programme of the sample (synthetic).

ResPistes.csv: the invented airline's fleet, one block per aircraft type, named
so that the pavement window recognises the programme types (A320-200 for 320
and 32A, 777-300ER for 77W, 787-9 for 789...).  MRW, tyre pressure, OEW and the
ACN at the MRW are of the magnitude manufacturers publish, rounded; they are
not any manufacturer's figures.  Light types use the two-row form (ACN at the
MRW and at the OEW); the heavy ones the three-row form, whose second row gives
one mass per pavement and subgrade column ("|"-joined) and whose third row,
marked "A" in field 1, is at the OEW.  The ACN of the lower rows come from a
fixed power law of the mass.

Programme<cycle>.csv: the destinations of one European network carrier's
routes from its two Paris aerodromes in the public OpenFlights route table,
with the programme type codes of the aircraft flying them (fields 15 to 18),
in the layout the flight-programme window writes.  Which carrier and which
routes is real public data; as a programme for a cycle it is invented.

Both files: Windows-1252, ";" separated, CR LF.
"""

import csv
import os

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


def programme_lines(source, known_icao, cycle):
    """Destinations of the carrier's routes from its bases, by ICAO code, with up
    to four programme type codes each; only aerodromes of the aerodrome file."""
    base = os.path.join(source, "openflights")
    iata_to_icao = {}
    with open(os.path.join(base, "airports.dat"), encoding="utf-8", newline="") as f:
        for row in csv.reader(f):
            if len(row) > 5 and len(row[4]) == 3 and len(row[5]) == 4:
                iata_to_icao.setdefault(row[4], row[5])
    types = {}
    with open(os.path.join(base, "routes.dat"), encoding="utf-8", newline="") as f:
        for row in csv.reader(f):
            if len(row) < 9 or row[0] != CARRIER or row[2] not in BASES or row[6] == "Y":
                continue
            icao = iata_to_icao.get(row[4])
            if not icao or icao not in known_icao:
                continue
            codes = types.setdefault(icao, [])
            for code in row[8].split():
                code = "32A" if code == "32S" else code
                if code in PROGRAMME_TYPES and code not in codes:
                    codes.append(code)
    header = ("Destination;Cycle %s;D1;D2;D3;D4;D5;D6;D7;D8;D9;D10;;;Nb vols;Types avion;;;;;;;;;;;;;;"
              % cycle)
    lines = [header]
    for icao in sorted(types):
        codes = sorted(types[icao])[:4]
        if not codes:
            continue
        fields = [icao] + [""] * 13 + ["7"] + codes + [""] * (4 - len(codes))
        lines.append(";".join(fields))
    return lines
