"""Self-checks of the sample-data generator.

The reading side is written here again from the layout notes, independently of
the generator, so that a writer fault shows up as a reader mismatch.
Run: python3 -m unittest discover -s tools -p 'test_*.py'
"""

import collections
import contextlib
import csv
import io
import math
import os
import re
import sys
import tempfile
import unittest
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_sample_data as gen  # noqa: E402
import sample_alternates  # noqa: E402
import sample_egpws  # noqa: E402
import sample_minima  # noqa: E402
import sample_pavement  # noqa: E402
import sample_records  # noqa: E402
import sample_status  # noqa: E402


def read_arinc(text):
    """Latitude and longitude in degrees from a 19-character position (S, W negative)."""
    lat, lon = text[:9], text[-10:]
    la = int(lat[1:3]) + int(lat[3:5]) / 60 + (int(lat[5:7]) + int(lat[7:9]) / 100) / 3600
    lo = int(lon[1:4]) + int(lon[4:6]) / 60 + (int(lon[6:8]) + int(lon[8:10]) / 100) / 3600
    return (-la if lat[0] == "S" else la), (-lo if lon[0] == "W" else lo)


def zone_offset_hours(ho):
    """Offset in hours from characters 2-4 of the ho value, as the display reads it."""
    k = ord(ho[1])
    v = 64 - k if k < 74 else 65 - k if k <= 77 else k - 77 if k <= 89 else 0
    hours = abs(v) + (int(ho[2:4]) / 60 if ho[2:4] != "00" else 0)
    return 0 if v == 0 else hours * (1 if -v > 0 else -1)


def tag_value(line, tag, end_tag=None, width=None):
    start = line.find(tag) + len(tag)
    if width is not None:
        return line[start:start + width]
    return line[start:line.find(end_tag, start)]


SAMPLE_DIR = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "data", "sample")


def read_minima(path):
    """The header and the split lines of a minima file; every line ends with CR LF."""
    with open(path, "rb") as f:
        raw = f.read()
    text = raw.decode("cp1252")
    assert raw.count(b"\n") == raw.count(b"\r\n") and text.endswith("\r\n"), path
    lines = text.split("\r\n")[:-1]
    return lines[0], [l.split("|") for l in lines[1:]]


MINIMA_FIELDS = (r"^[A-Z0-9]{4}$", r"^\d\d[LCR]?$", r"^(ILS|ILS3 CAT1|GLS|RNP AR|RNAV|LOC|VOR/DME|VOR|NDB)$",
                 r"^[A-Z].* RWY \d\d", r"^\d+$", r"^(R|C)\d+$", r"^[A-Z]", r"^Ft-\d+$")


class PositionTest(unittest.TestCase):
    def test_positions_read_back_within_a_hundredth_of_a_second(self):
        cases = [
            (48.7263888889, 2.3822222222, "N48433500E002225600"),
            (-33.9486111, 151.1772222, None),
            (-16.6905994, -179.8769989, "S16412616W179523720"),   # 179 W, near the date line
            (-16.4667, 179.3399963, None),                        # 179 E
            (0.0, 180.0, "N00000000E180000000"),
            (0.0, -180.0, "N00000000W180000000"),
            (10.99999999, -0.0000001, "N11000000E000000000"),     # carries, no minus zero
            (59.99999, 0.0083333333, None),
            (-90.0, 0.0, "S90000000E000000000"),
        ]
        for lat, lon, expected in cases:
            with self.subTest(lat=lat, lon=lon):
                text = gen.arinc_position(lat, lon)
                self.assertRegex(text, r"^[NS]\d{8}[EW]\d{9}$")
                self.assertLessEqual(int(text[5:7]), 59)
                self.assertLessEqual(int(text[3:5]), 59)
                if expected:
                    self.assertEqual(text, expected)
                rlat, rlon = read_arinc(text)
                self.assertAlmostEqual(rlat, lat, delta=0.01 / 3600 * 0.51)
                self.assertAlmostEqual(abs(rlon), abs(lon), delta=0.01 / 3600 * 0.51)


class ZoneTest(unittest.TestCase):
    def test_zone_fields_read_back_to_the_offset(self):
        cases = [  # source offset, field, offset as read
            (1, "A00", 1), (9, "I00", 9), (10, "K00", 10), (12, "M00", 12),
            (5.5, "E30", 5.5), (5.75, "E45", 5.75), (5.45, "E45", 5.75), (4.3, "D30", 4.5),
            (12.75, "M45", 12.75), (0, "Z00", 0), (-1, "N00", -1), (-3.5, "P30", -3.5),
            (-9.5, "V30", -9.5), (-12, "Y00", -12),
            (13, "X00", -11), (14, "W00", -10),   # no letter east of +12: same clock time
        ]
        for offset, field, read in cases:
            with self.subTest(offset=offset):
                self.assertEqual(gen.zone_field(offset), field)
                self.assertAlmostEqual(zone_offset_hours("C" + field + "N"), read)


class RunwayWordsTest(unittest.TestCase):
    def test_designators(self):
        cases = [("9", ("09", "", False)), ("09L", ("09", "L", False)), ("36", ("36", "", False)),
                 ("16T", ("16", "", True)), ("01C", ("01", "C", False)),
                 ("H1", None), ("18W", None), ("06G", None), ("00", None), ("37", None),
                 ("XX", None), ("13LC", None)]
        for ident, expected in cases:
            with self.subTest(ident=ident):
                self.assertEqual(gen.parse_designator(ident), expected)

    def test_surfaces(self):
        cases = [("ASP", "ASPHALT"), ("asphalt", "ASPHALT"), ("ASPH-G", "ASPHALT"),
                 ("CONC-F", "CONCRETE"), ("TURF-G", "TURF"), ("GRVL-DIRT-G", "GRAVEL / DIRT"),
                 ("ASPH/ CONC", "ASPHALT / CONCRETE"), ("CON/ASP", "CONCRETE / ASPHALT"),
                 ("GRE", "GRADED EARTH"), ("", ""), ("UNK", "UNKNOWN"),
                 ("Piçarra", "PICARRA"), ("CRUSHED ROCK", "CRUSHED ROCK"),
                 ("Tar - lights 5 clicks on 124.8", "ASPHALT"), ("B GR", "UNKNOWN"),
                 ("composite", "COMPOSITE")]
        for raw, expected in cases:
            with self.subTest(raw=raw):
                word = gen.surface_word(raw)
                self.assertEqual(word, expected)
                self.assertEqual(word, word.upper())


