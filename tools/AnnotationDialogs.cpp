// The dialogs of the text, picture and symbol tools, and the reader of symbol drawings.
#include "tools/AnnotationDialogs.h"

#include <algorithm>
#include <cmath>

#include "doc/Angles.h"
#include "doc/Colours.h"
#include "doc/Document.h"
#include "doc/Placeholders.h"
#include "doc/Walker.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/ImageCanvas.h"
#include "platform/io/Archive.h"
#include "platform/io/File.h"
#include "platform/io/FileError.h"
#include "platform/io/FixedRecordFile.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Host.h"

namespace tools {

namespace res = platform::res;
namespace ui = platform::ui;
namespace gfx = platform::gfx;
using res::ControlKind;

namespace {

constexpr unsigned kEditStyle = TemplateBuilder::kEditStyle;
constexpr unsigned kOkStyle = TemplateBuilder::kOkStyle;
// These radio buttons look like push buttons. The first button of a set adds Group as well, which
// separates it from the set before; without it two sets would act as one.
constexpr unsigned kPushRadio = res::style::TabStop | res::style::Auto | res::style::PushLike;

// A placeholder button's place in the text dialog.
struct ButtonPlace {
    int id, x, y, cx;
};
// This table creates the buttons, while their captions and click handlers are attached by the ids
// from PlaceholderButtons(). An id added to one of them has to be added to the other.
constexpr ButtonPlace kPlaceholderPlaces[] = {
    {1396, 12, 156, 64},  {1395, 80, 156, 64},  {1403, 148, 156, 64}, {1397, 216, 156, 64},
    {1398, 284, 156, 64}, {1404, 12, 172, 64},  {1399, 80, 172, 64},  {1400, 148, 172, 64},
    {1401, 216, 172, 64}, {1402, 12, 196, 64},  {1412, 80, 196, 64},  {1417, 148, 196, 98},
    {1405, 250, 196, 98}, {1406, 12, 212, 64},  {1407, 80, 212, 64},  {1410, 148, 212, 64},
    {1414, 216, 212, 64}, {1411, 284, 212, 64}, {1408, 216, 228, 64}, {1409, 284, 228, 64},
    {1413, 12, 252, 64},  {1415, 80, 252, 64},  {1416, 148, 252, 64},
};

const res::DialogTemplate& TextTemplate() {
    using T = CTextDlg;
    // Built once, on the first call, and shared by later dialogs. The lambda makes room for the
    // loop that adds the placeholder buttons between the fixed controls and the closing OK and
    // Cancel.
    static const res::DialogTemplate t = [] {
        TemplateBuilder b(T::kTemplateId, "Wprowadź tekst", 359, 293);
        b.Add(T::kFontLabel, ControlKind::Static, "Typ czcionki:", 8, 8, 132, 13)
            .Add(T::kFontSystem, ControlKind::RadioButton, "Systemowa", 8, 24, 64, 13,
                 kPushRadio | res::style::Group)
            .Add(T::kFontLaser, ControlKind::RadioButton, "Do lasera", 76, 24, 64, 13, kPushRadio)
            .Add(T::kSizeLabel, ControlKind::Static, "Rozmiar czcionki [mm]:", 8, 40, 132, 13)
            .Add(T::kSize, ControlKind::Edit, "", 8, 56, 64, 13, kEditStyle | res::style::Group)
            .Add(T::kAlignLabel, ControlKind::Static, "Wyrównanie w poziomie:", 8, 72, 132, 13)
            .Add(T::kAlignLeft, ControlKind::RadioButton, "Do lewej", 8, 88, 64, 13,
                 kPushRadio | res::style::Group)
            .Add(T::kAlignCentre, ControlKind::RadioButton, "Do środka", 76, 88, 64, 13, kPushRadio)
            .Add(T::kAlignRight, ControlKind::RadioButton, "Do prawej", 144, 88, 64, 13, kPushRadio)
            .Add(T::kTextLabel, ControlKind::Static, "Tekst do wyświetlenia:", 8, 104, 132, 13)
            .Add(T::kText, ControlKind::Edit, "", 8, 120, 240, 13,
                 res::style::TabStop | res::style::AutoHScroll | res::style::Group)
            .Add(T::kPlaceholderLabel, ControlKind::Static,
                 "Napisy specjalne (parametry projektu):", 8, 136, 200, 13)
            .Add(-1, ControlKind::GroupBox, "", 8, 148, 344, 41)
            .Add(-1, ControlKind::GroupBox, "", 8, 188, 344, 57)
            .Add(-1, ControlKind::GroupBox, "", 8, 244, 344, 25);
        // The captions stay empty here; CTextDlg::OnInitDialog fills them in.
        for (const ButtonPlace& p : kPlaceholderPlaces)
            b.Add(p.id, ControlKind::Button, "", p.x, p.y, p.cx, 13, res::style::TabStop);
        b.Add(ui::kOk, ControlKind::Button, "OK", 12, 272, 64, 13, kOkStyle)
            .Add(ui::kCancel, ControlKind::Button, "Anuluj", 80, 272, 64, 13, res::style::TabStop);
        return res::DialogTemplate(b);
    }();
    return t;
}

const res::DialogTemplate& PictureParamsTemplate() {
    using P = CPictureParamsDlg;
    // The rotation buttons form a cross that matches the direction of the angle: 0 to the right,
    // 90 on top, 180 to the left and 270 below.
    static const res::DialogTemplate t =
        TemplateBuilder(P::kTemplateId, "Parametry obrazków", 361, 201)
            .Add(P::kCornerLabel, ControlKind::Static, "Lewy dolny narożnik (źródłowego obrazka)",
                 8, 4, 148, 13)
            .Add(P::kX, ControlKind::Edit, "", 8, 20, 72, 13, kEditStyle)
            .Add(P::kY, ControlKind::Edit, "", 84, 20, 72, 13, kEditStyle)
            .Add(P::kSizeLabel, ControlKind::Static, "Wymiary (szerokość x wysokość):", 8, 36, 148,
                 13)
            .Add(P::kWidth, ControlKind::Edit, "", 8, 52, 72, 13, kEditStyle)
            .Add(P::kHeight, ControlKind::Edit, "", 84, 52, 72, 13, kEditStyle)
            .Add(P::kRotationLabel, ControlKind::Static, "Kąt obrotu:", 8, 68, 148, 13)
            .Add(P::kRot0, ControlKind::RadioButton, "0°", 84, 100, 72, 13,
                 kPushRadio | res::style::Group)
            .Add(P::kRot90, ControlKind::RadioButton, "90°", 46, 84, 72, 13, kPushRadio)
            .Add(P::kRot180, ControlKind::RadioButton, "180°", 8, 100, 72, 13, kPushRadio)
            .Add(P::kRot270, ControlKind::RadioButton, "270°", 46, 116, 72, 13, kPushRadio)
            .Add(P::kPathLabel, ControlKind::Static, "Ścieżka do pliku bitmapy:", 8, 132, 148, 13)
            .Add(P::kPath, ControlKind::Edit, "", 8, 148, 344, 13,
                 res::style::TabStop | res::style::AutoHScroll | res::style::Group)
            .Add(ui::kOk, ControlKind::Button, "OK", 204, 180, 72, 13, kOkStyle)
            .Add(ui::kCancel, ControlKind::Button, "Anuluj", 280, 180, 72, 13, res::style::TabStop);
    return t;
}

const res::DialogTemplate& SymbolListTemplate() {
    using S = CSymbolListDlg;
    // The list sorts its rows, so a row number is no index into the library. The dialog's methods
    // therefore go from a row to its symbol by the name.
    static const res::DialogTemplate t =
        TemplateBuilder(S::kTemplateId, "Wybierz symbol z listy", 347, 176)
            .Add(
                S::kList, ControlKind::ListBox, "", 8, 8, 192, 161,
                res::style::TabStop | res::style::Sorted | res::style::Notify | res::style::VScroll)
            .Add(S::kAdd, ControlKind::Button, "Dodaj niestandardowy symbol", 208, 123, 132, 13,
                 res::style::TabStop)
            .Add(S::kRename, ControlKind::Button, "Zmień nazwę wybranego symbolu", 208, 139, 132,
                 13, res::style::TabStop)
            .Add(ui::kOk, ControlKind::Button, "OK", 208, 155, 64, 13, kOkStyle)
            .Add(ui::kCancel, ControlKind::Button, "Anuluj", 276, 155, 64, 13, res::style::TabStop);
    return t;
}

}  // namespace

// ---------------------------------------------------------------- CTextDlg

CTextDlg::CTextDlg() : CValueDialog(TextTemplate()) {
    // Leaving the field rewrites the size in its display form, the same step that OnInitDialog
    // runs once at the start.
    OnLeaving(kSize, [this] { SizeLeft(); });
    for (const PlaceholderButton& p : PlaceholderButtons()) {
        // The token is captured by value, because the loop variable is gone by the time a button
        // is clicked.
        const char* token = p.token;
        On(p.id, ui::Notify::Click, [this, token] { InsertPlaceholder(*this, kText, token); });
    }
}

// Runs in both directions: UpdateData(true) fills the members from the controls, UpdateData(false)
// shows the members. For a set of radio buttons only the first id is named, and the member holds
// the choice within the set.
void CTextDlg::DoDataExchange(ui::DataExchange& dx) {
    dx.Text(kFontLabel, m_fontLabel);
    dx.Radio(kFontSystem, m_fontType);
    dx.Text(kSizeLabel, m_sizeLabel);
    dx.Text(kSize, m_sizeText);
    dx.Text(kAlignLabel, m_alignLabel);
    dx.Radio(kAlignLeft, m_alignment);
    dx.Text(kTextLabel, m_textLabel);
    dx.Text(kText, m_text);
    dx.Text(kPlaceholderLabel, m_placeholderLabel);
}

bool CTextDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    UpdateData(true);
    SetCaption(m_caption);
    // Captions of radio buttons are not part of the data exchange. m_radioTexts has to hold its
    // five texts in exactly this order: two fonts, then three alignments.
    const int radios[] = {kFontSystem, kFontLaser, kAlignLeft, kAlignCentre, kAlignRight};
    for (std::size_t i = 0; i < 5; ++i) SetItemText(radios[i], m_radioTexts[i]);
    // m_placeholderTexts runs parallel to PlaceholderButtons(): text i belongs to button i, and
    // there must be at least as many texts as buttons.
    for (std::size_t i = 0; i < PlaceholderButtons().size(); ++i)
        SetItemText(PlaceholderButtons()[i].id, m_placeholderTexts[i]);
    SetItemText(ui::kCancel, m_cancelText);
    UpdateData(false);
    // Comes after the fields are shown, so the size appears from the start in the form it takes
    // after editing.
    SizeLeft();
    return true;
}

