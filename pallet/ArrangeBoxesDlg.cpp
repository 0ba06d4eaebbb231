/*
 * Lets the user pack unit boxes into a collective carton and shows the resulting sizes, counts and
 * picture. The template lays out the controls, the constructor ties their notifications to
 * handlers, and a handler typically reads the controls into members, adjusts those members and
 * asks the inherited state to recalculate. Members and controls are two copies of the same data,
 * joined by DoDataExchange: what code changes in a member must be written out before the next
 * read, or the control's old content replaces it. Sizes and gaps exist twice more, as typed text
 * and as a parsed number. The input mode, 0 for a chosen carton and 1 for given counts, decides
 * which fields are open and which path a change takes.
 */
#include "pallet/ArrangeBoxesDlg.h"

#include <algorithm>
#include <utility>

#include "pallet/NumericField.h"
#include "platform/gfx/ImageCanvas.h"
#include "platform/text/Format.h"
#include "platform/ui/DataExchange.h"

namespace corvesta {

namespace res = platform::res;
namespace ui = platform::ui;
namespace gfx = platform::gfx;
namespace st = platform::res::style;
using namespace packdlg;
using platform::text::Format;

// The template is built by the lambda on the first call and kept in a static, so later calls
// return a reference to the same object and the caller must not expect a fresh copy.
const res::DialogTemplate& ArrangeBoxesTemplate() {
    static const res::DialogTemplate t = [] {
        res::DialogTemplate d;
        d.id = kTemplateId;
        d.caption = "Rozmieść opakowania jednostkowe";
        d.fontFace = "Microsoft Sans Serif";
        d.fontSize = 10;
        // 450 units are 788 pixels: the drawing area's fractions of the width land on the
        // lower part of the window, below the controls.
        d.cx = 450;
        d.cy = 384;
        using K = res::ControlKind;
        // Typed fields are reached with the Tab key; result fields leave out TabStop as well as
        // being read-only, so tabbing passes over them.
        const unsigned edit = st::TabStop | st::AutoHScroll;
        const unsigned shown = st::ReadOnly | st::AutoHScroll;
        const unsigned label = st::AlignRight;
        const auto add = [&d](int id, K kind, const char* text, int x, int y, int cx, int cy,
                              unsigned style) {
            d.controls.push_back(res::Control(id, kind, text, x, y, cx, cy, style));
        };
        // The box, its layers, the clearances and the two switches of the arrangement.
        add(kBoxGroup, K::GroupBox, "Opakowanie/Produkt", 6, 4, 214, 218, 0);
        add(kBoxLengthLabel, K::Static, "Długość zewnętrzna:", 12, 20, 106, 12, label);
        add(kBoxLength, K::Edit, "", 122, 18, 48, 12, edit);
        add(kBoxWidthLabel, K::Static, "Szerokość zewnętrzna:", 12, 36, 106, 12, label);
        add(kBoxWidth, K::Edit, "", 122, 34, 48, 12, edit);
        add(kBoxHeightLabel, K::Static, "Wysokość zewnętrzna:", 12, 52, 106, 12, label);
        add(kBoxHeight, K::Edit, "", 122, 50, 48, 12, edit);
        // Each swap button spans the rows of the two sizes it swaps.
        add(kSwapLW, K::Button, "", 174, 17, 12, 30, st::TabStop);
        add(kSwapWH, K::Button, "", 188, 33, 12, 30, st::TabStop);
        add(kSwapLH, K::Button, "", 202, 17, 12, 46, st::TabStop);
        add(kLayersLabel, K::Static, "Liczba warstw:", 12, 72, 106, 12, label);
        add(kLayerCount, K::Edit, "", 122, 70, 48, 12, edit);
        add(kGapLengthLabel, K::Static, "Szczelina/luz na długości:", 12, 94, 106, 12, label);
        add(kGapLength, K::Edit, "", 122, 92, 48, 12, edit);
        add(kGapWidthLabel, K::Static, "Szczelina/luz na szerokości:", 12, 110, 106, 12, label);
        add(kGapWidth, K::Edit, "", 122, 108, 48, 12, edit);
        add(kGapHeightLabel, K::Static, "Szczelina/luz na wysokości:", 12, 126, 106, 12, label);
        add(kGapHeight, K::Edit, "", 122, 124, 48, 12, edit);
        add(kOneDirection, K::CheckBox, "Układaj w 1 stronę", 12, 146, 200, 12,
            st::Auto | st::TabStop);
        add(kAllowLengthBelowWidth, K::CheckBox, "Pozwól na\r\ndługość < szerokość", 12, 162, 200,
            20, st::Auto | st::TabStop | st::Multiline);
        add(kBoxesPerLayerLabel, K::Static, "Ilość opakowań na warstwie:", 12, 192, 106, 12, label);
        // The two counts start read-only but keep their tab stop, because SetModeControls opens
        // them for typing when the mode is 1.
        add(kCountLength, K::Edit, "", 122, 190, 40, 12, edit | st::ReadOnly);
        // The id -1 marks a control that no handler and no exchange refers to; it is only the sign
        // between the two counts.
        add(-1, K::Static, "x", 164, 192, 8, 12, st::AlignCenter);
        add(kCountWidth, K::Edit, "", 174, 190, 40, 12, edit | st::ReadOnly);

        // The carton: type, board, how it is chosen, its sizes.
        add(kPackGroup, K::GroupBox, "Paczka/Karton zbiorczy", 226, 4, 218, 218, 0);
        add(kTypeLabel, K::Static, "Typ (FEFCO):", 232, 20, 76, 12, label);
        // The height of 120 takes in the dropped list: the next row starts 16 units lower, so the
        // closed box can't be that tall.
        add(kType, K::ComboBox, "", 312, 18, 126, 120, st::DropDownList | st::TabStop);
        add(kMaterialLabel, K::Static, "Materiał:", 232, 36, 76, 12, label);
        add(kFlute, K::ComboBox, "", 312, 34, 126, 120, st::DropDownList | st::TabStop);
        // Group stands on the first radio button alone, which makes the second part of the same
        // group. The exchange names this first id and yields the position in the group: 0 here, 1
        // for kGiveCount.
        add(kChoosePack, K::RadioButton, "Wybierz rozmiar paczki/kartonu zbiorczego", 232, 52, 206,
            14, st::PushLike | st::Auto | st::Group | st::TabStop);
        add(kGiveCount, K::RadioButton, "Podaj ilość opakowań/produktów", 232, 68, 206, 14,
            st::PushLike | st::Auto);
        add(kPackSizeLabel, K::Static, "Rozmiar paczki/Kartonu zbiorczego:", 232, 88, 206, 10, 0);
        add(kSize, K::ComboBox, "", 232, 98, 206, 160, st::DropDownList | st::TabStop);
        add(kInnerLengthLabel, K::Static, "Długość wewnętrzna kartonu:", 232, 120, 150, 12, label);
        add(kInnerLength, K::Edit, "", 386, 118, 52, 12, shown);
        add(kInnerWidthLabel, K::Static, "Szerokość wewnętrzna kartonu:", 232, 136, 150, 12, label);
        add(kInnerWidth, K::Edit, "", 386, 134, 52, 12, shown);
        add(kInnerHeightLabel, K::Static, "Wysokość wewnętrzna kartonu:", 232, 152, 150, 12, label);
        add(kInnerHeight, K::Edit, "", 386, 150, 52, 12, shown);
        add(kOuterLengthLabel, K::Static, "Długość zewnętrzna kartonu:", 232, 172, 150, 12, label);
        add(kOuterLength, K::Edit, "", 386, 170, 52, 12, shown);
        add(kOuterWidthLabel, K::Static, "Szerokość zewnętrzna kartonu:", 232, 188, 150, 12, label);
        add(kOuterWidth, K::Edit, "", 386, 186, 52, 12, shown);
        add(kOuterHeightLabel, K::Static, "Wysokość zewnętrzna kartonu:", 232, 204, 150, 12, label);
        add(kOuterHeight, K::Edit, "", 386, 202, 52, 12, shown);

        // The results across the window, then the picture and the buttons.
        add(kBoxesInPackLabel, K::Static,
            "Ilość opakowań/produktów w paczce/kartonie zbiorczym:", 6, 230, 318, 12, label);
        add(kBoxesInPack, K::Edit, "", 328, 228, 52, 12, shown);
        // This text is a placeholder: the exchange writes m_formulaText over it.
        add(kFormula, K::Static, "(X x Y x Z)", 384, 230, 60, 12, 0);
        add(kBoxesPerPalletLayerLabel, K::Static,
            "Ilość opakowań/produktów w paczkach/kartonach zbiorczych na 1 warstwie palety:", 6,
            246, 318, 12, label);
        add(kBoxesPerPalletLayer, K::Edit, "", 328, 244, 52, 12, shown);
        add(kOk, K::Button, "OK", 334, 364, 50, 14, st::TabStop | st::DefaultButton);
        add(kCancel, K::Button, "Cancel", 390, 364, 50, 14, st::TabStop);
        return d;
    }();
    return t;
}

// Binds each notification to its handler. The lambdas capture this and pass members by reference,
// so one handler serves several fields and changes the dialog's own number and text in place.
CArrangeBoxesDlg::CArrangeBoxesDlg() : Dialog(ArrangeBoxesTemplate()) {
    SetNumberSeparator('.');
    On(kType, ui::Notify::SelChange, [this] { OnSelchangeType(); });
    On(kFlute, ui::Notify::SelChange, [this] { OnSelchangeFlute(); });
    On(kBoxLength, ui::Notify::KillFocus, [this] { OnKillfocusBox(m_boxL, m_boxLText, false); });
    On(kBoxWidth, ui::Notify::KillFocus, [this] { OnKillfocusBox(m_boxW, m_boxWText, false); });
    // Height alone passes true, which makes the handler recompute the heights before anything
    // else.
    On(kBoxHeight, ui::Notify::KillFocus, [this] { OnKillfocusBox(m_boxH, m_boxHText, true); });
    On(kLayerCount, ui::Notify::KillFocus, [this] { OnKillfocusLayerCount(); });
    On(kSize, ui::Notify::SelChange, [this] { OnSelchangeSize(); });
    On(kOneDirection, ui::Notify::Click, [this] { OnClickedOneDirection(); });
    // The gap limit is worked out when the field is left, not when the handler is bound, so it
    // follows the current carton. The division is between whole numbers: an inner length of 390
    // gives 390 / 4 = 97. Length and width allow a quarter of the inner size, height a half.
    On(kGapLength, ui::Notify::KillFocus,
       [this] { OnKillfocusGap(m_gapL, m_gapLText, m_packInnerL / 4); });
    On(kGapWidth, ui::Notify::KillFocus,
       [this] { OnKillfocusGap(m_gapW, m_gapWText, m_packInnerW / 4); });
    On(kGapHeight, ui::Notify::KillFocus,
       [this] { OnKillfocusGap(m_gapH, m_gapHText, m_packInnerH / 2); });
    On(kChoosePack, ui::Notify::Click, [this] { OnClickedChoosePack(); });
    On(kGiveCount, ui::Notify::Click, [this] { OnClickedGiveCount(); });
    // The counts are exchanged directly as integers, so unlike sizes and gaps they have no text to
    // parse first.
    On(kCountLength, ui::Notify::KillFocus, [this] { Recalculate(); });
    On(kCountWidth, ui::Notify::KillFocus, [this] { Recalculate(); });
    On(kSwapLW, ui::Notify::Click,
       [this] { OnClickedSwap(m_boxL, m_boxLText, m_boxW, m_boxWText); });
    On(kSwapWH, ui::Notify::Click,
       [this] { OnClickedSwap(m_boxW, m_boxWText, m_boxH, m_boxHText); });
    On(kSwapLH, ui::Notify::Click,
       [this] { OnClickedSwap(m_boxL, m_boxLText, m_boxH, m_boxHText); });
}

// Changes members only. Labels that take part in DoDataExchange show the new language at the next
// UpdateData(false), but the window caption, the check boxes, the radio buttons and Cancel get
// theirs in OnInitDialog, so this has to be called before the dialog opens.
void CArrangeBoxesDlg::SetLanguageTexts(int language) {
    if (language != 0 && language != 1) return;
    const bool pl = language == 1;
    const auto pick = [pl](const char* en, const char* polish) {
        return std::string(pl ? polish : en);
    };
    m_textPackGroup = pick("Collective package", "Paczka/Karton zbiorczy");
    m_textType = pick("Type (FEFCO):", "Typ (FEFCO):");
    m_textMaterial = pick("Material:", "Materiał:");
    m_textBoxGroup = pick("Box/Product", "Opakowanie/Produkt");
    m_textBoxL = pick("Outside length:", "Długość zewnętrzna:");
    m_textBoxW = pick("Outside width:", "Szerokość zewnętrzna:");
    m_textBoxH = pick("Outside height:", "Wysokość zewnętrzna:");
    m_textBoxesPerLayer = pick("Number of boxes on 1 layer:", "Ilość opakowań na warstwie:");
    m_textLayers = pick("Number of layers:", "Liczba warstw:");
    m_textOneDirection = pick("Arrange in 1 direction", "Układaj w 1 stronę");
    // The line break inside the text depends on the Multiline style the template gives this check
    // box.
    m_textAllowLengthBelowWidth =
        pick("Allow for\r\nlength < width", "Pozwól na\r\ndługość < szerokość");
    m_textGapL = pick("Gap along the length:", "Szczelina/luz na długości:");
    m_textGapW = pick("Gap along the width:", "Szczelina/luz na szerokości:");
    m_textGapH = pick("Gap along the height:", "Szczelina/luz na wysokości:");
    m_textChoosePack = pick("choose the size of the collective package",
                            "Wybierz rozmiar paczki/kartonu zbiorczego");
    m_textGiveCount = pick("Enter number of the boxes/products", "Podaj ilość opakowań/produktów");
    m_textPackSize = pick("Collective package size:", "Rozmiar paczki/Kartonu zbiorczego:");
    m_textPackInnerL = pick("Inside length of the package:", "Długość wewnętrzna kartonu:");
    m_textPackInnerW = pick("Inside width of the package:", "Szerokość wewnętrzna kartonu:");
    m_textPackInnerH = pick("Inside height of the package:", "Wysokość wewnętrzna kartonu:");
    m_textPackOuterL = pick("Outside length of the package:", "Długość zewnętrzna kartonu:");
    m_textPackOuterW = pick("Outside width of the package:", "Szerokość zewnętrzna kartonu:");
    m_textPackOuterH = pick("Outside height of the package:", "Wysokość zewnętrzna kartonu:");
    m_textBoxesInPack = pick("Number of boxes/products in the package:",
                             "Ilość opakowań/produktów w paczce/kartonie zbiorczym:");
    m_textBoxesPerPalletLayer =
        pick("Number of boxes/products in the packages on 1 layer of the pallet:",
             "Ilość opakowań/produktów w paczkach/kartonach zbiorczych na 1 warstwie palety:");
    // The names keep the order of PackSizeNames, and OnInitDialog hands them on by the same index,
    // so a position in this array has to go on meaning the same size in both languages.
    for (int i = 0; i < kPackSizeEntries; ++i) m_textSize[i] = PackSizeNames(language)[i];
    m_textCaption = pick("Arrange unit packagings", "Rozmieść opakowania jednostkowe");
    m_textErrorCaption = pick("Error", "Błąd");
    m_textErrorZero = pick("Dimensions and number of layers can't be zero",
                           "Wymiary i liczba warstw nie mogą być zerowe");
    for (int i = 0; i < 6; ++i) m_textFlute[i] = BoardNames(language)[i];
    cancelCaption_ = pick("Cancel", "Anuluj");
}

// One list serves both directions: UpdateData(true) fills the members from the controls,
// UpdateData(false) the controls from the members. Sizes and gaps pass as text only; their numbers
// m_boxL, m_gapL and the like change when a handler parses that text, so reading the controls
// alone does not update them.
void CArrangeBoxesDlg::DoDataExchange(ui::DataExchange& dx) {
    dx.Text(kBoxLength, m_boxLText);
    dx.Text(kBoxWidth, m_boxWText);
    dx.Text(kBoxHeight, m_boxHText);
    dx.UInt(kLayerCount, m_layerCount);
    dx.Text(kGapLength, m_gapLText);
    dx.Text(kGapWidth, m_gapWText);
    dx.Text(kGapHeight, m_gapHText);
    dx.Radio(kChoosePack, m_inputMode);
    // The combos exchange positions, not names, so code that needs the selected name fetches it
    // with GetLBText after a read.
    dx.ComboIndex(kType, m_typeIndex);
    dx.ComboIndex(kFlute, m_fluteIndex);
    dx.ComboIndex(kSize, m_sizeIndex);
    dx.UInt(kInnerLength, m_packInnerL);
    dx.UInt(kInnerWidth, m_packInnerW);
    dx.UInt(kInnerHeight, m_packInnerH);
    dx.UInt(kOuterLength, m_packOuterL);
    dx.UInt(kOuterWidth, m_packOuterW);
    dx.UInt(kOuterHeight, m_packOuterH);
    dx.Int(kCountLength, m_countL);
    dx.Int(kCountWidth, m_countW);
    dx.Int(kBoxesInPack, m_boxesInPack);
    dx.Int(kBoxesPerPalletLayer, m_boxesPerPalletLayer);
    dx.Text(kFormula, m_formulaText);
    dx.Check(kOneDirection, m_oneDirection);
    dx.Text(kPackGroup, m_textPackGroup);
    dx.Text(kTypeLabel, m_textType);
    dx.Text(kMaterialLabel, m_textMaterial);
    dx.Text(kBoxGroup, m_textBoxGroup);
    dx.Text(kBoxLengthLabel, m_textBoxL);
    dx.Text(kBoxWidthLabel, m_textBoxW);
    dx.Text(kBoxHeightLabel, m_textBoxH);
    dx.Text(kBoxesPerLayerLabel, m_textBoxesPerLayer);
    dx.Text(kLayersLabel, m_textLayers);
    dx.Text(kGapLengthLabel, m_textGapL);
    dx.Text(kGapWidthLabel, m_textGapW);
    dx.Text(kGapHeightLabel, m_textGapH);
    dx.Text(kPackSizeLabel, m_textPackSize);
    dx.Text(kInnerLengthLabel, m_textPackInnerL);
    dx.Text(kInnerWidthLabel, m_textPackInnerW);
    dx.Text(kInnerHeightLabel, m_textPackInnerH);
    dx.Text(kOuterLengthLabel, m_textPackOuterL);
    dx.Text(kOuterWidthLabel, m_textPackOuterW);
    dx.Text(kOuterHeightLabel, m_textPackOuterH);
    dx.Text(kBoxesInPackLabel, m_textBoxesInPack);
    dx.Text(kBoxesPerPalletLayerLabel, m_textBoxesPerPalletLayer);
    dx.Check(kAllowLengthBelowWidth, m_allowLengthBelowWidth);
}

// These small overrides let the inherited state ask what the three lists hold without knowing
// about controls.
int CArrangeBoxesDlg::TypeEntryCount() const {
    return GetCount(kType);
}
int CArrangeBoxesDlg::FluteEntryCount() const {
    return GetCount(kFlute);
}
int CArrangeBoxesDlg::SizeEntryCount() const {
    return GetCount(kSize);
}
std::string CArrangeBoxesDlg::TypeEntryText(int i) const {
    return GetLBText(kType, i);
}
std::string CArrangeBoxesDlg::FluteEntryText(int i) const {
    return GetLBText(kFlute, i);
}
std::string CArrangeBoxesDlg::SizeEntryText(int i) const {
    return GetLBText(kSize, i);
}

// Prepares the controls before the window shows: fixed texts, then the tables, then the lists made
// from them, then the selections. The closing UpdateData(false) puts the members on screen;
// numbers are turned into text later, in OnShowWindow.
bool CArrangeBoxesDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    // The messages of the exchange in the language of the moment: the owner sets it when it
    // opens, after this dialog was made.
    SetDdxProfile(ui::DdxProfile::AddOn());
    // The exchange carries the tick or choice of these buttons, not their captions, so the
    // captions are set one by one.
    SetCaption(m_textCaption);
    SetItemText(kOneDirection, m_textOneDirection);
    SetItemText(kAllowLengthBelowWidth, m_textAllowLengthBelowWidth);
    SetItemText(kChoosePack, m_textChoosePack);
    SetItemText(kGiveCount, m_textGiveCount);
    if (!cancelCaption_.empty()) SetItemText(kCancel, cancelCaption_);
    std::array<std::string, kPackSizeEntries> sizes;
    for (int i = 0; i < kPackSizeEntries; ++i) sizes[i] = m_textSize[i];
    std::array<std::string, 6> boards;
    for (int i = 0; i < 6; ++i) boards[i] = m_textFlute[i];
    // The size table every time; the type and board tables the first time only.
    FillTables(sizes, boards);
    // Filling only an empty list keeps a repeated initialisation from adding the entries twice.
    // The names come from the state's tables, so FillTables has to run first.
    if (GetCount(kSize) == 0)
        for (int i = 0; i < kPackSizeEntries; ++i) AddString(kSize, m_sizeNames[i]);
    SelectSizeEntry();
    if (GetCount(kType) == 0) {
        for (int i = 0; i < m_typeCount; ++i) AddString(kType, m_typeNames[i]);
        SelectTypeEntry();
    }
    if (GetCount(kFlute) == 0) {
        for (int i = 0; i < m_fluteCount; ++i) AddString(kFlute, m_fluteNames[i]);
        SelectFluteEntry();
    }
    // The window's width decides the drawing area; the client width stands in for it, as the
    // frame's width is the toolkit's.
    SetDrawAreaFromWindowWidth(ClientSize().cx);
    SetControlImage(kSwapLW, kSwapArrowShort);
    SetControlImage(kSwapWH, kSwapArrowShort);
    SetControlImage(kSwapLH, kSwapArrowLong);
    // Selected again outside the guards above, so that the type and board are also set when their
    // lists were already full.
    SelectTypeEntry();
    SelectFluteEntry();
    UpdateData(false);
    return true;
}

