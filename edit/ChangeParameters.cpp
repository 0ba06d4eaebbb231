// Change parameters of the selected lines, arcs, texts or pictures.
#include <cmath>

#include "doc/Angles.h"
#include "doc/Points.h"
#include "doc/TextBox.h"
#include "edit/EditCommands.h"
#include "edit/EditRecords.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Host.h"

namespace edit {

namespace ui = platform::ui;
using D = CObjectParamsDlg;

namespace {

// Coordinates are compared exactly, but a length is calculated, so two equal lengths may differ in
// their last bits. Lengths this close count as the same.
constexpr double kLengthTolerance = 1e-8;

// Writes a shared number into the dialog: its double and its text with eight decimals.
void Show(D& dlg, D::Field f, double value, int decimals = 8) {
    dlg.Number(f) = value;
    // The text is cut to the given decimals while the number above keeps the full value.
    dlg.m_values[f] = platform::text::FormatDecimalComma(value, decimals);
}

// A flag that is not raised makes the Change methods leave that value of each record alone. This
// is how a mixed selection keeps its differing values.
bool Raised(const D& dlg, D::Flag f) {
    return dlg.m_changed[f] != 0;
}

}  // namespace

// Works on one kind of record at a time. The values shared by all selected records are put into
// the dialog, the others stay blank, and after OK the matching Change method writes the raised
// fields to every selected record and pushes one undo step.
void CEditCommands::OnChangeParameters() {
    doc::CVeltranoDoc* d = Doc();
    if (!d) return;
    // Index of the first selected record of each kind, or -1 for none. Each loop stops as soon as
    // its index is set.
    int firstLine = -1, firstArc = -1, firstText = -1, firstPicture = -1;
    for (int i = 0; i < d->GetLineCount() && firstLine < 0; ++i)
        if (d->GetLine(i)->selected) firstLine = i;
    for (int i = 0; i < d->GetArcCount() && firstArc < 0; ++i)
        if (d->GetArc(i)->selected) firstArc = i;
    for (int i = 0; i < d->GetTextCount() && firstText < 0; ++i)
        if (d->GetText(i)->selected) firstText = i;
    for (int i = 0; i < d->GetPictureCount() && firstPicture < 0; ++i)
        if (d->GetPicture(i)->selected) firstPicture = i;

    // The dialogs are members and keep their contents from the last run, so everything is blanked
    // first. A blank text, or -1 for a button group, then means that the selected records differ.
    D& dlg = m_objectParamsDlg;
    for (std::string& s : dlg.m_values) s.clear();
    dlg.m_fontType = -1;
    dlg.m_alignment = -1;
    CPictureParamsDlg& pic = m_pictureParamsDlg;
    pic.m_xText.clear();
    pic.m_yText.clear();
    pic.m_widthText.clear();
    pic.m_heightText.clear();
    pic.m_path.clear();
    pic.m_rotation = -1;

    // Each comparison counts as 0 or 1, so a selected line and a selected text give 2, however
    // many of each there are.
    const int kinds = (firstLine >= 0) + (firstArc >= 0) + (firstText >= 0) + (firstPicture >= 0);
    if (kinds == 0) {
        ui::CurrentHost().Beep();
        return;
    }
    if (kinds > 1) {
        ui::MessageBox(nullptr, Text(12), ui::Caption::Of(Text(7)), ui::Buttons::Ok,
                       ui::Icon::Warning);
        return;
    }
    // The labels must be in place before DoModal shows the dialog.
    CopyDialogTexts();
    if (firstLine >= 0) {
        // A copy of the first selected line is the measure for the rest. The loop may start at it,
        // as no earlier line is selected. Once a flag turns false it stays false.
        const doc::CLinia f = *d->GetLine(firstLine);
        bool x1 = true, y1 = true, x2 = true, y2 = true, length = true;
        const double firstLength = doc::LineLength(f);
        for (int i = firstLine; i < d->GetLineCount(); ++i) {
            const doc::CLinia* l = d->GetLine(i);
            if (!l->selected) continue;
            x1 = x1 && l->x1 == f.x1;
            y1 = y1 && l->y1 == f.y1;
            x2 = x2 && l->x2 == f.x2;
            y2 = y2 && l->y2 == f.y2;
            length = length && std::fabs(doc::LineLength(*l) - firstLength) <= kLengthTolerance;
        }
        if (x1) Show(dlg, D::kStartX, f.x1);
        if (y1) Show(dlg, D::kStartY, f.y1);
        if (x2) Show(dlg, D::kEndX, f.x2);
        if (y2) Show(dlg, D::kEndY, f.y2);
        if (length) Show(dlg, D::kLineLength, firstLength);
        dlg.m_shownKind = 0;
        // Anything but OK leaves before a record is touched, so there is no undo step and no
        // modified mark.
        if (dlg.DoModal() != ui::kOk) return;
        ChangeLines(*d);
    } else if (firstArc >= 0) {
        const doc::CLuk f = *d->GetArc(firstArc);
        // Same scheme as for the lines: one flag for each value, true while every selected arc
        // agrees with the first.
        bool cx = true, cy = true, r = true, s = true, e = true, length = true;
        const double firstLength = doc::ArcLength(f);
        for (int i = firstArc; i < d->GetArcCount(); ++i) {
            const doc::CLuk* a = d->GetArc(i);
            if (!a->selected) continue;
            cx = cx && a->cx == f.cx;
            cy = cy && a->cy == f.cy;
            r = r && a->radius == f.radius;
            s = s && a->startAngle == f.startAngle;
            e = e && a->endAngle == f.endAngle;
            length = length && std::fabs(doc::ArcLength(*a) - firstLength) <= kLengthTolerance;
        }
        if (cx) Show(dlg, D::kCentreX, f.cx);
        if (cy) Show(dlg, D::kCentreY, f.cy);
        if (r) Show(dlg, D::kRadius, f.radius);
        if (s) Show(dlg, D::kStartAngle, f.startAngle);
        if (e) Show(dlg, D::kEndAngle, f.endAngle);
        if (length) Show(dlg, D::kArcLength, firstLength);
        dlg.m_shownKind = 1;
        if (dlg.DoModal() != ui::kOk) return;
        ChangeArcs(*d);
    } else if (firstText >= 0) {
        const doc::CNapis f = *d->GetText(firstText);
        bool font = true, x = true, y = true, angle = true, height = true, align = true,
             text = true;
        for (int i = firstText; i < d->GetTextCount(); ++i) {
            const doc::CNapis* t = d->GetText(i);
            if (!t->selected) continue;
            font = font && t->fontType == f.fontType;
            x = x && t->x == f.x;
            y = y && t->y == f.y;
            angle = angle && t->angle == f.angle;
            height = height && t->height == f.height;
            align = align && t->alignment == f.alignment;
            text = text && t->text == f.text;
        }
        // The dialog can show types 0 and 1. With another type m_fontType stays -1, and
        // ChangeTexts then keeps the type of each text.
        if (font && (f.fontType == 0 || f.fontType == 1)) dlg.m_fontType = f.fontType;
        if (x) Show(dlg, D::kTextX, f.x);
        if (y) Show(dlg, D::kTextY, f.y);
        if (height) Show(dlg, D::kTextHeight, f.height, 2);
        if (angle) Show(dlg, D::kTextAngle, f.angle);
        // An alignment the buttons do not name (the default 9) checks none of them.
        if (align && f.alignment >= 0 && f.alignment <= 2) dlg.m_alignment = f.alignment;
        // The text itself has no number behind it, so it goes straight into the values and
        // bypasses Show.
        if (text) dlg.m_values[D::kText] = f.text;
        dlg.m_shownKind = 2;
        if (dlg.DoModal() != ui::kOk) return;
        ChangeTexts(*d);
    } else {
        const doc::CPicture f = *d->GetPicture(firstPicture);
        bool x = true, y = true, w = true, h = true, rot = true, path = true;
        for (int i = firstPicture; i < d->GetPictureCount(); ++i) {
            const doc::CPicture* p = d->GetPicture(i);
            if (!p->selected) continue;
            x = x && p->x == f.x;
            y = y && p->y == f.y;
            w = w && p->width == f.width;
            h = h && p->height == f.height;
            rot = rot && p->rotation == f.rotation;
            path = path && p->path == f.path;
        }
        if (x) pic.m_x = f.x, pic.m_xText = EightDecimals(f.x);
        if (y) pic.m_y = f.y, pic.m_yText = EightDecimals(f.y);
        if (w) pic.m_width = f.width, pic.m_widthText = EightDecimals(f.width);
        if (h) pic.m_height = f.height, pic.m_heightText = EightDecimals(f.height);
        // The dialog holds quarter turns: 270 degrees becomes 3, which ChangePictures multiplies
        // back to 270. A rotation that is not finite has no integer to convert to and leaves the
        // -1 set above.
        if (rot && std::isfinite(f.rotation)) pic.m_rotation = static_cast<int>(f.rotation / 90);
        if (path) pic.m_path = f.path;
        if (pic.DoModal() != ui::kOk) return;
        ChangePictures(*d);
    }
    // Reached only after a Change method has run. The extents are recalculated before the redraw,
    // since moved or resized records may have changed them.
    d->SetModifiedFlag();
    d->RecalcLayerExtents();
    v_.Redraw();
}

void CEditCommands::ChangeLines(doc::CVeltranoDoc& d) {
    const D& dlg = m_objectParamsDlg;
    auto step = std::make_unique<doc::CUndoStep>();
    for (int i = 0; i < d.GetLineCount(); ++i) {
        doc::CLinia& l = *d.GetLine(i);
        if (!l.selected) continue;
        // The snapshot must be taken before the first assignment, because Undo restores this
        // state. SetLastAfter completes the same entry, so no other entry may be added in between.
        AddChangeEntry(*step, doc::kUndoLineModified, i, LineSnapshot(l));
        if (Raised(dlg, D::fStartX)) l.x1 = dlg.m_numbers[D::kStartX];
        if (Raised(dlg, D::fStartY)) l.y1 = dlg.m_numbers[D::kStartY];
        if (Raised(dlg, D::fEndX)) l.x2 = dlg.m_numbers[D::kEndX];
        if (Raised(dlg, D::fEndY)) l.y2 = dlg.m_numbers[D::kEndY];
        // The length comes after the end points, so it is applied to the line as already moved and
        // has the last word when both were changed.
        if (Raised(dlg, D::fLineLength)) {
            const doc::CPunkt m = view::CVeltranoView::Midpoint({l.x1, l.y1}, {l.x2, l.y2});
            const double dist = view::CVeltranoView::Distance({l.x1, l.y1}, {l.x2, l.y2});
            // A line whose ends meet has no direction to lengthen along: it stays.
            if (dist > 0) {
                // Both ends are scaled about the midpoint, which stays put. A line from (0,0) to
                // (10,0) given length 20 has m.x = 5 and r = 2, so its ends go to x = -5 and x =
                // 15.
                const double r = dlg.m_numbers[D::kLineLength] / dist;
                l.x1 = m.x + (l.x1 - m.x) * r;
                l.y1 = m.y + (l.y1 - m.y) * r;
                l.x2 = m.x + (l.x2 - m.x) * r;
                l.y2 = m.y + (l.y2 - m.y) * r;
            }
        }
        SetLastAfter(*step, LineSnapshot(l));
    }
    // The step has at least one entry, as the caller comes here only with a line selected.
    v_.PushUndo(std::move(step));
}

void CEditCommands::ChangeArcs(doc::CVeltranoDoc& d) {
    const D& dlg = m_objectParamsDlg;
    auto step = std::make_unique<doc::CUndoStep>();
    for (int i = 0; i < d.GetArcCount(); ++i) {
        doc::CLuk& a = *d.GetArc(i);
        if (!a.selected) continue;
        AddChangeEntry(*step, doc::kUndoArcModified, i, ArcSnapshot(a));
        if (Raised(dlg, D::fCentreX)) a.cx = dlg.m_numbers[D::kCentreX];
        if (Raised(dlg, D::fCentreY)) a.cy = dlg.m_numbers[D::kCentreY];
        if (Raised(dlg, D::fRadius)) a.radius = dlg.m_numbers[D::kRadius];
        if (Raised(dlg, D::fStartAngle)) a.startAngle = dlg.m_numbers[D::kStartAngle];
        if (Raised(dlg, D::fEndAngle)) a.endAngle = dlg.m_numbers[D::kEndAngle];
        // Measured after the new radius and angles are in, so the stretch below starts from the
        // arc as it now is.
        const double current = doc::ArcLength(a);
        // An arc without a length (radius 0) cannot be stretched to one.
        if (Raised(dlg, D::fArcLength) && current != 0 && std::isfinite(current)) {
            double s = a.startAngle, e = a.endAngle;
            // An arc that passes through 0 degrees is unrolled to get a true middle. From 350 to
            // 10 becomes 350 to 370 with the middle at 360. Doubling its length gives 340 to 380,
            // and the end is brought back to 20 below.
            if (e < s) e += 360;
            double m = (s + e) / 2;
            if (m < 0) m += 360;
            const double r = dlg.m_numbers[D::kArcLength] / current;
            s = m + (s - m) * r;
            e = m + (e - m) * r;
            // The limits differ on purpose: a start of 360 turns into 0, while an end of 0 turns
            // into 360. A full circle thus stays 0 to 360 and does not shrink to nothing.
            if (s < 0) s += 360;
            if (s >= 360) s -= 360;
            if (e <= 0) e += 360;
            if (e > 360) e -= 360;
            a.startAngle = s;
            a.endAngle = e;
        }
        // The bounds follow from the values set above, so they are refreshed last, before the
        // snapshot records the finished arc.
        doc::UpdateArcBounds(a);
        SetLastAfter(*step, ArcSnapshot(a));
    }
    v_.PushUndo(std::move(step));
}

void CEditCommands::ChangeTexts(doc::CVeltranoDoc& d) {
    const D& dlg = m_objectParamsDlg;
    auto step = std::make_unique<doc::CUndoStep>();
    for (int i = 0; i < d.GetTextCount(); ++i) {
        doc::CNapis& t = *d.GetText(i);
        if (!t.selected) continue;
        AddChangeEntry(*step, doc::kUndoTextModified, i, TextSnapshot(t));
        // With no button chosen m_fontType is -1, which must not reach the record. The alignment
        // below is guarded in the same way.
        if (Raised(dlg, D::fFontType) && dlg.m_fontType >= 0) t.fontType = dlg.m_fontType;
        if (Raised(dlg, D::fTextX)) t.x = dlg.m_textX;
        if (Raised(dlg, D::fTextY)) t.y = dlg.m_textY;
        if (Raised(dlg, D::fTextHeight)) t.height = dlg.m_textHeight;
        if (Raised(dlg, D::fTextAngle)) t.angle = dlg.m_textAngle;
        if (Raised(dlg, D::fAlignment) && dlg.m_alignment >= 0) t.alignment = dlg.m_alignment;
        if (Raised(dlg, D::fText)) t.text = dlg.m_values[D::kText];
        // Text, height, angle and alignment may all have changed, so the box is worked out once
        // after them and before the closing snapshot.
        doc::UpdateTextBox(t, &d);
        SetLastAfter(*step, TextSnapshot(t));
    }
    v_.PushUndo(std::move(step));
}

void CEditCommands::ChangePictures(doc::CVeltranoDoc& d) {
    const CPictureParamsDlg& dlg = m_pictureParamsDlg;
    using P = CPictureParamsDlg;
    auto step = std::make_unique<doc::CUndoStep>();
    for (int i = 0; i < d.GetPictureCount(); ++i) {
        doc::CPicture& p = *d.GetPicture(i);
        if (!p.selected) continue;
        AddChangeEntry(*step, doc::kUndoPictureModified, i, PictureSnapshot(p));
        if (dlg.m_changed[P::fX]) p.x = dlg.m_x;
        if (dlg.m_changed[P::fY]) p.y = dlg.m_y;
        if (dlg.m_changed[P::fWidth]) p.width = dlg.m_width;
        if (dlg.m_changed[P::fHeight]) p.height = dlg.m_height;
        if (dlg.m_changed[P::fRotation] && dlg.m_rotation >= 0) p.rotation = dlg.m_rotation * 90;
        if (dlg.m_changed[P::fPath]) {
            p.path = dlg.m_path;
            // The loaded bitmap belongs to the old path, so it is read again, but only when the
            // path was changed.
            p.ReloadBitmap();
        }
        doc::UpdatePictureBox(p);
        SetLastAfter(*step, PictureSnapshot(p));
    }
    v_.PushUndo(std::move(step));
}

}  // namespace edit
