// veltrano-cli as a caller sees it: exit statuses, usage, messages in both languages, JSON, the
// files it writes and those it leaves alone, with no display at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CliRun.h"
#include "TestSupport.h"

namespace clitest {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A program folder of its own and a folder for the files of a test.
class CliTest : public ::testing::Test {
  protected:
    // The program folder holds the database and fonts the build made, as a user's does.
    CliTest() {
        for (const char* folder : {"Database", "Fonts"})
            fs::copy(std::string(VELTRANO_BIN_DIR) + "/" + folder, settings.NativeFile(folder),
                     fs::copy_options::recursive);
    }
    std::vector<std::string> With(std::vector<std::string> args) const {
        if (std::find(args.begin(), args.end(), "--settings") == args.end())
            args.insert(args.begin(), {"--settings", settings.Native()});
        return args;
    }
    std::string File(const std::string& name) const { return files.NativeFile(name); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(files.Native()))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    apptest::TempFolder settings, files;
};

const std::vector<std::string> kUnsound = {"draw", "fefco", "0201", "--L", "100",
                                           "--W",  "300",   "--H",  "20"};

struct Case {
    const char* what;
    std::vector<std::string> args;
    Env env;
    int code;
    std::string err;  // a line of standard error holds it
};

TEST_F(CliTest, ExitStatusesAndTheirMessages) {
    auto refused = [&](std::vector<std::string> extra) {
        std::vector<std::string> a = kUnsound;
        a.insert(a.end(), extra.begin(), extra.end());
        a.push_back("--out");
        a.push_back(File("x.dxf"));
        return a;
    };
    const std::string usage = "usage: veltrano-cli";
    const std::vector<Case> cases = {
        {"no command", {}, {}, 2, usage},
        {"unknown command", {"paint"}, {}, 2, usage},
        {"unknown catalogue",
         {"draw", "boxes", "0201", "--out", "x.dxf"},
         {},
         2,
         "no catalogue boxes"},
        {"unknown style",
         {"draw", "fefco", "9999", "--out", File("x.dxf")},
         {},
         2,
         "no style 9999 in the fefco catalogue; its styles: 0110, 0200"},
        {"unknown field",
         {"draw", "fefco", "0201", "--set", "ZZ=1", "--out", File("x.dxf")},
         {},
         2,
         "no field ZZ in the fefco dialog"},
        {"no such board",
         {"draw", "fefco", "0201", "--board", "Q", "--out", File("x.dxf")},
         {},
         2,
         "no choice Q for Flute; the choices: F, E, B, C, EB, BC"},
        {"board of a dialog without one",
         {"draw", "ecma", "A01.01.00.00", "--board", "E", "--out", File("x.dxf")},
         {},
         2,
         "has no board list"},
        {"unknown format",
         {"draw", "fefco", "0201", "--out", "x.doc"},
         {},
         2,
         "no format for the file x.doc"},
        {"no output", {"draw", "fefco", "0201"}, {}, 2, "no output"},
        {"bad layout",
         {"draw", "fefco", "0201", "--layout", "3by2", "--out", "x.dxf"},
         {},
         2,
         "--layout takes ACROSSxDOWN"},
        {"bad language", {"--lang", "de", "list"}, {}, 2, "--lang takes en or pl: de"},
        {"a fold past folded",
         {"draw", "fefco", "0201", "--fold", "120", "--out", "x.glb"},
         {},
         2,
         "--fold takes a percentage from 0 to 100: 120"},
        {"a fold not a number, in Polish",
         {"--lang", "pl", "draw", "fefco", "0201", "--fold", "half", "--out", "x.glb"},
         {},
         2,
         "--fold przyjmuje procent od 0 do 100: half"},
        {"a fold below flat",
         {"draw", "fefco", "0201", "--fold=-5", "--out", "x.stl"},
         {},
         2,
         "--fold takes a percentage from 0 to 100: -5"},
        {"an option draw has not, in Polish",
         {"--lang", "pl", "draw", "fefco", "0201", "--colour", "red"},
         {},
         2,
         "nieoczekiwane argumenty: --colour red"},
        {"the dialog's rule, English",
         refused({}),
         {},
         3,
         "- Length must be longer or equal to width!"},
        {"the dialog's rule, --lang pl",
         refused({"--lang", "pl"}),
         {},
         3,
         "- Długość musi być wieksza lub równa szerokości!"},
        {"the dialog's rule, the user's locale",
         refused({}),
         {{"LANG", "pl_PL.UTF-8"}},
         3,
         "- Długość musi być wieksza lub równa szerokości!"},
        {"LC_ALL before LANG",
         refused({}),
         {{"LC_ALL", "en_GB.UTF-8"}, {"LANG", "pl_PL.UTF-8"}},
         3,
         "- Length must be longer or equal to width!"},
        {"--lang before the locale",
         refused({"--lang", "en"}),
         {{"LANG", "pl_PL.UTF-8"}},
         3,
         "Do You want to generate the drawing anyway?"},
        {"the die check",
         {"draw", "fefco", "0402", "--L", "344", "--W", "688", "--H", "234", "--board", "BC",
          "--thickness", "1.6", "--out", File("x.dxf")},
         {},
         3,
         "These sizes give no sound die: two knives cross."},
        {"a file that cannot be written",
         {"draw", "fefco", "0201", "--L", "412", "--W", "306", "--H", "220", "--out",
          "/nonexistent-folder/x.cf2"},
         {},
         4,
         "cannot write /nonexistent-folder/x.cf2"},
        {"a file that cannot be read",
         {"check", File("missing.dxf")},
         {},
         4,
         "cannot read " + File("missing.dxf")},
        {"a query file that cannot be read",
         {"batch", File("missing.txt")},
         {},
         4,
         "cannot read " + File("missing.txt")},
        {"a settings folder that is not there",
         {"--settings", File("none"), "list", "fefco"},
         {},
         4,
         "not a folder: " + File("none")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Result run = RunCli(With(c.args), c.env);
        EXPECT_EQ(run.code, c.code) << run.err;
        const std::vector<std::string> lines = LinesOf(run.err);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(c.err) != std::string::npos;
        })) << run.err;
        if (c.code == 2) {
            EXPECT_TRUE(run.err.find("usage: veltrano-cli [--lang en|pl]") != std::string::npos ||
                        run.err.find("użycie: veltrano-cli [--lang en|pl]") != std::string::npos)
                << run.err;
        }
    }
    // Nothing refused left a file behind.
    EXPECT_EQ(Names(), std::vector<std::string>{});
}

