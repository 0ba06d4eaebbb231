/*
 * Rebuilds a document's drawing from its model name. RegenerateModel matches the name against
 * fixed key words and the sheet-form names of both languages, then runs the generators found, in
 * list order. Before that the model layers and their undo stacks are emptied, except for the
 * solid-surface model, where SurfaceUndo copies two layers first and afterwards stores the
 * differences as undo steps. After the generators, the bottom and lid layouts get their starting
 * counts and the view zooms to the result.
 */
#include "models/standard/Dispatcher.h"

#include <array>
#include <cmath>
#include <memory>
#include <optional>

#include "doc/Document.h"
#include "doc/Undo.h"
#include "models/standard/NameTests.h"
#include "view/VeltranoView.h"
#include "view/ViewTexts.h"

namespace models::standard {

namespace {

constexpr int kFirstFormSlot = 178;  // the ten form names, then the common beginning
using doc::kFormCount;

struct FormTexts {
    std::array<std::vector<std::string>, 2> names;
    std::array<std::string, 2> markers;
};

const FormTexts& Forms() {
    // The initialiser runs once, on the first call, and reads both languages. With ten forms the
    // names come from slots 178 to 187 and the common beginning from slot 188, so these entries
    // must stay together in the view's table.
    static const FormTexts texts = [] {
        FormTexts t;
        for (int language = 0; language < 2; ++language) {
            view::ViewTextTable table;
            view::LoadViewTexts(table, language);
            auto& names = t.names[static_cast<std::size_t>(language)];
            for (int n = 0; n < kFormCount; ++n)
                names.push_back(table[static_cast<std::size_t>(kFirstFormSlot + n)]);
            t.markers[static_cast<std::size_t>(language)] =
                table[static_cast<std::size_t>(kFirstFormSlot + kFormCount)];
        }
        return t;
    }();
    return texts;
}

int Language(int language) {
    return language == 1 ? 1 : 0;
}

bool HoldsForm(std::string_view name, int n) {
    for (const auto& names : Forms().names)
        if (NameContains(name, names[static_cast<std::size_t>(n)])) return true;
    return false;
}

// The document's resets and the view's undo stacks of the model's layers.
void Prepare(view::CVeltranoView& v, doc::CVeltranoDoc& d) {
    // The undo stacks are emptied together with the layers because undo steps name records by
    // index, and those records are gone after the reset. Position 0 matches an empty stack.
    doc::ResetForGeneration(d);
    for (int layer : doc::kModelLayers) {
        if (auto* stack = v.UndoStack(layer)) stack->RemoveAll();
        if (int* position = v.UndoPosition(layer)) *position = 0;
    }
}

// The solid-surface model works on the drawing that is there: it turns lines of layer 0 round
// and adds records after those of layers 0 and 1. What it changed in a layer becomes one undo
// step of that layer, so that one Undo takes the command back there.
class SurfaceUndo {
  public:
    // Must be built before the generators run. Lines are copied by value, since the generator
    // turns them in place; for dimensions the count is enough, as Record looks just for added
    // ones.
    explicit SurfaceUndo(const doc::CVeltranoDoc& d) {
        for (Layer& l : m_layers) {
            const doc::LayerGroup& g = *d.Layer(l.code);
            for (int i = 0; i < g.m_aLines.GetSize(); ++i) l.lines.push_back(*g.m_aLines.GetAt(i));
            l.dimensions = g.m_aDimensions.GetSize();
        }
    }

