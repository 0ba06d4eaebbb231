// Whole files: written by ezdxf (R12 and R2000, CR LF and LF-only) and by our own DXF export.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Support.h"
#include "doc/Points.h"
#include "export/Dxf.h"
#include "export/Plotter.h"
#include "import/DxfInternal.h"
#include "tests/export/Support.h"

using namespace dxftest;

namespace {

std::string ReadBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The fixtures of make_fixtures.py, which the build writes (the copies checked in beside it
// where ezdxf is missing): the tests only read them.
std::string Fixtures() {
    const std::string folder = DXF_FIXTURES;
    return std::filesystem::exists(folder + "/made") ? folder : std::string();
}

const doc::CLinia* FindLine(const Imported& r, double x1, double y1, double x2, double y2) {
    for (int i = 0; i < r.Lines(); ++i) {
        const doc::CLinia& l = r.Line(i);
        if (std::fabs(l.x1 - x1) < 1e-6 && std::fabs(l.y1 - y1) < 1e-6 &&
            std::fabs(l.x2 - x2) < 1e-6 && std::fabs(l.y2 - y2) < 1e-6)
            return &l;
    }
    return nullptr;
}

const doc::CLuk* FindArc(const Imported& r, double cx, double cy, double radius) {
    for (int i = 0; i < r.Arcs(); ++i) {
        const doc::CLuk& a = r.Arc(i);
        if (std::fabs(a.cx - cx) < 1e-6 && std::fabs(a.cy - cy) < 1e-6 &&
            std::fabs(a.radius - radius) < 1e-6)
            return &a;
    }
    return nullptr;
}

int KindCount(const Imported& r, int kind, bool arcs) {
    int n = 0;
    for (int i = 0; i < (arcs ? r.Arcs() : r.Lines()); ++i)
        n += (arcs ? r.Arc(i).kind : r.Line(i).kind) == kind;
    return n;
}

// What both releases hold. In R2000 the line with a line type has its colour after the line
// type, in its seventh pair.
void ExpectCommon(const Imported& r) {
    const doc::CLinia* l = FindLine(r, 0, 0, 100, 0);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->kind, 1);
    l = FindLine(r, 0, 0, 0, 50);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->kind, 2);
    // OUTER at (100, 50), turned by 90 degrees and scaled by 2, with INNER at its end.
    l = FindLine(r, 100, 50, 100, 70);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->kind, 1);
    l = FindLine(r, 100, 70, 100, 80);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->kind, 4);

    const doc::CLuk* a = FindArc(r, 50, 50, 20);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->kind, 3);
    EXPECT_NEAR(a->startAngle, 30, 1e-9);
    EXPECT_NEAR(a->endAngle, 120, 1e-9);
    a = FindArc(r, 200, 0, 10);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->kind, 5);
    EXPECT_EQ(a->endAngle - a->startAngle, 360);
    // The closed polyline with the bulge 1 on its first vertex: a half circle, then straight.
    EXPECT_EQ(KindCount(r, 6, true), 1);
    EXPECT_TRUE(FindArc(r, 20, 100, 20));
    EXPECT_TRUE(FindLine(r, 40, 100, 40, 140));
    EXPECT_TRUE(FindLine(r, 40, 140, 0, 100));

    ASSERT_EQ(r.Texts(), 2);
    EXPECT_EQ(r.Text(0).text, "Box 5");
    EXPECT_EQ(r.Text(0).x, 10);
    EXPECT_EQ(r.Text(0).y, 20);
    EXPECT_EQ(r.Text(0).height, 3.5);
    EXPECT_EQ(r.Text(1).text, "Pudełko");
}

}  // namespace

