#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "export/Dxf.h"
#include "export/ExportCommand.h"
#include "platform/text/Format.h"
#include "tests/export/Support.h"

using namespace exporting;
using exporttest::Lines;
using exporttest::TestDoc;

namespace {

// The groups of a DXF text as (code, value) pairs.
std::vector<std::pair<std::string, std::string>> Groups(const std::string& text) {
    const auto lines = Lines(text);
    std::vector<std::pair<std::string, std::string>> out;
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) out.emplace_back(lines[i], lines[i + 1]);
    return out;
}

// The values of one group code, in order.
std::vector<std::string> Values(const std::string& text, const std::string& code) {
    std::vector<std::string> out;
    for (const auto& [c, v] : Groups(text))
        if (c == code) out.push_back(v);
    return out;
}

// Everything after the TABLES section.
std::vector<std::string> AfterTables(const std::string& text) {
    auto lines = Lines(text);
    auto it = std::find(lines.begin(), lines.end(), "TABLES");
    it = std::find(it, lines.end(), "ENDSEC");
    return {it + 1, lines.end()};
}

std::string Entities(const doc::CLinia& l, const ExportSettings& s) {
    DxfOut o;
    WriteDxfLine(o, l, s);
    return o.Text();
}

}  // namespace

// Bridged lines are cut into n + 1 pieces around n gaps of the bridge width.
TEST(DxfEntities, BridgePieces) {
    ExportSettings s;
    s.showBridges = true;
    struct Case {
        int count;
        double width;
        bool shown;
        std::vector<std::string> x;  // group 10 and 11 values, piece by piece
    };
    const Case cases[] = {
        {1, 4, true, {"0.0000000000", "48.0000000000", "52.0000000000", "100.0000000000"}},
        {2,
         4,
         true,
         {"0.0000000000", "23.0000000000", "27.0000000000", "73.0000000000", "77.0000000000",
          "100.0000000000"}},
        {3, 4, false, {"0.0000000000", "100.0000000000"}},
        {2, 0.0, true, {"0.0000000000", "100.0000000000"}},
    };
    for (const Case& c : cases) {
        s.showBridges = c.shown;
        const std::string text = Entities(doc::CLinia(1, 0, 0, 100, 0, c.width, c.count), s);
        std::vector<std::string> x;
        for (const auto& [code, v] : Groups(text))
            if (code == "10" || code == "11") x.push_back(v);
        EXPECT_EQ(x, c.x) << c.count << " bridges of " << c.width;
    }
    EXPECT_EQ(Entities(doc::CLinia(2000, 0, 0, 100, 0), s), "");
}

TEST(DxfEntities, ArcsAndCircles) {
    ExportSettings s;
    struct Case {
        double start, end;
        const char* entity;
    };
    for (const Case& c : {Case{0, 360, "CIRCLE"}, Case{90, 180, "ARC"}, Case{350, 10, "ARC"}}) {
        DxfOut o;
        WriteDxfArc(o, doc::CLuk(1, 5, 6, 10, c.start, c.end), s);
        EXPECT_EQ(Values(o.Text(), "0"), std::vector<std::string>{c.entity}) << c.start;
    }
    DxfOut o;
    WriteDxfArc(o, doc::CLuk(1, 0, 0, 10, 90, 180), s);
    EXPECT_EQ(Values(o.Text(), "50"), std::vector<std::string>{"90.0000000000"});
    EXPECT_EQ(Values(o.Text(), "51"), std::vector<std::string>{"180.0000000000"});

    // 350 to 10 with two bridges: span 20, step 10, the middle piece ends past 360.
    s.showBridges = true;
    const doc::CLuk bridged(1, 0, 0, 100, 350, 10, 2 * 3.141592653589793 * 100 / 360, 2);
    DxfOut b;
    WriteDxfArc(b, bridged, s);
    EXPECT_EQ(Values(b.Text(), "50"),
              (std::vector<std::string>{"350.0000000000", "355.5000000000", "5.5000000000"}));
    EXPECT_EQ(Values(b.Text(), "51"),
              (std::vector<std::string>{"354.5000000000", "364.5000000000", "10.0000000000"}));
}

