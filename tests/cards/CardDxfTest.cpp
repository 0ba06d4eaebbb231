/*
 * Checks the DXF text that a project card exports to, first by calling ProjectCardDxf on a
 * document built by hand, then through the export command with its file dialogs answered in
 * advance. An exported card joins two sources: the template, held on the working layer, and the
 * drawing layer, fitted into the template's frame. The tests compare literal group pairs, count
 * entities and, where python3 has ezdxf, let that library read the file back. Files go to the
 * temporary directory under names with the process id, so that runs side by side do not overwrite
 * each other.
 */
#include "cards/CardDxf.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cards/CardCommands.h"
#include "cards/CardTemplate.h"
#include "cards/TemplateText.h"
#include "doc/Document.h"
#include "tests/view/ViewFixture.h"

namespace {

bool HaveEzdxf() {
    // Uses the same interpreter as EzdxfSays, so exit status 0 means that its scripts can import
    // the module too.
    return std::system("/usr/bin/python3 -c 'import ezdxf' > /dev/null 2>&1") == 0;
}

// What a few lines of Python with ezdxf print about the DXF file at `path` (opened as
// d = ezdxf.readfile(sys.argv[1]) before `script` runs).
std::string EzdxfSays(const std::string& script, const std::string& path) {
    // The shell receives the script inside double quotes, so the Python in it has to write its
    // strings with single quotes. Only standard output comes back through the pipe: a script that
    // fails before printing gives an empty string, and the caller's comparison fails.
    const std::string cmd =
        "/usr/bin/python3 -c \"import ezdxf,sys; d=ezdxf.readfile(sys.argv[1]); " + script + "\" " +
        path;
    std::array<char, 256> buf{};
    std::string out;
    // The deleter closes the pipe and waits for python on return; unique_ptr does not call it when
    // popen gave null, and the result is then empty. fgets takes at most 255 characters at a time,
    // so a longer line arrives in pieces that are joined again.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(cmd.c_str(), "r"), pclose);
    while (pipe && fgets(buf.data(), buf.size(), pipe.get())) out += buf.data();
    return out;
}

// The expected header and tables, a group code line followed by its value line, with CR LF
// throughout. Three tests compare it byte for byte, so a changed number format (281.0 for
// 281.0000) or another order of variables fails them.
const char* const kHead =
    "0\r\nSECTION\r\n2\r\nHEADER\r\n9\r\n$ACADVER\r\n1\r\nAC1006\r\n9\r\n$LIMMAX\r\n10\r\n"
    "281.0000\r\n20\r\n199.0000\r\n9\r\n$LIMMIN\r\n10\r\n3.0000\r\n20\r\n43.0000\r\n9\r\n"
    "$LTSCALE\r\n40\r\n1.0000\r\n9\r\n$MEASUREMENT\r\n70\r\n1\r\n9\r\n$DWGCODEPAGE\r\n3\r\n"
    "ANSI_1250\r\n0\r\nENDSEC\r\n0\r\nSECTION\r\n"
    "2\r\nTABLES\r\n0\r\nTABLE\r\n2\r\nLTYPE\r\n0\r\nLTYPE\r\n70\r\n1\r\n2\r\nCONTINUOUS\r\n3\r\n"
    "Solid Line\r\n72\r\n65\r\n73\r\n0\r\n40\r\n0.0000\r\n0\r\nENDTAB\r\n0\r\nTABLE\r\n2\r\n"
    "LAYER\r\n70\r\n339\r\n0\r\nLAYER\r\n2\r\n0\r\n70\r\n64\r\n62\r\n7\r\n6\r\nCONTINUOUS\r\n0\r\n"
    "ENDTAB\r\n0\r\nENDSEC\r\n";

// A template filling the page exactly (map 1, 0, 0) with a drawing frame from (10, 20) to
// (110, 70) and a footer area; layer 5 with its box (0, 0)-(200, 100), so the frame map is
// 0.5, 10, 20.
struct CardRig : viewtest::ViewRig {
    CardRig() {
        Layer(5);
        for (int i = 0; i < 3; ++i) document.AddBlock();
        // Blocks 0 and 2 get a line and a placement each; block 1 gets neither, so that the tests
        // can see it left out.
        document.GetBlock(0)->m_aLines.Add(std::make_unique<doc::CLinia>(1, 0, 0, 50, 0));
        document.GetBlock(2)->m_aLines.Add(std::make_unique<doc::CLinia>(1, 0, 0, 0, 40));
        document.AddFreeLayoutPlacement(0, 0, 0, 0, 0);
        document.AddFreeLayoutPlacement(2, 100, 50, 90, 0);
        document.AddDimension(3, 0, 0, 123.456, 0);
        *document.DieBox(5) = doc::LayerExtents{0, 0, 200, 100};
        // The order matters: what was added above belongs to the drawing on layer 5, what is added
        // from here on is the template on the working layer.
        cards::PrepareWorkLayer(document);
        document.AddLineWithBridges(20, 0, 0, 287, 0, 0, 0);
        document.AddLineWithBridges(20, 0, 200, 287, 200, 0, 0);
        document.AddText(20, 5, 190, 0, 5, 0, 0, "Layer: $LayerType$");
        document.AddCardArea(0, 10, 20, 110, 70);
        document.AddCardArea(20, 150, 20, 250, 60);
        // An area of a third kind, which gives the DXF no INSERT, LINE or TEXT: the counts that
        // ezdxf reports add up without it.
        document.AddCardArea(10, 150, 100, 250, 160);
    }
};

TEST(CardDxfTest, HeadBlocksInsertsDimensionValueAndFooter) {
    CardRig r;
    cards::CardDxfSettings s;
    s.footerText = " A\r\n\r\nB ";
    const std::string dxf = cards::ProjectCardDxf(r.document, 5, s);
    EXPECT_EQ(dxf.substr(0, std::string(kHead).size()), kHead);
    // Only the placed blocks 0 and 2 are written.
    EXPECT_NE(dxf.find("2\r\nBLKNR0\r\n70\r\n64\r\n10\r\n0.00\r\n20\r\n0.00\r\n"),
              std::string::npos);
    EXPECT_EQ(dxf.find("BLKNR1"), std::string::npos);
    // Block 2 is placed at (100, 50), so the frame map puts it at 10 + 0.5 * 100 = 60 and 20 + 0.5
    // * 50 = 45. The map only scales and shifts, hence the rotation stays 90 while both scale
    // factors become 0.5.
    EXPECT_NE(dxf.find("0\r\nINSERT\r\n8\r\n0\r\n2\r\nBLKNR2\r\n10\r\n60.0000000000\r\n20\r\n"
                       "45.0000000000\r\n41\r\n0.5000000000\r\n42\r\n0.5000000000\r\n50\r\n90\r\n"),
              std::string::npos)
        << dxf;
    // The dimension's value whatever the frame scale; the footer lines at Yc + 2.5 and
    // Yc - 7.5 (Yc = 40), the empty middle line not written.
    EXPECT_NE(dxf.find("1\r\n123,46\r\n"), std::string::npos);
    // Lines are 5 apart and the empty one keeps its place at 37.5, which is why B stands at 32.5
    // and not directly below A.
    EXPECT_NE(dxf.find("20\r\n42.5000000000\r\n"), std::string::npos);
    EXPECT_NE(dxf.find("20\r\n32.5000000000\r\n"), std::string::npos);
    // The template's text takes the drawing layer's value.
    EXPECT_EQ(dxf.find("$LayerType$"), std::string::npos);
    // The ending is 19 characters long: 3 + 8 + 3 + 5, CR LF included.
    EXPECT_EQ(dxf.substr(dxf.size() - 19), "0\r\nENDSEC\r\n0\r\nEOF\r\n");
    EXPECT_EQ(r.document.m_nCurrentLayer, 5);
    // The name is cut at its first dot, not its last, so ".old" goes as well.
    EXPECT_EQ(cards::ProjectCardName("Tray.old.veltra"), "Tray_ProjectCard");
    EXPECT_EQ(cards::ProjectCardName("Tray"), "Tray_ProjectCard");
}

TEST(CardDxfTest, WithoutTemplateTheEntitiesAreEmptyAndAnOtherLayerHasNoBlocks) {
    viewtest::ViewRig r;
    r.Layer(3);
    r.document.AddBlock();
    cards::PrepareWorkLayer(r.document);
    // The working layer is prepared but has no template on it, and the one block is never placed.
    // Comparing the whole file means that a blocks section or a stray entity would fail the test.
    const std::string dxf = cards::ProjectCardDxf(r.document, 3, {});
    EXPECT_EQ(dxf,
              std::string(kHead) + "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n");
}

TEST(CardDxfTest, EzdxfReadsTheCard) {
    if (!HaveEzdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
    CardRig r;
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("veltrano-card-" + std::to_string(::getpid()) + ".dxf"))
                                 .string();
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before python opens it.
    std::ofstream(path, std::ios::binary) << cards::ProjectCardDxf(r.document, 5, {});
    // virtual_entities resolves an INSERT to the contents of its block, so the second number also
    // proves that the block names in the inserts match defined blocks.
    const std::string out = EzdxfSays(
        "m=d.modelspace(); i=m.query('INSERT'); "
        "print(len(i), sum(len(list(x.virtual_entities())) for x in i), "
        "len(m.query('LINE')), len(m.query('TEXT')))",
        path);
    std::filesystem::remove(path);
    // Two inserts of one line each; 2 template lines and the dimension line; the template
    // text and the dimension value.
    EXPECT_EQ(out, "2 2 3 2\n");
}

TEST(CardDxfTest, TheExportCommandWritesTheChosenFileAndEmptiesTheWorkingLayer) {
    viewtest::ViewRig r;
    r.Layer(0);
    // This line serves twice: it is the drawing's one LINE in the card and the 100 mm that
    // $KnivesLength$ turns into 0,10m.
    r.document.AddLine(1, 0, 0, 100, 0);
    r.document.RecalcLayerExtents();
    const std::string base = (std::filesystem::temp_directory_path() /
                              ("veltrano-cardexp-" + std::to_string(::getpid())))
                                 .string();
    std::string error;
    std::ofstream(base + ".veltra", std::ios::binary) << cards::TemplateFileBytes(
        "line 20 0 0 200 0\ntext 20 10 90 0 5 0 0 K $KnivesLength$\narea 0 0 0 200 100\n",
        base + ".tmp", &error);
    std::filesystem::remove(base + ".tmp");
    r.document.SetPlaceholderSource(&r.view);  // as the view's activation does
    cards::CardCommands commands(r.view);
    // Answers are used in the order queued: the command asks for the template first and for the
    // output file second.
    r.host.AnswerFile(base + ".veltra");
    r.host.AnswerFile(base + ".DXF");  // the extension in any case
    commands.OnExportProjectCard();
    std::ifstream in(base + ".DXF", std::ios::binary);
    const std::string dxf{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(dxf.substr(0, std::string(kHead).size()), kHead);
    // The template line and the drawing's line in the frame.
    std::size_t lines = 0;
    // The CR LF on both sides makes the match a whole value line, so a longer name that ends in
    // LINE is not counted.
    for (std::size_t at = dxf.find("\r\nLINE\r\n"); at != std::string::npos;
         at = dxf.find("\r\nLINE\r\n", at + 1))
        ++lines;
    EXPECT_EQ(lines, 2u);
    // The command measured the drawing first: the 100 mm knife.
    EXPECT_NE(dxf.find("K 0,10m"), std::string::npos);
    // An empty drawing layer leaves its frame empty, with no number that is not finite.
    r.Layer(3);
    r.host.AnswerFile(base + ".veltra");
    r.host.AnswerFile(base + "-empty.dxf");
    commands.OnExportProjectCard();
    std::ifstream empty(base + "-empty.dxf", std::ios::binary);
    const std::string card{std::istreambuf_iterator<char>(empty), {}};
    EXPECT_NE(card.find("K 0,00m"), std::string::npos);
    // Fitting a layer without extents into the frame could divide by zero, which would show up in
    // the text as one of these words.
    EXPECT_EQ(card.find("nan"), std::string::npos);
    EXPECT_EQ(card.find("inf"), std::string::npos);
    std::filesystem::remove(base + "-empty.dxf");
    r.Layer(0);
    // Cancelled: nothing written.
    std::filesystem::remove(base + ".DXF");
    r.host.AnswerFile(base + ".veltra");
    // An empty result stands for a cancelled dialog, here the second one, with the template
    // already chosen. The earlier output was deleted first, so a file found below could only come
    // from this run.
    r.host.AnswerFile(platform::ui::FileDialogResult{});
    commands.OnExportProjectCard();
    EXPECT_FALSE(std::filesystem::exists(base + ".DXF"));
    std::filesystem::remove(base + ".veltra");
    EXPECT_EQ(r.document.m_nCurrentLayer, 0);
    // GetLineCount reads the current layer, so the working layer has to be made current to see
    // that the command emptied it, even after the cancel.
    r.document.m_nCurrentLayer = cards::kWorkLayer;
    EXPECT_EQ(r.document.GetLineCount(), 0);
}

std::string ShippedTemplate(const std::string& name) {
    // Without the variable the templates are looked for below the current directory. A file that
    // cannot be opened gives an empty string, not an error.
    const char* root = std::getenv("VELTRANO_SOURCE_DIR");
    std::ifstream in(std::string(root ? root : ".") + "/cards/templates/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The group pairs of a DXF text, CR LF or LF.
std::vector<std::pair<std::string, std::string>> Groups(const std::string& dxf) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < dxf.size()) {
        std::size_t end = dxf.find('\n', at);
        if (end == std::string::npos) end = dxf.size();
        std::string line = dxf.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Empty lines are kept: dropping one would shift codes against values for the rest of the
        // file and hide the empty strings the test looks for.
        lines.push_back(line);
        at = end + 1;
    }
    std::vector<std::pair<std::string, std::string>> out;
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) out.emplace_back(lines[i], lines[i + 1]);
    return out;
}

TEST(CardDxfTest, TheShippedCardsWriteNoEmptyTextAndNameTheirCodePage) {
    for (const char* name : {"ProjectCard_01_EN.txt", "ProjectCard_01_PL.txt"}) {
        SCOPED_TRACE(name);
        viewtest::ViewRig r;
        r.Layer(0);
        r.document.AddLine(1, 0, 0, 100, 0);
        r.document.RecalcLayerExtents();
        r.document.SetPlaceholderSource(&r.view);
        const std::string base = (std::filesystem::temp_directory_path() /
                                  ("veltrano-cardcp-" + std::to_string(::getpid())))
                                     .string();
        std::string error;
        // A text of the template and one of the drawing that are a placeholder alone, whose
        // values are empty here.
        r.document.AddText(1, 50, 10, 0, 3, 0, 0, "$ProjName$");
        std::ofstream(base + ".veltra", std::ios::binary) << cards::TemplateFileBytes(
            ShippedTemplate(name) + "text 20 200 100 0 3 0 0 $CustName$\n", base + ".tmp", &error);
        std::filesystem::remove(base + ".tmp");
        ASSERT_TRUE(error.empty()) << error;
        cards::CardCommands commands(r.view);
        r.host.AnswerFile(base + ".veltra");
        r.host.AnswerFile(base + ".dxf");
        commands.OnExportProjectCard();
        std::ifstream in(base + ".dxf", std::ios::binary);
        const std::string dxf{std::istreambuf_iterator<char>(in), {}};
        std::filesystem::remove(base + ".veltra");
        ASSERT_FALSE(dxf.empty());
        const auto groups = Groups(dxf);
        // Every TEXT has a string to show.
        int texts = 0;
        for (std::size_t i = 0; i < groups.size(); ++i) {
            // Code 0 starts an entity, so comparing the whole pair keeps a value "TEXT" under
            // another code from being taken for one.
            if (groups[i] != std::pair<std::string, std::string>("0", "TEXT")) continue;
            ++texts;
            std::size_t j = i + 1;
            while (j < groups.size() && groups[j].first != "0" && groups[j].first != "1") ++j;
            // The scan stops at the string (code 1) or at the next entity (code 0), whichever
            // comes first. Running off the end would make groups[j] invalid, so this check has to
            // end the test.
            ASSERT_LT(j, groups.size());
            EXPECT_EQ(groups[j].first, "1") << "a TEXT without a string, entity " << texts;
            if (groups[j].first == "1") {
                EXPECT_FALSE(groups[j].second.empty()) << "an empty TEXT, entity " << texts;
            }
        }
        // Without a minimum the loop above would pass on a card that has no texts at all.
        EXPECT_GE(texts, 11);
        // The header names the code page the texts are written in.
        const auto page = std::find(groups.begin(), groups.end(),
                                    std::pair<std::string, std::string>("9", "$DWGCODEPAGE"));
        ASSERT_NE(page, groups.end());
        ASSERT_NE(page + 1, groups.end());
        // A header variable is its name under code 9 followed by its value as the next pair, hence
        // page[1].
        EXPECT_EQ(page[1], (std::pair<std::string, std::string>("3", "ANSI_1250")));
        // An independent reader shows the Polish texts as they are.
        if (std::string(name).find("_PL") != std::string::npos && HaveEzdxf()) {
            EXPECT_EQ(EzdxfSays("print(sum(1 for t in d.modelspace().query('TEXT') "
                                "if t.dxf.text.startswith('U\\u017cytki')))",
                                base + ".dxf"),
                      "1\n");
        }
        std::filesystem::remove(base + ".dxf");
    }
}

}  // namespace
