#include "devtools/DefaultSymbols.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "devtools/OutputFile.h"
#include "doc/Document.h"
#include "view/SymbolLibrary.h"

namespace devtools {

namespace {

constexpr int kOutline = 20, kDetail = 21, kFine = 22;

void Line(doc::CVeltranoDoc& d, int kind, double x1, double y1, double x2, double y2) {
    d.AddLine(kind, x1, y1, x2, y2);
}

void Box(doc::CVeltranoDoc& d, int kind, double x1, double y1, double x2, double y2) {
    Line(d, kind, x1, y1, x2, y1);
    Line(d, kind, x2, y1, x2, y2);
    Line(d, kind, x2, y2, x1, y2);
    Line(d, kind, x1, y2, x1, y1);
}

// An upward arrow: shaft from y0 to the tip at y1, head 6 mm wide.
void UpArrow(doc::CVeltranoDoc& d, double x, double y0, double y1) {
    Line(d, kOutline, x, y0, x, y1);
    Line(d, kOutline, x, y1, x - 3, y1 - 5);
    Line(d, kOutline, x, y1, x + 3, y1 - 5);
}

// Two arrows over a base line: this way up.
void ThisWayUp(doc::CVeltranoDoc& d) {
    UpArrow(d, 7, 4, 26);
    UpArrow(d, 17, 4, 26);
    Line(d, kOutline, 2, 2, 22, 2);
}

// A wine glass with a crack.
void Fragile(doc::CVeltranoDoc& d) {
    d.AddArc(kOutline, 12, 22, 7, 180, 360);
    Line(d, kOutline, 5, 22, 5, 28);
    Line(d, kOutline, 19, 22, 19, 28);
    Line(d, kOutline, 5, 28, 19, 28);
    Line(d, kOutline, 12, 15, 12, 4);
    Line(d, kOutline, 7, 4, 17, 4);
    Line(d, kDetail, 9, 28, 11, 24);
    Line(d, kDetail, 11, 24, 9, 21);
}

// An umbrella with rain drops.
void KeepDry(doc::CVeltranoDoc& d) {
    d.AddArc(kOutline, 12, 16, 10, 0, 180);
    Line(d, kOutline, 2, 16, 22, 16);
    Line(d, kOutline, 12, 16, 12, 5);
    d.AddArc(kOutline, 14, 5, 2, 180, 360);
    for (double x : {5.0, 12.0, 19.0}) Line(d, kDetail, x, 30, x - 1, 28);
}

// The sun over a box: keep away from heat.
void KeepFromHeat(doc::CVeltranoDoc& d) {
    d.AddArc(kOutline, 12, 20, 5, 0, 360);
    for (int i = 0; i < 8; ++i) {
        const double a = i * 45 * 3.141592653589793 / 180;
        Line(d, kDetail, 12 + 7 * std::cos(a), 20 + 7 * std::sin(a), 12 + 10 * std::cos(a),
             20 + 10 * std::sin(a));
    }
    Box(d, kOutline, 4, 2, 20, 8);
}

// A box with a crossed-out weight on it.
void DoNotStack(doc::CVeltranoDoc& d) {
    Box(d, kOutline, 4, 2, 20, 14);
    Box(d, kOutline, 8, 18, 16, 24);
    Line(d, kDetail, 2, 16, 22, 28);
    Line(d, kDetail, 2, 28, 22, 16);
}

// Three chasing arrows round a triangle.
void Recycling(doc::CVeltranoDoc& d) {
    const double c = 12, cy = 13, r = 10;
    for (int i = 0; i < 3; ++i) {
        const double start = 90 + 120 * i + 10, end = start + 100;
        d.AddArc(kOutline, c, cy, r, start, end);
        const double a = end * 3.141592653589793 / 180;
        const double x = c + r * std::cos(a), y = cy + r * std::sin(a);
        const double t = a + 3.141592653589793 / 2;  // the tangent, forwards
        Line(d, kOutline, x, y, x - 3 * std::cos(t - 0.5), y - 3 * std::sin(t - 0.5));
        Line(d, kOutline, x, y, x - 3 * std::cos(t + 0.5), y - 3 * std::sin(t + 0.5));
    }
}

// A registration cross in a circle, centred on the origin.
void Registration(doc::CVeltranoDoc& d) {
    d.AddArc(kFine, 0, 0, 5, 0, 360);
    Line(d, kFine, -8, 0, 8, 0);
    Line(d, kFine, 0, -8, 0, 8);
}

// A centre mark: a short cross with four ticks, centred on the origin.
void CentreMark(doc::CVeltranoDoc& d) {
    Line(d, kFine, -3, 0, 3, 0);
    Line(d, kFine, 0, -3, 0, 3);
    for (double s : {-1.0, 1.0}) {
        Line(d, kFine, 6 * s, 0, 10 * s, 0);
        Line(d, kFine, 0, 6 * s, 0, 10 * s);
    }
}

// A folding arrow: a half circle turning over with its head, beside the fold line.
void FoldingArrow(doc::CVeltranoDoc& d) {
    Line(d, kDetail, 0, 0, 30, 0);
    d.AddArc(kOutline, 15, 0, 10, 0, 180);
    Line(d, kOutline, 5, 0, 3, 4);
    Line(d, kOutline, 5, 0, 8, 3);
}

// A title with the project's names as placeholders.
void TitleText(doc::CVeltranoDoc& d) {
    Box(d, kOutline, 0, 0, 60, 16);
    d.AddText(kOutline, 3, 10, 0, 4, 0, 0, "$CustName$");
    d.AddText(kDetail, 3, 3, 0, 4, 0, 0, "$ProjName$ $Date$");
}

// Easyset register pins: two round pin holes with their locating slots, centred on the
// origin, which the flat dieboard places above the lowest die line.
void EasysetPins(doc::CVeltranoDoc& d) {
    for (double x : {-150.0, 150.0}) {
        d.AddArc(doc::kind::Wood, x, 10, 4, 0, 360);
        Box(d, doc::kind::Wood, x - 3, 20, x + 3, 32);
        Line(d, kFine, x - 8, 10, x + 8, 10);
        Line(d, kFine, x, 2, x, 18);
    }
}

// Easyset bottom clamp ("SP-"): a clamp slot rising from the board's bottom edge at the origin.
void EasysetClamp(doc::CVeltranoDoc& d) {
    Line(d, doc::kind::Wood, -40, 0, -40, 12);
    Line(d, doc::kind::Wood, -40, 12, 40, 12);
    Line(d, doc::kind::Wood, 40, 12, 40, 0);
    for (double x : {-25.0, 25.0}) d.AddArc(doc::kind::Wood, x, 22, 3, 0, 360);
    Line(d, kFine, 0, 0, 0, 30);
}

// A rotary net: a 50 mm grid hanging below the origin (the board's top edge), for the view at
// the knives.
void NetRotary(doc::CVeltranoDoc& d) {
    for (int i = 0; i <= 6; ++i) Line(d, kFine, -150 + 50 * i, 0, -150 + 50 * i, -200);
    for (int j = 0; j <= 4; ++j) Line(d, kFine, -150, -50 * j, 150, -50 * j);
}

}  // namespace

const std::vector<DefaultSymbol>& DefaultSymbols() {
    static const std::vector<DefaultSymbol> all = [] {
        std::vector<DefaultSymbol> v = {
            {{"ThisWayUp.veltra", ThisWayUp}, "This way up", "Góra"},
            {{"Fragile.veltra", Fragile}, "Fragile glass", "Ostrożnie szkło"},
            {{"KeepDry.veltra", KeepDry}, "Keep dry", "Chronić przed wilgocią"},
            {{"KeepFromHeat.veltra", KeepFromHeat}, "Keep away from heat", "Chronić przed ciepłem"},
            {{"DoNotStack.veltra", DoNotStack}, "Do not stack", "Nie piętrzyć"},
            {{"Recycling.veltra", Recycling}, "Recycling loop", "Pętla recyklingu"},
            {{"Registration.veltra", Registration}, "Registration cross", "Krzyż pasera"},
            {{"CentreMark.veltra", CentreMark}, "Centre mark", "Znacznik środka"},
            {{"FoldingArrow.veltra", FoldingArrow}, "Folding arrow", "Strzałka złamania"},
            {{"TitleText.veltra", TitleText}, "Title (project data)", "Tytuł (dane projektu)"},
            // The dieboard presets name these in either language.
            {{"Easyset_Pins.veltra", EasysetPins},
             "Easyset register pins",
             "Easyset register pins"},
            {{"Easyset_SP_Clamp.veltra", EasysetClamp},
             "Easyset SP-bottom clamp",
             "Easyset SP-bottom clamp"},
            {{"NetRotary_50x50.veltra", NetRotary}, "NetRotary 50x50", "NetRotary 50x50"},
        };
        // The drawings the generators merge are library symbols too.
        const std::pair<const char*, const char*> kNamed[] = {
            {"Flute direction X", "Kierunek fali X"},
            {"Flute direction Y", "Kierunek fali Y"},
            {"Grain direction X", "Kierunek włókien X"},
            {"Grain direction Y", "Kierunek włókien Y"},
            {"Holder 110x30", "Uchwyt 110x30"},
            {"Rotary holder 80x80", "Uchwyt rotacyjny 80x80"},
            {"Dieboard text", "Opis deski wykrojnika"},
        };
        const auto& shared = doc::SymbolDrawings();
        for (std::size_t i = 0; i < shared.size() && i < std::size(kNamed); ++i)
            v.push_back({shared[i], kNamed[i].first, kNamed[i].second});
        return v;
    }();
    return all;
}

std::string DefaultSymbolsFile(int language) {
    std::string out;
    for (const DefaultSymbol& s : DefaultSymbols())
        out += view::EncodeSymbolRecord(language == 1 ? s.polish : s.english,
                                        "Symbols\\" + s.drawing.fileName);
    return out;
}

bool WriteDefaultSymbols(const std::string& folder) {
    namespace fs = std::filesystem;
    auto write = [](const fs::path& path, const std::string& bytes) {
        return WriteOutputFile(path, bytes, "make_symbols");
    };
    try {
        const fs::path root(folder);
        fs::create_directories(root / "Symbols");
        const std::string scratch = (root / "Symbols" / ".make_symbols.tmp").string();
        for (const DefaultSymbol& s : DefaultSymbols())
            if (!write(root / "Symbols" / s.drawing.fileName,
                       doc::SymbolFileBytes(s.drawing, scratch)))
                return false;
        fs::remove(scratch);
        return write(root / "SymbolsSetDefaultEN.db", DefaultSymbolsFile(0)) &&
               write(root / "SymbolsSetDefaultPL.db", DefaultSymbolsFile(1));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_symbols: %s\n", e.what());
        return false;
    }
}

}  // namespace devtools
