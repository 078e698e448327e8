#!/usr/bin/env python3
"""Build the bundled sample data folder (one full-world AIRAC cycle).

Reads public aerodrome facts (OpenFlights airports and routes, OurAirports
runways, navaids and frequencies) and writes, in the aerodrome-file and
navaid-file layouts described in tools/APT_FORMAT_NOTES.md:

    data/sample/APT<cycle>.txt       one record per aerodrome with an ICAO code
                                     and at least one usable runway
    data/sample/Navaids<cycle>.txt   one line per navaid
    data/sample/StatusPPV<cycle>.txt the fleet status of the aerodromes an invented
                                     airline documents (tools/sample_status.py)
    data/sample/MINIMA<cycle>-C-.txt the airline's approach minima, categories C and D
    data/sample/MINIMA<cycle>-D-.txt (tools/sample_minima.py)
    data/sample/EGPWS.csv            the runways an invented EGPWS database knows
                                     (tools/sample_egpws.py)
    data/sample/ResPistes.csv        the invented fleet's pavement data (tools/sample_pavement.py)
    data/sample/SSIM*.txt, alternateOrbelinsForZQ.csv  the schedule on public routes
                                     and its alternates catalogue (tools/sample_ssim.py)
    data/sample/Programme<cycle>.csv the programme file the programme window writes from
                                     them (tools/sample_programme.py)
    data/sample/alter<cycle>.csv     a synthetic alternates catalogue of the programme's
                                     stations (tools/sample_alternates.py)
    data/sample/APT<next>.txt,       the next cycle, derived by fixed rules, and the
    StatusPPV<next>.txt,             facts of what changed (tools/sample_next_cycle.py);
    Navaids<next>.txt,               the navaids as they are in the cycle
    Differences<cycle>-<next>.txt
    data/sample/Facts<cycle>.txt     where the sample shows each branch, for the tests
                                     (tools/sample_facts.py)

With --hard it writes instead the sample's hard twin (tools/sample_hard.py): the written sample
(--sample, default data/sample) with refused positions, files whose lines mix encodings, a
company file in UTF-16 and the like, into --out (default build/sample-hard), never committed.
With --broken it writes the sample broken (tools/sample_broken.py): the written sample with files
of NUL bytes, an empty one, files holding a header alone, a stray NUL, UTF-16 without its mark,
into --out (default build/sample-broken), never committed.

What the sources lack (ILS, MSA, procedures, pavement strength, H24 marks,
record weights, and the whole of the status, minima and RAAS files) is
synthesised.  Every synthetic choice is drawn from a SHA-256 of fixed texts
(aerodrome code, runway, purpose), never from a random generator, so two runs
on the same sources give byte-identical files.

Standard library only.  Usage:
    python3 tools/make_sample_data.py [--source DIR] [--out DIR] [--cycle YYNN]
    python3 tools/make_sample_data.py --hard [--sample DIR] [--out DIR] [--cycle YYNN]
    python3 tools/make_sample_data.py --broken [--sample DIR] [--out DIR] [--cycle YYNN]
"""

import argparse
import collections
import csv
import hashlib
import math
import os
import re
import unicodedata

import sample_alternates
import sample_egpws
import sample_kml
import sample_minima
import sample_pavement
import sample_records
import sample_status
import sample_company
import sample_reports
import sample_fms
import sample_ssim
import sample_next_cycle
import sample_facts
import sample_hard
import sample_broken

CYCLE = "2612"
DEFAULT_SOURCE = "/work/shared/data"
REPO_ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_OUT = os.path.join(REPO_ROOT, "data", "sample")
DEFAULT_HARD_OUT = os.path.join(REPO_ROOT, "build", "sample-hard")
DEFAULT_BROKEN_OUT = os.path.join(REPO_ROOT, "build", "sample-broken")

FT_TO_M = 0.3048
M_PER_NM = 1852.0
# The program's earth: a sphere on which one minute of arc is one nautical mile.
EARTH_RADIUS_M = M_PER_NM * 10800.0 / math.pi
DEGREE_SIGN = "\u00b0"  # written as 0xB0 in Windows-1252

# ---------------------------------------------------------------------------
# Deterministic choices
# ---------------------------------------------------------------------------


def stable_int(*parts):
    """A 48-bit integer fixed by the texts given (same on every run and host)."""
    text = "\x1f".join(str(p) for p in parts)
    return int(hashlib.sha256(text.encode("utf-8")).hexdigest()[:12], 16)


def stable_fraction(*parts):
    """A number in [0, 1) fixed by the texts given."""
    return stable_int(*parts) / float(1 << 48)


def stable_pick(seq, *parts):
    return seq[stable_int(*parts) % len(seq)]


# ---------------------------------------------------------------------------
# Text helpers
# ---------------------------------------------------------------------------

_SPECIAL_LETTERS = {
    "ß": "SS", "Æ": "AE", "æ": "AE", "Ø": "O", "ø": "O", "Œ": "OE", "œ": "OE",
    "Ł": "L", "ł": "L", "Đ": "D", "đ": "D", "Þ": "TH", "þ": "TH", "ı": "I",
    "Ð": "D", "ð": "D", "ʻ": "", "’": "", "‘": "", "`": "", "'": "",
}


def ascii_upper(text):
    """Capitals, ASCII only: accents dropped, apostrophes removed."""
    out = []
    for ch in text:
        if ch in _SPECIAL_LETTERS:
            out.append(_SPECIAL_LETTERS[ch])
            continue
        decomposed = unicodedata.normalize("NFKD", ch)
        out.append("".join(c for c in decomposed if ord(c) < 128))
    return "".join(out).upper()


def clean_name(text):
    """A name as the aerodrome file holds it: capitals, digits, blank and - / . ( )."""
    text = ascii_upper(text)
    text = re.sub(r"[^A-Z0-9 \-/.()]", " ", text)
    return re.sub(r" +", " ", text).strip()


_NAME_DROP_WORDS = {"AIRPORT", "AIRPORTS", "INTERNATIONAL", "INTL"}


# Aerodromes whose name keeps its accented capitals (Windows-1252 letters), so that the sample has
# names beyond ASCII; every other name is written in ASCII capitals.
ACCENTED_NAMES = ("ENBO", "ESNZ")
# Aerodromes without an IATA code of their own that are given another aerodrome's code, as happens
# in real files: the lookups by IATA code then meet two records and take the first in file order.
SHARED_IATA = {"CYRP": "CYOW"}


def clean_accented_name(text):
    """As clean_name, but the Windows-1252 capitals with accents are kept (BODØ, ÅRE ÖSTERSUND)."""
    out = []
    for ch in text.upper():
        try:
            latin = ch.encode("cp1252")[0] >= 0xC0 and ch.isupper()
        except UnicodeEncodeError:
            latin = False
        out.append(ch if latin else clean_name(ch) or " ")
    return re.sub(r" +", " ", "".join(out)).strip()


def aerodrome_name(name, city, accented=False):
    """City and aerodrome name, without the generic words (PARIS CHARLES DE GAULLE)."""
    clean = clean_accented_name if accented else clean_name
    words = [w for w in clean(name).split(" ") if w and w not in _NAME_DROP_WORDS]
    base = " ".join(words) or clean(name)
    city = clean(city)
    if city and city not in base and not set(city.split(" ")) & set(base.split(" ")):
        base = (city + " " + base).strip()
    return base or city or "SANS NOM"


def format_frequency(mhz):
    """118.1 -> 118.10, 127.125 -> 127.125 (two decimals, three when needed)."""
    text = "%.3f" % mhz
    return text[:-1] if text.endswith("0") else text


def variation_text(var_deg, true_north=False):
    """Magnetic variation as written after the name: 1.2°E, 12.3°W, or 0.0°T."""
    if true_north:
        return "0.0" + DEGREE_SIGN + "T"
    value = round(abs(var_deg), 1)
    side = "W" if var_deg < 0 and value > 0 else "E"
    return "%.1f%s%s" % (value, DEGREE_SIGN, side)


# ---------------------------------------------------------------------------
# Positions
# ---------------------------------------------------------------------------


def _arinc_field(value, hemispheres, degree_digits):
    hundredths = int(abs(value) * 360000.0 + 0.5)  # hundredths of a second of arc
    degrees, rest = divmod(hundredths, 360000)
    minutes, rest = divmod(rest, 6000)
    seconds, cents = divmod(rest, 100)
    letter = hemispheres[1] if value < 0 and hundredths > 0 else hemispheres[0]
    return "%s%0*d%02d%02d%02d" % (letter, degree_digits, degrees, minutes, seconds, cents)


