/*
 * Checks the FEFCO box model table and the conversion between inner and outer box dimensions that
 * is built on it. The table tests pin row count, order, coefficients and code lookup, so an edit
 * to one row shows up as a changed count, set or position. The conversion tests fill one dimension
 * record, let ComputeOuterDimensions write its outer fields, then often overwrite some fields and
 * call ComputeInnerDimensions on the same record. Because both directions share that record, a
 * field a formula leaves alone keeps its earlier value, and several tests rely on this.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "models/standard/FefcoModels.h"

namespace ms = models::standard;

namespace {

// The numbers the dialog passes in, with the board's OT split as the frame's settings give it.
ms::FefcoDimensions Dims(double L, double W, double H, float T, float OT = 0) {
    // Second dimensions, cell counts and lid corrections are not parameters here; a test whose row
    // reads them sets them on the returned record before converting.
    ms::FefcoDimensions d;
    d.L = L, d.W = W, d.H = H;
    d.Thickness = T;
    d.OT = OT;
    // Thickness, OT and their difference are three separate fields, so a test that changed one
    // later would have to update the others too.
    d.ThicknessMinusOT = T - OT;
    return d;
}

}  // namespace

TEST(FefcoModelTable, RowsCodesAndCoefficientSets) {
    const auto rows = ms::FefcoModelTable();
    // Stops the test here on a wrong count, since front() and back() on an empty table would be
    // undefined.
    ASSERT_EQ(rows.size(), 155u);
    EXPECT_STREQ(rows.front().Code, "0110");
    EXPECT_STREQ(rows.back().Code, "0972");
    std::set<std::string> codes;
    // Vectors compare by content, so rows with equal coefficients collapse into one entry. The
    // expected 74 therefore means that many of the 155 rows share their coefficients with another
    // code.
    std::set<std::vector<double>> sets;
    for (const auto& r : rows) {
        codes.insert(r.Code);
        sets.insert(std::vector<double>(r.Coef, r.Coef + ms::kFefcoCoefCount));
        // Coefficients are stored as doubles but must be whole numbers; truncation changes
        // anything with a fraction.
        for (double c : r.Coef) EXPECT_EQ(c, std::trunc(c)) << r.Code;
    }
    EXPECT_EQ(codes.size(), 155u);
    EXPECT_EQ(sets.size(), 74u);
    // Row 0 makes every outer dimension equal to its inner one.
    const double identity[ms::kFefcoCoefCount] = {1, 1};
    EXPECT_TRUE(std::equal(rows[0].Coef, rows[0].Coef + ms::kFefcoCoefCount, identity));
}

// The coefficients can be read off the conversion examples: the first multiplies L, the second
// multiplies H, and the next three multiply the thickness for length, width and height. For 0201
// with T = 3 this adds 6, 6 and 12 to the inner values.
TEST(FefcoModelTable, TellingRows) {
    struct Case {
        const char* code;
        std::vector<double> coef;
    };
    const Case cases[] = {
        {"0201", {1, 1, 2, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"0217", {1, 1, 2, 2, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1}},
        {"0403", {1, 1, 0, 2, 2, 0, 0, 0, 0, 2, 0, 4, 0, 0, 0}},
        {"0446", {1, 0, 2, 4, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
        {"0505", {1, 1, 2, 2, 4, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0}},
        {"0701 bottom+lid", {1, 1, 4, 4, 6, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"0872", {0, 1, 10, 8, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"0972", {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const auto& row = ms::FindFefcoModelRow(c.code);
        // An unknown code yields row zero instead of an error, so the returned code is checked
        // before its coefficients.
        EXPECT_STREQ(row.Code, c.code);
        EXPECT_EQ(std::vector<double>(row.Coef, row.Coef + ms::kFefcoCoefCount), c.coef) << c.code;
    }
}

// Which rows carry the rarer terms, as a check of the whole table.
TEST(FefcoModelTable, RowsWithTheRarerTerms) {
    using Codes = std::set<std::string>;
    // Each set collects the codes that meet one condition, and comparing whole sets catches both a
    // row that lost a term and one that gained it by mistake.
    Codes lengthTimes3, lengthTimes2, noLength, noHeight, lidHeight, flapOrFlute, lidLW, lidLH;
    for (const auto& r : ms::FefcoModelTable()) {
        const double* c = r.Coef;
        if (c[0] == 3) lengthTimes3.insert(r.Code);
        if (c[0] == 2) lengthTimes2.insert(r.Code);
        if (c[0] == 0) noLength.insert(r.Code);
        if (c[1] == 0) noHeight.insert(r.Code);
        if (c[5] != 0) lidHeight.insert(r.Code);
        if (c[9] || c[10] || c[11] || c[12] || c[13] || c[14]) flapOrFlute.insert(r.Code);
        if (c[6] && c[7]) lidLW.insert(r.Code);
        if (c[6] && c[8]) lidLH.insert(r.Code);
        // No row may carry coefficients 7 and 8 together; a lid correction pairs the length with
        // either the width or the height.
        if (c[7] && c[8]) ADD_FAILURE() << r.Code;
    }
    EXPECT_EQ(lengthTimes3, (Codes{"0207", "0208", "0717"}));
    EXPECT_EQ(lengthTimes2, (Codes{"0723"}));
    EXPECT_EQ(noLength, (Codes{"0872", "0931", "0931 v2"}));
    EXPECT_EQ(noHeight, (Codes{"0446"}));
    EXPECT_EQ(lidHeight, (Codes{"0217", "0446", "0717", "0723"}));
    EXPECT_EQ(flapOrFlute, (Codes{"0217", "0403", "0435", "0436", "0446", "0469", "0470", "0471"}));
    EXPECT_EQ(lidLH, (Codes{"0505"}));
    EXPECT_EQ(lidLW, (Codes{"0300",
                            "0301",
                            "0302",
                            "0303",
                            "0304 v1",
                            "0304 v2",
                            "0307",
                            "0309",
                            "0310",
                            "0312",
                            "0313",
                            "0314",
                            "0320",
                            "0321",
                            "0321 v2",
                            "0323",
                            "0330",
                            "0331",
                            "0350",
                            "0351",
                            "0504",
                            "0507",
                            "0701 bottom+lid",
                            "0714"}));
}

TEST(FefcoModelTable, ComboListsTheRowsSorted) {
    const auto combo = ms::FefcoComboCodes();
    ASSERT_EQ(combo.size(), 155u);
    const auto rows = ms::FefcoModelTable();
    // Sorting moves only "0701 bottom+lid" before "0701 v2".
    int moved = 0;
    // Counts positions where the two lists differ. Swapping two neighbours changes two positions,
    // hence the expected 2 for a single moved code.
    for (std::size_t i = 0; i < combo.size(); ++i)
        if (combo[i] != rows[i].Code) ++moved;
    EXPECT_EQ(moved, 2);
    const auto at = [&](const char* code) {
        return std::find(combo.begin(), combo.end(), code) - combo.begin();
    };
    EXPECT_EQ(at("0701 bottom+lid") + 1, at("0701 v2"));
}

// The model list as the dialog shows it, sorted, and in its template order: codes at their
// places, which users and the window checks go by.
TEST(FefcoModelTable, ListOrderStaysAsItWas) {
    const auto combo = ms::FefcoComboCodes();
    const auto rows = ms::FefcoModelTable();
    // Both sizes are fixed first because the places below index straight into the lists, up to
    // 154.
    ASSERT_EQ(combo.size(), 155u);
    ASSERT_EQ(rows.size(), 155u);
    struct Place {
        std::size_t at;
        const char* code;
    };
    const Place shown[] = {
        {0, "0110"},      {2, "0200 2pcs"},
        {37, "0304 v1"},  {103, "0700 Display02"},
        {104, "0701"},    {105, "0701 bottom+lid"},
        {106, "0701 v2"}, {107, "0703"},
        {136, "0904"},    {137, "0905"},
        {147, "0931 v2"}, {154, "0972"},
    };
    // The shown list has "0701 bottom+lid" at 105 and "0701 v2" at 106, while the table has them
    // the other way round. A position in one list is therefore not valid as an index into the
    // other.
    for (const Place& p : shown) EXPECT_EQ(combo[p.at], p.code) << p.at;
    const Place templateOrder[] = {
        {0, "0110"},      {2, "0200 2pcs"},         {104, "0701"},
        {105, "0701 v2"}, {106, "0701 bottom+lid"}, {136, "0904"},
        {137, "0905"},    {147, "0931 v2"},         {154, "0972"},
    };
    for (const Place& p : templateOrder) EXPECT_STREQ(rows[p.at].Code, p.code) << p.at;
}

TEST(FefcoModelTable, LookupIsExactAndFallsBackToRowZero) {
    // The near misses cover an empty code, a trailing blank, different letter case, a missing
    // blank, an unlisted variant and a prefix.
    for (const char* code : {"", "0201 ", "0201V2", "0700 display01", "0904 v2", "FEFCO 0201"}) {
        EXPECT_STREQ(ms::FindFefcoModelRow(code).Code, "0110") << '"' << code << '"';
        EXPECT_FALSE(ms::IsFefcoModelCode(code)) << code;
    }
    EXPECT_STREQ(ms::FindFefcoModelRow("0700 Display01").Code, "0700 Display01");
    // Row zero is also a real model, so a lookup that returns "0110" does not tell whether the
    // code was known; IsFefcoModelCode does.
    EXPECT_TRUE(ms::IsFefcoModelCode("0110"));
}

// The worked examples: outer values and their texts, and the inverse.
TEST(FefcoConversion, Examples) {
    {
        auto d = Dims(300, 200, 150, 3);
        ms::ComputeOuterDimensions("0201", d);
        EXPECT_EQ(ms::DimensionText(d.OuterL), "306,00");
        EXPECT_EQ(ms::DimensionText(d.OuterW), "206,00");
        EXPECT_EQ(ms::DimensionText(d.OuterH), "162,00");
        // Only the outer length is changed, so the inverse must give 312 - 2 * 3 = 306 while width
        // and height return to their starting values.
        d.OuterL = 312;
        EXPECT_TRUE(ms::ComputeInnerDimensions("0201", d).Height);
        EXPECT_DOUBLE_EQ(d.L, 306);
        EXPECT_DOUBLE_EQ(d.W, 200);
        EXPECT_DOUBLE_EQ(d.H, 150);
    }
    {
        auto d = Dims(300, 200, 150, 3);
        ms::ComputeOuterDimensions("0207", d);
        // 3 * 300 + 4 * 3 = 912 for the length and 2 * 200 + 4 * 3 = 412 for the width; the
        // inverse must take off the thickness before dividing.
        EXPECT_DOUBLE_EQ(d.OuterL, 912);
        EXPECT_DOUBLE_EQ(d.OuterW, 412);
        EXPECT_DOUBLE_EQ(d.OuterH, 162);
        // Cleared so that the 200 expected below can only come from the outer width.
        d.W = 0;
        ms::ComputeInnerDimensions("0207", d);
        EXPECT_DOUBLE_EQ(d.W, 200);
        EXPECT_DOUBLE_EQ(d.L, 300);
    }
    {
        auto d = Dims(100, 80, 150, 3);
        d.CellsAlongL = 3, d.CellsAlongW = 2;
        ms::ComputeOuterDimensions("0872", d);
        // The board share grows with the cell count n as (2n + 4) * T: 3 * 100 + 10 * 3 = 330
        // along the length and 2 * 80 + 8 * 3 = 184 along the width.
        EXPECT_DOUBLE_EQ(d.OuterL, 330);
        EXPECT_DOUBLE_EQ(d.OuterW, 184);
        EXPECT_DOUBLE_EQ(d.OuterH, 153);
        d.L = d.W = d.H = 0;
        ms::ComputeInnerDimensions("0872", d);
        EXPECT_DOUBLE_EQ(d.L, 100);
        EXPECT_DOUBLE_EQ(d.W, 80);
        EXPECT_DOUBLE_EQ(d.H, 150);
    }
    for (const char* code : {"0931", "0931 v2"}) {
        auto d = Dims(50, 40, 100, 3);
        d.L2 = 55, d.W2 = 45;
        d.CellsAlongL = 4, d.CellsAlongW = 3;
        ms::ComputeOuterDimensions(code, d);
        // The two end cells use L2 and the inner ones L, with one board between neighbours: 2 * 55
        // + 2 * 50 + 3 * 3 = 219. The width follows the same pattern: 2 * 45 + 40 + 2 * 3 = 136.
        EXPECT_DOUBLE_EQ(d.OuterL, 219) << code;
        EXPECT_DOUBLE_EQ(d.OuterW, 136) << code;
        EXPECT_DOUBLE_EQ(d.OuterH, 100) << code;
        ms::ComputeInnerDimensions(code, d);
        // One outer length cannot tell L from L2, so the inverse spreads it evenly: (219 - 9) / 4
        // = 52.5 goes into both. The original 50 and 55 are overwritten.
        EXPECT_EQ(ms::DimensionText(d.L), "52,50");
        EXPECT_EQ(d.L2, d.L);
        EXPECT_EQ(ms::DimensionText(d.W), "43,33");
        EXPECT_DOUBLE_EQ(d.W, 130.0 / 3);
        EXPECT_EQ(d.W2, d.W);
    }
    {
        auto d = Dims(300, 200, 150, 3);
        d.L2 = 250, d.W2 = 220;
        ms::ComputeOuterDimensions("0752", d);
        EXPECT_DOUBLE_EQ(d.OuterW, 250);
        d.OuterW = 400;
        ms::ComputeInnerDimensions("0752", d);
        // A maximum cannot be solved for W, so the inverse leaves the inner width as it was, even
        // with an outer width of 400.
        EXPECT_DOUBLE_EQ(d.W, 200);
        d.W2 = 260;  // the largest of W + 0, L2 and W2
        ms::ComputeOuterDimensions("0752", d);
        EXPECT_DOUBLE_EQ(d.OuterW, 260);
    }
    // Two very different inner heights must give the same outer height, 60 + 1.5, because this row
    // multiplies H by zero.
    for (double H : {10.0, 500.0}) {
        auto d = Dims(300, 200, H, 3, 1.5f);
        d.H2 = 60;
        ms::ComputeOuterDimensions("0446", d);
        EXPECT_DOUBLE_EQ(d.OuterH, 61.5);
        d.OuterH = 90;
        // The false Height flag reports that the inner height could not be derived; H then keeps
        // its value.
        EXPECT_FALSE(ms::ComputeInnerDimensions("0446", d).Height);
        EXPECT_EQ(d.H, H);
    }
    {
        auto d = Dims(300, 200, 100, 3, 1.5f);
        d.H2 = 60;
        ms::ComputeOuterDimensions("0217", d);
        // 100 + 3 * 3 + 60 - 1.5: inner height, board, H2, and the last coefficient of -1 taking
        // off OT.
        EXPECT_DOUBLE_EQ(d.OuterH, 167.5);
    }
    // Unknown codes convert through row zero, so the outer values equal the inner ones.
    for (const char* code : {"", "0904 v2"}) {
        auto d = Dims(300, 200, 150, 3);
        ms::ComputeOuterDimensions(code, d);
        EXPECT_EQ(d.OuterL, 300);
        EXPECT_EQ(d.OuterW, 200);
        EXPECT_EQ(d.OuterH, 150);
    }
}

// Special width formulas of single rows.
TEST(FefcoConversion, RowFormulasForTheWidth) {
    auto d = Dims(300, 200, 150, 3);
    d.W2 = 30;
    ms::ComputeOuterDimensions("0940", d);
    // This row counts W twice and ignores W2, while the next two count W2 twice and W once.
    EXPECT_DOUBLE_EQ(d.OuterW, 200 + 6 * 3 + 200);
    ms::ComputeOuterDimensions("0946", d);
    EXPECT_DOUBLE_EQ(d.OuterW, 2 * 30 + 200 + 4 * 3);
    ms::ComputeOuterDimensions("0947", d);
    EXPECT_DOUBLE_EQ(d.OuterW, 2 * 30 + 200 + 6 * 3);
}

// Every row whose inverse gives the inner values back does so, with every coefficient's
// parameter set to a distinct value.
TEST(FefcoConversion, RoundTripOfEveryInvertibleRow) {
    int checked = 0;
    for (const auto& row : ms::FefcoModelTable()) {
        const std::string code = row.Code;
        // The inverse divides by these factors, so a row with a zero in either is left out.
        if (!(row.Coef[0] > 0 && row.Coef[1] > 0) || code == "0752") continue;
        auto d = Dims(301.5, 203.25, 149.75, 3.2f, 1.4f);
        d.L2 = 55, d.W2 = 45, d.H2 = 61;
        d.TFH = 27;
        d.LidLengthCorrection = 2.5, d.LidWidthCorrection = -1.5, d.LidHeightCorrection = 4;
        d.CellsAlongL = 3, d.CellsAlongW = 2;
        const auto inner = d;
        ms::ComputeOuterDimensions(code, d);
        // Overwritten with a value no box has, so a dimension the inverse fails to write cannot
        // pass.
        d.L = d.W = d.H = -7;
        EXPECT_TRUE(ms::ComputeInnerDimensions(code, d).Height) << code;
        // A tolerance is needed because adding and subtracting the board terms can leave rounding
        // in the last digits.
        EXPECT_NEAR(d.L, inner.L, 1e-9) << code;
        EXPECT_NEAR(d.W, inner.W, 1e-9) << code;
        EXPECT_NEAR(d.H, inner.H, 1e-9) << code;
        EXPECT_EQ(d.L2, inner.L2) << code;
        EXPECT_EQ(d.W2, inner.W2) << code;
        ++checked;
    }
    // Only 0446 (c1 = 0), 0872 and the two 0931 (c0 = 0) and 0752 (a maximum) have none.
    EXPECT_EQ(checked, 155 - 5);
}

// Cell counts below what the multi-cell formulas need never wrap, divide by zero or leave a
// value that is not finite.
TEST(FefcoConversion, SmallCellCountsStayFinite) {
    {
        auto d = Dims(100, 80, 150, 3);
        d.CellsAlongL = 0, d.CellsAlongW = 0;  // taken as one cell
        ms::ComputeOuterDimensions("0872", d);
        // One cell gives (2 * 1 + 4) * T, so 18 is added to each side.
        EXPECT_DOUBLE_EQ(d.OuterL, 100 + 6 * 3);
        EXPECT_DOUBLE_EQ(d.OuterW, 80 + 6 * 3);
        ms::ComputeInnerDimensions("0872", d);
        EXPECT_DOUBLE_EQ(d.L, 100);
        EXPECT_DOUBLE_EQ(d.W, 80);
    }
    for (unsigned n : {0u, 1u}) {
        auto d = Dims(50, 40, 100, 3);
        d.L2 = 55, d.W2 = 45;
        // Marker values: with fewer than two cells there is no pair of end cells, so the outer
        // length and width must stay untouched while the height is still computed.
        d.OuterL = 7, d.OuterW = 8;
        d.CellsAlongL = n, d.CellsAlongW = n;
        ms::ComputeOuterDimensions("0931", d);
        EXPECT_EQ(d.OuterL, 7) << n;
        EXPECT_EQ(d.OuterW, 8) << n;
        EXPECT_EQ(d.OuterH, 100) << n;
        // Usable outer values, so the inner ones staying put below is due to the cell count alone.
        d.OuterL = 219, d.OuterW = 136;
        ms::ComputeInnerDimensions("0931", d);
        EXPECT_EQ(d.L, 50) << n;
        EXPECT_EQ(d.L2, 55) << n;
        EXPECT_EQ(d.W, 40) << n;
        EXPECT_EQ(d.W2, 45) << n;
    }
    {
        // A huge count (a damaged file) keeps the values finite as well.
        auto d = Dims(1e303, 80, 150, 3);
        // Four billion cells of 1e303 exceed the range of a double, and the infinite result must
        // be dropped, leaving the 5 set below.
        d.CellsAlongL = 4000000000u;
        d.OuterL = 5;
        ms::ComputeOuterDimensions("0872", d);
        EXPECT_EQ(d.OuterL, 5);
        EXPECT_TRUE(std::isfinite(d.OuterW));
    }
    {
        auto d = Dims(300, 200, 150, 3);
        d.OuterL = std::numeric_limits<double>::quiet_NaN();
        d.OuterH = std::numeric_limits<double>::infinity();
        // A NaN or infinite outer value must not reach the inner fields; L and H keep what they
        // had.
        ms::ComputeInnerDimensions("0201", d);
        EXPECT_EQ(d.L, 300);
        EXPECT_EQ(d.H, 150);
    }
}

// The text has a decimal comma, two decimals and no thousands separator, and a value that is not
// finite becomes zero. 0.125 is exact in binary, so it is a true tie, and it goes to the even
// digit: 0,12.
TEST(FefcoConversion, DimensionText) {
    const std::pair<double, const char*> cases[] = {
        {306, "306,00"},
        {130.0 / 3, "43,33"},
        {-1.5, "-1,50"},
        {0.125, "0,12"},
        {1e9, "1000000000,00"},
        {std::numeric_limits<double>::quiet_NaN(), "0,00"},
        {-std::numeric_limits<double>::infinity(), "0,00"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(ms::DimensionText(value), text) << value;
}
