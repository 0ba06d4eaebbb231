// The reference drawings through veltrano-cli: every style of tests/app/digests/ drawn by the
// program without a window, case after case in one draw --from run as the reference draws them
// (the starting sizes on each board, then the seeded sizes, each in a drawing window of its
// own), each drawing saved and its records digested: the digests must be the reference lines' own.
// Every style in an optimised build, the sweeps' seeded share under the sanitizers
// (tests/testmain/Sampling.h).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CliRun.h"
#include "DrawingDigest.h"
#include "OutlineSweep.h"
#include "TestSupport.h"
#include "app/VeltranoApp.h"
#include "doc/Document.h"
#include "models/standard/DieCheck.h"
#include "platform/io/Path.h"
#include "platform/testing/ScriptedHost.h"
#include "tests/testmain/Sampling.h"

namespace clitest {
namespace {

using nlohmann::json;
using veltrano::sweep::Size;

using veltrano::sweep::DigestSet;

const DigestSet& Set(int which) {
    return veltrano::sweep::DigestSetOf(which);
}

// The reference lines by key (catalogue | style | case): their digest or refusal.
std::map<std::string, std::string> Reference(const DigestSet& set) {
    const char* src = std::getenv("VELTRANO_SOURCE_DIR");
    std::ifstream in(std::string(src == nullptr ? "." : src) + "/tests/app/digests/" + set.file);
    std::map<std::string, std::string> lines;
    std::string text;
    while (std::getline(in, text)) {
        if (text.empty() || text[0] == '#') continue;
        std::size_t cut = 0;
        for (int bar = 0; bar < 3 && cut != std::string::npos; ++bar)
            cut = text.find(" | ", cut == 0 ? 0 : cut + 3);
        lines[text.substr(0, cut)] = text.substr(text.rfind(" | ") + 3);
    }
    return lines;
}

std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

std::string Quoted(const std::string& s) {
    return "'" + s + "'";
}

// A drawing's words as the reference's dialog script types them.
struct Case {
    std::string how, words;
};

class CliRecordDigest : public ::testing::TestWithParam<std::pair<int, int>> {
  protected:
    // The digest of a saved drawing, read by the program in this process.
    std::string DigestOfFile(const std::string& nativePath) {
        if (!app) {
            app = std::make_unique<veltrano::CVeltranoApp>(std::vector<std::string>{"/Embedding"},
                                                           dir.Win());
            EXPECT_TRUE(app->InitInstance());
        }
        platform::ui::Document* d =
            app->Docs().OpenDocumentFile(platform::io::FromNativePath(nativePath), false);
        auto* drawing = dynamic_cast<doc::CVeltranoDoc*>(d);
        if (drawing == nullptr) return "not read";
        const std::string digest = veltrano::sweep::DigestOf(*drawing);
        app->Docs().DestroyDocument(*d);
        return digest;
    }

