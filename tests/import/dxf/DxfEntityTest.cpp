// The entities of the DXF import from small hand-made files.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "Support.h"
#include "doc/Points.h"

using namespace dxftest;

namespace {

std::string LineAt(double x1, double y1, double x2, double y2, const std::string& head = "8\n0\n") {
    auto n = [](double v) { return std::to_string(v); };
    return "0\nLINE\n" + head + "10\n" + n(x1) + "\n20\n" + n(y1) + "\n11\n" + n(x2) + "\n21\n" +
           n(y2) + "\n";
}

// Whether the point lies on the arc's circle within its sweep.
bool OnArc(const doc::CLuk& a, doc::CPunkt p, double tol = 1e-6) {
    if (std::fabs(doc::Distance({a.cx, a.cy}, p) - a.radius) > tol) return false;
    double t = std::atan2(p.y - a.cy, p.x - a.cx) * 180 / doc::kPi;
    double sweep = a.endAngle - a.startAngle;
    if (sweep <= 0) sweep += 360;
    double off = std::fmod(t - a.startAngle + 720, 360);
    if (off > 359.9999) off -= 360;
    return off >= -1e-4 && off <= sweep + 1e-4;
}

}  // namespace

// Right-aligned codes, padded numbers and trailing spaces read as the bare lines do, with
// CR LF, LF-only and CR-only line ends alike.
TEST(DxfEntity, PaddedAndForeignLineEndsReadAlike) {
    const std::string plain = Dxf("0\nLINE\n8\n0\n62\n1\n10\n1.5\n20\n-2\n11\n30\n21\n40\n");
    const std::string padded =
        Dxf("  0\nLINE\n  8\n0\n 62\n     1\n 10\n   1.5  \n 20\n  -2\n 11\n30\n 21\n40 \n");
    std::string lf = padded;
    std::erase(lf, '\r');
    std::string cr = lf;
    for (char& c : cr)
        if (c == '\n') c = '\r';
    for (const std::string* f : {&plain, &padded, static_cast<const std::string*>(&lf),
                                 static_cast<const std::string*>(&cr)}) {
        const auto r = Import(*f);
        ASSERT_EQ(r->Lines(), 1);
        const doc::CLinia& l = r->Line(0);
        EXPECT_EQ(l.kind, 1);
        EXPECT_EQ(l.x1, 1.5);
        EXPECT_EQ(l.y1, -2);
        EXPECT_EQ(l.x2, 30);
        EXPECT_EQ(l.y2, 40);
        EXPECT_TRUE(r->report.skipped.empty());
    }
}

// The colour counts wherever it stands in its entity (after a line type and an extension
// dictionary, as later releases write it), never from the entity after it; a value that reads
// like a code is never taken as one; a group an entity lacks is not taken from the next entity
// (which would give the first line the second one's end).
TEST(DxfEntity, LookupsStayInsideTheirEntity) {
    {
        const auto r = Import(
            Dxf(LineAt(0, 0, 5, 0, "5\nA\n330\nB\n100\nAcDbEntity\n8\n0\n62\n3\n") +
                LineAt(0, 0, 5, 0, "5\nA\n330\nB\n100\nC\n6\nX\n8\n0\n62\n3\n") +
                LineAt(0, 0, 5, 0,
                       "5\n2B\n102\n{ACAD_XDICTIONARY\n360\n2C\n102\n}\n330\n1F\n100\nAcDbEntity\n"
                       "8\n0\n6\nDASHED\n62\n2\n100\nAcDbLine\n") +
                LineAt(0, 0, 5, 0) + "0\nPOINT\n8\n0\n62\n4\n"));
        ASSERT_EQ(r->Lines(), 4);
        EXPECT_EQ(r->Line(0).kind, 3);
        EXPECT_EQ(r->Line(1).kind, 3);
        EXPECT_EQ(r->Line(2).kind, 2);
        EXPECT_EQ(r->Line(3).kind, 20);
    }
    {
        // A layer named 10 in a line without a colour.
        const auto r = Import(Dxf("0\nLINE\n8\n10\n10\n1\n20\n2\n11\n3\n21\n4\n"));
        ASSERT_EQ(r->Lines(), 1);
        EXPECT_EQ(r->Line(0).x1, 1);
        EXPECT_EQ(r->Line(0).kind, 20);
    }
    {
        const auto r = Import(Dxf("0\nLINE\n8\n0\n10\n0\n20\n0\n21\n9\n" + LineAt(1, 1, 7, 7)));
        ASSERT_EQ(r->Lines(), 1);
        EXPECT_EQ(r->Line(0).x1, 1);
        EXPECT_TRUE(r->Says("Elements left out for missing or out-of-range values: 1."));
    }
}

