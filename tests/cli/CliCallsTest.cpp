// veltrano-cli as a machine calls it: numbers taken as they stand or refused, refusals that
// say what would draw, files that are no files, several calls at once, and the JSON of every
// line of a drawings file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CliRun.h"
#include "TestSupport.h"
#include "app/BatchCommand.h"
#include "app/VeltranoApp.h"
#include "cli/Program.h"
#include "platform/io/Path.h"
#include "platform/text/Numbers.h"

namespace clitest {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A program folder of its own, with the database and fonts the build made, and a folder for
// the files of a test.
class CliCallTest : public ::testing::Test {
  protected:
    CliCallTest() { Furnish(settings); }
    static void Furnish(const apptest::TempFolder& folder) {
        for (const char* name : {"Database", "Fonts"})
            fs::copy(std::string(VELTRANO_BIN_DIR) + "/" + name, folder.NativeFile(name),
                     fs::copy_options::recursive);
    }
    std::vector<std::string> With(std::vector<std::string> args) const {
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
    static bool Tells(const Result& run, const std::string& text) {
        return run.err.find(text) != std::string::npos;
    }

    apptest::TempFolder settings, files;
};

const std::vector<std::string> kBox = {"draw", "fefco", "0201", "--L", "300",
                                       "--W",  "200",   "--H",  "150"};

std::vector<std::string> Box(std::vector<std::string> extra) {
    std::vector<std::string> args = kBox;
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

// A value that is not a plain decimal, or that the field would read otherwise, is a usage
// error naming the option and the value; nothing is drawn.
TEST_F(CliCallTest, NumbersAreTakenAsTheyStandOrNotAtAll) {
    struct Case {
        std::vector<std::string> args;
        std::string told;
    };
    const std::vector<Case> cases = {
        {{"draw", "fefco", "0201", "--L=-300", "--W", "200", "--H", "150"},
         "--L: the field does not take -300"},
        {{"draw", "fefco", "0201", "--L", "3e2", "--W", "200", "--H", "150"},
         "--L takes a plain decimal number (digits with a point or a comma): 3e2"},
        {{"draw", "fefco", "0201", "--L", "1e9", "--W", "200", "--H", "150"}, "--L takes"},
        {{"draw", "fefco", "0201", "--L", "0x20", "--W", "200", "--H", "150"}, ": 0x20"},
        {{"draw", "fefco", "0201", "--L", "nan", "--W", "200", "--H", "150"}, ": nan"},
        {Box({"--gap", "abc", "--layout", "2x1"}), "--gap takes a plain decimal number"},
        {Box({"--set", "GF=abc"}), "--set GF takes a plain decimal number"},
        {Box({"--thickness", "1,5mm"}), "--thickness takes"},
        {Box({"--fold", "0x20"}), "--fold takes a percentage from 0 to 100: 0x20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--out", File("x.dxf"), "--out", File("x.glb")});
        const Result run = RunCli(With(args));
        EXPECT_EQ(run.code, 2) << run.err;
        EXPECT_TRUE(Tells(run, c.told)) << run.err;
    }
    EXPECT_EQ(Names(), std::vector<std::string>{});
    // A comma or a point alike.
    EXPECT_EQ(RunCli(With(Box({"--set", "GF=30,5", "--out", File("a.dxf")}))).code, 0);
    EXPECT_EQ(RunCli(With(Box({"--set", "GF=30.5", "--out", File("b.dxf")}))).code, 0);
    EXPECT_EQ(ReadFile(File("a.dxf")), ReadFile(File("b.dxf")));

    // Where the dialog's own rules change a value, the call says so, with the value used.
    const Result adjusted = RunCli(With(Box({"--json", "--set", "GF=0", "--out", File("c.dxf")})));
    ASSERT_EQ(adjusted.code, 0) << adjusted.err;
    EXPECT_TRUE(Tells(adjusted, "--set GF: the dialog's own rules changed 0 to 15,00"))
        << adjusted.err;
    const json j = json::parse(adjusted.out);
    ASSERT_EQ(j["adjusted"].size(), 1u) << j.dump();
    EXPECT_EQ(j["adjusted"][0]["field"], "GF");
    EXPECT_EQ(j["adjusted"][0]["typed"], "0");
    EXPECT_EQ(j["adjusted"][0]["used"], "15,00");
}

// A layout or dieboard refused by its die check exits 3 with its message and writes nothing;
// so does one its command drew that Die cut > Check die finds at fault.
TEST_F(CliCallTest, ARefusedLayoutIsARefusal) {
    Result run = RunCli(With({"--json", "draw", "fefco", "0201", "--L", "400", "--W", "300", "--H",
                              "200", "--layout", "3x2", "--gap=-5", "--out", File("a.dxf")}));
    EXPECT_EQ(run.code, 3) << run.err;
    EXPECT_TRUE(Tells(run, "This layout gives no sound die: two knives cross.")) << run.err;
    json j = json::parse(run.out);
    EXPECT_EQ(j["drawn"], false);
    EXPECT_EQ(j["status"], 3);
    EXPECT_NE(j["refusal"].get<std::string>().find("This layout gives no sound die"),
              std::string::npos);
    EXPECT_EQ(j["outputs"], json::array());

    run = RunCli(With({"draw", "folding", "TIRSO MilledLaminatedBox_Bottom+Lid_01", "--layout",
                       "1x1", "--out", File("b.dxf"), "--out", File("b.veltra")}));
    EXPECT_EQ(run.code, 3) << run.err;
    EXPECT_TRUE(Tells(run, "two rules lie on one line")) << run.err;
    EXPECT_EQ(Names(), std::vector<std::string>{});
}

// A drawing's own .dxf and .cf2 are checked as its .veltra is: a blank the catalogue bounds
// otherwise than by a knife loop on purpose is sound in each.
TEST_F(CliCallTest, ADrawingsExportsCheckAsItsDocument) {
    for (const char* style : {"Solid_Cone", "TIRSO MilledLaminatedBox_Bottom+Lid_01"}) {
        SCOPED_TRACE(style);
        ASSERT_EQ(RunCli(With({"draw", "folding", style, "--out", File("s.veltra"), "--out",
                               File("s.dxf"), "--out", File("s.cf2")}))
                      .code,
                  0);
        for (const char* name : {"s.veltra", "s.dxf", "s.cf2"}) {
            const Result run = RunCli(With({"check", File(name)}));
            EXPECT_EQ(run.code, 0) << name << run.out << run.err;
            EXPECT_NE(run.out.find("The die check found no faults."), std::string::npos)
                << name << run.out;
        }
    }
}

// The value a refusal names draws a sound die when typed back, and is the nearest found: the
// cases where it was refused again, stepped over a nearer one or said only "Change the sizes."
TEST_F(CliCallTest, TheAdvisedSizesDrawWhenTypedBack) {
    struct Case {
        std::vector<std::string> call;
        const char* field;  // the field told first and where it may lie
        double least, most;
    };
    const Case cases[] = {
        // "W at least 32,9", then "at least 38,1".
        {{"fefco", "0771", "--L", "1094", "--W", "26", "--H", "24", "--board", "B", "--yes"},
         "W",
         26,
         38.1},
        // Said "Change the sizes." while a sound width lies near.
        {{"corrugated", "Morvelli Box+Insert_01", "--L", "196", "--W", "31", "--H", "121",
          "--board", "EB"},
         "W",
         31,
         4000},
        // "at least 396,4" where a nearer length draws.
        {{"fefco", "0703 v2", "--L", "371", "--W", "779", "--H", "1060", "--board", "B", "--yes"},
         "L",
         371,
         396.3},
        // Typed afresh the fields that follow the sizes follow them otherwise than retyped one
        // at a time: "at least 137,1", then "at most 137,0", then "at least 137,4" ...
        {{"ecma", "A20.20.01.01 v4 Stand", "--L", "137", "--W", "14", "--H", "287", "--thickness",
          "0,95"},
         "W",
         14,
         4000},
        // 19,1, then 19,2 ... while 26 draws.
        {{"folding", "Kormat Display_03", "--L", "191", "--W", "17", "--H", "95"}, "W", 17, 26},
        // No step of the search drew and the heights that draw lie a tenth wide between the
        // steps 6 and 7: said "Change the sizes.".
        {{"ecma", "B40.23.00.00 OutfoldFourCornerGluedTray", "--L", "355", "--W", "13", "--H", "5",
          "--thickness", "0,36"},
         "H",
         5,
         7},
        // BC typed 1,9 mm thick draws at no size: said "Change the sizes.".
        {{"fefco", "0211", "--L", "548", "--W", "354", "--H", "1103", "--board", "BC",
          "--thickness", "1,9"},
         "thickness",
         1.9,
         20},
        // C typed 6,3 mm thick draws at no size nor at another thickness alone: the board's
        // own thickness and the height that draws there.
        {{"corrugated", "Dostan Frendal NORLO_02", "--L", "605", "--W", "450", "--H", "29",
          "--board", "C", "--thickness", "6,3"},
         "thickness",
         0.1,
         6.3},
        // BC typed 1 mm thick draws at no size, and at its own thickness only wider and higher:
        // said "Change the sizes.". The thickness and both sizes.
        {{"fefco", "0402", "--L", "284", "--W", "45", "--H", "11", "--board", "BC", "--thickness",
          "1"},
         "thickness",
         2,
         20},
        // W above L is refused by the dialog, W and H too small: all three sizes together.
        {{"folding", "Kormat Automaticbox_01", "--L", "16", "--W", "14", "--H", "10", "--thickness",
          "0,83"},
         "L",
         17,
         4000},
    };
    for (const Case& c : cases) {
        std::vector<std::string> call = {"--json", "draw"};
        call.insert(call.end(), c.call.begin(), c.call.end());
        call.insert(call.end(), {"--out", File("a.veltra")});
        SCOPED_TRACE(c.call[1]);
        const Result run = RunCli(With(call));
        EXPECT_EQ(run.code, 3) << run.err;
        const json advice = json::parse(run.out)["advice"];
        ASSERT_TRUE(advice.is_object()) << run.out;
        EXPECT_EQ(advice["field"], c.field);
        EXPECT_GE(advice["value"].get<double>(), c.least) << advice;
        EXPECT_LE(advice["value"].get<double>(), c.most) << advice;
        // Typed back, each size it names.
        std::vector<std::string> again = call;
        auto type = [&](const json& a) {
            const auto at =
                std::find(again.begin(), again.end(), "--" + a["field"].get<std::string>());
            ASSERT_NE(at, again.end());
            *(at + 1) = platform::text::FormatDecimalComma(a["value"].get<double>(),
                                                           a["field"] == "thickness" ? 2 : 1);
        };
        type(advice);
        if (advice.contains("and")) type(advice["and"]);
        if (advice.contains("and") && advice["and"].contains("and")) type(advice["and"]["and"]);
        again.back() = File("b.veltra");
        const Result drawn = RunCli(With(again));
        EXPECT_EQ(drawn.code, 0) << drawn.err;
        const Result checked = RunCli(With({"check", File("b.veltra")}));
        EXPECT_NE(checked.out.find("The die check found no faults."), std::string::npos)
            << checked.out << checked.err;
    }
}

// FEFCO 0752's cup diameters set from a wider wrap: no size draws, and the advice names the
// diameters as --set takes them, which typed back draw (it named nothing: the message's
// labels, "Top cup diameter (L2)", were read as no field).
TEST_F(CliCallTest, AdviceOnAFieldPastTheSizesNamesItsOptionAndDrawsTypedBack) {
    const std::vector<std::string> call = {
        "--json", "draw", "fefco", "0752",   "--L",   "1190",   "--W",   "29",
        "--H",    "604",  "--set", "L2=100", "--set", "W2=590", "--out", File("a.veltra")};
    Result run = RunCli(With(call));
    EXPECT_EQ(run.code, 3) << run.err;
    const json advice = json::parse(run.out)["advice"];
    ASSERT_TRUE(advice.is_object()) << run.out;
    std::vector<std::string> again = call;
    for (const json* a : {&advice, advice.contains("and") ? &advice["and"] : nullptr}) {
        if (a == nullptr) continue;
        const std::string field = (*a)["field"];
        EXPECT_TRUE(field == "L2" || field == "W2") << advice;
        // Standard error names it so too.
        const std::string value = platform::text::FormatDecimalComma((*a)["value"], 1);
        EXPECT_TRUE(Tells(run, field + " " + value + " mm") ||
                    Tells(run, field + " " + (*a)["bound"].get<std::string>() + " " + value))
            << run.err;
        // Typed back as --set takes it.
        for (std::string& word : again)
            if (word.rfind(field + "=", 0) == 0) word = field + "=" + value;
    }
    again.back() = File("b.veltra");
    const Result drawn = RunCli(With(again));
    EXPECT_EQ(drawn.code, 0) << drawn.err;
    const Result checked = RunCli(With({"check", File("b.veltra")}));
    EXPECT_NE(checked.out.find("The die check found no faults."), std::string::npos)
        << checked.out << checked.err;
}

// A double wall's strip over its top on a board thinner than its outer thickness: it was
// folded to nothing, its two creases on one line, and no size drew.
TEST_F(CliCallTest, ADoubleWallDrawsOnABoardThinnerThanItsOuterThickness) {
    for (const std::vector<std::string>& sizes :
         {std::vector<std::string>{"579", "57", "920"}, {"300", "200", "150"}}) {
        const Result drawn =
            RunCli(With({"draw", "fefco", "0331", "--L", sizes[0], "--W", sizes[1], "--H", sizes[2],
                         "--board", "EB", "--thickness", "1", "--yes", "--out", File("a.veltra")}));
        EXPECT_EQ(drawn.code, 0) << drawn.err;
        const Result checked = RunCli(With({"check", File("a.veltra")}));
        EXPECT_NE(checked.out.find("The die check found no faults."), std::string::npos)
            << checked.out << checked.err;
    }
}

// The dialog's message stays as it is; standard error and the JSON add the field and the
// nearest value that draws.
TEST_F(CliCallTest, ARefusalNamesTheNearestValueThatDraws) {
    // No advice where the sizes are not what is refused.
    Result run = RunCli(With(
        {"--json", "draw", "folding", "Solid_Cone", "--set", "CountA=-1", "--out", File("a.dxf")}));
    EXPECT_EQ(run.code, 3) << run.err;
    EXPECT_TRUE(json::parse(run.out)["advice"].is_null()) << run.out;
    run = RunCli(With({"--json", "draw", "fefco", "0201", "--L", "100", "--W", "300", "--H", "20",
                       "--out", File("a.dxf")}));
    EXPECT_EQ(run.code, 3) << run.err;
    EXPECT_TRUE(Tells(run, "- Length must be longer or equal to width!")) << run.err;
    // L at least W: raising L to 300 and lowering W to 100 are as near; either is told.
    EXPECT_TRUE(Tells(run, "the nearest value that draws: W at most 100,0 mm") ||
                Tells(run, "the nearest value that draws: L at least 300,0 mm"))
        << run.err;
    json j = json::parse(run.out);
    EXPECT_TRUE(j["advice"] == (json{{"field", "W"}, {"value", 100.0}, {"bound", "at most"}}) ||
                j["advice"] == (json{{"field", "L"}, {"value", 300.0}, {"bound", "at least"}}))
        << j["advice"];
    // In Polish.
    run = RunCli(With({"--lang", "pl", "draw", "fefco", "0201", "--L", "100", "--W", "300", "--H",
                       "20", "--out", File("b.dxf")}));
    EXPECT_EQ(run.code, 3) << run.err;
    EXPECT_TRUE(Tells(run, "najbliższa wartość, która rysuje: W co najwyżej 100,0 mm") ||
                Tells(run, "najbliższa wartość, która rysuje: L co najmniej 300,0 mm"))
        << run.err;
    EXPECT_EQ(Names(), std::vector<std::string>{});
}

// A program folder without the font and the database a drawing needs is a file error that
// names them; one that has them draws.
TEST_F(CliCallTest, AProgramFolderWithoutWhatADrawingNeeds) {
    apptest::TempFolder empty;
    const Result run = RunCli({"--settings", empty.Native(), "draw", "fefco", "0201", "--L", "300",
                               "--W", "200", "--H", "150", "--out", File("a.dxf")});
    EXPECT_EQ(run.code, 4) << run.err;
    EXPECT_TRUE(Tells(run, "lacks what a drawing needs")) << run.err;
    EXPECT_TRUE(Tells(run, "laser.font")) << run.err;
    EXPECT_FALSE(fs::exists(File("a.dxf")));
    // Asked to, it draws without them, as the program with a window does, and tells what is
    // missing.
    const Result bare =
        RunCli({"--bare-folder", "--settings", empty.Native(), "draw", "fefco", "0201", "--L",
                "300", "--W", "200", "--H", "150", "--out", File("a.dxf")});
    EXPECT_EQ(bare.code, 0) << bare.err;
    EXPECT_TRUE(Tells(bare, "laser.font")) << bare.err;
    EXPECT_TRUE(fs::exists(File("a.dxf")));
    // Without HOME the program folder is the build's own, which has them.
    const Result home = RunCli(Box({"--out", File("b.dxf")}), {{"HOME", ""}});
    EXPECT_EQ(home.code, 0) << home.err;
}

// A pipe is neither read nor replaced: the call says why and exits 4 at once. Every start file
// that is one is named, whatever the command.
TEST_F(CliCallTest, PipesAreNoFiles) {
    ASSERT_EQ(::mkfifo(File("pipe.dxf").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(File("pipe.txt").c_str(), 0600), 0);
    const std::string reason = "no regular file (a folder, a device or a pipe)";
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"check", File("pipe.dxf")},
          {"convert", File("pipe.dxf"), File("x.cf2")},
          {"batch", File("pipe.txt")},
          {"draw", "--from", File("pipe.txt")},
          Box({"--out", File("pipe.dxf")})}) {
        SCOPED_TRACE(args[0]);
        const Result run = RunCli(With(args));
        EXPECT_EQ(run.code, 4) << run.err;
        EXPECT_TRUE(Tells(run, reason)) << run.err;
    }
    struct stat st {};
    ASSERT_EQ(::stat(File("pipe.dxf").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));

