#include "models/corrugated/FluteGenerator.h"

#include <cassert>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/corrugated/Samples.h"

namespace models::corrugated {

namespace {

// The sample tests in test order.
const std::vector<SampleTest>& Tests() {
    static const std::vector<SampleTest> tests = {
        {"FLUTE 0427", true},
        {"FLUTE 0427 v2", true},
        {"FLUTE 0701", true},
        {"FLUTE 0914 Outside", true},
        {"FLUTE 0914 Outside v2", true},
        {"FLUTE Bottom+Lid_01", true},
        {"FLUTE Bottom+Lid_02", true},
        {"FLUTE Box+Insert_01", true},
        {"FLUTE Box+Insert_02", true},
        {"FLUTE BoardSupport_01", false},
        {"FLUTE BoardSupport_02", false},
        {"FLUTE Cakebox_01", false},
        {"FLUTE Display_01", false},
        {"FLUTE Display_02", false},
        {"FLUTE NORLO_Bottom+Lid_01", false},
        {"FLUTE NORLO_Bottom+Lid_02", false},
        {"FLUTE NORLO_Bottom+Lid_03", false},
        {"FLUTE NORLO_SpareParts_01", false},
        {"FLUTE NORLO_SpareParts_02", false},
        {"FLUTE NORLO_SpareParts_03", false},
        {"FLUTE NORLO_SpareParts_04", false},
        {"FLUTE NORLO_SpareParts_05", false},
        {"FLUTE NORLO_TuckLid_01", false},
        {"FLUTE BrevikBookWrapper_01", false},
        {"FLUTE Pizzabox_01", false},
        {"FLUTE Pizzabox_02", false},
        {"FLUTE Separator_01", false},
        {"FLUTE Separator_02", false},
        {"FLUTE Stand_01", false},
        {"FLUTE Stand_02", false},
        {"FLUTE Stand_03", false},
        {"FLUTE Tray_01", false},
        {"FLUTE Dostan Frendal NORLO_01", true},
        {"FLUTE Dostan Frendal NORLO_02", true},
        {"FLUTE Dostan Frendal NORLO_03", true},
        {"FLUTE Morvelli Box+Insert_01", true},
        {"FLUTE Morvelli Box+Insert_02", true},
        {"FLUTE Morvelli Box+Insert_03", true},
        {"FLUTE Morvelli Box+Insert_04", true},
        {"FLUTE Morvelli Box+Insert_05", true},
        {"FLUTE Morvelli Display+Wieko_01", true},
        {"FLUTE Morvelli LetterBottomBox_01", true},
        {"FLUTE Morvelli LetterBottomBox_02", true},
        {"FLUTE Tolmar Bartube_01", false},
        {"FLUTE Merrowfield 0413_01", false},
        {"FLUTE Elmsgard KADU_TuckLid_01", false},
        {"FLUTE Elmsgard NORLO_0403", false},
        {"FLUTE Elmsgard NORLO_Glimmark_01", false},
        {"FLUTE Elmsgard NORLO_Glimmark_02", false},
        {"FLUTE Elmsgard NORLO_TuckLid_02", false},
        {"FLUTE Elmsgard NORLO_TuckLid_03", false},
        {"FLUTE Elmsgard NORLO_TuckLid_04", true},
        {"FLUTE Elmsgard NORLO_Wrap_01", false},
        {"FLUTE Elmsgard NORLO_Wrap_02", false},
        {"FLUTE Elmsgard NORLO_Wrap_03", false},
        {"FLUTE Elmsgard NORLO_Wrap_04", false},
        {"FLUTE Elmsgard Silvane_SpareParts_01", false},
        {"FLUTE Quistal 0914 Outside Open", true},
        {"FLUTE Quistal 0914 Outside Closed 2", true},
        {"FLUTE Quistal 0914 Outside Closed 1", true},
        {"FLUTE FoldingLid_01", false},
    };
    return tests;
}

constexpr int kSampleCount = 61;

bool Passes(const SampleTest& t, std::string_view name) {
    if (t.exact) return name == t.name;
    return name.find(t.name) != std::string_view::npos;
}

class Table : public SampleRegistry {
  public:
    Table() {
        assert(Tests().size() == kSampleCount);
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
    }
    void Add(int number, SampleFn fn) override {
        // A number outside the chain is a mistake of its family.
        assert(number >= 1 && number <= kSampleCount);
        if (number >= 1 && number <= kSampleCount) blocks[number - 1] = fn;
    }

    SampleFn blocks[kSampleCount] = {};
};

const Table& TheTable() {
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
    n.OptimalSet = 0;
    n.LidOptimalSet = 0;
    n.BottomLinerOptimalSet = 1;
    n.LidLinerOptimalSet = 1;

    const Table& table = TheTable();
    const auto& tests = Tests();
    for (int i = 0; i < kSampleCount; ++i) {
        // Each test reads the name afresh, as a block could have changed it.
        const std::string name = doc::ModelParams(d).ModelName;
        if (!Passes(tests[static_cast<std::size_t>(i)], name) || !table.blocks[i]) continue;
        table.blocks[i](d);
        SanitizeResults(d);
    }
}

void Install() {
    doc::InstalledGenerators()[doc::GeneratorKey::Flute] = &GenerateFluteModel;
}

const std::vector<SampleTest>& SampleTests() {
    return Tests();
}

std::vector<int> MatchingSamples(std::string_view modelName) {
    std::vector<int> out;
    for (int i = 0; i < kSampleCount; ++i)
        if (Passes(Tests()[static_cast<std::size_t>(i)], modelName)) out.push_back(i + 1);
    return out;
}

std::vector<std::string> SamplesNotBuilt() {
    std::vector<std::string> out;
    for (int i = 0; i < kSampleCount; ++i)
        if (!TheTable().blocks[i]) out.emplace_back(Tests()[static_cast<std::size_t>(i)].name);
    return out;
}

}  // namespace models::corrugated
