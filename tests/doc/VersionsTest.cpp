/*
 * Loads built files of each version in AllVersions() and checks which fields come from the file
 * and which keep the document's defaults. FixtureBuilder writes the content under a version's
 * magic string and code, LoadFromBytes reads the bytes into a fresh document, and the tests
 * compare the fields. Further tests cover what loading changes on the way: picture paths, old
 * model names and values out of range. The last one gives unknown magic strings to the loader,
 * which must throw, and to OnOpenDocument, which must fail with an error message.
 */
#include <gtest/gtest.h>

#include "FileTestSupport.h"
#include "FixtureContent.h"
#include "doc/Block.h"
#include "doc/Versions.h"
#include "platform/testing/ScriptedHost.h"

using namespace doc;
using namespace doctest;

namespace {

// Each number gives its own four values, so a box read into the wrong place or with its sides
// swapped shows. Box 7, for one, is min (-7, -207) and max (107, 307).
LayerExtents StoredBox(int n) {  // the fixture's box number n, in memory order
    return LayerExtents{-static_cast<double>(n), -200.0 - n, 100.0 + n, 300.0 + n};
}

}  // namespace

// The same content is written for every version, and most checks pair the stored value, from the
// version that brought the field, with the default before it. The expected value thus tells a
// field that was read from one that was skipped. The checks go on to the pictures, so a run of
// fields wrongly read or skipped can also show in what comes after it.
TEST(Versions, EveryVersionLoadsItsFieldsAndKeepsTheDefaultsOfTheRest) {
    const FixtureSpec content = RichFixture();
    for (const VersionRow& row : AllVersions()) {
        // The code is the version's digits as one number, 2.5.0 being 250, so versions compare by
        // plain <.
        const int v = row.code;
        SCOPED_TRACE(row.magic);
        FileEnv env;
        CVeltranoDoc d(env);
        ASSERT_NO_THROW(LoadFromBytes(d, FixtureBuilder::Build(row.magic, v, content)));

        // the common header, in every version
        EXPECT_EQ(d.m_nFileVersion, v);
        EXPECT_EQ(d.m_strModelName, "FEFCO 0701 bottom+lid");
        EXPECT_EQ(d.m_nClosing, 3);
        EXPECT_EQ(d.m_strFlute, "C");
        EXPECT_EQ(d.m_nCellsW, 7);
        EXPECT_EQ(d.m_dGlueFlap, 101.0);
        EXPECT_EQ(d.m_dPA3Copy, 121.0);
        EXPECT_EQ(d.m_aLayerUsed[StorageSlot(2)], 1);
        // Version 1.1.0 alone ends with a different pattern from the same fixture.
        EXPECT_EQ(d.Grid(2)->pattern, v == 110 ? 8 : 6);
        EXPECT_EQ(d.Grid(3)->pattern, v == 110 ? 8 : 6);
        EXPECT_EQ(d.Grid(3)->gapY, 4.5);
        EXPECT_EQ(d.Sheet(3)->minRightMargin, 33.0);
        EXPECT_EQ(d.m_dKnifePrice, 55.5);
        EXPECT_EQ(d.m_nCurrentLayer, 6);
        EXPECT_EQ(d.m_bLoaded, 1);

        // the form ints and layer 4, from 1.1.0
        EXPECT_EQ(d.m_aFormSlots[9].quantity, v >= 110 ? 3 * 39 + 1 : 0);
        EXPECT_EQ(d.Grid(4)->pattern, v >= 110 ? 7 : 0);
        EXPECT_EQ(d.Sheet(4)->width, v >= 110 ? 740.0 : 0.0);

        // the model tail, from 2.0.0 (corrections by version)
        const bool has20 = v >= 200;
        EXPECT_EQ(d.m_nLidLocksL, has20 ? 4 : 2);
        EXPECT_EQ(d.m_nLidLocksW, has20 ? 5 : 1);
        EXPECT_EQ(d.m_dLidLockLenW, has20 ? 118.0 : 0.0);
        EXPECT_EQ(d.m_dInnerFlap, has20 ? 203.0 : 0.0);
        // 1e9 is the default of a price that no file has set; the 0 read from the file replaces
        // it.
        EXPECT_EQ(d.m_dPaperPrice, has20 ? 0.0 : 1e9);
        EXPECT_EQ(d.m_dBalancingKnifePrice, has20 ? 0.0 : 1e9);
        EXPECT_EQ(d.m_dLidLengthCorr, v >= 210 ? 204.0 : 0.0);
        // The two corrections exclude each other: width only for 200 and 203, length from 210 on.
        EXPECT_EQ(d.m_dLidWidthCorr, v == 200 || v == 203 ? 205.0 : 0.0);
        EXPECT_EQ(d.m_nFirstWall, 0);
        EXPECT_EQ(d.m_strCustomer, v == 203 || v >= 210 ? "Cust" : "");
        EXPECT_EQ(d.m_strDescription, v == 203 || v >= 210 ? "Desc" : "");
        EXPECT_EQ(d.m_nBoardKind, v >= 210 ? 1 : 0);
        EXPECT_EQ(d.m_bInnerFlapSlot, v >= 243 ? 0 : 1);
        EXPECT_EQ(d.m_nSlotType, v >= 244 ? 3 : 0);
        EXPECT_EQ(d.m_dLidLinersPerSet, v >= 242 ? 5.0 : 1.0);
        EXPECT_EQ(d.m_dLidHeightCorr, 0.0);

        // the sample layers and their boxes: the zero-length line is refused in step
        EXPECT_EQ(d.Layer(0)->m_aLines.GetSize(), has20 ? 2 : 0);
        EXPECT_EQ(d.Layer(0)->m_aDimensions.GetSize(), has20 ? 1 : 0);
        EXPECT_EQ(d.Layer(0)->m_aArcs.GetSize(), has20 ? 1 : 0);
        EXPECT_EQ(d.Layer(1)->m_aLines.GetSize(), has20 ? 1 : 0);
        EXPECT_EQ(d.m_aLayerUsed[0], has20 ? 1 : 0);
        if (has20) {
            const CLinia& l = *d.GetBottomLine(0);
            EXPECT_EQ(l.bridgeWidth, v >= 220 ? 2.0 : 0.0);
            EXPECT_EQ(l.bridgeCount, v >= 220 ? 3 : 0);
            EXPECT_EQ(d.GetBottomLine(1)->kind, 2);
            EXPECT_EQ(d.GetBottomArc(0)->bridgeCount, v >= 220 ? 2 : 0);
            EXPECT_EQ(*d.DieBox(0), StoredBox(0));  // the stored box, not the lines' box
            EXPECT_EQ(*d.DimensionBox(1), StoredBox(7));
            // From 2.1.0 on this box holds the fixture's number 13 and no longer number 5.
            EXPECT_EQ(*d.DieBox(5), v >= 210 ? StoredBox(13) : StoredBox(5));
        }
        EXPECT_EQ(d.m_aNestData[17], has20 ? 318.0 : 1e9);
        EXPECT_EQ(d.m_bNestFlagA, 0);
        EXPECT_EQ(d.m_bNestFlagB, has20 ? 1 : 0);
        EXPECT_EQ(d.m_nNestMode, has20 ? 4 : 0);
        EXPECT_EQ(d.Sheet(5)->choice, has20 ? 5 : 0);

        // blocks and placements; block texts from 2.4.1; the placement naming block 7 goes
        ASSERT_EQ(d.m_aBlocks.GetSize(), has20 ? 2 : 0);
        EXPECT_EQ(d.Layer(5)->m_aPlacements.GetSize(), has20 ? 2 : 0);
        if (has20) {
            const CBlock& b = *d.GetBlock(0);
            EXPECT_EQ(b.m_aLines.GetSize(), 1);
            EXPECT_EQ(b.m_aArcs.GetSize(), 1);
            EXPECT_EQ(b.m_aTexts.GetSize(), v >= 241 ? 1 : 0);
            // Compared with a tolerance, as the arc's extent is computed and not stored.
            EXPECT_NEAR(b.m_dMinX, -3.0, 1e-6);  // the stored box widened by the arc
            EXPECT_EQ(b.m_dMaxX, 10.0);
            EXPECT_EQ(d.GetBlock(1)->m_dMaxY, -1.0);
            EXPECT_EQ(d.GetFreeLayoutPlacement(0)->rotation, 90);
            EXPECT_EQ(d.GetFreeLayoutPlacement(1)->y, 40.0);
        }

        // the liner blocks, from 2.1.0
        const bool has21 = v >= 210;
        EXPECT_EQ(d.m_aLayerUsed[StorageSlot(8)], has21 ? 1 : 0);
        EXPECT_EQ(d.m_aLayerUsed[StorageSlot(6)], has21 ? 1 : 0);
        EXPECT_EQ(d.Grid(10)->rows, has21 ? 5 : 2);
        EXPECT_EQ(d.Sheet(9)->height, has21 ? 590.0 : 0.0);
        EXPECT_EQ(d.m_dieboard.holders, has21 ? 0 : 1);
        EXPECT_EQ(d.m_dieboard.engravedDescription, 1);
        EXPECT_EQ(d.m_dSupportLegHeight, has21 ? 2.0 : 0.0);
        EXPECT_EQ(d.Layer(6)->m_aLines.GetSize(), has21 ? 1 : 0);
        EXPECT_EQ(d.Layer(6)->m_aArcs.GetSize(), has21 ? 1 : 0);
        if (has21) {
            EXPECT_EQ(*d.DimensionBox(7), StoredBox(15));
        }
        EXPECT_EQ(d.m_bLinerNestFlagA, has21 ? 1 : 0);
        EXPECT_EQ(d.m_nLinerNestMode, has21 ? 5 : 0);

        // the costing runs of 2.1.1, 2.1.2 and 2.1.3
        EXPECT_EQ(d.m_dDieCutPrice, v >= 211 ? 1.5 : 1e9);
        EXPECT_EQ(d.m_dRatePLN, v >= 211 ? 4.5 : 0.2287);
        EXPECT_EQ(d.m_costing.currency, v >= 211 ? 1005 : 2);
        EXPECT_EQ(d.m_costing.perRunAddition, v >= 211 ? 73.5 : 0.0);
        EXPECT_EQ(d.m_costing.extrasText, v >= 212 ? "Extras" : "");
        EXPECT_EQ(d.m_costing.dieCutChoice[0], v >= 212 ? 1075 : 1);
        EXPECT_EQ(d.m_costing.bottomLaminatingPrice[3], v >= 212 ? 90.5 : 0.0);
        EXPECT_EQ(d.m_costing.bottomLaminatingEntry[0], v >= 213 ? 1091 : -1);
        EXPECT_EQ(d.m_costing.lacquerAmount[3], v >= 213 ? 114.5 : 0.0);

        // layout layers, other-kind boxes and the dieboard from 2.2.1, sheet boxes from 2.2.2
        for (int l : {2, 3, 4, 8, 9, 10, 5})
            EXPECT_EQ(d.Layer(l)->m_aLines.GetSize(), v >= 221 ? 1 : 0);
        // Layer 5 counts as used only once its lines are in the file, though its placements load
        // from 2.0.0.
        EXPECT_EQ(d.m_aLayerUsed[StorageSlot(5)], v >= 221 ? 1 : 0);
        if (v >= 221) {
            EXPECT_EQ(d.m_aOtherBox[StorageSlot(5)], StoredBox(26));
        }
        EXPECT_EQ(d.m_nReserved, v >= 221 ? 42 : -1);
        EXPECT_EQ(d.m_dieboard.machineName, v >= 221 ? "Machine" : "");
        EXPECT_EQ(d.m_dieboard.centreNotch, v >= 221 ? 1 : 0);
        EXPECT_EQ(d.m_dieboard.easyset, v >= 221 ? 1 : 0);
        EXPECT_EQ(d.m_dieboard.easysetSymbol, v >= 221 ? "Sym" : "");
        EXPECT_EQ(d.m_dieboard.balancingAmount, v >= 221 ? 514.0 : 100.0);
        EXPECT_EQ(d.SheetBox(5)->maxY, v >= 222 ? 828.0 : 0.0);

        // texts from 2.3.0 (the empty one refused), card areas from 2.4.0 and 2.4.6
        EXPECT_EQ(d.Layer(0)->m_aTexts.GetSize(), v >= 230 ? 1 : 0);
        EXPECT_EQ(d.Layer(6)->m_aTexts.GetSize(), v >= 230 ? 1 : 0);
        if (v >= 230) {
            EXPECT_EQ(d.Layer(0)->m_aTexts[0]->text, "Hello $ProjName$");
        }
        // Layer 0 got its card areas before layer 1, so files from 2.4.0 up to 2.4.6 fill only the
        // first.
        EXPECT_EQ(d.Layer(0)->m_aCardAreas.GetSize(), v >= 240 ? 1 : 0);
        EXPECT_EQ(d.Layer(1)->m_aCardAreas.GetSize(), v >= 246 ? 1 : 0);
        EXPECT_EQ(d.m_strUser, v >= 240 ? "User" : "");
        EXPECT_EQ(d.Sheet(10)->name, v >= 240 ? "S10" : "");

        // the result block in two runs, then the pictures
        EXPECT_EQ(d.Grid(4)->lidColumns, v >= 242 ? 11 : 2);
        EXPECT_EQ(d.Grid(10)->lidRows, v >= 242 ? 14 : 2);
        EXPECT_EQ(d.m_dLidPackHeight, v >= 245 ? 606.0 : 0.0);
        EXPECT_EQ(d.m_nLidGluePoints, v >= 245 ? 16 : 0);
        EXPECT_EQ(d.Layer(0)->m_aPictures.GetSize(), v >= 250 ? 1 : 0);
    }
}

