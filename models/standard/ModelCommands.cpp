#include "models/standard/ModelCommands.h"

#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "doc/Records.h"
#include "models/standard/CommandSupport.h"
#include "models/standard/Dispatcher.h"
#include "models/standard/EcmaDlgTexts.h"
#include "models/standard/FefcoDlgTexts.h"
#include "models/standard/NameTests.h"
#include "view/VeltranoView.h"

namespace models::standard {

using platform::ui::CommandIds;

namespace {

// The dimensions the FEFCO, ECMA and Boxmaker dialogs share: f(value, text, parameter) for each
// dialog value with the text of its edit and the document parameter it stands for.
template <class Dlg, class F>
void EachCommonDimension(Dlg& g, doc::ModelParams& p, F f) {
    f(g.GF, g.GFText, p.GF);
    f(g.SC, g.SCText, p.SC);
    f(g.L, g.LText, p.L);
    f(g.W, g.WText, p.W);
    f(g.H, g.HText, p.H);
    f(g.H2, g.H2Text, p.H2);
    f(g.TFH, g.TFHText, p.TFH);
    f(g.O, g.OText, p.O);
    f(g.LidLengthCorrection, g.LidLengthCorrectionText, p.LidLengthCorrection);
    f(g.LidWidthCorrection, g.LidWidthCorrectionText, p.LidWidthCorrection);
}

// The dimensions of the FEFCO and ECMA dialogs: the common ones and those both add.
template <class Dlg, class F>
void EachStandardDimension(Dlg& g, doc::ModelParams& p, F f) {
    EachCommonDimension(g, p, f);
    f(g.DH, g.DHText, p.DH);
    f(g.L2, g.L2Text, p.L2);
    f(g.W2, g.W2Text, p.W2);
    f(g.DLCB, g.DLCBText, p.DLCB);
    f(g.BEA, g.BEAText, p.BEA);
    f(g.MFA, g.MFAText, p.MFA);
    f(g.BottomLLL, g.BottomLLLText, p.LLL);
    f(g.BottomLLW, g.BottomLLWText, p.LLW);
    f(g.LidLLL, g.LidLLLText, p.LidLLL);
    f(g.LidLLW, g.LidLLWText, p.LidLLW);
    f(g.TC, g.TCText, p.TC);
}

// The lock and cell counts of the FEFCO and ECMA dialogs: f(count, parameter).
template <class Dlg, class F>
void EachStandardCount(Dlg& g, doc::ModelParams& p, F f) {
    f(g.BottomLocksL, p.BottomLocksL);
    f(g.BottomLocksW, p.BottomLocksW);
    f(g.LidLocksL, p.LidLocksL);
    f(g.LidLocksW, p.LidLocksW);
    f(g.CellsAlongL, p.CellsL);
    f(g.CellsAlongW, p.CellsW);
}

// The dimensions of the sheet forms dialog and the document parameters that keep them.
template <class Dlg, class F>
void EachFormDimension(Dlg& g, doc::ModelParams& p, F f) {
    f(g.CornerRadius, g.CornerRadiusText, p.L);
    f(g.ElementWidth, g.ElementWidthText, p.W);
    f(g.ElementHeight, g.ElementHeightText, p.H);
    f(g.GapA, g.GapAText, p.W2);
    f(g.GapB, g.GapBText, p.H2);
    f(g.SheetHeight, g.SheetHeightText, p.LLL);
    f(g.SheetWidth, g.SheetWidthText, p.LLW);
    f(g.MarginC, g.MarginCText, p.O);
    f(g.MarginD, g.MarginDText, p.TC);
}

// The settings row of entry i of the dialogs' flute arrays: the arrays run B, BC, C, E, EB, F,
// the settings F, E, B, C, EB, BC.
const view::FluteSettings& ArrayFlute(const view::ViewSettings& s, std::size_t i) {
    const int row = FluteIndexOf(std::string(fefcodlg::kFluteArrayOrder[i]));
    return s.flutes[static_cast<std::size_t>(row)];
}

// The two directions of a dimension (Show is the other way) and of a count.
void PutValue(const double& value, const std::string&, double& parameter) {
    Put(parameter, value);
}
void PutCount(const unsigned& count, int& parameter) {
    parameter = ToInt(count);
}
void ShowCount(unsigned& count, const int& parameter) {
    count = ToCount(parameter);
}

}  // namespace

ModelCommands::ModelCommands(view::CVeltranoView& v) : view_(v) {
    BindCommands();
}

ModelCommands::~ModelCommands() = default;

void ModelCommands::BindCommands() {
    auto always = [](platform::ui::CmdUI& ui) { ui.Enable(); };
    view_.On(
        modelcmd::Fefco, [this] { OnFefcoStandard(); }, always);
    view_.On(
        modelcmd::BoxmakerFefco, [this] { OnBoxmakerFefco(); }, always);
    view_.On(
        modelcmd::BoxmakerExport, [this] { OnBoxmakerExportCsv(); }, always);
    view_.On(
        modelcmd::Ecma, [this] { OnEcmaStandard(); }, always);
    view_.On(
        modelcmd::SheetForms, [this] { OnSheetForms(); }, always);
    view_.On(
        modelcmd::CorrugatedSamples, [this] { OnCorrugatedSamples(); }, always);
    view_.On(
        modelcmd::FoldingSamples, [this] { OnFoldingCartonSamples(); }, always);
}

void ModelCommands::RegenerateModel(view::CVeltranoView& v) {
    // A Boxmaker job is drawn with its flute's six allowances, which the file does not keep:
    // an opened job takes them from the settings again before it is drawn, as the Boxmaker
    // command does, or its blank and machine text would shrink by them.
    if (doc::CVeltranoDoc* d = v.GetDoc(); d && NameContains(d->m_strModelName, "QUORL_FEFCO"))
        TakeFluteRow(*d, d->m_strFlute);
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
    if (const view::DialogStrings* texts = view_.DialogTexts().Find(className))
        dlg.CaptionText = texts->caption;
}

DieRefusal ModelCommands::DieCheckOf(doc::CVeltranoDoc& d,
                                     void (ModelCommands::*toDocument)(doc::CVeltranoDoc&),
                                     std::array<const double*, 3> sizes, SizeTyping typing) {
    if (!checkDies_) return {};
    return [this, &d, toDocument, sizes, typing] {
        auto check = [&](bool area, bool judging = false) {
            return CheckDieAside(
                d, [this, toDocument](doc::CVeltranoDoc& aside) { (this->*toDocument)(aside); },
                area, judging);
        };
        const doc::DieFault fault = check(true);
        if (!fault) return std::string();
        // Each size tried is typed into the dialog's own values, so the fields that follow it
        // follow as they would for the designer, and the values are put back as typed. A size
        // the dialog's own checks refuse is no advice when the typed values pass them; the
        // search leaves the area (the slowest step) to the size it settles on.
        const Sizes typed = {*sizes[0], *sizes[1], *sizes[2]};
        // The fields the style does not use are not searched.
        Sizes searched = typed;
        if (typing.used)
            for (int f = 0; f < 3; ++f)
                if (!typing.used(f)) searched[static_cast<std::size_t>(f)] = std::nan("");
        const bool checksPass = typing.passes();
        // The sizes typed as the designer would, each that differs from what they typed.
        TypedSizes typedAs(typing, searched);
        auto soundAt = [&](const Sizes& s, bool area) {
            return typedAs(s,
                           [&] { return (!checksPass || typing.passes()) && !check(area, true); });
        };
        auto sizesOf = [&](const SizeAdvice& a) { return WithAdvice(searched, a); };
        // The sizes near those typed first, then the thickness alone, and only then the sizes
        // moved farther or together at another pace: where a thickness draws, the farther
        // search (a few hundred dies where nothing draws) is left out.
        auto search = [&](auto&& how) {
            SizeAdvice a = how([&](const Sizes& s) { return soundAt(s, false); });
            // A size sound but for its area is searched again with the whole check.
            if (a && !soundAt(sizesOf(a), true))
                a = how([&](const Sizes& s) { return soundAt(s, true); });
            return a;
        };
        SizeAdvice advice = search([&](const std::function<bool(const Sizes&)>& sound) {
            return NearestSoundSize(searched, sound, false);
        });
        // Where no size draws at the board's thickness typed (a thickness far off its flute's),
        // the thickness that draws at these sizes is told.
        if (!advice && typing.thickness && typing.typeThickness)
            advice = NearestSoundThickness(typing.thickness(), [&](double t) {
                const Kept held = typing.keep();
                typing.typeThickness(t);
                const bool sound = (!checksPass || typing.passes()) && !check(true, true);
                held.putBack();
                return sound;
            });
        if (!advice)
            advice = search([&](const std::function<bool(const Sizes&)>& sound) {
                return FartherSoundSize(searched, sound);
            });
        // Nor any thickness at these sizes: the board's own thickness, as choosing the board
        // again gives it, and the size that draws there, told together.
        if (!advice && typing.boardThickness && typing.typeThickness) {
            const double own = typing.boardThickness();
            if (std::isfinite(own) && std::fabs(own - typing.thickness()) >= 0.005) {
                const Kept held = typing.keep();
                typing.typeThickness(own);
                SizeAdvice there;
                {
                    TypedSizes atOwn(typing, searched);
                    auto soundThere = [&](const Sizes& s, bool area) {
                        return atOwn(s, [&] {
                            return (!checksPass || typing.passes()) && !check(area, true);
                        });
                    };
                    there = NearestSoundSize(searched,
                                             [&](const Sizes& s) { return soundThere(s, false); });
                    // The thickness and two sizes at most are told together.
                    if (there && (there.field3 >= 0 || !soundThere(sizesOf(there), true)))
                        there = {};
                }
                held.putBack();
                // One size or two told with the thickness (a thin board typed for a thick
                // flute: the flute's own thickness wants a wider and higher box).
                if (there) {
                    advice.field = kThicknessField;
                    advice.value = own;
                    advice.exact = true;
                    advice.field2 = there.field;
                    advice.value2 = there.value;
                    advice.field3 = there.field2;
                    advice.value3 = there.value2;
                }
            }
        }
        // Nor the board's own thickness: the fields past the sizes that the designer types and
        // the sizes leave as they were (FEFCO 0752's cup diameters, kept from sizes typed
        // before, must both stay wider than W and narrower than L), each moved as the sizes
        // are, L, W and H as typed.
        std::vector<std::string> otherLabels;
        if (!advice && typing.others) {
            const std::vector<SizeTyping::Field> others = typing.others();
            Sizes held = {std::nan(""), std::nan(""), std::nan("")};
            for (std::size_t i = 0; i < others.size() && i < held.size(); ++i) {
                held[i] = others[i].value();
                otherLabels.push_back(others[i].label);
            }
            auto soundOthers = [&](const Sizes& s, bool area) {
                const Kept kept = typing.keep();
                bool moved = false;
                for (std::size_t i = 0; i < otherLabels.size(); ++i)
                    if (std::isfinite(held[i]) && s[i] != held[i]) {
                        others[i].type(s[i]);
                        moved = true;
                    }
                const bool sound = moved && (!checksPass || typing.passes()) && !check(area, true);
                kept.putBack();
                return sound;
            };
            auto othersOf = [&](const SizeAdvice& a) { return WithAdvice(held, a); };
            if (!otherLabels.empty()) {
                SizeAdvice a =
                    NearestSoundSize(held, [&](const Sizes& s) { return soundOthers(s, false); });
                if (a && !soundOthers(othersOf(a), true))
                    a = NearestSoundSize(held,
                                         [&](const Sizes& s) { return soundOthers(s, true); });
                if (a) {
                    advice = a;
                    advice.field += kOtherField;
                    if (advice.field2 >= 0) advice.field2 += kOtherField;
                    if (advice.field3 >= 0) advice.field3 += kOtherField;
                }
            }
        }
        return DieFaultMessage(fault, view_.Language(), advice, otherLabels);
    };
}

void ModelCommands::AfterOk(doc::CVeltranoDoc& d) {
    d.SetModifiedFlag(true);
    view_.SetLayer(0);
    d.m_nCurrentLayer = 0;
    RegenerateModel(view_);
}

const view::FluteSettings* ModelCommands::TakeFluteRow(doc::CVeltranoDoc& d,
                                                       const std::string& flute) {
    RefreshFlutePA(d, flute);
    doc::ModelParams p(d);
    const view::FluteSettings* f = FluteRow(flute);
    if (f) {
        p.HA = f->HA;
        p.FA = f->FA;
    }
    p.BoardKind = 1;
    return f;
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
    if (!view_.ModelLoadedPaint()) {
        for (std::size_t i = 0; i < fefcodlg::kFluteArrayOrder.size(); ++i) {
            const view::FluteSettings& f = ArrayFlute(s, i);
            dlg.FluteSC[i] = f.SC;
            dlg.FluteThickness[i] = f.THK;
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
        ApplyFefcoDlgTexts(dlg, view_.Language());
        dlg.RefuseUnsoundDie = DieCheckOf(*d, &ModelCommands::FefcoToDocument,
                                          {&dlg.L, &dlg.W, &dlg.H}, dlg.TypingOfSizes());
        if (dlg.DoModal() == platform::ui::kOk) {
            FefcoToDocument(*d);
            dlg.ParametersFromDocument = false;
            AfterOk(*d);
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
    EachStandardCount(g, p, PutCount);
    EachStandardDimension(g, p, PutValue);
    Put(p.SW, g.SW);
    Put(p.SE, g.SE);
    Put(p.LidHeightCorrection, g.LidHeightCorrection);
    if (const view::FluteSettings* f = TakeFluteRow(d, g.FluteCode))
        p.OT = static_cast<float>(f->OT);
    p.EffectiveThickness = p.Thickness - p.OT;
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
    EachStandardCount(g, p, ShowCount);
    EachStandardDimension(g, p, Show);
    Show(g.SW, g.SWText, p.SW);
    Show(g.SE, g.SEText, p.SE);
    Show(g.LidHeightCorrection, g.LidHeightCorrectionText, p.LidHeightCorrection);
}

// ---------------------------------------------------------------- Boxmaker FEFCO

void ModelCommands::OnBoxmakerFefco() {
    doc::CVeltranoDoc* d = view_.GetDoc();
    if (!d) return;
    CBoxmakerDlg& dlg = m_boxmakerDlg;
    if (!NameContains(d->m_strModelName, "QUORL_FEFCO")) dlg.ModelName.clear();
    if (!view_.ModelLoadedPaint()) {
        const view::ViewSettings& s = Settings();
        for (std::size_t i = 0; i < fefcodlg::kFluteArrayOrder.size(); ++i)
            dlg.FluteSC[i] = ArrayFlute(s, i).SC;
        dlg.LoadTexts(view_.Language());
        TakeCaption(dlg, "CBoxmakerDlg");
        if (dlg.DoModal() == platform::ui::kOk) {
            BoxmakerToDocument(*d);
            dlg.ParametersFromDocument = false;
            AfterOk(*d);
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
    EachCommonDimension(g, p, PutValue);
    Put(p.SW, g.SW);
    Put(p.SE, g.SE);
    TakeFluteRow(d, g.FluteCode);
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
    EachCommonDimension(g, p, Show);
    g.SW = p.SW;  // no edit: taken as it is
    Show(g.SE, g.SEText, p.SE);
}

// ---------------------------------------------------------------- ECMA

void ModelCommands::OnEcmaStandard() {
    doc::CVeltranoDoc* d = view_.GetDoc();
    if (!d) return;
    CEcmaDlg& dlg = m_ecmaDlg;
    if (!NameBeginsWith(d->m_strModelName, "ECMA")) dlg.ModelCode.clear();
    dlg.SL = d->m_dSlitLength;
    dlg.TC = d->m_dThumbCutRadius;
    if (!view_.ModelLoadedPaint()) {
        dlg.Thickness = d->m_fThickness;
        dlg.ThicknessText = NumberText(d->m_fThickness);
        dlg.LoadTexts(view_.Language());
        const bool apart = Settings().ecmaDustFlapsApart;
        dlg.NoDustFlapOverlap = [apart] { return apart; };
        dlg.RefuseUnsoundDie = DieCheckOf(*d, &ModelCommands::EcmaToDocument,
                                          {&dlg.L, &dlg.W, &dlg.H}, dlg.TypingOfSizes());
        // A drawing with no carton of this dialog's has none of its values to show again after
        // a Cancel: the dialog is put back as it opened, with the board it had at its fields'
        // focus, so that its next opening derives the lid, flaps and locks from the board as
        // this one did (from the drawing, the lid height was 0 and nothing derived it anew).
        const Kept asOpened = dlg.TypingOfSizes().keep();
        if (dlg.DoModal() == platform::ui::kOk) {
            EcmaToDocument(*d);
            dlg.ParametersFromDocument = false;
            AfterOk(*d);
        } else if (NameBeginsWith(d->m_strModelName, "ECMA")) {
            DocumentToEcma(*d);
        } else {
            asOpened.putBack();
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
    EachStandardCount(g, p, PutCount);
    EachStandardDimension(g, p, PutValue);
    p.InnerFlapSlot = g.InnerFlapSlot;
    Put(p.SL, g.SL);
    Put(p.W1, g.W1);
    Put(p.SLH, g.SLH);
    p.BoardKind = 0;
    d.m_bGlueZoneOn = Settings().ecmaGluePerforation ? 1 : 0;
    double width = 8.0 * p.Thickness;
    if (width > 5.0) width = 5.0;
    d.m_dGlueZoneWidth = width;
    d.m_dGlueZoneInset = 3.0;
    d.m_nGlueZoneKind = doc::kind::Description01;
}

void ModelCommands::DocumentToEcma(doc::CVeltranoDoc& d) {
    CEcmaDlg& g = m_ecmaDlg;
    doc::ModelParams p(d);
    if (NameBeginsWith(p.ModelName, "ECMA")) g.ModelCode = MidFrom(p.ModelName, 5);
    g.ClosingType = p.Closing;
    g.Thickness = p.Thickness;
    g.ThicknessText = NumberText(p.Thickness);
    EachStandardCount(g, p, ShowCount);
    EachStandardDimension(g, p, Show);
    g.InnerFlapSlot = p.InnerFlapSlot;
    Show(g.SL, g.SLText, p.SL);
    Show(g.W1, g.W1Text, p.W1);
    Show(g.SLH, g.SLHText, p.SLH);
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
    if (!view_.ModelLoadedPaint()) {
        TakeCaption(dlg, "CSheetFormDlg");
        if (const view::DialogStrings* texts = view_.DialogTexts().Find("CSheetFormDlg"))
            dlg.ApplyTexts(texts->labels, texts->messages, view_.Language());
        if (dlg.DoModal() == platform::ui::kOk) {
            FormsToDocument(*d);
            AfterOk(*d);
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
    EachFormDimension(g, p, PutValue);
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
    g.FormTypeName = FormNameInLanguage(p.ModelName, view_.Language());
    g.SheetSizeIndex = p.Closing;
    g.CountAlongHeight = p.CellsL;
    g.CountAlongWidth = p.CellsW;
    EachFormDimension(g, p, Show);
    for (std::size_t i = 0; i < g.MixedShapes.size(); ++i) {
        g.MixedShapes[i].shape = d.m_aFormSlots[i].shape;
        g.MixedShapes[i].width = d.m_aFormSlots[i].width;
        g.MixedShapes[i].height = d.m_aFormSlots[i].height;
        g.MixedShapes[i].count = d.m_aFormSlots[i].quantity;
    }
}

}  // namespace models::standard
