#pragma once
#include <array>
#include <string>

#include "platform/res/Resources.h"
#include "platform/ui/Dialog.h"
#include "strength/BoardGrades.h"

namespace veltrano {

namespace gradesdlg {
inline constexpr int kTemplateId = 2086;
inline constexpr int kOk = 1, kCancel = 2;
inline constexpr int kDefaults = 2301, kNote = 2302;
inline constexpr int kFluteHead = 2310, kWallsHead = 2311, kCaliperHead = 2312, kEctHead = 2313,
                     kNameHead = 2314;
// A row per grade: flute, walls, caliper (mm), ECT (kN/m), name.
inline constexpr int kRowBase = 2400, kRowStride = 10;
inline constexpr int kRowFlute = 0, kRowWalls = 1, kRowCaliper = 2, kRowEct = 3, kRowName = 4;
inline constexpr int kColumns = 5;
inline constexpr int kRows = static_cast<int>(strength::kMaxGrades);
inline constexpr int RowId(int row, int column) {
    return kRowBase + row * kRowStride + column;
}
}  // namespace gradesdlg

const platform::res::DialogTemplate& BoardGradesDialogTemplate();

// Settings > Board grades: the grades of the database folder's "BoardGrades.txt", a row a grade
// (an empty row is none). OK takes the rows only when every filled one is a sound grade with a
// name of its own, else it says which is not.
class CBoardGradesDlg : public platform::ui::Dialog {
  public:
    CBoardGradesDlg();

    void LoadFrom(const strength::StrengthTable& t);
    strength::StrengthTable m_table;  // what OK stored (the styles and choices kept)
    int m_language = 0;

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;
    void OnOK() override;

  private:
    void OnDefaults();

    std::array<std::array<std::string, gradesdlg::kColumns>, gradesdlg::kRows> m_rows;
    std::array<std::string, 6> m_heads;  // five columns and the note
};

// Settings > Board grades: loads the table of the database folder, shows it and on OK writes it
// aside and renames it into place (a failed write is told). The dialog's result.
int RunBoardGrades(CBoardGradesDlg& dialog, int language, const std::string& databaseFolder);

}  // namespace veltrano
