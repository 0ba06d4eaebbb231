#pragma once
#include <string>

#include "die/Bridges.h"
#include "die/DieboardDlg.h"
#include "view/ViewFrame.h"

namespace doc {
class CVeltranoDoc;
struct DieboardParams;
}  // namespace doc
namespace view {
class CVeltranoView;
}

namespace die {

// Command ids (Polish / English).
namespace diecmd {
inline constexpr int InsertBridgesPl = 32942, InsertBridgesEn = 32997;
inline constexpr int ChangeBridgesNumberPl = 32943, ChangeBridgesNumberEn = 32998;
inline constexpr int ChangeBridgesWidthPl = 32944, ChangeBridgesWidthEn = 32999;
inline constexpr int RemoveBridgesPl = 32945, RemoveBridgesEn = 33000;
inline constexpr int DrawDieboardPl = 32954, DrawDieboardEn = 33005;
inline constexpr int DrawRotaryDieboardPl = 33032, DrawRotaryDieboardEn = 33037;
}  // namespace diecmd

// The dialog values of a document's dieboard settings, and back (flat or rotary meanings).
void SettingsToDialog(const doc::DieboardParams& s, DieboardDialogBase& dlg, BoardKind kind);
void DialogToSettings(const DieboardDialogBase& dlg, doc::DieboardParams& s, BoardKind kind);

// The die-cut commands of one drawing view: the four bridge commands and the flat and rotary
// dieboards. It owns their dialogs for the view's whole life.
class DieCommands : public view::CommandSet {
  public:
    // Binds the commands on the view; the view must outlive this object.
    explicit DieCommands(view::CVeltranoView& view);
    DieCommands(const DieCommands&) = delete;
    DieCommands& operator=(const DieCommands&) = delete;

    void OnInsertBridges();
    void OnChangeBridgesNumber();
    void OnChangeBridgesWidth();
    void OnRemoveBridges();
    void OnDrawDieboard();
    void OnDrawRotaryDieboard();

    CBridgeParamsDlg m_dlgBridges;
    CDieboardDlg m_dlgDieboard;
    CRotaryDieboardDlg m_dlgRotaryDieboard;

  private:
    void BindCommands();
    // Shows the bridge dialog for a rule; false on Cancel.
    bool AskBridges(BridgeRule rule);
    void Apply(BridgeRule rule);
    std::string DatabaseFolder() const;
    void Draw(BoardKind kind);
    view::CVeltranoView& view_;
};

}  // namespace die
