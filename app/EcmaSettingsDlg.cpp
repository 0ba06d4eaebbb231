/*
 * Edits two on/off options in a modal dialog. RunEcmaSettings copies the current flags and one
 * factory value into the dialog's public members, shows it, and copies the flags back only when it
 * closes with OK. The members hold 0 or 1, and DoDataExchange ties them to the check boxes in both
 * directions. The caller owns the dialog object and may reuse it, so RunEcmaSettings refills the
 * members before it opens.
 */
#include "app/EcmaSettingsDlg.h"

#include "app/SettingsDlg.h"
#include "platform/ui/DataExchange.h"

namespace veltrano {

namespace res = platform::res;
namespace ui = platform::ui;
namespace st = platform::res::style;
using namespace ecmadlg;

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// OnInitDialog replaces the caption and the Polish control texts in the chosen language; the OK
// button keeps the text given here.
const res::DialogTemplate& EcmaSettingsDialogTemplate() {
    static const res::DialogTemplate t = [] {
        res::DialogTemplate d;
        d.id = kTemplateId;
        d.caption = "Ustawienia ECMA";
        d.cx = 300;
        d.cy = 214;
        const auto C = [](auto&&... a) { return res::Control(std::forward<decltype(a)>(a)...); };
        d.controls.push_back(C(kDustFlaps, res::ControlKind::CheckBox,
                               "Klapki wewnętrzne (kurzowe) (DH) nie nakłądają się na siebie", 8, 8,
                               284, 12, st::TabStop | st::Auto));
        d.controls.push_back(C(kGluePerforation, res::ControlKind::CheckBox,
                               "Perforacja klejowa na klapkach / wybranie lakieru", 8, 24, 284, 12,
                               st::TabStop | st::Auto));
        d.controls.push_back(
            C(kReset, res::ControlKind::Button, "Resetuj ustawienia", 8, 42, 284, 14, st::TabStop));
        d.controls.push_back(C(-1, res::ControlKind::Picture, "", 8, 62, 284, 126, st::Sunken));
        d.controls.back().imageId = kPicture;
        d.controls.push_back(C(kOk, res::ControlKind::Button, "OK", 172, 194, 56, 14,
                               st::TabStop | st::DefaultButton));
        d.controls.push_back(
            C(kCancel, res::ControlKind::Button, "Cancel", 236, 194, 56, 14, st::TabStop));
        return d;
    }();
    return t;
}

CEcmaSettingsDlg::CEcmaSettingsDlg() : Dialog(EcmaSettingsDialogTemplate()) {
    On(kReset, ui::Notify::Click, [this] { OnResetSettings(); });
}

bool CEcmaSettingsDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    // The texts are picked here, at opening, so m_language has to be set before DoModal.
    FillSettingsDialogTexts(m_texts, m_language);
    SetCaption(m_texts[62]);
    SetItemText(kReset, m_texts[28]);
    SetItemText(kDustFlaps, m_texts[63]);
    SetItemText(kGluePerforation, m_texts[81]);
    SetItemText(kCancel, m_texts[13]);
    // Shows the two flags that were put into the members before opening.
    UpdateData(false);
    return true;
}

void CEcmaSettingsDlg::DoDataExchange(ui::DataExchange& dx) {
    dx.Check(kDustFlaps, m_dustFlapsNoOverlap);
    dx.Check(kGluePerforation, m_gluePerforation);
}

void CEcmaSettingsDlg::OnResetSettings() {
    // Only the dust-flap option has a factory value here; the members are shown without being
    // read first, so the glue box returns to its state at opening.
    m_dustFlapsNoOverlap = m_factoryDustFlaps;
    UpdateData(false);
}

int RunEcmaSettings(CEcmaSettingsDlg& dialog, AppSettings& settings, const FactorySettings& factory,
                    const std::string& programFolder) {
    dialog.m_language = settings.Language;
    dialog.m_dustFlapsNoOverlap = settings.EcmaInnerFlapsNoOverlap ? 1 : 0;
    dialog.m_gluePerforation = settings.EcmaGluePerforation ? 1 : 0;
    // Kept beside the current value, so that a reset needs no access to the factory settings.
    dialog.m_factoryDustFlaps = factory.EcmaInnerFlapsNoOverlap ? 1 : 0;
    const int result = dialog.DoModal();
    // With any other result the settings and the stored file stay as they were.
    if (result != ui::kOk) return result;
    settings.EcmaInnerFlapsNoOverlap = dialog.m_dustFlapsNoOverlap != 0;
    settings.EcmaGluePerforation = dialog.m_gluePerforation != 0;
    SaveSettings(programFolder, settings);
    return result;
}

}  // namespace veltrano