// A kind without a colour number or export colour still writes values a reader accepts.
TEST(DxfEntities, ColoursAreNeverEmpty) {
    ExportSettings s;
    s.dxfTrueColor = true;
    DxfOut o;
    WriteDxfArc(o, doc::CLuk(2000, 0, 0, 10, 0, 90), s);
    EXPECT_EQ(Values(o.Text(), "8"), std::vector<std::string>{"2000"});
    EXPECT_EQ(Values(o.Text(), "62"), std::vector<std::string>{"256"});
    EXPECT_EQ(Values(o.Text(), "420"), std::vector<std::string>{"16777215"});
    DxfOut k;
    WriteDxfLine(k, doc::CLinia(1, 0, 0, 1, 0), s);
    EXPECT_EQ(Values(k.Text(), "62"), std::vector<std::string>{"1"});
    EXPECT_FALSE(Values(k.Text(), "420").front().empty());
    s.dxfTrueColor = false;
    DxfOut n;
    WriteDxfLine(n, doc::CLinia(1, 0, 0, 1, 0), s);
    EXPECT_TRUE(Values(n.Text(), "420").empty());
}

TEST(DxfEntities, TextGroups) {
    TestDoc t;
    t.d.m_dLength = 300;
    ExportSettings s;
    DxfOut o;
    WriteDxfText(o, doc::CNapis(20, 1.5, -2, 30, 5, 0, 9, "Długość $Length$"), t.d, s);
    const auto g = Groups(o.Text());
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"0", "TEXT"},
        {"5", "2B"},
        {"8", "0"},
        {"10", "1.5000000000"},
        {"20", "-2.0000000000"},
        {"11", "1.5000000000"},
        {"21", "-2.0000000000"},
        {"40", "5.000"},
        {"50", "30.0000000000"},
        {"1", "D\xB3ugo\x9C\xE6 300,00"},
        {"72", "1"},
        {"73", "3"}};
    EXPECT_EQ(g, expected);
    DxfOut e;
    s.dxfTrueColor = true;
    WriteDxfText(e, doc::CNapis(20, 0, 0, 0, 5, 0, 9, ""), t.d, s);
    // A field left empty writes no entity, as an empty text: no reader takes a TEXT without
    // characters.
    WriteDxfText(e, doc::CNapis(20, 0, 0, 0, 5, 0, 9, "$CustName$"), t.d, s);
    WriteDxfText(e, doc::CNapis(20, 0, 0, 0, 5, 0, 9, "$ProjName$"), t.d, s);
    EXPECT_EQ(e.Text(), "");
}

TEST(DxfFile, HeaderAndEmptyLayer) {
    TestDoc t;
    *t.d.DieBox(0) = doc::LayerExtents{-50, -20, 350, 200};
    const std::string text = ExportDxf(t.d, 0, {});
    const auto lines = Lines(text);
    ASSERT_GE(lines.size(), 16u);
    EXPECT_EQ((std::vector<std::string>(lines.begin(), lines.begin() + 16)),
              (std::vector<std::string>{"0", "SECTION", "2", "HEADER", "9", "$ACADVER", "1",
                                        "AC1006", "9", "$EXTMIN", "10", "-50.0000", "20",
                                        "-20.0000", "30", "0.0000"}));
    EXPECT_EQ(AfterTables(text), (std::vector<std::string>{"0", "SECTION", "2", "ENTITIES", "0",
                                                           "ENDSEC", "0", "EOF"}));
    EXPECT_EQ(ExportDxf(t.d, 0, {}), text);  // nothing of an earlier export remains
}

TEST(DxfFile, DimensionPairs) {
    TestDoc t;
    t.d.AddDimension(20, 0, 0, 100, 0);
    t.d.AddDimension(21, 0, 0, 0, 50);
    t.d.AddDimension(20, 100, 0, 0, 0);
    const std::string text = ExportDxf(t.d, 0, {});
    const auto after = AfterTables(text);
    const std::vector<std::string> first(after.begin() + 4, after.begin() + 4 + 16 + 24);
    EXPECT_EQ(first, (std::vector<std::string>{"0",  "LINE",
                                               "5",  "2B",
                                               "8",  "20",
                                               "62", "20",
                                               "10", "0.0000000000",
                                               "20", "0.0000000000",
                                               "11", "100.0000000000",
                                               "21", "0.0000000000",
                                               "0",  "TEXT",
                                               "5",  "2C",
                                               "8",  "0",
                                               "10", "50.0000000000",
                                               "20", "1.0000000000",
                                               "11", "50.0000000000",
                                               "21", "1.0000000000",
                                               "40", "3.048",
                                               "50", "0.0000000000",
                                               "1",  "100,00",
                                               "72", "1",
                                               "73", "3"}));
    EXPECT_EQ(Values(text, "8"), (std::vector<std::string>{"20", "0", "21", "0", "20", "0"}));
    EXPECT_EQ(Values(text, "50"),
              (std::vector<std::string>{"0.0000000000", "90.0000000000", "180.0000000000"}));
    const auto x = Values(text, "10");  // four in the header, then line and text by turns
    EXPECT_EQ(x[7], "-1.0000000000");   // the vertical line's text, left of it
    ExportSettings off;
    off.dxfDimensions = false;
    EXPECT_EQ(AfterTables(ExportDxf(t.d, 0, off)).size(), 8u);
}

