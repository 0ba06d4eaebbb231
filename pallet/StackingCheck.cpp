#include "pallet/StackingCheck.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/io/AtomicFile.h"
#include "platform/io/TextFile.h"
#include "platform/text/CodePage.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "strength/BoxStrength.h"
#include "strength/Compression.h"

namespace corvesta {

namespace {

using platform::text::Format;

bool InRange(double v, double lo, double hi) {
    return std::isfinite(v) && v >= lo && v <= hi;
}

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

// Numbers as the file keeps them: three decimals.
double Kept(double v) {
    return std::round(v * 1000.0) / 1000.0;
}

std::string Fixed(double v) {
    std::string s;
    platform::text::AppendFixed(s, v, 3);
    return s;
}

// Corvesta shows numbers with a decimal point in both languages.
std::string Comma(double v, int decimals) {
    std::string s;
    platform::text::AppendFixed(s, v, decimals);
    return s;
}

std::string Force(double n) {
    return Format("%.0f N (%.0f kgf)", n, strength::NewtonsToKgf(n));
}

}  // namespace

bool IsSound(const StackingSettings& s) {
    for (unsigned char c : s.gradeName)
        if (c < 0x20 || c == 0x7f) return false;
    return InRange(s.boxMassKg, 0, kMaxMassKg) && s.gradeName.size() <= strength::kMaxNameBytes &&
           InRange(s.daysUnderLoad, 0, kMaxDays) && InRange(s.relativeHumidity, 0, 100) &&
           InRange(s.deckGapMm, 0, kMaxGapMm) && s.palletsStacked >= 1 &&
           s.palletsStacked <= kMaxPalletsStacked && InRange(s.palletMassKg, 0, kMaxMassKg) &&
           InRange(s.requiredSafetyFactor, kMinSafetyFactor, kMaxSafetyFactor);
}

std::string StackingSettingsText(const StackingSettings& s) {
    std::string t = "# Corvesta: the strength of the stack\r\n";
    const auto line = [&t](const char* key, const std::string& value) {
        t += std::string(key) + "=" + value + "\r\n";
    };
    line("enabled", s.enabled ? "1" : "0");
    line("box_mass_kg", Fixed(s.boxMassKg));
    line("grade", platform::text::Utf8ToCp1250(s.gradeName));
    line("days", Fixed(s.daysUnderLoad));
    line("rh_percent", Fixed(s.relativeHumidity));
    line("pattern", s.pattern == strength::PalletPattern::Interlocked ? "interlocked" : "columnar");
    line("deck_gap_mm", Fixed(s.deckGapMm));
    line("pallets", std::to_string(s.palletsStacked));
    line("pallet_mass_kg", Fixed(s.palletMassKg));
    line("safety_factor", Fixed(s.requiredSafetyFactor));
    line("ranges", s.factorCase == strength::FactorCase::Best ? "best" : "worst");
    return t;
}

StackingSettings ParseStackingSettings(std::string_view bytes, int* badLines) {
    StackingSettings s;
    int bad = 0;
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t end = bytes.find('\n', at);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        const std::size_t eq = line.find('=');
        const std::string_view key = line.substr(0, eq);
        const std::string_view value = eq == line.npos ? std::string_view() : line.substr(eq + 1);
        StackingSettings next = s;
        bool taken = eq != line.npos;
        const auto number = [&](double& into, double lo, double hi) {
            const std::optional<double> v = Number(value);
            if (v && InRange(Kept(*v), lo, hi))
                into = Kept(*v);
            else
                taken = false;
        };
        if (!taken) {
        } else if (key == "enabled" && (value == "0" || value == "1")) {
            next.enabled = value == "1";
        } else if (key == "box_mass_kg") {
            number(next.boxMassKg, 0, kMaxMassKg);
        } else if (key == "grade") {
            next.gradeName = platform::text::Cp1250ToUtf8(value);
        } else if (key == "days") {
            number(next.daysUnderLoad, 0, kMaxDays);
        } else if (key == "rh_percent") {
            number(next.relativeHumidity, 0, 100);
        } else if (key == "pattern" && (value == "columnar" || value == "interlocked")) {
            next.pattern = value == "interlocked" ? strength::PalletPattern::Interlocked
                                                  : strength::PalletPattern::Columnar;
        } else if (key == "deck_gap_mm") {
            number(next.deckGapMm, 0, kMaxGapMm);
        } else if (key == "pallets") {
            double p = 0;
            number(p, 1, kMaxPalletsStacked);
            if (taken && p == std::floor(p))
                next.palletsStacked = static_cast<int>(p);
            else
                taken = false;
        } else if (key == "pallet_mass_kg") {
            number(next.palletMassKg, 0, kMaxMassKg);
        } else if (key == "safety_factor") {
            number(next.requiredSafetyFactor, kMinSafetyFactor, kMaxSafetyFactor);
        } else if (key == "ranges" && (value == "worst" || value == "best")) {
            next.factorCase =
                value == "best" ? strength::FactorCase::Best : strength::FactorCase::Worst;
        } else {
            taken = false;
        }
        if (taken && IsSound(next))
            s = std::move(next);
        else
            ++bad;
    }
    if (badLines) *badLines = bad;
    return s;
}

