/*
 * Checks how bridges are inserted, changed and removed on selected lines and arcs, once straight
 * through the rule function BridgesFor and otherwise through the commands and their dialog. A test
 * selects shapes, arms a one-shot dialog handler and then sends the command; the handler has to be
 * armed first, because the dialog is run and answered within OnCommand. The outcome is read back
 * from the shapes, from the undo step, and from the values that the view and the dialog keep for
 * the next use.
 */
#include <gtest/gtest.h>

#include "die/Bridges.h"
#include "die/DieCommands.h"
#include "tests/die/DieRig.h"

using namespace die;
using dietest::Rig;
using platform::testing::DialogDriver;
using platform::ui::kCancel;
using platform::ui::kOk;

namespace {

// Lines along x of the given lengths, all selected.
void SelectedLines(Rig& rig, std::initializer_list<double> lengths, int kind = 1) {
    // Each call starts again at y = 0, so lines of a second call can lie on those of the first.
    // The tests tell them apart by index, which follows the order of adding.
    double y = 0;
    for (double l : lengths) {
        rig.document.AddLine(kind, 0, y, l, y);
        rig.document.GetLine(rig.Lines() - 1)->selected = 1;
        y += 10;
    }
}

void OkWith(Rig& rig, std::function<void(DialogDriver&)> f = {}) {
    rig.host.OnceDialog(CBridgeParamsDlg::kTemplateId, [f](DialogDriver& d) {
        // The default f is empty, and calling an empty std::function throws, so it is tested
        // first. Whatever f types is in place before OK is clicked.
        if (f) f(d);
        d.Click(kOk);
    });
}

}  // namespace

TEST(InsertBridges, MaximumDistanceGivesTheSmallestCountWithinIt) {
    Rig rig;
    SelectedLines(rig, {15, 15.1, 50, 100, 100.0005, 100.002, 120});
    OkWith(rig);
    rig.view.OnCommand(diecmd::InsertBridges.en);
    // Two bridges of 5 on a length of 100 leave three gaps of (100 - 10) / 3 = 30. A length of
    // 100.0005 still gets two and 100.002 gets three, so the limit carries a small tolerance. A
    // line that gets no bridges has its width set to 0 as well.
    const int expected[] = {0, 1, 1, 2, 2, 3, 3};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rig.document.GetLine(i)->bridgeCount, expected[i]);
        EXPECT_EQ(rig.document.GetLine(i)->bridgeWidth, expected[i] ? 5.0 : 0.0);
    }
    // The line of 15 ends without bridges but still has its entry: one command makes one step,
    // with an entry per selected line.
    ASSERT_EQ(rig.Undo().GetSize(), 1);
    EXPECT_EQ(rig.Undo()[0]->GetEntryCount(), 7);
}

TEST(InsertBridges, RuleTable) {
    const BridgeValues defaults;
    struct Case {
        BridgeRule rule;
        BridgeValues v;
        double length, width;
        int count;
        Bridges want;
    };
    BridgeValues wide = defaults;
    wide.width = 50;  // not below the maximum distance
    BridgeValues none = defaults;
    none.count = 0;
    BridgeValues three = defaults;
    three.count = 3;
    // The bridges together must stay shorter than the line, or both values fall to 0. With the
    // default 2 x 5 = 10, a length of 10 is refused and 11 is taken; 3 x 7 = 21 and 4 x 5 = 20 are
    // both refused on a length of 20. A count or width of 0 sums to 0 and passes, so the other
    // value is kept.
    const Case cases[] = {
        {BridgeRule::InsertByDistance, wide, 200, 2, 4, {0, 0}},
        {BridgeRule::InsertFixedCount, defaults, 10, 0, 0, {0, 0}},
        {BridgeRule::InsertFixedCount, defaults, 11, 0, 0, {5, 2}},
        {BridgeRule::InsertFixedCount, none, 1, 3, 1, {5, 0}},
        // Change number keeps a width of 0; change width keeps a count of 0.
        {BridgeRule::ChangeCount, three, 20, 0, 0, {0, 3}},
        {BridgeRule::ChangeCount, three, 20, 7, 2, {0, 0}},
        {BridgeRule::ChangeWidth, defaults, 20, 2, 0, {5, 0}},
        {BridgeRule::ChangeWidth, defaults, 20, 2, 4, {0, 0}},
        {BridgeRule::Remove, defaults, 20, 2, 4, {0, 0}},
    };
    for (const Case& c : cases) {
        const Bridges b = BridgesFor(c.rule, c.v, c.length, c.width, c.count);
        EXPECT_EQ(b.width, c.want.width) << c.length;
        EXPECT_EQ(b.count, c.want.count) << c.length;
    }
}