def arinc_lat(lat):
    """N48433500: hemisphere, 2-digit degrees, minutes, seconds, hundredths."""
    return _arinc_field(max(-90.0, min(90.0, lat)), "NS", 2)


def arinc_lon(lon):
    """E002225600; longitudes are folded into -180..180 first (180 stays E180)."""
    lon = ((lon + 180.0) % 360.0) - 180.0 if abs(lon) > 180.0 else lon
    return _arinc_field(lon, "EW", 3)


def arinc_position(lat, lon):
    return arinc_lat(lat) + arinc_lon(lon)


def distance_nm(lat1, lon1, lat2, lon2):
    p1, p2 = math.radians(lat1), math.radians(lat2)
    dp, dl = p2 - p1, math.radians(lon2 - lon1)
    a = math.sin(dp / 2) ** 2 + math.cos(p1) * math.cos(p2) * math.sin(dl / 2) ** 2
    return 2 * math.asin(min(1.0, math.sqrt(a))) * EARTH_RADIUS_M / M_PER_NM


def bearing_deg(lat1, lon1, lat2, lon2):
    """Initial great-circle course from point 1 to point 2, degrees true, 0..360."""
    p1, p2 = math.radians(lat1), math.radians(lat2)
    dl = math.radians(lon2 - lon1)
    y = math.sin(dl) * math.cos(p2)
    x = math.cos(p1) * math.sin(p2) - math.sin(p1) * math.cos(p2) * math.cos(dl)
    return math.degrees(math.atan2(y, x)) % 360.0


def destination(lat, lon, course_deg, dist_m):
    """Point reached from (lat, lon) on a great circle; longitude in -180..180."""
    d = dist_m / EARTH_RADIUS_M
    c = math.radians(course_deg)
    p1, l1 = math.radians(lat), math.radians(lon)
    p2 = math.asin(math.sin(p1) * math.cos(d) + math.cos(p1) * math.sin(d) * math.cos(c))
    l2 = l1 + math.atan2(math.sin(c) * math.sin(d) * math.cos(p1),
                         math.cos(d) - math.sin(p1) * math.sin(p2))
    return math.degrees(p2), ((math.degrees(l2) + 540.0) % 360.0) - 180.0


class PointGrid:
    """Points bucketed by whole degree, for 'what lies within N nautical miles'."""

    def __init__(self):
        self.cells = collections.defaultdict(list)

    def add(self, lat, lon, item):
        self.cells[(math.floor(lat), math.floor(lon) % 360)].append((lat, lon, item))

    def within(self, lat, lon, radius_nm):
        """(distance_nm, lat, lon, item) of every point within radius, nearest first."""
        dlat = int(radius_nm / 60.0) + 1
        coslat = max(math.cos(math.radians(min(89.0, abs(lat) + dlat))), 0.01)
        dlon = min(180, int(radius_nm / (60.0 * coslat)) + 1)
        found = []
        base_lat, base_lon = math.floor(lat), math.floor(lon)
        for ci in range(base_lat - dlat, base_lat + dlat + 1):
            for cj in range(base_lon - dlon, base_lon + dlon + 1):
                for plat, plon, item in self.cells.get((ci, cj % 360), ()):
                    d = distance_nm(lat, lon, plat, plon)
                    if d <= radius_nm:
                        found.append((d, plat, plon, item))
        found.sort(key=lambda t: t[0])
        return found


# ---------------------------------------------------------------------------
# Sources
# ---------------------------------------------------------------------------


def _float(text, default=None):
    try:
        return float(text)
    except (TypeError, ValueError):
        return default


def load_openflights_airports(source):
    """Rows of airports.dat that carry a 4-character ICAO code, by code."""
    airports = {}
    path = os.path.join(source, "openflights", "airports.dat")
    with open(path, encoding="utf-8", newline="") as f:
        for row in csv.reader(f):
            if len(row) < 12:
                continue
            icao = row[5].strip().upper()
            if not re.fullmatch(r"[A-Z0-9]{4}", icao) or icao in airports:
                continue
            lat, lon = _float(row[6]), _float(row[7])
            if lat is None or lon is None:
                continue
            iata = row[4].strip().upper()
            airports[icao] = {
                "id": row[0],
                "icao": icao,
                "iata": iata if re.fullmatch(r"[A-Z]{3}", iata) else "",
                "name": row[1],
                "city": row[2],
                "lat": lat,
                "lon": lon,
                "elev": int(round(_float(row[8], 0.0))),
                "tz": _float(row[9]),
                "dst": row[10].strip(),
            }
    return airports


def load_route_counts(source):
    """Number of airline routes touching each OpenFlights airport id."""
    counts = collections.Counter()
    path = os.path.join(source, "openflights", "routes.dat")
    if os.path.exists(path):
        with open(path, encoding="utf-8", newline="") as f:
            for row in csv.reader(f):
                if len(row) >= 6:
                    counts[row[3]] += 1
                    counts[row[5]] += 1
    return counts


def _dict_rows(path):
    with open(path, encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f))


def load_sources(source):
    base = os.path.join(source, "ourairports")
    return {
        "airports": load_openflights_airports(source),
        "routes": load_route_counts(source),
        "runways": _dict_rows(os.path.join(base, "runways.csv")),
        "navaids": _dict_rows(os.path.join(base, "navaids.csv")),
        "frequencies": _dict_rows(os.path.join(base, "airport-frequencies.csv")),
    }


# ---------------------------------------------------------------------------
# Navaids
# ---------------------------------------------------------------------------

NAVAID_KINDS = {  # source type -> class code letters 1 and 2 (see APT_FORMAT_NOTES.md)
    "VOR": "VO", "VOR-DME": "VD", "VORTAC": "TC", "TACAN": "DT", "DME": "DD",
    "NDB": "HN", "NDB-DME": "HD",
}
_COVERAGE = {"HI": "H", "LO": "L", "TERMINAL": "T", "BOTH": "B", "RNAV": "R"}
_POWER = {"HIGH": "H", "MEDIUM": "M", "LOW": "L"}
VHF_TYPES = ("VOR", "VOR-DME", "VORTAC")


def build_navaids(rows):
    navaids = []
    for r in rows:
        ident = r["ident"].strip().upper()
        kind = r["type"].strip().upper()
        lat, lon = _float(r["latitude_deg"]), _float(r["longitude_deg"])
        if not re.fullmatch(r"[A-Z0-9]{1,5}", ident) or kind not in NAVAID_KINDS:
            continue
        if lat is None or lon is None or not _float(r["frequency_khz"]):
            continue
        if re.search(r"\b(CLOSED|DECOMMISSIONED|WITHDRAWN)\b", r["name"].upper()):
            continue
        navaids.append({
            "ident": ident,
            "kind": kind,
            "name": clean_name(r["name"]),
            "lat": lat,
            "lon": lon,
            "elev": _float(r["elevation_ft"]),
            "khz": _float(r["frequency_khz"]),
            "channel": r["dme_channel"].strip().upper(),
            "dme_lat": _float(r["dme_latitude_deg"]),
            "dme_lon": _float(r["dme_longitude_deg"]),
            "var": _float(r["magnetic_variation_deg"]),
            "usage": r["usageType"].strip().upper(),
            "power": r["power"].strip().upper(),
            "airport": r["associated_airport"].strip().upper(),
        })
    navaids.sort(key=lambda n: (n["ident"], n["lat"], n["lon"], n["kind"]))
    return navaids


def navaid_class(n):
    """Three letters: kind, role (D = DME on site, N = plain NDB...), coverage or power."""
    code = NAVAID_KINDS[n["kind"]]
    if n["kind"].startswith("NDB"):
        return code + _POWER.get(n["power"], "U")
    return code + _COVERAGE.get(n["usage"], "U")


def navaid_frequency(n):
    """VHF in MHz (113.60), NDB in kHz (345 or 345.5), a TACAN by its channel."""
    khz = n["khz"]
    if n["kind"] == "TACAN" and n["channel"]:
        return "CH" + n["channel"].lstrip("0")
    if khz is None or khz <= 0:
        return "CH" + n["channel"].lstrip("0") if n["channel"] else ""
    if khz >= 100000:
        return "%.2f" % (khz / 1000.0)
    text = ("%.1f" % khz).rstrip("0").rstrip(".")
    return text


