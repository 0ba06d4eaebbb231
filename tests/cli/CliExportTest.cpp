// The files of veltrano-cli are those of the program: twelve drawings made by veltrano-cli and
// by the program itself in this process (its dialogs worked as a user works them, then File >
// Save As and File > Export of each format), compared byte for byte (a PDF's dates aside).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "CliRun.h"
#include "TestSupport.h"
#include "app/Commands.h"
#include "app/MainFrm.h"
#include "app/VeltranoApp.h"
#include "die/DieCommands.h"
#include "die/DieboardDlg.h"
#include "doc/Document.h"
#include "fold/Settings.h"
#include "layout/LayoutCommands.h"
#include "layout/LayoutDialogs.h"
#include "models/standard/CatalogueDialogs.h"
#include "models/standard/CorrugatedDlgIds.h"
#include "models/standard/EcmaDlg.h"
#include "models/standard/FefcoDlg.h"
#include "models/standard/ModelCommands.h"
#include "platform/io/Path.h"
#include "platform/testing/FrameDriver.h"
#include "platform/testing/ScriptedHost.h"
#include "platform/ui/Document.h"

namespace clitest {
namespace {

namespace fs = std::filesystem;
using platform::testing::DialogDriver;

// A catalogue's dialog as the user meets it.
struct Dialog {
    const char* cli;
    int templateId;
    platform::res::CommandIds command;
    int style, board, thickness, L, W, H;
};

const Dialog& DialogOf(const std::string& cli) {
    namespace fd = models::standard::fefcodlg;
    namespace cd = models::standard::corrugateddlg;
    using E = models::standard::CEcmaDlg;
    namespace mc = models::standard::modelcmd;
    static const Dialog dialogs[] = {
        {"fefco", fd::kTemplateId, mc::Fefco, fd::kModel, fd::kFlute, fd::kThickness, fd::kL,
         fd::kW, fd::kH},
        {"ecma", E::kTemplateId, mc::Ecma, E::kModel, 0, E::kThickness, E::kL, E::kW, E::kH},
        {"corrugated", models::standard::CCustomCorrugatedDlg::kTemplateId, mc::CorrugatedSamples,
         cd::kModel, cd::kFlute, cd::kThickness, cd::kLength, cd::kWidth, cd::kHeight},
        {"folding", models::standard::CCustomFoldingDlg::kTemplateId, mc::FoldingSamples, 1361, 0,
         1370, 1362, 1363, 1364},
    };
    for (const Dialog& d : dialogs)
        if (cli == d.cli) return d;
    return dialogs[0];
}

struct Drawing {
    std::string catalogue, style;  // the style as the dialog's list names it
    std::string L, W, H, board, thickness;
    std::string layout;    // "3x2": copies across and down
    std::string gap;       // between the copies
    std::string dieboard;  // "flat" or "rotary"
};

const std::vector<Drawing>& Drawings() {
    static const std::vector<Drawing> all = {
        {"fefco", "0201", "412", "306", "220", "BC", "", "", "", ""},
        {"fefco", "0201 2pcs", "300", "200", "150", "C", "", "", "", ""},
        {"fefco", "0427", "300", "200", "100", "E", "", "", "", ""},
        {"fefco", "0711", "400", "300", "200", "B", "", "", "", ""},
        {"ecma", "A20.20.03.01 ReversedTuckEnd", "60", "30", "100", "", "0.5", "", "", ""},
        {"ecma", "A60.20.00.01 TuckToFrontCrashLockBase", "80", "40", "120", "", "", "", "", ""},
        {"corrugated", "0427", "", "", "", "E", "", "", "", ""},
        {"corrugated", "0914 Outside", "", "", "", "", "", "", "", ""},
        {"folding", "Box+Insert_01", "", "", "", "", "", "", "", ""},
        {"folding", "Kormat Stülp_01", "", "", "", "", "0.4", "", "", ""},
        {"fefco", "0201", "400", "300", "200", "", "", "3x2", "5", ""},
        {"fefco", "0201", "400", "300", "200", "", "", "", "", "rotary"},
    };
    return all;
}

const std::vector<std::string> kFiles = {"box.veltra", "box.dxf", "box.cf2", "box.ai",
                                         "box.hpg",    "box.nc",  "box.svg", "box.pdf"};

void CopyProgramData(const apptest::TempFolder& folder) {
    for (const char* data : {"Database", "Fonts"})
        fs::copy(std::string(VELTRANO_BIN_DIR) + "/" + data, folder.NativeFile(data),
                 fs::copy_options::recursive);
}

// The user types into a field and leaves it for another.
void Type(DialogDriver& d, int id, const std::string& text, int away) {
    d.Focus(id);
    d.SetText(id, text);
    d.Focus(away);
}

int PlaceOf(DialogDriver& d, int list, const std::string& name) {
    const std::vector<std::string> items = d.Items(list);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == name) return static_cast<int>(i);
    return -1;
}

// The drawing made by the program in this process, and its files written into folder: the
// document by File > Save As, the 3-D models by File > Export > 3-D model with the 3-D window's
// slider at fold (0 to 1; below 0 the window never opened), the others by File > Export.
void DrawInTheProgram(const Drawing& w, const apptest::TempFolder& folder,
                      const std::vector<std::string>& files = kFiles, double fold = -1) {
    platform::testing::ScriptedHost host;
    platform::testing::ScopedHost scope{host};
    host.SystemFake().polish = false;
    apptest::TempFolder programFolder;
    CopyProgramData(programFolder);
    veltrano::CVeltranoApp app({"/Embedding"}, programFolder.Win());
    ASSERT_TRUE(app.InitInstance());
    platform::testing::FrameDriver driver(*app.Frame());
    ASSERT_TRUE(driver.Command(veltrano::cmd::FileNew.en));
    const Dialog& c = DialogOf(w.catalogue);
    bool taken = false;
    host.OnceDialog(c.templateId, [&](DialogDriver& d) {
        const int style = PlaceOf(d, c.style, w.style);
        ASSERT_GE(style, 0) << w.style;
        d.Select(c.style, style);
        if (!w.board.empty()) d.Select(c.board, PlaceOf(d, c.board, w.board));
        if (!w.thickness.empty()) Type(d, c.thickness, w.thickness, c.style);
        if (!w.L.empty()) Type(d, c.L, w.L, c.thickness);
        if (!w.W.empty()) Type(d, c.W, w.W, c.thickness);
        if (!w.H.empty()) Type(d, c.H, w.H, c.thickness);
        d.Click(platform::ui::kOk);
        taken = d.IsEnded();
    });
    ASSERT_TRUE(driver.Command(c.command.en));
    ASSERT_TRUE(taken) << w.style << ": " << host.LastMessageText();
    if (!w.layout.empty()) {
        using L = layout::CLayoutDlg;
        host.OnceDialog(L::kTemplateId, [&](DialogDriver& d) {
            Type(d, L::kUpsAcross, w.layout.substr(0, w.layout.find('x')), L::kKind);
            Type(d, L::kUpsDown, w.layout.substr(w.layout.find('x') + 1), L::kKind);
            Type(d, L::kGapAcross, w.gap, L::kKind);
            Type(d, L::kGapDown, w.gap, L::kKind);
            d.Click(platform::ui::kOk);
        });
        ASSERT_TRUE(driver.Command(layout::layoutcmd::ArrangeSamples.en));
    }
    if (!w.dieboard.empty()) {
        const bool rotary = w.dieboard == "rotary";
        host.OnceDialog(
            rotary ? die::CRotaryDieboardDlg::kTemplateId : die::CDieboardDlg::kTemplateId,
            [](DialogDriver& d) { d.Click(platform::ui::kOk); });
        ASSERT_TRUE(driver.Command(rotary ? die::diecmd::DrawRotaryDieboard.en
                                          : die::diecmd::DrawDieboard.en));
    }
    if (fold >= 0) {
        auto* d = dynamic_cast<doc::CVeltranoDoc*>(app.Frame()->ActiveDocument());
        ASSERT_NE(d, nullptr);
        fold::KeepSettings(*d).fraction = fold;
    }
    // File > Save As first: the exports take the document's name, as after it.
    for (const std::string& name : files) {
        const std::string ext = name.substr(name.rfind('.') + 1);
        host.AnswerFile(platform::io::FromNativePath(folder.NativeFile(name)));
        ASSERT_TRUE(driver.Command(ext == "veltra" ? platform::ui::FileSaveAs.en
                                   : ext == "glb" || ext == "stl"
                                       ? veltrano::cmd::FileExportModel.en
                                       : veltrano::cmd::FileExport.en))
            << name;
        ASSERT_TRUE(fs::exists(folder.NativeFile(name))) << name << ": " << host.LastMessageText();
    }
    if (auto* d = dynamic_cast<doc::CVeltranoDoc*>(app.Frame()->ActiveDocument())) fold::Forget(*d);
}

// The file as two writes of the same drawing give it: a PDF's creation and change dates and
// the file identifier made of them are those of the moment it was written.
std::string Comparable(const std::string& name, std::string bytes) {
    if (name.size() < 4 || name.compare(name.size() - 4, 4, ".pdf") != 0) return bytes;
    bytes = std::regex_replace(bytes, std::regex(R"(\(D:[0-9]{14}[^)]*\))"), "(D:)");
    return std::regex_replace(
        bytes, std::regex(R"(/ID\s*\[\s*<[0-9A-Fa-f]*>\s*<[0-9A-Fa-f]*>\s*\])"), "/ID[]");
}

class CliExport : public ::testing::TestWithParam<int> {};

TEST_P(CliExport, EveryFileAsFileExportWritesIt) {
    const Drawing& w = Drawings()[static_cast<std::size_t>(GetParam())];
    apptest::TempFolder settings, byCli, byProgram;
    CopyProgramData(settings);
    std::vector<std::string> args = {"--lang", "en",        "--settings", settings.Native(),
                                     "draw",   w.catalogue, w.style};
    for (const auto& [option, value] :
         std::vector<std::pair<const char*, std::string>>{{"--board", w.board},
                                                          {"--thickness", w.thickness},
                                                          {"--L", w.L},
                                                          {"--W", w.W},
                                                          {"--H", w.H},
                                                          {"--layout", w.layout},
                                                          {"--gap", w.gap},
                                                          {"--dieboard", w.dieboard}})
        if (!value.empty()) args.insert(args.end(), {option, value});
    for (const std::string& name : kFiles) args.insert(args.end(), {"--out", name});
    const Result run = RunCli(args, {}, byCli.Native());
    ASSERT_EQ(run.code, 0) << run.err;
    DrawInTheProgram(w, byProgram);
    for (const std::string& name : kFiles) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(fs::exists(byProgram.NativeFile(name)));
        const std::string cli = ReadFile(byCli.NativeFile(name));
        EXPECT_FALSE(cli.empty());
        EXPECT_TRUE(Comparable(name, cli) ==
                    Comparable(name, ReadFile(byProgram.NativeFile(name))));
    }
}

