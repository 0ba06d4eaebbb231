#pragma once
#include <string>

#include "doc/Document.h"
#include "export/ExportSettings.h"
#include "export/TextOut.h"

namespace exporting {

// The HPGL plotter program of the lines and arcs of the die kinds of a layer, one pen per kind,
// in travel order from the lower-left corner of the die-line box, which is the plotter origin.
// The free layout's are its own and, after them, those of the blocks it places, turned and
// moved as placed. The HPGL unit must be a positive number (the export command refuses others).
std::string ExportHpgl(doc::CVeltranoDoc& d, int layer, const ExportSettings& s);
// Whether the layer has a line or an arc of a kind the HPGL program draws (its own or one of
// the blocks the free layout places).
bool HasHpglPaths(const doc::CVeltranoDoc& d, int layer);
void WriteHpglLine(TextOut& o, const doc::CPathSegment& seg, double f, double oX, double oY);
void WriteHpglArc(TextOut& o, const doc::CPathSegment& seg, double f, double oX, double oY);

// The G-code program of the lines and arcs of the CNC kinds of a layer (the free layout's with
// the blocks it places) with the tools, depths and rates of the CNC settings. programName is
// the comment of the first line.
std::string ExportGcode(doc::CVeltranoDoc& d, int layer, const ExportSettings& s,
                        const std::string& programName);
// Whether the layer has a line or an arc of a kind the G-code program cuts.
bool HasCncPaths(const doc::CVeltranoDoc& d, int layer);
void WriteGcodeLine(TextOut& o, const doc::CPathSegment& seg, double f, double oX, double oY,
                    double depth, double safeHeight, unsigned feed, unsigned plunge);
void WriteGcodeArc(TextOut& o, const doc::CPathSegment& seg, double f, double oX, double oY,
                   double depth, double safeHeight, unsigned feed, unsigned plunge);

}  // namespace exporting
