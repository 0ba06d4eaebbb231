#include "models/standard/FefcoValidation.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

#include "models/standard/FefcoDlg.h"
#include "models/standard/NameTests.h"
#include "platform/ui/Host.h"

namespace models::standard {

namespace {

// Whether a 0446 carrier of these sizes has a sound outline: holes of a positive diameter L2,
// and finger cut-outs that the corner hooks do not run over. The corner (Px, YSC) must lie
// outside the finger circle about (XP1, 0.4 W); the hook's lower cut y = YSC - W2 must not pass
// below that circle, and where it passes above it the hook must reach over x = XP1 so that the
// cut-out can be joined to it.
bool CarrierFits(const FefcoCheckValues& v) {
    const double D = v.L2;
    if (!(D > 0)) return false;
    const double T = v.Thickness, E = v.ThicknessMinusOT;
    const double XA = v.L / 2 + E, XF = 2 * XA + v.H + 2 * E, XP1 = XF - 3 * v.L / 8;
    const double YSC = v.W / 2 + T + E - v.SC;
    const double Px = XA + v.H2 + v.SW;
    if (!(std::hypot(Px - XP1, YSC - 0.4 * v.W) > D / 2)) return false;
    const double rise = (0.4 * v.W - YSC + v.W2) / (D / 2);
    if (rise > 1) return false;
    if (!(rise >= -1 || XP1 <= XA + v.H2)) return false;
    // The cut-out's tangent from the corner to the finger circle must not run into the hook
    // across the hook's edge x = XA + H2 (its lower half reaches down to YSC - W2 / 2).
    const double dist = std::hypot(Px - XP1, YSC - 0.4 * v.W);
    const double tl = std::sqrt(dist * dist - D * D / 4);
    const double th = std::asin((YSC - 0.4 * v.W) / dist) + std::asin(D / 2 / dist);
    const double Tx = Px - std::cos(th) * tl, Ty = YSC - std::sin(th) * tl;
    const double edge = XA + v.H2;
    if (!(Tx < edge)) return true;
    const double yEdge = YSC + (Ty - YSC) * (Px - edge) / (Px - Tx);
    return !(yEdge > YSC - v.W2 / 2);
}

}  // namespace

std::vector<int> FefcoFailedChecks(const FefcoCheckValues& v) {
    std::vector<int> failed;
    auto fail = [&failed](bool condition, int message) {
        if (condition) failed.push_back(message);
    };
    const std::string_view m = v.ModelCode;
    const float t = v.Thickness;

    fail(m.empty(), 4);
    if (!NameIsAny(m, {"0110", "0901", "0902", "0903", "0930", "0931", "0931 v2"})) {
        fail(v.L < 5 || v.L < 10 * t, 6);
        fail(v.EnabledW && (v.W < 5 || v.W < 10 * t), 7);
        fail(v.EnabledH && (v.H < 2 || v.H < 5 * t), 8);
    }
    // The sheets and the plain pads draw nothing at a size of 0: refused as too small (0902
    // has no length).
    if (NameIsAny(m, {"0110", "0901", "0902", "0903"})) {
        fail(m != "0902" && !(v.L > 0), 6);
        fail(v.EnabledW && !(v.W > 0), 7);
        fail(v.EnabledH && !(v.H > 0), 8);
    }
    if (m == "0930") {
        fail(v.L < 4 * t, 6);
        fail(v.W < 4 * t, 7);
        fail(v.H < 4 * t, 8);
    }
    if (NameIsAny(m, {"0931", "0931 v2"})) {
        fail(v.L < 2 * t, 6);
        fail(v.W < 2 * t, 7);
        fail(v.H < 4 * t, 8);
    }
    fail(v.EnabledH2 && (v.H2 < 2 || v.H2 < 5 * t), 9);
    fail(v.EnabledGF && v.GF < 4, 10);
    fail(v.EnabledGF && v.EnabledW && v.W < v.GF, 11);
    fail(v.EnabledTFH && !NameIsAny(m, {"0401", "0403", "0418"}) && v.H < v.TFH, 12);
    fail(v.EnabledTFH && m == "0418" && 2 * v.ThicknessMinusOT + v.H < v.TFH, 12);
    fail(v.EnabledSC && v.SC < 0, 13);
    fail(v.EnabledSW && v.SW < 3, 14);
    {
        const bool exempt =
            NameIsAny(m, {"0207", "0208", "0217"}) ||
            (NameBeginsWithAny(m, {"03"}) && !NameIsAny(m, {"0321", "0321 v2"})) ||
            NameBeginsWithAny(m, {"04", "05", "09"}) ||
            NameIsAny(m, {"0717", "0723", "0770", "0771", "0772", "0802", "0803", "0872"});
        fail(v.L < v.W && v.EnabledW && !exempt, 15);
    }
    fail(v.EnabledBEA && (v.BEA < 0 || v.BEA > 30), 24);
    fail(v.EnabledMFA && (v.MFA < 0 || v.MFA > 40), 25);
    fail(v.EnabledBottomLLL && v.L <= (v.BottomLocksL + 0.5) * v.BottomLLL, 26);
    fail(v.EnabledBottomLLW && v.W <= (v.BottomLocksW + 0.5) * v.BottomLLW, 27);
    fail(v.EnabledLidLLL && v.L <= (v.LidLocksL + 0.5) * v.LidLLL, 28);
    fail(v.EnabledLidLLW && v.W <= (v.LidLocksW + 0.5) * v.LidLLW, 29);
    fail(v.EnabledO && v.W / 2 < v.O, 30);
    fail(v.L < v.H && v.EnabledH &&
             NameBeginsWithAny(m, {"0418", "0422", "0427", "0429", "0469", "0470", "0471"}),
         18);
    fail(v.L < v.H && v.EnabledH && NameBeginsWithAny(m, {"0885"}), 18);
    fail(v.W < v.H && v.EnabledH && NameBeginsWithAny(m, {"0418", "0423", "0426", "0471", "0759"}),
         19);
    fail(v.L / 2 < v.H && NameIsAny(m, {"0303", "0304 v1", "0304 v2", "0307", "0309", "0450",
                                        "0451", "0456", "0457", "0772", "0759", "0761"}),
         16);
    fail(v.L / 3 < v.H && NameIsAny(m, {"0773", "0774"}), 17);
    fail(v.W / 2 < v.H && NameIsAny(m, {"0416", "0456", "0772", "0773", "0774", "0761"}), 20);
    fail(v.H < v.W2 && NameIsAny(m, {"0431", "0432", "0433", "0436", "0460"}), 42);
    fail(v.W / 2 < v.W2 && NameIsAny(m, {"0431", "0432", "0433", "0436", "0460"}), 43);
    fail(v.L / 2 < v.H2 && NameIsAny(m, {"0303", "0304 v1", "0309", "0759", "0761"}), 21);
    fail(v.W / 2 < v.H2 && NameIsAny(m, {"0304 v2", "0307"}), 22);
    fail(v.H < v.H2 && m == "0469", 23);
    if (m == "0446") fail(!CarrierFits(v), 5);
    // The extensions' glue tabs stand H - 2 O high between the folds at y = 0 and y = 2 O - H.
    fail(NameIsAny(m, {"0715", "0715 v2"}) && !(v.H > 2 * v.O), 8);
    // The last width panel's extension is cut back by GF for the glue flap; its slot, 4 T wide
    // about the panel's middle, must end short of that edge.
    fail(NameIsAny(m, {"0715", "0715 v2"}) && v.EnabledGF && !(v.W / 2 > v.GF + 2 * t), 7);
    if (m == "0752") {
        fail(v.L2 <= v.W, 32);
        fail(v.L <= v.CellsAlongL * v.L2, 33);
        fail(v.W2 <= v.W, 34);
        fail(v.L <= v.CellsAlongL * v.W2, 35);
    }
    return failed;
}

namespace {

// A tenth of a millimetre at most x, and the least whole millimetre over x: values a designer
// types that pass an upper and a strict lower bound.
double AtMost(double x) {
    return std::floor(x * 10 + 1e-9) / 10;
}
double Over(double x) {
    return std::floor(x) + 1;
}
// The longest lock that passes L > (count + 0.5) x lock.
double LockUnder(double side, unsigned count) {
    const double n = count + 0.5;
    double lock = AtMost(side / n);
    if (!(side > n * lock)) lock -= 0.1;
    return lock;
}

// The deepest hooks, to half a millimetre, that a carrier's finger holes let it have: from where
// the hook's lower cut meets the finger circle's lowest point, shallower until the cut-out's
// tangent clears the hook; none when no hook fits.
std::optional<double> CarrierHooks(FefcoCheckValues v) {
    const double YSC = v.W / 2 + v.Thickness + v.ThicknessMinusOT - v.SC;
    for (double w2 = std::floor(2 * (v.L2 / 2 + YSC - 0.4 * v.W)) / 2; w2 > 0; w2 -= 0.5) {
        v.W2 = w2;
        if (CarrierFits(v)) return w2;
    }
    return std::nullopt;
}

}  // namespace

std::vector<FefcoPassing> FefcoPassingValues(const FefcoCheckValues& original) {
    using namespace fefcodlg;
    using V = FefcoCheckValues;
    // Each message's field and the value that passes it.
    struct Rule {
        int message;
        double V::*field;
        double (*passes)(const V&);
    };
    static constexpr Rule kRules[] = {
        {11, &V::GF, [](const V& v) { return v.W; }},
        {12, &V::TFH,
         [](const V& v) { return v.ModelCode == "0418" ? v.H + 2 * v.ThicknessMinusOT : v.H; }},
        {15, &V::L, [](const V& v) { return v.W; }},
        {16, &V::H, [](const V& v) { return AtMost(v.L / 2); }},
        {17, &V::H, [](const V& v) { return AtMost(v.L / 3); }},
        {18, &V::H, [](const V& v) { return v.L; }},
        {19, &V::H, [](const V& v) { return v.W; }},
        {20, &V::H, [](const V& v) { return AtMost(v.W / 2); }},
        {21, &V::H2, [](const V& v) { return AtMost(v.L / 2); }},
        {22, &V::H2, [](const V& v) { return AtMost(v.W / 2); }},
        {23, &V::H2, [](const V& v) { return v.H; }},
        {26, &V::BottomLLL, [](const V& v) { return LockUnder(v.L, v.BottomLocksL); }},
        {27, &V::BottomLLW, [](const V& v) { return LockUnder(v.W, v.BottomLocksW); }},
        {28, &V::LidLLL, [](const V& v) { return LockUnder(v.L, v.LidLocksL); }},
        {29, &V::LidLLW, [](const V& v) { return LockUnder(v.W, v.LidLocksW); }},
        {30, &V::O, [](const V& v) { return AtMost(v.W / 2); }},
        {32, &V::L2, [](const V& v) { return Over(v.W); }},
        {33, &V::L, [](const V& v) { return Over(v.CellsAlongL * v.L2); }},
        {34, &V::W2, [](const V& v) { return Over(v.W); }},
        {35, &V::L, [](const V& v) { return Over(v.CellsAlongL * v.W2); }},
        {42, &V::W2, [](const V& v) { return v.H; }},
        {43, &V::W2, [](const V& v) { return AtMost(v.W / 2); }},
    };
    V v = original;
    // In the checks' order, each from the values the earlier ones left; a later round reads what
    // an earlier value made fail (a lower height under a top flap).
    for (int round = 0; round < 4; ++round) {
        bool moved = false;
        auto pass = [&moved](double& field, double value) {
            if (field == value) return;
            field = value;
            moved = true;
        };
        for (int message : FefcoFailedChecks(v)) {
            if (message == 5) {
                if (const std::optional<double> hooks = CarrierHooks(v)) pass(v.W2, *hooks);
                continue;
            }
            for (const Rule& r : kRules)
                if (r.message == message) pass(v.*r.field, r.passes(v));
        }
        if (!moved) break;
    }
    if (!FefcoFailedChecks(v).empty()) return {};
    std::vector<FefcoPassing> passing;
    const std::pair<double V::*, int> fields[] = {{&V::L, kL},
                                                  {&V::W, kW},
                                                  {&V::H, kH},
                                                  {&V::L2, kL2},
                                                  {&V::W2, kW2},
                                                  {&V::H2, kH2},
                                                  {&V::GF, kGF},
                                                  {&V::TFH, kTFH},
                                                  {&V::BottomLLL, kBottomLLL},
                                                  {&V::BottomLLW, kBottomLLW},
                                                  {&V::LidLLL, kLidLLL},
                                                  {&V::LidLLW, kLidLLW},
                                                  {&V::O, kO}};
    for (const auto& [field, control] : fields)
        if (v.*field != original.*field) passing.push_back({control, v.*field});
    return passing;
}

std::string FefcoFailureList(const std::vector<int>& numbers,
                             const std::array<std::string, 43>& messages) {
    std::string list;
    for (int n : numbers) {
        if (n < 1 || n > 43) continue;
        list += "- " + messages[static_cast<std::size_t>(n - 1)] + "\r\n";
    }
    return list;
}

// ---- the dialog's OK ----------------------------------------------------------------------

std::string CFefcoDlg::CheckParameters() const {
    return FefcoFailureList(FefcoFailedChecks(CheckValues()), MessageText);
}

FefcoCheckValues CFefcoDlg::CheckValues() const {
    using namespace fefcodlg;
    FefcoCheckValues v;
    v.ModelCode = ModelCode;
    v.L = L;
    v.W = W;
    v.H = H;
    v.L2 = L2;
    v.W2 = W2;
    v.H2 = H2;
    v.GF = GF;
    v.SC = SC;
    v.SW = SW;
    v.TFH = TFH;
    v.BEA = BEA;
    v.MFA = MFA;
    v.O = O;
    v.BottomLLL = BottomLLL;
    v.BottomLLW = BottomLLW;
    v.LidLLL = LidLLL;
    v.LidLLW = LidLLW;
    v.Thickness = Thickness;
    v.ThicknessMinusOT = ThicknessMinusOT;
    v.BottomLocksL = BottomLocksL;
    v.BottomLocksW = BottomLocksW;
    v.LidLocksL = LidLocksL;
    v.LidLocksW = LidLocksW;
    v.CellsAlongL = CellsAlongL;
    v.EnabledW = Enabled(kW);
    v.EnabledH = Enabled(kH);
    v.EnabledH2 = Enabled(kH2);
    v.EnabledGF = Enabled(kGF);
    v.EnabledTFH = Enabled(kTFH);
    v.EnabledSC = Enabled(kSC);
    v.EnabledSW = Enabled(kSW);
    v.EnabledBEA = Enabled(kBEA);
    v.EnabledMFA = Enabled(kMFA);
    v.EnabledBottomLLL = Enabled(kBottomLLL);
    v.EnabledBottomLLW = Enabled(kBottomLLW);
    v.EnabledLidLLL = Enabled(kLidLLL);
    v.EnabledLidLLW = Enabled(kLidLLW);
    v.EnabledO = Enabled(kO);
    return v;
}

void CFefcoDlg::OnOK() {
    namespace ui = platform::ui;
    // OK by Enter leaves the focus in the edit being typed into: take its number first, as a
    // click on OK does by moving the focus.
    const int focused = FocusId();
    if (focused != fefcodlg::kOk && RunKillFocus(focused)) RunSetFocus(focused);

    Pull();
    Confirmed = true;
    const FefcoCheckValues values = CheckValues();
    const std::string list = FefcoFailureList(FefcoFailedChecks(values), MessageText);
    if (!list.empty()) {
        Confirmed = false;
        std::vector<ui::Passing> passing;
        for (const FefcoPassing& p : FefcoPassingValues(values))
            passing.push_back({p.control, p.value});
        const int answer =
            ui::MessageBox(this, list + "\r\n" + MessageText[2], ui::Caption::Of(MessageText[1]),
                           ui::Buttons::OkCancel, ui::Icon::None, std::move(passing));
        if (answer != ui::kOk) return;
    }
    if (RefusedForItsDie(this, RefuseUnsoundDie, MessageText[1])) {
        Confirmed = false;
        return;
    }
    Confirmed = true;
    Dialog::OnOK();
}

SizeTyping CFefcoDlg::TypingOfSizes() {
    SizeTyping t;
    // The value typed into the field's text between its focus handlers.
    auto typeInto = [this](int id, std::string& text, double value) {
        ++ExchangeHeld;
        RunSetFocus(id);
        text = ShowNumber(value);
        RunKillFocus(id);
        --ExchangeHeld;
    };
    t.type = [this, typeInto](int field, double value) {
        static constexpr std::array<int, 3> ids = {fefcodlg::kL, fefcodlg::kW, fefcodlg::kH};
        typeInto(ids[static_cast<std::size_t>(field)],
                 field == 0   ? LText
                 : field == 1 ? WText
                              : HText,
                 value);
    };
    t.passes = [this] { return CheckParameters().empty(); };
    t.used = [this](int field) {
        static constexpr std::array<int, 3> ids = {fefcodlg::kL, fefcodlg::kW, fefcodlg::kH};
        return IsControlEnabled(ids[static_cast<std::size_t>(field)]);
    };
    t.keep = [this] {
        Kept sizes = KeepAll({KeepMembers(L, W, H, LText, WText, HText, OuterL, OuterW, OuterH,
                                          OuterLText, OuterWText, OuterHText),
                              KeepFocusValues(LAtFocus, WAtFocus, HAtFocus)});
        Kept derived =
            KeepAll({KeepMembers(GF, GFText, SC, SCText, DH, DHText, L2, L2Text, W2, W2Text, H2,
                                 H2Text, SW, SWText, SE, SEText, TFH, TFHText, DLCB, DLCBText, BEA,
                                 BEAText, MFA, MFAText),
                     KeepFocusValues(SCAtFocus, L2AtFocus, W2AtFocus, H2AtFocus, TFHAtFocus)});
        Kept locks = KeepAll(
            {KeepMembers(BottomLLL, BottomLLLText, BottomLLW, BottomLLWText, LidLLL, LidLLLText,
                         LidLLW, LidLLWText, O, OText, TC, TCText, LidLengthCorrection,
                         LidLengthCorrectionText, LidWidthCorrection, LidWidthCorrectionText,
                         LidHeightCorrection, LidHeightCorrectionText, BottomLocksL, BottomLocksW,
                         LidLocksL, LidLocksW, CellsAlongL, CellsAlongW, PA3, Thickness,
                         ThicknessText, OT, ThicknessMinusOT),
             KeepFocusValues(BottomLocksLAtFocus, BottomLocksWAtFocus, LidLocksLAtFocus,
                             LidLocksWAtFocus)});
        return KeepAll({sizes, derived, locks});
    };
    t.fresh = [this] { return BeforeSizes; };
    t.thickness = [this] { return static_cast<double>(Thickness); };
    t.boardThickness = [this] { return BoardThickness(); };
    t.typeThickness = [this, typeInto](double value) {
        if (IsControlEnabled(fefcodlg::kThickness))
            typeInto(fefcodlg::kThickness, ThicknessText, value);
    };
    // The cups' diameters and the like, each as its label shows it now.
    t.others = [this, typeInto] {
        struct Other {
            int id;
            std::string* text;
            const std::string* label;
            double* value;
        };
        const Other fields[] = {{fefcodlg::kL2, &L2Text, &L2Label, &L2},
                                {fefcodlg::kW2, &W2Text, &W2Label, &W2},
                                {fefcodlg::kH2, &H2Text, &H2Label, &H2}};
        std::vector<SizeTyping::Field> others;
        for (const Other& f : fields) {
            if (!IsControlEnabled(f.id)) continue;
            std::string label = *f.label;
            while (!label.empty() && (label.back() == ':' || label.back() == ' ')) label.pop_back();
            others.push_back({label, [value = f.value] { return *value; },
                              [typeInto, f](double v) { typeInto(f.id, *f.text, v); }, f.id});
        }
        return others;
    };
    return t;
}

}  // namespace models::standard