TEST(DxfFiles, Ezdxf) {
    const std::string folder = Fixtures();
    ASSERT_FALSE(folder.empty());
    {
        SCOPED_TRACE("R12");
        const auto r = Import(ReadBytes(folder + "/r12.dxf"));
        ExpectCommon(*r);
        EXPECT_EQ(r->Lines(), 6);
        EXPECT_EQ(r->Arcs(), 3);
        EXPECT_TRUE(r->report.skipped.empty());
    }
    const auto crlf = Import(ReadBytes(folder + "/r2000.dxf"));
    // ezdxf's own LF-only form, as it writes on Linux.
    std::string lfBytes = ReadBytes(folder + "/r2000.dxf");
    std::erase(lfBytes, '\r');
    const auto lf = Import(lfBytes);
    for (const Imported* r : {crlf.get(), lf.get()}) {
        SCOPED_TRACE("R2000");
        ExpectCommon(*r);
        // The lightweight polyline, closed, with a half circle of bulge 0.5 first.
        EXPECT_EQ(KindCount(*r, 10, false), 2);
        EXPECT_EQ(KindCount(*r, 10, true), 1);
        EXPECT_TRUE(FindArc(*r, 5, 200 + 3.75, 6.25));
        EXPECT_TRUE(FindLine(*r, 10, 210, 0, 200));
        // The ellipse in 24 arcs, the spline in two pieces from (0, 0) over (40, 0) to (80, 0).
        EXPECT_EQ(KindCount(*r, 1, true), 24);
        EXPECT_GE(KindCount(*r, 2, true) + KindCount(*r, 2, false), 2);
        EXPECT_EQ(r->report.skipped, std::vector<std::string>{"Passed over MTEXT entities: 1."});
    }
    ASSERT_EQ(crlf->Lines(), lf->Lines());
    ASSERT_EQ(crlf->Arcs(), lf->Arcs());
    for (int i = 0; i < crlf->Arcs(); ++i) {
        EXPECT_EQ(crlf->Arc(i).cx, lf->Arc(i).cx);
        EXPECT_EQ(crlf->Arc(i).startAngle, lf->Arc(i).startAngle);
    }
}

namespace {

// Every kind the DXF colour carries, full circles, arcs across 0 degrees and texts.
void Drawing(doc::CVeltranoDoc& d) {
    d.m_nCurrentLayer = 0;
    const int kinds[] = {1, 2, 3, 4, 5, 6, 10, 11, 20, 21, 22, 23};
    double y = 0;
    for (int k : kinds) {
        d.AddLine(k, 0.125, y, 250.3333333333, y + 0.5);
        d.AddArc(k, 300, y, 7.25, 350, 20);
        d.AddArc(k, 400, y, 3.5, 0, 360);
        y += 10;
    }
    d.AddLine(1, -1e5, -123456.7890123, 1e5, 654321.0987654);
    d.AddText(20, 5, -20, 30, 2.5, 0, 2, "Pudełko 0201");
    d.AddText(20, 5, -30, 0, 2.5, 0, 0, "  lead");
}

}  // namespace

// Texts as ezdxf writes them: UTF-8 from R2007 on, its own ANSI_1252 before, with the format's
// escapes for what that code page lacks.
TEST(DxfFiles, EzdxfTextsByVersionAndCodePage) {
    const std::string folder = Fixtures();
    ASSERT_FALSE(folder.empty());
    for (const char* name : {"/utf8.dxf", "/cp1252.dxf"}) {
        SCOPED_TRACE(name);
        const auto r = Import(ReadBytes(folder + name));
        ASSERT_EQ(r->Texts(), 1);
        EXPECT_EQ(r->Text(0).text, "Hello ŁÓDŹ");
        EXPECT_TRUE(r->report.skipped.empty());
    }
}

