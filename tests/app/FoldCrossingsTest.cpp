// The folded box a pair of hands could make: no two boards in one place at 100 %, the cases
// named when the judge first ran over the catalogues.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <numbers>
#include <span>
#include <string>

#include "FoldJudging.h"
#include "OutlineSweep.h"
#include "doc/ModelData.h"
#include "doc/Records.h"
#include "fold/Coils.h"
#include "fold/HingeLines.h"
#include "fold/Layers.h"
#include "fold/Order.h"
#include "fold/Straps.h"
#include "models/corrugated/FluteGenerator.h"
#include "models/standard/FefcoModels.h"

namespace veltrano::sweep {
namespace {

// The style at that place of the rig's list drawn at the size, its bottom layer's net and that
// net folded at its angles.
void DrawFolded(Rig& rig, int style, Size size, fold::Net& net, std::vector<fold::Pose>& poses) {
    rig.NewDrawing();
    ASSERT_TRUE(rig.Draw(style, &size).taken);
    net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
    ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
    poses = fold::FoldPoses(net, fold::AnglesOf(net), 1, net.base);
}

// The style named of the rig's list (styles, as rig.Styles() gives them), as DrawFolded.
void DrawFoldedStyle(Rig& rig, const std::vector<std::string>& styles, const char* style, Size size,
                     fold::Net& net, std::vector<fold::Pose>& poses) {
    const auto at = std::find(styles.begin(), styles.end(), style);
    ASSERT_NE(at, styles.end());
    DrawFolded(rig, static_cast<int>(at - styles.begin()), size, net, poses);
}

// A gable top's panels, the largest first (the two roofs).
std::vector<std::size_t> TopByArea(const fold::Net& net) {
    std::vector<std::size_t> top;
    for (std::size_t p = 0; p < net.panels.size(); ++p)
        if (net.panels[p].gable) top.push_back(p);
    std::sort(top.begin(), top.end(), [&](std::size_t a, std::size_t b) {
        return net.panels[a].area > net.panels[b].area;
    });
    return top;
}

// The FEFCO style drawn at each size on each of its boards: its net, handed to check.
void OnEveryBoard(const char* name, std::initializer_list<Size> sizes,
                  const std::function<void(const Size&, const fold::Net&)>& check) {
    Rig rig(FefcoCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    const auto at = std::find(styles.begin(), styles.end(), name);
    ASSERT_NE(at, styles.end());
    const int style = static_cast<int>(at - styles.begin());
    const int boards = static_cast<int>(rig.Boards(style).size());
    ASSERT_GT(boards, 0);
    for (const Size& start : sizes)
        for (int b = 0; b < boards; ++b) {
            SCOPED_TRACE(testing::Message()
                         << start.L << " x " << start.W << " x " << start.H << " board " << b);
            Size size = start;
            size.board = b;
            rig.NewDrawing();
            ASSERT_TRUE(rig.Draw(style, &size).taken);
            const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
            ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
            check(size, net);
        }
}

// No board through another folded, nor anywhere along the fold's order.
void ExpectFoldsClean(const fold::Net& net) {
    for (const fold::BoardCrossing& c : JudgeFoldAt(net, 1).crossings)
        ADD_FAILURE() << "panels " << c.a << " and " << c.b << " cross by "
                      << c.depth / net.thickness << " boards";
    const fold::FoldOrder order = fold::FoldOrderOf(net, fold::AnglesOf(net), net.base);
    EXPECT_EQ(order.deepest.depth, 0) << "panels " << order.deepest.a << " and " << order.deepest.b
                                      << " cross at " << order.deepest.at * 100 << " %";
}

// Each folded at its start size (or the size named) on its board: no crossing deeper than the
// judge's tolerance, a tenth of the board. Those that still cross (said: the rows marked) carry
// a note naming each crossing's panels, as the 3-D window and veltrano-cli show it.
TEST(FoldCrossings, TheNamedCasesFoldWithoutABoardThroughAnother) {
    struct Row {
        const Catalogue& (*catalogue)();
        const char* style;
        Size size;
        bool crosses = false;  // not yet folded without a crossing: noted instead
    } rows[] = {
        // Crash-lock bases: the two base flaps hooked under each other, not through.
        {EcmaCatalogue, "A60.01.00.00 OpenEndCrashLockBase", {120, 40, 160, -1, -1, 0}},
        {EcmaCatalogue, "A60.20.00.01 TuckToFrontCrashLockBase", {120, 40, 160, -1, -1, 0}},
        {EcmaCatalogue, "A60.20.00.01 TuckToFrontCrashLockBase", {200, 100, 50, -1, -1, 0}},
        {EcmaCatalogue, "A60.40.00.03 SideTuckCrashLockBase", {150, 60, 120, -1, -1, 0}},
        {EcmaCatalogue, "C20.20.60.01", {200, 100, 30, -1, -1, 0}},
        // A carrier's handle tabs, square at the ends of the two long dust flaps that meet in the
        // middle: back to back, outside to outside, each on its own side.
        {EcmaCatalogue, "A55.20.01.01 CarrierSnapLockBase", {120, 40, 160, -1, -1, 0}},
        {EcmaCatalogue, "A60.20.00.01 CarrierCrashLockBase", {120, 40, 160, -1, -1, 0}},
        {EcmaCatalogue, "C20.20.60.20", {200, 100, 30, -1, -1, 0}},
        // A lid's tuck a little short of the wall it slides behind, the dust flaps under the
        // lid reaching past its crease: pushed onto the wall, clear of their tips.
        {EcmaCatalogue, "A60.21.00.03", {120, 35, 194, -1, -1, 0.65}},
        // The same where the tamper strip's thumb tab is cut from the wall just where the tuck's
        // middle comes: the wall round the notch still backs the tuck.
        {EcmaCatalogue, "A20.20.01.03 v2 Pharmacy", {145, 29, 166, -1, -1, 0.3}},
        {EcmaCatalogue, "A20.20.03.01 v2 Pharmacy", {177, 44, 225, -1, -1, 0.3}},
        {EcmaCatalogue, "A20.20.03.03 v2 Pharmacy", {175, 40, 194, -1, -1, 0.33}},
        // A carrier's slanting roofs resting on the long dust flap closed across the walls'
        // tops under them, not running through its edge.
        {EcmaCatalogue, "A55.20.01.04 CarrierSnapLockBase", {120, 40, 160, -1, -1, 0}},
        {EcmaCatalogue, "A55.20.01.04 CarrierSnapLockBase", {109, 57, 173, -1, -1, 0.63}},
        {EcmaCatalogue, "A60.20.00.04 CarrierCrashLockBase", {120, 40, 160, -1, -1, 0}},
        // A full-overlap top: the outer flaps over each other and the inner ones.
        {FefcoCatalogue, "0203", {300, 200, 150, 0, -1, 0}},
        {FefcoCatalogue, "0230", {300, 200, 150, 0, -1, 0}},
        // A lid that is the base, its crease half a board above the walls' tops: the dust flaps
        // under it on their creases, clear of the glue flap's end, the box hanging half a board
        // farther from its lid.
        {FefcoCatalogue, "0212 v2", {300, 200, 150, 0, -1, 0}},
        {FefcoCatalogue, "0212 v2", {300, 200, 150, 3, -1, 0}},
        {FefcoCatalogue, "0215 v2", {364, 195, 176, 5, -1, 0}},
        // Double end walls over the upper-edge flaps' ears: the inner wall's sides carried on in
        // its plane past the strip, their flaps turned along the side walls.
        {FefcoCatalogue, "0433", {300, 200, 150, 0, -1, 0}},
        {FefcoCatalogue, "0433", {300, 200, 150, 3, -1, 0}},
        {FefcoCatalogue, "0433", {600, 544, 381, 5, -1, 0}},
        {FefcoCatalogue, "0410", {300, 200, 150, 0, -1, 0}},
        // A folder whose lid, hung from the back wall, is as deep as the wall is high (H near
        // W + a board): the lid closes over the walls' end flaps, wider than the wall, and is
        // no lining to double onto it (folded so, its flaps and front flap ran into the walls).
        {FefcoCatalogue, "0410 v2", {279, 216, 224, 4, -1, 0}},
        {FefcoCatalogue, "0410 v2", {279, 216, 224, 5, -1, 0}},
        {EcmaCatalogue, "B10.04.00.00", {133, 128, 110, -1, -1, 0}},
        // Trays' corner webs doubled flat: one half on its wall, the other back to back on it, the
        // lining folded down over both (on the wall whose lining leaves them room); on the
        // bottom, a lining's foot over the web there.
        {EcmaCatalogue, "B10.04.00.00", {120, 40, 160, -1, -1, 0}},
        {EcmaCatalogue, "B10.04.00.00 bottom+lid", {131, 33, 140, -1, -1, 0}},
        {EcmaCatalogue, "B11.02.00.00 ShirtboxStyleTray", {120, 40, 160, -1, -1, 0}},
        // Webs squared by rings closed a few hundredths of a degree off square (the shirt box's
        // right-hand walls, B10.04.00.00 on boards other than 0.5 mm): laid on their walls under
        // the linings all the same.
        {EcmaCatalogue, "B11.02.00.00 ShirtboxStyleTray", {111, 47, 182, -1, -1, 0}},
        {EcmaCatalogue, "B10.04.00.00", {83, 45, 224, -1, -1, 0.56}},
        {EcmaCatalogue, "B10.04.00.00 bottom+lid", {131, 47, 165, -1, -1, 0.49}},
        // A shirt box tray as deep as a third of its width: the least squares closed its ring of
        // corner webs with every wall, lining and web leaning (52 boards through each other);
        // closed from the webs doubled, its faces stand square.
        {EcmaCatalogue, "B11.02.00.00 ShirtboxStyleTray", {155, 58, 183, -1, -1, 0.65}},
        // A narrow shirt box on board over half a millimetre: its long walls' linings, four boards
        // shorter than the walls (they stand on the webs and the end linings' feet), are still
        // linings, doubled down inside, not left standing with the end linings across the top.
        {EcmaCatalogue, "B11.02.00.00 ShirtboxStyleTray", {144, 32, 120, -1, -1, 0.67}},
        {EcmaCatalogue, "B11.02.00.00 ShirtboxStyleTray", {143, 49, 134, -1, -1, 0.58}},
        // A crease tray higher than it is wide, standing on a long wall: at that wall's corners
        // the side wall's web half doubled on the wall, the end wall's half on it (its side
        // crease a board or SC in from the side wall's, the square between them and the bottom
        // cut out), not in the wall's own board (as it lay where the die gave it SC of room).
        {FefcoCatalogue, "0309", {425, 158, 178, 5, -1, 0}},
        {FefcoCatalogue, "0309", {425, 158, 178, 3, -1, 0}},
        // A tray as long as it is deep (L = H): its side wall as deep as the bottom is wide is no
        // lining of the bottom (it stands joined to it round the corner webs); the side walls'
        // own linings doubled down inside them, the webs on their walls under them.
        {EcmaCatalogue, "B10.04.00.00", {158, 36, 158, -1, -1, 0.5}},
        // A self-locking tray's linings doubled over the rim: at each corner the long lining's
        // end stops a board short of the end lining doubled inside the corner flap.
        {EcmaCatalogue, "B10.02.00.00 SelfLockingTray", {120, 40, 160, -1, -1, 0}},
        {EcmaCatalogue, "B10.02.00.00 SelfLockingTray", {200, 100, 50, -1, -1, 0.5}},
        {EcmaCatalogue, "B10.02.00.00 bottom+lid", {107, 33, 139, -1, -1, 0.8}},
        // Double end walls over a strip: the inner wall down the inside onto the side walls'
        // ears, its locking tab in the bottom's slot (C, BC), not lying on the top.
        {FefcoCatalogue, "0432", {300, 200, 150, 3, -1, 0}},
        {FefcoCatalogue, "0432", {300, 200, 150, 5, -1, 0}},
        // Bare linings deeper than their walls: on the walls' flaps, standing on the bottom.
        {FefcoCatalogue, "0423", {300, 200, 150, 0, -1, 0}},
        {FefcoCatalogue, "0435", {300, 200, 150, 0, -1, 0}},
        // ... and where the other double walls' strips close over its strip at the corners, those
        // lifted with it, not left in its board.
        {FefcoCatalogue, "0425", {300, 200, 150, 0, -1, 0}},
        {FefcoCatalogue, "0425", {448, 271, 219, 3, -1, 0}},
        // A lid's side flaps tucked in behind the double end walls' linings, not laid in the
        // outer walls' board.
        {FefcoCatalogue, "0426", {300, 200, 150, 0, -1, 0}},
        {FefcoCatalogue, "0427", {300, 200, 150, 0, -1, 0}},
        {FefcoCatalogue, "0429", {300, 200, 150, 2, -1, 0}},
        // An ear doubled back on itself in a double end wall beside a single one: the ear on its
        // wall, its doubled half on it, the lining on that, the wall going out by what the strip
        // leaves short, not each in the board of the next.
        {FefcoCatalogue, "0427 v2", {300, 200, 150, 0, -1, 0}},
        {FefcoCatalogue, "0427 v2", {234, 225, 104, 5, -1, 0}},
        // A lid's flap dropped into a double wall beside the walls' flaps there: on them, the
        // lining resting on it, clear of the ends of the lid's own side linings.
        {FefcoCatalogue, "0418", {300, 200, 150, 0, -1, 0}},
        // ... and on thick board the end walls' flaps at the back in the double wall (laid in
        // under its lining they ran into the lid's side walls), the lid's flap on them, the
        // lining on that, standing on the bottom.
        {FefcoCatalogue, "0418", {300, 200, 150, 2, -1, 0}},
        {FefcoCatalogue, "0418", {388, 234, 108, 1, -1, 0}},
        {FefcoCatalogue, "0469", {428, 271, 144, 1, -1, 0}},
        // A lining's tabs standing up through notches in the lid's edge, clear of the notches'
        // edges.
        {FefcoCatalogue, "0421", {356, 285, 184, 0, -1, 0}},
        // Trays with double end walls folded from their lid: the lid's side flaps, hung a board
        // outside the end walls, close over them there, not in through them into the double wall
        // (where they pushed the inner walls' tabs out past the bottom's slots), nor doubled flat
        // back onto the lid to stand the box nearer its sizes, where they lay in the tray's walls
        // and tabs.
        {CorrugatedCatalogue, "Elmsgard NORLO_TuckLid_02", {300, 200, 150, -1, -1, 0}},
        {CorrugatedCatalogue, "Elmsgard NORLO_TuckLid_02", {304, 210, 143, -1, -1, 0.68}},
        {CorrugatedCatalogue, "Elmsgard KADU_TuckLid_01", {300, 200, 150, -1, -1, 0}},
        {CorrugatedCatalogue, "Elmsgard NORLO_TuckLid_04", {300, 200, 150, -1, -1, 0}},
        // Trays whose walls flare out, a web at each corner: the walls leaning out until their
        // side creases meet, each web a pleat laid flat on its wall (folded square, the walls and
        // webs passed through each other at the corners by some 17 boards).
        {FoldingCatalogue, "Castrel Videdov-Evevovazez_01", {200, 150, 50, -1, -1, 0}},
        {FoldingCatalogue, "Castrel Videdov-Evevovazez_02", {200, 150, 50, -1, -1, 0}},
        {FoldingCatalogue, "Castrel Videdov-Evevovazez_02", {162, 188, 70, -1, -1, 0.4}},
        // A hexagon's three triangular bottom flaps (and the lid's), their tips a hair past its
        // centre: laid on each other there, not through.
        {FoldingCatalogue, "Kormat 6-Eck-Schachtel_01", {200, 150, 50, -1, -1, 0}},
        // A card holder on thin board whose thumb tabs' slots are cut 2 mm wide: the slots' strips
        // fall out of the die, not left lying flat where it drew them while the holder folds
        // round them (its side pieces then doubled flat over the top, through the band).
        {FoldingCatalogue, "Kormat BusinessCard_01", {265, 213, 48, -1, -1, 0.39}},
        // Boards square to each other at a corner, neither hinged to the other, each turned on its
        // own crease: four flaps cut from the bottom's middle and stood round the hole, their
        // boards sharing a column a board across at each corner (0.7 of a board); an insert's
        // partitions' ends in the walls' faces under the top (half a board); a wrap's end in its
        // side's face. The one board steps a board off the other's edge, its crease giving.
        {FoldingCatalogue, "Inlay_01", {200, 150, 50, -1, -1, 0}},
        // The flaps on one pair of a window's sides end a board short of its corners, so that
        // its four flaps stand square without sharing a corner's column.
        {FoldingCatalogue, "Inlay_01", {157, 165, 39, -1, -1, 0.37}},
        {CorrugatedCatalogue, "Box+Insert_02", {300, 200, 150, -1, -1, 0}},
        {CorrugatedCatalogue, "Morvelli Box+Insert_03", {300, 200, 150, -1, -1, 0}},
        {CorrugatedCatalogue, "Morvelli Box+Insert_03", {296, 220, 215, -1, -1, 0.56}},
        {CorrugatedCatalogue, "Quistal 0914 Outside Open", {256, 253, 180, -1, -1, 0.33}},
        // An inner lid hung from a side wall drawn two boards lower than the end walls and
        // their flaps it closes over: folded square it lay in their tops (the flaps, pressed off
        // them, half a board in the side wall). It rests on them, the outer lid on it.
        {CorrugatedCatalogue, "Quistal 0914 Outside Closed 2", {426, 177, 144, -1, -1, 0.61}},
        // A display's panel whose face a square board's edge runs into by 0.7 of a board: stepped
        // off by less than a board, as far as clears both that edge and the board beside it.
        {CorrugatedCatalogue, "Display_02", {412, 250, 166, -1, -1, 0.7}},
        // A hinged lid's corner web whose halves hang one from the other, the ring closing at the
        // square crease to the lid's side: the inner half back to back on the outer one, which
        // lies on the back wall's inside, not in the wall's board.
        {EcmaCatalogue, "B54.20.00.61 FourCornerHingedLid B", {160, 120, 40, -1, -1, 0.5}},
        {EcmaCatalogue, "B54.20.00.61 FourCornerHingedLid B", {231, 173, 57, -1, -1, 0.61}},
        // A tray's double walls over narrow rims: each corner's web doubled on its end wall, the
        // half square to its own wall laid back to back on the other, the lining over both.
        {FefcoCatalogue, "0323", {300, 200, 150, 2, -1, 0}},
        {FefcoCatalogue, "0323", {300, 200, 150, 5, -1, 0}},
        {FefcoCatalogue, "0323", {203, 220, 190, 3, -1, 0}},
        // The same tray on thin board: its end linings' tabs, each alone standing the box less
        // than two boards nearer its sizes, turned in together, not left pointing out through
        // their walls with the linings laid flat across the top.
        {FefcoCatalogue, "0323", {203, 220, 190, 1, -1, 0}},
        // Gussets doubled between the end flaps and the walls' flaps, the glue flap's corner
        // gusset with them, all on creases that close rings: the stacks keep such boards where
        // their hinges put them, in one board with the wall or flap they lie on; each is slid
        // square to its face out of the others, board on board, every crease still met.
        {FefcoCatalogue, "0226", {300, 200, 150, 0, -1, 0}},
        {FefcoCatalogue, "0226", {300, 200, 150, 3, -1, 0}},
        {FefcoCatalogue, "0226", {300, 200, 150, 5, -1, 0}},
        // The same box lower than its flaps are deep (W / 2 over H): a flap is the largest panel,
        // and folded from it the gussets' rings close over their halves and the stacks leave
        // the end's boards in each other. Folded from the tube's wall, each lies board on board.
        {FefcoCatalogue, "0226", {244, 244, 103, 0, -1, 0}},
        {FefcoCatalogue, "0226", {244, 244, 103, 3, -1, 0}},
        {FefcoCatalogue, "0226", {244, 244, 103, 4, -1, 0}},
        // A slotted floor on its thickest board, the W panels' flaps doubled on their walls: the
        // L panel's floor flap between them, a board in from its creases, not through them.
        {FefcoCatalogue, "0321 v2", {300, 200, 150, 5, -1, 0}},
        // Partition flaps on EB: the W walls' floor flaps lie on the long walls' (a board inside
        // their creases), not a millimetre in them, and the long partitions stand in the cross
        // partitions' slits (laid flat with their tabs stood at half height, the tabs crossed
        // the cross partitions by a board).
        {FefcoCatalogue, "0207", {300, 200, 150, 4, -1, 0}},
        // Webbed shoulders doubled under the lids: each web's wall half under the lid, the lid's
        // half back to back on it (not in its board), the lid resting on both a board higher.
        {EcmaCatalogue, "A99.99.03.03 SameSideTuckWebbedShoulders", {120, 40, 160, -1, -1, 0}},
        {EcmaCatalogue, "A99.99.03.03 SameSideTuckWebbedShoulders", {250, 80, 120, -1, -1, 0.8}},
        // Webs folded down inside end walls at least as high as they are wide (the lid's half
        // from the lid's side, the wall's half doubled down, on the glue flap on its side): the
        // lid's half's tip ends a board short of the lid's front crease, out of the front wall's
        // board, and each web is cut back from the back corner, out of the back wall's board.
        // On lower walls the webs, tucked in under the lid, are drawn full.
        {EcmaCatalogue, "A55.99.01.03 WebbedTuckSnapLockBase", {120, 40, 160, -1, -1, 0}},
        {EcmaCatalogue, "A55.99.01.03 WebbedTuckSnapLockBase", {200, 80, 100, -1, -1, 0.8}},
        {EcmaCatalogue, "A55.99.01.03 WebbedTuckSnapLockBase", {160, 60, 60, -1, -1, 0.5}},
        {EcmaCatalogue, "A55.99.01.03 WebbedTuckSnapLockBase", {300, 200, 220, -1, -1, 0.5}},
        {EcmaCatalogue, "A55.99.01.03 WebbedTuckSnapLockBase", {200, 100, 110, -1, -1, 0.3}},
        {EcmaCatalogue, "A55.99.01.03 WebbedTuckSnapLockBase", {160, 60, 45, -1, -1, 0.5}},
        {EcmaCatalogue, "A55.99.01.03 WebbedTuckSnapLockBase", {300, 200, 190, -1, -1, 0.5}},
        // The same on the crash-lock base, whose back wall rises only a board above the end
        // walls: each web cut back at the back corner is still read as a web (its creases end
        // apart by the cut) and folded down to where its ring asks, its tip and its halves out
        // of the front and the back walls' boards.
        {EcmaCatalogue, "A60.99.00.03 WebbedTuckCrashLockBase", {120, 40, 160, -1, -1, 0}},
        {EcmaCatalogue, "A60.99.00.03 WebbedTuckCrashLockBase", {174, 28, 200, -1, -1, 0}},
        {EcmaCatalogue, "A60.99.00.03 WebbedTuckCrashLockBase", {200, 80, 100, -1, -1, 0.8}},
        {EcmaCatalogue, "A60.99.00.03 WebbedTuckCrashLockBase", {300, 200, 220, -1, -1, 0.5}},
        {EcmaCatalogue, "A60.99.00.03 WebbedTuckCrashLockBase", {200, 100, 110, -1, -1, 0.3}},
        // A ready-glued tray under a hinged lid: the lid's front closes over the tray's front wall
        // with its own corner pieces doubled inside it, so it takes two boards beyond the tray's
        // front, as its end walls do (on 2 mm board the corner pieces lay in the wall's board).
        {FefcoCatalogue, "0759", {300, 200, 150, 1, -1, 0}},
        // A display end hung from the top's strip doubled under the top, down inside the end
        // wall the glue flap is glued to: laid on the glue flap, not in its board, and drawn two
        // boards short of the height so that it stands on the bottom's boards, not through them.
        {EcmaCatalogue, "A55.20.01.04 DisplayOuterSnapLockBase", {120, 40, 160, -1, -1, 0}},
        {EcmaCatalogue, "A55.20.01.04 DisplayOuterSnapLockBase", {82, 29, 235, -1, -1, 0.8}},
        {EcmaCatalogue, "A55.20.01.04 DisplayOuterSnapLockBase", {150, 60, 220, -1, -1, 0.3}},
        {EcmaCatalogue, "A60.20.00.04 DisplayOuterCrashLockBase", {120, 40, 160, -1, -1, 0}},
        {EcmaCatalogue, "A60.20.00.04 DisplayOuterCrashLockBase", {172, 54, 177, -1, -1, 0.3}},
        {EcmaCatalogue, "A60.20.00.04 DisplayOuterCrashLockBase", {150, 60, 220, -1, -1, 0.3}},
        // A tab-lock bottom's corner piece, stood up on its crease beside the end wall: on the
        // thickest board its crease started less than a board from the joint and the piece stood
        // 1.3 mm in the end wall's board. Creased a board from the joint, it stands clear.
        {FefcoCatalogue, "0701 v2", {300, 200, 150, 5, -1, 0}},
        // A lid's front across which a tear strip runs between two perforations: one face, the
        // strip torn off, not folded (folded at its perforations the front turned in on itself,
        // its last part back in through the top flaps, two boards on 2 mm).
        {FefcoCatalogue, "0886", {300, 200, 150, 1, -1, 0}},
        {FefcoCatalogue, "0886", {333, 238, 149, 5, -1, 0}},
        // Its glued tube's bottom flaps, which the search doubled onto their walls, closed
        // across the tube on the thinnest board, though the order then crosses deeper on the
        // way than with them left doubled, a board in each other in the folded box.
        {FefcoCatalogue, "0886", {333, 238, 149, 0, -1, 0}},
        // An easel's tongue, folded up square, its ears standing in the wings' slots: each ear
        // reaches a board past where its slot ended, through the wing's board.
        {CorrugatedCatalogue, "BoardSupport_01", {395, 163, 224, -1, -1, 0}},
        {CorrugatedCatalogue, "BoardSupport_01", {0, 400, 500, -1, -1, 0}},
        // A tube's lid tucked in over the front panel where the glue flap lines it: the tuck lay
        // in the glue flap's board, the lid a board too short to take it inside the flap.
        {CorrugatedCatalogue, "Morvelli Box+Insert_01", {315, 148, 182, -1, -1, 0.3}},
        // On 0.8 mm, read whole where it lies on a panel past that panel's crease, the insert's
        // panel 22 was an eighth of a board in panel 12: now clear of it.
        {CorrugatedCatalogue, "Morvelli Box+Insert_01", {315, 148, 182, -1, -1, 0.8}},
        {CorrugatedCatalogue, "Morvelli Box+Insert_01", {300, 200, 150, -1, -1, 0}},
        // Top flaps lapping each other round the top in turn, each carrying a partition of the
        // insert, the partitions' ring torn anyway (rigid across their perforations): every
        // other flap inside, the rest a board out over them (they lay in one plane, a board in
        // each other); the two half partitions end a board short of the middle, where the two
        // whole ones stand back to back (they ran a board into them). Read whole where it lies
        // under the lid past the crease of the partition hung from the lid, the inner flap
        // (panel 16) ran through the partition doubled on that one (17) by a board: the
        // partitions hung from the outer flaps hang a board down, under the inner flaps.
        {CorrugatedCatalogue, "Morvelli Box+Insert_05", {300, 200, 150, -1, -1, 0}},
        {CorrugatedCatalogue, "Morvelli Box+Insert_05", {381, 218, 124, -1, -1, 0.5}},
        {CorrugatedCatalogue, "Morvelli Box+Insert_05", {250, 200, 180, -1, -1, 0.8}},
        // The same of four top flaps each over the next two by two, their partitions joined in
        // pairs: the outer flaps' partitions (14, 19) ran through the inner flaps (15, 9).
        {CorrugatedCatalogue, "Morvelli Box+Insert_04", {300, 200, 150, -1, -1, 0}},
        {CorrugatedCatalogue, "Morvelli Box+Insert_04", {253, 261, 186, -1, -1, 0.41}},
        // A bag-fold tube's relief-circle bottom: the glue flap lines the last W panel inside, a
        // board in at the corner, and the first tab, drawn out to the glue flap's crease, closed
        // through that board (0.8 of a board). Its side starts a board in from the crease.
        // A folder's half lid with a tongue on its free edge, over the side walls' flaps that
        // reach past that edge: turned down, the tongue ran through both flaps (a board). It
        // lies flat, on the flaps, under the other half lid.
        {FoldingCatalogue, "Kormat Klappmappe_01", {200, 150, 50, -1, -1, 0}},
        {FoldingCatalogue, "Kormat Beutelschachtel_01", {200, 150, 50, -1, -1, 0}},
        {FoldingCatalogue, "Kormat Beutelschachtel_01", {198, 173, 61, -1, -1, 0.8}},
        {FoldingCatalogue, "Kormat Beutelschachtel_04", {200, 150, 50, -1, -1, 0}},
        {FoldingCatalogue, "Kormat Beutelschachtel_04", {179, 155, 41, -1, -1, 0.35}},
        // A tray's double walls, each wall's rim folded in over the top, the rims in one plane
        // round it: at each corner the side wall's rim and the end wall's lay in one board's
        // place (0.8 of a board), neither risen off the other. The one lies on the other.
        {CorrugatedCatalogue, "NORLO_Bottom+Lid_02", {300, 200, 150, -1, -1, 0}},
        // A cake box's lid halves, drawn by the flute's allowance (2 mm on E) over a thinner
        // board typed in, ran past each other over the middle, their handle flaps standing out
        // of the gable flaps' lock slot: the gable flaps went down inside the end walls, over
        // the corner flaps (a board). Each lid half now ends at the middle.
        {CorrugatedCatalogue, "Cakebox_01", {205, 265, 145, -1, -1, 0.49}},
        // The same tray on a board typed thinner than its flute's outer layers (0.39 mm on E):
        // the rim between the double walls' creases, drawn a board and twice the board less
        // its outer layers wide, came out a third of a board, the inner walls in the outer
        // ones' boards. The rim is now a board at least.
        {CorrugatedCatalogue, "NORLO_Bottom+Lid_02", {399, 182, 108, -1, -1, 0.39}},
        // A spare-parts box's double end walls on a board typed thinner than its flute's outer
        // layers (0.37 mm on E): the lining, drawn from the rim down by the end wall's height
        // less the board less its outer layers, ran past the bottom it stands on, into its
        // board (a third of a board). It is no longer than the end wall there.
        {CorrugatedCatalogue, "NORLO_SpareParts_05", {309, 161, 217, -1, -1, 0.37}},
        // A spare-parts box deeper than it is wide: the lid front's hook ears, drawn from the
        // depth, fold in along end walls shorter than they reach and were doubled flat onto the
        // lid front, each in the other's board. They reach four boards short of W.
        {CorrugatedCatalogue, "NORLO_SpareParts_02", {321, 207, 218, -1, -1, 0.38}},
        // A mailer's double side walls: the rim along their tops, folded in over the rear
        // wall's end, ran with the outer wall half a board past the rear wall's crease, into
        // that wall's board (a sixth of a board on 0.53 mm). It starts on the crease.
        {CorrugatedCatalogue, "0427 v2", {234, 225, 104, -1, -1, 0.53}},
        // The same mailers on a board typed thinner than their flute's outer layers: the board
        // less those layers, below nothing, drew the linings past the creases, into the walls'
        // boards (a fifth of a board), and the angles' search, taking the two boards a side wall
        // doubled flat takes off the box's length for a gain by a rounding hair, laid the double
        // side walls flat on the bottom (a board). That part is taken as nothing, and a gain of
        // exactly two boards as none.
        {CorrugatedCatalogue, "0427 v2", {234, 225, 104, -1, -1, 0.49}},
        {CorrugatedCatalogue, "0427", {304, 201, 138, -1, -1, 0.49}},
        {CorrugatedCatalogue, "0427", {300, 200, 150, -1, -1, 0.45}},
        // A tube's glue flap, lying a board inside the last panel, bevelled from the foot of its
        // crease: the first panel's bottom flap, closed a board in under it, ran into its corner
        // (0.6 of a board). The bevel starts two boards above the bottom crease.
        {CorrugatedCatalogue, "Dostan Frendal NORLO_02", {300, 200, 150, -1, -1, 0}},
        {CorrugatedCatalogue, "Dostan Frendal NORLO_02", {300, 200, 150, -1, -1, 1}},
        // Boards on slanting creases meeting at 30 to 80 degrees: a display's slanting side
        // strip ran a board into the front's top strip at their corner, a cube's corner flaps
        // into the faces they close against (0.6 of a board). The one steps off along its
        // normal, as it does where two boards meet square.
        {CorrugatedCatalogue, "Display_01", {300, 200, 150, -1, -1, 0}},
        {CorrugatedCatalogue, "Display_01", {288, 268, 191, -1, -1, 0}},
        {FoldingCatalogue, "Dice_01", {200, 150, 50, -1, -1, 0}},
        // A tapered gift box's glue flap, glued a board inside the last wall and reaching down
        // to the bottom's corner: on the hook bottom the wall's own hook flap, two boards up,
        // ran under the flap's foot (0.4 of a board), and slides off its crease by a board; on
        // the crash-lock bottom the flap's foot dipped into the bottom's board (a sixth) and is
        // pushed into its corner.
        {FoldingCatalogue, "Kormat Geschenkebox_01", {200, 150, 50, -1, -1, 0}},
        {FoldingCatalogue, "Kormat Geschenkebox_01", {147, 186, 44, -1, -1, 0}},
        {FoldingCatalogue, "Kormat Geschenkebox_02", {200, 150, 50, -1, -1, 0}},
        // Its locking insert row: each long panel's piece ran to the end panel's piece standing
        // W/2 in from the wall, a whole board into that piece's board (0.32 mm board). It ends a
        // board short, against that board.
        {CorrugatedCatalogue, "Dostan Frendal NORLO_02", {374, 212, 115, -1, -1, 0.32}},
        // A base wider than long: the end panels' bottom flaps reached W/2 each across a base L
        // deep, over each other in the middle, each one's insert piece doubled onto the other's
        // flap and a board into it. They reach L/2, their insert row lifted by (W - L)/2.
        {CorrugatedCatalogue, "Dostan Frendal NORLO_03", {209, 259, 125, -1, -1, 0.49}},
    };
    const Catalogue* open = nullptr;
    std::unique_ptr<Rig> rig;
    std::vector<std::string> styles;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.style << " at " << row.size.L << " x " << row.size.W
                                        << " x " << row.size.H);
        if (open != &row.catalogue()) {
            open = &row.catalogue();
            rig.reset();
            rig = std::make_unique<Rig>(*open);
            styles = rig->Styles();
        }
        const auto at = std::find(styles.begin(), styles.end(), row.style);
        ASSERT_NE(at, styles.end());
        rig->NewDrawing();
        ASSERT_TRUE(rig->Draw(static_cast<int>(at - styles.begin()), &row.size).taken);
        const fold::Net net = fold::BuildNet(*rig->drawing, doc::layer::Bottom);
        ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
        const FoldVerdict v = JudgeFoldAt(net, 1);
        if (row.crosses) {
            EXPECT_FALSE(v.crossings.empty());
            for (const fold::BoardCrossing& c : v.crossings)
                EXPECT_TRUE(
                    std::any_of(v.notes.begin(), v.notes.end(), [&](const fold::FoldNote& n) {
                        return n.kind == fold::FoldNoteKind::Crossing && n.a == c.a && n.b == c.b;
                    }));
            continue;
        }
        for (const fold::BoardCrossing& c : v.crossings)
            ADD_FAILURE() << "panels " << c.a << " and " << c.b << " cross by "
                          << c.depth / net.thickness << " boards at (" << c.at.x << ", " << c.at.y
                          << ", " << c.at.z << ")";
    }
}

// A slotted box whose bottom flaps fold in as partitions (3 by 2 cells): on every board the long
// walls' partitions stand square to the floor along the middle of the box, the box's length and
// nearly its height, in the cross partitions' slits. The search left them lying on the floor
// flaps (folded back over them, or run on flat with their tabs stood at half height): the box
// then met its sizes with one row of cells.
TEST(FoldCrossings, PartitionFlapsStandAlongTheMiddleOnEveryBoard) {
    OnEveryBoard(
        "0207", {Size{300, 200, 150, 0, -1, 0}, Size{366, 251, 209, 0, -1, 0}},
        [](const Size& size, const fold::Net& net) {
            const std::vector<fold::Pose> poses =
                fold::FoldPoses(net, fold::AnglesOf(net), 1, net.base);
            const fold::BoxExtent box = fold::ExtentLessGables(net, poses);
            const double t = net.thickness;
            // The boards standing square to the floor and to the box's width, away from its long
            // walls: the long partitions.
            fold::Vec3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
            for (std::size_t i = 0; i < net.panels.size(); ++i) {
                const fold::Vec3 n = poses[i].Turn({0, 0, 1});
                const fold::Vec3 c =
                    poses[i].Apply({net.panels[i].centroid.x, net.panels[i].centroid.y, 0});
                if (std::abs(n.y) < 0.999 || c.y - box.lo.y < 4 * t || box.hi.y - c.y < 4 * t)
                    continue;
                for (const fold::Vec2& v : net.panels[i].outline) {
                    const fold::Vec3 q = poses[i].Apply({v.x, v.y, 0});
                    lo = {std::min(lo.x, q.x), std::min(lo.y, q.y), std::min(lo.z, q.z)};
                    hi = {std::max(hi.x, q.x), std::max(hi.y, q.y), std::max(hi.z, q.z)};
                }
            }
            EXPECT_GT(hi.x - lo.x, 3 * size.L) << "the long partitions' length";
            EXPECT_GT(hi.z - lo.z, size.H) << "the long partitions' height";
            EXPECT_TRUE(JudgeFoldAt(net, 1).crossings.empty());
        });
}

// A tray whose double end walls' strips are cut through by slots: the strip's ends beyond the
// slots hang from short creases of their own (on BC shorter than two boards) and fold with the
// strip; left loose they would lie flat beside the tray, 678 mm long at 300 x 200 x 150. On
// every board the tray stands within two boards of the outer size its dialog shows.
TEST(FoldCrossings, DoubleEndWallsFoldWithTheirStripsOnEveryBoard) {
    Rig rig(FefcoCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    const auto at = std::find(styles.begin(), styles.end(), "0432");
    ASSERT_NE(at, styles.end());
    const int style = static_cast<int>(at - styles.begin());
    const int boards = static_cast<int>(rig.Boards(style).size());
    ASSERT_GT(boards, 0);
    for (int b = 0; b < boards; ++b) {
        SCOPED_TRACE(testing::Message() << "board " << b);
        Size size{300, 200, 150, b, -1, 0};
        rig.NewDrawing();
        ASSERT_TRUE(rig.Draw(style, &size).taken);
        const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
        ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
        models::standard::FefcoDimensions dims;
        dims.L = size.L, dims.W = size.W, dims.H = size.H;
        dims.Thickness = rig.drawing->m_fThickness;
        models::standard::ComputeOuterDimensions("0432", dims);
        std::array<double, 3> outer{dims.OuterL, dims.OuterW, dims.OuterH};
        std::sort(outer.begin(), outer.end(), std::greater<>());
        const FoldVerdict v = JudgeFoldAt(net, 1);
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(v.sides[k], outer[k], 2 * net.thickness) << "side " << k;
    }
}

// A gable top's fins, each standing from its roof or its gusset, left by the stacks in one
// another's board at the ridge (their creases close the top's rings): laid board on board beside
// each other, no two parallel boards of the top share space, and every crease of the top still
// meets within its give. (The glue flap's ring and the gussets' halves are not yet laid.)
TEST(FoldCrossings, GableFinsLieBoardOnBoardAtTheRidge) {
    const struct {
        const char* style;
        Size size;
    } rows[] = {
        {"A55.70.01.00", {122, 54, 212, -1, -1, 0}},
    };
    Rig rig(EcmaCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.style << " at " << row.size.L << " x " << row.size.W
                                        << " x " << row.size.H);
        const auto at = std::find(styles.begin(), styles.end(), row.style);
        ASSERT_NE(at, styles.end());
        rig.NewDrawing();
        Size size = row.size;
        ASSERT_TRUE(rig.Draw(static_cast<int>(at - styles.begin()), &size).taken);
        const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
        ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
        const std::vector<fold::Pose> poses =
            fold::FoldPoses(net, fold::AnglesOf(net), 1, net.base);
        // A fin carries nothing.
        const fold::HingeTree tree = fold::TreeOf(net, net.base);
        auto fin = [&](std::size_t p) {
            return net.panels[p].gable && std::find(tree.parent.begin(), tree.parent.end(),
                                                    static_cast<int>(p)) == tree.parent.end();
        };
        const FoldVerdict v = JudgeFoldAt(net, 1);
        for (const fold::BoardCrossing& c : v.crossings) {
            const std::size_t a = static_cast<std::size_t>(c.a), b = static_cast<std::size_t>(c.b);
            if (!fin(a) || !fin(b)) continue;
            const double along = fold::Dot(poses[a].Turn({0, 0, 1}), poses[b].Turn({0, 0, 1}));
            EXPECT_LT(std::abs(along), 0.9998)
                << "parallel panels " << c.a << " and " << c.b << " cross by "
                << c.depth / net.thickness << " boards";
        }
        for (const fold::FoldNote& note : v.notes)
            EXPECT_NE(note.kind, fold::FoldNoteKind::Tear) << "hinge " << note.hinge;
    }
}

// A gable top's glue flap carries on above its crease as a triangle that folds with the gusset
// over it, and its wall's top is a gusset of its own, so both hang on the top's rings and the
// stacks (which move only panels whose crease closes none) left the glue flap in its wall's
// board. It goes in under the wall, and the side of the gusset doubled under the roof beyond it
// slides on the roof with it: no two parallel boards below the top share space, and no crease
// opens beyond its give (moved alone, the flap or the wall opened the gusset's crease by a board).
TEST(FoldCrossings, AGableTopsGlueFlapGoesInUnderItsWallEveryCreaseShut) {
    const struct {
        const char* style;
        Size size;
        bool triangleClear = true;  // the glue flap's triangle off its gusset's middle
    } rows[] = {
        {"A01.70.00.00", {120, 40, 160, -1, -1, 0}},
        {"A01.70.00.00", {106, 28, 134, -1, -1, 0.65}},
        {"A55.70.01.00", {120, 40, 160, -1, -1, 0}},
        // A top lower than half its width: the triangle's step would open its crease to the
        // run-on, which cannot follow it by a slide on its roof; it stays 0.55 of a board in.
        {"A55.70.01.00", {250, 80, 120, -1, -1, 0.8}, false},
        {"A60.70.00.00", {120, 40, 160, -1, -1, 0}},
        {"A60.70.00.00", {165, 49, 219, -1, -1, 0.4}},
    };
    Rig rig(EcmaCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.style << " at " << row.size.L << " x " << row.size.W
                                        << " x " << row.size.H);
        const auto at = std::find(styles.begin(), styles.end(), row.style);
        ASSERT_NE(at, styles.end());
        rig.NewDrawing();
        Size size = row.size;
        ASSERT_TRUE(rig.Draw(static_cast<int>(at - styles.begin()), &size).taken);
        const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
        ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
        const std::vector<fold::Pose> poses =
            fold::FoldPoses(net, fold::AnglesOf(net), 1, net.base);
        const FoldVerdict v = JudgeFoldAt(net, 1);
        for (const fold::BoardCrossing& c : v.crossings) {
            const std::size_t a = static_cast<std::size_t>(c.a), b = static_cast<std::size_t>(c.b);
            if (net.panels[a].gable || net.panels[b].gable) continue;
            EXPECT_LT(fold::Dot(poses[a].Turn({0, 0, 1}), poses[b].Turn({0, 0, 1})), 0.9998)
                << "parallel panels " << c.a << " and " << c.b << " cross by "
                << c.depth / net.thickness << " boards";
        }
        const fold::CreaseGaps gaps = fold::CreaseGapsOf(net, poses);
        for (std::size_t h = 0; h < gaps.apart.size(); ++h)
            EXPECT_LE(gaps.apart[h], gaps.give[h] + fold::CrossingTolerance(net)) << "hinge " << h;
        // The glue flap (the smallest board under the top hinged to one of the top's) carries
        // its top triangle, which steps off the last gusset's middle it lies under: where that
        // gusset's side carries a fin, the fin's crease to the roof's fin gives as the side
        // slides on its roof, and the triangle crosses no board.
        int flap = -1, triangle = -1;
        for (const fold::Hinge& g : net.hinges)
            for (auto [under, top] : {std::pair{g.a, g.b}, {g.b, g.a}}) {
                const std::size_t u = static_cast<std::size_t>(under);
                if (under == net.base || net.panels[u].gable ||
                    !net.panels[static_cast<std::size_t>(top)].gable)
                    continue;
                if (flap < 0 ||
                    net.panels[u].area < net.panels[static_cast<std::size_t>(flap)].area)
                    flap = under, triangle = top;
            }
        ASSERT_GE(triangle, 0);
        if (!row.triangleClear) continue;
        for (const fold::BoardCrossing& c : v.crossings)
            EXPECT_TRUE(c.a != triangle && c.b != triangle)
                << "the glue flap's triangle " << triangle << " and panel "
                << (c.a == triangle ? c.b : c.a) << " cross by " << c.depth / net.thickness
                << " boards";
    }
}

