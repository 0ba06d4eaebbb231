// Whole files: written by ezdxf (R12 and R2000, CR LF and LF-only) and by our own DXF export.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Support.h"
#include "doc/Points.h"
#include "export/Dxf.h"

using namespace dxftest;

namespace {

std::string ReadBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

bool HaveEzdxf() {
    return std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") == 0;
}

// The fixtures of make_fixtures.py, made once per run.
std::string Fixtures() {
    static const std::string folder = [] {
        const std::string f = std::string(DXF_ARTIFACTS) + "/ezdxf";
        std::filesystem::create_directories(f);
        const std::string cmd =
            "/usr/bin/python3 " + std::string(DXF_TEST_DIR) + "/make_fixtures.py " + f;
        return std::system(cmd.c_str()) == 0 ? f : std::string();
    }();
    return folder;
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

// What both releases hold. In R2000 the line with a line type has its colour in the sixth
// pair, past the five the colour is looked for in, so it is a description there.
void ExpectCommon(const Imported& r, int dashedKind) {
    const doc::CLinia* l = FindLine(r, 0, 0, 100, 0);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->kind, 1);
    l = FindLine(r, 0, 0, 0, 50);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->kind, dashedKind);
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
    // The closed polyline with the bulge 1 on its first vertex: every segment a half circle.
    EXPECT_EQ(KindCount(r, 6, true), 3);
    EXPECT_TRUE(FindArc(r, 20, 100, 20));
    EXPECT_TRUE(FindArc(r, 40, 120, 20));

    ASSERT_EQ(r.Texts(), 2);
    EXPECT_EQ(r.Text(0).text, "Box 5");
    EXPECT_EQ(r.Text(0).x, 10);
    EXPECT_EQ(r.Text(0).y, 20);
    EXPECT_EQ(r.Text(0).height, 3.5);
    EXPECT_EQ(r.Text(1).text, "Pudełko");
}

}  // namespace

TEST(DxfFiles, Ezdxf) {
    if (!HaveEzdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    const std::string folder = Fixtures();
    ASSERT_FALSE(folder.empty());
    {
        SCOPED_TRACE("R12");
        const auto r = Import(ReadBytes(folder + "/r12.dxf"));
        ExpectCommon(*r, 2);
        EXPECT_EQ(r->Lines(), 4);
        EXPECT_EQ(r->Arcs(), 5);
        EXPECT_TRUE(r->report.skipped.empty()) << r->report.skipped.front();
    }
    const auto crlf = Import(ReadBytes(folder + "/r2000.dxf"));
    const auto lf = Import(ReadBytes(folder + "/r2000-lf.dxf"));
    for (const Imported* r : {crlf.get(), lf.get()}) {
        SCOPED_TRACE("R2000");
        ExpectCommon(*r, 20);
        // The lightweight polyline is drawn straight, closed.
        EXPECT_EQ(KindCount(*r, 10, false), 3);
        EXPECT_TRUE(FindLine(*r, 10, 210, 0, 200));
        // The ellipse in 24 arcs, the spline in two pieces from (0, 0) over (40, 0) to (80, 0).
        EXPECT_EQ(KindCount(*r, 1, true), 24);
        EXPECT_GE(KindCount(*r, 2, true) + KindCount(*r, 2, false), 2);
        ASSERT_EQ(r->report.skipped.size(), 1u);
        EXPECT_EQ(r->report.skipped[0], "Passed over 1 MTEXT entities.");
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
}

}  // namespace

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
    ASSERT_EQ(r->Texts(), 1);
    EXPECT_EQ(r->Text(0).text, "Pudełko 0201");
    EXPECT_EQ(r->Text(0).angle, 30);
    EXPECT_EQ(r->Text(0).alignment, 2);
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
