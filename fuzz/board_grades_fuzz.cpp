// The board grades file "BoardGrades.txt" of the database folder. What it reads must be sound,
// write, read and write again to the same bytes.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "strength/BoardGrades.h"

using namespace strength;

namespace {

std::string WriteAndRead(const std::string& folder, const StrengthTable& t) {
    WriteStrengthTableFile(folder, t);
    return fuzz::ReadFile(folder + kBoardGradesFileName);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string folder = fuzz::ScratchSubfolder("board_grades");
    fuzz::WriteFile(folder + kBoardGradesFileName, fuzz::AsBytes(data, size));

    const std::optional<StrengthTable> read = ReadStrengthTableFile(folder);
    if (!read) fuzz::Fail("the grades file did not open");
    if (read->grades.empty() || read->grades.size() > kMaxGrades)
        fuzz::Fail("no grades or too many");
    for (const BoardGrade& g : read->grades)
        if (!IsSoundGrade(g)) fuzz::Fail("an unsound grade read");
    for (const StyleFactor& f : read->styles)
        if (!IsSoundFactor(f)) fuzz::Fail("an unsound style factor read");
    for (const FluteChoice& c : read->chosen)
        if (!read->Named(c.grade)) fuzz::Fail("a choice of a grade that is not there");
    const std::string first = WriteAndRead(folder, *read);

    std::vector<int> bad;
    const std::optional<StrengthTable> again = ReadStrengthTableFile(folder, &bad);
    if (!again || !bad.empty()) fuzz::Fail("the program's own file reads as damaged");
    if (!(*again == *read)) fuzz::Fail("the file read back differs");
    fuzz::CheckSameBytes("board grades", first, WriteAndRead(folder, *again));
    return 0;
}

void fuzz::WriteSeeds(const std::string& folder) {
    StrengthTable t = DefaultStrengthTable();
    WriteFile(folder + "defaults.txt", StrengthTableText(t));
    t.grades.push_back({"C", 1, 4.05, 6.25,
                        "Tektura \xC5\x82\xC3\xB3\xC5\xBC"
                        "kowa"});
    t.SetFactor("FEFCO 0427", 55.0);
    t.Choose("C",
             "Tektura \xC5\x82\xC3\xB3\xC5\xBC"
             "kowa");
    WriteFile(folder + "edited.txt", StrengthTableText(t));
}