class DxfLayouts : public ::testing::Test {
  protected:
    void SetUp() override { exporttest::BuildLayoutWithBlocks(t.d); }
    TestDoc t;
    ExportSettings blocks = [] {
        ExportSettings s;
        s.dxfBlocks = true;
        s.dxfDimensions = false;
        return s;
    }();
};

TEST_F(DxfLayouts, OneSampleAsBlocks) {
    const std::string text = ExportDxf(t.d, 2, blocks);
    EXPECT_EQ(
        Values(text, "2"),
        (std::vector<std::string>{"HEADER", "TABLES", "LTYPE", "CONTINUOUS", "LAYER", "0", "BLOCKS",
                                  "UZYTEK", "ENTITIES", "UZYTEK", "UZYTEK", "UZYTEK", "UZYTEK"}));
    const auto rot = Values(text, "50");
    EXPECT_EQ(std::vector<std::string>(rot.end() - 4, rot.end()),
              (std::vector<std::string>{"0", "90", "180", "270"}));
    // Four inserts, then the sheet outline: left, right, bottom, top.
    const auto after = AfterTables(text);
    const auto outline = std::find(after.begin(), after.end(), "-50.0000");
    ASSERT_NE(outline, after.end());
    EXPECT_EQ(std::vector<std::string>(outline, outline + 7),
              (std::vector<std::string>{"-50.0000", "20", "-50.0000", "11", "-50.0000", "21",
                                        "400.0000"}));

    // Not arranged: the block alone, no entities.
    *t.d.LayerUsed(2) = 0;
    const auto unarranged = Values(ExportDxf(t.d, 2, blocks), "0");
    EXPECT_EQ(std::count(unarranged.begin(), unarranged.end(), "INSERT"), 0);
    EXPECT_EQ(unarranged.back(), "EOF");
    EXPECT_EQ(std::count(unarranged.begin(), unarranged.end(), "BLOCK"), 1);
}

TEST_F(DxfLayouts, FlatLayoutWritesTheArrangedCopies) {
    ExportSettings flat = blocks;
    flat.dxfBlocks = false;
    const auto zeros = Values(ExportDxf(t.d, 2, flat), "0");
    EXPECT_EQ(std::count(zeros.begin(), zeros.end(), "INSERT"), 0);
    EXPECT_EQ(std::count(zeros.begin(), zeros.end(), "BLOCK"), 0);
    EXPECT_EQ(std::count(zeros.begin(), zeros.end(), "LINE"), 4 * 5);
}

TEST_F(DxfLayouts, BottomAndLid) {
    const std::string text = ExportDxf(t.d, 4, blocks);
    const auto names = Values(text, "2");
    EXPECT_EQ(std::vector<std::string>(names.begin() + 6, names.end()),
              (std::vector<std::string>{"BLOCKS", "DNO", "WIEKO", "ENTITIES", "DNO", "WIEKO", "DNO",
                                        "WIEKO"}));
}

// Only placed blocks are defined, under their position in the block list; a placement of a
// block that is gone inserts nothing.
TEST_F(DxfLayouts, FreeLayout) {
    t.d.AddFreeLayoutPlacement(7, 0, 0, 0, 0);
    for (const bool asBlocks : {true, false}) {
        ExportSettings s = blocks;
        s.dxfBlocks = asBlocks;
        const auto names = Values(ExportDxf(t.d, 5, s), "2");
        EXPECT_EQ(std::vector<std::string>(names.begin() + 6, names.end()),
                  (std::vector<std::string>{"BLOCKS", "BLKNR0", "BLKNR2", "ENTITIES", "BLKNR0",
                                            "BLKNR2", "BLKNR0", "BLKNR2"}));
    }
    TestDoc empty;
    EXPECT_EQ(AfterTables(ExportDxf(empty.d, 5, blocks)).size(), 8u);
}