// A gable top's end gussets fold in until their middles' tips reach the ridge, where the
// gusset's fin stands doubled between the roofs' fins from the sides' top edges: the tip's board
// reached up into the fin's foot by half a board, at both ends of the top. The fin stands off its
// creases up over the tip (its two halves alike, so their crease still meets), and no middle of
// a gusset crosses a fin, on thin board and thick, at tops steeper and flatter than square.
TEST(FoldCrossings, AGableTopsFinsStandClearOfTheGussetsTips) {
    const struct {
        const char* style;
        Size size;
    } rows[] = {
        {"A01.70.00.00", {120, 40, 160, -1, -1, 0}},
        {"A01.70.00.00", {106, 28, 134, -1, -1, 0.65}},
        {"A55.70.01.00", {122, 54, 212, -1, -1, 0}},
        {"A55.70.01.00", {250, 80, 120, -1, -1, 0.8}},
        {"A60.70.00.00", {165, 49, 219, -1, -1, 0.4}},
        {"A60.70.00.00", {90, 70, 120, -1, -1, 0.3}},
    };
    Rig rig(EcmaCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.style << " at " << row.size.L << " x " << row.size.W
                                        << " x " << row.size.H << " on " << row.size.thickness);
        fold::Net net;
        std::vector<fold::Pose> poses;
        ASSERT_NO_FATAL_FAILURE(DrawFoldedStyle(rig, styles, row.style, row.size, net, poses));
        const fold::HingeTree tree = fold::TreeOf(net, net.base);
        // The roofs are the two largest panels of the top; a gusset's middle hangs from its wall
        // (no panel of the top); a fin hangs from a panel of the top and carries nothing.
        const std::vector<std::size_t> top = TopByArea(net);
        ASSERT_GE(top.size(), 6u);
        auto middle = [&](std::size_t p) {
            const int up = tree.parent[p];
            return net.panels[p].gable && p != top[0] && p != top[1] && up >= 0 &&
                   !net.panels[static_cast<std::size_t>(up)].gable;
        };
        auto fin = [&](std::size_t p) {
            const int up = tree.parent[p];
            return net.panels[p].gable && up >= 0 &&
                   net.panels[static_cast<std::size_t>(up)].gable &&
                   std::find(tree.parent.begin(), tree.parent.end(), static_cast<int>(p)) ==
                       tree.parent.end();
        };
        int middles = 0;
        for (std::size_t p = 0; p < net.panels.size(); ++p) middles += middle(p) ? 1 : 0;
        EXPECT_GE(middles, 2);
        for (const fold::BoardCrossing& c : JudgeFoldAt(net, 1).crossings) {
            const std::size_t a = static_cast<std::size_t>(c.a), b = static_cast<std::size_t>(c.b);
            EXPECT_FALSE((middle(a) && fin(b)) || (middle(b) && fin(a)))
                << "the gusset's middle and the fin " << c.a << " and " << c.b << " cross by "
                << c.depth / net.thickness << " boards";
        }
    }
}

