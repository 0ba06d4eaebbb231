/*
 * Checks how dieboard presets are turned into 512-byte records, kept in the user and Default
 * files, parsed from text and listed, and that the database written by the build can be used. The
 * file tests mostly follow one path: bytes made by EncodePreset go into a temporary folder, a
 * PresetList loads them, Save or Delete changes the files, and a fresh Load or a raw read shows
 * the result. The index given to Save and Delete is a place in the loaded list, so Load has to
 * come first. The last test stops a delete at its changes to the disk, one after another.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "die/PresetText.h"
#include "die/Presets.h"
#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "doc/Undo.h"
#include "tests/die/DieRig.h"
#include "tests/killpoints/KillPoints.h"
#include "view/SymbolLibrary.h"

using namespace die;
using dietest::ReadBytes;
using dietest::TempFolder;
using dietest::WriteBytes;

namespace {

CDieboardPreset Named(const std::string& name, double width = 1040) {
    CDieboardPreset p;
    p.machineName = name;
    p.plywoodWidth = width;
    return p;
}

// Records lie end to end with no header or separator, so record n starts at byte 512 * n.
std::string Records(BoardKind kind, std::initializer_list<CDieboardPreset> presets) {
    std::string out;
    for (const CDieboardPreset& p : presets) out += EncodePreset(kind, p);
    return out;
}

// Takes the names as listed, which can differ from the stored machineName: a built-in preset whose
// name a user preset also has is shown as "Default".
std::vector<std::string> Shown(const PresetList& list) {
    std::vector<std::string> out;
    for (const auto& e : list.Listed()) out.push_back(e.shownName);
    return out;
}

}  // namespace

TEST(PresetRecord, FieldsLieAtTheirOffsets) {
    CDieboardPreset p = Named("Platen");
    p.plywoodWidth = 1040.5;
    p.centreNotch = 1;
    p.holders = 0;
    p.symbolName = "Easyset SP-1";
    const std::string r = EncodePreset(BoardKind::Flat, p);
    ASSERT_EQ(r.size(), 512u);
    // The name field is 50 bytes, padded with spaces: 6 letters and 44 spaces.
    EXPECT_EQ(r.substr(0, 50), "Platen" + std::string(44, ' '));
    // A length takes three bytes: the whole part, high byte first, then the hundredths. 1040.5
    // gives 0x0410 = 1040 and 0x32 = 50.
    EXPECT_EQ(r.substr(52, 3), std::string("\x04\x10\x32", 3));
    EXPECT_EQ(r[73], 32);
    EXPECT_EQ(r[148], 8);  // holders off
    EXPECT_EQ(r[149], 32);
    EXPECT_EQ(r.substr(85, 12), "Easyset SP-1");
    // The fields of a flat record end at byte 149; zeros fill the other 362 bytes up to 512.
    EXPECT_EQ(r.substr(150), std::string(362, '\0'));
    // The record number and the user-file flag come from the caller, not from the bytes. The flag
    // matters here: with 0 the holder byte would not be read and holders would come back as 1.
    const CDieboardPreset back =
        DecodePreset(BoardKind::Flat, reinterpret_cast<const unsigned char*>(r.data()), 3, 1);
    EXPECT_EQ(back.plywoodWidth, 1040.5);
    EXPECT_EQ(back.recordIndex, 3);
    EXPECT_EQ(back.machineName, "Platen");
    EXPECT_EQ(back.holders, 0);

    CDieboardPreset rot = Named("Cylinder", 2900);
    rot.posilockDistance = 12.999;  // rounds with carry
    rot.halfCylinders = 1;
    const std::string q = EncodePreset(BoardKind::Rotary, rot);
    // 12.999 rounds to 13.00, so the carry has to reach the whole part: 0x000D and 0 hundredths.
    // Cutting the digits off would store 12 and 99.
    EXPECT_EQ(q.substr(72, 3), std::string("\x00\x0D\x00", 3));
    EXPECT_EQ(q[70], 32);
    EXPECT_EQ(q[126], 32);  // waste knives of a new preset on
    EXPECT_EQ(q.substr(138), std::string(374, '\0'));
}

// The two flags fall back in opposite directions. Of the bytes tried, 32 alone turns the notch on
// and 8 alone turns the holders off, so an odd value such as 7 or 5 gives no notch but keeps the
// holders.
TEST(PresetRecord, FlagBytesOutsideTheirValuesKeepTheDefaults) {
    std::string r = EncodePreset(BoardKind::Flat, Named("x"));
    auto decode = [&](int user) {
        return DecodePreset(BoardKind::Flat, reinterpret_cast<const unsigned char*>(r.data()), 0,
                            user);
    };
    const std::pair<unsigned char, int> notch[] = {{32, 1}, {0, 0}, {7, 0}};
    for (auto [byte, want] : notch) {
        r[73] = static_cast<char>(byte);
        EXPECT_EQ(decode(1).centreNotch, want) << int(byte);
    }
    const std::pair<unsigned char, int> holder[] = {{32, 1}, {8, 0}, {0, 1}, {5, 1}};
    for (auto [byte, want] : holder) {
        r[148] = static_cast<char>(byte);
        EXPECT_EQ(decode(1).holders, want) << int(byte);
    }
    // The flat Default file's holder bytes are not read.
    r[148] = 8;
    EXPECT_EQ(decode(0).holders, 1);
    // A name of 60 characters keeps its first 50.
    const std::string n = EncodePreset(BoardKind::Flat, Named(std::string(60, 'M')));
    EXPECT_EQ(n.substr(0, 50), std::string(50, 'M'));
    // The byte behind the name stays zero, so an overlong name does not run on into the fields
    // after it.
    EXPECT_EQ(n[50], 0);
}

TEST(PresetFiles, AThousandByteFileHoldsOnePresetAndGrowsByWholeRecords) {
    TempFolder db;
    std::string bytes = Records(BoardKind::Flat, {Named("First")});
    // 512 + 488 = 1000 bytes: one whole record and a tail too short for a second, which must not
    // be listed.
    bytes += std::string(488, 'z');
    WriteBytes(db.File(kFlatUserFile), bytes);
    PresetList list;
    list.Load(db.Folder(), BoardKind::Flat);
    ASSERT_EQ(list.Listed().size(), 1u);
    // Index -1 adds a preset. It takes the name given here, not the empty one inside the preset.
    EXPECT_TRUE(list.Save(db.Folder(), -1, "Second", Named("", 700)));
    const std::string after = ReadBytes(db.File(kFlatUserFile));
    // The new record starts at 512, the next record boundary, and replaces the tail. Appending at
    // the file's end would give 1512 bytes with the record at offset 1000, where no record is
    // looked for.
    ASSERT_EQ(after.size(), 1024u);
    EXPECT_EQ(after.substr(512, 6), "Second");
    list.Load(db.Folder(), BoardKind::Flat);
    EXPECT_EQ(Shown(list), (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(list.Listed()[1].preset.plywoodWidth, 700);
}

TEST(PresetFiles, ADefaultNamedLikeAUserPresetIsListedAsDefaultAndKeepsItsName) {
    TempFolder db;
    WriteBytes(db.File(kFlatUserFile), Records(BoardKind::Flat, {Named("Platen", 900)}));
    WriteBytes(db.File(kFlatDefaultFile),
               Records(BoardKind::Flat, {Named("alpha"), Named("Platen", 1040)}));
    PresetList list;
    list.Load(db.Folder(), BoardKind::Flat);
    EXPECT_EQ(Shown(list), (std::vector<std::string>{"alpha", "Default", "Platen"}));
    // "+" on the entry listed as "Default" overwrites that built-in record under its own name.
    EXPECT_TRUE(list.Save(db.Folder(), 1, "Default", Named("", 1111)));
    const std::string def = ReadBytes(db.File(kFlatDefaultFile));
    ASSERT_EQ(def.size(), 1024u);
    // "Default" is a label for the list. Writing it into the record would rename the built-in
    // preset for good, so the stored name is kept and only the settings change.
    EXPECT_EQ(def.substr(512, 7), "Platen ");
    list.Load(db.Folder(), BoardKind::Flat);
    EXPECT_EQ(list.Listed()[1].preset.plywoodWidth, 1111);
    EXPECT_EQ(list.Listed()[1].preset.fromUserFile, 0);
}

TEST(PresetFiles, DeleteShiftsTheLaterRecords) {
    TempFolder db;
    WriteBytes(db.File(kRotaryUserFile),
               Records(BoardKind::Rotary, {Named("A", 1), Named("B", 2), Named("C", 3)}));
    PresetList list;
    list.Load(db.Folder(), BoardKind::Rotary);
    EXPECT_TRUE(list.Delete(db.Folder(), 1));
    list.Load(db.Folder(), BoardKind::Rotary);
    EXPECT_EQ(Shown(list), (std::vector<std::string>{"A", "C"}));
    // C moves from record 2 to record 1, and its recordIndex has to follow, or a later save or
    // delete would hit the wrong place in the file.
    EXPECT_EQ(list.Listed()[1].preset.recordIndex, 1);
    // This delete and the next run with no Load between them, so the list has to stay usable after
    // it has changed its file.
    EXPECT_TRUE(list.Delete(db.Folder(), 0));
    // Deleting the only record left leaves an empty file.
    EXPECT_TRUE(list.Delete(db.Folder(), 0));
    EXPECT_EQ(std::filesystem::file_size(db.File(kRotaryUserFile)), 0u);
}

TEST(PresetFiles, TheFirstRotaryPresetCreatesTheMissingUserFile) {
    TempFolder db;
    PresetList list;
    list.Load(db.Folder(), BoardKind::Rotary);
    // With neither preset file in the folder, Load gives an empty list, and the list can still be
    // saved to.
    EXPECT_TRUE(list.Listed().empty());
    EXPECT_TRUE(list.Save(db.Folder(), -1, "My cylinder", Named("", 2900)));
    EXPECT_EQ(std::filesystem::file_size(db.File(kRotaryUserFile)), 512u);
    list.Load(db.Folder(), BoardKind::Rotary);
    ASSERT_EQ(list.Listed().size(), 1u);
    EXPECT_EQ(list.Listed()[0].preset.plywoodWidth, 2900);
}

TEST(PresetFiles, AUserFileThatCannotBeMeasuredStopsTheAdd) {
    TempFolder db;
    // A folder where the user file belongs opens as no file.
    std::filesystem::create_directories(db.File(kFlatUserFile));
    WriteBytes(db.File(kFlatDefaultFile), Records(BoardKind::Flat, {Named("Built in")}));
    PresetList list;
    list.Load(db.Folder(), BoardKind::Flat);
    // The add fails instead of falling back to the Default file, which keeps its single 512-byte
    // record. A folder that does not exist makes the add fail as well.
    EXPECT_FALSE(list.Save(db.Folder(), -1, "New", Named("")));
    EXPECT_EQ(ReadBytes(db.File(kFlatDefaultFile)).size(), 512u);
    EXPECT_FALSE(list.Save(db.Folder() + "missing/", -1, "New", Named("")));
}

TEST(PresetText, ParsesBlocksAndRefusesFaults) {
    std::vector<CDieboardPreset> out;
    std::string error;
    // The # line is skipped and [name] opens a block. [C] has no settings, yet it counts as a
    // preset and is numbered 1 as the second block.
    ASSERT_TRUE(ParsePresetText("# c\n[A b]\nwidth = 1040.5\nfitX = 1\nsymbol = Easyset 1\n\n[C]\n",
                                out, error))
        << error;
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].machineName, "A b");
    EXPECT_EQ(out[0].plywoodWidth, 1040.5);
    EXPECT_EQ(out[0].fitX, 1);
    EXPECT_EQ(out[0].symbolName, "Easyset 1");
    EXPECT_EQ(out[1].recordIndex, 1);
    // In turn: a setting before any block, a misspelt key, a comma as decimal sign, a flag outside
    // its values and an unclosed heading. Reading 1,5 as 1 would silently give a wrong width.
    for (const char* bad :
         {"width = 1\n", "[A]\nwidht = 1\n", "[A]\nwidth = 1,5\n", "[A]\nfitX = 7\n", "[A\n"}) {
        out.clear();
        EXPECT_FALSE(ParsePresetText(bad, out, error)) << bad;
    }
}

// The Default files the build wrote from die/presets/ read back as their sources say.
TEST(BuiltInPresets, TheBuildsFilesMatchTheirSources) {
    const std::string bin = VELTRANO_BIN_DIR;
    const std::string src = std::string(VELTRANO_SOURCE_DIR) + "/die/presets/";
    for (BoardKind kind : {BoardKind::Flat, BoardKind::Rotary}) {
        const std::string name = DefaultFile(kind);
        const std::string text =
            ReadBytes(src + (kind == BoardKind::Flat ? "DieboardsetDefault.txt"
                                                     : "DieboardRotarysetDefault.txt"));
        std::vector<CDieboardPreset> parsed;
        std::string error;
        ASSERT_TRUE(ParsePresetText(text, parsed, error)) << error;
        const std::string built = ReadBytes(bin + "/Database/" + name);
        ASSERT_EQ(built.size(), parsed.size() * 512) << name;
        EXPECT_EQ(built, PresetFileBytes(kind, parsed));
        PresetList list;
        list.Load(bin + "/Database/", kind);
        // Load reads the user file of the folder too, so this count holds as long as the build's
        // database folder contains no user presets.
        EXPECT_EQ(list.Listed().size(), parsed.size());
        for (const auto& e : list.Listed()) EXPECT_FALSE(e.preset.machineName.empty());
    }
}

// The symbol drawings the dieboards merge, as the build wrote them, and the library entries
// the dialogs list.
TEST(BuiltInSymbols, TheBoardsDrawingsMergeAndTheLibraryNamesThem) {
    const std::string db = std::string(VELTRANO_BIN_DIR) + "/Database/";
    view::SymbolTables en;
    view::AddSymbolRecords(ReadBytes(db + "SymbolsSetDefaultEN.db"), false, en);
    std::string easyset, sp, net;
    for (std::size_t i = 0; i < en.SymbolNames.size(); ++i) {
        const std::string& n = en.SymbolNames[i];
        // The narrower match is made inside the wider one: "Easyset SP-1" contains both texts and
        // would otherwise be taken for the plain Easyset drawing.
        if (n.find("Easyset") != std::string::npos)
            (n.find("SP-") != std::string::npos ? sp : easyset) = en.SymbolFiles[i];
        if (n.find("NetRotary") != std::string::npos) net = en.SymbolFiles[i];
    }
    ASSERT_FALSE(easyset.empty());
    ASSERT_FALSE(sp.empty());
    ASSERT_FALSE(net.empty());
    for (const std::string& path :
         {std::string("Symbols\\Holder_110x30.veltra"),
          std::string("Symbols\\Holder_Rotary_80x80.veltra"),
          std::string("Symbols\\Dieboard_text.veltra"), easyset, sp, net}) {
        doc::PlainDocEnvironment env;
        doc::CVeltranoDoc d(env);
        d.m_strDatabaseFolder = db;
        doc::CUndoStep step;
        d.MergeDrawingFile(path, 0, 0, 1.0, step);
        // What a merge adds is recorded in the undo step, so an empty step means that nothing came
        // in from the drawing.
        EXPECT_GT(step.GetEntryCount(), 0) << path;
    }
}

// "-" killed at every change it makes, on the user's list and on the shipped one alike: each
// run leaves the list as it was or with only the chosen preset gone.
TEST(PresetFiles, DeleteKilledAtAnyMomentLeavesTheOldOrTheNewList) {
    for (const char* file : {kRotaryUserFile, kRotaryDefaultFile}) {
        TempFolder db;
        std::string all, rest;
        // The first of five records is deleted, so the four behind it all have to move; a shift
        // stopped halfway would match neither all nor rest.
        for (int i = 1; i <= 5; ++i) {
            const std::string r =
                EncodePreset(BoardKind::Rotary, Named("N" + std::to_string(i), i));
            all += r;
            if (i != 1) rest += r;
        }
        int changes = veltrano::testing::ForEachKillPoint(
            [&] {
                // Both files are removed before a run, so that the file under test alone fills the
                // list and index 0 is N1.
                std::filesystem::remove(db.File(kRotaryUserFile));
                std::filesystem::remove(db.File(kRotaryDefaultFile));
                WriteBytes(db.File(file), all);
            },
            [&] {
                PresetList list;
                list.Load(db.Folder(), BoardKind::Rotary);
                list.Delete(db.Folder(), 0);
            },
            [&](int n, bool finished) {
                const std::string now = ReadBytes(db.File(file));
                EXPECT_TRUE(now == all || now == rest) << file << ", killed before change " << n;
                if (finished) {
                    // The old list is acceptable after a kill, but a run that reached its end must
                    // show the new one.
                    EXPECT_EQ(now, rest) << file;
                }
            });
        // Guards against an empty pass: with no change counted, no kill would have been tried.
        EXPECT_GT(changes, 0) << file;
    }
}
