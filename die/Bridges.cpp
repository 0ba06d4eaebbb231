/*
 * Works out how many bridges, and how wide, each selected line or arc gets, and runs the dialog
 * that edits those values. BridgesFor only calculates; ApplyBridges walks the document, passes it
 * each record's length and present bridges, stores the result and hands the caller an undo step.
 * The dialog never touches the drawing: its public members carry values in and out, so they have
 * to be set before it is shown. Each measure is held both as a number and as edit text, the text
 * being rebuilt from the number on showing.
 */
#include "die/Bridges.h"

#include "die/DieTexts.h"
#include "doc/Document.h"
#include "doc/Points.h"
#include "platform/text/Numbers.h"
#include "platform/ui/DataExchange.h"

namespace die {

namespace res = platform::res;
namespace ui = platform::ui;
namespace st = res::style;
using res::ControlKind;

// An empty result means zero width and zero count. ApplyBridges stores whatever comes back, so a
// record that fails its rule's test loses the bridges it had. The length tests are strict: two
// bridges of 5 mm do not fit a record of exactly 10 mm under InsertFixedCount.
Bridges BridgesFor(BridgeRule rule, const BridgeValues& v, double L, double width, int count) {
    const double w = v.width;
    const double n = static_cast<double>(v.count);
    switch (rule) {
        case BridgeRule::InsertByDistance: {
            const double d = v.maxDistance;
            if (!(L > v.maxFreeLength && w < L && w < d)) return {};
            if (L <= d) return {w, 1};
            // Rounds L / d up, with 0.001 taken off so that an exact multiple gains no extra
            // bridge. With d = 50, L = 120 gives 169.999 / 50, cut to 3, and L = 100 gives 149.999
            // / 50, cut to 2.
            return {w, static_cast<int>(static_cast<unsigned>((L + d - 0.001) / d))};
        }
        case BridgeRule::InsertFixedCount:
            if (n * w < L) return {w, static_cast<int>(v.count)};
            return {};
        case BridgeRule::ChangeCount:
            // Uses the record's own width, not v.width; only the count comes from the values.
            if (n * width < L) return {width, static_cast<int>(v.count)};
            return {};
        case BridgeRule::ChangeWidth:
            // The cast makes a negative count a huge number, so with a positive width the test
            // fails and the bridges are cleared.
            if (static_cast<double>(static_cast<unsigned>(count)) * w < L) return {w, count};
            return {};
        case BridgeRule::Remove:
            return {};
    }
    return {};
}

std::unique_ptr<doc::CUndoStep> ApplyBridges(doc::CVeltranoDoc& d, BridgeRule rule,
                                             const BridgeValues& values) {
    auto step = std::make_unique<doc::CUndoStep>();
    bool visited = false;
    for (int i = 0; i < d.GetLineCount(); ++i) {
        doc::CLinia* l = d.GetLine(i);
        if (!l || !l->selected || l->kind == doc::kind::Construction) continue;
        // One entry of both sides at once: an entry completed after it is recorded is read
        // back and packed again, which costs more than the bridges themselves.
        const doc::UndoSnapshot before =
            doc::LineArcSnapshot(l->kind, doc::LineValues(l->x1, l->y1, l->x2, l->y2), l->selected,
                                 l->bridgeWidth, l->bridgeCount);
        const Bridges b =
            BridgesFor(rule, values, doc::LineLength(*l), l->bridgeWidth, l->bridgeCount);
        l->bridgeWidth = b.width;
        l->bridgeCount = b.count;
        // Starting from a copy keeps geometry and selection equal on both sides, so the entry
        // differs in the bridge fields alone.
        doc::UndoSnapshot after = before;
        after.bridgeWidth = l->bridgeWidth;
        after.bridgeCount = l->bridgeCount;
        step->AddChange(doc::kUndoLineModified, i, before, after);
        // Set for each visited record, even if its bridges came out unchanged, so a null return
        // means nothing eligible was selected, not that nothing changed.
        visited = true;
    }
    for (int i = 0; i < d.GetArcCount(); ++i) {
        doc::CLuk* a = d.GetArc(i);
        // Unlike for lines, the kind is not tested, so a selected arc of any kind is processed.
        if (!a || !a->selected) continue;
        const doc::UndoSnapshot before = doc::LineArcSnapshot(
            a->kind, doc::ArcValues(a->cx, a->cy, a->radius, a->startAngle, a->endAngle),
            a->selected, a->bridgeWidth, a->bridgeCount);
        const Bridges b =
            BridgesFor(rule, values, doc::ArcLength(*a), a->bridgeWidth, a->bridgeCount);
        a->bridgeWidth = b.width;
        a->bridgeCount = b.count;
        doc::UndoSnapshot after = before;
        after.bridgeWidth = a->bridgeWidth;
        after.bridgeCount = a->bridgeCount;
        step->AddChange(doc::kUndoArcModified, i, before, after);
        visited = true;
    }
    if (!visited) return nullptr;
    return step;
}

std::string BridgeNumberText(double value) {
    return platform::text::FormatDecimalComma(value, 2);
}

namespace {

const res::DialogTemplate& BridgeTemplate() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const res::DialogTemplate t = [] {
        res::DialogTemplate d;
        d.id = CBridgeParamsDlg::kTemplateId;
        d.caption = "Parametry mostków:";
        d.cx = 158;
        d.cy = 185;
        using D = CBridgeParamsDlg;
        // Group opens the radio group and belongs to the first button only; the second repeats the
        // other styles without it. DoDataExchange names that first button when it exchanges
        // m_nMode.
        const int mode = st::TabStop | st::Auto | st::PushLike | st::Group;
        d.controls.push_back(
            res::Control(D::kModeDistance, ControlKind::RadioButton, "", 5, 5, 70, 15, mode));
        d.controls.push_back(res::Control(D::kModeCount, ControlKind::RadioButton, "", 80, 5, 70,
                                          15, st::TabStop | st::Auto | st::PushLike));
        const int edit = st::TabStop | st::AutoHScroll | st::AlignRight;
        const std::pair<int, int> rows[] = {{D::kWidthLabel, D::kWidth},
                                            {D::kMaxDistanceLabel, D::kMaxDistance},
                                            {D::kMaxLengthLabel, D::kMaxLength},
                                            {D::kCountLabel, D::kCount}};
        // Each row takes 35 units: a label at y and its edit 15 below. The labels start at 25, 60,
        // 95 and 130, so the last edit ends at 160, just above the buttons at 165.
        int y = 25;
        for (auto [label, field] : rows) {
            d.controls.push_back(res::Control(label, ControlKind::Static, "", 5, y, 145, 15, 0));
            d.controls.push_back(
                res::Control(field, ControlKind::Edit, "", 5, y + 15, 145, 15, edit));
            y += 35;
        }
        d.controls.push_back(res::Control(1, ControlKind::Button, "OK", 5, 165, 60, 15,
                                          st::TabStop | st::DefaultButton));
        d.controls.push_back(
            res::Control(2, ControlKind::Button, "Anuluj", 90, 165, 60, 15, st::TabStop));
        return d;
    }();
    return t;
}

}  // namespace

