#include "import/Batch.h"

#include <cmath>
#include <initializer_list>

#include "doc/Document.h"
#include "doc/ModelData.h"

namespace importing {

namespace {

using Names = std::initializer_list<std::string_view>;

bool IsAny(std::string_view name, Names list) {
    for (std::string_view n : list)
        if (name == n) return true;
    return false;
}
bool BeginsWith(std::string_view name, std::string_view text) {
    return name.substr(0, text.size()) == text;
}

// The per-flute values of the FEFCO branch, in the order F, E, B, C, EB, BC.
struct FluteValues {
    std::string_view code;
    double SE, SC, SW, H2;
};
constexpr FluteValues kFluteValues[6] = {{"F", 0, 0.5, 3, 20}, {"E", 0, 1, 4, 25},
                                         {"B", 1, 2, 6, 30},   {"C", 2, 3, 6, 40},
                                         {"EB", 3, 4, 6, 50},  {"BC", 4, 5, 8, 60}};

int FluteIndex(std::string_view flute) {
    for (int i = 0; i < 6; ++i)
        if (flute == kFluteValues[i].code) return i;
    return -1;
}

const Names kWidthZero = {"FEFCO 0350", "FEFCO 0351", "FEFCO 0717", "FEFCO 0723"};
const Names kThreeByTwoCells = {"FEFCO 0207", "FEFCO 0208"};
const Names kFluteSc = {"FEFCO 0200", "FEFCO 0200 2pcs", "FEFCO 0201", "FEFCO 0201 2pcs",
                        "FEFCO 0202", "FEFCO 0202 2pcs", "FEFCO 0203", "FEFCO 0203 2pcs",
                        "FEFCO 0204", "FEFCO 0204 2pcs", "FEFCO 0206", "FEFCO 0206 2pcs",
                        "FEFCO 0209", "FEFCO 0209 2pcs", "FEFCO 0230", "FEFCO 0231",
                        "FEFCO 0320"};
const Names kNoThumbCut = {
    "FEFCO 0300", "FEFCO 0301", "FEFCO 0302",    "FEFCO 0303", "FEFCO 0304 v1", "FEFCO 0304 v2",
    "FEFCO 0307", "FEFCO 0309", "FEFCO 0310",    "FEFCO 0312", "FEFCO 0313",    "FEFCO 0314",
    "FEFCO 0320", "FEFCO 0321", "FEFCO 0321 v2", "FEFCO 0323", "FEFCO 0330",    "FEFCO 0331"};

// The glue flap of an ECMA model by one of its sizes: 13, else size/8 (size/10) cut to whole
// millimetres, at most 20, at most half the size, at least 8.
double EcmaGlueFlap(double size, double divisor) {
    double gf = 13;
    if (size / divisor > gf) gf = std::trunc(size / divisor);
    if (gf > 20) gf = 20;
    if (size / 2 < gf) gf = std::trunc(size / 2);
    if (gf < 8) gf = 8;
    return gf;
}

}  // namespace

BatchFamily FamilyOf(std::string_view model) {
    if (BeginsWith(model, "FEFCO")) return BatchFamily::Fefco;
    if (BeginsWith(model, "ECMA")) return BatchFamily::Ecma;
    return BatchFamily::None;
}

void SetQueryValues(doc::CVeltranoDoc& d, const BatchQuery& q) {
    d.SetTitle(q.number);
    doc::ModelParams p(d);
    p.ModelName = q.model;
    p.Flute = q.flute;
    p.Thickness = q.thickness;
    p.L = q.length;
    p.W = q.width;
    p.H = q.height;
}

void ApplyFefcoSteps(doc::CVeltranoDoc& d, const FluteRows& rows,
                     models::standard::BatchRuleOptions options) {
    doc::ModelParams p(d);
    const std::string name = p.ModelName;
    p.Closing = 0;
    if (IsAny(name, kWidthZero)) p.W = 0;
    if (IsAny(name, kThreeByTwoCells)) {
        p.CellsL = 3;
        p.CellsW = 2;
    }
    const int fi = FluteIndex(p.Flute);
    const FluteRow* row = fi >= 0 ? &rows[static_cast<std::size_t>(fi)] : nullptr;
    if (row) {
        const FluteValues& v = kFluteValues[fi];
        p.SE = v.SE;
        p.SC = v.SC;
        p.SW = v.SW;
        if (v.code == "BC") p.Thickness = static_cast<float>(row->THK);
        p.FlapAllowance = row->PA3;
        p.BEA = 10;
        p.MFA = 20;
        if (p.H2 == 0) p.H2 = v.H2;
        p.OT = static_cast<float>(row->OT);
    }
    p.EffectiveThickness = p.Thickness - p.OT;
    if (row && IsAny(name, kFluteSc)) p.SC = row->SC;
    if (IsAny(name, kNoThumbCut)) p.TC = 0;
    if (IsAny(name, {"FEFCO 0110", "FEFCO 0901"})) p.H = p.Thickness;
    if (name == "FEFCO 0902") p.L = p.Thickness;
    if (name == "FEFCO 0903") p.W = p.Thickness;
    p.LidLengthCorrection = 0;
    p.LidWidthCorrection = 0;
    p.LidHeightCorrection = 0;
    if (row) p.GF = row->GF;
    if (2 * p.GF > p.W) p.GF = std::trunc(p.W / 2);
    if (p.GF < 15) p.GF = 15;

    models::standard::BatchRules(d, options).RunFefcoOrder();

    if (row) {
        p.PA2 = row->PA2;
        p.PA3 = row->PA3;
        p.PA4 = row->PA4;
        p.PA5 = row->PA5;
        p.HA = row->HA;
        p.FA = row->FA;
        p.OT = static_cast<float>(row->OT);
    }
}

void ApplyEcmaSteps(doc::CVeltranoDoc& d, models::standard::BatchRuleOptions options) {
    doc::ModelParams p(d);
    const std::string name = p.ModelName;
    p.Closing = 0;
    p.BEA = 5;
    p.MFA = 10;
    p.SC = p.Thickness;
    p.GF = 13;
    if (BeginsWith(name, "ECMA C10.40")) p.GF = EcmaGlueFlap(p.L, 8);
    if (BeginsWith(name, "ECMA A")) p.GF = EcmaGlueFlap(p.W, 10);

    models::standard::BatchRules(d, options).RunEcmaOrder();

    p.LidLengthCorrection = 0;
    p.LidWidthCorrection = 0;
    p.TC = 10;
    if (IsAny(name, {"ECMA B10.02.00.00 bottom+lid", "ECMA B10.04.00.00 bottom+lid"})) p.TC = 0;
}

void SetBatchLayout(doc::CVeltranoDoc& d, int layoutLayer, const QuerySheet& s) {
    doc::LayoutGrid* grid = d.Grid(layoutLayer);
    doc::SheetSpec* sheet = d.Sheet(layoutLayer);
    if (!grid || !sheet) return;
    grid->pattern = 20;
    grid->gapX = 0;
    grid->gapY = 0;
    sheet->choice = 3;
    sheet->width = s.width;
    sheet->height = s.height;
    sheet->bottomMargin = s.bottomMargin;
    sheet->minTopMargin = s.minTopMargin;
    sheet->minLeftMargin = s.minLeftMargin;
    sheet->minRightMargin = s.minRightMargin;
}

}  // namespace importing
