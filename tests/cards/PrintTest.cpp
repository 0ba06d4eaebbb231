/*
 * Tests how drawings are placed on paper, first as arithmetic and then as print commands. The
 * PageMap tests check scale and offsets for fitted, true-scale and as-shown output, without
 * printing. The command tests draw into a PrintRig, run a command against the scripted printer and
 * read back the drawing operations recorded for the page. Lengths are in millimetres on the
 * drawing side and in device units on the page side, and y grows upwards in the drawing but
 * downwards on the page.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "cards/LayerPrint.h"
#include "cards/PageMap.h"
#include "cards/PrintCommands.h"
#include "tests/view/ViewFixture.h"

namespace {

using cards::Box;
using cards::PageMap;
using cards::Resolution;
using platform::gfx::OpType;

// A 600-dpi printer with a printable area of 200 x 287 mm.
constexpr int kPW = 4724, kPH = 6779;
// Holds units per millimetre, not dpi: 600 / 25.4 = 23.62, so a 5 mm margin is about 118 units.
const Resolution k600 = Resolution::FromDpi(600, 600);

TEST(PageMapTest, FitKeepsFiveMillimetresAlongTheLimitingAxis) {
    struct Case {
        Box box;
        bool widthLimits;
    } cases[] = {
        {{0, 0, 400, 200}, true},     // wide: the width limits
        {{-50, 10, 50, 910}, false},  // tall: the height limits
        {{0, 0, 190, 277}, false},    // the page's own proportions (with margins): a tie-ish
    };
    // Third case: less the margins, 4487.8 / 190 and 6542.8 / 277 both come to about 23.62 units
    // per millimetre, so the check holds whichever axis is taken as the limit.
    for (const Case& c : cases) {
        const PageMap m = cards::FitToPageMap(kPW, kPH, k600, c.box);
        EXPECT_DOUBLE_EQ(m.sx, m.sy);
        const double left = m.X(c.box.minX), right = m.X(c.box.maxX);
        // The box's maxY is the top edge, since the map turns the y axis over.
        const double top = m.Y(c.box.maxY), bottom = m.Y(c.box.minY);
        // Truncated offsets and the integer page halves move the box by under 2 units.
        const double five = 5 * k600.x;
        if (c.widthLimits) {
            EXPECT_NEAR(left, five, 2.0);
            EXPECT_NEAR(right, kPW - five, 2.0);
            EXPECT_NEAR((top + bottom) / 2, kPH / 2, 2.0);
        } else {
            EXPECT_NEAR(top, five, 2.0);
            EXPECT_NEAR(bottom, kPH - five, 2.0);
            EXPECT_NEAR((left + right) / 2, kPW / 2, 2.0);
        }
    }
}

TEST(PageMapTest, FitOfAnEmptyOrPointBoxIsFiniteTrueScale) {
    // The first box is inverted, the state of extents that nothing has widened; the second has no
    // size. Dividing the page by either size gives no usable scale, so true scale is expected
    // instead.
    for (const Box& b : {Box{1e9, 1e9, -1e9, -1e9}, Box{5, 5, 5, 5}}) {
        const PageMap m = cards::FitToPageMap(kPW, kPH, k600, b);
        EXPECT_DOUBLE_EQ(m.sx, k600.x);
        EXPECT_TRUE(std::isfinite(m.ox) && std::isfinite(m.oy));
    }
    // A line along x only (no height) is fitted by its width.
    const PageMap m = cards::FitToPageMap(kPW, kPH, k600, {0, 0, 100, 0});
    EXPECT_NEAR(m.X(0), 5 * k600.x, 1.0);
    EXPECT_NEAR(m.X(100), kPW - 5 * k600.x, 1.0);
}

TEST(PageMapTest, TrueScaleCentresTheBox) {
    // The last value says 6780, but the expected height is 6779: 287 mm * 600 / 25.4 = 6779.5,
    // truncated. The page size thus follows the millimetres and the dpi.
    const cards::PrinterPage page = cards::PageOf({600, 600, 200, 287, 4724, 6780});
    EXPECT_EQ(page.width, kPW);
    EXPECT_EQ(page.height, kPH);
    const PageMap m =
        cards::TrueScaleMap(page.width, page.height, page.resolution, {0, 0, 100, 50});
    EXPECT_DOUBLE_EQ(m.sx, 600 / 25.4);
    EXPECT_EQ(m.ox, 1180);  // truncate((4724 - 2362.2) / 2)
    EXPECT_EQ(m.oy, 2798);  // truncate((6779 - 1181.1) / 2)
    EXPECT_NEAR(m.X(100) - m.X(0), 100 * 600 / 25.4, 1e-9);
}

TEST(PageMapTest, UnequalResolutionsKeepMillimetresOnBothAxes) {
    const Resolution r = Resolution::FromDpi(600, 300);
    const PageMap t = cards::TrueScaleMap(4724, 3389, r, {0, 0, 100, 100});
    EXPECT_NEAR(t.X(100) - t.X(0), 100 * 600 / 25.4, 1e-9);
    EXPECT_NEAR(t.Y(0) - t.Y(100), 100 * 300 / 25.4, 1e-9);
    // Device units differ in size between the axes here, so each length is divided by its own
    // resolution before the two are compared as millimetres.
    const PageMap f = cards::FitToPageMap(4724, 3389, r, {0, 0, 100, 100});
    // A square stays square on paper.
    EXPECT_NEAR((f.X(100) - f.X(0)) / r.x, (f.Y(0) - f.Y(100)) / r.y, 1e-9);
}

TEST(PageMapTest, WindowAsShownFollowsZoomAndPan) {
    const PageMap m = cards::WindowAsShownMap(kPW, kPH, k600, 800, 600, 2.0, 10, 20);
    // The window's 800 pixels span the page width: 4724 / 800 = 5.905 units per pixel, times zoom
    // 2 gives 11.81. Its 600 pixels then take 3543 units of height, and the rest of the page is
    // split evenly above and below.
    EXPECT_DOUBLE_EQ(m.sx, 4724 * 2.0 / 800);
    EXPECT_EQ(m.ox, 59);    // 11.81 * 10 / 2
    EXPECT_EQ(m.oy, 1736);  // 11.81 * 20 / 2 + (6779 - 3543) / 2
    // The client area's left edge lands on the page's left edge.
    EXPECT_NEAR(m.X(-10 / 2.0), 0, 1.0);
    // A window without a client area yields scale 0 rather than a division by zero.
    const PageMap none = cards::WindowAsShownMap(kPW, kPH, k600, 0, 0, 2.0, 0, 0);
    EXPECT_EQ(none.sx, 0);
}

struct PrintRig : viewtest::ViewRig {
    // The base class is constructed first, so view already exists when the commands take it.
    cards::PrintCommands commands{view};
    platform::testing::PrinterAnswer printer;  // 600 dpi, 200 x 287 mm
    // Without a default printer, a print command goes ahead only if the test has queued an answer;
    // otherwise it counts as cancelled.
    PrintRig() { host.SetDefaultPrinter(std::nullopt); }
    // Needs a job to exist already, because EXPECT does not stop the function before back() is
    // called. ASSERT is not possible in a function that returns a value. The page belongs to the
    // host's job, so the reference is good only while the rig lives.
    const platform::gfx::RecordingCanvas& OnlyPage() {
        EXPECT_EQ(host.PrintJobs().size(), 1u);
        EXPECT_EQ(host.PrintJobs().back()->pages.size(), 1u);
        return *host.PrintJobs().back()->pages.at(0);
    }
};

TEST(PrintCommandTest, TrueScaleLineIsItsLengthOnPaperAndConstructionLinesAreSkipped) {
    PrintRig r;
    r.Layer(0);
    r.document.AddLine(1, 0, 0, 100, 0);
    r.document.AddLine(2000, 0, 0, 0, 50);
    r.document.AddArc(2000, 50, 50, 10, 0, 360);
    r.document.RecalcLayerExtents();
    r.host.AnswerPrinter(r.printer);
    r.commands.OnFilePrintTrueScale();
    ASSERT_EQ(r.host.PrintJobs().size(), 1u);
    EXPECT_EQ(r.host.PrintJobs()[0]->documentName, "Wydruk siatki opakowania");
    EXPECT_FALSE(r.host.PrintJobs()[0]->useSetupPrinter);
    const auto& page = r.OnlyPage();
    const auto lines = page.OpsOf(OpType::LineTo);
    // Two lines were added; the one of kind 2000 is left out.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(std::abs(lines[0].points[0].x - lines[0].from.x), 100 * 600 / 25.4, 1.0);
    // 7 units at 600 dpi are about 0.3 mm.
    EXPECT_EQ(lines[0].pen.width, 7);
    // Arcs of the construction kind print, as the screen shows them.
    EXPECT_EQ(page.OpsOf(OpType::AngleArc).size(), 1u);
}

TEST(PrintCommandTest, CancelAndRefusedJobPrintNothing) {
    PrintRig r;
    r.Layer(0);
    r.document.AddLine(1, 0, 0, 100, 0);
    r.document.RecalcLayerExtents();
    r.commands.OnFilePrint();  // cancelled: no printer answer
    EXPECT_TRUE(r.host.PrintJobs().empty());
    platform::testing::PrinterAnswer refused = r.printer;
    refused.startDocResult = -1;
    r.host.AnswerPrinter(refused);
    r.commands.OnFilePrintTrueScale();
    ASSERT_EQ(r.host.PrintJobs().size(), 1u);
    EXPECT_TRUE(r.host.PrintJobs()[0]->pages.empty());
    // A job whose StartDoc fails gets no page but is still ended.
    EXPECT_TRUE(r.host.PrintJobs()[0]->ended);
}

TEST(PrintCommandTest, LayoutLayerPrintsFittedWithPlaceholdersAndPlacedSamples) {
    PrintRig r;
    r.Layer(5);
    r.document.AddLine(1, 0, 0, 400, 0);
    r.document.AddLine(1, 0, 0, 0, 200);
    // The placeholder is to be replaced only in the text that is drawn, which the last check
    // confirms on the stored record.
    r.document.AddText(1, 10, 10, 0, 5, 0, 0, "$Date$");
    r.document.RecalcLayerExtents();
    r.host.AnswerPrinter(r.printer);
    r.commands.OnFilePrint();
    EXPECT_TRUE(r.host.PrintJobs().at(0)->useSetupPrinter);
    const auto& page = r.OnlyPage();
    const auto lines = page.OpsOf(OpType::LineTo);
    ASSERT_EQ(lines.size(), 2u);
    // The 400 mm line spans the page width less 5 mm on each side.
    EXPECT_NEAR(std::abs(lines[0].points[0].x - lines[0].from.x), kPW - 10 * 600 / 25.4, 2.0);
    const auto texts = page.OpsOf(OpType::TextOut);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text.find('$'), std::string::npos);
    EXPECT_EQ(r.document.GetText(0)->text, "$Date$");  // the record keeps its placeholder
}

}  // namespace

namespace {

TEST(PrintCommandTest, PreviewDrawsThePageThatPrintPrints) {
    PrintRig r;
    r.Layer(5);
    r.document.AddLine(1, 0, 0, 400, 0);
    r.document.AddLine(1, 0, 0, 0, 200);
    r.document.RecalcLayerExtents();
    // A default printer serves both commands, so no answer has to be queued for either.
    r.host.SetDefaultPrinter(r.printer);
    r.commands.OnFilePrint();
    r.commands.OnFilePrintPreview();
    ASSERT_EQ(r.host.PrintJobs().size(), 2u);
    const auto& printed = *r.host.PrintJobs()[0];
    const auto& previewed = *r.host.PrintJobs()[1];
    EXPECT_FALSE(printed.preview);
    EXPECT_TRUE(previewed.preview);
    EXPECT_TRUE(previewed.useSetupPrinter);
    ASSERT_EQ(printed.pages.size(), 1u);
    ASSERT_EQ(previewed.pages.size(), 1u);
    const auto a = printed.pages[0]->OpsOf(OpType::LineTo);
    const auto b = previewed.pages[0]->OpsOf(OpType::LineTo);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Compared without tolerance: the same extents and the same printer must give the same
        // map, down to the unit.
        EXPECT_EQ(a[i].from.x, b[i].from.x);
        EXPECT_EQ(a[i].points[0].y, b[i].points[0].y);
    }
}

}  // namespace
