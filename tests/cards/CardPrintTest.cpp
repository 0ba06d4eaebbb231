/*
 * Checks how a project card reaches paper. The first tests take the parts alone: the map from
 * template millimetres to printer pixels, the picture names, the fitting of logo and footer, and
 * the shipped templates. The command tests then run the whole path with dialogs and printer
 * answered in advance: a template is loaded onto the working layer, the current drawing layer is
 * fitted into its area, and the recorded page is compared with the same CardMap. They also check
 * that the current layer is restored and, after printing, that the working layer is empty.
 */
#include "cards/CardPrint.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "cards/CardCommands.h"
#include "cards/CardPictures.h"
#include "cards/CardTemplate.h"
#include "cards/DefaultLogo.h"
#include "cards/TemplateText.h"
#include "doc/Document.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/PictureFile.h"
#include "platform/gfx/RecordingCanvas.h"
#include "platform/io/Path.h"
#include "tests/view/ViewFixture.h"

namespace {

using platform::gfx::OpType;

TEST(CardMapTest, TheSixHundredDpiExample) {
    // HORZSIZE 200, VERTSIZE 287, a template box from (0, 0) to (200, 100).
    const platform::gfx::DeviceCaps caps{600, 600, 200, 287, 4724, 6780};
    // One millimetre is taken off each page side, leaving 199 x 286. The width allows a scale of
    // 199 / 200 and the height 286 / 100, and the smaller one holds for both axes.
    const cards::PageMap m = cards::CardMap(caps, {0, 0, 200, 100});
    const double p = 600 / 25.4;
    EXPECT_NEAR(m.pageHeight, 286 * p, 1e-9);  // 6755.905...
    EXPECT_NEAR(m.sx, 199 * p / 200, 1e-9);    // Pw / 200 = 23.5039...
    EXPECT_NEAR(m.X(0), 0, 1e-9);
    // Device y runs downwards and the box is centred in the height left over: the box is 100 *
    // 23.5039 = 2350.39 high, so its bottom edge lies at (6755.905 + 2350.39) / 2 = 4553.149 and
    // its top edge 2350.39 above that, at 2202.755.
    EXPECT_NEAR(m.Y(0), 4553.149, 1e-3);
    EXPECT_NEAR(m.X(200), 4700.787, 1e-3);
    EXPECT_NEAR(m.Y(100), 2202.755, 1e-3);
    EXPECT_NEAR(m.X(100), 2350.393, 1e-3);
    EXPECT_NEAR(m.Y(50), 3377.952, 1e-3);
}

TEST(CardMapTest, FlatEmptyAndUnequalResolutionBoxes) {
    const platform::gfx::DeviceCaps caps{600, 300, 200, 287, 4724, 3390};
    // No height: fitted by its width alone, and millimetres stay millimetres on both axes.
    const cards::PageMap flat = cards::CardMap(caps, {0, 0, 100, 0});
    // Dividing by each axis's own pixels per millimetre (600 and 300 dpi) leaves the pure scale,
    // 199 / 100 = 1.99 on both. Without a separate factor per axis the card would be stretched on
    // such a printer.
    EXPECT_NEAR(flat.sx / (600 / 25.4), 199.0 / 100, 1e-9);
    EXPECT_NEAR(flat.sy / (300 / 25.4), 199.0 / 100, 1e-9);
    // A template of texts only: its box stays at the start values, printed at true scale with
    // the origin at the page's centre instead of a negative scale.
    const cards::Box empty{cards::kTemplateBoxStart, cards::kTemplateBoxStart,
                           -cards::kTemplateBoxStart, -cards::kTemplateBoxStart};
    const cards::PageMap m = cards::CardMap(caps, empty);
    EXPECT_GT(m.sx, 0);
    // The centre of the usable page: 199 mm at 600 dpi is 4700.79 pixels, half of it 2350.39; 286
    // mm at 300 dpi is 3377.95, half of it 1688.98.
    EXPECT_NEAR(m.X(0), 199 * 600 / 25.4 / 2, 1e-6);
    EXPECT_NEAR(m.Y(0), 286 * 300 / 25.4 / 2, 1e-6);
}

TEST(CardPictureTest, ModelPictureNames) {
    struct Row {
        const char* model;
        int lock;
        const char* path;  // nullptr: none
    };
    // For the FLUTE and FOLDING models lock 1 adds "_lock" and lock 2 "_thumbcut", while lock 3
    // has no picture. A name with another prefix gives none, and neither does one with a slash or
    // backslash, since the name becomes part of a file path.
    const Row rows[] = {
        {"FEFCO 0201", 2, "Pictures\\FEFCO 0201_3D.bmp"},  // the lock applies to custom models
        {"ECMA A20.20.01.01", 0, "Pictures\\ECMA A20.20.01.01_3D.bmp"},
        {"FLUTE Tray_01", 0, "Pictures\\FLUTE Tray_01_3D.bmp"},
        {"FLUTE Tray_01", 1, "Pictures\\FLUTE Tray_01_lock_3D.bmp"},
        {"FOLDING Box_02", 2, "Pictures\\FOLDING Box_02_thumbcut_3D.bmp"},
        {"FOLDING Box_02", 3, nullptr},
        {"Forms", 0, nullptr},
        {"FEFCO ../../etc/x", 0, nullptr},
        {"FEFCO a\\b", 0, nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.model);
        // The result is optional; value_or below turns a missing path into a readable mismatch
        // instead of an exception.
        const auto got = cards::ModelPicturePath(r.model, r.lock);
        if (r.path)
            EXPECT_EQ(got.value_or("none"), r.path);
        else
            EXPECT_FALSE(got.has_value());
    }
}

TEST(CardPictureTest, LogoKeepsItsProportionsAndFooterLinesAreCentred) {
    const cards::DeviceRect area{0, 0, 1000, 200};
    // The height limits the size: 200 / 100 = 2 is less than 1000 / 300, so the logo becomes 600 x
    // 200 and (1000 - 600) / 2 = 200 is left free on either side.
    const cards::DeviceRect logo = cards::FitPicture(area, 300, 100);
    EXPECT_DOUBLE_EQ(logo.left, 200);
    EXPECT_DOUBLE_EQ(logo.Width(), 600);
    EXPECT_DOUBLE_EQ(logo.Height(), 200);
    // Three lines with blanks outside and an empty middle one: A at 1.5 pitches above the
    // centre, the empty line writes nothing, C half a pitch below.
    platform::gfx::RecordingCanvas dc({2000, 2000}, {});
    const double perMm = 600 / 25.4;
    // The last CR LF must not count as a fourth line. The block starts half its lines above the
    // centre, so four lines would put A two pitches up instead of 1.5.
    cards::PrintFooterText(dc, "  A\r\n\r\nC \r\n", 500, 1000, perMm);
    const auto texts = dc.OpsOf(OpType::TextOut);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "A");
    // The pitch is 5 mm, or 118.11 pixels here, and positions are cut to whole pixels: A at 1000 -
    // 177.17 gives 822, C at 1000 + 59.06 gives 1059.
    EXPECT_EQ(texts[0].points[0].y, static_cast<int>(1000 - 1.5 * 5 * perMm));
    EXPECT_EQ(texts[1].text, "C");
    EXPECT_EQ(texts[1].points[0].y, static_cast<int>(1000 + 0.5 * 5 * perMm));
    EXPECT_EQ(texts[0].textColor, platform::Rgb(0, 0, 255));
    EXPECT_EQ(texts[0].font.height, static_cast<int>(4 * perMm));  // 94 units at 600 dpi
}

