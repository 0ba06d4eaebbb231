#pragma once
// Checks shared by the fold tests: rigid poses, hinges kept joined, panels placed in 3-D.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fold/Fold.h"

namespace foldtest {

inline fold::Vec3 Flat(fold::Vec2 p) {
    return {p.x, p.y, 0};
}
inline double Dist(fold::Vec3 a, fold::Vec3 b) {
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}
inline fold::Panel Rect(double x0, double y0, double x1, double y1) {
    return fold::MakePanel({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// The area of a panel's outline placed by pose (less its holes).
inline double PlacedArea(const fold::Panel& panel, const fold::Pose& pose) {
    auto ring = [&](const std::vector<fold::Vec2>& pts) {
        fold::Vec3 s{};
        for (std::size_t i = 0; i < pts.size(); ++i) {
            const fold::Vec3 a = pose.Apply(Flat(pts[i]));
            const fold::Vec3 b = pose.Apply(Flat(pts[(i + 1) % pts.size()]));
            s.x += a.y * b.z - a.z * b.y;
            s.y += a.z * b.x - a.x * b.z;
            s.z += a.x * b.y - a.y * b.x;
        }
        return std::hypot(s.x, s.y, s.z) / 2;
    };
    double area = ring(panel.outline);
    for (const auto& h : panel.holes) area -= ring(h);
    return area;
}

// Every pose a rotation (orthonormal, not a mirror), every panel its flat area, and every
// hinge between two folded panels in one place and of one length seen from either.
inline ::testing::AssertionResult Rigid(const fold::Net& net, const std::vector<fold::Pose>& poses,
                                        double tol = 1e-6) {
    if (poses.size() != net.panels.size())
        return ::testing::AssertionFailure()
               << poses.size() << " poses for " << net.panels.size() << " panels";
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const double* r = poses[i].r;
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b) {
                const double dot = r[a] * r[b] + r[3 + a] * r[3 + b] + r[6 + a] * r[6 + b];
                if (std::abs(dot - (a == b ? 1 : 0)) > 1e-9)
                    return ::testing::AssertionFailure() << "pose " << i << " is no rotation";
            }
        const double det = r[0] * (r[4] * r[8] - r[5] * r[7]) - r[1] * (r[3] * r[8] - r[5] * r[6]) +
                           r[2] * (r[3] * r[7] - r[4] * r[6]);
        if (det < 0) return ::testing::AssertionFailure() << "pose " << i << " mirrors";
        const double area = PlacedArea(net.panels[i], poses[i]);
        if (std::abs(area - net.panels[i].area) > tol * (1 + net.panels[i].area))
            return ::testing::AssertionFailure()
                   << "panel " << i << " area " << area << ", flat " << net.panels[i].area;
    }
    return ::testing::AssertionSuccess();
}

// Each hinge's two ends where both its panels put them (a hinge that closes a cycle too, when
// the fold closes the box); with boardGives, a hinge whose panels lie doubled within the board's
// give besides (`fold::DoubledGive`), as the default angles close such a ring.
inline ::testing::AssertionResult Joined(const fold::Net& net, const std::vector<fold::Pose>& poses,
                                         double tol = 1e-6, bool boardGives = false) {
    for (std::size_t h = 0; h < net.hinges.size(); ++h) {
        const fold::Hinge& hinge = net.hinges[h];
        const double give = boardGives ? fold::DoubledGive(net, poses, hinge) : 0;
        for (fold::Vec2 end : {hinge.p, hinge.q}) {
            const fold::Vec3 fromA = poses[static_cast<std::size_t>(hinge.a)].Apply(Flat(end));
            const fold::Vec3 fromB = poses[static_cast<std::size_t>(hinge.b)].Apply(Flat(end));
            if (Dist(fromA, fromB) > tol + give)
                return ::testing::AssertionFailure()
                       << "hinge " << h << " torn by " << Dist(fromA, fromB) << " mm";
        }
    }
    return ::testing::AssertionSuccess();
}

// An open-topped case of 300 x 200 x 150 on its bottom: the bottom, a wall on each side, and on
// each wall a flap half the width deep that closes the top, every hinge at 90. The long walls'
// flaps (the outer ones) cover the top side by side, the short walls' (inner) ones its two ends,
// all in the plane of the walls' top creases.
enum : int {
    kTrayBottom,
    kTrayFront,
    kTrayBack,
    kTrayLeft,
    kTrayRight,
    kOuterFront,
    kOuterBack,
    kInnerLeft,
    kInnerRight
};
inline fold::Net SlottedTray(double thickness) {
    fold::Net n;
    n.panels = {Rect(0, 0, 300, 200),   Rect(0, -150, 300, 0),    Rect(0, 200, 300, 350),
                Rect(-150, 0, 0, 200),  Rect(300, 0, 450, 200),   Rect(0, -250, 300, -150),
                Rect(0, 350, 300, 450), Rect(-250, 0, -150, 200), Rect(450, 0, 550, 200)};
    n.hinges = {{kTrayBottom, kTrayFront, {0, 0}, {300, 0}},
                {kTrayBottom, kTrayBack, {0, 200}, {300, 200}},
                {kTrayBottom, kTrayLeft, {0, 0}, {0, 200}},
                {kTrayBottom, kTrayRight, {300, 0}, {300, 200}},
                {kTrayFront, kOuterFront, {0, -150}, {300, -150}},
                {kTrayBack, kOuterBack, {0, 350}, {300, 350}},
                {kTrayLeft, kInnerLeft, {-150, 0}, {-150, 200}},
                {kTrayRight, kInnerRight, {450, 0}, {450, 200}}};
    n.base = kTrayBottom;
    n.thickness = thickness;
    return n;
}

}  // namespace foldtest
