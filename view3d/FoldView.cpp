#include "view3d/FoldView.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "doc/Document.h"
#include "fold/Order.h"
#include "fold/Settings.h"
#include "fold/Stack.h"
#include "platform/gfx/Canvas.h"
#include "platform/res/Keys.h"
#include "platform/text/Format.h"
#include "platform/ui/Document.h"
#include "platform/ui/Host.h"
#include "view/VeltranoView.h"

namespace view3d {

namespace gfx = platform::gfx;
namespace ui = platform::ui;
using platform::IPoint;
using platform::IRect;

namespace {

constexpr platform::Color kBackground = platform::Rgb(0xF4, 0xF6, 0xF8);
constexpr platform::Color kStrip = platform::Rgb(0xE4, 0xE8, 0xEC);
constexpr platform::Color kInk = platform::Rgb(0x2A, 0x34, 0x42);
constexpr platform::Color kTrack = platform::Rgb(0xA8, 0xB2, 0xBC);
constexpr platform::Color kFilled = platform::Rgb(0x1E, 0x64, 0xC8);
constexpr platform::Color kMarked = platform::Rgb(0xD2, 0x28, 0x28);

// Words of a text, broken into lines of at most about `width` pixels at the font's height.
std::vector<std::string> Wrap(const std::string& text, int width, int height) {
    const std::size_t perLine =
        static_cast<std::size_t>(std::max(12, width * 2 / std::max(height, 1)));
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string para = text.substr(start, end - start);
        std::string line;
        std::size_t chars = 0;
        std::size_t i = 0;
        while (i < para.size()) {
            std::size_t j = para.find(' ', i);
            if (j == std::string::npos) j = para.size();
            const std::string word = para.substr(i, j - i);
            std::size_t wordChars = 0;
            for (unsigned char c : word) wordChars += (c & 0xC0) != 0x80;
            if (chars > 0 && chars + 1 + wordChars > perLine) {
                lines.push_back(line);
                line.clear();
                chars = 0;
            }
            if (chars > 0) line += ' ', ++chars;
            line += word;
            chars += wordChars;
            i = j + 1;
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

std::string Percent(double fraction) {
    return platform::text::Format("%d %%", static_cast<int>(std::lround(fraction * 100)));
}

}  // namespace

std::string NetProblemText(const fold::Net& net, int language) {
    const std::size_t lang = language == 1 ? 1 : 0;
    switch (net.problem) {
        case fold::NetProblem::None:
            return {};
        case fold::NetProblem::NoDie:
            return lang ? "Ta warstwa nie ma noży: nie ma czego złożyć.\nNarysuj wykrojnik lub "
                          "wybierz warstwę z wykrojnikiem."
                        : "This layer has no knives: there is nothing to fold.\nDraw a die or "
                          "choose the layer that holds one.";
        case fold::NetProblem::NoPanels:
            return lang ? "Noże tej warstwy nie zamykają żadnego panelu: nie ma czego złożyć."
                        : "The knives of this layer enclose no panel: there is nothing to fold.";
        case fold::NetProblem::DieFault:
            break;
    }
    std::string why = doc::DieFaultKindWords(net.fault.kind, lang == 1);
    why = why.empty() ? (lang ? "jego linii nie da się wyciąć tak, jak narysowano."
                              : "its rules cannot be cut as drawn.")
                      : why + ".";
    std::string text = (lang ? "Sprawdzenie wykrojnika odrzuca tę warstwę, więc nie da się jej "
                               "złożyć: "
                             : "The die check refuses this layer, so it cannot be folded: ") +
                       why;
    if (std::isfinite(net.fault.x) && std::isfinite(net.fault.y) &&
        (net.fault.x != 0 || net.fault.y != 0))
        text += platform::text::Format(
            lang ? "\nMiejsce: x = %.1f, y = %.1f mm." : "\nAt x = %.1f, y = %.1f mm.", net.fault.x,
            net.fault.y);
    text += lang ? "\nPopraw rysunek (Edycja > Wykrojnik > Sprawdź wykrojnik)."
                 : "\nMend the drawing (Edit > Die cut > Check die).";
    return text;
}

std::string TooLargeToFoldText(const doc::CVeltranoDoc& d, int layer, int language) {
    const doc::LayerGroup* g = d.Layer(layer);
    if (!g) return {};
    const auto rules = static_cast<std::size_t>(g->m_aLines.GetSize() + g->m_aArcs.GetSize());
    if (rules <= kMostRulesFolded) return {};
    return language == 1
               ? platform::text::Format(
                     "Ta warstwa jest za duża, by ją złożyć: ma %zu linii i łuków, a widok 3D "
                     "składa najwyżej %zu.\nSkopiuj jeden wykrój na osobną warstwę i złóż go tam.",
                     rules, kMostRulesFolded)
               : platform::text::Format(
                     "This layer is too large to fold: it holds %zu lines and arcs, and the 3-D "
                     "view folds at most %zu.\nCopy one blank to a layer of its own and fold it "
                     "there.",
                     rules, kMostRulesFolded);
}

std::string OrderCrossingText(const fold::FoldOrder& order, int language) {
    return fold::OrderCrossingText(order.deepest, language);
}

// ---------------------------------------------------------------- the window

FoldView::FoldView(int language) : m_dlgAngle(language), language_(language) {}

FoldView::~FoldView() {
    ui::Host* host = ui::CurrentHostIfAny();
    if (host) {
        if (timer_) host->StopTimer(timer_);
        if (watch_) host->StopTimer(watch_);
    }
}

doc::CVeltranoDoc* FoldView::Drawing() const {
    return dynamic_cast<doc::CVeltranoDoc*>(GetDocument());
}

void FoldView::OnInitialUpdate() {
    FollowDrawing();
    if (!watch_) watch_ = ui::CurrentHost().StartTimer(kWatchMs, [this](int) { FollowDrawing(); });
    View::OnInitialUpdate();
}

void FoldView::OnActivateView(bool activate, View* activated, View* deactivated) {
    if (activate) FollowDrawing();
    View::OnActivateView(activate, activated, deactivated);
}

void FoldView::FollowDrawing() {
    doc::CVeltranoDoc* d = Drawing();
    if (!d) return;
    const int layer = d->m_nCurrentLayer;
    const std::uint64_t stamp = fold::DieStamp(*d, layer);
    if (built_ && layer == layer_ && stamp == stamp_) return;
    BuildNet(layer, stamp);
    Repaint();
}

void FoldView::BuildNet(int layer, std::uint64_t stamp) {
    doc::CVeltranoDoc& d = *Drawing();
    const bool sameDie = built_ && layer == layer_ && stamp == stamp_;
    // A layer too large is told so at once, its net not built.
    const std::string tooLarge = TooLargeToFoldText(d, layer, language_);
    if (tooLarge.empty()) {
        net_ = fold::BuildNet(d, layer);
    } else {
        net_ = {};
        net_.problem = fold::NetProblem::NoPanels;
    }
    ++builds_;
    built_ = true;
    layer_ = layer;
    stamp_ = stamp;
    problem_ = tooLarge.empty() ? NetProblemText(net_, language_) : tooLarge;
    marked_ = -1;
    scene_.SetNet(net_);

    // What the user set on this drawing holds while its die stays as it was.
    const fold::FoldSettings* kept = fold::SettingsOf(d);
    const bool keep = kept && kept->layer == layer && kept->dieStamp == stamp;
    if (kept) fraction_ = std::clamp(kept->fraction, 0.0, 1.0);
    angles_ = fold::AnglesOf(net_);
    anglesSet_ = false;
    base_ = net_.base;
    if (keep) {
        if (kept->angles.size() == angles_.size()) {
            angles_ = kept->angles;
            anglesSet_ = true;
        }
        if (kept->base >= 0 && kept->base < static_cast<int>(net_.panels.size()))
            base_ = kept->base;
    }
    // After an edit, each crease that is still there keeps the angle the user gave it.
    if (kept && !anglesSet_) angles_ = fold::KeptAngles(*kept, layer, net_, &anglesSet_);
    (void)sameDie;
    ordered_ = false;
    Keep();
    JudgeFold();
    Pose();
    fitted_ = false;
}

void FoldView::Keep() {
    doc::CVeltranoDoc* d = Drawing();
    if (!d) return;
    fold::FoldSettings& s = fold::KeepSettings(*d);
    s.layer = layer_;
    s.dieStamp = stamp_;
    s.fraction = fraction_;
    s.base = base_ == net_.base ? -1 : base_;
    if (anglesSet_)
        s.angles = angles_;
    else
        s.angles.clear();
    fold::KeepCreaseAngles(s, layer_, net_, angles_);
}

void FoldView::JudgeFold() {
    notes_ = net_.problem == fold::NetProblem::None ? fold::FoldedNotes(net_, angles_, base_)
                                                    : std::vector<fold::FoldNote>{};
    notesLine_ = fold::FoldNotesLine(notes_, language_);
    scene_.SetMarkedPanels(fold::NotedPanels(notes_));
}

void FoldView::Pose() {
    if (net_.problem != fold::NetProblem::None || net_.panels.empty()) {
        poses_.clear();
        scene_.SetPoses({});
        return;
    }
    if (!ordered_) {
        // The order and its tree follow the die, the base and the angles; the slider and play
        // only pose them again.
        order_ = fold::FoldOrderOf(net_, angles_, base_);
        tree_ = fold::TreeOf(
            net_, base_ >= 0 && base_ < static_cast<int>(net_.panels.size()) ? base_ : net_.base);
        ordered_ = true;
        ++orders_;
        wayLine_ = OrderCrossingText(order_, language_);
        // The boards the way passes through each other are marked with what the box cannot make.
        std::vector<int> marked = fold::NotedPanels(notes_);
        if (!wayLine_.empty())
            for (int p : {order_.deepest.a, order_.deepest.b})
                if (std::find(marked.begin(), marked.end(), p) == marked.end()) marked.push_back(p);
        scene_.SetMarkedPanels(marked);
    }
    poses_ = fold::PosesAlong(net_, tree_, order_, angles_, fraction_);
    scene_.SetPoses(poses_);
    projected_ = false;
}

void FoldView::Repaint() {
    if (ClientSize().cx > 0 && ClientSize().cy > 0) Invalidate(true);
}

void FoldView::SetFraction(double fraction) {
    fraction = std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 1.0;
    if (fraction == fraction_) return;
    fraction_ = fraction;
    Keep();
    Pose();
    Repaint();
}

void FoldView::TogglePlay() {
    if (timer_) {
        StopPlay();
        Repaint();
        return;
    }
    playFrom_ = fraction_ >= 1 ? 0.0 : fraction_;
    timer_ = ui::CurrentHost().StartTimer(kPlayTickMs, [this](int elapsed) {
        const double f = playFrom_ + static_cast<double>(elapsed) / kPlayMs;
        if (f >= 1) StopPlay();
        fraction_ = -1;  // always moves, even to where it stands
        SetFraction(std::min(f, 1.0));
    });
    // A host without timers shows the end at once.
    if (!timer_) {
        SetFraction(1);
        return;
    }
    fraction_ = -1;
    SetFraction(playFrom_);
}

void FoldView::StopPlay() {
    if (timer_) ui::CurrentHost().StopTimer(timer_);
    timer_ = 0;
}

void FoldView::SetBase(int panel) {
    if (panel < 0 || panel >= static_cast<int>(net_.panels.size()) || panel == base_) return;
    base_ = panel;
    ordered_ = false;
    Keep();
    JudgeFold();
    Pose();
    // Another base moves the box as a whole: it is brought back into the middle of the
    // window, at the zoom the user had or less where it would not fit.
    if (!poses_.empty() && SceneRect().Width() > 0 && SceneRect().Height() > 0) {
        Camera fit = camera_;
        scene_.Fit(fit, SceneRect());
        camera_.centre = fit.centre;
        camera_.scale = std::min(camera_.scale, fit.scale);
        projected_ = false;
    }
    Repaint();
}

void FoldView::SetHingeAngle(int hinge, double degrees) {
    if (hinge < 0 || hinge >= static_cast<int>(angles_.size()) || !std::isfinite(degrees)) return;
    angles_[static_cast<std::size_t>(hinge)] = std::clamp(degrees, -180.0, 180.0);
    anglesSet_ = true;
    ordered_ = false;
    Keep();
    JudgeFold();
    Pose();
    Repaint();
}

bool FoldView::AskHingeAngle(int hinge) {
    if (hinge < 0 || hinge >= static_cast<int>(angles_.size())) return false;
    m_dlgAngle.SetLanguage(language_);
    const fold::Hinge& h = net_.hinges[static_cast<std::size_t>(hinge)];
    m_dlgAngle.m_angle = fold::ShownAngle(h, angles_[static_cast<std::size_t>(hinge)]);
    m_dlgAngle.m_default = fold::ShownAngle(h, h.angle);
    if (m_dlgAngle.DoModal() != ui::kOk) return false;
    SetHingeAngle(hinge, fold::PoseAngle(h, m_dlgAngle.m_angle));
    return true;
}

void FoldView::Turn(double yawDegrees, double pitchDegrees) {
    camera_.yaw = std::remainder(camera_.yaw + yawDegrees, 360.0);
    camera_.pitch = std::remainder(camera_.pitch + pitchDegrees, 360.0);
    projected_ = false;
    Repaint();
}

void FoldView::Zoom(double factor) {
    if (!(factor > 0) || !std::isfinite(factor)) return;
    camera_.scale = std::clamp(camera_.scale * factor, 1e-4, 1e4);
    projected_ = false;
    Repaint();
}

void FoldView::FitToWindow() {
    scene_.Fit(camera_, SceneRect());
    fitted_ = true;
    projected_ = false;
    Repaint();
}

void FoldView::MarkHinge(int hinge) {
    if (hinge < -1 || hinge >= static_cast<int>(net_.hinges.size())) hinge = -1;
    if (hinge == marked_) return;
    marked_ = hinge;
    Repaint();
}

void FoldView::OnSize(platform::ISize) {
    fitted_ = false;
    projected_ = false;
}

IRect FoldView::SceneRect() const {
    const platform::ISize s = ClientSize();
    return {0, 0, s.cx, std::max(0, s.cy - kStripHeight)};
}

IRect FoldView::PlayButtonRect() const {
    const int top = ClientSize().cy - kStripHeight;
    return {8, top + 5, 8 + 34, top + kStripHeight - 5};
}

IRect FoldView::SliderRect() const {
    const int top = ClientSize().cy - kStripHeight;
    const int right = std::max(62, ClientSize().cx - 72);
    return {56, top + kStripHeight / 2 - 2, right, top + kStripHeight / 2 + 2};
}

IPoint FoldView::SliderPoint(double fraction) const {
    const IRect r = SliderRect();
    return {r.left + static_cast<int>(std::lround(fraction * r.Width())), (r.top + r.bottom) / 2};
}

void FoldView::OnDraw(gfx::Canvas& canvas) {
    const platform::ISize size = canvas.Size();
    canvas.FillSolidRect({0, 0, size.cx, size.cy}, kBackground);
    if (!problem_.empty()) {
        DrawProblem(canvas);
    } else if (!net_.panels.empty()) {
        if (!fitted_) {
            scene_.Fit(camera_, SceneRect());
            fitted_ = true;
        }
        scene_.Project(camera_, SceneRect());
        projected_ = true;
        scene_.Paint(canvas, marked_, {gfx::PenStyle::Solid, 3, kMarked});
        gfx::FontSpec font;
        font.height = 14;
        const gfx::FontSpec oldFont = canvas.SelectFont(font);
        const unsigned oldAlign = canvas.SetTextAlign(gfx::align::Left | gfx::align::Top);
        const gfx::BkMode oldMode = canvas.SetBkMode(gfx::BkMode::Transparent);
        const platform::Color oldColor = canvas.SetTextColor(platform::Rgb(0x5A, 0x64, 0x70));
        int y = 6;
        for (const std::string& line :
             Wrap(language_ == 1 ? "Kliknij panel, aby był podstawą; kliknij big (lub Tab, Enter), "
                                   "aby podać jego kąt. Przeciągnij, aby obrócić; kółko "
                                   "powiększa; dwuklik dopasowuje."
                                 : "Click a panel to make it the base; click a crease (or Tab, "
                                   "Enter) to set its angle. Drag to turn, wheel to zoom, "
                                   "double click to fit.",
                  size.cx - 16, font.height)) {
            canvas.TextOut(8, y, line);
            y += font.height + 3;
        }
        // What cannot fold, above the slider, in the marked panels' colour: the folded box's,
        // then the way's.
        std::string cannot = notesLine_;
        if (!wayLine_.empty()) cannot += (cannot.empty() ? "" : "\n") + wayLine_;
        if (!cannot.empty()) {
            canvas.SetTextColor(platform::Rgb(0xB0, 0x20, 0x0F));
            const std::vector<std::string> lines = Wrap(cannot, size.cx - 16, font.height);
            int at = SceneRect().bottom - 6 - static_cast<int>(lines.size()) * (font.height + 3);
            for (const std::string& line : lines) {
                canvas.TextOut(8, at, line);
                at += font.height + 3;
            }
        }
        canvas.SetTextColor(oldColor);
        canvas.SetBkMode(oldMode);
        canvas.SetTextAlign(oldAlign);
        canvas.SelectFont(oldFont);
    }
    DrawStrip(canvas);
}

void FoldView::DrawProblem(gfx::Canvas& canvas) const {
    const IRect area = SceneRect();
    gfx::FontSpec font;
    font.height = 17;
    const gfx::FontSpec oldFont = canvas.SelectFont(font);
    const unsigned oldAlign = canvas.SetTextAlign(gfx::align::Left | gfx::align::Top);
    const gfx::BkMode oldMode = canvas.SetBkMode(gfx::BkMode::Transparent);
    const platform::Color oldColor = canvas.SetTextColor(platform::Rgb(0xA0, 0x20, 0x20));
    int y = area.top + 24;
    for (const std::string& line : Wrap(problem_, area.Width() - 48, font.height)) {
        canvas.TextOut(24, y, line);
        y += font.height + 5;
        canvas.SetTextColor(kInk);
    }
    canvas.SetTextColor(oldColor);
    canvas.SetBkMode(oldMode);
    canvas.SetTextAlign(oldAlign);
    canvas.SelectFont(oldFont);
}

void FoldView::DrawStrip(gfx::Canvas& canvas) const {
    const platform::ISize size = ClientSize();
    const int top = size.cy - kStripHeight;
    canvas.FillSolidRect({0, top, size.cx, size.cy}, kStrip);
    canvas.FillSolidRect({0, top, size.cx, top + 1}, kTrack);
    const bool folds = problem_.empty() && !net_.panels.empty();
    const platform::Color ink = folds ? kInk : kTrack;

    // The play button: a triangle, two bars while it plays.
    const IRect b = PlayButtonRect();
    canvas.FillSolidRect(b, platform::Rgb(0xFA, 0xFB, 0xFC));
    canvas.FrameRect(b, kTrack);
    const gfx::Pen oldPen = canvas.SelectPen({gfx::PenStyle::Solid, 1, ink});
    const gfx::Brush oldBrush = canvas.SelectBrush({gfx::Brush::Kind::Solid, ink});
    const int cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
    if (timer_) {
        canvas.FillSolidRect({cx - 6, cy - 7, cx - 2, cy + 8}, ink);
        canvas.FillSolidRect({cx + 2, cy - 7, cx + 6, cy + 8}, ink);
    } else {
        const IPoint tri[3] = {{cx - 5, cy - 8}, {cx - 5, cy + 8}, {cx + 8, cy}};
        canvas.Polygon(tri);
    }

    // The slider: the track, its folded part, the knob.
    const IRect t = SliderRect();
    const double shown = std::clamp(fraction_, 0.0, 1.0);
    const IPoint knob = SliderPoint(shown);
    canvas.FillSolidRect(t, kTrack);
    if (folds) canvas.FillSolidRect({t.left, t.top, knob.x, t.bottom}, kFilled);
    // Each step of the order its own part of the track: a mark where one ends and the next
    // begins.
    if (folds)
        for (std::size_t k = 1; k < order_.steps.size(); ++k) {
            const IPoint at = SliderPoint(fold::StepStart(order_, k));
            canvas.FillSolidRect({at.x, t.top - 6, at.x + 1, t.bottom + 6}, ink);
        }
    canvas.SelectPen({gfx::PenStyle::Solid, 1, ink});
    canvas.SelectBrush({gfx::Brush::Kind::Solid, platform::Rgb(0xFF, 0xFF, 0xFF)});
    const IPoint k[4] = {{knob.x - 6, knob.y - 10},
                         {knob.x + 6, knob.y - 10},
                         {knob.x + 6, knob.y + 10},
                         {knob.x - 6, knob.y + 10}};
    canvas.Polygon(k);
    canvas.SelectPen(oldPen);
    canvas.SelectBrush(oldBrush);

    gfx::FontSpec font;
    font.height = 15;
    const gfx::FontSpec oldFont = canvas.SelectFont(font);
    const unsigned oldAlign = canvas.SetTextAlign(gfx::align::Left | gfx::align::Top);
    const gfx::BkMode oldMode = canvas.SetBkMode(gfx::BkMode::Transparent);
    const platform::Color oldColor = canvas.SetTextColor(ink);
    canvas.TextOut(t.right + 14, top + (kStripHeight - font.height) / 2, Percent(shown));
    canvas.SetTextColor(oldColor);
    canvas.SetBkMode(oldMode);
    canvas.SetTextAlign(oldAlign);
    canvas.SelectFont(oldFont);
}

void FoldView::OnMouse(const ui::MouseEvent& e) {
    using K = ui::MouseEvent::Kind;
    const bool folds = problem_.empty() && !net_.panels.empty();
    auto sliderAt = [this](int x) {
        const IRect t = SliderRect();
        SetFraction(t.Width() > 0 ? static_cast<double>(x - t.left) / t.Width() : 1.0);
    };
    auto inRect = [](const IRect& r, IPoint p) {
        return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
    };
    switch (e.kind) {
        case K::LeftDown: {
            if (!folds) return;
            const IRect t = SliderRect();
            const IRect grip{t.left - 8, t.top - 12, t.right + 8, t.bottom + 12};
            if (inRect(PlayButtonRect(), e.pos)) {
                TogglePlay();
                return;
            }
            if (inRect(grip, e.pos)) {
                StopPlay();
                drag_ = Drag::Slider;
                SetCapture();
                sliderAt(e.pos.x);
                return;
            }
            if (!inRect(SceneRect(), e.pos)) return;
            baseBeforeClick_ = -1;
            drag_ = Drag::Pressed;
            pressed_ = last_ = e.pos;
            SetCapture();
            return;
        }
        case K::Move:
            if (!e.leftHeld) {
                if (drag_ != Drag::None) drag_ = Drag::None;
                // The crease under the mouse shows that a click there asks its angle.
                if (folds && projected_) MarkHinge(scene_.HingeAt(e.pos, 5));
                return;
            }
            if (drag_ == Drag::Slider) {
                sliderAt(e.pos.x);
            } else if (drag_ == Drag::Pressed || drag_ == Drag::Turning) {
                if (drag_ == Drag::Pressed &&
                    std::abs(e.pos.x - pressed_.x) + std::abs(e.pos.y - pressed_.y) < 4)
                    return;
                drag_ = Drag::Turning;
                Turn((e.pos.x - last_.x) * 0.5, (e.pos.y - last_.y) * 0.5);
                last_ = e.pos;
            }
            return;
        case K::LeftUp: {
            const Drag was = drag_;
            drag_ = Drag::None;
            if (HasCapture()) ReleaseCapture();
            if (was != Drag::Pressed) return;
            if (!projected_) {
                scene_.Project(camera_, SceneRect());
                projected_ = true;
            }
            const int hinge = scene_.HingeAt(e.pos, 5);
            if (hinge >= 0) {
                AskHingeAngle(hinge);
                return;
            }
            const int before = base_;
            SetBase(scene_.PanelAt(e.pos));
            if (base_ != before) baseBeforeClick_ = before;
            return;
        }
        case K::LeftDoubleClick:
            // The double click's first click made another panel the base: a double click only
            // fits, so that base goes back.
            if (baseBeforeClick_ >= 0) SetBase(baseBeforeClick_);
            baseBeforeClick_ = -1;
            if (folds && inRect(SceneRect(), e.pos)) FitToWindow();
            return;
        case K::Wheel:
            if (folds && e.wheelDelta != 0) Zoom(std::pow(1.2, e.wheelDelta / 120.0));
            return;
        default:
            return;
    }
}

void FoldView::OnKey(const ui::KeyEvent& e) {
    if (e.kind != ui::KeyEvent::Kind::Down) return;
    namespace keys = platform::keys;
    const int hinges = static_cast<int>(net_.hinges.size());
    switch (e.key) {
        case keys::Tab:
            if (hinges > 0)
                MarkHinge(marked_ < 0 ? (e.shift ? hinges - 1 : 0)
                                      : (marked_ + (e.shift ? hinges - 1 : 1)) % hinges);
            break;
        case keys::Return:
            if (marked_ >= 0) AskHingeAngle(marked_);
            break;
        case keys::Space:
            TogglePlay();
            break;
        case keys::Home:
            FitToWindow();
            break;
        case keys::Left:
            Turn(-10, 0);
            break;
        case keys::Right:
            Turn(10, 0);
            break;
        case keys::Up:
            Turn(0, -10);
            break;
        case keys::Down:
            Turn(0, 10);
            break;
        default:
            break;
    }
}

platform::ui::View* CFoldFrame::Drawing() const {
    const platform::ui::Document* d = GetDocument();
    if (!d) return nullptr;
    for (platform::ui::View* v : d->Views())
        if (v->Frame() && !v->Frame()->IsCompanion()) return v;
    return nullptr;
}

bool CFoldFrame::KeepsOwn(platform::res::CommandId id) {
    for (const platform::res::CommandIds ids :
         {view::cmd::ZoomAll, view::cmd::ZoomIn, view::cmd::ZoomOut, view::cmd::ZoomWindow})
        if (id == ids.pl || id == ids.en) return true;
    return false;
}

bool CFoldFrame::Binds(platform::res::CommandId id) const {
    if (ChildFrame::Binds(id)) return true;
    if (KeepsOwn(id)) return false;
    const platform::ui::View* v = Drawing();
    return v && v->Binds(id);
}

bool CFoldFrame::OnCommand(platform::res::CommandId id) {
    if (ChildFrame::OnCommand(id)) return true;
    if (KeepsOwn(id)) return false;
    platform::ui::View* v = Drawing();
    return v && v->OnCommand(id);
}

bool CFoldFrame::OnUpdate(platform::ui::CmdUI& ui) {
    if (ChildFrame::OnUpdate(ui)) return true;
    if (KeepsOwn(ui.id)) return false;
    platform::ui::View* v = Drawing();
    return v && v->OnUpdate(ui);
}

std::string CFoldFrame::Caption() const {
    const std::string title = ChildFrame::Caption();
    return (language_ == 1 ? "3D: " : "3-D: ") + title;
}

}  // namespace view3d
