#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "FileTestSupport.h"
#include "FixtureContent.h"
#include "doc/Merge.h"
#include "doc/Undo.h"
#include "platform/testing/ScriptedHost.h"

using namespace doc;
using namespace doctest;

namespace {

// A database folder on disk with the merged files under "Symbols".
class MergeFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::ui::SetCurrentHost(&host);
        std::filesystem::create_directories(tmp.Folder() + "Symbols");
    }
    void TearDown() override { platform::ui::SetCurrentHost(nullptr); }
    void Put(const std::string& name, const std::string& bytes) {
        WriteBytes(tmp.Folder() + "Symbols/" + name, bytes);
    }
    CVeltranoDoc& Doc() {
        doc = std::make_unique<CVeltranoDoc>(env);
        doc->m_strDatabaseFolder = tmp.Folder();
        return *doc;
    }

    TempFolder tmp;
    FileEnv env;
    platform::testing::ScriptedHost host;
    std::unique_ptr<CVeltranoDoc> doc;
};

// Layer 0 holds three lines, a dimension line, two arcs and a text; everything around it is
// full too, and must be read over.
FixtureSpec SymbolSpec() {
    FixtureSpec s = RichFixture();
    s.layers[0].lines = {{20, 0, 0, 10, 5, 1.0, 2}, {21, 0, 0, 0, 5}, {2000, -5, 0, 5, 0}};
    s.layers[0].dims = {{3, 0, 0, 10, 0}};
    s.layers[0].arcs = {{22, 0, 0, 4, 0, 90, 0.5, 1}, {1, 1, 1, 2, 90, 270}};
    s.texts[0] = {{20, 1, 1, 90, 3.5, 1, 9, "FL"}};
    s.texts[5] = {{20, 0, 0, 0, 1, 0, 9, "not taken"}};
    return s;
}

}  // namespace

TEST_F(MergeFixture, TakesLayerZeroScaledAndMovedWithOneUndoEntryEach) {
    Put("Sym.veltra", FixtureBuilder::Build("Veltrano_file_ver.2.5.0", 250, SymbolSpec()));
    CVeltranoDoc& d = Doc();
    d.AddLine(1, -100, -100, -90, -100);  // the merge appends after what is there
    CUndoStep step;
    d.MergeDrawingFile("Symbols\\Sym.veltra", 100, 50, 2, step);

    ASSERT_EQ(d.GetLineCount(), 4);
    const CLinia& l = *d.GetLine(1);
    EXPECT_EQ(l.kind, 20);
    EXPECT_EQ(l.x1, 100.0);
    EXPECT_EQ(l.y1, 50.0);
    EXPECT_EQ(l.x2, 120.0);
    EXPECT_EQ(l.y2, 60.0);
    EXPECT_EQ(l.bridgeWidth, 2.0);
    EXPECT_EQ(l.bridgeCount, 2);
    EXPECT_EQ(d.GetLine(3)->kind, 2000);  // no kind is filtered
    EXPECT_EQ(d.GetDimensionCount(), 0);
    ASSERT_EQ(d.GetArcCount(), 2);
    EXPECT_EQ(d.GetArc(0)->radius, 8.0);
    EXPECT_EQ(d.GetArc(0)->startAngle, 0.0);
    EXPECT_EQ(d.GetArc(0)->endAngle, 90.0);
    ASSERT_EQ(d.GetTextCount(), 1);
    EXPECT_EQ(d.GetText(0)->height, 7.0);
    EXPECT_EQ(d.GetText(0)->angle, 90.0);
    EXPECT_EQ(d.GetText(0)->x, 102.0);

    ASSERT_EQ(step.GetEntryCount(), 6);
    const int codes[] = {2, 2, 2, 3, 3, 13};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(step.GetEntry(i)->code, codes[i]) << i;
    EXPECT_EQ(step.GetEntry(0)->index, 1);
    EXPECT_EQ(step.GetEntry(4)->index, 1);
    EXPECT_EQ(step.GetEntry(5)->newValues.text, "FL");
    EXPECT_EQ(step.GetEntry(5)->newValues.int2, 1);  // font type

    // nothing else of the file reached the document
    EXPECT_EQ(d.m_nCurrentLayer, 0);
    EXPECT_EQ(d.m_aBlocks.GetSize(), 0);
    EXPECT_EQ(d.Layer(6)->m_aLines.GetSize(), 0);
    EXPECT_EQ(d.m_strModelName, "");
    EXPECT_EQ(d.m_nFileVersion, 2);
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(MergeFixture, ReadsOverEveryGroupOfEveryAcceptedVersion) {
    for (const VersionRow& row : AllVersions()) {
        SCOPED_TRACE(row.magic);
        Put("V.veltra", FixtureBuilder::Build(row.magic, row.code, RichFixture()));
        CVeltranoDoc& d = Doc();
        d.m_nCurrentLayer = 7;
        CUndoStep step;
        const std::size_t shown = host.Messages().size();
        d.MergeDrawingFile("Symbols\\V.veltra", 0, 0, 1, step);
        const bool accepted = row.code >= 220;
        EXPECT_EQ(host.Messages().size(), shown + (accepted ? 0 : 1));
        EXPECT_EQ(d.GetLineCount(), accepted ? 2 : 0);
        EXPECT_EQ(d.GetArcCount(), accepted ? 1 : 0);
        EXPECT_EQ(d.GetTextCount(), row.code >= 230 ? 1 : 0);
        EXPECT_EQ(step.GetEntryCount(), d.GetLineCount() + d.GetArcCount() + d.GetTextCount());
        EXPECT_EQ(d.m_nCurrentLayer, 7);
    }
    EXPECT_EQ(host.Messages().back().text, "There was a trouble inserting symbol");
    EXPECT_EQ(host.Messages().back().caption.text, "Incorrect file or no file");
    EXPECT_EQ(host.Messages().back().icon, platform::ui::Icon::Warning);
}

TEST_F(MergeFixture, DamagedFileWarnsAndKeepsWhatWasAdded) {
    const std::string whole = FixtureBuilder::Build("Veltrano_file_ver.2.5.0", 250, SymbolSpec());
    Put("Cut.veltra", whole.substr(0, whole.size() - 200));  // ends inside the pictures
    Put("Short.veltra", whole.substr(0, 40));
    CVeltranoDoc& d = Doc();
    d.m_strMergeCaption =
        "Niew\xC5\x82"
        "a\xC5\x9B"
        "ciwy plik lub brak pliku";
    d.m_strMergeMessage = "Wyst\xC4\x85pi\xC5\x82 problem z wstawieniem symbolu";
    CUndoStep step;
    d.MergeDrawingFile("Symbols\\Cut.veltra", 0, 0, 1, step);
    EXPECT_EQ(d.GetLineCount(), 3);
    EXPECT_EQ(d.GetTextCount(), 1);
    EXPECT_EQ(step.GetEntryCount(), 6);
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text, d.m_strMergeMessage);
    d.MergeDrawingFile("Symbols\\Short.veltra", 0, 0, 1, step);
    EXPECT_EQ(host.Messages().size(), 2u);
    EXPECT_EQ(step.GetEntryCount(), 6);

    // a missing file: nothing at all
    d.MergeDrawingFile("Symbols\\Missing.veltra", 0, 0, 1, step);
    EXPECT_EQ(host.Messages().size(), 2u);
    EXPECT_EQ(d.m_strMergePath, tmp.Folder() + "Symbols\\Missing.veltra");
}

