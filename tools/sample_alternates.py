"""The invented airline's alternates catalogue alter<cycle>.csv for the sample folder.

For each station of the sample programme and each of its aircraft types, the four nearest
aerodromes of the status file within 400 NM, nearest first: one row
"destination;IATA;type;alternate;IATA;distance" per alternate, LF line ends, after one header
line.  Synthetic: a catalogue shaped like the real one, drawn from the sample's own files only.

Standalone use (rewrites the catalogue of an existing sample folder):
    python3 tools/sample_alternates.py [FOLDER] [CYCLE]
"""

import math
import os
import sys

ICAO_TYPES = {"318": "A318", "319": "A319", "320": "A320", "321": "A321", "32A": "A320",
              "332": "A332", "343": "A343", "359": "A359", "388": "A388", "772": "B772",
              "77W": "B773", "77X": "B77F", "789": "B787", "744": "B744"}
MAX_DISTANCE_NM = 400.0
PER_DESTINATION = 4


def _arinc(field, degree_digits):
    sign = -1 if field[0] in "SW" else 1
    d = int(field[1:1 + degree_digits])
    m = int(field[1 + degree_digits:3 + degree_digits])
    s = int(field[3 + degree_digits:5 + degree_digits]) + int(field[5 + degree_digits:7 + degree_digits]) / 100.0
    return sign * (d + m / 60.0 + s / 3600.0)


def positions(apt_lines):
    """ICAO code to (lat, lon) from the "li" lines' "po" field."""
    out = {}
    for line in apt_lines:
        if not line.startswith("li"):
            continue
        po = line.find("po", 6)
        text = line[po + 2:po + 21] if po > 0 else ""
        if len(text) == 19 and text[0] in "NS" and text[9] in "EW":
            try:
                out[line[2:6]] = (_arinc(text[:9], 2), _arinc(text[9:], 3))
            except ValueError:
                pass
    return out


def iata_codes(apt_lines):
    out = {}
    for line in apt_lines:
        if line.startswith("li"):
            ia, cy = line.find("ia", 6), line.find("cy", 6)
            out[line[2:6]] = line[ia + 2:ia + 5] if 0 < ia < cy else ""
    return out


def distance_nm(a, b):
    lat1, lon1, lat2, lon2 = map(math.radians, (a[0], a[1], b[0], b[1]))
    h = math.sin((lat2 - lat1) / 2) ** 2 + math.cos(lat1) * math.cos(lat2) * math.sin((lon2 - lon1) / 2) ** 2
    return 2 * 3440.065 * math.asin(min(1.0, math.sqrt(h)))


def catalogue_lines(apt_lines, programme_lines, status_lines):
    where = positions(apt_lines)
    iata = iata_codes(apt_lines)
    documented = sorted({line[:4] for line in status_lines if line[:4] in where})
    lines = ["Destination;IATA;Type;Degagement;IATA;Distance(Nm)"]
    # one programme row per station and type, the type in field 15 (12 alternate fields before it)
    by_station = {}
    for row in programme_lines[1:]:
        fields = row.split(";")
        if len(fields) > 15 and fields[0] in where:
            by_station.setdefault(fields[0], []).append(fields[15])
    for destination, codes in by_station.items():
        types = []
        for code in codes:
            if code in ICAO_TYPES and ICAO_TYPES[code] not in types:
                types.append(ICAO_TYPES[code])
        near = sorted((distance_nm(where[destination], where[c]), c) for c in documented if c != destination)
        near = [(d, c) for d, c in near if d <= MAX_DISTANCE_NM][:PER_DESTINATION]
        for icao_type in types:
            for d, c in near:
                lines.append("%s;%s;%s;%s;%s;%.1f" % (destination, iata.get(destination, ""), icao_type, c,
                                                      iata.get(c, ""), d))
    return lines


def write_catalogue(out_dir, cycle, apt_lines, programme_lines, status_lines):
    """Writes alter<cycle>.csv (Windows-1252, LF line ends) whole; returns a report line."""
    lines = catalogue_lines(apt_lines, programme_lines, status_lines)
    path = os.path.join(out_dir, "alter%s.csv" % cycle)
    data = ("\n".join(lines) + "\n").encode("cp1252")
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)
    return "%s: %d rows, %d bytes" % (path, len(lines) - 1, len(data))


def _read_lines(path):
    with open(path, "rb") as f:
        return f.read().decode("cp1252").splitlines()


if __name__ == "__main__":
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data", "sample")
    cycle = sys.argv[2] if len(sys.argv) > 2 else "2612"
    print(write_catalogue(folder, cycle, _read_lines(os.path.join(folder, "APT%s.txt" % cycle)),
                          _read_lines(os.path.join(folder, "Programme%s.csv" % cycle)),
                          _read_lines(os.path.join(folder, "StatusPPV%s.txt" % cycle))))
