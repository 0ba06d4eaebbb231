// The file's lines and numbers as the DXF import reads them, and the colour to kind rule.
#include <gtest/gtest.h>

#include "Support.h"
#include "import/DxfInternal.h"

using namespace importing::dxf;
using namespace dxftest;

TEST(DxfText, LineEndsOfEverySystemSplitAlikeAndKeepEmptyValues) {
    const std::vector<std::string_view> want = {"0", "TEXT", "1", "", "8", "a  b", "10"};
    for (const char* text :
         {"  0\r\n TEXT \r\n  1\r\n\r\n  8\r\na  b\r\n 10\r\n",
          "  0\n TEXT \n  1\n\n  8\na  b\n 10\n", "  0\r TEXT \r  1\r\r  8\ra  b\r 10",
          "0\r\nTEXT\n1\r\r\n8\ra  b\r\n10"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(SplitLines(text), want);
    }
}

TEST(DxfText, SignedNumbers) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    const Case cases[] = {
        {"12.5", true, 12.5},     {"-3", true, -3},          {"1,5", true, 1.5},
        {"1.5E+02", true, 150},   {"1e-05", true, 1e-05},    {"+2.25", true, 2.25},
        {"-1.25e3", true, -1250}, {"1.234,5", true, 1234.5}, {".5", true, 0.5},
        {"", false, 0},           {"-", false, 0},           {"abc", false, 0},
        {"1.5 mm", false, 0},     {"1e", false, 0},          {"1e999", false, 0},
        {"nan", false, 0},        {"inf", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double v = -7;
        EXPECT_EQ(ParseReal(c.text, v), c.ok);
        EXPECT_DOUBLE_EQ(v, c.value);
    }
}

TEST(DxfText, CountsDropTheSignAndTruncate) {
    const std::pair<const char*, int> cases[] = {
        {"7", 7}, {"-3", 3},  {"2.9", 2}, {"256", 256},
        {"", 0},  {"1,9", 1}, {"x4", 4},  {"99999999999999", 2147483647}};
    for (const auto& [text, n] : cases) EXPECT_EQ(ParseCount(text), n) << text;
}

// Colour 11 is the balancing knife of our own exports and comes back as such; every colour
// outside the kinds is a description.
TEST(DxfText, ColourOfALineGivesItsKind) {
    const std::pair<const char*, int> cases[] = {{"7", 20},  {"256", 20}, {"0", 20},  {"10", 10},
                                                 {"23", 23}, {"24", 20},  {"-3", 3},  {"2.9", 2},
                                                 {"1", 1},   {"6", 6},    {"11", 11}, {"9", 20}};
    for (const auto& [colour, kind] : cases) {
        SCOPED_TRACE(colour);
        const auto r = Import(
            Dxf("0\nLINE\n8\n0\n62\n" + std::string(colour) + "\n10\n0\n20\n0\n11\n5\n21\n0\n"));
        ASSERT_EQ(r->Lines(), 1);
        EXPECT_EQ(r->Line(0).kind, kind);
    }
}