// Brings the controls in line with the numbers the state holds when the window appears, then
// computes. The texts are rebuilt from the numbers because the exchange knows only the texts.
void CArrangeBoxesDlg::OnShowWindow(bool show) {
    // Hiding at the end of a run computes nothing: the owner has read the results by then,
    // and a bad field must not bring up a message as the window goes.
    if (!show) return;
    m_boxLText = Format("%.2f", m_boxL);
    m_boxWText = Format("%.2f", m_boxW);
    m_boxHText = Format("%.2f", m_boxH);
    m_gapLText = Format("%.2f", m_gapL);
    m_gapWText = Format("%.2f", m_gapW);
    m_gapHText = Format("%.2f", m_gapH);
    // The selected names are not exchanged, so they are fetched by index here; InputsComplete
    // relies on m_sizeText being filled when a carton is chosen.
    m_typeText = GetLBText(kType, m_typeIndex);
    m_fluteText = GetLBText(kFlute, m_fluteIndex);
    m_sizeText = GetLBText(kSize, m_sizeIndex);
    // Must come before the click handlers below: they begin by reading the controls, and would
    // otherwise replace the new texts with the old contents.
    UpdateData(false);
    // Runs the same steps as a click on the active radio button, so the open and closed fields
    // match the mode. With neither mode set, both calls are skipped.
    if (m_inputMode == 0) OnClickedChoosePack();
    if (m_inputMode == 1) OnClickedGiveCount();
    UpdateData(false);
    Recalculate();
}

