/*
 * Draws the corrugated samples whose test fits the document's ModelName. A table built on first
 * use passes itself to each family's registrar, which calls back into Add to file a test and its
 * drawing function under the sample's number; run order therefore follows the numbers, not the
 * order of registration. GenerateFluteModel writes the nesting defaults, then walks the table and
 * cleans the results after each sample drawn. Install enters it under the Flute key, and the two
 * query functions read the same table without drawing.
 */
#include "models/corrugated/FluteGenerator.h"

#include <algorithm>
#include <cassert>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/corrugated/Samples.h"

namespace models::corrugated {

namespace {

// The test's name is sought inside the model name, case-sensitively: with exact false, a test for
// "FLUTE 0427" takes "FLUTE 0427 B"; with exact true it does not.
bool Passes(const SampleTest& t, std::string_view name) {
    if (t.exact) return name == t.name;
    return name.find(t.name) != std::string_view::npos;
}

class Table : public SampleRegistry {
  public:
    Table() {
        RegisterMailerSamples(*this);
        RegisterTubeSamples(*this);
        RegisterWrapperSamples(*this);
        RegisterMerrowfieldSamples(*this);
        RegisterFoldingLidSamples(*this);
        RegisterMorvelliInsertSamples(*this);
        RegisterWrapSamples(*this);
        RegisterSeparatorSamples(*this);
        RegisterNorloTrayLidSamples(*this);
        RegisterNorloDoubleWallSamples(*this);
        RegisterNorloSpareParts01Samples(*this);
        RegisterNorloSpareParts0304Samples(*this);
        RegisterNorloSpareParts0205Samples(*this);
        RegisterNorloTuckLidSamples(*this);
        RegisterNorloTuckLid04Samples(*this);
        RegisterBottomLidSamples(*this);
        RegisterStand02Samples(*this);
        RegisterBoardSupportSamples(*this);
        RegisterStand01Samples(*this);
        RegisterStand03Samples(*this);
        RegisterCakeboxSamples(*this);
        RegisterElmsgardTuckLid03Samples(*this);
        RegisterElmsgardWrapSamples(*this);
        RegisterElmsgardDoubleEndTraySamples(*this);
        RegisterBoxInsertSamples(*this);
        RegisterDostanFrendalSamples(*this);
        RegisterTraySamples(*this);
        RegisterDisplay01Samples(*this);
        RegisterDisplay02Samples(*this);
        RegisterMorvelliDisplaySamples(*this);
        RegisterMorvelliLetterBoxSamples(*this);
        RegisterPizzaboxSamples(*this);
        // The chain runs from 1 without a gap.
        assert(std::none_of(blocks.begin(), blocks.end(), [](SampleFn fn) { return !fn; }));
    }
    void Add(int number, SampleTest test, SampleFn fn) override {
        // A number below 1, or taken twice, is a mistake of its family.
        assert(number >= 1 && fn);
        // Asserts vanish under NDEBUG, so a bad entry is also dropped here; number 0 would
        // otherwise wrap round to a huge index.
        if (number < 1 || !fn) return;
        const std::size_t at = static_cast<std::size_t>(number - 1);
        if (tests.size() <= at) {
            // Both vectors grow together, so one index serves both. If number 61 arrives first, it
            // makes 61 slots, and the sixty before it hold a null function until they are
            // registered.
            tests.resize(at + 1, {"", true});
            blocks.resize(at + 1);
        }
        assert(!blocks[at]);
        // The first registration of a number wins.
        if (blocks[at]) return;
        tests[at] = test;
        blocks[at] = fn;
    }

    std::vector<SampleTest> tests;  // by number, from 1
    std::vector<SampleFn> blocks;
};

const Table& TheTable() {
    // Built during the first call, once even with several threads, and constant from then on.
    static const Table table;
    return table;
}

// Results never carry NaN or infinity, whatever the parameters gave.
void SanitizeResults(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    for (double* f : {&p.FoldedLength, &p.FoldedWidth, &p.FoldedThickness, &p.LidFoldedLength,
                      &p.LidFoldedWidth, &p.LidFoldedThickness})
        Put(*f, *f);
    for (double* f : {&p.PieceCount1, &p.PieceCount2, &p.PieceCount3, &p.PieceCount4})
        Put(*f, *f, 1.0);
}

}  // namespace

void GenerateFluteModel(doc::CVeltranoDoc& d) {
    doc::NestingData n(d);
    // Written before the samples run, so that a block may replace them: FoldingLid01 leaves
    // OptimalSet at 2.
    n.OptimalSet = 0;
    n.LidOptimalSet = 0;
    n.BottomLinerOptimalSet = 1;
    n.LidLinerOptimalSet = 1;

    const Table& table = TheTable();
    for (std::size_t i = 0; i < table.tests.size(); ++i) {
        // Each test reads the name afresh, as a block could have changed it.
        const std::string name = doc::ModelParams(d).ModelName;
        if (!table.blocks[i] || !Passes(table.tests[i], name)) continue;
        table.blocks[i](d);
        SanitizeResults(d);
    }
}

void Install() {
    doc::InstalledGenerators()[doc::GeneratorKey::Flute] = &GenerateFluteModel;
}

const std::vector<SampleTest>& SampleTests() {
    return TheTable().tests;
}

std::vector<int> MatchingSamples(std::string_view modelName) {
    std::vector<int> out;
    const auto& tests = TheTable().tests;
    for (std::size_t i = 0; i < tests.size(); ++i)
        if (Passes(tests[i], modelName)) out.push_back(static_cast<int>(i) + 1);
    return out;
}

}  // namespace models::corrugated