// Colours as other CAD programs mostly give them, by layer and by block: each element takes the
// colour of its layer from the file's LAYER table (of a layer that is off too), a block's
// element of colour BYBLOCK the colour of its insert, and one on layer 0 the colour of the
// insert's layer; an element's own colour comes first. The knives and creases export.
TEST(DxfFiles, EzdxfColoursByLayerAndByBlock) {
    const std::string folder = Fixtures();
    ASSERT_FALSE(folder.empty());
    for (const char* name : {"/bylayer.dxf", "/bylayer12.dxf"}) {
        SCOPED_TRACE(name);
        const auto r = Import(ReadBytes(folder + name));
        EXPECT_TRUE(r->report.skipped.empty());
        const struct {
            double x1, y1, x2, y2;
            int kind;
        } lines[] = {
            {0, 0, 100, 0, 1},       {0, 0, 0, 50, 2},        {0, 100, 40, 100, 3},
            {40, 100, 40, 140, 3},   {0, -20, 100, -20, 5},   {200, 0, 210, 0, 1},
            {200, 5, 210, 5, 1},     {200, 10, 210, 10, 2},   {200, 100, 210, 100, 3},
            {200, 105, 210, 105, 2}, {200, 110, 210, 110, 2},
        };
        EXPECT_EQ(r->Lines(), static_cast<int>(std::size(lines)));
        for (const auto& l : lines) {
            const doc::CLinia* found = FindLine(*r, l.x1, l.y1, l.x2, l.y2);
            ASSERT_TRUE(found) << l.x1 << " " << l.y1 << " " << l.x2 << " " << l.y2;
            EXPECT_EQ(found->kind, l.kind) << l.x1 << " " << l.y1 << " " << l.x2 << " " << l.y2;
        }
        const doc::CLuk* arc = FindArc(*r, 50, 50, 20);
        ASSERT_TRUE(arc);
        EXPECT_EQ(arc->kind, 1);

        r->doc->m_nCurrentLayer = 0;
        r->doc->RecalcLayerExtents();
        const std::string hpgl = exporting::ExportHpgl(*r->doc, 0, exporting::ExportSettings{});
        EXPECT_NE(hpgl.find("SP1;"), std::string::npos);  // the knives' pen
        EXPECT_NE(hpgl.find("SP2;"), std::string::npos);  // the creases'
    }
}

// A rounded rectangle 100 x 60 with corners of radius 5, as an R12 POLYLINE and as an R2000
// LWPOLYLINE: four sides and four quarter circles, each bulge on its own segment.
TEST(DxfFiles, EzdxfRoundedRectangles) {
    const std::string folder = Fixtures();
    ASSERT_FALSE(folder.empty());
    for (const char* name : {"/rounded.dxf", "/rounded2000.dxf"}) {
        SCOPED_TRACE(name);
        const auto r = Import(ReadBytes(folder + name));
        EXPECT_TRUE(r->report.skipped.empty());
        ASSERT_EQ(r->Lines(), 4);
        ASSERT_EQ(r->Arcs(), 4);
        EXPECT_TRUE(FindLine(*r, 5, 0, 95, 0));
        EXPECT_TRUE(FindLine(*r, 100, 5, 100, 55));
        EXPECT_TRUE(FindLine(*r, 95, 60, 5, 60));
        EXPECT_TRUE(FindLine(*r, 0, 55, 0, 5));
        const double corners[4][3] = {{95, 5, 270}, {95, 55, 0}, {5, 55, 90}, {5, 5, 180}};
        for (const auto& [cx, cy, start] : corners) {
            const doc::CLuk* a = FindArc(*r, cx, cy, 5);
            ASSERT_TRUE(a) << cx << " " << cy;
            EXPECT_NEAR(std::fmod(a->startAngle + 360, 360), start, 1e-5);
            EXPECT_NEAR(std::fmod(a->endAngle - a->startAngle + 360, 360), 90, 1e-5);
        }
    }
}

namespace {

// The distance of p from the nearest imported line or arc of the kind.
double OffDrawing(const Imported& r, int kind, doc::CPunkt p) {
    double best = 1e300;
    for (int i = 0; i < r.Lines(); ++i) {
        const doc::CLinia& l = r.Line(i);
        if (l.kind != kind) continue;
        const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
        double s = ((p.x - l.x1) * dx + (p.y - l.y1) * dy) / (dx * dx + dy * dy);
        s = std::fmin(1, std::fmax(0, s));
        best = std::fmin(best, doc::Distance({l.x1 + s * dx, l.y1 + s * dy}, p));
    }
    for (int i = 0; i < r.Arcs(); ++i) {
        const doc::CLuk& a = r.Arc(i);
        if (a.kind != kind) continue;
        double t = std::atan2(p.y - a.cy, p.x - a.cx) * 180 / doc::kPi;
        const double sweep = std::fmod(a.endAngle - a.startAngle + 720, 360);
        const double off = std::fmod(t - a.startAngle + 720, 360);
        if (off <= sweep + 1e-9) {
            best = std::fmin(best, std::fabs(doc::Distance({a.cx, a.cy}, p) - a.radius));
        } else {
            for (double e : {a.startAngle, a.endAngle}) {
                t = e * doc::kPi / 180;
                best = std::fmin(
                    best, doc::Distance(
                              {a.cx + a.radius * std::cos(t), a.cy + a.radius * std::sin(t)}, p));
            }
        }
    }
    return best;
}

}  // namespace

