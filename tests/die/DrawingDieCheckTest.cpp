// The die check of a whole drawing: every fault of every layer that holds die rules, with its
// kind, place and the rules at fault, and the command that lists them and selects those rules.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "die/DrawingDieCheck.h"
#include "doc/Document.h"
#include "tests/die/DieRig.h"

namespace {

using doc::DieFaultKind;

struct Found {
    int layer;
    DieFaultKind kind;
    std::vector<int> lines, arcs;
    bool operator==(const Found&) const = default;
};

std::vector<Found> Faults(const die::DrawingDieCheck& check) {
    std::vector<Found> found;
    for (const die::DrawingFault& f : check.faults)
        found.push_back({f.layer, f.kind, f.lines, f.arcs});
    return found;
}

void PrintTo(const Found& f, std::ostream* os) {
    *os << "{layer " << f.layer << ", kind " << static_cast<int>(f.kind) << ", lines";
    for (int i : f.lines) *os << ' ' << i;
    *os << ", arcs";
    for (int i : f.arcs) *os << ' ' << i;
    *os << "}";
}

// A line of no length as older files hold them (the document refuses to add one).
void ZeroLine(doc::CVeltranoDoc& d, int layer, int kind, double x, double y) {
    d.Layer(layer)->m_aLines.Add(std::make_unique<doc::CLinia>(kind, x, y, x, y));
}

// Each case draws on a sound blank of 100 x 50 on the bottom layer (lines 0 to 3).
TEST(DrawingDieCheck, EachFaultOfEachLayerWithTheRulesAtFault) {
    using K = DieFaultKind;
    const struct {
        const char* name;
        std::function<void(doc::CVeltranoDoc&)> draw;
        std::vector<Found> faults;
    } cases[] = {
        {"sound", [](doc::CVeltranoDoc&) {}, {}},
        {"records of no length, each told, then the rest checked",
         [](doc::CVeltranoDoc& d) {
             ZeroLine(d, 0, 1, 10, 10);
             d.AddLine(2, 20, 20, 20.004, 20);
             ZeroLine(d, 0, 2000, 30, 30);  // a construction point is none
             d.AddArc(1, 40, 20, 5, 10, 10.05);
             d.AddLine(2, 50, 0, 50, 50);  // a sound crease across the blank
         },
         {{0, K::ZeroLength, {4}, {}}, {0, K::ZeroLength, {5}, {}}, {0, K::ZeroLength, {}, {0}}}},
        {"two crossings, each with its two knives; no outline told then",
         [](doc::CVeltranoDoc& d) {
             d.AddLine(1, 10, 10, 30, 30);
             d.AddLine(1, 10, 30, 30, 10);
             d.AddLine(1, 60, 10, 80, 30);
             d.AddLine(1, 60, 30, 80, 10);
         },
         {{0, K::Crossing, {4, 5}, {}}, {0, K::Crossing, {6, 7}, {}}}},
        {"a crease on a knife's edge: both rules",
         [](doc::CVeltranoDoc& d) { d.AddLine(2, 20, 0, 60, 0); },
         {{0, K::Overlap, {0, 4}, {}}}},
        {"a layout layer beside: checked as a sheet's die",
         [](doc::CVeltranoDoc& d) {
             d.m_nCurrentLayer = doc::layer::LayoutBottom;
             d.AddLine(1, 0, 0, 100, 0);
             d.AddLine(1, 0, 0, 100, 0);
             ZeroLine(d, doc::layer::LayoutBottom, 1, 5, 5);
             d.m_nCurrentLayer = doc::layer::Bottom;
         },
         {{2, K::ZeroLength, {2}, {}}, {2, K::Overlap, {0, 1}, {}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dietest::Rig rig;
        rig.Rect(0, 0, 100, 50);
        c.draw(rig.document);
        rig.document.RecalcLayerExtents();
        const die::DrawingDieCheck check =
            die::CheckDrawingDie(rig.document, doc::OutlineKind::KnifeLoop);
        EXPECT_EQ(Faults(check), c.faults);
        EXPECT_FALSE(check.more);
    }
}

// An outline that does not close is a fault of the whole layer: no place, no rule; a drawing
// without die rules has no layer to check; the list stops at its most faults.
TEST(DrawingDieCheck, WholeLayerFaultsNoRulesAndAFullList) {
    dietest::Rig rig;
    EXPECT_TRUE(die::CheckDrawingDie(rig.document, doc::OutlineKind::KnifeLoop).layers.empty());
    rig.document.AddLine(20, 0, 0, 10, 0);
    const die::DrawingDieCheck none =
        die::CheckDrawingDie(rig.document, doc::OutlineKind::KnifeLoop);
    EXPECT_TRUE(none.layers.empty());
    EXPECT_EQ(die::DrawingDieCheckText(none, {}, 0), "No layer of the drawing holds die rules.");

    rig.document.AddLine(1, 0, 0, 100, 0);
    rig.document.AddLine(1, 100, 0, 100, 50);
    rig.document.AddLine(1, 100, 50, 0, 50);
    rig.document.RecalcLayerExtents();
    const die::DrawingDieCheck open =
        die::CheckDrawingDie(rig.document, doc::OutlineKind::KnifeLoop);
    ASSERT_EQ(open.faults.size(), 1u);
    EXPECT_EQ(open.faults[0].kind, DieFaultKind::Open);
    EXPECT_FALSE(open.faults[0].placed);
    EXPECT_TRUE(open.faults[0].lines.empty());
    std::array<std::string, 11> names;
    names[0] = "Bottom";
    EXPECT_EQ(die::DrawingDieCheckText(open, names, 0),
              "The die check found 1 fault:\n"
              "Bottom:\n"
              "    the knife outline does not close round the blank");

    for (int i = 0; i < 40; ++i) ZeroLine(rig.document, 0, 1, 10 + i, 10);
    const die::DrawingDieCheck full =
        die::CheckDrawingDie(rig.document, doc::OutlineKind::KnifeLoop, 35);
    EXPECT_EQ(full.faults.size(), 35u);
    EXPECT_TRUE(full.more);
    const std::string text = die::DrawingDieCheckText(full, names, 1);
    EXPECT_EQ(text.rfind("Sprawdzenie wykrojnika znalazło błędy (35 i więcej):", 0), 0u) << text;
    EXPECT_NE(text.find(":\nBottom:\n    linia o zerowej długości w punkcie (10,00; 10,00)\n"),
              std::string::npos);
    // The layer's name and 31 faults fill the list's lines: 4 are counted.
    EXPECT_NE(text.find("(40,00; 10,00)\n... i dalsze: 4.\n\nLinie, których dotyczą błędy, są "
                        "zaznaczone."),
              std::string::npos)
        << text;
}

// The command: the message lists each fault; the rules at fault become the selection of their
// layers (what was selected there before is not), and the view goes to the first layer at fault
// when its own has none.
TEST(DrawingDieCheck, TheCommandListsTheFaultsAndSelectsTheirRules) {
    dietest::Rig rig;
    rig.Layer(doc::layer::Bottom);
    rig.Rect(0, 0, 100, 50);
    rig.document.GetLine(0)->selected = 1;
    rig.Layer(doc::layer::LayoutLid);
    rig.Rect(0, 0, 100, 50);
    rig.document.AddLine(1, 50, -10, 50, 10);  // cuts into the blank
    rig.document.RecalcLayerExtents();
    rig.Layer(doc::layer::Bottom);
    rig.view.m_language = 0;
    const std::size_t before = rig.host.Messages().size();
    rig.commands.OnCheckDie();
    ASSERT_EQ(rig.host.Messages().size(), before + 1);
    const std::string& text = rig.host.Messages().back().text;
    EXPECT_NE(text.find("The die check found 1 fault:\n"), std::string::npos) << text;
    EXPECT_NE(
        text.find(":\n    two knives cross at (50.00, 0.00)\n\nThe rules at fault are selected."),
        std::string::npos)
        << text;
    EXPECT_EQ(rig.view.m_layer, doc::layer::LayoutLid);
    EXPECT_EQ(rig.document.Layer(doc::layer::Bottom)->m_aLines.GetAt(0)->selected, 0);
    const auto& lines = rig.document.Layer(doc::layer::LayoutLid)->m_aLines;
    for (int i = 0; i < lines.GetSize(); ++i)
        EXPECT_EQ(lines.GetAt(i)->selected, i == 0 || i == 4 ? 1 : 0) << i;
}

}  // namespace
