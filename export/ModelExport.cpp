/*
 * Turns one layer of a drawing into the bytes of a folded-box model and, for the menu command,
 * into a file on disk. Control runs one way: the save dialog's extension picks a format, the
 * layer's fold settings become a ModelFold, the net is built from the die, the ModelFold is fitted
 * to that net as a ModelMotion, and a writer turns net and motion into bytes. Refusals travel as
 * text, an empty string meaning that work may go on, so the net's problem has to be looked at
 * before a motion is made from it. The bytes are complete in memory before the target file is
 * touched.
 */
#include "export/ModelExport.h"

#include <algorithm>
#include <cmath>

#include "fold/Settings.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/FileError.h"
#include "platform/io/TextFile.h"
#include "platform/text/Format.h"
#include "platform/text/Strings.h"
#include "platform/ui/Host.h"

namespace exporting {

// The extension comes without its dot: "GLB" gives Glb, while ".glb" gives None.
ModelFormat ModelFormatOfExtension(std::string_view ext) {
    const std::string e = platform::text::FoldCase(std::string(ext));
    if (e == "glb") return ModelFormat::Glb;
    if (e == "stl") return ModelFormat::Stl;
    return ModelFormat::None;
}

// Any language but 1 gets the English texts. Both tables are filled by position, so a string added
// to ModelTexts or ModelNames needs its place in each; the closing number is the language
// NetProblemText reads back.
const ModelTexts& ModelTextsFor(int language) {
    static const ModelTexts kEnglish{
        "Export 3-D model",
        "glTF Binary File",
        "STL File",
        "Unknown file type. Export the 3-D model to a file ending in .glb or .stl.",
        "Save error!",
        "The layer holds no knives: there is no box to fold, and no 3-D model was written.",
        "The die check refuses the layer (%s), so it does not fold into a box; no 3-D model "
        "was written.",
        "The knives of the layer enclose no panel to fold; no 3-D model was written.",
        {"box", "panel %d", "inside", "outside", "cut edge", "fold", "panel %d hinge",
         "panel %d upright"},
        0};
    static const ModelTexts kPolish{
        "Eksportuj model 3D",
        "Plik binarny glTF",
        "Plik STL",
        "Nieznany typ pliku. Eksportuj model 3D do pliku z rozszerzeniem .glb lub .stl.",
        "Podczas zapisu pliku wystąpił błąd!",
        "Warstwa nie zawiera noży: nie ma pudełka do złożenia, nie zapisano modelu 3D.",
        "Kontrola wykrojnika odrzuca warstwę (%s), więc nie składa się ona w pudełko; nie "
        "zapisano modelu 3D.",
        "Noże warstwy nie zamykają żadnego panelu do złożenia; nie zapisano modelu 3D.",
        {"pudełko", "panel %d", "strona wewnętrzna", "strona zewnętrzna", "krawędź cięcia",
         "składanie", "zgięcie panelu %d", "panel %d w pionie"},
        1};
    return language == 1 ? kPolish : kEnglish;
}

std::string ModelFilter(const ModelTexts& t) {
    return t.glbType + " (*.GLB)|*.glb|" + t.stlType + " (*.STL)|*.stl||";
}

ModelFold FoldAtTheSlider(const doc::CVeltranoDoc& d, int layer) {
    ModelFold at;
    const fold::FoldSettings* s = fold::SettingsOf(d);
    if (s == nullptr) return at;
    // A fraction that is not finite leaves the default 1, the whole fold.
    if (std::isfinite(s->fraction)) at.fraction = std::clamp(s->fraction, 0.0, 1.0);
    // The base and angles were set on the window's layer as it was drawn then: another layer's
    // panels, or these after the die changed, are not those.
    if (s->layer == layer && s->dieStamp == fold::DieStamp(d, layer)) {
        at.base = s->base;
        at.angles = s->angles;
    }
    // After an edit the angles the user gave creases that are still there hold.
    at.creaseAngles = s->creaseAngles;
    // MotionAt needs the layer beside the crease angles to match them to hinges when the angle
    // list does not fit the net.
    at.layer = layer;
    return at;
}

ModelMotion MotionAt(const fold::Net& net, const ModelFold& at) {
    ModelMotion motion;
    std::vector<double>& angles = motion.angles;
    angles.reserve(net.hinges.size());
    // Only the count is compared: 4 angles for a net of 5 hinges are all dropped and the crease
    // angles are used instead.
    const bool own = at.angles.size() == net.hinges.size();
    fold::FoldSettings byCrease;
    byCrease.creaseAngles = at.creaseAngles;
    const std::vector<double> kept =
        own ? std::vector<double>() : fold::KeptAngles(byCrease, at.layer, net);
    for (std::size_t i = 0; i < net.hinges.size(); ++i) {
        const double set = own ? at.angles[i] : kept[i];
        // A set angle of 200 becomes 180; one that is not finite gives way to the hinge's own
        // angle.
        angles.push_back(std::isfinite(set) ? std::clamp(set, -180.0, 180.0) : net.hinges[i].angle);
    }
    const int panels = static_cast<int>(net.panels.size());
    // With 5 panels, bases 0 to 4 are kept, while -1 or 5 falls back to the net's base.
    const int base = at.base >= 0 && at.base < panels ? at.base : net.base;
    motion.fraction = std::isfinite(at.fraction) ? std::clamp(at.fraction, 0.0, 1.0) : 1.0;
    // Without a valid base the tree and the order stay empty; PosesAt recognises this by the empty
    // tree order.
    if (base < 0 || base >= panels) return motion;
    motion.tree = fold::TreeOf(net, base);
    motion.order = fold::FoldOrderOf(net, angles, base);
    return motion;
}

std::vector<fold::Pose> PosesAt(const fold::Net& net, const ModelFold& at) {
    const ModelMotion motion = MotionAt(net, at);
    // The result still holds one pose a panel, each a default one, so callers can index it by
    // panel.
    if (motion.tree.order.empty()) return std::vector<fold::Pose>(net.panels.size());
    return PosesOf(net, motion);
}

std::string NetProblemText(const fold::Net& net, const ModelTexts& t) {
    switch (net.problem) {
        case fold::NetProblem::None:
            // A net can report no problem and still have no panels; that counts as a refusal too.
            return net.panels.empty() ? t.noPanels : std::string();
        case fold::NetProblem::NoDie:
            return t.noDie;
        case fold::NetProblem::NoPanels:
            return t.noPanels;
        case fold::NetProblem::DieFault:
            break;
    }
    const doc::DieFault& f = net.fault;
    const bool pl = t.language == 1;
    std::string what = doc::DieFaultKindWords(f.kind, pl);
    if (what.empty()) what = f.text;
    // A whole outline that does not close, or cuts nothing, has no one place.
    if (f.kind != doc::DieFaultKind::Open && f.kind != doc::DieFaultKind::NoArea &&
        f.kind != doc::DieFaultKind::None) {
        std::string place = pl ? platform::text::Format(" w punkcie (%.2f; %.2f)", f.x, f.y)
                               : platform::text::Format(" at (%.2f, %.2f)", f.x, f.y);
        // Polish writes decimal commas, so 12.5 and 3 read "(12,50; 3,00)", the semicolon keeping
        // the two numbers apart. Only the place is changed, before it is joined on, so full stops
        // in the fault's words stay.
        if (pl) std::replace(place.begin(), place.end(), '.', ',');
        what += place;
    }
    return platform::text::Format(t.dieFault, what);
}

ModelOutput RunModelWriter(ModelFormat format, doc::CVeltranoDoc& d, int layer, const ModelFold& at,
                           const ModelTexts& t, const std::string& name) {
    ModelOutput out;
    if (format == ModelFormat::None) {
        out.error = t.unknownType;
        return out;
    }
    const fold::Net net = fold::BuildNet(d, layer);
    out.error = NetProblemText(net, t);
    if (!out.error.empty()) return out;
    const ModelMotion motion = MotionAt(net, at);
    // Set for both formats, though an STL holds a single pose and no movement.
    out.way = motion.order.deepest;
    if (format == ModelFormat::Stl) {
        out.bytes = WriteStl(net, PosesOf(net, motion));
    } else {
        // A copy, because the texts are shared by every call; an empty name keeps the language's
        // own word for the box.
        ModelNames names = t.names;
        if (!name.empty()) names.box = name;
        out.bytes = WriteGlb(net, motion, names);
    }
    return out;
}

ExportOutcome RunModelExportCommand(const ModelExportRequest& r) {
    namespace ui = platform::ui;
    ExportOutcome outcome;
    const ModelTexts& t = ModelTextsFor(r.language);
    // Shows the message and returns the outcome as filled so far, so a path already chosen is
    // reported with the failure.
    const auto fail = [&](std::string message) {
        outcome.message = std::move(message);
        ui::MessageBox(nullptr, outcome.message, ui::Caption::App(), ui::Buttons::Ok,
                       ui::Icon::Error);
        return outcome;
    };
    doc::CVeltranoDoc& d = *r.document;
    const std::string name = DefaultExportName(d.Title());
    const ExportChoice choice =
        ChooseExportFile(r.programFolder, r.exportFolder, t.title, ModelFilter(t), "glb", name);
    const ui::FileDialogResult& answer = choice.answer;
    // A cancelled dialog is no failure: it returns without a message.
    if (!answer.ok) return outcome;
    outcome.path = answer.path;
    if (!choice.stored) return fail(t.saveError);
    const ModelOutput out = RunModelWriter(ModelFormatOfExtension(answer.ext), d, r.layer,
                                           FoldAtTheSlider(d, r.layer), t, name);
    // Nothing has been written yet, so a refused layer leaves an existing file alone.
    if (!out.error.empty()) return fail(out.error);
    try {
        platform::io::WriteFileAtomically(outcome.path, out.bytes);
    } catch (const platform::io::FileException&) {
        return fail(t.saveError);
    }
    outcome.written = true;
    return outcome;
}

}  // namespace exporting
