// The folded (3D) model pictures: a shaded isometric sketch of the folded box of each family of
// styles, drawn with our canvas.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "models/standard/ModelPictures.h"
#include "models/standard/NameTests.h"
#include "platform/gfx/ImageCanvas.h"

namespace models::standard {

namespace gfx = platform::gfx;

namespace {

// Draws small shaded pictures of folded boxes. FoldedShapeOf and CorrugatedSampleShape choose a
// shape from a name, Build turns the shape into a Sketch of 3D faces and lines, and the renderer
// projects these, scales them to the picture and paints them. Nothing tests depth, so the order of
// the faces alone decides what hides what: they must be added from far to near. AddClosure runs
// between building and measuring and puts its faces on top.
struct P3 {
    double x, y, z;
};

// A face in drawing order: its corners, its outward normal for the shading and whether the
// board's inside shows.
struct Face {
    // Corners in order around the outline, since they are painted as one polygon.
    std::vector<P3> points;
    // Need not have length 1, as Light divides by the length. The painter never culls by it;
    // AddClosure also reads it to find the near side.
    P3 normal;
    bool inside = false;
    // Painted in one fixed colour without shading, so the normal has no effect on the fill.
    bool dark = false;    // an opening seen into the box
    bool smooth = false;  // a strip of a curved surface: no edges of its own
};

// The sketch is seen from (1, 1, 1): the faces of x = max, y = max and the top show; a later
// face is drawn over an earlier one.
struct Sketch {
    std::vector<Face> faces;
    // Painted after the last face, so no face can hide them: add only lines that lie on a visible
    // surface.
    std::vector<std::array<P3, 2>> lines;  // creases and seams drawn over the faces

    void Quad(P3 a, P3 b, P3 c, P3 d, P3 normal, bool inside = false) {
        faces.push_back({{a, b, c, d}, normal, inside, false});
    }
    void Opening(std::vector<P3> points) {
        faces.push_back({std::move(points), {0, 0, 1}, true, true});
    }
    void Line(P3 a, P3 b) { lines.push_back({a, b}); }

