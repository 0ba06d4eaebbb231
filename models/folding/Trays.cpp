// Trays with corner flaps: a base, side walls along the length, end walls across it, and at each
// corner a flap that the construction trims against the walls' free edges.
#include <cmath>
#include <vector>

#include "doc/Document.h"
#include "doc/Intersect.h"
#include "doc/ModelData.h"
#include "doc/Points.h"
#include "doc/Rotate.h"
#include "models/folding/Samples.h"

namespace models::folding {

namespace {

// The construction edits its lines after adding them and removes some again; it runs on this
// list, in the order the lines are added, and the survivors reach layer 0 in that order.
class Draft {
  public:
    int Add(int kind, double x1, double y1, double x2, double y2) {
        m_lines.push_back({doc::CLinia(kind, x1, y1, x2, y2), true});
        return static_cast<int>(m_lines.size()) - 1;
    }
    doc::CLinia& operator[](int i) { return m_lines[static_cast<std::size_t>(i)].line; }
    void Remove(int i) { m_lines[static_cast<std::size_t>(i)].alive = false; }
    void Emit(const Sketch& s) const {
        for (const Entry& e : m_lines)
            if (e.alive) s.Line(e.line.kind, e.line.x1, e.line.y1, e.line.x2, e.line.y2);
    }

