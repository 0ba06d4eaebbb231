// The calculation file: the version-142 writer byte for byte, the reader of versions 120 to
// 142 on fixtures laid out here from the item table, and the atomic apply.
#include <gtest/gtest.h>

#include "pallet/CalculationFile.h"
#include "platform/io/Archive.h"
#include "platform/io/File.h"
#include "platform/io/FileError.h"
#include "tests/pallet/PalletTestSupport.h"

using namespace corvesta;
using pallettest::Bytes;
using platform::io::Archive;
using platform::io::File;

namespace {

std::string Written(const PalletCalculation& c, const FaceSet& pack) {
    pallettest::TempFolder tmp;
    SaveCalculationFile(tmp.Win() + "a.cvsta", c, pack);
    return pallettest::ReadBytes(tmp.Native("a.cvsta"));
}

// The file of a default calculation with empty texts, laid out from the item table.
Bytes DefaultFile(std::int32_t version = 142, bool arranged = false) {
    Bytes b;
    b.i32(version);
    for (int i = 0; i < 4; ++i) b.wstr("");
    b.f64(0).f64(0).f64(0).i32(0).i32(1).f64(1200).f64(800).f64(1200).f64(800).f64(2000).i32(0);
    if (version >= 140) {
        b.f32(3.0f).f64(0).f64(0).f64(0).i32(1).f64(5).f64(5).f64(0).i32(0).i32(1);
        b.wstr("FEFCO 0201").wstr("Fala B - 3mm").wstr("Optymalny karton zbiorczy");
        b.i32s(7, 0);
    }
    if (version >= 141) {
        b.i32(arranged ? 1 : 0).i32s(6, 0).i32(0).f64(0).f64(0).i32(0);
        b.f64s(10, 1000000.0).i32(0).i32(0).i32s(8, 1000000);
        for (int i = 0; i < 10; ++i) b.wstr("");
    }
    return b;
}

PalletCalculation EmptyTexts() {
    PalletCalculation c;
    c.m_strPackType = c.m_strPackMaterial = c.m_strPackSize = "";
    return c;
}

}  // namespace

TEST(CalculationFile, DefaultCalculationIs436Bytes) {
    const std::string bytes = Written(EmptyTexts(), FaceSet{});
    ASSERT_EQ(bytes.size(), 436u);
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x8E\0\0\0\xFF\xFE\xFF\0", 8));
    // The builder's file with the three pack texts emptied, plus the separators block.
    Bytes b;
    b.i32(142);
    for (int i = 0; i < 4; ++i) b.wstr("");
    b.f64(0).f64(0).f64(0).i32(0).i32(1).f64(1200).f64(800).f64(1200).f64(800).f64(2000).i32(0);
    b.f32(3.0f).f64(0).f64(0).f64(0).i32(1).f64(5).f64(5).f64(0).i32(0).i32(1);
    b.wstr("").wstr("").wstr("").i32s(7, 0);
    b.i32(0).i32s(6, 0).i32(0).f64(0).f64(0).i32(0);
    b.f64s(10, 1000000.0).i32(0).i32(0).i32s(8, 1000000);
    for (int i = 0; i < 10; ++i) b.wstr("");
    b.i32(0).wstr("").i32(0).f32(0.0f).i32(1).i32(0);
    EXPECT_EQ(bytes, b.data);
}

TEST(CalculationFile, PackDrawingBlockOnlyWhenArranged) {
    FaceSet pack;
    pack.Add(0x123456, 0, 1, 2, 3, 4, 5, 6, 7, 8);
    pack.Add(7, 9, -1, -2, -3, -4, -5, -6, -7, -8);
    PalletCalculation c = EmptyTexts();
    EXPECT_EQ(Written(c, pack).size(), 436u);
    c.m_bPackArranged = 1;
    const std::string bytes = Written(c, pack);
    ASSERT_EQ(bytes.size(), 436u + 40 + 2 * 72);
    // Extents in the order min x, max x, min y, max y; then the count and the first face.
    Bytes drawing;
    drawing.f64(-7).f64(7).f64(-8).f64(8).i64(2).u32(0x123456).u32(0);
    for (int i = 1; i <= 8; ++i) drawing.f64(i);
    EXPECT_EQ(bytes.substr(412, drawing.data.size()), drawing.data);
    EXPECT_EQ(Written(c, FaceSet{}).size(), 436u + 40);
}

