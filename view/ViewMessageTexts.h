/*
 * Declares a further list of English and Polish texts keyed by slot.
 */
#pragma once
#include <cstddef>

namespace view {

struct ViewTextEntry {
    int slot;
    const char* en;
    const char* pl;
};

extern const ViewTextEntry kDialogMessageTexts[];
extern const std::size_t kDialogMessageTextCount;

}  // namespace view
