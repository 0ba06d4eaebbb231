#pragma once
#include <string>
#include <vector>

#include "pallet/PalletLoad.h"
#include "pallet/StackingCheck.h"
#include "platform/res/Resources.h"
#include "platform/ui/Dialog.h"
#include "strength/BoardGrades.h"

namespace corvesta {

namespace stackdlg {
inline constexpr int kTemplateId = 2088;
inline constexpr int kOk = 1, kCancel = 2;
inline constexpr int kLabelBase = 2600;
// The inputs, a row each: label kLabelBase + row, the field kFieldBase + row.
inline constexpr int kFieldBase = 2620;
inline constexpr int kBoxMassRow = 0, kPackMassRow = 1, kGradeRow = 2, kDaysRow = 3, kRhRow = 4,
                     kPatternRow = 5, kOverhangRow = 6, kDeckGapRow = 7, kPalletsRow = 8,
                     kPalletMassRow = 9, kSafetyRow = 10, kRangesRow = 11;
inline constexpr int kRowCount = 12;
inline constexpr int kResults = 2650, kLimits = 2651, kResultsGroup = 2652, kInputsGroup = 2653;
inline constexpr int Field(int row) {
    return kFieldBase + row;
}
}  // namespace stackdlg

const platform::res::DialogTemplate& StackingDialogTemplate();

// The strength of the stack: the inputs of the check of the bottom box (its filled mass, board
// grade, time and humidity under load, pattern, deck-board gaps, pallets stacked, the safety
// factor required) and its figures, worked again at every change. OK takes the inputs when
// every field holds a number in its range, else it says which does not.
class CStackingDlg : public platform::ui::Dialog {
  public:
    CStackingDlg();

    // In: the calculation and the grades; in and out: the settings.
    PalletCalculation m_calc;
    strength::StrengthTable m_table;
    StackingSettings m_settings;
    int m_language = 0;

    // The check as the fields now give it.
    StackingCheck Current() const;

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;
    void OnOK() override;

  private:
    // The settings the fields give; false (and the row) when one is no number in its range.
    bool FromFields(StackingSettings& s, int* badRow) const;
    void Refresh();

    std::vector<std::string> gradeNames_;
    std::string labels_[stackdlg::kRowCount];
    std::string fields_[stackdlg::kRowCount];
    int gradeIndex_ = 0, patternIndex_ = 0, rangesIndex_ = 0;
    std::string results_, limits_, inputsCaption_, resultsCaption_;
};

}  // namespace corvesta