TEST(Versions, PictureTokenExpandsExactlyWithTheFolderOfTheOpeningMachine) {
    const FixtureSpec content = RichFixture();
    const std::string bytes = FixtureBuilder::Build("Veltrano_file_ver.2.5.0", 250, content);
    FileEnv env;
    env.bitmapsFolder = "D:\\Boxes\\Database\\BitmapsForImport\\";
    CVeltranoDoc d(env);
    LoadFromBytes(d, bytes);
    EXPECT_EQ(d.Layer(0)->m_aPictures[0]->path, "D:\\Boxes\\Database\\BitmapsForImport\\logo.bmp");
    // Both tokens in this path are replaced. The folder brings its own trailing backslash and the
    // one stored between the tokens stays, hence two in a row.
    EXPECT_EQ(
        d.Layer(7)->m_aPictures[0]->path,
        "D:\\Boxes\\Database\\BitmapsForImport\\\\D:\\Boxes\\Database\\BitmapsForImport\\y.bmp");
    // Text that only resembles the token is left alone.
    EXPECT_EQ(d.Layer(7)->m_aPictures[1]->path, "importedpicturespathz.bmp");

    // With no folder set the token simply disappears from the path.
    env.bitmapsFolder.clear();
    CVeltranoDoc e(env);
    LoadFromBytes(e, bytes);
    EXPECT_EQ(e.Layer(0)->m_aPictures[0]->path, "logo.bmp");
}

