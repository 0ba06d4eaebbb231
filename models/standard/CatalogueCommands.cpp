// The two sample catalogue commands: corrugated-board samples ("FLUTE " + sample) and
// folding-carton samples ("FOLDING " + sample).
#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/standard/CommandSupport.h"
#include "models/standard/ModelCommands.h"
#include "models/standard/NameTests.h"
#include "view/DialogTexts.h"
#include "view/VeltranoView.h"

namespace models::standard {

namespace {

// The document fields of the parameters A to O, in that order.
std::array<double*, 15> ParamFields(doc::ModelParams& p) {
    // The position is the link to the dialog's Params and ParamTexts: index 4 is H2, index 14 is
    // TC. Changing the order here alone would swap values in both directions.
    return {&p.GF,   &p.SC,  &p.L2,  &p.W2,  &p.H2,  &p.SW, &p.SE, &p.TFH,
            &p.DLCB, &p.BEA, &p.MFA, &p.LLL, &p.LLW, &p.O,  &p.TC};
}

// The document fields of the element counts A to D.
std::array<int*, 4> CountFields(doc::ModelParams& p) {
    // Index 0 to 3 match the dialog's Counts in the same way.
    return {&p.BottomLocksL, &p.BottomLocksW, &p.CellsL, &p.CellsW};
}

}  // namespace

// The part both sample commands share. Model name and board kind differ between them and are set
// by the callers.
void SampleToDocument(const CCustomSampleDlg& g, doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    p.Closing = g.ClosingIndex;
    p.Thickness = g.Thickness;
    const auto counts = CountFields(p);
    for (std::size_t i = 0; i < counts.size(); ++i) *counts[i] = ToInt(g.Counts[i]);
    Put(p.L, g.L);
    Put(p.W, g.W);
    Put(p.H, g.H);
    const auto params = ParamFields(p);
    for (std::size_t i = 0; i < params.size(); ++i) Put(*params[i], g.Params[i]);
}

// The way back: fills the numbers together with their texts, so that the dialog's fields agree
// with the document after a cancelled run.
void ModelCommands::DocumentToSample(doc::CVeltranoDoc& d, CCustomSampleDlg& g) {
    doc::ModelParams p(d);
    g.ClosingIndex = p.Closing;
    g.Thickness = p.Thickness;
    g.ThicknessText = NumberText(p.Thickness);
    const auto counts = CountFields(p);
    for (std::size_t i = 0; i < counts.size(); ++i) g.Counts[i] = ToCount(*counts[i]);
    Show(g.L, g.LText, p.L);
    Show(g.W, g.WText, p.W);
    Show(g.H, g.HText, p.H);
    const auto params = ParamFields(p);
    for (std::size_t i = 0; i < params.size(); ++i) Show(g.Params[i], g.ParamTexts[i], *params[i]);
}

// Serves both the OK branch and the die check, so the check works with the same transfer that OK
// performs.
void ModelCommands::CorrugatedToDocument(doc::CVeltranoDoc& d) {
    const CCustomCorrugatedDlg& dlg = m_corrugatedDlg;
    doc::ModelParams p(d);
    p.ModelName = "FLUTE " + dlg.SampleName;
    p.Flute = dlg.FluteText;
    SampleToDocument(dlg, d);
    Put(p.FlapAllowance, dlg.FluteValue);
    // For a flute without a settings row, OT keeps its present value, and the next line still uses
    // it.
    if (const view::FluteSettings* f = FluteRow(dlg.FluteText)) p.OT = static_cast<float>(f->OT);
    // Needs the thickness stored by SampleToDocument above; a thickness of 4 with an OT of 1 gives
    // 3.
    p.EffectiveThickness = p.Thickness - p.OT;
    p.BoardKind = 1;
}

// Carton has no flute, so flute, OT and effective thickness are left untouched; board kind 0
// stands against 1 for corrugated.
void ModelCommands::FoldingToDocument(doc::CVeltranoDoc& d) {
    d.m_strModelName = "FOLDING " + m_foldingDlg.SampleName;
    SampleToDocument(m_foldingDlg, d);
    d.m_nBoardKind = 0;
}

void ModelCommands::OnCorrugatedSamples() {
    doc::CVeltranoDoc* d = view_.GetDoc();
    if (!d) return;
    CCustomCorrugatedDlg& dlg = m_corrugatedDlg;
    // A sample name from an earlier run must not be offered for a model that is not a corrugated
    // sample.
    if (!NameBeginsWith(d->m_strModelName, "FLUTE ")) dlg.SampleName.clear();
    // While this holds, the command skips the dialog and just redraws.
    if (!view_.ModelLoadedPaint()) {
        dlg.FirstShow = true;
        dlg.ApplyTexts(view_.DialogTexts().Find("CCustomCorrugatedDlg"), view_.Language());
        // Copied by index, so FluteOT and the settings' flutes must have the same order, and the
        // settings at least as many rows.
        for (std::size_t i = 0; i < dlg.FluteOT.size(); ++i)
            dlg.FluteOT[i] = Settings().flutes[i].OT;
        dlg.FluteText = d->m_strFlute;
        dlg.Thickness = d->m_fThickness;
        dlg.ThicknessText = NumberText(d->m_fThickness);
        dlg.RefuseUnsoundDie = DieCheckOf(*d, &ModelCommands::CorrugatedToDocument,
                                          {&dlg.L, &dlg.W, &dlg.H}, dlg.TypingOfSizes());
        if (dlg.DoModal() == platform::ui::kOk) {
            // The document must hold the new values before AfterOk is called on it.
            CorrugatedToDocument(*d);
            dlg.ParametersFromDocument = false;
            AfterOk(*d);
        } else {
            // Cancel puts the dialog back to the document's state. Six characters are the prefix
            // with its blank: "FLUTE X1" gives "X1".
            if (NameBeginsWith(d->m_strModelName, "FLUTE"))
                dlg.SampleName = MidFrom(d->m_strModelName, 6);
            dlg.FluteText = d->m_strFlute;
            DocumentToSample(*d, dlg);
        }
    }
    view_.Redraw();
}

// Runs like the corrugated command, but without flute text or OT values to prepare.
void ModelCommands::OnFoldingCartonSamples() {
    doc::CVeltranoDoc* d = view_.GetDoc();
    if (!d) return;
    CCustomFoldingDlg& dlg = m_foldingDlg;
    if (!NameBeginsWith(d->m_strModelName, "FOLDING ")) dlg.SampleName.clear();
    if (!view_.ModelLoadedPaint()) {
        dlg.FirstShow = true;
        dlg.Thickness = d->m_fThickness;
        dlg.ThicknessText = NumberText(d->m_fThickness);
        dlg.ApplyTexts(view_.DialogTexts().Find("CCustomFoldingDlg"), view_.Language());
        dlg.RefuseUnsoundDie = DieCheckOf(*d, &ModelCommands::FoldingToDocument,
                                          {&dlg.L, &dlg.W, &dlg.H}, dlg.TypingOfSizes());
        if (dlg.DoModal() == platform::ui::kOk) {
            FoldingToDocument(*d);
            dlg.ParametersFromDocument = false;
            AfterOk(*d);
        } else {
            // Here the prefix with its blank is eight characters long, so "FOLDING X1" gives "X1".
            if (NameBeginsWith(d->m_strModelName, "FOLDING"))
                dlg.SampleName = MidFrom(d->m_strModelName, 8);
            DocumentToSample(*d, dlg);
        }
    }
    view_.Redraw();
}

}  // namespace models::standard