// Passes the typed text and m_height on together, so number and field stay matched. The text put
// back ends in mm, and it goes through the same lenient rule the next time the field is left.
void CTextDlg::SizeLeft() {
    ui::ReshowNumber(*this, m_sizeText, m_height, Rule::Lenient,
                     [](double v) { return platform::text::FormatDecimalComma(v, 2) + "mm"; });
}

// ---------------------------------------------------------------- CPictureParamsDlg

CPictureParamsDlg::CPictureParamsDlg() : CCaptionedDialog(PictureParamsTemplate()) {
    // A change raises the field's flag and Leaving does not lower it again, so it marks the field
    // as edited until the dialog is next shown.
    On(kX, ui::Notify::Change, [this] { m_xChanged = 1; });
    On(kY, ui::Notify::Change, [this] { m_yChanged = 1; });
    On(kWidth, ui::Notify::Change, [this] { m_widthChanged = 1; });
    On(kHeight, ui::Notify::Change, [this] { m_heightChanged = 1; });
    On(kPath, ui::Notify::Change, [this] { m_pathChanged = 1; });
    for (int id : {kRot0, kRot90, kRot180, kRot270})
        On(id, ui::Notify::Click, [this] { m_rotationChanged = 1; });
    OnLeaving(kX, [this] { Leaving(m_xChanged, m_xText, m_x); });
    OnLeaving(kY, [this] { Leaving(m_yChanged, m_yText, m_y); });
    OnLeaving(kWidth, [this] { Leaving(m_widthChanged, m_widthText, m_width); });
    OnLeaving(kHeight, [this] { Leaving(m_heightChanged, m_heightText, m_height); });
    BindText(kX, m_xText);
    BindText(kY, m_yText);
    BindText(kWidth, m_widthText);
    BindText(kHeight, m_heightText);
    BindText(kCornerLabel, m_cornerLabel);
    BindText(kSizeLabel, m_sizeLabel);
    BindText(kRotationLabel, m_rotationLabel);
    BindRadio(kRot0, m_rotation);
    BindText(kPath, m_pathText);
    BindText(kPathLabel, m_pathLabel);
    ShowText(ui::kCancel, m_cancelText);
}

