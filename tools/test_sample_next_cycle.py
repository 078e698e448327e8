"""Checks of the next-cycle derivation (python3 -m unittest discover -s tools)."""

import os
import tempfile
import unittest

import sample_next_cycle as nxt

MSA = "msaSPACP LFXX" + " " * 109 + "M   123452612"
RECORDS = [
    "liLFXX12iaXXAcy2612noTEST@1.0\u00b0Wal100'hoCA00Ylr9843poN48432400E002221100",
    "RW06 3000X45poN48434000E002200000[062\u00b0]sd0revtASPHALTpcn80/F/A/W/T",
    "RW24 3000X45poN48434000E002200000[242\u00b0]sd0revtASPHALTpcn80/F/A/W/T",
    "coTWR 118.70H|",
    "apR06|",
    MSA,
]


class NextCycleTest(unittest.TestCase):
    def test_cycle_after(self):
        self.assertEqual(nxt.next_cycle("2612"), "2613")
        self.assertEqual(nxt.next_cycle("2613"), "2701")

    def test_stamps_are_renewed(self):
        renewed = nxt.renew_stamps(RECORDS, "2612", "2613")
        self.assertIn("cy2613", renewed[0])
        self.assertTrue(renewed[-1].endswith("123462613"))
        self.assertEqual(len(renewed[-1]), len(MSA))
        self.assertEqual(renewed[1:-1], RECORDS[1:-1])

    def test_files_and_facts_are_written(self):
        with tempfile.TemporaryDirectory() as folder:
            header = ["Fichier terrains ORBELINS - AIRAC 2612"]
            with open(os.path.join(folder, "APT2612.txt"), "wb") as f:
                f.write(("\r\n".join(header + RECORDS) + "\r\n").encode("cp1252"))
            with open(os.path.join(folder, "StatusPPV2612.txt"), "wb") as f:
                f.write(b"LFXX|ST320-1|PPV1|CI50\r\n")
            navaids = "1A|N52333204|W055465592|373|HNM|WILLIAMS HARBOUR|23.1\u00b0W\r\n".encode("cp1252")
            with open(os.path.join(folder, "Navaids2612.txt"), "wb") as f:
                f.write(navaids)
            nxt.write_files(folder, "2612")
            for name in ("APT2613.txt", "StatusPPV2613.txt", "Differences2612-2613.txt"):
                self.assertTrue(os.path.exists(os.path.join(folder, name)), name)
            with open(os.path.join(folder, "APT2613.txt"), encoding="cp1252", newline="") as f:
                self.assertTrue(f.read().startswith("Fichier terrains ORBELINS - AIRAC 2613\r\n"))
            # The next cycle keeps the navaids, byte for byte.
            with open(os.path.join(folder, "Navaids2613.txt"), "rb") as f:
                self.assertEqual(f.read(), navaids)


if __name__ == "__main__":
    unittest.main()
