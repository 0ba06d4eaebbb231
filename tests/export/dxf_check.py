#!/usr/bin/python3
"""Reads DXF files written by the export with ezdxf, the independent reader.

summary FILE       prints one JSON object: the entity count per type in model space, the
                   extents of their points, the texts, and the auditor's errors.
recover FILE       reads FILE the way a damaged file is read, decoding the texts by the file's
                   own code page, audits it, and prints the entity counts per type of model
                   space and of the blocks, the texts and whether every handle is unique.
compare BLOCKS FLAT  checks that the model space of BLOCKS, with every INSERT replaced by its
                   virtual entities, holds the same entities as the model space of FLAT.
"""
import json
import math
import sys

import ezdxf


def load(path):
    return ezdxf.readfile(path, encoding="cp1250")


def points(e):
    t = e.dxftype()
    if t == "LINE":
        return [e.dxf.start, e.dxf.end]
    if t in ("ARC", "CIRCLE"):
        c, r = e.dxf.center, e.dxf.radius
        return [(c[0] - r, c[1] - r), (c[0] + r, c[1] + r)]
    if t in ("TEXT", "INSERT"):
        return [e.dxf.insert]
    return []


def key(e):
    """A comparable form of one entity, rounded to 1e-6."""
    t = e.dxftype()
    r = lambda v: round(v, 6) + 0.0
    if t == "LINE":
        a, b = sorted([(r(e.dxf.start[0]), r(e.dxf.start[1])), (r(e.dxf.end[0]), r(e.dxf.end[1]))])
        return (t, e.dxf.layer, a, b)
    if t == "ARC":
        return (t, e.dxf.layer, r(e.dxf.center[0]), r(e.dxf.center[1]), r(e.dxf.radius),
                r(e.dxf.start_angle % 360) % 360, r(e.dxf.end_angle % 360) % 360)
    if t == "CIRCLE":
        return (t, e.dxf.layer, r(e.dxf.center[0]), r(e.dxf.center[1]), r(e.dxf.radius))
    if t == "TEXT":
        return (t, e.dxf.text, r(e.dxf.insert[0]), r(e.dxf.insert[1]), r(e.dxf.rotation % 360) % 360)
    return (t,)


def flattened(doc):
    out = []
    for e in doc.modelspace():
        if e.dxftype() == "INSERT":
            out.extend(key(v) for v in e.virtual_entities())
        else:
            out.append(key(e))
    return sorted(out, key=repr)


def near(a, b):
    if len(a) != len(b):
        return False
    for x, y in zip(a, b):
        if isinstance(x, tuple):
            if not near(x, y):
                return False
        elif isinstance(x, float):
            d = abs(x - y)
            if d > 1e-6 and abs(d - 360) > 1e-6:
                return False
        elif x != y:
            return False
    return True


def main():
    if sys.argv[1] == "summary":
        doc = load(sys.argv[2])
        counts, pts, texts = {}, [], []
        for e in doc.modelspace():
            counts[e.dxftype()] = counts.get(e.dxftype(), 0) + 1
            pts.extend(points(e))
            if e.dxftype() == "TEXT":
                texts.append(e.dxf.text)
        box = [min(p[0] for p in pts), min(p[1] for p in pts), max(p[0] for p in pts),
               max(p[1] for p in pts)] if pts else []
        auditor = doc.audit()
        print(json.dumps({"version": doc.dxfversion, "counts": counts, "box": box,
                          "texts": texts, "errors": [str(x.message) for x in auditor.errors],
                          "blocks": sorted(b.name for b in doc.blocks if not b.name.startswith("*"))},
                         ensure_ascii=False))
        return 0
    if sys.argv[1] == "recover":
        from ezdxf import recover
        doc, _ = recover.readfile(sys.argv[2])
        auditor = doc.audit()
        counts, texts, handles = {}, [], []
        spaces = [doc.modelspace()] + [b for b in doc.blocks if not b.name.startswith("*")]
        for space in spaces:
            for e in space:
                counts[e.dxftype()] = counts.get(e.dxftype(), 0) + 1
                handles.append(e.dxf.handle)
                if e.dxftype() == "TEXT":
                    texts.append(e.dxf.text)
        print(json.dumps({"counts": counts, "texts": texts,
                          "unique": len(handles) == len(set(handles)),
                          "fixes": len(auditor.fixes), "errors": len(auditor.errors)},
                         ensure_ascii=False))
        return 0
    if sys.argv[1] == "compare":
        a, b = flattened(load(sys.argv[2])), flattened(load(sys.argv[3]))
        if len(a) != len(b):
            print("count %d != %d" % (len(a), len(b)))
            return 1
        bad = [(x, y) for x, y in zip(a, b) if not near(x, y)]
        for x, y in bad[:5]:
            print("differs:", x, y)
        print("entities", len(a), "differences", len(bad))
        return 1 if bad else 0
    return 2


if __name__ == "__main__":
    sys.exit(main())
