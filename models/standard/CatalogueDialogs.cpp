#include "models/standard/CatalogueDialogs.h"

#include <map>
#include <memory>

namespace models::standard {

namespace res = platform::res;

namespace {

std::map<int, std::unique_ptr<res::DialogTemplate>>& StandIns() {
    static std::map<int, std::unique_ptr<res::DialogTemplate>> made;
    return made;
}

// A template with OK and Cancel only; the catalogue subsystem brings the real ones.
const res::DialogTemplate& ButtonsTemplate(int id, const char* caption) {
    auto& slot = StandIns()[id];
    if (!slot) {
        slot = std::make_unique<res::DialogTemplate>();
        slot->id = id;
        slot->caption = caption;
        slot->cx = 180;
        slot->cy = 40;
        res::ControlTemplate ok;
        ok.id = 1;
        ok.kind = res::ControlKind::Button;
        ok.text = "OK";
        ok.x = 66;
        ok.y = 16;
        ok.cx = 50;
        ok.cy = 14;
        ok.style = res::style::DefaultButton | res::style::TabStop;
        res::ControlTemplate cancel = ok;
        cancel.id = 2;
        cancel.text = "Anuluj";
        cancel.x = 122;
        cancel.style = res::style::TabStop;
        slot->controls = {ok, cancel};
    }
    return *slot;
}

}  // namespace

bool CatalogueDialog::IsStandIn() const {
    const auto& made = StandIns();
    auto it = made.find(Template().id);
    return it != made.end() && it->second.get() == &Template();
}

bool CatalogueDialog::OnInitDialog() {
    Dialog::OnInitDialog();
    if (!CaptionText.empty()) SetCaption(CaptionText);
    return true;
}

CCustomSampleDlg::CCustomSampleDlg(int templateId, const char* caption)
    : CatalogueDialog(ButtonsTemplate(templateId, caption)) {}

CCustomSampleDlg::CCustomSampleDlg(const res::DialogTemplate& t) : CatalogueDialog(t) {}

}  // namespace models::standard
