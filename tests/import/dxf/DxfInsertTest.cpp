// Block definitions and their inserts, and what the import says about a file.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Support.h"
#include "doc/Points.h"
#include "import/DxfInternal.h"

using namespace dxftest;

namespace {

std::string Block(const std::string& name, const std::string& entities, double bx = 0,
                  double by = 0) {
    return "0\nBLOCK\n8\n0\n2\n" + name + "\n70\n0\n10\n" + std::to_string(bx) + "\n20\n" +
           std::to_string(by) + "\n3\n" + name + "\n" + entities + "0\nENDBLK\n8\n0\n";
}

std::string Insert(const std::string& name, double x, double y, double rotation = 0,
                   const std::string& more = "") {
    return "0\nINSERT\n8\n0\n2\n" + name + "\n10\n" + std::to_string(x) + "\n20\n" +
           std::to_string(y) + "\n50\n" + std::to_string(rotation) + "\n" + more;
}

const std::string kLine10 = "0\nLINE\n8\n0\n62\n1\n10\n0\n20\n0\n11\n10\n21\n0\n";
const std::string kLine5 = "0\nLINE\n8\n0\n62\n2\n10\n0\n20\n0\n11\n5\n21\n0\n";

void ExpectLine(const doc::CLinia& l, double x1, double y1, double x2, double y2) {
    EXPECT_NEAR(l.x1, x1, 1e-6);
    EXPECT_NEAR(l.y1, y1, 1e-6);
    EXPECT_NEAR(l.x2, x2, 1e-6);
    EXPECT_NEAR(l.y2, y2, 1e-6);
}

}  // namespace

// Block A holds a line and an insert of B at its end; A placed turned by 90 degrees carries B
// along, turned about its own insertion point.
TEST(DxfInsert, NestedInsertsCompose) {
    const auto r = Import(Dxf(Insert("A", 100, 50, 90),
                              Block("A", kLine10 + Insert("B", 10, 0)) + Block("B", kLine5)));
    ASSERT_EQ(r->Lines(), 2);
    ExpectLine(r->Line(0), 100, 50, 100, 60);
    EXPECT_EQ(r->Line(0).kind, 1);
    ExpectLine(r->Line(1), 100, 60, 100, 65);
    EXPECT_EQ(r->Line(1).kind, 2);
    EXPECT_TRUE(r->report.skipped.empty());
}

// Our own project-card DXF scales its frame by 41 and 42; the block's base point lands on the
// insertion point; a mirrored insert turns its arcs round.
TEST(DxfInsert, ScalesBasePointsAndMirrors) {
    const std::string arc = "0\nARC\n8\n0\n10\n0\n20\n0\n40\n2\n50\n0\n51\n90\n";
    {
        const auto r =
            Import(Dxf(Insert("S", 10, 20, 0, "41\n2\n42\n3\n43\n1\n"),
                       Block("S", kLine10 + "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n0\n21\n1\n")));
        ASSERT_EQ(r->Lines(), 2);
        ExpectLine(r->Line(0), 10, 20, 30, 20);
        ExpectLine(r->Line(1), 10, 20, 10, 23);
    }
    {
        const auto r = Import(Dxf(Insert("S", 10, 20), Block("S", kLine10, 5, 1)));
        ASSERT_EQ(r->Lines(), 1);
        ExpectLine(r->Line(0), 5, 19, 15, 19);
    }
    {
        const auto r = Import(Dxf(Insert("S", 0, 0, 0, "41\n-1.5\n42\n1.5\n"), Block("S", arc)));
        ASSERT_EQ(r->Arcs(), 1);
        EXPECT_NEAR(r->Arc(0).radius, 3, 1e-9);
        EXPECT_NEAR(r->Arc(0).startAngle, 90, 1e-9);
        EXPECT_NEAR(r->Arc(0).endAngle, 180, 1e-9);
    }
    {
        // An uneven scale makes the arc an elliptic one: pieces through its scaled points.
        const auto r = Import(Dxf(Insert("S", 0, 0, 0, "41\n2\n42\n1\n"), Block("S", arc)));
        ASSERT_GE(r->Arcs(), 6);
        for (int i = 0; i < r->Arcs(); ++i) {
            const doc::CLuk& a = r->Arc(i);
            const double t = (a.startAngle + 1e-9) * doc::kPi / 180;
            const double x = a.cx + a.radius * std::cos(t), y = a.cy + a.radius * std::sin(t);
            EXPECT_NEAR(x * x / 16 + y * y / 4, 1, 1e-6);
        }
    }
}

