// The pallet card on a recording printer: the four primitives, the placement of the card on the
// page (one scale for both pages), the page-2 rule, the logo's fit, the footer's line tops,
// and the print command's paths (no template, a cancelled print dialog).
#include <gtest/gtest.h>

#include <filesystem>

#include "doc/Document.h"
#include "doc/FileSerialize.h"
#include "pallet/ArrangeBoxesDlg.h"
#include "pallet/CardPrint.h"
#include "pallet/CorvestinoDlg.h"
#include "platform/gfx/Bmp.h"
#include "platform/gfx/RecordingCanvas.h"
#include "platform/io/Archive.h"
#include "platform/io/File.h"
#include "platform/testing/ScriptedHost.h"
#include "tests/doc/FakeEnv.h"
#include "tests/pallet/PalletTestSupport.h"

using namespace corvesta;
using platform::gfx::OpType;
using platform::gfx::RecordedOp;
using platform::gfx::RecordingCanvas;
using platform::testing::DialogDriver;
using platform::testing::PrinterAnswer;
using platform::testing::ScopedHost;
using platform::testing::ScriptedHost;
namespace align = platform::gfx::align;

namespace {

TEST(CardPrimitives, LinesTruncateAndConstructionLinesDrawNothing) {
    RecordingCanvas rc(platform::ISize{100, 100});
    DrawCardLine(rc, 2, 10.9, -0.9, -1.5, 5.0);
    const auto lines = rc.OpsOf(OpType::LineTo);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].from, (platform::IPoint{10, 0}));
    EXPECT_EQ(lines[0].points[0], (platform::IPoint{-1, 5}));
    EXPECT_EQ(lines[0].pen.width, 5);
    EXPECT_EQ(lines[0].pen.color, 0x0000FFu);
    EXPECT_EQ(rc.OpsOf(OpType::SelectPen).size(), 2u);  // its pen, then the one before
    rc.Clear();
    DrawCardLine(rc, 2000, 1, 1, 50, 50);
    EXPECT_TRUE(rc.DrawOps().empty());
    EXPECT_TRUE(rc.OpsOf(OpType::MoveTo).empty());
    EXPECT_EQ(rc.CurrentPosition(), (platform::IPoint{-1, 5}));
}

TEST(CardPrimitives, ArcsSweepCounterClockwiseAddingAFullTurnOnce) {
    struct Row {
        double start, end, sweep;
    };
    for (const Row r : {Row{0, 360, 360}, Row{90, 90, 0}, Row{270, 90, 180}, Row{10, 800, 790},
                        Row{800, 10, -430}}) {
        RecordingCanvas rc(platform::ISize{400, 400});
        DrawCardArc(rc, 2000, 100.7, 100.2, 50.9, r.start, r.end);
        const auto arcs = rc.OpsOf(OpType::AngleArc);
        ASSERT_EQ(arcs.size(), 1u);
        EXPECT_EQ(arcs[0].points[0], (platform::IPoint{100, 100}));
        EXPECT_EQ(arcs[0].radius, 50);
        EXPECT_DOUBLE_EQ(arcs[0].startDeg, r.start);
        EXPECT_DOUBLE_EQ(arcs[0].sweepDeg, r.sweep) << r.start << " " << r.end;
    }
    RecordingCanvas rc(platform::ISize{400, 400});
    DrawCardArc(rc, 20, 100, 100, 50, 0, 360);
    EXPECT_EQ(rc.OpsOf(OpType::MoveTo).at(0).points[0], (platform::IPoint{150, 100}));
    DrawCardArc(rc, 20, 100, 100, 0.6, 0, 90);
    EXPECT_EQ(rc.OpsOf(OpType::AngleArc).at(1).radius, 0);
}

