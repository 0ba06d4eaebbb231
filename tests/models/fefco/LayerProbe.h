#pragma once
#include <functional>
#include <string>
#include <vector>

#include "tests/models/probe/ModelProbe.h"

namespace fefco_test {

// The toolkit's names, as this suite uses them.
using model_probe::A;
using model_probe::AllToPresets;
using model_probe::ArcBox;
using model_probe::ArcRec;
using model_probe::ArcRow;
using model_probe::Box;
using model_probe::C;
using model_probe::CC;
using model_probe::CountsTo;
using model_probe::D;
using model_probe::ExpectArcs;
using model_probe::ExpectCounts;
using model_probe::ExpectDieBox;
using model_probe::ExpectDieBoxOfElements;
using model_probe::ExpectDimensions;
using model_probe::ExpectDoublySymmetric;
using model_probe::ExpectFields;
using model_probe::ExpectLines;
using model_probe::ExpectNoLines;
using model_probe::FieldRow;
using model_probe::HostilePreset;
using model_probe::K;
using model_probe::kTol;
using model_probe::LayerProbe;
using model_probe::LiddedTray400;
using model_probe::Locked300;
using model_probe::Mailer300;
using model_probe::NoAllowances;
using model_probe::PrepareForGeneration;
using model_probe::ResultsFinite;
using model_probe::SameRecords;
using model_probe::Seg;
using model_probe::SetBoard;
using model_probe::Slotted400;
using model_probe::TestDoc;
using model_probe::TuckLid300;

// Names the style, makes the dispatcher's resets and runs the FEFCO generator.
void Generate(doc::CVeltranoDoc& d, const std::string& modelName);

// A document set up from a baseline and a tweak, generated on demand.
struct GenDoc : model_probe::ModelDoc {
    using ModelDoc::ModelDoc;
    // Generates the style and takes the layer.
    LayerProbe Run(const std::string& style, int layer = 0);
};

// Rows of the two-layer tables: layer 0 holds the bottom, layer 1 the lid.
struct LayerSeg {
    int layer, kind;
    double x1, y1, x2, y2;
};
struct LayerArc {  // a knife arc
    int layer;
    double cx, cy, r, start, end;
};
// Each row on its layer: the lines and arcs drawn, the absent lines not drawn.
void ExpectLayerRecords(const LayerProbe (&layers)[2], const std::vector<LayerSeg>& present,
                        const std::vector<LayerSeg>& absent, const std::vector<LayerArc>& arcs);

// A row of the lidded tables: what a style draws on its two layers from the base parameters
// and the tweak, with the nesting fields planted with 1e9 before the generation.
struct TwoLayerCase {
    const char* what;
    const char* style;
    std::function<void(doc::ModelParams&)> tweak;
    std::vector<LayerSeg> segments;
    std::vector<LayerArc> arcs;
    Box bottom, lid;  // an empty box: not checked
    std::vector<FieldRow> fields;
    int bottomArcs = -1, lidArcs = -1;  // knife arcs per layer; -1: not checked
    std::vector<LayerSeg> absent = {};
};
// Both layers' records, a closed and finite outline on each, their die boxes within boxTol, the
// fields, finite results and layer 1 current after the generation.
void CheckTwoLayerCase(const TwoLayerCase& c, void (*base)(doc::ModelParams&), double boxTol);

// A row of the geometry tables: what a style draws on layer 0 from the base parameters and the
// tweak. The generation must leave layer 0 current and a closed, finite outline.
struct GeometryCase {
    const char* what;
    const char* style;
    std::function<void(doc::ModelParams&)> tweak;
    std::vector<Seg> present;
    std::vector<ArcRow> arcs;      // knife arcs
    std::vector<Seg> dimensions;   // kind ignored
    std::vector<Seg> absent = {};  // lines that must not be drawn
    struct {
        int knives = -1, creases = -1, arcs = -1, dimensions = -1;  // knives <= 0: not checked
    } counts = {};
};
void CheckGeometry(const GeometryCase& c, void (*base)(doc::ModelParams&));

// A row of the slotted-container tables: the one-piece blank on layer 0 and its results.
struct SlottedRow {
    const char* label;
    const char* style;
    std::function<void(doc::ModelParams&)> setup;
    struct {
        double minY, maxX, maxY;  // min x is 0
    } die;
    std::vector<Seg> lines;
    std::vector<ArcRec> arcs;
    std::vector<Seg> dims;
    // AltV1OffsetX, AltV1OffsetY, AltV1StepY, PitchX, PitchY, AltV2OffsetX, AltV2OffsetY,
    // AltV2StepY
    double nest[8];
    struct {
        double length, width, thickness;
    } folded;
    struct {
        int knife = -1, crease = -1, arc = -1;  // -1: not checked
    } count = {};
};
// Generates the row's style on the base parameters and its setup: the die box, the records, the
// nesting values (AltV1StepX and AltV2StepX planted before are left alone, optimal set 3,
// alternating along y) and the folded results of one piece with one glue point.
void CheckSlottedRow(const SlottedRow& row, void (*base)(doc::ModelParams&));

// Each style generated on the base parameters, then with every size the hostile setup gives one
// of 0, -50 and 1e300: the given layers and the results hold only finite values.
void ExpectFiniteUnderHostileSizes(const std::vector<const char*>& styles,
                                   void (*base)(doc::ModelParams&),
                                   const std::function<void(doc::ModelParams&, double)>& hostile,
                                   const std::vector<int>& layers = {0});

// A named setup laid over a table's base parameters.
struct NamedSetup {
    std::string name;
    std::function<void(doc::ModelParams&)> setup;
};
// Each style generated on the base parameters and each setup with every closing (0 to 2) and
// both first walls: layer 0 holds one closed outline that keeps every die element inside its
// die box, and the results are finite.
void ExpectOutlinesClosedForEveryClosing(const std::vector<const char*>& styles,
                                         void (*base)(doc::ModelParams&),
                                         const std::vector<NamedSetup>& setups);

// The box of the flute-direction symbol the style adds to a layer when drawn with the
// parameters setup sets (model_probe::SymbolBox).
Box SymbolBox(const std::string& style, const std::function<void(doc::ModelParams&)>& setup,
              int layer = 0);

}  // namespace fefco_test
