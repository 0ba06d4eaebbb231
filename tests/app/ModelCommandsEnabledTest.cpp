#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "app/Commands.h"
#include "app/MainFrm.h"
#include "app/Menus.h"
#include "app/Toolbars.h"
#include "app/VeltranoApp.h"
#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/standard/ModelCommands.h"
#include "platform/testing/FrameDriver.h"
#include "platform/testing/ScriptedHost.h"
#include "platform/ui/Dialog.h"

namespace veltrano {
namespace {

namespace ui = platform::ui;
using platform::testing::FrameDriver;

namespace modelcmd = models::standard::modelcmd;

// A model command of the menus and toolbars, with its ids, its accelerator and its toolbar.
struct CommandCase {
    const char* name;
    platform::res::CommandId pl, en;
    std::uint32_t key;
    bool ctrl, alt;
    int toolbar;
};

const CommandCase kCases[] = {
    {"FEFCO", modelcmd::Fefco.pl, modelcmd::Fefco.en, 'F', false, true, bar::Main},
    {"ECMA", modelcmd::Ecma.pl, modelcmd::Ecma.en, 'E', false, true, bar::Main},
    {"Forms", modelcmd::SheetForms.pl, modelcmd::SheetForms.en, 'G', false, true, bar::Main},
    {"Corrugated board samples", modelcmd::CorrugatedSamples.pl, modelcmd::CorrugatedSamples.en,
     'J', false, true, bar::Main},
    {"Folding carton samples", modelcmd::FoldingSamples.pl, modelcmd::FoldingSamples.en, 'K', false,
     true, bar::Main},
    {"Boxmaker FEFCO", modelcmd::BoxmakerFefco.pl, modelcmd::BoxmakerFefco.en, 'F', true, true,
     bar::Boxmaker},
    {"Boxmaker export", modelcmd::BoxmakerExport.pl, modelcmd::BoxmakerExport.en, 'E', true, true,
     bar::Boxmaker},
};

// What a command that acts on the model would change: the model's data, the drawing and the
// modified flag.
struct Snapshot {
    std::string name, flute;
    float thickness = 0;
    double L = 0, W = 0, H = 0;
    std::vector<int> lines;
    bool modified = false;

    explicit Snapshot(doc::CVeltranoDoc& d) {
        doc::ModelParams p(d);
        name = p.ModelName;
        flute = p.Flute;
        thickness = p.Thickness;
        L = p.L, W = p.W, H = p.H;
        for (int layer = 0; layer <= 10; ++layer)
            lines.push_back(d.Layer(layer) ? d.Layer(layer)->m_aLines.GetSize() : -1);
        modified = d.IsModified();
    }
    bool operator==(const Snapshot&) const = default;
};

class ModelCommandsEnabledTest : public ::testing::Test {
  protected:
    // Starts in the language with a drawing open that holds a model and one line.
    doc::CVeltranoDoc& Start(bool polish) {
        host.SystemFake().polish = polish;
        // A dialog that did open would be confirmed: the worst a state query could set off.
        host.SetDefaultDialogResult(ui::kOk);
        // No settings file from an earlier start: the system's language decides.
        std::remove(dir.NativeFile("SettingsV5.db").c_str());
        app = std::make_unique<CVeltranoApp>(std::vector<std::string>{"/Embedding"}, dir.Win());
        EXPECT_TRUE(app->InitInstance());
        driver = std::make_unique<FrameDriver>(*app->Frame());
        EXPECT_TRUE(driver->Command(cmd::FileNew.For(polish ? 1 : 0)));
        auto* d = dynamic_cast<doc::CVeltranoDoc*>(driver->ActiveDocument());
        EXPECT_NE(d, nullptr);
        doc::ModelParams p(*d);
        p.ModelName = "FEFCO 0201";
        p.Flute = "B";
        p.Thickness = 3.0f;
        p.L = 300, p.W = 200, p.H = 150;
        d->AddLine(1, 0, 0, 100, 0);
        d->SetModifiedFlag(false);
        driver->Idle();
        return *d;
    }

    platform::testing::ScriptedHost host;
    platform::testing::ScopedHost scope{host};
    apptest::TempFolder dir;
    std::unique_ptr<CVeltranoApp> app;
    std::unique_ptr<FrameDriver> driver;
};

// With a drawing open, every model command is enabled in both languages under both its ids,
// its key is in the accelerators and its toolbar button carries the language's id, enabled.
// Asking for the states opens no dialog and leaves the drawing and its model as they were.
TEST_F(ModelCommandsEnabledTest, EnabledUnderBothIdsWithTheirKeysAndButtons) {
    for (bool polish : {false, true}) {
        SCOPED_TRACE(polish ? "Polish" : "English");
        doc::CVeltranoDoc& d = Start(polish);
        const Snapshot before(d);
        for (const CommandCase& c : kCases) {
            SCOPED_TRACE(c.name);
            const platform::res::CommandId own = polish ? c.pl : c.en;
            // Both ids route to the same handler, whatever the menu's language.
            for (platform::res::CommandId id : {c.pl, c.en})
                EXPECT_TRUE(driver->IsEnabled(id)) << id;
            bool keyed = false;
            for (const platform::res::Accelerator& a : FrameAccelerators(polish ? 1 : 0).entries)
                keyed = keyed || (a.key == c.key && a.ctrl == c.ctrl && !a.shift &&
                                  a.alt == c.alt && (a.command == c.pl || a.command == c.en));
            EXPECT_TRUE(keyed) << "no key";
            ui::ToolbarModel* bar = driver->Toolbar(c.toolbar);
            ASSERT_NE(bar, nullptr);
            const int index = bar->CommandToIndex(own);
            ASSERT_GE(index, 0) << "no button " << own;
            EXPECT_TRUE(bar->Button(index).enabled);
        }
        EXPECT_TRUE(host.ShownDialogs().empty());
        EXPECT_TRUE(Snapshot(d) == before);
        app.reset();
    }
}

}  // namespace
}  // namespace veltrano