    void Record(view::CVeltranoView& v, const doc::CVeltranoDoc& d) const {
        for (const Layer& l : m_layers) {
            const doc::LayerGroup& g = *d.Layer(l.code);
            auto step = std::make_unique<doc::CUndoStep>();
            const int before = static_cast<int>(l.lines.size());
            // Lines are paired by index, which holds as long as the generator neither removes nor
            // reorders existing lines. With 5 lines before and 7 after, indexes 0 to 4 are
            // compared here, and 5 and 6 are recorded as added below.
            for (int i = 0; i < before && i < g.m_aLines.GetSize(); ++i) {
                const doc::CLinia& was = l.lines[static_cast<std::size_t>(i)];
                const doc::CLinia& now = *g.m_aLines.GetAt(i);
                // The end points alone decide; a line that differs in its other values makes no
                // entry.
                if (was.x1 == now.x1 && was.y1 == now.y1 && was.x2 == now.x2 && was.y2 == now.y2)
                    continue;
                step->AddChange(doc::kUndoLineModified, i, Snapshot(was), Snapshot(now));
            }
            for (int i = before; i < g.m_aLines.GetSize(); ++i)
                step->AddRecord(doc::kUndoLineAdded, i, Snapshot(*g.m_aLines.GetAt(i)));
            for (int i = l.dimensions; i < g.m_aDimensions.GetSize(); ++i)
                step->AddRecord(doc::kUndoDimensionAdded, i,
                                Snapshot(*g.m_aDimensions.GetAt(i), false));
            // An empty step would cost the user an Undo that changes nothing.
            if (step->GetEntryCount() == 0) continue;
            auto* stack = v.UndoStack(l.code);
            int* position = v.UndoPosition(l.code);
            if (!stack || !position) continue;
            // A new step drops the steps that were undone before it, as every edit does.
            if (*position < 0 || *position > stack->GetSize()) *position = stack->GetSize();
            while (stack->GetSize() > *position) stack->RemoveAt(stack->GetSize() - 1);
            // With 5 steps and the position at 3, the steps at indexes 4 and 3 have just been
            // dropped; the new one takes index 3 and the position becomes 4.
            stack->Add(std::move(step));
            *position = stack->GetSize();
        }
    }