    platform::testing::ScriptedHost host;
    platform::testing::ScopedHost scope{host};
    apptest::TempFolder dir;
    std::unique_ptr<veltrano::CVeltranoApp> app;
};

TEST_P(CliRecordDigest, EveryDrawingAsItsReference) {
    const DigestSet& set = Set(GetParam().first);
    const int shard = GetParam().second;
    const std::map<std::string, std::string> reference = Reference(set);
    ASSERT_FALSE(reference.empty()) << set.file;
    apptest::TempFolder settings, files;
    // The references are drawn in a program folder without the database and fonts.
    auto cli = [&](std::vector<std::string> args) {
        args.insert(args.begin(),
                    {"--lang", "pl", "--json", "--bare-folder", "--settings", settings.Native()});
        return RunCli(args);
    };
    Result run = cli({"list", set.cli});
    ASSERT_EQ(run.code, 0) << run.err;
    const std::vector<std::string> styles = json::parse(run.out)["styles"];
    ASSERT_FALSE(styles.empty());
    std::vector<std::string> sample;
    for (const std::string& style : styles)
        if (testsample::Takes(set.catalogue.prefix + style)) sample.push_back(style);

    std::string moved;
    int checked = 0, count = 0;
    for (std::size_t i = static_cast<std::size_t>(shard); i < sample.size();
         i += static_cast<std::size_t>(set.shards)) {
        const std::string& style = sample[i];
        // The board and closing lists of the style.
        run = cli({"list", set.cli, style});
        ASSERT_EQ(run.code, 0) << run.err;
        std::vector<std::string> boards;
        std::size_t closings = 0;
        const json listed = json::parse(run.out);
        for (const json& f : listed["fields"]) {
            if (f["name"] == "Flute" && f["enabled"] == true) boards = f["choices"];
            if ((f["name"] == "ClosingType" || f["name"] == "Lock") && f["enabled"] == true)
                closings = f["choices"].size();
        }
        const std::string base = set.cli + std::string(" ") + Quoted(style);
        std::vector<Case> cases;
        const int starts = std::max<int>(1, static_cast<int>(boards.size()));
        for (int b = 0; b < starts; ++b) {
            std::string words = base;
            if (!boards.empty()) words += " --board " + std::to_string(b + 1);
            if (set.startL > 0)
                words += " --L " + Number(set.startL) + " --W " + Number(set.startW) + " --H " +
                         Number(set.startH);
            cases.push_back({"start " + std::to_string(b + 1), words});
        }
        int n = 0;
        for (const Size& s : veltrano::sweep::RandomSizes(
                 style, set.ranges, veltrano::sweep::kSeededSizes, veltrano::sweep::kDigestSeed)) {
            std::string words = base;
            if (!boards.empty())
                words +=
                    " --board " + std::to_string(s.board % static_cast<int>(boards.size()) + 1);
            if (s.thickness > 0) words += " --thickness " + Number(s.thickness);
            if (closings > 0)
                words +=
                    " --set closing=" + std::to_string(s.closing % static_cast<int>(closings) + 1);
            words += " --L " + Number(s.L) + " --W " + Number(s.W) + " --H " + Number(s.H);
            cases.push_back({"seeded " + std::to_string(++n), words});
        }
        std::string list;
        for (std::size_t c = 0; c < cases.size(); ++c)
            list += cases[c].words + " --out " +
                    Quoted(files.NativeFile(std::to_string(c) + ".veltra")) + "\n";
        files.Write("drawings.txt", list);
        run = cli({"draw", "--from", files.NativeFile("drawings.txt")});
        const std::vector<std::string> objects = LinesOf(run.out);
        ASSERT_EQ(objects.size(), cases.size()) << style << "\n" << run.err;
        for (std::size_t c = 0; c < cases.size(); ++c) {
            const json o = json::parse(objects[c]);
            std::string digest;
            if (o["drawn"] == true) {
                digest = DigestOfFile(files.NativeFile(std::to_string(c) + ".veltra"));
            } else {
                // As the reference tells a refusal: the die check's, if it spoke, else the
                // first line of the dialog's last message.
                doc::DieFaultKind kind = doc::DieFaultKind::None;
                std::string last;
                for (const json& m : o["messages"]) {
                    last = m;
                    const doc::DieFaultKind k = models::standard::DieFaultKindOfMessage(last);
                    if (k != doc::DieFaultKind::None) kind = k;
                }
                digest = "refused: " + (kind != doc::DieFaultKind::None
                                            ? std::string(veltrano::sweep::RefusalWords(kind))
                                            : last.substr(0, last.find('\n')));
            }
            std::remove(files.NativeFile(std::to_string(c) + ".veltra").c_str());
            const std::string key =
                set.catalogue.name + " | " + set.catalogue.prefix + style + " | " + cases[c].how;
            const auto was = reference.find(key);
            ++checked;
            if (was == reference.end())
                moved += "\n  not in the reference: " + key + " | " + digest;
            else if (was->second != digest)
                moved += "\n  " + key + ": reference " + was->second + ", veltrano-cli " + digest +
                         "\n    (" + cases[c].words + ")";
            else
                continue;
            ++count;
        }
    }
    if (count > 0)
        ADD_FAILURE() << count << " of " << checked << " drawings differ from " << set.file << ":"
                      << moved;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CliRecordDigest,
                         ::testing::ValuesIn(veltrano::sweep::DigestShards()),
                         veltrano::sweep::DigestShardName);

}  // namespace
}  // namespace clitest