    // The three faces of a closed box that show: the top, the side at x1 and the side at y1.
    void ClosedBox(double x0, double y0, double z0, double x1, double y1, double z1) {
        // These three faces never overlap on the screen, so their own order is free, but together
        // they cover whatever was added before.
        Quad({x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1}, {0, 1, 0});
        Quad({x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}, {1, 0, 0});
        Quad({x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, {0, 0, 1});
    }
    // An open box: the inner sides of the far walls, the floor, then the near walls outside.
    void OpenBox(double x0, double y0, double z0, double x1, double y1, double z1) {
        Quad({x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}, {0, 1, 0}, true);
        Quad({x0, y0, z0}, {x0, y1, z0}, {x0, y1, z1}, {x0, y0, z1}, {1, 0, 0}, true);
        Quad({x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0}, {0, 0, 1}, true);
        // The near walls must come last because they hide part of the interior. A wall of height H
        // covers the floor within H of it: in a tray 180 wide and 70 high, the strip from y = 110
        // to 180.
        Quad({x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1}, {0, 1, 0});
        Quad({x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}, {1, 0, 0});
    }
};

// Isometric projection, y down on the screen.
constexpr double kCos30 = 0.86602540378443865, kSin30 = 0.5;
// x runs to the lower right and y to the lower left: (300, 0, 0) lands at about (259.8, 150) and
// (0, 200, 0) at about (-173.2, 100).
double ScreenX(const P3& p) {
    return (p.x - p.y) * kCos30;
}
// A unit of z moves a point up by 1, a unit of x or y moves it down by 0.5. So (x, y, d) and (x -
// d, y - d, 0) fall on the same spot.
double ScreenY(const P3& p) {
    return (p.x + p.y) * kSin30 - p.z;
}

// Scales each colour byte by the factor; the clamp keeps a factor above 1 from spilling into the
// next byte.
platform::Color Shade(platform::Color base, double factor) {
    auto channel = [factor](int v) {
        return std::clamp(static_cast<int>(std::lround(v * factor)), 0, 255);
    };
    return platform::Rgb(channel(base & 0xFF), channel((base >> 8) & 0xFF),
                         channel((base >> 16) & 0xFF));
}

// Light from the upper left of the viewer: the top brightest, the x side lighter than the y side.
double Light(const P3& n) {
    const double len = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    if (len <= 0) return 1;
    const double l = (0.35 * n.x + 0.15 * n.y + 0.92 * n.z) / len;
    return 0.55 + 0.45 * std::max(0.0, l);
}

// L runs along x, W along y and H along z. The renderer fits every sketch to the picture, so only
// the proportions matter.
struct Dimensions {
    double L, W, H;
};

// Sample proportions of the families: corrugated cases, folding cartons and trays.
constexpr Dimensions kCase{300, 200, 150};
constexpr Dimensions kCarton{80, 45, 140};
constexpr Dimensions kTray{260, 180, 70};

// A value that no case handles gives an empty sketch, which ends up as a plain background.
Sketch Build(FoldedShape shape) {
    Sketch s;
    switch (shape) {
        case FoldedShape::ClosedBox: {
            const auto [L, W, H] = kCase;
            s.ClosedBox(0, 0, 0, L, W, H);
            break;
        }
        case FoldedShape::SlottedBox: {
            const auto [L, W, H] = kCase;
            s.ClosedBox(0, 0, 0, L, W, H);
            // The outer flaps meet along the middle of the top; the inner flaps' creases.
            s.Line({0, W / 2, H}, {L, W / 2, H});
            // The joint runs on over the edge and 9 units down the x side (0.06 of 150).
            s.Line({L, W / 2, H}, {L, W / 2, H - 0.06 * H});
            break;
        }
        case FoldedShape::TuckEndCarton: {
            const auto [L, W, H] = kCarton;
            s.ClosedBox(0, 0, 0, L, W, H);
            // The tuck flap's crease along the near edge of the top and its slit.
            s.Line({0, W, H - 0.12 * H}, {L, W, H - 0.12 * H});
            break;
        }
        case FoldedShape::OpenTray: {
            const auto [L, W, H] = kTray;
            s.OpenBox(0, 0, 0, L, W, H);
            break;
        }
        case FoldedShape::Telescope: {
            const auto [L, W, H] = kCase;
            const double lid = 0.35 * H, t = 6;
            s.ClosedBox(0, 0, 0, L, W, H - lid);
            // With H = 150 the lid takes the upper 52.5: the base ends at 97.5 and the lid goes
            // from there to 156, standing out 6 on each side. It comes second so that it covers
            // the base.
            s.ClosedBox(-t, -t, H - lid, L + t, W + t, H + t);
            break;
        }
        case FoldedShape::HingedLid: {
            const auto [L, W, H] = kTray;
            // The lid stands open on the far edge, leaning back a little.
            const double a = 80 * 3.14159265358979323846 / 180;
            // At 80 degrees the lid's free edge lies about 31 behind the hinge and 177 above it.
            // The negative dy leans it away from the viewer.
            const double dy = -W * std::cos(a), dz = W * std::sin(a);
            // Added before the tray because it stands behind it, and marked as inside so that
            // AddClosure passes over it.
            s.Quad({0, 0, H}, {L, 0, H}, {L, dy, H + dz}, {0, dy, H + dz}, {0, 1, 0.2}, true);
            s.OpenBox(0, 0, 0, L, W, H);
            break;
        }
        case FoldedShape::Slide: {
            const double L = 260, W = 180, H = 80, out = 110, t = 5;
            // The sleeve, open at its near end, with the drawer pulled out of it.
            s.ClosedBox(0, 0, 0, L, W, H);
            s.Opening({{L, t, t}, {L, W - t, t}, {L, W - t, H - t}, {L, t, H - t}});
            // The drawer spans x = 220 to 370, so it starts 40 inside the sleeve. It follows the
            // opening, which would otherwise be painted over it.
            s.OpenBox(L - 40, 2 * t, t, L + out, W - 2 * t, H - 2 * t);
            break;
        }
        case FoldedShape::Partitions: {
            const double L = 240, W = 180, H = 110;
            const int nx = 3, ny = 2;
            // Wall pieces between crossings, far ones first.
            struct Piece {
                double depth;
                Face face;
            };
            // Walls are cut at each crossing because two whole crossing walls are each partly in
            // front of the other, so no painting order would suit them.
            std::vector<Piece> pieces;
            for (int i = 0; i <= nx; ++i) {
                const double x = L * i / nx;
                for (int j = 0; j < ny; ++j) {
                    const double y0 = W * j / ny, y1 = W * (j + 1) / ny;
                    // Depth is x + y at the middle of the piece; z is left out because all pieces
                    // have the same height. The piece at x = 80 from y = 0 to 90 gets 80 + 45 =
                    // 125 and goes after the one at y = 0 from x = 80 to 160, which gets 120.
                    pieces.push_back({x + (y0 + y1) / 2,
                                      {{{x, y0, 0}, {x, y1, 0}, {x, y1, H}, {x, y0, H}},
                                       {1, 0, 0},
                                       false,
                                       false}});
                }
            }
            for (int j = 0; j <= ny; ++j) {
                const double y = W * j / ny;
                for (int i = 0; i < nx; ++i) {
                    const double x0 = L * i / nx, x1 = L * (i + 1) / nx;
                    pieces.push_back({y + (x0 + x1) / 2,
                                      {{{x0, y, 0}, {x1, y, 0}, {x1, y, H}, {x0, y, H}},
                                       {0, 1, 0},
                                       false,
                                       false}});
                }
            }
            std::stable_sort(pieces.begin(), pieces.end(),
                             [](const Piece& a, const Piece& b) { return a.depth < b.depth; });
            for (Piece& p : pieces) s.faces.push_back(std::move(p.face));
            break;
        }
        case FoldedShape::Sheet: {
            const double L = 300, W = 220, T = 8;
            s.ClosedBox(0, 0, 0, L, W, T);
            // Five marks across the near edge, at x = 50, 100, 150, 200 and 250.
            for (int i = 1; i < 6; ++i) s.Line({L * i / 6, W, 0}, {L * i / 6, W, T});
            break;
        }
        case FoldedShape::Sleeve: {
            const double L = 260, W = 150, H = 110, t = 4;
            s.ClosedBox(0, 0, 0, L, W, H);
            s.Opening({{L, t, t}, {L, W - t, t}, {L, W - t, H - t}, {L, t, H - t}});
            break;
        }
        case FoldedShape::Hexagonal:
        case FoldedShape::Octagonal: {
            const int n = shape == FoldedShape::Hexagonal ? 6 : 8;
            const double r = 70, H = 150, pi = 3.14159265358979323846;
            std::vector<P3> top;
            for (int i = 0; i < n; ++i) {
                // The half step turns the prism so that a side, not a corner, faces straight along
                // x.
                const double a = 2 * pi * (i + 0.5) / n;
                top.push_back({r * std::cos(a), r * std::sin(a), H});
            }
            for (int i = 0; i < n; ++i) {
                const P3 a = top[i], b = top[(i + 1) % n];
                const P3 normal{(a.x + b.x) / 2, (a.y + b.y) / 2, 0};
                // The viewer looks from (1, 1, 1), so an upright side shows only if x + y of its
                // normal is positive. For the hexagon that leaves the sides at 60, 120 and 360
                // degrees. A side seen exactly edge-on is just a line, so rounding there does no
                // harm.
                if (normal.x + normal.y <= 0) continue;  // faces away from the viewer
                s.Quad({a.x, a.y, 0}, {b.x, b.y, 0}, b, a, normal);
            }
            s.faces.push_back({top, {0, 0, 1}, false, false});
            break;
        }
        case FoldedShape::Pillow: {
            // A lens-shaped section along the length, its ends pressed flat.
            const double L = 200, W = 120, bulge = 40, pi = 3.14159265358979323846;
            const int n = 10;
            std::vector<P3> upper, lower;
            for (int i = 0; i <= n; ++i) {
                const double y = W * i / n;
                const double z = bulge * std::sin(pi * i / n);
                upper.push_back({L, y, z});
                lower.push_back({L, y, -z});
            }
            // The upper curved surface, strip by strip, then the near end.
            for (int i = 0; i < n; ++i) {
                const P3 a = upper[i], b = upper[i + 1];
                // The slope is taken at the middle of the strip. It makes the normal lean to -y on
                // the far half and to +y on the near half, so the near half comes out lighter.
                const double slope = std::cos(pi * (i + 0.5) / n);
                s.Quad({0, a.y, a.z}, {0, b.y, b.z}, b, a, {0, -slope * 0.6, 1});
                // Without this each strip would get an outline and the curve would look ribbed.
                s.faces.back().smooth = true;
            }
            std::vector<P3> end(upper.begin(), upper.end());
            // Goes back along the lower curve without its two end points, which coincide with
            // those of the upper one. The outline has 11 + 9 = 20 points.
            for (int i = n - 1; i > 0; --i) end.push_back(lower[i]);
            s.faces.push_back({end, {1, 0, 0}, false, false});
            // The smooth strips have no outline, so the two long edges are drawn as lines.
            s.Line({0, 0, 0}, {L, 0, 0});
            s.Line({0, W, 0}, {L, W, 0});
            break;
        }
        case FoldedShape::Display: {
            const auto [L, W, H] = kTray;
            // The tall back panel, then a tray whose near wall is low.
            s.Quad({0, 0, 0}, {L, 0, 0}, {L, 0, 2.4 * H}, {0, 0, 2.4 * H}, {0, 1, 0}, true);
            // With H = 70 the back panel rises to 168, and the side walls slope from 70 at the
            // back to 31.5 at the near wall.
            const double low = 0.45 * H;
            s.Quad({0, 0, 0}, {0, W, 0}, {0, W, low}, {0, 0, H}, {1, 0, 0}, true);
            s.Quad({0, 0, 0}, {L, 0, 0}, {L, W, 0}, {0, W, 0}, {0, 0, 1}, true);
            s.Quad({0, W, 0}, {L, W, 0}, {L, W, low}, {0, W, low}, {0, 1, 0});
            s.Quad({L, 0, 0}, {L, W, 0}, {L, W, low}, {L, 0, H}, {1, 0, 0});
            break;
        }
        case FoldedShape::Carrier: {
            const auto [L, W, H] = kTray;
            s.ClosedBox(0, 0, 0, L, W, H);
            // The handle panel rising from the middle of the top, with its hand hole.
            const double y = W / 2, top = H + 0.9 * H;
            // The panel stands in the plane y = 90 from z = 70 to 133. It faces the y side too,
            // but its 208 by 63 extent is smaller than the 260 by 70 box side, so AddClosure still
            // picks the box.
            s.Quad({0.1 * L, y, H}, {0.9 * L, y, H}, {0.75 * L, y, top}, {0.25 * L, y, top},
                   {0, 1, 0});
            // The hole spans z = 108.5 to 121.1 and must follow the panel to be seen on it.
            const double hz = H + 0.55 * H, hh = 0.18 * H;
            s.Opening({{0.38 * L, y, hz},
                       {0.62 * L, y, hz},
                       {0.62 * L, y, hz + hh},
                       {0.38 * L, y, hz + hh}});
            break;
        }
    }
    return s;
}

// The closure on the near side (the largest outside face of the y side, the nearest of equal
// ones): a postal lock's tab tucked into its slot, or the half-round thumb cut at the middle of
// its top edge.
void AddClosure(Sketch& s, int lockType) {
    if (lockType != 1 && lockType != 2) return;
    double x0 = 0, x1 = 0, z0 = 0, z1 = 0, y = 0, best = 0;
    for (const Face& f : s.faces) {
        // The exact tests against zero accept only upright faces that look straight along y, so
        // the closure can be laid out in x and z at one fixed y.
        if (f.inside || f.dark || f.smooth || f.normal.x != 0 || !(f.normal.y > 0) ||
            f.normal.z != 0 || f.points.empty())
            continue;
        double a0 = 1e300, a1 = -1e300, b0 = 1e300, b1 = -1e300;
        for (const P3& p : f.points) {
            a0 = std::min(a0, p.x), a1 = std::max(a1, p.x);
            b0 = std::min(b0, p.z), b1 = std::max(b1, p.z);
        }
        // Compares bounding rectangles, not true areas. On a tie the later face wins, which is the
        // nearer one: of the equal partition walls, the last at y = 180.
        if ((a1 - a0) * (b1 - b0) >= best) {
            best = (a1 - a0) * (b1 - b0);
            x0 = a0, x1 = a1, z0 = b0, z1 = b1, y = f.points.front().y;
        }
    }
    // Limited by both sides of the face: a 300 by 150 side gives min(36, 67.5) = 36, a sheet's 300
    // by 8 edge gives 3.6. If no face was found, both are 0 and the next test returns.
    const double r = std::min(0.12 * (x1 - x0), 0.45 * (z1 - z0)), xc = (x0 + x1) / 2;
    if (!(r > 0)) return;
    if (lockType == 2) {
        std::vector<P3> cut;
        constexpr int kSteps = 16;
        for (int i = 0; i <= kSteps; ++i) {
            const double a = 3.14159265358979323846 * i / kSteps;
            // The angle goes from 0 to 180 degrees, so the 17 points hang as a half circle below
            // the top edge, and the polygon's closing side runs along that edge.
            cut.push_back({xc + r * std::cos(a), y, z1 - r * std::sin(a)});
        }
        s.faces.push_back({std::move(cut), {0, 1, 0}, true, true});
        return;
    }
    // The tab has the same normal and so the same fill as the face under it; only its outline sets
    // it off. With r = 36 it narrows from 72 wide at the top edge to 50.4 at the slot, 28.8 lower.
    s.Quad({xc - r, y, z1}, {xc + r, y, z1}, {xc + 0.7 * r, y, z1 - 0.8 * r},
           {xc - 0.7 * r, y, z1 - 0.8 * r}, {0, 1, 0});
    const double slot = z1 - 0.8 * r;
    // The slot is wider than the tab's end (1.7 r against 1.4 r), so it shows on both sides of it.
    s.faces.push_back({{{xc - 0.85 * r, y, slot},
                        {xc + 0.85 * r, y, slot},
                        {xc + 0.85 * r, y, slot - 0.12 * r},
                        {xc - 0.85 * r, y, slot - 0.12 * r}},
                       {0, 1, 0},
                       true,
                       true});
}

}  // namespace

// The first match wins, so the order of the tests matters: words in the name go before the code,
// and listed codes before their group. A name with neither prefix is a closed box.
FoldedShape FoldedShapeOf(std::string_view modelName) {
    const std::string name(modelName);
    auto has = [&](const char* part) { return NameContains(name, part); };
    if (NameBeginsWith(name, "FEFCO ")) {
        const std::string code = MidFrom(name, 6);
        // Compares the whole code, so each variant needs its own entry: "0427 v2" would not match
        // "0427".
        auto is = [&](std::initializer_list<const char*> codes) {
            for (const char* c : codes)
                if (code == c) return true;
            return false;
        };
        if (has("Display")) return FoldedShape::Display;
        if (code.rfind("01", 0) == 0) return FoldedShape::Sheet;
        if (code.rfind("02", 0) == 0)
            return is({"0200", "0200 2pcs"}) ? FoldedShape::OpenTray : FoldedShape::SlottedBox;
        if (code.rfind("03", 0) == 0) return FoldedShape::Telescope;
        if (code.rfind("04", 0) == 0) {
            if (is({"0427", "0427 v2", "0426", "0429"})) return FoldedShape::HingedLid;
            // Compares as text, which works because the codes have a fixed number of leading
            // digits: "0410" gives a closed box, "0421" a tray.
            return code < "0420" ? FoldedShape::ClosedBox : FoldedShape::OpenTray;
        }
        if (code.rfind("05", 0) == 0) return FoldedShape::Slide;
        if (code.rfind("09", 0) == 0) {
            if (is({"0930", "0931", "0931 v2", "0970", "0971", "0972"}))
                return FoldedShape::Partitions;
            // Also a text comparison: "0901" and "0903" pass, while a longer code that begins with
            // "0903" sorts after it and becomes a sleeve.
            if (code <= "0903") return FoldedShape::Sheet;
            return FoldedShape::Sleeve;
        }
        return FoldedShape::ClosedBox;
    }
    if (NameBeginsWith(name, "ECMA ")) {
        const std::string code = MidFrom(name, 5);
        if (has("Carrier")) return FoldedShape::Carrier;
        if (has("Display") || has("Stand")) return FoldedShape::Display;
        if (has("HingedLid")) return FoldedShape::HingedLid;
        if (has("bottom+lid")) return FoldedShape::Telescope;
        if (has("Pillow")) return FoldedShape::Pillow;
        if (has("OpenEnd")) return FoldedShape::OpenTray;
        // An empty code is read as a blank and takes the default branch.
        switch (code.empty() ? ' ' : code[0]) {
            case 'A':
                // The second test wants ".70." right after the first three characters, as in
                // "A20.70.01"; further along it does not count.
                if (code.rfind("A01", 0) == 0 || code.find(".70.") == 3) return FoldedShape::Sleeve;
                return FoldedShape::TuckEndCarton;
            case 'B':
                return FoldedShape::OpenTray;
            case 'C':
                return code.rfind("C10", 0) == 0 ? FoldedShape::Hexagonal : FoldedShape::Octagonal;
            case 'E':
                return FoldedShape::Sleeve;
            default:
                return FoldedShape::TuckEndCarton;
        }
    }
    return FoldedShape::ClosedBox;
}

gfx::Image RenderFoldedModelPicture(FoldedShape shape, bool corrugated) {
    return RenderFoldedModelPicture(shape, corrugated, FoldedPictureStyle{});
}

gfx::Image RenderFoldedModelPicture(FoldedShape shape, bool corrugated,
                                    const FoldedPictureStyle& style) {
    Sketch s = Build(shape);
    // Must come before the measuring and painting below, which go through s.faces, and after
    // Build, so that the closure lies over the finished box.
    AddClosure(s, style.lockType);
    // Kraft for corrugated board, white board for folding cartons; the grey inside.
    const platform::Color outside =
        corrugated ? platform::Rgb(0xC8, 0x9A, 0x62) : platform::Rgb(0xEC, 0xEA, 0xE2);
    const platform::Color inside =
        corrugated ? platform::Rgb(0xB0, 0x8C, 0x60) : platform::Rgb(0xB8, 0xB4, 0xA8);
    const platform::Color opening = platform::Rgb(0x30, 0x24, 0x18);
    const platform::Color edge =
        corrugated ? platform::Rgb(0x4A, 0x30, 0x14) : platform::Rgb(0x50, 0x50, 0x58);

    // Only faces are measured. A line that reached beyond them could run into the margin or off
    // the picture.
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
    for (const Face& f : s.faces)
        for (const P3& p : f.points) {
            minX = std::min(minX, ScreenX(p)), maxX = std::max(maxX, ScreenX(p));
            minY = std::min(minY, ScreenY(p)), maxY = std::max(maxY, ScreenY(p));
        }
    // At least one pixel each way, whatever size the style asks for.
    const int width = std::max(1, style.width), height = std::max(1, style.height);
    // The margin is 14 pixels of a 200-pixel picture.
    const double margin = 14.0 * std::min(width, height) / kModelPictureSize;
    const double roomX = width - 2 * margin, roomY = height - 2 * margin;
    // One scale for both directions keeps the proportions, and the tighter one decides. For the
    // plain case in a 200 by 200 picture the room is 172 and the sketch about 433 by 400, so the
    // scale is 172 / 433, about 0.397. The tiny lower limit prevents a division by zero.
    const double scale =
        std::min(roomX / std::max(maxX - minX, 1e-9), roomY / std::max(maxY - minY, 1e-9));
    // Centres the sketch in the direction with room to spare: in that example ox stays 14 and oy
    // becomes about 20.6.
    const double ox = margin + (roomX - (maxX - minX) * scale) / 2;
    const double oy = margin + (roomY - (maxY - minY) * scale) / 2;
    // Faces and lines share this rounding, so a corner common to two faces falls on the same pixel
    // and leaves no gap.
    auto pixel = [&](const P3& p) {
        return platform::IPoint{static_cast<int>(std::lround(ox + (ScreenX(p) - minX) * scale)),
                                static_cast<int>(std::lround(oy + (ScreenY(p) - minY) * scale))};
    };

    gfx::ImageCanvas canvas(width, height, style.background);
    const gfx::Pen oldPen = canvas.SelectPen({gfx::PenStyle::Solid, 1, edge});
    // Selected only to get hold of the previous brush, which is put back at the end; each face
    // selects its own.
    const gfx::Brush oldBrush = canvas.SelectBrush({});
    for (const Face& f : s.faces) {
        std::vector<platform::IPoint> points;
        for (const P3& p : f.points) points.push_back(pixel(p));
        const platform::Color fill =
            f.dark ? opening : Shade(f.inside ? inside : outside, Light(f.normal));
        canvas.SelectBrush({gfx::Brush::Kind::Solid, fill});
        // A smooth strip is outlined in its own fill colour, so neighbouring strips run together.
        canvas.SelectPen({gfx::PenStyle::Solid, 1, f.smooth ? fill : edge});
        canvas.Polygon(points);
    }
    // The lines use the pen left by the last face. That is the edge colour as long as a sketch
    // with lines does not end with a smooth face; the pillow ends with its flat end face.
    for (const auto& [a, b] : s.lines) {
        const platform::IPoint pa = pixel(a), pb = pixel(b);
        canvas.MoveTo(pa.x, pa.y);
        canvas.LineTo(pb.x, pb.y);
    }
    canvas.SelectBrush(oldBrush);
    canvas.SelectPen(oldPen);
    return canvas.ToImage().ConvertedTo(24);
}

// Looks for parts of the name, with upper and lower case distinct, and the first match wins: a
// name with both "Display" and "Tray" becomes a display. A name that matches nothing is drawn as a
// closed box.
FoldedShape CorrugatedSampleShape(std::string_view sample) {
    auto has = [&](const char* part) { return sample.find(part) != std::string_view::npos; };
    if (has("Separator") || has("BoardSupport")) return FoldedShape::Sheet;
    if (has("0914") || has("Wrap") || has("Bartube")) return FoldedShape::Sleeve;
    if (has("Display") || has("Stand")) return FoldedShape::Display;
    if (has("Pizzabox")) return FoldedShape::Octagonal;
    if (has("Bottom+Lid") || has("SpareParts")) return FoldedShape::Telescope;
    if (has("FoldingLid") || has("TuckLid") || has("0427") || has("Cakebox"))
        return FoldedShape::HingedLid;
    if (has("Tray") || has("0403") || has("Glimmark")) return FoldedShape::OpenTray;
    return FoldedShape::ClosedBox;
}

}  // namespace models::standard
