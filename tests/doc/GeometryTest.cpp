#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "doc/Angles.h"
#include "doc/Intersect.h"
#include "doc/Points.h"
#include "doc/Records.h"
#include "doc/Rotate.h"

using namespace doc;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

TEST(Records, DefaultsAndConstructors) {
    const CLinia l;
    EXPECT_EQ(l.kind, 1);
    EXPECT_EQ(l.x2, 0.0);
    EXPECT_EQ(l.bridgeCount, 0);
    const CLuk a;
    EXPECT_EQ(a.startAngle, 0.0);
    EXPECT_EQ(a.endAngle, 360.0);
    EXPECT_EQ(a.minX, 0.0);
    EXPECT_EQ(a.maxY, 0.0);
    const CNapis t;
    EXPECT_EQ(t.kind, 20);
    EXPECT_EQ(t.height, 5.0);
    EXPECT_EQ(t.alignment, 9);
    EXPECT_EQ(t.corner3, CPunkt(0, 5));
    EXPECT_EQ(t.corner4, CPunkt(0, 5));
    // Equal angles make the full circle; -90..90 passes through 0.
    const CLuk equal(1, 0, 0, 10, 45, 45);
    EXPECT_EQ(equal.startAngle, 0.0);
    EXPECT_EQ(equal.endAngle, 360.0);
    const CLuk through0(1, 0, 0, 10, -90, 90);
    EXPECT_EQ(through0.startAngle, 270.0);
    EXPECT_EQ(through0.endAngle, 90.0);
    // A picture of a missing file keeps its box and has no bitmap.
    const CPicture p(10, 20, 30, 40, 90, "missing.bmp");
    EXPECT_EQ(p.bitmap, nullptr);
    EXPECT_EQ(p.minX, -30.0);
    EXPECT_EQ(p.resolutionX, 100);
    const CPathSegment s(0, 1, 2, 3, 4, 0.0);
    EXPECT_EQ(s.v5, 0.0);
    EXPECT_EQ(s.sourceIndex, 0);
}

TEST(Angles, Folds) {
    const std::pair<double, double> start[] = {{-30, 330},       {360, 0},       {720, 0},
                                               {35999.5, 359.5}, {36000, 36000}, {-36000, -36000}};
    for (auto [in, out] : start) EXPECT_EQ(NormalizeAngle(in), out) << in;
    const std::pair<double, double> end[] = {
        {0, 360}, {360, 360}, {-360, 360}, {725, 5}, {36000, 36000}};
    for (auto [in, out] : end) EXPECT_EQ(NormalizeEndAngle(in), out) << in;

    struct ArcCase {
        double s, e, rs, re;
    };
    const ArcCase arcs[] = {{30, 30, 0, 360},   {0, 0, 0, 360},    {-30, 330, 0, 360},
                            {-90, 90, 270, 90}, {390, 30, 30, 30}, {30, 390, 0, 360}};
    for (const auto& c : arcs) {
        CLuk a;
        a.startAngle = c.s;
        a.endAngle = c.e;
        NormalizeArcAngles(a);
        EXPECT_EQ(a.startAngle, c.rs) << c.s << " " << c.e;
        EXPECT_EQ(a.endAngle, c.re) << c.s << " " << c.e;
    }
}

TEST(Angles, NonFiniteAndHugeValuesDoNotHang) {
    EXPECT_TRUE(std::isnan(NormalizeAngle(kNaN)));
    EXPECT_EQ(FoldStartAngle(kInf), kInf);
    EXPECT_EQ(FoldEndAngle(-kInf), -kInf);
    const double huge = FoldStartAngle(1e300);
    EXPECT_TRUE(huge >= 0 && huge < 360);
    CLuk a(1, 0, 0, 10, kInf, 10);  // must return
    CPicture p(0, 0, 1, 1, kNaN, "x");
    CNapis t;
    RotateText(t, kInf, 0, 0);
    CPunkt pt(1, 0);
    RotatePoint(pt, kNaN);
    EXPECT_EQ(pt, CPunkt(1, 0));
    EXPECT_TRUE(std::isnan(SinDeg(kInf)));
    EXPECT_EQ(SinDeg(1e20 * 360.0 + 30.0), SinDeg(std::fmod(1e20 * 360.0 + 30.0, 360.0)));
}

