// A die brought in from another program folds from its panels alone: every carton style of the
// four catalogues drawn at its start size, written as DXF and read back into a drawing of no
// style, folds without a board through another where the style's own drawing does, and stands
// within a board of the same box.
//
// The sanitizer build runs a seeded share (tests/testmain/Sampling.h); VELTRANO_FOLD_SWEEP=text
// keeps only the styles whose name holds the text and prints each case: the style's deepest
// crossing and sides beside the imported die's.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "FoldJudging.h"
#include "OutlineSweep.h"
#include "doc/DocEnvironment.h"
#include "doc/Records.h"
#include "export/Dxf.h"
#include "import/Import.h"
#include "tests/testmain/Sampling.h"

namespace veltrano::sweep {
namespace {

// Styles whose imported die still folds worse than the style's own drawing (a crossing the
// style's search avoids, or another box): its panels alone do not yet tell what the style's
// sizes do (README: what the fold does not do).
const std::set<std::string, std::less<>> kImportedFoldsWorse = {
    // Another box than the style's: cones, separators and displays that are no box of
    // L x W x H (1 to 150 mm; LockLid_03's walls stand as the style's, its lock tab laid flat
    // under the folder, 40.5 mm high, where the style's hangs 20 mm below it, 60).
    "LockLid_03",
    "Separator_02",
    "Solid_Cone",
    "Solid_TruncatedCone",
    "Wendal No00898",
    // Milled scores run on past the blank along its cut edges: a die of no style whose score
    // runs past its blank is refused as the window's Check die refuses it (a slip, drawn by
    // hand), and not folded.
    "TIRSO MilledLaminatedBox_Bottom+Lid_01",
    "TIRSO MilledLaminatedBox_Bottom+Wrapper_01_Bottom",
    "TIRSO MilledLaminatedBox_Bottom+Wrapper_01_Wrapper",
};

double Deepest(const FoldVerdict& v) {
    double d = 0;
    for (const fold::BoardCrossing& c : v.crossings) d = std::max(d, c.depth);
    return d;
}

// The drawing's bottom layer written as DXF and read back into a drawing of no style, at the
// drawing's board, as a net.
fold::Net ImportedNet(doc::CVeltranoDoc& drawing) {
    doc::PlainDocEnvironment env;
    doc::CVeltranoDoc imported(env);
    importing::ImportReport report;
    importing::ReadDxf(exporting::ExportDxf(drawing, doc::layer::Bottom, {}), imported, report);
    imported.m_fThickness = drawing.m_fThickness;
    return fold::BuildNet(imported, doc::layer::Bottom);
}

struct Family {
    const Catalogue& (*catalogue)();
    std::vector<std::string> prefixes;  // of the carton styles; empty: every style
    Size start;
};

constexpr int kShards = 6;
class FoldImportedSweep : public ::testing::TestWithParam<int> {};

TEST_P(FoldImportedSweep, AnImportedDieFoldsAsTheStyleItWasDrawnFrom) {
    const int shard = GetParam();
    const char* filter = std::getenv("VELTRANO_FOLD_SWEEP");
    const Family families[] = {
        {FefcoCatalogue, {"02", "03", "04", "05", "07", "08", "09"}, {300, 200, 150, 3, -1, 0}},
        {EcmaCatalogue, {"A", "B", "C"}, {120, 40, 160, -1, -1, 0}},
        {CorrugatedCatalogue, {}, {300, 200, 150, -1, -1, 0}},
        {FoldingCatalogue, {}, {200, 150, 50, -1, -1, 0}},
    };
    std::vector<std::string> failures;
    std::set<std::string> worse;
    int cases = 0;
    for (const Family& family : families) {
        Rig rig(family.catalogue());
        const std::vector<std::string> styles = rig.Styles();
        for (std::size_t s = 0; s < styles.size(); ++s) {
            const std::string& name = styles[s];
            if (!SweepTakes(name, family.prefixes, shard, kShards)) continue;
            if (!testsample::Takes("imported " + name)) continue;
            rig.NewDrawing();
            Size size = family.start;
            if (size.board >= static_cast<int>(rig.Boards(static_cast<int>(s)).size()))
                size.board = -1;
            if (!rig.Draw(static_cast<int>(s), &size).taken) continue;
            const fold::Net style = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
            if (style.problem != fold::NetProblem::None) continue;

            const fold::Net die = ImportedNet(*rig.drawing);
            ++cases;
            const std::string label = name + " (" + family.catalogue().name + ")";
            if (die.problem != fold::NetProblem::None) {
                worse.insert(name);
                if (!kImportedFoldsWorse.count(name))
                    failures.push_back(label + ": the imported die does not fold (" +
                                       die.fault.text + ")");
                continue;
            }
            const FoldVerdict a = JudgeFoldAt(style, 1), b = JudgeFoldAt(die, 1);
            const double t = style.thickness;
            double apart = 0;
            for (int k = 0; k < 3; ++k) apart = std::max(apart, std::abs(a.sides[k] - b.sides[k]));
            const bool crosses = Deepest(b) > Deepest(a) + t / 4;
            const bool other = apart > t;
            if (filter)
                std::printf(
                    "%s: style %.2f boards, %.1f x %.1f x %.1f; imported %.2f boards%s, "
                    "%.1f x %.1f x %.1f\n",
                    label.c_str(), Deepest(a) / t, a.sides[0], a.sides[1], a.sides[2],
                    Deepest(b) / t,
                    b.crossings.empty() ? ""
                                        : (" (panels " + std::to_string(b.crossings.front().a) +
                                           ", " + std::to_string(b.crossings.front().b) + ")")
                                              .c_str(),
                    b.sides[0], b.sides[1], b.sides[2]);
            if (!crosses && !other) continue;
            worse.insert(name);
            if (!kImportedFoldsWorse.count(name))
                failures.push_back(label + (crosses ? ": crosses by " : ": stands ") +
                                   (crosses ? std::to_string(Deepest(b) / t) + " boards"
                                            : std::to_string(apart) + " mm off the style's box"));
        }
    }
    for (const std::string& f : failures) ADD_FAILURE() << f;
    if (testsample::Whole() && !filter)
        for (const std::string& name : kImportedFoldsWorse)
            if (std::hash<std::string>{}(name) % kShards == static_cast<std::size_t>(shard) &&
                !worse.count(name))
                ADD_FAILURE() << name << " folds as its style imported: no longer listed";
    RecordProperty("cases", cases);
}

INSTANTIATE_TEST_SUITE_P(Shard, FoldImportedSweep, ::testing::Range(0, kShards));

// A folder whose lid doubles under its bottom and whose side walls are the height read from it:
// imported, the walls stand on the bottom as the style's do, not turned out to hang under it
// beside the lid (which stood the folder as high, 41 mm, for the search).
TEST(FoldImported, TheWallsTheHeightIsReadFromStandOnTheBottom) {
    Rig rig(FoldingCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    const auto at = std::find(styles.begin(), styles.end(), "LockLid_03");
    ASSERT_NE(at, styles.end());
    rig.NewDrawing();
    Size size{200, 150, 50, -1, -1, 0};
    ASSERT_TRUE(rig.Draw(static_cast<int>(at - styles.begin()), &size).taken);
    const fold::Net style = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
    const fold::Net die = ImportedNet(*rig.drawing);
    ASSERT_EQ(die.problem, fold::NetProblem::None);
    ASSERT_EQ(die.hinges.size(), style.hinges.size());
    int walls = 0;
    for (std::size_t h = 0; h < die.hinges.size(); ++h) {
        const fold::Hinge& g = die.hinges[h];
        if (g.a != die.base && g.b != die.base) continue;
        if (std::abs(g.p.x - g.q.x) > 0.1) continue;  // the bottom's ends: the side walls
        ++walls;
        EXPECT_EQ(g.angle, style.hinges[h].angle) << "wall on hinge " << h;
        EXPECT_GT(g.angle, 0) << "wall on hinge " << h << " turned out";
    }
    EXPECT_EQ(walls, 2);
}

}  // namespace
}  // namespace veltrano::sweep
