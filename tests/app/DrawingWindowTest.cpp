#include <gtest/gtest.h>

#include <memory>

#include "TestSupport.h"
#include "app/Commands.h"
#include "app/MainFrm.h"
#include "app/ProgramEnvironment.h"
#include "app/Toolbars.h"
#include "app/VeltranoApp.h"
#include "app/ViewFrameAdapter.h"
#include "doc/Document.h"
#include "platform/testing/FrameDriver.h"
#include "platform/testing/ScriptedHost.h"
#include "platform/ui/ChildFrame.h"
#include "view/VeltranoView.h"

namespace veltrano {
namespace {

namespace ui = platform::ui;

// The whole program, started without a document, whose windows hold real drawings.
class DrawingWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        app = std::make_unique<CVeltranoApp>(std::vector<std::string>{"/Embedding"}, dir.Win());
        ASSERT_TRUE(app->InitInstance());
        driver = std::make_unique<platform::testing::FrameDriver>(*app->Frame());
    }
    CMainFrame& Frame() { return *app->Frame(); }
    doc::CVeltranoDoc* ActiveDrawing() {
        return dynamic_cast<doc::CVeltranoDoc*>(Frame().ActiveDocument());
    }

    platform::testing::ScriptedHost host;
    platform::testing::ScopedHost scope{host};
    apptest::TempFolder dir;
    std::unique_ptr<CVeltranoApp> app;
    std::unique_ptr<platform::testing::FrameDriver> driver;
};

TEST_F(DrawingWindowTest, NewDrawingIsBoundToTheFrameAndFollowsTheLayerSelector) {
    ASSERT_TRUE(driver->Command(cmd::FileNew.en));
    doc::CVeltranoDoc* drawing = ActiveDrawing();
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(&drawing->Environment(), app->Environment());
    EXPECT_EQ(doc::CVeltranoDoc::GetActiveDoc(), drawing);
    EXPECT_EQ(drawing->Environment().DatabaseFolder(), dir.Win() + "Database\\");

    view::CVeltranoView* v = view::CVeltranoView::GetView();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Frame(), app->FrameAdapter());
    EXPECT_EQ(v->GetDoc(), drawing);

    // Position 10 of the selector is layer 5; the view takes it and the list shows it, and a
    // tool halfway through its picks gives way to the select tool.
    v->m_tool = 120;
    v->m_toolStep = 1;
    Frame().UserSelectsToolbarCombo(kLayerComboId, 10);
    EXPECT_EQ(v->m_layer, 5);
    EXPECT_EQ(v->m_tool, view::kSelectTool);
    EXPECT_EQ(v->m_toolStep, 0);
    EXPECT_EQ(Frame().MainToolBar->Combo(kLayerComboId)->selection, 10);

    // The check bars as the view reads them; other bars are never asked.
    ui::ToolbarModel& snapping = *Frame().FindToolbar(bar::Snapping);
    snapping.Click(5);
    ViewFrameAdapter& adapter = *app->FrameAdapter();
    EXPECT_TRUE(adapter.IsButtonChecked(snapping.Button(5).id));
    EXPECT_FALSE(adapter.IsButtonChecked(snapping.Button(0).id));
    EXPECT_FALSE(adapter.IsButtonChecked(cmd::FileNew.en));

    // Settings follow the frame's at each call; the thickness is the view's to set.
    Frame().AppSettings.BackgroundColor = 0x123456;
    adapter.SetLineThickness(3);
    EXPECT_EQ(adapter.Settings().backgroundColor, 0x123456u);
    EXPECT_EQ(adapter.Settings().lineThickness, 3);
    EXPECT_EQ(adapter.GetGlyphStroke(-1, 0), nullptr);
    EXPECT_EQ(adapter.GetGlyphStroke('A', adapter.GlyphStrokeCount('A')), nullptr);
}

// Without a drawing the commands that need one are greyed, on the main toolbar too.
TEST_F(DrawingWindowTest, CommandsThatNeedADrawingAreGreyedWithoutOne) {
    // Print, Print 1:1, Forms, the two sample catalogues, the three layouts, Calculate.
    // The Polish and the English ids; the bar carries those of the start's language.
    const platform::res::CommandId kNeedADrawing[][2] = {
        {57607, 57639}, {32857, 32883}, {32847, 32877}, {32848, 32878}, {32934, 32991},
        {32779, 32786}, {32855, 32882}, {32964, 33011}, {32796, 32797}};
    // Before any drawing, and after the last one closed.
    for (int round = 0; round < 2; ++round) {
        if (round == 1) {
            ASSERT_TRUE(driver->Command(cmd::FileNew.en));
            driver->Idle();
            ASSERT_TRUE(driver->Command(ui::FileClose.pl));
        }
        driver->Idle();
        for (const auto& ids : kNeedADrawing) {
            SCOPED_TRACE(testing::Message() << "command " << ids[0]);
            EXPECT_FALSE(driver->IsEnabled(ids[0]));
            EXPECT_FALSE(driver->IsEnabled(ids[1]));
            int i = Frame().MainToolBar->CommandToIndex(ids[0]);
            if (i < 0) i = Frame().MainToolBar->CommandToIndex(ids[1]);
            ASSERT_GE(i, 0);
            EXPECT_FALSE(Frame().MainToolBar->Button(i).enabled);
        }
    }
}

TEST_F(DrawingWindowTest, ALineSurvivesSaveCloseAndOpenThroughTheDocumentManager) {
    ASSERT_TRUE(driver->Command(cmd::FileNew.en));
    ASSERT_NE(ActiveDrawing(), nullptr);
    ASSERT_EQ(ActiveDrawing()->AddLine(doc::kind::Knife, 10.0, 20.0, 110.5, -40.25), 1);
    const std::string path = dir.Win() + "line.veltra";
    host.AnswerFile(path);
    ASSERT_TRUE(driver->Command(ui::FileSaveAs.pl));
    ASSERT_TRUE(driver->Command(ui::FileClose.pl));
    ASSERT_TRUE(Frame().Children().empty());

    ASSERT_NE(app->Docs().OpenDocumentFile(path), nullptr);
    doc::CVeltranoDoc* opened = ActiveDrawing();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->Title(), "line.veltra");
    const auto& lines = opened->Layer(0)->m_aLines;
    ASSERT_EQ(lines.GetSize(), 1);
    const doc::CLinia& line = *lines.GetAt(0);
    EXPECT_EQ(line.kind, doc::kind::Knife);
    EXPECT_DOUBLE_EQ(line.x1, 10.0);
    EXPECT_DOUBLE_EQ(line.y1, 20.0);
    EXPECT_DOUBLE_EQ(line.x2, 110.5);
    EXPECT_DOUBLE_EQ(line.y2, -40.25);
    EXPECT_NE(dynamic_cast<view::CVeltranoView*>(view::CVeltranoView::GetView()), nullptr);
}

// A file the reader refuses opens no window and leaves the program as it was.
TEST_F(DrawingWindowTest, ADamagedFileOpensNoWindow) {
    dir.Write("bad.veltra", "not a drawing");
    EXPECT_EQ(app->Docs().OpenDocumentFile(dir.Win() + "bad.veltra"), nullptr);
    EXPECT_TRUE(Frame().Children().empty());
}

}  // namespace
}  // namespace veltrano
