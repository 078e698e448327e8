"""The fleet status file of the sample cycle, StatusPPV<cycle>.txt (synthetic).

An invented airline based in Paris documents the aerodromes it uses: its
medium-haul network (A220, A318 to A321) over Europe, North Africa and the
Middle East, its long-haul network (A330, A350, B777, B777F, B787) over the
world, and the en-route alternates of its twin-engine long-haul flights.
Which aerodromes, statuses and marks is decided from facts of the aerodrome
file (type, airline traffic tier, longest paved runway, elevation, position)
and from a fixed draw per aerodrome, so every run writes the same file.

One line per aerodrome, in ICAO order: the code in characters 1 to 4, then, on
most lines, the aerodrome's IATA code as field 1, then the tags:
    <ICAO>[|<IATA>]|ST<fleet>-<code>...[(*)]|PPV<n>[|RECOB|RECOC][|O2][|ETOY]
    [|OP][|P5][|CI<nm>][|oFFRimark<text>][|REM<text>]
The lines of aerodromes without IATA code, and a few others, have no IATA
field (the file's other layout); the IATA codes whose letters read as a tag
after a "|" ("CIA" as the influence circle, "OPO" as the documentation on
board, "STR" as a status) always have theirs (with_iata_fields).
The status code is 0 emergency only, 1 adequate, 2 alternate, 3 destination,
R destination under RCF, E alternate under ERA, X (A220 only) no status given.
The A340, A380 and B747 keys follow the A330, B777-300 and B777-200 statuses
of the same aerodrome where the fleet flies, so they never change its level.
A few remote en-route alternates are for emergency use only: every fleet 0 and
level 0.
"""

import re

MEDIUM_HAUL = ("220", "318", "319", "320", "321")
LONG_HAUL = ("330", "340", "350", "380", "744", "772", "773", "77F", "787")
# The fleets whose status follows another fleet's at the aerodromes they serve.
FOLLOWS = {"340": "330", "380": "773", "744": "772"}
# Longest paved runway, metres, that each fleet needs for a status.
MIN_RUNWAY_M = {"220": 1800, "318": 1800, "319": 1800, "320": 1900, "321": 2200,
                "330": 2500, "340": 2700, "350": 2500, "380": 3000, "744": 3000, "772": 2600, "773": 3000, "77F": 3000, "787": 2500}
RANK = {"0": 0, "1": 1, "2": 2, "E": 2, "3": 3, "R": 3}

REMARKS = (
    "Relief : approche à vue interdite de nuit.",
    "Piste contaminée fréquente l'hiver : consulter le NOTAM.£Freinage médiocre signalé.",
    "Oiseaux nombreux au printemps.",
    "Carburant disponible sur préavis de 24 h.",
    "Couvre-feu 23h00 - 06h00 locales.",
    "Cisaillement de vent possible en finale par vent d'ouest.",
)
OFF_REMARKS = (
    "Escale sans assistance technique compagnie",
    "Stationnement éloigné, prévoir bus",
    "Dégivrage limité à deux postes",
)


def in_medium_haul_area(lat, lon):
    """Europe, North Africa and the Middle East, roughly."""
    return 20.0 <= lat <= 72.0 and -25.0 <= lon <= 45.0


def fleet_statuses(f, draw):
    """Status code per fleet for one aerodrome's facts; empty when undocumented."""
    icao, tier, paved = f["icao"], f["tier"], f["paved_m"]
    if f["type"] not in ("C", "B", "J") or paved < MIN_RUNWAY_M["220"]:
        return {}
    statuses = {}
    medium = in_medium_haul_area(f["lat"], f["lon"])
    if medium and tier in ("major", "large", "regional"):
        for fleet in MEDIUM_HAUL:
            if paved < MIN_RUNWAY_M[fleet]:
                continue
            x = draw(icao, "ST" + fleet)
            if fleet == "318" and x < 0.5:
                continue  # a small fleet on part of the network
            if fleet == "220" and tier == "regional" and x < 0.3:
                statuses[fleet] = "X"
            elif tier in ("major", "large"):
                statuses[fleet] = "R" if x < 0.08 else "2" if x > 0.9 else "3"
            else:
                statuses[fleet] = "E" if x < 0.2 else "1" if x > 0.85 else "2"
    if tier in ("major", "large"):
        for fleet in LONG_HAUL:
            if fleet in FOLLOWS or paved < MIN_RUNWAY_M[fleet]:
                continue
            x = draw(icao, "ST" + fleet)
            if fleet == "77F" and x > 0.3:
                continue  # freighters serve a few hubs
            if tier == "major" or x < 0.35:
                statuses[fleet] = "R" if x < 0.05 else "3"
            else:
                statuses[fleet] = "E" if x < 0.6 else "2"
    elif not medium and paved >= 2400 and draw(icao, "etops") < 0.15:
        # an en-route alternate of the long-haul twins
        for fleet in ("330", "350", "772", "773", "787"):
            if paved >= MIN_RUNWAY_M[fleet]:
                statuses[fleet] = "0" if draw(icao, "ST" + fleet) < 0.25 else "1"
        if draw(icao, "ppv0") < 0.12:
            statuses = {fleet: "0" for fleet in statuses}  # emergency use only
    for fleet, model in FOLLOWS.items():
        if model in statuses and paved >= MIN_RUNWAY_M[fleet] and draw(icao, "ST" + fleet) < 0.6:
            statuses[fleet] = statuses[model]
    return statuses


