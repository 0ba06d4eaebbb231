#pragma once
// The four catalogues as the command line names them: the dialog each opens, the command that
// opens it, and the names of its fields, which are the names of the dialog's own members.
#include <string>
#include <string_view>
#include <vector>

#include "platform/res/Resources.h"

namespace cli {

struct Field {
    const char* name;  // matched without regard to case
    int id;            // the control of the dialog
};

struct Catalogue {
    const char* name;         // "fefco", "ecma", "corrugated", "folding"
    const char* modelPrefix;  // of the drawing's model name ("FEFCO ")
    int templateId;
    platform::res::CommandIds command;
    int style;      // the style list
    int board;      // the flute list, 0 when the dialog has none
    int thickness;  // the board's thickness
    int closing;    // the closing or lock list, 0 when none
    int L, W, H;
    std::vector<Field> fields;  // every field besides the style list, in the dialog's order
};

const std::vector<Catalogue>& Catalogues();
// The catalogue of a name in any case, or null.
const Catalogue* FindCatalogue(std::string_view name);
// The field of a name in any case ("board" and "closing" name the lists above), or null.
const Field* FindField(const Catalogue& catalogue, std::string_view name);
// The name of a field's control, or empty.
std::string FieldName(const Catalogue& catalogue, int id);

// Whether two names are the same without regard to case (ASCII and Polish letters alike).
bool SameName(std::string_view a, std::string_view b);

}  // namespace cli
