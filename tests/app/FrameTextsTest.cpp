#include <gtest/gtest.h>

#include <set>

#include "app/Commands.h"
#include "app/FrameTexts.h"
#include "app/Menus.h"
#include "app/SettingsDialogTexts.h"
#include "platform/res/Keys.h"

namespace veltrano {
namespace {

namespace res = platform::res;

TEST(FrameTexts, BothLanguagesAreCompleteAndOtherValuesLeaveThemEmpty) {
    for (int language : {0, 1}) {
        const FrameTexts t = MakeFrameTexts(language);
        for (const std::string* s :
             {&t.TextDbFolderMissing, &t.TextBuiltInSymbol, &t.TextSelectSymbolFirst,
              &t.TextSymbolFolder, &t.TextNoFile, &t.TextFileNotExist, &t.TextImportTitle,
              &t.TextOpenError, &t.TextDxfFilterName, &t.TextCf2FilterName, &t.TextBatchFilterName})
            EXPECT_FALSE(s->empty());
        for (const std::string& s : t.TextLayerNames) EXPECT_FALSE(s.empty());
        for (const std::string& s : t.TextToolbarCaptions) EXPECT_FALSE(s.empty());
    }
    const FrameTexts pl = MakeFrameTexts(1);
    EXPECT_EQ(pl.TextLayerNames[10], "Layout (arkusz) dowolne wzory");
    EXPECT_EQ(pl.TextOpenError, "Podczas odczytu pliku wystąpił błąd!");
    EXPECT_EQ(MakeFrameTexts(0).TextSymbolFolder,
              "Symbol must be placed in \"Symbols\" subdirectory");
    EXPECT_TRUE(MakeFrameTexts(2).TextNoFile.empty());
    EXPECT_TRUE(MakeFrameTexts(2).TextLayerNames[0].empty());
    EXPECT_STREQ(HelpFileFor(1), "Manual\\PL\\index.htm");
    EXPECT_STREQ(LanguageLogLine(0), "5.English\r\n");
}

TEST(SettingsDialogTexts, EverySlotIsFilledInBothLanguages) {
    for (int language : {0, 1}) {
        SettingsDialogTexts t;
        FillSettingsDialogTexts(t, language);
        for (int i = 0; i < kSettingsTextSlots; ++i) {
            const bool used = i < kSettingsTextsFilled && i != 21 && i != 23;
            EXPECT_EQ(t[i].empty(), !used) << "language " << language << " slot " << i;
        }
    }
    SettingsDialogTexts en, pl;
    FillSettingsDialogTexts(en, 0);
    FillSettingsDialogTexts(pl, 1);
    // The Polish texts given as they stand, and the kept line break of slot 39.
    EXPECT_EQ(pl[4], "Cena noża (1mb):");
    EXPECT_EQ(pl[39], "Głębokośc robocza (mm):");
    EXPECT_EQ(en[39], "Working depth\n(mm):");
    EXPECT_EQ(pl[83], "W pudłach serii FEFCO 02xx i 04xx klapki dapasowane do arkusza");
    EXPECT_EQ(en[83], "In boxes FEFCO 02xx and 04xx series flaps fitted to the sheet");
    for (int i : {0, 2, 3, 5, 13, 14, 18, 19, 29, 57, 58, 75, 76}) EXPECT_NE(en[i], pl[i]) << i;
    // Another language leaves the block as it was.
    SettingsDialogTexts kept = pl;
    FillSettingsDialogTexts(kept, 5);
    EXPECT_EQ(kept, pl);
}

void CollectIds(const std::vector<res::MenuItem>& items, std::vector<res::CommandId>& ids) {
    for (const res::MenuItem& item : items) {
        if (item.kind == res::MenuItem::Kind::Command) ids.push_back(item.id);
        CollectIds(item.children, ids);
    }
}

TEST(FrameMenus, EachLanguageCarriesItsOwnIds) {
    const platform::res::CommandIds order[] = {
        cmd::FileNew,        cmd::FileOpen,         cmd::FileImport,    cmd::FileNewFromBatch,
        cmd::FilePrintSetup, cmd::AppExit,          cmd::ViewStatusBar, cmd::MainSettings,
        cmd::CncSettings,    cmd::DatabaseSettings, cmd::FefcoSettings, cmd::EcmaSettings,
        cmd::ColorSettings,  cmd::BoardGrades,      cmd::AppAbout,      cmd::Help};
    for (int language : {0, 1}) {
        const res::Menu& menu = FrameMenu(language);
        EXPECT_EQ(menu.id, language == 0 ? 470 : 128);
        ASSERT_EQ(menu.popups.size(), 4u);
        std::vector<res::CommandId> ids;
        CollectIds(menu.popups, ids);
        ASSERT_EQ(ids.size(), std::size(order));
        for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i], order[i].For(language));
        // The recent files sit between two separators before Exit.
        const auto& file = menu.popups[0].children;
        ASSERT_EQ(file.size(), 10u);
        EXPECT_EQ(file[6].kind, res::MenuItem::Kind::Separator);
        EXPECT_EQ(file[7].kind, res::MenuItem::Kind::RecentFiles);
        EXPECT_EQ(file[8].kind, res::MenuItem::Kind::Separator);
    }
    EXPECT_EQ(FrameMenu(0).popups[0].text, "&File");
    EXPECT_EQ(FrameMenu(1).popups[3].children[0].text, "&O programie Veltrano...");
}

TEST(FrameAccelerators, AHundredKeysWithThreeEnglishDifferences) {
    const res::AcceleratorTable& pl = FrameAccelerators(1);
    const res::AcceleratorTable& en = FrameAccelerators(0);
    ASSERT_EQ(pl.entries.size(), 100u);
    ASSERT_EQ(en.entries.size(), 100u);
    int differences = 0;
    for (std::size_t i = 0; i < pl.entries.size(); ++i)
        if (pl.entries[i].command != en.entries[i].command) ++differences;
    EXPECT_EQ(differences, 3);

    using platform::keys::Delete;
    EXPECT_EQ(en.FindKey('N', true, true, false)->command, 58648);
    EXPECT_EQ(pl.FindKey('N', true, true, false)->command, 57648);
    EXPECT_EQ(en.FindKey('P', false, false, true)->command, 32988);
    EXPECT_EQ(en.FindKey('P', false, true, true)->command, 32990);
    EXPECT_EQ(en.FindKey('C', true, false, false)->command, 57634);
    EXPECT_EQ(pl.FindKey('G', false, false, false)->command, 33059);  // the first of two wins
    EXPECT_EQ(pl.FindKey(Delete, false, true, false)->command, 57635);
    EXPECT_EQ(pl.FindChar('\\', false, false)->command, 32865);
    EXPECT_EQ(pl.FindKey('7', false, false, true)->command, 33035);

    // No two entries bind the same key, except the duplicate G.
    std::set<std::tuple<int, std::uint32_t, bool, bool, bool>> seen;
    int duplicates = 0;
    for (const res::Accelerator& a : pl.entries)
        if (!seen.insert({static_cast<int>(a.kind), a.key, a.ctrl, a.shift, a.alt}).second)
            ++duplicates;
    EXPECT_EQ(duplicates, 1);
}

}  // namespace
}  // namespace veltrano
