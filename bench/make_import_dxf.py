#!/usr/bin/python3
"""Writes the drawing the import benchmark reads: an R12 DXF (CR LF) of 110,000 entities, about
14 MB: lines, arcs, circles, polylines (POLYLINE with VERTEX and SEQEND, and LWPOLYLINE) and
texts, with right-aligned group codes and eight decimals, as CAD programs write them.

make_import_dxf.py FILE
"""
import random
import sys

ENTITIES = 110_000


def main(path):
    rnd = random.Random(7)
    out = []
    w = out.append

    def pair(code, value):
        w("%3d\r\n%s\r\n" % (code, value))

    def num(code, v):
        pair(code, "%.8f" % v)

    for code, value in ((0, "SECTION"), (2, "HEADER"), (9, "$ACADVER"), (1, "AC1009"),
                        (9, "$INSUNITS"), (70, "4"), (0, "ENDSEC"), (0, "SECTION"),
                        (2, "ENTITIES")):
        pair(code, value)
    for i in range(ENTITIES):
        x = rnd.uniform(-5000, 5000)
        y = rnd.uniform(-5000, 5000)
        colour = rnd.choice((1, 2, 3, 4, 5, 6, 7, 10, 20, 256))
        k = i % 20
        if k < 9:
            pair(0, "LINE"), pair(8, "0"), pair(62, colour)
            num(10, x), num(20, y)
            num(11, x + rnd.uniform(-50, 50)), num(21, y + rnd.uniform(-50, 50))
        elif k < 13:
            pair(0, "ARC"), pair(8, "0"), pair(62, colour)
            num(10, x), num(20, y), num(40, rnd.uniform(1, 80))
            num(50, rnd.uniform(0, 360)), num(51, rnd.uniform(0, 360))
        elif k < 16:
            pair(0, "CIRCLE"), pair(8, "0"), pair(62, colour)
            num(10, x), num(20, y), num(40, rnd.uniform(1, 80))
        elif k < 17:
            pair(0, "POLYLINE"), pair(8, "0"), pair(62, colour), pair(66, 1)
            num(10, 0), num(20, 0), pair(70, 1)
            for v in range(4):
                pair(0, "VERTEX"), pair(8, "0")
                num(10, x + 20 * (v in (1, 2))), num(20, y + 20 * (v >= 2))
            pair(0, "SEQEND"), pair(8, "0")
        elif k < 18:
            pair(0, "LWPOLYLINE"), pair(100, "AcDbEntity"), pair(8, "0"), pair(62, colour)
            pair(100, "AcDbPolyline"), pair(90, 5), pair(70, 0)
            for v in range(5):
                num(10, x + 10 * v), num(20, y + (5 if v % 2 else 0))
        else:
            pair(0, "TEXT"), pair(8, "0"), pair(62, colour)
            num(10, x), num(20, y), num(40, 3.5)
            pair(1, "Element %d, 0201" % i), num(50, rnd.choice((0, 90)))
    pair(0, "ENDSEC")
    pair(0, "EOF")
    with open(path, "w", encoding="ascii", newline="") as f:
        f.write("".join(out))


if __name__ == "__main__":
    main(sys.argv[1])
