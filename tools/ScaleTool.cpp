// The scale tool: scales the selected records of the current layer about the clicked point by
// one factor along X and one along Y. The left button scales in place, the middle button adds
// scaled copies that become the selection. Under unequal factors texts are left alone and each
// arc becomes a chain of three-point arcs through points of the scaled curve. A record whose
// scaled form the document would refuse (a zero length, a radius, height or size of zero or
// below, a coordinate out of range) is left as it is and gets no entry, so a factor of 0 or a
// negative one never stores a degenerate record.
#include <array>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "doc/Angles.h"
#include "doc/Points.h"
#include "doc/TextBox.h"
#include "platform/ui/Command.h"
#include "tools/ChangeEntries.h"
#include "tools/DrawingTools.h"
#include "tools/Numbers.h"

namespace tools {

using doc::CPunkt;
namespace ui = platform::ui;

namespace {

constexpr int kSlotScaleX = 70, kSlotScaleY = 71, kSlotScale = 72, kSlotEnterScale = 73;
constexpr double kRange = 2000000.0;

bool Finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

bool InRange(double v) {
    return v > -kRange && v < kRange;
}

// The document's rules for a line (and a dimension line) of the current layer; the working
// layer takes every finite line.
bool LineAccepted(int layer, double x1, double y1, double x2, double y2) {
    if (!Finite({x1, y1, x2, y2})) return false;
    if (layer == doc::layer::Work) return true;
    if (x1 == x2 && y1 == y2) return false;
    return InRange(x1) && InRange(y1) && InRange(x2) && InRange(y2);
}

bool ArcAccepted(int layer, double cx, double cy, double r, double start, double end) {
    if (!Finite({cx, cy, r, start, end})) return false;
    if (layer == doc::layer::Work) return true;
    return start != end && r > 0 && r < kRange;
}

// Texts and pictures the adders take but which a scale by zero or a negative factor would
// turn into nothing or inside out.
bool TextAccepted(double x, double y, double height, const std::string& text) {
    return !text.empty() && Finite({x, y, height}) && height > 0;
}

bool PictureAccepted(double x, double y, double w, double h, const std::string& path) {
    return !path.empty() && Finite({x, y, w, h}) && w > 0 && h > 0;
}

struct Scaler {
    CPunkt base;
    double sx, sy;
    CPunkt operator()(double rx, double ry) const { return {base.x + sx * rx, base.y + sy * ry}; }
};

// The three scaled points of each piece of an arc under unequal factors: the sweep cut into
// pieces of at most 15 degrees (at least one).
std::vector<std::array<CPunkt, 3>> ArcPieces(const doc::CLuk& copy, const Scaler& s) {
    double sweep = copy.endAngle - copy.startAngle;
    if (sweep <= 0) sweep += 360;
    int n = static_cast<int>(sweep / 15);
    if (n < 1) n = 1;
    const double delta = sweep / n;
    auto at = [&](double angle) {
        return s(copy.cx + copy.radius * doc::CosDeg(angle),
                 copy.cy + copy.radius * doc::SinDeg(angle));
    };
    std::vector<std::array<CPunkt, 3>> pieces;
    double a = copy.startAngle;
    for (int k = 0; k < n; ++k) {
        pieces.push_back({at(a), at(a + delta / 2), at(a + delta)});
        a += delta;
    }
    return pieces;
}

}  // namespace

// ---------------------------------------------------------------- commands

void CDrawingTools::OnScaleSelected() {
    v_.m_snapPickCount = 0;
    CScaleDlg& dlg = m_scaleDlg;
    dlg.m_caption = v_.m_texts[kSlotEnterScale];
    dlg.m_xLabel = v_.m_texts[kSlotScale];
    dlg.m_yLabel.clear();
    dlg.m_bShowY = 0;
    dlg.m_x = v_.m_scaleX;
    dlg.m_xText = DecimalCommaText(v_.m_scaleX);
    if (dlg.DoModal() == ui::kOk) {
        v_.m_scaleX = dlg.m_x;
        v_.m_scaleY = dlg.m_x;
    }
    SelectTool(ToolScale);
}

void CDrawingTools::OnScaleSelectedAsymmetric() {
    v_.m_snapPickCount = 0;
    CScaleDlg& dlg = m_scaleDlg;
    dlg.m_caption = v_.m_texts[kSlotEnterScale];
    dlg.m_xLabel = v_.m_texts[kSlotScaleX];
    dlg.m_yLabel = v_.m_texts[kSlotScaleY];
    dlg.m_bShowY = 1;
    dlg.m_x = v_.m_scaleX;
    dlg.m_y = v_.m_scaleY;
    dlg.m_xText = DecimalCommaText(v_.m_scaleX);
    dlg.m_yText = DecimalCommaText(v_.m_scaleY);
    if (dlg.DoModal() == ui::kOk) {
        v_.m_scaleX = dlg.m_x;
        v_.m_scaleY = dlg.m_y;
    }
    SelectTool(ToolScale);
}

// ---------------------------------------------------------------- the click

void CDrawingTools::ScaleClick(CPunkt p, bool copy) {
    view::CVeltranoView& v = v_;
    doc::CVeltranoDoc* d = v.GetDoc();
    if (!d) return;
    v.ClearSelectionBuffer();
    v.CopySelectionToBuffer(p);
    const bool anything = !v.m_bufLines.IsEmpty() || !v.m_bufArcs.IsEmpty() ||
                          !v.m_bufDimensions.IsEmpty() || !v.m_bufTexts.IsEmpty() ||
                          !v.m_bufPictures.IsEmpty();
    if (!anything) {
        v.ClearSelectionBuffer();
        d->RecalcLayerExtents();
        return;
    }
    const int layer = d->m_nCurrentLayer;
    const double sx = v.m_scaleX, sy = v.m_scaleY;
    const bool equal = sx == sy;
    const Scaler S{p, sx, sy};
    auto step = std::make_unique<doc::CUndoStep>();

    // Deselects a source whose copy was added and records both: the source's change, then
    // the copy (the last record of its list), selected.
    auto recordCopy = [&step](auto& source, int code, int index, auto& added, int addedCode,
                              int addedIndex) {
        OpenChange(*step, code, index, source);
        source.selected = 0;
        CloseChange(*step, code, index, source);
        added.selected = 1;
        RecordEntry(*step, addedCode, addedIndex, added);
    };

    // Lines and dimension lines, in ascending order.
    auto scaleLines = [&](const platform::ObjArray<doc::CLinia>& buffer,
                          const std::vector<unsigned>& indices, bool dimensions) {
        const int modified = dimensions ? doc::kUndoDimensionModified : doc::kUndoLineModified;
        for (int k = 0; k < buffer.GetSize(); ++k) {
            const int i = static_cast<int>(indices[static_cast<std::size_t>(k)]);
            const int count = dimensions ? d->GetDimensionCount() : d->GetLineCount();
            if (i < 0 || i >= count) continue;
            doc::CLinia& src = dimensions ? *d->GetDimension(i) : *d->GetLine(i);
            const doc::CLinia& r = *buffer.GetAt(k);
            const CPunkt a = S(r.x1, r.y1), b = S(r.x2, r.y2);
            if (!copy) {
                if (!LineAccepted(layer, a.x, a.y, b.x, b.y)) continue;
                OpenChange(*step, modified, i, src);
                src.x1 = a.x, src.y1 = a.y, src.x2 = b.x, src.y2 = b.y;
                CloseChange(*step, modified, i, src);
            } else if (dimensions) {
                if (!d->AddDimension(src.kind, a.x, a.y, b.x, b.y)) continue;
                const int last = d->GetDimensionCount() - 1;
                recordCopy(src, modified, i, *d->GetDimension(last), doc::kUndoDimensionAdded,
                           last);
            } else {
                if (!d->AddLineWithBridges(src.kind, a.x, a.y, b.x, b.y, src.bridgeWidth,
                                           src.bridgeCount))
                    continue;
                const int last = d->GetLineCount() - 1;
                recordCopy(src, modified, i, *d->GetLine(last), doc::kUndoLineAdded, last);
            }
        }
    };

    scaleLines(v.m_bufLines, v.m_bufLineIndices, false);

    // Arcs from the highest source index down, so taking one out shifts none still to come.
    for (int k = v.m_bufArcs.GetSize() - 1; k >= 0; --k) {
        const int i = static_cast<int>(v.m_bufArcIndices[static_cast<std::size_t>(k)]);
        if (i < 0 || i >= d->GetArcCount()) continue;
        const doc::CLuk& r = *v.m_bufArcs.GetAt(k);
        if (equal) {
            const CPunkt c = S(r.cx, r.cy);
            const double radius = sx * r.radius;
            doc::CLuk& src = *d->GetArc(i);
            if (!copy) {
                if (!ArcAccepted(layer, c.x, c.y, radius, r.startAngle, r.endAngle)) continue;
                OpenChange(*step, doc::kUndoArcModified, i, src);
                src.cx = c.x, src.cy = c.y, src.radius = radius;
                src.startAngle = r.startAngle, src.endAngle = r.endAngle;
                doc::UpdateArcBounds(src);
                CloseChange(*step, doc::kUndoArcModified, i, src);
            } else {
                if (!d->AddArcWithBridges(src.kind, c.x, c.y, radius, r.startAngle, r.endAngle,
                                          src.bridgeWidth, src.bridgeCount))
                    continue;
                const int last = d->GetArcCount() - 1;
                recordCopy(src, doc::kUndoArcModified, i, *d->GetArc(last), doc::kUndoArcAdded,
                           last);
            }
            continue;
        }
        // Unequal factors: a chain of three-point pieces. In place the source is taken out
        // first; when the document takes none of its pieces it goes back where it was and
        // the arc is left alone.
        platform::ObjArray<doc::CLuk>* arcs = d->GetArcArray();
        const int kind = d->GetArc(i)->kind;
        std::unique_ptr<doc::CLuk> taken;
        if (!copy) taken = arcs->Detach(i);
        std::vector<int> added;
        for (const auto& piece : ArcPieces(r, S)) {
            if (!d->AddArcThrough3Points(kind, piece[0], piece[1], piece[2])) continue;
            added.push_back(d->GetArcCount() - 1);
            d->GetLastArc()->selected = 1;
        }
        if (added.empty()) {
            if (taken) arcs->InsertAt(i, std::move(taken));
            continue;
        }
        if (taken) {
            RecordEntry(*step, doc::kUndoArcDeleted, i, *taken);
        } else {
            doc::CLuk& src = *d->GetArc(i);
            OpenChange(*step, doc::kUndoArcModified, i, src);
            src.selected = 0;
            CloseChange(*step, doc::kUndoArcModified, i, src);
        }
        for (int index : added) RecordEntry(*step, doc::kUndoArcAdded, index, *d->GetArc(index));
    }

    scaleLines(v.m_bufDimensions, v.m_bufDimensionIndices, true);

    // Texts keep their shape only under one factor; from the highest index down.
    if (equal) {
        for (int k = v.m_bufTexts.GetSize() - 1; k >= 0; --k) {
            const int i = static_cast<int>(v.m_bufTextIndices[static_cast<std::size_t>(k)]);
            if (i < 0 || i >= d->GetTextCount()) continue;
            const doc::CNapis& r = *v.m_bufTexts.GetAt(k);
            doc::CNapis& src = *d->GetText(i);
            const CPunkt at = S(r.x, r.y);
            const double height = sx * r.height;
            if (!TextAccepted(at.x, at.y, height, src.text)) continue;
            if (!copy) {
                OpenChange(*step, doc::kUndoTextModified, i, src);
                src.x = at.x, src.y = at.y, src.height = height;
                doc::UpdateTextBox(src, d);
                CloseChange(*step, doc::kUndoTextModified, i, src);
            } else {
                if (!d->AddText(src.kind, at.x, at.y, r.angle, height, src.fontType, src.alignment,
                                src.text))
                    continue;
                const int last = d->GetTextCount() - 1;
                doc::CNapis& made = *d->GetText(last);
                doc::UpdateTextBox(made, d);
                recordCopy(src, doc::kUndoTextModified, i, made, doc::kUndoTextAdded, last);
            }
        }
    }

    // Pictures: a quarter-turned picture takes the factors the other way round.
    for (int k = 0; k < v.m_bufPictures.GetSize(); ++k) {
        const int i = static_cast<int>(v.m_bufPictureIndices[static_cast<std::size_t>(k)]);
        if (i < 0 || i >= d->GetPictureCount()) continue;
        const doc::CPicture& r = *v.m_bufPictures.GetAt(k);
        doc::CPicture& src = *d->GetPicture(i);
        const bool turned = r.rotation == 90 || r.rotation == 270;
        const CPunkt at = S(r.x, r.y);
        const double w = (turned ? sy : sx) * r.width, h = (turned ? sx : sy) * r.height;
        if (!PictureAccepted(at.x, at.y, w, h, src.path)) continue;
        if (!copy) {
            OpenChange(*step, doc::kUndoPictureModified, i, src);
            src.x = at.x, src.y = at.y, src.width = w, src.height = h;
            doc::UpdatePictureBox(src);
            CloseChange(*step, doc::kUndoPictureModified, i, src);
        } else {
            if (!d->AddPicture(at.x, at.y, w, h, r.rotation, src.path)) continue;
            const int last = d->GetPictureCount() - 1;
            doc::CPicture& made = *d->GetPicture(last);
            doc::UpdatePictureBox(made);
            recordCopy(src, doc::kUndoPictureModified, i, made, doc::kUndoPictureAdded, last);
        }
    }

    if (step->GetEntryCount() > 0) {
        v.PushUndo(std::move(step));
        d->SetModifiedFlag(true);
    }
    v.ClearSelectionBuffer();
    d->RecalcLayerExtents();
}

}  // namespace tools