TEST_F(CliTest, HelpInBothLanguages) {
    Result run = RunCli({"--help"});
    EXPECT_EQ(run.code, 0);
    EXPECT_NE(run.out.find("veltrano-cli draw CATALOGUE STYLE"), std::string::npos) << run.out;
    run = RunCli({"help", "draw"}, {{"LANG", "pl_PL.UTF-8"}});
    EXPECT_EQ(run.code, 0);
    EXPECT_NE(run.out.find("Rysuje styl tak, jak jego okno po OK"), std::string::npos) << run.out;
    run = RunCli({"draw", "--help"});
    EXPECT_EQ(run.code, 0);
    EXPECT_NE(run.out.find("--dieboard flat|rotary"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("--fold PERCENT"), std::string::npos) << run.out;
}

// Every format by its extension, each file whole and nothing else left in the folder (no
// temporary file); .plt is HPGL as .hpg is.
TEST_F(CliTest, WritesEveryFormatByItsExtension) {
    const std::vector<std::string> names = {"box.ai",  "box.cf2", "box.dxf",   "box.glb",
                                            "box.hpg", "box.nc",  "box.pdf",   "box.plt",
                                            "box.stl", "box.svg", "box.veltra"};
    std::vector<std::string> args = {"draw", "fefco", "0201", "-L",      "412", "-W",
                                     "306",  "-H",    "220",  "--board", "BC"};
    for (const std::string& n : names) args.insert(args.end(), {"--out", File(n)});
    const Result run = RunCli(With(args));
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(Names(), names);
    for (const std::string& n : names) EXPECT_GT(fs::file_size(File(n)), 100u) << n;
    EXPECT_EQ(ReadFile(File("box.plt")), ReadFile(File("box.hpg")));
    EXPECT_EQ(ReadFile(File("box.dxf")).find("LINE") != std::string::npos, true);
}

// A refused drawing writes nothing: a file already there keeps its bytes.
TEST_F(CliTest, ARefusalLeavesTheFilesAsTheyWere) {
    WriteFile(File("x.dxf"), "the old file");
    std::vector<std::string> a = kUnsound;
    a.insert(a.end(), {"--out", File("x.dxf"), "--out", File("y.veltra")});
    const Result run = RunCli(With(a));
    EXPECT_EQ(run.code, 3);
    EXPECT_EQ(ReadFile(File("x.dxf")), "the old file");
    EXPECT_EQ(Names(), std::vector<std::string>{"x.dxf"});
}

// --yes answers the dialog's question "generate anyway".
TEST_F(CliTest, YesGeneratesAnyway) {
    std::vector<std::string> a = kUnsound;
    a.insert(a.end(), {"--yes", "--out", File("x.dxf")});
    const Result run = RunCli(With(a));
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_TRUE(fs::exists(File("x.dxf")));
    EXPECT_NE(run.err.find("Length must be longer or equal to width!"), std::string::npos);
}

// One JSON object a drawing, on one line each, drawing after drawing of a file in one window.
TEST_F(CliTest, JsonObjectPerDrawing) {
    WriteFile(File("orders.txt"),
              "# two orders\n"
              "fefco 0201 --L 412 --W 306 --H 220 --board BC --out '" +
                  File("a.dxf") +
                  "'\n"
                  "\n"
                  "fefco 0201 --L 100 --W 300 --H 20 --out " +
                  File("b.dxf") +
                  "\n"
                  "ecma A20.20.03.01 --L 60 --W 30 --H 100 --thickness 0.5 --out " +
                  File("c.cf2") + "\n");
    const Result run = RunCli(With({"--json", "draw", "--from", File("orders.txt")}));
    EXPECT_EQ(run.code, 3) << run.err;
    const std::vector<std::string> lines = LinesOf(run.out);
    ASSERT_EQ(lines.size(), 3u) << run.out;
    const json a = json::parse(lines[0]), b = json::parse(lines[1]), c = json::parse(lines[2]);
    EXPECT_EQ(a["catalogue"], "fefco");
    EXPECT_EQ(a["style"], "0201");
    EXPECT_EQ(a["drawn"], true);
    EXPECT_EQ(a["sizes"]["L"], 412.0);
    EXPECT_EQ(a["sizes"]["board"], "BC");
    EXPECT_EQ(a["sizes"]["thickness"], 7.0);
    EXPECT_EQ(a["fields"]["OuterL"], "426,00");
    EXPECT_EQ(a["results"]["model"], "FEFCO 0201");
    EXPECT_GT(a["results"]["width"].get<double>(), 1000.0);
    EXPECT_EQ(a["outputs"], json::array({File("a.dxf")}));
    EXPECT_TRUE(a["refusal"].is_null());
    EXPECT_EQ(b["drawn"], false);
    EXPECT_EQ(b["outputs"], json::array());
    EXPECT_NE(b["refusal"].get<std::string>().find("Length must be longer or equal to width!"),
              std::string::npos);
    EXPECT_EQ(c["style"], "A20.20.03.01 ReversedTuckEnd");
    EXPECT_EQ(c["drawn"], true) << c.dump();
    EXPECT_EQ(Names(), (std::vector<std::string>{"a.dxf", "c.cf2", "orders.txt"}));

    // A line that does not parse stops the run before anything is drawn.
    WriteFile(File("bad.txt"), "fefco 0201 --out " + File("d.dxf") + "\nfefco 0201 --out 'x.dxf\n");
    const Result bad = RunCli(With({"draw", "--from", File("bad.txt")}));
    EXPECT_EQ(bad.code, 2);
    EXPECT_NE(bad.err.find(File("bad.txt") + ":2"), std::string::npos) << bad.err;
    EXPECT_FALSE(fs::exists(File("d.dxf")));
}

// A 3-D model of a box that cannot fold as a hand would is written all the same, with a note
// for each crossing or torn crease on standard error and in the JSON object's notes, in the
// run's language, and one for the boards its order still passes through each other on the way
// (as the 3-D window names them); a box that folds has none, also at another --fold.
TEST_F(CliTest, AModelThatCannotFoldIsWrittenWithNotes) {
    // A bag box whose curved creases must bend, and a pillow pack whose order still passes two
    // boards through each other on the way.
    const auto notesOf = [&](const char* style, const char* model) {
        Result run = RunCli(
            With({"--json", "draw", "folding", style, "--fold", "40", "--out", File(model)}));
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(ReadFile(File(model)).compare(0, 4, "glTF"), 0);
        json j = json::parse(run.out);
        EXPECT_FALSE(j["notes"].empty()) << style;
        int tear = 0, way = 0;
        for (const auto& n : j["notes"]) {
            const std::string note = n.get<std::string>();
            EXPECT_EQ(note.rfind(File(model) + ": ", 0), 0u) << note;
            tear += note.find("must tear or bend") != std::string::npos;
            way += note.find(": On the way, panels ") != std::string::npos &&
                   note.find(" pass through each other by ") != std::string::npos;
            EXPECT_NE(run.err.find("veltrano-cli: " + note), std::string::npos) << note;
        }
        return std::pair{tear, way};
    };
    EXPECT_GT(notesOf("Kormat Beutelschachtel_01", "bag.glb").first, 0);
    EXPECT_EQ(notesOf("Kormat Pillowbox_01", "pillow.glb").second, 1);
    Result run = RunCli(With({"--lang", "pl", "draw", "folding", "Kormat Beutelschachtel_01",
                              "--out", File("bag.stl")}));
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_TRUE(fs::exists(File("bag.stl")));
    EXPECT_NE(run.err.find("musi się rozerwać lub wygiąć"), std::string::npos) << run.err;
    run = RunCli(With({"--lang", "pl", "draw", "folding", "Kormat Pillowbox_01", "--fold", "40",
                       "--out", File("pillow.stl")}));
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.err.find(File("pillow.stl") + ": W drodze panele "), std::string::npos)
        << run.err;
    // The die read back from a file says the same of its model, on standard error and in --json.
    ASSERT_EQ(
        RunCli(With({"draw", "folding", "Kormat Beutelschachtel_01", "--out", File("bag.dxf")}))
            .code,
        0);
    run = RunCli(With({"--json", "convert", File("bag.dxf"), File("bag-read.glb")}));
    EXPECT_EQ(run.code, 0) << run.err;
    json j = json::parse(run.out);
    ASSERT_FALSE(j["notes"].empty()) << run.out;
    for (const auto& n : j["notes"])
        EXPECT_NE(run.err.find("veltrano-cli: " + n.get<std::string>()), std::string::npos) << n;
    run = RunCli(With({"--json", "draw", "fefco", "0201", "--L", "300", "--W", "200", "--H", "150",
                       "--fold", "60", "--out", File("box.glb")}));
    EXPECT_EQ(run.code, 0) << run.err;
    j = json::parse(run.out);
    EXPECT_EQ(j["notes"], json::array()) << run.out;
}

