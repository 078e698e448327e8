#!/usr/bin/env python3
"""Build the base world map of the program, data/worldmap/land-110m.txt.

Reads Natural Earth's 1:110m land (public domain) as the TopoJSON file
land-110m.json of the npm package world-atlas 2.0.2, taken once with

    npm pack world-atlas@2.0.2 && tar xzf world-atlas-2.0.2.tgz

and writes the outlines the program fills on its equirectangular world map:

  - the quantised, delta-encoded arcs are decoded into rings of (longitude,
    latitude) in degrees;
  - a ring that crosses the 180th meridian is unwrapped into one continuous
    ring, then cut into the strip -180..180 (the parts beyond are shifted back
    by 360 degrees), so no ring jumps across the map; a ring that goes once
    round the earth (Antarctica) is closed along the pole's edge of the map;
  - each ring is thinned (Douglas-Peucker, 0.1 degree) and rounded to tenths
    of a degree, which is finer than a pixel of the largest map drawn.

Output, one ring per line after the '#' comment lines:

    L <lon>,<lat> <lon>,<lat> ...   land
    H <lon>,<lat> <lon>,<lat> ...   water inside land (filled after the land)

each coordinate a whole number of tenths of a degree (East and North
positive); a ring is closed implicitly. Standard library only; the same input
gives a byte-identical file. Usage:

    python3 tools/make_world_map.py land-110m.json [--out FILE]
"""

import argparse
import json
import math
import os

REPO_ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_OUT = os.path.join(REPO_ROOT, "data", "worldmap", "land-110m.txt")
TOLERANCE_DEG = 0.1

HEADER = (
    "# Land of the world for the program's world map: Natural Earth 1:110m land (public domain,\n"
    "# naturalearthdata.com), from the TopoJSON of the npm package world-atlas 2.0.2, reduced by\n"
    "# tools/make_world_map.py. One ring per line: L land or H water inside land, then\n"
    "# longitude,latitude pairs in tenths of a degree (East and North positive); rings close\n"
    "# implicitly and never cross the 180th meridian.\n"
)


def decode_arcs(topology):
    """The arcs of a quantised TopoJSON topology, as lists of (lon, lat)."""
    transform = topology.get("transform")
    arcs = []
    for arc in topology["arcs"]:
        points = []
        x = y = 0
        for position in arc:
            if transform:
                x += position[0]
                y += position[1]
                points.append((x * transform["scale"][0] + transform["translate"][0],
                               y * transform["scale"][1] + transform["translate"][1]))
            else:
                points.append((position[0], position[1]))
        arcs.append(points)
    return arcs


def ring_points(arcs, indexes):
    """A ring from its arc indexes (a negative index ~i is arc i reversed)."""
    ring = []
    for index in indexes:
        arc = arcs[index] if index >= 0 else list(reversed(arcs[~index]))
        ring.extend(arc if not ring else arc[1:])
    return ring


def polygons_of(topology):
    """Every polygon of the topology's objects, as lists of rings (outer ring first)."""
    polygons = []

    def visit(geometry):
        kind = geometry["type"]
        if kind == "GeometryCollection":
            for child in geometry["geometries"]:
                visit(child)
        elif kind == "Polygon":
            polygons.append(geometry["arcs"])
        elif kind == "MultiPolygon":
            polygons.extend(geometry["arcs"])

    for name in sorted(topology["objects"]):
        visit(topology["objects"][name])
    arcs = decode_arcs(topology)
    return [[ring_points(arcs, ring) for ring in polygon] for polygon in polygons]


def unwrap(ring):
    """The ring with its longitudes made continuous: no step of more than 180 degrees."""
    out = []
    offset = 0.0
    for i, (lon, lat) in enumerate(ring):
        if i:
            step = lon - ring[i - 1][0]
            if step > 180:
                offset -= 360
            elif step < -180:
                offset += 360
        out.append((lon + offset, lat))
    return out


def close_round_the_pole(ring):
    """A ring that goes once round the earth, closed along the map's edge at its pole."""
    first, last = ring[0], ring[-1]
    if abs(abs(last[0] - first[0]) - 360) > 1e-9:
        return ring
    mean_lat = sum(lat for _, lat in ring) / len(ring)
    pole = -90.0 if mean_lat < 0 else 90.0
    return ring + [(last[0], pole), (first[0], pole)]


