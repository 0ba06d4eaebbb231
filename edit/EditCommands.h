#pragma once
#include <array>
#include <memory>
#include <string>

#include "doc/Undo.h"
#include "edit/EditDialogs.h"
#include "edit/LineCleanup.h"
#include "platform/res/Resources.h"
#include "tools/ValueDialogs.h"
#include "view/VeltranoView.h"

namespace edit {

// Command ids (Polish / English; the font service has one id in the Polish menu only).
namespace cmd {
inline constexpr platform::res::CommandIds SelectAll{32840, 32861};
inline constexpr platform::res::CommandIds SelectNone{32846, 32876};
inline constexpr platform::res::CommandIds Delete{32858, 32888};
inline constexpr platform::res::CommandIds Undo{32859, 32891};
inline constexpr platform::res::CommandIds Redo{32860, 32893};
inline constexpr platform::res::CommandIds Copy{57634, 57647};
inline constexpr platform::res::CommandIds Cut{57635, 57654};
inline constexpr platform::res::CommandIds Paste{57637, 57655};
inline constexpr platform::res::CommandIds ChangeKind{32902, 32962};
inline constexpr platform::res::CommandIds ChangeParameters{32903, 32966};
inline constexpr platform::res::CommandIds MeasureSelected{33035, 33039};
inline constexpr platform::res::CommandIds Reduce{32970, 33016};
inline constexpr platform::res::CommandIds Connect{61450, 61451};
inline constexpr platform::res::CommandIds Explode{32969, 33015};
inline constexpr int SaveFontPattern = 32967, ReadFontPatterns = 32968;
inline constexpr platform::res::CommandIds CopyMoveByVector{32923, 32985};
inline constexpr platform::res::CommandIds Arrange{32927, 32986};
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
    // noLength: the records of no length go too (the menu and toolbar commands).
    void CleanUp(CleanupRule rule, bool noLength = false);
    void CopyDialogTexts();
    std::string Text(int slot) const;
    void ChangeLines(doc::CVeltranoDoc& d);
    void ChangeArcs(doc::CVeltranoDoc& d);
    void ChangeTexts(doc::CVeltranoDoc& d);
    void ChangePictures(doc::CVeltranoDoc& d);

    view::CVeltranoView& v_;
};

}  // namespace edit
