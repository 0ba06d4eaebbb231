#pragma once
// Plays mouse, key and command sequences on a drawing view with its tools, without a display.
// The viewport is 1000 x 800 pixels at 4 px/mm with the origin at pixel (400, 400), so quarter
// millimetres are whole pixels and the 16-pixel pick reach is 4 mm.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/res/Keys.h"
#include "tests/view/ViewFixture.h"
#include "tools/DrawingTools.h"

namespace toolstest {

struct ToolFrame : viewtest::FakeFrame {
    std::vector<int> checkedButtons;
    view::SymbolTables symbols;
    void CheckToolbarButton(int id) override { checkedButtons.push_back(id); }
    view::SymbolTables* Symbols() override { return &symbols; }
};

enum Mods : unsigned { kNone = 0, kShift = 1, kCtrl = 2 };

// A folder under /tmp named after `tag`, removed at the end, with its Windows form.
struct TempFolder {
    std::filesystem::path native;
    std::string win;
    explicit TempFolder(const char* tag) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / ("veltrano-" + std::string(tag) + "-XXXXXX"))
                .string();
        native = mkdtemp(pattern.data());
        win = native.string();
        for (char& c : win)
            if (c == '/') c = '\\';
        win += '\\';
    }
    ~TempFolder() { std::filesystem::remove_all(native); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(native / name, std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(native / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

// The document in an active 1000 x 800 view of the frame, at scale 4 with the origin at
// (400, 400) pixels, as the tool and edit tests draw.
inline void ShowInToolView(view::CVeltranoView& view, doc::CVeltranoDoc& document, ToolFrame& frame,
                           int language) {
    view.AttachDocument(&document);
    frame.settings.language = language;
    view.SetFrame(&frame);
    view.Resize({1000, 800});
    view.OnActivateView(true, &view, &view);
    view.m_clientWidth = 1000;
    view.m_clientHeight = 800;
    view.m_scale = 4;
    view.m_offsetX = 400;
    view.m_offsetY = 400;
}

struct ToolRig {
    platform::testing::ScriptedHost host;
    viewtest::MemoryEnv env;
    doc::CVeltranoDoc document{env};
    ToolFrame frame;
    view::CVeltranoView view;
    tools::CDrawingTools* tools = nullptr;

    explicit ToolRig(int language = 0) {
        platform::ui::SetCurrentHost(&host);
        auto owned = std::make_unique<tools::CDrawingTools>(view);
        tools = owned.get();
        view.OwnTools(std::move(owned));
        ShowInToolView(view, document, frame, language);
    }
    ~ToolRig() { platform::ui::SetCurrentHost(nullptr); }

    // The layer shown and the document's current layer, as the layer selector sets them.
    void Layer(int code) {
        view.m_layer = code;
        document.m_nCurrentLayer = code;
    }
    platform::IPoint Px(double x, double y) const { return view.WorldToScreen({x, y}); }

    void Keys(unsigned mods) {
        host.SetKeyDown(platform::keys::Shift, (mods & kShift) != 0);
        host.SetKeyDown(platform::keys::Control, (mods & kCtrl) != 0);
    }
    void Mouse(platform::ui::MouseEvent::Kind kind, double x, double y, unsigned mods) {
        Keys(mods);
        platform::ui::MouseEvent e;
        e.kind = kind;
        e.pos = Px(x, y);
        e.shift = (mods & kShift) != 0;
        e.ctrl = (mods & kCtrl) != 0;
        view.UserMouse(e);
    }
    void Press(double x, double y, unsigned mods = kNone) {
        Mouse(platform::ui::MouseEvent::Kind::LeftDown, x, y, mods);
    }
    void Release(double x, double y, unsigned mods = kNone) {
        Mouse(platform::ui::MouseEvent::Kind::LeftUp, x, y, mods);
    }
    void Click(double x, double y, unsigned mods = kNone) {
        Press(x, y, mods);
        Release(x, y, mods);
        Keys(kNone);
    }
    void Middle(double x, double y, unsigned mods = kNone) {
        Mouse(platform::ui::MouseEvent::Kind::MiddleDown, x, y, mods);
    }
    void MiddleUp(double x, double y) { Mouse(platform::ui::MouseEvent::Kind::MiddleUp, x, y, 0); }
    void Move(double x, double y, unsigned mods = kNone) {
        Mouse(platform::ui::MouseEvent::Kind::Move, x, y, mods);
    }
    void MovePixel(platform::IPoint p, unsigned mods = kNone) {
        Keys(mods);
        platform::ui::MouseEvent e;
        e.kind = platform::ui::MouseEvent::Kind::Move;
        e.pos = p;
        view.UserMouse(e);
    }
    void Right() {
        Mouse(platform::ui::MouseEvent::Kind::RightDown, 0, 0, 0);
        Mouse(platform::ui::MouseEvent::Kind::RightUp, 0, 0, 0);
    }
    void KeyUp(std::uint32_t key = 'E') {
        platform::ui::KeyEvent k;
        k.kind = platform::ui::KeyEvent::Kind::Up;
        k.key = key;
        view.UserKey(k);
    }
    void KeyDown(std::uint32_t key = platform::keys::Shift) {
        platform::ui::KeyEvent k;
        k.kind = platform::ui::KeyEvent::Kind::Down;
        k.key = key;
        view.UserKey(k);
    }
    // Through the view's command map: both the Polish and the English id work.
    bool Command(int id) { return view.OnCommand(static_cast<platform::res::CommandId>(id)); }
    bool Enabled(int id) {
        platform::ui::CmdUI ui;
        ui.id = static_cast<platform::res::CommandId>(id);
        return static_cast<platform::ui::CmdTarget&>(view).OnUpdate(ui) && ui.enabled;
    }
    bool Checked(int id) {
        platform::ui::CmdUI ui;
        ui.id = static_cast<platform::res::CommandId>(id);
        static_cast<platform::ui::CmdTarget&>(view).OnUpdate(ui);
        return ui.checked;
    }

    platform::ObjArray<doc::CUndoStep>& Stack() { return *view.UndoStack(view.m_layer); }
    int StackSize() { return Stack().GetSize(); }
    doc::CUndoStep* TopStep() { return StackSize() ? Stack().GetAt(StackSize() - 1) : nullptr; }
};

// The lines and arcs of the current layer as plain values, to compare drawings.
using LineRow = std::tuple<int, double, double, double, double>;
using ArcRow = std::tuple<int, double, double, double, double, double>;
struct Drawing {
    std::vector<LineRow> lines;
    std::vector<ArcRow> arcs;
    bool operator==(const Drawing&) const = default;
};

inline Drawing Snapshot(const doc::CVeltranoDoc& d) {
    Drawing s;
    for (int i = 0; i < d.GetLineCount(); ++i) {
        const doc::CLinia& l = *d.GetLine(i);
        s.lines.emplace_back(l.kind, l.x1, l.y1, l.x2, l.y2);
    }
    for (int i = 0; i < d.GetArcCount(); ++i) {
        const doc::CLuk& a = *d.GetArc(i);
        s.arcs.emplace_back(a.kind, a.cx, a.cy, a.radius, a.startAngle, a.endAngle);
    }
    return s;
}

// Undoes the top step of the current layer the way Undo replays the entries of added records:
// last entry first, each record taken out at its recorded index, which must hold exactly the
// values the entry recorded.
inline ::testing::AssertionResult UndoTop(ToolRig& rig) {
    doc::CUndoStep* step = rig.TopStep();
    if (!step) return ::testing::AssertionFailure() << "no step";
    doc::CVeltranoDoc& d = rig.document;
    for (int i = step->GetEntryCount() - 1; i >= 0; --i) {
        const doc::CUndoEntry& e = *step->GetEntry(i);
        const auto& v = e.newValues.v;
        if (e.code == doc::kUndoLineAdded) {
            if (e.index != d.GetLineCount() - 1 && (e.index < 0 || e.index >= d.GetLineCount()))
                return ::testing::AssertionFailure() << "line index " << e.index;
            const doc::CLinia& l = *d.GetLine(e.index);
            if (std::make_tuple(l.kind, l.x1, l.y1, l.x2, l.y2) !=
                std::make_tuple(e.newValues.int1, v[0], v[1], v[2], v[3]))
                return ::testing::AssertionFailure() << "line entry differs from the record";
            d.GetLineArray()->RemoveAt(e.index);
        } else if (e.code == doc::kUndoArcAdded) {
            if (e.index < 0 || e.index >= d.GetArcCount())
                return ::testing::AssertionFailure() << "arc index " << e.index;
            const doc::CLuk& a = *d.GetArc(e.index);
            if (std::make_tuple(a.kind, a.cx, a.cy, a.radius, a.startAngle, a.endAngle) !=
                std::make_tuple(e.newValues.int1, v[4], v[5], v[6], v[7], v[8]))
                return ::testing::AssertionFailure() << "arc entry differs from the record";
            d.GetArcArray()->RemoveAt(e.index);
        } else {
            return ::testing::AssertionFailure() << "unexpected code " << e.code;
        }
    }
    rig.Stack().RemoveAt(rig.StackSize() - 1);
    return ::testing::AssertionSuccess();
}

}  // namespace toolstest