def navaid_line(n):
    fields = [
        n["ident"],
        arinc_lat(n["lat"]),
        arinc_lon(n["lon"]),
        navaid_frequency(n),
        navaid_class(n),
        n["name"].replace("|", " "),
        variation_text(n["var"]) if n["var"] is not None else "",
    ]
    if n["dme_lat"] is not None and n["dme_lon"] is not None:
        fields += [arinc_lat(n["dme_lat"]), arinc_lon(n["dme_lon"])]
    return "|".join(fields)


# ---------------------------------------------------------------------------
# Magnetic variation at a place
# ---------------------------------------------------------------------------


class VariationModel:
    """Variation (East positive) interpolated from the recorded variation of the
    nearest navaids, inverse-distance weighted."""

    def __init__(self, navaids):
        self.grid = PointGrid()
        for n in navaids:
            if n["var"] is not None:
                self.grid.add(n["lat"], n["lon"], n["var"])

    def at(self, lat, lon):
        for radius in (150, 400, 1000, 3000, 11000):
            near = self.grid.within(lat, lon, radius)
            if len(near) >= 3 or radius == 11000:
                break
        near = near[:4]
        if not near:
            return 0.0
        if near[0][0] < 0.5:
            return near[0][3]
        # weights on unit vectors, so that values either side of 180 do not cancel
        sx = sy = 0.0
        for d, _, _, var in near:
            w = 1.0 / (d * d)
            sx += w * math.cos(math.radians(var))
            sy += w * math.sin(math.radians(var))
        return math.degrees(math.atan2(sy, sx))


# ---------------------------------------------------------------------------
# Runways
# ---------------------------------------------------------------------------

_COMPASS = {"N": 36, "NNE": 2, "NE": 5, "ENE": 7, "E": 9, "ESE": 11, "SE": 14,
            "SSE": 16, "S": 18, "SSW": 20, "SW": 23, "WSW": 25, "W": 27,
            "WNW": 29, "NW": 32, "NNW": 34}


def parse_designator(ident):
    """'9' -> ('09', '', False); '27L' -> ('27', 'L', False); '16T' -> ('16', '', True).

    Returns None for helipads, water, glider and other lettered strips, and for
    texts that hold no runway number."""
    s = ident.strip().upper()
    m = re.fullmatch(r"0?([1-9]|[12][0-9]|3[0-6])([LRC]?)(T?)", s)
    if m:
        return "%02d" % int(m.group(1)), m.group(2), bool(m.group(3))
    return None


def designator_hint(ident):
    """A magnetic course hinted by a compass word (NE) or a 3-digit bearing (071)."""
    s = ident.strip().upper()
    if s in _COMPASS:
        return _COMPASS[s] * 10.0
    if re.fullmatch(r"[0-3][0-9][0-9]", s) and int(s) <= 360:
        return float(int(s))
    return None


def reciprocal(number, side):
    n = int(number) + 18
    if n > 36:
        n -= 36
    return "%02d" % n, {"L": "R", "R": "L", "C": "C"}.get(side, "")


def designator_from_course(mag_deg):
    n = int(round((mag_deg % 360.0) / 10.0))
    return "%02d" % (36 if n == 0 else n)


# Surface words of the source (codes and free text) to the surface words of the
# aerodrome file.  Condition suffixes (-G good, -F fair, -P poor, -E excellent)
# and treatments are dropped.
_SURFACE_TOKENS = {
    "ASP": "ASPHALT", "ASPH": "ASPHALT", "ASPHALT": "ASPHALT", "TAR": "ASPHALT",
    "CON": "CONCRETE", "CONC": "CONCRETE", "CONCRETE": "CONCRETE", "CEMENT": "CONCRETE",
    "GRS": "GRASS", "GRASS": "GRASS", "GRAS": "GRASS", "G": "GRASS", "SOD": "GRASS",
    "TURF": "TURF", "GVL": "GRAVEL", "GRVL": "GRAVEL", "GRAVEL": "GRAVEL",
    "GRE": "GRADED EARTH", "EARTH": "DIRT", "DIRT": "DIRT", "SOIL": "DIRT",
    "BIT": "BITUMEN", "BITUM": "BITUMEN", "BITUMEN": "BITUMEN",
    "BITUMINOUS": "BITUMINOUS", "PEM": "PEM", "CLA": "CLAY", "CLAY": "CLAY",
    "PER": "PERMANENT", "COM": "COMPOSITE HARD", "COP": "COMPOSITE HARD",
    "SAN": "SAND", "SAND": "SAND", "GRV": "GRAVEL", "CEM": "CONCRETE",
    "ASFALT": "ASPHALT", "ASHPHALT": "ASPHALT", "MAC": "MACADAM", "MACADAM": "MACADAM",
    "LAT": "LATERITE", "LATERITE": "LATERITE", "COR": "CORAL", "CORAL": "CORAL",
    "PSP": "MATS", "MATS": "MATS", "MET": "METAL", "METAL": "METAL",
    "WAT": "WATER", "WATER": "WATER", "SNO": "SNOW", "SNOW": "SNOW", "ICE": "ICE",
    "UNK": "UNKNOWN", "U": "UNKNOWN", "X": "UNKNOWN", "N": "UNKNOWN",
    "B": "UNKNOWN", "S": "UNKNOWN", "L": "UNKNOWN", "UNKNOWN": "UNKNOWN",
    "PAVED": "OTHER HARD SFC", "HARD": "OTHER HARD SFC", "SEALED": "SEAL COAT",
    "C": "CONCRETE", "A": "ASPHALT", "T": "TURF", "D": "DIRT",
}
_SURFACE_NOISE = {"G", "F", "P", "E", "GRVD", "TRTD", "TREATED", "GROOVED"}
# two-word surfaces the aerodrome file knows as one text
_SURFACE_PAIRS = {
    ("ASPHALT", "CONCRETE"): "ASPHALT / CONCRETE",
    ("CONCRETE", "ASPHALT"): "CONCRETE / ASPHALT",
    ("ASPHALT", "GRAVEL"): "ASPHALT / GRAVEL",
    ("ASPHALT", "TURF"): "ASPHALT / TURF",
    ("CONCRETE", "TURF"): "CONCRETE / TURF",
    ("TURF", "GRAVEL"): "TURF / GRAVEL",
    ("TURF", "DIRT"): "TURF / DIRT",
    ("GRAVEL", "TURF"): "GRAVEL / TURF",
    ("GRAVEL", "DIRT"): "GRAVEL / DIRT",
    ("LATERITE", "BITUMEN"): "LATERITE / BITUMEN",
    ("TURF", "GRASS"): "TURF",
    ("GRASS", "TURF"): "TURF",
}
PAVED_SURFACES = {
    "ASPHALT", "CONCRETE", "ASPHALT / CONCRETE", "CONCRETE / ASPHALT", "BITUMEN",
    "BITUMINOUS", "PEM", "TARMAC", "MACADAM", "SEAL COAT", "PERMANENT",
    "COMPOSITE HARD", "OTHER HARD SFC",
}


def surface_word(raw):
    """The surface text of a runway line, in capitals (empty when not given)."""
    text = ascii_upper(raw).strip()
    if not text:
        return ""
    tokens = [t for t in re.split(r"[\s/\-,+]+", text) if t]
    kept = [t for t in tokens if t not in _SURFACE_NOISE] or tokens
    words = []
    for tok in kept:
        word = _SURFACE_TOKENS.get(tok)
        if word is not None and word not in words:
            words.append(word)
    if words and (kept[0] in _SURFACE_TOKENS or len(words) == len(kept)):
        if len(words) > 1 and "UNKNOWN" in words:
            words.remove("UNKNOWN")
        if len(words) == 1:
            return words[0]
        return _SURFACE_PAIRS.get(tuple(words[:2]), " / ".join(words[:2]))
    # free text the table does not know (CRUSHED ROCK): kept when it reads as words
    plain = [w for w in re.split(r"[^A-Z]+", text) if w]
    if plain and len(plain) <= 3 and all(len(w) >= 4 for w in plain) \
            and "ILS" not in "".join(plain) and "DELETE" not in plain:
        return " ".join(plain)
    return "UNKNOWN"