void WriteStackingSettingsFile(const std::string& programFolder, const StackingSettings& s) {
    platform::io::WriteFileAtomically(programFolder + kStackingSettingsFileName,
                                      StackingSettingsText(s));
}

StackingSettings ReadStackingSettingsFile(const std::string& programFolder, int* badLines) {
    std::optional<std::string> bytes;
    try {
        bytes = platform::io::ReadRegularFile(programFolder + kStackingSettingsFileName, 1 << 16);
    } catch (const std::exception&) {
    }
    if (badLines) *badLines = 0;
    if (!bytes) return {};
    return ParseStackingSettings(*bytes, badLines);
}

std::string FluteOfBoardName(const std::string& boardName) {
    std::string word;
    std::string_view s = boardName;
    if (s.rfind("Fala ", 0) == 0) s.remove_prefix(5);
    for (char c : s) {
        if (c < 'A' || c > 'Z') break;
        word += c;
    }
    return word;
}

std::vector<const strength::BoardGrade*> GradesForUnit(const PalletCalculation& c,
                                                       const strength::StrengthTable& table) {
    const bool pack = c.m_bPackingMode != 0 && c.m_bPackArranged != 0;
    const std::string flute = pack ? FluteOfBoardName(c.m_strPackMaterial) : std::string();
    std::vector<const strength::BoardGrade*> out;
    for (const strength::BoardGrade& g : table.grades)
        if (!pack || g.flute == flute) out.push_back(&g);
    return out;
}

StackingCheck CheckStacking(const PalletCalculation& c, const StackingSettings& s,
                            const strength::StrengthTable& table) {
    StackingCheck k;
    k.pack = c.m_bPackingMode != 0 && c.m_bPackArranged != 0;
    if (k.pack) k.flute = FluteOfBoardName(c.m_strPackMaterial);
    const std::vector<const strength::BoardGrade*> grades = GradesForUnit(c, table);
    const strength::BoardGrade* grade = nullptr;
    for (const strength::BoardGrade* g : grades)
        if (g->name == s.gradeName) grade = g;
    // The default: the grade of the flute of the calculation's material (a box's too, whose
    // material the pack's stands for until a pack is arranged).
    if (!grade) {
        const strength::BoardGrade* own = table.GradeFor(FluteOfBoardName(c.m_strPackMaterial));
        for (const strength::BoardGrade* g : grades)
            if (g == own) grade = g;
    }
    if (!grade && !grades.empty()) grade = grades.front();
    if (grade) k.grade = *grade;
    if (k.pack) {
        k.insideLengthMm = c.m_nPackInnerLength;
        k.insideWidthMm = c.m_nPackInnerWidth;
        k.unitMassKg = s.boxMassKg * std::max<std::uint32_t>(c.m_nBoxesPerPack, 1);
    } else if (grade) {
        k.insideLengthMm = c.m_dBoxLength - 2.0 * grade->caliperMm;
        k.insideWidthMm = c.m_dBoxWidth - 2.0 * grade->caliperMm;
        k.unitMassKg = s.boxMassKg;
    }
    k.perimeterMm = strength::InsidePerimeterMm(k.insideLengthMm, k.insideWidthMm);
    const double overL = (c.m_dUsedLength - c.m_dPalletLength) / 2.0;
    const double overW = (c.m_dUsedWidth - c.m_dPalletWidth) / 2.0;
    k.overhangMm = c.m_nUnitsPerLayer > 0 ? std::max({0.0, overL, overW}) : 0.0;

    strength::StackingInputs& in = k.inputs;
    in.labBctN = grade && k.insideLengthMm > 0 && k.insideWidthMm > 0
                     ? strength::McKeeBctNewtons(grade->ectKnPerM, grade->caliperMm, k.perimeterMm)
                     : 0.0;
    in.unitMassKg = k.unitMassKg;
    in.unitsPerLayer = c.m_nUnitsPerLayer;
    in.layersByHeight = c.m_nLayerCount;
    in.daysUnderLoad = s.daysUnderLoad;
    in.relativeHumidity = s.relativeHumidity;
    in.pattern = s.pattern;
    in.overhangMm = k.overhangMm;
    in.deckGapMm = s.deckGapMm;
    in.palletsStacked = s.palletsStacked;
    in.palletMassKg = s.palletMassKg;
    in.requiredSafetyFactor = s.requiredSafetyFactor;
    in.factorCase = s.factorCase;
    k.result = strength::EvaluateStacking(in);
    k.computed = in.labBctN > 0.0 && in.unitsPerLayer > 0 && in.layersByHeight > 0;
    return k;
}

