#include "models/standard/ModelCommands.h"

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/standard/CommandSupport.h"
#include "models/standard/Dispatcher.h"
#include "models/standard/EcmaDlgTexts.h"
#include "models/standard/FefcoDlgTexts.h"
#include "models/standard/NameTests.h"
#include "view/VeltranoView.h"

namespace models::standard {

using platform::ui::CommandIds;

ModelCommands::ModelCommands(view::CVeltranoView& v) : view_(v) {
    BindCommands();
}

ModelCommands::~ModelCommands() = default;

void ModelCommands::BindCommands() {
    auto always = [](platform::ui::CmdUI& ui) { ui.Enable(); };
    // A command whose dialog is still a stand-in is greyed: its OK would regenerate the
    // drawing from values nobody could choose.
    auto unlessStandIn = [](const CatalogueDialog& dlg) {
        return [&dlg](platform::ui::CmdUI& ui) { ui.Enable(!dlg.IsStandIn()); };
    };
    view_.On(
        CommandIds{modelcmd::FefcoPl, modelcmd::FefcoEn}, [this] { OnFefcoStandard(); }, always);
    view_.On(
        CommandIds{modelcmd::BoxmakerFefcoPl, modelcmd::BoxmakerFefcoEn},
        [this] { OnBoxmakerFefco(); }, unlessStandIn(m_boxmakerDlg));
    view_.On(
        CommandIds{modelcmd::EcmaPl, modelcmd::EcmaEn}, [this] { OnEcmaStandard(); }, always);
    view_.On(
        CommandIds{modelcmd::SheetFormsPl, modelcmd::SheetFormsEn}, [this] { OnSheetForms(); },
        unlessStandIn(m_sheetFormDlg));
    view_.On(
        CommandIds{modelcmd::CorrugatedSamplesPl, modelcmd::CorrugatedSamplesEn},
        [this] { OnCorrugatedSamples(); }, unlessStandIn(m_corrugatedDlg));
    view_.On(
        CommandIds{modelcmd::FoldingSamplesPl, modelcmd::FoldingSamplesEn},
        [this] { OnFoldingCartonSamples(); }, unlessStandIn(m_foldingDlg));
}

void ModelCommands::RegenerateModel(view::CVeltranoView& v) {
    models::standard::RegenerateModel(v);
}

const view::ViewSettings& ModelCommands::Settings() const {
    const view::ViewFrame* f = view_.Frame();
    return f ? f->Settings() : defaults_;
}

const view::FluteSettings* ModelCommands::FluteRow(const std::string& flute) const {
    const int i = FluteIndexOf(flute);
    return i < 0 ? nullptr : &Settings().flutes[static_cast<std::size_t>(i)];
}

void ModelCommands::TakeCaption(CatalogueDialog& dlg, const char* className) const {
    if (const view::DialogStrings* texts = view_.m_dialogTexts.Find(className))
        dlg.CaptionText = texts->caption;
}

void ModelCommands::AfterOk(doc::CVeltranoDoc& d) {
    d.SetModifiedFlag(true);
    view_.m_layer = 0;
    d.m_nCurrentLayer = 0;
}

// ---------------------------------------------------------------- FEFCO

void ModelCommands::OnFefcoStandard() {
    doc::CVeltranoDoc* d = view_.GetDoc();
    if (!d) return;
    CFefcoDlg& dlg = m_fefcoDlg;
    const view::ViewSettings& s = Settings();
    d->m_bRoundTo1mm = s.fefcoRoundTo1mm ? 1 : 0;
    d->m_bFlapsFitSheet = s.fefcoFitFlapsToSheet ? 1 : 0;
    if (!NameBeginsWith(d->m_strModelName, "FEFCO")) dlg.ModelCode.clear();
    if (!view_.m_modelLoadedPaint) {
        // The dialog's flute arrays run B, BC, C, E, EB, F; the settings F, E, B, C, EB, BC.
        for (std::size_t i = 0; i < fefcodlg::kFluteArrayOrder.size(); ++i) {
            const int row = FluteIndexOf(std::string(fefcodlg::kFluteArrayOrder[i]));
            dlg.FluteSC[i] = s.flutes[static_cast<std::size_t>(row)].SC;
            dlg.FluteThickness[i] = s.flutes[static_cast<std::size_t>(row)].THK;
        }
        for (std::size_t i = 0; i < s.flutes.size(); ++i) {
            dlg.FrameSettings.GF[i] = s.flutes[i].GF;
            dlg.FrameSettings.PA3[i] = s.flutes[i].PA3;
            dlg.FrameSettings.OT[i] = s.flutes[i].OT;
        }
        dlg.FrameSettings.InnerFlapsNoOverlap = s.fefcoDustFlapsApart;
        dlg.FluteCode = d->m_strFlute;
        dlg.Thickness = d->m_fThickness;
        dlg.ThicknessText = NumberText(d->m_fThickness);
        ApplyFefcoDlgTexts(dlg, view_.m_language);
        if (dlg.DoModal() == platform::ui::kOk) {
            FefcoToDocument(*d);
            AfterOk(*d);
            dlg.ParametersFromDocument = false;
            RegenerateModel(view_);
        } else {
            DocumentToFefco(*d);
        }
    }
    view_.Redraw();
}

void ModelCommands::FefcoToDocument(doc::CVeltranoDoc& d) {
    const CFefcoDlg& g = m_fefcoDlg;
    doc::ModelParams p(d);
    p.ModelName = "FEFCO " + g.ModelCode;
    p.Closing = g.ClosingType;
    p.FirstWall = g.FirstWall;
    p.SlotType = g.SlotType;
    p.Flute = g.FluteCode;
    p.Thickness = g.Thickness;
    p.BottomLocksL = ToInt(g.BottomLocksL);
    p.BottomLocksW = ToInt(g.BottomLocksW);
    p.LidLocksL = ToInt(g.LidLocksL);
    p.LidLocksW = ToInt(g.LidLocksW);
    p.CellsL = ToInt(g.CellsAlongL);
    p.CellsW = ToInt(g.CellsAlongW);
    Put(p.GF, g.GF);
    Put(p.SC, g.SC);
    Put(p.DH, g.DH);
    Put(p.L, g.L);
    Put(p.W, g.W);
    Put(p.H, g.H);
    Put(p.H2, g.H2);
    Put(p.L2, g.L2);
    Put(p.W2, g.W2);
    Put(p.SW, g.SW);
    Put(p.SE, g.SE);
    Put(p.TFH, g.TFH);
    Put(p.O, g.O);
    Put(p.DLCB, g.DLCB);
    Put(p.BEA, g.BEA);
    Put(p.MFA, g.MFA);
    Put(p.LLL, g.BottomLLL);
    Put(p.LLW, g.BottomLLW);
    Put(p.LidLLL, g.LidLLL);
    Put(p.LidLLW, g.LidLLW);
    Put(p.TC, g.TC);
    Put(p.LidLengthCorrection, g.LidLengthCorrection);
    Put(p.LidWidthCorrection, g.LidWidthCorrection);
    Put(p.LidHeightCorrection, g.LidHeightCorrection);
    if (const view::FluteSettings* f = FluteRow(g.FluteCode)) {
        p.PA2 = f->PA2;
        p.PA3 = f->PA3;
        p.PA4 = f->PA4;
        p.PA5 = f->PA5;
        p.HA = f->HA;
        p.FA = f->FA;
        p.OT = static_cast<float>(f->OT);
    }
    p.EffectiveThickness = p.Thickness - p.OT;
    p.BoardKind = 1;
    p.FlapAllowance = p.PA3;
}

void ModelCommands::DocumentToFefco(doc::CVeltranoDoc& d) {
    CFefcoDlg& g = m_fefcoDlg;
    doc::ModelParams p(d);
    if (NameBeginsWith(p.ModelName, "FEFCO")) g.ModelCode = MidFrom(p.ModelName, 6);
    g.ClosingType = p.Closing;
    g.FirstWall = p.FirstWall;
    g.SlotType = p.SlotType;
    g.FluteCode = p.Flute;
    g.Thickness = p.Thickness;
    g.ThicknessText = NumberText(p.Thickness);
    g.BottomLocksL = ToCount(p.BottomLocksL);
    g.BottomLocksW = ToCount(p.BottomLocksW);
    g.LidLocksL = ToCount(p.LidLocksL);
    g.LidLocksW = ToCount(p.LidLocksW);
    g.CellsAlongL = ToCount(p.CellsL);
    g.CellsAlongW = ToCount(p.CellsW);
    Show(g.GF, g.GFText, p.GF);
    Show(g.SC, g.SCText, p.SC);
    Show(g.DH, g.DHText, p.DH);
    Show(g.L, g.LText, p.L);
    Show(g.W, g.WText, p.W);
    Show(g.H, g.HText, p.H);
    Show(g.H2, g.H2Text, p.H2);
    Show(g.L2, g.L2Text, p.L2);
    Show(g.W2, g.W2Text, p.W2);
    Show(g.SW, g.SWText, p.SW);
    Show(g.SE, g.SEText, p.SE);
    Show(g.TFH, g.TFHText, p.TFH);
    Show(g.O, g.OText, p.O);
    Show(g.DLCB, g.DLCBText, p.DLCB);
    Show(g.BEA, g.BEAText, p.BEA);
    Show(g.MFA, g.MFAText, p.MFA);
    Show(g.BottomLLL, g.BottomLLLText, p.LLL);
    Show(g.BottomLLW, g.BottomLLWText, p.LLW);
    Show(g.LidLLL, g.LidLLLText, p.LidLLL);
    Show(g.LidLLW, g.LidLLWText, p.LidLLW);
    Show(g.TC, g.TCText, p.TC);
    Show(g.LidLengthCorrection, g.LidLengthCorrectionText, p.LidLengthCorrection);
    Show(g.LidWidthCorrection, g.LidWidthCorrectionText, p.LidWidthCorrection);
    Show(g.LidHeightCorrection, g.LidHeightCorrectionText, p.LidHeightCorrection);
}

// ---------------------------------------------------------------- Boxmaker FEFCO

void ModelCommands::OnBoxmakerFefco() {
    doc::CVeltranoDoc* d = view_.GetDoc();
    if (!d) return;
    CBoxmakerDlg& dlg = m_boxmakerDlg;
    if (!NameContains(d->m_strModelName, "QUORL_FEFCO")) dlg.ModelName.clear();
    if (!view_.m_modelLoadedPaint) {
        const view::ViewSettings& s = Settings();
        for (std::size_t i = 0; i < fefcodlg::kFluteArrayOrder.size(); ++i) {
            const int row = FluteIndexOf(std::string(fefcodlg::kFluteArrayOrder[i]));
            dlg.FluteSC[i] = s.flutes[static_cast<std::size_t>(row)].SC;
        }
        TakeCaption(dlg, "CBoxmakerDlg");
        if (dlg.DoModal() == platform::ui::kOk) {
            BoxmakerToDocument(*d);
            AfterOk(*d);
            dlg.ParametersFromDocument = false;
            RegenerateModel(view_);
        } else {
            DocumentToBoxmaker(*d);
        }
    }
    view_.Redraw();
}

void ModelCommands::BoxmakerToDocument(doc::CVeltranoDoc& d) {
    const CBoxmakerDlg& g = m_boxmakerDlg;
    doc::ModelParams p(d);
    p.ModelName = g.ModelName;
    p.Flute = g.FluteCode;
    p.Thickness = g.Thickness;
    p.CellsL = g.CellsAlongL;
    p.CellsW = g.CellsAlongW;
    Put(p.GF, g.GF);
    Put(p.SC, g.SC);
    Put(p.L, g.L);
    Put(p.W, g.W);
    Put(p.H, g.H);
    Put(p.H2, g.H2);
    Put(p.SW, g.SW);
    Put(p.SE, g.SE);
    Put(p.TFH, g.TFH);
    Put(p.O, g.O);
    Put(p.LidLengthCorrection, g.LidLengthCorrection);
    Put(p.LidWidthCorrection, g.LidWidthCorrection);
    if (const view::FluteSettings* f = FluteRow(g.FluteCode)) {
        p.PA2 = f->PA2;
        p.PA3 = f->PA3;
        p.PA4 = f->PA4;
        p.PA5 = f->PA5;
        p.HA = f->HA;
        p.FA = f->FA;
    }
    p.BoardKind = 1;
    p.FlapAllowance = p.PA3;
}

void ModelCommands::DocumentToBoxmaker(doc::CVeltranoDoc& d) {
    CBoxmakerDlg& g = m_boxmakerDlg;
    doc::ModelParams p(d);
    g.ModelName = p.ModelName;
    g.FluteCode = p.Flute;
    g.Thickness = p.Thickness;
    g.ThicknessText = NumberText(p.Thickness);
    g.CellsAlongL = p.CellsL;
    g.CellsAlongW = p.CellsW;
    Show(g.GF, g.GFText, p.GF);
    Show(g.SC, g.SCText, p.SC);
    Show(g.L, g.LText, p.L);
    Show(g.W, g.WText, p.W);
    Show(g.H, g.HText, p.H);
    Show(g.H2, g.H2Text, p.H2);
    g.SW = p.SW;
    Show(g.SE, g.SEText, p.SE);
    Show(g.TFH, g.TFHText, p.TFH);
    Show(g.O, g.OText, p.O);
    Show(g.LidLengthCorrection, g.LidLengthCorrectionText, p.LidLengthCorrection);
    Show(g.LidWidthCorrection, g.LidWidthCorrectionText, p.LidWidthCorrection);
}

// ---------------------------------------------------------------- ECMA

void ModelCommands::OnEcmaStandard() {
    doc::CVeltranoDoc* d = view_.GetDoc();
    if (!d) return;
    CEcmaDlg& dlg = m_ecmaDlg;
    if (!NameBeginsWith(d->m_strModelName, "ECMA")) dlg.ModelCode.clear();
    dlg.SL = d->m_dSlitLength;
    dlg.TC = d->m_dThumbCutRadius;
    if (!view_.m_modelLoadedPaint) {
        dlg.Thickness = d->m_fThickness;
        dlg.ThicknessText = NumberText(d->m_fThickness);
        dlg.LoadTexts(view_.m_language);
        const bool apart = Settings().ecmaDustFlapsApart;
        dlg.NoDustFlapOverlap = [apart] { return apart; };
        if (dlg.DoModal() == platform::ui::kOk) {
            EcmaToDocument(*d);
            AfterOk(*d);
            dlg.ParametersFromDocument = false;
            RegenerateModel(view_);
        } else {
            DocumentToEcma(*d);
        }
    }
    view_.Redraw();
}

void ModelCommands::EcmaToDocument(doc::CVeltranoDoc& d) {
    const CEcmaDlg& g = m_ecmaDlg;
    doc::ModelParams p(d);
    p.ModelName = "ECMA " + g.ModelCode;
    p.Closing = g.ClosingType;
    p.Thickness = g.Thickness;
    p.BottomLocksL = ToInt(g.BottomLocksL);
    p.BottomLocksW = ToInt(g.BottomLocksW);
    p.LidLocksL = ToInt(g.LidLocksL);
    p.LidLocksW = ToInt(g.LidLocksW);
    p.CellsL = ToInt(g.CellsAlongL);
    p.CellsW = ToInt(g.CellsAlongW);
    Put(p.GF, g.GF);
    Put(p.SC, g.SC);
    Put(p.DH, g.DH);
    p.InnerFlapSlot = g.InnerFlapSlot;
    Put(p.L, g.L);
    Put(p.W, g.W);
    Put(p.H, g.H);
    Put(p.H2, g.H2);
    Put(p.L2, g.L2);
    Put(p.W2, g.W2);
    Put(p.SL, g.SL);
    Put(p.W1, g.W1);
    Put(p.SLH, g.SLH);
    Put(p.TFH, g.TFH);
    Put(p.O, g.O);
    Put(p.DLCB, g.DLCB);
    Put(p.BEA, g.BEA);
    Put(p.MFA, g.MFA);
    Put(p.LLL, g.BottomLLL);
    Put(p.LLW, g.BottomLLW);
    Put(p.LidLLL, g.LidLLL);
    Put(p.LidLLW, g.LidLLW);
    Put(p.TC, g.TC);
    Put(p.LidLengthCorrection, g.LidLengthCorrection);
    Put(p.LidWidthCorrection, g.LidWidthCorrection);
    p.BoardKind = 0;
    d.m_bGlueZoneOn = Settings().ecmaGluePerforation ? 1 : 0;
    double width = 8.0 * p.Thickness;
    if (width > 5.0) width = 5.0;
    d.m_dGlueZoneWidth = width;
    d.m_dGlueZoneInset = 3.0;
    d.m_nGlueZoneKind = 21;
}

void ModelCommands::DocumentToEcma(doc::CVeltranoDoc& d) {
    CEcmaDlg& g = m_ecmaDlg;
    doc::ModelParams p(d);
    if (NameBeginsWith(p.ModelName, "ECMA")) g.ModelCode = MidFrom(p.ModelName, 5);
    g.ClosingType = p.Closing;
    g.Thickness = p.Thickness;
    g.ThicknessText = NumberText(p.Thickness);
    g.BottomLocksL = ToCount(p.BottomLocksL);
    g.BottomLocksW = ToCount(p.BottomLocksW);
    g.LidLocksL = ToCount(p.LidLocksL);
    g.LidLocksW = ToCount(p.LidLocksW);
    g.CellsAlongL = ToCount(p.CellsL);
    g.CellsAlongW = ToCount(p.CellsW);
    Show(g.GF, g.GFText, p.GF);
    Show(g.SC, g.SCText, p.SC);
    Show(g.DH, g.DHText, p.DH);
    g.InnerFlapSlot = p.InnerFlapSlot;
    Show(g.L, g.LText, p.L);
    Show(g.W, g.WText, p.W);
    Show(g.H, g.HText, p.H);
    Show(g.H2, g.H2Text, p.H2);
    Show(g.L2, g.L2Text, p.L2);
    Show(g.W2, g.W2Text, p.W2);
    Show(g.SL, g.SLText, p.SL);
    Show(g.W1, g.W1Text, p.W1);
    Show(g.SLH, g.SLHText, p.SLH);
    Show(g.TFH, g.TFHText, p.TFH);
    Show(g.O, g.OText, p.O);
    Show(g.DLCB, g.DLCBText, p.DLCB);
    Show(g.BEA, g.BEAText, p.BEA);
    Show(g.MFA, g.MFAText, p.MFA);
    Show(g.BottomLLL, g.BottomLLLText, p.LLL);
    Show(g.BottomLLW, g.BottomLLWText, p.LLW);
    Show(g.LidLLL, g.LidLLLText, p.LidLLL);
    Show(g.LidLLW, g.LidLLWText, p.LidLLW);
    Show(g.TC, g.TCText, p.TC);
    Show(g.LidLengthCorrection, g.LidLengthCorrectionText, p.LidLengthCorrection);
    Show(g.LidWidthCorrection, g.LidWidthCorrectionText, p.LidWidthCorrection);
}

// ---------------------------------------------------------------- sheet forms

void ModelCommands::OnSheetForms() {
    doc::CVeltranoDoc* d = view_.GetDoc();
    if (!d) return;
    CSheetFormDlg& dlg = m_sheetFormDlg;
    // A form made under the other interface language is the same form: it keeps the form
    // chosen, which the dialog shows under this language's name.
    if (!NameContains(d->m_strModelName, FormMarker(0)) &&
        !NameContains(d->m_strModelName, FormMarker(1)))
        dlg.FormTypeName.clear();
    if (!view_.m_modelLoadedPaint) {
        TakeCaption(dlg, "CSheetFormDlg");
        if (dlg.DoModal() == platform::ui::kOk) {
            FormsToDocument(*d);
            AfterOk(*d);
            RegenerateModel(view_);
            if (ReduceOverlappingLines) ReduceOverlappingLines(view_);
        } else {
            DocumentToForms(*d);
        }
    }
    view_.Redraw();
}

void ModelCommands::FormsToDocument(doc::CVeltranoDoc& d) {
    const CSheetFormDlg& g = m_sheetFormDlg;
    doc::ModelParams p(d);
    p.ModelName = g.FormTypeName;
    p.Closing = g.SheetSizeIndex;
    p.CellsL = g.CountAlongHeight;
    p.CellsW = g.CountAlongWidth;
    Put(p.L, g.CornerRadius);
    Put(p.W, g.ElementWidth);
    Put(p.H, g.ElementHeight);
    Put(p.W2, g.GapA);
    Put(p.H2, g.GapB);
    Put(p.LLL, g.SheetHeight);
    Put(p.LLW, g.SheetWidth);
    Put(p.O, g.MarginC);
    Put(p.TC, g.MarginD);
    for (std::size_t i = 0; i < g.MixedShapes.size(); ++i) {
        d.m_aFormSlots[i].shape = g.MixedShapes[i].shape;
        d.m_aFormSlots[i].width = g.MixedShapes[i].width;
        d.m_aFormSlots[i].height = g.MixedShapes[i].height;
        d.m_aFormSlots[i].quantity = g.MixedShapes[i].count;
    }
    p.BoardKind = 0;
}

void ModelCommands::DocumentToForms(doc::CVeltranoDoc& d) {
    CSheetFormDlg& g = m_sheetFormDlg;
    doc::ModelParams p(d);
    g.FormTypeName = FormNameInLanguage(p.ModelName, view_.m_language);
    g.SheetSizeIndex = p.Closing;
    g.CountAlongHeight = p.CellsL;
    g.CountAlongWidth = p.CellsW;
    Show(g.CornerRadius, g.CornerRadiusText, p.L);
    Show(g.ElementWidth, g.ElementWidthText, p.W);
    Show(g.ElementHeight, g.ElementHeightText, p.H);
    Show(g.GapA, g.GapAText, p.W2);
    Show(g.GapB, g.GapBText, p.H2);
    Show(g.SheetHeight, g.SheetHeightText, p.LLL);
    Show(g.SheetWidth, g.SheetWidthText, p.LLW);
    Show(g.MarginC, g.MarginCText, p.O);
    Show(g.MarginD, g.MarginDText, p.TC);
    for (std::size_t i = 0; i < g.MixedShapes.size(); ++i) {
        g.MixedShapes[i].shape = d.m_aFormSlots[i].shape;
        g.MixedShapes[i].width = d.m_aFormSlots[i].width;
        g.MixedShapes[i].height = d.m_aFormSlots[i].height;
        g.MixedShapes[i].count = d.m_aFormSlots[i].quantity;
    }
}

}  // namespace models::standard