// The whole name must match: a trailing space is enough to keep the old one, and a name that isn't
// an old one passes through.
TEST(Versions, RenamesOnlyWholeOldNames) {
    const struct {
        std::string stored, loaded;
    } cases[] = {
        {"FEFCO 0701 dno+wieko", "FEFCO 0701 bottom+lid"},
        {"FLUTE NogaStandu_01", "FLUTE BoardSupport_01"},
        {"FEFCO 0701 dno+wieko ", "FEFCO 0701 dno+wieko "},
        {"FEFCO 0201", "FEFCO 0201"},
    };
    // Each name is loaded from a 1.0.0 and a 2.5.0 file, since the renaming must not depend on the
    // version.
    for (const auto& c : cases)
        for (const auto& [magic, code] : {std::pair{"Veltrano_file_ver.1.0.0", 100},
                                          std::pair{"Veltrano_file_ver.2.5.0", 250}}) {
            FixtureSpec s;
            s.modelName = c.stored;
            FileEnv env;
            CVeltranoDoc d(env);
            LoadFromBytes(d, FixtureBuilder::Build(magic, code, s));
            EXPECT_EQ(d.m_strModelName, c.loaded) << magic;
        }
}

TEST(Versions, StoredValuesOutsideTheirRangeAreMadeSafe) {
    FixtureSpec s;
    s.storedLayer = 77;
    s.lidLocksL = 0;  // only the filler means "as the bottom"
    FileEnv env;
    CVeltranoDoc d(env);
    LoadFromBytes(d, FixtureBuilder::Build("Veltrano_file_ver.2.4.6", 246, s));
    EXPECT_EQ(d.m_nCurrentLayer, 0);
    // A stored 0 is a real count and is kept.
    EXPECT_EQ(d.m_nLidLocksL, 0);
    EXPECT_EQ(d.m_nLidLocksW, 9);
    EXPECT_EQ(d.m_dLidLockLenL, 201.0);
}