TEST(Angles, ArcBounds) {
    CLuk full(1, 0, 0, 10, 0, 360);
    EXPECT_EQ(full.minX, -10);
    EXPECT_EQ(full.maxX, 10);
    EXPECT_EQ(full.minY, -10);
    EXPECT_EQ(full.maxY, 10);

    CLuk a(1, 0, 0, 10, 350, 10);
    EXPECT_EQ(a.maxX, 10.0);
    EXPECT_NEAR(a.minX, 9.848, 1e-3);
    EXPECT_NEAR(a.minY, -1.736, 1e-3);
    EXPECT_NEAR(a.maxY, 1.736, 1e-3);

    CLuk q(1, 0, 0, 10, 90, 180);
    EXPECT_NEAR(q.maxY, 10, 1e-6);
    EXPECT_NEAR(q.minX, -10, 1e-6);
    EXPECT_NEAR(q.minY, 0, 1e-4);
    EXPECT_NEAR(q.maxX, 0, 1e-4);
    EXPECT_LT(q.maxY, 10.0 + 1e-6);  // 90 itself is not crossed: taken from the end point

    // (30, 390) folds to (30, 30): a single point, while NormalizeArcAngles makes a circle.
    CLuk one(1, 0, 0, 10, 30, 390);
    EXPECT_EQ(one.startAngle, 30.0);
    EXPECT_EQ(one.endAngle, 30.0);
    EXPECT_EQ(one.minX, one.maxX);
}

TEST(Angles, PictureBoxes) {
    struct Case {
        double rotation, stored, minX, maxX, minY, maxY;
    };
    const Case cases[] = {{0, 0, 10, 40, 20, 60},
                          {90, 90, -30, 10, 20, 50},
                          {180, 180, -20, 10, -20, 20},
                          {-90, 270, 10, 50, -10, 20},
                          {45, 45, 1, 2, 3, 4}};
    for (const auto& c : cases) {
        CPicture p;
        p.x = 10, p.y = 20, p.width = 30, p.height = 40, p.rotation = c.rotation;
        p.minX = 1, p.maxX = 2, p.minY = 3, p.maxY = 4;
        UpdatePictureBox(p);
        EXPECT_EQ(p.rotation, c.stored);
        EXPECT_EQ(p.minX, c.minX) << c.rotation;
        EXPECT_EQ(p.maxX, c.maxX) << c.rotation;
        EXPECT_EQ(p.minY, c.minY) << c.rotation;
        EXPECT_EQ(p.maxY, c.maxY) << c.rotation;
    }
}

TEST(Points, ExactTrigonometry) {
    const std::pair<double, double> sines[] = {{30, 0.5},
                                               {150, 0.5},
                                               {390, 0.5},
                                               {-330, 0.5},
                                               {210, -0.5},
                                               {-30, -0.5},
                                               {90, 1},
                                               {270, -1},
                                               {0, 0},
                                               {180, 0},
                                               {45, std::sqrt(2.0) / 2},
                                               {135, std::sqrt(2.0) / 2}};
    for (auto [a, v] : sines) EXPECT_EQ(SinDeg(a), v) << a;
    const std::pair<double, double> cosines[] = {
        {60, 0.5}, {300, 0.5}, {90, 0}, {270, 0}, {180, -1}};
    for (auto [a, v] : cosines) EXPECT_EQ(CosDeg(a), v) << a;
    const std::pair<double, double> tangents[] = {{90, 1e6}, {270, 1e6}, {-90, 1e6},
                                                  {45, 1},   {225, 1},   {135, -1},
                                                  {-45, -1}, {0, 0},     {180, 0}};
    for (auto [a, v] : tangents) EXPECT_EQ(TanDeg(a), v) << a;
    EXPECT_EQ(Sign(-5), -1);
    EXPECT_EQ(Sign(0), 0);
    EXPECT_EQ(Sign(7), 1);
}

// The formulas that compute tan 15 degrees were given kTan15 in their place: it must be the very
// double each of those computations gives, or their drawings move.
TEST(Points, Tan15IsTheComputedTangent) {
    volatile double fifteen = 15, twelve = 12;  // computed at run time, as the formulas do
    EXPECT_EQ(kTan15, std::tan(fifteen * kPi / 180));
    EXPECT_EQ(kTan15, std::tan(kPi / twelve));
    EXPECT_EQ(kTan15, TanDeg(fifteen));
    // The single-precision forms, as the styles that draw with them computed them.
    EXPECT_EQ(kTan15Single, static_cast<double>(static_cast<float>(std::tan(fifteen * kPi / 180))));
    EXPECT_EQ(kTan15OfSingleAngle, std::tan(static_cast<double>(static_cast<float>(kPi / twelve))));
}