  private:
    struct Entry {
        doc::CLinia line;
        bool alive;
    };
    std::vector<Entry> m_lines;
};

doc::CPunkt Cross(const doc::CLinia& a, const doc::CLinia& b) {
    doc::Flag ok = 0;
    return doc::IntersectLines(a, b, &ok);
}

void TrayLayout(doc::CVeltranoDoc& d, double xo, double yo, double t) {
    PlainStep(d, 0, 2 * xo, 2 * yo);
    PairSet(d, 0, 1, 0, 2 * xo, 2 * yo, 2 * yo);
    CopyPairSet1To2(d, 0);
    PairDirection(d, 0, 1);
    GapRule(d, 0, 0);
    Arrangement(d, 0, 1);
    const Die die = DieOf(d, 0);
    doc::ModelParams p(d);
    p.FoldedLength = die.Width();
    p.FoldedWidth = die.Height();
    p.FoldedThickness = t;
    p.GluingPoints = 0;
}

void DiagonalCreaseTray(doc::CVeltranoDoc& d) {
    d.m_nCurrentLayer = 0;
    const Inputs in(d);
    const Sketch s(d);
    const double L = in.L, W = in.W, t = in.t, D = in.P('D'), B = in.P('B'), C = in.P('C'),
                 H = in.H, phi = 2 * in.P('E');
    const double xi = L / 2 + t, xo = L / 2 + t + D, yo = W / 2 + D;
    const double sn = doc::SinDeg(phi), cs = doc::CosDeg(phi);
    Draft g;
    for (double v : {-1.0, 1.0}) {
        g.Add(kCrease, -L / 2, v * W / 2, L / 2, v * W / 2);
        g.Add(kKnife, -B / 2, v * yo, B / 2, v * yo);
    }
    for (double u : {-1.0, 1.0}) {
        g.Add(kCrease, u * xi, -W / 2, u * xi, W / 2);
        g.Add(kKnife, u * xo, -W / 2, u * xo, W / 2);
        for (double v : {-1.0, 1.0}) {
            // (X, Y) stands for (u X, v Y); turns go by -u v phi.
            auto add = [&](int kind, double x1, double y1, double x2, double y2) {
                return g.Add(kind, u * x1, v * y1, u * x2, v * y2);
            };
            const double turn = -u * v * phi;
            auto rotate = [&](int i, double px, double py) {
                doc::RotateLine(g[i], turn, u * px, v * py);
            };
            const int a = add(kKnife, xo, W / 2, xo, C / 2);
            const int b = add(kKnife, B / 2, yo, B / 2 + H, yo);
            rotate(b, B / 2, yo);
            const doc::CPunkt p1 = Cross(g[a], g[b]);
            g[a].y2 = p1.y;
            g[b].x2 = p1.x, g[b].y2 = p1.y;
            add(kCrease, L / 2, W / 2, B / 2, yo);
            const int c = add(kKnife, L / 2, W / 2, xo, W / 2);
            const int dd = add(kGraver, L / 2, W / 2, L / 2, yo);
            rotate(dd, L / 2, W / 2);
            const int g1 = add(kGraver, L / 2 + 2, W / 2, L / 2 + 2, yo - 2);
            const int g2 = add(kGraver, xi, W / 2 + 2, xo - 2, W / 2 + 2);
            const int g3 = add(kGraver, xo - 2, W / 2 + 2, xo - 2, yo);
            const int g4 = add(kGraver, L / 2 + 2, yo - 2, xo, yo - 2);
            rotate(g1, L / 2, W / 2);
            rotate(g4, L / 2, W / 2);
            const doc::CPunkt p2 = Cross(g[g1], g[g2]);
            g[g1].x1 = g[g2].x1 = p2.x, g[g1].y1 = g[g2].y1 = p2.y;
            const doc::CPunkt p3 = Cross(g[g3], g[g4]);
            g[g3].y2 = p3.y;
            g[g4].x2 = p3.x, g[g4].y2 = p3.y;

            // The flap is no wider than W/2 - 2 beside its graver hinge.
            const doc::CLinia& dl = g[dd];
            const double mx = u * (W / 2 - 2) * cs, my = -v * (W / 2 - 2) * sn;
            const int e = g.Add(kKnife, dl.x1 + mx, dl.y1 + my, dl.x2 + mx, dl.y2 + my);
            const doc::CPunkt p4 = Cross(g[a], g[e]);
            if (std::fabs(p4.y) <= W / 2) {
                g.Remove(e);
                continue;
            }
            if (std::fabs(p4.y) >= W / 2 + 3) {
                g[e].x2 = p4.x, g[e].y2 = p4.y;
                const doc::CPunkt p5 = Cross(g[c], g[e]);
                g[e].x1 = p5.x, g[e].y1 = p5.y;
            } else {
                g[e] = doc::CLinia(kKnife, u * (xo - 3 * doc::TanDeg(phi)), v * W / 2, u * xo,
                                   v * (W / 2 + 3));
            }
            g[a].y1 = g[e].y2;
            const double fx = -u * 2 * cs, fy = v * 2 * sn;
            const doc::CLinia& el = g[e];
            const int f = g.Add(kGraver, el.x1 + fx, el.y1 + fy, el.x2 + fx, el.y2 + fy);
            const doc::CPunkt p6 = Cross(g[f], g[g2]);
            g[f].x1 = p6.x, g[f].y1 = p6.y;
            g[g2].x2 = p6.x;
            const doc::CPunkt p7 = Cross(g[f], g[g3]);
            g[f].x2 = p7.x, g[f].y2 = p7.y;
            g[g3].y1 = p7.y;
            if (std::fabs(g[a].y1) > std::fabs(g[a].y2)) {
                const doc::CPunkt p8 = Cross(g[b], g[e]);
                g[b].x2 = g[e].x2 = p8.x, g[b].y2 = g[e].y2 = p8.y;
                const doc::CPunkt p9 = Cross(g[g4], g[f]);
                g[g4].x2 = g[f].x2 = p9.x, g[g4].y2 = g[f].y2 = p9.y;
                g.Remove(g3);
                g.Remove(a);
            }
        }
    }
    g.Emit(s);
    d.RecalcLayerExtents();
    s.Dimension(-xi, -0.3 * W, xi, -0.3 * W);
    s.Dimension(xi, -0.3 * W, xo, -0.3 * W);
    s.Dimension(0.3 * L, -yo, 0.3 * L, -W / 2);
    s.Dimension(0.3 * L, -W / 2, 0.3 * L, W / 2);
    d.AddBottomOverallDimensions();
    if (AllFinite({L, W, in.H}))
        d.InsertDirectionSymbol("Symbols\\GrainDir_Y.veltra", 0, 0, "auto");
    TrayLayout(d, xo, yo, t);
}

}  // namespace

void RegisterTraySamples(SampleRegistry& r) {
    r.Add(7, DiagonalCreaseTray);
}

}  // namespace models::folding
