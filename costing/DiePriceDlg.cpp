/*
 * Works out die prices and sheet costs from knife lengths, areas and two unit prices, and shows
 * them as thirty read-only texts. One table of rows ties the parts together: the template builder,
 * the labels, the data exchange and the lookup of a result all walk it, in step with the array of
 * texts. The owner sets the public values; showing the window then formats both prices,
 * recalculates and writes the controls, and leaving a price field does the same after reading
 * them. Recalculation touches members only, not controls.
 */
#include "costing/DiePriceDlg.h"

#include <algorithm>

#include "costing/ExchangeRates.h"
#include "doc/Colours.h"
#include "platform/ui/DataExchange.h"

namespace costing {

namespace res = platform::res;
namespace ui = platform::ui;
namespace st = platform::res::style;
using K = res::ControlKind;

namespace {

// Result controls in the order of `results_`, with their labels (English, Polish).
struct Row {
    // A label of -1 marks a percentage field, which has no label control and empty texts.
    int id, label;
    const char* en;
    const char* pl;
};
// Position matters here: results_[i] and the i-th text in Recalculate belong to row i, so a row
// added or moved here must be added or moved there, and the counts of 30 changed with it. A
// percentage row has to come straight after its knife area row, because the layout puts it on the
// line of the row before.
constexpr Row kRows[30] = {
    {1048, 1254, "Knives length - (bottom layout) [m]:", "Długość noży - (dno layout) [m]:"},
    {1050, 1255, "Die cut price (bottom 1 sample):", "Cena wykrojnika (dno 1 użytek) [zł]:"},
    {1052, 1256, "Die cut price (bottom layout):", "Cena wykrojnika (dno layout) [zł]:"},
    {1049, 1257, "Knives length - (lid layout) [m]:", "Długość noży - (wieko layout) [m]:"},
    {1051, 1258, "Die cut price (lid 1 sample):", "Cena wykrojnika (wieko 1 użytek) [zł]:"},
    {1053, 1259, "Die cut price (lid layout):", "Cena wykrojnika (wieko layout) [zł]:"},
    {1054, 1260,
     "Knives length - (bottom+lid layout) [m]:", "Długość noży - (dno+wieko layout) [m]:"},
    {1055, 1261, "Die cut price (bottom+lid layout):", "Cena wykrojnika (dno+wieko layout) [zł]:"},
    {1056, 1262,
     "Knives length - (any samples) [m]:", "Długość noży - (layout dowolne wzory) [m]:"},
    {1057, 1263, "Die cut price (any samples):", "Cena wykrojnika (layout dowolne wzory) [zł]:"},
    {1058, 1265, "Knives area (bottom 1 sample) [m2]:", "Obszar noży (dno 1 użytek) [m2]:"},
    {1059, 1266, "Cost of material (bottom 1 sample):", "Koszt materiału (dno 1 użytek) [zł]:"},
    {1060, 1267, "Knives area (bottom layout) [m2]:", "Obszar noży (dno layout) [m2]:"},
    {1068, -1, "", ""},
    {1061, 1269, "Sheet area (bottom layout) [m2]:", "Powierzchnia arkusza (dno layout) [m2]:"},
    {1062, 1270,
     "The cost of sheet (bottom layout):", "Koszt arkusza materiału (dno layout) [zł]:"},
    {1063, 1268, "Knives area (lid 1 sample) [m2]:", "Obszar noży (wieko 1 użytek) [m2]:"},
    {1064, 1271, "Cost of material (lid 1 sample):", "Koszt materiału (wieko 1 użytek) [zł]:"},
    {1065, 1272, "Knives area (lid layout) [m2]:", "Obszar noży (wieko layout) [m2]:"},
    {1069, -1, "", ""},
    {1066, 1273, "Sheet area (lid layout) [m2]:", "Powierzchnia arkusza (wieko layout) [m2]:"},
    {1067, 1274, "The cost of sheet (lid layout):", "Koszt arkusza materiału (wieko layout) [zł]:"},
    {1070, 1275, "Knives area (bottom+lid layout) [m2]:", "Obszar noży (dno+wieko layout) [m2]:"},
    {1073, -1, "", ""},
    {1071, 1276,
     "Sheet area (bottom+lid layout) [m2]:", "Powierzchnia arkusza (dno+wieko layout) [m2]:"},
    {1072, 1277,
     "The cost of sheet (bottom+lid layout):", "Koszt arkusza materiału (dno+wieko layout) [zł]:"},
    {1074, 1278, "Knives area (any samples) [m2]:", "Obszar noży (layout dowolne użytki) [m2]:"},
    {1077, -1, "", ""},
    {1075, 1279,
     "Sheet area (any samples) [m2]:", "Powierzchnia arkusza (layout dowolne użytki) [m2]:"},
    {1076, 1280,
     "The cost of sheet (any samples):", "Koszt arkusza materiału (layout dowolne użytki) [zł]:"},
};

// Built on the first call and kept until the program ends, so the reference stays valid for later
// dialogs too.
const res::DialogTemplate& DiePriceTemplate() {
    static const res::DialogTemplate t = [] {
        res::DialogTemplate d;
        d.id = CDiePriceDlg::kTemplateId;
        d.caption = "Oblicz cenę wykrojnika i arkusza";
        d.fontFace = "Tahoma";
        d.cx = 619;
        d.cy = 400;
        d.controls.push_back(res::Control(1253, K::Static, "", 4, 8, 188, 8, st::AlignRight));
        d.controls.push_back(res::Control(CDiePriceDlg::kKnifePrice, K::Edit, "", 196, 6, 64, 12,
                                          st::TabStop | st::AutoHScroll));
        d.controls.push_back(res::Control(1264, K::Static, "", 310, 8, 188, 8, st::AlignRight));
        d.controls.push_back(res::Control(CDiePriceDlg::kMaterialPrice, K::Edit, "", 502, 6, 64, 12,
                                          st::TabStop | st::AutoHScroll));
        int left = 0, right = 0;
        for (const Row& r : kRows) {
            // Ids up to 1057, the lengths and die prices, fill the left column and higher ids the
            // right one. Each column counts its own lines, so the third labelled row on the right
            // sits at 26 + 12 * 2 = 50.
            const bool die = r.id <= 1057;
            const bool share = r.label < 0;
            int& n = die ? left : right;
            const int x = die ? 4 : 310;
            const int y = 26 + 12 * n;
            // By now n counts the row before, so y - 12 is that row's line: after the third row on
            // the right y is 62 and the percentage lands at 50, beside its area. Leaving n alone
            // keeps it from using up a line.
            if (share) {
                d.controls.push_back(res::Control(r.id, K::Edit, "", x + 260, y - 12, 44, 11,
                                                  st::ReadOnly | st::AlignRight));
                continue;
            }
            d.controls.push_back(
                res::Control(r.label, K::Static, "", x, y + 1, 188, 8, st::AlignRight));
            d.controls.push_back(
                res::Control(r.id, K::Edit, "", x + 192, y, 64, 11, st::ReadOnly | st::AlignRight));
            ++n;
        }
        d.controls.push_back(
            res::Control(1, K::Button, "OK", 480, 380, 64, 13, st::TabStop | st::DefaultButton));
        d.controls.push_back(res::Control(2, K::Button, "Anuluj", 550, 380, 64, 13, st::TabStop));
        return d;
    }();
    return t;
}

// A sheet area of zero gives 0 percent instead of a division by zero. A knife area of 0.45 on a
// sheet of 0.6 gives 75.
std::string Percent(double knifeArea, double sheetArea, const std::string& ofSheet) {
    const double c = sheetArea != 0.0 ? knifeArea * 100.0 / sheetArea : 0.0;
    return doc::FormatNumber(c, 2) + "% " + ofSheet;
}

}  // namespace

// Both price fields share one handler, which learns from the id which of them was left.
CDiePriceDlg::CDiePriceDlg() : Dialog(DiePriceTemplate()) {
    On(kKnifePrice, ui::Notify::KillFocus, [this] { OnLeavePrice(kKnifePrice); });
    On(kMaterialPrice, ui::Notify::KillFocus, [this] { OnLeavePrice(kMaterialPrice); });
}

// Finds the row by control id and returns the text of the last Recalculate. An id outside the
// table, such as that of a price field, gives an empty string.
std::string CDiePriceDlg::ResultText(int id) const {
    for (std::size_t i = 0; i < 30; ++i)
        if (kRows[i].id == id) return results_[i];
    return {};
}

// Lengths, areas, counts and prices are inputs; the layout lengths and single die prices are
// rewritten from them on each call, so setting those from outside has no lasting effect.
void CDiePriceDlg::Recalculate() {
    const double P = m_dKnifePrice, M = m_dMaterialPrice;
    const double Lb = m_dBottomLength, Ll = m_dLidLength;
    m_dBottomLayoutLength = m_nBottomSamples * Lb;
    m_dLidLayoutLength = m_nLidSamples * Ll;
    m_dBothLayoutLength = m_nPairs * (Lb + Ll);
    // With 4 samples of 2.5 m at a knife price of 100, the layout length is 10 m, one die costs
    // 250 and the layout 1000. The layout prices are kept as text only.
    m_dBottomDiePrice = Lb * P;
    m_dLidDiePrice = Ll * P;
    m_dAnyDiePrice = m_dAnyLength * P;
    auto F = [](double v, int d) { return doc::FormatNumber(v, d); };
    // Must stay in the order of kRows. Amounts are multiplied before formatting, so a layout price
    // is not a multiple of an already rounded single price.
    const std::string texts[30] = {
        F(m_dBottomLayoutLength, 2),
        F(m_dBottomDiePrice, 2),
        F(m_nBottomSamples * (Lb * P), 2),
        F(m_dLidLayoutLength, 2),
        F(m_dLidDiePrice, 2),
        F(m_nLidSamples * (Ll * P), 2),
        F(m_dBothLayoutLength, 2),
        F((Lb * P + Ll * P) * m_nPairs, 2),
        F(m_dAnyLength, 2),
        F(m_dAnyDiePrice, 2),
        F(m_dBottomKnifeArea, 3),
        F(m_dBottomKnifeArea * M, 2),
        F(m_dBottomLayoutKnifeArea, 3),
        Percent(m_dBottomLayoutKnifeArea, m_dBottomSheetArea, m_strOfSheet),
        F(m_dBottomSheetArea, 3),
        F(m_dBottomSheetArea * M, 2),
        F(m_dLidKnifeArea, 3),
        F(m_dLidKnifeArea * M, 2),
        F(m_dLidLayoutKnifeArea, 3),
        Percent(m_dLidLayoutKnifeArea, m_dLidSheetArea, m_strOfSheet),
        F(m_dLidSheetArea, 3),
        F(m_dLidSheetArea * M, 2),
        F(m_dBothKnifeArea, 3),
        Percent(m_dBothKnifeArea, m_dBothSheetArea, m_strOfSheet),
        F(m_dBothSheetArea, 3),
        F(m_dBothSheetArea * M, 2),
        F(m_dAnyKnifeArea, 3),
        Percent(m_dAnyKnifeArea, m_dAnySheetArea, m_strOfSheet),
        F(m_dAnySheetArea, 3),
        F(m_dAnySheetArea * M, 2),
    };
    std::copy(std::begin(texts), std::end(texts), std::begin(results_));
}

bool CDiePriceDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    // Language 1 is Polish; any other value gives English.
    const bool pl = m_language == 1;
    SetCaption(pl ? "Oblicz cenę wykrojnika i arkusza" : "Calculate die cut price and sheet price");
    SetItemText(1253, pl ? "Cena 1mb noża:" : "1m knife price:");
    SetItemText(1264, pl ? "Cena 1m2 materiału:" : "1m2 material price:");
    for (const Row& r : kRows)
        if (r.label >= 0) SetItemText(r.label, pl ? r.pl : r.en);
    return true;
}

