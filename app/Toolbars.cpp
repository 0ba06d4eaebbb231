#include "app/Toolbars.h"

#include <stdexcept>

namespace veltrano {

namespace res = platform::res;
namespace ui = platform::ui;

namespace {

struct Btn {
    res::CommandId pl;
    res::CommandId en;
    const char* tip;
};
constexpr Btn kSep{0, 0, ""};

ToolbarDef Make(int id, ToolbarStyle style, ui::DockSide side, int caption,
                std::initializer_list<Btn> buttons) {
    ToolbarDef def;
    def.resource.id = id;
    def.resource.bitmapId = id;
    def.style = style;
    def.side = side;
    def.captionIndex = caption;
    for (const Btn& b : buttons) {
        def.resource.buttons.push_back(b.pl);
        def.english.push_back(b.en);
        def.tooltips.emplace_back(b.tip);
    }
    return def;
}

std::vector<ToolbarDef> MakeAll() {
    using S = ToolbarStyle;
    using D = ui::DockSide;
    std::vector<ToolbarDef> all;
    all.push_back(Make(bar::Main, S::S1, D::Top, 0,
                       {{57600, 57608, "New"},
                        {57601, 57610, "Open"},
                        {57603, 57613, "Save"},
                        {32928, 32987, "Import"},
                        {32782, 32787, "Export"},
                        kSep,
                        {57634, 57647, "Copy"},
                        {57635, 57654, "Cut"},
                        {57637, 57655, "Paste"},
                        kSep,
                        {57607, 57639, "Print..."},
                        {32857, 32883, "Print 1:1 scale..."},
                        kSep,
                        {57664, 57666, "About Veltrano..."},
                        kSep,
                        {32777, 32780, "FEFCO"},
                        {32778, 32781, "ECMA"},
                        {32847, 32877, "Forms"},
                        {32848, 32878, "Corrugated board samples"},
                        {32934, 32991, "Folding carton samples"},
                        {32779, 32786, "Arrange current layer sockets on the sheet (Layout)"},
                        {32855, 32882, "Arrange bottom and lid sockets on the sheet (Layout)"},
                        {32964, 33011, "Draw sheet on current layer (Layout)"},
                        kSep,
                        {32784, 32789, "Zoom out"},
                        {32785, 32790, "Zoom in"},
                        {32939, 32994, "Zoom area to whole screen"},
                        {32783, 32788, "Zoom all"},
                        kSep,
                        {32796, 32797, "Calculate die cut price, sheet price, production price..."},
                        kSep,
                        kSep,
                        {32771, 32772, "Layer properties"},
                        kSep,
                        {32858, 32888, "Delete selected objects"},
                        {32859, 32891, "Undo"},
                        {32860, 32893, "Redo"}}));
    all.push_back(Make(bar::Measurement, S::S1, D::Right, 1,
                       {{32904, 32973, "Measure object length"},
                        {32905, 32974, "Measure distance between 2 points"},
                        {32906, 32975, "Measure distance between 2 parallel objects"},
                        {32909, 32976, "Measure arc radius"},
                        {32940, 32995, "Measure angle of line"},
                        {32941, 32996, "Measure angle between 2 lines"},
                        {33035, 33039, "Measure length of selected objects"}}));
    all.push_back(Make(bar::Snapping, S::S1, D::Right, 2,
                       {{32829, 32842, "Without snapping"},
                        {32831, 32845, "Snap to end of object"},
                        {32833, 32849, "Snap to middle of object"},
                        {32879, 32924, "Snap to intersection of 2 objects"},
                        {32839, 32856, "Snap to object"},
                        {32834, 32850, "Snap to arc centre"},
                        {32837, 32853, "Snap to arc quadrant"},
                        {33059, 33060, "Snap to grid"}}));
    all.push_back(Make(bar::DrawingTools, S::S2, D::Left, 3,
                       {{32803, 32804, "Draw polyline"},
                        {32838, 32854, "Draw polyline by coordinates"},
                        {32880, 32925, "Draw horizontal line"},
                        {32881, 32926, "Draw vertical line"},
                        {32963, 33010, "Draw diagonal line"},
                        {32884, 32929, "Draw parallel object"},
                        {32885, 32930, "Draw perpendicular line"},
                        {32952, 33004, "Draw construction line"},
                        {32809, 32814, "Draw rectangle"},
                        {32835, 32851, "Draw rectangle by dimensions"},
                        {32815, 32818, "Draw circle by radius"},
                        {32811, 32816, "Draw circle"},
                        {32813, 32817, "Draw arc (Shift+Alt+A)"},
                        {32808, 32812, "Draw arc (Ctrl+Alt+A)"},
                        {32965, 33012, "Insert text"},
                        {32960, 33009, "Insert symbol from file"},
                        {33054, 33054, "Wstaw obraz z pliku .BMP"},
                        {33055, 33055, "Wstaw obraz z pliku .BMP z ramką"},
                        {33030, 33033, "Insert drawing area on the project card"},
                        kSep,
                        {32858, 32888, "Delete selected objects"},
                        kSep,
                        {32859, 32891, "Undo"},
                        {32860, 32893, "Redo"}}));
    all.push_back(
        Make(bar::TrimExtend, S::S1, D::Left, 4,
             {{32862, 32894, "Break object by clicking"},
              {32865, 32900, "Extend object"},
              {32863, 32896, "Make chamfer between 2 lines"},
              {32864, 32899, "Make corner between 2 objects"},
              {32866, 32907, "Make radius between 2 objects"},
              {32867, 32908, "Make slot (radius) between 3 lines"},
              {32868, 32910, "Extend/Shorten object to intersection point of another object"},
              {32869, 32916, "Cut a piece of the object to intersection points of another objects"},
              kSep,
              {32970, 33016, "Reduce overlapping lines"},
              {61450, 61451, "Connect touching lines"}}));
    all.push_back(Make(bar::Transformation, S::S1, D::Left, 5,
                       {{32886, 32935, "Copy/move selected objects"},
                        {32923, 32985, "Copy/move selected objects by a vector"},
                        {32887, 32938, "Rotate selected objects"},
                        {32898, 32958, "Rotate and copy/move selected objects"},
                        {32889, 32946, "Mirror selected objects"},
                        {32890, 32947, "Scale selected objects"},
                        {32892, 32949, "Scale asymetric selected objects"},
                        kSep,
                        {32895, 32953, "Stretch corners inside area"},
                        {32897, 32956, "Stretch indicated corner"},
                        {32927, 32986, "Arrange selected objects"},
                        kSep,
                        {32902, 32962, "Change type of selected objects"},
                        {33050, 33051, "Set zero point"},
                        {32903, 32966, "Change parameters of selected objects"},
                        {32969, 33015, "Explode 'Laser' type text and perforation lines"}}));
    all.push_back(Make(bar::Dimensioning, S::S1, D::Right, 6,
                       {{32911, 32977, "Insert dimension line between 2 points"},
                        {32912, 32978, "Insert dimension line between 2 parallel objects"},
                        {32913, 32979, "Insert horizontal dimension line between 2 points"},
                        {32914, 32980, "Insert vertical dimension line between 2 points"},
                        {32915, 32981, "Insert dimension line on arc"}}));
    all.push_back(Make(bar::LineKinds, S::S1, D::Right, 7,
                       {{32819, 32820, "Knife"},
                        {33031, 33036, "Balancing knife"},
                        {32821, 32823, "Crease"},
                        {32822, 32825, "Perforation"},
                        {32824, 32826, "Cut-crease"},
                        {32827, 32830, "Score"},
                        {32828, 32832, "Graver"},
                        {32950, 33002, "Wood"},
                        {32951, 33003, "Description"},
                        {32955, 33006, "Description_01"},
                        {32957, 33007, "Description_02"},
                        {32959, 33008, "Description_03"}}));
    all.push_back(Make(bar::Selection, S::S1, D::Left, 8,
                       {{32840, 32861, "Select all"},
                        {32843, 32872, "Select area"},
                        {32844, 32873, "Select by linetype"},
                        {32846, 32876, "Select none"}}));
    all.push_back(Make(bar::DieCut, S::S3, D::Right, 9,
                       {{32942, 32997, "Insert bridges by method 1-2-1 on selected objects"},
                        {32943, 32998, "Change bridges number on selected objects"},
                        {32944, 32999, "Change bridges width on selected objects"},
                        {32945, 33000, "Remove bridges from selected objects"},
                        kSep,
                        {32954, 33005, "Draw dieboard"},
                        {33032, 33037, "Draw rotary dieboard"}}));
    all.push_back(Make(bar::Boxmaker, S::S3, D::Right, 10,
                       {{32971, 33017, "FEFCO"}, {32972, 33018, "Export .csv file"}}));
    return all;
}

}  // namespace

const std::vector<ToolbarDef>& FrameToolbars() {
    static const std::vector<ToolbarDef> all = MakeAll();
    return all;
}

const ToolbarDef& FrameToolbar(int resourceId) {
    for (const ToolbarDef& def : FrameToolbars())
        if (def.resource.id == resourceId) return def;
    throw std::invalid_argument("no toolbar " + std::to_string(resourceId));
}

void ApplyLanguageIds(ui::ToolbarModel& toolbar, const ToolbarDef& def, int language) {
    if (language != 0) return;
    for (std::size_t i = 0; i < def.resource.buttons.size(); ++i) {
        const res::CommandId pl = def.resource.buttons[i];
        if (pl == 0 || def.english[i] == pl) continue;
        const int index = toolbar.CommandToIndex(pl);
        if (index >= 0) toolbar.SetButtonId(index, def.english[i]);
    }
}

void ApplyCheckGroup(ui::ToolbarModel& toolbar, const CheckGroupDef& group, int language) {
    toolbar.SetCheckGroup(group.first, group.last);
    res::CommandId id = group.checked;
    if (language == 0) {
        const ToolbarDef& def = FrameToolbar(group.toolbar);
        for (std::size_t i = 0; i < def.resource.buttons.size(); ++i)
            if (def.resource.buttons[i] == group.checked) id = def.english[i];
        // A bar not yet given its English ids still carries the Polish one.
        if (toolbar.CommandToIndex(id) < 0) id = group.checked;
    }
    toolbar.CheckButton(id);
}

void AddToolbarStrings(res::StringTable& strings) {
    for (const ToolbarDef& def : FrameToolbars()) {
        for (std::size_t i = 0; i < def.resource.buttons.size(); ++i) {
            if (def.resource.buttons[i] == 0) continue;
            const std::string text = std::string(def.tooltips[i]) + "\n" + def.tooltips[i];
            strings.entries.emplace(def.resource.buttons[i], text);
            strings.entries.emplace(def.english[i], text);
        }
    }
}

}  // namespace veltrano