// A finned gable top's ridge: the roofs' fins stand apart by the gussets' fins between them, so
// a roof's top edge is no nearer the other's than a board, and the sides of each end gusset,
// doubled under the two roofs, no longer share a board's square where the roofs' inside faces
// met (nor the glue flap's run-on the last gusset's side beside it). Nothing crosses and no
// crease opens beyond its give, on thin board and thick, at tops steeper and flatter than square.
TEST(FoldCrossings, AGableTopsRidgeIsLaidWithTheRoofsApartByTheirFins) {
    const struct {
        const char* style;
        Size size;
    } rows[] = {
        {"A01.70.00.00", {120, 40, 160, -1, -1, 0}}, {"A01.70.00.00", {106, 28, 134, -1, -1, 0.65}},
        {"A55.70.01.00", {120, 40, 160, -1, -1, 0}}, {"A55.70.01.00", {122, 54, 212, -1, -1, 0}},
        {"A60.70.00.00", {120, 40, 160, -1, -1, 0}}, {"A60.70.00.00", {120, 40, 160, -1, -1, 0.8}},
    };
    Rig rig(EcmaCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.style << " at " << row.size.L << " x " << row.size.W
                                        << " x " << row.size.H << " on " << row.size.thickness);
        fold::Net net;
        std::vector<fold::Pose> poses;
        ASSERT_NO_FATAL_FAILURE(DrawFoldedStyle(rig, styles, row.style, row.size, net, poses));
        const FoldVerdict v = JudgeFoldAt(net, 1);
        for (const fold::BoardCrossing& c : v.crossings)
            ADD_FAILURE() << "panels " << c.a << " and " << c.b << " cross by "
                          << c.depth / net.thickness << " boards";
        for (const fold::FoldNote& note : v.notes)
            EXPECT_NE(note.kind, fold::FoldNoteKind::Tear) << "hinge " << note.hinge;
        const fold::CreaseGaps gaps = fold::CreaseGapsOf(net, poses);
        for (std::size_t h = 0; h < gaps.apart.size(); ++h)
            EXPECT_LE(gaps.apart[h], gaps.give[h] + fold::CrossingTolerance(net)) << "hinge " << h;
        // Each roof's top edge: its outline's points farthest from the crease it hangs from.
        const fold::HingeTree tree = fold::TreeOf(net, net.base);
        const std::vector<std::size_t> top = TopByArea(net);
        ASSERT_GE(top.size(), 2u);
        std::vector<fold::Vec3> edges[2];
        for (std::size_t r = 0; r < 2; ++r) {
            const fold::Panel& roof = net.panels[top[r]];
            const fold::Hinge& crease = net.hinges[static_cast<std::size_t>(tree.hinge[top[r]])];
            double far = 0;
            for (fold::Vec2 e : roof.outline)
                far = std::max(far, std::abs(fold::Across(crease, e)));
            for (fold::Vec2 e : roof.outline)
                if (std::abs(fold::Across(crease, e)) >= far - 0.01)
                    edges[r].push_back(poses[top[r]].Apply({e.x, e.y, 0}));
        }
        for (const fold::Vec3& a : edges[0])
            for (const fold::Vec3& b : edges[1])
                EXPECT_GE(std::sqrt(fold::Dot(fold::Minus(a, b), fold::Minus(a, b))),
                          net.thickness - 1e-6)
                    << "the roofs' top edges meet";
    }
}

// A tray with double walls all round (FEFCO 0456): each end wall's lining folds straight over
// its top, and between them lie the corner flaps, each doubled over its side wall's top (from
// the wall and from the side lining) and back on itself, four boards at each corner. The
// stacking left them, their creases closing rings, in the end wall's board and one another's,
// a board deep, sixteen pairs of them. Laid board on board from the end wall in, the lining
// resting on the innermost, no two boards facing the same way share space, on every board, and
// every crease still meets within its give. At 381 x 288 x 116 each end wall's corner flap runs
// along its side wall and folds back on itself toward the end wall, whose lining lies a board thick
// on the wall's inside. The flap's half started E short of the wall and was as long as the flap, so
// it reached OT into the lining's board (a quarter to a third of a board, F to EB); and on C and
// EB, thicker than the slot leaves the side linings short of the end walls, the side linings ran
// into the end linings' ends (a quarter to 0.4 of a board). Both ending at the end lining's face,
// nothing crosses there on any board, the flaps still laid under the side linings (though the die
// now leaves the stacking room to put them inside), board on board from the side wall in.
TEST(FoldCrossings, CornerFlapsLieBoardOnBoardUnderAStraightLining) {
    OnEveryBoard(
        "0456", {Size{381, 288, 116, 0, -1, 0}, Size{300, 200, 100, 0, -1, 0}},
        [](const Size& size, const fold::Net& net) {
            const std::vector<fold::Pose> poses =
                fold::FoldPoses(net, fold::AnglesOf(net), 1, net.base);
            const FoldVerdict v = JudgeFoldAt(net, 1);
            for (const fold::BoardCrossing& c : v.crossings) {
                const double along =
                    fold::Dot(poses[static_cast<std::size_t>(c.a)].Turn({0, 0, 1}),
                              poses[static_cast<std::size_t>(c.b)].Turn({0, 0, 1}));
                EXPECT_LT(std::abs(along), 0.9998)
                    << "parallel panels " << c.a << " and " << c.b << " cross by "
                    << c.depth / net.thickness << " boards";
            }
            for (const fold::FoldNote& note : v.notes)
                EXPECT_NE(note.kind, fold::FoldNoteKind::Tear) << "hinge " << note.hinge;
            if (size.L != 381) return;
            for (const fold::BoardCrossing& c : v.crossings)
                ADD_FAILURE() << "panels " << c.a << " and " << c.b << " cross by "
                              << c.depth / net.thickness << " boards";
            // The flaps between the side wall and its lining: each side lining innermost of what
            // stands against its wall.
            const fold::HingeTree tree = fold::TreeOf(net, net.base);
            int linings = 0;
            for (std::size_t p = 0; p < net.panels.size(); ++p) {
                const int h = tree.hinge[p], wall = tree.parent[p];
                if (h < 0 || wall != net.base) continue;
                for (std::size_t q = 0; q < net.panels.size(); ++q) {
                    if (tree.parent[q] != static_cast<int>(p) ||
                        std::abs(net.hinges[static_cast<std::size_t>(tree.hinge[q])].angle) < 179)
                        continue;
                    const fold::Vec3 n = poses[p].Turn({0, 0, 1});  // the wall's, into the box
                    const double lining = fold::Dot(n, poses[q].Apply({0, 0, 0}));
                    for (std::size_t b = 0; b < net.panels.size(); ++b) {
                        if (b == p || b == q || tree.hinge[b] < 0 ||
                            std::abs(fold::Dot(poses[b].Turn({0, 0, 1}), n)) < 0.9998)
                            continue;
                        const fold::Vec3 c =
                            poses[b].Apply({net.panels[b].centroid.x, net.panels[b].centroid.y, 0});
                        if (std::abs(fold::Dot(n, c) - fold::Dot(n, poses[p].Apply({0, 0, 0}))) >
                            6 * net.thickness)
                            continue;
                        EXPECT_LT(fold::Dot(n, c), lining + 1e-6)
                            << "panel " << b << " inside " << q;
                    }
                    ++linings;
                }
            }
            EXPECT_EQ(linings, 4);
        });
}

