#pragma once
#include "doc/Records.h"

namespace doc {

inline constexpr double kPi = 3.141592653589793;
// tan 15 degrees (2 - sqrt 3), the value std::tan gives for 15 degrees.
inline constexpr double kTan15 = 0.2679491924311227;
// tan 15 degrees as most styles' formulas write it, to seven decimals (their glue-flap bevels),
// and as a few write it, to eight (their dust flaps). The drawings, and the files saved from
// them, are made with these decimals, so those formulas keep them.
inline constexpr double kTan15Rounded7 = 0.2679492;
inline constexpr double kTan15Rounded8 = 0.26794919;
// tan 15 degrees to fourteen decimals, as the folders' fillet formulas write their tangents.
inline constexpr double kTan15Rounded14 = 0.26794919243112;
// tan 15 degrees held in single precision, and the tangent of pi/12 taken after the angle was
// held in single precision: the two single-precision forms a few styles draw with.
inline constexpr double kTan15Single = static_cast<double>(static_cast<float>(kTan15));
inline constexpr double kTan15OfSingleAngle = 0.26794920023941049;

int Sign(int v);

// Exact at every multiple of 30 and 45 degrees.
double SinDeg(double angle);
double CosDeg(double angle);
// 1000000 in place of the infinite tangent at 90 and 270.
double TanDeg(double angle);

double Distance(CPunkt a, CPunkt b);
double PointDistance(CPunkt a, CPunkt b);
double Distance3D(CPunkt3D a, CPunkt3D b);
// The angle in degrees (0 to 360) of p on the circle of radius r round the centre c, from the
// cosine of its x offset, as the arcs through three points take their angles.
double AngleOnCircle(CPunkt p, CPunkt c, double r);
double LineLength(const CLinia& line);
double ArcLength(const CLuk& arc);

CPunkt ArcStartPoint(const CLuk& arc);
CPunkt ArcEndPoint(const CLuk& arc);
CPunkt GetArcStartPoint(const CLuk& arc);
CPunkt GetArcEndPoint(const CLuk& arc);
CPunkt GetArcStartPoint(const CPathSegment& arc);
CPunkt GetArcEndPoint(const CPathSegment& arc);
CPunkt LineStartPoint(const CLinia& line);
CPunkt LineEndPoint(const CLinia& line);
CPunkt LineStartPoint(const CPathSegment& seg);
CPunkt LineEndPoint(const CPathSegment& seg);
CPunkt MidPoint(CPunkt a, CPunkt b);

// Kind, selected flag, bridges and the end points.
void CopyLine(const CLinia& from, CLinia& to);
void SwapLines(CLinia& a, CLinia& b);
void ReverseLine(CLinia& line);
// which 1 the start point, 2 the end point; any other value does nothing.
void SetLinePoint(CPunkt p, CLinia& line, int which);
void GetLinePoint(CPunkt& p, const CLinia& line, int which);
// 2 when the end point lies within 0.0001 of p on both axes, else 1 for the start point, else 0.
// (Also known as MatchLineEnd.)
int WhichLineEnd(CPunkt p, const CLinia& line);

}  // namespace doc
