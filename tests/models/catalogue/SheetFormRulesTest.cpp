/*
 * Checks the arithmetic and entry rules behind the sheet forms on plain values, without a document
 * or any drawing. Sheet() supplies one set of entries that the tests start from, and a case
 * changes only what it is about. The tests go from the counts a sheet yields, through the item
 * total and the fields a form uses, to the messages CheckForm returns for a whole set of entries.
 */
#include <gtest/gtest.h>

#include <vector>

#include "models/catalogue/SheetFormRules.h"

namespace mc = models::catalogue;
using M = mc::FormMessage;

namespace {

// Leaves columns and rows unset, so a test whose result depends on them must fill them in itself.
// The expected numbers below are worked out from these sizes; changing one here shifts them.
mc::FormEntries Sheet(int form) {
    mc::FormEntries e;
    e.form = form;
    e.sizeMode = 1;
    e.sheetWidth = 300;
    e.sheetHeight = 200;
    e.C = 10;
    e.D = 10;
    e.A = 10;
    e.B = 5;
    e.W = 50;
    e.H = 30;
    return e;
}

}  // namespace

// The counts a 300 x 200 sheet gives each form (C = D = 10, A = 10, B = 5, W = 50, H = 30).
TEST(SheetFormRules, CountsFollowTheSheet) {
    struct Case {
        int form;
        int columns, rows;
    };
    const Case cases[] = {
        {0, 4, 5},  // (290 / 60), (185 / 35)
        {1, 4, 3},  // circles stack by W + B: 185 / 55
        {2, 4, 3},  // 130 / 51.96 + 1
        {3, 4, 3},  // (290 - 30) / 60
        {4, 4, 5},    {5, 4, 5},
        {6, 4, 5},    {7, 6, 4},  // right triangles with H = 30: pair 10 + 10 * 58.3 / 30 + 50
        {8, 7, 3},                // 230 / 36.55 + 1, 190 / 53.3
        {9, -1, -1},              // the mixed form keeps its counts
        {-1, -1, -1},
    };
    for (const Case& c : cases) {
        const mc::FormEntries e = Sheet(c.form);
        EXPECT_EQ(mc::CountAlongWidth(e), c.columns) << c.form;
        EXPECT_EQ(mc::CountAlongHeight(e), c.rows) << c.form;
    }
    // The Part's example, a sheet narrower than its margins, and one too low for a honeycomb.
    mc::FormEntries e = Sheet(0);
    e.sheetWidth = 300;
    e.W = 50;
    EXPECT_EQ(mc::CountAlongWidth(e), 4);
    // 15 - 2 * 10 + 10 leaves 5 for a pitch of 60, so not even one column.
    e.sheetWidth = 15;
    EXPECT_EQ(mc::CountAlongWidth(e), 0);
    e = Sheet(2);
    // The margins leave 59 - 20 = 39, less than one circle of 50. The formula gives (39 - 50) /
    // 51.96 + 1, about 0.79, which must drop to 0 rather than round to 1.
    e.sheetHeight = 59;
    EXPECT_EQ(mc::CountAlongHeight(e), 0);
    // No item size: a division by zero gives no items, not a wild count.
    e = Sheet(0);
    e.W = 0;
    e.A = 0;
    EXPECT_EQ(mc::CountAlongWidth(e), 0);
}

TEST(SheetFormRules, ItemCountAndFields) {
    mc::FormEntries e = Sheet(0);
    e.columns = 5;
    e.rows = 5;
    // The second argument, 7, plays no part for a grid form; only the mixed form below returns it.
    EXPECT_EQ(mc::FormItemCount(e, 7), 25);
    e.form = 2;  // the first honeycombs lose one item in every odd row
    // Rows 1 and 3 of the five are odd, so 25 - 2.
    EXPECT_EQ(mc::FormItemCount(e, 7), 23);
    e.form = 9;
    EXPECT_EQ(mc::FormItemCount(e, 7), 7);
    e.form = 1;
    // 25,000,000 items exceed the bound, and the result is 0, not a capped number.
    e.columns = 5000;
    e.rows = 5000;
    EXPECT_EQ(mc::FormItemCount(e, 7), 0);

    struct Case {
        int form;
        bool W, H, R, B;
    };
    const Case cases[] = {
        {0, true, true, true, true},    {1, true, false, false, true},
        {2, true, false, false, false}, {3, true, false, false, false},
        {4, true, true, false, true},   {5, true, true, false, true},
        {6, true, true, false, true},   {7, true, true, false, false},
        {8, true, false, false, false}, {9, false, false, false, false},
    };
    for (const Case& c : cases) {
        const mc::FormFields f = mc::FieldsOf(c.form);
        EXPECT_EQ(f.W, c.W) << c.form;
        EXPECT_EQ(f.H, c.H) << c.form;
        EXPECT_EQ(f.R, c.R) << c.form;
        EXPECT_EQ(f.B, c.B) << c.form;
    }
}