TEST(Points, LengthsAndEnds) {
    EXPECT_NEAR(ArcLength(CLuk(1, 0, 0, 10, 0, 90)), 15.70796, 1e-5);
    EXPECT_NEAR(ArcLength(CLuk(1, 0, 0, 10, 0, 360)), 62.83185, 1e-5);
    CLuk equal(1, 0, 0, 10, 0, 90);
    equal.startAngle = equal.endAngle = 30;
    EXPECT_NEAR(ArcLength(equal), 62.83185, 1e-5);
    EXPECT_NEAR(ArcLength(CLuk(1, 0, 0, 10, 270, 90)), 31.41593, 1e-5);
    EXPECT_EQ(ArcStartPoint(CLuk(1, 5, 5, 10, 90, 180)), CPunkt(5, 15));
    EXPECT_EQ(ArcStartPoint(CLuk(1, 5, 5, 10, 30, 180)), CPunkt(5 + 10 * std::sqrt(3.0) / 2, 10));
    EXPECT_EQ(Distance({0, 0}, {3, 4}), 5);
    EXPECT_EQ(Distance3D({0, 0, 0}, {2, 3, 6}), 7);
    EXPECT_EQ(MidPoint({0, 0}, {3, 4}), CPunkt(1.5, 2));
}

TEST(Points, WhichLineEndTolerance) {
    struct Case {
        CLinia line;
        int expected;
    };
    const Case cases[] = {{CLinia(1, 0, 0, 0, 0.00005), 2},
                          {CLinia(1, 0, 0, 5, 5), 1},
                          {CLinia(1, 0.0001, 0, 5, 5), 0},
                          {CLinia(1, 0.00009, -0.00009, 5, 5), 1}};
    for (const auto& c : cases) EXPECT_EQ(WhichLineEnd({0, 0}, c.line), c.expected);

    CLinia l(1, 1, 2, 3, 4);
    SetLinePoint({9, 9}, l, 0);
    SetLinePoint({9, 9}, l, 3);
    CPunkt p(7, 7);
    GetLinePoint(p, l, 3);
    EXPECT_EQ(p, CPunkt(7, 7));
    EXPECT_EQ(l.x1, 1);
    ReverseLine(l);
    ReverseLine(l);
    EXPECT_EQ(l.x1, 1);
    EXPECT_EQ(l.y2, 4);
}

TEST(Intersect, Lines) {
    struct Case {
        CLinia a, b;
        unsigned char ok;
        CPunkt p;
    };
    const Case cases[] = {
        {CLinia(1, 0, 0, 10, 0), CLinia(1, 5, -5, 5, 5), 1, {5, 0}},
        {CLinia(1, 0, 0, 10, 10), CLinia(1, 0, 10, 10, 0), 1, {5, 5}},
        {CLinia(1, 0, 0, 10, 10), CLinia(1, 0, 1, 10, 11), 0, {0, 0}},
        {CLinia(1, 0, 0, 10, 10.000001), CLinia(1, 0, 1, 10, 11.000004), 0, {0, 0}},
        {CLinia(1, 0, 0, 10, 0.000001), CLinia(1, 5, -5, 5, 5), 1, {5, 0}},
        {CLinia(1, 0, 0, 10, 0), CLinia(1, 0, 3, 10, 3), 0, {0, 0}},
        {CLinia(1, 1, 1, 1, 1), CLinia(1, 2, 2, 2, 2), 0, {0, 0}},
    };
    for (const auto& c : cases) {
        Flag ok = 9;
        const CPunkt p = IntersectLines(c.a, c.b, &ok);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(p, c.p);
    }
    CLinia rec(1, 0, 0, 10, 0.000001);
    Flag ok;
    IntersectLines(rec, CLinia(1, 5, -5, 5, 5), &ok);
    EXPECT_EQ(rec.y2, 0.000001);
}