// A sample holding only texts still defines the block its inserts name.
TEST_F(DxfLayouts, InsertedBlockIsAlwaysDefined) {
    t.d.ClearLayer(0);
    t.d.m_nCurrentLayer = 0;
    t.d.AddText(20, 0, 0, 0, 5, 0, 0, "only a text");
    const auto names = Values(ExportDxf(t.d, 2, blocks), "2");
    EXPECT_NE(std::find(names.begin(), names.end(), "BLOCKS"), names.end());
}

// Every entity, in the entities and in the blocks, has a handle of its own, and the seed is
// past the last one; the header names the code page the texts are written in.
TEST(DxfFile, HandlesAreUniqueAndCodePageDeclared) {
    TestDoc t;
    exporttest::BuildLayoutWithBlocks(t.d);
    t.d.m_nCurrentLayer = 4;
    t.d.AddDimension(20, 0, 0, 100, 0);
    t.d.AddText(20, 0, 0, 0, 5, 0, 0, "one");
    t.d.AddText(20, 0, 9, 0, 5, 0, 0, "two");
    ExportSettings s;
    s.dxfBlocks = true;
    for (const int layer : {0, 4}) {
        const auto g = Groups(ExportDxf(t.d, layer, s));
        std::vector<std::string> handles;
        std::string seed;
        int entities = 0;
        for (std::size_t i = 0; i < g.size(); ++i) {
            if (g[i].first == "9" && g[i].second == "$HANDSEED") seed = g[i + 1].second;
            if (g[i].first == "5" && g[i - 1].first == "0") handles.push_back(g[i].second);
            const std::string& v = g[i].second;
            entities += g[i].first == "0" && (v == "LINE" || v == "ARC" || v == "CIRCLE" ||
                                              v == "TEXT" || v == "INSERT");
        }
        EXPECT_EQ(static_cast<int>(handles.size()), entities) << layer;
        std::vector<std::string> sorted = handles;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << layer;
        std::size_t last = 0;
        for (const std::string& h : handles) last = std::max(last, std::stoul(h, nullptr, 16));
        EXPECT_EQ(std::stoul(seed, nullptr, 16), last + 1) << layer;
        const auto header =
            std::find(g.begin(), g.end(), std::pair<std::string, std::string>("9", "$DWGCODEPAGE"));
        ASSERT_NE(header, g.end());
        EXPECT_EQ(*(header + 1), (std::pair<std::string, std::string>("3", "ANSI_1250")));
    }
}

// Bridges as wide as their step or wider would give pieces that run backwards: such a line or
// arc is written whole, and the export tells of it once.
TEST(DxfEntities, BridgesWiderThanTheirStepAreLeftOut) {
    ExportSettings s;
    s.showBridges = true;
    struct Case {
        double length, width;
        int count;
        std::vector<std::string> x;
    };
    const Case cases[] = {
        {6, 4, 2, {"0.0000000000", "6.0000000000"}},
        {6, 3, 2, {"0.0000000000", "6.0000000000"}},
        {6,
         2.9,
         2,
         {"0.0000000000", "0.0500000000", "2.9500000000", "3.0500000000", "5.9500000000",
          "6.0000000000"}},
    };
    for (const Case& c : cases) {
        const std::string text = Entities(doc::CLinia(1, 0, 0, c.length, 0, c.width, c.count), s);
        std::vector<std::string> x;
        for (const auto& [code, v] : Groups(text))
            if (code == "10" || code == "11") x.push_back(v);
        EXPECT_EQ(x, c.x) << c.count << " bridges of " << c.width;
    }
    // 90 degrees of radius 2 with two bridges of 3 mm (86 degrees each, step 45).
    DxfOut o;
    WriteDxfArc(o, doc::CLuk(1, 0, 0, 2, 0, 90, 3, 2), s);
    EXPECT_EQ(Values(o.Text(), "50"), std::vector<std::string>{"0.0000000000"});
    EXPECT_EQ(Values(o.Text(), "51"), std::vector<std::string>{"90.0000000000"});
    EXPECT_EQ(o.bridgesLeftOut, 1);

    TestDoc t;
    t.d.AddLineWithBridges(1, 0, 0, 6, 0, 4, 2);
    t.d.AddLineWithBridges(1, 0, 10, 6, 10, 4, 2);
    t.d.AddArcWithBridges(1, 0, 0, 2, 0, 90, 3, 2);
    t.d.AddLineWithBridges(1, 0, 20, 100, 20, 4, 2);
    const WriterOutput out = RunWriter(ExportFormat::Dxf, t.d, 0, s, "x", ExportTextsFor(0));
    EXPECT_EQ(out.notice, platform::text::Format(ExportTextsFor(0).bridgesLeftOut, 3));
    s.showBridges = false;
    EXPECT_EQ(RunWriter(ExportFormat::Dxf, t.d, 0, s, "x", ExportTextsFor(0)).notice, "");
}

