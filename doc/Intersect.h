#pragma once
#include "doc/Records.h"

namespace doc {

// Status flags are bytes: 1 yes, 0 no.
using Flag = unsigned char;

void CopyLineGeometry(const CLinia& from, CLinia& to);  // kind and end points
void CopyArcGeometry(const CLuk& from, CLuk& to);       // kind, centre, radius, angles
// Closes coordinate differences below 0.00001; the start point never moves.
void StraightenLine(CLinia& line);

// The crossing of the infinite lines through a and b (on straightened copies); ok 0 and (0, 0)
// for parallel lines. Sloped lines count as parallel when their slopes times 1000000, truncated,
// are equal.
CPunkt IntersectLines(const CLinia& a, const CLinia& b, Flag* ok);
// As IntersectLines without straightening; onBoth 1 when the point lies on both segments
// (ranges widened by 0.0000001). With countEnds 0 a point equal to an end of b does not count.
CPunkt IntersectSegments(const CLinia& a, const CLinia& b, Flag countEnds, Flag* ok, Flag* onBoth);
// The two crossings of the infinite line with the arc's full circle; ok 0 (points unwritten)
// when it misses or touches. The first point lies towards the line's end point.
void IntersectLineCircle(CPunkt& first, CPunkt& second, const CLinia& line, const CLuk& arc,
                         Flag* ok);
// As IntersectLineCircle; each on flag 1 when its point lies on the segment and the arc's sweep.
void IntersectSegmentArc(CPunkt& first, CPunkt& second, const CLinia& line, const CLuk& arc,
                         Flag* ok, Flag* firstOn, Flag* secondOn);
// Crossings of the two full circles; the first lies to the right seen from a towards b.
// Concentric circles have none (ok 0).
void IntersectCircles(CPunkt& first, CPunkt& second, const CLuk& a, const CLuk& b, Flag* ok);
// Direction in degrees, -90 to 270.
double VectorAngle(double dx, double dy);
// Trims a and b to the tangent points of a fillet of the radius and sets the arc to it; ok 0 and
// nothing changed for parallel lines.
void FilletLines(CLinia& a, CLinia& b, CLuk& arc, double radius, Flag* ok, Flag* on);

}  // namespace doc
