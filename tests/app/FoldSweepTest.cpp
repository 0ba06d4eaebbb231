// The fold measured over the catalogues: every carton style of the four (FEFCO, ECMA, custom
// corrugated and folding) folded whole at its start size and at seeded sizes about it, FEFCO on
// every board of its list, the others on a board typed in: no two boards cross at 100 % (the
// judge, FoldJudging.h), a FEFCO box within a board of the outer size its dialog shows, and a
// style that still crosses or must tear says so in its notes. The
// sanitizer build runs a seeded share (tests/testmain/Sampling.h); VELTRANO_FOLD_SWEEP=text
// keeps the styles whose name holds it and prints each case.
//
// Along the fold's order (fold/Order.h), judged at every 1 %, no two boards cross either, but for
// the styles listed as still crossing on the way; VELTRANO_FOLD_SWEEP_WAY lists those found.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "FoldJudging.h"
#include "OutlineSweep.h"
#include "doc/ModelData.h"
#include "doc/Records.h"
#include "fold/Order.h"
#include "models/standard/FefcoModels.h"
#include "tests/testmain/Sampling.h"

namespace veltrano::sweep {
namespace {

// Styles whose folded box still has boards in one place at some sizes: noted, as the 3-D window
// and veltrano-cli say it, until they fold as a hand would (README: what the fold does not do).
const std::set<std::string, std::less<>> kStillCrossing = {};

// Styles whose fold's order still passes a board through another on the way at some sizes or
// boards (judged at every 1 %, less what crosses in the folded box itself): named in the 3-D
// window, until the order's search finds their way (README: what the fold does not do).
const std::set<std::string, std::less<>> kStillCrossingOnTheWay = {
    "0207",
    "0330",
    "0418",
    "0427",
    "0427 v2",
    "0433",
    "0469",
    // Seen once a board lying on a panel past its crease by more than two boards is judged
    // whole against the panel standing on it.
    // 0471: panels 1 and 3 by 1.2 to 1.5 t at 49 to 74 %, 9 and 14 by a board at 71 %.
    "0471",
    "A55.75.01.03 v2",
    "B10.04.00.00",
    "B10.04.00.00 bottom+lid",
    "B11.02.00.00 ShirtboxStyleTray",
    // The slides, ready-glued cases and interior fittings (FEFCO 05, 07, 08, 09).
    "0715",
    "0715 v2",
    "0717",
    "0872",
    // Judged on the base's tree, the one it is posed on (its order read from the tube's root
    // folded clean only on that root's tree): 0886, panels 4 and 17 by 1.1 to 1.2 t at 96 %
    // (2 mm), 5 and 17 by 1 t at 96 % (3 mm), 4 and 8 by 0.2 to 0.3 t at 79 % (1 mm).
    "0886",
    // Reached at an advised size (the values the dialog's warning names as passing it).
    // 0416: panels 4 and 8 by 1 t at 97 %
    "0416",
    // 0752: panels 0 and 7 by 0.58 t at 99 % (7 mm)
    "0752",
    // 0761: panels 1 and 3 by 0.63 t at 69 % (4 mm), 1 and 4 by 0.67 t at 97 %, 0 and 3 by
    // 0.71 t at 75 % (5 mm at 247 x 165 x 82; the wall held in past square as its lid's pocket
    // closes)
    "0761",
    // 0772: panels 11 and 13 by 5 t at 91 %
    "0772",
    // 0773: a corner lock against the side wall as it steps in, panels 2 and 10 by 1.3 t at 14 %
    // (7 mm at 300 x 200 x 100)
    "0773",
};

// FEFCO styles whose folded box stands off the outer size the dialog shows by more than a board
// (and the millimetre the dies give the walls' creases on C, EB and BC) at some sizes: a box
// of its own shape (0350, 0351: octagons; 0403: hollow end walls; 0435, 0436: tongues above H;
// 0212 v2, 0215 v2: the lid over its dust flaps over the glue flap, half a board more than the
// die gives it), or a fold that does not yet stand as the dialog's figure (README). Reached at
// an advised size (the values the dialog's warning names as passing it): 0416's tray 1.5 boards
// over in length and height; 0446's carrier, whose outer height is its hooks' reach (H2), not H,
// 31 to 420 boards off the figure from L x W x H.
const std::set<std::string, std::less<>> kOffItsOuterSize = {
    "0200 2pcs", "0201 2pcs", "0202",    "0202 2pcs", "0203 2pcs", "0204 2pcs", "0206 2pcs", "0207",
    "0208",      "0209 2pcs", "0212 v2", "0215 v2",   "0217",      "0225",      "0226",      "0300",
    "0301",      "0303",      "0304 v1", "0304 v2",   "0307",      "0309",      "0310",      "0312",
    "0313",      "0314",      "0320",    "0321",      "0321 v2",   "0323",      "0330",      "0331",
    "0350",      "0351",      "0401",    "0402",      "0403",      "0404",      "0406",      "0409",
    "0410",      "0410 v2",   "0411",    "0412",      "0413",      "0415",      "0418",      "0420",
    "0421",      "0422",      "0423",    "0425",      "0426",      "0427",      "0427 v2",   "0429",
    "0431",      "0432",      "0433",    "0435",      "0436",      "0443",      "0444",      "0450",
    "0451",      "0452",      "0453",    "0456",      "0457",      "0458",      "0460",      "0469",
    "0470",      "0471",      "0416",    "0446",
};
// The same of the slides, ready-glued cases and interior fittings (FEFCO 05, 07, 08, 09),
// measured against the outer size from the sizes as drawn and the style's own second sizes and
// cells: a slide's sleeve or tray, a case that folds flat glued and then erects, a fitting's
// partition or wrap. Reached at an advised size (the values the dialog's warning names as
// passing it): the cup holder 0752 and the tray 0761 under two boards over, 0773 three to
// six, 0774 (its walls standing) one and a half to four; 0772 five boards over, its double end
// walls standing out from their creases.
const std::set<std::string, std::less<>> kCasesAndFittingsOffItsOuterSize = {
    "0501",    "0502",    "0503",    "0504", "0505",    "0507", "0701", "0701 bottom+lid",
    "0701 v2", "0703 v2", "0714",    "0715", "0715 v2", "0717", "0723", "0759",
    "0770",    "0771",    "0802",    "0803", "0872",    "0885", "0886", "0904",
    "0905",    "0906",    "0907",    "0908", "0909",    "0910", "0913", "0914",
    "0930",    "0931",    "0931 v2", "0940", "0946",    "0951", "0970", "0971",
    "0752",    "0761",    "0772",    "0773", "0774",
};

// The custom catalogues' samples (corrugated and folding) whose folded box still has boards in
// one place, and those whose order still passes a board through another on the way, at some of
// their sizes and boards: named alike in the 3-D window and by veltrano-cli. Both lists can only
// shrink: a listed sample the whole sweep folds clean must leave its list. Many samples are no
// box of L x W x H (inserts, displays, wraps, carriers) and fold as the angles' search finds them.
const std::set<std::string, std::less<>> kCustomStillCrossing = {};
const std::set<std::string, std::less<>> kCustomStillCrossingOnTheWay = {
    "Box+Insert_01",
    // Partitions and their cross walls squared with their floor flaps: on 2 mm a cross wall
    // brushes its flap's glue web as they square (a third of a board, NORLO_02 and _03;
    // Box+Insert_02 panels 11 and 15 by a seventh at 3 %, on 0.44 mm 14 and 18 by as much);
    // NORLO_03 on 0.49 mm at 209 x 259 x 125, its partitions shelves, by 25 boards as the tube
    // stands.
    "Box+Insert_02",
    "Dostan Frendal NORLO_02",
    "Dostan Frendal NORLO_03",
    "Elmsgard KADU_TuckLid_01",
    "Elmsgard NORLO_0403",
    "Elmsgard NORLO_Glimmark_02",
    "Inlay_01",
    "Kormat Geschenkebox_01",
    "Kormat Hamburger_01",
    // Judged on the base's tree, the one it is posed on: panels 3 and 9 by 1.2 t at 85 %.
    "Kormat Krempelbox_01",
    "Kormat Pillowbox_01",
    "Kormat Slipcase_01",
    "Kormat Stülp_01",
    // Seen once a board lying on a panel past its crease by more than two boards is judged
    // whole: panels 6 and 8 by 0.67 t at 57 %.
    "Kormat WineBottleNormalTop_01",
    "Morvelli Box+Insert_01",
    "Morvelli Box+Insert_02",
    "Morvelli Box+Insert_03",
    "Morvelli Box+Insert_04",
    "Morvelli Box+Insert_05",
    "Morvelli Display+Wieko_01",
    "NORLO_Bottom+Lid_02",
    "NORLO_SpareParts_01",
    // The same: panels 3 and 8 by 1.5 t at 86 %.
    "NORLO_SpareParts_02",
    "NORLO_SpareParts_05",
    "NORLO_TuckLid_01",
    "Tray_01",
    // A flared tray whose pleats fold in as closed rings with the walls, the halves doubled on
    // the wall's crease: half way they still pass into their neighbours by under two boards.
    "Castrel Videdov-Evevovazez_02",
};

const fold::BoardCrossing& c0(const FoldVerdict& v) {
    return v.crossings.front();
}

struct Family {
    const Catalogue& (*catalogue)();
    std::vector<std::string> prefixes;  // of the carton styles; empty: every style
    Size start;
    bool boards;  // every board of the list; else a board typed in
    // The outer size the dialog shows from the style's own second sizes, lid corrections and
    // cells as drawn (a slide's sleeve, a case's cells), not from L x W x H alone.
    bool ownSizes = false;
};

// The styles in shards, each style's sizes and boards in one, so that the shards run side by
// side and each keeps its own part of the lists.
// Draws the style at the size given, and where the die check refuses it with advice, at the
// value advised, as the designer types it: whether either was taken (rig.drawing holds it).
// With passWarnings, a warning that carries the values passing it has them typed first.
bool DrawsAt(Rig& rig, int style, const Size& size, bool passWarnings = false) {
    rig.NewDrawing();
    const Rig::Advised a = rig.DrawAsAdvised(style, size, {}, passWarnings);
    return a.first.taken || a.second.taken;
}

// The sizes the dialog shows for the style, and its board list's length, as a designer choosing
// it on a new drawing sees them: whatever the shard drew before, each style starts from the
// same dialog.
Size ShownOnANewDrawing(Rig& rig, int style, int& boards) {
    rig.NewDrawing();
    return rig.Shown(style, boards);
}

constexpr int kShards = 12;
class FoldSweep : public ::testing::TestWithParam<int> {};

TEST_P(FoldSweep, EveryStyleFoldsWithoutABoardThroughAnotherOrSaysSo) {
    const int shard = GetParam();
    const char* filter = std::getenv("VELTRANO_FOLD_SWEEP");
    const Family families[] = {
        {FefcoCatalogue, {"02", "03", "04"}, {300, 200, 150, 0, -1, 0}, true},
        {FefcoCatalogue, {"05", "07", "08", "09"}, {300, 200, 150, 0, -1, 0}, true, true},
        {EcmaCatalogue, {"A", "B", "C"}, {120, 40, 160, -1, -1, 0}, false},
        {CorrugatedCatalogue, {}, {300, 200, 150, -1, -1, 0}, false},
        {FoldingCatalogue, {}, {200, 150, 50, -1, -1, 0}, false},
    };
    int cases = 0, uncrossed = 0;
    std::vector<std::string> failures, unreached;
    std::set<std::string> crossingStyles, onTheWay, passedOnTheWay;
    // The same of the custom samples, kept apart: a sample may bear a catalogue style's name.
    std::set<std::string> customCrossing, customFolded, customOnTheWay, customPassedOnTheWay;
    for (const Family& family : families) {
        Rig rig(family.catalogue());
        const std::vector<std::string> styles = rig.Styles();
        for (std::size_t s = 0; s < styles.size(); ++s) {
            const std::string& name = styles[s];
            if (!SweepTakes(name, family.prefixes, shard, kShards)) continue;
            // The start size and one seeded about it (from two thirds to half as much again).
            std::mt19937 rng(static_cast<unsigned>(std::hash<std::string>{}(name)&0xffffffffu) ^
                             (SweepSeed() * 2654435761u));
            std::uniform_real_distribution<double> scale(0.67, 1.5), board(0.3, 0.8);
            std::vector<Size> sizes{family.start};
            Size seeded = family.start;
            seeded.L = std::round(seeded.L * scale(rng));
            seeded.W = std::round(seeded.W * scale(rng));
            seeded.H = std::round(seeded.H * scale(rng));
            if (!family.boards) seeded.thickness = std::round(board(rng) * 100) / 100;
            sizes.push_back(seeded);
            rig.NewDrawing();
            const int boards =
                family.boards ? static_cast<int>(rig.Boards(static_cast<int>(s)).size()) : 1;
            // A size the dialog refuses is drawn where a designer refused would draw it: at the
            // value the die check's refusal advises; where the dialog's own rules refuse the
            // start (H at most half L, L at least W, ...), at the sizes the dialog shows for the
            // style chosen on a new drawing, else the start's sides longest first; the seeded size
            // as the start drawn, scaled by the seeded length's factor.
            std::optional<Size> shown;
            std::optional<Size> startDrawn;
            std::set<std::size_t> reachedAt;
            for (std::size_t k = 0; k < sizes.size(); ++k)
                for (int b = 0; b < std::max(1, boards); ++b) {
                    Size size = sizes[k];
                    if (family.boards) size.board = b;
                    const std::string typed =
                        name + " at " + std::to_string(static_cast<int>(size.L)) + " x " +
                        std::to_string(static_cast<int>(size.W)) + " x " +
                        std::to_string(static_cast<int>(size.H)) + " board " + std::to_string(b);
                    if (!testsample::Takes(typed)) continue;
                    std::vector<Size> tries{size};
                    if (k == 0) {
                        int shownBoards = 1;
                        if (!shown)
                            shown = ShownOnANewDrawing(rig, static_cast<int>(s), shownBoards);
                        std::array<double, 3> sides{size.L, size.W, size.H};
                        std::sort(sides.begin(), sides.end(), std::greater<>());
                        Size own = *shown, sorted = size;
                        sorted.L = sides[0], sorted.W = sides[1], sorted.H = sides[2];
                        own.board = size.board, own.closing = size.closing;
                        own.thickness = size.thickness;
                        if (own.L > 0 && own.W > 0 && own.H > 0) tries.push_back(own);
                        tries.push_back(sorted);
                    } else if (startDrawn) {
                        const double f = size.L / family.start.L;
                        Size scaled = *startDrawn;
                        scaled.L = std::round(scaled.L * f), scaled.W = std::round(scaled.W * f);
                        scaled.H = std::floor(scaled.H * f);  // H at most half L stays so
                        scaled.board = size.board, scaled.thickness = size.thickness;
                        tries.push_back(scaled);
                    }
                    bool taken = false;
                    for (const Size& t : tries)
                        if ((taken = DrawsAt(rig, static_cast<int>(s), t))) {
                            size = t;
                            break;
                        }
                    // Where the dialog only warns at every one of those (a height over half the
                    // width, a cup no wider than its wrapper), the size typed again with the
                    // values the warning names as passing it, and folded at the sizes drawn.
                    if (!taken &&
                        (taken = DrawsAt(rig, static_cast<int>(s), tries.front(), true))) {
                        const doc::ModelParams p(*rig.drawing);
                        size = tries.front();
                        size.L = p.L, size.W = p.W, size.H = p.H;
                    }
                    if (taken && k == 0 && !startDrawn) startDrawn = size;
                    const std::string label =
                        name + " at " + std::to_string(static_cast<int>(size.L)) + " x " +
                        std::to_string(static_cast<int>(size.W)) + " x " +
                        std::to_string(static_cast<int>(size.H)) + " board " + std::to_string(b);
                    if (!taken) continue;  // not this size
                    const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
                    if (net.problem != fold::NetProblem::None) continue;
                    ++cases;
                    reachedAt.insert(k);
                    const FoldVerdict v = JudgeFoldAt(net, 1);
                    const bool custom = family.catalogue == CorrugatedCatalogue ||
                                        family.catalogue == FoldingCatalogue;
                    const auto& crossingList = custom ? kCustomStillCrossing : kStillCrossing;
                    const auto& wayList =
                        custom ? kCustomStillCrossingOnTheWay : kStillCrossingOnTheWay;
                    // Along the fold's order, at every 1 %.
                    const fold::FoldOrder order =
                        fold::FoldOrderOf(net, fold::AnglesOf(net), net.base);
                    if (order.deepest.depth > 0) {
                        (custom ? customOnTheWay : onTheWay).insert(name);
                        if (!wayList.count(name))
                            failures.push_back(
                                label + ": on the way panels " + std::to_string(order.deepest.a) +
                                " and " + std::to_string(order.deepest.b) + " cross by " +
                                std::to_string(order.deepest.depth / net.thickness) +
                                " boards at " + std::to_string(order.deepest.at * 100) + " %");
                    } else {
                        (custom ? customPassedOnTheWay : passedOnTheWay).insert(name);
                    }
                    if (family.boards) {
                        // The box against the outer size the dialog shows for it.
                        models::standard::FefcoDimensions dims;
                        dims.L = size.L, dims.W = size.W, dims.H = size.H;
                        dims.Thickness = rig.drawing->m_fThickness;
                        if (family.ownSizes) {
                            const doc::ModelParams p(*rig.drawing);
                            dims.L = p.L, dims.W = p.W,
                            dims.H = p.H;  // as the dialog's rules left them
                            dims.L2 = p.L2, dims.W2 = p.W2, dims.H2 = p.H2, dims.TFH = p.TFH;
                            dims.LidLengthCorrection = p.LidLengthCorrection;
                            dims.LidWidthCorrection = p.LidWidthCorrection;
                            dims.LidHeightCorrection = p.LidHeightCorrection;
                            dims.OT = p.OT, dims.ThicknessMinusOT = p.EffectiveThickness;
                            dims.CellsAlongL = static_cast<unsigned>(std::max(p.CellsL, 0));
                            dims.CellsAlongW = static_cast<unsigned>(std::max(p.CellsW, 0));
                        }
                        models::standard::ComputeOuterDimensions(name, dims);
                        std::array<double, 3> outer{dims.OuterL, dims.OuterW, dims.OuterH};
                        std::sort(outer.begin(), outer.end(), std::greater<>());
                        double off = 0;
                        for (int k = 0; k < 3; ++k)
                            off = std::max(off, std::abs(v.sides[static_cast<std::size_t>(k)] -
                                                         outer[static_cast<std::size_t>(k)]));
                        // Within a board, and the millimetre more the dies span the walls'
                        // creases on the thick boards.
                        const double t = net.thickness;
                        if (off > t + (t > 3 ? 1 : 0) + 1e-6 && !kOffItsOuterSize.count(name) &&
                            !kCasesAndFittingsOffItsOuterSize.count(name))
                            failures.push_back(label + ": " + std::to_string(off / t) +
                                               " boards off the outer size the dialog shows");
                        if (std::getenv("VELTRANO_FOLD_SWEEP_SIZES"))
                            std::printf(
                                "SIZE %-12s %6.2f t  %7.1f %7.1f %7.1f vs %7.1f %7.1f %7.1f\n",
                                name.c_str(), off / net.thickness, v.sides[0], v.sides[1],
                                v.sides[2], outer[0], outer[1], outer[2]);
                    }
                    if (filter && order.deepest.depth > 0)
                        std::printf(
                            "%-50s on the way panels %d and %d by %.3f t at %.0f %% (on %.2f mm)\n",
                            label.c_str(), order.deepest.a, order.deepest.b,
                            order.deepest.depth / net.thickness, order.deepest.at * 100,
                            net.thickness);
                    if (filter) {
                        // And the creases the folded box tears, the widest first.
                        const auto tear = std::find_if(
                            v.notes.begin(), v.notes.end(), [](const fold::FoldNote& n) {
                                return n.kind == fold::FoldNoteKind::Tear;
                            });
                        std::printf(
                            "%-50s %zu crossings%s %zu notes%s\n", label.c_str(),
                            v.crossings.size(),
                            v.crossings.empty()
                                ? ""
                                : (" deepest " +
                                   std::to_string(v.crossings[0].depth / net.thickness) + " t")
                                      .c_str(),
                            v.notes.size(),
                            tear == v.notes.end()
                                ? ""
                                : (" torn " + std::to_string(tear->mm) + " mm").c_str());
                    }
                    if (v.crossings.empty()) {
                        ++uncrossed;
                        if (custom) customFolded.insert(name);
                        continue;
                    }
                    (custom ? customCrossing : crossingStyles).insert(name);
                    // Whatever crosses is said, panel by panel.
                    for (const fold::BoardCrossing& c : v.crossings)
                        if (std::none_of(v.notes.begin(), v.notes.end(),
                                         [&](const fold::FoldNote& n) {
                                             return n.kind == fold::FoldNoteKind::Crossing &&
                                                    n.a == c.a && n.b == c.b;
                                         }))
                            failures.push_back(label + ": a crossing without its note");
                    if (!crossingList.count(name))
                        failures.push_back(label + ": panels " + std::to_string(c0(v).a) + " and " +
                                           std::to_string(c0(v).b) + " cross by " +
                                           std::to_string(c0(v).depth / net.thickness) + " boards");
                }
            if (reachedAt.size() < 2)
                unreached.push_back(name + " at " + std::to_string(reachedAt.size()));
        }
    }
    std::printf("%d cases folded, %d without a crossing; styles crossing: %zu (custom %zu)\n",
                cases, uncrossed, crossingStyles.size(), customCrossing.size());
    std::printf("styles crossing on the way: %zu (custom %zu)\n", onTheWay.size(),
                customOnTheWay.size());
    std::printf("styles folded at fewer than two sizes: %zu\n", unreached.size());
    if (filter || std::getenv("VELTRANO_FOLD_SWEEP_WAY")) {
        for (const std::string& name : unreached)
            std::printf("    reached %s sizes\n", name.c_str());
        for (const std::string& name : onTheWay) std::printf("    \"%s\",\n", name.c_str());
        for (const std::string& name : customOnTheWay)
            std::printf("    custom on the way \"%s\",\n", name.c_str());
        for (const std::string& name : customCrossing)
            std::printf("    custom crossing \"%s\",\n", name.c_str());
    }
    // The table can only shrink: a listed style that the whole sample folds clean is no longer
    // listed (a sampled run may not draw it at its crossing size).
    if (testsample::Whole() && !filter)
        for (const std::string& name : kStillCrossingOnTheWay)
            if (passedOnTheWay.count(name) && !onTheWay.count(name))
                failures.push_back(name + ": folds clean along its order, no longer listed");
    if (testsample::Whole() && !filter) {
        for (const std::string& name : kCustomStillCrossingOnTheWay)
            if (customPassedOnTheWay.count(name) && !customOnTheWay.count(name))
                failures.push_back(name + ": folds clean along its order, no longer listed");
        for (const std::string& name : kCustomStillCrossing)
            if (customFolded.count(name) && !customCrossing.count(name))
                failures.push_back(name + ": folds without a crossing, no longer listed");
    }
    for (const std::string& f : failures) ADD_FAILURE() << f;
}
INSTANTIATE_TEST_SUITE_P(Shard, FoldSweep, ::testing::Range(0, kShards));

// A style's sizes hang on nothing the sweep drew before it: the ECMA buffer-wall tray shows the
// same sizes after another style's carton (a tray, a tuck end, a hexagon) as on the program's
// first drawing, where the dialog opens at 0 x 0 x 0.
TEST(FoldSweepRig, AStyleShowsTheSameSizesWhateverWasDrawnBefore) {
    Rig rig(EcmaCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    const auto at = [&](const std::string& name) {
        const auto it = std::find(styles.begin(), styles.end(), name);
        EXPECT_NE(it, styles.end()) << name;
        return static_cast<int>(it - styles.begin());
    };
    const int tray = at("B21.05.00.00 GluedBufferWallTray");
    int boards = 1;
    const Size alone = ShownOnANewDrawing(rig, tray, boards);
    for (const char* before : {"B10.04.00.00", "A60.70.00.00", "C10.40.55.90"}) {
        ASSERT_TRUE(DrawsAt(rig, at(before), {120, 40, 160, -1, -1, 0.5})) << before;
        const Size after = ShownOnANewDrawing(rig, tray, boards);
        const std::array<double, 3> shown{after.L, after.W, after.H};
        EXPECT_EQ(shown, (std::array<double, 3>{alone.L, alone.W, alone.H})) << "after " << before;
    }
}

}  // namespace
}  // namespace veltrano::sweep
