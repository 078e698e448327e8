"""The approach minima files of the sample cycle, MINIMA<cycle>-C-.txt and
MINIMA<cycle>-D-.txt (synthetic).

The invented airline of the status file (tools/sample_status.py) keeps minima
for the aerodromes it documents: one line per approach and kind of minima, for
every approach of the aerodrome's `ap` line, in ICAO, runway and approach
order.  Heights and visibilities are plausible numbers drawn from a fixed
draw per aerodrome, runway and approach, not published minima.

Line (fields separated by "|"):
    ICAO|runway|approach name|title|DH or MDH ft|R<RVR m> or C<visibility m>|kind|Ft-<DA or MDA ft>
for example LFPG|09L|ILS|ILS RWY 09L CAT I|200|R550|CAT I|Ft-592.  An approach
name holding "ILS3" marks the airline's own (company) minima.  Where runways
share a number (09L and 09R) some lines give the number alone ("09"), which
reads as both.  The category D file has the same lines with higher
non-precision minima, less a few approaches not flown in category D.  A first
line, whose first four characters are no aerodrome code, warns that the file
is synthetic.
"""

import math

# Order of the approaches of one runway in the file: precision first.
LETTER_ORDER = "IJHLRDVN"

# Non-precision approaches: approach name, title word, height range (ft).
NON_PRECISION = {
    "L": ("LOC", "LOC", 300, 550),
    "D": ("VOR/DME", "VOR/DME", 350, 650),
    "V": ("VOR", "VOR", 400, 700),
    "N": ("NDB", "NDB", 450, 800),
}


def header_line(category, cycle):
    return ("MINIMA CAT %s - AIRAC %s - JEU D'EXEMPLE SYNTHÉTIQUE - NE PAS UTILISER EN VOL"
            % (category, cycle))


def rvr_for_height(height_ft):
    """Runway visual range (m) of a non-precision or APV approach, from its height."""
    for limit, rvr in ((250, 750), (300, 900), (350, 1000), (400, 1100), (450, 1200)):
        if height_ft <= limit:
            return rvr
    return 1500


def visibility_for_height(height_ft):
    """Visibility (m) of a VOR or NDB approach, from its height."""
    for limit, visibility in ((450, 1600), (550, 2000), (650, 2400)):
        if height_ft < limit:
            return visibility
    return 2800


class _Minimum:
    """One line of minima before the category is applied."""

    def __init__(self, runway, name, title, height_ft, precision, visibility_kind, kind):
        self.runway, self.name, self.title = runway, name, title
        # precision: a decision height (ILS, GLS, RNP AR, LNAV/VNAV), the same in both
        # categories; else a minimum descent height, higher in category D
        self.height_ft, self.precision = height_ft, precision
        self.visibility_kind, self.kind = visibility_kind, kind  # "R" (RVR) or "C" (visibility)

    def line(self, icao, elevation_ft, category, draw):
        height, precision = self.height_ft, self.precision
        if category == "D" and not precision:
            height += (0, 0, 10, 20)[int(draw(icao, self.runway, self.title, "catd") * 4)]
        if precision:
            altitude = elevation_ft + height
        else:
            # a minimum descent altitude is rounded up to ten feet
            altitude = int(math.ceil((elevation_ft + height) / 10.0)) * 10
            height = altitude - elevation_ft
        if self.visibility_kind == "C":
            value = visibility_for_height(height) + (400 if category == "D" else 0)
        elif self.name.startswith("ILS3"):
            value = 450
        elif self.kind == "CAT I":
            value = 550 if height <= 200 else 650 if height <= 250 else 750
        elif self.kind in ("CAT II", "CAT IIIA"):
            value = 300 if self.kind == "CAT II" else 200
        else:
            value = rvr_for_height(height) + (200 if category == "D" and not precision else 0)
        return "|".join([icao, self.runway, self.name, self.title, str(height),
                         self.visibility_kind + str(value), self.kind, "Ft-%d" % altitude])