def clip(ring, inside, cross):
    """Sutherland-Hodgman: the part of the closed ring on the inside of one vertical edge."""
    out = []
    for i, current in enumerate(ring):
        previous = ring[i - 1]
        if inside(current):
            if not inside(previous):
                out.append(cross(previous, current))
            out.append(current)
        elif inside(previous):
            out.append(cross(previous, current))
    return out


def cut_at(edge):
    def cross(p, q):
        t = (edge - p[0]) / (q[0] - p[0])
        return (edge, p[1] + t * (q[1] - p[1]))
    return cross


def into_strip(ring):
    """The parts of an unwrapped ring in each 360-degree strip, shifted into -180..180."""
    if ring[0] == ring[-1]:
        ring = ring[:-1]
    lons = [lon for lon, _ in ring]
    first_strip = math.floor((min(lons) + 180) / 360)
    last_strip = math.ceil((max(lons) + 180) / 360) - 1
    parts = []
    for strip in range(first_strip, last_strip + 1):
        west, east = -180 + 360 * strip, 180 + 360 * strip
        part = clip(ring, lambda p: p[0] >= west, cut_at(west))
        part = clip(part, lambda p: p[0] <= east, cut_at(east)) if part else part
        if len(part) >= 3:
            parts.append([(lon - 360 * strip, lat) for lon, lat in part])
    return parts


def distance_to_segment(p, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    length2 = dx * dx + dy * dy
    if length2 == 0:
        return math.hypot(p[0] - a[0], p[1] - a[1])
    t = max(0.0, min(1.0, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / length2))
    return math.hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy)


def simplify_open(points, tolerance):
    """Douglas-Peucker on an open line, iteratively; both ends kept."""
    keep = [False] * len(points)
    keep[0] = keep[-1] = True
    stack = [(0, len(points) - 1)]
    while stack:
        first, last = stack.pop()
        worst, worst_index = 0.0, -1
        for i in range(first + 1, last):
            d = distance_to_segment(points[i], points[first], points[last])
            if d > worst:
                worst, worst_index = d, i
        if worst > tolerance:
            keep[worst_index] = True
            stack.append((first, worst_index))
            stack.append((worst_index, last))
    return [p for p, k in zip(points, keep) if k]


def simplify_ring(ring, tolerance):
    """Douglas-Peucker on a closed ring, split at its first point and the point farthest from it."""
    if len(ring) < 4:
        return ring
    far = max(range(len(ring)), key=lambda i: (math.hypot(ring[i][0] - ring[0][0], ring[i][1] - ring[0][1]), -i))
    one = simplify_open(ring[: far + 1], tolerance)
    two = simplify_open(ring[far:] + [ring[0]], tolerance)
    return one + two[1:-1]


def tenths(ring):
    """The ring in whole tenths of a degree, without repeated points; None when it collapses."""
    out = []
    for lon, lat in ring:
        point = (int(round(lon * 10)), int(round(lat * 10)))
        if not out or out[-1] != point:
            out.append(point)
    while len(out) > 1 and out[0] == out[-1]:
        out.pop()
    return out if len(set(out)) >= 3 else None


def reduce_topology(topology, tolerance=TOLERANCE_DEG):
    """The lines of the output file, header first."""
    lines = [HEADER]
    for polygon in polygons_of(topology):
        for index, ring in enumerate(polygon):
            kind = "L" if index == 0 else "H"
            for part in into_strip(close_round_the_pole(unwrap(ring))):
                reduced = tenths(simplify_ring(part, tolerance))
                if reduced:
                    lines.append(kind + " " + " ".join("%d,%d" % p for p in reduced) + "\n")
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("source", help="land-110m.json of the npm package world-atlas 2.0.2")
    parser.add_argument("--out", default=DEFAULT_OUT)
    args = parser.parse_args()
    with open(args.source, encoding="utf-8") as f:
        topology = json.load(f)
    lines = reduce_topology(topology)
    os.makedirs(os.path.dirname(args.out), exist_ok=True)
    temporary = args.out + ".tmp"
    with open(temporary, "w", encoding="ascii", newline="\n") as f:
        f.writelines(lines)
    os.replace(temporary, args.out)
    print("%s: %d rings" % (args.out, len(lines) - 1))


if __name__ == "__main__":
    main()
