#pragma once
#include <cstddef>
#include <string>

#include "models/standard/EcmaDlg.h"

namespace models::standard {

// One language text of the ECMA dialog: the member it fills and its English and Polish form.
struct EcmaDlgText {
    std::string CEcmaDlg::*member;
    const char* en;
    const char* pl;
};

// Every string member the view fills, except the three closing-kind texts.
extern const EcmaDlgText kEcmaDlgTexts[];
extern const std::size_t kEcmaDlgTextCount;
// The closing kinds 0 no lock, 1 postal lock, 2 thumb cut: English, Polish.
extern const char* const kEcmaClosingKindTexts[3][2];

// All texts the dialog holds: the table above and the three closing kinds.
inline constexpr std::size_t kEcmaDlgStringMembers = 90;

}  // namespace models::standard
