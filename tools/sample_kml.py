"""The KML exports' files of the sample data: the placemark icons PT*.BMP (16 x 16, one colour
per placemark style) and DATIS.CSV, the aerodromes said to have a data-link ATIS. Wholly
synthetic: the list is a stable draw among the aerodromes whose record has an ATIS frequency.

Run alone to add them to a data folder that already holds its aerodrome file:
    python3 tools/sample_kml.py data/sample 2612
"""
import hashlib
import os
import struct
import sys

# Icon letter and colour (red, green, blue): A white, B blue, G grey, J yellow, M magenta,
# R red, V green.
ICON_COLOURS = {
    "PTA": (255, 255, 255),
    "PTB": (0, 64, 255),
    "PTG": (160, 160, 160),
    "PTJ": (255, 230, 0),
    "PTM": (255, 0, 255),
    "PTR": (230, 0, 0),
    "PTV": (0, 200, 0),
}


def icon_bmp(colour, size=16):
    """A 24-bit BMP: a disc of the colour with a dark rim on black."""
    row_bytes = size * 3
    pad = (4 - row_bytes % 4) % 4
    rows = []
    centre = (size - 1) / 2.0
    for y in range(size - 1, -1, -1):  # bottom-up
        row = bytearray()
        for x in range(size):
            d = ((x - centre) ** 2 + (y - centre) ** 2) ** 0.5
            if d <= size / 2.0 - 2:
                r, g, b = colour
            elif d <= size / 2.0 - 0.5:
                r, g, b = (40, 40, 40)
            else:
                r, g, b = (0, 0, 0)
            row += bytes((b, g, r))
        row += b"\0" * pad
        rows.append(bytes(row))
    pixels = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, size, size, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + pixels


def datis_codes(apt_lines, share=0.35):
    """Codes of the records with an ATIS frequency, a stable share of them."""
    codes = []
    icao = None
    for line in apt_lines:
        if line.startswith("li"):
            icao = line[2:6]
        elif line.startswith("co") and icao and "ATI " in line:
            fraction = int(hashlib.sha256(("datis\x1f" + icao).encode()).hexdigest()[:12], 16) / float(1 << 48)
            if fraction < share:
                codes.append(icao)
            icao = None
    return sorted(set(codes))


def write_files(out_dir, cycle):
    report = []
    for name, colour in sorted(ICON_COLOURS.items()):
        path = os.path.join(out_dir, name + ".BMP")
        with open(path + ".tmp", "wb") as f:
            f.write(icon_bmp(colour))
        os.replace(path + ".tmp", path)
    report.append("%s: %d icons PT*.BMP" % (out_dir, len(ICON_COLOURS)))
    apt_path = os.path.join(out_dir, "APT%s.txt" % cycle)
    with open(apt_path, "rb") as f:
        apt_lines = f.read().decode("cp1252").split("\r\n")
    codes = datis_codes(apt_lines)
    data = ("ICAO;D-ATIS (synthetique)\r\n" + "".join("%s;OUI\r\n" % c for c in codes)).encode("cp1252")
    path = os.path.join(out_dir, "DATIS.CSV")
    with open(path + ".tmp", "wb") as f:
        f.write(data)
    os.replace(path + ".tmp", path)
    report.append("%s: %d aerodromes" % (path, len(codes)))
    return report


if __name__ == "__main__":
    print("\n".join(write_files(sys.argv[1], sys.argv[2])))