// Block names count in any case; an unknown name and a file without blocks find nothing.
TEST(DxfInsert, InsertsThatFindNoBlock) {
    const auto r = Import(Dxf(Insert("a", 0, 0) + Insert("Q", 0, 0),
                              Block("A", kLine10 + Insert("b", 0, 5)) + Block("B", kLine5)));
    EXPECT_EQ(r->Lines(), 2);
    EXPECT_TRUE(r->Says("Inserts left out because the file does not define their block: 1."));
    const auto none = Import(Dxf(Insert("A", 0, 0)));
    EXPECT_EQ(none->Lines(), 0);
    EXPECT_TRUE(none->Says("Inserts left out because the file does not define their block: 1."));
    EXPECT_TRUE(none->report.NothingImported());
}

// A block holding only inserts contributes the nested geometry; one that inserts itself,
// directly or through another, is drawn once and its repeated insertion left out; a fan-out that
// would draw billions of lines stops at the budget.
TEST(DxfInsert, SelfInsertingBlocksTerminate) {
    {
        const auto r = Import(Dxf(Insert("A", 0, 0), Block("A", kLine10 + Insert("A", 1, 1))));
        EXPECT_EQ(r->Lines(), 1);
        EXPECT_TRUE(r->Says("Inserts left out because they put a block into itself: 1."));
    }
    {
        const auto r = Import(Dxf(Insert("A", 0, 0), Block("A", kLine10 + Insert("B", 0, 5)) +
                                                         Block("B", Insert("A", 0, 5))));
        // B's insert of A is left out: A is being drawn already.
        EXPECT_EQ(r->Lines(), 1);
        EXPECT_TRUE(r->Says("Inserts left out because they put a block into itself: 1."));
    }
    {
        // Each block inserts the one below twice, forty levels deep.
        std::string blocks = Block("B0", kLine10);
        for (int i = 1; i <= 40; ++i)
            blocks += Block("B" + std::to_string(i), Insert("B" + std::to_string(i - 1), 0, 1) +
                                                         Insert("B" + std::to_string(i - 1), 1, 0));
        const auto r = Import(Dxf(Insert("B40", 0, 0), blocks));
        EXPECT_TRUE(r->Says("nest deeper than 32 levels"));
        EXPECT_TRUE(r->Says("more than 2000000 elements"));
        EXPECT_LE(r->Lines(), 2000000);
    }
}

// A MINSERT places its block on every point of its grid, turned with the insert and not
// scaled; a spacing of 0 leaves one copy in that direction.
TEST(DxfInsert, MultipleInsertsPlaceTheirGrid) {
    const std::string grid = "41\n2\n42\n2\n70\n2\n71\n3\n44\n20\n45\n30\n";
    const auto r = Import(Dxf("0\nMINSERT\n8\n0\n2\nS\n10\n100\n20\n50\n50\n90\n" + grid +
                                  Insert("T", 0, 0, 0, "70\n5\n71\n5\n44\n0\n45\n10\n"),
                              Block("S", kLine10) + Block("T", kLine5)));
    ASSERT_EQ(r->Lines(), 11);
    int k = 0;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 2; ++col) {
            const double x = 100 - 30.0 * row, y = 50 + 20.0 * col;
            ExpectLine(r->Line(k++), x, y, x, y + 20);
        }
    for (int row = 0; row < 5; ++row) ExpectLine(r->Line(k++), 0, 10.0 * row, 5, 10.0 * row);
    EXPECT_TRUE(r->report.skipped.empty());
}

// The budget counts what is made: an arc under an uneven scale is many arcs.
TEST(DxfInsert, BudgetCountsWhatIsMade) {
    const std::string arc = "0\nARC\n8\n0\n10\n0\n20\n0\n40\n2\n50\n0\n51\n350\n";
    std::string leafInserts;
    for (int i = 0; i < 32; ++i) leafInserts += Insert("LEAF", i * 10, 0, 0, "41\n1\n42\n2\n");
    const std::string file = Dxf(Insert("MID", 0, 0) + Insert("MID", 0, 100),
                                 Block("LEAF", arc + arc + arc) + Block("MID", leafInserts));
    Env env;
    doc::CVeltranoDoc d(env);
    importing::ImportReport report;
    importing::dxf::ReadDxf(file, d, report, 1000);
    EXPECT_LE(report.arcs, 1000);
    EXPECT_GE(report.arcs, 900);
    ASSERT_EQ(report.skipped.size(), 1u);
    EXPECT_EQ(report.skipped[0],
              "The inserted blocks hold more than 1000 elements; the rest was left out.");
    // Within the budget everything is made: 2 x 32 x 3 arcs of 24 pieces each.
    doc::CVeltranoDoc all(env);
    importing::ImportReport whole;
    importing::dxf::ReadDxf(file, all, whole, 5000);
    EXPECT_EQ(whole.arcs, 2 * 32 * 3 * 24);
    EXPECT_TRUE(whole.skipped.empty());
}

