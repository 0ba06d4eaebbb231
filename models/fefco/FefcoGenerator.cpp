#include "models/fefco/FefcoGenerator.h"

#include <cassert>
#include <map>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/fefco/Boxmaker.h"
#include "models/fefco/Styles.h"

namespace models::fefco {

namespace {

// The catalogue, without the "FEFCO " prefix.
const char* const kCodes[] = {
    "0110",
    "0200",
    "0200 2pcs",
    "0201",
    "0201 2pcs",
    "0202",
    "0202 2pcs",
    "0203",
    "0203 2pcs",
    "0204",
    "0204 2pcs",
    "0206",
    "0206 2pcs",
    "0207",
    "0208",
    "0209",
    "0209 2pcs",
    "0210",
    "0210 v2",
    "0210 v3",
    "0211",
    "0212",
    "0212 v2",
    "0215",
    "0215 v2",
    "0215 v3",
    "0216",
    "0217",
    "0221",
    "0225",
    "0226",
    "0230",
    "0231",
    "0300",
    "0301",
    "0302",
    "0303",
    "0304 v1",
    "0304 v2",
    "0307",
    "0309",
    "0310",
    "0312",
    "0313",
    "0314",
    "0320",
    "0321",
    "0321 v2",
    "0323",
    "0330",
    "0331",
    "0350",
    "0351",
    "0401",
    "0402",
    "0403",
    "0404",
    "0406",
    "0409",
    "0410",
    "0410 v2",
    "0411",
    "0412",
    "0413",
    "0415",
    "0416",
    "0418",
    "0420",
    "0421",
    "0422",
    "0423",
    "0425",
    "0426",
    "0427",
    "0427 v2",
    "0429",
    "0431",
    "0432",
    "0433",
    "0435",
    "0436",
    "0443",
    "0444",
    "0446",
    "0450",
    "0451",
    "0452",
    "0453",
    "0456",
    "0457",
    "0458",
    "0460",
    "0469",
    "0470",
    "0471",
    "0501",
    "0502",
    "0503",
    "0504",
    "0505",
    "0507",
    "0700",
    "0700 Display01",
    "0700 Display02",
    "0701",
    "0701 v2",
    "0701 bottom+lid",
    "0703",
    "0703 v2",
    "0703 v3",
    "0711",
    "0712",
    "0713",
    "0713 v2",
    "0714",
    "0715",
    "0715 v2",
    "0717",
    "0723",
    "0752",
    "0759",
    "0761",
    "0770",
    "0771",
    "0772",
    "0773",
    "0774",
    "0801",
    "0802",
    "0803",
    "0872",
    "0885",
    "0886",
    "0901",
    "0902",
    "0903",
    "0904",
    "0904 v2",
    "0905",
    "0905 v2",
    "0906",
    "0906 v2",
    "0907",
    "0908",
    "0909",
    "0910",
    "0913",
    "0914",
    "0930",
    "0931",
    "0931 v2",
    "0940",
    "0946",
    "0947",
    "0951",
    "0970",
    "0971",
    "0972",
};

class Table : public StyleRegistry {
  public:
    Table() {
        for (const char* code : kCodes) {
            names.push_back(std::string("FEFCO ") + code);
            blocks.emplace(names.back(), nullptr);
        }
        RegisterFrameStyles(*this);
        RegisterRegularSlottedStyles(*this);
        RegisterCentredSlottedStyles(*this);
        RegisterFullOverlapStyles(*this);
        RegisterPartitionFlapStyles(*this);
        RegisterShortTopFlapStyles(*this);
        RegisterTuckLidStyles(*this);
        RegisterTelescopeTrayStyles(*this);
        RegisterSleeveStyles(*this);
        RegisterInteriorFittingStyles(*this);
        RegisterInterlockingBottomStyles(*this);
        RegisterCrashLockStyles(*this);
        RegisterTabLockStyles(*this);
        RegisterTwoPieceTrayStyles(*this);
        RegisterDoubleWallTrayStyles(*this);
        RegisterFolderStyles(*this);
        RegisterCrossTrayStyles(*this);
        RegisterCornerFlapTrayStyles(*this);
        RegisterDoubleWallCaseStyles(*this);
        RegisterCellTrayStyles(*this);
        RegisterMailerStyles(*this);
        RegisterFoldedEdgeTrayStyles(*this);
        RegisterReadyGluedTrayStyles(*this);
    }
    void Add(std::string_view name, StyleFn fn) override {
        auto it = blocks.find(std::string(name));
        // Only catalogue names are reachable; a block registered under another name is a
        // mistake of its family.
        assert(it != blocks.end());
        if (it != blocks.end()) it->second = fn;
    }

    std::vector<std::string> names;
    std::map<std::string, StyleFn, std::less<>> blocks;
};

const Table& TheTable() {
    static const Table table;
    return table;
}

}  // namespace

void GenerateFefcoModel(doc::CVeltranoDoc& d) {
    BeginGeneration(d);
    const Table& table = TheTable();
    const std::string name = doc::ModelParams(d).ModelName;
    auto it = table.blocks.find(name);
    if (it != table.blocks.end() && it->second) it->second(d);
}

void Install() {
    doc::InstalledGenerators()[doc::GeneratorKey::Fefco] = &GenerateFefcoModel;
    doc::InstalledGenerators()[doc::GeneratorKey::Boxmaker0201] = &GenerateBoxmaker0201;
}

const std::vector<std::string>& AllStyleNames() {
    return TheTable().names;
}

bool IsStyleBuilt(std::string_view name) {
    const Table& table = TheTable();
    auto it = table.blocks.find(name);
    return it != table.blocks.end() && it->second != nullptr;
}

}  // namespace models::fefco