// Selecting a pen or brush returns the one in use before; both are put back at the end, so the
// canvas leaves with the tools it came with.
void PaintFace(gfx::Canvas& picture, const CPolygon& face, const platform::IPoint (&corners)[4]) {
    const gfx::Pen oldPen =
        picture.SelectPen(gfx::Pen{gfx::PenStyle::InsideFrame, 1, face.lineColor});
    const gfx::Brush oldBrush =
        picture.SelectBrush(gfx::Brush{gfx::Brush::Kind::Solid, face.fillColor});
    picture.Polygon(corners);
    picture.SelectPen(oldPen);
    picture.SelectBrush(oldBrush);
}

// Draws the faces into an off-screen image the size of the drawing area and copies it to the
// window in one step. The edges of the area are inclusive, hence the + 1: left 10 and right 109
// make 100 pixels.
void CArrangeBoxesDlg::OnPaint(gfx::Canvas& canvas) {
    const int cx = m_drawRight - m_drawLeft + 1;
    const int cy = m_drawBottom - m_drawTop + 1;
    // The scale below uses cx - 2 and cy - 2, which must stay above zero.
    if (cx <= 2 || cy <= 2) return;
    gfx::ImageCanvas picture(cx, cy, SurfaceColor());
    const PalletFaces& f = m_faces;
    const double spanX = f.maxX - f.minX;
    const double spanY = f.maxY - f.minY;
    // A picture without width or height has no scale: the area stays empty.
    if (!f.empty() && spanX > 0.0 && spanY > 0.0) {
        // The smaller of the two ratios fits the whole picture without distorting it. For an area
        // of 402 by 202 and spans of 1000 by 1000, that is min(200 / 1000, 400 / 1000) = 0.2.
        const double s = std::min((cy - 2) / spanY, (cx - 2) / spanX);
        // The offsets centre the picture. With the figures above and minima of 0, ox = 201 - 500 *
        // 0.2 = 101, so x runs from pixel 101 to 301, and oy = (202 - 200) * 0.5 = 1.
        const double ox = cx / 2 - (f.minX + f.maxX) * 0.5 * s;
        const double oy = (cy - s * spanY) * 0.5 - f.minY * s;
        // Faces are filled solid, so a later one covers an earlier one where they overlap: the
        // order ForEach gives them in decides what is seen.
        f.ForEach([&](const CPolygon& face) {
            platform::IPoint pts[4];
            // Model y grows upwards and pixel y downwards, so y is taken from the last row: with
            // the figures above, y = 0 lands on row 201 - 1 = 200 and y = 1000 on row 201 - 201 =
            // 0.
            for (int i = 0; i < 4; ++i)
                pts[i] = {static_cast<int>(s * face.corners[i].x + ox),
                          (cy - 1) - static_cast<int>(s * face.corners[i].y + oy)};
            PaintFace(picture, face, pts);
        });
    }
    canvas.Blit({m_drawLeft, m_drawTop, m_drawLeft + cx, m_drawTop + cy}, picture, {0, 0});
}

