#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/io/Archive.h"
#include "platform/io/FileError.h"
#include "platform/io/Path.h"
#include "platform/res/Keys.h"
#include "platform/res/Resources.h"
#include "platform/testing/FrameDriver.h"
#include "platform/testing/ScriptedHost.h"
#include "platform/ui/App.h"
#include "platform/ui/ChildFrame.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"
#include "platform/ui/MainFrame.h"
#include "platform/ui/View.h"

// A small program for the frame tests: a document holding one text behind a magic number, a
// view that records what it hears, an application with one template and a frame.
namespace frame_fixtures {

namespace ui = platform::ui;
namespace io = platform::io;
namespace res = platform::res;

inline constexpr std::uint32_t kMagic = 0x544C4556;

class TextDoc : public ui::Document {
  public:
    std::string text;
    bool failWhileStoring = false;  // writes part of the file, then the disk is "full"

    void Serialize(io::Archive& ar) override {
        if (ar.IsStoring()) {
            ar.WriteUInt32(kMagic);
            ar.WriteString(text);
            if (failWhileStoring) {
                ar.Flush();
                throw io::FileException(io::FileCause::DiskFull, 28, PathName());
            }
        } else {
            if (ar.ReadUInt32() != kMagic)
                throw io::ArchiveException(io::ArchiveException::Kind::BadFormat);
            text = ar.ReadString();
        }
    }
};

class RecView : public ui::View {
  public:
    std::vector<std::string> log;
    void OnActivateView(bool activate, ui::View* activated, ui::View* deactivated) override {
        log.push_back(std::string(activate ? "activate" : "deactivate") +
                      (activated == this ? " self"
                       : activated       ? " other"
                                         : " none") +
                      (deactivated == this ? " self"
                       : deactivated       ? " other"
                                           : " none"));
    }
    void OnKey(const ui::KeyEvent& e) override {
        log.push_back("key " + std::to_string(e.key) + " " +
                      std::to_string(static_cast<int>(e.ch)));
    }
    void OnMouse(const ui::MouseEvent& e) override {
        log.push_back("mouse " + std::to_string(static_cast<int>(e.kind)));
    }
};

class TestApp : public ui::App {
  public:
    int printed = 0;

  protected:
    void PrintFromShell(ui::Document&, const ui::CommandLineInfo&) override { ++printed; }
};

inline res::Menu MakeMenu(int id, res::CommandId firstCommand) {
    res::Menu m;
    m.id = id;
    m.popups.push_back(res::MenuItem::Popup(
        "&File", {res::MenuItem::Command("&New", ui::FileNew.pl),
                  res::MenuItem::Command("&Open...", ui::FileOpen.pl), res::MenuItem::Separator(),
                  res::MenuItem::RecentFiles(), res::MenuItem::Separator(),
                  res::MenuItem::Command("E&xit", ui::AppExit.pl)}));
    m.popups.push_back(
        res::MenuItem::Popup("&View", {res::MenuItem::Command("&Status Bar", ui::ViewStatusBar.pl),
                                       res::MenuItem::Command("&One", firstCommand)}));
    return m;
}

class FrameTest : public ::testing::Test {
  protected:
    platform::testing::ScriptedHost host;
    platform::testing::ScopedHost scope{host};
    res::Menu frameMenu = MakeMenu(128, 1000);
    res::Menu docMenu = MakeMenu(129, 2000);
    res::AcceleratorTable frameAccel;
    res::AcceleratorTable docAccel;
    std::unique_ptr<TestApp> app;
    ui::MainFrame* frame = nullptr;
    std::filesystem::path dir;

    void SetUp() override {
        char pattern[] = "/tmp/frames-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        app = MakeApp();
        auto f = std::make_unique<ui::MainFrame>();
        f->SetFrameMenu(&frameMenu, &frameAccel);
        frame = f.get();
        app->SetMainWindow(std::move(f));
        ASSERT_TRUE(frame->Create());
    }
    void TearDown() override {
        app.reset();
        std::filesystem::remove_all(dir);
    }

    std::unique_ptr<TestApp> MakeApp() {
        auto a = std::make_unique<TestApp>();
        a->SetRegistryKey("Local AppWizard-Generated Applications");
        a->LoadStdProfileSettings(8);
        a->Docs().AddTemplate(std::make_unique<ui::DocTemplate>(
            ui::DocStrings{}, &docMenu, &docAccel, [] { return std::make_unique<TextDoc>(); },
            nullptr, [] { return std::make_unique<RecView>(); }));
        return a;
    }

    ui::DocManager& Docs() { return app->Docs(); }
    std::string WinPath(const std::string& name) const {
        return io::FromNativePath((dir / name).string());
    }
    std::string Native(const std::string& name) const { return (dir / name).string(); }
    void WriteBytes(const std::string& name, const std::string& bytes) const {
        std::ofstream(Native(name), std::ios::binary) << bytes;
    }
    std::string ReadBytes(const std::string& name) const {
        std::ifstream in(Native(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // A valid document file holding text.
    void WriteDoc(const std::string& name, const std::string& text) {
        TextDoc doc;
        doc.text = text;
        ASSERT_TRUE(doc.OnSaveDocument(WinPath(name)));
    }
    static TextDoc* AsText(ui::Document* d) { return dynamic_cast<TextDoc*>(d); }
    RecView* ActiveRecView() const { return dynamic_cast<RecView*>(frame->ActiveView()); }
};

}  // namespace frame_fixtures
