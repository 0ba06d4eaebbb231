/*
 * Draws the model a catalogue dialog holds into a throwaway document, checks the die that comes of
 * it, and words the message that refuses a faulty one. The fault found by the check is turned into
 * text together with any size advice, and an empty text means there is nothing to refuse. One
 * table of texts serves both ways, from fault to message and from message back to fault. Trying
 * other sizes works on the dialog's own values: they are kept, typed over, judged through a
 * callback and put back, so each try starts from the same state.
 */
#include "models/standard/DieCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/catalogue/OutlineKinds.h"
#include "models/standard/Dispatcher.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Host.h"

namespace models::standard {

namespace {

// The document's environment for a die drawn aside, but that it reads no small files: a new
// document reads the exchange rates and the save folder from disk, which a die never uses, and
// the advice search draws a hundred dies or more. The aside takes both from the document.
class AsideEnvironment : public doc::DocEnvironment {
  public:
    explicit AsideEnvironment(const doc::DocEnvironment& of) : of_(of) {}
    std::string ProgramFolder() const override { return of_.ProgramFolder(); }
    std::string DatabaseFolder() const override { return of_.DatabaseFolder(); }
    std::optional<std::string> ReadFile(const std::string&) const override { return std::nullopt; }
    const doc::BitmapLoader* Bitmaps() const override { return of_.Bitmaps(); }
    std::string ImportedBitmapsFolder() const override { return of_.ImportedBitmapsFolder(); }
    bool UserLanguageIsPolish() const override { return of_.UserLanguageIsPolish(); }
    const platform::Clock& Clock() const override { return of_.Clock(); }

