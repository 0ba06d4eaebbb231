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

// The colour counts among the first five pairs only; a value that reads like a code is never
// taken as one; a group an entity lacks is not taken from the next entity (which would give
// the first line the second one's end).
TEST(DxfEntity, LookupsStayInsideTheirEntity) {
    {
        const auto r =
            Import(Dxf(LineAt(0, 0, 5, 0, "5\nA\n330\nB\n100\nAcDbEntity\n8\n0\n62\n3\n") +
                       LineAt(0, 0, 5, 0, "5\nA\n330\nB\n100\nC\n6\nX\n8\n0\n62\n3\n")));
        ASSERT_EQ(r->Lines(), 2);
        EXPECT_EQ(r->Line(0).kind, 3);
        EXPECT_EQ(r->Line(1).kind, 20);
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
        EXPECT_TRUE(r->Says("Left out 1 elements with missing or out-of-range values"));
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
    EXPECT_TRUE(r->Says("Left out 2 elements"));
}

TEST(DxfEntity, Ellipses) {
    const std::string head = "0\nELLIPSE\n8\n0\n62\n1\n10\n100\n20\n50\n";
    {
        const auto r = Import(Dxf(head + "11\n40\n21\n0\n40\n0.5\n41\n0\n42\n1\n"));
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
    // One bulge serves every segment (the first one other than 0); no vertex is lost to it.
    const auto r =
        Import(Dxf(Polyline(0, {{{0, 0, 0}}, {{10, 0, 1}}, {{20, 0, 0}}, {{30, 0, 0}}})));
    ASSERT_EQ(r->Arcs(), 3);
    EXPECT_EQ(r->Arc(1).cx, 15);
    EXPECT_EQ(r->Arc(2).cx, 25);
    // Without its SEQEND a polyline draws nothing, says so, and the entity after it stays.
    const auto open =
        Import(Dxf(Polyline(0, {{{0, 0, 0}}, {{10, 0, 0}}}, false) + LineAt(0, 5, 5, 5)));
    EXPECT_EQ(open->Lines(), 1);
    EXPECT_EQ(open->Line(0).y1, 5);
    EXPECT_TRUE(open->Says("POLYLINE entities without their SEQEND"));
}

// Closed by flag bit 1 (129 too); every segment straight; a bulge value ending in the digits 10
// is a bulge and no code; a count far beyond the vertices draws the vertices there are.
TEST(DxfEntity, LightweightPolylines) {
    const std::string four =
        "10\n0\n20\n0\n42\n-0.410\n10\n10\n20\n0\n10\n10\n20\n10\n10\n0\n20\n10\n";
    const std::string head = "0\nLWPOLYLINE\n5\n1\n330\n2\n100\nAcDbEntity\n8\n0\n62\n4\n100\nX\n";
    const std::pair<std::string, int> cases[] = {
        {"90\n4\n70\n1\n", 4},   {"90\n4\n70\n129\n", 4},      {"90\n4\n70\n0\n", 3},
        {"90\n4\n70\n128\n", 3}, {"90\n99999999\n70\n1\n", 4}, {"70\n1\n", 4},
        {"90\n2\n70\n0\n", 1}};
    for (const auto& [groups, lines] : cases) {
        SCOPED_TRACE(groups);
        const auto r = Import(Dxf(head + groups + four));
        ASSERT_EQ(r->Lines(), lines);
        EXPECT_EQ(r->Arcs(), 0);
        EXPECT_EQ(r->Line(0).kind, 4);
        EXPECT_EQ(r->Line(0).x2, 10);
        EXPECT_EQ(r->Line(0).y2, 0);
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
    // Without its text or its position, a text is left out and counted.
    const auto r = Import(Dxf("0\nTEXT\n8\n0\n10\n3\n20\n4\n0\nTEXT\n8\n0\n1\nx\n"));
    EXPECT_EQ(r->Texts(), 0);
    EXPECT_TRUE(r->Says("Left out 2 elements"));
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

// A spline of another degree, and one whose knots name a point before its first one, draw
// nothing and are reported.
TEST(DxfEntity, SplinesThatCannotBeDrawn) {
    const auto quadratic = Import(Dxf(Spline(2, {0, 0, 0, 1, 1, 1}, {{0, 0}, {5, 5}, {10, 0}})));
    EXPECT_EQ(quadratic->Lines() + quadratic->Arcs(), 0);
    EXPECT_TRUE(quadratic->Says("Left out 1 splines"));
    const auto unclamped =
        Import(Dxf(Spline(3, {0, 1, 2, 3, 4, 5, 6, 7}, {{0, 0}, {5, 5}, {10, 0}, {15, 5}})));
    EXPECT_EQ(unclamped->Lines() + unclamped->Arcs(), 0);
    EXPECT_TRUE(unclamped->Says("Left out 1 splines"));
    const auto one = Import(Dxf(Spline(3, {0, 0, 0, 0}, {{1, 1}})));
    EXPECT_EQ(one->Lines() + one->Arcs(), 0);
}