def pcn_text(icao, designator, surface, length_m, tier):
    """ICAO pavement classification, two-digit number: 80/F/B/W/T; empty when unpaved."""
    if surface not in PAVED_SURFACES or length_m < 600:
        return ""
    tier_bonus = {"major": 18, "large": 10, "regional": 4}.get(tier, 0)
    jitter = stable_int(icao, designator, "pcn") % 17 - 8
    number = int(10 + length_m / 70.0 + tier_bonus + jitter)
    number = max(10, min(99, number))
    kind = "R" if surface.startswith("CONCRETE") else "F"
    subgrade = stable_pick("AABBBBCCD", icao, "subgrade")  # one subgrade per aerodrome
    if length_m >= 2400 or tier == "major":
        tyre = "W"
    elif length_m >= 1500:
        tyre = stable_pick("WX", icao, designator, "tyre")
    else:
        tyre = stable_pick("XY", icao, designator, "tyre")
    evaluation = "T" if tier in ("major", "large", "regional") or stable_fraction(icao, "eval") < 0.5 else "U"
    return "%d/%s/%s/%s/%s" % (number, kind, subgrade, tyre, evaluation)


def build_runways(ap, rows, var_deg, true_north):
    """One dict per runway direction (threshold), sorted by designator.

    Each direction: designator (09L), number, side, threshold lat/lon, end
    lat/lon (the runway end behind a displaced threshold), true and magnetic
    bearing, length and width in metres, displaced threshold in feet, surface,
    pairing key, and whether the data came from the source or was placed."""
    icao = ap["icao"]
    best = {}
    for r in rows:
        le_id, he_id = r["le_ident"], r["he_ident"]
        if le_id.strip().upper().startswith("H") or he_id.strip().upper().startswith("H"):
            continue  # helipads, helicopter lanes
        length_ft = _float(r["length_ft"])
        le_lat, le_lon = _float(r["le_latitude_deg"]), _float(r["le_longitude_deg"])
        he_lat, he_lon = _float(r["he_latitude_deg"]), _float(r["he_longitude_deg"])
        have_ends = None not in (le_lat, le_lon, he_lat, he_lon)
        one_end = None
        if not have_ends and None not in (le_lat, le_lon):
            one_end = ("le", le_lat, le_lon)
        elif not have_ends and None not in (he_lat, he_lon):
            one_end = ("he", he_lat, he_lon)
        if have_ends and (le_lat, le_lon) == (he_lat, he_lon):
            have_ends = False
        heading = _float(r["le_heading_degT"])
        if heading is None and _float(r["he_heading_degT"]) is not None:
            heading = (_float(r["he_heading_degT"]) + 180.0) % 360.0
        if have_ends:
            heading = bearing_deg(le_lat, le_lon, he_lat, he_lon)
            if not length_ft:
                length_ft = distance_nm(le_lat, le_lon, he_lat, he_lon) * M_PER_NM / FT_TO_M
        if not length_ft or length_ft < 150:
            continue

        le = parse_designator(le_id)
        if le is None:
            # compass words and 3-digit bearings give a number; an unnamed runway
            # (XX, empty) takes it from its course; lettered special strips
            # (glider G, water W, STOL S...) are left out
            hint = designator_hint(le_id)
            unnamed = le_id.strip().upper() in ("", "XX", "-")
            if hint is None and not (unnamed and heading is not None):
                continue
            mag = hint if hint is not None else heading - (0.0 if true_north else var_deg)
            le = (designator_from_course(mag), "", False)
            if heading is None:
                heading = (hint + (0.0 if true_north else var_deg)) % 360.0
        number, side, true_mark = le
        if heading is None:
            heading = (int(number) * 10.0 + (0.0 if true_north else var_deg)) % 360.0
        # the far end always carries the reciprocal designator (a few source rows
        # pair 14 with 31, or 09 with 27L)
        he = reciprocal(number, side) + (true_mark,)
        key = number + side
        if key in best and best[key]["length_ft"] >= length_ft:
            continue
        best[key] = {
            "le": le, "he": he, "heading": heading, "length_ft": length_ft,
            "width_ft": _float(r["width_ft"]), "surface": surface_word(r["surface"]),
            "closed": r["closed"].strip() == "1",
            "ends": (le_lat, le_lon, he_lat, he_lon) if have_ends else None,
            "one_end": one_end,
            "le_elev": _float(r["le_elevation_ft"]), "he_elev": _float(r["he_elevation_ft"]),
            "le_disp": _float(r["le_displaced_threshold_ft"], 0.0) or 0.0,
            "he_disp": _float(r["he_displaced_threshold_ft"], 0.0) or 0.0,
        }

    runways = list(best.values())
    open_runways = [r for r in runways if not r["closed"]]
    all_closed = bool(runways) and not open_runways
    if open_runways:
        runways = open_runways
    directions = []
    for index, rw in enumerate(sorted(runways, key=lambda r: r["le"][0] + r["le"][1])):
        length_m = int(round(rw["length_ft"] * FT_TO_M))
        width_ft = rw["width_ft"]
        if width_ft and width_ft >= 10:
            width_m, width_real = int(round(width_ft * FT_TO_M)), True
        else:
            width_m = 45 if length_m >= 2400 else 30 if length_m >= 1200 else 23 if length_m >= 700 else 15
            width_real = False
        heading = rw["heading"]
        if rw["ends"]:
            le_lat, le_lon, he_lat, he_lon = rw["ends"]
            placed = False
        elif rw["one_end"]:
            # one end in the source: the other lies at the runway's length
            end, lat, lon = rw["one_end"]
            length = rw["length_ft"] * FT_TO_M
            if end == "le":
                le_lat, le_lon = lat, lon
                he_lat, he_lon = destination(lat, lon, heading, length)
            else:
                he_lat, he_lon = lat, lon
                le_lat, le_lon = destination(lat, lon, heading + 180.0, length)
            placed = True
        else:
            # no end positions in the source: the runway is laid through the
            # reference point, parallel runways 300 m apart
            side = rw["le"][1]
            offset = {"L": -300.0, "R": 300.0}.get(side, 0.0)
            clat, clon = ap["lat"], ap["lon"]
            if offset:
                clat, clon = destination(clat, clon, heading + 90.0, offset)
            half = rw["length_ft"] * FT_TO_M / 2.0
            le_lat, le_lon = destination(clat, clon, heading + 180.0, half)
            he_lat, he_lon = destination(clat, clon, heading, half)
            placed = True
        pair = "P%d" % index
        for end in ("le", "he"):
            number, side, _ = rw[end]
            if end == "le":
                elat, elon, course, disp = le_lat, le_lon, heading, rw["le_disp"]
            else:
                elat, elon, course, disp = he_lat, he_lon, (heading + 180.0) % 360.0, rw["he_disp"]
            disp = disp if 0 < disp < rw["length_ft"] * 0.6 else 0.0
            tlat, tlon = (destination(elat, elon, course, disp * FT_TO_M) if disp else (elat, elon))
            mag = course if true_north else (course - var_deg) % 360.0
            directions.append({
                "designator": number + side, "number": number, "side": side,
                "thr_lat": tlat, "thr_lon": tlon, "end_lat": elat, "end_lon": elon,
                "course_true": course, "course_mag": mag,
                "length_m": length_m, "length_ft": rw["length_ft"], "width_m": width_m,
                "width_real": width_real, "displaced_ft": int(round(disp)),
                "surface": rw["surface"], "pair": pair, "placed": placed,
                "elev": rw[end + "_elev"],
            })
    directions.sort(key=lambda d: (d["number"], d["side"]))
    # two directions may carry the same designator in poor source rows: keep one
    seen, unique = set(), []
    for d in directions:
        if d["designator"] not in seen:
            seen.add(d["designator"])
            unique.append(d)
    return unique[:20], all_closed


def bearing_text(mag_deg):
    value = int(round(mag_deg)) % 360
    return "%03d" % (360 if value == 0 else value)


# ---------------------------------------------------------------------------
# Aerodrome record
# ---------------------------------------------------------------------------

_MILITARY_WORDS = ("AIR BASE", "AIR FORCE", "AIRBASE", "NAVAL AIR", "ARMY AIR",
                   "MILITARY", "MARINE CORPS", "AIR STATION", "BASE AEREA",
                   "JOINT BASE", "AIR NATIONAL GUARD")
_MILITARY_TOKENS = {"AFB", "AB", "NAS", "AAF", "MCAS", "RAF", "ANGB", "NAF", "JRB", "AFS"}
_PRIVATE_WORDS = ("PRIVATE", "RANCH", "ESTANCIA", "FAZENDA", "HACIENDA", " FARM")


