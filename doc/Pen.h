#pragma once
#include <initializer_list>
#include <vector>

namespace doc {

class CVeltranoDoc;
struct CLinia;
struct CLuk;

// Where a pen's elements go: through the document's current-layer adders (AddLine, AddArc,
// AddDimension), or into layer 0 through its to-bottom adders whatever layer is current.
enum class PenLayer { Current, Bottom };

// How a pen turns the angles (degrees) of an anticlockwise arc it mirrors by sx and sy (each
// +1 or -1), so that the image stays anticlockwise. The catalogues differ only where both
// axes flip: one turns the arc by -180 degrees, the other by +180.
using ArcMirror = void (*)(double sx, double sy, double& start, double& end);

// Pen: draws lines, arcs and dimensions of a style into its layer. Every x is multiplied by
// sx and every y by sy, so one description serves a mirrored copy; arcs are mirrored with
// their angles by the pen's rule. Each call returns 1 when the element was stored, 0 otherwise:
// the document's adders refuse an element with a value that is not finite, among others.
class Pen {
  public:
    Pen(CVeltranoDoc& d, PenLayer layer, ArcMirror mirror, double sx = 1.0, double sy = 1.0);

    int Line(int kind, double x1, double y1, double x2, double y2) const;
    // One line record per segment of the chain x0, y0, x1, y1, ...
    int Polyline(int kind, std::initializer_list<double> xy) const;
    // Anticlockwise from start to end (degrees), as seen before mirroring.
    int Arc(int kind, double cx, double cy, double r, double start, double end) const;
    int Dimension(double x1, double y1, double x2, double y2) const;
    // The same as Line and Arc through the current layer's adders whatever the pen's layer,
    // for the few elements (support legs, cup holes) that go where the current layer is.
    int CurrentLine(int kind, double x1, double y1, double x2, double y2) const;
    int CurrentArc(int kind, double cx, double cy, double r, double start, double end) const;
    // The same as Line and Arc, returning the record just stored in the pen's layer (null when
    // the element was refused), for constructions that trim what they added: never trim "the
    // last line" of a list after an add that may have been refused.
    CLinia* LineRecord(int kind, double x1, double y1, double x2, double y2) const;
    CLuk* ArcRecord(int kind, double cx, double cy, double r, double start, double end) const;
    // Consecutive dimension lines on y between the given x values, or on x between the y values.
    void DimensionChainX(double y, std::initializer_list<double> xs) const;
    void DimensionChainX(double y, const std::vector<double>& xs) const;
    void DimensionChainY(double x, std::initializer_list<double> ys) const;

    CVeltranoDoc& Doc() const { return *doc_; }
    double Sx() const { return sx_; }
    double Sy() const { return sy_; }

  private:
    int LineTo(PenLayer layer, int kind, double x1, double y1, double x2, double y2) const;
    int ArcTo(PenLayer layer, int kind, double cx, double cy, double r, double start,
              double end) const;
    // The code of the layer the pen draws into now.
    int LayerCode() const;

    CVeltranoDoc* doc_;
    PenLayer layer_;
    ArcMirror mirror_;
    double sx_, sy_;
};

// A catalogue's pen: its layer and its arc rule fixed, its mirrored copies of its own type
// (class Pen : public doc::PenFor<Pen, layer, rule> { using PenFor::PenFor; }).
template <class Self, PenLayer Layer, ArcMirror Mirror>
class PenFor : public Pen {
  public:
    explicit PenFor(CVeltranoDoc& d, double sx = 1.0, double sy = 1.0)
        : Pen(d, Layer, Mirror, sx, sy) {}

    // The same pen mirrored further by the given factors (each +1 or -1).
    Self Mirrored(double fx, double fy) const { return Self(Doc(), Sx() * fx, Sy() * fy); }
};

}  // namespace doc
