#include "doc/SymbolDrawings.h"

#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "doc/FileSerialize.h"

namespace doc {

namespace {

constexpr int kOutline = 20, kDetail = 21, kFine = 22, kMark = 23;

// A double-headed arrow along x from -half to half, heads 3 mm long at 30 degrees.
void Arrow(CVeltranoDoc& d, double half, bool alongY) {
    auto line = [&](double x1, double y1, double x2, double y2) {
        if (alongY)
            d.AddLine(kOutline, -y1, x1, -y2, x2);
        else
            d.AddLine(kOutline, x1, y1, x2, y2);
    };
    line(-half, 0, half, 0);
    const double hx = 2.6, hy = 1.5;  // 3 mm at 30 degrees
    line(half, 0, half - hx, hy);
    line(half, 0, half - hx, -hy);
    line(-half, 0, -half + hx, hy);
    line(-half, 0, -half + hx, -hy);
}

// The flute: a wave of half-circles of radius 1.5 on either side of the arrow.
void Flute(CVeltranoDoc& d, bool alongY) {
    for (double side : {3.5, -3.5})
        for (int i = 0; i < 4; ++i) {
            const double c = -4.5 + 3.0 * i;
            const bool up = i % 2 == 0;
            const double start = up ? 0.0 : 180.0;
            const double end = up ? 180.0 : 360.0;
            if (alongY)
                d.AddArc(kDetail, -side, c, 1.5, start + 90.0, end + 90.0);
            else
                d.AddArc(kDetail, c, side, 1.5, start, end);
        }
}

// The grain: three fine lines beside the arrow.
void Grain(CVeltranoDoc& d, bool alongY) {
    for (double off : {-5.0, -3.0, 3.0, 5.0}) {
        if (alongY)
            d.AddLine(kFine, off, -8, off, 8);
        else
            d.AddLine(kFine, -8, off, 8, off);
    }
}

void Rectangle(CVeltranoDoc& d, int kind, double w, double h) {
    const double x = w / 2, y = h / 2;
    d.AddLine(kind, -x, -y, x, -y);
    d.AddLine(kind, x, -y, x, y);
    d.AddLine(kind, x, y, -x, y);
    d.AddLine(kind, -x, y, -x, -y);
}

void Cross(CVeltranoDoc& d, double half) {
    d.AddLine(kMark, -half, 0, half, 0);
    d.AddLine(kMark, 0, -half, 0, half);
}

void FluteX(CVeltranoDoc& d) {
    Arrow(d, 15, false);
    Flute(d, false);
}
void FluteY(CVeltranoDoc& d) {
    Arrow(d, 15, true);
    Flute(d, true);
}
void GrainX(CVeltranoDoc& d) {
    Arrow(d, 15, false);
    Grain(d, false);
}
void GrainY(CVeltranoDoc& d) {
    Arrow(d, 15, true);
    Grain(d, true);
}

// A flat dieboard holder: its plate with two screw holes.
void Holder110x30(CVeltranoDoc& d) {
    Rectangle(d, kOutline, 110, 30);
    for (double x : {-40.0, 40.0}) d.AddArc(kDetail, x, 0, 4, 0, 360);
    Cross(d, 5);
}

// A rotary holder: a square plate with its centre bore.
void HolderRotary80x80(CVeltranoDoc& d) {
    Rectangle(d, kOutline, 80, 80);
    d.AddArc(kDetail, 0, 0, 15, 0, 360);
    for (double x : {-30.0, 30.0})
        for (double y : {-30.0, 30.0}) d.AddArc(kFine, x, y, 3, 0, 360);
    Cross(d, 20);
}

// The engraved description of a dieboard: the project's data as placeholders, filled in
// where the board is shown or cut.
void DieboardText(CVeltranoDoc& d) {
    const char* rows[] = {"$CustName$", "$ProjName$", "$BoxType$ $Length$x$Width$x$Height$",
                          "$Material$", "$Date$"};
    const double h = 5.0, step = 8.0;
    double y = step * 2;
    for (const char* row : rows) {
        d.AddText(kOutline, 0, y - h / 2, 0, h, 1, 1 | 8, row);
        y -= step;
    }
}

// A folder-free environment: nothing is read from disk.
class NoFiles : public DocEnvironment {
  public:
    std::string ProgramFolder() const override { return {}; }
    std::string DatabaseFolder() const override { return {}; }
    std::optional<std::string> ReadFile(const std::string&) const override { return std::nullopt; }
};

}  // namespace

const std::vector<SymbolDrawing>& SymbolDrawings() {
    static const std::vector<SymbolDrawing> all = {
        {"FluteDir_X.veltra", FluteX},          {"FluteDir_Y.veltra", FluteY},
        {"GrainDir_X.veltra", GrainX},          {"GrainDir_Y.veltra", GrainY},
        {"Holder_110x30.veltra", Holder110x30}, {"Holder_Rotary_80x80.veltra", HolderRotary80x80},
        {"Dieboard_text.veltra", DieboardText},
    };
    return all;
}

std::string SymbolFileBytes(const SymbolDrawing& symbol, const std::string& scratchPath) {
    static const NoFiles env;
    CVeltranoDoc d(env);
    d.m_nCurrentLayer = 0;
    symbol.draw(d);
    // The stored boxes are what a preview fits to.
    d.RecalcLayerExtents();
    return StoredBytes(d, scratchPath);
}

}  // namespace doc
