"""The facts of an aerodrome record as the generator wrote it.

The minima and RAAS files of the sample are drawn from the records themselves,
so that every aerodrome, runway and approach they name exists in the aerodrome
file.  The layout read here is the one of tools/APT_FORMAT_NOTES.md.
"""

import collections
import re

Runway = collections.namedtuple("Runway", "designator length_m surface ils_class")
Approach = collections.namedtuple("Approach", "letter runway variant")
Record = collections.namedtuple("Record", "icao iata elevation_ft runways approaches")

_ELEVATION = re.compile(r"al(-?\d+)'")
_RUNWAY = re.compile(r"^RW(\d\d[LCR]?) ?(\d+)X\d+(?:ILSC(\d))?po")


def record_facts(lines):
    """The code, IATA code, elevation, runway directions (record order) and
    approaches (ap entries, sorted as written) of one record's lines."""
    li = lines[0]
    icao = li[2:6]
    ia = li.find("ia", 6)
    iata = li[ia + 2:ia + 5] if 0 < ia < li.find("cy") else ""
    elevation = int(_ELEVATION.search(li).group(1))
    runways = []
    approaches = []
    for line in lines[1:]:
        match = _RUNWAY.match(line)
        if match:
            revt = line.find("revt")
            pcn = line.find("pcn", revt)
            surface = line[revt + 4:pcn if pcn >= 0 else len(line)]
            runways.append(Runway(match.group(1), int(match.group(2)), surface,
                                  int(match.group(3) or 0)))
        elif line.startswith("ap"):
            for entry in line[2:].split("|"):
                entry = entry.split("  ")[0]
                if len(entry) >= 4:
                    approaches.append(Approach(entry[0], entry[1:4].replace("-", ""), entry[4:]))
    return Record(icao, iata, elevation, runways, approaches)
