#include "models/standard/Dispatcher.h"

#include <array>
#include <cmath>

#include "doc/Document.h"
#include "models/standard/NameTests.h"
#include "view/VeltranoView.h"
#include "view/ViewTexts.h"

namespace models::standard {

namespace {

constexpr int kFirstFormSlot = 178;  // the ten form names, then the common beginning
constexpr int kFormCount = 10;

struct FormTexts {
    std::array<std::vector<std::string>, 2> names;
    std::array<std::string, 2> markers;
};

const FormTexts& Forms() {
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

void Call(doc::CVeltranoDoc& d, GeneratorKey key) {
    switch (key) {
        case GeneratorKey::Fefco:
            d.GenerateFefcoModel();
            break;
        case GeneratorKey::Boxmaker0201:
            d.GenerateBoxmaker0201();
            break;
        case GeneratorKey::Ecma:
            d.GenerateEcmaModel();
            break;
        case GeneratorKey::FormRectangles:
            d.GenerateFormRectangles();
            break;
        case GeneratorKey::FormCircles:
            d.GenerateFormCircles();
            break;
        case GeneratorKey::FormCirclesHoneycomb1:
            d.GenerateFormCirclesHoneycomb1();
            break;
        case GeneratorKey::FormCirclesHoneycomb2:
            d.GenerateFormCirclesHoneycomb2();
            break;
        case GeneratorKey::FormEllipses:
            d.GenerateFormEllipses();
            break;
        case GeneratorKey::FormEllipsesHoneycomb1:
            d.GenerateFormEllipsesHoneycomb1();
            break;
        case GeneratorKey::FormEllipsesHoneycomb2:
            d.GenerateFormEllipsesHoneycomb2();
            break;
        case GeneratorKey::FormRightTriangles:
            d.GenerateFormRightTriangles();
            break;
        case GeneratorKey::FormEquilateralTriangles:
            d.GenerateFormEquilateralTriangles();
            break;
        case GeneratorKey::FormMixedItems:
            d.GenerateFormMixedItems();
            break;
        case GeneratorKey::Flute:
            d.GenerateFluteModel();
            break;
        case GeneratorKey::Folding:
            d.GenerateFoldingModel();
            break;
    }
}

// Layers that belong to the model, in storage order; layer 5 (any samples) is the user's.
constexpr int kModelLayers[] = {0, 1, 6, 7, 2, 3, 4, 8, 9, 10};
constexpr int kSampleLayers[] = {0, 1, 6, 7};

void Prepare(view::CVeltranoView& v, doc::CVeltranoDoc& d) {
    for (int layer : kModelLayers) {
        if (doc::LayerGroup* g = d.Layer(layer)) {
            g->m_aPlacements.RemoveAll();
            g->m_aLines.RemoveAll();
            g->m_aDimensions.RemoveAll();
            g->m_aArcs.RemoveAll();
            g->m_aTexts.RemoveAll();
            g->m_aPictures.RemoveAll();
            g->m_aCardAreas.RemoveAll();
        }
        if (int* used = d.LayerUsed(layer)) *used = 0;
        if (auto* stack = v.UndoStack(layer)) stack->RemoveAll();
        if (int* position = v.UndoPosition(layer)) *position = 0;
    }
    d.m_dBottomsPerSet = 1.0;
    d.m_dLidsPerSet = 1.0;
    d.m_dBottomLinersPerSet = 1.0;
    d.m_dLidLinersPerSet = 1.0;
    // The folded sizes and gluing points of bottom and lid: a model of one piece leaves no lid
    // values from the model before it.
    d.m_dPackLength = d.m_dPackWidth = d.m_dPackHeight = 0.0;
    d.m_dLidPackLength = d.m_dLidPackWidth = d.m_dLidPackHeight = 0.0;
    d.m_nGluePoints = d.m_nLidGluePoints = 0;
    const doc::LayerExtents empty{100000.0, 100000.0, -100000.0, -100000.0};
    for (int layer : kSampleLayers) {
        *d.DieBox(layer) = empty;
        *d.DimensionBox(layer) = empty;
        *d.OtherBox(layer) = empty;
    }
    // The previous model's results for the layouts go back to "not given", as in a new
    // document, so that a generator that leaves a value out does not hand on a stale one.
    d.m_aNestData.fill(1e9);
    d.m_aNestExtra.fill(1e9);
    d.m_aLinerNestData.fill(1e9);
    d.m_bNestFlagA = 0;
    d.m_bNestFlagB = 0;
    d.m_nNestMode = 0;
    d.m_nOrientations = 0;
    d.m_nNestAux1 = 0;
    d.m_nNestAux2 = 0;
    d.m_nNestAux3 = 0;
    d.m_bLinerNestFlagA = 0;
    d.m_bLinerNestFlagB = 0;
    d.m_nLinerNestMode = 0;
}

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
    for (int n = 1; n <= kMaxLayoutCount; ++n) {
        const double q = n * more / fewer;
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
    if (NameContains(name, "FEFCO") && !NameContains(name, "QUORL_FEFCO"))
        keys.push_back(GeneratorKey::Fefco);
    if (NameContains(name, "QUORL_FEFCO")) keys.push_back(GeneratorKey::Boxmaker0201);
    if (NameContains(name, "ECMA")) keys.push_back(GeneratorKey::Ecma);
    for (int n = 0; n < kFormCount; ++n)
        if (HoldsForm(name, n))
            keys.push_back(
                static_cast<GeneratorKey>(static_cast<int>(GeneratorKey::FormRectangles) + n));
    if (NameContains(name, "FLUTE")) keys.push_back(GeneratorKey::Flute);
    if (NameContains(name, "FOLDING")) keys.push_back(GeneratorKey::Folding);
    return keys;
}

StartingCounts StartingCountsFor(double b, double t) {
    StartingCounts c;
    if (!std::isfinite(b) || !std::isfinite(t) || b <= 0 || t <= 0 || b == t) return c;
    int multiple = 0;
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
    if (name != kSolidSurfaceModel) Prepare(v, *d);
    for (GeneratorKey key : keys) Call(*d, key);
    if (Used(*d, 0) && Used(*d, 1))
        SetStartingCounts(d->Grid(4), d->m_dBottomsPerSet, d->m_dLidsPerSet);
    if (Used(*d, 6) && Used(*d, 7))
        SetStartingCounts(d->Grid(10), d->m_dBottomLinersPerSet, d->m_dLidLinersPerSet);
    v.m_tool = 1;
    v.OnZoomAll();
}

}  // namespace models::standard
