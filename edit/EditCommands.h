#pragma once
#include <array>
#include <memory>
#include <string>

#include "doc/Undo.h"
#include "edit/EditDialogs.h"
#include "edit/LineCleanup.h"
#include "tools/ValueDialogs.h"
#include "view/VeltranoView.h"

namespace edit {

// Command ids (Polish / English; the font service has one id in the Polish menu only).
namespace cmd {
inline constexpr int SelectAllPl = 32840, SelectAllEn = 32861;
inline constexpr int SelectNonePl = 32846, SelectNoneEn = 32876;
inline constexpr int DeletePl = 32858, DeleteEn = 32888;
inline constexpr int UndoPl = 32859, UndoEn = 32891;
inline constexpr int RedoPl = 32860, RedoEn = 32893;
inline constexpr int CopyPl = 57634, CopyEn = 57647;
inline constexpr int CutPl = 57635, CutEn = 57654;
inline constexpr int PastePl = 57637, PasteEn = 57655;
inline constexpr int ChangeKindPl = 32902, ChangeKindEn = 32962;
inline constexpr int ChangeParametersPl = 32903, ChangeParametersEn = 32966;
inline constexpr int MeasureSelectedPl = 33035, MeasureSelectedEn = 33039;
inline constexpr int ReducePl = 32970, ReduceEn = 33016;
inline constexpr int ConnectPl = 61450, ConnectEn = 61451;
inline constexpr int ExplodePl = 32969, ExplodeEn = 33015;
inline constexpr int SaveFontPattern = 32967, ReadFontPatterns = 32968;
inline constexpr int CopyMoveByVectorPl = 32923, CopyMoveByVectorEn = 32985;
inline constexpr int ArrangePl = 32927, ArrangeEn = 32986;
}  // namespace cmd

// The editing commands of one drawing view: selection, delete, undo and redo, the program's
// clipboard, line kinds, clean-up, explode, the single-stroke font service and the parameters
// of the selection. They work on the view's current layer; every command that removes or
// inserts records there ends the open tool step first, drops a pending snap pick and empties
// the selection buffer, so no tool goes on with an index that names another record.
class CEditCommands : public view::CommandSet {
  public:
    explicit CEditCommands(view::CVeltranoView& view);
    ~CEditCommands() override;
    CEditCommands(const CEditCommands&) = delete;
    CEditCommands& operator=(const CEditCommands&) = delete;

    void OnSelectAll();
    void OnSelectNone();
    void OnDeleteSelected();
    void OnEditUndo();
    void OnEditRedo();
    void OnEditCopy();
    void OnEditCut();
    void OnEditPaste();
    void OnChangeLineKind();
    void OnMeasureSelectedLength();
    // Called directly by the layout commands too: no dialog, no repaint, no extents.
    void OnReduceOverlappingLines();
    void OnConnectTouchingLines();
    void OnExplodeTextAndPerforations();
    void OnSaveFontPattern();
    void OnReadFontPatterns();
    void OnChangeParameters();
    // Moves the selection by the remembered vector, or adds moved copies of it.
    void OnCopyMoveByVector();
    // Repeats the selection in a grid of columns and rows; refuses more than
    // kMaxArrangedRecords new records.
    void OnArrangeSelected();
    static constexpr long long kMaxArrangedRecords = 100000;

    CPerforationDlg m_perforationDlg;
    CShiftCountDlg m_shiftCountDlg;
    CObjectParamsDlg m_objectParamsDlg;
    CPictureParamsDlg m_pictureParamsDlg;
    tools::CTextResultDlg m_textResultDlg;

  private:
    void StepThroughUndo(bool redo);
    doc::CVeltranoDoc* Doc() const;
    void EndToolOperation();
    void Push(std::unique_ptr<doc::CUndoStep> step);
    void SetLayerSelection(unsigned char flag);
    void CleanUp(CleanupRule rule);
    void CopyDialogTexts();
    std::string Text(int slot) const;
    void ChangeLines(doc::CVeltranoDoc& d);
    void ChangeArcs(doc::CVeltranoDoc& d);
    void ChangeTexts(doc::CVeltranoDoc& d);
    void ChangePictures(doc::CVeltranoDoc& d);

    view::CVeltranoView& v_;
};

}  // namespace edit
