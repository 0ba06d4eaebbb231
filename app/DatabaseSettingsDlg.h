#pragma once
#include <string>

#include "app/FolderFiles.h"
#include "app/SettingsDialogTexts.h"
#include "platform/res/Resources.h"
#include "platform/ui/Dialog.h"

namespace veltrano {

namespace dbdlg {
inline constexpr int kTemplateId = 555;
inline constexpr int kBrowseDatabase = 1395, kDatabaseFolder = 1528;
inline constexpr int kBrowseBitmaps = 1396, kBitmapsFolder = 1529;
inline constexpr int kOk = 1, kCancel = 2;
}  // namespace dbdlg

const platform::res::DialogTemplate& DatabaseSettingsDialogTemplate();

// The database folder and the folder of bitmaps for import, typed or chosen with the folder
// browser. A long-lived member of the frame.
class CDatabaseSettingsDlg : public platform::ui::Dialog {
  public:
    CDatabaseSettingsDlg();

    int m_language = 0;  // 0 English, 1 Polish
    std::string m_databaseFolder;
    std::string m_bitmapsFolder;
    SettingsDialogTexts m_texts;

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;
    void OnOK() override;

  private:
    void Browse(std::string& folder, int titleSlot);
};

// Settings > Database/Paths settings: fills the dialog from the folders, shows it, and on OK
// takes both folders (a typed folder gets its trailing separator) and writes
// "SettingsDBPath.db" (a failed write is reported; the folders stay for the run). Returns the
// dialog's result.
int RunDatabaseSettings(CDatabaseSettingsDlg& dialog, int language, DatabaseFolders& folders,
                        const std::string& programFolder);

}  // namespace veltrano