void CPictureParamsDlg::OnShowWindow(bool show) {
    // The flags are cleared on showing but not on hiding, so they still tell what was edited once
    // the dialog has closed.
    Dialog::OnShowWindow(show);
    // Filling the fields at the start is no edit of the user's.
    if (show)
        m_xChanged = m_yChanged = m_widthChanged = m_heightChanged = m_rotationChanged =
            m_pathChanged = 0;
}

// A field nobody edited is skipped, so its number is not read back from the text on display, which
// may have fewer digits than the value itself.
void CPictureParamsDlg::Leaving(unsigned char& flag, std::string& text, double& value) {
    if (flag) ui::ReshowNumber(*this, text, value, Rule::Strict, EightDecimals);
}

// ---------------------------------------------------------------- symbol drawings

int SymbolDrawing::AddSymbolLine(int kind, double x1, double y1, double x2, double y2, double bw,
                                 int bc) {
    // A line without length is refused with 0. A construction line answers 1 although it is not
    // stored: it is valid in the file but is no part of the symbol.
    if (x1 == x2 && y1 == y2) return 0;
    if (kind == doc::kind::Construction) return 1;
    lines.emplace_back(kind, x1, y1, x2, y2, bw, bc);
    return 1;
}

int SymbolDrawing::AddSymbolArc(int kind, double cx, double cy, double r, double start, double end,
                                double bw, int bc) {
    // The raw angles are compared, so 0 to 360 passes as a full circle. Written as !(r > 0), the
    // test refuses a NaN radius along with zero and negative ones.
    if (start == end || !(r > 0)) return 0;
    // As the document's own adders keep it: angles a whole turn apart (30 to 390) fold onto
    // each other in the record, and that is the full circle, not an arc of nothing.
    doc::CLuk& arc = arcs.emplace_back(kind, cx, cy, r, start, end, bw, bc);
    doc::NormalizeArcAngles(arc);
    // The bounds depend on the stored angles, so they are worked out only after these are
    // normalized.
    doc::UpdateArcBounds(arc);
    return 1;
}

