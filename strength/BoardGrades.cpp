#include "strength/BoardGrades.h"

#include <algorithm>
#include <cmath>

#include "platform/io/AtomicFile.h"
#include "platform/io/TextFile.h"
#include "platform/text/CodePage.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "strength/Compression.h"

namespace strength {

namespace {

constexpr std::uint64_t kMaxFileBytes = 1 << 20;

bool InRange(double v, double lo, double hi) {
    return std::isfinite(v) && v >= lo && v <= hi;
}

// A name the file's fields can hold: not empty, no field separator, no control character, not
// longer than the limit, no blanks round it.
bool IsSoundName(std::string_view s) {
    if (s.empty() || s.size() > kMaxNameBytes || s.front() == ' ' || s.back() == ' ') return false;
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7f || c == ';') return false;
    return true;
}

bool IsSoundFlute(std::string_view f) {
    if (f.empty() || f.size() > kMaxFluteLetters) return false;
    for (char c : f)
        if (c < 'A' || c > 'Z') return false;
    return true;
}

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t at = 0;
    for (;;) {
        const std::size_t semi = line.find(';', at);
        out.push_back(line.substr(at, semi == std::string_view::npos ? line.npos : semi - at));
        if (semi == std::string_view::npos) break;
        at = semi + 1;
    }
    return out;
}

// A number of the file: digits with one '.' (or ','), nothing else.
std::optional<double> Number(std::string_view s) {
    if (s.empty() || s.size() > 24) return std::nullopt;
    int points = 0, digits = 0;
    for (char c : s) {
        if (c == '.' || c == ',')
            ++points;
        else if (c >= '0' && c <= '9')
            ++digits;
        else
            return std::nullopt;
    }
    if (points > 1 || digits == 0) return std::nullopt;
    return platform::text::ParseStrictNumber(s);
}

// A number as the file keeps it (to the decimals it is written with), so that what is read
// writes back to the same bytes and reads back to the same number.
double Rounded(double v, double scale) {
    return std::round(v * scale) / scale;
}

std::string Fixed(double v, int decimals) {
    std::string s;
    platform::text::AppendFixed(s, v, decimals);
    return s;
}

BoardGrade Grade(const char* flute, double ectLbPerIn) {
    // The flutes' nominal heights, Fibre Box Handbook (inches).
    const auto height = [](char f) {
        switch (f) {
            case 'F':
                return 1.0 / 32.0;
            case 'E':
                return 1.0 / 16.0;
            case 'B':
                return 1.0 / 8.0;
            case 'C':
                return 5.0 / 32.0;
            default:
                return 3.0 / 16.0;  // A
        }
    };
    BoardGrade g;
    g.flute = flute;
    g.walls = WallsOfFlute(g.flute);
    double inches = 0.0;
    for (char c : g.flute) inches += height(c);
    // Tenths of a millimetre, as calipers are given; ECT to two decimals of kN/m.
    g.caliperMm = std::round(inches * kMmPerInch * 10.0) / 10.0;
    g.ectKnPerM = std::round(ectLbPerIn * kKnPerMPerLbPerIn * 100.0) / 100.0;
    g.name = platform::text::Format("%s %.0f ECT", flute, ectLbPerIn);
    return g;
}

}  // namespace

const BoardGrade* StrengthTable::FirstOfFlute(std::string_view flute) const {
    for (const BoardGrade& g : grades)
        if (g.flute == flute) return &g;
    return nullptr;
}

const BoardGrade* StrengthTable::Named(std::string_view name) const {
    for (const BoardGrade& g : grades)
        if (g.name == name) return &g;
    return nullptr;
}

std::optional<double> StrengthTable::FactorOf(std::string_view style) const {
    for (const StyleFactor& f : styles)
        if (f.style == style) return f.percent;
    return std::nullopt;
}

void StrengthTable::SetFactor(const std::string& style, std::optional<double> percent) {
    for (auto it = styles.begin(); it != styles.end(); ++it)
        if (it->style == style) {
            if (percent)
                it->percent = *percent;
            else
                styles.erase(it);
            return;
        }
    if (percent) styles.push_back({style, *percent});
}

const BoardGrade* StrengthTable::GradeFor(std::string_view flute) const {
    for (const FluteChoice& c : chosen)
        if (c.flute == flute)
            if (const BoardGrade* g = Named(c.grade)) return g;
    return FirstOfFlute(flute);
}

void StrengthTable::Choose(const std::string& flute, const std::string& grade) {
    for (FluteChoice& c : chosen)
        if (c.flute == flute) {
            c.grade = grade;
            return;
        }
    chosen.push_back({flute, grade});
}

void StrengthTable::DropStaleChoices() {
    std::erase_if(chosen, [&](const FluteChoice& c) { return !Named(c.grade); });
}

const std::vector<std::string>& ProgramFlutes() {
    static const std::vector<std::string> kFlutes = {"F", "E", "B", "C", "EB", "BC", "EBC"};
    return kFlutes;
}

int WallsOfFlute(std::string_view flute) {
    return flute.empty() ? 1 : static_cast<int>(flute.size());
}

StrengthTable DefaultStrengthTable() {
    // Minimum ECT of the carriers' edge-crush grades (lb/in): Uniform Freight Classification
    // Rule 41 / National Motor Freight Classification Item 222.
    constexpr double kSingle[] = {32, 44}, kDouble[] = {48, 61}, kTriple[] = {67, 80};
    StrengthTable t;
    for (const std::string& f : ProgramFlutes()) {
        const int walls = WallsOfFlute(f);
        const double* ects = walls == 1 ? kSingle : walls == 2 ? kDouble : kTriple;
        for (int i = 0; i < 2; ++i) t.grades.push_back(Grade(f.c_str(), ects[i]));
    }
    return t;
}

