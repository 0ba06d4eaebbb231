#!/usr/bin/python3
"""Writes the DXF fixtures of the import tests with ezdxf, the independent writer.

make_fixtures.py FOLDER  writes r12.dxf and r2000.dxf (CR LF line ends) and prints nothing; the
copies in fixtures/ serve where ezdxf is missing. The geometry is the one the test expects:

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

It also writes, for the decoding, polyline and spline cases:
  utf8.dxf (R2010, UTF-8): TEXT "Hello ŁÓDŹ" at (0,0); cp1252.dxf (R2000, ezdxf's own
  ANSI_1252, where Ł and Ź stand as the format's escapes U+0141 and U+0179): the same text.
  rounded.dxf (R12): a POLYLINE rounded rectangle 100 x 60 with corners of radius 5 from (0,0),
  colour 1. rounded2000.dxf (R2000): the same as an LWPOLYLINE, colour 2.
  splines.dxf (R2000): a cubic SPLINE through the control points (0,0) (30,60) (60,-60) (90,60)
  (120,0) with knots 0,0,0,0,0.5,1,1,1,1, colour 3; a rational cubic over (0,0) (25,50)
  (75,50) (100,0) with weights 1,2,2,1 and knots 0,0,0,0,1,1,1,1, colour 4; a LINE
  (0,0)-(100,0) colour 2 with the line type DASHED; splines.txt holds points of both curves as
  ezdxf evaluates them.
  bylayer.dxf (R2000) and bylayer12.dxf (R12), colours by layer and by block: layers CUT
  (colour 1), CREASE (2) and PERFORATION (3, off); LINE (0,0)-(100,0) on CUT, LINE (0,0)-(0,50)
  on CREASE, ARC (50,50) r 20 from 30 to 120 on CUT, a polyline (0,100) (40,100) (40,140) on
  PERFORATION, all BYLAYER; LINE (0,-20)-(100,-20) on CUT of colour 5; block FLAP: LINE
  (0,0)-(10,0) BYBLOCK, LINE (0,5)-(10,5) on layer 0 BYLAYER, LINE (0,10)-(10,10) on CREASE
  BYLAYER; FLAP inserted at (200,0) on CUT (BYLAYER) and at (200,100) on CREASE of colour 3.
"""
import io
import sys

import ezdxf


def common(doc):
    msp = doc.modelspace()
    doc.encoding = "cp1250"  # written as $DWGCODEPAGE ANSI_1250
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


def save(path, text, encoding="cp1250"):
    text = text.replace("\r\n", "\n").replace("\n", "\r\n")
    with open(path, "wb") as f:
        f.write(text.encode(encoding))


def rounded(r=5.0, w=100.0, h=60.0):
    """The rounded rectangle as (x, y, bulge) vertices, counter-clockwise."""
    b = 0.41421356237309503  # tan(90 / 4 degrees): a quarter circle
    return [(r, 0, 0), (w - r, 0, b), (w, r, 0), (w, h - r, b), (w - r, h, 0), (r, h, b),
            (0, h - r, 0), (0, r, b)]


def by_layer(doc):
    doc.layers.add("CUT", color=1)
    doc.layers.add("CREASE", color=2)
    doc.layers.add("PERFORATION", color=3).off()
    msp = doc.modelspace()
    msp.add_line((0, 0), (100, 0), dxfattribs={"layer": "CUT"})
    msp.add_line((0, 0), (0, 50), dxfattribs={"layer": "CREASE"})
    msp.add_arc((50, 50), 20, 30, 120, dxfattribs={"layer": "CUT"})
    msp.add_polyline2d([(0, 100), (40, 100), (40, 140)], dxfattribs={"layer": "PERFORATION"})
    msp.add_line((0, -20), (100, -20), dxfattribs={"layer": "CUT", "color": 5})
    flap = doc.blocks.new("FLAP")
    flap.add_line((0, 0), (10, 0), dxfattribs={"color": 0})
    flap.add_line((0, 5), (10, 5))
    flap.add_line((0, 10), (10, 10), dxfattribs={"layer": "CREASE"})
    msp.add_blockref("FLAP", (200, 0), dxfattribs={"layer": "CUT"})
    msp.add_blockref("FLAP", (200, 100), dxfattribs={"layer": "CREASE", "color": 3})
    return text_of(doc)