TEST(CardPrimitives, TextsMakeTheirFontAndLeaveItForTheNext) {
    RecordingCanvas rc(platform::ISize{400, 400});
    DrawCardText(rc, 20, 100.9, -1.7, 45.56, 100, 0, 9, "Łódź");
    const RecordedOp t = rc.OpsOf(OpType::TextOut).at(0);
    EXPECT_EQ(t.points[0], (platform::IPoint{100, -1}));
    EXPECT_EQ(t.font.height, 156);
    EXPECT_EQ(t.font.escapement, 455);
    EXPECT_EQ(t.font.orientation, 1);
    EXPECT_EQ(t.font.pitchAndFamily, 34);
    EXPECT_EQ(t.font.face, "Arial CE");
    EXPECT_EQ(t.textAlign, align::Baseline | align::Center);
    EXPECT_EQ(t.bkMode, platform::gfx::BkMode::Transparent);
    EXPECT_EQ(t.text, "Łódź");
    // Another font type draws in that font; flags ending in 3 keep the alignment.
    DrawCardText(rc, 2, 10, 10, -45.56, 5, 1, 7, "x");
    const RecordedOp u = rc.OpsOf(OpType::TextOut).at(1);
    EXPECT_EQ(u.font.height, 156);
    EXPECT_EQ(u.textAlign, align::Baseline | align::Center);
    EXPECT_EQ(u.textColor, 0x0000FFu);
    DrawCardText(rc, 2, 10, 10, -45.56, 100, 0, 4, "y");
    EXPECT_EQ(rc.OpsOf(OpType::TextOut).at(2).font.escapement, -455);
    EXPECT_EQ(rc.OpsOf(OpType::TextOut).at(2).textAlign, align::Baseline | align::Left);
}

TEST(CardPrimitives, FacesAreLightenedAndTruncated) {
    struct Row {
        ColorRef fill, brush;
    };
    for (const Row r :
         {Row{0x000000, 0x000000}, Row{0xFFFFFF, 0xFFFFFF}, Row{0xA0B0C0, 0xC0D3E6},
          Row{0xD4D5D6, 0xFEFFFF}, Row{0x9CB4C0, 0xBBD8E6}, Row{0x808080, 0x999999},
          Row{0xC0C0C0, 0xE6E6E6}, Row{0xD0F0FF, 0xF9FFFF}, Row{0x02FF8040, 0xFF994C}})
        EXPECT_EQ(LightenedFill(r.fill), r.brush) << std::hex << r.fill;
    RecordingCanvas rc(platform::ISize{100, 100});
    const platform::gfx::Pen before = rc.SelectPen({});
    DrawCardFace(rc, 0xA0B0C0, 0xA0B0C0, 10.9, -2.9, 20, 0, 20, 20, 10, 20);
    const RecordedOp f = rc.OpsOf(OpType::Polygon).at(0);
    EXPECT_EQ(f.points[0], (platform::IPoint{10, -2}));
    EXPECT_EQ(f.brush.color, 0xC0D3E6u);
    EXPECT_EQ(f.pen, (platform::gfx::Pen{platform::gfx::PenStyle::Solid, 5, 0xA0B0C0}));
    EXPECT_EQ(rc.SelectPen({}), before);
}

TEST(CardPlacementTest, TheCardFillsTheUsableRectangleCentred) {
    // 100 x 50 mm on HORZSIZE 201 and VERTSIZE 281: twice its size, width-bound.
    PalletSettings::Extents e;
    e.minX = 0, e.minY = 0, e.maxX = 100, e.maxY = 50;
    for (const int dpiY : {600, 300}) {
        const platform::gfx::DeviceCaps caps{600, dpiY, 201, 281, 4748, 6637};
        const CardPlacement p = PlaceCard(caps, e);
        const double px = 600 / 25.4, py = dpiY / 25.4;
        EXPECT_DOUBLE_EQ(p.scale, 2.0);
        EXPECT_NEAR(p.X(0), 0.0, 1e-9);
        EXPECT_NEAR(p.X(100), 200 * px, 1e-9);
        EXPECT_NEAR(p.X(50), 100 * px, 1e-9);
        EXPECT_NEAR(p.Y(25), 140 * py, 1e-9);
        EXPECT_NEAR(p.Y(50), 90 * py, 1e-9);  // the card's top prints above its centre
        EXPECT_NEAR(p.Y(0), 190 * py, 1e-9);
    }
}

