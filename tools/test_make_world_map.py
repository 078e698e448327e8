"""Checks of the base world map reducer on small topologies."""

import unittest

import make_world_map


def topology(*polygons):
    """An unquantised topology whose arcs are the given rings, one polygon per argument."""
    arcs = []
    geometries = []
    for polygon in polygons:
        rings = []
        for ring in polygon:
            arcs.append([list(p) for p in ring])
            rings.append([len(arcs) - 1])
        geometries.append({"type": "Polygon", "arcs": rings})
    return {"type": "Topology", "arcs": arcs,
            "objects": {"land": {"type": "GeometryCollection", "geometries": geometries}}}


def rings_of(lines):
    out = []
    for line in lines[1:]:
        kind, *points = line.split()
        out.append((kind, [tuple(int(v) for v in p.split(",")) for p in points]))
    return out


class ReduceTopology(unittest.TestCase):
    def test_a_ring_across_the_date_line_is_cut_at_both_edges(self):
        square = [(170, 10), (-170, 10), (-170, -10), (170, -10), (170, 10)]
        rings = rings_of(make_world_map.reduce_topology(topology([square])))
        self.assertEqual(len(rings), 2)
        for kind, points in rings:
            self.assertEqual(kind, "L")
            lons = [lon for lon, _ in points]
            self.assertTrue(all(-1800 <= lon <= 1800 for lon in lons))
            self.assertLessEqual(max(lons) - min(lons), 100)  # no ring spans the map
        edges = sorted(min(lon for lon, _ in points) for _, points in rings)
        self.assertEqual(edges, [-1800, 1700])

    def test_a_ring_round_the_south_pole_is_closed_along_the_bottom_edge(self):
        band = [(-180, -70), (-90, -72), (0, -68), (90, -71), (180, -70)]
        rings = rings_of(make_world_map.reduce_topology(topology([band + [band[0]]])))
        self.assertEqual(len(rings), 1)
        points = rings[0][1]
        self.assertIn((1800, -900), points)
        self.assertIn((-1800, -900), points)
        self.assertEqual(min(lat for _, lat in points), -900)

    def test_holes_are_marked_and_points_are_whole_tenths(self):
        outer = [(0, 0), (10, 0), (10, 10), (0, 10), (0, 0)]
        hole = [(2.04, 2.06), (3, 2), (3, 3), (2, 3), (2.04, 2.06)]
        lines = make_world_map.reduce_topology(topology([outer, hole]))
        rings = rings_of(lines)
        self.assertEqual([kind for kind, _ in rings], ["L", "H"])
        self.assertEqual(rings[1][1][0], (20, 21))
        self.assertEqual(rings[0][1], [(0, 0), (100, 0), (100, 100), (0, 100)])  # closes implicitly
        self.assertEqual(lines, make_world_map.reduce_topology(topology([outer, hole])))

    def test_thinning_drops_points_within_the_tolerance_only(self):
        wiggly = [(0, 0), (5, 0.05), (10, 0), (10, 10), (5, 10.5), (0, 10), (0, 0)]
        points = rings_of(make_world_map.reduce_topology(topology([wiggly])))[0][1]
        self.assertNotIn((50, 1), points)   # 0.05 degree off the line: dropped
        self.assertIn((50, 105), points)    # 0.5 degree off: kept


if __name__ == "__main__":
    unittest.main()