TEST(SheetFormRules, OkChecks) {
    struct Case {
        const char* what;
        mc::FormEntries e;
        std::vector<M> messages;
    };
    // The change runs last, so a case can override the mode 0 or 1 defaults, including the 3 x 3
    // counts.
    auto with = [](int form, int mode, auto change) {
        mc::FormEntries e = Sheet(form);
        e.sizeMode = mode;
        e.columns = 3;
        e.rows = 3;
        change(e);
        return e;
    };
    const Case cases[] = {
        {"a sound grid", with(0, 0, [](auto&) {}), {}},
        {"no type: every grid check too",
         with(-1, 0, [](auto& e) { e.W = 0; }),
         {M::NoFormType, M::TooSmallSize}},
        {"H counts only where it is used", with(1, 0, [](auto& e) { e.H = 0; }), {}},
        {"counts of 0 in mode 0",
         with(0, 0, [](auto& e) { e.columns = e.rows = 0; }),
         {M::NoItemsAlongWidth, M::NoItemsAlongHeight}},
        {"radius of half the sizes",
         with(0, 0,
              [](auto& e) {
                  // With W at 50 and H raised to 50, both halves are 25: a radius equal to half a
                  // side is already reported.
                  e.R = 25;
                  e.H = 50;
              }),
         {M::RadiusAboveHalfWidth, M::RadiusAboveHalfHeight}},
        {"radius on a form without corners", with(1, 0, [](auto& e) { e.R = 40; }), {}},
        {"sheet smaller than an item with its margins",
         with(0, 1,
              [](auto& e) {
                  // One item with its margins needs 50 + 20 = 70 by 30 + 20 = 50, so each size is
                  // short by 1.
                  e.sheetWidth = 69;
                  e.sheetHeight = 49;
              }),
         {M::FormTooNarrow, M::FormTooLow}},
        {"more items than a form draws",
         with(0, 0,
              [](auto& e) {
                  e.columns = 1000;
                  e.rows = 1000;
              }),
         {M::TooManyItems}},
        {"negative counts in mode 0 ask for a count, even when their product is large",
         with(0, 0,
              [](auto& e) {
                  // The product is +1,000,000, so a bound check on it alone would answer
                  // TooManyItems.
                  e.columns = -1000;
                  e.rows = -1000;
              }),
         {M::NoItemsAlongWidth, M::NoItemsAlongHeight}},
        {"one negative count", with(4, 0, [](auto& e) { e.columns = -3; }), {M::NoItemsAlongWidth}},
        {"mixed form: the sheet only",
         with(9, 1,
              [](auto& e) {
                  // W is 0 yet brings no TooSmallSize, since this form has no single item size. A
                  // width of 49 is refused while a height of 50 passes.
                  e.W = 0;
                  e.sheetWidth = 49;
                  e.sheetHeight = 50;
              }),
         {M::FormTooNarrow}},
    };
    // Whole vectors are compared, so an extra message or another order fails too.
    for (const Case& c : cases) EXPECT_EQ(mc::CheckForm(c.e), c.messages) << c.what;

    // The mixed form counts the copies its rows ask for against the grid forms' bound; rows
    // without a shape or quantity count nothing.
    struct Mixed {
        const char* what;
        std::vector<std::pair<int, int>> rows;  // shape, quantity
        std::vector<M> messages;
    };
    // The bound is 200,000 copies, summed over the rows: 100,000 + 60,000 + 40,000 just passes.
    // Shape 3 counts as no shape, a negative quantity must not lower the sum, and 4,000,000,000
    // needs a type wider than a 32-bit int.
    const Mixed mixed[] = {
        {"ten million 1 mm items", {{0, 10000000}}, {M::TooManyItems}},
        {"the bound exactly", {{0, 100000}, {1, 60000}, {2, 40000}}, {}},
        {"one over it", {{0, 100000}, {1, 60000}, {2, 40001}}, {M::TooManyItems}},
        {"rows that draw nothing",
         {{-1, 2000000000}, {0, -2000000000}, {3, 2000000000}, {0, 5}},
         {}},
        {"quantities whose sum leaves an int",
         {{0, 2000000000}, {1, 2000000000}},
         {M::TooManyItems}},
    };
    for (const Mixed& c : mixed) {
        mc::FormEntries e = Sheet(mc::kMixedForm);
        // Rows are assigned by index into what mixedRows already holds, so a case may not list
        // more rows than it has. The sheet stays 300 x 200, which keeps size messages out of the
        // result.
        for (std::size_t i = 0; i < c.rows.size(); ++i)
            e.mixedRows[i] = {c.rows[i].first, c.rows[i].second};
        EXPECT_EQ(mc::CheckForm(e), c.messages) << c.what;
    }
    EXPECT_TRUE(mc::UnderNoData(M::NoFormType));
    EXPECT_FALSE(mc::UnderNoData(M::TooSmallSize));
}