TEST(Intersect, Segments) {
    Flag ok = 0, on = 0;
    const CLinia a(1, 0, 0, 10, 0), b(1, 10, 0, 10, 10);
    EXPECT_EQ(IntersectSegments(a, b, 0, &ok, &on), CPunkt(10, 0));
    EXPECT_EQ(on, 0);
    IntersectSegments(a, b, 1, &ok, &on);
    EXPECT_EQ(on, 1);
    IntersectSegments(b, a, 0, &ok, &on);
    EXPECT_EQ(on, 0);
    EXPECT_EQ(IntersectSegments(a, CLinia(1, 12, -5, 12, 5), 0, &ok, &on), CPunkt(12, 0));
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(on, 0);
    IntersectSegments(a, CLinia(1, 10.00000005, -5, 10.00000005, 5), 0, &ok, &on);
    EXPECT_EQ(on, 1);
}

TEST(Intersect, Circles) {
    CPunkt p1(99, 99), p2(99, 99);
    Flag ok = 0, on1 = 0, on2 = 0;
    const CLuk c10(1, 0, 0, 10, 0, 360);
    IntersectLineCircle(p1, p2, CLinia(1, -20, 5, 20, 5), c10, &ok);
    EXPECT_NEAR(p1.x, -8.660254, 1e-6);
    EXPECT_NEAR(p2.x, 8.660254, 1e-6);
    p1 = {99, 99};
    IntersectLineCircle(p1, p2, CLinia(1, -20, 10, 20, 10), c10, &ok);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(p1, CPunkt(99, 99));
    IntersectLineCircle(p1, p2, CLinia(1, 3, -9, 3, 9), CLuk(1, 0, 0, 5, 0, 360), &ok);
    EXPECT_EQ(p1, CPunkt(3, -4));
    EXPECT_EQ(p2, CPunkt(3, 4));
    IntersectLineCircle(p1, p2, CLinia(1, -10, -10, 10, 10), CLuk(1, 0, 0, 5, 0, 360), &ok);
    EXPECT_NEAR(p1.x, 3.5355339, 1e-6);
    EXPECT_NEAR(p2.y, -3.5355339, 1e-6);
    IntersectLineCircle(p1, p2, CLinia(1, 10, 10, -10, -10), CLuk(1, 0, 0, 5, 0, 360), &ok);
    EXPECT_NEAR(p1.x, -3.5355339, 1e-6);

    IntersectSegmentArc(p1, p2, CLinia(1, 0, 0, 20, 0), CLuk(1, 10, 0, 5, 0, 90), &ok, &on1, &on2);
    EXPECT_EQ(p1, CPunkt(5, 0));
    EXPECT_EQ(on1, 0);
    EXPECT_EQ(on2, 1);
    CLuk all(1, 10, 0, 5, 0, 90);
    all.startAngle = all.endAngle = 30;
    IntersectSegmentArc(p1, p2, CLinia(1, 0, 0, 20, 0), all, &ok, &on1, &on2);
    EXPECT_EQ(on1 + on2, 2);

    struct CircleCase {
        double bx, ra, rb;
        unsigned char ok;
        CPunkt first, second;
    };
    const CircleCase circles[] = {{8, 5, 5, 1, {4, -3}, {4, 3}},   {10, 5, 5, 1, {5, 0}, {5, 0}},
                                  {11, 5, 5, 0, {}, {}},           {2, 10, 5, 0, {}, {}},
                                  {5, 10, 5, 1, {10, 0}, {10, 0}}, {0, 5, 5, 0, {}, {}}};
    for (const auto& c : circles) {
        p1 = p2 = {};
        IntersectCircles(p1, p2, CLuk(1, 0, 0, c.ra, 0, 360), CLuk(1, c.bx, 0, c.rb, 0, 360), &ok);
        EXPECT_EQ(ok, c.ok) << c.bx;
        EXPECT_NEAR(p1.x, c.first.x, 1e-12);
        EXPECT_NEAR(p1.y, c.first.y, 1e-12);
        EXPECT_NEAR(p2.y, c.second.y, 1e-12);
    }
}

TEST(Intersect, VectorAngle) {
    EXPECT_NEAR(VectorAngle(1, -1), -45, 1e-12);
    EXPECT_NEAR(VectorAngle(-1, -1), 225, 1e-12);
    EXPECT_EQ(VectorAngle(0, 5), 90);
    EXPECT_EQ(VectorAngle(0, -5), 270);
    EXPECT_EQ(VectorAngle(-5, 0.000000001), 180);
    EXPECT_EQ(VectorAngle(0, 0), 0);
    EXPECT_NEAR(VectorAngle(3, 4), 53.1301, 1e-4);
    EXPECT_NEAR(VectorAngle(0.000000001, 0.000000001), 45, 1e-9);
    EXPECT_EQ(VectorAngle(0.000000005, 0), 0);
}