// A text of several lines is one TEXT per line, each 5/3 of the height below the one before
// in the text's own direction; an empty line only moves the next one down.
TEST(DxfEntities, TextOfSeveralLines) {
    TestDoc t;
    DxfOut o;
    WriteDxfText(o, doc::CNapis(20, 10, 20, 90, 3, 0, 0, "one\r\ntwo\n\rfour"), t.d, {});
    EXPECT_EQ(Values(o.Text(), "1"), (std::vector<std::string>{"one", "two", "four"}));
    EXPECT_EQ(Values(o.Text(), "10"),
              (std::vector<std::string>{"10.0000000000", "15.0000000000", "25.0000000000"}));
    const auto y = Values(o.Text(), "20");
    ASSERT_EQ(y.size(), 3u);
    EXPECT_NEAR(std::stod(y[2]), 20.0, 1e-9);
    EXPECT_EQ(Values(o.Text(), "5"), (std::vector<std::string>{"2B", "2C", "2D"}));
}

namespace {

// The seed of a DXF file as written, digits and all.
std::string SeedOf(const std::string& text) {
    const auto g = Groups(text);
    for (std::size_t i = 0; i + 1 < g.size(); ++i)
        if (g[i].first == "9" && g[i].second == "$HANDSEED") return g[i + 1].second;
    return "";
}

}  // namespace

// The seed's room in the header is kept before the entities are written: a drawing whose seed
// needs every digit of it, one whose bound lies a digit above the seed, and one whose
// placeholders bring more lines than the room foresaw all end with the seed past the last
// handle and the rest of the file as it was.
TEST(DxfFile, SeedFilledInItsRoom) {
    struct Case {
        const char* name;
        int lines;
        int bridgeCount;
        int descriptionLines;
        const char* seed;
    };
    // Handles count from 2B: 2B + 200 lines = F3; four shown bridges of each line count in the
    // bound (3 digits), but being too wide they are left out and each line takes one handle;
    // the 301 lines of a description make 2B + 301 = 158.
    const Case cases[] = {{"exact", 200, 0, 0, "F3"},
                          {"bound above", 200, 4, 0, "F3"},
                          {"placeholder lines", 0, 0, 300, "158"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDoc t;
        for (int i = 0; i < c.lines; ++i)
            t.d.AddLineWithBridges(1, i, 0, i, 10, c.bridgeCount ? 3 : 0, c.bridgeCount);
        std::string description;
        for (int k = 0; k < c.descriptionLines; ++k) description += "line\r\n";
        if (c.descriptionLines > 0) {
            t.d.m_strDescription = description.substr(0, description.size() - 2) + "\r\nend";
            t.d.AddText(20, 0, 0, 0, 5, 0, 0, "$ProjDescript$");
        }
        ExportSettings s;
        s.showBridges = true;
        const std::string text = ExportDxf(t.d, 0, s);
        const std::string seed = SeedOf(text);
        // Leading zeros only where the bound went a digit past the seed.
        EXPECT_EQ(seed.substr(seed.find_first_not_of('0')), c.seed);
        EXPECT_EQ(seed.size(), std::string(c.name) == "bound above" ? 3u : std::strlen(c.seed));
        EXPECT_EQ(text.find("0\r\nSECTION\r\n2\r\nHEADER\r\n"), 0u);
        EXPECT_EQ(text.substr(text.size() - 8), "0\r\nEOF\r\n");
    }
}