TEST(DxfEntity, ExponentsAndDecimalCommas) {
    const auto r = Import(Dxf("0\nLINE\n8\n0\n10\n1.5E+02\n20\n-2.5e-1\n11\n1,25\n21\n+4\n"));
    ASSERT_EQ(r->Lines(), 1);
    EXPECT_EQ(r->Line(0).x1, 150);
    EXPECT_EQ(r->Line(0).y1, -0.25);
    EXPECT_EQ(r->Line(0).x2, 1.25);
    EXPECT_EQ(r->Line(0).y2, 4);
}

TEST(DxfEntity, ArcsAndCircles) {
    const auto r =
        Import(Dxf("0\nARC\n8\n0\n62\n2\n10\n5\n20\n6\n40\n7\n50\n350\n51\n10\n"
                   "0\nARC\n8\n0\n10\n5\n20\n6\n40\n7\n50\n30\n51\n30\n"
                   "0\nCIRCLE\n8\n0\n62\n5\n10\n-1\n20\n-2\n40\n3\n"
                   "0\nCIRCLE\n8\n0\n10\n1\n20\n1\n"));
    ASSERT_EQ(r->Arcs(), 2);
    EXPECT_EQ(r->Arc(0).kind, 2);
    EXPECT_EQ(r->Arc(0).startAngle, 350);
    EXPECT_EQ(r->Arc(0).endAngle, 10);
    EXPECT_EQ(r->Arc(1).kind, 5);
    EXPECT_EQ(r->Arc(1).radius, 3);
    EXPECT_EQ(r->Arc(1).startAngle, 0);
    EXPECT_EQ(r->Arc(1).endAngle, 360);
    // The arc with equal angles and the circle without a radius.
    EXPECT_TRUE(r->Says("Elements left out for missing or out-of-range values: 2."));
}

TEST(DxfEntity, Ellipses) {
    const std::string head = "0\nELLIPSE\n8\n0\n62\n1\n10\n100\n20\n50\n";
    {
        // An elliptic arc is drawn whole, and the report says so.
        const auto r = Import(Dxf(head + "11\n40\n21\n0\n40\n0.5\n41\n0\n42\n1\n"));
        EXPECT_TRUE(r->Says("Elliptic arcs drawn as whole ellipses: 1."));
        ASSERT_EQ(r->Arcs(), 24);
        for (int i = 0; i < 24; ++i) {
            const double t = 7.5 * (2 * i + 1);
            const doc::CPunkt p(100 + 40 * std::cos(t * doc::kPi / 180),
                                50 + 20 * std::sin(t * doc::kPi / 180));
            EXPECT_TRUE(OnArc(r->Arc(i), p)) << i;
            EXPECT_EQ(r->Arc(i).kind, 1);
        }
    }
    {
        // The long axis along y: the same arcs turned by 90 degrees about the centre.
        const auto r = Import(Dxf(head + "11\n0\n21\n40\n40\n0.5\n"));
        ASSERT_EQ(r->Arcs(), 24);
        EXPECT_TRUE(OnArc(r->Arc(0), {100 - 20 * std::sin(7.5 * doc::kPi / 180),
                                      50 + 40 * std::cos(7.5 * doc::kPi / 180)}));
    }
    {
        const auto r = Import(Dxf(head + "11\n0\n21\n40\n40\n1.0\n"));
        ASSERT_EQ(r->Arcs(), 1);
        EXPECT_EQ(r->Arc(0).radius, 40);
        EXPECT_EQ(r->Arc(0).endAngle - r->Arc(0).startAngle, 360);
    }
}

namespace {

std::string Polyline(int flags, const std::vector<std::array<double, 3>>& vertices,
                     bool seqend = true) {
    std::string s =
        "0\nPOLYLINE\n8\n0\n62\n2\n66\n1\n10\n0\n20\n0\n70\n" + std::to_string(flags) + "\n";
    for (const auto& v : vertices) {
        s +=
            "0\nVERTEX\n8\n0\n10\n" + std::to_string(v[0]) + "\n20\n" + std::to_string(v[1]) + "\n";
        if (v[2] != 0) s += "42\n" + std::to_string(v[2]) + "\n";
    }
    if (seqend) s += "0\nSEQEND\n8\n0\n";
    return s;
}

}  // namespace