TEST(Fillet, Cases) {
    struct Case {
        CLinia a, b;
        double r;
        CLinia ea, eb;
        double cx, cy, start, end;
    };
    const Case cases[] = {
        {CLinia(1, 0, 0, 100, 0), CLinia(1, 100, 0, 100, 100), 10, CLinia(1, 0, 0, 90, 0),
         CLinia(1, 100, 10, 100, 100), 90, 10, 270, 0},
        {CLinia(1, 100, 0, 0, 0), CLinia(1, 100, 100, 100, 0), 10, CLinia(1, 90, 0, 0, 0),
         CLinia(1, 100, 100, 100, 10), 90, 10, 270, 0},
        {CLinia(1, 0, 0, 100, 0), CLinia(1, 0, 0, 0, 100), 10, CLinia(1, 10, 0, 100, 0),
         CLinia(1, 0, 10, 0, 100), 10, 10, 180, 270},
        {CLinia(1, 0, 0, 100, 100), CLinia(1, 100, 100, 200, 0), 10,
         CLinia(1, 0, 0, 92.92893218813452, 92.92893218813452),
         CLinia(1, 107.07106781186548, 92.92893218813452, 200, 0), 100, 85.85786437626905, 45, 135},
        {CLinia(1, 0, 0, 100, 0), CLinia(1, 100, 0, 100, 100), 150, CLinia(1, 0, 0, -50, 0),
         CLinia(1, 100, 150, 100, 100), -50, 150, 270, 0},
    };
    for (const auto& c : cases) {
        CLinia a = c.a, b = c.b;
        CLuk arc;
        Flag ok = 0, on = 0;
        FilletLines(a, b, arc, c.r, &ok, &on);
        EXPECT_EQ(ok, 1);
        const double e = 1e-9;
        EXPECT_NEAR(a.x1, c.ea.x1, e);
        EXPECT_NEAR(a.y1, c.ea.y1, e);
        EXPECT_NEAR(a.x2, c.ea.x2, e);
        EXPECT_NEAR(a.y2, c.ea.y2, e);
        EXPECT_NEAR(b.x1, c.eb.x1, e);
        EXPECT_NEAR(b.y1, c.eb.y1, e);
        EXPECT_NEAR(b.x2, c.eb.x2, e);
        EXPECT_NEAR(b.y2, c.eb.y2, e);
        EXPECT_NEAR(arc.cx, c.cx, e);
        EXPECT_NEAR(arc.cy, c.cy, e);
        EXPECT_EQ(arc.radius, c.r);
        EXPECT_NEAR(arc.startAngle, c.start, 1e-9);
        EXPECT_NEAR(arc.endAngle, c.end, 1e-9);
    }
    CLinia a(1, 0, 0, 10, 0), b(1, 0, 5, 10, 5);
    CLuk arc(1, 1, 2, 3, 10, 20);
    Flag ok = 1, on = 7;
    FilletLines(a, b, arc, 2, &ok, &on);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(on, 7);
    EXPECT_EQ(a.x2, 10);
    EXPECT_EQ(arc.cx, 1);
}

TEST(Rotate, Points) {
    struct Case {
        double angle;
        CPunkt expected;
        bool exact;
    };
    const Case cases[] = {{90, {0, 10}, true},
                          {-90, {0, -10}, true},
                          {450, {0, 10}, true},
                          {360, {10, 0}, true},
                          {-360, {10, 0}, true},
                          {720, {10, 0}, true},
                          {-720, {10, 0}, true},
                          {45, {7.0710678118654755, 7.0710678118654755}, false},
                          {200, {-9.396926207859083, -3.420201433256688}, false}};
    for (const auto& c : cases) {
        CPunkt p(10, 0);
        RotatePoint(p, c.angle);
        if (c.exact) {
            EXPECT_EQ(p, c.expected) << c.angle;
        } else {
            EXPECT_NEAR(p.x, c.expected.x, 1e-12) << c.angle;
            EXPECT_NEAR(p.y, c.expected.y, 1e-12) << c.angle;
        }
    }
    CPunkt o(0, 0);
    RotatePoint(o, 33);
    EXPECT_EQ(o, CPunkt(0, 0));
}