// Texts inside blocks are not imported; ellipses, polylines and splines in blocks go into the
// block and come with its inserts.
TEST(DxfInsert, BlockContents) {
    const std::string poly =
        "0\nLWPOLYLINE\n8\n0\n90\n3\n70\n0\n10\n0\n20\n0\n10\n4\n20\n0\n10\n4\n20\n4\n";
    const std::string ellipse = "0\nELLIPSE\n8\n0\n10\n0\n20\n0\n11\n10\n21\n0\n40\n1.0\n";
    const std::string text = "0\nTEXT\n8\n0\n10\n0\n20\n0\n40\n2\n1\nhidden\n";
    const auto r = Import(Dxf(Insert("K", 100, 0), Block("K", poly + ellipse + text)));
    EXPECT_EQ(r->Lines(), 2);
    EXPECT_EQ(r->Arcs(), 1);
    EXPECT_EQ(r->Texts(), 0);
    EXPECT_NEAR(r->Arc(0).cx, 100, 1e-12);
    EXPECT_TRUE(r->Says("Texts inside block definitions are not imported: 1"));
}

// A LAYER table: each layer with its colour number.
std::string Layers(const std::vector<std::pair<std::string, int>>& layers) {
    std::string t = "0\nTABLE\n2\nLAYER\n70\n" + std::to_string(layers.size()) + "\n";
    for (const auto& [name, colour] : layers)
        t +=
            "0\nLAYER\n2\n" + name + "\n70\n0\n62\n" + std::to_string(colour) + "\n6\nCONTINUOUS\n";
    return t + "0\nENDTAB\n";
}

std::string LineOn(const std::string& layer, const std::string& colour, double y) {
    const std::string yy = std::to_string(y);
    return "0\nLINE\n8\n" + layer + "\n" + (colour.empty() ? "" : "62\n" + colour + "\n") +
           "10\n0\n20\n" + yy + "\n11\n10\n21\n" + yy + "\n";
}

// An insert on a layer, of a colour when one is given.
std::string InsertOn(const std::string& name, double x, const std::string& layer,
                     const std::string& colour = "") {
    return "0\nINSERT\n8\n" + layer + "\n" + (colour.empty() ? "" : "62\n" + colour + "\n") +
           "2\n" + name + "\n10\n" + std::to_string(x) + "\n20\n0\n";
}

std::vector<int> LineKinds(const Imported& r) {
    std::vector<int> kinds;
    for (int i = 0; i < r.Lines(); ++i) kinds.push_back(r.Line(i).kind);
    return kinds;
}

// An element without a colour of its own (none given, or BYLAYER 256) takes its layer's from the
// LAYER table, whatever the case of the name and whether the layer is off; a layer the table
// lacks is white, and so is BYBLOCK (0) outside a block: descriptions.
TEST(DxfColour, ByLayerTakesTheLayersColour) {
    const std::string layers = Layers({{"0", 7}, {"CUT", 1}, {"CREASE", 2}, {"PERFORATION", -3}});
    const auto r =
        Import(Dxf(LineOn("CUT", "", 0) + LineOn("CREASE", "256", 1) + LineOn("cut", "", 2) +
                       LineOn("CUT", "3", 3) + LineOn("PERFORATION", "", 4) +
                       LineOn("MISSING", "", 5) + LineOn("CUT", "0", 6) + LineOn("0", "", 7) +
                       "0\nARC\n8\nCREASE\n10\n0\n20\n0\n40\n5\n50\n0\n51\n90\n"
                       "0\nLWPOLYLINE\n8\nCUT\n90\n2\n70\n0\n10\n0\n20\n9\n10\n4\n20\n9\n",
                   {}, layers));
    EXPECT_EQ(LineKinds(*r), (std::vector<int>{1, 2, 1, 3, 3, 20, 20, 20, 1}));
    ASSERT_EQ(r->Arcs(), 1);
    EXPECT_EQ(r->Arc(0).kind, 2);
    EXPECT_TRUE(r->report.skipped.empty());
}