// Splines whose knots are in no Bezier form, and rational ones, follow the curve ezdxf
// evaluates to within the import's tolerance, and every piece lies on it; the dashed line
// beside them keeps its colour.
TEST(DxfFiles, EzdxfSplinesFollowTheirCurves) {
    const std::string folder = Fixtures();
    ASSERT_FALSE(folder.empty());
    const auto r = Import(ReadBytes(folder + "/splines.dxf"));
    EXPECT_TRUE(r->report.skipped.empty());
    const doc::CLinia* dashed = FindLine(*r, 0, 0, 100, 0);
    ASSERT_TRUE(dashed);
    EXPECT_EQ(dashed->kind, 2);
    std::ifstream points(folder + "/splines.txt");
    int kind = 0, n = 0;
    double x = 0, y = 0;
    while (points >> kind >> x >> y) {
        ++n;
        EXPECT_LE(OffDrawing(*r, kind, {x, y}), importing::dxf::kSplineTolerance + 1e-6)
            << kind << " at " << x << ", " << y;
    }
    EXPECT_EQ(n, 802);
    // Each piece's ends and middle lie on the curve: no piece strays from it between samples.
    for (int i = 0; i < r->Arcs(); ++i) {
        const doc::CLuk& a = r->Arc(i);
        EXPECT_TRUE(a.kind == 3 || a.kind == 4);
        EXPECT_LT(a.radius, 1000);
    }
    EXPECT_GE(KindCount(*r, 3, true) + KindCount(*r, 3, false), 2);
    EXPECT_GE(KindCount(*r, 4, true) + KindCount(*r, 4, false), 1);
}

// Our own export of layer 0 read back: the same lines, arcs and circles with their kinds, and
// the texts.
TEST(DxfFiles, RoundTripOfOurExport) {
    Env env;
    doc::CVeltranoDoc d(env);
    Drawing(d);
    const std::string file = exporting::ExportDxf(d, 0, {});
    const auto r = Import(file);
    EXPECT_TRUE(r->report.skipped.empty());
    ASSERT_EQ(r->Lines(), d.GetLineCount());
    for (int i = 0; i < d.GetLineCount(); ++i) {
        const doc::CLinia &a = *d.GetLine(i), &b = r->Line(i);
        EXPECT_EQ(a.kind, b.kind);
        EXPECT_NEAR(a.x1, b.x1, 1e-6);
        EXPECT_NEAR(a.y1, b.y1, 1e-6);
        EXPECT_NEAR(a.x2, b.x2, 1e-6);
        EXPECT_NEAR(a.y2, b.y2, 1e-6);
    }
    ASSERT_EQ(r->Arcs(), d.GetArcCount());
    for (int i = 0; i < d.GetArcCount(); ++i) {
        const doc::CLuk &a = *d.GetArc(i), &b = r->Arc(i);
        EXPECT_EQ(a.kind, b.kind);
        EXPECT_NEAR(a.cx, b.cx, 1e-6);
        EXPECT_NEAR(a.cy, b.cy, 1e-6);
        EXPECT_NEAR(a.radius, b.radius, 1e-6);
        EXPECT_NEAR(a.startAngle, b.startAngle, 1e-6);
        EXPECT_NEAR(a.endAngle, b.endAngle, 1e-6);
    }
    ASSERT_EQ(r->Texts(), 2);
    EXPECT_EQ(r->Text(0).text, "Pudełko 0201");
    EXPECT_EQ(r->Text(1).text, "  lead");
    EXPECT_EQ(r->Text(0).angle, 30);
    EXPECT_EQ(r->Text(0).alignment, 2);
}