TEST_F(CliTest, ListsCataloguesStylesAndFields) {
    Result run = RunCli(With({"--json", "list"}));
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(json::parse(run.out)["catalogues"],
              json::array({"fefco", "ecma", "corrugated", "folding"}));
    run = RunCli(With({"--json", "list", "corrugated"}));
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(json::parse(run.out)["styles"].size(), 59u);
    run = RunCli(With({"--json", "list", "fefco", "0201"}));
    ASSERT_EQ(run.code, 0) << run.err;
    const json doc = json::parse(run.out);
    EXPECT_EQ(doc["style"], "0201");
    std::map<std::string, json> fields;
    for (const json& f : doc["fields"]) fields[f["name"]] = f;
    ASSERT_TRUE(fields.count("Flute") && fields.count("L") && fields.count("ClosingType"));
    EXPECT_EQ(fields["Flute"]["kind"], "list");
    EXPECT_EQ(fields["Flute"]["choices"], json::array({"F", "E", "B", "C", "EB", "BC"}));
    EXPECT_EQ(fields["Flute"]["value"], "E");
    EXPECT_EQ(fields["L"]["label"], "Length (L) (inner, outer):");
    EXPECT_EQ(fields["ClosingType"]["choices"].size(), 3u);
    // In Polish, the dialog's own labels.
    run = RunCli(With({"--lang", "pl", "list", "fefco", "0201"}));
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("Flute = E"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Długość"), std::string::npos) << run.out;
}

// The die check of files: sound drawings exit 0, a knife taken out of the outline 3 with the
// fault's layer, kind and place.
TEST_F(CliTest, ChecksAndConvertsFiles) {
    ASSERT_EQ(RunCli(With({"draw", "fefco", "0201", "--L", "412", "--W", "306", "--H", "220",
                           "--out", File("a.veltra"), "--out", File("a.dxf")}))
                  .code,
              0);
    for (const char* name : {"a.veltra", "a.dxf"}) {
        const Result run = RunCli(With({"check", File(name)}));
        EXPECT_EQ(run.code, 0) << name << run.err;
        EXPECT_NE(run.out.find("The die check found no faults."), std::string::npos) << run.out;
    }
    // The first LINE entity left out: the outline is open.
    std::vector<std::string> lines = LinesOf(ReadFile(File("a.dxf")));
    std::vector<std::size_t> at;
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (lines[i].find("LINE") == 0 && lines[i - 1].find('0') != std::string::npos &&
            lines[i - 1].find_first_not_of(" 0\r") == std::string::npos)
            at.push_back(i);
    ASSERT_GE(at.size(), 2u);
    lines.erase(lines.begin() + static_cast<long>(at[0] - 1),
                lines.begin() + static_cast<long>(at[1] - 1));
    std::string open;
    for (const std::string& l : lines) open += l + "\n";
    WriteFile(File("open.dxf"), open);
    Result run = RunCli(With({"--json", "check", File("open.dxf")}));
    EXPECT_EQ(run.code, 3) << run.err;
    const json j = json::parse(run.out);
    EXPECT_EQ(j["sound"], false);
    EXPECT_EQ(j["layers"], json::array({0}));
    ASSERT_GE(j["faults"].size(), 1u);
    EXPECT_EQ(j["faults"][0]["kind"], "open");
    EXPECT_EQ(j["faults"][0]["layer"], 0);
    // The program's own message of Die cut > Check die, in the run's language.
    run = RunCli(With({"--lang", "pl", "check", File("open.dxf")}));
    EXPECT_EQ(run.code, 3);
    EXPECT_EQ(run.out.find("The die check found no faults."), std::string::npos) << run.out;
    EXPECT_FALSE(run.out.empty());
    // An imported drawing folds into a 3-D model; the open one does not, and says why.
    run = RunCli(With({"convert", File("a.dxf"), File("a.glb")}));
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(ReadFile(File("a.glb")).compare(0, 4, "glTF"), 0);
    run = RunCli(With({"--lang", "pl", "convert", File("open.dxf"), File("open.stl")}));
    EXPECT_EQ(run.code, 3);
    EXPECT_NE(run.err.find("Kontrola wykrojnika odrzuca warstwę"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(File("open.stl")));

    // Import and export: the DXF goes out as CF2 and back into a document.
    run = RunCli(With({"convert", File("a.dxf"), File("b.cf2"), File("b.veltra")}));
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_NE(ReadFile(File("b.cf2")).find("$BOF"), std::string::npos);
    EXPECT_EQ(RunCli(With({"check", File("b.cf2")})).code, 0);
    EXPECT_EQ(RunCli(With({"check", File("b.veltra")})).code, 0);
}

// An STL's facets: their signed volume (the boards', mm3) and how many reach above z.
struct StlMeasure {
    double volume = 0;
    int above = 0;
    double lo[3] = {1e300, 1e300, 1e300}, hi[3] = {-1e300, -1e300, -1e300};
};
StlMeasure MeasureStl(const std::string& bytes, double z) {
    StlMeasure m;
    if (bytes.size() < 84) return m;
    std::uint32_t count = 0;
    std::memcpy(&count, bytes.data() + 80, 4);
    for (std::size_t t = 0; t < count && 84 + 50 * (t + 1) <= bytes.size(); ++t) {
        float v[3][3];
        std::memcpy(v, bytes.data() + 84 + 50 * t + 12, sizeof v);
        const double a[3] = {v[0][0], v[0][1], v[0][2]}, b[3] = {v[1][0], v[1][1], v[1][2]},
                     c[3] = {v[2][0], v[2][1], v[2][2]};
        m.volume += (a[0] * (b[1] * c[2] - b[2] * c[1]) + a[1] * (b[2] * c[0] - b[0] * c[2]) +
                     a[2] * (b[0] * c[1] - b[1] * c[0])) /
                    6;
        m.above += a[2] > z || b[2] > z || c[2] > z;
        for (const double* p : {a, b, c})
            for (int k = 0; k < 3; ++k)
                m.lo[k] = std::min(m.lo[k], p[k]), m.hi[k] = std::max(m.hi[k], p[k]);
    }
    return m;
}

// An imported die folds at the board convert is given: --thickness in millimetres, --board a
// flute at the FEFCO settings' thickness (C: 4 mm), kept in the .veltra written for the 3-D
// window; without either at the 0.5 mm an imported die holds. A flute or thickness that does
// not read is a usage error naming the option and the value.
TEST_F(CliTest, ConvertFoldsAnImportedDieAtTheBoardGiven) {
    ASSERT_EQ(RunCli(With({"draw", "fefco", "0201", "--L", "300", "--W", "200", "--H", "150",
                           "--board", "C", "--out", File("a.dxf"), "--out", File("a.cf2"), "--out",
                           File("style.stl")}))
                  .code,
              0);
    // Imported at the style's board, the die folds as the style does: the same search from its
    // panels alone stands the same box.
    const StlMeasure style = MeasureStl(ReadFile(File("style.stl")), 1e9);
    for (const char* in : {"a.dxf", "a.cf2"}) {
        SCOPED_TRACE(in);
        ASSERT_EQ(RunCli(With({"convert", File(in), "--board", "C", File("in.stl")})).code, 0);
        const StlMeasure imported = MeasureStl(ReadFile(File("in.stl")), 1e9);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(imported.hi[k] - imported.lo[k], style.hi[k] - style.lo[k], 0.5) << k;
    }
    auto volume = [&](std::vector<std::string> args, const std::string& out) {
        args.insert(args.begin(), "convert");
        args.push_back(File(out));
        const Result run = RunCli(With(args));
        EXPECT_EQ(run.code, 0) << run.err;
        return MeasureStl(ReadFile(File(out)), 1e9).volume;
    };
    const double plain = volume({File("a.dxf")}, "plain.stl");
    ASSERT_GT(plain, 0);
    EXPECT_NEAR(volume({File("a.dxf"), "--thickness", "4"}, "t4.stl") / plain, 8, 0.01);
    EXPECT_NEAR(volume({File("a.dxf"), "--thickness", "3,5"}, "t35.stl") / plain, 7, 0.01);
    EXPECT_NEAR(volume({File("a.dxf"), "--board", "c"}, "c.stl") / plain, 8, 0.01);
    EXPECT_NEAR(volume({"--board", "BC", "--thickness", "6", File("a.dxf")}, "bc.stl") / plain, 12,
                0.01);
    // Kept in the drawing: its model folds at it without a word.
    ASSERT_EQ(RunCli(With({"convert", File("a.dxf"), "--board", "C", File("c.veltra")})).code, 0);
    EXPECT_NEAR(volume({File("c.veltra")}, "again.stl") / plain, 8, 0.01);
    for (const auto& [option, value] :
         std::vector<std::pair<std::string, std::string>>{{"--thickness", "3mm"},
                                                          {"--thickness", "0"},
                                                          {"--thickness", "-2"},
                                                          {"--thickness", "1e3"},
                                                          {"--thickness", "1.2.3"},
                                                          {"--board", "Q"}}) {
        SCOPED_TRACE(option + " " + value);
        const Result run = RunCli(With({"convert", File("a.dxf"), option, value, File("x.stl")}));
        EXPECT_EQ(run.code, 2);
        EXPECT_NE(run.err.find(option), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(": " + value), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(File("x.stl")));
    }
}

// In a layout every copy folds about its own base, side by side: the 3 x 2 layout of a 0201
// stands six boxes, each as high as the box alone.
TEST_F(CliTest, EveryCopyOfALayoutFolds) {
    const std::vector<std::string> box = {"draw", "fefco", "0201", "--L", "300",
                                          "--W",  "200",   "--H",  "150"};
    std::vector<std::string> one = box, six = box;
    one.insert(one.end(), {"--out", File("one.stl")});
    six.insert(six.end(), {"--layout", "3x2", "--out", File("six.stl")});
    ASSERT_EQ(RunCli(With(one)).code, 0);
    const Result run = RunCli(With(six));
    ASSERT_EQ(run.code, 0) << run.err;
    const StlMeasure alone = MeasureStl(ReadFile(File("one.stl")), 100);
    const StlMeasure laid = MeasureStl(ReadFile(File("six.stl")), 100);
    ASSERT_GT(alone.above, 0);
    EXPECT_GE(laid.above, 6 * alone.above * 9 / 10);
    EXPECT_NEAR(laid.volume / alone.volume, 6, 0.1);
}

// The query file of File > New based on file: the drawings' DXF files and the same report.
TEST_F(CliTest, RunsAQueryFile) {
    WriteFile(File("week.txt"),
              "queryno: 17\r\ntemplate: FEFCO 0201\r\nflute: C\r\nthickness: 3\r\n"
              "length: 300\r\nwidth: 200\r\nheight: 150\r\n");
    const Result run = RunCli(With({"--json", "batch", File("week.txt")}));
    ASSERT_EQ(run.code, 0) << run.err;
    const json j = json::parse(run.out);
    EXPECT_EQ(j["report"], File("week_report.txt"));
    ASSERT_EQ(j["queries"].size(), 1u);
    EXPECT_EQ(j["queries"][0]["result"], "done");
    EXPECT_EQ(j["queries"][0]["written"], json::array({"17.dxf"}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"17.dxf", "week.txt", "week_report.txt"}));
    EXPECT_NE(ReadFile(File("week_report.txt")).find("17.dxf"), std::string::npos);
}

// The layout dialog's copies and the dieboard go out on the layer they are drawn on.
TEST_F(CliTest, LaysOutCopiesAndDrawsTheDieboard) {
    const std::vector<std::string> box = {"--json", "draw", "fefco", "0201", "--L",
                                          "400",    "--W",  "300",   "--H",  "200"};
    auto drawn = [&](std::vector<std::string> extra) {
        std::vector<std::string> a = box;
        a.insert(a.end(), extra.begin(), extra.end());
        const Result run = RunCli(With(a));
        EXPECT_EQ(run.code, 0) << run.err;
        return run.code == 0 ? json::parse(run.out) : json::object();
    };
    const json one = drawn({"--out", File("one.dxf")});
    const json sheet = drawn({"--layout", "3x2", "--gap", "5", "--out", File("sheet.dxf")});
    ASSERT_TRUE(one.contains("results") && sheet.contains("results"));
    EXPECT_EQ(one["results"]["layer"], 0);
    EXPECT_EQ(sheet["results"]["layer"], 2);
    const double w = one["results"]["width"], h = one["results"]["height"];
    EXPECT_GT(sheet["results"]["width"].get<double>(), 3 * w);
    EXPECT_GT(sheet["results"]["height"].get<double>(), 2 * h);
    for (const char* kind : {"flat", "rotary"}) {
        const std::string name = std::string(kind) + ".dxf";
        const json board = drawn({"--dieboard", kind, "--out", File(name)});
        EXPECT_GT(fs::file_size(File(name)), fs::file_size(File("one.dxf"))) << kind;
        EXPECT_EQ(RunCli(With({"check", File(name)})).code, 0) << kind;
        (void)board;
    }
}

// No window system at all: nothing is asked of one even where a display is named, and the
// program folder is found as Veltrano finds it ($VELTRANO_HOME here).
TEST_F(CliTest, RunsWithoutADisplay) {
    const std::vector<std::string> args = {"draw", "folding", "box+insert_01", "--out",
                                           File("a.svg")};
    EXPECT_EQ(RunCli(With(args)).code, 0);
    const Result named =
        RunCli(With(args), {{"DISPLAY", ":97"}, {"WAYLAND_DISPLAY", "wayland-97"}});
    EXPECT_EQ(named.code, 0) << named.err;
    apptest::TempFolder home;
    for (const char* folder : {"Database", "Fonts"})
        fs::copy(std::string(VELTRANO_BIN_DIR) + "/" + folder, home.NativeFile(folder),
                 fs::copy_options::recursive);
    const Result run = RunCli(args, {{"VELTRANO_HOME", home.Native()}});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_TRUE(fs::exists(home.NativeFile("SettingsV5.db")));
}

// The drawing's box compression strength with its inputs, and the grades it comes from.
TEST_F(CliTest, GivesTheBoxsBctAndListsTheGrades) {
    Result run = RunCli(With({"--json", "draw", "fefco", "0201", "--L", "400", "--W", "300", "--H",
                              "250", "--board", "B", "--out", File("box.dxf")}));
    ASSERT_EQ(run.code, 0) << run.err;
    const json bct = json::parse(LinesOf(run.out).at(0))["bct"];
    EXPECT_EQ(bct["kind"], "estimated");
    EXPECT_EQ(bct["grade"]["name"], "B 32 ECT");
    EXPECT_EQ(bct["perimeter_mm"], 1400.0);
    EXPECT_NEAR(bct["N"].get<double>(), 5.87 * 5.60 * std::sqrt(3.2 * 1400.0), 1e-6);
    EXPECT_NEAR(bct["lbf"].get<double>(), bct["N"].get<double>() / 4.4482216152605, 1e-9);
    run = RunCli(With({"--json", "draw", "ecma", "A20.20.03.01", "--L", "60", "--W", "30", "--H",
                       "100", "--out", File("carton.dxf")}));
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(json::parse(LinesOf(run.out).at(0))["bct"]["kind"], "not corrugated");
    run = RunCli(With({"--json", "list", "grades"}));
    ASSERT_EQ(run.code, 0) << run.err;
    const json grades = json::parse(run.out)["grades"];
    ASSERT_EQ(grades.size(), 14u);
    EXPECT_EQ(grades[4]["name"], "B 32 ECT");
    EXPECT_EQ(grades[4]["chosen"], true);
    EXPECT_EQ(grades[5]["chosen"], false);
}

}  // namespace
}  // namespace clitest