int SymbolDrawing::AddSymbolText(int kind, double x, double y, double angle, double height,
                                 int fontType, int alignment, const std::string& text) {
    // Refuses zero, negative and NaN heights. An empty text is kept.
    if (!(height > 0)) return 0;
    texts.emplace_back(kind, x, y, angle, height, fontType, alignment, text);
    return 1;
}

namespace {

// The list has gaps on purpose of the comparison: 222 and 230 pass but 223 does not, and 246
// passes but 247 does not.
bool Accepted(int code) {
    return code == 220 || code == 221 || code == 222 || code == 230 ||
           (code >= 240 && code <= 246) || code == 250;
}

// One NaN or infinite number would spoil the preview's scale and pixel positions. The callers skip
// just the record that holds it and go on reading.
bool Finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

// Takes what the file walker reports and keeps only the bottom layer's lines, arcs, texts and
// boxes. It writes straight into the caller's drawing, which is therefore partly filled if the
// walk breaks off.
class SymbolSink : public doc::WalkSink {
  public:
    explicit SymbolSink(SymbolDrawing& d) : d_(d) {}
    bool AcceptVersion(int code) override {
        // A refused version leaves 0 in the drawing, and ReadSymbolDrawing takes that as its sign
        // that the file is not usable, even if the walk ends without an exception.
        d_.version = Accepted(code) ? code : 0;
        return d_.version != 0;
    }
    void Line(int layer, const doc::LineRecord& r) override {
        if (layer == doc::layer::Bottom && Finite({r.x1, r.y1, r.x2, r.y2, r.bridgeWidth}))
            d_.AddSymbolLine(r.kind, r.x1, r.y1, r.x2, r.y2, r.bridgeWidth, r.bridgeCount);
    }
    void Arc(int layer, const doc::ArcRecord& r) override {
        if (layer == doc::layer::Bottom &&
            Finite({r.cx, r.cy, r.radius, r.start, r.end, r.bridgeWidth}))
            d_.AddSymbolArc(r.kind, r.cx, r.cy, r.radius, r.start, r.end, r.bridgeWidth,
                            r.bridgeCount);
    }
    void Text(int layer, const doc::TextRecord& r) override {
        if (layer == doc::layer::Bottom && Finite({r.x, r.y, r.angle, r.height}))
            d_.AddSymbolText(r.kind, r.x, r.y, r.angle, r.height, r.fontType, r.alignment, r.text);
    }
    // The drawing's extent is gathered from the boxes stored in the file, not from the elements:
    // boxes from 0 to 50 and from 20 to 80 give 0 to 80. Dimension boxes are left out, as
    // dimensions are not part of a symbol and would only shrink its preview.
    void Box(BoxKind kind, int layer, const doc::FileBox& b) override {
        if (layer != doc::layer::Bottom || kind == BoxKind::Dimension) return;
        if (!Finite({b.minX, b.maxX, b.minY, b.maxY})) return;
        d_.minX = std::min(d_.minX, b.minX);
        d_.maxX = std::max(d_.maxX, b.maxX);
        d_.minY = std::min(d_.minY, b.minY);
        d_.maxY = std::max(d_.maxY, b.maxY);
    }

