#include "view/ProjectDataDlg.h"

#include <limits>
#include <optional>
#include <string_view>

#include "platform/text/Numbers.h"

namespace view {

namespace res = platform::res;
using platform::ui::Notify;

namespace {

constexpr auto Ctl = [](auto&&... a) { return res::Control(std::forward<decltype(a)>(a)...); };

const int kLabelIds[12] = {1355, 1357, 1363, 1359, 1332, 1681, 1682, 1643, 1644, 1645, 1650, 1651};

res::DialogTemplate MakeTemplate() {
    using K = res::ControlKind;
    namespace st = res::style;
    const unsigned edit = st::TabStop | st::AutoHScroll;
    res::DialogTemplate d;
    d.id = CProjectDataDlg::kTemplateId;
    d.caption = "Dane projektu";
    d.cx = 420;
    d.cy = 290;
    auto add = [&](int id, K kind, std::string text, int x, int y, int cx, int cy, unsigned style,
                   int limit = 0) {
        d.controls.push_back(Ctl(id, kind, std::move(text), x, y, cx, cy, style, limit));
        return &d.controls.back();
    };
    // Left column: project data.
    const int lx = 8, ex = 90, ew = 110;
    int y = 8;
    add(1355, K::Static, "Klient:", lx, y + 2, 80, 8, 0);
    add(CProjectDataDlg::kCustomer, K::Edit, "", ex, y, ew, 12, edit, 50);
    y += 16;
    add(1357, K::Static, "Nazwa projektu:", lx, y + 2, 80, 8, 0);
    add(CProjectDataDlg::kProjectName, K::Edit, "", ex, y, ew, 12, edit, 50);
    y += 16;
    add(1363, K::Static, "Nazwa pliku:", lx, y + 2, 80, 8, 0);
    add(CProjectDataDlg::kFileName, K::Edit, "", ex, y, ew, 12, edit | st::ReadOnly);
    y += 16;
    add(1359, K::Static, "Opis:", lx, y + 2, 80, 8, 0);
    add(CProjectDataDlg::kDescription, K::Edit, "", ex, y, ew, 36,
        st::TabStop | st::Multiline | st::WantReturn | st::VScroll, 512);
    y += 42;
    add(1332, K::Static, "Typ pudełka:", lx, y + 2, 80, 8, 0);
    add(CProjectDataDlg::kBoxType, K::Edit, "", ex, y, ew, 12, edit, 256);
    y += 16;
    add(1681, K::Static, "Materiał (fala):", lx, y + 2, 80, 8, 0);
    auto* flute = add(CProjectDataDlg::kFlute, K::ComboBox, "", ex, y, 50, 80,
                      st::TabStop | st::DropDownList);
    flute->items = {"F", "E", "B", "C", "EB", "BC"};
    y += 16;
    add(CProjectDataDlg::kCorrugated, K::CheckBox, "Tektura falista", ex, y, ew, 10,
        st::TabStop | st::Auto);
    y += 14;
    add(1682, K::Static, "Grubość materiału:", lx, y + 2, 80, 8, 0);
    add(CProjectDataDlg::kThickness, K::Edit, "", ex, y, 50, 12, edit);
    y += 16;
    const int sizeLabels[3] = {1643, 1644, 1645};
    const int sizeEdits[3] = {CProjectDataDlg::kLength, CProjectDataDlg::kWidth,
                              CProjectDataDlg::kHeight};
    const char* sizeTexts[3] = {"Długość (L):", "Szerokość (W):", "Wysokość (H):"};
    for (int i = 0; i < 3; ++i, y += 16) {
        add(sizeLabels[i], K::Static, sizeTexts[i], lx, y + 2, 80, 8, 0);
        add(sizeEdits[i], K::Edit, "", ex, y, 50, 12, edit);
    }
    add(1650, K::Static, "Maszyna:", lx, y + 2, 80, 8, 0);
    add(CProjectDataDlg::kMachine, K::Edit, "", ex, y, ew, 12, edit);
    y += 16;
    add(1651, K::Static, "Użytkownik:", lx, y + 2, 80, 8, 0);
    add(CProjectDataDlg::kUser, K::Edit, "", ex, y, ew, 12, edit);
    // Right column: the two transport folds.
    auto fold = [&](int top, int group, int glued, int pointsLabel, int points,
                    const int(&edits)[3], const int(&labels)[3], const char* caption) {
        add(group, K::GroupBox, caption, 212, top, 200, 100, 0);
        add(glued, K::CheckBox, "Opakowanie klejone", 220, top + 12, 120, 10,
            st::TabStop | st::Auto);
        add(pointsLabel, K::Static, "Punkty klejenia:", 220, top + 28, 90, 8, 0);
        add(points, K::Edit, "", 320, top + 26, 40, 12, edit);
        const char* texts[3] = {"Długość:", "Szerokość:", "Wysokość/Grubość:"};
        for (int i = 0; i < 3; ++i) {
            add(edits[i], K::Edit, "", 220, top + 42 + i * 16, 50, 12, edit);
            add(labels[i], K::Static, texts[i], 276, top + 44 + i * 16, 120, 8, 0);
        }
    };
    fold(8, CProjectDataDlg::kBottomGroup, CProjectDataDlg::kBottomGlued, 1657,
         CProjectDataDlg::kBottomGluePoints,
         {CProjectDataDlg::kBottomLength, CProjectDataDlg::kBottomWidth,
          CProjectDataDlg::kBottomHeight},
         {1654, 1655, 1656}, "Opakowanie złożone do transportu - Dno");
    fold(116, CProjectDataDlg::kLidGroup, CProjectDataDlg::kLidGlued, 1664,
         CProjectDataDlg::kLidGluePoints,
         {CProjectDataDlg::kLidLength, CProjectDataDlg::kLidWidth, CProjectDataDlg::kLidHeight},
         {1661, 1662, 1663}, "Opakowanie złożone do transportu - Wieko");
    // The box's compression strength as the grades table gives it (shown, never edited).
    add(CProjectDataDlg::kStrength, K::Static, "", 212, 222, 200, 40, 0);
    add(1, K::Button, "OK", 300, 268, 50, 14, st::DefaultButton | st::TabStop);
    add(2, K::Button, "Anuluj", 362, 268, 50, 14, st::TabStop);
    return d;
}

const res::DialogTemplate& ProjectTemplate() {
    static const res::DialogTemplate t = MakeTemplate();
    return t;
}

bool Contains(std::string_view s, std::string_view what) {
    return s.find(what) != std::string_view::npos;
}

}  // namespace

std::string CProjectDataDlg::NumberText(double value) {
    return platform::text::FormatDecimalComma(value, 2);
}

CProjectDataDlg::CProjectDataDlg() : Dialog(ProjectTemplate()) {
    On(kBoxType, Notify::KillFocus, [this] { Handle(&CProjectDataDlg::BoxTypeRule); });
    On(kCorrugated, Notify::Click, [this] { Handle(&CProjectDataDlg::CorrugatedRule); });
    On(kFlute, Notify::SelChange, [this] { Handle(&CProjectDataDlg::OnFluteSelected); });
    On(kThickness, Notify::KillFocus, [this] { Handle(&CProjectDataDlg::OnThicknessEdited); });
    struct Size {
        int id;
        std::string* text;
        double* value;
    };
    const Size sizes[] = {
        {kLength, &m_lengthText, &m_length},
        {kWidth, &m_widthText, &m_width},
        {kHeight, &m_heightText, &m_height},
        {kBottomLength, &m_bottomSizeTexts[0], &m_bottomLength},
        {kBottomWidth, &m_bottomSizeTexts[1], &m_bottomWidth},
        {kBottomHeight, &m_bottomSizeTexts[2], &m_bottomHeight},
        {kLidLength, &m_lidSizeTexts[0], &m_lidLength},
        {kLidWidth, &m_lidSizeTexts[1], &m_lidWidth},
        {kLidHeight, &m_lidSizeTexts[2], &m_lidHeight},
    };
    for (const Size& s : sizes) {
        On(s.id, Notify::KillFocus, [this, s] {
            if (!UpdateData(true)) return;
            OnSizeEdited(*s.text, *s.value);
            UpdateData(false);
        });
    }
    On(kBottomGlued, Notify::Click, [this] {
        if (!UpdateData(true)) return;
        OnGluedClicked(m_bottomGlued, m_bottomGluePoints, kBottomGluePoints);
        UpdateData(false);
    });
    On(kLidGlued, Notify::Click, [this] {
        if (!UpdateData(true)) return;
        OnGluedClicked(m_lidGlued, m_lidGluePoints, kLidGluePoints);
        UpdateData(false);
    });
    On(kBottomGluePoints, Notify::KillFocus, [this] {
        if (!UpdateData(true)) return;
        OnGluePointsEdited(m_bottomGlued, m_bottomGluePoints);
        UpdateData(false);
    });
    On(kLidGluePoints, Notify::KillFocus, [this] {
        if (!UpdateData(true)) return;
        OnGluePointsEdited(m_lidGlued, m_lidGluePoints);
        UpdateData(false);
    });
}

void CProjectDataDlg::DoDataExchange(platform::ui::DataExchange& dx) {
    dx.Text(kCustomer, m_customer);
    dx.MaxChars(kCustomer, m_customer, 50);
    dx.Text(kStrength, m_strengthText);
    dx.Text(kProjectName, m_projectName);
    dx.MaxChars(kProjectName, m_projectName, 50);
    dx.Text(kFileName, m_fileName);
    dx.Text(kDescription, m_description);
    dx.MaxChars(kDescription, m_description, 512);
    dx.Text(kBoxType, m_boxType);
    dx.MaxChars(kBoxType, m_boxType, 256);
    dx.ComboText(kFlute, m_flute);
    dx.Check(kCorrugated, m_corrugated);
    dx.Text(kThickness, m_thicknessText);
    dx.Text(kLength, m_lengthText);
    dx.Text(kWidth, m_widthText);
    dx.Text(kHeight, m_heightText);
    dx.Text(kMachine, m_machine);
    dx.Text(kUser, m_user);
    for (int i = 0; i < 12; ++i) dx.Text(kLabelIds[i], m_labels[i]);
    dx.Check(kBottomGlued, m_bottomGlued);
    dx.UInt(kBottomGluePoints, m_bottomGluePoints);
    dx.Text(1657, m_bottomGluePointsLabel);
    const int bottomEdits[3] = {kBottomLength, kBottomWidth, kBottomHeight};
    const int bottomLabels[3] = {1654, 1655, 1656};
    for (int i = 0; i < 3; ++i) {
        dx.Text(bottomEdits[i], m_bottomSizeTexts[i]);
        dx.Text(bottomLabels[i], m_bottomSizeLabels[i]);
    }
    dx.Check(kLidGlued, m_lidGlued);
    dx.UInt(kLidGluePoints, m_lidGluePoints);
    dx.Text(1664, m_lidGluePointsLabel);
    const int lidEdits[3] = {kLidLength, kLidWidth, kLidHeight};
    const int lidLabels[3] = {1661, 1662, 1663};
    for (int i = 0; i < 3; ++i) {
        dx.Text(lidEdits[i], m_lidSizeTexts[i]);
        dx.Text(lidLabels[i], m_lidSizeLabels[i]);
    }
}

bool CProjectDataDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    UpdateData(true);
    SetCaption(m_caption);
    SetItemText(kCorrugated, m_corrugatedText);
    SetItemText(kBottomGroup, m_bottomGroupText);
    SetItemText(kLidGroup, m_lidGroupText);
    SetItemText(kBottomGlued, m_bottomGluedText);
    SetItemText(kLidGlued, m_lidGluedText);
    SetItemText(2, m_cancelText);
    UpdateData(false);
    BoxTypeRule();
    CorrugatedRule();
    UpdateData(false);
    return true;
}

