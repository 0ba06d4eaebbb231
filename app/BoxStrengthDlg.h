#pragma once
#include <string>
#include <vector>

#include "platform/res/Resources.h"
#include "platform/ui/Dialog.h"
#include "strength/BoxStrength.h"

namespace veltrano {

namespace bctdlg {
inline constexpr int kTemplateId = 2087;
inline constexpr int kOk = 1, kCancel = 2;
// Rows of a label and its value; the grade is a list and the factor a field.
inline constexpr int kLabelBase = 2500, kValueBase = 2520;
inline constexpr int kStyleRow = 0, kFluteRow = 1, kGradeRow = 2, kCaliperRow = 3, kEctRow = 4,
                     kSizesRow = 5, kPerimeterRow = 6, kFormulaRow = 7, kSlottedRow = 8,
                     kFactorRow = 9, kBctRow = 10;
inline constexpr int kRowCount = 11;
inline constexpr int kGrade = kValueBase + kGradeRow, kFactor = kValueBase + kFactorRow;
inline constexpr int kLimits = 2540;
}  // namespace bctdlg

const platform::res::DialogTemplate& BoxStrengthDialogTemplate();

// Project > Box compression (BCT): the drawing's box, its board grade (those of its flute), the
// inputs of McKee's formula and its BCT, the style's strength factor where it is no regular
// slotted box, and what the estimate does not do. OK keeps the grade chosen for the flute and
// the style's factor in the grades table.
class CBoxStrengthDlg : public platform::ui::Dialog {
  public:
    CBoxStrengthDlg();

    strength::DrawnBox m_box;
    strength::StrengthTable m_table;  // in: the table; after OK with the choice and factor
    int m_language = 0;

    // The figures as the dialog shows them now.
    strength::BoxStrength Current() const;

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;
    void OnOK() override;

  private:
    void Refresh();
    void OnGradeChanged();
    void OnFactorChanged();
    // The table with the dialog's choice and factor.
    strength::StrengthTable Edited() const;
    // The factor as typed; nothing when it is no number in its range.
    std::optional<double> TypedFactor() const;

    std::vector<std::string> gradeNames_;  // the list's entries
    int gradeIndex_ = 0;
    std::string factorText_;
    std::string labels_[bctdlg::kRowCount];
    std::string values_[bctdlg::kRowCount];
    std::string limits_;
};

// Runs the window for the drawing's box with the database folder's table, and writes the table
// aside and renames it into place when OK changed it (a failed write is told).
int RunBoxStrength(CBoxStrengthDlg& dialog, int language, const strength::DrawnBox& box,
                   const std::string& databaseFolder);

}  // namespace veltrano