CBridgeParamsDlg::CBridgeParamsDlg() : Dialog(BridgeTemplate()) {
    SetDdxProfile(ui::DdxProfile::MainProgram());
    On(kModeDistance, ui::Notify::Click, [this] { OnModeChanged(); });
    On(kModeCount, ui::Notify::Click, [this] { OnModeChanged(); });
    // The three measures are edited as text and need converting when focus leaves. The count has
    // no such handler because it is exchanged directly as an unsigned number.
    On(kWidth, ui::Notify::KillFocus, [this] { OnLeave(m_strWidth, m_dWidth); });
    On(kMaxDistance, ui::Notify::KillFocus, [this] { OnLeave(m_strMaxDistance, m_dMaxDistance); });
    On(kMaxLength, ui::Notify::KillFocus, [this] { OnLeave(m_strMaxLength, m_dMaxLength); });
}

// Fills members only. The caption and button texts reach the window in OnInitDialog, so call this
// before the dialog is opened.
void CBridgeParamsDlg::SetTexts(int language) {
    const DieTexts& t = TextsFor(language);
    m_strCaption = t.bridgeCaption;
    m_strWidthLabel = t.bridgeWidth;
    m_strMaxDistanceLabel = t.bridgeMaxDistance;
    m_strMaxLengthLabel = t.bridgeMaxLength;
    m_strCountLabel = t.bridgeCount;
    m_strModeDistance = t.bridgeModeDistance;
    m_strModeCount = t.bridgeModeCount;
    m_strCancel = t.cancel;
}

