#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "doc/Document.h"
#include "import/Import.h"

// The CF2 die-layout reader. A file is read as lines (CR LF, LF or CR end a line): the main
// drawing runs from its "SCALE," line to the line "END", each sub-drawing from a "SUB," line
// to the line "END". The record readers below take one prepared line (spaces removed, no line
// end) and start after its tag.
namespace importing::cf2 {

// The line kind of a CF2 line type: 1 to 6, 10, 11 and 20 to 23 stay, anything else is a
// description (20). The number is truncated toward zero first.
int ImportedLineKind(double type);

// Bridge counts above this are taken as damage: the record keeps its geometry, no bridges.
inline constexpr int kMaxBridgeCount = 1000;

// What a record reader met besides the values it filled.
struct RecordFlags {
    bool complete = true;            // false: a required field is missing (nothing filled)
    bool unreadableNumber = false;   // a signed field was no number and was taken as 0
    bool bridgesOutOfRange = false;  // the bridge count was dropped (kMaxBridgeCount)
};

RecordFlags ReadLine(std::string_view line, doc::CLinia& out);
RecordFlags ReadArc(std::string_view line, doc::CLuk& out);
// Fills kind, alignment, position, angle, height and the single-stroke font; not the text.
RecordFlags ReadText(std::string_view line, doc::CNapis& out);

struct Call {
    std::string name;  // as written (Windows-1250)
    double x = 0.0, y = 0.0, angle = 0.0;
    bool scaled = false;  // a scale factor other than 1 follows (it is not applied)
};
RecordFlags ReadCall(std::string_view line, Call& out);

// How much the calls of one file may place, so that a small file cannot make a drawing of
// billions of records.
struct Limits {
    std::size_t maxPlacedByCalls = 2'000'000;
};

// The whole file into layer 0 of the document (made the current layer); what was brought in
// and what was passed over goes into the report, in the document's user language.
void Read(std::string_view bytes, doc::CVeltranoDoc& doc, ImportReport& report,
          const Limits& limits = {});

}  // namespace importing::cf2
