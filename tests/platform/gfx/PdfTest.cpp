/*
 * Prints through a PdfPrintJob to a file and searches the bytes for the header, page count, title
 * and page size. The calls nest: StartDoc, then StartPage, drawing on Page() and EndPage for each
 * page, then EndDoc. A positive result means success and a negative one failure.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/gfx/PdfPrintJob.h"

namespace platform::gfx {
namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int CountPages(const std::string& pdf) {
    int pages = 0;
    // The search text also matches the start of "/Type /Pages", the page tree's node, so the
    // longer match is left out of the count.
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos;
         at = pdf.find("/Type /Page", at + 1))
        if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
    return pages;
}

TEST(PdfPrintJob, PagesAtTheChosenResolutionGoToTheFile) {
    const std::string path =
        (std::filesystem::temp_directory_path() / "veltrano-print-test.pdf").string();
    PdfPrintJob job(path, 210, 297, 300);
    const DeviceCaps caps = job.Caps();
    EXPECT_EQ(caps.logPixelsX, 300);
    EXPECT_EQ(caps.horzSizeMm, 210);
    EXPECT_EQ(caps.vertSizeMm, 297);
    // 210 mm / 25.4 * 300 is 2480.3 and 297 mm gives 3507.9, each rounded to the nearest pixel.
    EXPECT_EQ(caps.horzRes, 2480);
    EXPECT_EQ(caps.vertRes, 3508);
    // No page has been started yet, so there is no canvas to hand out.
    EXPECT_THROW(job.Page(), std::logic_error);

    ASSERT_GT(job.StartDoc("Karton"), 0);
    for (int page = 0; page < 2; ++page) {
        ASSERT_GT(job.StartPage(), 0);
        Canvas& c = job.Page();
        EXPECT_EQ(c.Caps().logPixelsX, 300);
        c.SelectPen({PenStyle::Solid, 7, 0});
        c.MoveTo(100, 100);
        c.LineTo(2000, 3000);
        c.AngleArc(1200, 1200, 400, 0, 270);
        FontSpec font;
        font.height = 60;
        c.SelectFont(font);
        c.TextOut(200, 200, "Strona ąę");
        c.SetPixel(5, 5, 0);
        EXPECT_EQ(c.GetPixel(5, 5), kInvalidColor);  // paper cannot be read back
        ASSERT_GT(job.EndPage(), 0);
    }
    ASSERT_GT(job.EndDoc(), 0);
    EXPECT_EQ(job.PagesPrinted(), 2);

    const std::string pdf = ReadAll(path);
    // Removed before the checks, so a failing one leaves no file behind.
    std::filesystem::remove(path);
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    EXPECT_EQ(CountPages(pdf), 2);
    EXPECT_NE(pdf.find("Karton"), std::string::npos);
    // A4 in points.
    EXPECT_NE(pdf.find("/MediaBox [ 0 0 595.27"), std::string::npos);
}

TEST(PdfPrintJob, AnUnwritablePathStartsNoDocument) {
    // The constructor accepts the path; the failure appears at StartDoc, and the later calls
    // report it too instead of throwing.
    PdfPrintJob job("/nonexistent-folder/x/out.pdf");
    EXPECT_LT(job.StartDoc("x"), 0);
    EXPECT_LT(job.StartPage(), 0);
    EXPECT_LT(job.EndDoc(), 0);
}

}  // namespace
}  // namespace platform::gfx