def main(folder):
    r12 = ezdxf.new("R12")
    common(r12)
    save(folder + "/r12.dxf", text_of(r12))

    r2000 = ezdxf.new("R2000")
    msp = common(r2000)
    msp.add_lwpolyline([(0, 200, 0, 0, 0.5), (10, 200, 0, 0, 0), (10, 210, 0, 0, 0)],
                       format="xyseb", close=True, dxfattribs={"color": 10})
    msp.add_ellipse((300, 300), major_axis=(40, 0), ratio=0.5, dxfattribs={"color": 1})
    points = [(0, 0), (0, 40), (40, 40), (40, 0), (40, -40), (80, -40), (80, 0)]
    msp.add_open_spline(points, degree=3, knots=[0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2],
                        dxfattribs={"color": 2})
    msp.add_mtext("passed over", dxfattribs={"insert": (0, 0)})
    save(folder + "/r2000.dxf", text_of(r2000))

    utf8 = ezdxf.new("R2010")
    utf8.modelspace().add_text("Hello ŁÓDŹ", dxfattribs={"insert": (0, 0), "height": 2})
    save(folder + "/utf8.dxf", text_of(utf8), "utf-8")
    cp1252 = ezdxf.new("R2000")
    cp1252.header["$DWGCODEPAGE"] = "ANSI_1252"
    cp1252.modelspace().add_text("Hello ŁÓDŹ", dxfattribs={"insert": (0, 0), "height": 2})
    text = text_of(cp1252).replace("Ł", "\\U+0141").replace("Ź", "\\U+0179")
    save(folder + "/cp1252.dxf", text, "cp1252")

    r12 = ezdxf.new("R12")
    r12.modelspace().add_polyline2d([(x, y, 0, 0, b) for x, y, b in rounded()], format="xyseb",
                                    close=True, dxfattribs={"color": 1})
    save(folder + "/rounded.dxf", text_of(r12))
    r2000 = ezdxf.new("R2000")
    r2000.modelspace().add_lwpolyline([(x, y, 0, 0, b) for x, y, b in rounded()],
                                      format="xyseb", close=True, dxfattribs={"color": 2})
    save(folder + "/rounded2000.dxf", text_of(r2000))

    save(folder + "/bylayer.dxf", by_layer(ezdxf.new("R2000")))
    save(folder + "/bylayer12.dxf", by_layer(ezdxf.new("R12")))

    splines = ezdxf.new("R2000")
    msp = splines.modelspace()
    msp.add_open_spline([(0, 0), (30, 60), (60, -60), (90, 60), (120, 0)], degree=3,
                        knots=[0, 0, 0, 0, 0.5, 1, 1, 1, 1], dxfattribs={"color": 3})
    msp.add_rational_spline([(0, 0), (25, 50), (75, 50), (100, 0)], weights=[1, 2, 2, 1],
                            degree=3, knots=[0, 0, 0, 0, 1, 1, 1, 1], dxfattribs={"color": 4})
    if "DASHED" not in splines.linetypes:
        splines.linetypes.add("DASHED", pattern=[0.6, 0.5, -0.1])
    msp.add_line((0, 0), (100, 0), dxfattribs={"color": 2, "linetype": "DASHED"})
    save(folder + "/splines.dxf", text_of(splines))
    # The curves as ezdxf evaluates them: "colour x y" at 400 even steps of each one's knots.
    with open(folder + "/splines.txt", "w") as f:
        for spline in msp.query("SPLINE"):
            tool = spline.construction_tool()
            t0, t1 = tool.knots()[0], tool.knots()[-1]
            for i in range(401):
                p = tool.point(t0 + (t1 - t0) * i / 400)
                f.write("%d %.9f %.9f\n" % (spline.dxf.color, p.x, p.y))


if __name__ == "__main__":
    main(sys.argv[1])