    // Every start file the window program names (its profile, which its host keeps outside the
    // program folder, aside), each alone as the window program's start is tried, in each
    // language: the symbols' built-in file is the language's.
    for (const bool polish : {false, true})
        for (std::string name :
             {"SettingsV5.db", "SettingsPdfDie.db", "SettingsDBPath.db", "Settings.db",
              "SettingsCalc.db", "SettingsPathExport.db", "SettingsPathSave.db", "Fonts/laser.font",
              "Database/PriceListRestore.db", "Database/SymbolsSet.db", "Database/exrates.db",
              "Database/SymbolsSetDefault"}) {
            if (name.ends_with("Default")) name += polish ? "PL.db" : "EN.db";
            SCOPED_TRACE(name + (polish ? " Polish" : " English"));
            apptest::TempFolder folder;
            Furnish(folder);
            fs::remove(folder.NativeFile(name));
            ASSERT_EQ(::mkfifo(folder.NativeFile(name).c_str(), 0600), 0);
            const Result run = RunCli(
                {"--settings", folder.Native(), "--lang", polish ? "pl" : "en", "list", "fefco"});
            EXPECT_EQ(run.code, 0) << run.err;
            const std::string path = "\"" + folder.NativeFile(name) + "\"";
            EXPECT_TRUE(Tells(run, polish ? "Nie można odczytać pliku " + path +
                                                ": to potok nazwany (FIFO), nie plik."
                                          : "The file " + path +
                                                " cannot be read: it is a named pipe (FIFO), "
                                                "not a file."))
                << run.err;
        }
}

