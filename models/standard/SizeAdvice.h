#pragma once
// The advice a refused size gets: the nearest size that draws a sound die, searched one size at
// a time round the sizes typed.
#include <array>
#include <functional>

namespace models::standard {

// What a refused designer can do: set one of the sizes L, W, H (field 0, 1, 2) to value, up
// (at least) or down (at most), the other sizes as typed; or, where no one size draws, two of
// them together to value and value2 (field2 after field, both exactly); or, where no size
// draws at the board typed, the board's thickness (field kThicknessField) to value, the sizes
// as typed, or with one size (field2) or two (field2, field3) set with it. No field: nothing
// within the limits draws.
struct SizeAdvice {
    int field = -1;
    double value = 0;
    bool up = true;
    // The value alone draws, not every value past it.
    bool exact = false;
    int field2 = -1;
    double value2 = 0;
    // Where the board's own thickness draws only with two sizes moved: the second of them
    // (field2 the first), exactly.
    int field3 = -1;
    double value3 = 0;
    explicit operator bool() const { return field >= 0; }
};
inline constexpr int kThicknessField = 3;
// The first of a dialog's fields past L, W, H and the thickness (a cup's diameters).
inline constexpr int kOtherField = 4;
using Sizes = std::array<double, 3>;
// The sizes with the advice's values put in their fields (one, two or three of L, W and H).
inline Sizes WithAdvice(Sizes s, const SizeAdvice& a) {
    s[static_cast<std::size_t>(a.field)] = a.value;
    if (a.field2 >= 0) s[static_cast<std::size_t>(a.field2)] = a.value2;
    if (a.field3 >= 0) s[static_cast<std::size_t>(a.field3)] = a.value3;
    return s;
}
// The nearest value of one of the sizes at which sound says the die is sound, the others as
// given (sound may leave out the area, the slowest step, and the caller confirm the answer): each
// size tried outward both ways at 0.5, 1, 2, 4 ... mm from its own value, as far as twice that
// value (20 mm for a smaller one), never below 1 mm nor past 4 m, the first sound one narrowed
// down to a tenth of a millimetre. Of the sizes found sound at the same step, the one nearest its
// own value is told (L before W before H at a tie), as a range (at least, at most) where the
// five tenths past it draw too (sound sizes may lie in islands), else as the value alone. Where
// no one size draws, two sizes are moved together, each pair both ways, the same distance (the
// larger of the two moves, at 4, 8 ... 128 mm, narrowed down along that diagonal from nothing to
// the first that draws): the pair nearest in that measure is told. Where no pair draws either,
// every tenth within 2 mm of each size is tried, nearest first (an island a tenth wide between
// the steps), then the pairs again with one of the two moved half as far as the other (sizes
// a rule ties, H at most half W, grow together only so) and one for one past 128 mm, and last
// all three sizes together, each as far as the dialog's limits; of such a move each size is
// then brought back towards its own value as far as it still draws (and left out where its own
// value does). Each value is asked of sound once.
// Without farther, the search ends after the tenths near each size (FartherSoundSize is the
// rest, for a caller that tries something else first).
SizeAdvice NearestSoundSize(const Sizes& sizes, const std::function<bool(const Sizes&)>& sound,
                            bool farther = true);
// The search's last steps alone: the pairs moved unequally or past 128 mm, and all three sizes
// together, each size of the move found brought back.
SizeAdvice FartherSoundSize(const Sizes& sizes, const std::function<bool(const Sizes&)>& sound);

// The nearest board thickness at which sound says the die is sound, the sizes as typed: tried
// outward both ways at 0.01, 0.02, 0.04 ... mm from the thickness typed, between 0.05 and 20
// mm, the first sound one narrowed down to a hundredth; told as a range where the five
// hundredths past it draw too, else as the value alone. Each value is asked of sound once.
SizeAdvice NearestSoundThickness(double thickness, const std::function<bool(double)>& sound);

}  // namespace models::standard
