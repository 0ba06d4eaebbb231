// The reference drawings: every style and sample of the four catalogues drawn through its dialog,
// as a user draws it, at its starting sizes on every board its dialog offers and at a fixed set
// of seeded sizes, each drawing's records digested into one line of the catalogue's file in
// tests/app/digests/. A change to a formula moves the digests of the drawings it changes: the
// same commit writes the files afresh (VELTRANO_WRITE_DIGESTS=1), so that its diff shows which
// drawings moved.
//
// A line reads
//     catalogue | style | case | what the dialog showed at OK | digest
// the case being "start" (on the board at that place of the list) or "seeded N", the digest
// "<hash> <records>" for a drawing, or "refused: <why>" for a size the dialog refused. The hash
// is taken over the records of the eleven drawing layers with every length rounded to a
// thousandth of a millimetre and every angle to a thousandth of a degree, so that a drawing
// digests the same whichever compiler and optimisation built the program.
//
// VELTRANO_DIGEST_STYLES=N checks a sample of N styles of each catalogue, chosen by
// VELTRANO_DIGEST_SEED (default 0); the default is every style in an optimised build and the
// sweeps' seeded share of them under the sanitizers (tests/testmain/Sampling.h).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "DrawingDigest.h"
#include "OutlineSweep.h"
#include "doc/Document.h"
#include "doc/Records.h"
#include "platform/io/AtomicFile.h"
#include "tests/testmain/Sampling.h"

