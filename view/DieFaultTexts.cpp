#include "view/DieFaultTexts.h"

#include <array>

namespace view {

namespace {

struct FaultText {
    doc::DieFaultKind kind;
    std::array<const char*, 2> text;
};
// The faults a layer of copies or a dieboard can have; any other is told as the last.
constexpr FaultText kFaults[] = {
    {doc::DieFaultKind::Overlap, {"two rules lie on one line.", "dwie linie leżą na sobie."}},
    {doc::DieFaultKind::Crossing, {"two knives cross.", "dwa noże przecinają się."}},
    {doc::DieFaultKind::Touching,
     {"two knives touch with no board between them.",
      "dwa noże stykają się bez materiału między nimi."}},
    {doc::DieFaultKind::ZeroLength, {"a line of zero length.", "linia o zerowej długości."}},
    {doc::DieFaultKind::NotFinite,
     {"the drawing's numbers run out of range.", "liczby rysunku wychodzą poza zakres."}},
    {doc::DieFaultKind::None,
     {"its rules cannot be cut as drawn.", "jego linii nie da się wyciąć tak, jak narysowano."}},
};
constexpr std::array<std::array<const char*, 2>, 2> kLead = {{
    {"This layout gives no sound die: ", "Ten rozkład nie daje poprawnego wykrojnika: "},
    {"This dieboard gives no sound die: ", "Ta deska nie daje poprawnego wykrojnika: "},
}};
constexpr std::array<std::array<const char*, 2>, 2> kChange = {{
    {"Change the distances or the kind of layout.", "Zmień odległości lub rodzaj rozłożenia."},
    {"Change the dieboard's settings.", "Zmień ustawienia deski."},
}};

}  // namespace

std::string LaidOutDieMessage(const doc::DieFault& fault, LaidOutDie what, int language) {
    const std::size_t lang = language == 1 ? 1 : 0;
    const std::size_t w = what == LaidOutDie::Layout ? 0 : 1;
    const FaultText* found = &kFaults[std::size(kFaults) - 1];
    for (const FaultText& f : kFaults)
        if (f.kind == fault.kind) {
            found = &f;
            break;
        }
    return std::string(kLead[w][lang]) + found->text[lang] + "\r\n" + kChange[w][lang];
}

}  // namespace view