def aerodrome_type(ap, runways_all_closed, tier, has_frequencies):
    name = clean_name(ap["name"])
    tokens = set(name.split(" "))
    if runways_all_closed:
        return "A"
    if any(w in name for w in _MILITARY_WORDS) or tokens & _MILITARY_TOKENS:
        if "JOINT" in name:
            return "J"
        return "B" if ap["iata"] and tier != "none" else "M"
    if any(w in " " + name for w in _PRIVATE_WORDS):
        return "P"
    if ap["iata"] or tier != "none" or has_frequencies:
        return "C"
    return "U"


ZONE_EAST = "ABCDEFGHIKLM"   # UTC+1 .. +12 (no J)
ZONE_WEST = "NOPQRSTUVWXY"   # UTC-1 .. -12


def zone_field(offset_hours):
    """Time-zone letter and minutes: +1 -> A00, +5.5 -> E30, -3.5 -> P30, 0 -> Z00.

    +13 and +14 have no letter: they are written as -11 and -10, which give the
    same clock time (the date shown is then a day early)."""
    if offset_hours > 12.75:
        offset_hours -= 24.0
    hours_part = int(abs(offset_hours))
    fraction = round(abs(offset_hours) - hours_part, 2)
    if fraction in (0.3, 0.45):
        minutes = int(round(fraction * 100))  # a few source rows write 5:45 as 5.45
    else:
        minutes = int(round(fraction * 60 / 15.0)) * 15
    minutes_total = hours_part * 60 + minutes
    hours, minutes = divmod(minutes_total, 60)
    hours = min(hours, 12)
    if hours == 0:
        letter = "Z"
    elif offset_hours > 0:
        letter = ZONE_EAST[hours - 1]
    else:
        letter = ZONE_WEST[hours - 1]
    return "%s%02d" % (letter, minutes)


def route_tier(count):
    if count >= 200:
        return "major"
    if count >= 50:
        return "large"
    if count >= 5:
        return "regional"
    if count >= 1:
        return "minor"
    return "none"


# OurAirports service types -> the three-letter communication types of the file
COMM_TYPES = {
    "ATIS": "ATI", "D-ATIS": "ATI", "CLD": "CLD", "CLNC": "CLD", "DEL": "CLD",
    "GND": "GND", "TWR": "TWR", "APP": "APP", "ARR": "ARR", "DEP": "DEP",
    "CNTR": "ACC", "ACC": "ACC", "CTR": "ACC", "RDR": "RDR", "GCA": "RDR",
    "DIR": "DIR", "CTAF": "CTF", "ATF": "CTF", "MF": "CTF", "UNIC": "UNI",
    "UNICOM": "UNI", "RDO": "RDO", "RADIO": "RDO", "A/G": "RDO", "AFIS": "INF",
    "INFO": "INF", "FIS": "INF", "AAS": "INF", "A/D": "TWR", "AWOS": "AWO",
    "ASOS": "ASO", "AWIB": "AWI", "FSS": "FSS", "RCO": "RFS", "OPS": "OPS",
    "PTD": "OPS", "POST": "OPS", "RMP": "RMP", "RAMP": "RMP", "TCA": "TCA",
    "TMA": "TMA", "PMSV": "MIL", "A/A": "AIR", "EMR": "EMR", "GTE": "GTE",
}
COMM_ORDER = ["ATI", "AWO", "ASO", "AWI", "CLD", "GND", "RMP", "TWR", "CTF", "UNI",
              "INF", "RDO", "AIR", "APP", "ARR", "DEP", "DIR", "RDR", "TCA", "TMA",
              "ACC", "FSS", "RFS", "OPS", "GTE", "MIL", "EMR"]


def frequency_entries(icao, rows, tier):
    entries = []
    seen = set()
    for r in rows:
        code = COMM_TYPES.get(r["type"].strip().upper())
        mhz = _float(r["frequency_mhz"])
        if code is None or mhz is None or not (118.0 <= mhz <= 137.0):
            continue
        text = "%s %s" % (code, format_frequency(mhz))
        if text in seen:
            continue
        seen.add(text)
        entries.append((COMM_ORDER.index(code), mhz, code, text))
    entries.sort()
    out = []
    for _, mhz, code, text in entries:
        h24 = False
        if tier == "major":
            h24 = True
        elif tier == "large":
            h24 = code in ("ATI", "TWR", "APP", "GND", "DEP")
        elif tier == "regional":
            h24 = code in ("ATI", "TWR", "APP") and stable_fraction(icao, "h24") < 0.3
        out.append(text + ("H" if h24 else ""))
    return out


ILS_FREQUENCIES = ["%.2f" % (tenth / 10.0 + half)
                   for tenth in range(1081, 1120, 2) for half in (0.0, 0.05)]  # 108.10..111.95


def runway_code(designator):
    """Three characters of an approach identifier: 09L, or 27- for runway 27."""
    return designator if len(designator) == 3 else designator + "-"


def synthesise_ils(icao, tier, ap_type, directions):
    """ILS per runway direction: {designator: (class, is_loc_only)}."""
    result = {}
    by_pair = collections.defaultdict(list)
    for d in directions:
        by_pair[d["pair"]].append(d)
    pairs = sorted(by_pair.values(), key=lambda ds: -ds[0]["length_m"])
    for rank, ends in enumerate(pairs):
        length = ends[0]["length_m"]
        if ends[0]["surface"] not in PAVED_SURFACES or length < 1500:
            continue
        for d in ends:
            f = stable_fraction(icao, d["designator"], "ils")
            if tier == "major":
                has = length >= 2400 or f < 0.5
            elif tier == "large":
                has = (rank == 0 and (f < 0.9)) or (length >= 2400 and f < 0.4)
            elif tier == "regional":
                has = rank == 0 and length >= 1800 and (f < 0.55)
            elif tier == "minor":
                has = rank == 0 and length >= 1800 and f < 0.35
            elif ap_type in ("M", "B", "J"):
                has = rank == 0 and length >= 2400 and f < 0.4
            else:
                has = rank == 0 and length >= 2000 and f < 0.04
            if has:
                c = stable_fraction(icao, d["designator"], "cat")
                if tier == "major":
                    cls = "ILSC3" if rank <= 1 and c < 0.75 else "ILSC2" if c < 0.85 else "ILSC1"
                elif tier == "large":
                    cls = "ILSC3" if rank == 0 and c < 0.2 else "ILSC2" if c < 0.4 else "ILSC1"
                else:
                    cls = "ILSC2" if c < 0.05 else "ILSC1"
                result[d["designator"]] = (cls, False)
            elif tier in ("regional", "minor", "large") and length >= 1800 and f > 0.93:
                result[d["designator"]] = ("", True)  # localizer without glide path
    return result


def ils_identifier(icao, designator):
    letters = "ABCDEFGHJKLMNOPRSTUVWXYZ"
    for attempt in range(20):
        v = stable_int(icao, designator, "ident", attempt)
        ident = "I" + "".join(letters[(v >> (5 * k)) % len(letters)] for k in range(3))
        if "ILS" not in ident:
            return ident
    return "IXXX"


_CONSONANTS = "BDFGKLMNPRSTVZ"
_VOWELS = "AEIOU"


def fix_name(*parts):
    """A pronounceable five-letter waypoint name, fixed by the texts given."""
    v = stable_int(*parts)
    out = []
    for k in range(5):
        pool = _CONSONANTS if k % 2 == 0 else _VOWELS
        out.append(pool[v % len(pool)])
        v //= len(pool)
    return "".join(out)


def procedure_names(icao, kind, count, navaid_idents):
    """SID or STAR names: a fix or navaid name, a revision digit, a letter."""
    names = []
    bases = list(navaid_idents)
    k = 0
    while len(names) < count and k < count * 4:
        if bases and stable_fraction(icao, kind, "base", k) < 0.45:
            base = bases[stable_int(icao, kind, "nav", k) % len(bases)][:4]
        else:
            base = fix_name(icao, kind, "fix", k)[:4]
        digit = 1 + stable_int(icao, kind, "rev", k) % 9
        letter = stable_pick("ABCDEFGHJKLMNPRSTUVWXYZ", icao, kind, "let", k)
        name = "%s%d%s" % (base, digit, letter)
        if name not in names:
            names.append(name)
        k += 1
    return sorted(names)


def area_code(icao):
    first = icao[0]
    if icao[:2] in ("PA", "PF", "PO", "PP", "PH") or first == "K":
        return "USA"
    return {"C": "CAN", "M": "LAM", "S": "SAM", "T": "LAM", "E": "EUR", "L": "EUR",
            "B": "EUR", "U": "EEU", "O": "MES", "V": "MES", "F": "AFR", "D": "AFR",
            "G": "AFR", "H": "AFR", "Y": "SPA", "N": "SPA", "A": "SPA"}.get(first, "PAC")