namespace veltrano::sweep {
namespace {

const DigestSet& Set(int which) {
    return DigestSetOf(which);
}

int EnvInt(const char* name, int fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    return std::atoi(text);
}

// One drawing's line, and its key (catalogue, style and case) for matching.
struct Line {
    std::string key, text;
};

Line MakeLine(const Catalogue& c, const std::string& style, const std::string& how,
              const Rig::Outcome& o, const doc::CVeltranoDoc& d) {
    const std::string key = c.name + " | " + c.prefix + style + " | " + how;
    std::string digest;
    if (o.taken && o.refusedFor == doc::DieFaultKind::None)
        digest = DigestOf(d);
    else if (o.refusedFor != doc::DieFaultKind::None || o.told.empty())
        digest = std::string("refused: ") + RefusalWords(o.refusedFor);
    else  // by one of the dialog's own rules, in its words (the first line)
        digest = "refused: " + o.told.substr(0, o.told.find_first_of("\r\n"));
    return {key, key + " | " + o.values + " | " + digest};
}

// One case of a style: the starting sizes on the board at a place of the list (-1: a dialog
// without one), or a seeded size.
struct Case {
    std::string how;
    int board = -1;
    std::optional<Size> seeded;
};

std::vector<Case> CasesOf(const DigestSet& set, const std::string& style, int boards) {
    std::vector<Case> cases;
    for (int b = 0; b < std::max(1, boards); ++b)
        cases.push_back({"start " + std::to_string(b + 1), boards == 0 ? -1 : b, std::nullopt});
    int n = 0;
    for (const Size& s : RandomSizes(style, set.ranges, kSeededSizes, kDigestSeed))
        cases.push_back({"seeded " + std::to_string(++n), -1, s});
    return cases;
}

// One case drawn in the rig's program.
Line DrawCase(const DigestSet& set, Rig& rig, int place, const std::string& style, const Case& k) {
    Rig::Outcome o;
    if (k.seeded) {
        o = rig.Draw(place, &*k.seeded);
    } else if (set.startL > 0) {
        // On the closing the dialog shows.
        const Size start = {set.startL, set.startW, set.startH, std::max(0, k.board), -1, 0.0};
        o = rig.Draw(place, &start);
    } else {
        o = rig.Draw(place, nullptr, k.board);
    }
    return MakeLine(set.catalogue, style, k.how, o, *rig.drawing);
}

// The drawings of one style, in a program just started: the starting sizes on each board of
// the list, then the seeded sizes, each in a drawing window of its own, so that its dialog
// starts as it does in a program just started and the line is the case's alone.
std::vector<Line> DrawStyle(const DigestSet& set, int place, const std::string& style) {
    Rig rig(set.catalogue);
    std::vector<Line> lines;
    for (const Case& k : CasesOf(set, style, static_cast<int>(rig.Boards(place).size()))) {
        rig.NewDrawing();
        lines.push_back(DrawCase(set, rig, place, style, k));
    }
    return lines;
}

std::string DigestPath(const DigestSet& set) {
    const char* src = std::getenv("VELTRANO_SOURCE_DIR");
    return std::string(src == nullptr ? "." : src) + "/tests/app/digests/" + set.file;
}

const char* const kHeader =
    "# The reference drawings of a catalogue: one line per drawing, written by\n"
    "# VELTRANO_WRITE_DIGESTS=1 VELTRANO_SOURCE_DIR=$PWD build/bin/app_tests "
    "--gtest_filter='*RecordDigest*'\n"
    "# catalogue | style | case | what the dialog showed at OK | hash of the records and "
    "their count, or the refusal\n";

// The file's drawing lines, comments left out.
std::vector<Line> ReadLines(const std::string& path) {
    std::vector<Line> lines;
    std::ifstream in(path);
    std::string text;
    while (std::getline(in, text)) {
        if (text.empty() || text[0] == '#') continue;
        std::size_t cut = 0;
        for (int bar = 0; bar < 3 && cut != std::string::npos; ++bar)
            cut = text.find(" | ", cut == 0 ? 0 : cut + 3);
        lines.push_back({text.substr(0, cut), text});
    }
    return lines;
}

std::string StyleOfKey(const std::string& key) {
    const std::size_t a = key.find(" | ") + 3;
    return key.substr(a, key.find(" | ", a) - a);
}

// Rewrites the styles drawn in the file, keeping the others' lines; the file is locked while
// another shard may write it.
void WriteLines(const DigestSet& set, const std::vector<std::string>& styles,
                const std::map<std::string, std::vector<Line>>& drawn) {
    const std::string path = DigestPath(set);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The shards of a catalogue run as processes side by side, each with a temporary folder of
    // its own: they take turns on the folder of the files itself.
    const std::string lockPath = std::filesystem::path(path).parent_path().string();
    const int lock = ::open(lockPath.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(lock, 0) << lockPath;
    ::flock(lock, LOCK_EX);
    std::map<std::string, std::vector<std::string>> byStyle;
    for (const Line& l : ReadLines(path)) byStyle[StyleOfKey(l.key)].push_back(l.text);
    for (const auto& [model, lines] : drawn) {
        auto& kept = byStyle[model];
        kept.clear();
        for (const Line& l : lines) kept.push_back(l.text);
    }
    std::string out = kHeader;
    for (const std::string& s : styles)
        for (const std::string& l : byStyle[set.catalogue.prefix + s]) out += l + '\n';
    bool written = true;
    try {
        platform::io::WriteFileAtomically(path, out);
    } catch (const std::exception&) {
        written = false;
    }
    ::flock(lock, LOCK_UN);
    ::close(lock);
    EXPECT_TRUE(written) << path;
}

class RecordDigest : public ::testing::TestWithParam<std::pair<int, int>> {};

// Every drawing of the shard's styles digests as the catalogue's file says.
TEST_P(RecordDigest, EveryDrawingAsItsReference) {
    const DigestSet& set = Set(GetParam().first);
    const int shard = GetParam().second;
    std::vector<std::string> styles;
    {
        Rig rig(set.catalogue);
        styles = rig.Styles();
    }
    ASSERT_FALSE(styles.empty());
    // The styles of this shard, or of the sample.
    std::vector<int> places(styles.size());
    std::iota(places.begin(), places.end(), 0);
    const int sample = EnvInt("VELTRANO_DIGEST_STYLES", 0);
    if (sample > 0 && sample < static_cast<int>(places.size())) {
        std::mt19937 rng(static_cast<unsigned>(EnvInt("VELTRANO_DIGEST_SEED", 0)));
        std::shuffle(places.begin(), places.end(), rng);
        places.resize(static_cast<std::size_t>(sample));
        std::sort(places.begin(), places.end());
    } else if (sample <= 0) {
        // The build's share (a quarter under the sanitizers, tests/testmain/Sampling.h).
        std::erase_if(places, [&](int place) {
            return !testsample::Takes(set.catalogue.prefix +
                                      styles[static_cast<std::size_t>(place)]);
        });
    }
    std::map<std::string, std::vector<Line>> drawn;
    for (std::size_t i = static_cast<std::size_t>(shard); i < places.size();
         i += static_cast<std::size_t>(set.shards)) {
        const std::string& style = styles[static_cast<std::size_t>(places[i])];
        drawn[set.catalogue.prefix + style] = DrawStyle(set, places[i], style);
    }
    if (EnvInt("VELTRANO_WRITE_DIGESTS", 0) != 0) {
        WriteLines(set, styles, drawn);
        return;
    }
    const std::string path = DigestPath(set);
    std::map<std::string, std::string> reference;
    for (const Line& l : ReadLines(path)) reference[l.key] = l.text;
    ASSERT_FALSE(reference.empty())
        << path << " holds no drawing: write it with VELTRANO_WRITE_DIGESTS=1";
    std::string moved;
    int count = 0;
    for (const auto& [model, lines] : drawn) {
        for (const Line& l : lines) {
            const auto was = reference.find(l.key);
            if (was == reference.end())
                moved += "\n  new:  " + l.text;
            else if (was->second != l.text)
                moved += "\n  was:  " + was->second + "\n  now:  " + l.text;
            else
                continue;
            ++count;
        }
        for (const auto& was : reference)
            if (StyleOfKey(was.first) == model &&
                std::none_of(lines.begin(), lines.end(),
                             [&](const Line& l) { return l.key == was.first; })) {
                moved += "\n  gone: " + was.second;
                ++count;
            }
    }
    if (count > 0)
        ADD_FAILURE() << count << " drawings moved from " << path
                      << " (if the change is meant, write the files afresh with "
                         "VELTRANO_WRITE_DIGESTS=1 and commit them):"
                      << moved;
}

// A case draws as it does alone in a program just started, whatever the cases before it drew or
// refused: every case of these styles gives one line in its style's sequence and alone (the
// dialogs once kept the values of the case before, a refused one's thickness among them).
TEST(RecordDigestCases, EachCaseAsItDrawsAlone) {
    const struct {
        int set;
        const char* style;
    } styles[] = {
        {0, "0700 Display01"}, {1, "A20.21.03.01"}, {2, "Bottom+Lid_01"}, {3, "Box+Insert_02"}};
    for (const auto& [which, style] : styles) {
        const DigestSet& set = Set(which);
        Rig rig(set.catalogue);
        const std::vector<std::string> names = rig.Styles();
        const auto at = std::find(names.begin(), names.end(), std::string(style));
        ASSERT_NE(at, names.end()) << style;
        const int place = static_cast<int>(at - names.begin());
        const std::vector<Case> cases =
            CasesOf(set, style, static_cast<int>(rig.Boards(place).size()));
        const std::vector<Line> sequence = DrawStyle(set, place, style);
        ASSERT_EQ(sequence.size(), cases.size()) << style;
        for (std::size_t i = 0; i < cases.size(); ++i) {
            Rig alone(set.catalogue);
            EXPECT_EQ(DrawCase(set, alone, place, style, cases[i]).text, sequence[i].text);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, RecordDigest, ::testing::ValuesIn(DigestShards()),
                         DigestShardName);

}  // namespace
}  // namespace veltrano::sweep