  private:
    // Held by reference, so the document's environment must outlive this object.
    const doc::DocEnvironment& of_;
};

}  // namespace

// Only what is copied here reaches the generators from the document. A generator that starts to
// read another member would see the aside's own initial value for it, and the check would then
// judge a different drawing from the one the document gets.
doc::DieFault CheckDieAside(const doc::CVeltranoDoc& d,
                            const std::function<void(doc::CVeltranoDoc&)>& fill, bool area,
                            bool judging) {
    // Declared before the aside that is built on it, so it is destroyed after it.
    const AsideEnvironment env(d.Environment());
    doc::CVeltranoDoc aside(env);
    aside.m_dRateUSD = d.m_dRateUSD;
    aside.m_dRateEUR = d.m_dRateEUR;
    aside.m_dRatePLN = d.m_dRatePLN;
    aside.m_strSaveFolder = d.m_strSaveFolder;
    // Assigns the parameter base alone; the members the document adds to it are copied one by one
    // around this line.
    static_cast<doc::BoxParameters&>(aside) = d;
    // What the generators read besides the parameters: the sheets the flaps may be fitted to
    // and the glue zone of the flaps.
    for (std::size_t i = 0; i < std::size(d.m_aSheets); ++i) {
        // One index serves both arrays, so m_aSheetBox must have at least as many entries as
        // m_aSheets.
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
    // Runs after all the copying, so the dialog's values win over the document's.
    fill(aside);
    // The name is read from the aside, not from d, since fill may have put another model there.
    const doc::OutlineKind kind = OutlineKindOf(aside.m_strModelName);
    const std::vector<doc::GeneratorKey> keys = GeneratorsFor(aside.m_strModelName);
    // An outline that does not come from the sizes, or a model without generators, is not judged:
    // the default fault is returned before anything is drawn.
    if (kind == doc::OutlineKind::NotFromSizes || keys.empty()) return {};
    // Done once, ahead of the loop: the generators draw in turn into the same aside, and the die
    // is checked only after the last of them.
    doc::ResetForGeneration(aside);
    for (doc::GeneratorKey key : keys) doc::RunGenerator(aside, key);
    return doc::CheckDie(aside, kind, area, judging);
}

namespace {

// Each fault's message in English and in Polish.
struct FaultTexts {
    doc::DieFaultKind kind;
    std::array<const char*, 2> text;
};
// DieFaultKindOfMessage recognises a message by how it starts, so no text here may be the
// beginning of another kind's text. Each pair is English first, then Polish.
constexpr FaultTexts kFaultTexts[] = {
    {doc::DieFaultKind::Crossing,
     {"These sizes give no sound die: two knives cross.",
      "Te wymiary nie dają poprawnego wykrojnika: dwa noże przecinają się."}},
    {doc::DieFaultKind::Overlap,
     {"These sizes give no sound die: two rules lie on one line.",
      "Te wymiary nie dają poprawnego wykrojnika: dwie linie leżą na sobie."}},
    {doc::DieFaultKind::ZeroLength,
     {"These sizes give no sound die: a line of zero length.",
      "Te wymiary nie dają poprawnego wykrojnika: linia o zerowej długości."}},
    {doc::DieFaultKind::Open,
     {"These sizes give no sound die: the knife outline does not close round the blank.",
      "Te wymiary nie dają poprawnego wykrojnika: kontur noży nie zamyka się wokół wykroju."}},
    {doc::DieFaultKind::NoArea,
     {"These sizes give no sound die: the knives cut out no area.",
      "Te wymiary nie dają poprawnego wykrojnika: noże nie wycinają żadnej powierzchni."}},
    {doc::DieFaultKind::NotFinite,
     {"These sizes give no sound die: the drawing's numbers run out of range.",
      "Te wymiary nie dają poprawnego wykrojnika: liczby rysunku wychodzą poza zakres."}},
    {doc::DieFaultKind::RuleOutside,
     {"These sizes give no sound die: a crease or perforation runs outside the blank.",
      "Te wymiary nie dają poprawnego wykrojnika: big lub perforacja wychodzi poza wykrój."}},
    {doc::DieFaultKind::OpenEnd,
     {"These sizes give no sound die: a knife runs on past a corner.",
      "Te wymiary nie dają poprawnego wykrojnika: nóż wychodzi poza narożnik."}},
    {doc::DieFaultKind::Touching,
     {"These sizes give no sound die: two knives touch with no board between them.",
      "Te wymiary nie dają poprawnego wykrojnika: dwa noże stykają się bez materiału między "
      "nimi."}},
    {doc::DieFaultKind::RuleThroughKnife,
     {"These sizes give no sound die: a crease or perforation runs through a knife.",
      "Te wymiary nie dają poprawnego wykrojnika: big lub perforacja przechodzi przez nóż."}},
};
constexpr std::array<const char*, 2> kChangeSizes = {"Change the sizes.", "Zmień wymiary."};
// The size fields' labels, as the dialogs show them, and the board's thickness's.
constexpr std::array<std::array<const char*, 4>, 2> kSizeLabels = {{
    {"Length (L)", "Width (W)", "Height (H)", "Material thickness"},
    {"Długość (L)", "Szerokość (W)", "Wysokość (H)", "Grubość materiału"},
}};
// The columns are picked by number in DieFaultMessage: 0 for a lower bound, 1 for an upper bound,
// 2 for an exact value.
constexpr std::array<std::array<const char*, 3>, 2> kMustBe = {{
    {"must be at least", "must be at most", "must be"},
    {"musi wynosić co najmniej", "musi wynosić co najwyżej", "musi wynosić"},
}};
constexpr std::array<const char*, 2> kForTheseSizes = {"mm for these sizes.",
                                                       "mm dla tych wymiarów."};
// Between the two sizes of a pair: "Length (L) must be 389,8 mm and Width (W) 25,0 mm ...".
constexpr std::array<const char*, 2> kAndThen = {"mm and", "mm, a"};

// Everything but 1 falls back to English, so the result can index the two-row tables without a
// range check.
int Lang(int language) {
    return language == 1 ? 1 : 0;
}

}  // namespace

std::string DieFaultMessage(const doc::DieFault& fault, int language, const SizeAdvice& advice,
                            const std::vector<std::string>& otherLabels) {
    const auto lang = static_cast<std::size_t>(Lang(language));
    // Fields below kOtherField index the row of four labels, so that constant must not exceed 4.
    // Higher ones count from it into otherLabels, and one past the end of that list shows as "?".
    auto label = [&](int field) -> std::string {
        if (field < kOtherField) return kSizeLabels[lang][static_cast<std::size_t>(field)];
        const auto k = static_cast<std::size_t>(field - kOtherField);
        return k < otherLabels.size() ? otherLabels[k] : std::string("?");
    };
    for (const FaultTexts& t : kFaultTexts) {
        if (t.kind != fault.kind) continue;
        std::string text = t.text[lang];
        text += "\r\n";
        if (advice) {
            text += label(advice.field);
            text += " ";
            // An exact value takes precedence over the direction, so up counts only when exact is
            // false.
            text += kMustBe[lang][advice.exact ? 2 : advice.up ? 0 : 1];
            // A thickness to the hundredth, as the dialogs show it.
            const int places = advice.field == kThicknessField ? 2 : 1;
            text += " " + platform::text::FormatDecimalComma(advice.value, places) + " ";
            // The unit follows each number from the next piece of text, which is why the numbers
            // end in a space. In Polish, 389,8 for L with 25,0 for W reads "Długość (L) musi
            // wynosić 389,8 mm, a Szerokość (W) 25,0 mm dla tych wymiarów." A third field without
            // a second is not written.
            if (advice.field2 >= 0 && advice.field3 >= 0) {
                text += "mm, ";
                text += label(advice.field2);
                text += " " + platform::text::FormatDecimalComma(advice.value2, 1) + " ";
                text += kAndThen[lang];
                text += " ";
                text += label(advice.field3);
                text += " " + platform::text::FormatDecimalComma(advice.value3, 1) + " ";
            } else if (advice.field2 >= 0) {
                text += kAndThen[lang];
                text += " ";
                text += label(advice.field2);
                text += " " + platform::text::FormatDecimalComma(advice.value2, 1) + " ";
            }
            text += kForTheseSizes[lang];
        } else {
            text += kChangeSizes[lang];
        }
        return text;
    }
    // A kind without an entry in the table gives an empty text, which RefusedForItsDie takes as no
    // refusal.
    return {};
}

doc::DieFaultKind DieFaultKindOfMessage(std::string_view message) {
    for (const FaultTexts& t : kFaultTexts)
        for (const char* text : t.text) {
            const std::string_view lead(text);
            // Only the start is compared, because the advice follows the fault's text after a line
            // break.
            if (message.substr(0, lead.size()) == lead) return t.kind;
        }
    return doc::DieFaultKind::None;
}

// Both functions share one list, so copies of the result stay valid after the caller's vector is
// gone. An empty list puts nothing back and counts as the same.
Kept KeepAll(std::vector<Kept> parts) {
    auto all = std::make_shared<std::vector<Kept>>(std::move(parts));
    return {[all] {
                for (const Kept& k : *all) k.putBack();
            },
            [all] {
                return std::all_of(all->begin(), all->end(),
                                   [](const Kept& k) { return k.same(); });
            }};
}

// Keeps a reference to typing, which must outlive this object. The dialog's values are kept before
// anything is typed, and fresh_ stays empty unless the trial below shows that typing afresh
// reproduces them.
TypedSizes::TypedSizes(const SizeTyping& typing, const Sizes& typed)
    : typing_(typing), typed_(typed), held_(typing.keep()) {
    std::function<void()> fresh = typing.fresh ? typing.fresh() : std::function<void()>();
    if (!fresh) return;
    // The sizes typed afresh give what the dialog holds only where nothing else was changed
    // after them (nor they in another order): else the dialog as it stands is all there is to
    // type into.
    fresh();
    TypeAfresh(typed_);
    // Compared before the values are put back, since afterwards they would match whatever the
    // typing gave.
    const bool same = held_.same();
    held_.putBack();
    if (same) fresh_ = std::move(fresh);
}

// Covers a try left early: if sound() throws, the putting back at the end of the call is skipped
// and happens here.
TypedSizes::~TypedSizes() {
    held_.putBack();
}

// Types every searched field, even one whose size is unchanged, because the fresh values date from
// before the first size was typed. typed_ decides which are searched: with typed_ {100, NaN, 50}
// and s {100, 30, 60}, L gets 100 and H gets 60, while W is left alone.
void TypedSizes::TypeAfresh(const Sizes& s) {
    for (int f = 0; f < 3; ++f)
        if (const auto k = static_cast<std::size_t>(f); std::isfinite(typed_[k]))
            typing_.type(f, s[k]);
}

// Types only the sizes that differ, on top of what the dialog holds; with the values above that is
// H alone.
bool TypedSizes::operator()(const Sizes& s, const std::function<bool()>& sound) {
    bool moved = false;
    for (int f = 0; f < 3; ++f)
        if (const auto k = static_cast<std::size_t>(f);
            std::isfinite(typed_[k]) && s[k] != typed_[k]) {
            typing_.type(f, s[k]);
            moved = true;
        }
    // With nothing moved the callback is not run and the answer is false.
    bool ok = moved && sound();
    if (ok && fresh_) {
        // Typed afresh, the fields that follow the sizes may follow otherwise: judged again
        // where they do.
        const Kept asTyped = typing_.keep();
        // The values just judged were kept first, as this overwrites them. If typing afresh ends
        // in the same values, the first verdict stands and a second drawing is spared.
        fresh_();
        TypeAfresh(s);
        if (!asTyped.same()) ok = sound();
    }
    held_.putBack();
    return ok;
}

// Returns false, so that OK may go on, both where no refusal is set and where it gives an empty
// message.
bool RefusedForItsDie(const platform::ui::Window* dialog, const DieRefusal& refusal,
                      const std::string& caption) {
    if (!refusal) return false;
    const std::string message = refusal();
    if (message.empty()) return false;
    platform::ui::MessageBox(dialog, message, platform::ui::Caption::Of(caption));
    return true;
}

}  // namespace models::standard