// Flags 0 and 1 (and 128, the line type carried through the vertices) draw; 3D polylines and
// meshes draw nothing, nor does a single vertex.
TEST(DxfEntity, PolylineFlags) {
    const std::vector<std::array<double, 3>> three = {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 10, 0}}};
    const std::pair<int, int> cases[] = {{0, 2}, {1, 3},  {128, 2}, {129, 3},
                                         {8, 0}, {16, 0}, {64, 0}};
    for (const auto& [flags, lines] : cases) {
        const auto r = Import(Dxf(Polyline(flags, three)));
        EXPECT_EQ(r->Lines(), lines) << flags;
        EXPECT_EQ(r->Says("3D polylines, meshes and fitted curves left out: 1."), lines == 0);
    }
    const auto closing = Import(Dxf(Polyline(1, three)));
    EXPECT_EQ(closing->Line(2).x1, 10);
    EXPECT_EQ(closing->Line(2).y1, 10);
    EXPECT_EQ(closing->Line(2).x2, 0);
    EXPECT_EQ(closing->Line(2).kind, 2);
    EXPECT_EQ(Import(Dxf(Polyline(0, {{{1, 1, 0}}})))->Lines(), 0);
}

TEST(DxfEntity, PolylineBulges) {
    for (double b : {1.0, -1.0}) {
        const auto r = Import(Dxf(Polyline(0, {{{0, 0, b}}, {{10, 0, 0}}})));
        ASSERT_EQ(r->Arcs(), 1);
        EXPECT_EQ(r->Arc(0).radius, 5);
        EXPECT_TRUE(OnArc(r->Arc(0), {5, b > 0 ? -5.0 : 5.0}));
    }
    // Each segment takes its first vertex's bulge; the closing one the last vertex's.
    const auto r = Import(
        Dxf(Polyline(1, {{{0, 0, 0}}, {{10, 0, 1}}, {{20, 0, 0}}, {{30, 0, 0}}, {{30, 10, -1}}})));
    ASSERT_EQ(r->Arcs(), 2);
    EXPECT_EQ(r->Lines(), 3);
    EXPECT_EQ(r->Arc(0).cx, 15);
    EXPECT_TRUE(OnArc(r->Arc(0), {15, -5}));
    EXPECT_TRUE(OnArc(r->Arc(1), {20, -10}));
    EXPECT_NEAR(r->Arc(1).radius, doc::Distance({0, 0}, {30, 10}) / 2, 1e-9);
    EXPECT_EQ(r->Line(1).x1, 20);
    EXPECT_EQ(r->Line(1).x2, 30);
    EXPECT_TRUE(r->report.skipped.empty());
    // A repeated vertex draws nothing and says nothing; segments the drawing cannot hold are
    // counted.
    const auto far = Import(
        Dxf(Polyline(0, {{{0, 0, 0}}, {{0, 0, 0}}, {{10, 0, 0}}, {{5e6, 0, 0.5}}, {{5e6, 9, 0}}})));
    EXPECT_EQ(far->Lines(), 1);
    EXPECT_EQ(far->Arcs(), 0);
    EXPECT_TRUE(far->Says("Elements left out for missing or out-of-range values: 2."));
    // Without its SEQEND a polyline draws nothing, says so, and the entity after it stays.
    const auto open =
        Import(Dxf(Polyline(0, {{{0, 0, 0}}, {{10, 0, 0}}}, false) + LineAt(0, 5, 5, 5)));
    EXPECT_EQ(open->Lines(), 1);
    EXPECT_EQ(open->Line(0).y1, 5);
    EXPECT_TRUE(open->Says("POLYLINE entities left out without their SEQEND: 1."));
}