  private:
    SymbolDrawing& d_;
};

}  // namespace

// The drawing is emptied first, so nothing of an earlier symbol remains whatever the outcome.
// Callers can tell a file that did not open, or an empty path, from one that opened but could not
// be used.
SymbolRead ReadSymbolDrawing(const std::string& path, SymbolDrawing& drawing) {
    drawing.Clear();
    if (path.empty()) return SymbolRead::NotOpened;
    platform::io::File file;
    if (!file.Open(path, platform::io::File::OpenRead)) return SymbolRead::NotOpened;
    SymbolSink sink(drawing);
    bool ok = false;
    try {
        // The archive lives only inside the try block, so it is gone before the file beneath it is
        // closed.
        platform::io::Archive archive(file, platform::io::Archive::Mode::Load);
        // Receives the document fields that a symbol does not use and is dropped afterwards.
        doc::FileFields scratch;
        doc::WalkDocumentFile(archive, scratch, sink);
        ok = drawing.version != 0;
    } catch (const std::exception&) {
        // Cut short or damaged: nothing of it is used.
        ok = false;
    }
    file.Abort();
    if (ok) return SymbolRead::Ok;
    // Records read before the failure are already in the drawing and have to go.
    drawing.Clear();
    return SymbolRead::NotVeltrano;
}

// Drawing y grows upwards and pixel rows grow downwards, so the value is subtracted from the
// height.
double PreviewFit::Y(double y) const {
    return CSymbolListDlg::kPreviewHeight - y * scale - offsetY;
}

PreviewFit FitSymbolPreview(double minX, double maxX, double minY, double maxY) {
    constexpr double m = 2;
    // Two free pixels are kept on both sides. The further 1 is there because the last column is
    // kPreviewWidth - 1: minX can land on column 2 and maxX on kPreviewWidth - 3.
    constexpr double W = CSymbolListDlg::kPreviewWidth - 2 * m - 1;
    constexpr double H = CSymbolListDlg::kPreviewHeight - 2 * m - 1;
    PreviewFit f;
    const double sx = maxX - minX, sy = maxY - minY;
    // Leaves the default fit for a reversed range, which gives a negative span, for NaN, which
    // fails the >= test, and for a single point, which has no size to scale by.
    if (!(sx >= 0) || !(sy >= 0) || (sx == 0 && sy == 0)) return f;
    // A span of 0 (a single horizontal or vertical line) leaves the fit to the other one.
    const double byX = sx > 0 ? W / sx : 1e300, byY = sy > 0 ? H / sy : 1e300;
    // The smaller scale lets both directions fit. If W were 200 and H 80, a 100 x 20 drawing would
    // allow 2 and 4; it takes 2, uses 40 rows, and the other 40 are split evenly above and below.
    f.scale = std::min(byX, byY);
    f.offsetX = m + (W - sx * f.scale) / 2 - minX * f.scale;
    // One more than the margin used for x, because Y() counts from kPreviewHeight, one row below
    // the last. The lowest point then lands on row kPreviewHeight - 3 at the most, which leaves
    // two rows free.
    f.offsetY = (m + 1) + (H - sy * f.scale) / 2 - minY * f.scale;
    return f;
}

// ---------------------------------------------------------------- CSymbolListDlg

CSymbolListDlg::CSymbolListDlg() : CValueDialog(SymbolListTemplate()) {
    On(kList, ui::Notify::SelChange, [this] { OnSelChangeSymbolList(); });
    On(kAdd, ui::Notify::Click, [this] { OnAddSymbol(); });
    On(kRename, ui::Notify::Click, [this] { OnRenameSymbol(); });
}

void CSymbolListDlg::DoDataExchange(ui::DataExchange& dx) {
    if (dx.Saving()) {
        const int sel = GetCurSel(kList);
        // With no row chosen the name becomes empty, and the preview then stays blank.
        m_selectedName = sel >= 0 ? GetLBText(kList, sel) : std::string();
    } else {
        // The first row that begins with the name, whatever its case.
        int found = -1;
        for (int i = 0; i < GetCount(kList) && found < 0; ++i)
            if (platform::text::StartsWithNoCase(GetLBText(kList, i), m_selectedName)) found = i;
        // The match may be a mere beginning: "arrow" can select "Arrow left". The next
        // UpdateData(true) takes the row's full text, which DrawPreview needs for its exact
        // comparison. With no match, -1 clears the selection.
        SetCurSel(kList, found);
    }
}

