#include <gtest/gtest.h>

#include <cmath>

#include "models/corrugated/FluteGenerator.h"
#include "tests/models/corrugated/CorrugatedProbe.h"

using namespace corrugated_test;
using namespace model_probe;

namespace {

// Angle A 20, B 60, C 250, D 40, E 80, F 30; the board 400 by 400, t 3.
void Easel(Fixture& f, double angle = 20, double D = 40) {
    SetBoard(f.p, 3.0f, 1.5f);
    f.p.GF = angle;  // A
    f.p.SC = 60;     // B
    f.p.L2 = 250;    // C
    f.p.W2 = D;      // D
    f.p.H2 = 80;     // E
    f.p.SW = 30;     // F
    f.p.W = 400;
    f.p.H = 400;
}

}  // namespace

// A 20: the wing's apex at B/2 + H sin A cos A, H cos^2 A; the tongue rounded about (B/2 + 2t,
// E + 3t) with radius D - 3t; the turned copy's offset negative while C stays below dy.
TEST(BoardSupport, WingApexTongueAndTurnedOffset) {
    for (const char* name : {"FLUTE BoardSupport_01", "FLUTE BoardSupport_02"}) {
        SCOPED_TRACE(name);
        const bool own = std::string(name).back() == '1';
        const double F = own ? 0 : 30;
        Fixture f;
        Easel(f);
        const LayerProbe probe = f.Run(name);
        for (double s : {-1.0, 1.0}) {
            EXPECT_TRUE(probe.hasSegment(1, s * 30, 250, s * 158.5575, 353.2089 - F, 1e-3));
            EXPECT_TRUE(probe.hasArc(1, s * 36, 89, 31, s > 0 ? 0 : 90, s > 0 ? 90 : 180));
        }
        EXPECT_NEAR(f.n.AltV1OffsetX, -251.401, 1e-3);
        EXPECT_EQ(f.n.AltV1OffsetY, 250);
        EXPECT_EQ(f.n.OptimalSet, own ? 2 : 1);
        // The separate piece is closed across the spine's ends; on the board it stays joined.
        EXPECT_EQ(probe.hasSegment(1, -30, 0, 30, 0), own);
        EXPECT_EQ(probe.hasSegment(1, -200, -30, 200, -30), !own);
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_EQ(DoubledOrEmptyLine(probe), "");
        EXPECT_DOUBLE_EQ(f.p.FoldedThickness, 3.0);
    }
}

// A 0 lays the wing along the spine fold up to H; D at or below 3t leaves the tongue unrounded;
// C equal to dy (A 0, C = H) still gives a finite turned offset.
TEST(BoardSupport, DegenerateAngleAndTongue) {
    struct Row {
        const char* name;
        double angle, D, C;
        bool arc;
    };
    const Row rows[] = {
        {"FLUTE BoardSupport_01", 0, 40, 250, true},  {"FLUTE BoardSupport_02", 0, 40, 250, true},
        {"FLUTE BoardSupport_01", 20, 9, 250, false}, {"FLUTE BoardSupport_02", 20, 8, 250, false},
        {"FLUTE BoardSupport_01", 0, 40, 400, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.name) + " A " + std::to_string(row.angle) + " D " +
                     std::to_string(row.D));
        Fixture f;
        Easel(f, row.angle, row.D);
        f.p.L2 = row.C;
        const LayerProbe probe = f.Run(row.name);
        const double F = std::string(row.name).back() == '2' ? 30 : 0;
        if (row.angle == 0 && F == 0) {
            // The wing folds onto the spine: only the tongues (B/2 + D - t) reach beyond it.
            EXPECT_DOUBLE_EQ(f.p.FoldedLength, 2 * (30 + 40 - 3));
            EXPECT_DOUBLE_EQ(f.p.FoldedWidth, 400);
        }
        if (row.angle == 0) {
            EXPECT_EQ(probe.outlineProblem(), "");
        }
        EXPECT_EQ(probe.arcCountByKind(1), row.arc ? 2 : 0);
        EXPECT_TRUE(std::isfinite(f.n.AltV1OffsetX));
        EXPECT_LT(std::fabs(f.n.AltV1OffsetX), 1e8);
    }
}

