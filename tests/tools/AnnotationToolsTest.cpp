// Text, card-area and picture tools, the text dialog and the picture-parameters dialog.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/gfx/Bmp.h"
#include "platform/gfx/Image.h"
#include "tests/killpoints/KillPoints.h"
#include "tests/tools/ToolDriver.h"

namespace {

using platform::testing::DialogDriver;
using toolstest::ToolRig;

constexpr int kTextCmd = 33012, kCardAreaCmd = 33033, kPictureCmd = 33054, kFrameCmd = 33055;
constexpr int kKnifeCmd = 32820;

// A folder under /tmp, removed at the end, with its Windows form.
struct Folder : toolstest::TempFolder {
    Folder() : TempFolder("annot") {}
};

// ---------------------------------------------------------------- text dialog and tool

TEST(TextDialog, FirstShowingAndTheSizeField) {
    ToolRig r;
    tools::CTextDlg& d = r.tools->m_textDlg;
    r.host.OnceDialog(tools::CTextDlg::kTemplateId, [](DialogDriver& dd) {
        EXPECT_EQ(dd.Text(tools::CTextDlg::kSize), "5,00mm");
        EXPECT_TRUE(dd.IsChecked(tools::CTextDlg::kFontSystem));
        EXPECT_TRUE(dd.IsChecked(tools::CTextDlg::kAlignCentre));
        EXPECT_EQ(dd.Text(tools::CTextDlg::kText), "");
        EXPECT_EQ(dd.Caption(), "Enter text");
        dd.PressEscape();
    });
    r.Command(kTextCmd);
    EXPECT_EQ(d.m_height, 5.0);
    EXPECT_EQ(r.view.m_tool, tools::ToolSelect);  // Cancel selects nothing

    const struct {
        const char* typed;
        const char* shown;
        double height;
    } kCases[] = {{"12.5", "12,50mm", 12.5}, {"7 mm", "7,00mm", 7.0}, {"abc", "0,00mm", 0.0}};
    for (const auto& c : kCases) {
        std::string shown;
        r.host.OnceDialog(tools::CTextDlg::kTemplateId, [&](DialogDriver& dd) {
            dd.SetText(tools::CTextDlg::kSize, c.typed);
            dd.Focus(tools::CTextDlg::kText);
            shown = dd.Text(tools::CTextDlg::kSize);
            dd.Click(platform::ui::kOk);
        });
        r.Command(kTextCmd);
        EXPECT_EQ(shown, c.shown) << c.typed;
        EXPECT_EQ(d.m_height, c.height) << c.typed;
        EXPECT_EQ(r.view.m_tool, tools::ToolText);
    }
}

TEST(TextDialog, PlaceholdersGoInAtTheCaretAndStayAfterCancel) {
    ToolRig r;
    r.host.OnceDialog(tools::CTextDlg::kTemplateId, [](DialogDriver& dd) {
        dd.SetText(tools::CTextDlg::kText, "L=");
        dd.Click(1399);  // box length
        EXPECT_EQ(dd.Text(tools::CTextDlg::kText), "L=$Length$");
        dd.Click(1400);  // and the width right after it
        EXPECT_EQ(dd.Text(tools::CTextDlg::kText), "L=$Length$$Width$");
        dd.SetText(tools::CTextDlg::kText, "Box for client");
        dd.Dialog().SelectText(tools::CTextDlg::kText, 8, 14);  // "client"
        dd.Click(1396);
        EXPECT_EQ(dd.Text(tools::CTextDlg::kText), "Box for $CustName$");
        dd.Click(platform::ui::kCancel);
    });
    r.Command(kTextCmd);
    // The button's transfer already put the text into the dialog's members.
    EXPECT_EQ(r.tools->m_textDlg.m_text, "Box for $CustName$");
}

TEST(TextTool, PlacesTheDialogsTextOrNothingAtAll) {
    ToolRig r;
    tools::CTextDlg& d = r.tools->m_textDlg;
    r.view.m_tool = tools::ToolText;
    d.m_height = 5;
    r.Click(10, 20);
    EXPECT_EQ(r.document.GetTextCount(), 0);
    EXPECT_EQ(r.StackSize(), 0);
    EXPECT_FALSE(r.document.IsModified());

    r.Command(kKnifeCmd);
    d.m_text = "L=$Length$";
    d.m_alignment = 2;
    d.m_fontType = 1;
    r.Click(10, 20);
    ASSERT_EQ(r.document.GetTextCount(), 1);
    const doc::CNapis& t = *r.document.GetText(0);
    EXPECT_EQ(std::make_tuple(t.kind, t.x, t.y, t.angle, t.height, t.fontType, t.alignment, t.text),
              std::make_tuple(1, 10.0, 20.0, 0.0, 5.0, 1, 2, std::string("L=$Length$")));
    ASSERT_EQ(r.StackSize(), 1);
    const doc::CUndoEntry& e = *r.TopStep()->GetEntry(0);
    EXPECT_EQ(
        std::make_tuple(e.code, e.index, e.newValues.int1, e.newValues.int2, e.newValues.v[4],
                        e.newValues.v[5], e.newValues.v[6], e.newValues.int3, e.newValues.text),
        std::make_tuple(doc::kUndoTextAdded, 0, 1, 1, 10.0, 20.0, 5.0, 2,
                        std::string("L=$Length$")));
    EXPECT_TRUE(r.document.IsModified());
    EXPECT_EQ(r.view.m_toolStep, 0);
}

// ---------------------------------------------------------------- card areas

TEST(CardAreaTool, CornersAreNormalisedAndOnlyCoincidingOnesRefused) {
    const struct {
        double x1, y1, x2, y2;
        bool added;
    } kCases[] = {
        {50, 40, 10, 80, true},   // any two opposite corners
        {10, 40, 50, 40, true},   // a flat area
        {20, 20, 20, 20, false},  // one point
    };
    for (const auto& c : kCases) {
        ToolRig r;
        r.Layer(0);
        r.host.OnceDialog(tools::CAreaTypeDlg::kTemplateId,
                          [](DialogDriver& dd) { dd.Click(tools::CAreaTypeDlg::kFooter); });
        r.Command(kCardAreaCmd);
        ASSERT_EQ(r.view.m_tool, tools::ToolCardArea);
        r.Click(c.x1, c.y1);
        EXPECT_EQ(r.view.m_toolStep, 1);
        r.Click(c.x2, c.y2);
        EXPECT_EQ(r.view.m_toolStep, 0);
        ASSERT_EQ(r.StackSize(), 1);
        EXPECT_TRUE(r.document.IsModified());
        ASSERT_EQ(r.document.GetCardAreaCount(), c.added ? 1 : 0);
        EXPECT_EQ(r.TopStep()->GetEntryCount(), c.added ? 1 : 0);
        if (!c.added) continue;
        const doc::CRamka& a = *r.document.GetCardArea(0);
        EXPECT_EQ(std::make_tuple(a.kind, a.x1, a.y1, a.x2, a.y2),
                  std::make_tuple(20, std::min(c.x1, c.x2), std::min(c.y1, c.y2),
                                  std::max(c.x1, c.x2), std::max(c.y1, c.y2)));
        const doc::CUndoEntry& e = *r.TopStep()->GetEntry(0);
        EXPECT_EQ(std::make_tuple(e.code, e.newValues.int2, e.newValues.v[0], e.newValues.v[3]),
                  std::make_tuple(doc::kUndoCardAreaAdded, 20, a.x1, a.y2));
    }
}

TEST(CardAreaTool, TheCommandOnAnotherLayerStoresTheKindOnly) {
    ToolRig r;
    r.Layer(2);
    r.host.OnceDialog(tools::CAreaTypeDlg::kTemplateId,
                      [](DialogDriver& dd) { dd.Click(tools::CAreaTypeDlg::kPictureFrame); });
    r.Command(kCardAreaCmd);
    EXPECT_EQ(r.view.m_cardAreaKind, 10);
    EXPECT_EQ(r.view.m_tool, tools::ToolSelect);
}

// ---------------------------------------------------------------- pictures

struct PictureRig : ToolRig {
    Folder folder;
    PictureRig() {
        view.m_programFolder = folder.win;
        platform::gfx::Image image(600, 300);
        const auto bytes = platform::gfx::WriteBmp24(image);
        folder.Write("box.bmp", std::string(bytes.begin(), bytes.end()));
        folder.Write("notes.bmp", "not a bitmap at all");
        // 120 x 60 pixels each, made by ImageMagick.
        const char* src = std::getenv("VELTRANO_SOURCE_DIR");
        for (const char* name : {"picture.png", "picture.jpg"})
            std::filesystem::copy_file(
                std::filesystem::path(src ? src : ".") / "tests/platform/gfx/pictures" / name,
                folder.native / name);
    }
    void Dpi(const char* typed) {
        host.OnceDialog(tools::CScaleDlg::kTemplateId, [typed](DialogDriver& dd) {
            EXPECT_EQ(dd.Caption(), "Enter picture resolution");
            dd.SetText(tools::CScaleDlg::kX, typed);
            dd.Click(platform::ui::kOk);
        });
    }
};

// Every format the picture loader reads gives its natural size at 300 dpi; the chosen folder
// becomes the frame's last-used folder and is written to the folder file.
// The folder file is replaced whole: a kill at any moment of choosing a picture leaves the old
// folder or the new one in it.
TEST(PictureTools, TheFolderFileSurvivesAKillAtAnyMoment) {
    PictureRig r;
    const std::string before = "D:\\Obrazy\\\r\n", after = r.folder.win + "\r\n";
    r.host.AnswerFile(r.folder.win + "box.bmp");
    r.host.OnceDialog(tools::CScaleDlg::kTemplateId,
                      [](DialogDriver& dd) { dd.Click(platform::ui::kOk); });
    const int changes = veltrano::testing::ForEachKillPoint(
        [&] { r.folder.Write("SettingsPathExport.db", before); }, [&] { r.Command(kPictureCmd); },
        [&](int n, bool finished) {
            const std::string now = r.folder.Read("SettingsPathExport.db");
            EXPECT_TRUE(now == before || now == after) << "killed before change " << n;
            if (finished) {
                EXPECT_EQ(now, after);
            }
        });
    EXPECT_GT(changes, 0);
}

TEST(PictureTools, NaturalSizeAtTheChosenResolution) {
    const struct {
        const char* file;
        double width, height;
    } cases[] = {
        {"box.bmp", 50.8, 25.4},
        {"picture.png", 10.16, 5.08},
        {"picture.jpg", 10.16, 5.08},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        PictureRig r;
        r.host.AnswerFile(r.folder.win + c.file);
        r.host.OnceDialog(tools::CScaleDlg::kTemplateId, [](DialogDriver& dd) {
            EXPECT_EQ(dd.Text(tools::CScaleDlg::kX), "300,0000");
            dd.Click(platform::ui::kOk);
        });
        r.Command(kPictureCmd);
        ASSERT_EQ(r.view.m_tool, tools::ToolPicture);
        EXPECT_EQ(r.folder.Read("SettingsPathExport.db"), r.folder.win + "\r\n");
        EXPECT_EQ(r.frame.lastUsedFolder, r.folder.win);
        EXPECT_EQ(r.host.FileRequests().back().filter,
                  "Bitmap file (*.BMP;*.PNG;*.JPG;*.JPEG)|*.bmp;*.png;*.jpg;*.jpeg||");
        r.Click(10, 20);
        ASSERT_EQ(r.document.GetPictureCount(), 1);
        const doc::CPicture& p = *r.document.GetPicture(0);
        EXPECT_EQ(std::make_tuple(p.x, p.y, p.rotation, p.path),
                  std::make_tuple(10.0, 20.0, 0.0, r.folder.win + c.file));
        EXPECT_DOUBLE_EQ(p.width, c.width);
        EXPECT_DOUBLE_EQ(p.height, c.height);
        ASSERT_EQ(r.StackSize(), 1);
        EXPECT_EQ(r.TopStep()->GetEntry(0)->code, doc::kUndoPictureAdded);
    }
}

TEST(PictureTools, AResolutionOfZeroOrBelowKeepsThePreviousOne) {
    PictureRig r;
    for (const char* typed : {"150", "0", "-72"}) {
        r.host.AnswerFile(r.folder.win + "box.bmp");
        r.Dpi(typed);
        r.Command(kPictureCmd);
        EXPECT_EQ(r.view.m_pictureDpi, 150.0f) << typed;
    }
}

TEST(PictureTools, AFileThatIsNoBitmapIsReportedAndChangesNothing) {
    PictureRig r;
    r.Command(32814);  // rectangle tool
    r.host.AnswerFile(r.folder.win + "notes.bmp");
    r.Command(kPictureCmd);
    ASSERT_EQ(r.host.Messages().size(), 1u);
    EXPECT_EQ(r.host.Messages()[0].icon, platform::ui::Icon::Error);
    EXPECT_EQ(r.view.m_tool, tools::ToolRectangle);
    EXPECT_TRUE(r.tools->m_picturePath.empty());
}

TEST(PictureTools, AFrameFromAnyCornerAndOfWidthZero) {
    PictureRig r;
    r.host.AnswerFile(r.folder.win + "box.bmp");
    r.Command(kFrameCmd);
    ASSERT_EQ(r.view.m_tool, tools::ToolPictureInFrame);
    EXPECT_EQ(r.frame.lastUsedFolder, r.folder.win);
    r.Click(40, 30);
    r.Click(10, 10);  // upper right, then lower left
    r.Click(5, 0);
    r.Click(5, 20);  // one vertical line
    ASSERT_EQ(r.document.GetPictureCount(), 2);
    const doc::CPicture& a = *r.document.GetPicture(0);
    EXPECT_EQ(std::make_tuple(a.x, a.y, a.width, a.height),
              std::make_tuple(10.0, 10.0, 30.0, 20.0));
    const doc::CPicture& b = *r.document.GetPicture(1);
    EXPECT_EQ(std::make_tuple(b.x, b.y, b.width, b.height), std::make_tuple(5.0, 0.0, 0.0, 20.0));
    EXPECT_EQ(r.StackSize(), 2);
}

// ---------------------------------------------------------------- picture parameters

TEST(PictureParamsDialog, OnlyTheFieldsEditedDuringTheShowingCount) {
    platform::testing::ScriptedHost host;
    platform::ui::SetCurrentHost(&host);
    tools::CPictureParamsDlg d;
    d.m_xText = "";
    d.m_widthText = "50,80000000";
    d.m_rotation = 1;
    host.OnceDialog(d, [](DialogDriver& dd) {
        using P = tools::CPictureParamsDlg;
        EXPECT_EQ(dd.Text(P::kWidth), "50,80000000");
        dd.SetText(P::kX, "1");
        dd.SetText(P::kX, "");  // restored: still an edit
        dd.SetText(P::kY, "-12,5");
        dd.Focus(P::kHeight);
        EXPECT_EQ(dd.Text(P::kY), "-12,50000000");
        dd.Click(P::kRot90);  // the choice it already had
        dd.Click(platform::ui::kOk);
    });
    EXPECT_EQ(d.DoModal(), platform::ui::kOk);
    EXPECT_EQ(std::make_tuple(d.m_xChanged, d.m_yChanged, d.m_widthChanged, d.m_heightChanged,
                              d.m_rotationChanged, d.m_pathChanged),
              std::make_tuple(1, 1, 0, 0, 1, 0));
    EXPECT_EQ(d.m_y, -12.5);
    EXPECT_EQ(d.m_rotation, 1);
    // The next showing starts with every flag cleared.
    host.OnceDialog(d, [](DialogDriver& dd) { dd.Click(platform::ui::kOk); });
    d.DoModal();
    EXPECT_EQ(d.m_xChanged + d.m_yChanged + d.m_rotationChanged, 0);
    platform::ui::SetCurrentHost(nullptr);
}

}  // namespace