def write_fixture(folder):
    """A small source folder: Paris CDG-like field, a grass strip with no IATA code
    and a digit in its code, a true-north field and one across the date line."""
    of = os.path.join(folder, "openflights")
    oa = os.path.join(folder, "ourairports")
    os.makedirs(of)
    os.makedirs(oa)
    airports = [
        [1382, "Charles de Gaulle International Airport", "Paris", "France", "CDG", "LFPG",
         49.012798, 2.55, 392, 1, "E", "Europe/Paris", "airport", "OurAirports"],
        [9001, "Saint-Ex's Field", "Lisle", "France", "\\N", "LF12",
         48.5, 2.1, 300, 1, "E", "\\N", "airport", "OurAirports"],
        [9002, "Resolute Bay Airport", "Resolute", "Canada", "YRB", "CYRB",
         74.716, -94.969, 215, -6, "A", "America/Winnipeg", "airport", "OurAirports"],
        [9003, "Matei Airport", "Matei", "Fiji", "TVU", "NFNM",
         -16.6906, -179.877, 60, 12, "U", "Pacific/Fiji", "airport", "OurAirports"],
    ]
    with open(os.path.join(of, "airports.dat"), "w", encoding="utf-8", newline="") as f:
        csv.writer(f, quoting=csv.QUOTE_NONNUMERIC).writerows(airports)
    with open(os.path.join(of, "routes.dat"), "w", encoding="utf-8", newline="") as f:
        w = csv.writer(f)
        for k in range(250):
            w.writerow(["AF", 1, "CDG", 1382, "XXX", 9999, "", 0, "320"])
    runway_head = ["id", "airport_ref", "airport_ident", "length_ft", "width_ft", "surface",
                   "lighted", "closed", "le_ident", "le_latitude_deg", "le_longitude_deg",
                   "le_elevation_ft", "le_heading_degT", "le_displaced_threshold_ft",
                   "he_ident", "he_latitude_deg", "he_longitude_deg", "he_elevation_ft",
                   "he_heading_degT", "he_displaced_threshold_ft"]
    runways = [
        [1, 1, "LFPG", 13829, 148, "ASP", 1, 0, "08L", 48.9957, 2.55274, 338, 85, "",
         "26R", 48.9988, 2.61018, 318, 265, 1969],
        [2, 1, "LFPG", 13780, 148, "CON", 1, 0, "09R", 49.0206, 2.51306, 370, 86, "",
         "27L", 49.0237, 2.57029, 387, 266, ""],
        [3, 1, "LFPG", 1444, 99, "GRASS", 0, 0, "08H", 49.0157, 2.5585, "", 85, "",
         "26H", 49.0160, 2.5646, "", 265, ""],
        [4, 2, "LF12", 2300, "", "Turf-G", 0, 0, "9", "", "", "", "", "", "27", "", "", "", "", ""],
        [5, 3, "CYRB", 6500, 200, "GRVL", 1, 0, "17T", 74.7253, -94.9771, "", "", "",
         "35T", 74.7083, -94.9616, "", "", ""],
        [6, 4, "NFNM", 3232, 75, "", 0, 0, "11", -16.6885, -179.8813, "", "", "",
         "29", -16.6928, -179.8732, "", "", ""],
    ]
    with open(os.path.join(oa, "runways.csv"), "w", encoding="utf-8", newline="") as f:
        w = csv.writer(f)
        w.writerow(runway_head)
        w.writerows(runways)
    nav_head = ["id", "filename", "ident", "name", "type", "frequency_khz", "latitude_deg",
                "longitude_deg", "elevation_ft", "iso_country", "dme_frequency_khz",
                "dme_channel", "dme_latitude_deg", "dme_longitude_deg", "dme_elevation_ft",
                "slaved_variation_deg", "magnetic_variation_deg", "usageType", "power",
                "associated_airport"]
    navaids = [
        [1, "x", "CGN", "Charles de Gaulle", "VOR-DME", 115350, 49.0199, 2.5001, 300, "FR",
         115350, "100X", 49.0201, 2.5003, "", "", 1.4, "BOTH", "HIGH", "LFPG"],
        [2, "x", "OL", "Orly", "NDB", 340, 48.73, 2.38, 300, "FR", "", "", "", "", "", "",
         1.2, "TERMINAL", "MEDIUM", ""],
        [3, "x", "YRB", "Resolute", "NDB", 350, 74.72, -94.95, 200, "CA", "", "", "", "", "",
         "", -20.0, "LO", "HIGH", "CYRB"],
        [4, "x", "MT", "Matei", "NDB", 370, -16.69, -179.88, 10, "FJ", "", "", "", "", "", "",
         12.0, "LO", "LOW", ""],
        [5, "x", "XYZ", "Old one (closed 2016)", "NDB", 300, 48.0, 2.0, 0, "FR", "", "", "", "",
         "", "", 1.0, "LO", "LOW", ""],
    ]
    with open(os.path.join(oa, "navaids.csv"), "w", encoding="utf-8", newline="") as f:
        w = csv.writer(f)
        w.writerow(nav_head)
        w.writerows(navaids)
    with open(os.path.join(oa, "airport-frequencies.csv"), "w", encoding="utf-8", newline="") as f:
        w = csv.writer(f)
        w.writerow(["id", "airport_ref", "airport_ident", "type", "description", "frequency_mhz"])
        w.writerows([[1, 1, "LFPG", "ATIS", "DE GAULLE ATIS", 127.125],
                      [2, 1, "LFPG", "TWR", "DE GAULLE TWR", 119.25],
                      [3, 1, "LFPG", "MISC", "WHATEVER", 130.0],
                      [4, 1, "LFPG", "TWR", "DUPLICATE", 119.25]])


class GeneratedFilesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        src = os.path.join(cls.tmp.name, "src")
        write_fixture(src)
        cls.out = os.path.join(cls.tmp.name, "out")
        gen.generate(src, cls.out, "2612")
        with open(os.path.join(cls.out, "APT2612.txt"), "rb") as f:
            cls.raw = f.read()
        with open(os.path.join(cls.out, "Navaids2612.txt"), "rb") as f:
            cls.nav_raw = f.read()
        cls.lines = cls.raw.decode("cp1252").split("\r\n")
        cls.records = {}
        for line in cls.lines:
            if line.startswith("li"):
                cls.records[line[2:6]] = []
                current = cls.records[line[2:6]]
            elif cls.records and line:
                current.append(line)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_bytes_are_windows_1252_with_crlf_and_same_on_a_second_run(self):
        for raw in (self.raw, self.nav_raw):
            self.assertTrue(raw.endswith(b"\r\n"))
            self.assertEqual(raw.count(b"\n"), raw.count(b"\r\n"))
            self.assertEqual({b for b in raw if b > 127}, {0xB0})
        again = os.path.join(self.tmp.name, "again")
        gen.generate(os.path.join(self.tmp.name, "src"), again, "2612")
        for name in ("APT2612.txt", "Navaids2612.txt", "StatusPPV2612.txt", "MINIMA2612-C-.txt",
                     "MINIMA2612-D-.txt", "EGPWS.csv", "ResPistes.csv", "Programme2612.csv"):
            with self.subTest(name), open(os.path.join(again, name), "rb") as f, \
                    open(os.path.join(self.out, name), "rb") as first:
                self.assertEqual(f.read(), first.read())

    def test_header_and_records(self):
        self.assertIn("Fichier", self.lines[0])
        self.assertEqual(self.lines[0][-4:], "2612")
        header = self.lines[:self.lines.index(next(l for l in self.lines if l.startswith("li")))]
        self.assertFalse(any("li" in l or "ia" in l for l in header))
        self.assertEqual(sorted(self.records), ["CYRB", "LF12", "LFPG", "NFNM"])

    def test_li_line_fields_as_the_display_reads_them(self):
        li = next(l for l in self.lines if l.startswith("liLFPG"))
        cases = [  # tag, end tag or width, expected
            ("ia", 3, "CDG"), ("cy", 4, "2612"), ("no", "@", "PARIS CHARLES DE GAULLE"),
            ("@", "al", "1.4\u00b0E"), ("al", "ho", "392'"), ("ho", 5, "CA00Y"),
            ("lr", "na", "13829"), ("na", "po", "CGN"),
        ]
        for tag, end, expected in cases:
            with self.subTest(tag=tag):
                if isinstance(end, int):
                    self.assertEqual(tag_value(li, tag, width=end), expected)
                else:
                    self.assertEqual(tag_value(li, tag, end), expected)
        lat, lon = read_arinc(li[li.find("po") + 2:])
        self.assertAlmostEqual(lat, 49.012798, places=5)
        self.assertAlmostEqual(lon, 2.55, places=5)
        weight = li[6:li.find("ia")]
        self.assertTrue(weight.isdigit())

    def test_optional_li_parts_and_special_fields(self):
        cases = {  # code: (starts with, variation text, ho value, has na)
            "LF12": ("liLF12cy2612", "\u00b0E", "U", False),
            "CYRB": ("liCYRB", "0.0\u00b0T", "C", True),
            "NFNM": ("liNFNM", "\u00b0E", "C", True),
        }
        for code, (start, var_end, kind, has_na) in cases.items():
            li = next(l for l in self.lines if l.startswith("li" + code))
            with self.subTest(code=code):
                self.assertTrue(li.startswith(start))
                self.assertTrue(tag_value(li, "@", "al").endswith(var_end))
                self.assertEqual(tag_value(li, "ho", width=1), kind)
                self.assertEqual("na" in li, has_na)
        nfnm = next(l for l in self.lines if l.startswith("liNFNM"))
        self.assertTrue(nfnm.endswith("W179523720"))
        self.assertEqual(tag_value(nfnm, "ho", width=5), "CM00N")

    def test_runway_lines(self):
        rws = [l for l in self.records["LFPG"] if l.startswith("RW")]
        self.assertEqual([l[:5] for l in rws], ["RW08L", "RW09R", "RW26R", "RW27L"])  # no 08H
        for line in rws:
            with self.subTest(line=line[:5]):
                p = line.find("po")
                n = p - 1 - (5 if "ILS" in line else 0)
                caption = line[:n].replace("X", "m X ") + "m " + line[line.find("["):line.find("]") + 1]
                self.assertRegex(caption, r"^RW\d\d[LRC]? \d+m X \d+m \[\d{3}\u00b0\]$")
                self.assertEqual(line[p + 21], "[")
                data = line[line.find("sd") + 2:]
                self.assertRegex(data, r"^\d+revt[A-Z /]*pcn(\d\d/[RF]/[A-D]/[WXYZ]/[TU])?$")
        # magnetic bearing = true course between the source ends - variation (East +)
        li = next(l for l in self.lines if l.startswith("liLFPG"))
        var = float(tag_value(li, "@", "\u00b0")) * (-1 if tag_value(li, "@", "al").endswith("W") else 1)
        p1, p2 = math.radians(48.9957), math.radians(48.9988)
        dl = math.radians(2.61018 - 2.55274)
        true = math.degrees(math.atan2(math.sin(dl) * math.cos(p2),
                                       math.cos(p1) * math.sin(p2) - math.sin(p1) * math.cos(p2) * math.cos(dl)))
        for designator, course in (("RW08L", true), ("RW26R", true + 180)):
            line = next(l for l in rws if l.startswith(designator))
            self.assertEqual(int(line[line.find("[") + 1:line.find("\u00b0")]), round((course - var) % 360))
        r26 = next(l for l in rws if l.startswith("RW26R"))
        self.assertIn("sd1969revt", r26)
        # the threshold of 26R lies 1969 ft west of the runway end
        lat, lon = read_arinc(r26[r26.find("po") + 2:r26.find("[")])
        moved = gen.distance_nm(lat, lon, 48.9988, 2.61018) * 1852
        self.assertAlmostEqual(moved, 1969 * 0.3048, delta=1.0)
        self.assertTrue(r26.startswith("RW26R 4215X45"))
        lf12 = self.records["LF12"]
        self.assertEqual([l[:12] for l in lf12], ["RW09 701X23p", "RW27 701X23p"])
        self.assertTrue(all("revtTURFpcn" in l and l.endswith("pcn") for l in lf12))

    def test_ils_lines_match_their_runways(self):
        rec = self.records["LFPG"]
        classes = {l[:5]: l[l.find("ILSC"):l.find("ILSC") + 5] for l in rec
                   if l.startswith("RW") and "ILSC" in l}
        ils = [l for l in rec if l.startswith("[ils ")]
        self.assertTrue(classes)
        for line in ils:
            f = line.split("|")
            with self.subTest(line=line):
                self.assertEqual(len(f), 5)
                shown = "ILS %s (%s/%s) - %03d\u00b0 GP = %.2f\u00b0" % (
                    f[0][5:], f[4], f[1], int(f[2]), float(f[3])) if f[3] else None
                runway = next(l for l in rec if l.startswith(f[0][5:] + " "))
                bearing = runway[runway.find("[") + 1:runway.find("\u00b0")]
                self.assertEqual(f[2], bearing)
                if shown:
                    self.assertIn(f[0][5:], classes)
                self.assertIn(f[4], gen.ILS_FREQUENCIES)
        self.assertEqual(sorted(l.split("|")[0][5:] for l in ils if l.split("|")[3]),
                         sorted(classes))

    def test_lists_and_msa_columns(self):
        rec = self.records["LFPG"]
        co = next(l for l in rec if l.startswith("co"))
        self.assertEqual(co, "coATI 127.125H|TWR 119.25H|")  # MISC dropped, duplicate once
        ap = next(l for l in rec if l.startswith("ap"))[2:].split("|")
        self.assertEqual(ap[-1], "")
        self.assertIn("I08L", ap)
        msa = [l for l in rec if l.startswith("msa")]
        self.assertTrue(msa)
        for line in msa:
            with self.subTest(line=line[:25]):
                self.assertEqual(len(line), 135)
                self.assertEqual(line[9:13], "LFPG")
                self.assertIn(line[16:21].strip(), ("CGN", "LFPG"))
                self.assertIn(line[122], "MT")
                first = line[45:56]
                self.assertRegex(first, r"^\d{3}\d{3}\d{3}25$")
                self.assertGreaterEqual(int(line[51:54]) * 100, 392 + 1000)
        kinds = [l[:2] if not l.startswith("[ils") else "[i" for l in rec]
        order = ["RW", "[i", "co", "ap", "si", "st", "ms"]
        self.assertEqual(kinds, sorted(kinds, key=order.index))

    def test_status_file_lists_documented_aerodromes_by_their_codes(self):
        with open(os.path.join(self.out, "StatusPPV2612.txt"), "rb") as f:
            raw = f.read()
        lines = raw.decode("cp1252").split("\r\n")
        self.assertEqual(lines[-1], "")  # every line ends with CR LF
        # Only the busy civil field is documented; its IATA code comes before its tags.
        self.assertEqual([l[:11] for l in lines[:-1]], ["LFPG|CDG|ST"])
        self.assertIn("|ST320-", lines[0])
        self.assertRegex(lines[0], r"\|PPV[34]\|")

    def test_minima_lines_give_each_approach_of_the_documented_aerodrome(self):
        ap = next(l for l in self.records["LFPG"] if l.startswith("ap"))[2:].split("|")[:-1]
        names = {"I": "ILS", "R": "RNAV", "D": "VOR/DME", "H": "RNP AR"}
        files = {}
        for category in "CD":
            header, lines = read_minima(os.path.join(self.out, "MINIMA2612-%s-.txt" % category))
            self.assertIn("NE PAS UTILISER EN VOL", header)
            self.assertEqual({l[0] for l in lines}, {"LFPG"})  # the only documented aerodrome
            for entry in ap:
                with self.subTest(category=category, approach=entry):
                    runway = entry[1:4].replace("-", "")
                    self.assertTrue(any(l[1] == runway and l[2] == names[entry[0]] for l in lines))
            for l in lines:
                with self.subTest(category=category, line=l[3]):
                    self.assertIn(l[1], ("08L", "09R", "26R", "27L"))
                    self.assertEqual(int(l[7][3:]) - int(l[4]), 392)  # altitude = height + elevation
            files[category] = {(l[1], l[3]): l for l in lines}
        # category D: the same approaches, less a few, with higher non-precision minima
        self.assertLessEqual(set(files["D"]), set(files["C"]))
        for key, d in files["D"].items():
            c = files["C"][key]
            with self.subTest(line=key):
                if c[6] in ("CAT I", "CAT II", "CAT IIIA", "LNAV/VNAV", "RNP 0.3"):
                    self.assertEqual(d, c)
                else:
                    self.assertGreaterEqual(int(d[4]), int(c[4]))
                    self.assertGreater(int(d[5][1:]), int(c[5][1:]))

    def test_raas_file_lists_the_aerodromes_with_a_long_paved_runway(self):
        with open(os.path.join(self.out, "EGPWS.csv"), "rb") as f:
            raw = f.read()
        lines = raw.decode("cp1252").split("\r\n")
        self.assertTrue(lines[0].startswith("OACI;"))
        self.assertFalse(raw.endswith(b"\n"))
        # gravel, turf and short runways only: CYRB, LF12 and NFNM are not in the database
        self.assertEqual({l[:4] for l in lines[1:]}, {"LFPG"})
        self.assertEqual(sorted(d for l in lines[1:] for d in l[5:].split("-")), ["08L", "09R", "26R", "27L"])

    def test_navaid_lines(self):
        lines = self.nav_raw.decode("cp1252").split("\r\n")[:-1]
        self.assertEqual([l.split("|")[0] for l in lines], ["CGN", "MT", "OL", "YRB"])  # closed one left out
        cgn = lines[0].split("|")
        lat, lon = read_arinc(cgn[1] + cgn[2])
        self.assertAlmostEqual(lat, 49.0199, places=5)
        self.assertAlmostEqual(lon, 2.5001, places=5)
        self.assertEqual(cgn[3:7], ["115.35", "VDB", "CHARLES DE GAULLE", "1.4\u00b0E"])
        self.assertEqual(len(cgn), 9)
        self.assertEqual((len(cgn[7]), len(cgn[8])), (9, 10))
        ol = lines[2].split("|")
        self.assertEqual(ol[3:5], ["340", "HNM"])
        self.assertNotIn(ol[4][1], "IOMB")
        for line in lines:
            f = line.split("|")
            with self.subTest(ident=f[0]):
                self.assertIn(len(f), (7, 9))
                self.assertRegex(f[1], r"^[NS]\d{8}$")
                self.assertRegex(f[2], r"^[EW]\d{9}$")