// Record order: on each side the spine's two creases, then the wing's edges, then the tongue;
// the side at -x first. The separate support's tongue has a line more: its ear's top steps
// down under the slot's catch.
TEST(BoardSupport, SpineCreasesComeBeforeTheWingEdges) {
    struct Row {
        const char* name;
        int wingLines, tongueLines;
    };
    for (const Row& row :
         {Row{"FLUTE BoardSupport_01", 2, 10}, Row{"FLUTE BoardSupport_02", 3, 9}}) {
        SCOPED_TRACE(row.name);
        Fixture f;
        Easel(f);
        f.Run(row.name);
        const auto& lines = f.d.Layer(0)->m_aLines;
        const int perSide = 2 + row.wingLines + row.tongueLines;
        ASSERT_GE(lines.GetSize(), 2 * perSide);
        for (int side = 0; side < 2; ++side) {
            const double x = side == 0 ? -30 : 30;
            const int first = side * perSide;
            const doc::CLinia& low = *lines.GetAt(first);
            const doc::CLinia& high = *lines.GetAt(first + 1);
            EXPECT_EQ(low.kind, 2);
            EXPECT_EQ(high.kind, 2);
            EXPECT_DOUBLE_EQ(low.x1, x);
            EXPECT_DOUBLE_EQ(low.y1, 0);
            EXPECT_DOUBLE_EQ(low.y2, 80 - 1.5);
            EXPECT_DOUBLE_EQ(high.y1, 120);
            EXPECT_DOUBLE_EQ(high.y2, 250);
            for (int k = 2; k < 2 + row.wingLines; ++k) EXPECT_EQ(lines.GetAt(first + k)->kind, 1);
            EXPECT_DOUBLE_EQ(lines.GetAt(first + 2)->x1, x);
            EXPECT_DOUBLE_EQ(lines.GetAt(first + 2)->y1, 0);
        }
    }
}

// The support cut out of the board draws each side's first five lines as its formula writes
// them, at A 0 too, where the wing lies along the spine's fold and its upper edge runs straight up
// from the spine's top, far from the tongue's ear: the spine's two creases, the wing's lower edge
// in two lines, its upper edge, then the tongue.
TEST(BoardSupport, BoardSupport02RecordsInTheFormulasOrder) {
    const double B = 60, C = 250, D = 40, E = 80, F = 30, H = 400, t = 3;
    for (double angle : {0.0, 20.0}) {
        SCOPED_TRACE(angle);
        Fixture f;
        Easel(f, angle, D);
        f.Run("FLUTE BoardSupport_02");
        const double a = angle * 3.141592653589793 / 180, dx = H * std::sin(a) * std::cos(a),
                     dy = H * std::cos(a) * std::cos(a);
        struct Expected {
            int kind;
            double x1, y1, x2, y2;
        };
        const Expected side[] = {
            {2, B / 2, 0, B / 2, E - t / 2},
            {2, B / 2, E + D, B / 2, C},
            {1, B / 2, 0, B / 2 + dx / 2, dy / 2 - F},
            {1, B / 2 + dx / 2, dy / 2 - F, B / 2 + dx, dy - F},
            {1, B / 2, C, B / 2 + dx, dy - F},
            {1, B / 2 - 2 * t, E + D, B / 2 - t, E + D - t},
        };
        const auto& lines = f.d.Layer(0)->m_aLines;
        const int perSide = 2 + 3 + 9;
        ASSERT_GE(lines.GetSize(), 2 * perSide);
        for (int s = 0; s < 2; ++s) {
            const double sign = s == 0 ? -1 : 1;
            for (int k = 0; k < 6; ++k) {
                SCOPED_TRACE("side " + std::to_string(s) + " record " + std::to_string(k));
                const doc::CLinia& l = *lines.GetAt(s * perSide + k);
                const Expected& e = side[k];
                EXPECT_EQ(l.kind, e.kind);
                EXPECT_NEAR(l.x1, sign * e.x1, 1e-9);
                EXPECT_NEAR(l.y1, e.y1, 1e-9);
                EXPECT_NEAR(l.x2, sign * e.x2, 1e-9);
                EXPECT_NEAR(l.y2, e.y2, 1e-9);
            }
        }
    }
}