// Calls at once into one folder: eight writing the same files, each ending with whole files;
// thirty-two first starts on a fresh program folder, none of which finds its settings file
// unwritable.
TEST_F(CliCallTest, CallsAtOnce) {
    std::vector<std::vector<std::string>> writers(
        8, With(Box({"--out", File("same.dxf"), "--out", File("same.veltra")})));
    for (int round = 0; round < 2; ++round)
        for (const Result& r : RunCliAtOnce(writers)) EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Names(), (std::vector<std::string>{"same.dxf", "same.veltra"}));
    EXPECT_EQ(RunCli(With({"check", File("same.veltra")})).code, 0);

    apptest::TempFolder fresh;
    Furnish(fresh);
    const std::vector<std::vector<std::string>> starts(
        32, {"--settings", fresh.Native(), "list", "fefco", "0201"});
    for (const Result& r : RunCliAtOnce(starts)) {
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_FALSE(Tells(r, "cannot be written")) << r.err;
    }
}

// A killed call's temporary file goes with the next call into that folder, whatever it
// writes.
TEST_F(CliCallTest, AKilledCallsTemporaryFileGoesWithTheNextCall) {
    WriteFile(File(".box.dxf.0badcafe.tmp"), "half");
    WriteFile(File(".box.dxf.0badcafe.tmp.mine"), "the user's");
    ASSERT_EQ(RunCli(With(Box({"--out", File("other.cf2")}))).code, 0);
    EXPECT_EQ(Names(), (std::vector<std::string>{".box.dxf.0badcafe.tmp.mine", "other.cf2"}));
}

