#include <gtest/gtest.h>

#include <algorithm>

#include "export/Cf2.h"
#include "tests/export/Support.h"

using namespace exporting;
using exporttest::Lines;
using exporttest::TestDoc;

namespace {

// The lines after the eleven frame lines.
std::vector<std::string> Body(const std::string& text) {
    const auto lines = Lines(text);
    return {lines.begin() + 11, lines.end()};
}

}  // namespace

TEST(Cf2, OneKnifeLineFile) {
    TestDoc t;
    t.d.AddLine(1, 0, 0, 100, 0);
    ExportSettings s;
    s.dxfDimensions = false;
    EXPECT_EQ(ExportCf2(t.d, 0, s), exporttest::Golden("one_knife_line.cf2"));
}

TEST(Cf2, Records) {
    TestDoc t;
    struct Case {
        doc::CLuk arc;
        const char* record;
    };
    const Case arcs[] = {
        {doc::CLuk(2, 10, 20, 5, 0, 90),
         "A,2,2,1,15.0000000000,20.0000000000,10.0000000000,25.0000000000,10.0000000000,"
         "20.0000000000,1,0,0.00"},
        {doc::CLuk(1, 0, 0, 10, 0, 360),
         "A,3,1,1,10.0000000000,0.0000000000,10.0000000000,0.0000000000,0.0000000000,"
         "0.0000000000,1,0,0.00"},
        {doc::CLuk(1, 0, 0, 10, 180, 270),
         "A,3,1,1,-10.0000000000,0.0000000000,0.0000000000,-10.0000000000,0.0000000000,"
         "0.0000000000,1,0,0.00"},
    };
    for (const Case& c : arcs) {
        TextOut o;
        WriteCf2Arc(o, c.arc, c.record[2] - '0');
        EXPECT_EQ(o.Text(), std::string(c.record) + "\r\n");
    }
    TextOut l;
    WriteCf2Line(l, doc::CLinia(4, 0, 0, 10, 0, 2.5, 3), 2);
    WriteCf2Line(l, doc::CLinia(2000, 0, 0, 10, 0), 2);
    EXPECT_EQ(l.Text(), "L,2,4,1,0.0000000000,0.0000000000,10.0000000000,0.0000000000,3,2.50\r\n");
    TextOut x;
    WriteCf2Text(x, doc::CNapis(21, 1, 2, 90, 5, 0, 9, "Łódź"), t.d);
    WriteCf2Text(x, doc::CNapis(21, 1, 2, 90, 5, 0, 9, ""), t.d);
    // A field left empty writes no record, as an empty text.
    WriteCf2Text(x, doc::CNapis(21, 1, 2, 90, 5, 0, 9, "$CustName$"), t.d);
    EXPECT_EQ(x.Text(),
              "T,0,21,9,1.0000000000,2.0000000000,90.0000000000,5.0000000000,5.0000000000\r\n"
              "\xA3\xF3\x64\x9F\r\n");
}

TEST(Cf2, EmptyLayerAndDimensions) {
    TestDoc t;
    EXPECT_EQ(Body(ExportCf2(t.d, 0, {})), (std::vector<std::string>{"END", "$EOF"}));
    t.d.AddLine(1, 0, 0, 100, 0);
    t.d.AddDimension(20, 0, 0, 100, 0);
    for (const auto& [precision, text] :
         std::vector<std::pair<int, std::string>>{{1, "100,0"}, {0, "100"}, {9, "100,00000000"}}) {
        ExportSettings s;
        s.dimensionPrecision = precision;
        const auto body = Body(ExportCf2(t.d, 0, s));
        ASSERT_EQ(body.size(), 6u);
        EXPECT_EQ(body[1], "L,2,20,1,0.0000000000,0.0000000000,100.0000000000,0.0000000000,0,0.00");
        EXPECT_EQ(body[2],
                  "T,0,20,1,50.0000000000,1.0000000000,0.0000000000,3.0480000000,3.0480000000");
        EXPECT_EQ(body[3], text);
    }
}

