/*
 * Prepares a document for one query of a batch run. FamilyOf picks the branch from the model name,
 * SetQueryValues writes the query's sizes, and ApplyFefcoSteps or ApplyEcmaSteps then fills in
 * what a user would set in a dialog and runs the batch rules. These steps share their state
 * through doc::ModelParams over the same document, so the inputs must be in place before the rules
 * run, and what is set after the rules replaces whatever they left. SetBatchLayout works apart
 * from that, on the grid and sheet of one layout layer.
 */
#include "import/Batch.h"

#include <cmath>
#include <initializer_list>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/standard/FefcoEnabling.h"

namespace importing {

namespace {

using Names = std::initializer_list<std::string_view>;
namespace ms = models::standard;

bool IsAny(std::string_view name, Names list) {
    for (std::string_view n : list)
        if (name == n) return true;
    return false;
}
bool BeginsWith(std::string_view name, std::string_view text) {
    // substr stops at the end of name, so a name shorter than text compares unequal instead of
    // failing.
    return name.substr(0, text.size()) == text;
}

// The FEFCO dialog's code of a model name ("FEFCO 0201" is "0201"): the batch takes the
// dialog's tables by it, so that a query and the dialog give a style the same values.
std::string_view FefcoCode(std::string_view name) {
    constexpr std::string_view kPrefix = "FEFCO ";
    return BeginsWith(name, kPrefix) ? name.substr(kPrefix.size()) : std::string_view();
}

// The index of a flute in the dialog's flute order (F, E, B, C, EB, BC), which the settings
// rows follow too; -1 for another code.
int FluteIndex(std::string_view flute) {
    for (std::size_t i = 0; i < ms::kFefcoFluteStarts.size(); ++i)
        if (flute == ms::kFefcoFluteStarts[i].Flute) return static_cast<int>(i);
    return -1;
}

// The glue flap of an ECMA model by one of its sizes: 13, else size/8 (size/10) cut to whole
// millimetres, at most 20, at most half the size, at least 8.
double EcmaGlueFlap(double size, double divisor) {
    double gf = 13;
    if (size / divisor > gf) gf = std::trunc(size / divisor);
    if (gf > 20) gf = 20;
    if (size / 2 < gf) gf = std::trunc(size / 2);
    // The minimum comes last and wins over the half-size limit: with divisor 8, size 200 gives 25
    // and then 20, size 20 gives 13 and then 10, and size 10 gives 5 and then 8.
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
    // A copy that code points into, so it has to live as long as code is used.
    const std::string name = p.ModelName;
    const std::string_view code = FefcoCode(name);
    p.Closing = 0;
    if (ms::FefcoStyleHasNoWidth(code)) p.W = 0;
    if (ms::FefcoStyleHasThreeByTwoCells(code)) {
        p.CellsL = 3;
        p.CellsW = 2;
    }
    const int fi = FluteIndex(p.Flute);
    const FluteRow* row = fi >= 0 ? &rows[static_cast<std::size_t>(fi)] : nullptr;
    if (row) {
        const ms::FefcoFluteStart& v = ms::kFefcoFluteStarts[static_cast<std::size_t>(fi)];
        p.SE = v.SE;
        p.SC = v.SC;
        p.SW = v.SW;
        if (v.Flute == "BC") p.Thickness = static_cast<float>(row->THK);
        p.FlapAllowance = row->PA3;
        p.BEA = 10;
        p.MFA = 20;
        // Only a zero H2 takes the flute's start value; one already set stays.
        if (p.H2 == 0) p.H2 = v.H2;
        p.OT = static_cast<float>(row->OT);
    }
    // Needs the thickness and OT from the row above; a flute without a row uses the values already
    // in the document.
    p.EffectiveThickness = p.Thickness - p.OT;
    if (row && ms::FefcoSlotClearanceFollowsFlute(code)) p.SC = row->SC;
    if (ms::FefcoStyleIsThumbCutTray(code)) p.TC = 0;
    switch (ms::FefcoThicknessAsSize(code)) {
        case ms::FefcoThicknessSize::H:
            p.H = p.Thickness;
            break;
        case ms::FefcoThicknessSize::L:
            p.L = p.Thickness;
            break;
        case ms::FefcoThicknessSize::W:
            p.W = p.Thickness;
            break;
        case ms::FefcoThicknessSize::None:
            break;
    }
    p.LidLengthCorrection = 0;
    p.LidWidthCorrection = 0;
    p.LidHeightCorrection = 0;
    if (row) p.GF = row->GF;
    // With W 50 a GF of 35 becomes 25; with W 20 it becomes 10 and the lower bound lifts it to 15.
    // W is read after the thickness may have taken its place.
    if (2 * p.GF > p.W) p.GF = std::trunc(p.W / 2);
    if (p.GF < 15) p.GF = 15;

    models::standard::BatchRules(d, options).RunFefcoOrder();

    // Written again after the rules so that the row's values stand whatever the rules put there.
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
    // Without both a grid and a sheet the layer is left as it is, with no half-written layout.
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
