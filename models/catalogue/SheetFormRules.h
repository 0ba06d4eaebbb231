#pragma once
#include <array>
#include <string>
#include <vector>

namespace models::catalogue {

// The rules of the sheet form dialog, apart from its controls: how the counts follow from a
// given sheet, how many items a form holds, which fields a form uses and what OK refuses.
// Forms are numbered as the dispatcher numbers them: 0 rectangles, 1 circles, 2 and 3 the
// circle honeycombs, 4 ellipses, 5 and 6 the ellipse honeycombs, 7 right and 8 equilateral
// triangles, 9 the mixed items; -1 none chosen.
inline constexpr int kMixedForm = 9;

struct FormEntries {
    int form = -1;
    int sizeMode = 0;  // 0 the counts are given, 1 the sheet size is given
    int rows = 5, columns = 5;
    double R = 0, W = 0, H = 0, A = 0, B = 0;
    double sheetHeight = 0, sheetWidth = 0, C = 0, D = 0;
    // The mixed form's ten rows, as far as the bound on its copies reads them.
    struct MixedRow {
        int shape = -1;  // -1 none, 0 rectangle, 1 circle, 2 ellipse
        int quantity = 0;
    };
    std::array<MixedRow, 10> mixedRows{};
};

// n_w and n_h for a sheet of the given size; -1 for the mixed form or none, which keep their
// counts. A count that would be negative, not a number or above 16,000,000 is 0.
int CountAlongWidth(const FormEntries& e);
int CountAlongHeight(const FormEntries& e);
// The number of items shown: n_w x n_h, less a row's last item in every odd row of the first
// honeycombs; the previous number for the mixed form or none; 0 above 16,000,000.
int FormItemCount(const FormEntries& e, int previous);

// The fields that the form uses beyond A, C and D, which every form does.
struct FormFields {
    bool W = false, H = false, R = false, B = false;
};
FormFields FieldsOf(int form);

// What OK refuses, in the order of the checks; every failure is shown.
enum class FormMessage {
    NoFormType,
    TooSmallSize,
    NoItemsAlongWidth,
    NoItemsAlongHeight,
    RadiusAboveHalfWidth,
    RadiusAboveHalfHeight,
    FormTooNarrow,
    FormTooLow,
    TooManyItems,
};
// Whether a message goes under "No data!" (only the missing form type) or "Incorrect data!".
inline bool UnderNoData(FormMessage m) {
    return m == FormMessage::NoFormType;
}
std::vector<FormMessage> CheckForm(const FormEntries& e);

// The message of a check beyond those of the text table, in the interface language.
std::string TooManyItemsText(int language);

}  // namespace models::catalogue