STATUS_LINE = (r"^[A-Z0-9]{4}(\|[A-Z0-9]{3})?(\|ST(220|318|319|320|321|330|340|350|380|744|772|773|77F|787)-[0123REX])*(\(\*\))?"
               r"\|PPV[0-4](\|RECO[BC])?(\|O2)?(\|ETOY)?(\|OP)?(\|P5)?(\|CI\d+)?(\|oFFRimark[^|]+)?(\|REM.+)?$")


class StatusFileTest(unittest.TestCase):
    @staticmethod
    def facts(icao, **changes):
        f = {"icao": icao, "iata": "ORY", "type": "C", "tier": "major", "paved_m": 3650,
             "elev": 291, "lat": 48.72, "lon": 2.38}
        f.update(changes)
        return f

    def test_statuses_follow_network_runway_and_traffic(self):
        half = lambda *parts: 0.5  # noqa: E731
        tenth = lambda *parts: 0.1  # noqa: E731
        cases = [  # name, facts, draw, expected line (None: not documented)
            ("hub of both networks", self.facts("LFPO"), half,
             "LFPO|ST220-3|ST318-3|ST319-3|ST320-3|ST321-3|ST330-3|ST340-3|ST350-3|ST380-3|ST744-3"
             "|ST772-3|ST773-3|ST787-3|PPV3|RECOB|OP|P5|CI100"),
            ("regional field of the medium-haul network", self.facts("LFBZ", iata="BIQ", tier="regional",
             paved_m=2000), half, "LFBZ|ST220-2|ST318-2|ST319-2|ST320-2|PPV2|P5"),
            ("long-haul en-route alternate", self.facts("BGSF", iata="", tier="none", paved_m=2800,
             lat=67.0, lon=-50.7), tenth, "BGSF|ST330-0|ST340-0|ST350-0|ST772-0|ST787-0|PPV0|ETOY|OP"),
            ("high destination", self.facts("SEQM", iata="UIO", elev=7800, lat=-0.1, lon=-78.4), half,
             "SEQM|ST330-3|ST340-3|ST350-3|ST380-3|ST744-3|ST772-3|ST773-3|ST787-3|PPV3|RECOC|O2|OP|P5|CI100"),
            ("military field", self.facts("LFOA", type="M"), half, None),
            ("runway too short for any fleet", self.facts("LFPN", paved_m=1700), half, None),
            ("quiet field far from the network", self.facts("FZZZ", tier="none", lat=-5.0, lon=20.0), half, None),
        ]
        for name, facts, draw, expected in cases:
            with self.subTest(name):
                line = sample_status.status_line(facts, draw)
                self.assertEqual(line, expected)
                if line:
                    self.assertRegex(line, STATUS_LINE)

    def test_bundled_status_file_names_aerodromes_of_the_bundled_aerodrome_file(self):
        sample = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "data", "sample")
        with open(os.path.join(sample, "APT2612.txt"), encoding="cp1252", newline="") as f:
            codes = {line[2:6] for line in f if line.startswith("li")}
        with open(os.path.join(sample, "StatusPPV2612.txt"), "rb") as f:
            raw = f.read()
        self.assertTrue(raw.endswith(b"\r\n"))
        self.assertEqual(raw.count(b"\n"), raw.count(b"\r\n"))
        lines = raw.decode("cp1252").split("\r\n")[:-1]
        self.assertGreater(len(lines), 500)
        self.assertEqual(lines, sorted(lines))
        for line in lines:
            with self.subTest(line=line[:8]):
                self.assertIn(line[:4], codes)
                self.assertRegex(line, STATUS_LINE)
        self.assertTrue(any(re.match(r"LFPO(\|ORY)?\|ST", l) for l in lines))  # the aerodrome shown first

    def test_bundled_status_file_has_both_layouts(self):
        """Most lines carry the aerodrome's IATA code as field 1, a few with a code do not; the
        codes that read as tags after a "|" always carry theirs."""
        with open(os.path.join(SAMPLE_DIR, "APT2612.txt"), encoding="cp1252", newline="") as f:
            iata = {icao: code for icao, code in sample_alternates.iata_codes(f).items() if code}
        with open(os.path.join(SAMPLE_DIR, "StatusPPV2612.txt"), "rb") as f:
            lines = f.read().decode("cp1252").split("\r\n")[:-1]
        with_field, without = [], []
        for line in lines:
            code = line[:4]
            if code in iata and line[4:9] in ("|%s|" % iata[code], "|%s" % iata[code]):
                with_field.append(code)
            else:
                self.assertRegex(line[4:], r"^\|(ST|PPV)")  # the tags right after the code
                without.append(code)
        self.assertGreater(len(with_field), len(lines) * 0.8)
        self.assertGreaterEqual(len([c for c in without if c in iata]), 5)
        self.assertTrue(any(c not in iata for c in without))
        for code in ("LIRA", "LPPR", "EDDS"):  # "CIA", "OPO", "STR"
            self.assertIn(code, with_field)
        self.assertIn("EGTE", without)
        for line in lines:
            self.assertEqual(sample_status.without_iata_field(line), line[:4] + line[8:] if line[:4] in with_field
                             else line)


def draws(**values):
    """A draw that gives values[purpose] for the last text given, else 0.9."""
    return lambda *parts: values.get(parts[-1].replace(" ", "_"), 0.9)


class RaasFileTest(unittest.TestCase):
    RECORD = sample_records.Record("XXXX", "XXX", 100, [
        sample_records.Runway("09L", 3000, "ASPHALT", 3),
        sample_records.Runway("14", 1300, "GRASS", 0),
        sample_records.Runway("27R", 3000, "ASPHALT / CONCRETE", 1),
        sample_records.Runway("32", 1300, "GRASS", 0),
        sample_records.Runway("36", 900, "ASPHALT", 0)], [])

    def test_runways_the_database_knows(self):
        no_iata = self.RECORD._replace(iata="")
        grass_only = self.RECORD._replace(runways=self.RECORD.runways[1:2])
        cases = [  # name, record, documented, draw, expected
            ("complete, short grass runways included", self.RECORD, set(), draws(), ["09L", "14", "27R", "32"]),
            ("documented aerodrome left out", self.RECORD, {"XXXX"}, draws(raas=0.01), None),
            ("left out only when documented", self.RECORD, set(), draws(raas=0.01), ["09L", "14", "32"]),
            ("one long runway missing", self.RECORD, set(), draws(raas=0.05, raas_runway=0.6), ["09L", "14", "32"]),
            ("old designator", self.RECORD, set(), draws(raas=0.11, raas_runway=0.0), ["08L", "14", "27R", "32"]),
            ("neither documented nor served", no_iata, set(), draws(), None),
            ("documented without IATA code", no_iata, {"XXXX"}, draws(), ["09L", "14", "27R", "32"]),
            ("no long paved runway", grass_only, {"XXXX"}, draws(), None),
        ]
        for name, record, documented, draw, expected in cases:
            with self.subTest(name):
                self.assertEqual(sample_egpws.database_runways(record, documented, draw), expected)

    def test_lines_of_an_aerodrome(self):
        cases = [  # name, runways, draw, lines
            ("one line", ["09", "27"], draws(), ["XXXX;09-27"]),
            ("one digit alone on its line", ["03", "21"], draws(one_digit=0.1), ["XXXX;21", "XXXX;3"]),
            ("a line per runway", ["08L", "08R", "26L", "26R"], draws(raas_lines=0.1),
             ["XXXX;08L-26R", "XXXX;08R-26L"]),
            ("01 pairs with 19, 18C with 36C", ["01", "18C", "19", "36C"], draws(raas_lines=0.1),
             ["XXXX;01-19", "XXXX;18C-36C"]),
            ("a side keeps two digits", ["04L", "22R"], draws(one_digit=0.1), ["XXXX;04L-22R"]),
        ]
        for name, runways, draw, expected in cases:
            with self.subTest(name):
                self.assertEqual(sample_egpws.aerodrome_lines("XXXX", runways, draw), expected)
        self.assertEqual([sample_egpws.old_designator(d) for d in ("01", "10R", "36C")], ["36", "09R", "35C"])


