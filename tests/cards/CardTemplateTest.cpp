#include "cards/CardTemplate.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cards/TemplateText.h"
#include "doc/Document.h"
#include "doc/Walker.h"
#include "platform/io/Archive.h"
#include "platform/io/File.h"
#include "tests/doc/FakeEnv.h"
#include "tests/doc/FixtureBuilder.h"
#include "tests/doc/FixtureContent.h"

namespace {

using cards::TemplateLoad;

std::string WriteTemp(const std::string& name, const std::string& bytes) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("veltrano-card-" + std::to_string(::getpid()) + "-" + name))
                                 .string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

struct Loaded {
    TemplateLoad result;
    int lines, arcs, texts, areas;
    doc::LayerExtents box;
};

Loaded Load(const std::string& bytes, const std::string& name) {
    doctest::FakeEnv env;
    doc::CVeltranoDoc d(env);
    cards::PrepareWorkLayer(d);
    const std::string path = WriteTemp(name, bytes);
    const TemplateLoad r = cards::LoadTemplateFile(path, d);
    std::filesystem::remove(path);
    return {r,          d.GetLineCount(), d.GetArcCount(), d.GetTextCount(), d.GetCardAreaCount(),
            d.m_workBox};
}

TEST(CardTemplateTest, EachVersionGivesItsLayerZeroRecordsAndNothingElse) {
    struct Row {
        const char* magic;
        int code;
        TemplateLoad result;
        int texts, areas;
    };
    const Row rows[] = {
        {"Veltrano_file_ver.2.1.3", 213, TemplateLoad::NotAccepted, 0, 0},
        {"Veltrano_file_ver.2.2.0", 220, TemplateLoad::Read, 0, 0},
        {"Veltrano_file_ver.2.2.2", 222, TemplateLoad::Read, 0, 0},
        {"Veltrano_file_ver.2.3.0", 230, TemplateLoad::Read, 1, 0},
        {"Veltrano_file_ver.2.4.0", 240, TemplateLoad::Read, 1, 1},
        {"Veltrano_file_ver.2.4.6", 246, TemplateLoad::Read, 1, 1},
        {"Veltrano_file_ver.2.5.0", 250, TemplateLoad::Read, 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.magic);
        // Layer 0 holds three lines (one of no length), one arc, an empty and a filled text
        // and one card area; blocks, placements, the other layers and layer 1's card area are
        // read past.
        const Loaded l =
            Load(doctest::FixtureBuilder::Build(row.magic, row.code, doctest::RichFixture()),
                 std::to_string(row.code) + ".veltra");
        EXPECT_EQ(l.result, row.result);
        const bool read = row.result == TemplateLoad::Read;
        EXPECT_EQ(l.lines, read ? 3 : 0);
        EXPECT_EQ(l.arcs, read ? 1 : 0);
        EXPECT_EQ(l.texts, row.texts);
        EXPECT_EQ(l.areas, row.areas);
        if (read) {
            // The lines (the zero-length one too) and the arc widen the box from its start.
            EXPECT_EQ(l.box.minX, 0.0);
            EXPECT_EQ(l.box.maxX, 10.0);
            EXPECT_EQ(l.box.maxY, 10.0);
        } else {
            EXPECT_EQ(l.box.minX, cards::kTemplateBoxStart);
        }
    }
}

TEST(CardTemplateTest, ACutFileKeepsWhatWasReadAndReportsAReadError) {
    const std::string whole =
        doctest::FixtureBuilder::Build("Veltrano_file_ver.2.5.0", 250, doctest::RichFixture());
    // Cut inside the pictures at the end: lines, arcs, texts and card areas are in.
    const Loaded late = Load(whole.substr(0, whole.size() - 10), "late.veltra");
    EXPECT_EQ(late.result, TemplateLoad::ReadError);
    EXPECT_EQ(late.lines, 3);
    EXPECT_EQ(late.texts, 1);
    EXPECT_EQ(late.areas, 1);
    // Cut right after the version string: nothing but the error.
    const Loaded early = Load(whole.substr(0, 30), "early.veltra");
    EXPECT_EQ(early.result, TemplateLoad::ReadError);
    EXPECT_EQ(early.lines, 0);
    // A file that is not there opens nothing and says nothing.
    doctest::FakeEnv env;
    doc::CVeltranoDoc d(env);
    EXPECT_EQ(cards::LoadTemplateFile("/nonexistent/card.veltra", d), TemplateLoad::NotOpened);
}