// list --json gives each number the range its dialog takes, as far as the dialog's rules say:
// no sign where its field reads none, the sizes as the dialog's checks take them (FEFCO: at
// least 5 mm and ten board thicknesses, a height five), the fields as the style starts.
TEST_F(CliCallTest, ListGivesTheRangesTheDialogTakes) {
    Result run = RunCli(With({"--json", "list", "fefco", "0201"}));
    ASSERT_EQ(run.code, 0) << run.err;
    const json list = json::parse(run.out);
    std::map<std::string, json> fields;
    for (const json& f : list["fields"]) fields[f["name"]] = f;
    EXPECT_EQ(fields["L"]["minimum"], 20.0) << fields["L"].dump();
    EXPECT_EQ(fields["W"]["minimum"], 20.0);
    EXPECT_EQ(fields["H"]["minimum"], 10.0);
    EXPECT_EQ(fields["GF"]["minimum"], 0.0);
    EXPECT_FALSE(fields["L"].contains("maximum"));
    // The dialog is left as it started.
    EXPECT_EQ(fields["L"]["value"], "0,00");
    EXPECT_EQ(fields["OuterL"]["value"], "4,00");
    // The rules between the fields: length at least width and ten board thicknesses; a 0303's
    // length at least twice its height.
    auto hasRule = [](const json& field, const std::string& op, double times,
                      const std::string& other, double plus) {
        for (const json& r : field.value("rules", json::array()))
            if (r["op"] == op && r["field"] == other && r["times"] == times && r["plus"] == plus)
                return true;
        return false;
    };
    EXPECT_TRUE(hasRule(fields["L"], ">=", 1, "W", 0)) << fields["L"].dump();
    EXPECT_TRUE(hasRule(fields["L"], ">=", 10, "Thickness", 0)) << fields["L"].dump();
    EXPECT_TRUE(hasRule(fields["H"], ">=", 5, "Thickness", 0)) << fields["H"].dump();
    EXPECT_FALSE(hasRule(fields["W"], "<=", 1, "L", 0)) << "told once, by the first of the two";
    EXPECT_FALSE(fields["GF"].contains("rules"));
    run = RunCli(With({"--json", "list", "fefco", "0303"}));
    ASSERT_EQ(run.code, 0) << run.err;
    const json listed = json::parse(run.out);
    for (const json& f : listed["fields"])
        if (f["name"] == "L") {
            EXPECT_TRUE(hasRule(f, ">=", 2, "H", 0)) << f.dump();
        }
    for (const std::vector<std::string>& style : {std::vector<std::string>{"ecma", "A20.20.03.01"},
                                                  {"folding", "Solid_Cone"},
                                                  {"corrugated", "0427"}}) {
        run = RunCli(With({"--json", "list", style[0], style[1]}));
        ASSERT_EQ(run.code, 0) << run.err;
        int ranged = 0;
        const json styleList = json::parse(run.out);
        for (const json& f : styleList["fields"]) {
            if (f["kind"] != "number" || !f["enabled"].get<bool>()) continue;
            ranged += f.contains("minimum") ? 1 : 0;
        }
        EXPECT_GT(ranged, 2) << style[0];
    }
}

