/*
 * Opens and closes a drawing's fold window and lets the user set the fold angle of the selected
 * crease. The angle command takes the one selected line of the current layer, gets the net of
 * panels and hinges, and looks for the hinge lying on that line. With a fold window open, the
 * question is handed to that window; otherwise the dialog is shown here and the answer goes into
 * the fold settings kept for the document. A hinge number is a position in one net, so it must be
 * used with the net it was found in.
 */
#include "view3d/FoldCommands.h"

#include <cmath>
#include <memory>

#include "doc/Document.h"
#include "fold/Fold.h"
#include "fold/Settings.h"
#include "fold/Stack.h"
#include "platform/ui/DocManager.h"
#include "platform/ui/Host.h"
#include "view/VeltranoView.h"
#include "view3d/FoldAngleDlg.h"
#include "view3d/FoldView.h"

namespace view3d {

namespace ui = platform::ui;

namespace {

// The selected crease (crease, cut-crease or perforation) of the layer when it is the one
// record selected there.
const doc::CLinia* OneSelectedCrease(const doc::CVeltranoDoc& d, int layer) {
    const doc::LayerGroup* g = d.Layer(layer);
    if (!g) return nullptr;
    const doc::CLinia* found = nullptr;
    int selected = 0;
    for (const auto& l : g->m_aLines)
        if (l->selected) {
            ++selected;
            found = l.get();
        }
    // Arcs count as selected records though none can be the answer, so a crease selected together
    // with an arc gives null.
    for (const auto& a : g->m_aArcs) selected += a->selected ? 1 : 0;
    if (selected != 1 || !found) return nullptr;
    const bool crease = found->kind == doc::kind::Crease || found->kind == doc::kind::CutCrease ||
                        found->kind == doc::kind::Perforation;
    return crease ? found : nullptr;
}

// The hinge whose crease the line lies on (both on its carrier line and overlapping it).
int HingeOfLine(const fold::Net& net, const doc::CLinia& l) {
    const double tol = 0.05;
    for (std::size_t i = 0; i < net.hinges.size(); ++i) {
        const fold::Hinge& h = net.hinges[i];
        const double dx = h.q.x - h.p.x, dy = h.q.y - h.p.y, len = std::hypot(dx, dy);
        if (len <= 0) continue;
        auto off = [&](double x, double y) {
            return std::abs((x - h.p.x) * dy - (y - h.p.y) * dx) / len;
        };
        auto along = [&](double x, double y) {
            return ((x - h.p.x) * dx + (y - h.p.y) * dy) / len;
        };
        if (off(l.x1, l.y1) > tol || off(l.x2, l.y2) > tol) continue;
        const double a = along(l.x1, l.y1), b = along(l.x2, l.y2);
        // The length the line and the hinge share. On a hinge 100 long, a line from 80 to 130
        // shares 100 - 80 = 20 and matches; one from 100 to 130 shares 0 and doesn't. The first
        // match in net order wins.
        if (std::min(std::max(a, b), len) - std::max(std::min(a, b), 0.0) > tol)
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

FoldView* FoldWindowOf(const ui::Document& d) {
    for (ui::View* v : d.Views())
        if (auto* f = dynamic_cast<FoldView*>(v)) return f;
    return nullptr;
}

// Closes the document's fold window if it has one, otherwise adds one and hands the new frame and
// view to the manager. A fold view without a frame is left alone, and no second one is added.
void ToggleFoldWindow(ui::Document& d, int language) {
    ui::DocManager* manager = d.Manager();
    if (!manager) return;
    if (FoldView* open = FoldWindowOf(d)) {
        if (open->Frame()) manager->CloseFrame(*open->Frame());
        return;
    }
    auto frame = std::make_unique<CFoldFrame>(language);
    manager->AddFrame(d, std::move(frame), std::make_unique<FoldView>(language), false);
}

// The handlers capture this, so the object must live as long as the view can run the command. The
// command is enabled whenever there is a document; the selection is tested when it runs, where a
// message can say what is needed.
FoldCommands::FoldCommands(view::CVeltranoView& view) : view_(view) {
    view_.On(
        cmd::CreaseAngle, [this] { OnCreaseAngle(); },
        [this](ui::CmdUI& u) { u.Enable(view_.GetDoc() != nullptr); });
}

FoldCommands::~FoldCommands() {
    if (doc::CVeltranoDoc* d = view_.GetDoc()) fold::Forget(*d);
}

// Gives -1 at the first condition that fails. The size test stands before BuildNet, so no net is
// built for a drawing too large to fold; its language is 0 because only the text's emptiness
// matters.
int FoldCommands::SelectedHinge() const {
    doc::CVeltranoDoc* d = view_.GetDoc();
    if (!d) return -1;
    const doc::CLinia* l = OneSelectedCrease(*d, view_.Layer());
    if (!l || !TooLargeToFoldText(*d, view_.Layer(), 0).empty()) return -1;
    const fold::Net net = fold::BuildNet(*d, view_.Layer());
    return net.problem == fold::NetProblem::None ? HingeOfLine(net, *l) : -1;
}

void FoldCommands::OnCreaseAngle() {
    doc::CVeltranoDoc* d = view_.GetDoc();
    if (!d) return;
    const int language = view_.Language();
    const int layer = view_.Layer();
    const doc::CLinia* line = OneSelectedCrease(*d, layer);
    if (!line) {
        ui::MessageBox(&view_,
                       language == 1 ? "Zaznacz jeden big (lub big-nacięcie, perforację) na "
                                       "bieżącej warstwie, aby podać jego kąt zagięcia."
                                     : "Select one crease (or cut-crease, perforation) on the "
                                       "current layer to set its fold angle.",
                       ui::Caption::App(), ui::Buttons::Ok, ui::Icon::Information);
        return;
    }
    d->m_nCurrentLayer = layer;
    if (const std::string tooLarge = TooLargeToFoldText(*d, layer, language); !tooLarge.empty()) {
        ui::MessageBox(&view_, tooLarge, ui::Caption::App(), ui::Buttons::Ok, ui::Icon::Warning);
        return;
    }
    FoldView* window = FoldWindowOf(*d);
    // The window follows the drawing before its net is copied, so that the hinge number given to
    // AskHingeAngle fits the net the window holds.
    if (window) window->FollowDrawing();
    const fold::Net net = window ? window->Net() : fold::BuildNet(*d, layer);
    if (net.problem != fold::NetProblem::None) {
        ui::MessageBox(&view_, NetProblemText(net, language), ui::Caption::App(), ui::Buttons::Ok,
                       ui::Icon::Warning);
        return;
    }
    const int hinge = HingeOfLine(net, *line);
    if (hinge < 0) {
        ui::MessageBox(&view_,
                       language == 1 ? "Ten big nie łączy dwóch paneli (kończy się wewnątrz "
                                       "panelu): nie ma kąta zagięcia."
                                     : "This crease joins no two panels (it ends inside a "
                                       "panel): it has no fold angle.",
                       ui::Caption::App(), ui::Buttons::Ok, ui::Icon::Information);
        return;
    }
    if (window) {
        window->AskHingeAngle(hinge);
        return;
    }
    // No window: the angle goes into what the drawing keeps, for the window and the export.
    const std::uint64_t stamp = fold::DieStamp(*d, layer);
    fold::FoldSettings& s = fold::KeepSettings(*d);
    // Settings that have no angles yet come here too. The size test keeps the hinge number a valid
    // index into the angles below.
    if (s.layer != layer || s.dieStamp != stamp || s.angles.size() != net.hinges.size()) {
        // Another die: its angles are the ones its creases were given, the rest defaults.
        std::vector<fold::CreaseAngle> creases = std::move(s.creaseAngles);
        // Drops the old die's list by hinge number. The angles by crease were moved out first and
        // must be back in s before KeptAngles gets it.
        s = fold::FoldSettings{};
        s.layer = layer;
        s.dieStamp = stamp;
        s.creaseAngles = std::move(creases);
        bool any = false;
        std::vector<double> kept = fold::KeptAngles(s, layer, net, &any);
        if (any) s.angles = std::move(kept);
    }
    // The list is empty when no crease of this net had a kept angle; the net's own angles then
    // stand in for it.
    std::vector<double> angles = s.angles.empty() ? fold::AnglesOf(net) : s.angles;
    CFoldAngleDlg dlg(language);
    const fold::Hinge& h = net.hinges[static_cast<std::size_t>(hinge)];
    // ShownAngle turns a stored angle into the one the user sees and PoseAngle turns the typed one
    // back, so both must be given the same hinge.
    dlg.m_angle = fold::ShownAngle(h, angles[static_cast<std::size_t>(hinge)]);
    dlg.m_default = fold::ShownAngle(h, h.angle);
    if (dlg.DoModal() != ui::kOk) return;
    angles[static_cast<std::size_t>(hinge)] = fold::PoseAngle(h, dlg.m_angle);
    fold::FoldSettings& kept = fold::KeepSettings(*d);
    // The answer is kept twice: in a list by hinge number, which holds for this die alone, and by
    // crease, which is carried over when the die changes.
    kept.angles = angles;
    fold::KeepCreaseAngles(kept, layer, net, angles);
}

}  // namespace view3d
