/*
 * Joins an in-memory document, a view with its tools and commands, and a scripted host, so tests
 * can send command ids and clicks and then compare the result as text. A test builds a rig, picks
 * a layer, fills the document and calls Command; Dump, StackSize and Top show the outcome. The
 * current host is one shared setting, so the rig built last takes it over, and destroying a rig
 * clears it for any other still alive.
 */
#pragma once
// A drawing view with its tools and editing commands on a scripted host, without a display.
// Viewport as in the tools tests: 1000 x 800 pixels, 4 px/mm, the origin at pixel (400, 400).
#include <memory>
#include <sstream>
#include <string>

#include "edit/EditCommands.h"
#include "platform/text/Format.h"
#include "tests/tools/ToolDriver.h"
#include "view/EntityClipboard.h"

namespace edittest {

struct EditFrame : toolstest::ToolFrame {
    view::EntityClipboard ownClipboard;
    // Not owned: the frame it belongs to must outlive its use here. While null, this frame uses
    // its own clipboard.
    view::EntityClipboard* shared = nullptr;  // another frame's, for two documents
    view::EntityClipboard* Clipboard() override { return shared ? shared : &ownClipboard; }
    void SetGlyphAdvance(int code, double advance) override { advances[code] = advance; }
};

struct EditRig {
    // Members are destroyed in reverse order, so the view goes before the frame, the document and
    // the host it was set up with.
    platform::testing::ScriptedHost host;
    viewtest::MemoryEnv env;
    doc::CVeltranoDoc document{env};
    EditFrame frame;
    view::CVeltranoView view;
    tools::CDrawingTools* tools = nullptr;
    edit::CEditCommands* edit = nullptr;

    explicit EditRig(int language = 0) {
        platform::ui::SetCurrentHost(&host);
        auto owned = std::make_unique<tools::CDrawingTools>(view);
        // The raw pointer is taken before the move, which leaves owned null. The view owns the
        // object from then on.
        tools = owned.get();
        view.OwnTools(std::move(owned));
        auto commands = std::make_unique<edit::CEditCommands>(view);
        edit = commands.get();
        view.OwnCommandSet(std::move(commands));
        toolstest::ShowInToolView(view, document, frame, language);
    }
    ~EditRig() { platform::ui::SetCurrentHost(nullptr); }

    // Both values must change together: the view's layer picks the undo stack, the document's
    // picks the records the getters return.
    void Layer(int code) {
        view.m_layer = code;
        document.m_nCurrentLayer = code;
    }
    bool Command(int id) { return view.OnCommand(static_cast<platform::res::CommandId>(id)); }
    // Takes drawing coordinates: at 4 px/mm the point (10, 0) becomes pixel (440, 400). In mods
    // the value 1 is Shift and 2 is Ctrl, so 3 holds both.
    void Click(double x, double y, unsigned mods = 0) {
        const bool shift = (mods & 1) != 0, ctrl = (mods & 2) != 0;
        host.SetKeyDown(platform::keys::Shift, shift);
        host.SetKeyDown(platform::keys::Control, ctrl);
        for (auto kind :
             {platform::ui::MouseEvent::Kind::LeftDown, platform::ui::MouseEvent::Kind::LeftUp}) {
            platform::ui::MouseEvent e;
            e.kind = kind;
            e.pos = view.WorldToScreen({x, y});
            e.shift = shift;
            e.ctrl = ctrl;
            view.UserMouse(e);
        }
        host.SetKeyDown(platform::keys::Shift, false);
        host.SetKeyDown(platform::keys::Control, false);
    }
    int StackSize() { return view.UndoStack(view.m_layer)->GetSize(); }
    int Position() { return *view.UndoPosition(view.m_layer); }
    // The last step applied on this layer, or null when the position is 0. With two steps and one
    // undone the position is 1 and the first step is returned.
    doc::CUndoStep* Top() {
        auto* s = view.UndoStack(view.m_layer);
        return Position() > 0 ? s->GetAt(Position() - 1) : nullptr;
    }
};

// One row a line of the current layer with every field a step can change, the numbers as f
// writes them.
template <class Number>
void DumpLines(std::ostream& o, const doc::CVeltranoDoc& d, Number f) {
    for (int i = 0; i < d.GetLineCount(); ++i) {
        const doc::CLinia& l = *d.GetLine(i);
        o << "L " << l.kind << ' ' << f(l.x1) << ' ' << f(l.y1) << ' ' << f(l.x2) << ' ' << f(l.y2)
          << " s" << int(l.selected) << " b" << f(l.bridgeWidth) << '/' << l.bridgeCount << '\n';
    }
}

// Every record of the current layer with every field a step can change, one line each, so
// two drawings compare record by record.
inline std::string Dump(const doc::CVeltranoDoc& d, int layer) {
    std::ostringstream o;
    // Twelve significant digits keep a shift of 1e-8 visible, as in 12.00000001, and round off the
    // noise of double arithmetic beyond that.
    auto f = [](double v) { return platform::text::Format("%.12g", v); };
    DumpLines(o, d, f);
    for (int i = 0; i < d.GetArcCount(); ++i) {
        const doc::CLuk& a = *d.GetArc(i);
        // Two bounds of the arc are dumped as well, so an undo that put back the arc but not its
        // box would show as a difference.
        o << "A " << a.kind << ' ' << f(a.cx) << ' ' << f(a.cy) << ' ' << f(a.radius) << ' '
          << f(a.startAngle) << ' ' << f(a.endAngle) << " s" << int(a.selected) << " b"
          << f(a.bridgeWidth) << '/' << a.bridgeCount << " box " << f(a.minX) << ' ' << f(a.maxY)
          << '\n';
    }
    for (int i = 0; i < d.GetDimensionCount(); ++i) {
        const doc::CLinia& l = *d.GetDimension(i);
        o << "D " << l.kind << ' ' << f(l.x1) << ' ' << f(l.y1) << ' ' << f(l.x2) << ' ' << f(l.y2)
          << " s" << int(l.selected) << '\n';
    }
    for (int i = 0; i < d.GetTextCount(); ++i) {
        const doc::CNapis& t = *d.GetText(i);
        o << "T " << t.kind << ' ' << f(t.x) << ' ' << f(t.y) << ' ' << f(t.angle) << ' '
          << f(t.height) << ' ' << t.fontType << ' ' << t.alignment << " '" << t.text << "' s"
          << int(t.selected) << '\n';
    }
    for (int i = 0; i < d.GetPictureCount(); ++i) {
        const doc::CPicture& p = *d.GetPicture(i);
        o << "P " << f(p.x) << ' ' << f(p.y) << ' ' << f(p.width) << ' ' << f(p.height) << ' '
          << f(p.rotation) << ' ' << p.path << " s" << int(p.selected) << '\n';
    }
    for (int i = 0; i < d.GetCardAreaCount(); ++i) {
        const doc::CRamka& r = *d.GetCardArea(i);
        o << "R " << r.kind << ' ' << f(r.x1) << ' ' << f(r.y1) << ' ' << f(r.x2) << ' ' << f(r.y2)
          << " s" << int(r.selected) << '\n';
    }
    // The layer argument matters only here; the loops above read the document's current layer, so
    // callers pass that same layer.
    if (layer == doc::layer::FreeLayout)
        for (int i = 0; i < d.GetPlacementCount(); ++i) {
            const doc::CSamplePlacement& p = *d.GetFreeLayoutPlacement(i);
            o << "S " << p.index << ' ' << f(p.x) << ' ' << f(p.y) << ' ' << p.rotation << " s"
              << int(p.selected) << '\n';
        }
    return o.str();
}

}  // namespace edittest