// A tray whose walls lean out, each corner closed by a flap on a long wall's slanting side
// crease: the walls lean until the crease lies in the end wall's plane, and the flap turns onto
// the end wall's inner face, a board in. Laid back flat on its long wall with the walls upright,
// each flap ran a board into the end wall beside it.
TEST(FoldCrossings, ALeaningTraysCornerFlapsLieOnItsEndWalls) {
    Rig rig(FoldingCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    const auto at = std::find(styles.begin(), styles.end(), "Bralin Tacka_01");
    ASSERT_NE(at, styles.end());
    for (const Size& size : {Size{200, 150, 50, -1, -1, 0}, Size{198, 181, 74, -1, -1, 0}}) {
        SCOPED_TRACE(testing::Message() << size.L << " x " << size.W << " x " << size.H);
        rig.NewDrawing();
        ASSERT_TRUE(rig.Draw(static_cast<int>(at - styles.begin()), &size).taken);
        const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
        ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
        ExpectFoldsClean(net);
        // The walls lean out by the sample's 30 degrees; the flaps turn short of doubling back.
        int walls = 0, flaps = 0;
        for (const fold::Hinge& h : net.hinges) {
            if (h.a == net.base || h.b == net.base) {
                ++walls;
                EXPECT_NEAR(std::abs(h.angle), 60, 0.5);
            } else {
                ++flaps;
                EXPECT_LT(std::abs(h.angle), 120);
            }
        }
        EXPECT_EQ(walls, 4);
        EXPECT_EQ(flaps, 4);
    }
}

}  // namespace
}  // namespace veltrano::sweep