bool CSymbolListDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    UpdateData(true);
    SetCaption(m_caption);
    m_nameDlg.m_label = m_nameLabel;
    SetItemText(kAdd, m_addText);
    SetItemText(kRename, m_renameText);
    SetItemText(ui::kCancel, m_cancelText);
    ResetContent(kList);
    if (m_library)
        for (const std::string& name : m_library->SymbolNames) AddString(kList, name);
    // Set only now, since the UpdateData(true) above has overwritten m_selectedName from the list,
    // and the UpdateData(false) below can select a row only once the list is filled.
    m_selectedName = m_initialSelection;
    UpdateData(false);
    warned_ = false;
    m_symbol.Clear();
    return true;
}

// A repaint takes the name from the list again and reads the symbol's file afresh through
// DrawPreview; no picture of it is kept.
void CSymbolListDlg::OnPaint(gfx::Canvas& canvas) {
    Dialog::OnPaint(canvas);
    UpdateData(true);
    DrawPreview(canvas);
}

void CSymbolListDlg::OnSelChangeSymbolList() {
    UpdateData(true);
    // A new choice may warn again; repaints of the same choice may not.
    warned_ = false;
    // Draws at once on the dialog's surface, without waiting for the paint that Invalidate asks
    // for.
    DrawPreview(Surface());
    Invalidate(false);
}