TEST(CardFooter, LinesAreCentredOnTheAreaFiveMillimetresApart) {
    pallettest::TempFolder tmp;
    SettingsEnvironment env;
    env.programFolder = tmp.Win();
    PalletSettings s(env);
    s.AddCardLine(20, 0, 0, 100, 50);
    s.AddCardArea(20, 40, 5, 100, 45);  // 60 x 40 mm, its centre at 70, 25
    const platform::gfx::DeviceCaps caps{600, 600, 101, 51, 2386, 1205};
    const CardPlacement place = PlaceCard(caps, s.CardExtents);
    const double p = 600 / 25.4;
    ASSERT_DOUBLE_EQ(place.scale, 1.0);
    struct Row {
        const char* footer;
        std::vector<std::string> lines;
        std::vector<double> topsMm;  // from the area's centre, down the page
    };
    for (const Row& r : {Row{" \r\nPackService\r\nul. Polna 1\r\n00-001 Łódź  ",
                             {"PackService", "ul. Polna 1", "00-001 Łódź"},
                             {-7.5, -2.5, 2.5}},
                         Row{"  one line  ", {"one line"}, {-2.5}}}) {
        RecordingCanvas rc(platform::ISize{caps.horzRes, caps.vertRes});
        CardPageInputs in;
        in.footerText = r.footer;
        in.footerFont = CardFont(caps);
        PrintCardPage(rc, s, place, in);
        const auto texts = rc.OpsOf(OpType::TextOut);
        ASSERT_EQ(texts.size(), r.lines.size());
        for (std::size_t k = 0; k < texts.size(); ++k) {
            EXPECT_EQ(texts[k].text, r.lines[k]);
            EXPECT_EQ(texts[k].points[0].x, static_cast<int>(70 * p));
            EXPECT_EQ(texts[k].points[0].y, static_cast<int>(25 * p + r.topsMm[k] * p));
            EXPECT_EQ(texts[k].textAlign, align::Center | align::Top);
            EXPECT_EQ(texts[k].textColor, 0xFF0000u);
            EXPECT_EQ(texts[k].font.height, static_cast<int>(p * 4.0));
        }
    }
}

// The print command of the main dialog with a template of its own in the database folder.
class CardCommand : public ::testing::Test {
  protected:
    ScriptedHost host;
    ScopedHost scope{host};
    pallettest::TempFolder tmp;
    std::unique_ptr<CCorvestinoDlg> main;
    // A 100 x 50 mm card on a page of 100 x 50 usable mm: scale 1.
    const platform::gfx::DeviceCaps caps{600, 600, 101, 51, 2386, 1205};
    const double p = 600 / 25.4;

    void SetUp() override {
        SettingsEnvironment env;
        env.programFolder = tmp.Win();
        env.showMessage = [](const std::string&, bool) {};
        main = std::make_unique<CCorvestinoDlg>(env);
        main->m_strCustomer = "Kowalski";
    }
    void WriteTemplate() {
        doctest::FakeEnv env;
        doc::CVeltranoDoc d(env);
        d.OnNewDocument();
        d.m_nCurrentLayer = 0;
        d.AddLine(20, 0, 0, 100, 0);
        d.AddLine(20, 100, 0, 100, 40);
        d.AddLine(2000, 0, 40, 0, 50);  // not printed, but the card reaches 50 mm up
        d.AddText(20, 10, 45, 0, 5, 0, 0, "$CustName$");
        d.AddText(20, 300, 45, 0, 5, 0, 0, "far away");  // texts widen nothing
        d.AddCardArea(0, 10, 10, 50, 40);
        d.AddCardArea(20, 40, 5, 100, 45);
        d.AddCardArea(10, 0, 0, 5, 5);
        d.m_nCurrentLayer = 1;
        d.AddLine(20, 60, 10, 90, 10);
        d.AddText(20, 60, 20, 0, 5, 0, 0, "$BoxType$");
        d.m_nCurrentLayer = 0;
        const std::string folder = tmp.Native("Database/ProjCards/Corvesta");
        std::filesystem::create_directories(folder);
        platform::io::File f;
        f.OpenOrThrow(tmp.Win() + "Database\\ProjCards\\Corvesta\\PalletCard_01_EN.veltra",
                      platform::io::File::OpenWrite | platform::io::File::OpenCreate);
        platform::io::Archive ar(f, platform::io::Archive::Mode::Store);
        doc::SaveDocument(d, ar);
        ar.Close();
    }
    void Run(const std::function<void(DialogDriver&)>& script) {
        host.OnceDialog(maindlg::kTemplateId, script);
        main->DoModal();
    }
    const RecordingCanvas& Page(std::size_t job, std::size_t page) const {
        return *host.PrintJobs().at(job)->pages.at(page);
    }
};

