#pragma once
// The order a box folds in, as a pair of hands or a folder-gluer folds it: steps, each a set of
// hinges turning together while the others hold, found from the net, its tree, the angles and
// the folded box (the walls and the tube first, then each face's flaps from the innermost board
// to the outermost), then judged along the whole fold and mended where boards cross.
#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "fold/Fold.h"

namespace fold {

// One hinge's turn in a step: from where the steps before left it to `to` times its angle.
struct Turn {
    int hinge = -1;
    double to = 1;
};

// A piece (by a panel of it) raised off where it lies or set back: from the height the steps
// before left it at to `to` mm straight above its place.
struct Raise {
    int panel = -1;
    double to = 0;
};

// Hinges turning together, each from where it stands to its turn's share of its angle.
struct FoldStep {
    std::vector<Turn> turns;
    double share = 0;  // the step's part of the whole fold; a fold's shares sum to 1
    // A piece folded whole set on another (net.placed[placed]: a lid on its tray), -1 none: the
    // piece is lifted off where it folded, turned over above the other and set down on it.
    int placed = -1;
    // Pieces raised or set down while the step turns its hinges: a copy of a layout lifted clear
    // of its neighbours to fold in the air, then set back in its place.
    std::vector<Raise> raises = {};
    // Walls giving while a tuck passes behind them, each leaned from where the steps before left
    // it to its turn's share of its lean.
    struct LeanTurn {
        int lean = -1;  // of FoldOrder::leans
        double to = 0;
    };
    std::vector<LeanTurn> leans = {};
};

// A board that gives as a hand's board does while a tuck slides down behind a wall: the wall
// leaned out of the box about a line of its own face (its crease across from the tuck's) by
// degrees, a thumb holding it, then back onto the tuck; a dust flap pushed back along its crease
// by slide, then springing back. The line runs p to q in the flat frame of panel, at face in
// its board (0 its inner face, -thickness its outer), which turns about it as a hinge's negative
// angle turns it (to the outside, -z) and moves by slide in its own plane (mm, its flat frame);
// the panels of with go with it. A wall leaning out turns about its outer face: about its inner
// one, its outer face would swing past the line into the board beyond by the board's sine of
// the lean.
struct Lean {
    int panel = -1;
    Vec2 p, q;
    double face = 0;
    double degrees = 0;
    Vec2 slide;
    std::vector<int> with;
    // Millimetres it stands out of its face (toward -z; negative: in), a board pressed in under
    // another as a glue flap under its wall.
    double rise = 0;
};

// A pair of boards found crossing along the order: the panels, how deep (mm) and where (the
// whole fold's fraction).
struct OrderCrossing {
    int a = -1, b = -1;
    double depth = 0;
    double at = 0;
    // Found with the two boards judged alone, the whole box's judge finding them apart at that
    // pose (two boards lying face to face across a third's crease, a laminate folding as one
    // board): the search still folds clear of it, but the order found is not said to cross by
    // it (OrderVerdict::named, FoldOrderOf).
    bool alone = false;
};

struct FoldOrder {
    std::vector<FoldStep> steps;
    std::vector<Lean> leans;  // the walls the steps lean (FoldStep::leans)
    // The deepest crossing the judge still finds along the order (depth 0: none, or not judged).
    OrderCrossing deepest;
};

// Gives each step of order its share of the fold: its largest turn in degrees (at least one),
// the shares summing to one.
void ShareByTurn(const Net& net, std::span<const double> angles, FoldOrder& order);

// Every hinge's angle: angles' own, the net's where angles stops short.
std::vector<double> FullAngles(const Net& net, std::span<const double> angles);

// Where step k starts in the whole fold (k = steps: 1).
double StepStart(const FoldOrder& order, std::size_t step);

// The step the whole fold's fraction t falls in (a crossing at a step's very end is the step's;
// t = 1 is the last step's).
std::size_t StepAt(const FoldOrder& order, double t);

// The step turning hinge h its last turn, -1 where no step turns it.
int LastStepTurning(const FoldOrder& order, int h);

// Each hinge's angle at the fraction t of the whole fold (0 flat, 1 folded): the steps before
// t's done, t's own turned by its part, the rest held. A hinge no step turns turns by t (so an
// empty order folds every hinge together); at t = 1 every hinge stands at angles exactly.
std::vector<double> AnglesAlong(const FoldOrder& order, std::span<const double> angles, double t);

// Each of the order's leans at the fraction t of the whole fold: the share of its degrees the
// steps before t's left it at, t's own step leaning it by its part. 0 at t = 1 where the order
// leans each wall back.
std::vector<double> LeansAlong(const FoldOrder& order, double t);

// The motion of a leaned panel in its own flat frame (before its pose): turned about the lean's
// line by share of its degrees and moved by that share of its slide.
Pose LeanMotion(const Panel& panel, const Lean& lean, double share);
// The order without its leans: the same steps, every wall where its hinges put it.
FoldOrder Upright(FoldOrder order);

// The panels' poses at t along the order, over a tree already walked (TreeOf(net, base)); a
// piece the order raises stands as high as its raises leave it at t (each raise eased in and
// out over its step), and a piece the order sets on another (a lid on its tray) is posed along
// its way there (LidAlong) where the tree is the net's own base's; a wall the order leans
// (FoldOrder::leans) leaned by its share at t with what it carries (Lean::with; what else hangs
// from it stays where its hinges put it).
std::vector<Pose> PosesAlong(const Net& net, const HingeTree& tree, const FoldOrder& order,
                             std::span<const double> angles, double t);

// The order found from the net, its tree from base and the angles alone, before any judging:
// the hinges of a ring turn together; a panel turns after the panel it hangs from (a flap after
// its wall), but a wall goes on round the tube with the wall before it; where the folded box lays
// boards over each other, the one underneath folds first; and a flap comes after the walls. Each
// step turns its hinges from flat to their angles, its share as its largest angle.
FoldOrder FirstOrder(const Net& net, const HingeTree& tree, std::span<const double> angles);

// The boards crossing at a pose: pairs of panels and how deep, mm. Only pairs with a panel
// marked in moved need be judged (the others stand as they stood); moved empty: every pair.
using CrossingJudge = std::function<std::vector<OrderCrossing>(std::span<const Pose> poses,
                                                               std::span<const char> moved)>;

// How many samples the whole fold is judged at: every 1 %.
inline constexpr int kOrderSamples = 100;

// The crossings along the order, judged at every 1 % of the whole fold (flat and folded
// included), each sample's pairs with a panel that moved since the sample before (a pair that
// held still crosses as it crossed there).
struct OrderVerdict {
    OrderCrossing deepest;
    OrderCrossing named;  // the deepest of those the whole box's judge finds too (none alone)
    int crossing = 0;     // samples where boards cross
    double summed = 0;    // the deepest crossing of each sample, summed
    int firstStep = -1;   // the step of the first sample that crosses, -1 none
    OrderCrossing first;  // that sample's deepest crossing
};
// everyPair: summed adds each sample's every crossing pair's depth, not its deepest alone.
// between: each two neighbouring samples are judged between them again where two boards may meet
// there (fold/Between.h), the crossings found so counted as one sample more; the search does not
// judge so yet (in the order's search it costs half its time again).
OrderVerdict JudgeOrder(const Net& net, const HingeTree& tree, const FoldOrder& order,
                        std::span<const double> angles, const CrossingJudge& judge,
                        bool everyPair = false, bool between = false);

// An order read by a rule, kept as it stands (not mended) where nothing crosses along it by the
// whole box's judge (its verdict's named): order.deepest is set to that. The order's own judge
// may still find a pair of boards the box's judge clears; the box's judge is the truth of two
// boards in one place.
bool ClearByTheBox(const Net& net, const HingeTree& tree, std::span<const double> angles,
                   FoldOrder& order, const CrossingJudge& judge);

// The first order, judged and mended: where boards cross in a step, the step is split (the
// hinges that move a crossing panel apart from the rest, either first, or last of all), its
// hinges turned one by one, a crossing panel's own hinge turned on past its angle while the
// panel it hangs from closes (and back in its own step: a tuck carried in over the wall it
// tucks behind), or the step swapped with the one before or after; a change is kept where less
// crosses. Each step is judged by itself (its samples a few degrees of its largest turn apart,
// the pairs its panels move in), so a change judges only the steps it changes; at most
// `attempts` steps judged. Where it then crosses at a few of the whole fold's samples only, the
// same changes are judged at every 1 %, and last the turn on past its angle of each panel
// crossing first or deepest (a tuck leaning in while its lid closes) a hundredth or half of one
// more or less, kept while less crosses. The order's deepest says what crosses still, at every
// 1 %. byDepth: a change is kept where the steps' samples cross less deep, summed (how deep
// times how long), rather than at fewer samples.
inline constexpr int kMendAttempts = 150;
FoldOrder MendOrder(const Net& net, const HingeTree& tree, std::span<const double> angles,
                    FoldOrder order, const CrossingJudge& judge, int attempts = kMendAttempts,
                    bool byDepth = false);

// The judge of an order: the boards' crossings (fold/Judge.h) deeper than the tolerance of the
// net's board, less how deep the same two boards cross in the folded box (that is the box's
// own, not the way there). Two panels are judged only where their boxes meet and neither's
// board lies wholly on one side of the other's.
// Each crossing of two boards of one piece is asked of the whole box's judge where either board
// may lie face to face on a board the other's hinges lead to (OrderCrossing::alone); boards of
// two pieces (a layout's copies) are no laminate, and their crossings stand as found.
CrossingJudge OrderJudge(const Net& net, const HingeTree& tree, std::span<const double> angles);

// The motion of a piece set on another at part s (0 to 1) of its step: lifted straight up from
// where it folded (its base's middle, pivot) until nothing of it (reaching `reach` from the
// pivot) comes lower than the place's top, carried over the place turning as `placed.onto`
// turns it, then set straight down: at s = 1 the motion is placed.onto itself.
Pose LidAlong(const Net::Placed& placed, Vec3 pivot, double reach, double s);

// The order a net folds in at angles from base, found, judged by the boards' crossings and
// mended: what the 3-D window, the model files and veltrano-cli fold along. Where the mended
// order still crosses, the first order with each lid's walls turned on it before it closes
// (fold/LidWalls.h) is mended too, and kept where nothing then crosses; so too the first order
// with a flap's strips reaching across the face it closes turned up on it first (fold/Slotted.h).
// Where base is the net's own and the net sets pieces on others (lids on their trays), each is
// set there in a step of its own after the folding. Its deepest names only what the whole
// box's judge finds too (OrderVerdict::named).
FoldOrder FoldOrderOf(const Net& net, std::span<const double> angles, int base);

// The order FoldOrderOf finds, where nothing crosses at its samples judged once more between
// each two of them (JudgeOrder's between), its deepest what the whole box's judge finds so: a
// board passing through another between two samples is named. The search does not judge so (it
// would cost half its time again); the 3-D window, the model files and the sweep still read
// FoldOrderOf's verdict (docs/decisions.md: the cases this names are not all read yet).
FoldOrder FoldOrderShown(const Net& net, std::span<const double> angles, int base);

// Whether a change to the folded box (before to after: boards laid otherwise, a bottom closed)
// leaves an order that closed clean clean: before's order crosses, or after's closes clean too.
// The folded box is judged by its own judge first; how deep an order crosses that crosses anyway
// does not choose it (so a better search of the order, finding less along before's, does not
// keep boards in one place in the folded box). before's order is sought first, after's only
// where before's closes clean.
bool KeepsAClearOrder(const Net& before, const Net& after);

}  // namespace fold