bool IsSoundGrade(const BoardGrade& g) {
    return GradeProblem(g, 0).empty();
}

bool IsSoundFactor(const StyleFactor& f) {
    return IsSoundName(f.style) && InRange(f.percent, kFactorMinPercent, kFactorMaxPercent);
}

std::string GradeProblem(const BoardGrade& g, int language) {
    const bool pl = language == 1;
    if (!IsSoundFlute(g.flute))
        return pl ? "Fala to od 1 do 4 wielkich liter (B, BC, EBC)."
                  : "The flute is 1 to 4 capital letters (B, BC, EBC).";
    if (g.walls < 1 || g.walls > 3)
        return pl ? "Liczba ścianek to 1, 2 albo 3." : "The walls are 1, 2 or 3.";
    if (!InRange(g.caliperMm, kCaliperMinMm, kCaliperMaxMm))
        return pl ? "Grubość tektury musi wynosić od 0,1 do 30 mm."
                  : "The caliper must be from 0.1 to 30 mm.";
    if (!InRange(g.ectKnPerM, kEctMinKnPerM, kEctMaxKnPerM))
        return pl ? "ECT musi wynosić od 0,1 do 100 kN/m."
                  : "The ECT must be from 0.1 to 100 kN/m.";
    if (!IsSoundName(g.name))
        return pl ? "Nazwa gatunku nie może być pusta, zawierać średnika ani przekraczać 63 bajtów."
                  : "The grade's name must not be empty, hold a semicolon or pass 63 bytes.";
    return {};
}

std::string StrengthTableText(const StrengthTable& t) {
    std::string s =
        "# Board grades: grade;flute;walls;caliper mm;ECT kN/m;name\r\n"
        "# Strength factors of box styles, per cent of the regular slotted box: style;name;per "
        "cent\r\n"
        "# The grade chosen for a flute's drawings: flute;flute;grade name\r\n";
    for (const BoardGrade& g : t.grades)
        s += "grade;" + g.flute + ";" + std::to_string(g.walls) + ";" + Fixed(g.caliperMm, 2) +
             ";" + Fixed(g.ectKnPerM, 2) + ";" + platform::text::Utf8ToCp1250(g.name) + "\r\n";
    for (const StyleFactor& f : t.styles)
        s += "style;" + platform::text::Utf8ToCp1250(f.style) + ";" + Fixed(f.percent, 1) + "\r\n";
    for (const FluteChoice& c : t.chosen)
        s += "flute;" + c.flute + ";" + platform::text::Utf8ToCp1250(c.grade) + "\r\n";
    return s;
}

StrengthTable ParseStrengthTable(std::string_view bytes, std::vector<int>* badLines) {
    StrengthTable t;
    int number = 0;
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t end = bytes.find('\n', at);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(at, end - at);
        at = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        const std::vector<std::string_view> f = Fields(line);
        bool taken = false;
        if (f[0] == "grade" && f.size() == 6 && t.grades.size() < kMaxGrades) {
            BoardGrade g;
            g.flute = std::string(f[1]);
            const std::optional<double> walls = Number(f[2]), caliper = Number(f[3]),
                                        ect = Number(f[4]);
            g.name = platform::text::Cp1250ToUtf8(f[5]);
            if (walls && caliper && ect && *walls == std::floor(*walls) && *walls <= 3) {
                g.walls = static_cast<int>(*walls);
                g.caliperMm = Rounded(*caliper, 100.0);
                g.ectKnPerM = Rounded(*ect, 100.0);
                taken = IsSoundGrade(g) && !t.Named(g.name);
                if (taken) t.grades.push_back(std::move(g));
            }
        } else if (f[0] == "style" && f.size() == 3 && t.styles.size() < kMaxStyles) {
            StyleFactor s{platform::text::Cp1250ToUtf8(f[1]), 0.0};
            if (const std::optional<double> p = Number(f[2])) s.percent = Rounded(*p, 10.0);
            taken = IsSoundFactor(s) && !t.FactorOf(s.style);
            if (taken) t.styles.push_back(std::move(s));
        } else if (f[0] == "flute" && f.size() == 3 && t.chosen.size() < kMaxGrades) {
            FluteChoice c{std::string(f[1]), platform::text::Cp1250ToUtf8(f[2])};
            const bool again =
                std::any_of(t.chosen.begin(), t.chosen.end(),
                            [&](const FluteChoice& o) { return o.flute == c.flute; });
            taken = IsSoundFlute(c.flute) && t.Named(c.grade) && !again;
            if (taken) t.chosen.push_back(std::move(c));
        }
        if (!taken && badLines) badLines->push_back(number);
    }
    return t;
}

std::string StrengthTablePath(const std::string& databaseFolder) {
    return databaseFolder + kBoardGradesFileName;
}

void WriteStrengthTableFile(const std::string& databaseFolder, const StrengthTable& t) {
    platform::io::WriteFileAtomically(StrengthTablePath(databaseFolder), StrengthTableText(t));
}

std::optional<StrengthTable> ReadStrengthTableFile(const std::string& databaseFolder,
                                                   std::vector<int>* badLines) {
    std::optional<std::string> bytes;
    try {
        bytes = platform::io::ReadRegularFile(StrengthTablePath(databaseFolder), kMaxFileBytes);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!bytes) return std::nullopt;
    StrengthTable t = ParseStrengthTable(*bytes, badLines);
    if (t.grades.empty()) {
        t.grades = DefaultStrengthTable().grades;
        t.DropStaleChoices();
    }
    return t;
}

StrengthTable LoadStrengthTable(const std::string& databaseFolder) {
    if (std::optional<StrengthTable> t = ReadStrengthTableFile(databaseFolder)) return *t;
    return DefaultStrengthTable();
}

}  // namespace strength