class MinimaLinesTest(unittest.TestCase):
    A = sample_records.Approach
    RECORD = sample_records.Record("XXXX", "XXX", -11, [
        sample_records.Runway("09L", 3000, "ASPHALT", 3),
        sample_records.Runway("09R", 2500, "ASPHALT", 1),
        sample_records.Runway("27L", 2500, "ASPHALT", 0),
        sample_records.Runway("27R", 3000, "ASPHALT", 0)],
        [A("D", "27L", ""), A("I", "09L", ""), A("I", "09R", ""), A("N", "27R", ""), A("R", "09R", ""),
         A("R", "09R", "Z")])

    def lines(self, category, draw):
        return [l.split("|") for l in sample_minima.minima_lines([self.RECORD], {"XXXX"}, category, "2612", draw)[1:]]

    def test_lines_in_runway_and_approach_order(self):
        lines = self.lines("C", draws(company=0.0, cat1=0.5, shared=0.5))
        self.assertEqual([(l[1], l[2], l[3]) for l in lines], [
            ("09L", "ILS3 CAT1", "ILS RWY 09L CAT I COMPAGNIE"),
            ("09L", "ILS", "ILS RWY 09L CAT I"),
            ("09L", "ILS", "ILS RWY 09L CAT II"),
            ("09L", "ILS", "ILS RWY 09L CAT IIIA"),
            ("09R", "ILS3 CAT1", "ILS RWY 09R CAT I COMPAGNIE"),
            ("09R", "ILS", "ILS RWY 09R CAT I"),
            ("09R", "RNAV", "RNAV (GNSS) Y RWY 09R LNAV/VNAV"),
            ("09R", "RNAV", "RNAV (GNSS) Y RWY 09R LNAV"),
            ("09R", "RNAV", "RNAV (GNSS) Z RWY 09R LNAV/VNAV"),
            ("09R", "RNAV", "RNAV (GNSS) Z RWY 09R LNAV"),
            ("09", "VOR/DME", "VOR/DME RWY 09 L/R"),      # flown to both runways 09
            ("27L", "VOR/DME", "VOR/DME RWY 27L"),
            ("27R", "NDB", "NDB RWY 27R"),
            ("27", "VOR/DME", "VOR/DME RWY 27 L/R"),
        ])
        for l in lines:
            with self.subTest(l[3]):
                for field, pattern in zip(l, MINIMA_FIELDS):
                    self.assertRegex(field, pattern)
                altitude = int(l[7][3:])
                self.assertEqual(altitude - int(l[4]), -11)
                if l[6] in ("CDFA", "LNAV"):
                    self.assertEqual(altitude % 10, 0)  # a minimum descent altitude ends in 0
        self.assertEqual(lines[1][4:], ["200", "R550", "CAT I", "Ft-189"])
        self.assertEqual(lines[3][4:], ["50", "R200", "CAT IIIA", "Ft-39"])
        self.assertEqual(lines[12][5][0], "C")  # NDB: a visibility

    def test_category_d_drops_a_few_approaches_and_raises_the_others(self):
        c = {(l[1], l[3]): l for l in self.lines("C", draws(shared=0.9))}
        d = {(l[1], l[3]): l for l in self.lines("D", draws(shared=0.9, nod=0.1, catd=0.9))}
        self.assertEqual(set(c) - set(d), {("27L", "VOR/DME RWY 27L"), ("27R", "NDB RWY 27R")})
        for key in d:
            with self.subTest(key[1]):
                if d[key][6] == "LNAV":  # non-precision: higher
                    self.assertEqual(int(d[key][4]), int(c[key][4]) + 20)
                    self.assertGreater(int(d[key][5][1:]), int(c[key][5][1:]))
                else:
                    self.assertEqual(d[key], c[key])


class BundledMinimaAndRaasTest(unittest.TestCase):
    """The bundled minima and RAAS files against the bundled aerodrome and status files."""

    @classmethod
    def setUpClass(cls):
        cls.runways = {}  # code: {designator: (length m, surface)}
        with open(os.path.join(SAMPLE_DIR, "APT2612.txt"), encoding="cp1252", newline="") as f:
            for line in f:
                if line.startswith("li"):
                    current = cls.runways.setdefault(line[2:6], {})
                elif line.startswith("RW"):
                    surface = line[line.find("revt") + 4:line.find("pcn")]
                    current[line[2:5].strip()] = (int(line[5:line.find("X")]), surface)
        with open(os.path.join(SAMPLE_DIR, "StatusPPV2612.txt"), encoding="cp1252", newline="") as f:
            cls.levels = {l[:4]: int(l[l.find("|PPV") + 4]) for l in f}

    def test_minima_lines_name_runways_of_documented_aerodromes(self):
        keys = {}
        for category in "CD":
            header, lines = read_minima(os.path.join(SAMPLE_DIR, "MINIMA2612-%s-.txt" % category))
            self.assertTrue(header.startswith("MINIMA CAT " + category))
            self.assertIn("NE PAS UTILISER EN VOL", header)
            self.assertNotIn(header[:4], self.runways)
            shared = 0
            for l in lines:
                with self.subTest(category=category, line="|".join(l[:4])):
                    self.assertEqual(len(l), 8)
                    for field, pattern in zip(l, MINIMA_FIELDS):
                        self.assertRegex(field, pattern)
                    self.assertIn(l[0], self.levels)
                    runways = self.runways[l[0]]
                    if l[1] not in runways:  # a number shared by runways L, C or R
                        self.assertGreaterEqual(len([d for d in runways if d[:2] == l[1] and len(d) == 3]), 2)
                        shared += 1
            company = [l for l in lines if "ILS3" in l[2]]
            self.assertTrue(5 <= len(company) <= 60, len(company))
            self.assertGreater(shared, 20)
            keys[category] = [(l[0], l[1], l[3]) for l in lines]
        self.assertLess(len(keys["D"]), len(keys["C"]))
        self.assertLessEqual(set(keys["D"]), set(keys["C"]))
        self.assertIn(("LFPG", "08L", "ILS RWY 08L CAT I"), keys["C"])

    def test_raas_file_has_every_layout_the_check_meets(self):
        with open(os.path.join(SAMPLE_DIR, "EGPWS.csv"), "rb") as f:
            raw = f.read()
        self.assertFalse(raw.endswith(b"\n"))
        self.assertEqual(raw.count(b"\n"), raw.count(b"\r\n"))
        lines = raw.decode("cp1252").split("\r\n")
        self.assertNotIn(lines[0][:4], self.runways)
        self.assertIn("NE PAS UTILISER EN VOL", lines[0])
        known = {}
        for line in lines[1:]:
            with self.subTest(line=line):
                self.assertRegex(line, r"^[A-Z0-9]{4};(\d|\d\d[LCR]?(-\d\d[LCR]?)*)$")
                known.setdefault(line[:4], []).extend(d.zfill(2) for d in line[5:].split("-"))
        self.assertTrue(any(len(l) == 6 for l in lines[1:]), "a one-digit runway")
        self.assertLess(len(known), len(lines) - 1, "aerodromes over several lines")
        flagged, absent, extra = [], 0, 0
        for code, level in self.levels.items():
            a424 = {d for d, (length, surface) in self.runways[code].items()
                    if length >= 1500 and not any(w in surface for w in ("LATERITE", "GRASS", "TURF", "GRAVEL"))}
            if a424 - set(known.get(code, [])) and level > 0:
                flagged.append(code)  # reported by the batch
                absent += code not in known
            extra += bool(set(known.get(code, [])) - a424)
        self.assertTrue(30 <= len(flagged) <= 200, len(flagged))
        self.assertGreater(absent, 5)
        self.assertGreater(extra, 20)  # runways only the database knows
        for code, designators in known.items():
            with self.subTest(code=code):
                self.assertIn(code, self.runways)
                self.assertEqual(len(designators), len(set(designators)))