def msa_record(icao, centre, centre_kind, sectors, true_north, serial, cycle):
    """One MSA record of 132 columns (column c is character c)."""
    cols = [" "] * 132

    def put(col, text):
        for i, ch in enumerate(text):
            cols[col - 1 + i] = ch

    put(1, "S")
    put(2, area_code(icao))
    put(5, "P")
    put(7, icao)
    put(11, icao[:2])
    put(13, "S")
    put(14, centre.ljust(5)[:5])
    put(19, icao[:2])
    put(21, {"VHF": "D ", "NDB": "DB", "ARP": "PA"}[centre_kind])
    put(39, "0")
    for k, (b_from, b_to, alt_ft, radius) in enumerate(sectors[:7]):
        p = 43 + 11 * k
        put(p, "%03d%03d%03d%02d" % (b_from, b_to, int(math.ceil(alt_ft / 100.0)), radius))
    put(120, "T" if true_north else "M")
    put(124, "%05d" % (serial % 100000))
    put(129, cycle)
    return "".join(cols)


def msa_sectors(icao, centre_id, clat, clon, elev_ft, var_deg, true_north, obstacles):
    """Sectors (from, to, altitude ft, radius NM) over the highest known points
    within 25 NM: aerodrome, runway-end and navaid elevations stand in for terrain."""
    ref = 0.0 if true_north else var_deg
    offset = stable_pick([0, 0, 0, 30, 45, 60, 90, 120, 135, 150], icao, centre_id, "msa")
    highest = [float(elev_ft)] * 4
    for d, plat, plon, pelev in obstacles.within(clat, clon, 25.0):
        if d < 0.05:
            b_in = 0.0
        else:
            b_in = (bearing_deg(clat, clon, plat, plon) + 180.0 - ref) % 360.0
        k = int(((b_in - offset) % 360.0) // 90.0)
        highest[k] = max(highest[k], pelev)
    alts = []
    for k in range(4):
        margin = 2000.0 if highest[k] - elev_ft > 2500 else 1000.0
        allowance = 300 + (stable_int(icao, centre_id, "obst", k) % 10) * 100
        alt = math.ceil((highest[k] + margin + allowance) / 100.0) * 100
        alts.append(max(alt, math.ceil((elev_ft + 1500) / 100.0) * 100))
    spread = max(alts) - min(alts)
    if spread <= 300:
        return [(0, 360, max(alts), 25)]
    bounds = [(offset + 90 * k) % 360 for k in range(4)]
    sectors = [[bounds[k], bounds[(k + 1) % 4], alts[k]] for k in range(4)]
    merged = []
    for s in sectors:
        if merged and merged[-1][2] == s[2]:
            merged[-1][1] = s[1]
        else:
            merged.append(list(s))
    if len(merged) > 1 and merged[0][2] == merged[-1][2]:
        merged[0][0] = merged[-1][0]
        merged.pop()
    out = []
    for b_from, b_to, alt in merged:
        out.append((b_from, 360 if b_to == 0 else b_to, alt, 25))
    return out


class Builder:
    def __init__(self, sources, cycle):
        self.cycle = cycle
        self.airports = sources["airports"]
        self.routes = sources["routes"]
        self.navaids = build_navaids(sources["navaids"])
        self.variation = VariationModel(self.navaids)
        self.runway_rows = collections.defaultdict(list)
        for r in sources["runways"]:
            self.runway_rows[r["airport_ident"].strip().upper()].append(r)
        self.freq_rows = collections.defaultdict(list)
        for r in sources["frequencies"]:
            self.freq_rows[r["airport_ident"].strip().upper()].append(r)
        self.navaid_grid = PointGrid()
        self.navaids_by_airport = collections.defaultdict(list)
        for n in self.navaids:
            self.navaid_grid.add(n["lat"], n["lon"], n)
            if n["airport"]:
                self.navaids_by_airport[n["airport"]].append(n)
        # known elevations that stand in for terrain in the MSA sectors
        self.obstacles = PointGrid()
        for ap in self.airports.values():
            self.obstacles.add(ap["lat"], ap["lon"], float(ap["elev"]))
        for n in self.navaids:
            if n["elev"] is not None:
                self.obstacles.add(n["lat"], n["lon"], n["elev"])
        for r in sources["runways"]:
            for end in ("le", "he"):
                lat, lon = _float(r[end + "_latitude_deg"]), _float(r[end + "_longitude_deg"])
                elev = _float(r[end + "_elevation_ft"])
                if None not in (lat, lon, elev):
                    self.obstacles.add(lat, lon, elev)
        self.stats = collections.Counter()
        self.facts = {}  # per written record, what the status file is chosen from

    # -- navaids around an aerodrome -------------------------------------
    def main_navaid(self, ap):
        own = [n for n in self.navaids_by_airport.get(ap["icao"], [])
               if distance_nm(ap["lat"], ap["lon"], n["lat"], n["lon"]) < 15]
        near = [t[3] for t in self.navaid_grid.within(ap["lat"], ap["lon"], 8.0)]
        for pool in (own, near):
            vhf = [n for n in pool if n["kind"] in VHF_TYPES]
            if vhf:
                return vhf[0]
        for pool in (own, [t[3] for t in self.navaid_grid.within(ap["lat"], ap["lon"], 5.0)]):
            ndb = [n for n in pool if n["kind"].startswith("NDB")]
            if ndb:
                return ndb[0]
        return None

    def build_record(self, ap):
        icao = ap["icao"]
        rows = self.runway_rows.get(icao)
        if not rows:
            return None
        var = self.variation.at(ap["lat"], ap["lon"])
        # true-north aerodromes mark their runway designators with T in the source
        marks = [parse_designator(r["le_ident"]) for r in rows]
        marks = [m for m in marks if m]
        true_north = bool(marks) and all(m[2] for m in marks)
        directions, all_closed = build_runways(ap, rows, var, true_north)
        if not directions:
            return None
        routes = self.routes.get(ap["id"], 0)
        tier = route_tier(routes)
        freqs = frequency_entries(icao, self.freq_rows.get(icao, []), tier)
        ap_type = aerodrome_type(ap, all_closed, tier, bool(freqs))
        longest_ft = int(round(max(d["length_ft"] for d in directions)))
        main_nav = self.main_navaid(ap)
        if ap_type == "A":
            main_nav = None

        # ILS, approaches, procedures, MSA (synthetic)
        ils = {} if ap_type == "A" else synthesise_ils(icao, tier, ap_type, directions)
        paved_long = any(d["surface"] in PAVED_SURFACES and d["length_m"] >= 1200 for d in directions)
        instrument = ap_type != "A" and (bool(ils) or (paved_long and (
            tier != "none" or ap_type in ("M", "B", "J")
            or stable_fraction(icao, "ifr") < 0.3)))
        near_vhf = [t for t in self.navaid_grid.within(ap["lat"], ap["lon"], 12.0)
                    if t[3]["kind"] in VHF_TYPES]
        near_ndb = [t for t in self.navaid_grid.within(ap["lat"], ap["lon"], 8.0)
                    if t[3]["kind"].startswith("NDB")]
        approaches = []
        if instrument:
            for d in directions:
                if d["surface"] not in PAVED_SURFACES and d["designator"] not in ils:
                    continue
                code = runway_code(d["designator"])
                kind = ils.get(d["designator"])
                f = lambda what: stable_fraction(icao, d["designator"], what)
                if kind and not kind[1]:
                    approaches.append("I" + code)
                if kind and kind[1]:
                    approaches.append("L" + code)
                if d["length_m"] >= 1000 and (tier != "none" or f("rnav") < 0.7):
                    approaches.append("R" + code)
                    if tier == "major" and f("rnav2") < 0.5:
                        approaches.append("R" + code + "Z")
                if near_vhf and f("vor") < 0.4:
                    vkind = near_vhf[0][3]["kind"]
                    approaches.append(("V" if vkind == "VOR" else "D") + code)
                if near_ndb and f("ndb") < 0.25:
                    approaches.append("N" + code)
                if tier == "major" and f("rnp") < 0.12:
                    approaches.append("H" + code)
                if tier == "major" and f("gls") < 0.06:
                    approaches.append("J" + code)
            approaches = sorted(set(approaches))
        sid_count = star_count = 0
        if approaches:
            span = {"major": (10, 24), "large": (5, 14), "regional": (2, 8), "minor": (0, 3)}.get(tier)
            if span and (tier in ("major", "large") or stable_fraction(icao, "procs") < 0.7):
                lo, hi = span
                sid_count = lo + stable_int(icao, "sidn") % (hi - lo + 1)
                star_count = lo + stable_int(icao, "starn") % (hi - lo + 1)
        far_navs = []
        if sid_count or star_count:
            for t in self.navaid_grid.within(ap["lat"], ap["lon"], 120.0):
                n = t[3]
                if t[0] > 15 and n["kind"] in VHF_TYPES + ("NDB",) and n["ident"] not in far_navs \
                        and len(n["ident"]) >= 3:
                    far_navs.append(n["ident"])
            far_navs = far_navs[:12]
        sids = procedure_names(icao, "SID", sid_count, far_navs)
        stars = procedure_names(icao, "STAR", star_count, far_navs)

        msa_lines = []
        if approaches:
            centres = []
            if main_nav is not None and len(main_nav["ident"]) <= 5:
                kind = "VHF" if main_nav["kind"] in VHF_TYPES else "NDB"
                centres.append((main_nav["ident"], kind, main_nav["lat"], main_nav["lon"]))
            if not centres or (tier == "major" and stable_fraction(icao, "msa2") < 0.6):
                centres.append((icao, "ARP", ap["lat"], ap["lon"]))
            for serial, (cid, ckind, clat, clon) in enumerate(centres):
                sectors = msa_sectors(icao, cid, clat, clon, ap["elev"], var, true_north, self.obstacles)
                msa_lines.append("msa" + msa_record(icao, cid, ckind, sectors, true_north,
                                                    stable_int(icao, "rec") + serial, self.cycle))

        # record weight: number of source lines the aerodrome took (estimated)
        weight = None
        if approaches or ils:
            weight = (3 + 2 * len(directions) + 3 * len(ils) + len(msa_lines) + len(freqs)
                      + sum(12 + stable_int(icao, a) % 14 for a in approaches)
                      + sum(18 + stable_int(icao, s) % 40 for s in sids)
                      + sum(14 + stable_int(icao, s) % 30 for s in stars))
            weight = min(weight, 9999)

        # -- the lines -------------------------------------------------
        offset = ap["tz"] if ap["tz"] is not None else round(ap["lon"] / 15.0)
        dst = "Y" if ap["dst"] in ("E", "A", "S", "O", "Z") else "N"
        ho = ap_type + zone_field(offset) + dst
        li = "li" + icao
        if weight is not None:
            li += str(weight)
        iata = ap["iata"] or self.airports.get(SHARED_IATA.get(icao, ""), {}).get("iata", "")
        if iata:
            li += "ia" + iata
        li += "cy" + self.cycle
        li += "no" + aerodrome_name(ap["name"], ap["city"], icao in ACCENTED_NAMES) + "@"
        li += variation_text(var, true_north)
        li += "al%d'" % ap["elev"]
        li += "ho" + ho
        li += "lr%d" % longest_ft
        if main_nav is not None:
            li += "na" + main_nav["ident"]
        li += "po" + arinc_position(ap["lat"], ap["lon"])
        lines = [li]

        for d in directions:
            cls = ils.get(d["designator"], ("", False))[0]
            pcn = pcn_text(icao, d["designator"], d["surface"], d["length_m"], tier)
            lines.append("RW%s %dX%d%spo%s[%s%s]sd%drevt%spcn%s" % (
                d["designator"], d["length_m"], d["width_m"], cls,
                arinc_position(d["thr_lat"], d["thr_lon"]),
                bearing_text(d["course_mag"]), DEGREE_SIGN, d["displaced_ft"],
                d["surface"], pcn))
            self.stats["runway directions"] += 1
            if d["placed"]:
                self.stats["runway directions placed through the reference point"] += 1
            if not d["width_real"]:
                self.stats["runway widths assumed"] += 1
        used = set()
        for d in directions:
            kind = ils.get(d["designator"])
            if not kind:
                continue
            choices = [f for f in ILS_FREQUENCIES if f not in used]
            freq = stable_pick(choices, icao, d["designator"], "freq")
            used.add(freq)
            gp = "" if kind[1] else stable_pick(["3.00"] * 18 + ["3.20", "3.50"], icao, d["designator"], "gp")
            lines.append("[ils RW%s|%s|%s|%s|%s" % (
                d["designator"], ils_identifier(icao, d["designator"]),
                bearing_text(d["course_mag"]), gp, freq))
        if freqs:
            lines.append("co" + "".join(e + "|" for e in freqs))
        if approaches:
            lines.append("ap" + "".join(a + "|" for a in approaches))
        if sids:
            lines.append("si" + "".join(s + "|" for s in sids))
        if stars:
            lines.append("st" + "".join(s + "|" for s in stars))
        lines.extend(msa_lines)

        paved = [d["length_m"] for d in directions if d["surface"] in PAVED_SURFACES]
        self.facts[icao] = {"icao": icao, "iata": ap["iata"], "type": ap_type, "tier": tier,
                            "paved_m": max(paved, default=0), "elev": ap["elev"],
                            "lat": ap["lat"], "lon": ap["lon"]}
        self.stats["records"] += 1
        self.stats["type " + ap_type] += 1
        self.stats["ILS lines"] += len(ils)
        self.stats["records with MSA"] += bool(msa_lines)
        self.stats["records with frequencies"] += bool(freqs)
        self.stats["records with a main navaid"] += main_nav is not None
        if true_north:
            self.stats["true-north records"] += 1
        return lines


# ---------------------------------------------------------------------------
# Checks of the written layout
# ---------------------------------------------------------------------------

LI_LINE = re.compile(
    r"li(?P<icao>[A-Z0-9]{4})(?P<weight>\d*)(?:ia(?P<iata>[A-Z]{3}))?cy(?P<cycle>\d{4})"
    r"no(?P<name>[A-Z0-9 \-/.()\u00c0-\u00d6\u00d8-\u00de]+)@(?P<var>\d+\.\d\u00b0[EWT])al(?P<elev>-?\d+)'"
    r"ho(?P<ho>[CMBJPAU ][A-IK-Z]\d\d[YN])lr(?P<lr>\d+)(?:na(?P<na>[A-Z0-9]{1,5}))?"
    r"po(?P<pos>[NS]\d{8}[EW]\d{9})$")
RW_LINE = re.compile(
    r"RW(?P<des>\d\d[LRC]?) (?P<len>\d+)X(?P<wid>\d+)(?P<cls>ILSC[123])?"
    r"po(?P<pos>[NS]\d{8}[EW]\d{9})\[(?P<brg>\d{3})\u00b0\]sd(?P<sd>\d+)"
    r"revt(?P<surface>[A-Z /\-]*)pcn(?P<pcn>(\d\d/[RF]/[A-D]/[WXYZ]/[TU])?)$")
ILS_LINE = re.compile(r"\[ils RW\d\d[LRC]?\|I[A-Z]{3}\|\d{3}\|(\d\.\d\d)?\|1\d\d\.\d\d$")
LIST_LINE = re.compile(r"(co|ap|si|st)([A-Z0-9 ./\-]+\|)+$")
LINE_TAGS = ("li", "RW", "[ils ", "co", "ap", "si", "st", "msa")


def check_record(lines):
    """Problems of one record as the readers would meet them (empty list: none)."""
    problems = []
    text = "\r\n".join(lines) + "\r\n"
    if not LI_LINE.match(lines[0]):
        problems.append("li line layout: " + lines[0])
    order = []
    for line in lines[1:]:
        tag = next((t for t in LINE_TAGS if line.startswith(t)), None)
        if tag is None or tag == "li":
            problems.append("line without a known tag: " + line[:40])
            continue
        order.append(tag)
        if "li" in line or "ia" in line:
            problems.append("'li' or 'ia' inside a record line: " + line[:40])
        if tag == "RW" and not RW_LINE.match(line):
            problems.append("runway line layout: " + line)
        if tag == "[ils " and not ILS_LINE.match(line):
            problems.append("ILS line layout: " + line)
        if tag in ("co", "ap", "si", "st") and not LIST_LINE.match(line):
            problems.append("list line layout: " + line[:60])
        if tag == "msa" and (len(line) != 135 or line[122] not in "MT"):
            problems.append("msa line layout: " + line[:40])
    rank = {t: i for i, t in enumerate(["RW", "[ils ", "co", "ap", "si", "st", "msa"])}
    if [rank[t] for t in order] != sorted(rank[t] for t in order):
        problems.append("line kinds out of order: " + " ".join(order))
    # the readers take these tags at their first place in the record text
    for tag in ("co", "ap", "si", "st", "msa"):
        pos = text.find(tag)
        if pos > 0 and text[pos - 2:pos] != "\r\n":
            problems.append("tag %r first met inside another field" % tag)
    for tag in ("ho", "lr", "na", "no", "al", "cy"):
        pos = text.find(tag)
        if pos >= len(lines[0]):
            problems.append("tag %r first met after the li line" % tag)
    if len([l for l in lines if l.startswith("RW")]) > 20:
        problems.append("more than 20 runway lines")
    try:
        text.encode("cp1252")
    except UnicodeEncodeError:
        problems.append("character outside Windows-1252")
    return problems


def header_lines(cycle, count):
    lines = [
        "Fichier terrains ORBELINS - AIRAC " + cycle,
        "JEU D'EXEMPLE MONDE ENTIER - %d TERRAINS" % count,
        "SOURCES: OPENFLIGHTS.ORG (ODBL) - OURAIRPORTS (DOMAINE PUBLIC)",
        "ILS, MSA, PROCEDURES, PCN ET H24 SYNTHETIQUES - NE PAS UTILISER EN VOL",
    ]
    for line in lines:
        assert "li" not in line and "ia" not in line, line
    return lines


# ---------------------------------------------------------------------------
# Output
# ---------------------------------------------------------------------------


def write_text(path, lines, last_line_end=True):
    """Windows-1252, CR LF after every line (but the last when last_line_end is
    false), written whole then renamed."""
    data = "\r\n".join(lines) + ("\r\n" if last_line_end and lines else "")
    data = data.encode("cp1252")
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)
    return len(data)


