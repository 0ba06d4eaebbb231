#include "models/folding/FoldingGenerator.h"

#include <algorithm>
#include <cassert>
#include <iterator>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/folding/Samples.h"

namespace models::folding {

namespace {

bool Passes(const SampleTest& t, std::string_view name) {
    if (!t.text) return false;
    if (t.equals) return name == t.text;
    return name.find(t.text) != std::string_view::npos;
}

class Table : public SampleRegistry {
  public:
    Table() {
        RegisterLaminatedSamples(*this);
        RegisterMilledSamples(*this);
        RegisterWrapperSamples(*this);
        RegisterInlaySamples(*this);
        RegisterRoundPanelSamples(*this);
        RegisterSkeletonSamples(*this);
        RegisterPremiumBoxSamples(*this);
        RegisterSolidSamples(*this);
        RegisterTraySamples(*this);
        RegisterInsertSamples(*this);
        RegisterCarrierSamples(*this);
        RegisterDiceSamples(*this);
        RegisterLockLidSamples(*this);
        RegisterTuckLidSamples(*this);
        RegisterLockingTabSamples(*this);
        RegisterPaperBagSamples(*this);
        RegisterTuckEndSamples(*this);
        RegisterPillowSamples(*this);
        RegisterGiftBoxSamples(*this);
        RegisterFolderSamples(*this);
        RegisterHingedLidSamples(*this);
        RegisterWebCornerTraySamples(*this);
        RegisterWineBottleSamples(*this);
        RegisterCarryHandleSamples(*this);
        RegisterRuledSurfaceSamples(*this);
        RegisterBagFoldTubeSamples(*this);
        RegisterClamshellSamples(*this);
        RegisterChestSamples(*this);
        RegisterHexagonalSamples(*this);
        RegisterTriangularSamples(*this);
        RegisterBowBoxSamples(*this);
        RegisterBusinessCardSamples(*this);
        RegisterDisplaySamples(*this);
        RegisterSlotTuckSamples(*this);
        RegisterOnePieceLidSamples(*this);
        RegisterFlaredTraySamples(*this);
        // Every number of the chain has its sample.
        assert(
            std::none_of(std::begin(samples), std::end(samples), [](SampleFn fn) { return !fn; }));
        for (const SampleTest& t : tests) texts.emplace_back(t.text ? t.text : "");
    }
    void Add(int n, SampleTest test, SampleFn fn) override {
        // A number outside the chain, or taken twice, is a mistake of its family.
        assert(n >= 1 && n <= kFoldingTestCount && fn && !samples[n - 1]);
        if (n < 1 || n > kFoldingTestCount || !fn || samples[n - 1]) return;
        tests[n - 1] = test;
        samples[n - 1] = fn;
    }

    SampleTest tests[kFoldingTestCount] = {};
    SampleFn samples[kFoldingTestCount] = {};
    std::vector<std::string> texts;
};

const Table& TheTable() {
    static const Table table;
    return table;
}

}  // namespace

void GenerateFoldingModel(doc::CVeltranoDoc& d) {
    Arrangement(d, 0, 0);
    Arrangement(d, 1, 0);
    Arrangement(d, 6, 1);
    Arrangement(d, 7, 1);
    const Table& table = TheTable();
    // A copy: a drawing must not be able to change which tests after it pass.
    const std::string name = d.m_strModelName;
    for (int i = 0; i < kFoldingTestCount; ++i)
        if (Passes(table.tests[i], name) && table.samples[i]) table.samples[i](d);
}

void Install() {
    doc::InstalledGenerators()[doc::GeneratorKey::Folding] = &GenerateFoldingModel;
}

const std::vector<std::string>& AllFoldingTestTexts() {
    return TheTable().texts;
}

bool IsEqualsFoldingTest(int n) {
    return n >= 1 && n <= kFoldingTestCount && TheTable().tests[n - 1].equals;
}

std::vector<int> MatchingFoldingTests(std::string_view modelName) {
    std::vector<int> out;
    for (int i = 0; i < kFoldingTestCount; ++i)
        if (Passes(TheTable().tests[i], modelName)) out.push_back(i + 1);
    return out;
}

}  // namespace models::folding
