/*
 * Runs the drawing functions whose style test fits a document's model name. The style families
 * register once into a shared table, built on first use and read-only afterwards, where a style's
 * number fixes its place and so its turn. Generating writes the starting layout sets, walks the
 * table, and replaces non-finite results after each style that ran. The query functions read the
 * same table, so their answers follow the tests used for drawing.
 */
#include "models/ecma/EcmaGenerator.h"

#include <algorithm>
#include <cassert>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/ecma/Styles.h"

namespace models::ecma {

namespace {

bool Matches(const StyleTest& t, std::string_view name) {
    if (t.exact) return name == t.text;
    return name.find(t.text) != std::string_view::npos;
}

class Table : public StyleRegistry {
  public:
    Table() {
        RegisterOpenTubeStyles(*this);
        RegisterTuckEndStyles(*this);
        RegisterReversedTuckEndStyles(*this);
        RegisterSamePanelTuckStyles(*this);
        RegisterSnapLockStyles(*this);
        RegisterCrashLockStyles(*this);
        RegisterTrayStyles(*this);
        RegisterGluedTrayStyles(*this);
        RegisterPolygonTubeStyles(*this);
        RegisterTaperedTubeStyles(*this);
        RegisterWrapAndCardStyles(*this);
        // The chain runs from 1 without a gap.
        assert(std::all_of(styles.begin(), styles.end(), [](const Style& s) { return s.fn; }));
        for (const Style& s : styles) texts.emplace_back(s.test.text);
    }
    void Add(int styleNumber, StyleTest test, StyleFn fn) override {
        // A number below 1, or taken twice, is a mistake of its family.
        assert(styleNumber >= 1 && fn);
        if (styleNumber < 1 || !fn) return;
        // Families may register in any order: number 5 arriving first grows the list to five
        // entries and fills index 4, and the four before it wait with a null fn.
        const std::size_t at = static_cast<std::size_t>(styleNumber - 1);
        if (styles.size() <= at) styles.resize(at + 1);
        assert(!styles[at].fn);
        if (!styles[at].fn) styles[at] = {test, fn};
    }

    struct Style {
        StyleTest test{"", true};  // a number left out matches no name but ""
        StyleFn fn = nullptr;
    };
    std::vector<Style> styles;  // by number, from 1
    std::vector<std::string> texts;
};

const Table& TheTable() {
    static const Table table;
    return table;
}

}  // namespace

void GenerateEcmaModel(doc::CVeltranoDoc& d) {
    doc::NestingData n(d);
    // Set before the styles run: a style whose result row leaves the layout set alone keeps this 0
    // unless its own code writes one.
    n.OptimalSet = 0;
    n.LidOptimalSet = 0;
    n.BottomLinerOptimalSet = 1;
    n.LidLinerOptimalSet = 1;

    const Table& table = TheTable();
    // A copy: a section must not be able to change which tests after it match.
    const std::string name = doc::ModelParams(d).ModelName;
    for (const Table::Style& style : table.styles) {
        // There is no break after a match: one name can fit several tests, and each of those
        // styles then runs on the same document.
        if (!style.fn || !Matches(style.test, name)) continue;
        style.fn(d);
        SanitizeResults(d);
    }
}

void Install() {
    doc::InstalledGenerators()[doc::GeneratorKey::Ecma] = &GenerateEcmaModel;
}

const std::vector<std::string>& AllEcmaStyleTexts() {
    return TheTable().texts;
}

bool IsExactEcmaTest(int styleNumber) {
    const auto& styles = TheTable().styles;
    return styleNumber >= 1 && styleNumber <= static_cast<int>(styles.size()) &&
           styles[static_cast<std::size_t>(styleNumber - 1)].test.exact;
}

std::vector<int> MatchingEcmaStyles(std::string_view modelName) {
    std::vector<int> out;
    const auto& styles = TheTable().styles;
    for (std::size_t i = 0; i < styles.size(); ++i)
        if (Matches(styles[i].test, modelName)) out.push_back(static_cast<int>(i) + 1);
    return out;
}

}  // namespace models::ecma
