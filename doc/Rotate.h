#pragma once
#include "doc/Records.h"

namespace doc {

// Quarter turns are exact; 0 and 360 leave a point; other angles go the polar way. A
// non-finite angle leaves the record as it was.
void RotatePoint(CPunkt& p, double angle);  // about the origin; folds the angle first
void RotateLine(CLinia& line, double angle, double px, double py);  // no fold
void RotateArc(CLuk& arc, double angle, double px, double py);
void RotateText(CNapis& text, double angle, double px, double py);
void RotatePicture(CPicture& picture, double angle, double px, double py);  // quarter turns
void RotatePlacement(CSamplePlacement& placement, double angle);            // about the origin
// Mirrors both end points about the infinite line through the axis; an axis of zero length
// leaves the line as it was.
void MirrorLine(CLinia& line, const CLinia& axis);
CPunkt PolarPoint(double angle, double distance);
void SetLineStartPoint(CLinia& line, CPunkt p);
void SetLineEndPoint(CLinia& line, CPunkt p);
void SetArcStartTowards(CLuk& arc, CPunkt p);
void SetArcEndTowards(CLuk& arc, CPunkt p);

}  // namespace doc
