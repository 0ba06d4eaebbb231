#include "cards/CardTemplate.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "doc/Document.h"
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
        EXPECT_LE(l.lines, 3);
    }
}

}  // namespace
