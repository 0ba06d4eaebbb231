#!/usr/bin/python3
"""Writes the DXF fixtures of the import tests with ezdxf, the independent writer.

make_fixtures.py FOLDER  writes r12.dxf and r2000.dxf (CR LF line ends), r2000-lf.dxf (LF
only, as ezdxf writes on Linux) and prints nothing. The geometry is the one the test expects:

  LINE (0,0)-(100,0) colour 1; LINE (0,0)-(0,50) colour 2 with a line type; ARC (50,50) r 20
  from 30 to 120 colour 3; CIRCLE (200,0) r 10 colour 5; TEXT "Box 5" at (10,20) height 3.5;
  TEXT "Pudełko" (Windows-1250) at (0,-10); a 2D polyline (0,100) (40,100) (40,140) with the
  bulge 1 on its first vertex, colour 6, closed; blocks INNER (LINE (0,0)-(5,0) colour 4) and
  OUTER (LINE (0,0)-(10,0) colour 1 and INNER at (10,0)); OUTER inserted at (100,50), turned
  by 90 degrees, scale 2.
  R2000 only: LWPOLYLINE (0,200) (10,200) (10,210) with bulges 0.5, 0, 0, closed, colour 10;
  ELLIPSE centre (300,300), major axis (40,0), ratio 0.5, colour 1; a cubic SPLINE of two
  Bezier pieces (knots 0,0,0,0,1,1,1,2,2,2,2), colour 2; an MTEXT, which the import passes
  over.
"""
import io
import sys

import ezdxf


def common(doc):
    msp = doc.modelspace()
    doc.header["$DWGCODEPAGE"] = "ANSI_1250"
    if "DASHED" not in doc.linetypes:
        doc.linetypes.add("DASHED", pattern=[0.6, 0.5, -0.1])
    msp.add_line((0, 0), (100, 0), dxfattribs={"color": 1})
    msp.add_line((0, 0), (0, 50), dxfattribs={"color": 2, "linetype": "DASHED"})
    msp.add_arc((50, 50), 20, 30, 120, dxfattribs={"color": 3})
    msp.add_circle((200, 0), 10, dxfattribs={"color": 5})
    msp.add_text("Box 5", dxfattribs={"insert": (10, 20), "height": 3.5})
    msp.add_text("Pudełko", dxfattribs={"insert": (0, -10), "height": 2})
    msp.add_polyline2d([(0, 100, 0, 0, 1), (40, 100, 0, 0, 0), (40, 140, 0, 0, 0)],
                       format="xyseb", close=True, dxfattribs={"color": 6})
    inner = doc.blocks.new("INNER")
    inner.add_line((0, 0), (5, 0), dxfattribs={"color": 4})
    outer = doc.blocks.new("OUTER")
    outer.add_line((0, 0), (10, 0), dxfattribs={"color": 1})
    outer.add_blockref("INNER", (10, 0))
    msp.add_blockref("OUTER", (100, 50), dxfattribs={"rotation": 90, "xscale": 2, "yscale": 2})
    return msp


def text_of(doc):
    s = io.StringIO()
    doc.write(s)
    return s.getvalue()


def save(path, text, crlf):
    if crlf:
        text = text.replace("\r\n", "\n").replace("\n", "\r\n")
    with open(path, "wb") as f:
        f.write(text.encode("cp1250"))


def main(folder):
    r12 = ezdxf.new("R12")
    common(r12)
    save(folder + "/r12.dxf", text_of(r12), True)

    r2000 = ezdxf.new("R2000")
    msp = common(r2000)
    msp.add_lwpolyline([(0, 200, 0, 0, 0.5), (10, 200, 0, 0, 0), (10, 210, 0, 0, 0)],
                       format="xyseb", close=True, dxfattribs={"color": 10})
    msp.add_ellipse((300, 300), major_axis=(40, 0), ratio=0.5, dxfattribs={"color": 1})
    points = [(0, 0), (0, 40), (40, 40), (40, 0), (40, -40), (80, -40), (80, 0)]
    msp.add_open_spline(points, degree=3, knots=[0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2],
                        dxfattribs={"color": 2})
    msp.add_mtext("passed over", dxfattribs={"insert": (0, 0)})
    text = text_of(r2000)
    save(folder + "/r2000.dxf", text, True)
    save(folder + "/r2000-lf.dxf", text, False)


if __name__ == "__main__":
    main(sys.argv[1])