  private:
    static doc::UndoSnapshot Snapshot(const doc::CLinia& l, bool bridges = true) {
        return doc::LineArcSnapshot(l.kind, doc::LineValues(l.x1, l.y1, l.x2, l.y2), l.selected,
                                    bridges ? l.bridgeWidth : 0.0, bridges ? l.bridgeCount : 0);
    }
    struct Layer {
        int code;
        std::vector<doc::CLinia> lines;
        int dimensions = 0;
    };
    std::array<Layer, 2> m_layers{Layer{doc::layer::Bottom, {}, 0}, Layer{doc::layer::Lid, {}, 0}};
};

bool Used(doc::CVeltranoDoc& d, int layer) {
    const int* used = d.LayerUsed(layer);
    return used && *used > 0;
}

void SetStartingCounts(doc::LayoutGrid* grid, double bottoms, double lids) {
    if (!grid) return;
    const StartingCounts c = StartingCountsFor(bottoms, lids);
    grid->columns = c.bottomsAcross;
    grid->rows = c.bottomsDown;
    grid->lidColumns = c.lidsAcross;
    grid->lidRows = c.lidsDown;
}

// The first n (up to the bound) for which n * more / fewer is whole, with that multiple; 0
// when there is none.
int SmallestWholeMultiple(double more, double fewer, int& multiple) {
    // For more = 3 and fewer = 2, n = 1 gives 1.5 and n = 2 gives 3, so the result is 2 with the
    // multiple 3.
    for (int n = 1; n <= kMaxLayoutCount; ++n) {
        const double q = n * more / fewer;
        // The quotient grows with n, so the search can stop once it passes the bound. As a negated
        // test it stops on NaN too.
        if (!(q <= kMaxLayoutCount)) return 0;
        if (q == std::trunc(q) && q >= 1) {
            multiple = static_cast<int>(q);
            return n;
        }
    }
    return 0;
}

}  // namespace

const std::vector<std::string>& FormNames(int language) {
    return Forms().names[static_cast<std::size_t>(Language(language))];
}

const std::string& FormMarker(int language) {
    return Forms().markers[static_cast<std::size_t>(Language(language))];
}

int FormIndexOf(std::string_view modelName) {
    for (int n = 0; n < kFormCount; ++n)
        if (HoldsForm(modelName, n)) return n;
    return -1;
}

std::string FormNameInLanguage(std::string_view modelName, int language) {
    // This language gets a full pass first, so a name that already holds one of its form names
    // comes back untouched even if it also holds one of the other language.
    const int lang = Language(language);
    const auto& own = Forms().names[static_cast<std::size_t>(lang)];
    const auto& other = Forms().names[static_cast<std::size_t>(1 - lang)];
    for (int n = 0; n < kFormCount; ++n)
        if (NameContains(modelName, own[static_cast<std::size_t>(n)]))
            return std::string(modelName);
    for (int n = 0; n < kFormCount; ++n) {
        const std::string& key = other[static_cast<std::size_t>(n)];
        const std::size_t at = modelName.find(key);
        if (at != std::string_view::npos) {
            std::string out(modelName);
            out.replace(at, key.size(), own[static_cast<std::size_t>(n)]);
            return out;
        }
    }
    return std::string(modelName);
}

std::vector<GeneratorKey> GeneratorsFor(std::string_view name) {
    std::vector<GeneratorKey> keys;
    // QUORL_FEFCO contains FEFCO, so without the second test such a name would run the Fefco
    // generator as well. The other tests are independent: a name holding several keys gets several
    // generators.
    if (NameContains(name, "FEFCO") && !NameContains(name, "QUORL_FEFCO"))
        keys.push_back(GeneratorKey::Fefco);
    if (NameContains(name, "QUORL_FEFCO")) keys.push_back(GeneratorKey::Boxmaker0201);
    if (NameContains(name, "ECMA")) keys.push_back(GeneratorKey::Ecma);
    for (int n = 0; n < kFormCount; ++n)
        if (HoldsForm(name, n)) keys.push_back(doc::FormGenerator(n));
    if (NameContains(name, "FLUTE")) keys.push_back(GeneratorKey::Flute);
    if (NameContains(name, "FOLDING")) keys.push_back(GeneratorKey::Folding);
    return keys;
}

StartingCounts StartingCountsFor(double b, double t) {
    StartingCounts c;
    if (!std::isfinite(b) || !std::isfinite(t) || b <= 0 || t <= 0 || b == t) return c;
    int multiple = 0;
    // Searching on the smaller count keeps the quotient above 1. Two bottoms and three lids per
    // box give 2 bottoms and 3 lids across.
    if (b < t) {
        const int n = SmallestWholeMultiple(t, b, multiple);
        if (n == 0) return c;
        c.bottomsAcross = n;
        c.lidsAcross = multiple;
    } else {
        const int m = SmallestWholeMultiple(b, t, multiple);
        if (m == 0) return c;
        c.lidsAcross = m;
        c.bottomsAcross = multiple;
    }
    return c;
}

void RegenerateModel(view::CVeltranoView& v) {
    doc::CVeltranoDoc* d = v.GetDoc();
    if (!d) return;
    const std::string name = d->m_strModelName;
    const std::vector<GeneratorKey> keys = GeneratorsFor(name);
    // A name no generator takes (an empty one, a free drawing's, a name typed in the project
    // properties) must not cost the user the drawing.
    if (keys.empty()) return;
    const bool surface = name == kSolidSurfaceModel;
    if (!surface) Prepare(v, *d);
    std::optional<SurfaceUndo> undo;
    if (surface) undo.emplace(*d);
    // The machine text belongs to the Boxmaker 0201 drawing alone: another model must not leave
    // it behind for the CSV export, or the file would not match the drawing.
    if (name != "QUORL_FEFCO 0201") {
        d->m_strBoxmakerParams.clear();
        d->m_aBoxmakerValues = {};
    }
    for (GeneratorKey key : keys) doc::RunGenerator(*d, key);
    if (undo) undo->Record(v, *d);
    using namespace doc::layer;
    // Comes after the generators, because they decide what the layers hold. A grid keeps its
    // counts unless both of its layers are in use.
    if (Used(*d, Bottom) && Used(*d, Lid))
        SetStartingCounts(d->Grid(LayoutBottomLid), d->m_dBottomsPerSet, d->m_dLidsPerSet);
    if (Used(*d, BottomLiner) && Used(*d, LidLiner))
        SetStartingCounts(d->Grid(LayoutBottomLidLiner), d->m_dBottomLinersPerSet,
                          d->m_dLidLinersPerSet);
    v.ChooseSelectTool();
    v.OnZoomAll();
}

}  // namespace models::standard
