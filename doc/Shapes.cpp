// Ready-made shapes drawn through the adders.
#include <cmath>
#include <vector>

#include "doc/Document.h"
#include "doc/Rotate.h"

namespace doc {

// Draws four separate lines from the corner (x, y). Turning swaps width and height and leaves that
// corner in place: 30 by 10 at (0, 0) turned reaches to (10, 30).
void CVeltranoDoc::AddRectangle(int kind, double x, double y, double width, double height,
                                bool turned) {
    const double w = turned ? height : width, h = turned ? width : height;
    AddLineToBottom(kind, x, y, x + w, y);
    AddLineToBottom(kind, x, y + h, x + w, y + h);
    AddLineToBottom(kind, x, y, x, y + h);
    AddLineToBottom(kind, x + w, y, x + w, y + h);
}

// Approximates the ellipse by sixteen arcs, each laid through three of its points. The box starts
// at (x, y), and turning swaps its sides as in AddRectangle.
void CVeltranoDoc::AddEllipse(int kind, double x, double y, double width, double height,
                              bool turned) {
    const double w = turned ? height : width, h = turned ? width : height;
    const double cx = x + w / 2, cy = y + h / 2;
    // Halves of the cosine and sine at 11.25, 22.5, 33.75 and 45 degrees, so that scaling by the
    // full width and height reaches the box. At 45 degrees and a width of 100, a point lies 35.355
    // from the centre in x.
    constexpr double c1 = 0.49, s1 = 0.0975, c2 = 0.4619, s2 = 0.19134, c3 = 0.4157, s3 = 0.27778,
                     c4 = 0.35355;
    auto pt = [&](double a, double b) { return CPunkt(cx + a * w, cy + b * h); };
    for (double n : {-1.0, 1.0}) {
        for (double o : {-1.0, 1.0}) {
            // In each quarter three arcs run from 11.25 to 33.75, 56.25 and 78.75 degrees, each
            // with its middle point halfway. Neighbours share an end point, which closes the
            // outline.
            AddArcThrough3Points(kind, pt(n * c1, o * s1), pt(n * c2, o * s2), pt(n * c3, o * s3));
            AddArcThrough3Points(kind, pt(n * c3, o * s3), pt(n * c4, o * c4), pt(n * s3, o * c3));
            AddArcThrough3Points(kind, pt(n * s3, o * c3), pt(n * s2, o * c2), pt(n * s1, o * c1));
        }
        // These arcs bridge the gaps across the axes, from 11.25 degrees on one side to 11.25 on
        // the other, through the ellipse's extreme point.
        AddArcThrough3Points(kind, pt(n * c1, n * s1), pt(n * 0.5, 0.0), pt(n * c1, -n * s1));
        AddArcThrough3Points(kind, pt(n * s1, n * c1), pt(0.0, n * 0.5), pt(-n * s1, n * c1));
    }
}

namespace {

// Records one builder call added, so that only they are turned.
struct Added {
    std::vector<CLinia*> lines;
    std::vector<CLuk*> arcs;
};

}  // namespace

// Builds the hole upright, a straight slot with an arc rising from its top edge, and then turns it
// about (x, y). The top of the arc lies apexOffset below that point, and holeHeight runs from
// there to the slot's lower edge.
void CVeltranoDoc::AddHangerHole(int kind, double x, double y, double slotLength, double slotWidth,
                                 double holeHeight, double arcRadius, double angle,
                                 double apexOffset) {
    const double L = slotLength, w = slotWidth, h = holeHeight, R = arcRadius, A = apexOffset;
    const double half = (L - w) / 2;
    const double yb = y - A - h, yt = yb + w;
    // The angle at which the arc meets the slot's upper edge; c is half the chord there. With R =
    // 10, h = 6 and w = 2 the sine is 0.6, so v is about 36.87 degrees and c is 8. This needs h -
    // w between 0 and 2R, as asin yields no number outside that range, and half must be at least c
    // for the edge pieces to run outwards.
    const double v = std::asin((R - h + w) / R) * 180.0 / m_dPi;
    const double c = R * std::cos(v * m_dPi / 180.0);
    Added added;
    auto line = [&](double x1, double y1, double x2, double y2) {
        // The last line is recorded only when the adder reports success; otherwise an earlier line
        // of the drawing would be turned along.
        if (AddLine(kind, x1, y1, x2, y2)) added.lines.push_back(GetLastLine());
    };
    auto arc = [&](double acx, double acy, double r, double s, double e) {
        if (AddArc(kind, acx, acy, r, s, e)) added.arcs.push_back(GetLastArc());
    };
    arc(x, y - A - R, R, v, 180.0 - v);
    line(x - half, yt, x - c, yt);
    line(x + c, yt, x + half, yt);
    line(x - half, yb, x + half, yb);
    arc(x - half, yb + w / 2, w / 2, 90.0, 270.0);
    arc(x + half, yb + w / 2, w / 2, 270.0, 90.0);
    for (CLinia* l : added.lines) RotateLine(*l, angle, x, y);
    for (CLuk* a : added.arcs) RotateArc(*a, angle, x, y);
}

// Like AddHangerHole, but with a second arc below the slot, so the figure is symmetrical about the
// slot's middle line ym.
void CVeltranoDoc::AddDoubleHangerHole(int kind, double x, double y, double slotLength,
                                       double slotWidth, double holeHeight, double arcRadius,
                                       double angle, double apexOffset) {
    const double L = slotLength, w = slotWidth, h = holeHeight, R = arcRadius, A = apexOffset;
    const double half = (L - w) / 2;
    // The height of each arc above or below the slot. With h = 10, w = 2 and R = 10, u is 4, the
    // sine below is 0.6 and c is 8; for y and A of 0 the slot lies between -4 and -6.
    const double u = (h - w) / 2;
    const double ym = y - A - h / 2, yt = y - A - u, yb = yt - w;
    const double v = std::asin((R - u) / R) * 180.0 / m_dPi;
    const double c = R * std::cos(v * m_dPi / 180.0);
    Added added;
    auto line = [&](double x1, double y1, double x2, double y2) {
        if (AddLine(kind, x1, y1, x2, y2)) added.lines.push_back(GetLastLine());
    };
    auto arc = [&](double acx, double acy, double r, double s, double e) {
        if (AddArc(kind, acx, acy, r, s, e)) added.arcs.push_back(GetLastArc());
    };
    arc(x, y - A - R, R, v, 180.0 - v);
    line(x - half, yt, x - c, yt);
    line(x + c, yt, x + half, yt);
    // The lower arc passes through its bottom at 270 degrees; its end of -v is the same direction
    // as 360 - v.
    arc(x, y - A - h + R, R, 180.0 + v, -v);
    line(x - half, yb, x - c, yb);
    line(x + c, yb, x + half, yb);
    arc(x - half, ym, w / 2, 90.0, 270.0);
    arc(x + half, ym, w / 2, 270.0, 90.0);
    for (CLinia* l : added.lines) RotateLine(*l, angle, x, y);
    for (CLuk* a : added.arcs) RotateArc(*a, angle, x, y);
}

}  // namespace doc