// Reads all the controls, then parses the one text. The argument must be a member listed in
// DoDataExchange, because the read refreshes it through that member before it is parsed. The
// controls are written again only when the parser asks for it.
double CArrangeBoxesDlg::ParseNumberField(std::string& text) {
    UpdateData(true);
    const ParsedField parsed = ParseNumericText(text, 2);
    if (parsed.writeBack) UpdateData(false);
    return parsed.value;
}

// Tells whether there is enough to compute from: three positive box sizes and at least one layer,
// plus both counts in mode 1 or a selected carton name otherwise. Gaps don't count, as zero is a
// valid gap.
bool CArrangeBoxesDlg::InputsComplete() const {
    const bool box = m_boxL > 0.0 && m_boxW > 0.0 && m_boxH > 0.0 && m_layerCount != 0;
    if (m_inputMode == 1) return box && m_countL > 0 && m_countW > 0;
    return box && !m_sizeText.empty();
}

// Stores the parsed size before recomputing, since the calculations work from the number. While
// other fields are still empty or zero the full calculation is skipped without a message, so the
// user can fill the form in any order.
void CArrangeBoxesDlg::OnKillfocusBox(double& value, std::string& text, bool height) {
    value = ParseNumberField(text);
    if (height) RecalculateHeights();
    if (InputsComplete()) Recalculate();
}