// Closed by flag bit 1 (129 too); each vertex's bulge (after its widths) bends the segment
// that starts there, the last one's the closing segment; a bulge value ending in the digits 10
// is a bulge and no code; a count far beyond the vertices draws the vertices there are.
TEST(DxfEntity, LightweightPolylines) {
    const std::string four =
        "10\n0\n20\n0\n42\n-0.410\n10\n10\n20\n0\n10\n10\n20\n10\n10\n0\n20\n"
        "10\n40\n1\n41\n1\n42\n1\n";
    const std::string head = "0\nLWPOLYLINE\n5\n1\n330\n2\n100\nAcDbEntity\n8\n0\n62\n4\n100\nX\n";
    struct Case {
        std::string groups;
        int lines, arcs;
    };
    const Case cases[] = {{"90\n4\n70\n1\n", 2, 2},        {"90\n4\n70\n129\n", 2, 2},
                          {"90\n4\n70\n0\n", 2, 1},        {"90\n4\n70\n128\n", 2, 1},
                          {"90\n99999999\n70\n1\n", 2, 2}, {"70\n1\n", 2, 2},
                          {"90\n2\n70\n0\n", 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.groups);
        const auto r = Import(Dxf(head + c.groups + four));
        ASSERT_EQ(r->Lines(), c.lines);
        ASSERT_EQ(r->Arcs(), c.arcs);
        const doc::CLuk& first = r->Arc(0);
        EXPECT_EQ(first.kind, 4);
        EXPECT_TRUE(OnArc(first, {0, 0}));
        EXPECT_TRUE(OnArc(first, {10, 0}));
        EXPECT_TRUE(OnArc(first, {5, 0.41 * 5}));
        if (c.arcs == 2) {
            // The half circle from (0, 10) back to (0, 0).
            EXPECT_NEAR(r->Arc(1).radius, 5, 1e-9);
            EXPECT_TRUE(OnArc(r->Arc(1), {-5, 5}));
        }
        if (c.lines) {
            EXPECT_EQ(r->Line(0).x1, 10);
        }
        EXPECT_TRUE(r->report.skipped.empty());
    }
}

