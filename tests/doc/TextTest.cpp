/*
 * Tests how stored values become text and how large that text is. Line kinds turn into colours
 * through tables a caller can replace, numbers are printed with a decimal comma, and names between
 * dollar signs are filled from the document and from a source set on it. Text boxes are then
 * measured on the expanded text. The expected strings are exact, so a change in rounding, order or
 * separators shows.
 */
#include <gtest/gtest.h>

#include "FakeEnv.h"
#include "doc/Colours.h"
#include "doc/Document.h"
#include "doc/Placeholders.h"
#include "doc/TextBox.h"

using namespace doc;

namespace {

TEST(Colours, Lookups) {
    EXPECT_EQ(GetLineKindColor(0), platform::Rgb(0, 0, 0));
    EXPECT_EQ(GetLineKindPrintColor(0), platform::Rgb(255, 255, 255));
    EXPECT_EQ(GetLineKindColorDec(0), "16777215");
    EXPECT_EQ(GetLineKindColorHex(0), "ffffff");
    EXPECT_EQ(GetLineKindColorDec(999999), "0");
    EXPECT_EQ(GetLineKindColorHex(999999), "000000");
    // These codes export as an empty string, while 999999 above yields black. An empty export
    // doesn't mean there is no screen colour: 2000 has one just below.
    for (int code : {1000, 1001, 1002, 2000, 999989, 12345}) {
        EXPECT_EQ(GetLineKindColorDec(code), "") << code;
        EXPECT_EQ(GetLineKindColorHex(code), "") << code;
    }
    EXPECT_EQ(GetLineKindColor(2000), platform::Rgb(96, 0, 192));
    EXPECT_EQ(GetLineKindColor(11), platform::Rgb(0, 128, 0));  // second entry

    LineKindColourTables t = LineKindColourTables::Defaults();
    t.exportTable[0] = platform::Rgb(255, 0, 0);
    t.exportTable[1] = platform::Rgb(0, 0, 255);
    SetLineKindColourSource(&t);
    // Exports carry red in the top byte: 255 * 65536 = 16711680, and pure blue is plain 255.
    EXPECT_EQ(GetLineKindColorDec(1), "16711680");
    EXPECT_EQ(GetLineKindColorHex(1), "ff0000");
    EXPECT_EQ(GetLineKindColorDec(11), "255");
    EXPECT_EQ(GetLineKindColorHex(11), "0000ff");
    // The source is set outside the test's own objects, so it is reset before the local table goes
    // away.
    SetLineKindColourSource(nullptr);
    EXPECT_EQ(SwapRedBlue(SwapRedBlue(0x123456)), 0x123456u);
}

TEST(FormatNumber, Decimals) {
    EXPECT_EQ(FormatNumber(3.14159, 2), "3,14");
    EXPECT_EQ(FormatNumber(12, 0), "12");
    EXPECT_EQ(FormatNumber(-0.5, 1), "-0,5");
    // A negative count of decimals works as 0, and the request for 12 below stops at 8.
    EXPECT_EQ(FormatNumber(2.5, -3), FormatNumber(2.5, 0));
    EXPECT_EQ(FormatNumber(1.0 / 3, 12), "0,33333333");
    EXPECT_EQ(FormatNumber(1234.5, 2), "1234,50");
}

// env stands before d because members are built in declaration order and d is constructed from it.
class Placeholders : public ::testing::Test {
  protected:
    doctest::FakeEnv env;
    CVeltranoDoc d{env};
    doctest::FixedPlaceholders source;
    void SetUp() override { d.SetPlaceholderSource(&source); }
    std::string R(const std::string& s) { return ReplacePlaceholders(s, d); }
};

TEST_F(Placeholders, OrderAndNoRescan) {
    d.m_strCustomer = "ACME $Date$";
    d.m_strUser = "me $CustName$";
    // Names are replaced in a fixed order, each in one pass over the whole text. $CustName$ brings
    // in $Date$, which a later pass fills; $User$ comes after $CustName$, so the $CustName$ it
    // brings in stays.
    EXPECT_EQ(R("$CustName$|$User$"), "ACME 2024-03-07|me $CustName$");
    d.m_strProjectName = "$ProjName$";  // inserted text is not scanned again
    EXPECT_EQ(R("$ProjName$ $ProjName$"), "$ProjName$ $ProjName$");
    EXPECT_EQ(R("no dollars"), "no dollars");
    // Names are matched by case, and unknown ones stay in the text.
    EXPECT_EQ(R("$length$ $Colour$"), "$length$ $Colour$");
    d.m_dLength = 1234.5;
    d.m_dWidth = -2;
    EXPECT_EQ(R("$Length$/$Width$/$FlatLengthBottom$"), "1234,50/-2,00/0,00");
    EXPECT_EQ(R("$Sheet$ $SheetSurface$ $SheetPrice$"), "0,00x0,00mm 0,00m2 0,00");
    EXPECT_EQ(R("$KnivesSurface$ $KnivesSurface4dec$"), "0,00m2 0,0000m2");
    EXPECT_EQ(R("$Time$"), "09:05");
}

TEST_F(Placeholders, MaterialAndTitle) {
    d.m_nBoardKind = 1;
    d.m_strFlute = "B";
    d.m_fThickness = 3;
    EXPECT_EQ(R("$Material$"), "B (3,000mm)");
    d.m_nBoardKind = 0;
    d.m_fThickness = 0.5f;
    EXPECT_EQ(R("$Material$"), "0,500mm");
    // Only the .veltra ending is cut, in small or capital letters; other dots and endings stay.
    const std::pair<const char*, const char*> titles[] = {
        {"Box1.veltra", "Box1"}, {"Box v1.2.veltra", "Box v1.2"},
        {"a.b", "a.b"},          {"Plain", "Plain"},
        {".veltra", ""},         {"UP.VELTRA", "UP"}};
    for (auto [title, name] : titles) {
        d.SetTitle(title);
        EXPECT_EQ(R("$FileName$"), name) << title;
    }
}

TEST_F(Placeholders, LayerValues) {
    source.ctx.layerNames[4] = "Layout (sheet) bottom+lid";
    source.ctx.sampleSurface[0] = 0.1;
    source.ctx.sampleSurface[1] = 0.2;
    source.ctx.knifeLength[4] = 12.345;
    source.ctx.balancingKnifeLength[4] = 1.2;
    source.ctx.pricePrecision = 0;
    d.m_dKnifePrice = 10;
    d.m_dBalancingKnifePrice = 100;
    d.m_nCurrentLayer = 4;
    d.Grid(4)->columns = 3;
    d.Grid(4)->rows = 2;
    d.Grid(4)->lidColumns = 2;
    d.Grid(4)->lidRows = 2;
    *d.SheetBox(4) = LayerExtents{10, 0, 5, 100};  // negative width shows as 0
    // Bottoms are 3 * 2 = 6 and lids 2 * 2 = 4; the surface is 6 * 0.1 + 4 * 0.2 = 1.40.
    EXPECT_EQ(R("$LayerType$|$Samples$|$RealSampleSurf$"), "Layout (sheet) bottom+lid|6+4|1,40");
    // The price is 12.345 * 10 + 1.2 * 100 = 243.45, printed with precision 0.
    EXPECT_EQ(R("$Sheet$|$KnivesLength$|$DiePrice$"), "0,00x100,00mm|12,35+1,20m|243");
    // The layout's die box is 0 x 0 in y and empty in x: it measures 0 x 0.
    EXPECT_EQ(R("$KnivesArea$ $KnivesSurface$"), "0,00x0,00mm 0,00m2");
    d.AddLine(1, 0, 0, 200, 0);
    d.AddLine(1, 0, 0, 0, 100);
    EXPECT_EQ(R("$KnivesArea$ $KnivesSurface4dec$"), "200,00x100,00mm 0,0200m2");

    d.m_nCurrentLayer = 5;
    source.ctx.knifeLength[5] = 2e6;
    d.AddFreeLayoutPlacement(0, 0, 0, 0, 0);
    EXPECT_EQ(R("$Samples$ $KnivesLength$ $RealSampleSurf$"), "1 0,00m 0,00");
    d.m_nCurrentLayer = 0;
    EXPECT_EQ(R("$Samples$ $Sheet$"), "1 0,00x0,00mm");
    d.m_nCurrentLayer = layer::Work;
    EXPECT_EQ(R("[$LayerType$] $Samples$ $KnivesArea$"), "[] 0 0,00x0,00mm");
}

TEST(TextBox, ABC) {
    // corner1 to corner2 runs along the text, corner1 to corner3 over its height. The width is
    // characters * height * 0.4, so ABC at height 5 is 6 wide; font 1 doubles that to 12. With
    // alignment 2 corner2 lies left of the anchor, and 9 behaves as 1.
    struct Case {
        int align, font;
        double angle;
        CPunkt c1, c2, c3, c4;
    };
    const Case cases[] = {
        {0, 0, 0, {10, 20}, {16, 20}, {10, 25}, {16, 25}},
        {1, 0, 0, {7, 20}, {13, 20}, {7, 25}, {13, 25}},
        {2, 0, 0, {10, 20}, {4, 20}, {10, 25}, {4, 25}},
        {0, 1, 0, {10, 20}, {22, 20}, {10, 25}, {22, 25}},
        {0, 0, 90, {10, 20}, {10, 26}, {5, 20}, {5, 26}},
        {9, 0, 0, {7, 20}, {13, 20}, {7, 25}, {13, 25}},
        {3, 0, 0, {10, 20}, {10, 20}, {10, 25}, {10, 25}},
        {0, 2, 0, {10, 20}, {10, 20}, {10, 25}, {10, 25}},
    };
    for (const auto& c : cases) {
        CNapis t(20, 10, 20, c.angle, 5, c.font, c.align, "ABC");
        UpdateTextBox(t, nullptr);
        EXPECT_EQ(t.corner1, c.c1) << c.align << "/" << c.font;
        EXPECT_EQ(t.corner2, c.c2) << c.align << "/" << c.font;
        EXPECT_EQ(t.corner3, c.c3) << c.align << "/" << c.font;
        EXPECT_EQ(t.corner4, c.c4) << c.align << "/" << c.font;
    }
    CNapis down(20, 0, 0, -90, 5, 0, 0, "x");
    UpdateTextBox(down, nullptr);
    // The angle is brought into the positive range and written back into the text itself.
    EXPECT_EQ(down.angle, 270);
}

TEST(TextBox, CountsCharactersAndExpandsAgainstItsOwnDocument) {
    // "Żółć" is four characters in eight UTF-8 bytes.
    CNapis polish(20, 0, 0, 0, 10, 0, 0, "\xC5\xBB\xC3\xB3\xC5\x82\xC4\x87");
    UpdateTextBox(polish, nullptr);
    // 4 * 10 * 0.4; counting bytes would give 32.
    EXPECT_DOUBLE_EQ(polish.corner2.x, 16.0);

    doctest::FakeEnv env;
    CVeltranoDoc a(env), b(env);
    a.m_strCustomer = "A";
    b.m_strCustomer = "Longer";
    CNapis t(20, 0, 0, 0, 5, 0, 0, "$CustName$");
    UpdateTextBox(t, &b);
    // "Longer" has 6 characters; the value of a would give 2 and the unexpanded name 20.
    EXPECT_DOUBLE_EQ(t.corner2.x, 6 * 5 * 0.4);
    // Extents of b measure b's texts with b's values.
    b.AddText(20, 0, 0, 0, 5, 0, 0, "$CustName$");
    b.RecalcLayerExtents();
    EXPECT_DOUBLE_EQ(b.OtherBox(0)->maxX, 12.0);
}

}  // namespace