// Handled like a new box height, as the layer count bears on the heights too; there is no text to
// parse, because the count is exchanged as an integer.
void CArrangeBoxesDlg::OnKillfocusLayerCount() {
    RecalculateHeights();
    if (InputsComplete()) Recalculate();
}

// Caps the gap at the limit and shows the capped value. With a limit of 97, a typed 120 becomes
// 97.00 while 12.5 stays. A carton whose inner size is still 0 has a limit of 0, so a positive gap
// falls back to 0.00.
void CArrangeBoxesDlg::OnKillfocusGap(double& value, std::string& text, std::uint32_t limit) {
    value = ParseNumberField(text);
    if (!(value < limit)) {
        value = limit;
        text = Format("%.2f", value);
        UpdateData(false);
    }
    Recalculate();
}

void CArrangeBoxesDlg::OnSelchangeType() {
    UpdateData(true);
    m_typeText = GetLBText(kType, m_typeIndex);
    // The check covers an empty selection (a negative index) and positions past the filled part of
    // the tables; in either case the previous factors stay in force.
    if (m_typeIndex >= 0 && m_typeIndex < m_typeCount) {
        m_factorL = m_typeFactorL[static_cast<std::size_t>(m_typeIndex)];
        m_factorW = m_typeFactorW[static_cast<std::size_t>(m_typeIndex)];
        m_factorH = m_typeFactorH[static_cast<std::size_t>(m_typeIndex)];
    }
    // With a chosen carton the change goes through OnSelchangeSize, which first checks for zero
    // sizes and replaces the optimal entry; with given counts there is no selected carton to look
    // at.
    if (m_inputMode == 0)
        OnSelchangeSize();
    else
        Recalculate();
}