// The measures travel as text; their double members are not exchanged here, so reading the
// controls alone does not update m_dWidth and its siblings.
void CBridgeParamsDlg::DoDataExchange(ui::DataExchange& dx) {
    dx.Text(kWidth, m_strWidth);
    dx.Text(kMaxDistance, m_strMaxDistance);
    dx.Text(kMaxLength, m_strMaxLength);
    dx.UInt(kCount, m_nCount);
    dx.Text(kWidthLabel, m_strWidthLabel);
    dx.Text(kMaxDistanceLabel, m_strMaxDistanceLabel);
    dx.Text(kMaxLengthLabel, m_strMaxLengthLabel);
    dx.Text(kCountLabel, m_strCountLabel);
    dx.Radio(kModeDistance, m_nMode);
}

bool CBridgeParamsDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(m_strCaption);
    SetItemText(kModeDistance, m_strModeDistance);
    SetItemText(kModeCount, m_strModeCount);
    SetItemText(ui::kCancel, m_strCancel);
    // Without mode buttons the mode must not decide which edits are enabled; OnShowWindow applies
    // the caller's enable flags instead.
    if (m_bShowModeButtons) OnModeChanged();
    return true;
}

void CBridgeParamsDlg::OnModeChanged() {
    // Reads the newly pressed button into m_nMode before it is used. If the exchange fails, the
    // controls keep their present state.
    if (!UpdateData(true)) return;
    const bool byCount = m_nMode == 1;
    // The width edit is left alone because both modes use it.
    EnableControl(kMaxDistance, !byCount);
    EnableControl(kMaxLength, !byCount);
    EnableControl(kCount, byCount);
    UpdateData(false);
}

void CBridgeParamsDlg::OnShowWindow(bool show) {
    if (!show) return;
    // This read has to come before the texts are rebuilt below, or it would overwrite them with
    // what the edits held. It also keeps the count and mode in the controls from being replaced by
    // older member values in the final write.
    UpdateData(true);
    if (!m_bShowModeButtons) {
        ShowControl(kModeDistance, false);
        ShowControl(kModeCount, false);
        EnableControl(kWidth, m_bEnableWidth);
        EnableControl(kMaxDistance, m_bEnableMaxDistance);
        EnableControl(kMaxLength, m_bEnableMaxLength);
        EnableControl(kCount, m_bEnableCount);
    }
    // The numbers win over any text set beforehand: m_dWidth = 5 shows as "5,00" whatever
    // m_strWidth held.
    m_strWidth = BridgeNumberText(m_dWidth);
    m_strMaxDistance = BridgeNumberText(m_dMaxDistance);
    m_strMaxLength = BridgeNumberText(m_dMaxLength);
    UpdateData(false);
}

// Both arguments refer to members of this dialog, so one handler serves all three measures, with
// the same formatting as on first showing.
void CBridgeParamsDlg::OnLeave(std::string& text, double& value) {
    ui::ReshowNumber(*this, text, value, ui::NumberRule::Lenient,
                     [](double v) { return BridgeNumberText(v); });
}

}  // namespace die