def previous_cycle(cycle):
    """The cycle before: YYNN - 1, from cycle 01 to the last cycle (13) of the year before."""
    year, number = int(cycle[:2]), int(cycle[2:])
    return "%02d13" % (year - 1) if number == 1 else "%02d%02d" % (year, number - 1)


def write_fms_content(out_dir, cycle, status, icaos):
    """ZQ<cycle>.ini and ZQ<previous cycle>.ini; report lines."""
    europe = [c for c in sorted(icaos) if c[:1] in ("L", "E") or c[:2] in ("DA", "DT", "GM")]
    sections = sample_fms.fms_sections(sample_fms.parse_status(status), europe, stable_fraction)
    report = []
    files = ((cycle, sections, sample_fms.CATEGORIES),
             (previous_cycle(cycle), sample_fms.previous_sections(sections, stable_fraction), sample_fms.previous_order()))
    for code, content, order in files:
        path = os.path.join(out_dir, "ZQ%s.ini" % code)
        size = write_text(path, sample_fms.ini_lines(content, order))
        report.append("%s: %d sections, %d bytes" % (path, len(order), size))
    previous, _, previous_order = files[1]
    decoder = os.path.join(out_dir, "DravikDecodeur")
    os.makedirs(decoder, exist_ok=True)
    for name, keys in sample_fms.FILTER_SETS:
        path = os.path.join(decoder, "%s_%s.Fil" % (name, previous))
        write_text(path, sample_fms.filter_lines(files[1][1], previous_order, keys))
    path = os.path.join(out_dir, "EXIGENCE_SIMU.TXT")
    size = write_text(path, sample_fms.simulator_lines(sections, stable_fraction))
    report.append("%s: %d bytes; %d filter files in %s" % (path, size, len(sample_fms.FILTER_SETS), decoder))
    return report