class Cf2Layouts : public ::testing::Test {
  protected:
    void SetUp() override { exporttest::BuildLayoutWithBlocks(t.d); }
    TestDoc t;
    ExportSettings blocks = [] {
        ExportSettings s;
        s.dxfBlocks = true;
        return s;
    }();
};

TEST_F(Cf2Layouts, SubDrawingsAndCalls) {
    const auto body = Body(ExportCf2(t.d, 2, blocks));
    EXPECT_EQ(body[0], "C,UZYTEK,200.0000000000,150.0000000000,0,1.0000000000,1.0000000000");
    EXPECT_EQ(body[3], "C,UZYTEK,1100.0000000000,150.0000000000,270,1.0000000000,1.0000000000");
    EXPECT_EQ(body[4], "L,2,10,1,-50.0000,-50.0000,-50.0000,400.0000,0,0.00");
    const auto sub = std::find(body.begin(), body.end(), "SUB,UZYTEK");
    ASSERT_NE(sub, body.end());
    EXPECT_EQ(*(sub - 1), "END");
    EXPECT_EQ(sub[1].substr(0, 4), "L,3,");

    // Not arranged: an empty main drawing, then the sample.
    *t.d.LayerUsed(2) = 0;
    const auto unused = Body(ExportCf2(t.d, 2, blocks));
    EXPECT_EQ(unused[0], "END");
    EXPECT_EQ(unused[1], "SUB,UZYTEK");
    EXPECT_EQ(unused.back(), "$EOF");
}

TEST_F(Cf2Layouts, BottomAndLidWithAnEmptyLid) {
    t.d.ClearLayer(1);
    const auto body = Body(ExportCf2(t.d, 4, blocks));
    const auto lid = std::find(body.begin(), body.end(), "SUB,WIEKO");
    ASSERT_NE(lid, body.end());
    EXPECT_EQ(lid[1], "END");
    EXPECT_EQ(std::count_if(body.begin(), body.end(),
                            [](const std::string& l) { return l.rfind("C,WIEKO,", 0) == 0; }),
              2);
}

TEST_F(Cf2Layouts, FreeLayoutCallsOnlyPlacedBlocks) {
    t.d.AddFreeLayoutPlacement(9, 0, 0, 0, 0);  // a block that is gone
    const auto body = Body(ExportCf2(t.d, 5, {}));
    std::vector<std::string> names;
    for (const std::string& l : body)
        if (l.rfind("SUB,", 0) == 0)
            names.push_back(l);
        else if (l.rfind("C,", 0) == 0)
            names.push_back(l.substr(0, l.find(',', 2)));
    EXPECT_EQ(names, (std::vector<std::string>{"C,BLKNR0", "C,BLKNR2", "C,BLKNR0", "C,BLKNR2",
                                               "SUB,BLKNR0", "SUB,BLKNR2"}));
}

// A sample of texts alone still gives the sub-drawing its calls name.
TEST_F(Cf2Layouts, CalledSubDrawingIsAlwaysWritten) {
    t.d.ClearLayer(0);
    t.d.m_nCurrentLayer = 0;
    t.d.AddText(20, 0, 0, 0, 5, 0, 0, "tekst");
    const auto body = Body(ExportCf2(t.d, 2, blocks));
    EXPECT_NE(std::find(body.begin(), body.end(), "SUB,UZYTEK"), body.end());
}

// A text of several lines is one T record per line, each 5/3 of the height lower.
TEST(Cf2, TextOfSeveralLines) {
    TestDoc t;
    t.d.m_strDescription = "line one\r\nline two";
    TextOut o;
    WriteCf2Text(o, doc::CNapis(20, 10, 20, 0, 3, 0, 1, "$ProjDescript$"), t.d);
    EXPECT_EQ(o.Text(),
              "T,0,20,1,10.0000000000,20.0000000000,0.0000000000,3.0000000000,3.0000000000\r\n"
              "line one\r\n"
              "T,0,20,1,10.0000000000,15.0000000000,0.0000000000,3.0000000000,3.0000000000\r\n"
              "line two\r\n");
}