std::vector<std::string> StackingLines(const StackingCheck& k, const StackingSettings& s,
                                       int language) {
    const bool pl = language == 1;
    std::vector<std::string> out;
    if (!k.grade) {
        out.push_back(pl ? "Brak gatunku tektury dla fali materiału."
                         : "No board grade for the material's flute.");
        return out;
    }
    const strength::BoardGrade& g = *k.grade;
    out.push_back(Format(
        pl ? "%s: %s (fala %s, %s mm, ECT %s kN/m)" : "%s: %s (%s flute, %s mm, ECT %s kN/m)",
        pl ? (k.pack ? "Karton zbiorczy" : "Pudło") : (k.pack ? "Collective pack" : "Box"),
        g.name.c_str(), g.flute.c_str(), Comma(g.caliperMm, 2).c_str(),
        Comma(g.ectKnPerM, 2).c_str()));
    out.push_back(Format(pl ? "Wewnątrz %s x %s mm, obwód 2 (L + W) %s mm; masa jednostki %s kg"
                            : "Inside %s x %s mm, perimeter 2 (L + W) %s mm; unit mass %s kg",
                         Comma(k.insideLengthMm, 1).c_str(), Comma(k.insideWidthMm, 1).c_str(),
                         Comma(k.perimeterMm, 1).c_str(), Comma(k.unitMassKg, 2).c_str()));
    if (!k.computed) {
        out.push_back(pl ? "Brak stosu do sprawdzenia (rozmiar, warstwy lub gatunek)."
                         : "No stack to check (size, layers or grade).");
        return out;
    }
    const strength::StackingResult& r = k.result;
    const strength::StackingFactors& f = r.factors;
    out.push_back((pl ? "BCT laboratoryjne (McKee): " : "Lab BCT (McKee): ") + Force(r.labBctN));
    out.push_back(Format(pl ? "Współczynniki: czas %s, wilgotność %s, układ %s, nawis %s (%s mm), "
                              "szczeliny %s; razem %s"
                            : "Factors: time %s, humidity %s, pattern %s, overhang %s (%s mm), "
                              "deck gaps %s; product %s",
                         Comma(f.storage, 2).c_str(), Comma(f.humidity, 2).c_str(),
                         Comma(f.pattern, 2).c_str(), Comma(f.overhang, 2).c_str(),
                         Comma(k.overhangMm, 1).c_str(), Comma(f.deckGaps, 2).c_str(),
                         Comma(f.Product(), 3).c_str()));
    out.push_back((pl ? "Nośność w stosie: " : "Stacking capacity: ") + Force(r.capacityN));
    out.push_back(Format(pl ? "Obciążenie dolnego pudła (warstwy: %d, palety: %d): %s"
                            : "Load on the bottom box (layers: %d, pallets: %d): %s",
                         k.inputs.layersByHeight, k.inputs.palletsStacked, Force(r.loadN).c_str()));
    const std::string sf = std::isinf(r.safetyFactor) ? std::string("-") : Comma(r.safetyFactor, 2);
    const bool holds = r.Holds(s.requiredSafetyFactor);
    out.push_back(
        Format(pl ? "Współczynnik bezpieczeństwa: %s (wymagany %s): %s"
                  : "Safety factor: %s (required %s): %s",
               sf.c_str(), Comma(s.requiredSafetyFactor, 2).c_str(),
               holds ? (pl ? "spełniony" : "kept") : (pl ? "NIE spełniony" : "NOT kept")));
    const std::string most = r.greatestLayers ? std::to_string(*r.greatestLayers)
                                              : std::string(pl ? "bez ograniczenia" : "no limit");
    out.push_back(Format(pl ? "Największa liczba warstw: %s (wysokość pozwala na %d)"
                            : "Greatest number of layers: %s (the height allows %d)",
                         most.c_str(), k.inputs.layersByHeight));
    return out;
}

std::string StackingLimitsText(int language) {
    return strength::McKeeLimitsText(language) +
           (language == 1 ? " Współczynniki: Fibre Box Handbook (Kellicutt i Landt)."
                          : " Factors: Fibre Box Handbook (Kellicutt and Landt).");
}

}  // namespace corvesta