def _step(draw, low, high, *parts):
    """A height from low to high in tens of feet, fixed by the texts given."""
    return low + 10 * int(draw(*parts) * ((high - low) // 10 + 1))


def approach_minima(icao, runway, approach, has_z_twin, ils_class, draw):
    """The lines of one approach to one runway, in file order."""
    rwy = "RWY " + runway
    letter = approach.letter
    if letter == "I":
        out = []
        if draw(icao, runway, "company") < 0.015:
            out.append(_Minimum(runway, "ILS3 CAT1", "ILS %s CAT I COMPAGNIE" % rwy, 200, True, "R", "CAT I"))
        dh = 200 if draw(icao, runway, "cat1") < 0.75 else _step(draw, 210, 300, icao, runway, "dh")
        out.append(_Minimum(runway, "ILS", "ILS %s CAT I" % rwy, dh, True, "R", "CAT I"))
        if ils_class >= 2:
            out.append(_Minimum(runway, "ILS", "ILS %s CAT II" % rwy, 100, True, "R", "CAT II"))
        if ils_class >= 3:
            out.append(_Minimum(runway, "ILS", "ILS %s CAT IIIA" % rwy, 50, True, "R", "CAT IIIA"))
        return out
    if letter == "J":
        return [_Minimum(runway, "GLS", "GLS %s CAT I" % rwy, 200, True, "R", "CAT I")]
    if letter == "H":
        dh = _step(draw, 250, 350, icao, runway, "rnp")
        return [_Minimum(runway, "RNP AR", "RNP %s (AR)" % rwy, dh, True, "R", "RNP 0.3")]
    if letter == "R":
        mark = "Z " if approach.variant == "Z" else "Y " if has_z_twin else ""
        title = "RNAV (GNSS) %s%s" % (mark, rwy)
        dh = _step(draw, 250, 400, icao, runway, mark, "vnav")
        mdh = dh + _step(draw, 50, 150, icao, runway, mark, "lnav")
        return [_Minimum(runway, "RNAV", title + " LNAV/VNAV", dh, True, "R", "LNAV/VNAV"),
                _Minimum(runway, "RNAV", title + " LNAV", mdh, False, "R", "LNAV")]
    name, word, low, high = NON_PRECISION[letter]
    visibility = "R" if letter == "L" else "C"
    mdh = _step(draw, low, high, icao, runway, letter, "mdh")
    return [_Minimum(runway, name, "%s %s" % (word, rwy), mdh, False, visibility, "CDFA")]


def shared_minimum(icao, number, sides, approaches, draw):
    """A VOR, VOR/DME or NDB approach flown to parallel runways, its field 1 the
    number alone; None when the aerodrome has none of them or the draw says no."""
    if draw(icao, number, "shared") >= 0.6:
        return None
    letters = {a.letter for a in approaches}
    for letter in "DVN":
        if letter in letters:
            name, word, low, high = NON_PRECISION[letter]
            mdh = _step(draw, low, high, icao, number, letter, "mdh")
            title = "%s RWY %s %s" % (word, number, "/".join(sides))
            return _Minimum(number, name, title, mdh, False, "C", "CDFA")
    return None


def aerodrome_minima(record, draw):
    """The minima of one aerodrome (sample_records.Record), before the category."""
    by_runway = {}
    for a in record.approaches:
        by_runway.setdefault(a.runway, []).append(a)
    classes = {r.designator: r.ils_class for r in record.runways}
    sides_of = {}
    for r in record.runways:
        if len(r.designator) == 3:
            sides_of.setdefault(r.designator[:2], []).append(r.designator[2])
    out = []
    designators = [r.designator for r in record.runways]
    for index, runway in enumerate(designators):
        approaches = sorted(by_runway.get(runway, []),
                            key=lambda a: (LETTER_ORDER.index(a.letter), a.variant))
        plain_r = {a.variant for a in approaches if a.letter == "R"}
        for a in approaches:
            out += approach_minima(record.icao, runway, a, "Z" in plain_r, classes.get(runway, 0), draw)
        number = runway[:2]
        last_of_number = index + 1 == len(designators) or designators[index + 1][:2] != number
        sides = sides_of.get(number, [])
        if last_of_number and len(sides) >= 2 and any(d[:2] == number for d in by_runway):
            shared = shared_minimum(record.icao, number, sides, record.approaches, draw)
            if shared:
                out.append(shared)
    return out


def minima_lines(records, documented, category, cycle, draw):
    """The lines of the category's file: the header, then the lines of every
    documented aerodrome (`documented`: a set of codes) in record order."""
    lines = [header_line(category, cycle)]
    for record in records:
        if record.icao not in documented or not record.approaches:
            continue
        for minimum in aerodrome_minima(record, draw):
            if category == "D" and minimum.visibility_kind == "C" \
                    and draw(record.icao, minimum.runway, minimum.title, "nod") < 0.12:
                continue  # not flown in category D
            lines.append(minimum.line(record.icao, record.elevation_ft, category, draw))
    return lines
