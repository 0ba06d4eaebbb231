#pragma once

namespace doc {

struct CLuk;
struct CPicture;

// Folds by whole turns, one turn at a time, so a folded value is the input plus or minus whole
// turns exactly. A non-finite value comes back unchanged, and a huge one is first reduced with
// fmod so that no fold can hang.
double FoldStartAngle(double a);  // into [0, 360)
double FoldEndAngle(double a);    // into (0, 360]

// The start-type fold, for values strictly between -36000 and 36000 only.
double NormalizeAngle(double angle);
// The end-type fold, with the same bound.
double NormalizeEndAngle(double angle);

// Equal angles, a NaN angle, or an end one turn above the start (tested before folding) make the
// full circle 0..360; then both angles are folded.
void NormalizeArcAngles(CLuk& arc);
// Folds the angles (equal or NaN angles make the full circle) and writes the arc's own bounds.
void UpdateArcBounds(CLuk& arc);
// Folds the rotation into [0, 360) and writes the box for the four quarter turns; any other
// rotation leaves the box as it was.
void UpdatePictureBox(CPicture& picture);

}  // namespace doc
