// The whole program on a scripted host, its folder a temporary one.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "app/MainFrm.h"
#include "app/VeltranoApp.h"
#include "doc/Document.h"
#include "models/standard/FefcoDlg.h"
#include "models/standard/ModelCommands.h"
#include "platform/gfx/RecordingCanvas.h"
#include "platform/testing/FrameDriver.h"
#include "platform/testing/ScriptedHost.h"
#include "view/VeltranoView.h"

namespace apptest {

class ProgramTest : public ::testing::Test {
  protected:
    // Starts in the language of the system (no settings file yet), with no document.
    void StartProgram(bool polish) {
        host.SystemFake().polish = polish;
        app.reset();
        std::remove(dir.NativeFile("SettingsV5.db").c_str());
        app = std::make_unique<veltrano::CVeltranoApp>(std::vector<std::string>{"/Embedding"},
                                                       dir.Win());
        ASSERT_TRUE(app->InitInstance());
        driver = std::make_unique<platform::testing::FrameDriver>(*app->Frame());
    }
    veltrano::CMainFrame& Frame() { return *app->Frame(); }
    // The program with the settings its folder holds, and no document.
    void StartWithFolderSettings() {
        app = std::make_unique<veltrano::CVeltranoApp>(std::vector<std::string>{"/Embedding"},
                                                       dir.Win());
        ASSERT_TRUE(app->InitInstance());
        driver = std::make_unique<platform::testing::FrameDriver>(*app->Frame());
    }
    doc::CVeltranoDoc* ActiveDrawing() {
        return dynamic_cast<doc::CVeltranoDoc*>(app->Frame()->ActiveDocument());
    }
    // The first paint of the active drawing's view.
    void Paint() {
        view::CVeltranoView* v = view::CVeltranoView::GetView();
        ASSERT_NE(v, nullptr);
        platform::gfx::RecordingCanvas canvas;
        v->OnDraw(canvas);
    }

    // FEFCO 0201 at 300 x 200 x 150 on C flute into the active drawing, through its dialog as a
    // designer draws it.
    void DrawFefco0201(int language, const char* flute = "C") {
        namespace fd = models::standard::fefcodlg;
        using platform::testing::DialogDriver;
        auto type = [](DialogDriver& d, int id, const std::string& text) {
            d.Focus(id);
            d.SetText(id, text);
            d.Focus(fd::kThickness);
        };
        bool taken = false;
        host.OnceDialog(fd::kTemplateId, [&](DialogDriver& d) {
            const std::vector<std::string> styles = d.Items(fd::kModel);
            const auto style = std::find(styles.begin(), styles.end(), "0201");
            ASSERT_NE(style, styles.end());
            d.Select(fd::kModel, static_cast<int>(style - styles.begin()));
            const std::vector<std::string> flutes = d.Items(fd::kFlute);
            d.Select(fd::kFlute, static_cast<int>(std::find(flutes.begin(), flutes.end(), flute) -
                                                  flutes.begin()));
            type(d, fd::kL, "300");
            type(d, fd::kW, "200");
            type(d, fd::kH, "150");
            d.Click(platform::ui::kOk);
            taken = d.IsEnded();
        });
        ASSERT_TRUE(driver->Command(models::standard::modelcmd::Fefco.For(language)));
        ASSERT_TRUE(taken) << host.LastMessageText();
    }

    platform::testing::ScriptedHost host;
    platform::testing::ScopedHost scope{host};
    TempFolder dir;
    std::unique_ptr<veltrano::CVeltranoApp> app;
    std::unique_ptr<platform::testing::FrameDriver> driver;
};

}  // namespace apptest