std::string Source(const std::string& name) {
    // Falls back to the current directory when the variable is not set. A missing file reads as an
    // empty string, which the caller has to check for.
    const char* root = std::getenv("VELTRANO_SOURCE_DIR");
    std::ifstream in(std::string(root ? root : ".") + "/cards/templates/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(CardTemplateFilesTest, TheShippedTemplatesReadBackWithTheirAreas) {
    for (const char* name : {"ProjectCard_01_EN.txt", "ProjectCard_01_PL.txt"}) {
        SCOPED_TRACE(name);
        const std::string text = Source(name);
        ASSERT_FALSE(text.empty());
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("veltrano-cardfile-" + std::to_string(::getpid())))
                                     .string();
        std::string error;
        const std::string bytes = cards::TemplateFileBytes(text, path, &error);
        ASSERT_FALSE(bytes.empty()) << error;
        // TemplateFileBytes was given this same path, so the file is truncated before the returned
        // bytes go in.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        viewtest::ViewRig r;
        // The working layer has to be prepared before loading, as the template's lines, texts and
        // areas are then read from it.
        cards::PrepareWorkLayer(r.document);
        EXPECT_EQ(cards::LoadTemplateFile(path, r.document), cards::TemplateLoad::Read);
        std::filesystem::remove(path);
        EXPECT_GE(r.document.GetLineCount(), 4);
        ASSERT_EQ(r.document.GetCardAreaCount(), 3);
        // Areas keep the order they have in the template text, so swapping two of them in a
        // shipped file fails here.
        EXPECT_EQ(r.document.GetCardArea(0)->kind, cards::area::Drawing);
        EXPECT_EQ(r.document.GetCardArea(1)->kind, cards::area::Picture3D);
        EXPECT_EQ(r.document.GetCardArea(2)->kind, cards::area::Footer);
        EXPECT_NE(r.document.GetText(1)->text.find("$ProjName$"), std::string::npos);
        EXPECT_DOUBLE_EQ(r.document.m_workBox.maxX, 287);
    }
    std::string error;
    viewtest::ViewRig r;
    // The fourth coordinate, "x", is not a number. The error gives the line's position, counted
    // from 1, and the line itself without its line end.
    EXPECT_FALSE(cards::AddTemplateText("line 1 0 0 x 0\n", r.document, &error));
    EXPECT_EQ(error, "line 1: line 1 0 0 x 0");
}