TEST(InsertBridges, FixedNumberModeAndArcsOfEveryKind) {
    Rig rig;
    // The indexes used below follow from this order: 0 and 1 are the plain lines, 2 the
    // construction line, 3 the unselected one.
    SelectedLines(rig, {10, 11});
    SelectedLines(rig, {100}, doc::kind::Construction);
    rig.document.AddLine(1, 0, 100, 100, 100);  // not selected
    rig.document.AddArc(doc::kind::Construction, 0, 0, 50, 0, 90);
    rig.document.GetArc(0)->selected = 1;
    OkWith(rig, [](DialogDriver& d) {
        d.Click(CBridgeParamsDlg::kModeCount);
        EXPECT_FALSE(d.IsEnabled(CBridgeParamsDlg::kMaxDistance));
        EXPECT_TRUE(d.IsEnabled(CBridgeParamsDlg::kCount));
    });
    rig.view.OnCommand(diecmd::InsertBridges.pl);
    EXPECT_EQ(rig.document.GetLine(0)->bridgeCount, 0);
    EXPECT_EQ(rig.document.GetLine(1)->bridgeCount, 2);
    EXPECT_EQ(rig.document.GetLine(1)->bridgeWidth, 5.0);
    EXPECT_EQ(rig.document.GetLine(2)->bridgeCount, 0);  // construction line left
    EXPECT_EQ(rig.document.GetLine(3)->bridgeCount, 0);  // not selected
    EXPECT_EQ(rig.document.GetArc(0)->bridgeCount, 2);   // a construction arc is taken
    const doc::CUndoStep& step = *rig.Undo()[0];
    // Entries 0 and 1 are the two plain lines, entry 2 the arc; the skipped lines leave no entry.
    ASSERT_EQ(step.GetEntryCount(), 3);
    EXPECT_EQ(step.GetEntry(1)->index, 1);
    EXPECT_EQ(step.GetEntry(1)->oldValues.bridgeCount, 0);
    EXPECT_EQ(step.GetEntry(1)->newValues.bridgeCount, 2);
    // Both sides keep the rest of the line.
    for (const doc::UndoSnapshot* side :
         {&step.GetEntry(1)->oldValues, &step.GetEntry(1)->newValues}) {
        EXPECT_EQ(side->int1, rig.document.GetLine(1)->kind);
        EXPECT_EQ(side->v[2], rig.document.GetLine(1)->x2);
        EXPECT_EQ(side->selected, 1);
    }
    // 50 is the radius the arc was added with, so the snapshot carries the arc's geometry and not
    // only its bridges.
    EXPECT_EQ(step.GetEntry(2)->newValues.v[6], 50.0);
    EXPECT_EQ(step.GetEntry(2)->code, doc::kUndoArcModified);
    // The mode stays for the next insert, Cancel included.
    EXPECT_EQ(rig.commands.m_dlgBridges.m_nMode, 1);
}

