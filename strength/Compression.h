#pragma once

// The compression strength of a corrugated box from its board and its size. Every quantity is
// SI as the programs keep it: forces in newtons, edge crush in kN/m (the same as N/mm),
// lengths in millimetres, masses in kilograms. Kilograms-force and pounds-force are for what is
// shown beside the newtons only.
namespace strength {

// McKee's simplified formula (R. C. McKee, J. W. Gander, J. R. Wachuta, "Compression strength
// formula for corrugated boxes", Paperboard Packaging 48 (8), 1963), as the box makers'
// calculators state it: BCT = 5.87 x ECT x sqrt(caliper x perimeter), the perimeter the inside
// one, 2 (L + W). The constant carries no unit, so the formula holds in any one consistent
// system: lbf from lb/in and inches, kN from kN/m and metres, N from N/mm and millimetres.
// It is made for regular slotted boxes with their flutes upright, from ECT and caliper alone.
inline constexpr double kMcKeeConstant = 5.87;

// The inside perimeter 2 (L + W) of a box of inside length and width (mm).
double InsidePerimeterMm(double lengthMm, double widthMm);

// BCT in newtons from ECT (kN/m), the board's caliper (mm) and the inside perimeter (mm); 0 when
// any input is not a positive finite number.
double McKeeBctNewtons(double ectKnPerM, double caliperMm, double perimeterMm);

// Standard gravity (CGPM 1901), and the units shown beside newtons.
inline constexpr double kStandardGravity = 9.80665;        // N/kg
inline constexpr double kNewtonsPerLbf = 4.4482216152605;  // 1 lbf = 0.45359237 kg x g
inline constexpr double kMmPerInch = 25.4;
// 1 lb/in in kN/m (= N/mm): 4.4482216152605 N / 25.4 mm.
inline constexpr double kKnPerMPerLbPerIn = kNewtonsPerLbf / kMmPerInch;

inline double NewtonsToKgf(double newtons) {
    return newtons / kStandardGravity;
}
inline double NewtonsToLbf(double newtons) {
    return newtons / kNewtonsPerLbf;
}

}  // namespace strength