void CArrangeBoxesDlg::OnSelchangeFlute() {
    UpdateData(true);
    m_fluteText = GetLBText(kFlute, m_fluteIndex);
    // The thickness has to follow the new board before either path below computes with it.
    UpdateThicknessFromFlute();
    if (m_inputMode == 0)
        OnSelchangeSize();
    else
        Recalculate();
}

// Takes the selected carton and recalculates. When a box size or the layer count is zero it shows
// the error and returns, leaving the earlier results in place although the new selection is
// already stored. The sizes tested are the parsed numbers, not the texts just read.
void CArrangeBoxesDlg::OnSelchangeSize() {
    UpdateData(true);
    m_sizeText = GetLBText(kSize, m_sizeIndex);
    if (m_boxL == 0.0 || m_boxW == 0.0 || m_boxH == 0.0 || m_layerCount == 0) {
        ui::CurrentHost().ShowMessage({this, m_textErrorZero, ui::Caption::Of(m_textErrorCaption),
                                       ui::Buttons::Ok, ui::Icon::None});
        return;
    }
    if (m_inputMode == 0 && IsOptimalCarton(m_sizeText)) {
        m_sizeIndex = kOptimalSizeStandIn;
        m_sizeText = GetLBText(kSize, m_sizeIndex);
        UpdateData(false);
    }
    Recalculate();
    UpdateData(false);
}

