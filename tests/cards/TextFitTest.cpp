// Long values on the shipped card and summary templates stay inside their cells.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cards/CardPrint.h"
#include "cards/CardTemplate.h"
#include "cards/SummaryPlaceholders.h"
#include "cards/SummaryTemplates.h"
#include "cards/TemplateText.h"
#include "cards/TextCells.h"
#include "platform/gfx/CairoCanvas.h"
#include "platform/gfx/FontFaces.h"
#include "platform/gfx/PdfPrintJob.h"
#include "platform/gfx/RecordingCanvas.h"
#include "platform/text/Utf8.h"
#include "tests/view/ViewFixture.h"

namespace {

namespace gfx = platform::gfx;

std::string Source(const std::string& name) {
    // Without the variable the path starts at the current folder. A file that cannot be opened
    // gives an empty string, which the test's check on the source reports.
    const char* root = std::getenv("VELTRANO_SOURCE_DIR");
    std::ifstream in(std::string(root ? root : ".") + "/cards/templates/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A text of n characters made of the words of the language.
std::string Long(std::size_t n, bool polish, const std::string& start) {
    // The words end in a space, so starting over does not join two words.
    const std::string words = polish ? "Zażółć gęślą jaźń, tektura falista pięciowarstwowa "
                                     : "Corrugated board, double wall, kraft liner BC flute ";
    std::string s = start;
    std::size_t count = 0;
    // Characters are counted, not bytes, since the Polish letters take two bytes each in UTF-8.
    // The start counts towards n, and a start already that long comes back unchanged.
    for (std::size_t pos = 0; pos < s.size(); ++count) platform::text::DecodeUtf8(s, pos);
    for (std::size_t i = 0; count < n; ++count) {
        // Here i is the byte offset of the next character. Copying from i to pos takes the
        // character whole, and the remainder wraps to the first word at the end.
        std::size_t pos = i;
        platform::text::DecodeUtf8(words, pos);
        s += words.substr(i, pos - i);
        i = pos % words.size();
    }
    return s;
}

// In device units with y growing downwards, so top is the smaller number.
struct Box {
    double left, top, right, bottom;
};

// The ink box of a recorded text, as the cairo canvas sets it.
Box TextBox(const gfx::RecordedOp& t) {
    const double w = gfx::MeasureTextWidth(t.font, t.text);
    // The font height is that of the character cell; the rise and drop around the baseline below
    // are fractions of the em, hence the conversion.
    const double em = t.font.height / gfx::FaceMetrics{}.CellPerEm();
    double left = t.points[0].x;
    // The recorded x is the anchor the alignment refers to. A text 100 wide anchored at 500 starts
    // at 500 when left-aligned, at 450 when centred and at 400 when right-aligned.
    if ((t.textAlign & gfx::align::HorizontalMask) == gfx::align::Center) left -= w / 2;
    if ((t.textAlign & gfx::align::HorizontalMask) == gfx::align::Right) left -= w;
    const double base = t.points[0].y;
    return {left, base - 0.905 * em, left + w, base + 0.212 * em};
}

bool Overlap(const Box& a, const Box& b) {
    // Sharing up to one unit is allowed as rounding: a box ending at 100 and one starting at 99 do
    // not overlap, but one starting at 98 does if they also meet vertically.
    return a.left < b.right - 1 && b.left < a.right - 1 && a.top < b.bottom - 1 &&
           b.top < a.bottom - 1;
}

bool Inside(const Box& a, const Box& b) {
    return a.left >= b.left && a.right <= b.right && a.top >= b.top && a.bottom <= b.bottom;
}

// Whether the segment passes through the box's inside (a pixel of rounding allowed).
bool Crosses(const gfx::RecordedOp& line, const Box& b) {
    const double x1 = line.from.x, y1 = line.from.y, x2 = line.points[0].x, y2 = line.points[0].y;
    const Box in{b.left + 1, b.top + 1, b.right - 1, b.bottom - 1};
    // A box no more than two pixels wide or high has no inside left after the shrinking.
    if (in.left >= in.right || in.top >= in.bottom) return false;
    // The segment clipped to the box (Liang-Barsky).
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    // Each pair stands for one edge, and the point at t is on its inner side while t * p <= q.
    // With the box shrunk to 1..101, a level line at y = 50 from x = -49 to 151 enters at 50 / 200
    // = 0.25 and leaves at 150 / 200 = 0.75, so it crosses.
    for (auto [p, q] : {std::pair{-dx, x1 - in.left}, std::pair{dx, in.right - x1},
                        std::pair{-dy, y1 - in.top}, std::pair{dy, in.bottom - y1}}) {
        // The segment runs parallel to this edge: it is either outside for its whole length or not
        // limited by the edge, and dividing by p must be avoided.
        if (p == 0) {
            if (q < 0) return false;
            continue;
        }
        const double r = q / p;
        if (p < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        // Entering after leaving means that no part of the segment is inside.
        if (t0 > t1) return false;
    }
    return true;
}

// The language picks the filler words, and the summary flag decides whether the print is handed
// summary values.
struct Case {
    std::string name;
    std::string source;
    bool polish;
    bool summary;
};

std::vector<Case> ShippedTemplates() {
    // The two project cards are read from the source folder; the summaries come from the program's
    // own template texts, one for each set and language.
    std::vector<Case> all{{"card EN", Source("ProjectCard_01_EN.txt"), false, false},
                          {"card PL", Source("ProjectCard_01_PL.txt"), true, false}};
    for (const std::string& set : cards::SummarySets())
        for (int language : {0, 1})
            all.push_back({"summary " + set + (language ? " PL" : " EN"),
                           cards::SummaryTemplateText(set, language), language == 1, true});
    return all;
}

// Every shipped template printed with texts of 60 to 140 characters, in its language: no text
// runs over a line of the template, into an area, into another text or off the page, and
// none is set below a legible size; the beginning of a long value is what shows.
TEST(CardTextFitTest, LongValuesStayInsideTheirCells) {
    for (const Case& c : ShippedTemplates()) {
        for (std::size_t n : {60u, 100u, 140u}) {
            SCOPED_TRACE(c.name + ", " + std::to_string(n) + " characters");
            ASSERT_FALSE(c.source.empty());
            // A new view and document for each template and length, so nothing of the previous
            // print is left in them.
            viewtest::ViewRig r;
            r.Layer(0);
            const std::string path = (std::filesystem::temp_directory_path() /
                                      ("veltrano-textfit-" + std::to_string(::getpid())))
                                         .string();
            std::string error;
            std::ofstream(path + ".veltra", std::ios::binary)
                << cards::TemplateFileBytes(c.source, path + ".tmp", &error);
            cards::PrepareWorkLayer(r.document);
            ASSERT_EQ(cards::LoadTemplateFile(path + ".veltra", r.document),
                      cards::TemplateLoad::Read);
            std::filesystem::remove(path + ".veltra");
            std::filesystem::remove(path + ".tmp");
            doc::CVeltranoDoc& d = r.document;
            // Each field begins with its own word, so a failing text tells which field it came
            // from; "PROJ " is also searched for in the printed texts below.
            const std::string project = Long(n, c.polish, "PROJ ");
            d.m_strProjectName = project;
            d.m_strCustomer = Long(n, c.polish, "CUST ");
            d.m_strModelName = Long(n, c.polish, "MODEL ");
            d.m_strUser = Long(n, c.polish, "USER ");
            d.m_nBoardKind = 1;
            d.m_strFlute = Long(n, c.polish, "FLUTE ");
            d.SetTitle(Long(n, c.polish, "FILE ") + ".veltra");
            cards::SummaryValues v;
            v.orderVolume = 5000;
            v.quantityWithReserve = 5250;
            // All four sheets are filled whatever the template's set, so the same values serve
            // each summary. They go on layers 2, 3, 8 and 9.
            for (int k = 0; k < 4; ++k) {
                cards::SummarySheet& s = v.sheets[static_cast<std::size_t>(k)];
                s.layer = k < 2 ? 2 + k : 8 + k - 2;
                s.drawingName = Long(n, c.polish, "SHEET ");
                s.ups = 6;
                s.sheets = 875;
                s.material = cards::SummarySheet::Paper{Long(n, c.polish, "MAT "), 300, 0};
                s.lamTop = cards::SummarySheet::Paper{Long(n, c.polish, "TOP "), 120, 0};
                s.lamBottom = cards::SummarySheet::Paper{Long(n, c.polish, "BOTTOM "), 120, 0};
                s.print = Long(n, c.polish, "PRINT ");
                s.foil = Long(n, c.polish, "FOIL ");
                s.varnish = Long(n, c.polish, "VARNISH ");
                s.materialAmountText = "612,500m2";
                s.materialCostText = "1200,00zł";
            }
            cards::CardInputs in;
            in.footerText = "Veltrano Packaging";
            // The inputs hold a pointer, so v has to outlive both prints below.
            if (c.summary) in.summary = &v;
            // An A4 page at 300 dots per inch: 210 mm / 25.4 x 300 is about 2480 dots across, and
            // 297 mm gives 3508 down.
            const gfx::DeviceCaps caps{300, 300, 210, 297, 2480, 3508};
            gfx::RecordingCanvas page({caps.horzRes, caps.vertRes}, caps);
            cards::PrintProjectCard(r.view, page, caps, in);
            // VELTRANO_TEST_ARTIFACTS keeps the longest texts' pages there for a look.
            if (const char* keep = std::getenv("VELTRANO_TEST_ARTIFACTS"); keep && n == 140) {
                std::string name = c.name;
                std::replace(name.begin(), name.end(), ' ', '-');
                gfx::PdfPrintJob pdf(std::string(keep) + "/cards-long-texts-" + name + ".pdf");
                pdf.StartDoc("Long texts");
                pdf.StartPage();
                cards::PrintProjectCard(r.view, pdf.Page(), pdf.Caps(), in);
                pdf.EndPage();
                pdf.EndDoc();
            }

            r.document.m_nCurrentLayer = cards::kWorkLayer;
            // Built from the same device figures as the print, so that the areas come out in the
            // coordinates of the recorded texts.
            const cards::PageMap m = cards::CardMap(
                caps, {d.m_workBox.minX, d.m_workBox.minY, d.m_workBox.maxX, d.m_workBox.maxY});
            std::vector<Box> areas;
            for (int i = 0; i < d.GetCardAreaCount(); ++i) {
                const doc::CRamka& a = *d.GetCardArea(i);
                const cards::DeviceRect ar = cards::AreaRect(m, a.x1, a.y1, a.x2, a.y2);
                areas.push_back({ar.left, ar.top, ar.right, ar.bottom});
            }
            std::vector<gfx::RecordedOp> frame;  // the template's own lines
            for (const gfx::RecordedOp& l : page.OpsOf(gfx::OpType::LineTo))
                if (l.pen.width == 5) frame.push_back(l);
            // With no lines found, the crossing checks below would pass without testing anything.
            ASSERT_GE(frame.size(), 4u);
            std::vector<Box> boxes;
            bool projectShown = false;
            const double legible = 1.8 * m.paperPerMm * 1.569777;
            for (const gfx::RecordedOp& t : page.OpsOf(gfx::OpType::TextOut)) {
                const Box b = TextBox(t);
                // The footer's own text is laid out in its area.
                if (std::any_of(areas.begin(), areas.end(),
                                [&](const Box& a) { return Inside(b, a); }))
                    continue;
                SCOPED_TRACE(t.text);
                // Cutting off the fraction and taking one more off leaves room for heights rounded
                // to whole units.
                EXPECT_GE(t.font.height, static_cast<int>(legible) - 1);
                EXPECT_GE(b.left, 0);
                EXPECT_LE(b.right, caps.horzRes);
                for (const gfx::RecordedOp& l : frame) EXPECT_FALSE(Crosses(l, b));
                for (const Box& a : areas) EXPECT_FALSE(Overlap(a, b));
                for (const Box& o : boxes) EXPECT_FALSE(Overlap(o, b));
                // Added after the comparison, so a text is not held against itself and each pair
                // is compared once.
                boxes.push_back(b);
                // The value may follow a label in the same text, so it is looked for at any
                // position.
                if (const std::size_t at = t.text.find("PROJ "); at != std::string::npos) {
                    projectShown = true;
                    std::string shown = t.text.substr(at);
                    const std::string ellipsis = "\u2026";
                    if (shown.ends_with(ellipsis)) shown.resize(shown.size() - ellipsis.size());
                    // What is left without the ellipsis must be the start of the project name,
                    // which shows that the value was shortened only at its end.
                    EXPECT_TRUE(project.starts_with(shown));
                }
            }
            // Guards against a print that leaves the project out, where the check on its beginning
            // would never run.
            EXPECT_TRUE(projectShown);
        }
    }
}

// A value that fits prints as it stands; a longer one is set smaller down to the legible
// size, then cut at a whole character and ended by an ellipsis.
TEST(CardTextFitTest, FitSetsSmallerThenShortens) {
    // Ten device units a character at height 10, in proportion to the height.
    const auto width = [](const std::string& s, double h) {
        std::size_t n = 0;
        for (std::size_t pos = 0; pos < s.size(); ++n) platform::text::DecodeUtf8(s, pos);
        return static_cast<double>(n) * h;
    };
    // Four characters at height 10 are exactly 40 wide: a text that just fills the width is left
    // alone.
    cards::FittedText f = cards::FitText("abcd", 10, 40, 8, width);
    EXPECT_EQ(f.text, "abcd");
    EXPECT_EQ(f.height, 10);
    // Five characters need 50 at height 10, and height 9 brings them to 45. The lower bound of 8.5
    // makes sure the text is not shrunk much further than needed.
    f = cards::FitText("abcde", 10, 45, 8, width);
    EXPECT_EQ(f.text, "abcde");
    EXPECT_LE(width(f.text, f.height), 45);
    EXPECT_GE(f.height, 8.5);
    // Nine characters are 72 wide even at the smallest height, 8. The width of 48 holds six: five
    // of the text and the ellipsis. The fifth is the space, which is dropped.
    f = cards::FitText("żółw żółw", 10, 48, 8, width);
    EXPECT_EQ(f.text, "żółw\u2026");  // the space before the ellipsis goes
    EXPECT_EQ(f.height, 8);
}

}  // namespace