TEST_F(CardCommand, PagesShareOneScaleAndThePackPageNeedsAnArrangedPack) {
    WriteTemplate();
    platform::gfx::SaveBmpNative(platform::gfx::Image(400, 100, 24),
                                 tmp.Native("Database/logo.bmp"));
    host.SetDefaultPrinter(PrinterAnswer{true, caps, 1});
    host.OnDialog(packdlg::kTemplateId, [](DialogDriver& d) {
        d.SetText(packdlg::kBoxLength, "200");
        d.SetText(packdlg::kBoxWidth, "150");
        d.SetText(packdlg::kBoxHeight, "100");
        d.SetText(packdlg::kLayerCount, "2");
        d.Click(packdlg::kOk);
    });
    Run([&](DialogDriver& d) {
        d.SetText(maindlg::kBoxLength, "400");
        d.SetText(maindlg::kBoxWidth, "300");
        d.SetText(maindlg::kBoxHeight, "200");
        d.Click(maindlg::kPrintSummary);
        d.Click(maindlg::kPackingMode);
        d.Click(maindlg::kPrintSummary);  // packing on, but no pack arranged yet
        d.Click(maindlg::kArrangeInPack);
        d.Click(maindlg::kPrintSummary);
        d.PressEscape();
    });
    ASSERT_EQ(host.PrintJobs().size(), 3u);
    EXPECT_EQ(host.PrintJobs()[0]->documentName, "Pallet arranging - summary");
    EXPECT_EQ(host.PrintJobs()[0]->pages.size(), 1u);
    EXPECT_EQ(host.PrintJobs()[1]->pages.size(), 1u);
    ASSERT_EQ(host.PrintJobs()[2]->pages.size(), 2u);

    const RecordingCanvas& first = Page(0, 0);
    // Two lines and no construction line; the card's 50 mm fill the page's height.
    const auto lines = first.OpsOf(OpType::LineTo);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].from, (platform::IPoint{0, static_cast<int>(50 * p)}));
    EXPECT_EQ(lines[0].points[0],
              (platform::IPoint{static_cast<int>(100 * p), static_cast<int>(50 * p)}));
    const auto texts = first.OpsOf(OpType::TextOut);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Kowalski");
    EXPECT_EQ(texts[0].points[0],
              (platform::IPoint{static_cast<int>(10 * p), static_cast<int>(5 * p)}));
    // The 400 x 100 logo in the 60 x 40 mm area: 60 x 15 mm, centred on 70, 25.
    const auto logos = first.OpsOf(OpType::DrawImage);
    ASSERT_EQ(logos.size(), 1u);
    EXPECT_EQ(logos[0].rect.left, static_cast<int>(40 * p));
    EXPECT_EQ(logos[0].rect.top, static_cast<int>(17.5 * p));
    EXPECT_EQ(logos[0].rect.right - logos[0].rect.left, static_cast<int>(60 * p));
    EXPECT_EQ(logos[0].rect.bottom - logos[0].rect.top, static_cast<int>(15 * p));
    // The load drawn into the drawing area, inside it.
    const auto faces = first.OpsOf(OpType::Polygon);
    ASSERT_FALSE(faces.empty());
    for (const RecordedOp& f : faces)
        for (const platform::IPoint& q : f.points) {
            EXPECT_GE(q.x, static_cast<int>(10 * p) - 1);
            EXPECT_LE(q.x, static_cast<int>(50 * p) + 1);
        }

    // Page 2 keeps page 1's placement although its records cover only part of the card.
    // Every face of the picture is printed.
    EXPECT_EQ(Page(2, 0).OpsOf(OpType::Polygon).size(), main->Drawing().faces.size());
    const RecordingCanvas& second = Page(2, 1);
    const auto packLine = second.OpsOf(OpType::LineTo);
    ASSERT_EQ(packLine.size(), 1u);
    EXPECT_EQ(packLine[0].from,
              (platform::IPoint{static_cast<int>(60 * p), static_cast<int>(40 * p)}));
    EXPECT_EQ(second.OpsOf(OpType::TextOut).at(0).text, "FEFCO 0201");
    EXPECT_TRUE(second.OpsOf(OpType::Polygon).empty());  // the pack page has no drawing area

    const std::string log = pallettest::ReadBytes(tmp.Native("Log3.txt"));
    std::string ascii;
    for (std::size_t i = 0; i < log.size(); i += 2) ascii += log[i];
    EXPECT_NE(ascii.find("12.Text before:$CustName$\r\n13.Text after transform:Kowalski"),
              std::string::npos);
    EXPECT_NE(ascii.find("14.2nd page - Text before:$BoxType$"), std::string::npos);
}