// Where each layer-0 record of a whole template file ends, by kind (0 lines, 1 arcs, 2 texts,
// 3 card areas).
class RecordEnds : public doc::WalkSink {
  public:
    RecordEnds(platform::io::Archive& ar, std::uint64_t size) : ar_(ar), size_(size) {}
    void Line(int layer, const doc::LineRecord&) override { Note(layer, 0); }
    void Arc(int layer, const doc::ArcRecord&) override { Note(layer, 1); }
    void Text(int layer, const doc::TextRecord& r) override {
        if (!r.text.empty()) Note(layer, 2);  // an empty text is never added
    }
    void CardArea(int layer, const doc::CardAreaRecord&) override { Note(layer, 3); }
    std::vector<std::uint64_t> ends[4];

  private:
    void Note(int layer, int kind) {
        if (layer == 0) ends[kind].push_back(size_ - ar_.BytesLeft());
    }
    platform::io::Archive& ar_;
    std::uint64_t size_;
};

TEST(CardTemplateTest, EveryCutLengthKeepsTheRecordsItHoldsWhole) {
    const char* root = std::getenv("VELTRANO_SOURCE_DIR");
    std::ifstream in(std::string(root ? root : ".") + "/cards/templates/ProjectCard_01_EN.txt",
                     std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(text.empty());
    std::string error;
    const std::string scratch = WriteTemp("scratch", "");
    const std::string whole = cards::TemplateFileBytes(text, scratch, &error);
    std::filesystem::remove(scratch);
    ASSERT_FALSE(whole.empty()) << error;
    const std::string path = WriteTemp("whole.veltra", whole);
    RecordEnds ends = [&] {
        platform::io::File f;
        f.OpenOrThrow(path, platform::io::File::OpenRead);
        platform::io::Archive ar(f, platform::io::Archive::Mode::Load);
        RecordEnds e(ar, whole.size());
        doc::FileFields fields;
        doc::WalkDocumentFile(ar, fields, e);
        return e;
    }();
    ASSERT_GT(ends.ends[0].size(), 10u);
    ASSERT_EQ(ends.ends[3].size(), 3u);
    std::filesystem::remove(path);

    int faults = 0;
    for (std::size_t cut = 0; cut < whole.size() && faults < 5; ++cut) {
        const Loaded l = Load(whole.substr(0, cut), "cut.veltra");
        const int got[4] = {l.lines, l.arcs, l.texts, l.areas};
        for (int kind = 0; kind < 4; ++kind) {
            int held = 0;
            for (std::uint64_t end : ends.ends[kind]) held += end <= cut ? 1 : 0;
            if (got[kind] < held) {
                ++faults;
                ADD_FAILURE() << "cut at " << cut << " of " << whole.size() << ": kind " << kind
                              << " keeps " << got[kind] << " of the " << held << " it holds";
            }
        }
        EXPECT_EQ(l.result, TemplateLoad::ReadError) << "cut at " << cut;
    }
}

TEST(CardTemplateTest, AHugeCountOrStringLengthIsAReadErrorNotAnAllocation) {
    std::string bytes =
        doctest::FixtureBuilder::Build("Veltrano_file_ver.2.5.0", 250, doctest::RichFixture());
    // Every 4-byte window set to 0x7FFFFFF0 in turn would be slow; the first 200 after the
    // version string cover the header counts and layer 0's lists.
    for (std::size_t at = 24; at < 224 && at + 4 <= bytes.size(); at += 4) {
        std::string bad = bytes;
        bad[at] = '\xF0';
        bad[at + 1] = bad[at + 2] = '\xFF';
        bad[at + 3] = '\x7F';
        const Loaded l = Load(bad, "bad.veltra");
        EXPECT_NE(l.result, TemplateLoad::NotOpened);
        // A count past the end reads records only as far as the file holds them.
        EXPECT_LE(static_cast<std::size_t>(l.lines), bytes.size() / 48);
    }
}

}  // namespace