void CProjectDataDlg::Handle(void (CProjectDataDlg::*rule)()) {
    if (!UpdateData(true)) return;
    (this->*rule)();
    UpdateData(false);
}

void CProjectDataDlg::BoxTypeRule() {
    if (Contains(m_boxType, "ECMA ") || Contains(m_boxType, "FOLDING ")) {
        EnableControl(kFlute, false);
        m_corrugated = 0;
    }
    if (Contains(m_boxType, "FEFCO ") || Contains(m_boxType, "FLUTE ")) {
        EnableControl(kFlute, true);
        m_corrugated = 1;
    }
}

void CProjectDataDlg::CorrugatedRule() {
    EnableControl(kFlute, m_corrugated != 0);
}

void CProjectDataDlg::OnFluteSelected() {
    static const struct {
        const char* code;
        float thickness;
        const char* text;
    } kFlutes[] = {{"F", 1.0f, "1.00"}, {"E", 2.0f, "2.00"},  {"B", 3.0f, "3.00"},
                   {"C", 4.0f, "4.00"}, {"EB", 5.0f, "5.00"}, {"BC", 7.0f, "7.00"}};
    for (const auto& f : kFlutes) {
        if (m_flute == f.code) {
            m_thickness = f.thickness;
            m_thicknessText = f.text;
            return;
        }
    }
}

void CProjectDataDlg::OnThicknessEdited() {
    // A thickness of 0, or one too large for the stored float, is refused: the previous one
    // is shown again.
    const std::optional<double> v = platform::text::ParseLenientNumber(m_thicknessText);
    if (v && *v > 0 && *v <= std::numeric_limits<float>::max())
        m_thickness = static_cast<float>(*v);
    m_thicknessText = NumberText(m_thickness);
}

void CProjectDataDlg::OnSizeEdited(std::string& text, double& value) {
    // A number beyond a double is refused: the previous size is shown again.
    if (const std::optional<double> v = platform::text::ParseLenientNumber(text)) value = *v;
    text = NumberText(value);
}

void CProjectDataDlg::OnGluedClicked(int& glued, unsigned& points, int editId) {
    if (glued == 0) points = 0;
    EnableControl(editId, glued != 0);
}

void CProjectDataDlg::OnGluePointsEdited(int& glued, unsigned points) {
    glued = points != 0 ? 1 : 0;
}

}  // namespace view
