// The numeric field parser, the card colours, the arc rule and the card drawing container.
#include <gtest/gtest.h>

#include <cmath>

#include "pallet/CardRecords.h"
#include "pallet/NumericField.h"
#include "pallet/PalletSettings.h"
#include "platform/core/Errors.h"
#include "tests/pallet/PalletTestSupport.h"

using namespace corvesta;

TEST(NumericField, TheCommitTable) {
    struct Row {
        const char* typed;
        int decimals;
        const char* shows;
        bool written;
        double value;
    } rows[] = {
        {"", 2, "", false, 0},
        {"abc", 2, "", false, 0},
        {"12,5", 2, "12.50", true, 12.5},
        {"1200", 1, "1200.0", true, 1200},
        {"1.234,56", 2, "1234.56", true, 1234.56},
        {"1,2.3", 2, "12.30", true, 12.3},
        {"300 mm", 2, "300.00", true, 300},
        {"-7", 2, "7.00", true, 7},
        {"1e3", 2, "13.00", true, 13},
        {"5.", 2, "5.00", true, 5},
        {",5", 1, "0.5", true, 0.5},
        {".", 2, "0.00", true, 0},
        {"12.345", 2, "12.35", true, 12.345},
        {"12a,5", 0, "12,5", true, 12.5},
        {"zł 4,5", 2, "4.50", true, 4.5},
    };
    for (const Row& r : rows) {
        std::string text = r.typed;
        const ParsedField p = ParseNumericText(text, r.decimals);
        EXPECT_EQ(text, r.shows) << r.typed;
        EXPECT_EQ(p.writeBack, r.written) << r.typed;
        EXPECT_DOUBLE_EQ(p.value, r.value) << r.typed;
    }
}

TEST(CardColors, FixedTableOfLineKinds) {
    const std::pair<int, ColorRef> rows[] = {
        {0, 0xFFFFFF},  {1, 0x00C000},  {2, 0x0000FF},  {3, 0xC0C000},  {4, 0xFF00FF},
        {5, 0xFF0000},  {6, 0x808080},  {10, 0x00C0C0}, {11, 0x006000}, {20, 0x000000},
        {21, 0xE0E0E0}, {22, 0xC0C0C0}, {23, 0xA0A0A0}};
    for (auto [kind, color] : rows) EXPECT_EQ(GetLineKindCardColor(kind), color) << kind;
    EXPECT_EQ(GetLineKindCardColor(2), Rgb(255, 0, 0));
    EXPECT_EQ(GetLineKindCardColor(2000), 0u);
}

namespace {
CLuk Arc(double start, double end) {
    CLuk a;
    a.cx = 10, a.cy = 20, a.radius = 5;
    a.startAngle = start, a.endAngle = end;
    UpdateArcBounds(a);
    return a;
}
}  // namespace

TEST(CardRecords, ArcNormalisationAndBox) {
    const CLuk full = Arc(45, 45);
    EXPECT_EQ(full.startAngle, 0);
    EXPECT_EQ(full.endAngle, 360);
    EXPECT_DOUBLE_EQ(full.minX, 5);
    EXPECT_DOUBLE_EQ(full.maxX, 15);
    EXPECT_DOUBLE_EQ(full.minY, 15);
    EXPECT_NEAR(full.maxY, 25, 1e-6);

    const CLuk half = Arc(-90, 90);
    EXPECT_EQ(half.startAngle, 270);
    EXPECT_EQ(half.endAngle, 90);
    EXPECT_DOUBLE_EQ(half.maxX, 15);
    EXPECT_NEAR(half.minY, 15, 1e-6);
    EXPECT_NEAR(half.maxY, 25, 1e-6);
    EXPECT_NEAR(half.minX, 10, 1e-6);

    const CLuk turns = Arc(400, 720);
    EXPECT_EQ(turns.startAngle, 40);
    EXPECT_EQ(turns.endAngle, 360);
    const CLuk whole = Arc(0, 720);
    EXPECT_EQ(whole.startAngle, 0);
    EXPECT_EQ(whole.endAngle, 360);

    const CLuk wrap = Arc(350, 10);
    EXPECT_DOUBLE_EQ(wrap.maxX, 15);
    EXPECT_NEAR(wrap.minX, 10 + 5 * 0.98481, 1e-4);
    EXPECT_NEAR(wrap.minY, 20 - 5 * 0.17365, 1e-4);
    EXPECT_NEAR(wrap.maxY, 20 + 5 * 0.17365, 1e-4);

    const CLuk quarter = Arc(-90, 0);
    EXPECT_EQ(quarter.startAngle, 270);
    EXPECT_EQ(quarter.endAngle, 360);
    EXPECT_NEAR(quarter.minX, 10, 1e-6);
    EXPECT_NEAR(quarter.maxX, 15, 1e-6);
    EXPECT_NEAR(quarter.minY, 15, 1e-6);
    EXPECT_NEAR(quarter.maxY, 20, 1e-6);
}