TEST(CalculationFile, TextLengthPrefixes) {
    struct Row {
        std::size_t units;
        std::string prefix;
    } rows[] = {{254, std::string("\xFF\xFE\xFF\xFE", 4)},
                {255, std::string("\xFF\xFE\xFF\xFF\xFF\x00", 6)},
                {65534, std::string("\xFF\xFE\xFF\xFF\xFF\xFF\xFE\xFF\x00\x00", 10)}};
    for (const Row& r : rows) {
        PalletCalculation c = EmptyTexts();
        c.m_strCustomer = std::string(r.units, 'a');
        const std::string bytes = Written(c, FaceSet{});
        EXPECT_EQ(bytes.substr(4, r.prefix.size()), r.prefix) << r.units;
        EXPECT_EQ(bytes.size(), 436u + 2 * r.units + r.prefix.size() - 4) << r.units;
    }
    // A character beyond the Basic Multilingual Plane is two code units.
    PalletCalculation c = EmptyTexts();
    c.m_strUser = "\xF0\x9F\x93\xA6";
    const std::string bytes = Written(c, FaceSet{});
    EXPECT_EQ(bytes.substr(16, 8), std::string("\xFF\xFE\xFF\x02\x3D\xD8\xE6\xDC", 8));
}

namespace {

struct Opened {
    CalculationRead result = CalculationRead::Read;
    PalletCalculation c;
    FaceSet pack;
};

// Reads bytes into a calculation and drawing that start as given.
Opened Read(const std::string& bytes, PalletCalculation start = {}, FaceSet pack = {}) {
    pallettest::TempFolder tmp;
    pallettest::WriteBytes(tmp.Native("f.cvsta"), bytes);
    Opened o{CalculationRead::Read, std::move(start), std::move(pack)};
    EXPECT_TRUE(OpenCalculationFile(tmp.Win() + "f.cvsta", o.c, o.pack, o.result));
    return o;
}

// A calculation that differs from the defaults everywhere the file reaches.
PalletCalculation Before() {
    PalletCalculation c;
    c.m_strCustomer = "old";
    c.m_dBoxLength = 1;
    c.m_fPackMaterialThickness = 9.0f;
    c.m_strPackType = "FEFCO 0427";
    c.m_nPackOuterLength = 777;
    c.m_bPackArranged = 1;
    c.m_bPackAllowLengthBelowWidth = 1;
    c.m_bStartFromLevel0 = 1;
    c.m_bUseSeparators = 1;
    c.m_nSeparatorInterval = 3;
    c.m_nSeparatorCount = 4;
    c.m_strSeparatorMaterial = "Fala C - 4mm";
    c.m_fSeparatorThickness = 4.0f;
    return c;
}
FaceSet OldFaces() {
    FaceSet f;
    f.Add(1, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    return f;
}

}  // namespace

TEST(CalculationFile, RoundTripOfEveryItem) {
    PalletCalculation c;
    c.m_strCustomer = "Klient ż";
    c.m_strProject = "P-1";
    c.m_strProjectDescription = "Opis";
    c.m_strUser = "Jan";
    c.m_dBoxLength = 300.55, c.m_dBoxWidth = 200.25, c.m_dBoxHeight = 150;
    c.m_bPackingMode = 1, c.m_nBoxesPerPack = 12, c.m_bOneDirection = 1;
    c.m_dPalletLength = 1210.5, c.m_dUsableLength = 1190, c.m_dMaxStackHeight = 1650;
    c.m_nPackLayers = 2, c.m_dPackGapHeight = 2.5, c.m_nPackChoice = 1;
    c.m_strPackSize = "Karton o podstawie 400x300mm";
    c.m_nPackPattern = 92, c.m_nPackBoxCount = 12, c.m_nPackExtraRows = 3;
    c.m_bPackArranged = 1, c.m_nPackInnerHeight = 161, c.m_nPackSpare = -5;
    c.m_dPackUsedWidth = 290.5, c.m_nPackBoxesPerLayer = 6, c.m_bStartFromLevel0 = 1;
    c.m_bUseSeparators = 1, c.m_strSeparatorMaterial = "Fala EB - 5mm";
    c.m_nSeparatorMaterial = 3, c.m_fSeparatorThickness = 5.0f, c.m_nSeparatorInterval = 2;
    c.m_nSeparatorCount = 4;
    FaceSet pack;
    pack.Add(0xC0C0C0, 0, 10, 20, 30, 40, 50, 60, 70, 80);
    const Opened o = Read(Written(c, pack));
    EXPECT_EQ(o.result, CalculationRead::Read);
    EXPECT_EQ(o.c.m_strCustomer, "Klient ż");
    EXPECT_EQ(o.c.m_dBoxLength, 300.55);
    EXPECT_EQ(o.c.m_strBoxLength, "300.55");  // two decimals: no rounding on the next commit
    EXPECT_EQ(o.c.m_strPalletLength, "1210.5");
    EXPECT_EQ(o.c.m_strUsableLength, "1190.0");
    EXPECT_EQ(o.c.m_nBoxesPerPack, 12u);
    EXPECT_EQ(o.c.m_strPackSize, c.m_strPackSize);
    EXPECT_EQ(o.c.m_nPackPattern, 92);
    EXPECT_EQ(o.c.m_nPackExtraRows, 3);
    EXPECT_EQ(o.c.m_nPackSpare, -5);
    EXPECT_EQ(o.c.m_dPackUsedWidth, 290.5);
    EXPECT_EQ(o.c.m_bStartFromLevel0, 1);
    EXPECT_EQ(o.c.m_strSeparatorMaterial, "Fala EB - 5mm");
    EXPECT_EQ(o.c.m_nSeparatorCount, 4);
    ASSERT_EQ(o.pack.faces.size(), 1u);
    EXPECT_EQ(o.pack.faces[0].corners[3].y, 80);
    EXPECT_EQ(o.pack.minX, 10);
    EXPECT_EQ(o.pack.maxY, 80);
}

// What an older file does not store starts as in a new calculation: nothing of the pack of
// the calculation open before survives (its card would print another job's pack).
TEST(CalculationFile, OlderVersionsStartWhatTheyDoNotStoreAsANewCalculation) {
    const PalletCalculation fresh;
    // 139: project and box only; the pack block, its extras and the drawing start anew,
    // separators go off.
    const Opened v139 = Read(DefaultFile(139).data, Before(), OldFaces());
    EXPECT_EQ(v139.c.m_strCustomer, "");
    EXPECT_EQ(v139.c.m_dBoxLength, 0);
    EXPECT_EQ(v139.c.m_fPackMaterialThickness, fresh.m_fPackMaterialThickness);
    EXPECT_EQ(v139.c.m_strPackType, fresh.m_strPackType);
    EXPECT_EQ(v139.c.m_nPackOuterLength, 0u);
    EXPECT_EQ(v139.c.m_bPackArranged, 0);
    EXPECT_EQ(v139.c.m_bPackAllowLengthBelowWidth, 0);
    EXPECT_EQ(v139.c.m_bStartFromLevel0, 0);
    EXPECT_TRUE(v139.pack.faces.empty());
    EXPECT_EQ(v139.pack.minX, FaceSet{}.minX);
    EXPECT_EQ(v139.c.m_bUseSeparators, 0);
    EXPECT_EQ(v139.c.m_nSeparatorInterval, 1);
    EXPECT_EQ(v139.c.m_nSeparatorCount, 0);
    EXPECT_EQ(v139.c.m_strSeparatorMaterial, "Fala C - 4mm");
    EXPECT_EQ(v139.c.m_fSeparatorThickness, 4.0f);

    // 140: the pack block from the file; sizes, arranged flag and drawing start anew.
    const Opened v140 = Read(DefaultFile(140).data, Before(), OldFaces());
    EXPECT_EQ(v140.c.m_fPackMaterialThickness, 3.0f);
    EXPECT_EQ(v140.c.m_strPackType, "FEFCO 0201");
    EXPECT_EQ(v140.c.m_nPackOuterLength, 0u);
    EXPECT_EQ(v140.c.m_bPackArranged, 0);
    EXPECT_EQ(v140.c.m_bStartFromLevel0, 0);
    EXPECT_TRUE(v140.pack.faces.empty());

    // 141 without a pack drawing ends after the reserved texts; no drawing stays.
    const Opened v141 = Read(DefaultFile(141).data, Before(), OldFaces());
    EXPECT_EQ(v141.c.m_bPackArranged, 0);
    EXPECT_EQ(v141.c.m_nPackOuterLength, 0u);
    EXPECT_EQ(v141.c.m_bStartFromLevel0, 0);
    EXPECT_TRUE(v141.pack.faces.empty());
    EXPECT_EQ(v141.c.m_bUseSeparators, 0);

    // Saved again, an old file writes no mix: the bytes it gives opened over a new calculation
    // (with the separator material the dialog keeps).
    PalletCalculation made;
    made.m_strSeparatorMaterial = "Fala C - 4mm";
    made.m_fSeparatorThickness = 4.0f;
    const Opened v139Fresh = Read(DefaultFile(139).data, made, FaceSet{});
    EXPECT_EQ(Written(v139.c, v139.pack), Written(v139Fresh.c, v139Fresh.pack));

    // 120 is the oldest accepted version.
    EXPECT_EQ(Read(DefaultFile(120).data).result, CalculationRead::Read);
}

TEST(CalculationFile, StoredDrawingReplacesThePackFaces) {
    // Extents 1, 2, 3, 4 with no faces stand exactly as stored.
    for (std::int64_t count : {0LL, -5LL}) {
        Bytes b = DefaultFile(141, true);
        b.f64(1).f64(2).f64(3).f64(4).i64(count);
        const Opened o = Read(b.data, Before(), OldFaces());
        EXPECT_TRUE(o.pack.faces.empty());
        EXPECT_EQ(o.pack.minX, 1);
        EXPECT_EQ(o.pack.maxX, 2);
        EXPECT_EQ(o.pack.minY, 3);
        EXPECT_EQ(o.pack.maxY, 4);
    }
    // Faces widen the stored extents; an 8-bit text is read too.
    Bytes b;
    b.i32(142).str("Klient \xBF").wstr("").wstr("").wstr("");
    const Bytes rest = DefaultFile(141, true);
    b.data += rest.data.substr(4 + 4 * 4);
    b.f64(1).f64(2).f64(3).f64(4).i64(1).u32(5).u32(6);
    for (double v : {0.0, 10.0, 1.5, 2.5, 1.5, 2.5, 1.5, 2.5}) b.f64(v);
    b.i32(1).str("Fala B - 3mm").i32(1).f32(3.0f).i32(2).i32(3);
    const Opened o = Read(b.data);
    EXPECT_EQ(o.c.m_strCustomer, "Klient ż");
    ASSERT_EQ(o.pack.faces.size(), 1u);
    EXPECT_EQ(o.pack.faces[0].lineColor, 6u);
    EXPECT_EQ(o.pack.minX, 0);
    EXPECT_EQ(o.pack.maxX, 2);
    EXPECT_EQ(o.pack.minY, 2.5);
    EXPECT_EQ(o.pack.maxY, 10);
    EXPECT_EQ(o.c.m_strSeparatorMaterial, "Fala B - 3mm");
    EXPECT_EQ(o.c.m_nSeparatorCount, 3);
}

TEST(CalculationFile, WrongVersionsAndDamagedFilesChangeNothing) {
    for (std::int32_t v : {119, 143, 0, -1}) {
        Bytes b = DefaultFile(142);
        b.data.replace(0, 4, Bytes().i32(v).data);
        const Opened o = Read(b.data, Before(), OldFaces());
        EXPECT_EQ(o.result, CalculationRead::WrongVersion) << v;
        EXPECT_EQ(o.c.m_strCustomer, "old");
    }
    // Every cut of a complete file fails and leaves the calculation and drawing alone.
    PalletCalculation c = Before();
    c.m_strCustomer = "new";
    FaceSet faces;
    faces.Add(3, 0, 1, 1, 1, 1, 1, 1, 1, 1);
    faces.Add(4, 0, 2, 2, 2, 2, 2, 2, 2, 2);
    const std::string whole = Written(c, faces);
    pallettest::TempFolder tmp;
    for (std::size_t n = 0; n < whole.size(); n += (n < 40 ? 1 : 7)) {
        pallettest::WriteBytes(tmp.Native("cut.cvsta"), whole.substr(0, n));
        PalletCalculation target = Before();
        FaceSet pack = OldFaces();
        CalculationRead r;
        EXPECT_THROW(OpenCalculationFile(tmp.Win() + "cut.cvsta", target, pack, r),
                     platform::io::ArchiveException)
            << n;
        EXPECT_EQ(target.m_strCustomer, "old");
        EXPECT_EQ(target.m_dBoxLength, 1);
        ASSERT_EQ(pack.faces.size(), 1u);
    }
    // A face count or text length the file cannot hold fails before allocating.
    Bytes huge = DefaultFile(141, true);
    huge.f64(0).f64(0).f64(0).f64(0).i64(0x7FFFFFFFFFFFFFFF);
    PalletCalculation target;
    FaceSet pack;
    pallettest::WriteBytes(tmp.Native("huge.cvsta"), huge.data);
    CalculationRead r;
    EXPECT_THROW(OpenCalculationFile(tmp.Win() + "huge.cvsta", target, pack, r),
                 platform::io::ArchiveException);
    // A missing file opens nothing.
    EXPECT_FALSE(OpenCalculationFile(tmp.Win() + "none.cvsta", target, pack, r));
}

TEST(CalculationFile, SavingReplacesTheWholeFileAndAFailedSaveKeepsIt) {
    pallettest::TempFolder tmp;
    pallettest::WriteBytes(tmp.Native("a.cvsta"), std::string(5000, 'x'));
    SaveCalculationFile(tmp.Win() + "a.cvsta", EmptyTexts(), FaceSet{});
    EXPECT_EQ(pallettest::ReadBytes(tmp.Native("a.cvsta")).size(), 436u);
    EXPECT_THROW(SaveCalculationFile(tmp.Win() + "missing\\a.cvsta", EmptyTexts(), FaceSet{}),
                 platform::io::FileException);
}
