#include "strength/BoxStrength.h"

#include "platform/text/Format.h"
#include "strength/Compression.h"

namespace strength {

namespace {

bool StartsWith(const std::string& s, const char* lead) {
    return s.rfind(lead, 0) == 0;
}

}  // namespace

bool IsRegularSlotted(const std::string& modelName) {
    return modelName == "FEFCO 0201" || StartsWith(modelName, "FEFCO 0201 ");
}

bool IsCorrugatedCatalogueStyle(const std::string& modelName) {
    return StartsWith(modelName, "FEFCO ") || StartsWith(modelName, "FLUTE ");
}

BoxStrength BoxStrengthOf(const DrawnBox& box, const StrengthTable& table) {
    BoxStrength s;
    const bool carton = StartsWith(box.modelName, "ECMA ") || StartsWith(box.modelName, "FOLDING ");
    if (carton || (IsCorrugatedCatalogueStyle(box.modelName) && box.boardKind != 1)) {
        s.kind = BoxStrengthKind::NotCorrugated;
        return s;
    }
    // Boxmaker's jobs, sheet forms and drawings of the tools are no catalogue box.
    if (!IsCorrugatedCatalogueStyle(box.modelName)) return s;
    s.regularSlotted = IsRegularSlotted(box.modelName);
    const BoardGrade* grade = table.GradeFor(box.flute);
    if (!grade) {
        s.kind = BoxStrengthKind::NoGrade;
        return s;
    }
    s.grade = *grade;
    if (!(box.lengthMm > 0.0) || !(box.widthMm > 0.0)) {
        s.kind = BoxStrengthKind::NoSize;
        return s;
    }
    s.kind = BoxStrengthKind::Estimated;
    s.perimeterMm = InsidePerimeterMm(box.lengthMm, box.widthMm);
    s.slottedBctN = McKeeBctNewtons(grade->ectKnPerM, grade->caliperMm, s.perimeterMm);
    if (!s.regularSlotted)
        if (const std::optional<double> f = table.FactorOf(box.modelName)) {
            s.factorPercent = *f;
            s.factorIsUsers = true;
        }
    s.bctN = s.slottedBctN * s.factorPercent / 100.0;
    return s;
}

std::string BoxStrengthLine(const BoxStrength& s, int language) {
    const bool pl = language == 1;
    switch (s.kind) {
        case BoxStrengthKind::NoBox:
            return pl ? "BCT: brak pudła z katalogu FEFCO ani tektury falistej"
                      : "BCT: no box of the FEFCO or the corrugated catalogue";
        case BoxStrengthKind::NotCorrugated:
            return pl ? "BCT: wzór McKee nie dotyczy kartonu składanego"
                      : "BCT: McKee's formula does not apply to folding carton";
        case BoxStrengthKind::NoGrade:
            return pl ? "BCT: brak gatunku tektury dla tej fali"
                      : "BCT: no board grade for this flute";
        case BoxStrengthKind::NoSize:
            return pl ? "BCT: brak wymiarów wewnętrznych" : "BCT: no inside sizes";
        case BoxStrengthKind::Estimated:
            break;
    }
    std::string line =
        platform::text::Format("BCT (McKee): %.0f N (%.0f kgf, %.0f lbf), %s", s.bctN,
                               NewtonsToKgf(s.bctN), NewtonsToLbf(s.bctN), s.grade->name.c_str());
    if (!s.regularSlotted)
        line += platform::text::Format(
            pl ? ", %.0f %% pudła klapowego" : ", %.0f %% of the slotted box", s.factorPercent);
    return line;
}

std::string McKeeLimitsText(int language) {
    return language == 1
               ? "Wzór McKee dotyczy pudeł klapowych (FEFCO 0201) z falą pionową i liczy tylko z "
                 "ECT i grubości tektury; współczynniki innych wzorów są użytkownika. Wynik to "
                 "szacunek do potwierdzenia badaniem zgniatania (BCT)."
               : "McKee's formula is for regular slotted boxes (FEFCO 0201) with vertical flutes "
                 "and takes ECT and caliper alone; the strength factors of other styles are "
                 "yours. The figures are an estimate to be confirmed by a compression test.";
}

}  // namespace strength