TEST_F(CliCallTest, TellsItsVersion) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--version"}, {"version"}}) {
        const Result run = RunCli(args);
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(run.out.rfind("veltrano-cli 2.5.0 (Veltrano 2.5.0, build ", 0), 0u) << run.out;
    }
    const Result run = RunCli({"--json", "version"});
    ASSERT_EQ(run.code, 0);
    const json j = json::parse(run.out);
    EXPECT_EQ(j["version"], "2.5.0");
    EXPECT_FALSE(j["build"].get<std::string>().empty());
}

// One object a drawing line, each with its line and status, a usage error too; every message
// of a line names the file and the line.
TEST_F(CliCallTest, EveryLineOfADrawingsFileHasItsObjectAndItsPlace) {
    WriteFile(File("orders.txt"),
              "fefco 0201 --L 412 --W 306 --H 220 --out " + File("a.dxf") +
                  "\n"
                  "# a comment\n"
                  "fefco 0201 --L 100 --W 300 --H 20 --out " +
                  File("b.dxf") +
                  "\n"
                  "fefco 0201 --set ZZ=1 --out " +
                  File("c.dxf") +
                  "\n"
                  "fefco 0201 --L 412 --W 306 --H 220 --out /nonexistent-folder/d.dxf\n"
                  "fefco 0201 --L 412 --W 306 --H 220 --out " +
                  File("e.dxf") + "\n");
    const Result run = RunCli(With({"--json", "draw", "--from", File("orders.txt")}));
    EXPECT_EQ(run.code, 4) << run.err;
    const std::vector<std::string> lines = LinesOf(run.out);
    ASSERT_EQ(lines.size(), 5u) << run.out;
    const std::vector<int> numbers = {1, 3, 4, 5, 6}, statuses = {0, 3, 2, 4, 0};
    const std::vector<bool> drawn = {true, false, false, true, true};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const json j = json::parse(lines[i]);
        EXPECT_EQ(j["line"], numbers[i]) << lines[i];
        EXPECT_EQ(j["file"], File("orders.txt"));
        EXPECT_EQ(j["status"], statuses[i]) << lines[i];
        EXPECT_EQ(j["drawn"], drawn[i]) << lines[i];
    }
    EXPECT_NE(json::parse(lines[2])["usageError"].get<std::string>().find("no field ZZ"),
              std::string::npos);
    const std::string at = "veltrano-cli: " + File("orders.txt") + ":";
    EXPECT_TRUE(Tells(run, at + "3: - Length must be longer or equal to width!")) << run.err;
    EXPECT_TRUE(Tells(run, at + "4: no field ZZ in the fefco dialog")) << run.err;
    EXPECT_TRUE(Tells(run, at + "5: cannot write /nonexistent-folder/d.dxf")) << run.err;
    // A line that does not parse stops the run: its object names it.
    WriteFile(File("bad.txt"), "fefco 0201 --out x.dxf\nfefco 0201 --colour red --out x.dxf\n");
    const Result bad = RunCli(With({"--json", "draw", "--from", File("bad.txt")}));
    EXPECT_EQ(bad.code, 2);
    ASSERT_EQ(LinesOf(bad.out).size(), 1u) << bad.out;
    EXPECT_EQ(json::parse(bad.out)["line"], 2);
}