def generate(source, out_dir, cycle):
    sources = load_sources(source)
    builder = Builder(sources, cycle)
    records = []
    problems = []
    for icao in sorted(builder.airports):
        lines = builder.build_record(builder.airports[icao])
        if lines is None:
            continue
        for p in check_record(lines):
            problems.append("%s: %s" % (icao, p))
        records.append(lines)
    if problems:
        raise SystemExit("layout problems:\n" + "\n".join(problems[:50]))

    os.makedirs(out_dir, exist_ok=True)
    apt_lines = header_lines(cycle, len(records))
    for rec in records:
        apt_lines.extend(rec)
    apt_path = os.path.join(out_dir, "APT%s.txt" % cycle)
    apt_size = write_text(apt_path, apt_lines)

    nav_lines = [navaid_line(n) for n in builder.navaids]
    nav_path = os.path.join(out_dir, "Navaids%s.txt" % cycle)
    nav_size = write_text(nav_path, nav_lines)

    # The other files are drawn from the status lines without IATA field; the file holds most
    # lines with it.
    status = sample_status.status_lines(builder.facts, stable_fraction)
    iata_of = sample_alternates.iata_codes(apt_lines)
    status_path = os.path.join(out_dir, "StatusPPV%s.txt" % cycle)
    status_size = write_text(status_path, sample_status.with_iata_fields(status, iata_of, stable_fraction))

    report = ["%s: %d records, %d bytes" % (apt_path, len(records), apt_size),
              "%s: %d navaids, %d bytes" % (nav_path, len(nav_lines), nav_size),
              "%s: %d aerodromes, %d bytes" % (status_path, len(status), status_size)]
    report += sample_company.write_company_files(out_dir, cycle, status, iata_of)

    facts = [sample_records.record_facts(rec) for rec in records]
    documented = {line[:4] for line in status}
    for category in ("C", "D"):
        minima = sample_minima.minima_lines(facts, documented, category, cycle, stable_fraction)
        path = os.path.join(out_dir, "MINIMA%s-%s-.txt" % (cycle, category))
        size = write_text(path, minima)
        report.append("%s: %d lines, %d bytes" % (path, len(minima) - 1, size))
    egpws = sample_egpws.egpws_lines(facts, documented, stable_fraction)
    egpws_path = os.path.join(out_dir, "EGPWS.csv")
    egpws_size = write_text(egpws_path, egpws, last_line_end=False)
    report.append("%s: %d lines, %d bytes" % (egpws_path, len(egpws) - 1, egpws_size))
    pavement = sample_pavement.pavement_lines()
    pavement_path = os.path.join(out_dir, "ResPistes.csv")
    pavement_size = write_text(pavement_path, pavement)
    report.append("%s: %d lines, %d bytes" % (pavement_path, len(pavement) - 1, pavement_size))
    ssim_report, programme = sample_ssim.write_files(source, out_dir, {f.icao for f in facts}, apt_lines,
                                                     write_text, cycle)
    report += ssim_report
    # A second, synthetic alternates catalogue of the programme's destinations.
    report.append(sample_alternates.write_catalogue(out_dir, cycle, apt_lines, programme, status))
    report += sample_kml.write_files(out_dir, cycle)
    report += sample_reports.write_files(out_dir, cycle, status)
    report += write_fms_content(out_dir, cycle, status, [f.icao for f in facts])
    report += sample_next_cycle.write_files(out_dir, cycle)
    report += sample_facts.write_facts(out_dir, cycle, write_text)
    report += ["  %-55s %d" % (key, builder.stats[key]) for key in sorted(builder.stats)]
    return report


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--source", default=DEFAULT_SOURCE,
                        help="folder holding openflights/ and ourairports/ (default %(default)s)")
    parser.add_argument("--out", help="output folder (default data/sample, with --hard build/sample-hard, "
                                      "with --broken build/sample-broken)")
    parser.add_argument("--cycle", default=CYCLE, help="AIRAC cycle code YYNN (default %(default)s)")
    parser.add_argument("--hard", action="store_true",
                        help="write the hard twin of the written sample instead (tools/sample_hard.py)")
    parser.add_argument("--broken", action="store_true",
                        help="write the sample broken instead (tools/sample_broken.py)")
    parser.add_argument("--sample", default=DEFAULT_OUT,
                        help="with --hard or --broken: the sample folder it is derived from (default data/sample)")
    args = parser.parse_args(argv)
    if not re.fullmatch(r"\d{4}", args.cycle):
        parser.error("the cycle is four digits, YYNN")
    if args.hard and args.broken:
        parser.error("--hard and --broken write two different folders: one at a time")
    if args.broken:
        print("\n".join(sample_broken.write_broken_twin(args.sample, args.out or DEFAULT_BROKEN_OUT, args.cycle)))
        return
    if args.hard:
        print("\n".join(sample_hard.write_hard_twin(args.sample, args.out or DEFAULT_HARD_OUT, args.cycle)))
        return
    print("\n".join(generate(args.source, args.out or DEFAULT_OUT, args.cycle)))


if __name__ == "__main__":
    main()
