// What the folding-carton samples share: the sketch pen, the drawer's hole and the layout
// values of the sample layers.
#include <cmath>

#include "doc/Document.h"
#include "doc/Intersect.h"
#include "doc/ModelData.h"
#include "doc/TextBox.h"
#include "models/folding/Samples.h"

namespace models::folding {

bool AllFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

int Sketch::Line(int kind, double x1, double y1, double x2, double y2) const {
    if (!AllFinite({x1, y1, x2, y2})) return 0;
    if (m_bottom) return m_doc->AddLineToBottom(kind, x1, y1, x2, y2);
    return m_doc->AddLine(kind, x1, y1, x2, y2);
}

int Sketch::Arc(int kind, double cx, double cy, double r, double start, double end) const {
    if (!AllFinite({cx, cy, r, start, end})) return 0;
    if (m_bottom) return m_doc->AddArcToBottom(kind, cx, cy, r, start, end);
    return m_doc->AddArc(kind, cx, cy, r, start, end);
}

int Sketch::ArcThrough(int kind, doc::CPunkt p1, doc::CPunkt p2, doc::CPunkt p3) const {
    if (!AllFinite({p1.x, p1.y, p2.x, p2.y, p3.x, p3.y})) return 0;
    return m_doc->AddArcThrough3Points(kind, p1, p2, p3);
}

int Sketch::Dimension(double x1, double y1, double x2, double y2) const {
    if (!AllFinite({x1, y1, x2, y2})) return 0;
    if (m_bottom) return m_doc->AddDimensionToBottom(kDescription, x1, y1, x2, y2);
    return m_doc->AddDimension(kDescription, x1, y1, x2, y2);
}

void Sketch::DimensionsAcross(double y, std::initializer_list<double> xs) const {
    for (const double* x = xs.begin(); x + 1 < xs.end(); ++x) Dimension(x[0], y, x[1], y);
}

void Sketch::DimensionsDown(double x, std::initializer_list<double> ys) const {
    for (const double* y = ys.begin(); y + 1 < ys.end(); ++y) Dimension(x, y[0], x, y[1]);
}

int Sketch::Label(const std::string& text, double x, double y, double height) const {
    return Text(text, x, y, 0.0, height, 1);
}

int Sketch::Text(const std::string& text, double x, double y, double angle, double height,
                 int alignment) const {
    if (!AllFinite({x, y, angle, height})) return 0;
    if (!m_doc->AddText(kDescription, x, y, angle, height, 0, alignment, text)) return 0;
    if (doc::CNapis* added = m_doc->GetText(m_doc->GetTextCount() - 1))
        doc::UpdateTextBox(*added, m_doc);
    return 1;
}

doc::CLuk* LastArcIfAdded(doc::CVeltranoDoc& d, int added) {
    if (!added) return nullptr;
    const int n = d.GetArcCount();
    return n > 0 ? d.GetArc(n - 1) : nullptr;
}

void CutLastTwo(doc::CVeltranoDoc& d, int added1, int added2) {
    if (!added1 || !added2) return;
    const int n = d.GetLineCount();
    doc::CLinia* a = d.GetLine(n - 2);
    doc::CLinia* b = d.GetLine(n - 1);
    if (!a || !b) return;
    doc::Flag ok = 0;
    const doc::CPunkt p = doc::IntersectLines(*a, *b, &ok);
    if (!AllFinite({p.x, p.y})) return;
    a->x2 = p.x, a->y2 = p.y;
    b->x2 = p.x, b->y2 = p.y;
}

void CrashLockFolds(const Sketch& s, double x1, double x3, double W, double yw, double g) {
    for (double x : {x1, x3}) {
        const double x0 = x - W / 2;
        s.Line(kCrease, x0, yw, x0 + g / 3, yw + g / 3);
        s.Line(kKnife, x0 + g / 3, yw + g / 3, x0 + 2 * g / 3, yw + 2 * g / 3);
        s.Line(kCrease, x0 + 2 * g / 3, yw + 2 * g / 3, x0 + g, yw + g);
    }
}

void DrawerHole(doc::CVeltranoDoc& d, double m) {
    if (d.m_nCurrentLayer != 0) return;
    if (d.m_strModelName.find(kDrawerModel) == std::string::npos) return;
    const Sketch s(d);
    s.Line(kKnife, -11, m, 11, m);
    s.Line(kKnife, -9, m + 2, 9, m + 2);
    s.Line(kKnife, -11, m, -9, m + 2);
    s.Line(kKnife, 11, m, 9, m + 2);
}

namespace {

bool IsLiner(int layer) {
    return layer == doc::layer::BottomLiner || layer == doc::layer::LidLiner;
}
bool IsLid(int layer) {
    return layer == doc::layer::Lid || layer == doc::layer::LidLiner;
}

std::array<double, 18>& StepsOf(doc::CVeltranoDoc& d, int layer) {
    return IsLiner(layer) ? d.m_aLinerNestData : d.m_aNestData;
}

}  // namespace

void PlainStep(doc::CVeltranoDoc& d, int layer, double x, double y) {
    if (IsLid(layer)) return;  // the lids step by their die extents
    auto& s = StepsOf(d, layer);
    s[0] = x;
    s[1] = y;
}

void PairSet(doc::CVeltranoDoc& d, int layer, int set, double p1, double p2, double p3, double p4) {
    auto& s = StepsOf(d, layer);
    const std::size_t at = (set == 2 ? 10u : 2u) + (IsLid(layer) ? 4u : 0u);
    s[at] = p1;
    s[at + 1] = p2;
    s[at + 2] = p3;
    s[at + 3] = p4;
}

void CopyPairSet1To2(doc::CVeltranoDoc& d, int layer) {
    auto& s = StepsOf(d, layer);
    const std::size_t from = 2u + (IsLid(layer) ? 4u : 0u);
    for (std::size_t i = 0; i < 4; ++i) s[from + 8 + i] = s[from + i];
}

void PairDirection(doc::CVeltranoDoc& d, int layer, int direction) {
    doc::NestingOf(d, layer).AlternateAlongY = static_cast<unsigned char>(direction);
}

void GapRule(doc::CVeltranoDoc& d, int layer, int rule) {
    if (IsLid(layer)) return;
    (IsLiner(layer) ? d.m_nLinerNestMode : d.m_nNestMode) = rule;
}

void Arrangement(doc::CVeltranoDoc& d, int layer, int kind) {
    doc::NestingOf(d, layer).OptimalSet = kind;
}

void PanelDimensions(const Sketch& s, double W, double L, double x0, double x1, double x2,
                     double y0, double yb, double yl, double yf, double yff) {
    const double dy = -W / 2 + 0.3 * W, dx = 0.2 * L;
    s.Dimension(-x2, dy, -x1, dy);
    s.Dimension(-x1, dy, -x0, dy);
    s.Dimension(-x0, dy, x0, dy);
    s.Dimension(x0, dy, x1, dy);
    s.Dimension(x1, dy, x2, dy);
    s.Dimension(dx, yff, dx, yf);
    s.Dimension(dx, yf, dx, -y0);
    s.Dimension(dx, -y0, dx, y0);
    s.Dimension(dx, y0, dx, yb);
    s.Dimension(dx, yb, dx, yl);
}

void OverallDimensions(doc::CVeltranoDoc& d, int layer) {
    switch (layer) {
        case doc::layer::Bottom:
            d.AddBottomOverallDimensions();
            break;
        case doc::layer::Lid:
            d.AddLidOverallDimensions();
            break;
        case doc::layer::BottomLiner:
            d.AddBottomLinerOverallDimensions();
            break;
        case doc::layer::LidLiner:
            d.AddLidLinerOverallDimensions();
            break;
        default:
            break;
    }
}

Die DieOf(const doc::CVeltranoDoc& d, int layer) {
    const doc::LayerExtents* box = d.DieBox(layer);
    if (!box) return Die{0, 0, 0, 0};
    return Die{box->minX, box->minY, box->maxX, box->maxY};
}

void FlatSize(doc::CVeltranoDoc& d, const Die& die, double t) {
    doc::ModelParams p(d);
    p.FoldedLength = die.Width();
    p.FoldedWidth = die.Height();
    p.FoldedThickness = t;
    p.GluingPoints = 0;
}

}  // namespace models::folding

namespace models::folding {

double& ParamField(doc::ModelParams& p, char name) {
    double* fields[15] = {&p.GF,   &p.SC,  &p.L2,  &p.W2,  &p.H2,  &p.SW, &p.SE, &p.TFH,
                          &p.DLCB, &p.BEA, &p.MFA, &p.LLL, &p.LLW, &p.O,  &p.TC};
    const int i = name - 'A';
    return *fields[i >= 0 && i < 15 ? i : 0];
}

int& CountField(doc::ModelParams& p, char name) {
    int* fields[4] = {&p.BottomLocksL, &p.BottomLocksW, &p.CellsL, &p.CellsW};
    const int i = name - 'A';
    return *fields[i >= 0 && i < 4 ? i : 0];
}

Inputs::Inputs(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    L = p.L;
    W = p.W;
    H = p.H;
    t = static_cast<double>(p.Thickness);
    for (int i = 0; i < 15; ++i) param[i] = ParamField(p, static_cast<char>('A' + i));
    for (int i = 0; i < 4; ++i) count[i] = CountField(p, static_cast<char>('A' + i));
    closing = p.Closing;
}

}  // namespace models::folding
