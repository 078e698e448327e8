"""The files of the sample cycle that the briefing reports read (synthetic).

- listing<cycle>.csv, the binder contents file of the chart viewer: one binder
  per line, "name;code;code;...", the codes drawn by a fixed rule from the
  fleet status file. Like the files the viewer writes, some codes carry blanks
  around them, one binder has an empty field and one has no ";" at all.
- Orbelin.gif, the banner picture of the synthesis site: one blue pixel the
  page shows at 40 x 40, with a comment saying it is a synthetic sample.
- vide.gif, the transparent pixel of the binder report's links back to the top.

Run alone, it reads data/sample/StatusPPV<cycle>.txt and writes the three
files beside it; make_sample_data.py calls write_files() after the status file.
"""

import os
import sys

# Binders: a name and the ICAO prefixes whose documented aerodromes it holds.
BINDERS = (
    ("France", ("LF",)),
    ("Europe Nord", ("EG", "EB", "EH", "ED", "EK", "EN", "ES", "EF")),
    ("Europe Sud", ("LE", "LP", "LI", "LG", "LM")),
    ("Afrique - Maghreb", ("DA", "DT", "GM")),
    ("Amerique du Nord", ("K", "C")),
)
MAX_CODES = 12


def _gif(red, green, blue, transparent, comment):
    """A 1 x 1 GIF89a picture of one colour, with a comment block."""
    data = bytearray(b"GIF89a")
    data += bytes([1, 0, 1, 0, 0x80, 0, 0])  # 1 x 1, a table of two colours
    data += bytes([red, green, blue, 255, 255, 255])
    if transparent:
        data += bytes([0x21, 0xF9, 4, 1, 0, 0, 0, 0])  # colour 0 is transparent
    text = comment.encode("ascii")
    data += bytes([0x21, 0xFE, len(text)]) + text + b"\x00"
    data += bytes([0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0])
    data += bytes([2, 2, 0x44, 0x01, 0])  # LZW: clear, pixel 0, end
    data += b"\x3B"
    return bytes(data)


def listing_lines(status_lines):
    codes = [line[:4] for line in status_lines if len(line) >= 4]
    lines = []
    for number, (name, prefixes) in enumerate(BINDERS):
        chosen = [c for c in codes if c.startswith(prefixes)][:MAX_CODES]
        fields = [name]
        for i, code in enumerate(chosen):
            fields.append(" %s " % code if i % 4 == 1 else code)  # blanks around some codes
        if number == 1 and len(fields) > 2:
            fields.insert(2, "")  # an empty field between two ";"
        lines.append(";".join(fields))
    lines.append("Classeur vide")  # a binder line without ";"
    return lines


def _write(path, data):
    with open(path + ".tmp", "wb") as f:
        f.write(data)
    os.replace(path + ".tmp", path)


def write_files(out_dir, cycle, status_lines):
    lines = listing_lines(status_lines)
    path = os.path.join(out_dir, "listing%s.csv" % cycle)
    _write(path, ("\r\n".join(lines) + "\r\n").encode("cp1252"))
    _write(os.path.join(out_dir, "Orbelin.gif"), _gif(0x1F, 0x3A, 0x93, False, "Orbelins synthetic sample logo"))
    _write(os.path.join(out_dir, "vide.gif"), _gif(255, 255, 255, True, "synthetic sample spacer"))
    return ["%s: %d binders" % (path, len(lines)), "%s: Orbelin.gif, vide.gif" % out_dir]


if __name__ == "__main__":
    out, cyc = sys.argv[1], sys.argv[2]
    with open(os.path.join(out, "StatusPPV%s.txt" % cyc), "rb") as f:
        status = [l for l in f.read().decode("cp1252").split("\r\n") if l]
    print("\n".join(write_files(out, cyc, status)))
