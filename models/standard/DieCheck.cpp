#include "models/standard/DieCheck.h"

#include <array>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/standard/Dispatcher.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Host.h"

namespace models::standard {

const std::vector<OutlineOfAnotherKind>& OutlinesOfAnotherKind() {
    using K = doc::OutlineKind;
    static const std::vector<OutlineOfAnotherKind> rows = {
        {"FLUTE Bottom+Lid_02", K::PerforatedEdges,
         "the lid's end walls are cut along their perforated wave edge by a special knife"},
        {"FOLDING Solid_Cylinder", K::PerforatedEdges,
         "the pieces are cut out along their perforated rings of glue teeth"},
        {"FOLDING Solid_Cone", K::PerforatedEdges,
         "the pieces are cut out along their perforated rings of glue teeth"},
        {"FOLDING Solid_TruncatedCone", K::PerforatedEdges,
         "the pieces are cut out along their perforated rings of glue teeth"},
        {"FOLDING Solid_Surface", K::NotFromSizes,
         "draws from the designer's wireframe, not from sizes"},
        {"FOLDING TIRSO MilledLaminatedBox_Bottom+Lid_01", K::ScoresPastBlank,
         "milled scores run past the blank"},
        {"FOLDING TIRSO MilledLaminatedBox_Bottom+Wrapper_01_Bottom", K::ScoresPastBlank,
         "milled scores run past the blank"},
        {"FOLDING TIRSO MilledLaminatedBox_Bottom+Wrapper_01_Wrapper", K::ScoresPastBlank,
         "milled scores run past the blank"},
    };
    return rows;
}

doc::OutlineKind OutlineKindOf(std::string_view model) {
    for (const OutlineOfAnotherKind& row : OutlinesOfAnotherKind())
        if (model == row.model) return row.kind;
    return doc::OutlineKind::KnifeLoop;
}

doc::DieFault CheckDieAside(const doc::CVeltranoDoc& d,
                            const std::function<void(doc::CVeltranoDoc&)>& fill) {
    doc::CVeltranoDoc aside(d.Environment());
    static_cast<doc::BoxParameters&>(aside) = d;
    // What the generators read besides the parameters: the sheets the flaps may be fitted to
    // and the glue zone of the flaps.
    for (std::size_t i = 0; i < std::size(d.m_aSheets); ++i) {
        aside.m_aSheets[i] = d.m_aSheets[i];
        aside.m_aSheetBox[i] = d.m_aSheetBox[i];
    }
    for (std::size_t i = 0; i < std::size(d.m_aLayoutGrid); ++i)
        aside.m_aLayoutGrid[i] = d.m_aLayoutGrid[i];
    aside.m_dGlueZoneWidth = d.m_dGlueZoneWidth;
    aside.m_dGlueZoneInset = d.m_dGlueZoneInset;
    aside.m_nGlueZoneKind = d.m_nGlueZoneKind;
    aside.m_bGlueZoneOn = d.m_bGlueZoneOn;
    aside.m_bJoinTouchingLines = d.m_bJoinTouchingLines;
    fill(aside);
    const doc::OutlineKind kind = OutlineKindOf(aside.m_strModelName);
    const std::vector<doc::GeneratorKey> keys = GeneratorsFor(aside.m_strModelName);
    if (kind == doc::OutlineKind::NotFromSizes || keys.empty()) return {};
    doc::ResetForGeneration(aside);
    for (doc::GeneratorKey key : keys) doc::RunGenerator(aside, key);
    return doc::CheckDie(aside, kind);
}

namespace {

// Each fault's message in English and in Polish; the place is put in for "%s".
struct FaultTexts {
    doc::DieFaultKind kind;
    std::array<const char*, 2> text;
};
constexpr FaultTexts kFaultTexts[] = {
    {doc::DieFaultKind::Crossing,
     {"These sizes give no sound die: two knives cross at %s.",
      "Te wymiary nie dają poprawnego wykrojnika: dwa noże przecinają się w punkcie %s."}},
    {doc::DieFaultKind::Overlap,
     {"These sizes give no sound die: two knives run over each other near %s.",
      "Te wymiary nie dają poprawnego wykrojnika: dwa noże biegną po sobie w pobliżu punktu %s."}},
    {doc::DieFaultKind::ZeroLength,
     {"These sizes give no sound die: a line of zero length at %s.",
      "Te wymiary nie dają poprawnego wykrojnika: linia o zerowej długości w punkcie %s."}},
    {doc::DieFaultKind::Open,
     {"These sizes give no sound die: the knife outline does not close round the blank.",
      "Te wymiary nie dają poprawnego wykrojnika: kontur noży nie zamyka się wokół wykroju."}},
    {doc::DieFaultKind::NoArea,
     {"These sizes give no sound die: the knives cut out no area.",
      "Te wymiary nie dają poprawnego wykrojnika: noże nie wycinają żadnej powierzchni."}},
    {doc::DieFaultKind::NotFinite,
     {"These sizes give no sound die: the drawing's numbers run out of range.",
      "Te wymiary nie dają poprawnego wykrojnika: liczby rysunku wychodzą poza zakres."}},
};
constexpr std::array<const char*, 2> kChangeSizes = {"Change the sizes.", "Zmień wymiary."};

int Lang(int language) {
    return language == 1 ? 1 : 0;
}

}  // namespace

std::string DieFaultMessage(const doc::DieFault& fault, int language) {
    const int lang = Lang(language);
    for (const FaultTexts& t : kFaultTexts) {
        if (t.kind != fault.kind) continue;
        std::string text = t.text[static_cast<std::size_t>(lang)];
        const std::size_t at = text.find("%s");
        if (at != std::string::npos) {
            auto number = [lang](double v) {
                return lang == 1 ? platform::text::FormatDecimalComma(v, 1)
                                 : platform::text::Format("%.1f", v);
            };
            text.replace(at, 2, "x = " + number(fault.x) + ", y = " + number(fault.y) + " mm");
        }
        return text + "\r\n" + kChangeSizes[static_cast<std::size_t>(lang)];
    }
    return {};
}

doc::DieFaultKind DieFaultKindOfMessage(std::string_view message) {
    for (const FaultTexts& t : kFaultTexts)
        for (const char* text : t.text) {
            const std::string_view whole(text);
            const std::string_view lead = whole.substr(0, whole.find("%s"));
            if (message.substr(0, lead.size()) == lead) return t.kind;
        }
    return doc::DieFaultKind::None;
}

bool RefusedForItsDie(const platform::ui::Window* dialog, const DieRefusal& refusal,
                      const std::string& caption) {
    if (!refusal) return false;
    const std::string message = refusal();
    if (message.empty()) return false;
    platform::ui::MessageBox(dialog, message, platform::ui::Caption::Of(caption));
    return true;
}

}  // namespace models::standard
