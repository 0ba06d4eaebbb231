#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/res/Resources.h"
#include "platform/ui/ToolbarModel.h"
#include "tools/ToolCommands.h"
#include "view/ModeCommands.h"
#include "view/VeltranoView.h"

namespace veltrano {

// Resource ids of the eleven toolbars.
namespace bar {
inline constexpr int Main = 128, Measurement = 459, Snapping = 253, DrawingTools = 243,
                     TrimExtend = 407, Transformation = 439, Dimensioning = 462, LineKinds = 250,
                     Selection = 262, DieCut = 632, Boxmaker = 689;
}  // namespace bar

// The layer selector on the main toolbar, on the separator before Layer properties.
inline constexpr int kLayerComboId = 101;
inline constexpr int kLayerComboWidth = 270;
inline constexpr int kLayerComboListHeight = 125;
inline constexpr platform::res::CommandId kLayerProperties = view::cmd::LayerProps.pl;
// The line-kind images: twelve 20 x 20 cells.
inline constexpr int kLineKindBitmap = 1138;

// The three window styles the bars are made with: S1 aligned to the top with tooltips, S2
// without alignment and the bar's tooltips, S3 without alignment.
enum class ToolbarStyle { S1, S2, S3 };

// One toolbar: its resource (Polish ids, 0 for a separator), the English id of each button
// (the Polish one where the command has no English id), where it docks and its caption's index
// in TextToolbarCaptions.
struct ToolbarDef {
    platform::res::ToolbarRes resource;
    std::vector<platform::res::CommandId> english;
    ToolbarStyle style = ToolbarStyle::S1;
    platform::ui::DockSide side = platform::ui::DockSide::Top;
    int captionIndex = 0;
    // The English tooltip of each button, "" for separators.
    std::vector<std::string> tooltips;
    // The Polish tooltip of each button, "" for separators.
    std::vector<std::string> polishTooltips;
};

// The bars in the order of their captions: 128, 459, 253, 243, 407, 439, 462, 250, 262,
// 632, 689 (also the order they are docked in).
const std::vector<ToolbarDef>& FrameToolbars();
const ToolbarDef& FrameToolbar(int resourceId);

// The frame's table of bars: MainToolBar, 243, 262, 407, 439, 459, 462, 632, 250, 253, 689.
inline constexpr std::array<int, 11> kToolbarTableOrder = {
    bar::Main,           bar::DrawingTools, bar::Selection,    bar::TrimExtend,
    bar::Transformation, bar::Measurement,  bar::Dimensioning, bar::DieCut,
    bar::LineKinds,      bar::Snapping,     bar::Boxmaker};

// The two check groups: the bar, its first and last index, and the button checked at start.
struct CheckGroupDef {
    int toolbar;
    int first;
    int last;
    platform::res::CommandId checked;  // Polish id
};
inline constexpr CheckGroupDef kSnappingGroup{bar::Snapping, 0, 7, view::modecmd::SnapNone.pl};
inline constexpr CheckGroupDef kLineKindGroup{bar::LineKinds, 0, 11, view::modecmd::KindKnife.pl};

// Gives every button of the bar the id of the language (0 English): the English id, or the
// Polish one again. Buttons are found by their Polish id, as the resource carries it.
void ApplyLanguageIds(platform::ui::ToolbarModel& toolbar, const ToolbarDef& def, int language);

// The check group's style and its first checked button, found by the language's id.
void ApplyCheckGroup(platform::ui::ToolbarModel& toolbar, const CheckGroupDef& group, int language);

// Prompts and tooltips of every toolbar command of both ids. The language (1 Polish) gives its
// text to the Polish ids; the English ids always get the English text, and any other language
// gives English to both.
void AddToolbarStrings(platform::res::StringTable& strings, int language = 0);

}  // namespace veltrano