STATUS_TAG = re.compile(r"\|ST(\w{3})-(.)")


def statuses_of(line):
    """{fleet: code} of one status line (the first tag of a fleet counts)."""
    out = {}
    for fleet, code in STATUS_TAG.findall(line):
        out.setdefault(fleet, code)
    return out


def status_line(f, draw):
    """The record of one aerodrome, or None when the airline does not document it."""
    statuses = fleet_statuses(f, draw)
    if not statuses:
        return None
    icao = f["icao"]
    best = max(RANK.get(code, 0) for code in statuses.values())
    destination = best == 3
    en_route = not in_medium_haul_area(f["lat"], f["lon"]) and best <= 1
    fleets = MEDIUM_HAUL + LONG_HAUL
    line = icao + "".join("|ST%s-%s" % (fleet, statuses[fleet]) for fleet in fleets if fleet in statuses)
    if destination and draw(icao, "star") < 0.08:
        line += "(*)"
    level = best
    if destination and f["tier"] == "major" and draw(icao, "ppv") < 0.5:
        level = 4  # destination with crew overnight stay
    line += "|PPV%d" % level
    if destination:
        line += "|RECOC" if f["elev"] >= 5000 or draw(icao, "reco") < 0.05 else "|RECOB"
    if f["elev"] >= 6000 or (destination and draw(icao, "o2") < 0.03):
        line += "|O2"
    if en_route:
        line += "|ETOY"
    if destination or draw(icao, "op") < 0.5:
        line += "|OP"
    if best >= 2:
        line += "|P5"
    if destination:
        line += "|CI%d" % (50, 100, 100, 150, 200)[int(draw(icao, "ci") * 5)]
    if draw(icao, "off") < 0.03:
        line += "|oFFRimark" + OFF_REMARKS[int(draw(icao, "offtext") * len(OFF_REMARKS))]
    if draw(icao, "rem") < 0.06:
        line += "|REM" + REMARKS[int(draw(icao, "remtext") * len(REMARKS))]
    return line


def status_lines(facts, draw):
    """The lines of the file, in ICAO order; `facts` maps each code to its aerodrome facts
    (icao, iata, type, tier, paved_m, elev, lat, lon) and `draw(*texts)` gives a fixed
    number in [0, 1) for the texts."""
    lines = []
    for icao in sorted(facts):
        line = status_line(facts[icao], draw)
        if line is not None:
            lines.append(line)
    extra = record_without_status(facts, lines)
    return sorted(lines + [extra], key=lambda line: line[:4]) if extra else lines


def record_without_status(facts, lines):
    """One synthetic record without any fleet status, for the undocumented aerodrome that comes
    just before the first documented one with a remark; its remark names that aerodrome, so a
    reader that takes the first line holding a code finds the wrong line. None when the file has
    no such pair."""
    documented = {line[:4] for line in lines}
    named = next((line[:4] for line in lines if "|REM" in line), None)
    before = [code for code in facts if named and code < named and code not in documented]
    if not before:
        return None
    return "%s|PPV2|OP|REMDégagement de %s hors statut flotte." % (max(before), named)


# Aerodromes written in the layout without IATA field although they have a code (a changed A220
# status right after the code), and those always written with it (codes that read as tags).
WITHOUT_IATA = ("EGTE",)
WITH_IATA = ("LIRA", "LPPR", "EDDS", "EGSS")
# The share of the other aerodromes with an IATA code written without it.
WITHOUT_IATA_SHARE = 0.06


def with_iata_fields(lines, iata_of, draw):
    """The lines as the file holds them: the IATA code of the aerodrome (iata_of) inserted as
    field 1, except for aerodromes without one and a stable few (draw(*texts) in [0, 1))."""
    out = []
    for line in lines:
        icao, iata = line[:4], iata_of.get(line[:4], "")
        without = icao in WITHOUT_IATA or (icao not in WITH_IATA and draw(icao, "iata field") < WITHOUT_IATA_SHARE)
        out.append(line if not iata or without else "%s|%s%s" % (icao, iata, line[4:]))
    return out


IATA_FIELD = re.compile(r"^[A-Z0-9]{4}\|([A-Z0-9]{3})(?=\||$)")


def iata_field(line):
    """The IATA code of the line's field 1, or None in the layout without it; a field 1 of three
    characters that is a tag ("CI5", an empty remark "REM") is no IATA code."""
    m = IATA_FIELD.match(line)
    return m.group(1) if m and not re.fullmatch(r"CI\d|REM", m.group(1)) else None


def without_iata_field(line):
    """The line in the layout without IATA field (the tags right after the code)."""
    return line[:4] + line[8:] if iata_field(line) else line
