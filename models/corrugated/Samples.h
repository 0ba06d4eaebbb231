#pragma once
#include <string_view>

#include "doc/Points.h"
#include "models/corrugated/FluteGenerator.h"
#include "models/fefco/Slotted.h"

namespace doc {
class CVeltranoDoc;
}

namespace models::corrugated {

using models::fefco::kCrease;
using models::fefco::kCutCrease;
using models::fefco::kKnife;
using models::fefco::kPerforation;
using models::fefco::Pen;
// The angle functions and the shared pen's helpers every sample draws with.
using doc::CosDeg;
using doc::SinDeg;
using doc::TanDeg;
using models::fefco::kDimension;
using models::fefco::kTan15;
using models::fefco::LockRow;
using models::fefco::LockRowPlan;
using models::fefco::Put;
using models::fefco::PutNest;
using models::fefco::RowHalf;

// One sample's drawing block: draws the sample that its test number names from the model
// parameters and writes the results.
using SampleFn = void (*)(doc::CVeltranoDoc&);

// A sample's test of the model name (SampleTest): exact, or contained in the name.
inline constexpr bool kExact = true;
inline constexpr bool kContained = false;

// The registrations are the test chain, which the generator runs in number order.
class SampleRegistry {
  public:
    virtual ~SampleRegistry() = default;
    // number: the sample's place in the test chain, 1 to 61.
    virtual void Add(int number, SampleTest test, SampleFn fn) = 0;
};

// Each family's source registers its samples; the generator calls every registration once.
void RegisterMailerSamples(SampleRegistry& r);                 // Mailers0427.cpp
void RegisterTubeSamples(SampleRegistry& r);                   // Tube0701.cpp
void RegisterWrapperSamples(SampleRegistry& r);                // Wrappers.cpp
void RegisterMerrowfieldSamples(SampleRegistry& r);            // Merrowfield.cpp
void RegisterFoldingLidSamples(SampleRegistry& r);             // FoldingLid.cpp
void RegisterMorvelliInsertSamples(SampleRegistry& r);         // MorvelliInsert.cpp
void RegisterWrapSamples(SampleRegistry& r);                   // Wraps0914.cpp
void RegisterSeparatorSamples(SampleRegistry& r);              // Separators.cpp
void RegisterNorloTrayLidSamples(SampleRegistry& r);           // NorloTrayLid.cpp
void RegisterNorloDoubleWallSamples(SampleRegistry& r);        // NorloDoubleWall.cpp
void RegisterNorloSpareParts01Samples(SampleRegistry& r);      // NorloSpareParts01.cpp
void RegisterNorloSpareParts0304Samples(SampleRegistry& r);    // NorloSpareParts0304.cpp
void RegisterNorloSpareParts0205Samples(SampleRegistry& r);    // NorloSpareParts0205.cpp
void RegisterNorloTuckLidSamples(SampleRegistry& r);           // NorloTuckLid.cpp
void RegisterNorloTuckLid04Samples(SampleRegistry& r);         // NorloTuckLid04.cpp
void RegisterBottomLidSamples(SampleRegistry& r);              // BottomLid.cpp
void RegisterBoardSupportSamples(SampleRegistry& r);           // BoardSupport.cpp
void RegisterStand01Samples(SampleRegistry& r);                // Stand01.cpp
void RegisterStand02Samples(SampleRegistry& r);                // Stand02.cpp
void RegisterStand03Samples(SampleRegistry& r);                // Stand03.cpp
void RegisterCakeboxSamples(SampleRegistry& r);                // Cakebox.cpp
void RegisterElmsgardTuckLid03Samples(SampleRegistry& r);      // ElmsgardTuckLid03.cpp
void RegisterElmsgardWrapSamples(SampleRegistry& r);           // ElmsgardWraps.cpp
void RegisterElmsgardDoubleEndTraySamples(SampleRegistry& r);  // ElmsgardDoubleEndTrays.cpp
void RegisterBoxInsertSamples(SampleRegistry& r);              // BoxInsert.cpp
void RegisterDostanFrendalSamples(SampleRegistry& r);          // DostanFrendal.cpp
void RegisterTraySamples(SampleRegistry& r);                   // Tray.cpp
void RegisterDisplay01Samples(SampleRegistry& r);              // Display01.cpp
void RegisterDisplay02Samples(SampleRegistry& r);              // Display02.cpp
void RegisterMorvelliDisplaySamples(SampleRegistry& r);        // MorvelliDisplay.cpp
void RegisterMorvelliLetterBoxSamples(SampleRegistry& r);      // MorvelliLetterBox.cpp
void RegisterPizzaboxSamples(SampleRegistry& r);               // Pizzabox.cpp

// The inputs every sample reads, under the names the samples' formulas use. The dialog's
// parameters A to O and counts A to D live in the document's shared model fields; this is the
// one place that knows which.
struct FluteInputs {
    explicit FluteInputs(doc::CVeltranoDoc& d);

    int closing = 0;
    double t = 0, THK = 0, td = 0, fa = 0;  // t, THK and td widened from single precision
    int nA = 0, nB = 0, nC = 0, nD = 0;
    double L = 0, W = 0, H = 0;
    double A = 0, B = 0, C = 0, D = 0, E = 0, F = 0, G = 0, PH = 0, I = 0, J = 0, K = 0, PL = 0,
           M = 0, N = 0, O = 0;
};

// The largest count a row of repeated elements takes: a count beyond it (a damaged file, a
// typing slip) is drawn as this many, so that no row runs for ever.
inline constexpr int kMaxRowCount = 1000;
// A row count as drawn: 0 for a count below 1, at most kMaxRowCount.
int RowCount(int n);

// The common epilogue's first two steps: the overall dimension lines of the current layer and
// the flute direction symbol at (x, y).
void OverallDimensionsAndSymbol(doc::CVeltranoDoc& d, double x, double y, bool flutesAlongY);
// The common epilogue's last step: the bottom's transport size from layer 0's die box, the
// thickness as its height, no gluing points.
void PutBottomTransport(doc::CVeltranoDoc& d);

// The hints of a sample stacked in columns, upright and turned by 180 degrees on its die box
// (layer 0): v1 turned x offset 0, column step 2 maxX, step to turned and to upright 2 maxY;
// sample width and height from the die box; v2 the same without the column step; pair mode 1,
// gap rule 0, optimal set 1 (the two upright kinds). withV3: the third kind like v2.
void PutColumnHints(doc::CVeltranoDoc& d, bool withV3);
// The same for v1 and v2 without their column steps, which keep their values.
void PutColumnHintsWithoutSteps(doc::CVeltranoDoc& d);

}  // namespace models::corrugated
