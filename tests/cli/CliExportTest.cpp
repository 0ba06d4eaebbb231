// The files of veltrano-cli are those of the program: twelve drawings made by veltrano-cli and
// by the program itself in this process (its dialogs worked as a user works them, then File >
// Save As and File > Export of each format), compared byte for byte (a PDF's dates aside).
// The 3-D model files pass the glTF validator and assimp, and Blender where it is installed.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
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

// ---- Blender, where it is installed --------------------------------------------------------

// Blender's program: VELTRANO_BLENDER names it, else the PATH's; empty where there is none.
std::string Blender() {
    if (const char* named = std::getenv("VELTRANO_BLENDER"); named && *named) return named;
    return HaveTool("blender") ? "blender" : "";
}

// What tests/export/blender_import.py printed: its exit status, all Blender said, and its
// records, one a reader.
struct BlenderRead {
    int status = -1;
    std::string output;
    std::vector<nlohmann::json> records;
};

BlenderRead ReadInBlender(const std::string& blender, const std::string& file) {
    BlenderRead read;
    std::tie(read.status, read.output) = Shell(
        "'" + blender + "' --background --factory-startup --python-exit-code 2 --python '" +
        std::string(VELTRANO_SOURCE_DIR) + "/tests/export/blender_import.py' -- '" + file + "'");
    static const std::string kMark = "veltrano-blender: {";
    for (const std::string& line : LinesOf(read.output))
        if (line.compare(0, kMark.size(), kMark) == 0)
            read.records.push_back(nlohmann::json::parse(line.substr(kMark.size() - 1)));
    return read;
}

// The folded box as the STL holds it, in millimetres: its extents, its triangles' signed
// volume, their count.
struct StlBox {
    std::array<double, 3> lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
    double volume = 0;
    std::uint32_t triangles = 0;
};

StlBox ReadStlBox(const std::string& bytes) {
    StlBox box;
    if (bytes.size() < 84) return box;
    std::memcpy(&box.triangles, bytes.data() + 80, 4);
    for (std::size_t t = 0; t < box.triangles && 84 + 50 * (t + 1) <= bytes.size(); ++t) {
        float v[3][3];
        std::memcpy(v, bytes.data() + 84 + 50 * t + 12, sizeof v);
        for (const auto& p : v)
            for (int k = 0; k < 3; ++k) {
                box.lo[k] = std::min(box.lo[k], static_cast<double>(p[k]));
                box.hi[k] = std::max(box.hi[k], static_cast<double>(p[k]));
            }
        const double a[3] = {v[0][0], v[0][1], v[0][2]}, b[3] = {v[1][0], v[1][1], v[1][2]},
                     c[3] = {v[2][0], v[2][1], v[2][2]};
        box.volume += (a[0] * (b[1] * c[2] - b[2] * c[1]) + a[1] * (b[2] * c[0] - b[0] * c[2]) +
                       a[2] * (b[0] * c[1] - b[1] * c[0])) /
                      6;
    }
    return box;
}

// The JSON chunk of a glTF binary (null where the file has none).
nlohmann::json GlbJson(const std::string& bytes) {
    if (bytes.size() < 20 || bytes.compare(0, 4, "glTF") != 0 || bytes.compare(16, 4, "JSON") != 0)
        return nullptr;
    std::uint32_t length = 0;
    std::memcpy(&length, bytes.data() + 12, 4);
    if (length > bytes.size() - 20) return nullptr;
    return nlohmann::json::parse(bytes.substr(20, length), nullptr, false);
}

// Where Blender's log says a reader found fault: an error, a warning or a Python traceback.
std::vector<std::string> Complaints(const std::string& output) {
    static const std::regex complaint(R"((^|\W)(error|warning|traceback)(\W|$))",
                                      std::regex::icase);
    std::vector<std::string> found;
    for (const std::string& line : LinesOf(output))
        if (std::regex_search(line, complaint)) found.push_back(line);
    return found;
}

