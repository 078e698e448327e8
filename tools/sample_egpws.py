"""The RAAS runway list of the sample, EGPWS.csv (synthetic).

The runways an invented EGPWS terrain database knows, per aerodrome: every
aerodrome the airline documents and every aerodrome with an IATA code that has
a paved runway of 1500 m or more.  It lists their runway directions of 1200 m
or more, whatever the surface, so that short and unpaved runways appear as
runways only the database knows.  A fixed draw per aerodrome leaves a few
documented aerodromes out, drops one runway of a few others and keeps an old
designator (one number off, as after a change of magnetic variation) at a few
more: those are the aerodromes the cross-check reports.

Layout: a header line, then "ICAO;runways", the runways joined by "-" on one
line, or one line per runway (both directions) for part of the aerodromes.  A
runway 01 to 09 without L, C or R is sometimes written alone on its line with
one digit ("LFRS;3").  CR LF between lines and none after the last one.
"""

HEADER = "OACI;PISTES RAAS (JEU D'EXEMPLE SYNTHETIQUE, NE PAS UTILISER EN VOL)"
UNPAVED_WORDS = ("LATERITE", "GRASS", "TURF", "GRAVEL")
OPPOSITE_SIDE = {"L": "R", "R": "L", "C": "C", "": ""}


def is_a424_runway(runway):
    """A runway the cross-check takes from the aerodrome data: 1500 m or more,
    its surface naming none of the unpaved words."""
    return runway.length_m >= 1500 and not any(w in runway.surface.upper() for w in UNPAVED_WORDS)


def reciprocal(designator):
    number, side = int(designator[:2]), designator[2:]
    return "%02d%s" % ((number + 17) % 36 + 1, OPPOSITE_SIDE[side])


def runway_pairs(designators):
    """The designators grouped by runway (a direction and its reciprocal), in order."""
    pairs, used = [], set()
    for d in designators:
        if d in used:
            continue
        pair = [d] + [r for r in designators if r == reciprocal(d) and r not in used][:1]
        used.update(pair)
        pairs.append(pair)
    return pairs


def old_designator(designator):
    """The designator one number lower, as the database still knows a runway
    renamed after a change of magnetic variation (01 becomes 36)."""
    number = (int(designator[:2]) + 34) % 36 + 1
    return "%02d%s" % (number, designator[2:])


def database_runways(record, documented, draw):
    """The runway directions the database knows for one aerodrome, in record
    order; None when it does not know the aerodrome."""
    a424 = [r.designator for r in record.runways if is_a424_runway(r)]
    if not a424 or not (record.icao in documented or record.iata):
        return None
    fate = draw(record.icao, "raas")
    if record.icao in documented and fate < 0.03:
        return None
    known = [r.designator for r in record.runways if r.length_m >= 1200]
    chosen = a424[int(draw(record.icao, "raas runway") * len(a424))]
    if fate < 0.10:
        known.remove(chosen)
    elif fate < 0.13:
        known[known.index(chosen)] = old_designator(chosen)
    return known


def aerodrome_lines(icao, runways, draw):
    """The lines of one aerodrome: all runways on one line, or one line per
    runway; a one-digit runway, when the draw writes it so, on its own line."""
    single = [d for d in runways
              if len(d) == 2 and d.startswith("0") and draw(icao, d, "one digit") < 0.5]
    rest = [d for d in runways if d not in single]
    groups = runway_pairs(rest) if draw(icao, "raas lines") < 0.4 else [rest]
    lines = ["%s;%s" % (icao, "-".join(g)) for g in groups if g]
    lines += ["%s;%s" % (icao, d[1]) for d in single]
    return lines


def egpws_lines(records, documented, draw):
    """The header, then the lines of every aerodrome the database knows, in record order."""
    lines = [HEADER]
    for record in records:
        runways = database_runways(record, documented, draw)
        if runways:
            lines += aerodrome_lines(record.icao, runways, draw)
    return lines