TEST(ChangeBridges, NumberAndWidthStoreOnlyTheirValue) {
    Rig rig;
    SelectedLines(rig, {100});
    OkWith(rig, [](DialogDriver& d) {
        EXPECT_FALSE(d.IsVisible(CBridgeParamsDlg::kModeDistance));
        EXPECT_FALSE(d.IsEnabled(CBridgeParamsDlg::kWidth));
        EXPECT_TRUE(d.IsEnabled(CBridgeParamsDlg::kCount));
        d.SetText(CBridgeParamsDlg::kCount, "4");
        // Text is put into the disabled width field on purpose: the view must keep 5 all the same,
        // since changing the number stores the count alone.
        d.SetText(CBridgeParamsDlg::kWidth, "9");
        d.Focus(CBridgeParamsDlg::kCount);
    });
    rig.view.OnCommand(diecmd::ChangeBridgesNumber.en);
    EXPECT_EQ(rig.view.m_bridgeCount, 4);
    EXPECT_EQ(rig.view.m_bridgeWidth, 5.0);
    EXPECT_EQ(rig.document.GetLine(0)->bridgeCount, 4);
    EXPECT_EQ(rig.document.GetLine(0)->bridgeWidth, 0.0);

    OkWith(rig, [](DialogDriver& d) {
        // The mirror case: the 3 is stored, while the 7 typed as a count must leave the 4 from the
        // first command in place.
        d.SetText(CBridgeParamsDlg::kWidth, "3");
        d.Focus(CBridgeParamsDlg::kCount);
        d.SetText(CBridgeParamsDlg::kCount, "7");
    });
    rig.view.OnCommand(diecmd::ChangeBridgesWidth.en);
    EXPECT_EQ(rig.view.m_bridgeWidth, 3.0);
    EXPECT_EQ(rig.view.m_bridgeCount, 4);
    EXPECT_EQ(rig.document.GetLine(0)->bridgeWidth, 3.0);
    EXPECT_EQ(rig.Undo().GetSize(), 2);
}

TEST(ChangeBridges, RemoveMakesOneStepEvenWithoutBridges) {
    Rig rig;
    SelectedLines(rig, {30, 40});
    // No dialog handler is armed, because removing asks nothing.
    rig.view.OnCommand(diecmd::RemoveBridges.en);
    ASSERT_EQ(rig.Undo().GetSize(), 1);
    EXPECT_EQ(rig.Undo()[0]->GetEntryCount(), 2);
    EXPECT_TRUE(rig.host.ShownDialogs().empty());
    // Nothing selected: no step.
    rig.document.GetLine(0)->selected = rig.document.GetLine(1)->selected = 0;
    rig.view.OnCommand(diecmd::RemoveBridges.en);
    EXPECT_EQ(rig.Undo().GetSize(), 1);
}

TEST(ChangeBridges, CancelChangesNothing) {
    Rig rig;
    SelectedLines(rig, {100});
    rig.host.OnceDialog(CBridgeParamsDlg::kTemplateId, [](DialogDriver& d) {
        // The mode click survives Cancel, whereas the width of 8 must reach neither the view nor
        // the line.
        d.Click(CBridgeParamsDlg::kModeCount);
        d.SetText(CBridgeParamsDlg::kWidth, "8");
        d.Focus(CBridgeParamsDlg::kCount);
        d.Click(kCancel);
    });
    rig.view.OnCommand(diecmd::InsertBridges.en);
    EXPECT_EQ(rig.view.m_bridgeWidth, 5.0);
    EXPECT_EQ(rig.document.GetLine(0)->bridgeCount, 0);
    EXPECT_EQ(rig.Undo().GetSize(), 0);
    EXPECT_EQ(rig.commands.m_dlgBridges.m_nMode, 1);
}

TEST(BridgeDialog, NumbersShowTwoDecimalsWithAComma) {
    Rig rig;
    SelectedLines(rig, {100});
    rig.view.m_language = 1;
    rig.host.OnceDialog(CBridgeParamsDlg::kTemplateId, [](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Parametry mostków:");
        EXPECT_EQ(d.Text(CBridgeParamsDlg::kWidth), "5,00");
        const std::pair<const char*, const char*> cases[] = {
            {"3.14159", "3,14"}, {"abc", "0,00"}, {"-2,5", "2,50"}, {"1.234,5", "1234,50"}};
        for (auto [typed, shown] : cases) {
            // The text is read and rewritten when the focus leaves the field, so each round moves
            // away, compares, and comes back. A minus sign is dropped, text without digits gives
            // 0, and in 1.234,5 the last separator is the decimal one.
            d.SetText(CBridgeParamsDlg::kWidth, typed);
            d.Focus(CBridgeParamsDlg::kMaxDistance);
            EXPECT_EQ(d.Text(CBridgeParamsDlg::kWidth), shown) << typed;
            d.Focus(CBridgeParamsDlg::kWidth);
        }
        d.Click(kCancel);
    });
    rig.view.OnCommand(diecmd::InsertBridges.pl);
}