INSTANTIATE_TEST_SUITE_P(Drawings, CliExport, ::testing::Range(0, 12));

// A command's exit status and what it printed.
std::pair<int, std::string> Shell(const std::string& command) {
    std::string output;
    std::FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return {-1, output};
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) output.append(buf, n);
    const int status = pclose(p);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

bool HaveTool(const std::string& name) {
    return Shell("command -v " + name).first == 0;
}

// veltrano-cli's 3-D models at --fold are File > Export > 3-D model's at the slider's fold, and
// at the default (100 %) those the program writes before its 3-D window was opened; the glTF
// passes the Khronos validator and assimp imports both, for a FEFCO and an ECMA style.
TEST(CliModels, AtTheFoldAsFileExportWritesThemAndTheyRead) {
    const std::string source = VELTRANO_SOURCE_DIR;
    const bool node = HaveTool("node"), assimp = HaveTool("assimp");
    if (!node) std::printf("node is not installed: the glTF validator is not run\n");
    for (const auto& [drawing, fold] :
         {std::pair{0, -1.0}, std::pair{0, 0.4}, std::pair{4, -1.0}}) {
        const Drawing& w = Drawings()[static_cast<std::size_t>(drawing)];
        SCOPED_TRACE(w.style + " at " + std::to_string(fold));
        apptest::TempFolder settings, byCli, byProgram;
        CopyProgramData(settings);
        std::vector<std::string> args = {"--lang", "en",        "--settings", settings.Native(),
                                         "draw",   w.catalogue, w.style};
        for (const auto& [option, value] :
             std::vector<std::pair<const char*, std::string>>{{"--board", w.board},
                                                              {"--thickness", w.thickness},
                                                              {"--L", w.L},
                                                              {"--W", w.W},
                                                              {"--H", w.H}})
            if (!value.empty()) args.insert(args.end(), {option, value});
        if (fold >= 0) args.insert(args.end(), {"--fold", "40"});
        args.insert(args.end(), {"--out", "box.veltra", "--out", "box.glb", "--out", "box.stl"});
        const Result run = RunCli(args, {}, byCli.Native());
        ASSERT_EQ(run.code, 0) << run.err;
        DrawInTheProgram(w, byProgram, {"box.veltra", "box.glb", "box.stl"}, fold);
        for (const char* name : {"box.glb", "box.stl"}) {
            SCOPED_TRACE(name);
            const std::string cli = ReadFile(byCli.NativeFile(name));
            EXPECT_GT(cli.size(), 1000u);
            EXPECT_TRUE(cli == ReadFile(byProgram.NativeFile(name)));
            if (assimp) {
                const auto [status, output] = Shell("assimp info '" + byCli.NativeFile(name) + "'");
                EXPECT_EQ(status, 0) << output;
            }
        }
        if (node) {
            const auto [status, output] =
                Shell("node '" + source + "/tests/export/gltf_validate.js' '" + source +
                      "/.deps/gltf-validator' '" + byCli.NativeFile("box.glb") + "'");
            EXPECT_EQ(status, 0) << output;
        }
    }
}

}  // namespace
}  // namespace clitest
