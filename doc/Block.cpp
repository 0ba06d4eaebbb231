#include "doc/Block.h"

#include <cmath>
#include <memory>

#include "doc/Angles.h"
#include "doc/ListAccess.h"
#include "doc/Points.h"

namespace doc {

namespace {
bool AllFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}
}  // namespace

void CBlock::Widen(double x, double y) {
    if (x > m_dMaxX) m_dMaxX = x;
    if (y > m_dMaxY) m_dMaxY = y;
    if (x < m_dMinX) m_dMinX = x;
    if (y < m_dMinY) m_dMinY = y;
}

int CBlock::AddLine(int kind, double x1, double y1, double x2, double y2) {
    return AddLineEx(kind, x1, y1, x2, y2, 0.0, 0);
}

int CBlock::AddLineEx(int kind, double x1, double y1, double x2, double y2, double bw, int bc) {
    if (x1 == x2 && y1 == y2) return 0;
    if (!AllFinite({x1, y1, x2, y2, bw})) return 0;
    Widen(x1, y1);
    Widen(x2, y2);
    m_aLines.Add(std::make_unique<CLinia>(kind, x1, y1, x2, y2, bw, bc));
    return 1;
}

int CBlock::AddDimension(int kind, double x1, double y1, double x2, double y2) {
    if (x1 == x2 && y1 == y2) return 0;
    if (!AllFinite({x1, y1, x2, y2})) return 0;
    Widen(x1, y1);
    Widen(x2, y2);
    m_aDimensions.Add(std::make_unique<CLinia>(kind, x1, y1, x2, y2));
    return 1;
}

int CBlock::AddArc(int kind, double cx, double cy, double r, double start, double end) {
    return AddArcEx(kind, cx, cy, r, start, end, 0.0, 0);
}

int CBlock::AddArcEx(int kind, double cx, double cy, double r, double start, double end, double bw,
                     int bc) {
    if (start == end || !(r > 0.0)) return 0;
    if (!AllFinite({cx, cy, r, start, end, bw})) return 0;
    auto arc = std::make_unique<CLuk>(kind, cx, cy, r, start, end, bw, bc);
    // An arc one turn long folds to equal angles; make it the full circle with its bounds.
    NormalizeArcAngles(*arc);
    UpdateArcBounds(*arc);
    Widen(arc->minX, arc->minY);
    Widen(arc->maxX, arc->maxY);
    m_aArcs.Add(std::move(arc));
    return 1;
}

int CBlock::AddArcThroughPoints(int kind, CPunkt p1, CPunkt p2, CPunkt p3) {
    if (p3 == p1 || p3 == p2) return 0;
    const CPunkt m1 = MidPoint(p1, p2), m2 = MidPoint(p2, p3);
    const CPunkt q1(m1.x + p2.y - m1.y, m1.y + m1.x - p2.x);
    const CPunkt q2(m2.x + p3.y - m2.y, m2.y + m2.x - p3.x);
    const bool v1 = m1.x == q1.x, v2 = m2.x == q2.x;
    double k1 = 0, b1 = 0, k2 = 0, b2 = 0;
    if (!v1) {
        k1 = (q1.y - m1.y) / (q1.x - m1.x);
        b1 = m1.y - m1.x * k1;
    }
    if (!v2) {
        k2 = (q2.y - m2.y) / (q2.x - m2.x);
        b2 = m2.y - m2.x * k2;
    }
    if ((v1 && v2) || (!v1 && !v2 && k1 == k2)) return 0;
    double cx, cy;
    if (!v1 && !v2) {
        cx = (b2 - b1) / (k1 - k2);
        cy = b2 + k2 * cx;
    } else if (v1) {
        cx = m1.x;
        cy = k2 * cx + b2;
    } else {
        cx = m2.x;
        cy = k1 * cx + b1;
    }
    const double r = PointDistance({cx, cy}, p1);
    auto angleOf = [&](CPunkt p) { return AngleOnCircle(p, {cx, cy}, r); };
    const double a1 = angleOf(p1), a2 = angleOf(p2), a3 = angleOf(p3);
    const double d12 = a2 - a1, d23 = a3 - a2, d13 = a3 - a1;
    // a2 on the counter-clockwise way from a1 to a3; a zero difference counts as positive.
    const bool s12 = d12 >= 0, s23 = d23 >= 0, s13 = d13 >= 0;
    const bool forward = (s12 && s23) || (s12 && !s23 && !s13) || (!s12 && s23 && !s13);
    return forward ? AddArc(kind, cx, cy, r, a1, a3) : AddArc(kind, cx, cy, r, a3, a1);
}

int CBlock::AddText(int kind, double x, double y, double angle, double height, int fontType,
                    int alignment, const std::string& text) {
    if (text.empty()) return 0;
    if (!AllFinite({x, y, angle, height})) return 0;
    m_aTexts.Add(std::make_unique<CNapis>(kind, x, y, angle, height, fontType, alignment, text));
    return 1;
}

CLinia* CBlock::GetLine(int i) const {
    return RecordAt(m_aLines, i);
}
CLinia* CBlock::GetDimension(int i) const {
    return RecordAt(m_aDimensions, i);
}
CLuk* CBlock::GetArc(int i) const {
    return RecordAt(m_aArcs, i);
}
CNapis* CBlock::GetText(int i) const {
    return RecordAt(m_aTexts, i);
}

}  // namespace doc
