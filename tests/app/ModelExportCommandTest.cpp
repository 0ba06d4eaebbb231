// File > Export > 3-D model through the drawing's menu on the scripted host: the file the dialog
// chose, written at the slider's fold (100 % and the net's defaults until the 3-D window was
// opened), the folder remembered; a layer that does not fold writes nothing and says why.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ProgramTest.h"
#include "app/Commands.h"
#include "app/DocumentMenus.h"
#include "export/ExportCommand.h"
#include "export/ModelExport.h"
#include "fold/Settings.h"

namespace veltrano {
namespace {

namespace res = platform::res;
using platform::testing::DialogDriver;

res::CommandId Find(const std::vector<res::MenuItem>& items, std::vector<std::string> path) {
    for (const res::MenuItem& item : items) {
        if (item.text != path.front()) continue;
        if (path.size() == 1) return item.kind == res::MenuItem::Kind::Command ? item.id : 0;
        path.erase(path.begin());
        return Find(item.children, path);
    }
    return 0;
}

class ModelExportCommandTest : public apptest::ProgramTest {
  protected:
    // A new drawing in the language; the id of its File > Export > 3-D model.
    res::CommandId Start(int language) {
        StartProgram(language == 1);
        EXPECT_TRUE(driver->Command(cmd::FileNew.For(language)));
        driver->Idle();
        const std::vector<std::string> path =
            language == 0 ? std::vector<std::string>{"&File", "&Export", "&3-D model..."}
                          : std::vector<std::string>{"&Plik", "&Eksportuj", "Model &3D..."};
        const res::CommandId id = Find(DocumentMenu(language).popups, path);
        EXPECT_EQ(id, cmd::FileExportModel.For(language));
        return id;
    }
    std::string Expected(exporting::ModelFormat format, doc::CVeltranoDoc& d,
                         const exporting::ModelFold& at, int language) {
        const exporting::ModelOutput out =
            exporting::RunModelWriter(format, d, 0, at, exporting::ModelTextsFor(language),
                                      exporting::DefaultExportName(d.Title()));
        EXPECT_EQ(out.error, "");
        return out.bytes;
    }
};

TEST_F(ModelExportCommandTest, WritesTheChosenFileAtTheSlidersFold) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language == 0 ? "English" : "Polish");
        const res::CommandId id = Start(language);
        doc::CVeltranoDoc* d = ActiveDrawing();
        ASSERT_NE(d, nullptr);
        ASSERT_NO_FATAL_FAILURE(DrawFefco0201(language));
        const std::size_t told = host.Messages().size();

        host.AnswerFile(dir.Win() + "box.glb");
        ASSERT_TRUE(driver->Command(id));
        const std::string folded = dir.Read("box.glb");
        EXPECT_EQ(folded.compare(0, 4, "glTF"), 0);
        EXPECT_EQ(folded, Expected(exporting::ModelFormat::Glb, *d, {}, language));
        EXPECT_EQ(host.FileRequests().back().defaultExt, "glb");
        EXPECT_EQ(Frame().ExportFolder, dir.Win());
        EXPECT_EQ(dir.Read("SettingsPathExport.db").rfind(dir.Win(), 0), 0u);

        // The 3-D window's slider half way and a base of its own.
        fold::KeepSettings(*d) = {.layer = 0,
                                  .fraction = 0.5,
                                  .base = 1,
                                  .angles = {},
                                  .dieStamp = fold::DieStamp(*d, 0),
                                  .creaseAngles = {}};
        host.AnswerFile(dir.Win() + "box.stl");
        ASSERT_TRUE(driver->Command(id));
        const std::string half = dir.Read("box.stl");
        EXPECT_EQ(
            half,
            Expected(exporting::ModelFormat::Stl, *d,
                     {.fraction = 0.5, .base = 1, .angles = {}, .creaseAngles = {}, .layer = 0},
                     language));
        EXPECT_NE(half, Expected(exporting::ModelFormat::Stl, *d, {}, language));
        fold::Forget(*d);
        EXPECT_EQ(host.Messages().size(), told) << host.LastMessageText();
        app.reset();
    }
}

// A layer without knives, and a file type no model has: no file, the old one kept, the reason
// told in the user's language.
TEST_F(ModelExportCommandTest, WritesNothingAndSaysWhy) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language == 0 ? "English" : "Polish");
        const res::CommandId id = Start(language);
        const exporting::ModelTexts& t = exporting::ModelTextsFor(language);
        dir.Write("kept.glb", "old");
        host.AnswerFile(dir.Win() + "kept.glb");
        ASSERT_TRUE(driver->Command(id));
        EXPECT_EQ(host.LastMessageText(), t.noDie);
        EXPECT_EQ(dir.Read("kept.glb"), "old");

        ASSERT_NO_FATAL_FAILURE(DrawFefco0201(language));
        host.AnswerFile(dir.Win() + "box.obj");
        ASSERT_TRUE(driver->Command(id));
        EXPECT_EQ(host.LastMessageText(), t.unknownType);
        EXPECT_FALSE(dir.Exists("box.obj"));
        app.reset();
    }
}

}  // namespace
}  // namespace veltrano