TEST(Versions, UnknownVersionStringIsRefusedWithAMessage) {
    platform::testing::ScriptedHost host;
    // Messages go to the current host, so the scripted one collects them for the checks below.
    platform::ui::SetCurrentHost(&host);
    TempFolder tmp;
    // An unlisted version number, a listed one in the wrong letter case, and text of another kind:
    // the match is exact.
    for (const char* magic : {"Veltrano_file_ver.3.0.0", "veltrano_file_ver.2.5.0", "Something"}) {
        const std::string bytes = FixtureBuilder::Build(magic, 0, FixtureSpec{});
        for (bool polish : {false, true}) {
            FileEnv env;
            env.polish = polish;
            CVeltranoDoc d(env);
            // The loader itself throws; OnOpenDocument below turns the same refusal into false and
            // a message, in a document of its own.
            EXPECT_THROW(LoadFromBytes(d, bytes), UnknownFileVersion) << magic;
            const std::string path = tmp.File("foreign.veltra");
            WriteBytes(path, bytes);
            CVeltranoDoc e(env);
            EXPECT_FALSE(e.OnOpenDocument(path));
            ASSERT_FALSE(host.Messages().empty());
            EXPECT_EQ(host.Messages().back().icon, platform::ui::Icon::Error);
            EXPECT_EQ(host.LastMessageText().find(polish ? "nie jest dokumentem"
                                                         : "not a Veltrano document") !=
                          std::string::npos,
                      true)
                << host.LastMessageText();
        }
    }
    // The host is a local object, so it is taken out again before it goes away.
    platform::ui::SetCurrentHost(nullptr);
}
