/*
 * Looks up a box style by its model name and runs the drawing function registered for it. The
 * style families fill one table on first use, which then serves both the sorted list of names and
 * the lookup by name. Install must run before the document side can reach either generator through
 * its map of installed generators.
 */
#include "models/fefco/FefcoGenerator.h"

#include <algorithm>
#include <cassert>
#include <map>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/fefco/Boxmaker.h"
#include "models/fefco/Styles.h"

namespace models::fefco {

namespace {

// The catalogue lists its styles by number ("FEFCO 0201" is number 0201); the variants of one
// number keep the order their family registers them in.
std::string_view StyleNumber(std::string_view name) {
    // Skips the six characters of the prefix and takes four, so "FEFCO 0422" gives "0422"; substr
    // throws if the name is shorter than the prefix.
    return name.substr(std::string_view("FEFCO ").size(), 4);
}

class Table : public StyleRegistry {
  public:
    Table() {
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
        // Sorting waits until every family has registered: 0422 is added after 0425 but is listed
        // before it.
        std::stable_sort(names.begin(), names.end(),
                         [](const std::string& a, const std::string& b) {
                             return StyleNumber(a) < StyleNumber(b);
                         });
    }
    void Add(std::string_view name, StyleFn fn) override {
        // A name registered twice, or without its block, is a mistake of its family.
        assert(fn && name.starts_with("FEFCO ") && name.size() >= 10);
        // emplace keeps the first function for a repeated name, so with asserts compiled out a
        // duplicate or null entry is dropped and names stays in step with blocks.
        const bool added = fn && blocks.emplace(std::string(name), fn).second;
        assert(added);
        if (added) names.emplace_back(name);
    }

    std::vector<std::string> names;
    std::map<std::string, StyleFn, std::less<>> blocks;
};

const Table& TheTable() {
    // Built once, on the first call, and constant afterwards, so references to its names stay
    // valid.
    static const Table table;
    return table;
}

}  // namespace

void GenerateFefcoModel(doc::CVeltranoDoc& d) {
    BeginGeneration(d);
    const Table& table = TheTable();
    const std::string name = doc::ModelParams(d).ModelName;
    auto it = table.blocks.find(name);
    // An unknown name draws nothing, though BeginGeneration has already run.
    if (it != table.blocks.end()) it->second(d);
}

void Install() {
    doc::InstalledGenerators()[doc::GeneratorKey::Fefco] = &GenerateFefcoModel;
    doc::InstalledGenerators()[doc::GeneratorKey::Boxmaker0201] = &GenerateBoxmaker0201;
}

const std::vector<std::string>& AllStyleNames() {
    return TheTable().names;
}

}  // namespace models::fefco
