"""The invented airline's schedule (SSIM chapter 7 records) and alternates catalogue.

The city pairs and aircraft types are one carrier's public routes from its two
Paris bases (sample_pavement.CARRIER, BASES), at most four types per
destination, plus invented 359, 789 and 77X routes to some long-haul
destinations, which the public routes lack; flight numbers, times, periods,
days of operation, the sister-airline and regional legs and the alternates'
choice are synthetic, drawn from SHA-256 of fixed texts. The programme file is
written from the schedule and the catalogue (sample_programme.py).

    SSIM.txt           the current schedule, cleaned: records 1, 2, 3, CR LF
    SSIMOLD.txt        the schedule before it: a few pairs fewer, a 319 where
                       SSIM.txt has a 320, an older creation date
    SSIM-export.txt    the raw export of SSIM.txt: fillers (0), segment (4) and
                       trailer (5) records, a 744 freighter and past flights too
    alternateOrbelinsForZQ.csv  per destination and ICAO type, the nearest
                       aerodromes whose longest runway suits the type
"""

import csv
import hashlib
import math
import os

import sample_pavement
import sample_programme

CATALOGUE = "alternateOrbelinsForZQ.csv"

SEASON_FIRST = "25OCT26"
SEASON_LAST = "27MAR27"
CREATED_NEW = "01DEC26"
CREATED_OLD = "02NOV26"
MONTHS = ["JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"]
# ICAO type of a programme type code, and the runway (ft) an alternate needs for it.
ICAO_TYPES = {"318": ("A318", 6000), "319": ("A319", 6000), "320": ("A320", 6500), "32A": ("A320", 6500),
              "321": ("A321", 7000), "332": ("A330", 8000), "343": ("A340", 9000), "359": ("A359", 8500),
              "388": ("A380", 9500), "744": ("B747", 9500), "772": ("B772", 8500), "77W": ("B773", 9000),
              "77X": ("B77F", 9500), "789": ("B787", 8000)}
NM_PER_RADIAN = 10800.0 / math.pi


def _draw(*parts):
    return int(hashlib.sha256("|".join(str(p) for p in parts).encode()).hexdigest()[:12], 16)


def _date(day):
    """SSIM date of a day counted from 25 Oct 2026 (day 0)."""
    import datetime
    d = datetime.date(2026, 10, 25) + datetime.timedelta(days=day)
    return "%02d%s%02d" % (d.day, MONTHS[d.month - 1], d.year % 100)


def _record(fields):
    r = [" "] * 200
    for column, text in fields:
        r[column - 1:column - 1 + len(text)] = list(text)
    return "".join(r)


