#include "models/ecma/EcmaGenerator.h"

#include <cassert>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/ecma/Styles.h"

namespace models::ecma {

namespace {

struct TestText {
    const char* text;
    bool exact;
};

// The style tests in test order; a style's number is its place here, counted from 1.
const TestText kTests[] = {
    {"ECMA A01.01.00.00", false},
    {"ECMA A01.70.00.00", false},
    {"ECMA A10.01.03.00", false},
    {"ECMA A10.10.03.03 SquareEndLoadFlapSkillet", false},
    {"ECMA A20.20.01.01 AeroplaneTuckEnd", false},
    {"A20.20.01.01 v2 Pharmacy", false},
    {"ECMA A20.20.01.01 v3 Cosmetics", false},
    {"ECMA A20.20.01.01 v4 Stand", false},
    {"ECMA A20.20.01.03 InvertedReversedTuckEnd", false},
    {"A20.20.01.03 v2 Pharmacy", false},
    {"ECMA A20.20.01.03 v3 Cosmetics", false},
    {"ECMA A20.20.01.03 v4 Stand", false},
    {"ECMA A20.20.03.01 ReversedTuckEnd", false},
    {"A20.20.03.01 v2 Pharmacy", false},
    {"ECMA A20.20.03.01 v3 Cosmetics", false},
    {"ECMA A20.20.03.01 v4 Stand", false},
    {"ECMA A20.20.03.03 SamePanelTuck", false},
    {"ECMA A20.20.03.03 v2 Pharmacy", false},
    {"ECMA A20.20.03.03 v3 Cosmetics", false},
    {"ECMA A20.20.03.03 v4 Stand", false},
    {"ECMA A20.20.04.04 AeroplaneTuckEnd v2", false},
    {"ECMA A20.21.01.01", true},
    {"ECMA A20.21.01.01 v4 Stand", true},
    {"ECMA A20.21.01.03", true},
    {"ECMA A20.21.01.03 v4 Stand", true},
    {"ECMA A20.21.03.01", true},
    {"ECMA A20.21.03.01 v4 Stand", true},
    {"ECMA A20.21.03.03", true},
    {"ECMA A20.21.03.03 v4 Stand", true},
    {"ECMA A55.01.01.00 OpenEndSnapLockBase", false},
    {"ECMA A55.10.01.03 SquareFlapSkilletSnapLockBase", false},
    {"ECMA A55.20.01.01 TuckToFrontSnapLockBase", true},
    {"ECMA A55.20.01.01 v3 Cosmetics", true},
    {"ECMA A55.20.01.01 CarrierSnapLockBase", false},
    {"ECMA A55.20.01.01 DisplayOuterSnapLockBase", false},
    {"ECMA A55.20.01.03 TuckToBackSnapLockBase", false},
    {"ECMA A55.20.01.03 v3 Cosmetics", false},
    {"ECMA A55.20.01.04 TuckToFrontSnapLockBase v2", false},
    {"ECMA A55.20.01.04 CarrierSnapLockBase", false},
    {"ECMA A55.20.01.04 DisplayOuterSnapLockBase", false},
    {"ECMA A55.21.01.01", false},
    {"ECMA A55.21.01.03", false},
    {"ECMA A55.40.01.03 SideTuckSnapLockBase", false},
    {"ECMA A55.70.01.00", false},
    {"ECMA A55.75.01.03", true},
    {"ECMA A55.75.01.03 v2", true},
    {"ECMA A55.99.01.03 WebbedTuckSnapLockBase", false},
    {"ECMA A60.01.00.00 OpenEndCrashLockBase", false},
    {"ECMA A60.10.00.03 SquareFlapSkilletCrashLockBase", false},
    {"ECMA A60.20.00.01 TuckToFrontCrashLockBase", true},
    {"ECMA A60.20.00.01 v3 Cosmetics", true},
    {"ECMA A60.20.00.01 CarrierCrashLockBase", false},
    {"ECMA A60.20.00.01 DisplayOuterCrashLockBase", false},
    {"ECMA A60.20.00.03 v3 Cosmetics", false},
    {"ECMA A60.20.00.03 TuckToBackCrashLockBase", false},
    {"ECMA A60.20.00.04 TuckToFrontCrashLockBase v2", false},
    {"ECMA A60.20.00.04 CarrierCrashLockBase", false},
    {"ECMA A60.20.00.04 DisplayOuterCrashLockBase", false},
    {"ECMA A60.21.00.01", false},
    {"ECMA A60.21.00.03", false},
    {"ECMA A60.40.00.03 SideTuckCrashLockBase", false},
    {"ECMA A60.70.00.00", false},
    {"ECMA A60.75.00.03", true},
    {"ECMA A60.75.00.03 v2", true},
    {"ECMA A60.99.00.03 WebbedTuckCrashLockBase", false},
    {"ECMA A99.99.03.03 SameSideTuckWebbedShoulders", false},
    {"ECMA B10.02.00.00 SelfLockingTray", true},
    {"ECMA B10.02.00.00 bottom+lid", true},
    {"ECMA B10.04.00.00", true},
    {"ECMA B10.04.00.00 bottom+lid", true},
    {"ECMA B11.02.00.00 ShirtboxStyleTray", false},
    {"ECMA B14.02.00.00 NonGluedBufferWallTray", false},
    {"ECMA B20.01.00.00 TurnOverEndTray", false},
    {"ECMA B20.01.00.50 TurnOverEndHingedLid B", false},
    {"ECMA B20.01.00.53 TurnOverEndHingedLid A", false},
    {"ECMA B40.22.00.00 InfoldFourCornerGluedTray", false},
    {"ECMA B40.23.00.00 OutfoldFourCornerGluedTray", false},
    {"ECMA B61.20.00.61 SixCornerGlued", false},
    {"ECMA B54.20.00.61 FourCornerHingedLid B", false},
    {"ECMA B11.22.00.50 FourCornerHingedLid A", false},
    {"ECMA B21.05.00.00 GluedBufferWallTray", false},
    {"ECMA C10.40.20.20 HehagonalSamePanelTuck", false},
    {"ECMA C10.40.55.20", false},
    {"ECMA C10.40.55.90", false},
    {"ECMA C10.40.90.90", false},
    {"ECMA C20.20.55.01", false},
    {"ECMA C20.20.55.20", false},
    {"ECMA C20.20.60.01", false},
    {"ECMA C20.20.60.20", false},
    {"ECMA E10.21.00.00 Non glued wrap", false},
    {"ECMA F60.91.00.00", false},
    {"ECMA F60.92.00.00", false},
    {"ECMA F70.01.00.00 Pillow Pack", false},
    {"ECMA F80.51.00.00", false},
};
constexpr int kStyleCount = static_cast<int>(sizeof(kTests) / sizeof(kTests[0]));
static_assert(kStyleCount == 94);

bool Matches(const TestText& t, std::string_view name) {
    if (t.exact) return name == t.text;
    return name.find(t.text) != std::string_view::npos;
}

class Table : public StyleRegistry {
  public:
    Table() {
        for (const TestText& t : kTests) texts.emplace_back(t.text);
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
    }
    void Add(int styleNumber, StyleFn fn) override {
        // A number outside the chain is a mistake of its family.
        assert(styleNumber >= 1 && styleNumber <= kStyleCount);
        if (styleNumber >= 1 && styleNumber <= kStyleCount) sections[styleNumber - 1] = fn;
    }

