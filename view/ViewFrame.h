#pragma once
#include <array>
#include <string>

#include "doc/Records.h"
#include "platform/core/Color.h"
#include "platform/ui/Input.h"
#include "view/SymbolLibrary.h"

namespace view {

class CVeltranoView;
class EntityClipboard;

// One flute's row of the FEFCO settings.
struct FluteSettings {
    double GF = 0.0, PA2 = 0.0, PA3 = 0.0, PA4 = 0.0, PA5 = 0.0, HA = 0.0, FA = 0.0;
    double SC = 0.0, THK = 0.0, OT = 0.0;
};
inline constexpr int kFluteSettingsCount = 6;  // F, E, B, C, EB, BC

// The frame's settings a drawing view copies at activation.
struct ViewSettings {
    int language = 0;  // 0 English, 1 Polish
    platform::Color backgroundColor = 0x000000;
    int lineThickness = 1;
    float knifePrice = 0.0f;
    float compensationKnifePrice = 0.0f;
    float paperPrice = 0.0f;
    float dieCuttingPrice = 0.0f;
    int priceDecimals = 2;
    bool dxfSaveDimensions = true;
    bool dxfBlocksAsBlocks = false;
    bool dxfTarget = false;
    double hpglUnit = 0.025;
    int svgUnit = 0;
    int dimensionDecimals = 2;
    int dimensionFontSize = 3;  // mm, printed dimension labels
    bool fefcoRoundTo1mm = false;
    bool fefcoFitFlapsToSheet = false;
    // The FEFCO settings per flute in the order F, E, B, C, EB, BC, the two "Don't let dust
    // flaps (DH) to overlap" options and the ECMA "Glue perforation on flaps" switch.
    std::array<FluteSettings, kFluteSettingsCount> flutes{};
    bool fefcoDustFlapsApart = true;
    bool ecmaDustFlapsApart = false;
    bool ecmaGluePerforation = false;
    bool showGrid = false;
    bool showBridges = false;
    std::string databaseFolder;
    std::string importBitmapsFolder;
    std::string footerText;  // the footer of project cards; lines end with CR LF
};

// What a drawing view needs of the main frame: its settings, toolbars, layer selector and the
// single-stroke glyphs. The frame implements it; tests use a fake.
class ViewFrame {
  public:
    virtual ~ViewFrame() = default;
    virtual const ViewSettings& Settings() const = 0;
    virtual void SelectLayerInCombo(int layerCode) = 0;
    // Whether the toolbar button of the command is checked.
    virtual bool IsButtonChecked(int commandId) const = 0;
    virtual void SetLineThickness(int pixels) = 0;
    // Checks the toolbar button of the command (in its check group, the others go out).
    virtual void CheckToolbarButton(int /*commandId*/) {}
    // Strokes of the glyph of a Windows-1250 byte, in units of the text height.
    virtual int GlyphStrokeCount(int code) const = 0;
    virtual const doc::CPathSegment* GetGlyphStroke(int code, int j) const = 0;
    virtual double GlyphAdvance(int code) const = 0;
    // The symbol library the frame loaded at start; null when there is none.
    virtual SymbolTables* Symbols() { return nullptr; }
    // Replaces the advance of a glyph code (0 to 255); texts painted later use it.
    virtual void SetGlyphAdvance(int /*code*/, double /*advance*/) {}
    // The program's copy buffer, shared by every document; null when the frame has none.
    virtual EntityClipboard* Clipboard() { return nullptr; }
    // The last-used folder (ends in a backslash) that the picture, export and import commands
    // remember for the next file dialog.
    virtual void SetLastUsedFolder(const std::string& /*folder*/) {}
};

// A set of commands a view keeps for its whole life (the editing commands), bound on it.
class CommandSet {
  public:
    virtual ~CommandSet() = default;
};

// The drawing tools of a view: the mouse and key handlers of its tool state machine (built
// with the tools subsystem). The view passes every mouse and key event of its window on.
class ToolHandler {
  public:
    virtual ~ToolHandler() = default;
    virtual void OnMouse(const platform::ui::MouseEvent& event) = 0;
    virtual void OnKey(const platform::ui::KeyEvent& event) = 0;
    // After each activation of the view, once it has copied the texts of its language.
    virtual void OnViewActivated() {}
};

// The model commands the first paint calls (built with the model subsystem).
class ModelCommands {
  public:
    virtual ~ModelCommands() = default;
    virtual void RegenerateModel(CVeltranoView& view) = 0;
    virtual void CopyModelToDialog(CVeltranoView& view) = 0;
};

// The sheet layout builders the first paint calls (built with the layout subsystem).
class LayoutCommands {
  public:
    virtual ~LayoutCommands() = default;
    virtual void BuildLayoutBottom(CVeltranoView& view) = 0;
    virtual void BuildLayoutLid(CVeltranoView& view) = 0;
    virtual void BuildLayoutBottomLid(CVeltranoView& view) = 0;
    virtual void BuildLayoutBottomLiner(CVeltranoView& view) = 0;
    virtual void BuildLayoutLidLiner(CVeltranoView& view) = 0;
    virtual void BuildLayoutBottomLidLiner(CVeltranoView& view) = 0;
    virtual void DrawFreeLayoutSheet(CVeltranoView& view) = 0;
};

}  // namespace view