TEST(CardPictureTest, TheNeutralLogoReadsBackAsAPicture) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("veltrano-logo-" + std::to_string(::getpid()) + ".bmp"))
                                 .string();
    std::ofstream(path, std::ios::binary) << cards::NeutralLogoBmp();
    // Takes the path as the system writes it, while LoadPicture is given the Windows form.
    const auto logo = platform::gfx::LoadPictureNative(path);
    std::filesystem::remove(path);
    ASSERT_TRUE(logo.has_value());
    EXPECT_EQ(logo->Width(), 300);
    EXPECT_EQ(logo->Height(), 100);
}

TEST(CardCommandTest, PrintsTheCardWithTheDrawingInItsAreaAndEmptiesTheWorkingLayer) {
    viewtest::ViewRig r;
    r.Layer(0);
    r.document.AddLine(1, 0, 0, 100, 0);
    r.document.AddLine(1, 0, 0, 0, 50);
    r.document.RecalcLayerExtents();
    r.document.m_strProjectName = "Tray";
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("veltrano-cardcmd-" + std::to_string(::getpid()) + ".veltra"))
                                 .string();
    std::string error;
    // The two lines span the template box (0, 0) to (200, 100), which sets the page map. The
    // drawing area is its right half and the footer area the lower left quarter.
    std::ofstream(path, std::ios::binary) << cards::TemplateFileBytes(
        "line 20 0 0 200 0\nline 20 0 100 200 100\n"
        "text 20 10 90 0 5 0 0 P: $ProjName$\n"
        "area 0 100 0 200 100\narea 20 0 0 100 50\n",
        path + ".tmp", &error);
    std::filesystem::remove(path + ".tmp");
    // The footer text comes from the frame's settings, not from the template, which only supplies
    // the area for it.
    r.frame.settings.footerText = "Veltrano Ltd";
    r.host.AnswerFile(path);
    const platform::testing::PrinterAnswer printer;  // 600 dpi, 200 x 287 mm
    r.host.AnswerPrinter(printer);
    cards::CardCommands commands(r.view);
    commands.OnProjectPrintCard();
    std::filesystem::remove(path);
    ASSERT_EQ(r.host.PrintJobs().size(), 1u);
    EXPECT_EQ(r.host.PrintJobs()[0]->documentName, "Project card");
    const auto& page = *r.host.PrintJobs()[0]->pages.at(0);
    const auto lines = page.OpsOf(OpType::LineTo);
    // Two template lines (pen 5), then the drawing's two lines (pen 7) in the right half.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].pen.width, 5);
    EXPECT_EQ(lines[2].pen.width, 7);
    // Rebuilds the map the command should have used, from the same printer and the box of the two
    // template lines.
    const cards::PageMap m = cards::CardMap(printer.caps, {0, 0, 200, 100});
    // The 100 mm line fills the area's width of 100 template millimetres.
    EXPECT_NEAR(std::abs(lines[2].points[0].x - lines[2].from.x), 100 * m.sx, 2);
    // The line may have been drawn from either end, hence min here and abs above. One pixel of
    // slack covers the cut to whole pixels around X(100) = 2350.39.
    EXPECT_GE(std::min(lines[2].from.x, lines[2].points[0].x), static_cast<int>(m.X(100)) - 1);
    const auto texts = page.OpsOf(OpType::TextOut);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "P: Tray");
    EXPECT_EQ(texts[1].text, "Veltrano Ltd");  // no logo.bmp: the footer text
    EXPECT_EQ(r.document.m_nCurrentLayer, 0);
    // The counts refer to the current layer, so the working layer is selected to see that lines
    // and areas are both gone.
    r.document.m_nCurrentLayer = cards::kWorkLayer;
    EXPECT_EQ(r.document.GetLineCount(), 0);
    EXPECT_EQ(r.document.GetCardAreaCount(), 0);
}

TEST(CardCommandTest, CancelOrAReadErrorPrintsNothing) {
    viewtest::ViewRig r;
    r.Layer(3);
    cards::CardCommands commands(r.view);
    r.host.AnswerFile(platform::ui::FileDialogResult{});  // cancelled
    commands.OnProjectPrintCard();
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("veltrano-cardbad-" + std::to_string(::getpid()) + ".veltra"))
                                 .string();
    // The length is passed explicitly: one byte 0x17 (23), the 23 characters of version text and
    // one more byte make 25. Nothing follows, so loading fails after a valid beginning.
    std::ofstream(path, std::ios::binary) << std::string("\x17Veltrano_file_ver.2.5.0\x01", 25);
    r.host.AnswerFile(path);
    commands.OnProjectPrintCard();
    std::filesystem::remove(path);
    // No printer answer was queued either, as both runs should end before a printer is asked for.
    // The drawing layer stays current after a failed load too.
    EXPECT_TRUE(r.host.PrintJobs().empty());
    EXPECT_EQ(r.host.LastMessageText(), "Open error!");
    EXPECT_EQ(r.document.m_nCurrentLayer, 3);
}

