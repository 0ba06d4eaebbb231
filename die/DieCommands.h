#pragma once
#include <string>

#include "die/Bridges.h"
#include "die/DieboardDlg.h"
#include "platform/res/Resources.h"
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
inline constexpr platform::res::CommandIds InsertBridges{32942, 32997};
inline constexpr platform::res::CommandIds ChangeBridgesNumber{32943, 32998};
inline constexpr platform::res::CommandIds ChangeBridgesWidth{32944, 32999};
inline constexpr platform::res::CommandIds RemoveBridges{32945, 33000};
inline constexpr platform::res::CommandIds DrawDieboard{32954, 33005};
inline constexpr platform::res::CommandIds DrawRotaryDieboard{33032, 33037};
inline constexpr platform::res::CommandIds CheckDie{33061, 33062};
}  // namespace diecmd

// The dialog values of a document's dieboard settings, and back (flat or rotary meanings).
void SettingsToDialog(const doc::DieboardParams& s, DieboardDialogBase& dlg, BoardKind kind);
void DialogToSettings(const DieboardDialogBase& dlg, doc::DieboardParams& s, BoardKind kind);

// The die-cut commands of one drawing view: the four bridge commands, the flat and rotary
// dieboards and the die check of the drawing. It owns their dialogs for the view's whole life.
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
    // Checks every layer of the drawing that holds die rules, lists each fault with its layer,
    // kind and place in a message, and selects the rules at fault (each layer's selection is
    // then just those); the view goes to the first layer at fault when its own has none.
    void OnCheckDie();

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