def _variation(minutes):
    sign = "-" if minutes < 0 else "+"
    minutes = abs(minutes)
    return "%s%02d%02d" % (sign, minutes // 60, minutes % 60)


def _hhmm(minutes):
    minutes %= 1440
    return "%02d%02d" % (minutes // 60, minutes % 60)


def _routes(source, known_icao):
    """(base IATA, destination IATA, destination ICAO, sorted type codes) of the public routes, and
    the UTC offsets (minutes) by IATA code."""
    base = os.path.join(source, "openflights")
    icao_of, offset = {}, {}
    with open(os.path.join(base, "airports.dat"), encoding="utf-8", newline="") as f:
        for row in csv.reader(f):
            if len(row) > 9 and len(row[4]) == 3 and len(row[5]) == 4:
                icao_of.setdefault(row[4], row[5])
                try:
                    offset.setdefault(row[4], int(round(float(row[9]) * 60)))
                except ValueError:
                    offset.setdefault(row[4], 0)
    pairs = {}
    with open(os.path.join(base, "routes.dat"), encoding="utf-8", newline="") as f:
        for row in csv.reader(f):
            if len(row) < 9 or row[0] != sample_pavement.CARRIER or row[2] not in sample_pavement.BASES or row[6] == "Y":
                continue
            icao = icao_of.get(row[4])
            if not icao or icao not in known_icao:
                continue
            codes = pairs.setdefault((row[2], row[4], icao), [])
            for code in row[8].split():
                code = "32A" if code == "32S" else code
                if code in sample_pavement.PROGRAMME_TYPES and code not in codes:
                    codes.append(code)
    # At most four types per destination, all bases together.
    kept = {}
    for (_, _, icao), codes in pairs.items():
        kept.setdefault(icao, set()).update(codes)
    kept = {icao: set(sorted(codes)[:4]) for icao, codes in kept.items()}
    routes = [(b, d, icao, sorted(c for c in codes if c in kept[icao]))
              for (b, d, icao), codes in sorted(pairs.items())]
    return [r for r in routes if r[3]], offset


def _type_legs(base, dest, t, airline, owner, number):
    """The out and back legs of one type on one route, over the season; (legs, next number)."""
    legs = []
    block = 60 + _draw("block", dest) % 600
    for slot in range(1 + _draw("slots", dest, t) % 2):
        out_no, back_no = number, number + 1
        number += 2
        dep = 360 + _draw("dep", dest, t, slot) % 900
        start = 0
        while start < 153:
            length = 30 + _draw("period", dest, t, slot, start) % 60
            last = min(start + length, 153)
            days = "".join(str(k) if _draw("day", dest, t, slot, start, k) % 4 else " " for k in range(1, 8))
            if not days.strip():
                days = "1234567"
            legs.append((airline, out_no, start, last, days, base, dep, dest, dep + block, t, owner))
            back = dep + block + 90
            legs.append((airline, back_no, start, last, days, dest, back, base, back + block, t, owner))
            start = last + 1
    return legs, number


def _legs(routes, offset):
    """The schedule's legs as (airline, number, first day, last day, days, from, dep, to, arr, type, owner)."""
    legs = []
    number = 1
    for base, dest, icao, types in routes:
        for t in types:
            short = t.startswith("3") and t[:2] in ("31", "32")
            airline = "ZQ"
            if short and _draw("airline", dest, t) % 7 == 0:
                airline = "QX" if _draw("regional", dest) % 2 else "Z7"
            owner = "QJ" if short and _draw("sister", dest, t) % 5 == 0 else airline
            if t == "77W" and _draw("773", dest) % 3 == 0:
                t = "773"
            more, number = _type_legs(base, dest, t, airline, owner, number)
            legs += more
    return legs


LONG_HAUL_TYPES = ("332", "343", "388", "744", "772", "77W")
EXTRA_FIRST_NUMBER = 7001


def extra_routes(routes, dropped):
    """Routes of the types the public routes lack (the A350-900 359, the 787-9 789 and the 777
    freighter 77X): some long-haul destinations get a 359 or a 789, the three first drawn among
    the 777 ones a 77X from CDG. Destinations that the schedule before did not serve are left out,
    so that the delta stays that of the public routes."""
    long_haul = sorted({(b, d, icao) for b, d, icao, types in routes
                        if d not in dropped and set(types) & set(LONG_HAUL_TYPES)})
    extra = []
    for base, dest, icao in long_haul:
        pick = _draw("newtype", dest) % 5
        if pick in (0, 1):
            extra.append((base, dest, icao, [("359", "789")[pick]]))
    b777 = sorted((d for b, d, icao, types in routes if b == "CDG" and d not in dropped and
                   set(types) & {"772", "77W"}), key=lambda d: _draw("freighter", d))[:3]
    for b, d, icao, _ in routes:
        if b == "CDG" and d in b777:
            extra.append((b, d, icao, ["77X"]))
    return extra


def _extra_legs(extra):
    legs = []
    number = EXTRA_FIRST_NUMBER
    for base, dest, _, types in extra:
        for t in types:
            more, number = _type_legs(base, dest, t, "ZQ", "ZQ", number)
            legs += more
    return legs


def _leg_record(leg, offset, serial):
    airline, number, first, last, days, frm, dep, to, arr, t, owner = leg
    return _record([(1, "3"), (3, airline), (6, "%4d" % number), (10, "0101J"), (15, _date(first)),
                    (22, _date(last)), (29, days), (37, frm), (40, _hhmm(dep)), (44, _hhmm(dep)),
                    (48, _variation(offset.get(frm, 0))), (55, to), (58, _hhmm(arr)), (62, _hhmm(arr)),
                    (66, _variation(offset.get(to, 0))), (73, t), (129, owner), (195, "%06d" % serial)])


def _schedule(legs, offset, created, raw):
    lines = [_record([(1, "1AIRLINE STANDARD SCHEDULE DATA SET"), (195, "000001")])]
    if raw:
        lines += ["0" * 200] * 4
    lines.append(_record([(1, "2UZQ"), (11, "W26"), (15, SEASON_FIRST), (22, SEASON_LAST), (29, created),
                          (195, "000002")]))
    if raw:
        lines += ["0" * 200] * 3
    serial = 3
    for leg in legs:
        lines.append(_leg_record(leg, offset, serial))
        serial += 1
        if raw and leg[1] % 50 == 0:
            lines.append(_record([(1, "4"), (3, leg[0]), (6, "%4d" % leg[1]), (195, "%06d" % serial)]))
            serial += 1
    if raw:
        lines.append(_record([(1, "5 ZQ"), (195, "%06d" % serial)]))
    return lines


def write_files(source, out_dir, known_icao, apt_lines, write_text, cycle):
    """SSIM.txt, SSIMOLD.txt, SSIM-export.txt, the airline's alternates catalogue and the programme
    file Programme<cycle>.csv written from them as the programme window writes it; (report lines,
    programme lines)."""
    routes, offset = _routes(source, known_icao)
    legs = _legs(routes, offset)
    # The schedule before: every fifth destination not yet flown, and a 319 where a 320 now flies.
    dropped = sorted({leg[7] for leg in legs if leg[7] not in sample_pavement.BASES})[::5]
    extra = extra_routes(routes, set(dropped))
    legs += _extra_legs(extra)
    report = []
    new = _schedule(legs, offset, CREATED_NEW, False)
    changed = next((leg[7] for leg in legs if leg[9] == "320" and leg[7] not in sample_pavement.BASES), None)
    old_legs = [leg for leg in legs if leg[7] not in dropped and leg[5] not in dropped]
    old_legs = [leg[:9] + ("319",) + leg[10:] if changed in (leg[5], leg[7]) and leg[9] == "320" else leg
                for leg in old_legs]
    old = _schedule(old_legs, offset, CREATED_OLD, False)
    # The raw export: besides the fillers, segment and trailer records, a 744 freighter and flights
    # that ended before the season.
    extra_raw = [("ZQ", 9001, 0, 150, "1  4   ", "CDG", 600, "JFK", 1080, "744", "ZQ"),
                 ("ZQ", 9003, -60, -30, "1234567", "CDG", 480, "NCE", 565, "320", "ZQ")]
    raw = _schedule(legs + extra_raw, offset, CREATED_NEW, True)
    for name, lines in (("SSIM.txt", new), ("SSIMOLD.txt", old), ("SSIM-export.txt", raw)):
        path = os.path.join(out_dir, name)
        size = write_text(path, lines)
        report.append("%s: %d lines, %d bytes" % (path, len(lines), size))
    catalogue = catalogue_lines(routes + extra, apt_lines)
    path = os.path.join(out_dir, CATALOGUE)
    size = write_text(path, catalogue)
    report.append("%s: %d lines, %d bytes" % (path, len(catalogue) - 1, size))
    programme = sample_programme.programme_text(new, catalogue, apt_lines)
    path = os.path.join(out_dir, "Programme%s.csv" % cycle)
    size = write_text(path, programme, last_line_end=False)
    report.append("%s: %d rows, %d bytes" % (path, len(programme) - 3, size))
    return report, programme


def _position(text):
    """Signed degrees of an ARINC position N48433500E002222300."""
    def part(t, width):
        deg = int(t[1:1 + width])
        minutes = int(t[1 + width:3 + width])
        seconds = int(t[3 + width:5 + width]) + int(t[5 + width:7 + width]) / 100.0
        value = deg + minutes / 60.0 + seconds / 3600.0
        return -value if t[0] in "SW" else value
    return part(text[:9], 2), part(text[9:19], 3)


def _aerodromes(apt_lines):
    out = {}
    for line in apt_lines:
        if not line.startswith("li") or "po" not in line:
            continue
        icao = line[2:6]
        try:
            lat, lon = _position(line[line.index("po") + 2:][:19])
        except (ValueError, IndexError):
            continue
        lr = line.find("lr")
        digits = ""
        if lr >= 0:
            for ch in line[lr + 2:]:
                if not ch.isdigit():
                    break
                digits += ch
        name = line[line.find("no") + 2:line.find("@")] if "no" in line and "@" in line else ""
        out[icao] = (lat, lon, int(digits or 0), name)
    return out


def _distance_nm(a, b):
    lat1, lon1, lat2, lon2 = map(math.radians, (a[0], a[1], b[0], b[1]))
    h = math.sin((lat2 - lat1) / 2) ** 2 + math.cos(lat1) * math.cos(lat2) * math.sin((lon2 - lon1) / 2) ** 2
    return 2 * math.asin(min(1.0, math.sqrt(h))) * NM_PER_RADIAN


def catalogue_lines(routes, apt_lines):
    aerodromes = _aerodromes(apt_lines)
    lines = ["Destination;Operateur;Type;Degagement;Nom;Distance"]
    done = set()
    # The bases are destinations too: every flight comes back to them.
    bases = {}
    for base, _, _, types in routes:
        bases.setdefault(base, set()).update(types)
    base_icao = {"CDG": "LFPG", "ORY": "LFPO"}
    destinations = [(None, None, base_icao[b], sorted(t)) for b, t in sorted(bases.items()) if b in base_icao]
    for _, _, icao, types in destinations + routes:
        here = aerodromes.get(icao)
        if not here:
            continue
        for t in types:
            icao_type, runway = ICAO_TYPES.get(t, (None, 0))
            if not icao_type or (icao, icao_type) in done:
                continue
            done.add((icao, icao_type))
            near = []
            for code, there in aerodromes.items():
                if code == icao or there[2] < runway:
                    continue
                d = _distance_nm(here, there)
                if d <= 600:
                    near.append((d, code, there[3]))
            near.sort()
            for d, code, name in near[:3 + _draw("alternates", icao, icao_type) % 5]:
                lines.append("%s;ZQ;%s;%s;%s;%.2f" % (icao, icao_type, code, name, d))
    return lines
