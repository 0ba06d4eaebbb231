/*
 * Checks the document writer byte by byte. Each test fills a CVeltranoDoc, turns it into a string
 * with SaveToBytes and looks at fixed offsets with the little readers I32At, F64At and F32At; some
 * also compare against a golden file or load the bytes into a second document. The offsets hold
 * only while the strings before them are empty, which is why several tests clear the flute first.
 * The last test goes through OnSaveDocument on a real path and checks what remains after a save
 * that fails.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>

#include "FileTestSupport.h"
#include "doc/Block.h"

using namespace doc;
using namespace doctest;

namespace {

// Points into the source tree, not the build folder, so an update run changes the checked-in files
// themselves.
std::string GoldenPath(const std::string& name) {
    return (std::filesystem::path(VELTRANO_SOURCE_DIR) / "tests/doc/golden" / name).string();
}

// Set VELTRANO_UPDATE_GOLDEN=1 to write the golden file afresh (then check it by hand).
void ExpectGolden(const std::string& bytes, const std::string& name) {
    // Only the presence of the variable counts: VELTRANO_UPDATE_GOLDEN=0 or an empty value also
    // rewrites the file. The comparison below then reads back the bytes just written, so such a
    // run proves nothing about them.
    if (std::getenv("VELTRANO_UPDATE_GOLDEN")) WriteBytes(GoldenPath(name), bytes);
    const std::string golden = ReadBytes(GoldenPath(name));
    // ReadBytes gives an empty string for a file it cannot open, so this tells a missing golden
    // file from a differing one. ASSERT leaves only this helper; the calling test goes on.
    ASSERT_FALSE(golden.empty()) << name;
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing two binary strings of over 4000
    // bytes.
    EXPECT_TRUE(bytes == golden) << name << ": the written file differs from the golden file";
}

// Puts the int together from its lowest byte up, whatever the byte order of the machine. The cast
// to unsigned char matters: a plain char of 0xFF could be negative and would set all the higher
// bits.
std::int32_t I32At(const std::string& b, std::size_t at) {
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i])) << (8 * i);
    return static_cast<std::int32_t>(u);
}
// Copies the bytes because the offsets are not aligned for a double (the knife price sits at 406).
// It takes them in the machine's own order, so it expects a little-endian machine, and eight bytes
// must be left in the string.
double F64At(const std::string& b, std::size_t at) {
    double d;
    std::memcpy(&d, b.data() + at, 8);
    return d;
}
float F32At(const std::string& b, std::size_t at) {
    float f;
    std::memcpy(&f, b.data() + at, 4);
    return f;
}

// Offsets in a document whose strings are all empty, counted from the block sizes.
constexpr std::size_t kModelNameAt = 24, kClosingAt = 25, kFluteAt = 29, kThicknessAt = 30;
// Four ints saying which layers are used stand at 218, and the current layer follows them.
constexpr std::size_t kCurrentLayerAt = 218 + 16;
// After the current layer come two grids of 28 bytes and two sheets of 56: 238 + 56 + 112 = 406.
constexpr std::size_t kKnifePriceAt = 406;
// 406 + 8 for the price, 160 for forty form ints, 32 for the flag and grid of layer 4 and 56 for
// its sheet give 662.
constexpr std::size_t kModelTailAt = 662;
// The tail holds ten ints, twenty doubles and three empty strings (203 bytes), then two geometries
// of three zero counts each (24 bytes): 662 + 227 = 889. One line in layer 0 or 1 would already
// move everything from here on.
constexpr std::size_t kFirstExtentsAt = 889;
// Eight boxes of four doubles, 256 bytes, lie between the first extents and this offset.
constexpr std::size_t kNestingAt = 1145;
// Counted with no blocks and no placements in the document; either would push the costing block
// back.
constexpr std::size_t kCostingAt = 2309;
// The costing block takes 709 bytes with its text empty; seven empty geometries, eleven boxes and
// the dieboard values fill the rest up to here.
constexpr std::size_t kSheetBoxesAt = 3836;
// 3836 + 224 for seven sheet boxes, 44 for eleven text counts, 8 for two area counts and 10 for
// ten empty strings.
constexpr std::size_t kResultAt = 4122;

}  // namespace

// Pins the size, the default values and the values in the reserve slots. The magic is 23
// characters long, hence the length byte 0x17 and the model name at 24.
TEST(FileWriter, EmptyDocumentHasTheFixedSizeAndLayout) {
    FileEnv env;
    CVeltranoDoc d(env);
    // A document fresh from its constructor already has a flute; without this the offsets after 29
    // would be one too high.
    d.m_strFlute.clear();
    const std::string bytes = SaveToBytes(d);
    ASSERT_EQ(bytes.size(), 4238u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0x17);
    EXPECT_EQ(bytes.substr(1, 23), "Veltrano_file_ver.2.5.0");
    EXPECT_EQ(bytes[kModelNameAt], '\0');
    EXPECT_EQ(bytes[kFluteAt], '\0');
    EXPECT_EQ(F32At(bytes, kThicknessAt), 0.5f);
    EXPECT_EQ(F64At(bytes, kKnifePriceAt), 1e9);
    // the four int reserves of the model tail, and the lid height correction right after the
    // per-set values, then eight double reserves
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(bytes.substr(kModelTailAt + 24 + 4 * i, 4), std::string("\x40\x42\x0F\x00", 4));
    // The ten ints before the doubles take 40 bytes, so double number i is at 702 + 8 * i.
    const std::size_t doubles = kModelTailAt + 40;
    EXPECT_EQ(F64At(bytes, doubles + 8 * 10), 1.0);  // lid liners per set
    EXPECT_EQ(F64At(bytes, doubles + 8 * 11), 0.0);  // lid height correction
    for (int i = 12; i < 20; ++i)
        EXPECT_EQ(bytes.substr(doubles + 8 * i, 8),
                  std::string("\x00\x00\x00\x00\x80\x84\x2E\x41", 8));
    // the end: lid counts 2, 2, 2, 2 of the result block, then eleven empty picture lists
    EXPECT_EQ(I32At(bytes, kResultAt), 2);
    // Eleven counts of four bytes, all zero, end exactly at 4238.
    EXPECT_EQ(bytes.substr(4194), std::string(44, '\0'));
    ExpectGolden(bytes, "empty_strings.veltra");
}

TEST(FileWriter, NewDocumentIsOneByteLongerForItsFlute) {
    FileEnv env;
    CVeltranoDoc d(env);
    ASSERT_TRUE(d.OnNewDocument());
    const std::string bytes = SaveToBytes(d);
    ASSERT_EQ(bytes.size(), 4239u);
    // A length byte of 1 and the letter E. An empty flute would take the length byte alone, which
    // explains 4239 against 4238.
    EXPECT_EQ(bytes.substr(kFluteAt, 2),
              "\x01"
              "E");
    ExpectGolden(bytes, "new_document.veltra");
}

// Gives fields from distant blocks values of their own, so a field that is missing, added or
// swapped before one of them shows up as a wrong number at its offset.
TEST(FileWriter, FieldsLandAtTheirOffsets) {
    FileEnv env;
    CVeltranoDoc d(env);
    d.m_strFlute.clear();
    d.m_nClosing = 7;
    d.m_nCurrentLayer = 3;
    d.m_aDieBox[0] = LayerExtents{1.0, 2.0, 3.0, 4.0};  // min x, min y, max x, max y
    d.m_bNestFlagA = 1;
    d.m_bNestFlagB = 1;
    d.m_bLinerNestFlagB = 1;
    *d.SheetBox(2) = LayerExtents{5.0, 6.0, 7.0, 8.0};
    const std::string bytes = SaveToBytes(d);
    ASSERT_EQ(bytes.size(), 4238u);
    EXPECT_EQ(I32At(bytes, kClosingAt), 7);
    EXPECT_EQ(I32At(bytes, kCurrentLayerAt), 3);
    // Saving must leave the user's current layer as it was.
    EXPECT_EQ(d.m_nCurrentLayer, 3);
    // extents boxes go min x, max x, min y, max y; sheet boxes as held
    const double fileOrder[4] = {1, 3, 2, 4};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(F64At(bytes, kFirstExtentsAt + 8 * i), fileOrder[i]);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(F64At(bytes, kSheetBoxesAt + 8 * i), 5.0 + i);
    // The first flag is bit 0 and the second bit 1, so 1 and 1 pack to 3, while the liner pair of
    // 0 and 1 packs to 2.
    EXPECT_EQ(I32At(bytes, kNestingAt + 144), 3);  // packed pair 1 and 1
    EXPECT_EQ(I32At(bytes, 2309 - 8), 2);          // liner pair 0 and 1
}

// Up to 254 characters the length fits in one byte. From 255 on, a byte 0xFF announces a length of
// two bytes, low byte first, so 255 is written as FF FF 00 and the text starts two bytes later.
TEST(FileWriter, StringPrefixesGrowAtTheirLimits) {
    FileEnv env;
    for (std::size_t n : {254u, 255u}) {
        CVeltranoDoc d(env);
        d.m_strModelName = std::string(n, 'M');
        const std::string bytes = SaveToBytes(d);
        if (n == 254) {
            EXPECT_EQ(static_cast<unsigned char>(bytes[kModelNameAt]), 0xFE);
        } else {
            EXPECT_EQ(bytes.substr(kModelNameAt, 3), std::string("\xFF\xFF\x00", 3));
            EXPECT_EQ(bytes[kModelNameAt + 3], 'M');
        }
    }
}

namespace {

// The costing block slot by slot in file order, each naming the field it holds.
struct CostingSlot {
    // A slot sets either i or d, or neither when text is true. The functions take the document as
    // an argument, so one list serves both the saved and the reloaded document.
    std::function<int*(CVeltranoDoc&)> i;
    std::function<double*(CVeltranoDoc&)> d;
    bool text = false;
};

// Lists 49 ints, 64 doubles and one text. The order of the calls is the file order the test
// expects, so a line moved here changes the expected format.
std::vector<CostingSlot> CostingSlots() {
    std::vector<CostingSlot> s;
    auto dbl = [&](std::function<double*(CVeltranoDoc&)> f) { s.push_back({nullptr, f}); };
    auto in = [&](std::function<int*(CVeltranoDoc&)> f) { s.push_back({f, nullptr}); };
    using I4 = CostingState::I4 CostingState::*;
    using D4 = CostingState::D4 CostingState::*;
    auto ints4 = [&](I4 m) {
        // The member pointer and the index are captured by value, because the stored functions run
        // long after this loop has ended.
        for (int k = 0; k < 4; ++k) in([m, k](CVeltranoDoc& d) { return &(d.m_costing.*m)[k]; });
    };
    auto dbls4 = [&](D4 m) {
        for (int k = 0; k < 4; ++k) dbl([m, k](CVeltranoDoc& d) { return &(d.m_costing.*m)[k]; });
    };
    dbl([](CVeltranoDoc& d) { return &d.m_dDieCutPrice; });
    dbl([](CVeltranoDoc& d) { return &d.m_dRateUSD; });
    dbl([](CVeltranoDoc& d) { return &d.m_dRateEUR; });
    dbl([](CVeltranoDoc& d) { return &d.m_dRatePLN; });
    in([](CVeltranoDoc& d) { return &d.m_costing.currency; });     // I1
    ints4(&CostingState::sheetLayer);                              // I2-I5
    ints4(&CostingState::printColourEntry);                        // I10-I13
    ints4(&CostingState::materialEntry);                           // I14-I17
    ints4(&CostingState::foilEntry);                               // I26-I29
    ints4(&CostingState::lacquerEntry);                            // I30-I33
    ints4(&CostingState::printFormat);                             // I34-I37
    ints4(&CostingState::sheetCount);                              // I38-I41
    dbls4(&CostingState::diePrice);                                // A1-A4
    dbls4(&CostingState::dieCuttingPrice);                         // A5-A8
    ints4(&CostingState::materialPriceUnit);                       // J1-J4
    dbls4(&CostingState::materialAmount);                          // B1-B4
    dbls4(&CostingState::materialPrice);                           // B5-B8
    dbls4(&CostingState::printingPrice);                           // D5-D8
    dbls4(&CostingState::foilPrice);                               // D13-D16
    dbls4(&CostingState::lacquerPrice);                            // D21-D24
    dbl([](CVeltranoDoc& d) { return &d.m_costing.carried[0]; });  // D25
    dbl([](CVeltranoDoc& d) { return &d.m_costing.carried[1]; });  // D26
    in([](CVeltranoDoc& d) { return &d.m_costing.runQuantity; });  // K1
    in([](CVeltranoDoc& d) { return &d.m_costing.runReserve; });
    in([](CVeltranoDoc& d) { return &d.m_costing.reserveUnit; });
    in([](CVeltranoDoc& d) { return &d.m_costing.totalQuantity; });
    dbl([](CVeltranoDoc& d) { return &d.m_costing.perPieceAddition; });  // E1
    dbl([](CVeltranoDoc& d) { return &d.m_costing.perRunAddition; });    // E2
    // The one string of the block, at index 73. The test handles it apart because its length
    // varies.
    s.push_back({nullptr, nullptr, true});                               // No. 74
    ints4(&CostingState::dieCutChoice);                                  // I6-I9
    ints4(&CostingState::topLaminatingEntry);                            // I18-I21
    dbls4(&CostingState::topLaminatingPrice);                            // C5-C8
    dbls4(&CostingState::bottomLaminatingPrice);                         // C13-C16
    ints4(&CostingState::bottomLaminatingEntry);                         // I22-I25
    dbls4(&CostingState::topLaminatingAmount);                           // C1-C4
    dbls4(&CostingState::bottomLaminatingAmount);                        // C9-C12
    dbls4(&CostingState::printingCount);                                 // D1-D4
    dbls4(&CostingState::foilCount);                                     // D9-D12
    dbls4(&CostingState::lacquerAmount);                                 // D17-D20
    return s;
}

}  // namespace

// Gives each numeric slot a value made from its index, so two swapped slots cannot go unnoticed.
// Index 4, the currency, gets 5004 and is expected at 2309 + 4 * 8 = 2341.
TEST(FileWriter, CostingBlockGoesInItsOwnOrderAndComesBackByName) {
    FileEnv env;
    CVeltranoDoc d(env);
    d.m_strFlute.clear();
    const std::vector<CostingSlot> slots = CostingSlots();
    ASSERT_EQ(slots.size(), 114u);
    for (std::size_t n = 0; n < slots.size(); ++n) {
        if (slots[n].i) *slots[n].i(d) = 5000 + static_cast<int>(n);
        if (slots[n].d) *slots[n].d(d) = 0.25 + static_cast<double>(n);
    }
    // One character makes the text two bytes long and the whole file 4239 bytes.
    d.m_costing.extrasText = "X";
    const std::string bytes = SaveToBytes(d);
    ASSERT_EQ(bytes.size(), 4239u);
    std::size_t at = kCostingAt;
    for (std::size_t n = 0; n < slots.size(); ++n) {
        if (slots[n].text) {
            EXPECT_EQ(bytes.substr(at, 2), "\x01X");
            at += 2;
        } else if (slots[n].i) {
            // n counts from zero, while the message gives the slot number counted from one.
            EXPECT_EQ(I32At(bytes, at), 5000 + static_cast<int>(n)) << "No. " << n + 1;
            at += 4;
        } else {
            EXPECT_EQ(F64At(bytes, at), 0.25 + static_cast<double>(n)) << "No. " << n + 1;
            at += 8;
        }
    }
    // 49 ints and 64 doubles make 708 bytes, plus two for the length byte and the X.
    EXPECT_EQ(at, kCostingAt + 708 + 2);

    CVeltranoDoc back(env);
    LoadFromBytes(back, bytes);
    for (std::size_t n = 0; n < slots.size(); ++n) {
        if (slots[n].i) {
            EXPECT_EQ(*slots[n].i(back), *slots[n].i(d)) << "No. " << n + 1;
        }
        if (slots[n].d) {
            EXPECT_EQ(*slots[n].d(back), *slots[n].d(d)) << "No. " << n + 1;
        }
    }
    // The die cutting price and the three rates live on the document itself, so only the loop
    // above covers them.
    EXPECT_EQ(back.m_costing, d.m_costing);
}

// Saving writes just the blocks that a placement names and renumbers the placements to match. Of
// blocks 0 to 3 only 0 and 3 are used: they become 0 and 1 in the file, and the placements 0, 3, 3
// become 0, 1, 1.
TEST(FileWriter, UnreferencedBlocksStayInTheDocumentButNotInTheFile) {
    FileEnv env;
    CVeltranoDoc d(env);
    d.m_strFlute.clear();
    for (int b = 0; b < 4; ++b) {
        d.AddBlock();
        // The end point differs per block (10, 11, 12, 13), which lets the reloaded blocks be told
        // apart.
        d.GetBlock(b)->AddLine(1, 0, 0, 10.0 + b, 0);
    }
    d.AddFreeLayoutPlacement(0, 1, 1, 0, 0);
    d.AddFreeLayoutPlacement(3, 2, 2, 0, 0);
    d.AddFreeLayoutPlacement(3, 3, 3, 90, 0);
    d.AddFreeLayoutPlacement(70000, 4, 4, 0, 0);  // names no block
    d.AddFreeLayoutPlacement(-1, 5, 5, 0, 0);
    const std::string bytes = SaveToBytes(d);
    EXPECT_EQ(d.m_aBlocks.GetSize(), 4);
    // The new numbers go to the file only; in memory the placement still names block 3.
    EXPECT_EQ(d.GetFreeLayoutPlacement(1)->index, 3);
    EXPECT_EQ(d.GetPlacementCount(), 0);  // current layer 0 has none; the layout keeps five
    EXPECT_EQ(d.Layer(5)->m_aPlacements.GetSize(), 5);
    // The nesting values (144 bytes), three ints and the sheet of layer 5 (56 bytes) follow 1145,
    // which leads to the block count; the placement count comes next.
    const std::size_t blocks = 1357;
    EXPECT_EQ(I32At(bytes, blocks), 2);
    EXPECT_EQ(I32At(bytes, blocks + 4), 3);

    CVeltranoDoc back(env);
    LoadFromBytes(back, bytes);
    ASSERT_EQ(back.m_aBlocks.GetSize(), 2);
    // 13 shows that the second block in the file is the former block 3.
    EXPECT_EQ(back.GetBlock(1)->GetLine(0)->x2, 13.0);
    ASSERT_EQ(back.Layer(5)->m_aPlacements.GetSize(), 3);
    EXPECT_EQ(back.GetFreeLayoutPlacement(0)->index, 0);
    EXPECT_EQ(back.GetFreeLayoutPlacement(1)->index, 1);
    EXPECT_EQ(back.GetFreeLayoutPlacement(2)->index, 1);
    EXPECT_EQ(back.GetFreeLayoutPlacement(2)->rotation, 90);
}

// The folder is matched with its case, an empty folder replaces nothing, and each occurrence is
// replaced, as the doubled "A\" case shows.
TEST(FileWriter, PictureFolderBecomesTheTokenOnlyWhenItMatchesExactly) {
    struct Case {
        std::string folder, path, stored;
    } cases[] = {
        {"D:\\Base\\BitmapsForImport\\", "D:\\Base\\BitmapsForImport\\logo.bmp",
         "IMPORTEDPICTURESPATHlogo.bmp"},
        {"D:\\Base\\BitmapsForImport\\", "d:\\base\\bitmapsforimport\\logo.bmp",
         "d:\\base\\bitmapsforimport\\logo.bmp"},
        {"D:\\Base\\BitmapsForImport\\", "E:\\Other\\logo.bmp", "E:\\Other\\logo.bmp"},
        {"", "D:\\Base\\BitmapsForImport\\logo.bmp", "D:\\Base\\BitmapsForImport\\logo.bmp"},
        {"A\\", "A\\A\\x.bmp", "IMPORTEDPICTURESPATHIMPORTEDPICTURESPATHx.bmp"},
    };
    for (const Case& c : cases) {
        FileEnv env;
        env.bitmapsFolder = c.folder;
        CVeltranoDoc d(env);
        d.m_strFlute.clear();
        d.m_nCurrentLayer = 7;
        ASSERT_EQ(d.AddPicture(1, 2, 3, 4, 0, c.path), 1);
        // Saves from a layer other than the picture's, so the count of 0 below shows that saving
        // did not leave layer 7 current.
        d.m_nCurrentLayer = 0;
        const std::string bytes = SaveToBytes(d);
        EXPECT_EQ(d.GetPictureCount(), 0);
        EXPECT_EQ(d.Layer(7)->m_aPictures[0]->path, c.path);
        // layer 7 is the fourth list of the picture block
        const std::size_t at = 4194 + 4 * 3 + 4 + 40;
        // Skips three empty counts, the layer's own count and five doubles to reach the length
        // byte of the path. One byte is enough, as the stored paths are all shorter than 255.
        EXPECT_EQ(bytes.substr(at + 1, static_cast<unsigned char>(bytes[at])), c.stored) << c.path;
    }
}

// Fails in two ways, first through the archive alone and then through OnSaveDocument, and ends
// with a save that succeeds to show that the document is still usable.
TEST(FileWriter, FailedSaveKeepsTheOldFileTheLayerAndTheModifiedFlag) {
    FileEnv env;
    TempFolder tmp;
    const std::string path = tmp.File("box.veltra");
    WriteBytes(path, "old contents");
    CVeltranoDoc d(env);
    d.m_nCurrentLayer = 6;
    d.SetModifiedFlag(true);
    // a storing archive over a file opened for reading fails when it flushes
    {
        platform::io::File f;
        f.OpenOrThrow(path, platform::io::File::OpenRead);
        platform::io::Archive ar(f, platform::io::Archive::Mode::Store);
        EXPECT_ANY_THROW({
            d.Serialize(ar);
            ar.Close();
        });
    }
    EXPECT_EQ(d.m_nCurrentLayer, 6);
    // The disk "fills up" after 1000 bytes: the write fails part-way through the file.
    {
        rlimit old{};
        ::getrlimit(RLIMIT_FSIZE, &old);
        // Going over the size limit raises SIGXFSZ, which ends the process by default. Ignored, it
        // lets the write return an error instead.
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        // Only the soft limit goes down; with the hard limit untouched the old value can be set
        // again afterwards.
        small.rlim_cur = 1000;
        ::setrlimit(RLIMIT_FSIZE, &small);
        bool threw = false;
        try {
            // The exception is caught here so that the limit and the signal handler are restored
            // before anything else writes a file.
            d.OnSaveDocument(path);
        } catch (...) {
            threw = true;
        }
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
        EXPECT_TRUE(threw);
    }
    EXPECT_EQ(ReadBytes(path), "old contents");
    EXPECT_TRUE(d.IsModified());
    EXPECT_EQ(d.m_nCurrentLayer, 6);

    ASSERT_TRUE(d.OnSaveDocument(path));
    EXPECT_FALSE(d.IsModified());
    // The flute was not cleared in this test, which gives the one byte over 4238.
    EXPECT_EQ(ReadBytes(path).size(), 4239u);
    EXPECT_EQ(d.m_nCurrentLayer, 6);
    EXPECT_EQ(d.m_bJustSaved, 1);
}
