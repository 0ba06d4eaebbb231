#include <cmath>

#include "doc/Intersect.h"
#include "doc/Records.h"
#include "doc/Rotate.h"
#include "platform/ui/Host.h"
#include "view/PixelMath.h"
#include "view/VeltranoView.h"

namespace view {

using doc::CLinia;
using doc::CLuk;
using doc::CPunkt;

namespace {

constexpr int kPickLine = 0, kPickArc = 1, kPickDimension = 2, kPickPlacedLine = 10,
              kPickPlacedArc = 11;
constexpr int kModeEnd = 2, kModeMiddle = 4, kModeIntersection = 5, kModeNearest = 6,
              kModeCentre = 10, kModeQuadrant = 11, kModeGrid = 14;

const CPunkt kNothing{kNothingSnapped, kNothingSnapped};

bool LineMode(int mode) {
    return mode == kModeEnd || mode == kModeMiddle || mode == kModeIntersection ||
           mode == kModeNearest;
}

// Segment intersection with both flags.
bool Foot(const CLinia& line, const CLinia& perpendicular, CPunkt& f) {
    doc::Flag meet = 0, onBoth = 0;
    f = doc::IntersectSegments(line, perpendicular, 1, &meet, &onBoth);
    return meet && onBoth;
}

// The perpendicular from P to P + (-(y2 - y1), x2 - x1), lengthened at both ends by 1e6 times
// that vector.
CLinia LongPerpendicular(const CLinia& l, CPunkt p) {
    const double vx = -(l.y2 - l.y1), vy = l.x2 - l.x1;
    return CLinia(0, p.x - 1e6 * vx, p.y - 1e6 * vy, p.x + vx + 1e6 * vx, p.y + vy + 1e6 * vy);
}

// The perpendicular through P from P + 10000 (y2 - y1, -(x2 - x1)) to its mirror.
CLinia ShortPerpendicular(const CLinia& l, CPunkt p) {
    const double vx = 10000 * (l.y2 - l.y1), vy = 10000 * -(l.x2 - l.x1);
    return CLinia(0, p.x + vx, p.y + vy, p.x - vx, p.y - vy);
}

CLinia Lengthened(const CLinia& s) {
    const double vx = s.x2 - s.x1, vy = s.y2 - s.y1;
    return CLinia(0, s.x1 - 1e6 * vx, s.y1 - 1e6 * vy, s.x2 + 1e6 * vx, s.y2 + 1e6 * vy);
}

bool Between(double v, double a, double b) {
    return v >= std::min(a, b) && v <= std::max(a, b);
}

// The axis-parallel part of the line test: a vertical, then a horizontal line.
bool AxisLineTest(const CLinia& l, CPunkt p, double best, CPunkt& f, double& k) {
    bool candidate = false;
    doc::Flag meet = 0;
    if (std::fabs(l.x1 - l.x2) < 1e-5) {
        f = doc::IntersectLines(l, CLinia(0, p.x - 1, p.y, p.x + 1, p.y), &meet);
        k = std::fabs(p.x - l.x1);
        candidate = Between(p.y, l.y1, l.y2) && meet && k < best;
    }
    if (std::fabs(l.y1 - l.y2) < 1e-5) {
        f = doc::IntersectLines(l, CLinia(0, p.x, p.y - 1, p.x, p.y + 1), &meet);
        k = std::fabs(p.y - l.y1);
        candidate = Between(p.x, l.x1, l.x2) && meet && k < best;
    }
    return candidate;
}

// The line test of the current layer's lines: foot F, distance K, candidate or not.
bool LineTest(const CLinia& l, CPunkt p, double best, CPunkt& f, double& k) {
    if (std::fabs(l.x1 - l.x2) > 1e-6 && std::fabs(l.y1 - l.y2) > 1e-6) {
        const bool on = Foot(l, LongPerpendicular(l, p), f);
        k = CVeltranoView::Distance(p, f);
        return on && k < best;
    }
    return AxisLineTest(l, p, best, f, k);
}

// The line test of a placed sample's moved line.
bool PlacedLineTest(const CLinia& l, CPunkt p, double best, CPunkt& f, double& k) {
    if (std::fabs(l.x1 - l.x2) >= 1e-6 && std::fabs(l.y1 - l.y2) >= 1e-6) {
        const bool on = Foot(l, Lengthened(ShortPerpendicular(l, p)), f);
        k = CVeltranoView::Distance(p, f);
        return on && k < best;
    }
    return AxisLineTest(l, p, best, f, k);
}

struct ArcHit {
    double theta = 0, rel = 0, sweep = 0, d = 0, a0 = 0;
};

double Fold360(double v) {
    if (v < 0) v += 360;
    if (v > 360) v -= 360;
    return v;
}

// Angle of the cursor about the centre and its place in the sweep; false at the centre. An arc
// is hit strictly inside its sweep; a full circle has no ends, so every direction is on it
// (the direction of its start angle included).
bool ArcAngles(const CLuk& a, CPunkt p, ArcHit& h) {
    const double a1 = a.endAngle == a.startAngle ? a.startAngle + 360 : a.endAngle;
    h.a0 = a.startAngle;
    h.d = CVeltranoView::Distance(p, {a.cx, a.cy});
    if (!(h.d > 0)) return false;
    const double c = std::clamp((p.x - a.cx) / h.d, -1.0, 1.0);
    h.theta = std::acos(c) / kDegToRad;
    if (p.y - a.cy < 0) h.theta = -h.theta;
    if (h.theta < 0) h.theta += 360;
    h.sweep = Fold360(a1 - a.startAngle);
    h.rel = Fold360(h.theta - a.startAngle);
    if (h.sweep >= 360) return true;
    return 0 < h.rel && h.rel < h.sweep;
}

bool ArcTest(const CLuk& a, CPunkt p, double best, ArcHit& h) {
    const double d = CVeltranoView::Distance(p, {a.cx, a.cy});
    if (!(a.radius - best < d && d < a.radius + best)) return false;
    return ArcAngles(a, p, h);
}

CPunkt ArcPoint(const CLuk& a, double angle) {
    return {a.cx + a.radius * std::cos(angle * kDegToRad),
            a.cy + a.radius * std::sin(angle * kDegToRad)};
}

CPunkt ArcModePoint(const CLuk& a, const ArcHit& h, int mode) {
    switch (mode) {
        case kModeEnd:
            return h.rel < h.sweep - h.rel ? ArcPoint(a, h.a0) : ArcPoint(a, h.a0 + h.sweep);
        case kModeMiddle:
            return ArcPoint(a, h.a0 + h.sweep / 2);
        case kModeNearest:
            return ArcPoint(a, h.theta);
        case kModeCentre:
            return {a.cx, a.cy};
        case kModeQuadrant: {
            const double t = h.theta;
            if (t > 45 && t < 135) return {a.cx, a.cy + a.radius};
            if (t >= 135 && t < 225) return {a.cx - a.radius, a.cy};
            if (t >= 225 && t < 315) return {a.cx, a.cy - a.radius};
            return {a.cx + a.radius, a.cy};
        }
        default:
            return {};
    }
}

CPunkt NearerEnd(CPunkt p, const CLinia& l) {
    const CPunkt a(l.x1, l.y1), b(l.x2, l.y2);
    return CVeltranoView::Distance(p, a) < CVeltranoView::Distance(p, b) ? a : b;
}

double GridNode(double v, double g) {
    return std::ceil(v / g - 0.5) * g;
}

bool IsLineKind(int k) {
    return k == kPickLine || k == kPickDimension || k == kPickPlacedLine;
}

}  // namespace

bool CVeltranoView::MovedBlockLine(int placement, int index, CLinia& out) const {
    const doc::CVeltranoDoc* d = GetDoc();
    if (!d || placement < 0 || placement >= d->GetPlacementCount()) return false;
    const doc::CSamplePlacement& pl = *d->GetFreeLayoutPlacement(placement);
    const doc::CBlock* block = d->FindBlock(pl.index);
    if (!block || index < 0 || index >= block->m_aLines.GetSize()) return false;
    out = *block->m_aLines.GetAt(index);
    out.x1 += pl.x;
    out.y1 += pl.y;
    out.x2 += pl.x;
    out.y2 += pl.y;
    doc::RotateLine(out, pl.rotation, pl.x, pl.y);
    return true;
}

bool CVeltranoView::MovedBlockArc(int placement, int index, CLuk& out) const {
    const doc::CVeltranoDoc* d = GetDoc();
    if (!d || placement < 0 || placement >= d->GetPlacementCount()) return false;
    const doc::CSamplePlacement& pl = *d->GetFreeLayoutPlacement(placement);
    const doc::CBlock* block = d->FindBlock(pl.index);
    if (!block || index < 0 || index >= block->m_aArcs.GetSize()) return false;
    out = *block->m_aArcs.GetAt(index);
    out.cx += pl.x;
    out.cy += pl.y;
    doc::RotateArc(out, pl.rotation, pl.x, pl.y);
    return true;
}

// One step of the two-pick intersection; true when it completed an intersection into r.
bool CVeltranoView::PickIntersection(int kind, int index, int placement, CPunkt p, CPunkt& r) {
    doc::CVeltranoDoc* d = GetDoc();
    auto takeFirst = [&] {
        m_snapPickCount = 1;
        m_snapPickKind = kind;
        m_snapPickIndex = index;
        m_snapPickPlacement = placement;
    };
    if (m_snapPickCount == 0 || !d) {
        takeFirst();
        return false;
    }
    const int fk = m_snapPickKind, fi = m_snapPickIndex;
    // The first pick is read again now; an element deleted since then is not read out of
    // its list: the new element becomes the first pick instead.
    CLinia firstLine;
    CLuk firstArc;
    bool exists = false;
    switch (fk) {
        case kPickLine:
            exists = fi >= 0 && fi < d->GetLineCount();
            if (exists) firstLine = *d->GetLine(fi);
            break;
        case kPickDimension:
            exists = fi >= 0 && fi < d->GetDimensionCount();
            if (exists) firstLine = *d->GetDimension(fi);
            break;
        case kPickArc:
            exists = fi >= 0 && fi < d->GetArcCount();
            if (exists) firstArc = *d->GetArc(fi);
            break;
        case kPickPlacedLine:
            exists = MovedBlockLine(m_snapPickPlacement, fi, firstLine);
            break;
        case kPickPlacedArc:
            exists = MovedBlockArc(m_snapPickPlacement, fi, firstArc);
            break;
        default:
            break;
    }
    if (!exists) {
        takeFirst();
        return false;
    }
    const bool placedFirst = fk == kPickPlacedLine || fk == kPickPlacedArc;
    if (fk == kind && fi == index && (!placedFirst || m_snapPickPlacement == placement))
        return false;
    // Dimension lines meet only the current layer's own lines, arcs and dimension lines, and
    // an arc never takes a dimension line as its partner.
    const bool placedThis = kind == kPickPlacedLine || kind == kPickPlacedArc;
    if ((kind == kPickDimension && placedFirst) || (fk == kPickDimension && placedThis))
        return false;
    if (fk == kPickDimension && (kind == kPickArc || kind == kPickPlacedArc)) return false;

    CLinia thisLine;
    CLuk thisArc;
    switch (kind) {
        case kPickLine:
            thisLine = *d->GetLine(index);
            break;
        case kPickDimension:
            thisLine = *d->GetDimension(index);
            break;
        case kPickArc:
            thisArc = *d->GetArc(index);
            break;
        case kPickPlacedLine:
            MovedBlockLine(placement, index, thisLine);
            break;
        case kPickPlacedArc:
            MovedBlockArc(placement, index, thisArc);
            break;
        default:
            return false;
    }
    doc::Flag meet = 0;
    CPunkt point;
    auto nearer = [&](CPunkt a, CPunkt b) { return Distance(a, p) < Distance(b, p) ? a : b; };
    if (IsLineKind(kind) && IsLineKind(fk)) {
        point = doc::IntersectLines(firstLine, thisLine, &meet);
    } else if (IsLineKind(kind) || IsLineKind(fk)) {
        CPunkt a, b;
        doc::IntersectLineCircle(a, b, IsLineKind(kind) ? thisLine : firstLine,
                                 IsLineKind(kind) ? firstArc : thisArc, &meet);
        if (meet) point = nearer(a, b);
    } else {
        CPunkt a, b;
        doc::IntersectCircles(a, b, firstArc, thisArc, &meet);
        if (meet) point = nearer(a, b);
    }
    if (!meet) {
        if (platform::ui::Host* host = platform::ui::CurrentHostIfAny()) host->Beep();
        return false;
    }
    m_snapPickCount = 0;
    r = point;
    return true;
}

CPunkt CVeltranoView::SnapPoint(int px, int py) {
    const CPunkt p = ScreenToWorld(px, py);
    CPunkt r = p;
    bool snapped = false;
    const double t = 16 / m_scale;
    double best = t;
    doc::CVeltranoDoc* d = GetDoc();
    const int mode = m_snapMode;
    if (mode <= 0 || !d || !std::isfinite(t)) return kNothing;
    const bool angleTool = m_tool == 164 || m_tool == 165;

    if (LineMode(mode)) {
        for (int i = 0; i < d->GetLineCount(); ++i) {
            const CLinia& l = *d->GetLine(i);
            CPunkt f;
            double k = 0;
            if (!LineTest(l, p, best, f, k)) continue;
            best = k;
            if (angleTool || mode == kModeNearest) {
                r = f;
            } else if (mode == kModeEnd) {
                if (l.kind != doc::kind::Construction) r = NearerEnd(p, l);
            } else if (mode == kModeMiddle) {
                if (l.kind != doc::kind::Construction) r = Midpoint({l.x1, l.y1}, {l.x2, l.y2});
            } else {
                PickIntersection(kPickLine, i, 0, p, r);
            }
            snapped = true;
        }
    }
    if (!angleTool) {
        for (int i = 0; i < d->GetArcCount(); ++i) {
            const CLuk& a = *d->GetArc(i);
            ArcHit h;
            if (!ArcTest(a, p, best, h)) continue;
            best = std::fabs(a.radius - h.d);
            if (mode == kModeIntersection)
                PickIntersection(kPickArc, i, 0, p, r);
            else if (mode != kModeGrid)
                r = ArcModePoint(a, h, mode);
            snapped = true;
        }
    }
    if (LineMode(mode)) {
        for (int i = 0; i < d->GetDimensionCount(); ++i) {
            const CLinia& l = *d->GetDimension(i);
            CPunkt f;
            if (!Foot(l, ShortPerpendicular(l, p), f)) continue;
            const double k = Distance(p, f);
            if (!(k < best)) continue;
            best = k;
            if (mode == kModeEnd)
                r = NearerEnd(p, l);
            else if (mode == kModeMiddle)
                r = Midpoint({l.x1, l.y1}, {l.x2, l.y2});
            else if (mode == kModeIntersection)
                PickIntersection(kPickDimension, i, 0, p, r);
            else
                r = f;
            snapped = true;
        }
    }
    if (mode == kModeEnd || mode == kModeMiddle || mode == kModeNearest) {
        for (int i = 0; i < d->GetPictureCount(); ++i) {
            const doc::CPicture& pic = *d->GetPicture(i);
            int side = -1;
            const double dist[4] = {std::fabs(p.x - pic.minX), std::fabs(p.x - pic.maxX),
                                    std::fabs(p.y - pic.minY), std::fabs(p.y - pic.maxY)};
            const bool inside[4] = {
                pic.minY < p.y && p.y < pic.maxY, pic.minY < p.y && p.y < pic.maxY,
                pic.minX < p.x && p.x < pic.maxX, pic.minX < p.x && p.x < pic.maxX};
            for (int s = 0; s < 4; ++s) {
                if (dist[s] < best && inside[s]) {
                    best = dist[s];
                    side = s;
                }
            }
            if (side < 0) continue;
            CPunkt a, b;  // the side's ends, the second at max y or max x
            if (side < 2) {
                const double x = side == 0 ? pic.minX : pic.maxX;
                a = {x, pic.minY};
                b = {x, pic.maxY};
            } else {
                const double y = side == 2 ? pic.minY : pic.maxY;
                a = {pic.minX, y};
                b = {pic.maxX, y};
            }
            if (mode == kModeEnd)
                r = Distance(p, a) < Distance(p, b) ? a : b;
            else if (mode == kModeMiddle)
                r = Midpoint(a, b);
            else
                r = side < 2 ? CPunkt(a.x, p.y) : CPunkt(p.x, a.y);
            snapped = true;
        }
    }
    if (mode == kModeGrid && m_showGrid && std::isfinite(m_gridMinorStep) && m_gridMinorStep > 0) {
        r = {GridNode(r.x, m_gridMinorStep), GridNode(r.y, m_gridMinorStep)};
        snapped = true;
    }
    if (m_layer == doc::layer::FreeLayout && !snapped) {
        for (int pi = 0; pi < d->GetPlacementCount(); ++pi) {
            best = t;
            const doc::CSamplePlacement& pl = *d->GetFreeLayoutPlacement(pi);
            const doc::CBlock* block = d->FindBlock(pl.index);
            if (!block) continue;
            if (LineMode(mode)) {
                for (int i = 0; i < block->m_aLines.GetSize(); ++i) {
                    CLinia l;
                    MovedBlockLine(pi, i, l);
                    CPunkt f;
                    double k = 0;
                    if (!PlacedLineTest(l, p, best, f, k)) continue;
                    best = k;
                    if (mode == kModeEnd) {
                        if (l.kind != doc::kind::Construction) r = NearerEnd(p, l), snapped = true;
                    } else if (mode == kModeMiddle) {
                        if (l.kind != doc::kind::Construction)
                            r = Midpoint({l.x1, l.y1}, {l.x2, l.y2}), snapped = true;
                    } else if (mode == kModeNearest) {
                        r = f;
                        snapped = true;
                    } else if (PickIntersection(kPickPlacedLine, i, pi, p, r)) {
                        snapped = true;
                    }
                }
            }
            for (int i = 0; i < block->m_aArcs.GetSize(); ++i) {
                CLuk a;
                MovedBlockArc(pi, i, a);
                ArcHit h;
                if (!ArcTest(a, p, best, h)) continue;
                best = std::fabs(a.radius - h.d);
                if (mode == kModeIntersection) {
                    if (PickIntersection(kPickPlacedArc, i, pi, p, r)) snapped = true;
                } else if (mode != kModeGrid) {
                    r = ArcModePoint(a, h, mode);
                    snapped = true;
                }
            }
        }
    }
    return snapped ? r : kNothing;
}

// ---------------------------------------------------------------- picking

namespace {

// Visits each item of one list (lines or arcs) of every placed sample of the free layout:
// visit(placement, block index, item index).
template <class List, class Visit>
void ForEachPlacedItem(doc::CVeltranoDoc& d, List doc::CBlock::*list, Visit visit) {
    for (int pi = 0; pi < d.GetPlacementCount(); ++pi) {
        const doc::CSamplePlacement& pl = *d.GetFreeLayoutPlacement(pi);
        const doc::CBlock* b = d.FindBlock(pl.index);
        if (!b) continue;
        for (int i = 0; i < (b->*list).GetSize(); ++i) visit(pi, pl.index, i);
    }
}

}  // namespace

int CVeltranoView::FindNearestLine(CPunkt p, int& index, int& placement, int& block) {
    placement = kNoPlacement;
    doc::CVeltranoDoc* d = GetDoc();
    double best = 16 / m_scale;
    int found = 0;
    if (!d) return 0;
    for (int i = 0; i < d->GetLineCount(); ++i) {
        CPunkt f;
        double k = 0;
        if (LineTest(*d->GetLine(i), p, best, f, k)) {
            best = k;
            found = 1;
            index = i;
        }
    }
    if (m_layer == doc::layer::FreeLayout && !found) {
        ForEachPlacedItem(*d, &doc::CBlock::m_aLines, [&](int pi, int blockIndex, int i) {
            CLinia l;
            MovedBlockLine(pi, i, l);
            CPunkt f;
            double k = 0;
            if (PlacedLineTest(l, p, best, f, k)) {
                best = k;
                found = 1;
                index = i;
                placement = pi;
                block = blockIndex;
            }
        });
    }
    return found;
}

int CVeltranoView::FindNearestArc(CPunkt p, int& index, int& placement, int& block) {
    placement = kNoPlacement;
    doc::CVeltranoDoc* d = GetDoc();
    double best = 16 / m_scale;
    int found = 0;
    if (!d) return 0;
    for (int i = 0; i < d->GetArcCount(); ++i) {
        const CLuk& a = *d->GetArc(i);
        ArcHit h;
        if (ArcTest(a, p, best, h)) {
            best = std::fabs(a.radius - h.d);
            found = 2;
            index = i;
        }
    }
    if (m_layer == doc::layer::FreeLayout && !found) {
        ForEachPlacedItem(*d, &doc::CBlock::m_aArcs, [&](int pi, int blockIndex, int i) {
            CLuk a;
            MovedBlockArc(pi, i, a);
            ArcHit h;
            if (ArcTest(a, p, best, h)) {
                best = std::fabs(a.radius - h.d);
                found = 2;
                index = i;
                placement = pi;
                block = blockIndex;
            }
        });
    }
    return found;
}

int CVeltranoView::FindNearestDimension(CPunkt p, int& index, int& placement, int&) {
    placement = kNoPlacement;
    doc::CVeltranoDoc* d = GetDoc();
    double best = 16 / m_scale;
    int found = 0;
    if (!d) return 0;
    for (int i = 0; i < d->GetDimensionCount(); ++i) {
        const CLinia& l = *d->GetDimension(i);
        CPunkt f;
        if (!Foot(l, LongPerpendicular(l, p), f)) continue;
        const double k = Distance(p, f);
        if (k < best) {
            best = k;
            found = 3;
            index = i;
        }
    }
    return found;
}

CPunkt CVeltranoView::FindNearestEndPoint(int px, int py) {
    const CPunkt p = ScreenToWorld(px, py);
    double best = 16 / m_scale;
    CPunkt r = p;
    bool found = false;
    doc::CVeltranoDoc* d = GetDoc();
    if (!d) return kNothing;
    for (int i = 0; i < d->GetLineCount(); ++i) {
        const CLinia& l = *d->GetLine(i);
        CPunkt f;
        if (!Foot(l, LongPerpendicular(l, p), f)) continue;
        const double k = Distance(p, f);
        if (k < best) {
            best = k;
            r = NearerEnd(p, l);
            found = true;
        }
    }
    for (int i = 0; i < d->GetArcCount(); ++i) {
        const CLuk& a = *d->GetArc(i);
        ArcHit h;
        if (!ArcTest(a, p, best, h)) continue;
        best = std::fabs(a.radius - h.d);
        r = ArcModePoint(a, h, kModeEnd);
        found = true;
    }
    return found ? r : kNothing;
}

CPunkt CVeltranoView::SnapToLine(int px, int py, const CLinia& line) {
    const CPunkt p = ScreenToWorld(px, py);
    const int mode = m_snapMode;
    const bool ends =
        (mode == kModeEnd || mode == kModeMiddle) && line.kind != doc::kind::Construction;
    if (!ends && mode != kModeNearest) return kNothing;
    CPunkt f;
    if (!Foot(line, ShortPerpendicular(line, p), f) || !(Distance(p, f) <= 8 / m_scale))
        return kNothing;
    if (mode == kModeEnd) return NearerEnd(p, line);
    if (mode == kModeMiddle) return Midpoint({line.x1, line.y1}, {line.x2, line.y2});
    return f;
}

CPunkt CVeltranoView::SnapToArc(int px, int py, const CLuk& arc) {
    const CPunkt p = ScreenToWorld(px, py);
    const int mode = m_snapMode;
    if (mode == kModeEnd || mode == kModeMiddle || mode == kModeNearest || mode == kModeQuadrant) {
        ArcHit h;
        if (ArcAngles(arc, p, h)) return ArcModePoint(arc, h, mode);
        return kNothing;
    }
    if (mode == kModeGrid && m_showGrid && std::isfinite(m_gridMinorStep) && m_gridMinorStep > 0)
        return {GridNode(p.x, m_gridMinorStep), GridNode(p.y, m_gridMinorStep)};
    return kNothing;
}

}  // namespace view
