/*
 * Prints real PDF pages and measures the ink on them. Each test fills a document, prints it
 * through PdfJob, has Rasterise turn the PDF into grey pixels with the external pdftoppm tool, and
 * then examines those pixels. One test checks the size and position of a true-scale outline, the
 * other that a filled-in summary card puts enough ink on the page. Both are skipped where pdftoppm
 * is not installed. The PDF must be ended before it is rasterised, and temporary files carry the
 * process id so that parallel runs do not collide.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "cards/CardPrint.h"
#include "cards/CardTemplate.h"
#include "cards/PrintCommands.h"
#include "cards/SummaryPlaceholders.h"
#include "cards/SummaryTemplates.h"
#include "cards/TemplateText.h"
#include "platform/gfx/PdfPrintJob.h"
#include "tests/view/ViewFixture.h"

namespace {

// The print job of the platform's PDF printer behind the ui's print job calls.
class PdfJob : public platform::ui::PrintJob {
  public:
    PdfJob(std::string path, double wMm, double hMm, int dpi)
        : job_(std::move(path), wMm, hMm, dpi) {}
    // Result codes pass through unchanged, so a caller still sees a negative value when the
    // document could not be started.
    int StartDoc(std::string_view name) override { return job_.StartDoc(name); }
    int StartPage() override { return job_.StartPage(); }
    int EndPage() override { return job_.EndPage(); }
    int EndDoc() override { return job_.EndDoc(); }
    platform::gfx::Canvas& Page() override { return job_.Page(); }
    platform::gfx::DeviceCaps Caps() const override { return job_.Caps(); }

  private:
    platform::gfx::PdfPrintJob job_;
};

// One byte per pixel, row after row from the top: pixel (x, y) is at y * width + x. Bytes must be
// read as unsigned char, since a plain char may be signed and would make light greys negative.
struct Gray {
    int width = 0, height = 0;
    std::string pixels;
};

// The page rasterised by pdftoppm at 254 dpi (10 pixels per millimetre), grey.
bool Rasterise(const std::string& pdf, Gray& out) {
    const std::string stem = pdf + ".r";
    // With -singlefile the output is named exactly stem.pgm, with no page number added. The quotes
    // keep a path with spaces in one piece.
    const std::string cmd = "pdftoppm -r 254 -gray -singlefile '" + pdf + "' '" + stem + "'";
    if (std::system(cmd.c_str()) != 0) return false;
    std::ifstream in(stem + ".pgm", std::ios::binary);
    std::string magic;
    int maxValue = 0;
    in >> magic >> out.width >> out.height >> maxValue;
    // Exactly one whitespace byte separates the PGM header from the pixels. Skipping whitespace in
    // general would also swallow dark pixels whose value happens to be that of a space or newline.
    in.get();
    out.pixels.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::filesystem::remove(stem + ".pgm");
    // Rejects a cut or foreign file, so callers can index up to width * height. The cast makes the
    // product a size_t instead of an int.
    return magic == "P5" && out.pixels.size() == static_cast<std::size_t>(out.width) * out.height;
}

TEST(PrintedPageTest, TrueScaleRectangleMeasuresItsSizeOnTheRasterisedPdf) {
    if (std::system("command -v pdftoppm > /dev/null 2>&1") != 0) GTEST_SKIP() << "no pdftoppm";
    viewtest::ViewRig r;
    r.Layer(0);
    // A 180 x 120 mm outline, not centred on the origin.
    r.document.AddLine(1, 20, 30, 200, 30);
    r.document.AddLine(1, 200, 30, 200, 150);
    r.document.AddLine(1, 200, 150, 20, 150);
    r.document.AddLine(1, 20, 150, 20, 30);
    // The lines were added directly, so the layer's extents are brought up to date before
    // printing.
    r.document.RecalcLayerExtents();
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("veltrano-cards-" + std::to_string(::getpid()) + ".pdf"))
                                 .string();
    PdfJob job(path, 210, 297, 600);
    ASSERT_TRUE(cards::PrintOnePage(job, cards::kTrueScaleJobName, r.view, true));
    // VELTRANO_TEST_ARTIFACTS keeps the page there for a look.
    if (const char* keep = std::getenv("VELTRANO_TEST_ARTIFACTS"))
        std::filesystem::copy_file(path, std::string(keep) + "/cards-true-scale.pdf",
                                   std::filesystem::copy_options::overwrite_existing);
    Gray page;
    const bool ok = Rasterise(path, page);
    // Deleted before the ASSERT, so a failed rasterisation does not leave the PDF behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(ok);
    EXPECT_NEAR(page.width, 2100, 1);
    EXPECT_NEAR(page.height, 2970, 1);
    // Starts inverted, so the first inked pixel sets all four bounds. A blank page leaves x1 below
    // x0 and fails the size checks.
    int x0 = page.width, y0 = page.height, x1 = -1, y1 = -1;
    // Below 160 counts as ink, which takes in edge pixels that antialiasing has left about half
    // covered.
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x)
            if (static_cast<unsigned char>(
                    page.pixels[static_cast<std::size_t>(y) * page.width + x]) < 160) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    // The outer edge of the ink less one pen (7 device pixels at 600 dpi, 0.3 mm): the size of
    // the drawing, in tenths of a millimetre, within 0.5 mm; and centred on the page.
    const double pen = 7 * 25.4 / 600 * 10;
    // x1 is itself inked, hence the + 1. The ink should span about 1803 pixels, and less the pen
    // of 2.96 that is the 1800 of a 180 mm side.
    EXPECT_NEAR(x1 + 1 - x0 - pen, 1800, 5);
    EXPECT_NEAR(y1 + 1 - y0 - pen, 1200, 5);
    // The outline's own centre is (110, 90) mm, so only a print that moves it to the middle of the
    // 210 x 297 page lands on 1050 and 1485.
    EXPECT_NEAR((x0 + x1) / 2.0, 1050, 5);
    EXPECT_NEAR((y0 + y1) / 2.0, 1485, 5);
}

}  // namespace

namespace {

TEST(PrintedPageTest, CostingSummaryOfFourSheetsPrintsItsValues) {
    if (std::system("command -v pdftoppm > /dev/null 2>&1") != 0) GTEST_SKIP() << "no pdftoppm";
    viewtest::ViewRig r;
    r.Layer(0);
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("veltrano-summary-" + std::to_string(::getpid()) + ".pdf"))
                                 .string();
    std::string error;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before LoadTemplateFile opens it.
    std::ofstream(path + ".veltra", std::ios::binary)
        << cards::TemplateFileBytes(cards::SummaryTemplateText("1234", 0), path + ".tmp", &error);
    cards::PrepareWorkLayer(r.document);
    ASSERT_EQ(cards::LoadTemplateFile(path + ".veltra", r.document), cards::TemplateLoad::Read);
    std::filesystem::remove(path + ".veltra");
    std::filesystem::remove(path + ".tmp");
    cards::SummaryValues v;
    v.orderVolume = 5000;
    v.quantityWithReserve = 5250;
    for (int n = 0; n < 4; ++n) {
        cards::SummarySheet& s = v.sheets[static_cast<std::size_t>(n)];
        // Gives the four sheets layers 2, 3, 8 and 9.
        s.layer = n < 2 ? 2 + n : 8 + n - 2;
        s.drawingName = "Sheet " + std::to_string(n + 1);
        s.ups = 6;
        s.dieCut = 1;
        s.strokesPerSheet = 1;
        s.sheets = 875;
        s.knifeLength = 14.5;
        s.material = cards::SummarySheet::Paper{"Board GC1 300", 300, 0};
        s.materialAmountText = "612,500m2";
        s.materialCost = 1200;
        s.materialCostText = "1200,00zł";
        s.dieCost = 800;
        s.dieCostText = "800,00zł";
    }
    v.area0 = v.area1 = v.area6 = v.area7 = 120000;
    cards::CardInputs in;
    in.footerText = "Veltrano Packaging\r\nwww.example.com";
    // Only a pointer is stored, so v has to stay alive until the card is printed.
    in.summary = &v;
    PdfJob job(path, 210, 297, 300);
    ASSERT_GE(job.StartDoc("Valuation Summary"), 0);
    job.StartPage();
    cards::PrintProjectCard(r.view, job.Page(), job.Caps(), in);
    job.EndPage();
    job.EndDoc();
    // Cleared only once the page is drawn, because the template was loaded into the document for
    // that drawing.
    r.document.ClearLayer(cards::kWorkLayer);
    if (const char* keep = std::getenv("VELTRANO_TEST_ARTIFACTS"))
        std::filesystem::copy_file(path, std::string(keep) + "/cards-costing-summary.pdf",
                                   std::filesystem::copy_options::overwrite_existing);
    Gray page;
    const bool ok = Rasterise(path, page);
    std::filesystem::remove(path);
    ASSERT_TRUE(ok);
    // The page has about 2100 x 2970 pixels, so the 20000 asked for is roughly 0.3 percent of it:
    // far from a blank page, yet not tied to exact glyph shapes.
    std::size_t ink = 0;
    for (char c : page.pixels) ink += static_cast<unsigned char>(c) < 128;
    EXPECT_GT(ink, 20000u);  // the frame and the texts of four sheets
}

}  // namespace
