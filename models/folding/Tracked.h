#pragma once
#include <vector>

#include "doc/Angles.h"
#include "doc/Document.h"
#include "doc/Intersect.h"
#include "doc/Records.h"
#include "doc/Rotate.h"
#include "models/folding/Samples.h"

namespace models::folding {

// A pen for the samples that edit what they have just drawn. Every line and arc it adds gets a
// handle; a later step fetches the record by its handle, so a record the adder refused (no
// length, or a value out of range) leaves the later edits of its neighbours alone instead of
// moving them onto another record. Edits that would make a value not finite, or a line of no
// length, are not made.
class Tracked {
  public:
    // Adds through the adders of layer 0 (bottom) or of the current layer.
    Tracked(doc::CVeltranoDoc& d, bool bottom)
        : m_doc(&d), m_bottom(bottom), m_sketch(bottom ? Sketch::ToBottom(d) : Sketch(d)) {}

    int Line(int kind, double x1, double y1, double x2, double y2) {
        const int layer = m_bottom ? 0 : m_doc->m_nCurrentLayer;
        const doc::LayerGroup* g = m_doc->Layer(layer);
        const int at = g ? g->m_aLines.GetSize() : -1;
        m_lines.push_back(m_sketch.Line(kind, x1, y1, x2, y2) ? Where{layer, at} : Where{});
        return static_cast<int>(m_lines.size()) - 1;
    }
    int Line(int kind, doc::CPunkt a, doc::CPunkt b) { return Line(kind, a.x, a.y, b.x, b.y); }
    int Arc(int kind, double cx, double cy, double r, double start, double end) {
        const int layer = m_bottom ? 0 : m_doc->m_nCurrentLayer;
        const doc::LayerGroup* g = m_doc->Layer(layer);
        const int at = g ? g->m_aArcs.GetSize() : -1;
        m_arcs.push_back(m_sketch.Arc(kind, cx, cy, r, start, end) ? Where{layer, at} : Where{});
        return static_cast<int>(m_arcs.size()) - 1;
    }
    // The three-point arc goes to the current layer, whatever the pen's layer.
    int ArcThrough(int kind, doc::CPunkt p1, doc::CPunkt p2, doc::CPunkt p3) {
        const int layer = m_doc->m_nCurrentLayer;
        const doc::LayerGroup* g = m_doc->Layer(layer);
        const int at = g ? g->m_aArcs.GetSize() : -1;
        m_arcs.push_back(m_sketch.ArcThrough(kind, p1, p2, p3) ? Where{layer, at} : Where{});
        return static_cast<int>(m_arcs.size()) - 1;
    }

    // The stored record of a handle, or none when its adder refused it.
    doc::CLinia* L(int h) const {
        if (h < 0 || h >= static_cast<int>(m_lines.size())) return nullptr;
        const Where w = m_lines[static_cast<std::size_t>(h)];
        const doc::LayerGroup* g = w.at < 0 ? nullptr : m_doc->Layer(w.layer);
        return g ? g->m_aLines.GetAt(w.at) : nullptr;
    }
    doc::CLuk* A(int h) const {
        if (h < 0 || h >= static_cast<int>(m_arcs.size())) return nullptr;
        const Where w = m_arcs[static_cast<std::size_t>(h)];
        const doc::LayerGroup* g = w.at < 0 ? nullptr : m_doc->Layer(w.layer);
        return g ? g->m_aArcs.GetAt(w.at) : nullptr;
    }
    // The handle of the line added n-th from the end (1 the last).
    int Back(int n) const { return static_cast<int>(m_lines.size()) - n; }
    int BackArc(int n) const { return static_cast<int>(m_arcs.size()) - n; }

    // Moves an end point of a stored line (1 the first, 2 the second).
    void SetPoint(int h, int which, doc::CPunkt p) const {
        doc::CLinia* l = L(h);
        if (!l || !AllFinite({p.x, p.y})) return;
        doc::CLinia moved = *l;
        (which == 1 ? moved.x1 : moved.x2) = p.x;
        (which == 1 ? moved.y1 : moved.y2) = p.y;
        if (moved.x1 == moved.x2 && moved.y1 == moved.y2) return;
        *l = moved;
    }
    void SetStart(int h, doc::CPunkt p) const { SetPoint(h, 1, p); }
    void SetEnd(int h, doc::CPunkt p) const { SetPoint(h, 2, p); }
    // The crossing of the infinite lines through two stored lines (the parallel flag not
    // looked at: parallel lines give (0, 0)); ok false when either was refused.
    doc::CPunkt Cross(int a, int b, bool* ok = nullptr) const {
        const doc::CLinia *la = L(a), *lb = L(b);
        if (ok) *ok = la && lb;
        if (!la || !lb) return {};
        doc::Flag flag = 0;
        return doc::IntersectLines(*la, *lb, &flag);
    }
    // Moves point wa of line a and point wb of line b (1 the first, 2 the second) to the
    // crossing of the two lines, when both were stored; returns the crossing.
    doc::CPunkt Join(int a, int wa, int b, int wb) const {
        bool ok = false;
        const doc::CPunkt p = Cross(a, b, &ok);
        if (!ok) return p;
        SetPoint(a, wa, p);
        SetPoint(b, wb, p);
        return p;
    }
    // A point of a stored line (1 the first, 2 the second), or (0, 0) when it was refused.
    doc::CPunkt Point(int h, int which) const {
        const doc::CLinia* l = L(h);
        if (!l) return {};
        return which == 1 ? doc::CPunkt(l->x1, l->y1) : doc::CPunkt(l->x2, l->y2);
    }
    // Turns a stored line counter-clockwise about (px, py).
    void Rotate(int h, double angle, double px, double py) const {
        doc::CLinia* l = L(h);
        if (!l) return;
        doc::CLinia turned = *l;
        doc::RotateLine(turned, angle, px, py);
        if (AllFinite({turned.x1, turned.y1, turned.x2, turned.y2})) *l = turned;
    }
    // Sets an arc's angles when both are finite.
    void SetAngles(int h, double start, double end) const {
        doc::CLuk* a = A(h);
        if (!a || !AllFinite({start, end})) return;
        a->startAngle = start;
        a->endAngle = end;
        // The arc's own box follows its new sweep (equal angles would read as a full circle).
        if (start != end) doc::UpdateArcBounds(*a);
    }

    const Sketch& Pen() const { return m_sketch; }
    doc::CVeltranoDoc& Doc() const { return *m_doc; }

  private:
    struct Where {
        int layer = -1;
        int at = -1;
    };
    doc::CVeltranoDoc* m_doc;
    bool m_bottom;
    Sketch m_sketch;
    std::vector<Where> m_lines;
    std::vector<Where> m_arcs;
};

}  // namespace models::folding
