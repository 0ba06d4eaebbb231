/*
 * Saves documents to bytes, loads them again and checks that nothing is lost, then feeds the
 * loader damaged input. The round trip fills a document with distinct values, compares the loaded
 * copy field by field, and saves that copy again, so that the bytes also cover fields no check
 * names. The damaged cases cut, patch or shorten a file, and the loader must answer with an
 * ArchiveException, except for a negative count, which it accepts.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "FileTestSupport.h"
#include "doc/Block.h"
#include "platform/io/FileError.h"

using namespace doc;
using namespace doctest;

namespace {

// Every list and every value block holds something of its own.
void FillRich(CVeltranoDoc& d) {
    d.m_strModelName = "FEFCO 0201";
    d.m_strFlute = "BC";
    d.m_fThickness = 6.5f;
    d.m_dLength = 300;
    d.m_dWidth = 200;
    d.m_dHeight = 150;
    d.m_strCustomer =
        "Klient \xC5\x81\xC3\xB3"
        "d\xC5\xBA";  // Polish letters
    d.m_strProjectName = "Project";
    d.m_strUser = "Designer";
    d.m_aFormSlots[3] = FormItem{2, 100, 50, 7};
    d.m_nSlotType = 2;
    d.m_dSupportLegHeight = 12.5;
    d.m_dieboard.machineName = "Bobst";
    d.m_dieboard.easysetSymbol = "E1";
    d.m_dieboard.centreNotch = 1;
    d.m_costing.extrasText = "extras";
    d.m_costing.runQuantity = 5000;
    d.m_bNestFlagB = 1;
    d.m_aNestData[4] = 12.25;
    d.Grid(10)->lidColumns = 3;
    d.Sheet(8)->name = "B1";
    d.Sheet(5)->width = 1600;
    *d.SheetBox(9) = LayerExtents{1, 2, 3, 4};
    d.m_dPackLength = 310;
    d.m_nGluePoints = 4;

    // Follows the order in which the layers are stored, which ends with layer 5. Most records take
    // a coordinate, kind or text from l, so records that end up in the wrong layer change the
    // saved bytes.
    for (int l : {0, 1, 6, 7, 2, 3, 4, 8, 9, 10, 5}) {
        d.m_nCurrentLayer = l;
        d.AddLineWithBridges(1, l, 0, l + 50.0, 10, 3.0, 2);
        d.AddLine(20 + l % 4, 0, l, 10, l + 5.0);
        d.AddDimension(3, 0, -10, 50, -10);
        d.AddArcWithBridges(2, 25, 25, 10 + l, 30, 120, 1.0, 1);
        d.AddText(20, 5, 5, 45, 3.5, l % 2, 9, "Layer $ProjName$ " + std::to_string(l));
        d.AddPicture(1, 1, 20, 10, 90,
                     "D:\\Base\\BitmapsForImport\\p" + std::to_string(l) + ".bmp");
    }
    for (int l : {0, 1}) {
        d.m_nCurrentLayer = l;
        d.AddCardArea(cardarea::Footer, 0, 0, 100, 20);
        d.AddCardArea(cardarea::Drawing, 0, 30, 100, 80);
    }
    for (int b = 0; b < 2; ++b) {
        CBlock& k = *d.GetBlock(d.AddBlock());
        k.AddLineEx(1, 0, 0, 40.0 + b, 0, 2.0, 1);
        k.AddDimension(3, 0, -5, 40, -5);
        k.AddArcEx(1, 0, 0, 5, 0, 90, 0.0, 0);
        k.AddText(20, 1, 1, 0, 2.5, 1, 9, "block " + std::to_string(b));
    }
    d.m_nCurrentLayer = 5;
    // The first placement names block 1 and the second block 0, so a loader that took the position
    // for the block index would be noticed.
    d.AddFreeLayoutPlacement(1, 100, 200, 90, 0);
    d.AddFreeLayoutPlacement(0, 300, 200, 180, 0);
    // Neither the default 0 nor the layer visited last, so the tests can see that saving keeps the
    // current layer and loading restores it.
    d.m_nCurrentLayer = 3;
}

}  // namespace

TEST(FileRoundTrip, RichDocumentSavesLoadsAndSavesAgainByteForByte) {
    FileEnv env;
    CVeltranoDoc d(env);
    FillRich(d);
    const std::string first = SaveToBytes(d);
    EXPECT_EQ(d.m_nCurrentLayer, 3);

    CVeltranoDoc back(env);
    LoadFromBytes(back, first);
    EXPECT_EQ(back.m_nCurrentLayer, 3);
    EXPECT_EQ(back.m_strCustomer, d.m_strCustomer);
    EXPECT_EQ(back.m_fThickness, 6.5f);
    EXPECT_EQ(back.m_aFormSlots[3], d.m_aFormSlots[3]);
    EXPECT_EQ(back.m_dieboard, d.m_dieboard);
    EXPECT_EQ(back.m_costing, d.m_costing);
    EXPECT_EQ(*back.Sheet(8), *d.Sheet(8));
    EXPECT_EQ(*back.Grid(10), *d.Grid(10));
    for (int l = 0; l <= 10; ++l) {
        SCOPED_TRACE(l);
        const LayerGroup& a = *d.Layer(l);
        const LayerGroup& b = *back.Layer(l);
        EXPECT_EQ(b.m_aLines.GetSize(), a.m_aLines.GetSize());
        EXPECT_EQ(b.m_aArcs.GetSize(), a.m_aArcs.GetSize());
        EXPECT_EQ(b.m_aTexts.GetSize(), 1);
        EXPECT_EQ(b.m_aPictures[0]->path, a.m_aPictures[0]->path);
        EXPECT_EQ(b.m_aCardAreas.GetSize(), l <= 1 ? 2 : 0);
        EXPECT_EQ(*back.DieBox(l), *d.DieBox(l));
        EXPECT_EQ(back.m_aOtherBox[StorageSlot(l)], d.m_aOtherBox[StorageSlot(l)]);
        EXPECT_EQ(back.m_aLayerUsed[StorageSlot(l)], 1);
    }
    EXPECT_EQ(back.GetBlock(1)->m_aTexts[0]->text, "block 1");
    EXPECT_EQ(back.GetFreeLayoutPlacement(1)->rotation, 180);

    const std::string second = SaveToBytes(back);
    // Compared inside EXPECT_TRUE so that a failure prints the two sizes and not the binary
    // content.
    EXPECT_TRUE(first == second) << "second save differs (sizes " << first.size() << ", "
                                 << second.size() << ")";

    const std::string golden =
        (std::filesystem::path(VELTRANO_SOURCE_DIR) / "tests/doc/golden" / "rich_document.veltra")
            .string();
    // With this variable set the reference file is rewritten before the comparison, so such a run
    // accepts the present bytes as the new reference.
    if (std::getenv("VELTRANO_UPDATE_GOLDEN")) WriteBytes(golden, first);
    EXPECT_TRUE(ReadBytes(golden) == first) << "the rich document's bytes changed";
}

TEST(FileDamaged, EveryTruncationFailsCleanly) {
    FileEnv env;
    CVeltranoDoc d(env);
    d.AddLine(1, 0, 0, 10, 0);
    d.AddArc(1, 0, 0, 5, 0, 90);
    d.AddText(20, 0, 0, 0, 3, 0, 9, "x");
    d.m_nCurrentLayer = 5;
    d.AddPicture(0, 0, 1, 1, 0, "a.bmp");
    d.GetBlock(d.AddBlock())->AddText(20, 0, 0, 0, 1, 0, 9, "b");
    d.AddFreeLayoutPlacement(0, 1, 1, 0, 0);
    const std::string bytes = SaveToBytes(d);
    TempFolder tmp;
    const std::string path = tmp.File("cut.veltra");
    // Tries each length from 0 to one byte short of the whole, with a fresh document each time so
    // that a half-loaded one does not affect the next. The document is kept small because each cut
    // means another load.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        CVeltranoDoc e(env);
        EXPECT_THROW(LoadFromBytes(e, bytes.substr(0, n), path), platform::io::ArchiveException)
            << "cut at " << n;
    }
    CVeltranoDoc whole(env);
    EXPECT_NO_THROW(LoadFromBytes(whole, bytes));
}

TEST(FileDamaged, HugeCountsAndLengthsFailWithoutAllocating) {
    FileEnv env;
    CVeltranoDoc d(env);
    // The offsets patched below are fixed positions in the file, and text of another length in
    // front of them would shift them, so the default flute letter is removed.
    d.m_strFlute.clear();
    const std::string good = SaveToBytes(d);
    // Overwrites bytes in a copy without changing its length, so the fields after the patch keep
    // their places.
    auto patched = [&](std::size_t at, const std::string& with) {
        std::string b = good;
        b.replace(at, with.size(), with);
        return b;
    };
    // Counts are stored low byte first: FF FF FF 7F is 2147483647 and 00 00 00 40 is 1073741824.
    // The explicit lengths are needed because a literal with zero bytes would otherwise end at the
    // first of them.
    const std::string cases[] = {
        patched(889 - 24, std::string("\xFF\xFF\xFF\x7F", 4)),        // line count of layer 0
        patched(1357, std::string("\x00\x00\x00\x40", 4)),            // block count
        patched(24, std::string("\xFF\xFF\xFF\xFF\xFF\xFF\x7F", 7)),  // model name of 2 GB
        patched(4194, std::string("\x01\x00\x00\x00", 4)),            // a picture that is not there
    };
    for (const std::string& b : cases) {
        CVeltranoDoc e(env);
        EXPECT_THROW(LoadFromBytes(e, b), platform::io::ArchiveException);
    }
    // negative counts read nothing: the rest of the file still fits
    CVeltranoDoc neg(env);
    EXPECT_NO_THROW(LoadFromBytes(neg, patched(4194, std::string("\xFF\xFF\xFF\xFF", 4))));
}

TEST(FileDamaged, OpeningAShortFileLeavesNoDocumentOpen) {
    FileEnv env;
    TempFolder tmp;
    const std::string path = tmp.File("short.veltra");
    // The first byte, 17 hex, announces the 23 characters of the version text. The next announces
    // 3 bytes, but only "ab" follows, so reading runs off the end. The literal is split because a
    // and b are hex digits and would join the escape before them.
    WriteBytes(path, std::string("\x17Veltrano_file_ver.2.5.0\x03"
                                 "ab",
                                 27));
    CVeltranoDoc d(env);
    EXPECT_THROW(d.OnOpenDocument(path), platform::io::ArchiveException);
}