    std::vector<std::string> texts;
    StyleFn sections[kStyleCount] = {};
};

const Table& TheTable() {
    static const Table table;
    return table;
}

}  // namespace

void GenerateEcmaModel(doc::CVeltranoDoc& d) {
    doc::NestingData n(d);
    n.OptimalSet = 0;
    n.LidOptimalSet = 0;
    n.BottomLinerOptimalSet = 1;
    n.LidLinerOptimalSet = 1;

    const Table& table = TheTable();
    // A copy: a section must not be able to change which tests after it match.
    const std::string name = doc::ModelParams(d).ModelName;
    for (int i = 0; i < kStyleCount; ++i) {
        if (!Matches(kTests[i], name)) continue;
        if (!table.sections[i]) continue;
        table.sections[i](d);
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
    return styleNumber >= 1 && styleNumber <= kStyleCount && kTests[styleNumber - 1].exact;
}

std::vector<int> MatchingEcmaStyles(std::string_view modelName) {
    std::vector<int> out;
    for (int i = 0; i < kStyleCount; ++i)
        if (Matches(kTests[i], modelName)) out.push_back(i + 1);
    return out;
}

bool IsEcmaStyleBuilt(std::string_view modelName) {
    const Table& table = TheTable();
    for (int number : MatchingEcmaStyles(modelName))
        if (table.sections[number - 1]) return true;
    return false;
}

}  // namespace models::ecma