TEST(Rotate, LinesArcsTextsPictures) {
    CLinia l(1, 0, 0, 10, 0);
    RotateLine(l, 90, 5, 5);
    EXPECT_EQ(l.x1, 10);
    EXPECT_EQ(l.y1, 0);
    EXPECT_EQ(l.x2, 10);
    EXPECT_EQ(l.y2, 10);
    CLinia l270(1, 0, 0, 10, 0), lm90(1, 0, 0, 10, 0);
    RotateLine(l270, 270, 5, 5);
    RotateLine(lm90, -90, 5, 5);
    EXPECT_EQ(l270.x1, 0);
    EXPECT_EQ(l270.y1, 10);
    EXPECT_NEAR(lm90.x1, 0, 1e-12);
    EXPECT_NEAR(lm90.y1, 10, 1e-12);
    CLinia own(1, 3, 4, 10, 0);
    RotateLine(own, 37, 3, 4);
    EXPECT_EQ(own.x1, 3);
    EXPECT_EQ(own.y1, 4);

    CLuk a(1, 10, 0, 5, 0, 90);
    RotateArc(a, 90, 0, 0);
    EXPECT_EQ(a.cx, 0);
    EXPECT_EQ(a.cy, 10);
    EXPECT_EQ(a.startAngle, 90);
    EXPECT_EQ(a.endAngle, 180);
    CLuk full(1, 0, 0, 5, 0, 360);
    RotateArc(full, 90, 0, 0);
    EXPECT_EQ(full.startAngle, 0);
    EXPECT_EQ(full.endAngle, 360);
    CLuk b(1, 0, 0, 5, 30, 120);
    RotateArc(b, 300, 0, 0);
    EXPECT_EQ(b.startAngle, 330);
    EXPECT_EQ(b.endAngle, 60);

    CNapis t;
    t.angle = 350;
    RotateText(t, 20, 0, 0);
    EXPECT_EQ(t.angle, 10);
    RotateText(t, -30, 0, 0);
    EXPECT_EQ(t.angle, 340);

    CPicture p;
    p.x = 10;
    p.rotation = 0;
    RotatePicture(p, 135, 0, 0);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 10);
    EXPECT_EQ(p.rotation, 90);
    RotatePicture(p, 45, 0, 0);
    EXPECT_EQ(p.rotation, 90);
    p.rotation = 270;
    RotatePicture(p, 90, 0, 0);
    EXPECT_EQ(p.rotation, 0);
}

TEST(Rotate, Placements) {
    struct Case {
        int rotation;
        double angle;
        int expected;
    };
    const Case cases[] = {{270, 90, 0}, {0, -90, 270}, {90, 45.7, 135}, {90, 360, 90}};
    for (const auto& c : cases) {
        CSamplePlacement p(10, 0, c.rotation);
        RotatePlacement(p, c.angle);
        EXPECT_EQ(p.rotation, c.expected) << c.angle;
    }
    CSamplePlacement p(10, 0, 0);
    RotatePlacement(p, 90);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 10);
    CSamplePlacement q(10, 0, 0);
    RotatePlacement(q, 360);
    EXPECT_EQ(q.x, 10);
}

TEST(Mirror, AndSetters) {
    CLinia l(1, 1, 1, 3, 2);
    MirrorLine(l, CLinia(1, 0, 0, 10, 0));
    EXPECT_EQ(l.y1, -1);
    EXPECT_EQ(l.y2, -2);
    CLinia d(1, 1, 1, 3, 2);
    MirrorLine(d, CLinia(1, 0, 0, 10, 10));
    EXPECT_NEAR(d.x2, 2, 1e-12);
    EXPECT_NEAR(d.y2, 3, 1e-12);
    CLinia z(1, 1, 1, 3, 2);
    MirrorLine(z, CLinia(1, 4, 4, 4, 4));
    EXPECT_EQ(z.x2, 3);

    const CPunkt pp = PolarPoint(90, 10);
    EXPECT_NE(pp.x, 0.0);
    EXPECT_NEAR(pp.x, 6.1e-16, 1e-16);
    EXPECT_EQ(PolarPoint(0, 10), CPunkt(10, 0));
    CLuk a(1, 0, 0, 5, 0, 90);
    SetArcStartTowards(a, {1, -1});
    EXPECT_NEAR(a.startAngle, -45, 1e-12);
}

}  // namespace