class BundledPavementAndProgrammeTest(unittest.TestCase):
    """The bundled pavement file read block by block, and the programme file's destinations."""

    def test_pavement_blocks_in_both_forms(self):
        with open(os.path.join(SAMPLE_DIR, "ResPistes.csv"), "rb") as f:
            raw = f.read()
        self.assertEqual(raw.count(b"\n"), raw.count(b"\r\n"))
        lines = raw.decode("cp1252").split("\r\n")[:-1]
        self.assertTrue(lines[0].startswith("Avion;"))
        blocks = {}
        for line in lines[1:]:
            fields = line.split(";")
            if fields[0]:
                blocks[fields[0]] = [fields]
            else:
                blocks[list(blocks)[-1]].append(fields)
        for name, rows in blocks.items():
            with self.subTest(name):
                mrw, oew = float(rows[0][1]), float(rows[0][12])
                self.assertLess(oew, mrw)
                self.assertIn(len(rows), (2, 3))
                acn = [[int(a) for a in r[4:12]] for r in rows]
                for upper, lower in zip(acn, acn[1:]):
                    self.assertTrue(all(u > l for u, l in zip(upper, lower)))  # ACN grows with mass
                if len(rows) == 3:
                    self.assertEqual(rows[2][1], "A")
                    self.assertEqual(len(rows[1][3].split("|")), 8)
        # The programme pairs of the pavement window find a type of each kind.
        for key in ("318", "319", "320", "321", "330", "340", "350", "380", "777-200ER", "777-3",
                    "777-200-F", "787"):
            self.assertTrue(any(key in name for name in blocks), key)

    def test_programme_rows_are_stations_and_types_in_the_files_layout(self):
        with open(os.path.join(SAMPLE_DIR, "APT2612.txt"), encoding="cp1252", newline="") as f:
            known = {line[2:6] for line in f if line.startswith("li")}
        with open(os.path.join(SAMPLE_DIR, "Programme2612.csv"), "rb") as f:
            raw = f.read()
        self.assertTrue(raw.endswith(b"\r\n\r\n"))  # the empty last line
        lines = raw.decode("cp1252").split("\r\n")[:-2]
        header = lines[0].split(";")
        self.assertEqual(len(header), 30)
        self.assertEqual(header[14:16], ["Nb vols", "Types avion"])
        self.assertRegex(header[1], r"^\d\d/\d\d/\d{4}x\d\d/\d\d/\d{4}$")
        self.assertGreater(len(lines), 50)
        types = set()
        for line in lines[1:]:
            fields = line.split(";")
            with self.subTest(line=line[:20]):
                self.assertEqual(len(fields), 24)
                self.assertIn(fields[0], known)
                self.assertRegex(fields[1], r"^[A-Z]{3}$")
                alternates = fields[2:14]
                self.assertEqual(alternates, [a for a in alternates if a] + [""] * alternates.count(""))
                self.assertIn(fields[15], sample_pavement.PROGRAMME_TYPES + ("773",))
                self.assertEqual(fields[14] == "", fields[15] == "773")  # 773 is not a counted type
                self.assertRegex(fields[22], r"^\d\d[A-Z]{3}\d\d$")
                self.assertIn(fields[23], ("", "DestiKivo"))
                types.add(fields[15])
        self.assertEqual(types, set(sample_pavement.PROGRAMME_TYPES) | {"773"})


class RecordCheckTest(unittest.TestCase):
    GOOD = [
        "liLFXX12iaXXXcy2612noTEST FIELD@1.0\u00b0Eal100'hoCA00Ylr6562naABCpoN48000000E002000000",
        "RW09 2000X45ILSC1poN48000000E002000000[090\u00b0]sd0revtASPHALTpcn40/F/B/W/T",
        "RW27 2000X45poN48000000E002010000[270\u00b0]sd0revtASPHALTpcn40/F/B/W/T",
        "[ils RW09|IABC|090|3.00|110.30",
        "coTWR 118.70H|",
        "apI09-|R27-|",
        "msa" + gen.msa_record("LFXX", "ABC", "VHF", [(0, 360, 2500, 25)], False, 1, "2612"),
    ]

    def test_a_good_record_passes(self):
        self.assertEqual(gen.check_record(self.GOOD), [])

    def test_faults_are_caught(self):
        cases = {
            "surface holding a tag": (1, lambda l: l.replace("ASPHALT", "Composite co")),
            "no revt": (1, lambda l: l.replace("revt", "")),
            "li inside a line": (4, lambda l: "coTWR 118.70|li|"),
            "list line before runway": (6, None),
            "name with a lower-case tag": (0, lambda l: l.replace("TEST FIELD", "TEST hoFIELD")),
            "ILS line without glide-path field": (3, lambda l: "[ils RW09|IABC|090|110.30"),
            "short msa line": (6, lambda l: l[:100]),
        }
        for name, (index, change) in cases.items():
            rec = list(self.GOOD)
            if change is None:
                rec.insert(1, rec.pop(index))
            else:
                rec[index] = change(rec[index])
            with self.subTest(name):
                self.assertNotEqual(gen.check_record(rec), [])


if __name__ == "__main__":
    unittest.main()


class FmsContentTest(unittest.TestCase):
    def test_layout_and_previous_cycle(self):
        import sample_fms
        status = sample_fms.parse_status(["LFPG|ST772-3|ST320-3(*)|PPV4", "KJFK|ST772-2|PPV4"])
        self.assertEqual(status, {"LFPG": {"772": "3", "320": "3"}, "KJFK": {"772": "2"}})
        sections = sample_fms.fms_sections(status, ["LFPO", "LFPG"], gen.stable_fraction)
        self.assertEqual(len(sample_fms.CATEGORIES), 48)
        self.assertIn("LFPG", sections["320-All"])
        lines = sample_fms.ini_lines(sections, sample_fms.CATEGORIES)
        self.assertEqual(lines[0], "[787-Desti]")
        self.assertEqual(lines[-1], "")
        self.assertTrue(all(l.startswith("[") or l.endswith(" = 1") for l in lines[:-1]))
        self.assertEqual(gen.previous_cycle("2612"), "2611")
        self.assertEqual(gen.previous_cycle("2701"), "2613")
        self.assertEqual(sample_fms.fms_sections(status, ["LFPO"], gen.stable_fraction),
                         sample_fms.fms_sections(status, ["LFPO"], gen.stable_fraction))

    def test_filters_and_simulator_requirements(self):
        import sample_fms
        sections = {name: set() for name in sample_fms.CATEGORIES}
        sections["772-Des"] = {"LFPO", "LFPG"}
        sections["772-De1"] = {"LFPG"}
        sections["340-Div"] = {"LFBO"}
        self.assertEqual(sample_fms.filter_lines(sections, sample_fms.CATEGORIES, dict(sample_fms.FILTER_SETS)["DATABASE_777"]),
                         ["LFPG", "LFPO", "LFPG", ""])
        self.assertEqual(sample_fms.filter_lines(sections, sample_fms.CATEGORIES, dict(sample_fms.FILTER_SETS)["DATABASE_340"]),
                         [""])
        sections["773-Des"] = {"K%03d" % i for i in range(200)}
        lines = sample_fms.simulator_lines(sections, gen.stable_fraction)
        self.assertEqual(lines, sample_fms.simulator_lines(sections, gen.stable_fraction))
        self.assertTrue(0 < len([l for l in lines if l.strip()]) < 200)


def line_encodings(raw):
    """Per line of a CR LF file: "ascii", "utf-8" (well-formed, with a character beyond ASCII) or
    "cp1252" (not well-formed UTF-8)."""
    kinds = []
    for line in raw.split(b"\r\n")[:-1]:
        if max(line, default=0) < 0x80:
            kinds.append("ascii")
            continue
        try:
            line.decode("utf-8")
            kinds.append("utf-8")
        except UnicodeDecodeError:
            kinds.append("cp1252")
    return kinds


def decoded_lines(raw):
    return [line.decode("utf-8") if kind == "utf-8" else line.decode("cp1252")
            for line, kind in zip(raw.split(b"\r\n"), line_encodings(raw))]


