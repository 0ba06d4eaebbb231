/*
 * Checks how a model name in the document becomes calls to the drawing generators, and what
 * regenerating does to the document and the view. The tests of RegenerateModel build a
 * DispatchRig, set m_strModelName, run it and then read the calls recorded by the spies together
 * with the state left behind. The spies' globals drawLayers and pieceCounts say what a generator
 * pretends to draw, so they have to be set before the call; linesSeen is read after it. The
 * starting counts and the form names are plain functions and are tested directly, without a rig.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "doc/ModelData.h"
#include "models/standard/Dispatcher.h"
#include "tests/models/standard/GeneratorSpies.h"
#include "tests/view/ViewFixture.h"

using namespace models::standard;
using spies::Calls;

namespace {

// Tool 5 is set because a regeneration switches to tool 1: a test can then tell a switch from a
// view that was left alone.
struct DispatchRig : viewtest::ViewRig {
    spies::Installed installed;
    DispatchRig() { view.m_tool = 5; }
};

}  // namespace

// Every family, both form languages under each interface language, two keys, no key.
TEST(Dispatcher, KeyTableGivesTheOrderedGeneratorCalls) {
    struct Case {
        std::string name;
        // The whole list is compared, order included. The order is the dispatcher's and not that
        // of the words in the name: "ECMA FEFCO FLUTE" gives fefco before ecma.
        std::vector<std::string> calls;
    };
    // Keys are matched with their case, so "fefco 0201" calls nothing. A name may hold several
    // keys and then calls several generators, yet "QUORL_FEFCO 0201" calls boxmaker alone although
    // FEFCO is part of it.
    const std::vector<Case> cases = {
        {"FEFCO 0201", {"fefco"}},
        {"QUORL_FEFCO 0201", {"boxmaker"}},
        {"ECMA A20.20.01.01 AeroplaneTuckEnd", {"ecma"}},
        {"Form of rectangles", {"form1"}},
        {"Formatka z prostokątami", {"form1"}},
        {"Form of circles  ", {"form2"}},
        {"Form of circles arrange by \"honeycomb\" 1", {"form3"}},
        {"Formatka z kołami ułożonymi w \"plaster miodu\" 2", {"form4"}},
        {"Formatka z elipsami  ", {"form5"}},
        {"Form of ellipses arrange by \"honeycomb\" 2", {"form7"}},
        {"Formatka z trójkątami prostokątnymi", {"form8"}},
        {"Form of equilateral triangle", {"form9"}},
        {"Formatka z różnymi elementami (1-10 kształtów)", {"form10"}},
        {"FLUTE Tray01", {"flute"}},
        {"FOLDING Sleeve", {"folding"}},
        {"FOLDING Solid_Surface", {"folding"}},
        {"ECMA FEFCO FLUTE", {"fefco", "ecma", "flute"}},
        {"", {}},
        {"fefco 0201", {}},
        {"Form of circles", {}},  // without its two blanks no form name is there
    };
    // The expected calls are the same for both languages: a form named in one language must still
    // be drawn when the interface runs in the other.
    for (int language : {0, 1}) {
        for (const Case& c : cases) {
            // A new rig for each case, since Calls() is compared whole and must hold nothing from
            // the case before.
            DispatchRig rig;
            rig.view.m_language = language;
            rig.document.m_strModelName = c.name;
            RegenerateModel(rig.view);
            EXPECT_EQ(Calls(), c.calls) << '"' << c.name << "\" language " << language;
        }
    }
}

TEST(Dispatcher, EmptiesTheModelLayersAndKeepsTheUsersWork) {
    DispatchRig rig;
    doc::CVeltranoDoc& d = rig.document;
    // Lines go to the current layer, so each layer gets some content to lose or keep; 1000 ends up
    // in m_workLayer.
    for (int layer : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1000}) {
        d.m_nCurrentLayer = layer;
        d.AddLine(1, 0, 0, 100, 50);
        d.AddText(1, 0, 0, 0, 5, 0, 0, "x");
        // UndoStack may give null for a layer of this list, hence the guard. The checks further
        // down use the result for layers 0 to 10 without one.
        if (auto* stack = rig.view.UndoStack(layer)) {
            stack->Add(std::make_unique<doc::CUndoStep>());
            *rig.view.UndoPosition(layer) = 1;
        }
    }
    d.m_nCurrentLayer = 0;
    d.AddCardArea(0, 0, 0, 10, 10);
    d.AddFreeLayoutPlacement(0, 5, 5, 0, 0);
    d.AddBlock();
    d.AddMarkerLine(999989, 0, 0, 1, 1);
    // Copied by value: a pointer into the document would be compared with itself after the call.
    const doc::LayerExtents layoutBox = *d.DieBox(2);
    // From here on the values differ from the ones a reset leaves, so a field that was skipped
    // shows up.
    d.Grid(2)->columns = 7;
    d.m_dBottomsPerSet = 3;
    d.m_aNestData[2] = 42;
    d.m_nNestMode = 3;
    d.m_dLidPackLength = 250;
    d.m_nLidGluePoints = 2;
    d.m_strModelName = "FEFCO 0201";

    RegenerateModel(rig.view);

    // Layer 5 is left out because it keeps its content. The three sizes are summed, so one
    // leftover of any kind fails.
    for (int layer : {0, 1, 2, 3, 4, 6, 7, 8, 9, 10}) {
        const doc::LayerGroup* g = d.Layer(layer);
        EXPECT_EQ(g->m_aLines.GetSize() + g->m_aTexts.GetSize() + g->m_aCardAreas.GetSize(), 0)
            << layer;
        EXPECT_EQ(*d.LayerUsed(layer), 0) << layer;
        EXPECT_TRUE(rig.view.UndoStack(layer)->IsEmpty()) << layer;
        EXPECT_EQ(*rig.view.UndoPosition(layer), 0) << layer;
    }
    // An empty box is inverted, with its minimum at 100000 above its maximum at -100000, so that
    // the first ordinary point taken in by comparison sets both corners.
    for (int layer : {0, 1, 6, 7}) {
        for (const doc::LayerExtents* box :
             {d.DieBox(layer), d.DimensionBox(layer), d.OtherBox(layer)}) {
            EXPECT_EQ(box->minX, 100000.0);
            EXPECT_EQ(box->minY, 100000.0);
            EXPECT_EQ(box->maxX, -100000.0);
            EXPECT_EQ(box->maxY, -100000.0);
        }
    }
    // The layout layers keep their boxes and their settings.
    EXPECT_EQ(d.DieBox(2)->maxX, layoutBox.maxX);
    EXPECT_EQ(d.Grid(2)->columns, 7);
    EXPECT_EQ(d.m_dBottomsPerSet, 1.0);
    // Reset means 1e9 here, not zero as for the fields below.
    EXPECT_EQ(d.m_aNestData[2], 1e9);
    EXPECT_EQ(d.m_nNestMode, 0);
    EXPECT_EQ(d.m_dLidPackLength, 0.0);
    EXPECT_EQ(d.m_nLidGluePoints, 0);
    // Layer 5 with its history, the blocks, the markers and the working layer stay.
    EXPECT_EQ(d.Layer(5)->m_aLines.GetSize(), 1);
    EXPECT_EQ(d.Layer(5)->m_aPlacements.GetSize(), 1);
    EXPECT_EQ(rig.view.UndoStack(5)->GetSize(), 1);
    EXPECT_EQ(*rig.view.UndoPosition(5), 1);
    EXPECT_EQ(d.m_aBlocks.GetSize(), 1);
    EXPECT_EQ(d.m_aMarkerLines.GetSize(), 1);
    EXPECT_EQ(d.m_workLayer.m_aLines.GetSize(), 1);
    // Select tool and Zoom all (which selects the layer in the frame's combo).
    EXPECT_EQ(rig.view.m_tool, 1);
    EXPECT_EQ(rig.frame.selectedLayers, std::vector<int>{0});
}

// This one name is exempt from the clearing: the generator has to find the existing line, and the
// set count stays 2 where other models put it back to 1.
TEST(Dispatcher, SolidSurfaceWorksOnTheDrawingThatIsThere) {
    DispatchRig rig;
    doc::CVeltranoDoc& d = rig.document;
    d.AddLine(1, 0, 0, 100, 0);
    d.m_dBottomsPerSet = 2;
    d.m_strModelName = "FOLDING Solid_Surface";
    // Starts at -1 so that the 1 expected later can only come from the spy's own count during the
    // call.
    spies::linesSeen = -1;
    RegenerateModel(rig.view);
    EXPECT_EQ(Calls(), std::vector<std::string>{"folding"});
    EXPECT_EQ(spies::linesSeen, 1);
    EXPECT_EQ(d.Layer(0)->m_aLines.GetSize(), 1);
    EXPECT_EQ(d.m_dBottomsPerSet, 2.0);
    EXPECT_EQ(d.DieBox(0)->maxX, 100.0);
}

// A name no generator takes leaves the drawing as it was: a free drawing, a name typed in the
// project properties, an empty one.
TEST(Dispatcher, ANameWithoutKeyChangesNothing) {
    // The last name is a key in the wrong case, which counts as no key.
    for (const char* name : {"", "My drawing", "fefco"}) {
        DispatchRig rig;
        doc::CVeltranoDoc& d = rig.document;
        d.AddLine(1, 0, 0, 100, 0);
        rig.view.UndoStack(0)->Add(std::make_unique<doc::CUndoStep>());
        d.m_dLidsPerSet = 2;
        d.m_strModelName = name;
        RegenerateModel(rig.view);
        EXPECT_TRUE(Calls().empty());
        EXPECT_EQ(d.Layer(0)->m_aLines.GetSize(), 1) << name;
        EXPECT_EQ(rig.view.UndoStack(0)->GetSize(), 1);
        EXPECT_EQ(d.m_dLidsPerSet, 2.0);
        EXPECT_EQ(rig.view.m_tool, 5);
    }
}

TEST(Dispatcher, StartingCountsOfTheBottomLidLayouts) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double b, t;
        int bottoms, lids;
    };
    // A proportion becomes whole counts: 1.5 to 1 is doubled to 3 and 2. Zero, negative, infinite
    // or NaN input falls back to one of each, and so does 1 to 33, while 1 to 32 still fits.
    const Case cases[] = {
        {1, 1, 1, 1},   {1, 2, 1, 2},   {2, 3, 2, 3},
        {1.5, 1, 3, 2}, {3, 1, 3, 1},   {1, 32, 1, 32},
        {1, 33, 1, 1},  // more than a layout row takes
        {0, 1, 1, 1},   {1, 0, 1, 1},   {-1, 2, 1, 1},
        {nan, 1, 1, 1}, {1, inf, 1, 1}, {1, 1.0 / 3.0 * 3.0, 1, 1},
    };
    for (const Case& c : cases) {
        const StartingCounts s = StartingCountsFor(c.b, c.t);
        EXPECT_EQ(s.bottomsAcross, c.bottoms) << c.b << ":" << c.t;
        EXPECT_EQ(s.lidsAcross, c.lids) << c.b << ":" << c.t;
        EXPECT_EQ(s.bottomsDown, 1);
        EXPECT_EQ(s.lidsDown, 1);
    }
    // A proportion that is never whole in double precision still ends, in range.
    const StartingCounts s = StartingCountsFor(0.1, 0.7000000000000001);
    EXPECT_GE(s.bottomsAcross, 1);
    EXPECT_LE(s.lidsAcross, kMaxLayoutCount);
}

TEST(Dispatcher, CountsFollowTheGeneratorsPieceCounts) {
    DispatchRig rig;
    doc::CVeltranoDoc& d = rig.document;
    d.m_strModelName = "FEFCO 0201";
    // Bottom and lid drawn, one bottom and two lids per box; liners one of each.
    spies::drawLayers = {0, 1, 6, 7};
    spies::pieceCounts = {1, 2, 1, 1};
    // A stale 5, to show that the liner grid is overwritten as well.
    d.Grid(10)->columns = 5;
    RegenerateModel(rig.view);
    EXPECT_EQ(d.Grid(4)->columns, 1);
    EXPECT_EQ(d.Grid(4)->lidColumns, 2);
    EXPECT_EQ(d.Grid(4)->rows, 1);
    EXPECT_EQ(d.Grid(4)->lidRows, 1);
    EXPECT_EQ(d.Grid(10)->columns, 1);

    // A one-piece box leaves the counts of the earlier model.
    spies::drawLayers = {0};
    // Had these counts been applied, lidColumns would drop to 1; the 2 from the first run shows
    // that a model without a lid does not touch the grid.
    spies::pieceCounts = {1, 1, 1, 1};
    RegenerateModel(rig.view);
    EXPECT_EQ(d.Grid(4)->lidColumns, 2);
}

// Form names are found by their place in a list that starts at 0 and runs alike in both languages,
// with -1 for other names. Translating keeps the two trailing blanks, which belong to the name,
// and returns a name that is no form unchanged.
TEST(Dispatcher, FormNamesBetweenLanguages) {
    EXPECT_EQ(FormIndexOf("Formatka z kołami  "), 1);
    EXPECT_EQ(FormIndexOf("Form of circles arrange by \"honeycomb\" 1"), 2);
    EXPECT_EQ(FormIndexOf("FEFCO 0201"), -1);
    EXPECT_EQ(FormNameInLanguage("Formatka z prostokątami", 0), "Form of rectangles");
    EXPECT_EQ(FormNameInLanguage("Form of ellipses  ", 1), "Formatka z elipsami  ");
    EXPECT_EQ(FormNameInLanguage("Form of rectangles", 0), "Form of rectangles");
    EXPECT_EQ(FormNameInLanguage("FLUTE x", 1), "FLUTE x");
    EXPECT_EQ(FormMarker(0), "Form of");
    EXPECT_EQ(FormMarker(1), "Formatka");
}