namespace {
// A settings object without any settings file.
struct Fresh {
    pallettest::TempFolder tmp;
    SettingsEnvironment env;
    Fresh() { env.programFolder = tmp.Win(); }
};
}  // namespace

TEST(CardContainer, ExtentsPagesAndChecks) {
    Fresh f;
    PalletSettings s(f.env);
    EXPECT_EQ(s.CardPage, 0);
    EXPECT_EQ(s.CardExtents.minX, 1e9);
    EXPECT_EQ(s.CardExtents.maxY, -1e9);
    EXPECT_EQ(s.AddCardLine(1, 10, 20, -5, 40), 1);
    EXPECT_EQ(s.CardExtents.minX, -5);
    EXPECT_EQ(s.CardExtents.minY, 20);
    EXPECT_EQ(s.CardExtents.maxX, 10);
    EXPECT_EQ(s.CardExtents.maxY, 40);
    const CLinia& l = s.GetCardLine(0);
    EXPECT_FALSE(l.selected);
    EXPECT_EQ(l.bridgeWidth, 0.0);

    s.CardPage = 1;
    s.AddCardLine(2000, 100, 0, 0, 0);
    EXPECT_EQ(s.GetCardLineCount(), 1);
    EXPECT_EQ(s.CardExtents.maxX, 100);  // one box for both pages, construction lines too
    EXPECT_EQ(s.AddCardText(20, 500, 500, 0, 5, 0, 9, ""), 0);
    EXPECT_EQ(s.AddCardText(20, 500, 500, 0, 5, 0, 9, "$Date$"), 1);
    EXPECT_EQ(s.GetCardTextCount(), 1);
    EXPECT_EQ(s.CardExtents.maxX, 100);  // texts never widen
    EXPECT_EQ(s.GetCardText(0).corners[2].x, 0.0);
    s.AddCardArc(1, 0, 0, 10, 45, 45);
    EXPECT_EQ(s.GetCardArc(0).endAngle, 360);
    EXPECT_EQ(s.CardExtents.minY, -10);
    EXPECT_THROW(s.GetCardLine(-1), platform::InvalidArgError);
    EXPECT_THROW(s.GetCardLine(s.GetCardLineCount()), platform::InvalidArgError);
    s.CardPage = 0;
    EXPECT_EQ(s.GetCardLineCount(), 1);
    s.ClearCard();
    for (int page : {0, 1}) {
        s.CardPage = page;
        EXPECT_EQ(s.GetCardLineCount() + s.GetCardArcCount() + s.GetCardTextCount() +
                      s.GetCardAreaCount(),
                  0);
    }

    // An area with swapped corners widens max by x2, y2 and min by x1, y1 only.
    PalletSettings t(f.env);
    t.AddCardArea(0, 100, 100, 50, 50);
    EXPECT_EQ(t.CardExtents.minX, 100);
    EXPECT_EQ(t.CardExtents.minY, 100);
    EXPECT_EQ(t.CardExtents.maxX, 50);
    EXPECT_EQ(t.CardExtents.maxY, 50);
}