// The numbers are filled in here and not in OnInitDialog, so values the owner changes between two
// showings appear the next time.
void CDiePriceDlg::OnShowWindow(bool show) {
    if (!show) return;
    // Clears the measured lengths and areas but keeps prices and sample counts. The die prices
    // need no clearing, as Recalculate derives them from the lengths.
    if (m_bReset) {
        m_dBottomLength = m_dLidLength = m_dAnyLength = 0;
        m_dBottomLayoutLength = m_dLidLayoutLength = m_dBothLayoutLength = 0;
        m_dBottomKnifeArea = m_dBottomLayoutKnifeArea = m_dBottomSheetArea = 0;
        m_dLidKnifeArea = m_dLidLayoutKnifeArea = m_dLidSheetArea = 0;
        m_dBothKnifeArea = m_dBothSheetArea = m_dAnyKnifeArea = m_dAnySheetArea = 0;
    }
    knifeText_ = doc::FormatNumber(m_dKnifePrice, 2);
    materialText_ = doc::FormatNumber(m_dMaterialPrice, 2);
    Recalculate();
    UpdateData(false);
}

// The typed text is read first, then parsed and put back in the two-decimal form. Only the field
// that was left is parsed, so the other price keeps its value.
void CDiePriceDlg::OnLeavePrice(int id) {
    UpdateData(true);
    std::string& text = id == kKnifePrice ? knifeText_ : materialText_;
    double& value = id == kKnifePrice ? m_dKnifePrice : m_dMaterialPrice;
    value = ParseNumber(text);
    text = doc::FormatNumber(value, 2);
    Recalculate();
    UpdateData(false);
}

// Only texts are exchanged. The numeric prices change in OnLeavePrice, so a price still being
// typed does not count yet.
void CDiePriceDlg::DoDataExchange(ui::DataExchange& dx) {
    dx.Text(kKnifePrice, knifeText_);
    dx.Text(kMaterialPrice, materialText_);
    for (std::size_t i = 0; i < 30; ++i) dx.Text(kRows[i].id, results_[i]);
}

}  // namespace costing