TEST_F(CardCommand, ACancelledPrintLeavesNothingForTheNext) {
    WriteTemplate();
    host.AnswerPrinter(PrinterAnswer{false, caps, 1});
    host.AnswerPrinter(PrinterAnswer{true, caps, 1});
    host.AnswerPrinter(PrinterAnswer{true, caps, -1});  // StartDoc fails: no page
    Run([&](DialogDriver& d) {
        for (int i = 0; i < 3; ++i) d.Click(maindlg::kPrintSummary);
        d.PressEscape();
    });
    ASSERT_EQ(host.PrintJobs().size(), 2u);
    EXPECT_EQ(Page(0, 0).OpsOf(OpType::LineTo).size(), 2u);  // nothing doubled
    EXPECT_TRUE(host.PrintJobs()[1]->pages.empty());
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(CardCommand, AMissingOrDamagedTemplateIsReportedBeforeThePrintDialog) {
    host.SetDefaultPrinter(PrinterAnswer{true, caps, 1});
    Run([&](DialogDriver& d) {
        d.Click(maindlg::kPrintSummary);
        WriteTemplate();
        const std::string bytes = pallettest::ReadBytes(
            tmp.Native("Database/ProjCards/Corvesta/PalletCard_01_EN.veltra"));
        pallettest::WriteBytes(tmp.Native("Database/ProjCards/Corvesta/PalletCard_01_EN.veltra"),
                               bytes.substr(0, bytes.size() / 2));
        d.Click(maindlg::kPrintSummary);
        d.PressEscape();
    });
    EXPECT_TRUE(host.PrintJobs().empty());
    ASSERT_EQ(host.Messages().size(), 2u);
    EXPECT_EQ(host.Messages()[0].text, "Unable to open a card");
    EXPECT_EQ(host.Messages()[0].caption.text, "Incorrect file or no file");
    EXPECT_EQ(host.Messages()[0].icon, platform::ui::Icon::Warning);
}

}  // namespace

// The strength of the stack prints on a page of its own after the card's, once its window took
// the inputs, and its inputs are kept in the program folder for the next start.
TEST_F(CardCommand, TheStacksCheckPrintsOnAPageOfItsOwnOnceItsWindowTookTheInputs) {
    WriteTemplate();
    host.SetDefaultPrinter(PrinterAnswer{true, caps, 1});
    host.OnDialog(stackdlg::kTemplateId, [](DialogDriver& d) {
        d.SetText(stackdlg::Field(stackdlg::kBoxMassRow), "8");
        d.Focus(stackdlg::kOk);
        d.Click(stackdlg::kOk);
    });
    Run([&](DialogDriver& d) {
        d.SetText(maindlg::kBoxLength, "400");
        d.SetText(maindlg::kBoxWidth, "300");
        d.SetText(maindlg::kBoxHeight, "200");
        d.Click(maindlg::kPrintSummary);  // before: the card alone
        d.Click(maindlg::kStacking);
        d.Click(maindlg::kPrintSummary);
        host.AnswerMessage(platform::ui::kNo);  // not saved
        d.PressEscape();
    });
    ASSERT_EQ(host.PrintJobs().size(), 2u);
    EXPECT_EQ(host.PrintJobs()[0]->pages.size(), 1u);
    ASSERT_EQ(host.PrintJobs()[1]->pages.size(), 2u);
    std::string printed;
    for (const auto& op : Page(1, 1).OpsOf(OpType::TextOut)) printed += op.text + "\n";
    EXPECT_NE(printed.find("Strength of the stack - Kowalski"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Safety factor:"), std::string::npos) << printed;
    EXPECT_NE(printed.find("compression test"), std::string::npos) << printed;
    const StackingSettings kept = ReadStackingSettingsFile(tmp.Win());
    EXPECT_TRUE(kept.enabled);
    EXPECT_DOUBLE_EQ(kept.boxMassKg, 8.0);
}
