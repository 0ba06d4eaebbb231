#include "models/folding/FoldingGenerator.h"

#include <cassert>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/folding/Samples.h"

namespace models::folding {

namespace {

struct TestText {
    const char* text;
    bool equals;
};

// The sample tests in test order; a test's number is its place here, counted from 1.
const TestText kTests[] = {
    {"FOLDING TIRSO LaminatedBox_Bottom+Lid_01", false},
    {"FOLDING TIRSO LaminatedBox_Bottom+Wrapper_01_Bottom", false},
    {"FOLDING TIRSO LaminatedBox_Bottom+Wrapper_01_Wrapper", false},
    {"FOLDING TIRSO MilledLaminatedBox_Bottom+Lid_01", false},
    {"FOLDING TIRSO MilledLaminatedBox_Bottom+Wrapper_01_Bottom", false},
    {"FOLDING TIRSO MilledLaminatedBox_Bottom+Wrapper_01_Wrapper", false},
    {"FOLDING Bralin Tacka_01", false},
    {"FOLDING Bralin Tacka_02", false},
    {"FOLDING Bralin Tacka_03", false},
    {"FOLDING Box+Insert_01", false},
    {"FOLDING Box+Insert_02", false},
    {"FOLDING Carrier_01", true},
    {"FOLDING Carrier_02", true},
    {"FOLDING Dice_01", false},
    {"FOLDING Inlay_01", false},
    {"FOLDING Inlay_02", false},
    {"FOLDING LaminatedBox_Bottom+Lid_01", false},
    {"FOLDING LaminatedBox_Bottom+Wrapper_01_Bottom", false},
    {"FOLDING LaminatedBox_Bottom+Wrapper_01_Wrapper", false},
    {"Fenwald LaminatedBox_Drawer+Pocket_01", false},
    {"LockLid_01", false},
    {"LockLid_02", false},
    {"LockLid_03", false},
    {"LockLid_04", false},
    {"LockLid_05", false},
    {"FOLDING Fenwald MilledLaminatedBox_Bottom+Lid_01", false},
    {"FOLDING PaperBag_01", false},
    {"FOLDING PaperBag_02", false},
    {"FOLDING PaperBag_03", false},
    {"FOLDING PaperBag_04", false},
    {"FOLDING Luvenor24 Dno+Wieko Szkielet+Oklejka_01", false},
    {"FOLDING Luvenor24 PremiumBox_01", false},
    {"FOLDING Luvenor24 PremiumBox_02", false},
    {"FOLDING Druvell Ostrun_Varora_01", false},
    {"FOLDING Halvik LaminatedBox_Bottom+Lid_01", false},
    {"FOLDING Kormat Klappmappe_01", false},
    {"FOLDING Kormat Slipcase_01", false},
    {"FOLDING Kormat St\xC3\xBClp_01", false},
    {"FOLDING Kormat WineBottleNormalTop_01", false},
    {"FOLDING Kormat WineBottleNormalTop_02", false},
    {"FOLDING Kormat WineBottleSpecialTop_01", false},
    {"FOLDING Kormat WineBottleSpecialTop_02", false},
    {"FOLDING Kormat Tragegriff_01", false},
    {"FOLDING Kormat Tragegriff_02", false},
    {"FOLDING Kormat Foldbox_01", false},
    {"FOLDING Kormat Automaticbox_01", false},
    {"FOLDING Kormat Blisterbox_01", false},
    {"FOLDING Kormat Pillowbox_01", false},
    {"FOLDING Kormat Geschenkebox_01", false},
    {"FOLDING Kormat Geschenkebox_02", false},
    {"FOLDING Kormat Hamburger_01", false},
    {"FOLDING Kormat Krempelbox_01", false},
    {"FOLDING Kormat Beutelschachtel_01", false},
    {"FOLDING Kormat Beutelschachtel_02", false},
    {"FOLDING Kormat Beutelschachtel_03", false},
    {"FOLDING Kormat Beutelschachtel_04", false},
    {"FOLDING Kormat Beutelschachtel_05", false},
    {"FOLDING Kormat Beutelschachtel_06", false},
    {"FOLDING Kormat Truhe_01", false},
    {"FOLDING Kormat Truhe_02", false},
    {"FOLDING Kormat 6-Eck-Schachtel_01", true},
    {"FOLDING Kormat 3-Eck-Schachtel_01", true},
    {"FOLDING Kormat Schleifenbox_01", false},
    {"FOLDING Kormat Schleifenbox_02", false},
    {"FOLDING Kormat BusinessCard_01", false},
    {"FOLDING Kormat Display_01", false},
    {"FOLDING Kormat Display_03", false},
    {"FOLDING Pastrel Dno+Wieko Szkielet+Oklejka_01", false},
    {"FOLDING Zelvar ZL-003", false},
    {"FOLDING Wendal No00898", false},
    {"FOLDING Wendal No01281", false},
    {"FOLDING Castrel Videdov-Evevovazez_01", false},
    {"FOLDING Castrel Videdov-Evevovazez_02", false},
    {"FOLDING Solid_Cylinder", false},
    {"FOLDING Solid_Cone", false},
    {"FOLDING Solid_TruncatedCone", false},
    {"FOLDING Solid_Surface", false},
};
static_assert(sizeof(kTests) / sizeof(kTests[0]) == kFoldingTestCount);

bool Passes(const TestText& t, std::string_view name) {
    if (t.equals) return name == t.text;
    return name.find(t.text) != std::string_view::npos;
}

class Table : public SampleRegistry {
  public:
    Table() {
        for (const TestText& t : kTests) texts.emplace_back(t.text);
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
    }
    void Add(int n, SampleFn fn) override {
        // A number outside the chain is a mistake of its family.
        assert(n >= 1 && n <= kFoldingTestCount);
        if (n >= 1 && n <= kFoldingTestCount) samples[n - 1] = fn;
    }

    std::vector<std::string> texts;
    SampleFn samples[kFoldingTestCount] = {};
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
        if (Passes(kTests[i], name) && table.samples[i]) table.samples[i](d);
}

void Install() {
    doc::InstalledGenerators()[doc::GeneratorKey::Folding] = &GenerateFoldingModel;
}

const std::vector<std::string>& AllFoldingTestTexts() {
    return TheTable().texts;
}

bool IsEqualsFoldingTest(int n) {
    return n >= 1 && n <= kFoldingTestCount && kTests[n - 1].equals;
}

std::vector<int> MatchingFoldingTests(std::string_view modelName) {
    std::vector<int> out;
    for (int i = 0; i < kFoldingTestCount; ++i)
        if (Passes(kTests[i], modelName)) out.push_back(i + 1);
    return out;
}

bool IsFoldingTestBuilt(int n) {
    return n >= 1 && n <= kFoldingTestCount && TheTable().samples[n - 1] != nullptr;
}

bool IsFoldingModelBuilt(std::string_view modelName) {
    for (int n : MatchingFoldingTests(modelName))
        if (IsFoldingTestBuilt(n)) return true;
    return false;
}

}  // namespace models::folding
