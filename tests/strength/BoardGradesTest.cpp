#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/io/FileError.h"
#include "platform/io/Path.h"
#include "platform/io/TextFile.h"
#include "strength/BoardGrades.h"
#include "strength/Compression.h"

namespace strength {
namespace {

// A folder of this process's own under the temporary folder, empty.
std::string TempFolder() {
    const std::filesystem::path p =
        std::filesystem::temp_directory_path() / ("strength_grades_" + std::to_string(::getpid()));
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    return p.string() + "/";
}

// Every flute of the programs has a single or double (triple) wall default of its walls, each
// from a published grade: 32 ECT is 5.60 kN/m, B flute 1/8 in is 3.2 mm.
TEST(BoardGradesTest, DefaultsCoverEveryFluteFromPublishedFigures) {
    const StrengthTable t = DefaultStrengthTable();
    for (const std::string& f : ProgramFlutes()) {
        const BoardGrade* g = t.FirstOfFlute(f);
        ASSERT_NE(g, nullptr) << f;
        EXPECT_EQ(g->walls, static_cast<int>(f.size())) << f;
        EXPECT_TRUE(IsSoundGrade(*g)) << f;
    }
    const BoardGrade* b = t.Named("B 32 ECT");
    ASSERT_NE(b, nullptr);
    EXPECT_DOUBLE_EQ(b->caliperMm, 3.2);
    EXPECT_DOUBLE_EQ(b->ectKnPerM, 5.60);
    EXPECT_DOUBLE_EQ(t.Named("BC 48 ECT")->caliperMm, 7.1);  // 1/8 + 5/32 in
    EXPECT_DOUBLE_EQ(t.Named("BC 61 ECT")->ectKnPerM, 10.68);
    EXPECT_DOUBLE_EQ(t.Named("EBC 80 ECT")->caliperMm, 8.7);
}

TEST(BoardGradesTest, TextRoundTripsAndKeepsPolishNames) {
    StrengthTable t = DefaultStrengthTable();
    t.grades.push_back({"C", 1, 4.05, 6.25,
                        "Tektura \xC5\x82\xC3\xB3\xC5\xBC"
                        "kowa"});
    t.SetFactor("FEFCO 0427", 55.0);
    t.SetFactor("FLUTE Cakebox_01", 80.5);
    t.Choose("B", "B 44 ECT");
    const std::string text = StrengthTableText(t);
    std::vector<int> bad;
    EXPECT_EQ(ParseStrengthTable(text, &bad), t);
    EXPECT_TRUE(bad.empty());
    // Windows-1250 on disk, as the house's text files.
    EXPECT_NE(text.find("Tektura \xB3\xF3\xBFkowa"), std::string::npos);
}

// A line that is no sound record is left out and named; the rest reads.
TEST(BoardGradesTest, LeavesOutLinesThatAreNoSoundRecord) {
    const std::string text =
        "# comment\r\n"
        "grade;B;1;3.2;5.6;B light\r\n"
        "grade;b;1;3.2;5.6;lower case flute\r\n"
        "grade;B;1;0;5.6;no caliper\r\n"
        "grade;B;1;3.2;500;ECT too high\r\n"
        "grade;B;4;3.2;5.6;four walls\r\n"
        "grade;B;1;3.2;5.6;B light\r\n"  // a second of the name
        "grade;B;1;3,25;5.6\r\n"         // no name
        "grade;C;1;4,0;6,1;comma decimals\n"
        "style;FEFCO 0427;0\r\n"
        "style;FEFCO 0427;60\r\n"
        "style;FEFCO 0427;70\r\n"
        "other;line\r\n"
        "\r\n";
    std::vector<int> bad;
    const StrengthTable t = ParseStrengthTable(text, &bad);
    ASSERT_EQ(t.grades.size(), 2u);
    EXPECT_EQ(t.grades[1].name, "comma decimals");
    EXPECT_DOUBLE_EQ(t.grades[1].ectKnPerM, 6.1);
    EXPECT_EQ(t.FactorOf("FEFCO 0427"), 60.0);
    EXPECT_EQ(bad, (std::vector<int>{3, 4, 5, 6, 7, 8, 10, 12, 13}));
}

TEST(BoardGradesTest, FileIsWrittenAsideAndReadBack) {
    const std::string folder = TempFolder();
    EXPECT_FALSE(ReadStrengthTableFile(folder));
    EXPECT_EQ(LoadStrengthTable(folder), DefaultStrengthTable());
    StrengthTable t;
    t.grades.push_back({"E", 1, 1.5, 4.0, "E own"});
    WriteStrengthTableFile(folder, t);
    EXPECT_EQ(ReadStrengthTableFile(folder), t);
    for (const auto& e : std::filesystem::directory_iterator(folder))
        EXPECT_EQ(e.path().filename(), kBoardGradesFileName);  // no temporary file left
    // A file without one sound grade still gives grades to choose from.
    std::ofstream(folder + kBoardGradesFileName) << "style;FEFCO 0427;50\n";
    const std::optional<StrengthTable> read = ReadStrengthTableFile(folder);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->grades, DefaultStrengthTable().grades);
    EXPECT_EQ(read->FactorOf("FEFCO 0427"), 50.0);
    // A folder that is not there: nothing written, the old state kept.
    EXPECT_THROW(WriteStrengthTableFile(folder + "missing/", t), platform::io::FileException);
}

// The database folder ships the defaults as the program writes them.
TEST(BoardGradesTest, ShippedFileHoldsTheDefaults) {
    const std::string shipped =
        std::string(VELTRANO_SOURCE_DIR) + "/resources/runtime/Database/" + kBoardGradesFileName;
    std::ifstream in(shipped, std::ios::binary);
    ASSERT_TRUE(in) << shipped;
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), StrengthTableText(DefaultStrengthTable()));
}

}  // namespace
}  // namespace strength