namespace veltrano::sweep {

// An octagonal tube (FEFCO 0350, 0351), its last wall a board narrower than the others where it
// closes over the glue flap: on the thick boards (from 3 mm) that wall was no wall of the tube,
// and the eight walls were folded as a box of four with walls doubled flat and turned out, two
// boards through each other in the folded box and up to 13 on the way. On every board the tube
// stands round, each crease at 45 degrees, and no two boards cross, folded or along its order.
TEST(FoldCrossings, AnOctagonalTubeStandsRoundOnEveryBoard) {
    const struct {
        const char* style;
        Size size;
    } rows[] = {
        {"0350", {300, 200, 150, 0, -1, 0}},
        {"0350", {414, 204, 156, 0, -1, 0}},
        {"0351", {428, 256, 146, 0, -1, 0}},
    };
    Rig rig(FefcoCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const auto& row : rows) {
        const auto at = std::find(styles.begin(), styles.end(), row.style);
        ASSERT_NE(at, styles.end());
        const int style = static_cast<int>(at - styles.begin());
        const int boards = static_cast<int>(rig.Boards(style).size());
        ASSERT_GT(boards, 0);
        for (int b = 0; b < boards; ++b) {
            SCOPED_TRACE(testing::Message() << row.style << " at " << row.size.L << " x "
                                            << row.size.W << " x " << row.size.H << " board " << b);
            Size size = row.size;
            size.board = b;
            rig.NewDrawing();
            ASSERT_TRUE(rig.Draw(style, &size).taken);
            const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
            ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
            for (std::size_t h = 0; h < net.hinges.size(); ++h)
                EXPECT_NEAR(net.hinges[h].angle, 45, 1e-6) << "hinge " << h;
            const FoldVerdict v = JudgeFoldAt(net, 1);
            for (const fold::BoardCrossing& c : v.crossings)
                ADD_FAILURE() << "panels " << c.a << " and " << c.b << " cross by "
                              << c.depth / net.thickness << " boards";
            const fold::FoldOrder order = fold::FoldOrderOf(net, fold::AnglesOf(net), net.base);
            EXPECT_EQ(order.deepest.depth, 0)
                << "panels " << order.deepest.a << " and " << order.deepest.b << " cross at "
                << order.deepest.at * 100 << " %";
        }
    }
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// A gusseted gable top (the .75 tops): each gusset's halves, doubled under the two roofs,
// reached the ridge where the roofs meet, both in the one corner there, a board's square along
// it; cut short of the ridge by what the board needs there, they lie under the roofs clear of
// each other and of the glue flap's run-on (the roofs themselves aside), on thin board and thick,
// at a top as steep as it is wide and at flatter and steeper ones. (The glue flap's ring still lays
// the flap in its wall's board lower down: those crossings are not at the ridge.)
TEST(FoldCrossings, GussetHalvesUnderTheRoofsClearTheRidge) {
    const struct {
        const char* style;
        Size size;
    } rows[] = {
        {"A55.75.01.03", {120, 40, 160, -1, -1, 0}},
        {"A55.75.01.03", {100, 60, 200, -1, -1, 0.3}},
        {"A55.75.01.03 v2", {120, 40, 160, -1, -1, 0}},
        {"A55.75.01.03 v2", {100, 60, 200, -1, -1, 0.3}},
        {"A60.75.00.03", {120, 40, 160, -1, -1, 0}},
        {"A60.75.00.03", {100, 60, 200, -1, -1, 0.3}},
        {"A60.75.00.03 v2", {120, 40, 160, -1, -1, 0}},
        {"A60.75.00.03 v2", {100, 60, 200, -1, -1, 0.3}},
    };
    Rig rig(EcmaCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.style << " at " << row.size.L << " x " << row.size.W
                                        << " x " << row.size.H);
        const auto at = std::find(styles.begin(), styles.end(), row.style);
        ASSERT_NE(at, styles.end());
        rig.NewDrawing();
        Size size = row.size;
        ASSERT_TRUE(rig.Draw(static_cast<int>(at - styles.begin()), &size).taken);
        const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
        ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
        const std::vector<fold::Pose> poses =
            fold::FoldPoses(net, fold::AnglesOf(net), 1, net.base);
        // Where a crossing lies on a panel's die, against the top of that panel (the top is
        // the ridge's side).
        auto belowTop = [&](int panel, fold::Vec3 p) {
            const fold::Panel& face = net.panels[static_cast<std::size_t>(panel)];
            double top = -1e300;
            for (const fold::Vec2& q : face.outline) top = std::max(top, q.y);
            return top - poses[static_cast<std::size_t>(panel)].Inverse().Apply(p).y;
        };
        // The roofs, the two largest panels of the top, are not the gussets.
        const std::vector<std::size_t> top = TopByArea(net);
        ASSERT_GE(top.size(), 6u);
        auto roof = [&](int p) {
            return static_cast<std::size_t>(p) == top[0] || static_cast<std::size_t>(p) == top[1];
        };
        const FoldVerdict v = JudgeFoldAt(net, 1);
        const double t = net.thickness;
        for (const fold::BoardCrossing& c : v.crossings)
            EXPECT_FALSE(!roof(c.a) && !roof(c.b) && belowTop(c.a, c.at) < 2 * t &&
                         belowTop(c.b, c.at) < 2 * t)
                << "panels " << c.a << " and " << c.b << " cross at the ridge by " << c.depth / t
                << " boards";
    }
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// Each gusseted gable top (the .75 tops) drawn at each size, its net handed to check.
template <typename Check>
void ForEachGussetedTop(std::span<const Size> sizes, Check check) {
    const char* styles[] = {"A55.75.01.03", "A55.75.01.03 v2", "A60.75.00.03", "A60.75.00.03 v2"};
    Rig rig(EcmaCatalogue());
    const std::vector<std::string> names = rig.Styles();
    for (const char* style : styles)
        for (const Size& start : sizes) {
            SCOPED_TRACE(testing::Message() << style << " at " << start.L << " x " << start.W
                                            << " x " << start.H << " on " << start.thickness);
            const auto at = std::find(names.begin(), names.end(), style);
            ASSERT_NE(at, names.end());
            rig.NewDrawing();
            Size size = start;
            ASSERT_TRUE(rig.Draw(static_cast<int>(at - names.begin()), &size).taken);
            const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
            ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
            check(net);
        }
}

// The last gusset's half beside the glue flap lies under its roof on the glue flap's run-on, a
// board in from where its crease alone lays it; risen square to its face it went half a board
// into the gusset's middle along the crease they share (folded back 120 degrees from it at a
// top as steep as it is wide). Drawn as the board needs (its diagonal nearer the middle, the
// half a board lower), no two boards creased to each other cross, on thin board and thick, at
// steeper and flatter tops.
TEST(FoldCrossings, TheHalfBesideTheGlueFlapLiesOnTheRunOnClearOfItsMiddle) {
    const Size sizes[] = {{120, 40, 160, -1, -1, 0},
                          {100, 60, 200, -1, -1, 0.3},
                          {89, 44, 194, -1, -1, 0.5},
                          {141, 49, 150, -1, -1, 0.4}};
    ForEachGussetedTop(sizes, [](const fold::Net& net) {
        auto creased = [&](int a, int b) {
            return std::any_of(net.hinges.begin(), net.hinges.end(), [&](const fold::Hinge& h) {
                return (h.a == a && h.b == b) || (h.a == b && h.b == a);
            });
        };
        for (const fold::BoardCrossing& c : JudgeFoldAt(net, 1).crossings)
            EXPECT_FALSE(creased(c.a, c.b))
                << "panels " << c.a << " and " << c.b << " cross by " << c.depth / net.thickness;
    });
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// The last gusset's half, laid a board in under its roof on the glue flap's run-on, ends at its
// foot a board's slope above the walls' tops and hangs its board below that: under a top flatter
// than it is wide it reached into the glue flap's and the last wall's tops, and risen square to
// its face off them by an eighth of a board it went as far into the run-on it lies on (0.13 of a
// board at 90 x 58 x 180 on 0.4). Pressed up its roof in its own plane instead, off its crease
// by as little as clears the walls, it lies clear of both and short of the other half at the
// ridge: nothing crosses.
TEST(FoldCrossings, TheLastHalfsFootClearsTheWallsTopsInItsOwnPlane) {
    const Size sizes[] = {{90, 58, 180, -1, -1, 0.4},
                          {141, 49, 150, -1, -1, 0.32},
                          {87, 51, 220, -1, -1, 0.31},
                          {89, 44, 194, -1, -1, 0.35}};
    ForEachGussetedTop(sizes, [](const fold::Net& net) {
        for (const fold::BoardCrossing& c : JudgeFoldAt(net, 1).crossings)
            ADD_FAILURE() << "panels " << c.a << " and " << c.b << " cross by "
                          << c.depth / net.thickness << " boards";
    });
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// The glue flap of a gusseted gable top carries on above its crease as a triangle folding with
// the gusset over it, doubled under the gusset's middle; turned with the gusset it also slid in
// its own plane by T tan(a / 2) (1 - cos a) (a the middle's turn), which no die line takes up, and
// lay 0.29 of a board in the middle at a top as steep as it is wide. Stepped off the middle with
// the half creased to it (along the middle's normal, and in its own plane by as much as keeps the
// half's crease to its roof shut), the top folds with no two boards crossing.
TEST(FoldCrossings, TheGlueFlapsTriangleLiesOffItsGussetsMiddle) {
    const Size sizes[] = {{120, 40, 160, -1, -1, 0}};
    ForEachGussetedTop(sizes, [](const fold::Net& net) {
        for (const fold::BoardCrossing& c : JudgeFoldAt(net, 1).crossings)
            ADD_FAILURE() << "panels " << c.a << (net.panels[c.a].gable ? " (top)" : "") << " and "
                          << c.b << (net.panels[c.b].gable ? " (top)" : "") << " cross by "
                          << c.depth / net.thickness << " boards";
    });
}

// Under a top flatter than it is wide, the glue flap's board lies in its wall's and the wall goes
// out over it, the box a board wider there; the triangle's step off its gusset's middle is then
// measured against that wider box, not the one before (against which every later step stood a
// board too wide and was refused, the triangle left 0.4 of a board in the middle). Neither the
// glue flap nor its triangle crosses a board.
TEST(FoldCrossings, TheGlueFlapsTriangleLiesOffItsMiddleOnceItsWallWentOut) {
    const Size sizes[] = {{90, 58, 180, -1, -1, 0.4}, {141, 49, 150, -1, -1, 0.32}};
    ForEachGussetedTop(sizes, [](const fold::Net& net) {
        // The glue flap: of the panels below the top carrying a panel of it, the smallest; the
        // triangle hangs from it.
        const fold::HingeTree tree = fold::TreeOf(net, net.base);
        int flap = -1;
        for (std::size_t p = 0; p < net.panels.size(); ++p) {
            const int up = tree.parent[p];
            if (!net.panels[p].gable || up < 0 || net.panels[static_cast<std::size_t>(up)].gable)
                continue;
            if (flap < 0 || net.panels[static_cast<std::size_t>(up)].area <
                                net.panels[static_cast<std::size_t>(flap)].area)
                flap = up;
        }
        ASSERT_GE(flap, 0);
        for (const fold::BoardCrossing& c : JudgeFoldAt(net, 1).crossings)
            for (int p : {c.a, c.b})
                EXPECT_FALSE(p == flap || tree.parent[static_cast<std::size_t>(p)] == flap)
                    << "panels " << c.a << " and " << c.b << " cross by " << c.depth / net.thickness
                    << " boards";
    });
}

// Where the roofs meet wider than square (a top flatter than it is wide), the front roof
// reaching the ridge with its inside edge laid its outside corner T (-cos 2a) into the back
// roof's board, the back roof running on over it to its tab's or handle's crease (a quarter of
// a board at 87 x 51 x 220). Drawn short by what that corner needs, the front roof meets the
// back roof's inside face: the two roofs clear each other at flatter tops, on thin board and
// thick, and at a top as steep as it is wide (where nothing is drawn short).
TEST(FoldCrossings, TheFrontRoofMeetsTheBackRoofsInsideAtAWideRidge) {
    const Size sizes[] = {{120, 40, 160, -1, -1, 0},
                          {90, 58, 180, -1, -1, 0.4},
                          {87, 51, 220, -1, -1, 0.31},
                          {141, 49, 150, -1, -1, 0.32},
                          {100, 70, 150, -1, -1, 0.8}};
    ForEachGussetedTop(sizes, [](const fold::Net& net) {
        std::vector<std::size_t> top;
        for (std::size_t p = 0; p < net.panels.size(); ++p)
            if (net.panels[p].gable) top.push_back(p);
        ASSERT_GE(top.size(), 2u);
        std::sort(top.begin(), top.end(), [&](std::size_t a, std::size_t b) {
            return net.panels[a].area > net.panels[b].area;
        });
        auto roof = [&](int p) {
            return static_cast<std::size_t>(p) == top[0] || static_cast<std::size_t>(p) == top[1];
        };
        for (const fold::BoardCrossing& c : JudgeFoldAt(net, 1).crossings)
            EXPECT_FALSE(roof(c.a) && roof(c.b))
                << "the roofs cross by " << c.depth / net.thickness << " boards";
    });
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// A ready-glued case whose cells' partitions each hang between a wall and the strip they stand
// from (FEFCO 0717): folded at a plain case's angles its creases parted by 425 to 865 mm. Each
// end partition doubles onto its wall and turns square off its strip; the case stands erected,
// every crease met, as wide as its end walls. On B and BC the die's numbering puts the case's
// other side first: closed as seen from there the rings stayed torn by 600 mm.
TEST(FoldCrossings, AReadyGluedCasesPartitionsCloseItsCreases) {
    Rig rig(FefcoCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    const auto at = std::find(styles.begin(), styles.end(), "0717");
    ASSERT_NE(at, styles.end());
    const Size sizes[] = {
        {300, 200, 150, 0, -1, 0},
        {300, 200, 150, 3, -1, 0},
        {297, 285, 113, 5, -1, 0},
        // B and BC.
        {300, 200, 150, 2, -1, 0},
        {300, 200, 150, 5, -1, 0},
        {297, 285, 113, 2, -1, 0},
    };
    for (const Size& size : sizes) {
        SCOPED_TRACE(testing::Message()
                     << size.L << " x " << size.W << " x " << size.H << " board " << size.board);
        rig.NewDrawing();
        Size drawn = size;
        ASSERT_TRUE(rig.Draw(static_cast<int>(at - styles.begin()), &drawn).taken);
        const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
        ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
        const FoldVerdict v = JudgeFoldAt(net, 1);
        for (const fold::FoldNote& note : v.notes)
            EXPECT_NE(note.kind, fold::FoldNoteKind::Tear)
                << "panels " << note.a << " and " << note.b << " torn by " << note.mm << " mm";
        // As wide as its end walls (not spread open to close the rings another way).
        EXPECT_NEAR(v.sides[1], rig.drawing->m_dWidth, 4 * net.thickness);
    }
}

// The glue flap of that case (FEFCO 0717) carries one half of the handle, hung from it across the
// case's middle on a ring of creases, so the stacks left it in the board of the wall it is glued
// to, a board deep on every board. A hand glues it on the wall's inside, the end partition
// doubled onto that wall lying on it and the wall's bottom flap on that: nothing noted on any
// board, no board through another and every crease met.
TEST(FoldCrossings, AReadyGluedCasesGlueFlapLiesInUnderItsWall) {
    OnEveryBoard("0717", {{300, 200, 150, 0, -1, 0}, {297, 285, 113, 0, -1, 0}},
                 [](const Size&, const fold::Net& net) {
                     for (const fold::FoldNote& note : JudgeFoldAt(net, 1).notes)
                         ADD_FAILURE()
                             << "panels " << note.a << " and " << note.b << " noted ("
                             << static_cast<int>(note.kind) << ") by " << note.mm << " mm";
                 });
}

}  // namespace veltrano::sweep
namespace veltrano::sweep {

// A lid on the last wall closing over the dust flap of the first wall beside the glue flap (FEFCO
// 0210 v2): the glue flap reached the body's edge at its crease, the dust flap beside it closed
// across its end, and the walls stood off the lid by what that flap lacked, the box two boards
// over the outer size its dialog shows. Ending a board lower, the glue flap leaves the flap room:
// on every board the box stands within a board of that size (and the millimetre more the thick
// boards' creases take), no board through another.
TEST(FoldCrossings, AGlueFlapEndsClearOfTheDustFlapBesideIt) {
    Rig rig(FefcoCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    const auto at = std::find(styles.begin(), styles.end(), "0210 v2");
    ASSERT_NE(at, styles.end());
    const int style = static_cast<int>(at - styles.begin());
    const int boards = static_cast<int>(rig.Boards(style).size());
    ASSERT_GT(boards, 0);
    for (const Size start : {Size{300, 200, 150, 0, -1, 0}, Size{258, 187, 222, 0, -1, 0}})
        for (int b = 0; b < boards; ++b) {
            SCOPED_TRACE(testing::Message()
                         << start.L << " x " << start.W << " x " << start.H << " board " << b);
            Size size = start;
            size.board = b;
            rig.NewDrawing();
            ASSERT_TRUE(rig.Draw(style, &size).taken);
            const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
            ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
            models::standard::FefcoDimensions dims;
            dims.L = size.L, dims.W = size.W, dims.H = size.H;
            dims.Thickness = rig.drawing->m_fThickness;
            models::standard::ComputeOuterDimensions("0210 v2", dims);
            std::array<double, 3> outer{dims.OuterL, dims.OuterW, dims.OuterH};
            std::sort(outer.begin(), outer.end(), std::greater<>());
            const FoldVerdict v = JudgeFoldAt(net, 1);
            EXPECT_TRUE(v.crossings.empty());
            const double t = net.thickness, room = t + (t > 3 ? 1 : 0) + 1e-6;
            for (std::size_t k = 0; k < 3; ++k)
                EXPECT_NEAR(v.sides[k], outer[k], room) << "side " << k;
        }
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// A triangular tube under its triangle lid whose third wall is two panels a crease apart (the
// box folds flat on it): read as a box of four walls it folded as a rectangle 200 x 100 with its
// tucks through the dust flaps. It stands as its triangle, the wall's middle crease flat, the
// tube's other creases at 120 degrees, and no two boards cross, folded or along its order. Where
// a wall is larger than the triangle (the base then), it folds as before, nothing crossing.
TEST(FoldCrossings, ATriangleWithAWallCreasedDownItsMiddleStandsAsItsTriangle) {
    Rig rig(FoldingCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    const auto at = std::find(styles.begin(), styles.end(), "Kormat 3-Eck-Schachtel_01");
    ASSERT_NE(at, styles.end());
    const struct {
        Size size;
        bool triangle;
    } rows[] = {
        {{200, 150, 50, -1, -1, 0}, true},
        {{157, 103, 51, -1, -1, 0.6}, true},
        {{145, 211, 66, -1, -1, 0}, false},
    };
    for (const auto& row : rows) {
        const Size& size = row.size;
        SCOPED_TRACE(testing::Message() << size.L << " x " << size.W << " x " << size.H);
        rig.NewDrawing();
        ASSERT_TRUE(rig.Draw(static_cast<int>(at - styles.begin()), &size).taken);
        const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
        ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
        const FoldVerdict v = JudgeFoldAt(net, 1);
        for (const fold::BoardCrossing& c : v.crossings)
            ADD_FAILURE() << "panels " << c.a << " and " << c.b << " cross by "
                          << c.depth / net.thickness << " boards";
        if (!row.triangle) continue;
        int flat = 0, turned = 0;
        for (const fold::Hinge& h : net.hinges) {
            flat += h.angle == 0;
            turned += std::abs(std::abs(h.angle) - 120) < 1e-6;
        }
        EXPECT_EQ(flat, 1);
        EXPECT_EQ(turned, 3);  // two corners and the glue flap
        // A side, the triangle's height and the depth, each within a few boards.
        const double side = v.sides[0];
        EXPECT_NEAR(v.sides[1], side * std::sqrt(3.0) / 2, 4 * net.thickness + 1);
        EXPECT_LT(v.sides[2], side / 2);
        const fold::FoldOrder order = fold::FoldOrderOf(net, fold::AnglesOf(net), net.base);
        EXPECT_EQ(order.deepest.depth, 0)
            << "panels " << order.deepest.a << " and " << order.deepest.b << " cross at "
            << order.deepest.at * 100 << " %";
    }
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// A folder whose lid carries a double front wall, folded back on itself over a narrow strip
// (FEFCO 0469): the tray's front flap, reaching from the bottom up to the lid, passes the strip,
// so it cannot lie between the wall's two layers. The inner layer was laid inside it (into the
// end walls, a board) or the flap between the layers (its ears through the strip, a board): on
// B, EB and BC the box crossed by one to three millimetres. The inner layer lies on the flap's
// outside: on every board and at two sizes no board passes through another.
TEST(FoldCrossings, ALidsFrontWallFoldedBackLiesOutsideTheFrontFlap) {
    Rig rig(FefcoCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    const auto at = std::find(styles.begin(), styles.end(), "0469");
    ASSERT_NE(at, styles.end());
    const int style = static_cast<int>(at - styles.begin());
    const int boards = static_cast<int>(rig.Boards(style).size());
    ASSERT_GT(boards, 0);
    for (const Size start : {Size{300, 200, 150, 0, -1, 0}, Size{428, 271, 144, 0, -1, 0}})
        for (int b = 0; b < boards; ++b) {
            SCOPED_TRACE(testing::Message()
                         << start.L << " x " << start.W << " x " << start.H << " board " << b);
            Size size = start;
            size.board = b;
            rig.NewDrawing();
            ASSERT_TRUE(rig.Draw(style, &size).taken);
            const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
            ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
            const FoldVerdict v = JudgeFoldAt(net, 1);
            EXPECT_TRUE(v.crossings.empty())
                << v.crossings.size() << " crossings, the deepest " << v.crossings.front().depth
                << " mm between panels " << v.crossings.front().a << " and "
                << v.crossings.front().b;
        }
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// A case whose length panels' extensions meet in its middle as one divider, each half carrying
// its end flap (FEFCO 0715): the two halves stood where their creases put them, facing opposite
// ways in one board's place, and the stacking, which lays boards facing the same way on each
// other, left them there. Back to back, each goes in by half a board, its end flap sliding with
// it in its own plane: no two parallel boards of the case cross on any board.
TEST(FoldCrossings, ADividersHalvesMeetingInTheMiddleStandBackToBack) {
    Rig rig(FefcoCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const char* name : {"0715", "0715 v2"}) {
        const auto at = std::find(styles.begin(), styles.end(), name);
        ASSERT_NE(at, styles.end());
        const int style = static_cast<int>(at - styles.begin());
        for (int b : {1, 2, 5}) {
            SCOPED_TRACE(testing::Message() << name << " board " << b);
            fold::Net net;
            std::vector<fold::Pose> poses;
            ASSERT_NO_FATAL_FAILURE(DrawFolded(rig, style, {300, 200, 150, b, -1, 0}, net, poses));
            for (const fold::BoardCrossing& c : JudgeFoldAt(net, 1).crossings) {
                const fold::Vec3 na = poses[static_cast<std::size_t>(c.a)].Turn({0, 0, 1});
                const fold::Vec3 nb = poses[static_cast<std::size_t>(c.b)].Turn({0, 0, 1});
                EXPECT_LT(std::abs(fold::Dot(na, nb)), 0.5)
                    << "panels " << c.a << " and " << c.b << " in one plane, "
                    << c.depth / net.thickness << " boards in each other";
            }
        }
    }
}

// The same case's cross partitions stand on the width panels' bottom flaps, which lie a board
// over the length panels' flaps (under them where L is near W, 261 x 230), and the divider's
// glue tabs pass through their slots: slots and tabs cut alike from their creases, each tab's
// lower (or upper) edge stood a board into its slot's end, and the divider's edge beside the
// tab ran half a board into the cross partition's board. With the slots a board longer at each
// end and the divider's edge a board past the partition's crease, nothing crosses on any board.
// Pressed off the partition's top flap, the divider stopped half a board into the tab hung from
// that flap's edge (7 mm at 281 x 168 x 141, v2 at 261 x 230 x 106): it goes on through, onto
// the tab's far face.
TEST(FoldCrossings, ADividersTabsStandInTheCrossPartitionsSlots) {
    for (const char* name : {"0715", "0715 v2"}) {
        SCOPED_TRACE(name);
        OnEveryBoard(
            name,
            {{300, 200, 150, 0, -1, 0},
             {220, 150, 110, 0, -1, 0},
             {420, 280, 210, 0, -1, 0},
             {261, 230, 106, 0, -1, 0},
             {281, 168, 141, 0, -1, 0}},
            [&](const Size&, const fold::Net& net) {
                const FoldVerdict v = JudgeFoldAt(net, 1);
                const std::vector<fold::Pose> poses =
                    fold::FoldPoses(net, fold::AnglesOf(net), 1, net.base);
                for (const fold::BoardCrossing& c : v.crossings) {
                    const auto at = [&](int k) {
                        const fold::Vec2 m = net.panels[static_cast<std::size_t>(k)].centroid;
                        const fold::Vec3 w =
                            poses[static_cast<std::size_t>(k)].Apply({m.x, m.y, 0});
                        return testing::Message() << k << " (" << m.x << ", " << m.y << " -> "
                                                  << w.x << ", " << w.y << ", " << w.z << ")";
                    };
                    ADD_FAILURE() << "panels " << at(c.a) << " and " << at(c.b) << ", "
                                  << c.depth / net.thickness << " boards at " << c.at.x << ", "
                                  << c.at.y << ", " << c.at.z << " (t " << net.thickness << ")";
                }
            });
    }
}

// A wrap whose two rolls roll up beside its middle panel (FEFCO 0946): searched toward L x W x H,
// W the middle panel's alone, the rolls turned in over the panel to stand within it, 49 boards
// through each other on 0.3 mm. Searched toward the wrap as drawn, as wide as the panel and both
// rolls, they stand beside it: nothing crosses, folded or along the order.
TEST(FoldCrossings, AWrapsRollsStandBesideItsMiddlePanel) {
    Rig rig(FefcoCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    const auto at = std::find(styles.begin(), styles.end(), "0946");
    ASSERT_NE(at, styles.end());
    const int style = static_cast<int>(at - styles.begin());
    for (const Size& size : {Size{300, 200, 150, 0, -1, 0}, Size{312, 174, 119, 3, -1, 0},
                             Size{300, 200, 150, 5, -1, 0}}) {
        SCOPED_TRACE(testing::Message() << size.L << " x " << size.W << " board " << size.board);
        fold::Net net;
        std::vector<fold::Pose> poses;
        ASSERT_NO_FATAL_FAILURE(DrawFolded(rig, style, size, net, poses));
        const FoldVerdict v = JudgeFoldAt(net, 1);
        EXPECT_TRUE(v.crossings.empty()) << v.crossings.size() << " crossings";
        EXPECT_EQ(fold::FoldOrderOf(net, fold::AnglesOf(net), net.base).deepest.depth, 0);
    }
}

// A wrap whose rolls roll up outward beside its middle panel (FEFCO 0947: up H, over W2, down H,
// back W2 on the table, then H and W2 again lining the roll's inner wall and top): the search
// turned them in over the middle, their tops meeting in one board above it, or stood their last
// panels out sideways to meet the width, a board in the first wall. Each chain of panels off the
// base rolled up beside it, nothing crosses on any board at the start size and the seeded one.
TEST(FoldCrossings, AWrapsRollsRollUpOutwardBesideItsMiddlePanel) {
    OnEveryBoard("0947", {{300, 200, 150, 0, -1, 0}, {288, 238, 105, 0, -1, 0}},
                 [](const Size&, const fold::Net& net) {
                     const FoldVerdict v = JudgeFoldAt(net, 1);
                     EXPECT_TRUE(v.crossings.empty())
                         << v.crossings.size() << " crossings, the deepest "
                         << v.crossings.front().depth / net.thickness << " boards, panels "
                         << v.crossings.front().a << " and " << v.crossings.front().b;
                 });
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// A carrier's handle panels narrow from the long walls' tops to the handle: sloped up, they
// meet over the middle at a ridge the quarter of W above the walls, the handles upright above
// it, and the arched gables on the end walls lean in onto the ridge's ends, the handles through
// their slots. Laid flat across the top, the roofs lay over the gables through a board. Folded,
// nothing crosses, and nothing stands out past the walls.
TEST(FoldCrossings, ACarriersRoofsRiseToTheRidgeTheGablesLeaningIn) {
    Rig rig(FoldingCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    const struct {
        const char* style;
        Size size;
    } rows[] = {
        {"Carrier_01", {200, 150, 50, -1, -1, 0}},
        {"Carrier_01", {197, 129, 72, -1, -1, 0.6}},
        {"Carrier_02", {200, 150, 50, -1, -1, 0}},
        {"Carrier_02", {160, 100, 80, -1, -1, 0.4}},
    };
    for (const auto& row : rows) {
        const Size& size = row.size;
        SCOPED_TRACE(testing::Message()
                     << row.style << " at " << size.L << " x " << size.W << " x " << size.H);
        const auto at = std::find(styles.begin(), styles.end(), row.style);
        ASSERT_NE(at, styles.end());
        rig.NewDrawing();
        ASSERT_TRUE(rig.Draw(static_cast<int>(at - styles.begin()), &size).taken);
        const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
        ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
        const FoldVerdict v = JudgeFoldAt(net, 1);
        for (const fold::BoardCrossing& c : v.crossings)
            ADD_FAILURE() << "panels " << c.a << " and " << c.b << " cross by "
                          << c.depth / net.thickness << " boards";
        // The box's footprint and height from its walls and bottom (the panels not slanting).
        const std::vector<fold::Pose> poses =
            fold::FoldPoses(net, fold::AnglesOf(net), 1, net.base);
        fold::Vec3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
        auto points = [&](std::size_t i, auto&& each) {
            for (const fold::Vec2& p : net.panels[i].outline)
                for (double z : {0.0, -net.thickness}) each(poses[i].Apply({p.x, p.y, z}));
        };
        int slanting = 0;
        for (std::size_t i = 0; i < net.panels.size(); ++i) {
            if (net.panels[i].gable) {
                ++slanting;
                continue;
            }
            points(i, [&](fold::Vec3 q) {
                lo = {std::min(lo.x, q.x), std::min(lo.y, q.y), std::min(lo.z, q.z)};
                hi = {std::max(hi.x, q.x), std::max(hi.y, q.y), std::max(hi.z, q.z)};
            });
        }
        // The two roofs, their handles and finger flaps, and the two gables: past the walls'
        // tops alone (whichever way the box lies), and by more than the ridge's height.
        EXPECT_EQ(slanting, 8);
        std::array<double, 3> past{0, 0, 0};
        for (std::size_t i = 0; i < net.panels.size(); ++i)
            if (net.panels[i].gable)
                points(i, [&](fold::Vec3 q) {
                    past[0] = std::max({past[0], q.x - hi.x, lo.x - q.x});
                    past[1] = std::max({past[1], q.y - hi.y, lo.y - q.y});
                    past[2] = std::max({past[2], q.z - hi.z, lo.z - q.z});
                });
        std::sort(past.begin(), past.end());
        EXPECT_GT(past[2], size.W / 4) << "the handles stand no higher than the walls' tops";
        EXPECT_LE(past[1], 2 * net.thickness + 0.5) << "the top stands out past the walls";
    }
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// A tray with a lowered double front wall and end walls sloping up to the back (FEFCO 0803): the
// front wall's top strip ran across the full width of its outer leaf, so folded over it lay a
// board into the top of each end wall's two leaves at the front corners. Cut back at its ends to
// the width between the end walls' inner leaves, it lies on the front wall alone: no board lying
// flat but the base (the strip is the only other) crosses another, on any board.
TEST(FoldCrossings, AFrontWallsTopStripStopsAtTheEndWallsInnerLeaves) {
    OnEveryBoard(
        "0803", {{300, 200, 150, 0, -1, 0}, {208, 294, 219, 0, -1, 0}, {420, 180, 90, 0, -1, 0}},
        [&](const Size&, const fold::Net& net) {
            const std::vector<fold::Pose> poses =
                fold::FoldPoses(net, fold::AnglesOf(net), 1, net.base);
            const auto flat = [&](int k) {
                return k != net.base &&
                       std::abs(poses[static_cast<std::size_t>(k)].Turn({0, 0, 1}).z) > 0.99;
            };
            for (const fold::BoardCrossing& c : JudgeFoldAt(net, 1).crossings)
                EXPECT_FALSE(flat(c.a) || flat(c.b))
                    << "panels " << c.a << " and " << c.b << ", " << c.depth / net.thickness
                    << " boards at " << c.at.x << ", " << c.at.y << ", " << c.at.z;
        });
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

namespace {

// Each board the folded net still has in another's, named as a failure.
void ExpectNoBoardThroughAnother(const fold::Net& net) {
    for (const fold::BoardCrossing& c : JudgeFoldAt(net, 1).crossings)
        ADD_FAILURE() << "panels " << c.a << " and " << c.b << ", " << c.depth / net.thickness
                      << " boards at " << c.at.x << ", " << c.at.y << ", " << c.at.z;
}

}  // namespace

// The same tray's end walls fold over their sloping tops into inner leaves that come down
// behind the front end flaps. Each leaf's front edge, turned twice with its wall, stood upright
// a little in front of the flap's plane and into its board (0.15 of a board on 1 mm); cut back
// half a board, it stands behind the flap: nothing of the tray crosses, on any board.
TEST(FoldCrossings, AnEndWallsInnerLeafStandsBehindTheFrontEndFlap) {
    OnEveryBoard("0803",
                 {{300, 200, 150, 0, -1, 0}, {208, 294, 219, 0, -1, 0}, {420, 180, 90, 0, -1, 0}},
                 [&](const Size&, const fold::Net& net) { ExpectNoBoardThroughAnother(net); });
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// A tube of triangular section (FEFCO 0972): three walls glued over a fourth, two corners over a
// strip two boards wide. Folded square at every crease it rolled up five quarter turns, its
// end walls through the others; each corner turned as the walls' widths close the
// triangle, the outer end wall lies on the inner one board on board, the inner end wall going in
// by its board: nothing crosses, high and narrow, at its start size and wide and low, on every
// board.
TEST(FoldCrossings, ATriangularTubeFoldsRoundAsItsTriangle) {
    OnEveryBoard("0972",
                 {{300, 200, 150, 0, -1, 0}, {300, 100, 200, 0, -1, 0}, {300, 300, 100, 0, -1, 0}},
                 [&](const Size&, const fold::Net& net) {
                     ASSERT_EQ(net.panels.size(), 6u);
                     const std::vector<fold::Pose> poses =
                         fold::FoldPoses(net, fold::AnglesOf(net), 1, net.base);
                     // The end walls (the first and last panels of the row) lie face to face.
                     const fold::Vec3 first = poses.front().Turn({0, 0, 1}),
                                      last = poses.back().Turn({0, 0, 1});
                     EXPECT_GT(first.x * last.x + first.y * last.y + first.z * last.z, 0.9999);
                     double turned = 0;
                     for (const fold::Hinge& h : net.hinges) turned += h.angle;
                     EXPECT_NEAR(turned, 360, 1e-6);
                     ExpectNoBoardThroughAnother(net);
                 });
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// A triangular tube (FEFCO 0971, 0972) erected stands as wide at its base and as high to its apex
// as the dialog's W and H, within a board, wide and low, high and narrow and near equilateral,
// on every board: measured across its outer base wall (the row's last panel) and square to it.
TEST(FoldCrossings, ATriangularTubeStandsAtItsWidthAndHeight) {
    for (const char* name : {"0971", "0972"}) {
        SCOPED_TRACE(name);
        OnEveryBoard(
            name, {{300, 200, 110, 0, -1, 0}, {300, 100, 200, 0, -1, 0}, {300, 200, 173, 0, -1, 0}},
            [&](const Size& size, const fold::Net& net) {
                const std::vector<fold::Pose> poses =
                    fold::FoldPoses(net, fold::AnglesOf(net), 1, net.base);
                std::size_t outer = 0;
                double farthest = -1e300;
                for (std::size_t i = 0; i < net.panels.size(); ++i)
                    for (const fold::Vec2& p : net.panels[i].outline)
                        if (p.x > farthest) farthest = p.x, outer = i;
                const fold::Vec3 across = poses[outer].Turn({1, 0, 0}),
                                 up = poses[outer].Turn({0, 0, 1});
                double lo[2] = {1e300, 1e300}, hi[2] = {-1e300, -1e300};
                for (std::size_t i = 0; i < net.panels.size(); ++i)
                    for (const fold::Vec2& p : net.panels[i].outline)
                        for (double z : {0.0, -net.thickness}) {
                            const fold::Vec3 q = poses[i].Apply({p.x, p.y, z});
                            const double d[2] = {q.x * across.x + q.y * across.y + q.z * across.z,
                                                 q.x * up.x + q.y * up.y + q.z * up.z};
                            for (int k = 0; k < 2; ++k)
                                lo[k] = std::min(lo[k], d[k]), hi[k] = std::max(hi[k], d[k]);
                        }
                const double t = net.thickness, within = t + (t > 3 ? 1 : 0);
                EXPECT_NEAR(hi[0] - lo[0], size.W, within);
                EXPECT_NEAR(hi[1] - lo[1], size.H, within);
                ExpectNoBoardThroughAnother(net);
            });
    }
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// A wrap whose top and bottom flaps are joined at its corners (FEFCO 0913, no slots): the rings
// close only with the flaps standing on their walls, and closing them from 90 everywhere left
// its walls' creases drifting (137 and 12 degrees at 300 x 200 x 150), the two end panels a few
// boards through each other over the middle wall. Its walls turned square again, the ends meet
// edge to edge over the middle wall: nothing crosses, every crease met, on every board.
TEST(FoldCrossings, AWrapsWallsStandSquareUnderItsStandingFlaps) {
    OnEveryBoard("0913", {{300, 200, 150, 0, -1, 0}, {233, 186, 134, 0, -1, 0}},
                 [&](const Size&, const fold::Net& net) {
                     // The walls' creases run down the blank (x fixed), square within what
                     // the boards laid on each other turn them.
                     for (const fold::Hinge& h : net.hinges) {
                         if (std::abs(h.p.x - h.q.x) < 1e-6) {
                             EXPECT_NEAR(std::abs(h.angle), 90, 2) << h.a << "-" << h.b;
                         }
                     }
                     ExpectNoBoardThroughAnother(net);
                     EXPECT_TRUE(JudgeFoldAt(net, 1).notes.empty());
                 });
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// A tray with double walls on all four sides: each end wall's pocket holds the ears of both side
// linings, which meet in its middle. The stacking laid both sides' ears in one board against the
// end lining, so the second side's, swinging down with its lining, swept through the first's.
// Now one side's ears lie a board outside the other's, each in its own board of the pocket, at
// either end, on every board.
TEST(FoldCrossings, TheTwoSidesEarsInAnEndWallsPocketLieABoardEach) {
    OnEveryBoard(
        "0425", {Size{300, 200, 150, 0, -1, 0}, Size{400, 300, 220, 0, -1, 0}},
        [](const Size&, const fold::Net& net) {
            const std::vector<fold::Pose> poses =
                fold::FoldPoses(net, fold::AnglesOf(net), 1, net.base);
            const fold::HingeTree tree = fold::TreeOf(net, net.base);
            const double t = net.thickness;
            // The end walls' boards standing square to the box's length, the ears the small ones
            // among them hung from a side's lining: their reach along the length, by end and side.
            double largest = 0;
            for (const fold::Panel& p : net.panels) largest = std::max(largest, p.area);
            int ears = 0;
            for (double end : {1.0, -1.0}) {
                std::array<std::array<double, 2>, 2> reach = {{{1e300, -1e300}, {1e300, -1e300}}};
                for (std::size_t p = 0; p < net.panels.size(); ++p) {
                    if (tree.hinge[p] < 0 || std::abs(poses[p].Turn({0, 0, 1}).x) < 0.9998 ||
                        net.panels[p].area > 0.3 * largest)
                        continue;
                    const fold::Vec2 c = net.panels[p].centroid;
                    const fold::Vec3 m = poses[p].Apply({c.x, c.y, 0});
                    if (m.x * end < 0) continue;
                    auto& r = reach[m.y > 0 ? 0 : 1];
                    for (const fold::Vec2& v : net.panels[p].outline)
                        for (double z : {0.0, -t}) {
                            const double x = std::abs(poses[p].Apply({v.x, v.y, z}).x);
                            r[0] = std::min(r[0], x), r[1] = std::max(r[1], x);
                        }
                    ++ears;
                }
                const double apart = std::max(reach[0][0] - reach[1][1], reach[1][0] - reach[0][1]);
                EXPECT_GE(apart, -0.1 * t)
                    << "at the end " << end << ": one side's ears " << reach[0][0] << " to "
                    << reach[0][1] << ", the other's " << reach[1][0] << " to " << reach[1][1];
            }
            EXPECT_EQ(ears, 4);
        });
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {
namespace {

// A carry box's bottom (a hook bottom, a crash-lock bottom), its flaps on the tube's bottom
// crease: the search doubled three of the four flat onto their walls, where they stood in each
// other at the glue flap's corner (0.7 to 0.8 of a board), the bottom left open, and on the way
// the gables passed through them by 25 to 34 boards. Closed as a hand closes them, every flap
// square across the tube (a crash-lock's glued corners flat in their flaps), nothing crosses,
// folded or along the order.
TEST(FoldCrossings, ACarryBoxsBottomFlapsCloseAcrossItsTube) {
    Rig rig(FoldingCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const char* name : {"Kormat Tragegriff_01", "Kormat Tragegriff_02"}) {
        SCOPED_TRACE(name);
        const auto at = std::find(styles.begin(), styles.end(), name);
        ASSERT_NE(at, styles.end());
        fold::Net net;
        std::vector<fold::Pose> poses;
        DrawFolded(rig, static_cast<int>(at - styles.begin()), {200, 150, 50, -1, -1, 0}, net,
                   poses);
        // The tube's bottom crease, at y = -H/2 in the die.
        int bottom = 0;
        for (const fold::Hinge& h : net.hinges)
            if (std::abs(h.p.y + 25) < 0.5 && std::abs(h.q.y + 25) < 0.5 &&
                std::abs(h.q.x - h.p.x) > 50) {
                ++bottom;
                EXPECT_DOUBLE_EQ(h.angle, 90) << "the flap of panels " << h.a << " and " << h.b;
            }
        EXPECT_EQ(bottom, 4);
        ExpectFoldsClean(net);
    }
}

// How far p lies inside the ring, from its nearest edge (negative: outside).
double InsideBy(std::span<const fold::Vec2> ring, fold::Vec2 p) {
    double nearest = 1e300;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const fold::Vec2 a = ring[i], b = ring[(i + 1) % ring.size()];
        const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
        const double u =
            len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
        nearest = std::min(nearest, std::hypot(p.x - a.x - u * dx, p.y - a.y - u * dy));
    }
    return fold::InsideRing(ring, p) ? nearest : -nearest;
}

// A tamper-evident tuck end closes with its lid's tuck down behind the back wall and the
// perforated overlap folded down over the outside of the lid. Stacked by its creases alone the
// overlap lay in under the lid, the tuck's crease running along the overlap's board for the
// lid's whole length (an edge on a face to the judge, but no hand can fold it so): no crease
// runs through another board, and nothing crosses.
TEST(FoldCrossings, ATamperEvidentOverlapLiesOverItsLidClearOfTheTucksCrease) {
    Rig rig(EcmaCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const char* name : {"A20.20.01.01 v2 Pharmacy", "A20.20.01.03 v2 Pharmacy",
                             "A20.20.03.01 v2 Pharmacy", "A20.20.03.03 v2 Pharmacy"}) {
        SCOPED_TRACE(name);
        const auto at = std::find(styles.begin(), styles.end(), name);
        ASSERT_NE(at, styles.end());
        fold::Net net;
        std::vector<fold::Pose> poses;
        DrawFolded(rig, static_cast<int>(at - styles.begin()), {120, 40, 160, -1, -1, 0}, net,
                   poses);
        const double t = net.thickness;
        // A few points along each crease, half a board into either board it joins and in the
        // middle of it, against every board but those two.
        for (const fold::Hinge& h : net.hinges) {
            const double len = std::hypot(h.q.x - h.p.x, h.q.y - h.p.y);
            if (h.a < 0 || h.b < 0 || len < 4 * t) continue;
            for (double u = 0.1; u < 0.95; u += 0.2)
                for (int side : {h.a, h.b}) {
                    const fold::Panel& own = net.panels[static_cast<std::size_t>(side)];
                    const double in = fold::SideOf(own, h.p, h.q) * t / 2 / len;
                    const fold::Vec2 e{h.p.x + u * (h.q.x - h.p.x) - in * (h.q.y - h.p.y),
                                       h.p.y + u * (h.q.y - h.p.y) + in * (h.q.x - h.p.x)};
                    // Where the crease runs past a cut of the board (the thumb tab's), no board
                    // of it is there.
                    if (!fold::InsideRing(own.outline, e)) continue;
                    const fold::Vec3 m =
                        poses[static_cast<std::size_t>(side)].Apply({e.x, e.y, -t / 2});
                    for (std::size_t c = 0; c < net.panels.size(); ++c) {
                        if (static_cast<int>(c) == h.a || static_cast<int>(c) == h.b) continue;
                        const double* r = poses[c].r;
                        const fold::Vec3 d = fold::Minus(m, poses[c].t);
                        const double z = r[2] * d.x + r[5] * d.y + r[8] * d.z;
                        const fold::Vec2 flat{r[0] * d.x + r[3] * d.y + r[6] * d.z,
                                              r[1] * d.x + r[4] * d.y + r[7] * d.z};
                        EXPECT_FALSE(z < -t / 8 && z > -7 * t / 8 &&
                                     InsideBy(net.panels[c].outline, flat) > t / 4)
                            << "panel " << side << " by its crease to panels " << h.a << " and "
                            << h.b << " at " << u << " lies in panel " << c << "'s board";
                    }
                }
        }
        for (const fold::BoardCrossing& c : JudgeFoldAt(net, 1).crossings)
            ADD_FAILURE() << "panels " << c.a << " and " << c.b << " cross by " << c.depth / t
                          << " boards";
        // The thumb tab, cut into the wall by a curved perforation and joined to the overlap by
        // a straight one, stays in the wall's plane: no rigid board turns about a curve.
        int tabs = 0;
        for (std::size_t p = 0; p < net.panels.size(); ++p) {
            std::vector<const fold::Hinge*> own;
            for (const fold::Hinge& h : net.hinges)
                if (h.a == static_cast<int>(p) || h.b == static_cast<int>(p)) own.push_back(&h);
            if (own.size() != 2 || !own[0]->perforated || !own[1]->perforated) continue;
            // Both its creases on one line: the arc's chord and the overlap's perforation.
            const fold::Hinge& g = *own[0];
            const fold::Hinge& k = *own[1];
            const double len = std::hypot(g.q.x - g.p.x, g.q.y - g.p.y);
            auto off = [&](fold::Vec2 v) {
                return std::abs((g.q.x - g.p.x) * (v.y - g.p.y) - (g.q.y - g.p.y) * (v.x - g.p.x)) /
                       len;
            };
            if (off(k.p) > 0.05 || off(k.q) > 0.05) continue;
            // Smaller than both boards it is joined to (the overlap's creases are on one line
            // too, to its wall and to the tab); its wall the larger of them.
            const int ga = g.a == static_cast<int>(p) ? g.b : g.a;
            const int ka = k.a == static_cast<int>(p) ? k.b : k.a;
            if (net.panels[p].area >= std::min(net.panels[static_cast<std::size_t>(ga)].area,
                                               net.panels[static_cast<std::size_t>(ka)].area))
                continue;
            ++tabs;
            const int wall = net.panels[static_cast<std::size_t>(ga)].area >
                                     net.panels[static_cast<std::size_t>(ka)].area
                                 ? ga
                                 : ka;
            const fold::Vec3 np = poses[p].Turn({0, 0, 1});
            const fold::Vec3 nw = poses[static_cast<std::size_t>(wall)].Turn({0, 0, 1});
            EXPECT_GT(fold::Dot(np, nw), 0.9999) << "the tab, panel " << p << ", off its wall";
            EXPECT_NEAR(
                fold::Dot(nw, fold::Minus(poses[p].t, poses[static_cast<std::size_t>(wall)].t)), 0,
                1e-6)
                << "the tab, panel " << p << ", off its wall's plane";
        }
        EXPECT_GE(tabs, 1) << "no thumb tab read";
    }
}

// An insert's two long partitions, hung from the lids' facing edges a millimetre apart, each end
// free on the line where the other half's two short partitions meet face to face, one hung from
// each end wall's shelf (Box+Insert_01 at 356 x 177 x 137 on 0.62 mm, the panels as the sweep
// names them). The long partition ran a whole board into the short one whose board lay on its
// side of that line (10 into 16, 12 into 21). That one now stands beyond the line and the other
// (14, 19) on the near side, the two back to back, and each shelf still lies a board in from the
// lid's flap over it (15 from 13, 20 from 18). On 2 mm the long partition's end passed the other
// by less than the judge's tolerance: it folds clean as it did.
TEST(FoldCrossings, AnInsertsShortPartitionRunIntoOnItsLineStandsBeyondIt) {
    Rig rig(CorrugatedCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const Size& size : {Size{356, 177, 137, -1, -1, 0.62}, Size{300, 200, 150, -1, -1, 0}}) {
        SCOPED_TRACE(testing::Message() << size.L << " x " << size.W << " x " << size.H);
        fold::Net net;
        std::vector<fold::Pose> poses;
        ASSERT_NO_FATAL_FAILURE(DrawFoldedStyle(rig, styles, "Box+Insert_01", size, net, poses));
        ASSERT_EQ(net.panels.size(), 23u);
        for (const fold::BoardCrossing& c : JudgeFoldAt(net, 1).crossings)
            ADD_FAILURE() << "panels " << c.a << " and " << c.b << " cross by "
                          << c.depth / net.thickness << " boards";
        if (size.thickness == 0) continue;
        const double t = net.thickness;
        // How far panel b's inside face lies from a's along a's normal.
        auto off = [&](std::size_t a, std::size_t b) {
            return fold::Dot(poses[a].Turn({0, 0, 1}), fold::Minus(poses[b].t, poses[a].t));
        };
        for (const auto& [into, other] : {std::pair{16, 14}, std::pair{21, 19}})
            EXPECT_NEAR(off(into, other), -2 * t, 0.1 * t) << into << " and " << other;
        for (const auto& [shelf, flap] : {std::pair{15, 13}, std::pair{20, 18}})
            EXPECT_NEAR(off(flap, shelf), t, 0.1 * t) << shelf << " under " << flap;
    }
}

}  // namespace
}  // namespace veltrano::sweep
namespace veltrano::sweep {

// A ready-glued carrier of four cells (FEFCO 0723) whose two handle halves hang, one from a
// panel on the glue flap, one from a panel alike on the next wall but one: the search doubled
// the first onto its flap and left the second standing in its wall, so the halves stood square
// to each other, each through the other's hand hole and past it (the judge, meeting them along
// the partitions' creases, said nothing of it), and on C, EB and BC the comfort flap, turned
// through both holes, lay in the second half's board by four boards. Both halves stand back to
// back, every crease met, the comfort flap clear of them.
TEST(FoldCrossings, ACarriersHandleHalvesStandBackToBack) {
    OnEveryBoard("0723", {{300, 200, 150, 0, -1, 0}, {248, 149, 182, 0, -1, 0}},
                 [](const Size&, const fold::Net& net) {
                     const FoldVerdict v = JudgeFoldAt(net, 1);
                     for (const fold::FoldNote& note : v.notes)
                         ADD_FAILURE()
                             << "panels " << note.a << " and " << note.b << " noted ("
                             << static_cast<int>(note.kind) << ") by " << note.mm << " mm";
                     // The handle's halves: the panels with a hand hole.
                     std::vector<std::size_t> halves;
                     for (std::size_t i = 0; i < net.panels.size(); ++i)
                         if (!net.panels[i].holes.empty()) halves.push_back(i);
                     ASSERT_EQ(halves.size(), 2u);
                     const std::vector<fold::Pose> poses =
                         fold::FoldPoses(net, fold::AnglesOf(net), 1, net.base);
                     const fold::Panel &a = net.panels[halves[0]], &b = net.panels[halves[1]];
                     const fold::Vec3 na = poses[halves[0]].Turn({0, 0, 1}),
                                      nb = poses[halves[1]].Turn({0, 0, 1});
                     EXPECT_LT(fold::Dot(na, nb), -0.999) << "the halves are not face to face";
                     const fold::Vec3 ca = poses[halves[0]].Apply({a.centroid.x, a.centroid.y, 0}),
                                      cb = poses[halves[1]].Apply({b.centroid.x, b.centroid.y, 0});
                     EXPECT_NEAR(fold::Dot(na, fold::Minus(cb, ca)), 0, net.thickness / 2);
                 });
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// A clamshell: two trays of half the height, their back walls joined by one crease, so that the
// two walls make the hinge strip. The search folded the strip back on itself and swung the lid
// under it into the bottom's place, the two trays through each other by fifteen boards; a hand
// stands the strip and closes the lid over the bottom. At both sizes the lid's floor lies square
// over the bottom, as high as the two trays' walls (each H / 2 up its slant) reach leaning out as
// their glued corners give (2 dl / H the sine of the lean, dl the bottom's inset, H / 6 in whole
// millimetres).
TEST(FoldCrossings, AClamshellsLidClosesOverItsBottom) {
    Rig rig(FoldingCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    const auto at = std::find(styles.begin(), styles.end(), "Kormat Hamburger_01");
    ASSERT_NE(at, styles.end());
    const int style = static_cast<int>(at - styles.begin());
    for (const Size& size : {Size{200, 150, 50, -1, -1, 0}, Size{263, 123, 54, -1, -1, 0}}) {
        SCOPED_TRACE(testing::Message() << size.L << " x " << size.W << " x " << size.H);
        fold::Net net;
        std::vector<fold::Pose> poses;
        ASSERT_NO_FATAL_FAILURE(DrawFolded(rig, style, size, net, poses));
        // The two largest panels: the bottom and the lid's floor.
        std::vector<std::size_t> byArea(net.panels.size());
        for (std::size_t i = 0; i < byArea.size(); ++i) byArea[i] = i;
        std::sort(byArea.begin(), byArea.end(), [&](std::size_t i, std::size_t j) {
            return net.panels[i].area > net.panels[j].area;
        });
        const std::size_t bottom =
            byArea[0] == static_cast<std::size_t>(net.base) ? byArea[0] : byArea[1];
        const std::size_t lid = bottom == byArea[0] ? byArea[1] : byArea[0];
        const fold::Vec2 c = net.panels[lid].centroid, b = net.panels[bottom].centroid;
        const fold::Vec3 up = poses[lid].Apply({c.x, c.y, 0});
        const fold::Vec3 down = poses[bottom].Apply({b.x, b.y, 0});
        const double dl = std::trunc(std::trunc(size.H) / 6);
        EXPECT_NEAR(std::abs(up.z - down.z), std::sqrt(size.H * size.H - 4 * dl * dl),
                    4 * net.thickness);
        EXPECT_NEAR(std::hypot(up.x - down.x, up.y - down.y), 0, 2 * net.thickness);
    }
}

// A clamshell closes as a hand closes it: each tray a ring, its walls standing together with the
// corner flaps glued to the next wall and the front flap's tabs laid on them, its side walls'
// doubled tops over those after; the lid stands open beside the bottom, and the strip the two
// back walls make turns it over last. The search doubled the side walls' tops first, so the
// front walls brought their tabs in under flaps already down (2.5 boards at 70 %, 2.6 at 94 %).
// What still crosses is the board's thickness at the strip's ends, where the two back walls'
// corner flaps meet (about a board).
TEST(FoldCrossings, AClamshellsTraysCloseAsRingsTheLidOpenBesideItsBottom) {
    Rig rig(FoldingCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const Size& size : {Size{200, 150, 50, -1, -1, 0}, Size{263, 123, 54, -1, -1, 0}}) {
        SCOPED_TRACE(testing::Message() << size.L << " x " << size.W << " x " << size.H);
        fold::Net net;
        std::vector<fold::Pose> poses;
        ASSERT_NO_FATAL_FAILURE(
            DrawFoldedStyle(rig, styles, "Kormat Hamburger_01", size, net, poses));
        const std::vector<double> angles = fold::AnglesOf(net);
        const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
        EXPECT_LT(order.deepest.depth, 1.5 * net.thickness)
            << "panels " << order.deepest.a << " and " << order.deepest.b << " at "
            << order.deepest.at;
        // The strip: the crease joining the two back walls (two walls, no floor), the only
        // crease the last step turns.
        const auto of = fold::HingesOfPanels(net);
        const int last = static_cast<int>(order.steps.size()) - 1;
        ASSERT_GE(last, 0);
        ASSERT_EQ(order.steps.back().turns.size(), 1u);
        const fold::Hinge& strip =
            net.hinges[static_cast<std::size_t>(order.steps.back().turns[0].hinge)];
        const double floor = net.panels[static_cast<std::size_t>(net.base)].area;
        for (const int end : {strip.a, strip.b}) {
            EXPECT_EQ(of[static_cast<std::size_t>(end)].size(), 4u);
            EXPECT_LT(net.panels[static_cast<std::size_t>(end)].area, floor / 2);
        }
        // Each doubled top over a side wall (a crease of 180 whose flap carries nothing) turns
        // after the walls of its tray stand.
        for (std::size_t h = 0; h < net.hinges.size(); ++h) {
            const fold::Hinge& g = net.hinges[h];
            if (std::abs(std::abs(g.angle) - 180) > 1) continue;
            const std::size_t flap = of[static_cast<std::size_t>(g.a)].size() == 1
                                         ? static_cast<std::size_t>(g.a)
                                         : static_cast<std::size_t>(g.b);
            if (of[flap].size() != 1) continue;
            const std::size_t wall = flap == static_cast<std::size_t>(g.a)
                                         ? static_cast<std::size_t>(g.b)
                                         : static_cast<std::size_t>(g.a);
            for (std::size_t k : of[wall])
                if (k != h)
                    EXPECT_LT(fold::LastStepTurning(order, static_cast<int>(k)),
                              fold::LastStepTurning(order, static_cast<int>(h)))
                        << "top " << h << " before crease " << k;
        }
    }
}

// A clamshell's trays lean out: each side wall's ends and each end wall's corner flap crease
// splay from the bottom's corners by atan(2 dl / H) (dl the inset of the bottom, H / 6 in whole
// millimetres), so that two walls meet along their corner only leaning out by asin(2 dl / H).
// Folded square, every corner's walls ran into each other by 9.5 boards. At the lean they meet,
// and each corner flap lies glued on the next wall, turned short of flat by the angle between
// the two walls' planes, acos(sin^2 of the lean), a board inside it: under the front flap's tab,
// whose crease the die sets a board in from the wall for it, and the side wall's doubled top
// over both. Doubled on its own wall under the front flap, the corner flap lay in the wall's
// board (a board deep); now nothing crosses.
TEST(FoldCrossings, AClamshellsTraysLeanAsTheirGluedCornersGive) {
    Rig rig(FoldingCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    const auto at = std::find(styles.begin(), styles.end(), "Kormat Hamburger_01");
    ASSERT_NE(at, styles.end());
    const int style = static_cast<int>(at - styles.begin());
    for (const Size& size : {Size{200, 150, 50, -1, -1, 0}, Size{263, 123, 54, -1, -1, 0}}) {
        SCOPED_TRACE(testing::Message() << size.L << " x " << size.W << " x " << size.H);
        fold::Net net;
        std::vector<fold::Pose> poses;
        ASSERT_NO_FATAL_FAILURE(DrawFolded(rig, style, size, net, poses));
        const double dl = std::trunc(std::trunc(size.H) / 6);
        const double lean = std::asin(2 * dl / size.H) * 180 / std::numbers::pi;
        const auto of = fold::HingesOfPanels(net);
        ASSERT_EQ(of[static_cast<std::size_t>(net.base)].size(), 4u);
        std::vector<fold::Vec2> corners;  // the bottom's
        for (std::size_t h : of[static_cast<std::size_t>(net.base)]) {
            EXPECT_NEAR(std::abs(net.hinges[h].angle), 90 - lean, 0.2) << "hinge " << h;
            corners.push_back(net.hinges[h].p), corners.push_back(net.hinges[h].q);
        }
        // Each corner flap's crease runs from a corner of the bottom, on no hinge of it.
        const double between = std::acos(std::pow(std::sin(lean * std::numbers::pi / 180), 2));
        int flaps = 0;
        for (std::size_t h = 0; h < net.hinges.size(); ++h) {
            const fold::Hinge& g = net.hinges[h];
            if (g.a == net.base || g.b == net.base) continue;
            const bool fromCorner = std::any_of(corners.begin(), corners.end(), [&](fold::Vec2 c) {
                return std::hypot(c.x - g.p.x, c.y - g.p.y) < 0.05 ||
                       std::hypot(c.x - g.q.x, c.y - g.q.y) < 0.05;
            });
            if (!fromCorner) continue;
            ++flaps;
            EXPECT_NEAR(std::abs(g.angle), between * 180 / std::numbers::pi, 0.2) << "hinge " << h;
        }
        EXPECT_EQ(flaps, 4);
        for (const fold::BoardCrossing& c : JudgeFoldAt(net, 1).crossings)
            ADD_FAILURE() << "panels " << c.a << " and " << c.b << " by " << c.depth / net.thickness
                          << " boards";
    }
}

// A knock-out that knives cut free inside the blank, panels of one piece on every edge (the
// Wendal folders' notches where a side flap's corner meets its wall), falls out of the die: left
// in, it lay flat where drawn, the flap turned through it on the way (0.69 of a board at 17 %
// on No00898, at 83 % on No01281) and the box stood as far as it reached (253.5 against 201).
TEST(FoldCrossings, AKnockOutCutFreeInsideTheBlankFallsOut) {
    Rig rig(FoldingCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const char* name : {"Wendal No00898", "Wendal No01281"}) {
        SCOPED_TRACE(name);
        const auto at = std::find(styles.begin(), styles.end(), name);
        ASSERT_NE(at, styles.end());
        rig.NewDrawing();
        Size size{200, 150, 50, -1, -1, 0};
        ASSERT_TRUE(rig.Draw(static_cast<int>(at - styles.begin()), &size).taken);
        const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
        ASSERT_EQ(net.problem, fold::NetProblem::None);
        std::vector<char> held(net.panels.size(), 0);
        for (const fold::Hinge& h : net.hinges)
            held[static_cast<std::size_t>(h.a)] = held[static_cast<std::size_t>(h.b)] = 1;
        EXPECT_EQ(std::count(held.begin(), held.end(), 0), 0) << "panels no hinge holds";
        const FoldVerdict v = JudgeFoldAt(net, 1);
        EXPECT_NEAR(std::min(v.sides[0], v.sides[1]), 201, 1);
    }
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// The Dostan Frendal NORLO boxes on a base wider than long, on C, EB and BC (the dialog's boards
// 3 to 5): the end panels' bottom flaps reach half the length, so their pieces stand a half-length
// out from their walls. Each piece's tab, folded back along the long strip to its wall, ran as
// far as on a base as wide as long, through the wall (6 to 19.5 mm, 13 on C at 209 x 259 x 125);
// on BC the two pieces, back to back in the middle, stood a board into each other. The tabs end
// as much nearer their pieces and each flap reaches half a board less. The open box, which its
// dialog does not list, is drawn from the fields its sibling's dialog gave.
TEST(FoldCrossings, NorloBoxesWiderThanLongFoldClean) {
    Rig rig(CorrugatedCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    const auto at = std::find(styles.begin(), styles.end(), "Dostan Frendal NORLO_03");
    const auto lid = std::find(styles.begin(), styles.end(), "Dostan Frendal NORLO_02");
    ASSERT_NE(at, styles.end());
    ASSERT_NE(lid, styles.end());
    const std::array<double, 3> sizes[] = {{209, 259, 125}, {181, 262, 180}, {300, 400, 200}};
    for (const auto& lwh : sizes)
        for (int board : {3, 4, 5})
            for (const char* which : {"NORLO_01", "NORLO_02", "NORLO_03"}) {
                SCOPED_TRACE(testing::Message() << which << " at " << lwh[0] << " x " << lwh[1]
                                                << " x " << lwh[2] << " on board " << board);
                const Size size{lwh[0], lwh[1], lwh[2], board, -1, 0};
                rig.NewDrawing();
                const bool open = std::string(which) == "NORLO_01";
                const auto style = std::string(which) == "NORLO_02" ? lid : at;
                ASSERT_TRUE(rig.Draw(static_cast<int>(style - styles.begin()), &size).taken);
                if (open) {
                    doc::ResetModelDrawing(*rig.drawing);
                    doc::ModelParams(*rig.drawing).ModelName = "FLUTE Dostan Frendal NORLO_01";
                    models::corrugated::GenerateFluteModel(*rig.drawing);
                }
                const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
                ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
                for (const fold::BoardCrossing& c : JudgeFoldAt(net, 1).crossings)
                    ADD_FAILURE() << "panels " << c.a << " and " << c.b << " cross by " << c.depth
                                  << " mm at (" << c.at.x << ", " << c.at.y << ", " << c.at.z
                                  << ")";
            }
}

// A gusseted box wider than it is long (the dialog warns, and draws it when asked to): its ends'
// middles, each W / 2 deep, pass each other over a top shorter than they are. Folded from its
// largest panel, an end wall (or, lower, a side wall's flap), the ring of each end's gussets
// closed so that the stacks left the middles in the side flaps' boards, the two ends' gussets
// in each other and the glue flap in its wall's. Folded from the side wall that carries the
// largest flaps, each board lies on the one before on every board.
TEST(FoldCrossings, AGussetedBoxWiderThanLongFoldsFromTheWallOfItsLargestFlaps) {
    Rig rig(FefcoCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    const auto at = std::find(styles.begin(), styles.end(), "0226");
    ASSERT_NE(at, styles.end());
    const int style = static_cast<int>(at - styles.begin());
    const int boards = static_cast<int>(rig.Boards(style).size());
    ASSERT_GT(boards, 0);
    const std::array<double, 3> sizes[] = {{200, 244, 103}, {200, 300, 200}, {300, 400, 120}};
    for (const auto& lwh : sizes)
        for (int board = 0; board < boards; ++board) {
            SCOPED_TRACE(testing::Message()
                         << lwh[0] << " x " << lwh[1] << " x " << lwh[2] << " board " << board);
            const Size size{lwh[0], lwh[1], lwh[2], board, -1, 0};
            rig.NewDrawing();
            // "Length must be at least the width": drawn anyway.
            rig.host.SetDefaultMessageAnswer(platform::ui::Buttons::OkCancel, platform::ui::kOk);
            ASSERT_TRUE(rig.Draw(style, &size).taken);
            const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
            ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
            for (const fold::BoardCrossing& c : JudgeFoldAt(net, 1).crossings)
                ADD_FAILURE() << "panels " << c.a << " and " << c.b << " cross by "
                              << c.depth / net.thickness << " boards";
        }
}

// A tray whose lid's front flap is wider than the front wall (FEFCO 0885: the box's width at
// the end walls' creases, the front wall's side flaps going in behind the end walls). On every
// board nothing crosses folded; on 4, 5 and 7 mm, where the flap closes over the front wall, the
// wall stands on its crease and the flap lies on its outside face. The stacking by sizes stood
// the wall two boards out instead, the flap inside it running into the side flaps; laid as that
// was, the judge finds the flap in the side flaps where it reaches past the wall's creases (it
// took the flap for part of the wall).
TEST(FoldCrossings, ALidsFlapWiderThanItsWallClosesOutsideIt) {
    OnEveryBoard("0885", {Size{300, 200, 150, 0, -1, 0}}, [](const Size&, const fold::Net& net) {
        const double t = net.thickness;
        for (const fold::BoardCrossing& c : JudgeFoldAt(net, 1).crossings)
            ADD_FAILURE() << "panels " << c.a << " and " << c.b << " cross by " << c.depth / t
                          << " boards";
        if (t < 4) return;  // on 1 to 3 mm the fold doubles the flap onto the lid
        // The front wall: the base's crease whose middle lies farthest toward the die's front.
        std::size_t wallHinge = net.hinges.size();
        const auto middle = [&](std::size_t h) { return net.hinges[h].p.y + net.hinges[h].q.y; };
        for (std::size_t h = 0; h < net.hinges.size(); ++h)
            if (net.hinges[h].a == net.base &&
                (wallHinge == net.hinges.size() || middle(h) < middle(wallHinge)))
                wallHinge = h;
        ASSERT_LT(wallHinge, net.hinges.size());
        const auto wall = static_cast<std::size_t>(net.hinges[wallHinge].b);
        EXPECT_EQ(net.hinges[wallHinge].rise, 0);
        const std::vector<fold::Pose> poses =
            fold::FoldPoses(net, fold::AnglesOf(net), 1, net.base);
        const fold::Vec3 n = poses[wall].Turn({0, 0, 1}), o = poses[wall].Apply({0, 0, 0});
        // The flap: the largest other panel facing as the wall does, within a few boards of it.
        std::size_t flap = net.panels.size();
        for (std::size_t i = 0; i < net.panels.size(); ++i)
            if (i != wall && fold::Dot(poses[i].Turn({0, 0, 1}), n) > 1 - 1e-9 &&
                std::abs(fold::Dot(n, fold::Minus(poses[i].Apply({0, 0, 0}), o))) < 3 * t &&
                (flap == net.panels.size() || net.panels[i].area > net.panels[flap].area))
                flap = i;
        ASSERT_LT(flap, net.panels.size());
        EXPECT_NEAR(fold::Dot(n, fold::Minus(poses[flap].Apply({0, 0, 0}), o)), -t, 1e-6);
        // The wall stood two boards out, as before.
        fold::Net risen = net;
        risen.hinges[wallHinge].rise = 2 * t;
        double deepest = 0;
        for (const fold::BoardCrossing& c : JudgeFoldAt(risen, 1).crossings)
            if (static_cast<std::size_t>(c.a) == flap || static_cast<std::size_t>(c.b) == flap)
                deepest = std::max(deepest, c.depth);
        EXPECT_GT(deepest, t / 2);
    });
}

// The same lid's front flap where the fold doubles it under the lid (FEFCO 0885 on 1 to 3 mm):
// as wide as the box at the end walls' creases, it lies on the end walls' tops and their rims,
// which stand level with the lid. Left where the lid's crease puts it, the flap ran a board into
// the inner end walls' tops on 3 mm; pressed up onto the rims alone, into the lid's own board
// on 1 and 2 mm (the judge passes a board lying there). The lid rises over the flap: the flap's
// inside face on the lid's, its board under the lid's, and nothing crosses.
TEST(FoldCrossings, ALidRisesOverTheFlapDoubledUnderIt) {
    OnEveryBoard(
        "0885", {Size{300, 200, 150, 0, -1, 0}, Size{212, 141, 106, 0, -1, 0}},
        [](const Size&, const fold::Net& net) {
            const double t = net.thickness;
            for (const fold::BoardCrossing& c : JudgeFoldAt(net, 1).crossings)
                ADD_FAILURE() << "panels " << c.a << " and " << c.b << " cross by " << c.depth / t
                              << " boards";
            const std::vector<fold::Pose> poses =
                fold::FoldPoses(net, fold::AnglesOf(net), 1, net.base);
            int doubled = 0;
            for (const fold::Hinge& h : net.hinges) {
                if (std::abs(h.angle) < 179.9) continue;
                for (const auto& [flap, lid] : {std::pair{h.a, h.b}, std::pair{h.b, h.a}}) {
                    const auto& pf = poses[static_cast<std::size_t>(flap)];
                    const auto& pl = poses[static_cast<std::size_t>(lid)];
                    const fold::Vec3 n = pl.Turn({0, 0, 1});
                    if (lid == net.base || fold::Dot(pf.Turn({0, 0, 1}), n) > -0.999) continue;
                    ++doubled;
                    EXPECT_NEAR(fold::Dot(n, fold::Minus(pf.t, pl.t)), 0,
                                fold::CrossingTolerance(net))
                        << "the flap " << flap << " off the lid " << lid << "'s face";
                    break;
                }
            }
            if (t < 4) {
                EXPECT_GT(doubled, 0) << "no flap doubled under the lid";
            }
        });
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// FEFCO 0774 at 300 x 200 x 75: a double wall whose wall moves with no crease of its own to
// take the rise (the base). Laying its held boards once wrote that rise before the start of the
// creases' list and tore the heap on every board but the thinnest; the net builds and the box
// folds with every pose a placing.
TEST(FoldCrossings, ADoubleWallOnTheBaseLaysItsHeldBoardsWithinTheCreases) {
    OnEveryBoard("0774", {Size{300, 200, 75, 0, -1, 0}}, [](const Size&, const fold::Net& net) {
        const std::vector<fold::Pose> poses =
            fold::FoldPoses(net, fold::AnglesOf(net), 1, net.base);
        ASSERT_EQ(poses.size(), net.panels.size());
        for (const fold::Pose& p : poses)
            for (double r : p.r) ASSERT_TRUE(std::isfinite(r));
        for (const fold::Hinge& h : net.hinges) ASSERT_TRUE(std::isfinite(h.rise));
    });
}

// The octagonal pizza boxes: the bottom's and the lid's corners are cut across between the
// walls, each cut a corner wall with a strip of two boards and a lining beyond. The angles'
// search met L x W x H as well with the corner walls doubled flat on their faces and left them
// so, in the bottom's and the lid's own board (a board deep). Each corner wall now stands as the
// walls beside it, the walls' flaps at that end turn in along it (by the corner's 45 degrees),
// its lining comes down over them, and the lid's corner closes inside the bottom's, each board
// on the one it lies over. On _02 the search had doubled the bottom's side walls flat too: beside
// a corner wall they stand as the front wall does.
TEST(FoldCrossings, AnOctagonalBoxsCornerWallsStandWithTheWallsFlapsInside) {
    Rig rig(CorrugatedCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const auto& [name, size] : kOctagonalBoxes) {
        const auto at = std::find(styles.begin(), styles.end(), name);
        ASSERT_NE(at, styles.end());
        {
            SCOPED_TRACE(testing::Message()
                         << name << " at " << size.L << " on " << size.thickness);
            rig.NewDrawing();
            ASSERT_TRUE(rig.Draw(static_cast<int>(at - styles.begin()), &size).taken);
            const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
            ASSERT_EQ(net.problem, fold::NetProblem::None) << net.fault.text;
            const FoldVerdict v = JudgeFoldAt(net, 1);
            for (const fold::BoardCrossing& c : v.crossings)
                ADD_FAILURE() << "panels " << c.a << " and " << c.b << " cross by " << c.depth
                              << " mm";
            // Every crease of the bottom and the lid stands square: nothing is doubled on them.
            int doubled = 0;
            for (const fold::Hinge& h : net.hinges) doubled += std::abs(h.angle) > 179 ? 1 : 0;
            EXPECT_EQ(doubled, 0);
            // The box stands as high as the walls, not as a flat board.
            EXPECT_NEAR(v.sides[2], size.H, 4 * net.thickness);
        }
    }
}

// A glued tray with buffer walls (ECMA B21.05): each wall a hollow double wall (a strip ten
// millimetres across its top, the inner wall down inside it, its foot on the bottom), its
// corners webbed, the side walls' inner walls carrying flaps that lie in the end walls' hollows.
// The search doubled the inner walls' feet up onto them, through the side flaps' corners, and
// of the four webs laid only the first: its side wall, carrying no more than its web, strip and
// inner wall, was read as a lid over the web and stood out two boards, and the other webs' halves
// could then no longer slide in off the walls within the box as it stood before. Every foot now
// lies in on the bottom, each web's halves slide in on their walls within the box so grown, and
// the box is its bottom and a few boards round it, as high as its walls.
TEST(FoldCrossings, ABufferWallTraysFeetLieInAndItsWebsLieOnTheirWalls) {
    Rig rig(EcmaCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const Size& size : {Size{160, 120, 40, -1, -1, 0.5}, Size{175, 131, 43, -1, -1, 0.67},
                             Size{160, 120, 40, -1, -1, 0.3}, Size{240, 180, 60, -1, -1, 0.8}}) {
        SCOPED_TRACE(testing::Message()
                     << size.L << " x " << size.W << " x " << size.H << " on " << size.thickness);
        fold::Net net;
        std::vector<fold::Pose> poses;
        ASSERT_NO_FATAL_FAILURE(
            DrawFoldedStyle(rig, styles, "B21.05.00.00 GluedBufferWallTray", size, net, poses));
        const FoldVerdict v = JudgeFoldAt(net, 1);
        for (const fold::BoardCrossing& c : v.crossings)
            ADD_FAILURE() << "panels " << c.a << " and " << c.b << " cross by "
                          << c.depth / net.thickness << " boards";
        double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
        for (const fold::Vec2& p : net.panels[static_cast<std::size_t>(net.base)].outline)
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y),
            y1 = std::max(y1, p.y);
        // The walls' board, and the two boards the front wall stands out over its web; across,
        // a board more: the back wall stands out by it, so that the end walls' inner walls (as
        // wide as the tray) come down between the side walls' inner walls.
        const double t = net.thickness, over = 4 * t + 1e-6;
        EXPECT_LE(v.sides[0], std::max(x1 - x0, y1 - y0) + over);
        EXPECT_LE(v.sides[1], std::min(x1 - x0, y1 - y0) + over + t);
        EXPECT_LE(v.sides[2], size.H + over);
    }
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// A paper bag, folded as it stands opened: the walls square round the bottom, each gusset open
// flat as a side wall (its middle crease at 0), the bottom's flaps closed under the tube with
// their corners doubled in, the turn-over down inside the walls. Searched toward L x W x H as
// any box, the gussets' and the bottom's creases all stood at 90 and the bag's boards passed
// through each other by 123 boards, its creases torn by up to 93 mm.
TEST(FoldCrossings, APaperBagStandsOpenedOnItsClosedBottom) {
    Rig rig(FoldingCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const char* name : {"PaperBag_01", "PaperBag_02", "PaperBag_03", "PaperBag_04"})
        for (const Size& size : {Size{200, 100, 300, -1, -1, 0}, Size{136, 68, 204, -1, -1, 0}}) {
            SCOPED_TRACE(testing::Message()
                         << name << " at " << size.L << " x " << size.W << " x " << size.H);
            fold::Net net;
            std::vector<fold::Pose> poses;
            ASSERT_NO_FATAL_FAILURE(DrawFoldedStyle(rig, styles, name, size, net, poses));
            const FoldVerdict v = JudgeFoldAt(net, 1);
            EXPECT_TRUE(v.crossings.empty())
                << "panels " << v.crossings.front().a << " and " << v.crossings.front().b;
            EXPECT_TRUE(std::none_of(v.notes.begin(), v.notes.end(), [](const fold::FoldNote& n) {
                return n.kind == fold::FoldNoteKind::Tear;
            }));
            // H x L x W and the boards round them (half a bag: its face a millimetre short of L
            // and open at its end, a board less).
            const double t = net.thickness;
            EXPECT_NEAR(v.sides[0], size.H + t, t / 2);
            EXPECT_NEAR(v.sides[1], size.L + 2 * t, 1 + 1.5 * t);
            EXPECT_NEAR(v.sides[2], size.W + 2 * t, t / 2);
        }
}

// A corner of a bag's bottom hangs from its gusset's flap across the crease joining them, doubled,
// and the layers lay it on that flap's outer face, between the flap and its face's flap. Turned
// round the flap's inside it came in through the flap as it rose to its layer (PaperBag_01:
// panels 5 and 6 by 3.7 boards from 17 % on); round its outer face, no board along the order
// passes through the board it hangs from.
TEST(FoldCrossings, ABagsCornerComesRoundItsGussetsFlapOnTheFaceItLiesOn) {
    Rig rig(FoldingCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const char* name : {"PaperBag_01", "PaperBag_02", "PaperBag_04"}) {
        SCOPED_TRACE(name);
        fold::Net net;
        std::vector<fold::Pose> poses;
        ASSERT_NO_FATAL_FAILURE(
            DrawFoldedStyle(rig, styles, name, Size{200, 100, 300, -1, -1, 0}, net, poses));
        const std::vector<double> angles = fold::AnglesOf(net);
        const fold::HingeTree tree = fold::TreeOf(net, net.base);
        const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
        for (int pc = 1; pc < 100; ++pc) {
            const std::vector<fold::Pose> along =
                fold::PosesAlong(net, tree, order, angles, pc / 100.0);
            for (const fold::BoardCrossing& c :
                 fold::BoardCrossings(net, along, fold::CrossingTolerance(net)))
                if (tree.parent[static_cast<std::size_t>(c.a)] == c.b ||
                    tree.parent[static_cast<std::size_t>(c.b)] == c.a)
                    ADD_FAILURE() << "panels " << c.a << " and " << c.b << " by "
                                  << c.depth / net.thickness << " boards at " << pc << " %";
        }
    }
}

// A bag's bottom closed on the flat blank, its corners doubled in, then its tube opened round
// its corners, the bottom's flaps turning with their walls in the bottom's plane, each in its
// layer. In the orders found before, a corner hung from its gusset's flap stood off the face's
// flap it lies on as the two turned apart (PaperBag_01: panels 4 and 5 by 2.3 boards at 57 %),
// and with the glue flap stood first its bottom flap came up from outside through the face's
// flap it lies inside (02 and 04: 8 and 10 by 2.6 boards at 66 %; 02 on 0.3 mm a gusset's flap
// through the face's flap under it, 3 and 5 by 4.3 boards at 99 %).
TEST(FoldCrossings, ABagsBottomClosesOnTheFlatBlankThenItsTubeOpens) {
    Rig rig(FoldingCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const char* name : {"PaperBag_01", "PaperBag_02", "PaperBag_04"})
        for (const Size& size : {Size{200, 100, 300, -1, -1, 0}, Size{136, 68, 204, -1, -1, 0.3}}) {
            SCOPED_TRACE(testing::Message()
                         << name << " at " << size.L << " x " << size.W << " x " << size.H);
            fold::Net net;
            std::vector<fold::Pose> poses;
            ASSERT_NO_FATAL_FAILURE(DrawFoldedStyle(rig, styles, name, size, net, poses));
            const std::vector<double> angles = fold::AnglesOf(net);
            const fold::HingeTree tree = fold::TreeOf(net, net.base);
            const fold::FoldOrder order = fold::FoldOrderOf(net, angles, net.base);
            EXPECT_EQ(order.deepest.depth, 0)
                << "panels " << order.deepest.a << " and " << order.deepest.b << " by "
                << order.deepest.depth / net.thickness << " boards at " << order.deepest.at;
            for (int pc = 1; pc < 100; ++pc) {
                const std::vector<fold::Pose> along =
                    fold::PosesAlong(net, tree, order, angles, pc / 100.0);
                for (const fold::BoardCrossing& c :
                     fold::BoardCrossings(net, along, fold::CrossingTolerance(net)))
                    ADD_FAILURE() << "panels " << c.a << " and " << c.b << " by "
                                  << c.depth / net.thickness << " boards at " << pc << " %";
            }
        }
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// A book wrapper: one wrap round the bottom across it (walls and the flaps over the top), and a
// second hung from the bottom on a strap whose far crease slants at 45 degrees to its near one.
// The search doubled the first wrap's flaps onto the bottom and stood the second wrap as a wall
// through them (10 to 62 boards); a hand lays the strap flat over both creases, which turns the
// second wrap square onto the bottom, its end walls closing the book's ends inside the first.
// At both sizes the second wrap lies flat on the strap, two boards over the bottom, facing as
// it does, and the box is clean folded and along its order.
TEST(FoldCrossings, ABookWrappersSecondWrapLiesTurnedSquareOnItsStrap) {
    Rig rig(CorrugatedCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const Size& size : {Size{300, 200, 150, -1, -1, 0}, Size{299, 199, 178, -1, -1, 0.32}}) {
        SCOPED_TRACE(testing::Message() << size.L << " x " << size.W << " x " << size.H);
        fold::Net net;
        std::vector<fold::Pose> poses;
        ASSERT_NO_FATAL_FAILURE(
            DrawFoldedStyle(rig, styles, "BrevikBookWrapper_01", size, net, poses));
        const std::vector<std::size_t> strap = fold::TurningStrapHinges(net);
        ASSERT_EQ(strap.size(), 2u) << "one strap, its two creases";
        const fold::Hinge &near = net.hinges[strap[0]], &far = net.hinges[strap[1]];
        const int bottom = near.a == far.a || near.a == far.b ? near.b : near.a;
        const int wrap = far.a == near.a || far.a == near.b ? far.b : far.a;
        EXPECT_EQ(bottom, net.base);
        const fold::Vec3 up = poses[static_cast<std::size_t>(bottom)].Turn({0, 0, 1});
        const fold::Vec2 b = net.panels[static_cast<std::size_t>(bottom)].centroid,
                         w = net.panels[static_cast<std::size_t>(wrap)].centroid;
        const fold::Vec3 over =
            fold::Minus(poses[static_cast<std::size_t>(wrap)].Apply({w.x, w.y, 0}),
                        poses[static_cast<std::size_t>(bottom)].Apply({b.x, b.y, 0}));
        EXPECT_GT(fold::Dot(poses[static_cast<std::size_t>(wrap)].Turn({0, 0, 1}), up), 0.999);
        EXPECT_NEAR(fold::Dot(over, up), 2 * net.thickness, 0.01);
        const FoldVerdict v = JudgeFoldAt(net, 1);
        for (const fold::FoldNote& note : v.notes)
            ADD_FAILURE() << "panels " << note.a << " and " << note.b << " by " << note.mm << " mm";
        const fold::FoldOrder order = fold::FoldOrderOf(net, fold::AnglesOf(net), net.base);
        EXPECT_EQ(order.deepest.depth, 0) << "panels " << order.deepest.a << " and "
                                          << order.deepest.b << " at " << order.deepest.at;
    }
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// FEFCO 0773 at 300 x 200 x 100 (the height its dialog's warning names as passing): each corner
// flap hangs from its end wall's side edge by two strips either side of a slot. The angles'
// search met the box's sizes as well with the flap doubled back over the strips onto the end
// wall, and on B and on the 4 mm board left it so, its foot (cut to stand on the bottom beside
// the side wall) then a strip's width below the end wall's, in the bottom's board and the end
// wall's strip (half a board deep, eight crossings). Turned square off the end wall it lies along
// the side wall, and the box folds clean on every board.
TEST(FoldCrossings, ACornerFlapOnStripsLiesAlongTheSideWallNotDoubledOntoItsEndWall) {
    OnEveryBoard("0773", {Size{300, 200, 100, 0, -1, 0}}, [](const Size&, const fold::Net& net) {
        for (const fold::BoardCrossing& c : JudgeFoldAt(net, 1).crossings)
            ADD_FAILURE() << "panels " << c.a << " and " << c.b << " cross by "
                          << c.depth / net.thickness << " boards";
    });
}

// A tray whose end walls stand on strips of the bottom outside the side walls' ends, a lining
// doubled down inside each and corner flaps on strips along the side walls: all its walls stand
// to one side together, none doubled flat on the bottom, and nothing crosses.
TEST(FoldCrossings, ATraysWallsOnStripsStandTogetherTheirLiningsDownInside) {
    OnEveryBoard("0774", {Size{300, 200, 100, 0, -1, 0}}, [](const Size&, const fold::Net& net) {
        for (const fold::BoardCrossing& c : JudgeFoldAt(net, 1).crossings)
            ADD_FAILURE() << "panels " << c.a << " and " << c.b << " cross by "
                          << c.depth / net.thickness << " boards";
        // Every wall stands: no crease of the bottom doubled flat onto it.
        for (const fold::Hinge& h : net.hinges) {
            if (h.a == net.base || h.b == net.base) {
                EXPECT_LT(std::abs(h.angle), 135) << "panels " << h.a << " and " << h.b;
            }
        }
    });
}

}  // namespace veltrano::sweep

namespace veltrano::sweep {

// A rolled end (Tolmar Bartube_01): the top's end and its flap are cut-creased into strips 3 mm
// apart, seven, then an 18 mm panel, seven more and the tuck. Turned square, the strips coiled as
// a square of their own width, the second turn in the first one's planes (a board each on 0.58
// mm). Read from the die as two runs of strips, they curl: the first closes a ring that lays the
// 18 mm panel back on the top's inside, face to face, its creases less than square; the second,
// whose tuck runs on as the 18 mm panel does, lies flat. Clean folded and along the order, on
// boards from a fifth to a half of the strips' width.
TEST(FoldCrossings, ARolledEndsStripsCurlTheirPanelBackOntoTheOneBefore) {
    Rig rig(CorrugatedCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const Size& size : {Size{300, 200, 150, -1, -1, 0}, Size{259, 241, 165, -1, -1, 0.58},
                             Size{300, 200, 150, -1, -1, 0.8}, Size{300, 200, 150, -1, -1, 1.2}}) {
        SCOPED_TRACE(testing::Message()
                     << size.L << " x " << size.W << " x " << size.H << " on " << size.thickness);
        fold::Net net;
        std::vector<fold::Pose> poses;
        ASSERT_NO_FATAL_FAILURE(
            DrawFoldedStyle(rig, styles, "Tolmar Bartube_01", size, net, poses));
        const std::vector<fold::CoilRun> runs = fold::CoilRuns(net);
        ASSERT_EQ(runs.size(), 2u);
        const bool ringFirst = runs[0].after == runs[1].before;
        ASSERT_TRUE(ringFirst || runs[1].after == runs[0].before);
        const fold::CoilRun &ring = runs[ringFirst ? 0 : 1], &flat = runs[ringFirst ? 1 : 0];
        for (const fold::CoilRun* run : {&ring, &flat}) {
            ASSERT_EQ(run->widths.size(), 7u);
            for (double w : run->widths) EXPECT_NEAR(w, 3, 1e-6);
        }
        // Where the panel after lies against the panel before: the turn of its face, and how far
        // its inside face stands off the other's plane.
        auto against = [&](const fold::CoilRun& run, double& facing, double& off) {
            const auto b = static_cast<std::size_t>(run.before),
                       a = static_cast<std::size_t>(run.after);
            const fold::Vec3 n = poses[b].Turn({0, 0, 1});
            const fold::Vec2 c = net.panels[a].centroid, o = net.panels[b].centroid;
            facing = fold::Dot(poses[a].Turn({0, 0, 1}), n);
            off = fold::Dot(
                fold::Minus(poses[a].Apply({c.x, c.y, 0}), poses[b].Apply({o.x, o.y, 0})), n);
        };
        double facing = 0, off = 0;
        against(ring, facing, off);
        EXPECT_LT(facing, -0.999) << "laid back";
        EXPECT_NEAR(off, 0, 0.1 * net.thickness) << "face to face";
        for (std::size_t i = 1; i + 1 < ring.creases.size(); ++i) {
            const double a = net.hinges[ring.creases[i]].angle;
            EXPECT_GT(a, 0);
            EXPECT_LT(a, 89);
        }
        against(flat, facing, off);
        EXPECT_GT(facing, 0.999) << "run on";
        EXPECT_NEAR(off, 0, 0.1 * net.thickness) << "in the 18 mm panel's plane";
        for (const fold::BoardCrossing& c : JudgeFoldAt(net, 1).crossings)
            ADD_FAILURE() << "panels " << c.a << " and " << c.b << " by " << c.depth / net.thickness
                          << " boards";
        const fold::FoldOrder order = fold::FoldOrderOf(net, fold::AnglesOf(net), net.base);
        EXPECT_EQ(order.deepest.depth, 0) << "panels " << order.deepest.a << " and "
                                          << order.deepest.b << " at " << order.deepest.at;
    }
}

}  // namespace veltrano::sweep
