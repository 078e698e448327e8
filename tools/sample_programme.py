"""The programme file Programme<cycle>.csv of the sample, as the programme window writes it.

The window's file command digests the loaded schedule: one row per arrival station and aircraft
type, with the station's alternates from the loaded alternates catalogue, the approximate number
of flights of the type, its first date and the sister airline's mark. This module does the same
from the sample's own schedule (SSIM.txt), catalogue (alternateOrbelinsForZQ.csv) and aerodrome
file, so the bundled file is the one the program writes; a test of the program rewrites it from
the same files and compares the bytes.

Row (24 fields when the station has at most 12 alternates):
    ICAO;IATA;<12 alternates, empty fields after the last>;count;type;;;;;;;first date;[DestiKivo]
The header names the schedule's period "DD/MM/YYYYxDD/MM/YYYY" in field 1; the text ends with an
empty line.
"""

import datetime

MONTHS = ["JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"]
KEPT_AIRLINES = ("3 ZQ", "3 QX", "3 Z7")
COUNTED_TYPES = ("318", "319", "320", "321", "32A", "332", "343", "359", "388", "744", "772", "77W", "77X", "789")
ALTERNATE_SLOTS = 12
SISTER_OWNER = "QJ"


def ssim_date(text):
    return datetime.date(2000 + int(text[5:7]), MONTHS.index(text[2:5]) + 1, int(text[:2]))


def list_order(codes):
    """The order of a sorted list box: letters without regard to case, then by length."""
    return sorted(codes, key=lambda c: c.upper())


def schedule_legs(ssim_lines):
    """The kept flight legs, in file order, and the period (first creation date, last end)."""
    legs, starts, ends = [], [], []
    for line in ssim_lines:
        if line.startswith("2"):
            starts.append(ssim_date(line[28:35]))
            ends.append(ssim_date(line[21:28]))
        if line[:4] in KEPT_AIRLINES:
            legs.append({"type": line[72:75], "from": line[36:39], "to": line[54:57],
                         "first": line[14:21], "last": line[21:28], "days": line[28:35],
                         "owner": line[128:130]})
    period = ""
    if starts:
        period = "%sx%s" % (min(starts).strftime("%d/%m/%Y"), max(ends).strftime("%d/%m/%Y"))
    return legs, period


def approximate_flights(leg):
    days = sum(1 for c in leg["days"] if c != " ")
    period = (ssim_date(leg["last"]) - ssim_date(leg["first"])).days + 1
    return float(days) * period / 7.0 + 1.0


def aerodrome_codes(apt_lines):
    """(IATA -> first ICAO code in file order, ICAO -> IATA code) from the "li" lines."""
    icao_of, iata_of = {}, {}
    for line in apt_lines:
        if not line.startswith("li"):
            continue
        icao = line[2:6]
        ia = line.find("ia")
        iata = line[ia + 2:ia + 5] if ia >= 0 else "---"
        icao_of.setdefault(iata, icao)
        iata_of.setdefault(icao, iata)
    return icao_of, iata_of


def catalogue_alternates(catalogue_lines, icao):
    """The station's alternates: per ICAO type of the catalogue (A310 and B747 left out, list
    order), its alternates nearest first; each code once."""
    rows = []
    for line in catalogue_lines[1:]:
        fields = line.split(";")
        if len(fields) >= 6 and line[:4] == icao:
            rows.append((fields[2], fields[3], float(fields[5])))
    codes = []
    for icao_type in list_order({t for t, _, _ in rows if t not in ("A310", "B747")}):
        for _, code, _ in sorted((r for r in rows if r[0] == icao_type), key=lambda r: r[2]):
            if code not in codes:
                codes.append(code)
    return codes


def programme_text(ssim_lines, catalogue_lines, apt_lines):
    """The lines of the programme file, the two empty ones at its end included."""
    legs, period = schedule_legs(ssim_lines)
    icao_of, iata_of = aerodrome_codes(apt_lines)
    lines = ["Destination;%s;D1;D2;D3;D4;D5;D6;D7;D8;D9;D10;;;Nb vols;Types avion;;;;;;;;;;;;;;" % period]
    sister = ""
    for leg in legs:
        if leg["owner"] == SISTER_OWNER:
            for end in (leg["to"], leg["from"]):
                code = "|" + icao_of.get(end, "")
                if code not in sister:
                    sister += code
    stations = list_order({icao_of[leg["to"]] for leg in legs if leg["to"] in icao_of})
    for icao in stations:
        iata = iata_of[icao]
        arriving = [leg for leg in legs if leg["to"] == iata]
        counts = {}
        for leg in arriving:
            if leg["type"] in COUNTED_TYPES:
                counts[leg["type"]] = round(counts.get(leg["type"], 0) + approximate_flights(leg))
        alternates = catalogue_alternates(catalogue_lines, icao)[:ALTERNATE_SLOTS]
        block = "".join(code[:4] + ";" for code in alternates) + ";" * (ALTERNATE_SLOTS - len(alternates))
        mark = ";DestiKivo" if "|" + icao in sister else ";"
        for t in list_order({leg["type"] for leg in arriving}):
            count = str(int(counts.get(t, 0))) if t in COUNTED_TYPES else ""
            firsts = [leg["first"] for leg in arriving if leg["type"] == t]
            first = min(firsts, key=ssim_date)
            lines.append("%s;%s;%s%s;%s;;;;;;;%s%s" % (icao, iata, block, count, t, first, mark))
    return lines + ["", ""]