TEST_F(MergeFixture, DirectionSymbolScalesOnlyForAuto) {
    FixtureSpec s;
    s.layers[0].lines = {{20, 0, 0, 40, 0}};
    Put("Dir.veltra", FixtureBuilder::Build("Veltrano_file_ver.2.2.0", 220, s));
    const struct {
        double l, w, h;
        std::string size;
        double x2;
    } cases[] = {
        {300, 200, 150, "auto", 40.0}, {300, 30, 150, "auto", 30.0}, {300, 200, 20, "auto", 20.0},
        {300, 30, 150, "Auto", 40.0},  {300, 30, 150, "1", 40.0},    {300, 30, 150, "", 40.0},
    };
    for (const auto& c : cases) {
        CVeltranoDoc& d = Doc();
        d.m_dLength = c.l;
        d.m_dWidth = c.w;
        d.m_dHeight = c.h;
        d.InsertDirectionSymbol("Symbols\\Dir.veltra", 0, 0, c.size);
        ASSERT_EQ(d.GetLineCount(), 1) << c.size;
        EXPECT_DOUBLE_EQ(d.GetLine(0)->x2, c.x2) << c.size << " " << c.w;
    }
    CVeltranoDoc& d = Doc();
    d.InsertSymbol("Symbols\\Dir.veltra", 5, 5);
    EXPECT_EQ(d.GetLine(0)->x2, 45.0);
}

// A file merged is read once and kept while it keeps its size and modification time: a symbol
// edited in place to the same size, or removed, is looked at again; while the files are held
// (a search drawing many dies) what a path gave the first time stands.
TEST_F(MergeFixture, KeptFileIsReadAgainOnceEditedOrRemoved) {
    namespace fs = std::filesystem;
    const std::string path = tmp.Folder() + "Symbols/Kept.veltra";
    auto write = [&](double x2, int hoursAgo) {
        FixtureSpec s;
        s.layers[0].lines = {{20, 0, 0, x2, 0}};
        Put("Kept.veltra", FixtureBuilder::Build("Veltrano_file_ver.2.2.0", 220, s));
        fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(hoursAgo));
    };
    auto merged = [&] {
        CVeltranoDoc& d = Doc();
        CUndoStep step;
        d.MergeDrawingFile("Symbols\\Kept.veltra", 0, 0, 1, step);
        return d.GetLineCount() == 0 ? -1.0 : d.GetLine(0)->x2;
    };
    write(40, 3);
    const auto size = fs::file_size(path);
    EXPECT_EQ(merged(), 40.0);
    EXPECT_EQ(merged(), 40.0);
    write(30, 2);  // the same size, another time
    ASSERT_EQ(fs::file_size(path), size);
    EXPECT_EQ(merged(), 30.0);
    {
        DrawingFilesHeld held;
        EXPECT_EQ(merged(), 30.0);
        write(20, 1);
        EXPECT_EQ(merged(), 30.0);
        fs::remove(path);
        EXPECT_EQ(merged(), 30.0);
        EXPECT_EQ(merged(), 30.0);
    }
    EXPECT_EQ(merged(), -1.0);
    {
        DrawingFilesHeld held;
        EXPECT_EQ(merged(), -1.0);
        write(10, 1);
        EXPECT_EQ(merged(), -1.0);  // missing when first asked, missing for the search
    }
    EXPECT_EQ(merged(), 10.0);
    // A file written just now is read every time: it could be written again within one step
    // of the clock of modification times and keep both.
    FixtureSpec s;
    s.layers[0].lines = {{20, 0, 0, 40, 0}};
    Put("Kept.veltra", FixtureBuilder::Build("Veltrano_file_ver.2.2.0", 220, s));
    EXPECT_EQ(merged(), 40.0);
    s.layers[0].lines = {{20, 0, 0, 50, 0}};
    Put("Kept.veltra", FixtureBuilder::Build("Veltrano_file_ver.2.2.0", 220, s));
    EXPECT_EQ(merged(), 50.0);
}
