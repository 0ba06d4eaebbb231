#include <gtest/gtest.h>

#include <vector>

#include "fold/Fold.h"
#include "fold/Notes.h"
#include "tests/fold/FoldChecks.h"

namespace {

using namespace foldtest;

// A tray's corner closed by a square hinged to both walls, the square turned flat with the
// front wall: its crease to the left wall tears (the two put its far end 50 mm up and 50 mm
// out apart). Folded as a web (doubled, 180), it meets.
fold::Net TrayCorner(double t) {
    fold::Net net;
    net.panels = {Rect(0, 0, 100, 100), Rect(0, -50, 100, 0), Rect(-50, 0, 0, 100),
                  Rect(-50, -50, 0, 0)};
    net.hinges = {{0, 1, {0, 0}, {100, 0}},
                  {0, 2, {0, 0}, {0, 100}},
                  {1, 3, {0, -50}, {0, 0}},
                  {2, 3, {-50, 0}, {0, 0}}};
    net.base = 0;
    net.thickness = t;
    return net;
}

TEST(FoldNotes, ATornCreaseAndCrossingBoardsAreNotedWithTheirPanels) {
    const double t = 1;
    const fold::Net net = TrayCorner(t);
    const auto notes = fold::FoldedNotes(net, std::vector<double>{90, 90, 0, 0});
    ASSERT_FALSE(notes.empty());
    const fold::FoldNote* tear = nullptr;
    for (const auto& n : notes)
        if (n.kind == fold::FoldNoteKind::Tear) tear = &n;
    ASSERT_NE(tear, nullptr);
    EXPECT_EQ(tear->hinge, 3);
    EXPECT_EQ(tear->a, 2);
    EXPECT_EQ(tear->b, 3);
    EXPECT_GT(tear->mm, 50);
    // Crossings come first, deepest first; tears after them.
    bool tears = false;
    for (const auto& n : notes) {
        if (n.kind == fold::FoldNoteKind::Tear) tears = true;
        if (tears) {
            EXPECT_EQ(n.kind, fold::FoldNoteKind::Tear);
        }
    }
    const auto panels = fold::NotedPanels(notes);
    EXPECT_TRUE(std::is_sorted(panels.begin(), panels.end()));
    EXPECT_NE(std::find(panels.begin(), panels.end(), 3), panels.end());
    // Flat, nothing is noted; a net that does not fold has no notes.
    EXPECT_TRUE(fold::FoldedNotes(net, std::vector<double>{0, 0, 0, 0}).empty());
    fold::Net broken = net;
    broken.problem = fold::NetProblem::NoPanels;
    EXPECT_TRUE(fold::FoldedNotes(broken, {}).empty());
}

// A crease torn by no more than two boards beyond its give is none: the board takes that.
TEST(FoldNotes, ACreaseApartByTwoBoardsIsNoTear) {
    const double t = 2;
    fold::Net net;
    net.panels = {Rect(0, 0, 100, 100), Rect(100, 0, 200, 100)};
    net.hinges = {{0, 1, {100, 0}, {100, 100}}};
    net.base = 0;
    net.thickness = t;
    for (double apart : {3.9, 4.1}) {
        std::vector<fold::Pose> poses(2);
        poses[1].t = {0, 0, apart};
        const auto notes = fold::FoldNotes(net, poses);
        EXPECT_EQ(notes.size(), apart > 2 * t ? 1u : 0u) << apart;
    }
}

// The texts name the panels from 1, as the model files do, in either language, millimetres to
// a tenth with the language's decimal sign; the window's line adds how many more.
TEST(FoldNotes, TextsInEnglishAndPolish) {
    const fold::FoldNote crossing{fold::FoldNoteKind::Crossing, 2, 7, -1, 1.84, {}};
    const fold::FoldNote tear{fold::FoldNoteKind::Tear, 0, 4, 3, 309.04, {}};
    EXPECT_EQ(fold::FoldNoteText(crossing, 0), "Panels 3 and 8 pass into each other by 1.8 mm.");
    EXPECT_EQ(fold::FoldNoteText(crossing, 1),
              "Panele 3 i 8 przechodzą jeden przez drugi o 1,8 mm.");
    EXPECT_EQ(fold::FoldNoteText(tear, 0),
              "The crease between panels 1 and 5 must tear or bend: its ends part by 309.0 mm.");
    EXPECT_EQ(fold::FoldNoteText(tear, 1),
              "Big między panelami 1 i 5 musi się rozerwać lub wygiąć: jego końce rozchodzą się "
              "o 309,0 mm.");
    EXPECT_EQ(fold::FoldNotesLine({}, 0), "");
    const std::vector<fold::FoldNote> one{crossing}, two{crossing, tear};
    EXPECT_EQ(fold::FoldNotesLine(one, 0),
              "This does not fold: Panels 3 and 8 pass into each other by 1.8 mm.");
    EXPECT_EQ(fold::FoldNotesLine(two, 0),
              "This does not fold: Panels 3 and 8 pass into each other by 1.8 mm. (and 1 more)");
    struct Case {
        std::size_t more;
        const char* tail;
    } cases[] = {{1, " (i 1 inna uwaga)"},
                 {2, " (i 2 inne uwagi)"},
                 {5, " (i 5 innych uwag)"},
                 {12, " (i 12 innych uwag)"},
                 {22, " (i 22 inne uwagi)"}};
    for (const Case& c : cases) {
        std::vector<fold::FoldNote> notes(c.more + 1, crossing);
        const std::string line = fold::FoldNotesLine(notes, 1);
        EXPECT_EQ(line.substr(line.size() - std::string(c.tail).size()), c.tail) << c.more;
    }
}

}  // namespace