// The argument library's findings are told in the run's language.
TEST_F(CliCallTest, UsageErrorsInPolishAreInPolish) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--lang", "pl", "draw", "fefco", "0201", "--colour", "red"},
          {"--lang", "pl", "draw", "fefco", "0201", "--L"},
          {"--lang", "pl", "check"}}) {
        const Result run = RunCli(args);
        EXPECT_EQ(run.code, 2);
        EXPECT_TRUE(Tells(run, "użycie: veltrano-cli")) << run.err;
        for (const char* english : {"The following", "required", "Expected", "not expected"})
            EXPECT_FALSE(Tells(run, english)) << run.err;
    }
    EXPECT_TRUE(Tells(RunCli({"--lang", "pl", "draw", "fefco", "0201", "--colour", "red"}),
                      "nieoczekiwane argumenty: --colour red"));
}

// batch reads standard input as draw --from - does: the files in the current folder, the
// report on standard output; a query file too long is named.
TEST_F(CliCallTest, BatchOfStandardInputAndOfAFileTooLong) {
    const std::string queries =
        "queryno: 21\r\ntemplate: FEFCO 0201\r\nflute: C\r\nthickness: 3\r\n"
        "length: 300\r\nwidth: 200\r\nheight: 150\r\n";
    const Result run = RunCli(With({"batch", "-"}), {}, files.Native(), queries);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(Names(), std::vector<std::string>{"21.dxf"});
    EXPECT_NE(run.out.find("21.dxf"), std::string::npos) << run.out;

    {
        std::ofstream big(File("big.txt"), std::ios::binary);
        big << queries << std::string((16u << 20) + 1, ' ');
    }
    const Result tooLong = RunCli(With({"batch", File("big.txt")}));
    EXPECT_EQ(tooLong.code, 4);
    EXPECT_TRUE(Tells(tooLong, File("big.txt") + ": The file is larger than 16 MB")) << tooLong.err;
}

// A batch holds one drawing at a time: each query's drawing goes once its files are written.
TEST_F(CliCallTest, ABatchHoldsOneDrawingAtATime) {
    std::string queries;
    for (int n = 1; n <= 4; ++n)
        queries += "queryno: " + std::to_string(n) +
                   "\r\ntemplate: FEFCO 0201\r\nflute: C\r\nthickness: 3\r\n"
                   "length: 300\r\nwidth: 200\r\nheight: 150\r\n\r\n";
    WriteFile(File("week.txt"), queries);
    cli::Program program(0, settings.Native());
    ASSERT_TRUE(program.Start());
    veltrano::BatchRunOptions options;
    options.closeEachDrawing = true;
    const auto outcomes = veltrano::RunBatchFile(
        program.App(), platform::io::FromNativePath(File("week.txt")), options);
    ASSERT_EQ(outcomes.size(), 4u);
    EXPECT_LE(program.App().Docs().DocumentCount(), 1);
    EXPECT_TRUE(fs::exists(File("4.dxf")));
    // The CLI's run: the same files.
    const Result run = RunCli(With({"batch", File("week.txt")}));
    EXPECT_EQ(run.code, 0) << run.err;
}

}  // namespace
}  // namespace clitest