LATITUDE = re.compile(r"[NS]\d{8}")
LONGITUDE = re.compile(r"[EW]\d{9}")


def position_kind(text):
    """How a position text reads, by the layout notes: "placed" when its first 9 characters are a
    latitude field and its last 10 a longitude field, else what is wrong with it."""
    if text == "":
        return "empty"
    if len(text) < 19:
        return "%d characters" % len(text)
    if LATITUDE.fullmatch(text[:9]) and LONGITUDE.fullmatch(text[-10:]):
        return "placed"
    stripped = text.rstrip(" \t")
    if stripped != text and position_kind(stripped) == "placed":
        return "trailing"
    return "tailed" if LONGITUDE.fullmatch(text[9:19]) else "other"


class HardTwinTest(unittest.TestCase):
    """The hard twin, derived from the bundled sample: each state it is made for, read back from
    its bytes; every other file is the sample's; the same bytes on a second run."""

    @classmethod
    def setUpClass(cls):
        import sample_hard
        cls.tmp = tempfile.TemporaryDirectory()
        cls.out = os.path.join(cls.tmp.name, "hard")
        sample_hard.write_hard_twin(SAMPLE_DIR, cls.out, "2612")

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def raw(self, name, folder=None):
        with open(os.path.join(folder or self.out, name), "rb") as f:
            return f.read()

    def li_lines(self, raw):
        return {line[2:6]: line for line in decoded_lines(raw) if line.startswith("li")}

    def test_positions_refused_by_kind_and_placed_after_a_blank(self):
        hard = self.li_lines(self.raw("APT2612.txt"))
        sample = self.li_lines(self.raw("APT2612.txt", SAMPLE_DIR))
        self.assertEqual(sorted(hard), sorted(sample))
        kinds = collections.Counter()
        trailing = collections.Counter()
        for code, line in hard.items():
            position = line[line.rindex("po") + 2:]
            before = sample[code][sample[code].rindex("po") + 2:]
            self.assertEqual(line[:line.rindex("po")], sample[code][:sample[code].rindex("po")], code)
            kind = position_kind(position)
            if kind == "placed" and position != before:
                self.fail("%s: a placed position changed: %r" % (code, position))
            self.assertNotEqual(kind, "other", code)
            if kind == "trailing":
                stripped = position.rstrip(" \t")
                self.assertEqual(stripped, before, code)
                trailing[position[len(stripped):]] += 1
                continue
            if kind != "placed":
                kinds[kind] += 1
                self.assertTrue(position == before[:len(position)] or position.startswith(before), code)
        self.assertEqual(kinds, {"tailed": 100, "11 characters": 100, "9 characters": 100, "empty": 100})
        self.assertEqual(trailing, {" ": 20, "\t": 10})
        for code in ("EIDW", "LFPO"):
            self.assertEqual(position_kind(hard[code][hard[code].rindex("po") + 2:]), "tailed", code)
        for code in ("LFPG", "KJFK"):
            self.assertEqual(position_kind(hard[code][hard[code].rindex("po") + 2:]), "placed", code)
        # The next cycle's record of each code as this cycle's: refused, or placed after a blank, alike.
        following = self.li_lines(self.raw("APT2613.txt"))
        common = set(following) & set(hard)
        self.assertGreater(len(common), 6800)
        for code in sorted(common):
            now, then = hard[code], following[code]
            kinds = [position_kind(line[line.rindex("po") + 2:]) for line in (now, then)]
            self.assertEqual(kinds[0], kinds[1], code)

    def test_aerodrome_and_navaid_files_mix_utf8_and_windows_1252_lines(self):
        for name in ("APT2612.txt", "APT2613.txt", "Navaids2612.txt", "Navaids2613.txt"):
            with self.subTest(name):
                raw = self.raw(name)
                kinds = collections.Counter(line_encodings(raw))
                self.assertGreater(kinds["utf-8"], 100)
                self.assertGreater(kinds["cp1252"], 100)
                # The same text as the sample's, line by line, the positions apart.
                if name.startswith("Navaids"):
                    self.assertEqual(decoded_lines(raw), decoded_lines(self.raw(name, SAMPLE_DIR)))
        apt = self.raw("APT2612.txt").split(b"\r\n")
        for code, name in (("ENBO", "BODO BODØ"), ("LFPO", "PARIS-ORLY")):
            line = next(l for l in apt if l.startswith(b"li" + code.encode()))
            self.assertIn(("no" + name + "@").encode("utf-8"), line)
            self.assertIn("°".encode("utf-8"), line)
        self.assertEqual(self.raw("Navaids2612.txt"), self.raw("Navaids2613.txt"))

    def test_company_files_in_other_encodings(self):
        status = self.raw("StatusPPV2612.txt")
        self.assertEqual(status.decode("utf-8"), self.raw("StatusPPV2612.txt", SAMPLE_DIR).decode("cp1252"))
        self.assertIn("£".encode("utf-8"), status)
        self.assertFalse(os.path.exists(os.path.join(self.out, "StatusPPV2613.txt")))
        self.assertTrue(os.path.exists(os.path.join(SAMPLE_DIR, "StatusPPV2613.txt")))
        pavement = self.raw("ResPistes.csv")
        self.assertEqual(pavement[:2], b"\xff\xfe")
        self.assertEqual(pavement[2:].decode("utf-16-le"), self.raw("ResPistes.csv", SAMPLE_DIR).decode("cp1252"))
        fms = self.raw("ZQ2612.ini")
        comments = [l for l in decoded_lines(fms) if l.startswith(";")]
        self.assertEqual(len(comments), 2)
        self.assertEqual(set(line_encodings(fms)) - {"ascii"}, {"utf-8"})
        self.assertTrue(all(c not in line for line in comments for c in "[]="), comments)
        self.assertEqual([l for l in decoded_lines(fms) if not l.startswith(";")],
                         decoded_lines(self.raw("ZQ2612.ini", SAMPLE_DIR)))

    def test_other_files_are_the_samples_and_a_second_run_gives_the_same_bytes(self):
        import sample_hard
        rewritten = {"APT2612.txt", "APT2613.txt", "Navaids2612.txt", "Navaids2613.txt", "StatusPPV2612.txt", "ResPistes.csv",
                     "ZQ2612.ini", "README.md", "HardFacts2612.txt"}
        gone = {"Info.txt", "StatusPPV2613.txt", "Facts2612.txt", "Differences2612-2613.txt"}
        sample_files = {os.path.relpath(os.path.join(d, f), SAMPLE_DIR)
                        for d, _, files in os.walk(SAMPLE_DIR) for f in files}
        hard_files = {os.path.relpath(os.path.join(d, f), self.out) for d, _, files in os.walk(self.out) for f in files}
        self.assertEqual(hard_files, (sample_files - gone) | {"HardFacts2612.txt"})
        for name in sorted(sample_files - gone - rewritten):
            self.assertEqual(self.raw(name), self.raw(name, SAMPLE_DIR), name)
        again = os.path.join(self.tmp.name, "again")
        sample_hard.write_hard_twin(SAMPLE_DIR, again, "2612")
        # Written over an earlier twin too: the folder is replaced whole.
        sample_hard.write_hard_twin(SAMPLE_DIR, again, "2612")
        for name in sorted(hard_files):
            self.assertEqual(self.raw(name, again), self.raw(name), name)
        self.assertFalse(os.path.exists(again + ".making") or os.path.exists(again + ".old"))