// Blender (where it is installed) imports the folded box's .glb and .stl as veltrano-cli writes
// them, in background mode, without an error or a warning: a mesh object a panel under the box's
// empty (the file's node names), the three materials with the file's names and colours, every
// panel's solid facing out, and the box's extents those of the STL, in metres from the glTF
// (its root node scales millimetres by 0.001) and as millimetres from the STL, to 0.1 mm. Each
// STL importer this Blender has is tried. A FEFCO 0201 and an ECMA tuck end, the tuck end once
// more in Polish for the names.
TEST(CliModels, BlenderImportsThem) {
    const std::string blender = Blender();
    if (blender.empty())
        GTEST_SKIP() << "Blender is not installed (nor named by VELTRANO_BLENDER): its import of "
                        "the 3-D model files is not tried";
    struct Case {
        const char* lang;
        std::vector<std::string> draw;
        std::array<double, 3> size;  // L, W, H
        bool stl;
    };
    const std::vector<std::string> fefco = {"fefco", "0201", "--L", "300",     "--W",
                                            "200",   "--H",  "150", "--board", "C"};
    const std::vector<std::string> ecma = {"ecma",        "A20.20.03.01 ReversedTuckEnd",
                                           "--L",         "60",
                                           "--W",         "30",
                                           "--H",         "100",
                                           "--thickness", "0.5"};
    const Case cases[] = {{"en", fefco, {300, 200, 150}, true},
                          {"en", ecma, {60, 30, 100}, true},
                          {"pl", ecma, {60, 30, 100}, false}};
    std::string version, noGltf;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw[0] + " " + c.draw[1] + " in " + c.lang);
        apptest::TempFolder settings, folder;
        CopyProgramData(settings);
        std::vector<std::string> args = {"--lang", c.lang, "--settings", settings.Native(), "draw"};
        args.insert(args.end(), c.draw.begin(), c.draw.end());
        args.insert(args.end(), {"--fold", "100", "--out", "box.glb", "--out", "box.stl"});
        const Result run = RunCli(args, {}, folder.Native());
        ASSERT_EQ(run.code, 0) << run.err;

        // The folded box as our own files hold it.
        const std::string stlBytes = ReadFile(folder.NativeFile("box.stl"));
        ASSERT_EQ(stlBytes.compare(0, 32, "Veltrano folded box, millimetres"), 0);
        const StlBox want = ReadStlBox(stlBytes);
        ASSERT_GT(want.triangles, 0u);
        ASSERT_EQ(stlBytes.size(), 84 + 50 * std::size_t{want.triangles});
        {
            // The box's outside: its inner sizes and some board thicknesses more.
            std::array<double, 3> extents, size = c.size;
            for (int k = 0; k < 3; ++k) extents[k] = want.hi[k] - want.lo[k];
            std::sort(extents.begin(), extents.end());
            std::sort(size.begin(), size.end());
            for (int k = 0; k < 3; ++k) {
                EXPECT_GE(extents[k], size[k]) << k;
                EXPECT_LE(extents[k], size[k] + 25) << k;
            }
        }
        const nlohmann::json gltf = GlbJson(ReadFile(folder.NativeFile("box.glb")));
        ASSERT_TRUE(gltf.is_object());
        const nlohmann::json& root = gltf["nodes"][gltf["scenes"][0]["nodes"][0].get<int>()];
        ASSERT_EQ(root["scale"], nlohmann::json::array({0.001, 0.001, 0.001}))
            << "the glTF's meshes are no longer in millimetres under a root scaling to metres";
        // The panels' nodes hang from the root and from each other, as the hinges' tree.
        std::vector<std::string> panels;
        std::size_t triangles = 0;
        std::vector<int> below;
        for (const nlohmann::json& child : root["children"]) below.push_back(child.get<int>());
        while (!below.empty()) {
            const nlohmann::json& node = gltf["nodes"][below.back()];
            below.pop_back();
            if (node.contains("children"))
                for (const nlohmann::json& child : node["children"])
                    below.push_back(child.get<int>());
            if (!node.contains("mesh")) continue;
            panels.push_back(node["name"]);
            for (const nlohmann::json& p : gltf["meshes"][node["mesh"].get<int>()]["primitives"])
                triangles +=
                    gltf["accessors"][p["indices"].get<int>()]["count"].get<std::size_t>() / 3;
        }
        std::sort(panels.begin(), panels.end());
        ASSERT_GT(panels.size(), 3u);

        // The glTF as Blender read it.
        const BlenderRead glb = ReadInBlender(blender, folder.NativeFile("box.glb"));
        if (glb.status == 3) {
            noGltf = glb.output;
        } else {
            SCOPED_TRACE("box.glb");
            EXPECT_EQ(glb.status, 0) << glb.output;
            EXPECT_EQ(Complaints(glb.output), std::vector<std::string>{}) << glb.output;
            ASSERT_EQ(glb.records.size(), 1u) << glb.output;
            const nlohmann::json& r = glb.records[0];
            version = r["version"];
            EXPECT_EQ(r["result"], nlohmann::json::array({"FINISHED"}));
            EXPECT_EQ(r["unit_system"], "METRIC");
            EXPECT_EQ(r["unit_scale"], 1.0);
            std::vector<std::string> meshes;
            std::size_t faces = 0;
            double volume = 0;
            for (const nlohmann::json& o : r["objects"]) {
                if (o["type"] == "EMPTY") {
                    // The root, or the node that turns a rising panel about its hinge.
                    if (o["parent"].is_null()) {
                        EXPECT_EQ(o["name"], root["name"]);
                    }
                    continue;
                }
                ASSERT_EQ(o["type"], "MESH") << o;
                meshes.push_back(o["name"]);
                EXPECT_TRUE(o["parent"] == root["name"] ||
                            std::find(panels.begin(), panels.end(),
                                      o["parent"].get<std::string>()) != panels.end())
                    << o;
                EXPECT_GT(o["volume"].get<double>(), 0) << "turned inside out: " << o;
                EXPECT_EQ(o["loops_against_faces"], 0) << "normals against the faces: " << o;
                EXPECT_FALSE(o["materials"].empty()) << o;
                faces += o["faces"].get<std::size_t>();
                volume += o["volume"].get<double>();
            }
            EXPECT_GE(r["objects"].size(), panels.size() + 1);
            std::sort(meshes.begin(), meshes.end());
            EXPECT_EQ(meshes, panels);
            EXPECT_EQ(faces, triangles);
            EXPECT_NEAR(volume * 1e9, want.volume, want.volume * 1e-4);
            // Blender turns glTF's +y up back to its +z: the fold's own axes, in metres.
            for (int k = 0; k < 3; ++k) {
                EXPECT_NEAR(r["box"]["lo"][k].get<double>() * 1000, want.lo[k], 0.1) << k;
                EXPECT_NEAR(r["box"]["hi"][k].get<double>() * 1000, want.hi[k], 0.1) << k;
            }
            // The materials: the file's names and colours, a matt board.
            ASSERT_EQ(r["materials"].size(), gltf["materials"].size());
            for (const nlohmann::json& m : gltf["materials"]) {
                const auto read =
                    std::find_if(r["materials"].begin(), r["materials"].end(),
                                 [&](const nlohmann::json& b) { return b["name"] == m["name"]; });
                ASSERT_NE(read, r["materials"].end()) << m["name"];
                for (int k = 0; k < 4; ++k)
                    EXPECT_NEAR((*read)["base_colour"][k].get<double>(),
                                m["pbrMetallicRoughness"]["baseColorFactor"][k].get<double>(), 1e-6)
                        << m["name"] << " " << k;
                EXPECT_NEAR((*read)["metallic"].get<double>(), 0, 1e-6);
                EXPECT_NEAR((*read)["roughness"].get<double>(), 0.9, 1e-6);
            }
            if (std::string(c.lang) == "en") {
                std::vector<std::string> names;
                for (const nlohmann::json& m : r["materials"]) names.push_back(m["name"]);
                std::sort(names.begin(), names.end());
                EXPECT_EQ(names, (std::vector<std::string>{"cut edge", "inside", "outside"}));
            }
        }
        if (!c.stl) continue;

        // The STL as each of Blender's STL importers read it: its numbers as they stand, the
        // millimetres of the file.
        const BlenderRead stl = ReadInBlender(blender, folder.NativeFile("box.stl"));
        SCOPED_TRACE("box.stl");
        EXPECT_EQ(stl.status, 0) << stl.output;
        EXPECT_EQ(Complaints(stl.output), std::vector<std::string>{}) << stl.output;
        ASSERT_FALSE(stl.records.empty()) << stl.output;
        for (const nlohmann::json& r : stl.records) {
            SCOPED_TRACE(r["importer"].get<std::string>());
            version = r["version"];
            EXPECT_EQ(r["result"], nlohmann::json::array({"FINISHED"}));
            ASSERT_EQ(r["objects"].size(), 1u);
            const nlohmann::json& o = r["objects"][0];
            EXPECT_EQ(o["type"], "MESH");
            EXPECT_EQ(o["faces"], want.triangles);
            EXPECT_NEAR(o["volume"].get<double>(), want.volume, want.volume * 1e-4);
            for (int k = 0; k < 3; ++k) {
                EXPECT_NEAR(r["box"]["lo"][k].get<double>(), want.lo[k], 0.1) << k;
                EXPECT_NEAR(r["box"]["hi"][k].get<double>(), want.hi[k], 0.1) << k;
            }
        }
    }
    if (!version.empty()) std::printf("Blender %s imported the files\n", version.c_str());
    if (!noGltf.empty())
        GTEST_SKIP() << "Blender's glTF importer cannot run here (it needs numpy: Debian's "
                        "python3-numpy); the STL files were read\n"
                     << noGltf;
}

}  // namespace
}  // namespace clitest
