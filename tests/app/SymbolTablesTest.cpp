#include <gtest/gtest.h>

#include <filesystem>

#include "TestSupport.h"
#include "app/SymbolTables.h"
#include "platform/testing/ScriptedHost.h"

namespace veltrano {
namespace {

using apptest::TempFolder;

// One 256-byte record: the name padded to 50 bytes, the file to 120, the rest filler.
std::string Record(std::string_view name, std::string_view file) {
    std::string r(name);
    r.resize(50, ' ');
    r += file;
    r.resize(170, ' ');
    r.resize(256, 'x');
    return r;
}

class SymbolTablesTest : public ::testing::Test {
  protected:
    platform::testing::ScriptedHost host;
    platform::testing::ScopedHost scope{host};
    TempFolder dir;
    SymbolTables tables;
};

TEST_F(SymbolTablesTest, UserSymbolsComeFirstThenTheBuiltInOnes) {
    dir.Write("SymbolsSet.db", Record("Mine", "Symbols\\mine.veltra") +
                                   Record(std::string(50, ' '), "Symbols\\blank.veltra"));
    dir.Write("SymbolsSetDefaultEN.db", Record("Fragile glass", "Symbols\\glass.veltra\t") +
                                            Record("Keep dry", "Symbols\\dry.veltra") +
                                            Record("Pi\xB3ka  no\xBF", "Symbols\\\xB3.veltra") +
                                            "remainder");
    EXPECT_EQ(LoadSymbolTables(dir.Win(), DefaultSymbolsFileFor(0), tables, "missing"),
              UserSymbolsFile::Present);
    ASSERT_EQ(tables.SymbolCount, 5);
    const std::string names[] = {"Mine", "", "Fragile glass", "Keep dry", "Piłka  noż"};
    const std::string files[] = {"Symbols\\mine.veltra", "Symbols\\blank.veltra",
                                 "Symbols\\glass.veltra", "Symbols\\dry.veltra",
                                 "Symbols\\ł.veltra"};
    const int records[] = {0, 1, 0, 1, 2};
    const int user[] = {1, 1, 0, 0, 0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(tables.SymbolNames[i], names[i]);
        EXPECT_EQ(tables.SymbolFiles[i], files[i]);
        EXPECT_EQ(tables.SymbolRecordIndex[i], records[i]);
        EXPECT_EQ(tables.SymbolIsUser[i], user[i]);
    }
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(SymbolTablesTest, AMissingUserFileIsCreatedEmpty) {
    dir.Write("SymbolsSetDefaultPL.db", Record("G\xF3ra", "Symbols\\up.veltra"));
    EXPECT_EQ(LoadSymbolTables(dir.Win(), DefaultSymbolsFileFor(1), tables, "missing"),
              UserSymbolsFile::Created);
    ASSERT_TRUE(dir.Exists("SymbolsSet.db"));
    EXPECT_EQ(dir.Read("SymbolsSet.db").size(), 0u);
    ASSERT_EQ(tables.SymbolCount, 1);
    EXPECT_EQ(tables.SymbolNames[0], "Góra");
    EXPECT_EQ(tables.SymbolIsUser[0], 0);
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(SymbolTablesTest, AMissingDatabaseFolderWarnsOnce) {
    const std::string text = "Missing database directory.";
    EXPECT_EQ(LoadSymbolTables(dir.Win() + "Database\\", DefaultSymbolsFileFor(0), tables, text),
              UserSymbolsFile::FolderMissing);
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text, text);
    EXPECT_EQ(host.Messages()[0].icon, platform::ui::Icon::Warning);
    EXPECT_EQ(host.Messages()[0].buttons, platform::ui::Buttons::Ok);
    EXPECT_EQ(tables.SymbolCount, 0);
    EXPECT_FALSE(std::filesystem::exists(dir.NativeFile("Database")));
}

TEST_F(SymbolTablesTest, TheTablesGrowPastAThousandEntries) {
    std::string many;
    for (int i = 0; i < 700; ++i) many += Record("S" + std::to_string(i), "f");
    dir.Write("SymbolsSet.db", many);
    dir.Write("SymbolsSetDefaultEN.db", many);
    LoadSymbolTables(dir.Win(), DefaultSymbolsFileFor(0), tables, "missing");
    ASSERT_EQ(tables.SymbolCount, 1400);
    EXPECT_EQ(tables.SymbolNames[1023], "S323");
    EXPECT_EQ(tables.SymbolRecordIndex[1399], 699);
    EXPECT_EQ(tables.SymbolIsUser[1399], 0);
}

}  // namespace
}  // namespace veltrano