TEST(DxfEntity, Texts) {
    struct Case {
        std::string groups;
        int alignment;
        double height;
        std::string text;
    };
    const Case cases[] = {
        {"40\n2.5\n72\n3\n1\nBox 5\n", 0, 2.5, "Box 5"},
        {"72\n4\n1\na  b\n", 0, 10.0, "a  b"},
        {"72\n5\n1\nx\n", 1, 10.0, "x"},
        {"72\n2\n1\nx\n50\n90\n", 2, 10.0, "x"},
        {"1\n\xb9\xe6\n", 0, 10.0, "ąć"},  // Windows-1250, as our export writes
        {"1\n  lead \n", 0, 10.0, "  lead "},
        {"1\n\\U+0141\\U+017a\\U+00\n", 0, 10.0, "Łź\\U+00"},
        {"40\n-99999\n1\nx\n", 0, -99999, "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.groups);
        const auto r = Import(Dxf("0\nTEXT\n8\n0\n62\n1\n10\n3\n20\n4\n" + c.groups));
        ASSERT_EQ(r->Texts(), 1);
        const doc::CNapis& t = r->Text(0);
        EXPECT_EQ(t.kind, 20);
        EXPECT_EQ(t.x, 3);
        EXPECT_EQ(t.y, 4);
        EXPECT_EQ(t.alignment, c.alignment);
        EXPECT_EQ(t.height, c.height);
        EXPECT_EQ(t.text, c.text);
        EXPECT_EQ(t.fontType, 0);
    }
    // Without its text or its position, or far taller than any lettering, a text is left out
    // and counted.
    const auto r =
        Import(Dxf("0\nTEXT\n8\n0\n10\n3\n20\n4\n0\nTEXT\n8\n0\n1\nx\n"
                   "0\nTEXT\n8\n0\n10\n3\n20\n4\n40\n1e300\n1\nx\n"
                   "0\nTEXT\n8\n0\n10\n3\n20\n4\n40\n100001\n1\nx\n"));
    EXPECT_EQ(r->Texts(), 0);
    EXPECT_TRUE(r->Says("Elements left out for missing or out-of-range values: 4."));
}

// Texts of files from AutoCAD 2007 on are UTF-8 (one that is no UTF-8 reads as Windows-1250);
// before, the code page of the header counts, Windows-1250 without one; a code page the import
// cannot read is named.
TEST(DxfEntity, TextsByVersionAndCodePage) {
    struct Case {
        std::string header, text, want, says;
    };
    const Case cases[] = {
        {"9\n$ACADVER\n1\nAC1024\n",
         "Hello \xc5\x81\xc3\x93"
         "D\xc5\xb9",
         "Hello ŁÓDŹ", ""},
        {"9\n$ACADVER\n1\nAC1021\n9\n$DWGCODEPAGE\n3\nANSI_1250\n", "\xc4\x85", "ą", ""},
        {"9\n$ACADVER\n1\nAC1032\n", "\xb9\xe6", "ąć", ""},
        {"9\n$ACADVER\n1\nAC1015\n9\n$DWGCODEPAGE\n3\nANSI_1252\n", "\xd3\x80\xe9", "Ó€é", ""},
        {"9\n$ACADVER\n1\nAC1015\n9\n$DWGCODEPAGE\n3\nansi_1250\n", "\xa3\xf3", "Łó", ""},
        {"9\n$ACADVER\n1\nAC1009\n", "\xa3", "Ł", ""},
        {"9\n$ACADVER\n1\nAC1015\n9\n$DWGCODEPAGE\n3\nANSI_1251\n", "\xa3", "Ł",
         "Texts in the code page ANSI_1251 were read as Windows-1250."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        const auto r =
            Import(Crlf("0\nSECTION\n2\nHEADER\n" + c.header +
                        "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nTEXT\n8\n0\n10\n0\n20\n0\n"
                        "1\n" +
                        c.text + "\n0\nENDSEC\n0\nEOF\n"));
        ASSERT_EQ(r->Texts(), 1);
        EXPECT_EQ(r->Text(0).text, c.want);
        if (c.says.empty()) {
            EXPECT_TRUE(r->report.skipped.empty());
        } else {
            EXPECT_TRUE(r->Says(c.says));
        }
    }
}

// An empty line where a group code belongs is stray and dropped, wherever it stands; an empty
// value stays a value. Entities whose names begin with a digit are passed over by name.
TEST(DxfEntity, StrayBlankLinesAndNamesWithDigits) {
    const std::string file = Dxf(LineAt(0, 0, 5, 0) + "\n" + LineAt(1, 1, 6, 1) +
                                 "0\nLINE\n8\n0\n10\n2\n\n\n20\n2\n11\n7\n21\n2\n\n" +
                                 "0\n3DFACE\n8\n0\n10\n0\n0\nTEXT\n8\n\n10\n1\n20\n2\n1\nt\n");
    const auto r = Import(file);
    ASSERT_EQ(r->Lines(), 3);
    EXPECT_EQ(r->Line(2).x1, 2);
    EXPECT_EQ(r->Line(2).y2, 2);
    ASSERT_EQ(r->Texts(), 1);
    EXPECT_EQ(r->Text(0).text, "t");
    EXPECT_EQ(r->report.skipped, std::vector<std::string>{"Passed over 3DFACE entities: 1."});
}

namespace {

std::string Spline(int degree, const std::vector<double>& knots,
                   const std::vector<std::pair<double, double>>& points, bool colour = true) {
    std::string s = "0\nSPLINE\n5\n1\n8\n0\n";
    if (colour) s += "62\n3\n";
    s += "70\n8\n71\n" + std::to_string(degree) + "\n72\n" + std::to_string(knots.size()) +
         "\n73\n" + std::to_string(points.size()) + "\n74\n0\n42\n1e-10\n43\n1e-10\n";
    for (double k : knots) s += "40\n" + std::to_string(k) + "\n";
    for (const auto& [x, y] : points)
        s += "10\n" + std::to_string(x) + "\n20\n" + std::to_string(y) + "\n30\n0\n";
    return s;
}

}  // namespace

TEST(DxfEntity, SplinesOfBezierPieces) {
    // A quarter circle of radius 100 as one piece: one arc through its ends and its middle.
    {
        const auto r = Import(Dxf(
            Spline(3, {0, 0, 0, 0, 1, 1, 1, 1}, {{100, 0}, {100, 55.23}, {55.23, 100}, {0, 100}})));
        ASSERT_EQ(r->Arcs(), 1);
        EXPECT_EQ(r->Lines(), 0);
        EXPECT_EQ(r->Arc(0).kind, 3);
        EXPECT_TRUE(OnArc(r->Arc(0), {100, 0}));
        EXPECT_TRUE(OnArc(r->Arc(0), {0, 100}));
        EXPECT_TRUE(
            OnArc(r->Arc(0), {(100 + 3 * 100 + 3 * 55.23) / 8, (3 * 55.23 + 3 * 100 + 100) / 8}));
    }
    // A straight piece with its handles on its ends is one line, of kind 20 without a colour.
    {
        const auto r = Import(
            Dxf(Spline(3, {0, 0, 0, 0, 1, 1, 1, 1}, {{0, 0}, {0, 0}, {10, 5}, {10, 5}}, false)));
        ASSERT_EQ(r->Lines(), 1);
        EXPECT_EQ(r->Line(0).kind, 20);
        EXPECT_EQ(r->Line(0).x2, 10);
    }
    // 7 and 10 control points: the joints start the next piece, each piece drawn from its own
    // four points (a strongly bent piece as eight arcs meeting end to end).
    const std::vector<std::pair<double, double>> ten = {{0, 0},    {0, 40},   {40, 40}, {40, 0},
                                                        {40, -40}, {80, -40}, {80, 0},  {80, 80},
                                                        {200, 0},  {200, 100}};
    for (std::size_t n : {7u, 10u}) {
        const std::vector<double> knots =
            n == 7 ? std::vector<double>{0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2}
                   : std::vector<double>{0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3};
        const auto r = Import(Dxf(Spline(3, knots, {ten.begin(), ten.begin() + n})));
        SCOPED_TRACE(n);
        const int pieces = n == 7 ? 2 : 3;
        // Every piece starts at a control point joint and ends at the next.
        int joints = 0;
        for (int p = 0; p < pieces; ++p) {
            const auto [sx, sy] = ten[3 * p];
            const auto [ex, ey] = ten[3 * p + 3];
            bool starts = false, ends = false;
            for (int i = 0; i < r->Arcs(); ++i) {
                starts = starts || OnArc(r->Arc(i), {sx, sy}, 1e-6);
                ends = ends || OnArc(r->Arc(i), {ex, ey}, 1e-6);
            }
            for (int i = 0; i < r->Lines(); ++i) {
                starts = starts || (r->Line(i).x1 == sx && r->Line(i).y1 == sy);
                ends = ends || (r->Line(i).x2 == ex && r->Line(i).y2 == ey);
            }
            joints += starts && ends;
        }
        EXPECT_EQ(joints, pieces);
        EXPECT_GE(r->Arcs() + r->Lines(), pieces);
        EXPECT_LE(r->Arcs() + r->Lines(), 8 * pieces);
        EXPECT_TRUE(r->report.skipped.empty());
    }
}

// A spline of another degree, one whose knots fall back or leave no span, and one with
// weights for only some of its points draw nothing and are reported.
TEST(DxfEntity, SplinesThatCannotBeDrawn) {
    const std::vector<std::pair<double, double>> four = {{0, 0}, {5, 5}, {10, 0}, {15, 5}};
    const std::string cases[] = {
        Spline(2, {0, 0, 0, 1, 1, 1}, {{0, 0}, {5, 5}, {10, 0}}),
        Spline(3, {0, 0, 0, 0, 1, 0.5, 1, 1}, four),
        Spline(3, {0, 0, 0, 2, 2, 2, 2, 2}, four),
        Spline(3, {0, 0, 0, 0, 1, 1, 1, 1}, four) + "41\n1\n41\n2\n",
    };
    for (const std::string& c : cases) {
        const auto r = Import(Dxf(c));
        EXPECT_EQ(r->Lines() + r->Arcs(), 0);
        EXPECT_TRUE(r->Says("or damaged knots): 1."));
    }
    const auto one = Import(Dxf(Spline(3, {0, 0, 0, 0}, {{1, 1}})));
    EXPECT_EQ(one->Lines() + one->Arcs(), 0);
}

// Knots in no Bezier form: an unclamped uniform spline runs from (P0 + 4 P1 + P2) / 6 to
// (P1 + 4 P2 + P3) / 6, its pieces meeting end to end.
TEST(DxfEntity, SplinesOfUnclampedKnots) {
    const auto r =
        Import(Dxf(Spline(3, {0, 1, 2, 3, 4, 5, 6, 7}, {{0, 0}, {5, 5}, {10, 0}, {15, 5}})));
    ASSERT_GE(r->Lines() + r->Arcs(), 1);
    EXPECT_TRUE(r->report.skipped.empty());
    bool start = false, end = false;
    for (int i = 0; i < r->Arcs(); ++i) {
        start = start || OnArc(r->Arc(i), {5, 10.0 / 3}, 1e-6);
        end = end || OnArc(r->Arc(i), {10, 5.0 / 3}, 1e-6);
    }
    for (int i = 0; i < r->Lines(); ++i) {
        start = start || doc::Distance({r->Line(i).x1, r->Line(i).y1}, {5, 10.0 / 3}) < 1e-6;
        end = end || doc::Distance({r->Line(i).x2, r->Line(i).y2}, {10, 5.0 / 3}) < 1e-6;
    }
    EXPECT_TRUE(start);
    EXPECT_TRUE(end);
}
