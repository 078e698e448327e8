"""Checks of the programme file writer of the sample (python3 -m unittest discover -s tools)."""

import unittest

import sample_programme
from sample_ssim import _record

APT = ["Fichier terrains ORBELINS - AIRAC 2612",
       "liLFPG42iaCDGcy2612noPARIS CHARLES DE GAULLE@1.0\u00b0Eal392'",
       "liKJFKiaJFKcy2612noNEW YORK KENNEDY@13.0\u00b0Wal13'"]
CARRIER = _record([(1, "2UZQ"), (15, "25OCT26"), (22, "27MAR27"), (29, "01DEC26")])


def leg(first, last, days, to, typ, owner="ZQ", airline="ZQ"):
    return _record([(1, "3"), (3, airline), (15, first), (22, last), (29, days), (37, "CDG"), (55, to),
                    (73, typ), (129, owner)])


class ProgrammeTextTest(unittest.TestCase):
    def test_rows_per_station_and_type(self):
        ssim = [CARRIER,
                leg("01NOV26", "14NOV26", "1 3    ", "JFK", "772"),             # 2 x 14 / 7 + 1 = 5
                leg("25OCT26", "31OCT26", "1234567", "JFK", "772"),             # 7 x 7 / 7 + 1 = 8
                leg("01NOV26", "07NOV26", "1234567", "JFK", "773", owner="QJ"),  # not counted
                leg("01NOV26", "07NOV26", "1234567", "JFK", "319", airline="AF")]  # not the group's
        catalogue = ["Destination;Operateur;Type;Degagement;Nom;Distance",
                     "KJFK;ZQ;B773;KPHL;PHILADELPHIA;80.00",
                     "KJFK;ZQ;B772;KBOS;BOSTON;160.50",
                     "KJFK;ZQ;B772;KEWR;NEWARK;12.00",
                     "KJFK;ZQ;B773;KEWR;NEWARK;12.00"]
        lines = sample_programme.programme_text(ssim, catalogue, APT)
        self.assertEqual(lines[0], "Destination;01/12/2026x27/03/2027;D1;D2;D3;D4;D5;D6;D7;D8;D9;D10;;;Nb vols;"
                                   "Types avion;;;;;;;;;;;;;;")
        block = ["KEWR", "KBOS", "KPHL"] + [""] * 9  # B772 nearest first, then B773's new one
        self.assertEqual(lines[1:], [
            ";".join(["KJFK", "JFK"] + block + ["13", "772"] + [""] * 6 + ["25OCT26", "DestiKivo"]),
            ";".join(["KJFK", "JFK"] + block + ["", "773"] + [""] * 6 + ["01NOV26", "DestiKivo"]),
            "", ""])
        self.assertEqual(len(lines[1].split(";")), 24)

    def test_no_schedule_gives_the_header_and_the_empty_line(self):
        self.assertEqual(sample_programme.programme_text([], [], APT),
                         ["Destination;;D1;D2;D3;D4;D5;D6;D7;D8;D9;D10;;;Nb vols;Types avion;;;;;;;;;;;;;;", "", ""])


if __name__ == "__main__":
    unittest.main()