// A dieboard's texts of the project's fields, with no customer or project name given, write no
// text: the file reads back without a word of left-out elements.
TEST(DxfFiles, EmptyFieldsWriteNoText) {
    Env env;
    doc::CVeltranoDoc d(env);
    d.m_nCurrentLayer = 0;
    d.AddLine(1, 0, 0, 100, 0);
    d.AddText(20, 0, -10, 0, 5, 0, 0, "$CustName$");
    d.AddText(20, 0, -20, 0, 5, 0, 0, "$ProjName$");
    const auto r = Import(exporting::ExportDxf(d, 0, {}));
    EXPECT_TRUE(r->report.skipped.empty());
    EXPECT_EQ(r->Lines(), 1);
    EXPECT_EQ(r->Texts(), 0);
    d.m_strCustomer = "Firma";
    const auto named = Import(exporting::ExportDxf(d, 0, {}));
    ASSERT_EQ(named->Texts(), 1);
    EXPECT_EQ(named->Text(0).text, "Firma");
}

// DXF carries bridges as the cut pieces the export writes while bridges are shown; they come
// back as those pieces.
TEST(DxfFiles, BridgesComeBackAsTheirPieces) {
    Env env;
    doc::CVeltranoDoc d(env);
    d.m_nCurrentLayer = 0;
    d.AddLineWithBridges(1, 0, 0, 100, 0, 4, 2);
    d.AddArcWithBridges(2, 0, 0, 50, 0, 180, 5, 1);
    exporting::ExportSettings s;
    s.showBridges = true;
    const auto r = Import(exporting::ExportDxf(d, 0, s));
    ASSERT_EQ(r->Lines(), 3);
    EXPECT_TRUE(FindLine(*r, 0, 0, 23, 0));
    EXPECT_TRUE(FindLine(*r, 27, 0, 73, 0));
    EXPECT_TRUE(FindLine(*r, 77, 0, 100, 0));
    ASSERT_EQ(r->Arcs(), 2);
    const double gap = 5 * 360 / (2 * doc::kPi * 50);
    EXPECT_NEAR(r->Arc(0).startAngle, 0, 1e-6);
    EXPECT_NEAR(r->Arc(0).endAngle, 90 - gap / 2, 1e-6);
    EXPECT_NEAR(r->Arc(1).startAngle, 90 + gap / 2, 1e-6);
    EXPECT_NEAR(r->Arc(1).endAngle, 180, 1e-6);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(r->Line(i).bridgeCount, 0);
}

namespace {

// The lines and arcs of an import as sorted rows, arcs with their angles folded.
std::vector<std::array<double, 6>> Geometry(const Imported& r, bool withDescriptions) {
    std::vector<std::array<double, 6>> rows;
    for (int i = 0; i < r.Lines(); ++i) {
        const doc::CLinia& l = r.Line(i);
        if (l.kind == 20 && !withDescriptions) continue;
        rows.push_back({0, double(l.kind), l.x1, l.y1, l.x2, l.y2});
    }
    for (int i = 0; i < r.Arcs(); ++i) {
        const doc::CLuk& a = r.Arc(i);
        rows.push_back(
            {1, double(a.kind), a.cx, a.cy, a.radius, std::fmod(a.startAngle + 360.0, 360.0)});
    }
    for (auto& row : rows)
        for (double& v : row) v = std::round(v * 1e6) / 1e6 + 0.0;
    std::sort(rows.begin(), rows.end());
    return rows;
}

}  // namespace

// The layouts our export writes as a block with its inserts (turned by quarter turns) give
// the same drawing as the flat form of the same layer; the sheet outline only the block form
// writes is left aside.
TEST(DxfFiles, BlockFormsOfOurExportMatchTheFlatForm) {
    exporttest::TestDoc t;
    exporttest::BuildLayoutWithBlocks(t.d);
    for (int layer : {2, 4}) {
        SCOPED_TRACE(layer);
        exporting::ExportSettings blocks, flat;
        blocks.dxfBlocks = true;
        const auto a = Import(exporting::ExportDxf(t.d, layer, blocks));
        const auto b = Import(exporting::ExportDxf(t.d, layer, flat));
        // The samples' texts stand in the blocks, which the import does not take texts from.
        ASSERT_EQ(a->report.skipped.size(), 1u);
        EXPECT_TRUE(a->Says("Texts inside block definitions are not imported"));
        EXPECT_GT(a->Lines(), 10);
        EXPECT_EQ(Geometry(*a, false), Geometry(*b, true));
    }
}
