/*
 * Pins down what a freshly constructed CVeltranoDoc holds, together with the helpers that fill it
 * or look into it. Most documents here are built over a FakeEnv, which keeps files in memory, and
 * a test that wants a rate file or a save folder puts it into env.files before constructing the
 * document, because construction reads them. A table of named predicates covers the field
 * defaults, and further tables cover rate files and number texts. The remaining tests check the
 * active-document lookup, the release of records and the per-sample views, which must refer to the
 * document's own storage.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "FakeEnv.h"
#include "doc/Document.h"
#include "doc/ModelData.h"

using doc::CVeltranoDoc;
using doctest::FakeEnv;

namespace {

// One row of the defaults table: a predicate over the const document, and the name printed when it
// returns false. A row may group several fields, so a failure names the group and not the single
// field.
struct DefaultCase {
    const char* name;
    std::function<bool(const CVeltranoDoc&)> holds;
};

// Compares all 18 entries with 1e9, the value the nesting arrays start with. Exact comparison
// works because 1e9 has an exact double representation.
bool AllNine(const std::array<double, 18>& a) {
    for (double v : a)
        if (v != 1e9) return false;
    return true;
}

TEST(DocDefaults, EveryFieldOfANewDocument) {
    // The environment holds no files, so the rates checked below are the built-in ones and not
    // values read from disk.
    FakeEnv env;
    const CVeltranoDoc d(env);
    const DefaultCase cases[] = {
        // model parameter block
        {"file version 2", [](auto& d) { return d.m_nFileVersion == 2; }},
        {"sqrt 2", [](auto& d) { return d.m_dSqrt2 == std::sqrt(2.0); }},
        {"model name empty", [](auto& d) { return d.m_strModelName.empty(); }},
        {"closing, first wall, slot type 0",
         [](auto& d) { return d.m_nClosing == 0 && d.m_nFirstWall == 0 && d.m_nSlotType == 0; }},
        {"flute E", [](auto& d) { return d.m_strFlute == "E"; }},
        {"board kind 0", [](auto& d) { return d.m_nBoardKind == 0; }},
        {"thickness 0.5f", [](auto& d) { return d.m_fThickness == 0.5f; }},
        {"OT and thickness less OT 0",
         [](auto& d) { return d.m_fFluteOT == 0.0f && d.m_fThicknessLessOT == 0.0f; }},
        {"locks 2 1 2 1",
         [](auto& d) {
             return d.m_nBottomLocksL == 2 && d.m_nBottomLocksW == 1 && d.m_nLidLocksL == 2 &&
                    d.m_nLidLocksW == 1;
         }},
        {"cells 2 2", [](auto& d) { return d.m_nCellsL == 2 && d.m_nCellsW == 2; }},
        {"inner flap slot 1", [](auto& d) { return d.m_bInnerFlapSlot == 1; }},
        {"dimensions 0",
         [](auto& d) {
             return d.m_dLength == 0 && d.m_dWidth == 0 && d.m_dHeight == 0 &&
                    d.m_dTopLength == 0 && d.m_dTopWidth == 0 && d.m_dLidHeight == 0 &&
                    d.m_dSlitLength == 0 && d.m_dWallWidth == 0 && d.m_dInnerFlap == 0;
         }},
        {"unset allowances 0",
         [](auto& d) {
             return d.m_dGlueFlap == 0 && d.m_dCreaseDegree == 0 && d.m_dSlotWidth == 0 &&
                    d.m_dSlotExtension == 0 && d.m_dTuckFlapHeight == 0 &&
                    d.m_dSupportLegHeight == 0 && d.m_dBottomCutout == 0 &&
                    d.m_dBottomBackEdgeAngle == 0 && d.m_dMiddleFlapAngle == 0 &&
                    d.m_dBottomOverlap == 0 && d.m_dPA3Copy == 0 && d.m_dPA2 == 0 &&
                    d.m_dPA3 == 0 && d.m_dPA4 == 0 && d.m_dPA5 == 0 && d.m_dHA == 0 && d.m_dFA == 0;
         }},
        {"lock lengths and lid corrections 0",
         [](auto& d) {
             return d.m_dBottomLockLenL == 0 && d.m_dBottomLockLenW == 0 && d.m_dLidLockLenL == 0 &&
                    d.m_dLidLockLenW == 0 && d.m_dLidLengthCorr == 0 && d.m_dLidWidthCorr == 0 &&
                    d.m_dLidHeightCorr == 0;
         }},
        {"thumb cut 10", [](auto& d) { return d.m_dThumbCutRadius == 10.0; }},
        {"per-set values 1",
         [](auto& d) {
             return d.m_dBottomsPerSet == 1 && d.m_dLidsPerSet == 1 &&
                    d.m_dBottomLinersPerSet == 1 && d.m_dLidLinersPerSet == 1;
         }},
        {"packages and glue points 0",
         [](auto& d) {
             return d.m_dPackLength == 0 && d.m_dPackWidth == 0 && d.m_dPackHeight == 0 &&
                    d.m_dLidPackLength == 0 && d.m_dLidPackWidth == 0 && d.m_dLidPackHeight == 0 &&
                    d.m_nGluePoints == 0 && d.m_nLidGluePoints == 0;
         }},
        {"form items: shape -1, sizes 0",
         [](auto& d) {
             // The shape starts at -1 and not 0, so a zero-filled FormItem would fail here.
             for (const auto& f : d.m_aFormSlots)
                 if (!(f == doc::FormItem{-1, 0, 0, 0})) return false;
             return true;
         }},
        {"project texts empty",
         [](auto& d) {
             return d.m_strCustomer.empty() && d.m_strProjectName.empty() &&
                    d.m_strDescription.empty() && d.m_strUser.empty();
         }},
        {"four prices 1e9",
         [](auto& d) {
             return d.m_dKnifePrice == 1e9 && d.m_dBalancingKnifePrice == 1e9 &&
                    d.m_dPaperPrice == 1e9 && d.m_dDieCutPrice == 1e9;
         }},
        {"nesting data 1e9",
         [](auto& d) {
             return AllNine(d.m_aNestData) && AllNine(d.m_aLinerNestData) && d.m_bNestFlagA == 0 &&
                    d.m_nNestMode == 0 && d.m_bNestFlagB == 0;
         }},
        {"glue zone 0",
         [](auto& d) {
             return d.m_dGlueZoneWidth == 0 && d.m_dGlueZoneInset == 0 && d.m_nGlueZoneKind == 0;
         }},
        // document object
        {"every list empty",
         [](auto& d) {
             for (const auto& g : d.m_aLayers)
                 if (!g.m_aLines.IsEmpty() || !g.m_aPlacements.IsEmpty() ||
                     !g.m_aPictures.IsEmpty())
                     return false;
             return d.m_aBlocks.IsEmpty() && d.m_aMarkerLines.IsEmpty() &&
                    d.m_workLayer.m_aLines.IsEmpty();
         }},
        {"layers unused, layer 0 current",
         [](auto& d) {
             for (int u : d.m_aLayerUsed)
                 if (u != 0) return false;
             return d.m_nCurrentLayer == 0;
         }},
        {"boxes empty; layout die boxes hold y = 0",
         [](auto& d) {
             for (int l = 0; l <= 10; ++l) {
                 // The box arrays are indexed by storage slot, not by layer number, so the layer
                 // is translated first. Layer 2, for example, sits in slot 4 and layer 5 in slot
                 // 10.
                 const int s = doc::StorageSlot(l);
                 const bool layout = (l >= 2 && l <= 4) || (l >= 8);
                 // The members run minX, minY, maxX, maxY. Layer 5 is expected to hold {1e9, 1e9,
                 // -1e9, -1e9}, with its minimum above its maximum in both directions, while
                 // layout layer 2 holds {1e9, 0, -1e9, 0}. Layers 2 to 4 and 8 to 10 therefore
                 // already contain y = 0 before anything is drawn.
                 const doc::LayerExtents die{1e9, layout ? 0.0 : 1e9, -1e9, layout ? 0.0 : -1e9};
                 if (!(d.m_aDieBox[s] == die) || !(d.m_aDimensionBox[s] == doc::LayerExtents{}) ||
                     !(d.m_aOtherBox[s] == doc::LayerExtents{}))
                     return false;
             }
             return d.m_workBox == doc::LayerExtents{};
         }},
        {"flags clear", [](auto& d) { return d.m_bLoaded == 0 && d.m_bJustSaved == 0; }},
        {"layout grids 0, 2 x 2, lids 2 x 2, gaps 0",
         [](auto& d) {
             for (const auto& g : d.m_aLayoutGrid)
                 if (!(g == doc::LayoutGrid{0, 2, 2, 2, 2, 0.0, 0.0})) return false;
             return true;
         }},
        {"sheets 0 and empty, sheet boxes 0",
         [](auto& d) {
             for (const auto& s : d.m_aSheets)
                 if (!(s == doc::SheetSpec{})) return false;
             // Sheet boxes start as four zeros, unlike the die boxes, whose minimum x starts above
             // their maximum x.
             for (const auto& b : d.m_aSheetBox)
                 if (!(b == doc::LayerExtents{0, 0, 0, 0})) return false;
             // The loop above compares with a default SheetSpec and would pass whatever that
             // default is, so its width and name are pinned here as well.
             return doc::SheetSpec{}.width == 0 && doc::SheetSpec{}.name.empty();
         }},
        {"join flag 0, reserved -1",
         [](auto& d) { return d.m_bJoinTouchingLines == 0 && d.m_nReserved == -1; }},
        {"dieboard",
         [](auto& d) {
             const auto& b = d.m_dieboard;
             return b.machineName.empty() && b.plywoodFitX == 0 && b.plywoodFitY == 0 &&
                    b.plywoodWidth == 1040 && b.plywoodHeight == 725 && b.frontMargin == 13 &&
                    b.backMargin == 50 && b.leftMargin == 30 && b.rightMargin == 30 &&
                    b.cornerRadius == 5 && b.centreNotch == 0 && b.centreNotchWidth == 15 &&
                    b.centreNotchHeight == 8 && b.centreNotchShift == 0 && b.centringNotches == 0 &&
                    b.easyset == 0 && b.easysetSymbol.empty() && b.easysetShift == 0 &&
                    b.balancingKnives == 0 && b.balancingTopMargin == 30 &&
                    b.balancingBottomMargin == 50 && b.balancingAmount == 100 && b.holders == 1 &&
                    b.engravedDescription == 1;
         }},
        {"folders from the environment",
         [](auto& d) {
             // Both folders must come out exactly as FakeEnv supplies them, trailing backslash
             // included, since file names are appended directly to them.
             return d.m_strProgramFolder == "C:\\Veltrano\\" &&
                    d.m_strDatabaseFolder == "C:\\Veltrano\\Database\\" &&
                    d.m_strLastSymbol.empty();
         }},
        {"rates",
         [](auto& d) {
             return d.m_dRateUSD == 1.0 && d.m_dRateEUR == 1.0746 && d.m_dRatePLN == 0.2287;
         }},
        {"merge texts empty",
         [](auto& d) { return d.m_strMergeCaption.empty() && d.m_strMergeMessage.empty(); }},
        {"costing ints: 2, 4 x 1023, 4 x 1, 4 x 1023, 12 x -1, 8 x 1023, 8 x 0",
         [](auto& d) {
             const auto& c = d.m_costing;
             using I4 = doc::CostingState::I4;
             // I4 holds one value for each of four entries. The empty braces of z give four zeros,
             // while k1023 and m1 have to spell out their values because a short list would leave
             // the rest at zero.
             const I4 k1023{1023, 1023, 1023, 1023}, m1{-1, -1, -1, -1}, z{};
             return c.currency == 2 && c.sheetLayer == k1023 && c.dieCutChoice == I4{1, 1, 1, 1} &&
                    c.printColourEntry == k1023 && c.materialEntry == m1 &&
                    c.topLaminatingEntry == m1 && c.bottomLaminatingEntry == m1 &&
                    c.foilEntry == k1023 && c.lacquerEntry == k1023 && c.printFormat == z &&
                    c.sheetCount == z && c.materialPriceUnit == z && c.runQuantity == 0 &&
                    c.runReserve == 0 && c.reserveUnit == 0 && c.totalQuantity == 0;
         }},
        {"costing doubles 0, text empty",
         [](auto& d) {
             const auto& c = d.m_costing;
             const doc::CostingState::D4 z{};
             return c.diePrice == z && c.dieCuttingPrice == z && c.materialAmount == z &&
                    c.materialPrice == z && c.topLaminatingAmount == z &&
                    c.topLaminatingPrice == z && c.bottomLaminatingAmount == z &&
                    c.bottomLaminatingPrice == z && c.printingCount == z && c.printingPrice == z &&
                    c.foilCount == z && c.foilPrice == z && c.lacquerAmount == z &&
                    c.lacquerPrice == z && c.carried[0] == 0 && c.carried[1] == 0 &&
                    c.perPieceAddition == 0 && c.perRunAddition == 0 && c.extrasText.empty();
         }},
        {"box-making-machine values 0",
         [](auto& d) {
             for (double v : d.m_aBoxmakerValues)
                 if (v != 0) return false;
             return d.m_strBoxmakerParams.empty();
         }},
    };
    // EXPECT_TRUE does not stop the loop, so one run reports each group that differs. The document
    // is const, so no predicate can disturb a later one.
    for (const auto& c : cases) EXPECT_TRUE(c.holds(d)) << c.name;
}

TEST(DocDefaults, StorageOrderTeam) {
    // Indexed by slot and holding the layer found there: slot 2 holds layer 6, and slot 10 holds
    // layer 5. The loop checks both directions, so the two functions must stay inverses of each
    // other.
    const int order[11] = {0, 1, 6, 7, 2, 3, 4, 8, 9, 10, 5};
    for (int slot = 0; slot < 11; ++slot) {
        EXPECT_EQ(doc::LayerAtSlot(slot), order[slot]);
        EXPECT_EQ(doc::StorageSlot(order[slot]), slot);
    }
    // A number outside 0 to 10 has no slot and yields -1, which must not be used as an index into
    // the per-slot arrays.
    EXPECT_EQ(doc::StorageSlot(1000), -1);
    EXPECT_EQ(doc::StorageSlot(11), -1);
}

TEST(ExRates, FileVariants) {
    struct Case {
        const char* name;
        // An empty optional means that no file is placed in the environment, which differs from a
        // file with too little in it.
        std::optional<std::string> file;
        double eur, pln;
    };
    // Each line is 10 characters plus CR and LF, so three lines make 36 bytes. The 35-byte case
    // loses only the final LF and still has all its digits, yet both default rates stay: the
    // length alone decides whether the file is used.
    const std::string full = "USD:1,0000\r\nEUR:4,3000\r\nPLN:1,0000\r\n";  // 36 bytes
    // Cases that test something other than the length are kept above 36 bytes, two of them with #
    // padding. Rates are found by key and not by position: in the last case PLN stands before EUR
    // and is still read as 0.3. A EUR line that is too short, reads as 0 or lacks its line end
    // leaves 1.0746 in place without affecting PLN.
    const Case cases[] = {
        {"missing", std::nullopt, 1.0746, 0.2287},
        {"35 bytes", full.substr(0, 35), 1.0746, 0.2287},
        {"36 bytes", full, 4.3, 1.0},
        {"decimal point", "USD:9,0000\r\nEUR:4.3000\r\nPLN:1.0000\r\n", 4.3, 1.0},
        {"short EUR line keeps it", "USD:1,0000\r\nEUR:1\r\nPLN:0,2500\r\n########", 1.0746, 0.25},
        {"rate reading 0 keeps the default", "USD:1,0000\r\nEUR:ab\r\nPLN:0,0000\r\n######", 1.0746,
         0.2287},
        {"no line end after the key", "USD:1,0000\r\nPLN:0,3000\r\nEUR:4,1234567890", 1.0746, 0.3},
    };
    // The two boundary cases depend on this length, so a changed literal stops the test here
    // instead of quietly moving the boundary.
    ASSERT_EQ(full.size(), 36u);
    for (const auto& c : cases) {
        FakeEnv env;
        // The key is the database folder plus the file name and must match character for
        // character. It has to be in place before the document is constructed on the next line.
        if (c.file) env.files["C:\\Veltrano\\Database\\exrates.db"] = *c.file;
        const CVeltranoDoc d(env);
        // USD is the base rate and stays 1.0 even in the case whose file says 9,0000.
        EXPECT_EQ(d.m_dRateUSD, 1.0) << c.name;
        EXPECT_DOUBLE_EQ(d.m_dRateEUR, c.eur) << c.name;
        EXPECT_DOUBLE_EQ(d.m_dRatePLN, c.pln) << c.name;
    }
}

TEST(SavePath, NamesNewDocumentsIntoTheSavedFolder) {
    FakeEnv env;
    {
        CVeltranoDoc d(env);
        // The title has to be set before OnNewDocument, which joins it to the save folder to form
        // the path. With no settings file that folder is C:\.
        d.SetTitle("Untitled1");
        ASSERT_TRUE(d.OnNewDocument());
        EXPECT_EQ(d.m_strSaveFolder, "C:\\");
        EXPECT_EQ(d.PathName(), "C:\\Untitled1");
        EXPECT_EQ(d.m_dPi, 3.141592653589793);
    }
    // The first line of this file, without its CR and LF, becomes the save folder of documents
    // constructed from now on.
    env.files["C:\\Veltrano\\SettingsPathSave.db"] = "D:\\Boxes\\\r\n";
    {
        CVeltranoDoc d(env);
        d.SetTitle("Untitled2");
        d.OnNewDocument();
        EXPECT_EQ(d.PathName(), "D:\\Boxes\\Untitled2");
    }
    // Stored in Windows-1250: "Pudła" comes back as UTF-8.
    env.files["C:\\Veltrano\\SettingsPathSave.db"] =
        "D:\\Pud\xB3"
        "a\\\r\nrest";
    // Construction alone reads the folder, so a temporary is enough. Byte B3 becomes the two bytes
    // C5 82, and the text after the first line end is ignored. The literals are split before the
    // letter a because it is a hex digit and would otherwise be taken into the escape.
    EXPECT_EQ(CVeltranoDoc(env).m_strSaveFolder,
              "D:\\Pud\xC5\x82"
              "a\\");
    // An empty first line counts as a setting: the folder becomes empty and does not fall back to
    // C:\.
    env.files["C:\\Veltrano\\SettingsPathSave.db"] = "\r\n";
    EXPECT_EQ(CVeltranoDoc(env).m_strSaveFolder, "");
    // Without a line end the whole content is taken as the folder.
    env.files["C:\\Veltrano\\SettingsPathSave.db"] = "E:\\NoLineEnd\\";
    EXPECT_EQ(CVeltranoDoc(env).m_strSaveFolder, "E:\\NoLineEnd\\");
}

TEST(ParseNumber, Table) {
    // Characters that are neither digits nor separators are skipped, so "-7.5" loses its sign and
    // "1e3" joins its digits to 13. When both separators occur, the later one is the decimal mark:
    // "1.234,5" and "1,234.5" both give 1234.5. Text without digits gives 0, which the rate reader
    // treats as no rate.
    const std::pair<const char*, double> cases[] = {
        {"USD:4.1234", 4.1234}, {"12,5", 12.5},      {"12.5", 12.5}, {"-7.5", 7.5},
        {"1.234,5", 1234.5},    {"1,234.5", 1234.5}, {".5", 0.5},    {"2.", 2.0},
        {"1e3", 13.0},          {"abc", 0.0},        {"", 0.0},      {"z\xC5\x82 3,25", 3.25},
    };
    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ(CVeltranoDoc::ParseNumber(text), value) << text;
}

// Hands out whatever pointer the test last stored and owns nothing. It starts at null, so a
// provider without a document can be tested too.
class OneDocProvider : public CVeltranoDoc::ActiveDocumentProvider {
  public:
    CVeltranoDoc* doc = nullptr;
    CVeltranoDoc* ActiveDocument() const override { return doc; }
};

TEST(ActiveDoc, ThroughTheProvider) {
    // Holds only while no provider is registered, which is why a test that sets one must also take
    // it away.
    EXPECT_EQ(CVeltranoDoc::GetActiveDoc(), nullptr);
    FakeEnv env;
    CVeltranoDoc d(env);
    OneDocProvider provider;
    CVeltranoDoc::SetActiveDocumentProvider(&provider);
    // A registered provider with no document gives null, the same answer as having no provider.
    EXPECT_EQ(CVeltranoDoc::GetActiveDoc(), nullptr);
    provider.doc = &d;
    EXPECT_EQ(CVeltranoDoc::GetActiveDoc(), &d);
    // The registration belongs to the class and outlasts this test, while the provider is a local
    // variable. Leaving it set would keep a dangling pointer for later calls to GetActiveDoc.
    CVeltranoDoc::SetActiveDocumentProvider(nullptr);
}

TEST(DocDefaults, DestructorReleasesEveryRecord) {
    // Run under AddressSanitizer: a record that is not released shows as a leak.
    FakeEnv env;
    // Held by pointer so that the destructor runs at a chosen point, the reset at the end, while
    // env is still alive.
    auto d = std::make_unique<CVeltranoDoc>(env);
    // Goes through the layers 0 to 10 and the number 1000, which has no storage slot, and adds a
    // record of each of six kinds to each, so that every layer's lists have something to release.
    for (int l : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1000}) {
        d->m_nCurrentLayer = l;
        d->AddLine(1, 0, 0, 10, 0);
        d->AddDimension(20, 0, 0, 10, 0);
        d->AddArc(1, 0, 0, 5, 0, 90);
        d->AddText(20, 0, 0, 0, 5, 0, 0, "t");
        d->AddPicture(0, 0, 10, 10, 0, "p.bmp");
        d->AddCardArea(0, 0, 0, 10, 10);
    }
    d->AddLayoutBottomPlacement(0, 0, 0);
    d->AddLayoutBottomLidPlacement(1, 0, 0, 90);
    // A block owns records of its own apart from the layers, so it gets a line, an arc and a text
    // as well. The placement below refers to the block by this index.
    const int b = d->AddBlock();
    d->GetBlock(b)->AddLine(1, 0, 0, 1, 1);
    d->GetBlock(b)->AddArc(1, 0, 0, 1, 0, 360);
    d->GetBlock(b)->AddText(20, 0, 0, 0, 5, 0, 0, "b");
    d->AddFreeLayoutPlacement(b, 0, 0, 0, 0);
    d->AddMarkerLine(999989, 0, 0, 1, 1);
    d.reset();
}

}  // namespace

// The per-sample views alias exactly the named nesting and result fields of their sample.
TEST(SampleViews, AliasTheNamedFieldsOfTheirSample) {
    FakeEnv env;
    CVeltranoDoc d;
    doc::NestingData n(d);
    doc::ModelParams p(d);
    // Expected addresses for one sample. In the pointer names, v1 and v2 are the two variants, o
    // is offset, s is step, and the last letter is the axis.
    struct Named {
        int layer;
        double *v1ox, *v1sx, *v1oy, *v1sy, *v2ox, *v2sx, *v2oy, *v2sy;
        unsigned char* alternate;
        int* optimal;
    };
    // The eight double pointers are matched by position alone, and a swapped pair would still
    // compile, so each row must keep the order of the struct: offset then step, X then Y, variant
    // 1 then variant 2.
    const Named rows[] = {
        {doc::layer::Bottom, &n.AltV1OffsetX, &n.AltV1StepX, &n.AltV1OffsetY, &n.AltV1StepY,
         &n.AltV2OffsetX, &n.AltV2StepX, &n.AltV2OffsetY, &n.AltV2StepY, &n.AlternateAlongY,
         &n.OptimalSet},
        {doc::layer::Lid, &n.LidAltV1OffsetX, &n.LidAltV1StepX, &n.LidAltV1OffsetY,
         &n.LidAltV1StepY, &n.LidAltV2OffsetX, &n.LidAltV2StepX, &n.LidAltV2OffsetY,
         &n.LidAltV2StepY, &n.LidAlternateAlongY, &n.LidOptimalSet},
        {doc::layer::BottomLiner, &n.BottomLinerAltV1OffsetX, &n.BottomLinerAltV1StepX,
         &n.BottomLinerAltV1OffsetY, &n.BottomLinerAltV1StepY, &n.BottomLinerAltV2OffsetX,
         &n.BottomLinerAltV2StepX, &n.BottomLinerAltV2OffsetY, &n.BottomLinerAltV2StepY,
         &n.BottomLinerAlternateAlongY, &n.BottomLinerOptimalSet},
        {doc::layer::LidLiner, &n.LidLinerAltV1OffsetX, &n.LidLinerAltV1StepX,
         &n.LidLinerAltV1OffsetY, &n.LidLinerAltV1StepY, &n.LidLinerAltV2OffsetX,
         &n.LidLinerAltV2StepX, &n.LidLinerAltV2OffsetY, &n.LidLinerAltV2StepY,
         &n.LidLinerAlternateAlongY, &n.LidLinerOptimalSet},
    };
    for (const Named& r : rows) {
        SCOPED_TRACE(r.layer);
        const doc::SampleNesting s = doc::NestingOf(d, r.layer);
        // Addresses are compared and not values. Many nesting fields of a new document hold the
        // same 1e9, so equal values would not reveal a view bound to the wrong field, and a copy
        // would go unnoticed too.
        EXPECT_EQ(&s.AltV1OffsetX, r.v1ox);
        EXPECT_EQ(&s.AltV1StepX, r.v1sx);
        EXPECT_EQ(&s.AltV1OffsetY, r.v1oy);
        EXPECT_EQ(&s.AltV1StepY, r.v1sy);
        EXPECT_EQ(&s.AltV2OffsetX, r.v2ox);
        EXPECT_EQ(&s.AltV2StepX, r.v2sx);
        EXPECT_EQ(&s.AltV2OffsetY, r.v2oy);
        EXPECT_EQ(&s.AltV2StepY, r.v2sy);
        EXPECT_EQ(&s.AlternateAlongY, r.alternate);
        EXPECT_EQ(&s.OptimalSet, r.optimal);
    }
    // The result views follow the same rule for two pieces: the bottom uses the plain names and
    // the lid those with the Lid prefix.
    const doc::PieceResults bottom = doc::ResultsOf(d, doc::layer::Bottom);
    const doc::PieceResults lid = doc::ResultsOf(d, doc::layer::Lid);
    EXPECT_EQ(&bottom.FoldedLength, &p.FoldedLength);
    EXPECT_EQ(&bottom.FoldedWidth, &p.FoldedWidth);
    EXPECT_EQ(&bottom.FoldedThickness, &p.FoldedThickness);
    EXPECT_EQ(&bottom.GluingPoints, &p.GluingPoints);
    EXPECT_EQ(&lid.FoldedLength, &p.LidFoldedLength);
    EXPECT_EQ(&lid.FoldedWidth, &p.LidFoldedWidth);
    EXPECT_EQ(&lid.FoldedThickness, &p.LidFoldedThickness);
    EXPECT_EQ(&lid.GluingPoints, &p.LidGluingPoints);
}