// In a block, BYBLOCK takes the colour of the insert that places it (the insert's own, or its
// layer's when it is BYLAYER), and BYLAYER on layer 0 the colour of the insert's layer; both
// pass on through inserts of layer 0 and BYBLOCK inside blocks. Elsewhere in a block the
// element's own colour or its layer's counts, wherever the block is placed.
TEST(DxfColour, ByBlockTakesTheInsertsColour) {
    const std::string layers = Layers({{"0", 4}, {"CUT", 1}, {"CREASE", 2}});
    const std::string flap = Block("FLAP", LineOn("0", "0", 0) + LineOn("0", "", 1) +
                                               LineOn("CREASE", "", 2) + LineOn("CUT", "5", 3) +
                                               "0\nARC\n8\n0\n62\n0\n10\n0\n20\n0\n40\n5\n50\n0\n"
                                               "51\n90\n");
    const std::string outer = Block("OUTER", InsertOn("FLAP", 0, "0", "0"));
    const std::string inserts = InsertOn("FLAP", 10, "CUT") + InsertOn("FLAP", 20, "CUT", "2") +
                                InsertOn("FLAP", 30, "0", "0") +
                                InsertOn("OUTER", 40, "CREASE", "1");
    const auto r = Import(Dxf(inserts, flap + outer, layers));
    // Per insert: BYBLOCK, layer 0, CREASE, colour 5.
    EXPECT_EQ(LineKinds(*r), (std::vector<int>{1, 1, 2, 5,     // on CUT, BYLAYER
                                               2, 1, 2, 5,     // on CUT, colour 2
                                               20, 4, 2, 5,    // on 0, BYBLOCK: white
                                               1, 2, 2, 5}));  // through OUTER on CREASE, 1
    ASSERT_EQ(r->Arcs(), 4);
    EXPECT_EQ(r->Arc(0).kind, 1);
    EXPECT_EQ(r->Arc(1).kind, 2);
    EXPECT_EQ(r->Arc(2).kind, 20);
    EXPECT_EQ(r->Arc(3).kind, 1);
    EXPECT_TRUE(r->report.skipped.empty());
}

TEST(DxfReport, NothingImportableSaysSo) {
    for (const std::string& f : {std::string(), std::string("not a drawing at all\r\n"), Dxf(""),
                                 Crlf("0\nSECTION\n2\nHEADER\n0\nENDSEC\n0\nEOF\n")}) {
        const auto r = Import(f);
        EXPECT_TRUE(r->report.NothingImported());
    }
    EXPECT_TRUE(Import("junk")->Says("no BLOCKS or ENTITIES section"));
    EXPECT_TRUE(Import("junk", true)->Says("nie zawiera sekcji BLOCKS ani ENTITIES"));
}

// A file cut short imports what stands before the cut and says which section lost its end;
// entities the import does not read are named; the texts follow the user's language.
TEST(DxfReport, DamagedFilesSayWhatWasSkipped) {
    const std::string whole =
        Dxf(kLine10 + "0\nMTEXT\n8\n0\n1\nx\n0\nHATCH\n8\n0\n0\nMTEXT\n8\n0\n" + kLine5);
    const auto r = Import(whole);
    EXPECT_EQ(r->Lines(), 2);
    EXPECT_TRUE(r->Says("Passed over MTEXT entities: 2."));
    EXPECT_TRUE(r->Says("Passed over HATCH entities: 1."));
    const auto pl = Import(whole, true);
    EXPECT_TRUE(pl->Says("Pominięto obiekty MTEXT: 2."));

    const std::size_t cut = whole.rfind("11\r\n5");
    const auto cutShort = Import(whole.substr(0, cut));
    EXPECT_EQ(cutShort->Lines(), 1);
    EXPECT_TRUE(cutShort->Says("the ENTITIES section has no end"));
    EXPECT_TRUE(cutShort->Says("Elements left out for missing or out-of-range values: 1."));
    // Many kinds make a short list.
    std::string many;
    for (char c = 'A'; c < 'A' + 15; ++c) many += std::string("0\nX") + c + "\n8\n0\n";
    const auto kinds = Import(Dxf(many));
    EXPECT_EQ(kinds->report.skipped.size(), 13u);
    EXPECT_TRUE(kinds->Says("Passed over entities of other kinds: 3."));
    // Without the last line end nothing is lost.
    const auto noEnd = Import(whole.substr(0, whole.size() - 2));
    EXPECT_EQ(noEnd->Lines(), 2);
}

// The branch follows the extension in any case; another extension reads nothing.
TEST(DxfReport, ExtensionInAnyCase) {
    const std::string file = Dxf(kLine10);
    for (const char* ext : {"dxf", "DXF", "Dxf"}) {
        Env env;
        doc::CVeltranoDoc d(env);
        EXPECT_EQ(importing::ImportDrawing(file, ext, d).lines, 1) << ext;
    }
    Env env;
    doc::CVeltranoDoc d(env);
    EXPECT_TRUE(importing::ImportDrawing(file, "txt", d).NothingImported());
    EXPECT_EQ(d.GetLineCount(), 0);
}