TEST(CardCommandTest, TheCardShowsTheModelsPictureAndTheMeasuredDrawing) {
    namespace fs = std::filesystem;
    const fs::path db =
        fs::temp_directory_path() / ("veltrano-carddb-" + std::to_string(::getpid()));
    fs::create_directories(db / "Pictures");
    cards::CardPicture picture;
    picture.model = "FEFCO 0201";
    const auto bytes = cards::CardPictureBmp(cards::RenderCardPicture(picture));
    // The file name is the one ModelPicturePath gives for this model, so the command can find the
    // picture from the model name alone.
    std::ofstream(db / "Pictures" / "FEFCO 0201_3D.bmp", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    std::string error;
    const fs::path card = db / "card.veltra";
    std::ofstream(card, std::ios::binary) << cards::TemplateFileBytes(
        "line 20 0 0 200 0\nline 20 0 100 200 100\ntext 20 10 90 0 5 0 0 K $KnivesLength$\n"
        "area 0 0 0 100 100\narea 10 100 0 200 80\n",
        (db / "card.tmp").string(), &error);
    viewtest::ViewRig r;
    // The setting holds the folder in its Windows form with a closing backslash, so the native
    // temporary path has to be converted first.
    r.frame.settings.databaseFolder = platform::io::FromNativePath(db.string()) + "\\";
    r.Layer(0);
    r.document.AddLine(1, 0, 0, 100, 0);
    r.document.AddLine(1, 0, 0, 0, 50);
    r.document.RecalcLayerExtents();
    r.document.m_strModelName = "FEFCO 0201";
    r.document.SetPlaceholderSource(&r.view);  // as the view's activation does
    const platform::testing::PrinterAnswer printer;
    cards::CardCommands commands(r.view);
    // Twice on the drawing, then on an empty layer: its drawing area stays empty.
    for (int layer : {0, 0, 3}) {
        // The second run on layer 0 shows that the first left nothing behind: template lines still
        // on the working layer would raise the count of four. Both answers are queued again for
        // each run, since a run uses them up.
        r.Layer(layer);
        r.host.AnswerFile(card.string());
        r.host.AnswerPrinter(printer);
        commands.OnProjectPrintCard();
    }
    // The folder can go only now, because each run reads the template and the picture from it; the
    // recorded jobs do not need the files.
    fs::remove_all(db);
    ASSERT_EQ(r.host.PrintJobs().size(), 3u);
    const cards::PageMap m = cards::CardMap(printer.caps, {0, 0, 200, 100});
    const cards::DeviceRect area = cards::AreaRect(m, 100, 0, 200, 80);
    for (std::size_t job = 0; job < 3; ++job) {
        SCOPED_TRACE(job);
        const auto& page = *r.host.PrintJobs()[job]->pages.at(0);
        // The measured 150 mm of knives, not the zeros of a costing never run.
        const auto texts = page.OpsOf(OpType::TextOut);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts[0].text, job < 2 ? "K 0,15m" : "K 0,00m");
        // Two template lines are on each card; the drawing adds its own two on layer 0 and none on
        // layer 3. The picture appears all the same, as the model name belongs to the document and
        // not to a layer.
        EXPECT_EQ(page.OpsOf(OpType::LineTo).size(), job < 2 ? 4u : 2u);
        // The picture fills its area.
        const auto images = page.OpsOf(OpType::DrawImage);
        ASSERT_EQ(images.size(), 1u);
        EXPECT_EQ(images[0].imageSize.cx, cards::kCardPictureWidth);
        EXPECT_EQ(images[0].imageSize.cy, cards::kCardPictureHeight);
        EXPECT_EQ(images[0].rect.left, static_cast<int>(area.left));
        EXPECT_EQ(images[0].rect.top, static_cast<int>(area.top));
        // Left edge and width are cut to whole pixels separately and then added, which can come
        // out one pixel less than cutting their sum.
        EXPECT_EQ(images[0].rect.right,
                  static_cast<int>(area.left) + static_cast<int>(area.Width()));
    }
    EXPECT_EQ(r.document.m_nCurrentLayer, 3);
    r.document.m_nCurrentLayer = cards::kWorkLayer;
    EXPECT_EQ(r.document.GetLineCount(), 0);
}

}  // namespace
