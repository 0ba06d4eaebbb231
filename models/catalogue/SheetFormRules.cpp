/*
 * Works out how many items fit a given sheet, how many a form holds in all and which entries OK
 * refuses. The functions only read the entries, so a count derived from the sheet size has to be
 * stored in columns or rows by the caller before FormItemCount and CheckForm can use it. FieldsOf
 * tells CheckForm which sizes matter for a form.
 */
#include "models/catalogue/SheetFormRules.h"

#include <cmath>

#include "models/catalogue/FormValues.h"

namespace models::catalogue {

namespace {

constexpr double kSin60 = 0.8660254037844386;
constexpr double kMaxCount = 16000000;

// The negated test also catches NaN, and the upper bound comes before the cast because converting
// a double too large for int is undefined.
int Whole(double v) {
    if (!(v >= 0) || v > kMaxCount) return 0;
    return static_cast<int>(v);
}

// The copies the mixed form's rows ask for, in all.
long long MixedCopies(const FormEntries& e) {
    // Ten int quantities can add up to more than an int holds.
    long long n = 0;
    for (const FormEntries::MixedRow& r : e.mixedRows)
        if (MixedRowDraws(r.shape, r.quantity)) n += r.quantity;
    return n;
}

}  // namespace

int CountAlongWidth(const FormEntries& e) {
    const double span = e.sheetWidth - 2 * e.C, W = e.W, A = e.A;
    switch (e.form) {
        case 0:
        case 1:
        case 2:
        case 4:
        case 5:
            // n items need n W + (n - 1) A. With span 90, W 20 and A 5 that is 95 / 25 = 3.8, so
            // 3.
            return Whole(std::trunc((span + A) / (W + A)));
        case 3:
        case 6:
            // Half a pitch is kept free for the shifted rows: at span 95, W 20 and A 5 this gives
            // 3 where the plain grid gives 4.
            return Whole(std::trunc((span + A - (W + A) / 2) / (W + A)));
        case 7: {
            const double h = std::sqrt(W * W + e.H * e.H);
            // Two triangles share a width W, and A h / H is the gap A measured horizontally across
            // their slanted sides.
            const double pair = A + A * h / e.H + W;
            const double even = 2 * std::trunc((span + A) / pair);
            const double odd = 2 * std::trunc((span + A + A * h / e.H) / pair) - 1;
            // An odd count ends on a single triangle. W 30, H 40, A 4 make a pair of 39; span 110
            // gives 4 even or 5 odd, so 5.
            return Whole(even > odd ? even : odd);
        }
        case 8:
            if (2 * A + W > e.sheetWidth) return 0;
            return Whole(std::trunc((span - W) / (W / 2 + A / kSin60) + 1));
        default:
            return -1;
    }
}

int CountAlongHeight(const FormEntries& e) {
    const double span = e.sheetHeight - 2 * e.D, W = e.W, H = e.H, A = e.A, B = e.B;
    switch (e.form) {
        case 0:
        case 4:
        case 5:
        case 6:
            return Whole(std::trunc((span + B) / (H + B)));
        case 1:
            return Whole(std::trunc((span + B) / (W + B)));
        case 2:
        case 3:
            if (2 * B + W > e.sheetHeight) return 0;
            // The first row takes W and each further one (W + A) sin 60, as the circles sit in the
            // hollows.
            return Whole(std::trunc((span - W) / ((W + A) * kSin60) + 1));
        case 7:
            return Whole(std::trunc((span + A) / (H + A)));
        case 8:
            return Whole(std::trunc((span + A) / (W * kSin60 + A)));
        default:
            return -1;
    }
}

int FormItemCount(const FormEntries& e, int previous) {
    if (e.form < 0 || e.form >= kMixedForm) return previous;
    // Widened before multiplying, since the product can exceed an int.
    long long n = static_cast<long long>(e.columns) * e.rows;
    // Every second row is one item short: 5 x 5 gives 25 - 2 = 23.
    if (e.form == 2 || e.form == 5) n -= e.rows / 2;
    return n > kMaxCount ? 0 : static_cast<int>(n);
}

// The braces fill W, H, R, B in that order.
FormFields FieldsOf(int form) {
    switch (form) {
        case 0:
            return {true, true, true, true};
        case 1:
            return {true, false, false, true};
        case 2:
        case 3:
        case 8:
            return {true, false, false, false};
        case 4:
        case 5:
        case 6:
            return {true, true, false, true};
        case 7:
            return {true, true, false, false};
        default:
            return {};
    }
}

std::vector<FormMessage> CheckForm(const FormEntries& e) {
    std::vector<FormMessage> out;
    if (e.form < 0) out.push_back(FormMessage::NoFormType);
    if (e.form != kMixedForm) {
        const FormFields f = FieldsOf(e.form);
        if (e.W < 5 || (f.H && e.H < 5)) out.push_back(FormMessage::TooSmallSize);
        // A negative count is no count either.
        if (e.sizeMode == 0 && e.columns <= 0) out.push_back(FormMessage::NoItemsAlongWidth);
        if (e.sizeMode == 0 && e.rows <= 0) out.push_back(FormMessage::NoItemsAlongHeight);
        // A width of 0 is left to TooSmallSize; a radius of exactly half the width is refused too.
        if (f.R && e.R > 0 && e.W > 0 && 2 * e.R >= e.W)
            out.push_back(FormMessage::RadiusAboveHalfWidth);
        if (f.R && e.R > 0 && e.H > 0 && 2 * e.R >= e.H)
            out.push_back(FormMessage::RadiusAboveHalfHeight);
        if (e.sizeMode == 1 && 2 * e.C + e.W > e.sheetWidth)
            out.push_back(FormMessage::FormTooNarrow);
        if (e.sizeMode == 1 && 2 * e.D + e.H > e.sheetHeight)
            out.push_back(FormMessage::FormTooLow);
        // More items than a form draws would hang the program or exhaust its memory.
        if (e.columns > 0 && e.rows > 0 &&
            static_cast<long long>(e.columns) * e.rows > kMaxFormItems)
            out.push_back(FormMessage::TooManyItems);
    } else {
        if (e.sheetWidth < 50) out.push_back(FormMessage::FormTooNarrow);
        if (e.sheetHeight < 50) out.push_back(FormMessage::FormTooLow);
        if (MixedCopies(e) > kMaxFormItems) out.push_back(FormMessage::TooManyItems);
    }
    return out;
}

// The limit is written out in both texts and has to change together with kMaxFormItems.
std::string TooManyItemsText(int language) {
    return language == 0 ? "Too many items on the form (at most 200000)!"
                         : "Zbyt wiele elementów na formatce (najwyżej 200000)!";
}

}  // namespace models::catalogue
