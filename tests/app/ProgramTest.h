// The whole program on a scripted host, its folder a temporary one.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "app/MainFrm.h"
#include "app/VeltranoApp.h"
#include "doc/Document.h"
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

    platform::testing::ScriptedHost host;
    platform::testing::ScopedHost scope{host};
    TempFolder dir;
    std::unique_ptr<veltrano::CVeltranoApp> app;
    std::unique_ptr<platform::testing::FrameDriver> driver;
};

}  // namespace apptest
