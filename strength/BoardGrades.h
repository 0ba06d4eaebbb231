#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The board grades both programs compute box strength from, and the strength factors of the
// box styles that are not regular slotted boxes, in one text file of the database folder.
namespace strength {

struct BoardGrade {
    std::string flute;       // "F", "E", "B", "C", "EB", "BC", "EBC" ...: letters A to Z
    int walls = 1;           // 1 single, 2 double, 3 triple wall
    double caliperMm = 0.0;  // the combined board's thickness
    double ectKnPerM = 0.0;  // edge crush (ECT)
    std::string name;        // how the lists show it; unique in a table
    bool operator==(const BoardGrade&) const = default;
};

// A style's compression strength in per cent of the regular slotted box's of the same board
// and size: the user's, as no published table gives one.
struct StyleFactor {
    std::string style;  // the drawing's model name, "FEFCO 0427"
    double percent = 100.0;
    bool operator==(const StyleFactor&) const = default;
};

// The grade chosen for a flute's drawings (else the flute's first grade is).
struct FluteChoice {
    std::string flute, grade;
    bool operator==(const FluteChoice&) const = default;
};

struct StrengthTable {
    std::vector<BoardGrade> grades;
    std::vector<StyleFactor> styles;
    std::vector<FluteChoice> chosen;
    bool operator==(const StrengthTable&) const = default;

    // The first grade of the flute (the flute's default), or of its name.
    const BoardGrade* FirstOfFlute(std::string_view flute) const;
    const BoardGrade* Named(std::string_view name) const;
    // The style's own factor, when the user gave one.
    std::optional<double> FactorOf(std::string_view style) const;
    // Sets (or, with nothing, removes) a style's factor.
    void SetFactor(const std::string& style, std::optional<double> percent);
    // The grade of a flute's drawings: the one chosen for it, else its first; null without one.
    const BoardGrade* GradeFor(std::string_view flute) const;
    void Choose(const std::string& flute, const std::string& grade);
    // Forgets the choices of grades the table no longer holds.
    void DropStaleChoices();
};

inline constexpr const char* kBoardGradesFileName = "BoardGrades.txt";

// The limits the reader and the dialogs keep to.
inline constexpr double kCaliperMinMm = 0.1, kCaliperMaxMm = 30.0;
inline constexpr double kEctMinKnPerM = 0.1, kEctMaxKnPerM = 100.0;
inline constexpr double kFactorMinPercent = 1.0, kFactorMaxPercent = 500.0;
inline constexpr std::size_t kMaxGrades = 20, kMaxStyles = 512;
inline constexpr std::size_t kMaxNameBytes = 63, kMaxFluteLetters = 4;

// The flutes of the two programs: Veltrano's F, E, B, C, EB, BC and Corvesta's EBC.
const std::vector<std::string>& ProgramFlutes();
// A flute's walls: one a flute letter (EB 2, EBC 3).
int WallsOfFlute(std::string_view flute);

// The defaults: for every flute of the programs a lighter and a heavier grade of its walls,
// each grade's ECT the minimum of a common edge-crush grade of the carriers' rules (single wall
// 32 and 44 lb/in, double wall 48 and 61, triple wall 67 and 80) in kN/m, its caliper the
// flutes' nominal heights of the Fibre Box Handbook (F 1/32 in, E 1/16, B 1/8, C 5/32), a
// double or triple wall their sum.
StrengthTable DefaultStrengthTable();

// Whether a grade or a factor is one the table can hold (the readers' and dialogs' test).
bool IsSoundGrade(const BoardGrade& g);
bool IsSoundFactor(const StyleFactor& f);
// Why a grade is not sound, in the language given (0 English, 1 Polish); empty when it is.
std::string GradeProblem(const BoardGrade& g, int language);

// The file's text (Windows-1250 bytes): comment lines after '#', then a line a record,
// "grade;FLUTE;WALLS;CALIPER_MM;ECT_KN_PER_M;NAME", "style;STYLE;PER_CENT" and
// "flute;FLUTE;GRADE" (a choice, after the grades).
std::string StrengthTableText(const StrengthTable& t);
// Reads the text; a line that is no sound record (or a grade's second name, a style's second
// factor, one past the limits) is left out and its number (from 1) put into badLines.
StrengthTable ParseStrengthTable(std::string_view bytes, std::vector<int>* badLines = nullptr);

// The file in the database folder (Windows form, ending with a backslash).
std::string StrengthTablePath(const std::string& databaseFolder);
// Writes it aside and renames it into place; throws platform::io::FileException.
void WriteStrengthTableFile(const std::string& databaseFolder, const StrengthTable& t);
// The file's table; nothing when there is no file or it cannot be read. A file without one sound
// grade gives the default grades (with the styles it had).
std::optional<StrengthTable> ReadStrengthTableFile(const std::string& databaseFolder,
                                                   std::vector<int>* badLines = nullptr);
// The file's table, else the defaults.
StrengthTable LoadStrengthTable(const std::string& databaseFolder);

}  // namespace strength