void CSymbolListDlg::DrawPreview(gfx::Canvas& dc) {
    const platform::IRect box{kPreviewLeft, kPreviewTop, kPreviewLeft + kPreviewWidth,
                              kPreviewTop + kPreviewHeight};
    dc.FillSolidRect(box, m_background);
    // Symbol, path and fit are reset before anything can fail, so the early returns below leave a
    // blank box and no data from the symbol shown before.
    m_symbol.Clear();
    m_previewPath.clear();
    m_fit = {};
    if (m_library)
        for (std::size_t i = 0; i < m_library->SymbolNames.size(); ++i)
            if (m_library->SymbolNames[i] == m_selectedName)
                m_previewPath = m_databaseFolder + m_library->SymbolFiles[i];
    // Without a matching name the path is empty, which reads as NotOpened and ends quietly with
    // the plain background.
    const SymbolRead read = ReadSymbolDrawing(m_previewPath, m_symbol);
    if (read == SymbolRead::NotOpened) return;
    if (read == SymbolRead::NotVeltrano) {
        if (!warned_) {
            // Raised before the message box opens: the box can cause a repaint that comes back
            // here, and that would open another one.
            warned_ = true;
            m_selectedName.clear();
            m_previewPath.clear();
            // The row goes too, so OK does not take the name back from the list.
            SetCurSel(kList, -1);
            ui::MessageBox(this, m_notVeltrano, ui::Caption::Of(m_notVeltranoCaption),
                           ui::Buttons::Ok, ui::Icon::Warning);
        }
        return;
    }
    m_fit = FitSymbolPreview(m_symbol.minX, m_symbol.maxX, m_symbol.minY, m_symbol.maxY);
    const PreviewFit& f = m_fit;
    auto colour = [](int kind, unsigned char selected) {
        return doc::GetLineKindColor(selected ? 999999 : kind);
    };
    // Converting a double beyond the range of int is undefined in C++, so far-off coordinates are
    // limited first. The fraction is cut off, not rounded.
    auto whole = [](double v) { return static_cast<int>(std::clamp(v, -1e7, 1e7)); };
    for (const doc::CLinia& l : m_symbol.lines) {
        const double x1 = f.X(l.x1), y1 = f.Y(l.y1), x2 = f.X(l.x2), y2 = f.Y(l.y2);
        auto inside = [](double x, double y) {
            return x >= 0 && x < kPreviewWidth && y >= 0 && y < kPreviewHeight;
        };
        // Judged by the two ends alone. A line with one end in the box is drawn in full, so the
        // other end may lie outside it.
        if (!inside(x1, y1) && !inside(x2, y2)) continue;
        const gfx::Pen old = dc.SelectPen({gfx::PenStyle::Solid, 1, colour(l.kind, l.selected)});
        dc.MoveTo(kPreviewLeft + whole(x1), kPreviewTop + whole(y1));
        dc.LineTo(kPreviewLeft + whole(x2), kPreviewTop + whole(y2));
        dc.SelectPen(old);
    }
    for (const doc::CLuk& a : m_symbol.arcs) {
        // However small the scale, an arc keeps a radius of at least one pixel and does not
        // vanish.
        const double cx = f.X(a.cx), cy = f.Y(a.cy), r = std::max(a.radius * f.scale, 1.0);
        double sweep = a.endAngle - a.startAngle;
        // An arc may pass through 0 degrees: from 350 to 10 the difference is -340, and the sweep
        // 20. A full circle stored as 0 to 360 keeps its 360.
        if (sweep < 0) sweep += 360;
        const gfx::Pen old = dc.SelectPen({gfx::PenStyle::Solid, 1, colour(a.kind, a.selected)});
        const double s = a.startAngle * m_pi / 180;
        // AngleArc joins the current position to the start of the arc with a line, so the pen is
        // first moved to that start. The sine is subtracted because pixel rows grow downwards.
        dc.MoveTo(kPreviewLeft + whole(cx + r * std::cos(s)),
                  kPreviewTop + whole(cy - r * std::sin(s)));
        dc.AngleArc(kPreviewLeft + whole(cx), kPreviewTop + whole(cy), whole(r), a.startAngle,
                    sweep);
        dc.SelectPen(old);
    }
    for (const doc::CNapis& t : m_symbol.texts) {
        // Placeholders are replaced only in the text being drawn; m_symbol keeps them as they were
        // read.
        const std::string text =
            m_document ? doc::ReplacePlaceholders(t.text, *m_document) : t.text;
        gfx::FontSpec font;
        font.height = whole(t.height * f.scale * 1.569777);
        // Font angles are given in tenths of a degree, so 90 degrees becomes 900.
        font.escapement = whole(t.angle * 10);
        font.weight = 400;
        font.charset = 0;
        font.pitchAndFamily = 0x22;
        font.face = "Arial CE";
        const gfx::FontSpec old = dc.SelectFont(font);
        dc.SetTextColor(colour(t.kind, t.selected));
        dc.SetBkMode(gfx::BkMode::Transparent);
        // Only the two lowest bits choose the alignment: 0 is left, 1 centre, 2 right, and a
        // stored 5 counts as 1. The value 3 sets nothing, so the canvas keeps the alignment it
        // had.
        const int low = t.alignment & 3;
        if (low != 3)
            dc.SetTextAlign((low == 1   ? gfx::align::Center
                             : low == 2 ? gfx::align::Right
                                        : gfx::align::Left) |
                            gfx::align::Baseline);
        dc.TextOut(kPreviewLeft + whole(f.X(t.x)), kPreviewTop + whole(f.Y(t.y)), text);
        dc.SelectFont(old);
    }
}

// Writes bytes into the user's symbol file and returns the number of the record they begin in, or
// -1 if nothing was written. A negative offset appends; otherwise the bytes replace those at the
// offset.
int CSymbolListDlg::WriteUserRecord(const std::string& bytes, long long offset) {
    const std::string path = m_databaseFolder + view::kUserSymbolsFile;
    long long at = -1;
    const bool written = platform::io::EditRecordFile(path, [&](std::string& contents) {
        const long long length = static_cast<long long>(contents.size());
        // A record never lies beyond the file's whole records.
        if (offset >= 0 && offset + static_cast<long long>(bytes.size()) > length) return false;
        at = offset < 0 ? length : offset;
        // When appending, at equals the length, so there is nothing to replace and the contents
        // grow. Otherwise as many bytes go in as come out, so the records behind keep their places
        // and numbers.
        contents.replace(static_cast<std::size_t>(at), bytes.size(), bytes);
        return true;
    });
    if (!written) return -1;
    // Whole division turns the byte offset into a record number: an offset of two record sizes
    // gives record 2, counted from 0.
    return static_cast<int>(at / static_cast<long long>(view::kSymbolRecordSize));
}