// The switch affects how boxes fill a chosen carton, and SetModeControls enables it only outside
// mode 1, so the size path with its checks is reused.
void CArrangeBoxesDlg::OnClickedOneDirection() {
    UpdateData(true);
    OnSelchangeSize();
}

// Opens the inputs of the current mode and closes those of the other: counts and the
// length-below-width switch in mode 1, carton size and the one-direction switch otherwise.
void CArrangeBoxesDlg::SetModeControls() {
    const bool counts = m_inputMode == 1;
    SetReadOnly(kCountLength, !counts);
    SetReadOnly(kCountWidth, !counts);
    EnableControl(kSize, !counts);
    EnableControl(kOneDirection, !counts);
    EnableControl(kAllowLengthBelowWidth, counts);
}

// Serves both radio buttons: the read fetches the new mode, so the steps don't depend on which one
// was clicked. The switch about to be disabled is set to a fixed value, off for length below width
// in mode 0 and on for one direction in mode 1, so an old tick can't act unseen.
void CArrangeBoxesDlg::OnClickedChoosePack() {
    UpdateData(true);
    if (m_inputMode == 0) m_allowLengthBelowWidth = 0;
    if (m_inputMode == 1) m_oneDirection = 1;
    SetModeControls();
    // Written before the calculation, so that a read of the controls finds the forced switch
    // values and not the previous ticks.
    UpdateData(false);
    Recalculate();
}

void CArrangeBoxesDlg::OnClickedGiveCount() {
    OnClickedChoosePack();
}

// Exchanges two box sizes, for example 300 and 200, and rebuilds both texts from the numbers. The
// read comes first because the write that follows refreshes all the exchanged controls and would
// otherwise undo entries not yet taken over. What is swapped are the numbers last parsed when a
// field lost the focus.
void CArrangeBoxesDlg::OnClickedSwap(double& a, std::string& aText, double& b, std::string& bText) {
    UpdateData(true);
    std::swap(a, b);
    aText = Format("%.2f", a);
    bText = Format("%.2f", b);
    UpdateData(false);
    Recalculate();
}

}  // namespace corvesta
