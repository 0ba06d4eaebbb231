#include "app/DatabaseSettingsDlg.h"

#include "app/SettingsWarnings.h"
#include "platform/io/Path.h"
#include "platform/text/CodePage.h"
#include "platform/text/Utf8.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Host.h"

namespace veltrano {

namespace res = platform::res;
namespace ui = platform::ui;
namespace st = platform::res::style;
using namespace dbdlg;

namespace {

// The folder file keeps its paths in Windows-1250: a character it cannot hold would be stored
// as '?' and the folder lost at the next start.
bool StorableFolder(std::string_view folder) {
    for (std::size_t pos = 0; pos < folder.size();) {
        const char32_t cp = platform::text::DecodeUtf8(folder, pos);
        if (cp == platform::text::kReplacementChar || !platform::text::TryCp1250ByteOf(cp))
            return false;
    }
    return true;
}

}  // namespace

const res::DialogTemplate& DatabaseSettingsDialogTemplate() {
    static const res::DialogTemplate t = [] {
        res::DialogTemplate d;
        d.id = kTemplateId;
        d.caption = "Ustawienia bazy danych";
        d.cx = 320;
        d.cy = 112;
        const auto C = [](auto&&... a) { return res::Control(std::forward<decltype(a)>(a)...); };
        const unsigned edit = st::TabStop | st::AutoHScroll;
        d.controls.push_back(C(kBrowseDatabase, res::ControlKind::Button,
                               "Wskaż katalog bazy danych", 8, 8, 160, 14, st::TabStop));
        d.controls.push_back(C(kDatabaseFolder, res::ControlKind::Edit, "", 8, 26, 304, 14, edit));
        d.controls.push_back(C(kBrowseBitmaps, res::ControlKind::Button, "Wskaż katalog bitmap", 8,
                               48, 160, 14, st::TabStop));
        d.controls.push_back(C(kBitmapsFolder, res::ControlKind::Edit, "", 8, 66, 304, 14, edit));
        d.controls.push_back(C(kOk, res::ControlKind::Button, "OK", 194, 90, 56, 14,
                               st::TabStop | st::DefaultButton));
        d.controls.push_back(
            C(kCancel, res::ControlKind::Button, "Cancel", 256, 90, 56, 14, st::TabStop));
        return d;
    }();
    return t;
}

CDatabaseSettingsDlg::CDatabaseSettingsDlg() : Dialog(DatabaseSettingsDialogTemplate()) {
    On(kBrowseDatabase, ui::Notify::Click, [this] { Browse(m_databaseFolder, 78); });
    On(kBrowseBitmaps, ui::Notify::Click, [this] { Browse(m_bitmapsFolder, 79); });
}

bool CDatabaseSettingsDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    FillSettingsDialogTexts(m_texts, m_language);
    SetCaption(m_texts[24]);
    SetItemText(kBrowseDatabase, m_texts[25]);
    SetItemText(kBrowseBitmaps, m_texts[77]);
    SetItemText(kCancel, m_texts[13]);
    UpdateData(false);
    return true;
}

void CDatabaseSettingsDlg::DoDataExchange(ui::DataExchange& dx) {
    // The fields show the folders as the system writes them; a field left as shown keeps its
    // folder exactly, so an OK alone never rewrites a drive letter the native form has no
    // place for.
    for (const auto& [id, folder] : {std::pair{kDatabaseFolder, &m_databaseFolder},
                                     std::pair{kBitmapsFolder, &m_bitmapsFolder}}) {
        const std::string shown = platform::io::ToNativePath(*folder);
        std::string text = shown;
        dx.Text(id, text);
        if (dx.Saving() && text != shown) *folder = platform::io::FromNativePath(text);
    }
}

void CDatabaseSettingsDlg::OnOK() {
    if (!UpdateData(true)) return;
    for (const auto& [id, folder] : {std::pair{kDatabaseFolder, &m_databaseFolder},
                                     std::pair{kBitmapsFolder, &m_bitmapsFolder}}) {
        if (StorableFolder(*folder)) continue;
        ui::MessageBox(this,
                       m_language == 1
                           ? "Tego folderu nie można zapisać w ustawieniach: jego nazwa zawiera "
                             "znaki, których plik ustawień nie przechowuje. Proszę wybrać inny "
                             "folder."
                           : "This folder cannot be kept in the settings: its name holds "
                             "characters the settings file cannot store. Please choose another "
                             "folder.",
                       ui::Caption::App(), ui::Buttons::Ok, ui::Icon::Warning);
        GotoControl(id);
        return;
    }
    EndDialog(ui::kOk);
}

void CDatabaseSettingsDlg::Browse(std::string& folder, int titleSlot) {
    const std::optional<std::string> chosen =
        ui::CurrentHost().BrowseFolder(m_texts[static_cast<std::size_t>(titleSlot)]);
    if (!chosen) return;
    // A folder typed into the other field survives.
    UpdateData(true);
    // A choice without a file-system path leaves the field as it was.
    if (chosen->empty()) return;
    folder = WithTrailingSeparator(*chosen);
    UpdateData(false);
}

int RunDatabaseSettings(CDatabaseSettingsDlg& dialog, int language, DatabaseFolders& folders,
                        const std::string& programFolder) {
    dialog.m_language = language;
    dialog.m_databaseFolder = folders.DatabaseFolder;
    dialog.m_bitmapsFolder = folders.ImportBitmapsFolder;
    const int result = dialog.DoModal();
    if (result != ui::kOk) return result;
    // Every user of the folders appends file names directly: a typed folder without its
    // separator would give "...DataSymbolsSet.db".
    folders.DatabaseFolder = WithTrailingSeparator(dialog.m_databaseFolder);
    folders.ImportBitmapsFolder = WithTrailingSeparator(dialog.m_bitmapsFolder);
    try {
        WriteDbPathSettings(programFolder, folders);
    } catch (const std::exception&) {
        ReportFileNotWritten(programFolder + kDbPathFileName, language);
    }
    return result;
}

}  // namespace veltrano