// Lets the user choose a drawing and a name, then writes the file record, the library entry and
// the list row in that order. Cancelling either dialog leaves them unchanged.
void CSymbolListDlg::OnAddSymbol() {
    ui::FileDialogRequest request;
    request.open = true;
    request.defaultExt = "veltra";
    request.filter = m_addFilter;
    request.title = m_addTitle;
    request.initialFolder = m_databaseFolder + "Symbols\\";
    request.hideReadOnly = true;
    request.overwritePrompt = true;
    const ui::FileDialogResult chosen = ui::CurrentHost().ChooseFile(request);
    if (!chosen.ok) return;
    const std::string prefix = m_databaseFolder + "Symbols\\";
    // The file must lie under Symbols in the database folder, because only the part of the path
    // after that folder is stored. The comparison is exact, including case, and m_databaseFolder
    // must end with a backslash.
    if (m_databaseFolder.empty() || chosen.path.compare(0, prefix.size(), prefix) != 0) {
        ui::MessageBox(this, m_wrongFolder, ui::Caption::Of(m_wrongFolderCaption), ui::Buttons::Ok,
                       ui::Icon::None);
        return;
    }
    // Choosing Symbols\arrow.veltra in the database folder stores just that part. DrawPreview puts
    // the folder in front again.
    const std::string stored = chosen.path.substr(m_databaseFolder.size());
    // The file's name from the path itself: the name part of the answer may leave out a
    // name that is all extension.
    std::string name = chosen.path.substr(chosen.path.rfind('\\') + 1);
    // Only the part after the last dot goes: plan.v2.veltra is offered as plan.v2.
    if (const std::size_t dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
    m_nameDlg.m_value = view::CutSymbolName(name);
    m_nameDlg.m_label = m_nameLabel;
    if (m_nameDlg.DoModal() != ui::kOk) return;
    // Cut once more, since the user can type a name longer than the one offered. List, library and
    // file then hold the same text.
    const std::string entered = view::CutSymbolName(m_nameDlg.m_value);
    const int record = WriteUserRecord(view::EncodeSymbolRecord(entered, stored), -1);
    if (record < 0) {
        // Not in the file, so not listed: a later rename would have no record to write to.
        ui::MessageBox(this, m_writeFailed, ui::Caption::App(), ui::Buttons::Ok, ui::Icon::Error);
        return;
    }
    // The record number is kept with the entry, and OnRenameSymbol later finds the place to write
    // from it.
    if (m_library) m_library->Add(entered, stored, record, true);
    AddString(kList, entered);
}

void CSymbolListDlg::OnRenameSymbol() {
    const int sel = GetCurSel(kList);
    if (sel < 0) {
        ui::MessageBox(this, m_selectFirst, ui::Caption::App(), ui::Buttons::Ok,
                       ui::Icon::Information);
        return;
    }
    const std::string selected = GetLBText(kList, sel);
    if (!m_library) return;
    // The size of the list stands for not found, and the loop ends at the first equal name.
    std::size_t slot = m_library->SymbolNames.size();
    for (std::size_t i = 0;
         i < m_library->SymbolNames.size() && slot == m_library->SymbolNames.size(); ++i)
        if (m_library->SymbolNames[i] == selected) slot = i;
    if (slot == m_library->SymbolNames.size()) return;
    // Only a user's symbol with a record in the user file can be renamed; otherwise there is no
    // place to write the new name.
    if (m_library->SymbolIsUser[slot] == 0 || m_library->SymbolRecordIndex[slot] < 0) {
        ui::MessageBox(this, m_builtIn, ui::Caption::App(), ui::Buttons::Ok, ui::Icon::Warning);
        return;
    }
    m_nameDlg.m_value = view::CutSymbolName(m_library->SymbolNames[slot]);
    m_nameDlg.m_label = m_nameLabel;
    if (m_nameDlg.DoModal() != ui::kOk) return;
    const std::string entered = view::CutSymbolName(m_nameDlg.m_value);
    // The index is widened before multiplying, so the byte offset is not limited to the range of
    // int.
    const long long at = static_cast<long long>(m_library->SymbolRecordIndex[slot]) *
                         static_cast<long long>(view::kSymbolRecordSize);
    // Only the name's bytes are written, at the start of the record, and the rest of the record
    // stays. Library and list follow only after the write has succeeded, so they do not show a
    // name the file lacks.
    if (WriteUserRecord(view::EncodeSymbolName(entered), at) < 0) {
        ui::MessageBox(this, m_writeFailed, ui::Caption::App(), ui::Buttons::Ok, ui::Icon::Error);
        return;
    }
    m_library->SymbolNames[slot] = entered;
    // The row is removed and added again, which lets the sorted list put the new name in its
    // place. The old row number may then belong to another symbol, so the selection and the
    // remembered name are cleared.
    DeleteString(kList, sel);
    AddString(kList, entered);
    SetCurSel(kList, -1);
    m_selectedName.clear();
}

}  // namespace tools