class BrokenTwinTest(unittest.TestCase):
    """The sample broken, derived from the bundled sample: each broken file read back from its
    bytes against the sample's, the facts file naming every one of them, every other file the
    sample's, the same bytes on a second run."""

    @classmethod
    def setUpClass(cls):
        import sample_broken
        cls.tmp = tempfile.TemporaryDirectory()
        cls.out = os.path.join(cls.tmp.name, "broken")
        sample_broken.write_broken_twin(SAMPLE_DIR, cls.out, "2612")

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def raw(self, name, folder=None):
        with open(os.path.join(folder or self.out, name), "rb") as f:
            return f.read()

    def facts(self):
        lines = self.raw("BrokenFacts2612.txt").decode("cp1252").split("\r\n")
        self.assertEqual(lines[-1], "")
        return {line.split("|")[1]: line.split("|")[0] for line in lines[:-1]}

    def test_files_that_hold_nothing(self):
        egpws = self.raw("EGPWS.csv")
        self.assertEqual(len(egpws), len(self.raw("EGPWS.csv", SAMPLE_DIR)))
        self.assertEqual(set(egpws), {0})
        self.assertEqual(self.raw("APT2613.txt"), b"")
        self.assertTrue(os.path.exists(os.path.join(SAMPLE_DIR, "APT2613.txt")))
        lost = self.raw("PISTES2613.csv")
        self.assertGreater(len(lost), 0)
        self.assertEqual(set(lost), {0})
        # The copy of the catalogue: NUL bytes only, beside the real one, listed by the programme
        # window ("alter*.csv", by name, case aside) in the row before the last.
        catalogues = sorted((n for n in os.listdir(self.out) if re.fullmatch(r"(?i)alter.*\.csv", n)), key=str.lower)
        self.assertEqual(catalogues, ["alter2612.csv", "alter2612_copie.csv", "alternateOrbelinsForZQ.csv"])
        self.assertEqual(set(self.raw(catalogues[1])), {0})
        self.assertEqual(self.raw("alter2612.csv"), self.raw("alter2612.csv", SAMPLE_DIR))
        for name, header in (("IGO34.csv", "Code;Type;Etat;Remarques"), ("abrev.csv", None)):
            lines = self.raw(name).split(b"\r\n")
            self.assertEqual(len(lines), 2, name)
            self.assertEqual(lines[1], b"", name)
            if header:
                self.assertEqual(lines[0].decode("cp1252"), header)
            self.assertEqual(lines[0].count(b";"), 2 if name == "abrev.csv" else 3, name)

    def test_files_a_reader_must_see_through(self):
        fms = self.raw("ZQ2612.ini", SAMPLE_DIR)
        self.assertEqual(self.raw("ZQ2612 - Copie.ini"), fms + b"\0")
        utf16 = self.raw("ZQ2610.ini")
        self.assertNotIn(utf16[:2], (b"\xff\xfe", b"\xfe\xff"))
        # Without its mark, UTF-16 shows by its shape: NUL bytes on most odd bytes of its start.
        start = utf16[:200]
        self.assertGreater(sum(1 for b in start[1::2] if b == 0), 90)
        self.assertEqual(utf16.decode("utf-16-le"), fms.decode("cp1252"))
        self.assertEqual(self.raw("ZQ2612.ini"), fms)
        # Listed by the FMS window's filter of the cycle ("ZQ261", by name, case aside) among the
        # first three rows, which the window walk loads.
        listed = sorted((n for n in os.listdir(self.out) if n.lower().startswith("zq261") and n.endswith(".ini")),
                        key=str.lower)
        self.assertEqual(listed, ["ZQ2610.ini", "ZQ2611.ini", "ZQ2612 - Copie.ini", "ZQ2612.ini"])
        status = self.raw("StatusPPV2612.txt", SAMPLE_DIR)
        self.assertEqual(self.raw("StatusPPV2612.txt"), status + b"\0")
        self.assertNotIn(b"\0", status)

    def test_facts_name_every_broken_file_and_the_others_are_the_samples(self):
        import sample_broken
        facts = self.facts()
        self.assertEqual(facts, {
            "EGPWS.csv": "nul bytes", "APT2613.txt": "empty", "PISTES2613.csv": "nul bytes",
            "alter2612_copie.csv": "nul bytes", "ZQ2612 - Copie.ini": "stray nul", "ZQ2610.ini": "utf-16 without mark",
            "StatusPPV2612.txt": "trailing nul", "IGO34.csv": "header alone", "abrev.csv": "header alone",
            "../evil.zip": "never downloaded", "evil.txt": "never downloaded", "APT2613.zip": "never downloaded"})
        never = {name for name, kind in facts.items() if kind == "never downloaded"}
        gone = {"Facts2612.txt", "Differences2612-2613.txt"}
        sample_files = {os.path.relpath(os.path.join(d, f), SAMPLE_DIR)
                        for d, _, files in os.walk(SAMPLE_DIR) for f in files}
        broken_files = {os.path.relpath(os.path.join(d, f), self.out) for d, _, files in os.walk(self.out) for f in files}
        site = {os.path.join("UpdateSite", "Velanor", "MajDravik", "Maj.txt"),
                os.path.join("UpdateSite", "Velanor", "MajDravik", "APT2613.zip"),
                os.path.join("UpdateSite", "Velanor", "evil.zip")}
        self.assertEqual(broken_files, (sample_files - gone) | (set(facts) - never) | {"BrokenFacts2612.txt"} | site)
        for name in sorted(sample_files - gone - set(facts) - {"README.md"}):
            self.assertEqual(self.raw(name), self.raw(name, SAMPLE_DIR), name)
        readme = self.raw("README.md").decode("utf-8")
        for name in set(facts) - never:
            self.assertIn("`%s`" % name, readme)
        self.assertIn("`UpdateSite/Velanor/MajDravik/Maj.txt`", readme)
        again = os.path.join(self.tmp.name, "again")
        sample_broken.write_broken_twin(SAMPLE_DIR, again, "2612")
        sample_broken.write_broken_twin(SAMPLE_DIR, again, "2612")
        for name in sorted(broken_files):
            self.assertEqual(self.raw(name, again), self.raw(name), name)
        self.assertFalse(os.path.exists(again + ".making") or os.path.exists(again + ".old"))

    def test_the_update_site_lists_45_absent_files_and_3_refused_lines(self):
        # The list as the program reads it: CR LF lines "<name>|<dd/mm/yyyy>|<type>"; a line of
        # fewer than three fields, a name that is not bare or a date not "dd/mm/yyyy" is refused.
        folder = os.path.join("UpdateSite", "Velanor", "MajDravik")
        lines = self.raw(os.path.join(folder, "Maj.txt")).decode("ascii").split("\r\n")
        self.assertEqual(lines[-1], "")
        lines = lines[:-1]
        self.assertEqual(len(lines), 48)
        good = [line for line in lines if re.fullmatch(r"[A-Za-z0-9._-]+\|\d\d/\d\d/\d{4}\|QV", line)]
        self.assertEqual(len(good), 45)
        names = [line.split("|")[0] for line in good]
        self.assertEqual(len(set(names)), 45)
        served = os.listdir(os.path.join(self.out, folder))
        self.assertEqual([n for n in names if n in served or os.path.exists(os.path.join(self.out, n))], [])
        refused = [line for line in lines if line not in good]
        self.assertEqual(refused, ["Liste du 01/12/2026", "../evil.zip|01/12/2026|QV", "APT2613.zip|2026-12-01|QV"])
        # What the two refused names reach is there, so that a reader taking them would write it.
        with zipfile.ZipFile(os.path.join(self.out, "UpdateSite", "Velanor", "evil.zip")) as evil:
            self.assertEqual(evil.namelist(), ["evil.txt"])
        with zipfile.ZipFile(os.path.join(self.out, folder, "APT2613.zip")) as aerodromes:
            self.assertEqual(aerodromes.namelist(), ["APT2613.txt"])
            self.assertNotEqual(aerodromes.read("APT2613.txt"), b"")
        for name in ("evil.txt", "APT2613.zip"):
            self.assertFalse(os.path.exists(os.path.join(self.out, name)), name)

    def test_command_line_writes_it_and_refuses_both_twins_at_once(self):
        out = os.path.join(self.tmp.name, "by-command")
        with contextlib.redirect_stdout(io.StringIO()) as report:
            gen.main(["--broken", "--sample", SAMPLE_DIR, "--out", out])
        self.assertIn("ZQ2612 - Copie.ini", report.getvalue())
        self.assertEqual(self.raw("BrokenFacts2612.txt", out), self.raw("BrokenFacts2612.txt"))
        with self.assertRaises(SystemExit), contextlib.redirect_stderr(io.StringIO()) as said:
            gen.main(["--broken", "--hard", "--out", os.path.join(self.tmp.name, "both")])
        self.assertIn("one at a time", said.getvalue())
        self.assertFalse(os.path.exists(os.path.join(self.tmp.name, "both")))
