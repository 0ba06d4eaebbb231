#pragma once
// The folded box: the panels and hinges of a die layer, the panels turned about their hinges,
// and the board of each panel as a solid for the 3-D view and the model files.
//
// Frame: the flat die lies in the plane z = 0 as the drawing shows it, seen from the inside of
// the box (the side the creases fold toward): the inside face of the board is z = 0, the
// printed outside z = -thickness. A hinge turns about its crease on the inside face; a positive
// angle folds the far panel up, toward +z (to the inside). Millimetres throughout.
#include <cstdint>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "doc/DieCheck.h"

namespace doc {
class CVeltranoDoc;
}

namespace fold {

struct Vec2 {
    double x = 0, y = 0;
};
struct Vec3 {
    double x = 0, y = 0, z = 0;
};
inline double Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// How near p comes to the segment from a to b.
double DistanceToSegment(Vec2 p, Vec2 a, Vec2 b);
inline Vec3 Minus(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// A rigid motion, p' = r p + t (r a rotation, row-major).
struct Pose {
    double r[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    Vec3 t;
    Vec3 Apply(Vec3 p) const;
    Vec3 Turn(Vec3 v) const;             // the rotation alone (normals, directions)
    Pose Then(const Pose& after) const;  // this motion, then after
    Pose Inverse() const;                // the motion back
};

// A face the knives (cut-creases, perforations) enclose and the creases divide.
struct Panel {
    std::vector<Vec2> outline;             // counter-clockwise, arcs as chords
    std::vector<std::vector<Vec2>> holes;  // clockwise
    double area = 0;                       // the outline's less its holes', mm2
    Vec2 centroid;
    // A gable top's roof, gusset or fin, or a carrier's handle: it slants by nature.
    bool gable = false;
};
// A panel of an outline and its holes in either sense: turned counter-clockwise (the holes
// clockwise), its area and centroid worked out.
Panel MakePanel(std::vector<Vec2> outline, std::vector<std::vector<Vec2>> holes = {});

// A crease between two panels: panel b turns about the crease, from p to q, against panel a.
struct Hinge {
    int a = -1, b = -1;
    Vec2 p, q;
    double angle = 90;  // degrees at 100 %, -180 to 180; positive folds to the inside
    // Degrees the default angle was turned less so that the panel rests on the boards it closes
    // over (negative where it turned more); 0 where the fold gives the panel a rise instead.
    double lift = 0;
    // Millimetres the panel stands out from where the hinge puts it (away from the inside;
    // negative: in), square to its own face, once the hinge has turned its angle: a flap laid
    // over k boards of the face it closes rises k boards, a glue flap under its wall goes in by
    // one (StackPanels). The crease gives by as much: the board is crushed or stretched round
    // it. At part of its turn a hinge gives part of its rise (RiseAt); 0 for every other hinge.
    double rise = 0;
    // Whether the rise comes at the pace of a board going out over others (RiseAt), whichever
    // way it goes: two boards doubled on each other, one going in by its rise and the other out
    // (a corner flap's halves under a lining), keep their places on each other as they turn
    // (PaceDoubledPairs).
    bool paced = false;
    // Whether the rise is the panel's from the start: out along the panel it hangs from, away
    // from the crease, by the share of that panel's own turn (or of its own, the greater), and
    // the same way however far it has turned, the way its rise goes once the hinge has turned
    // its angle (a lid lifted along its wall over the rims its side flaps turn past, as a hand
    // lifts it before it closes). Turned its angle, it stands where the rise alone puts it.
    bool raised = false;
    // Millimetres the panel stands off the crease in its own plane, away from it, once the hinge
    // has turned: a wall hanging from a lid that lies over flaps whose creases stand less than a
    // board under it stands off the lid by what they lack (StackPanels). The crease gives by as
    // much; at part of its turn, that share of it. 0 for every other hinge.
    double slide = 0;
    // Every rule of it a perforation (a tear strip's edge), not a crease.
    bool perforated = false;
};

enum class NetProblem {
    None,
    NoDie,     // the layer has no knives
    DieFault,  // the die check refuses the layer: fault says why
    NoPanels,  // the knives enclose no face
};

struct Net {
    std::vector<Panel> panels;
    std::vector<Hinge> hinges;  // each hinge's angle is its default
    int base = -1;  // the largest panel (not a carrier's handle nor a low gable's roof; of
                    // panels as large, the first), left flat
    // The drawing's other pieces (the copies of a layout, a lid beside its tray): each piece a
    // set of panels joined over hinges that base's piece does not reach, its base its largest
    // panel, left where it lies; largest first. Empty for a die of one piece.
    std::vector<int> otherBases;
    // Where a piece folded whole is put over another (a lid on its tray): the motion of the
    // piece whose base is base (base or one of otherBases), applied on top of its fold.
    struct Placed {
        int base = -1;
        Pose onto;
    };
    std::vector<Placed> placed;
    double thickness = 0.5;  // the board's, mm
    NetProblem problem = NetProblem::None;
    doc::DieFault fault;  // problem == DieFault: the die check's finding
};

// The net of a document's layer: the layer's die check first (a fault is the net's problem),
// then the panels and hinges, the board's thickness, and each hinge's default angle: the
// erected box's where the document was drawn from a catalogue style and the layer is that
// style's blank, else 90.
Net BuildNet(doc::CVeltranoDoc& d, int layerCode);
// The net of a layer's rules read by the die check, every hinge at 90 (no check run).
Net BuildNet(const doc::DieShape& shape, double thickness);
// Sets the net's otherBases from its panels and hinges, base's piece the main one.
void FindPieces(Net& net);

// The part of the hinge's rise it gives turned to degrees: going in, the share of its own angle,
// 0 to 1 (none turned the other way); going out, or paced (Hinge::paced), the sine of that
// share's quarter turn, most of the way in the first part of its turn.
double RiseAt(const Hinge& h, double degrees);
// Where the panel hanging from the hinge stands, in its own flat frame, from where the crease
// puts it once the hinge has turned to degrees: out of its face by the rise it gives there
// (RiseAt, toward -z) and off the crease by the share of its slide. A raised hinge's rise
// (Hinge::raised) goes the way it goes at the hinge's angle, by the greater of its own share and
// standing, the share the panel it hangs from has turned of its own hinge's angle (1 for a base).
Vec3 OffsetAt(const Panel& panel, const Hinge& h, double degrees, double standing = 1);

// The spanning tree of hinges the poses turn: breadth first from base (each panel over the
// fewest hinges, the hinges taken in their order in the net), then from each of the net's other
// pieces' bases its piece base's walk did not reach (a forest: one tree a piece). For each panel
// the hinge it hangs from and the panel on its other side (-1 for the bases and for the panels
// no base reaches), and the panels in the order reached, base first, each piece's base before
// its panels.
struct HingeTree {
    std::vector<int> hinge, parent, order;
};
HingeTree TreeOf(const Net& net, int base);
// The share a panel's parent has turned of its own hinge's angle, for a raised hinge's rise
// (OffsetAt's standing): 1 where the parent hangs from no hinge or that hinge turns nothing.
double StandingShare(const Net& net, const HingeTree& tree, std::span<const double> angles,
                     double fraction, int panel);
// The move, in the box posed by poses, of panel p when the hinge it hangs from in tree slides it
// off its crease by a millimetre.
Vec3 SlideOf(const Net& net, const HingeTree& tree, std::span<const Pose> poses, int p);
// A plane's direction as a key: the normal n with its sign made one (its first component of note
// positive) and that normal to a twentieth in each component.
using PlaneDirection = std::tuple<long, long, long>;
std::pair<PlaneDirection, Vec3> PlaneDirectionOf(Vec3 n);
// Whether the point c lies within margin of the box round board w's outline as posed.
bool WithinBoxOf(const Net& net, std::span<const Pose> poses, std::size_t w, Vec3 c, double margin);

// Which side of the line p -> q the panel lies on: +1 left, -1 right. By its centroid; a
// centroid on the line (a panel folded round it) goes by the outline point farthest off it. A
// hinge's positive angle turns the panel on its left one way, on its right the other.
double SideOf(const Panel& panel, Vec2 p, Vec2 q);

// Whether p lies inside the ring (a panel's outline or a hole), counting the crossings of a ray.
bool InsideRing(std::span<const Vec2> ring, Vec2 p);
// The convex hull of the points, counter-clockwise, no three on a line; empty where they span
// no area. A board with holes or notches lies within its outline's.
std::vector<Vec2> HullOf(std::vector<Vec2> pts);
// Whether p lies strictly inside such a hull: log n in its points.
bool InsideHull(const std::vector<Vec2>& hull, Vec2 p);

// Every hinge's angle, in the net's order (the angles FoldPoses takes).
std::vector<double> AnglesOf(const Net& net);

// Each panel's pose with hinge i turned by angles[i] * fraction (fraction 0 flat, 1 folded),
// and risen by its rise times the share of its angle it has turned (RiseAt), base left where it
// lies. Panels are reached from base over a spanning tree of hinges; a hinge that closes a cycle
// turns nothing. Each other piece folds about its own base, where it lies; folded whole
// (fraction 1) about the net's own base, a piece the net places over another (a lid) is put
// there. A panel no base reaches stays flat.
std::vector<Pose> FoldPoses(const Net& net, std::span<const double> angles, double fraction,
                            int base);
// The folded boards' extent in poses, both faces of every board, a gable's top left out (it
// stands above the box by nature).
struct BoxExtent {
    Vec3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
};
BoxExtent ExtentLessGables(const Net& net, std::span<const Pose> poses);
// Whether the box now stands within the box it was, to a millionth of a millimetre a side.
inline bool NoLarger(const BoxExtent& now, const BoxExtent& was) {
    return now.lo.x >= was.lo.x - 1e-6 && now.lo.y >= was.lo.y - 1e-6 &&
           now.lo.z >= was.lo.z - 1e-6 && now.hi.x <= was.hi.x + 1e-6 &&
           now.hi.y <= was.hi.y + 1e-6 && now.hi.z <= was.hi.z + 1e-6;
}
// The same over a tree already walked (TreeOf(net, base)), for a search that folds one net many
// times (no piece placed over another).
std::vector<Pose> FoldPoses(const Net& net, const HingeTree& tree, std::span<const double> angles,
                            double fraction);
// Poses folded over tree, refolded where angles differ from theirs only in the hinge that panel
// hangs from: panel and every panel the tree hangs beyond it turned again, the rest kept. The
// poses FoldPoses gives for angles.
void RefoldBeyond(const Net& net, const HingeTree& tree, std::span<const double> angles,
                  double fraction, int panel, std::vector<Pose>& poses);

// How far apart a hinge's ends may lie where both its panels put them and the hinge still be
// met: where the two panels lie doubled on each other (facing, within a degree: a web folded
// flat, its halves' creases set apart by the board), two board thicknesses, since each layer
// gives by its thickness at the fold; so too a crease of a web's half that lies doubled on its
// other half, where the two creases meet at the web's corner (a web tucked flat under a lid, its
// crease to the wall); and by the hinge's rise besides (Hinge::rise); elsewhere none.
double DoubledGive(const Net& net, std::span<const Pose> poses, const Hinge& h);

// One panel's board as a closed solid in its flat frame (apply its pose to place it): the
// inside face at z = 0, the outside at z = -thickness, walls round the outline and each hole.
// Triangles as index triples into positions, by material; normals one a position.
struct PanelSolid {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<std::uint32_t> inside, outside, edge;
};
PanelSolid BuildPanelSolid(const Panel& panel, double thickness);

}  // namespace fold
