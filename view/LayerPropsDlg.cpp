#include "view/LayerPropsDlg.h"

namespace view {

namespace res = platform::res;

namespace {

constexpr auto Ctl = [](auto&&... a) { return res::Control(std::forward<decltype(a)>(a)...); };

const int kLabelIds[11] = {1331, 1332, 1333, 1334, 1341, 1335, 1336, 1337, 1338, 1339, 1340};
const int kValueIds[11] = {1018, 1038, 1046, 1039, 1047, 1040, 1041, 1042, 1043, 1044, 1045};

res::DialogTemplate MakeTemplate() {
    res::DialogTemplate d;
    d.id = CLayerPropsDlg::kTemplateId;
    d.caption = "Właściwości aktualnej warstwy";
    d.cx = 300;
    d.cy = 14 * 11 + 34;
    for (int i = 0; i < 11; ++i) {
        const int y = 8 + i * 14;
        d.controls.push_back(Ctl(kLabelIds[i], res::ControlKind::Static, "", 8, y + 2, 110, 8, 0));
        d.controls.push_back(
            Ctl(kValueIds[i], res::ControlKind::Edit, "", 122, y, 170, 12,
                res::style::ReadOnly | res::style::TabStop | res::style::AutoHScroll));
    }
    d.controls.push_back(Ctl(1, res::ControlKind::Button, "OK", 242, d.cy - 20, 50, 14,
                             res::style::DefaultButton | res::style::TabStop));
    return d;
}

const res::DialogTemplate& LayerTemplate() {
    static const res::DialogTemplate t = MakeTemplate();
    return t;
}

}  // namespace

CLayerPropsDlg::CLayerPropsDlg() : Dialog(LayerTemplate()) {}

void CLayerPropsDlg::DoDataExchange(platform::ui::DataExchange& dx) {
    std::string* values[11] = {&m_layerText,      &m_boxTypeText,       &m_materialText,
                               &m_upsText,        &m_sampleAreaText,    &m_knifeAreaText,
                               &m_sheetText,      &m_gripperMarginText, &m_backMarginText,
                               &m_leftMarginText, &m_rightMarginText};
    for (int i = 0; i < 11; ++i) dx.Text(kValueIds[i], *values[i]);
    for (int i = 0; i < 11; ++i) dx.Text(kLabelIds[i], m_labels[i]);
}

bool CLayerPropsDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(m_caption);
    return true;
}

}  // namespace view
