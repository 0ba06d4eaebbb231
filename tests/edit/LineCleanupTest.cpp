/*
 * Holds the line clean-up against a slow reference written straight from the rules. A table of
 * small layers states what happens to overlapping and touching lines; random and long layouts then
 * run both versions on equal drawings and compare the records and the undo entries, order
 * included. Undo and Redo are checked by dumping the whole layer before and after. The last test
 * sends command ids instead of calling the methods, because taking out records of no length is not
 * part of the reference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <random>

#include "edit/EditRecords.h"
#include "edit/LineCleanup.h"
#include "tests/edit/EditRig.h"

using edittest::Dump;
using edittest::EditRig;
namespace cmd = edit::cmd;

namespace {

using Seg = std::tuple<int, double, double, double, double>;  // kind, x1, y1, x2, y2

// The clean-up exactly as the drawing rules state it: passes of every candidate against every
// later line, removing from the list at once. Slow, and the reference for the real one.
void Pairwise(doc::CVeltranoDoc& d, edit::CleanupRule rule, doc::CUndoStep& step) {
    constexpr double eps = 1e-8;
    // One selected line anywhere switches the rule: then selected lines of whatever kind are
    // merged, each with its own kind only. With no selection just the knife lines (kind 1) take
    // part.
    bool selectedMode = false;
    for (int i = 0; i < d.GetLineCount(); ++i)
        selectedMode = selectedMode || d.GetLine(i)->selected;
    auto candidate = [&](const doc::CLinia& a) {
        return selectedMode ? a.selected != 0 : a.kind == 1;
    };
    auto partner = [&](const doc::CLinia& a, const doc::CLinia& b) {
        return selectedMode ? b.selected && b.kind == a.kind : b.kind == 1;
    };
    // A merge can make another pair meet, so passes repeat until one changes nothing. With 0-10,
    // 20-30 and 10-20 the first pass joins the third to the first, giving 0-20, and the second
    // pass adds 20-30. The loop ends because each merge removes a line.
    for (bool changed = true; changed;) {
        changed = false;
        // Set when the candidate itself is removed: its pointer and index no longer hold, so the
        // loops are left and a new pass starts from the first line.
        bool restart = false;
        for (int s = 0; s < d.GetLineCount() && !restart; ++s) {
            doc::CLinia* a = d.GetLine(s);
            if (!candidate(*a)) continue;
            // Horizontal first, then vertical. A line shorter than the tolerance both ways passes
            // for either, so both axes are tried.
            for (int axis = 0; axis < 2 && !restart; ++axis) {
                const bool h = axis == 0;
                auto on = [&](const doc::CLinia& l) {
                    return h ? std::fabs(l.y1 - l.y2) <= eps : std::fabs(l.x1 - l.x2) <= eps;
                };
                if (!on(*a)) continue;
                // The index is not advanced after a removal, because the next line has moved into
                // its place.
                for (int dd = s + 1; dd < d.GetLineCount();) {
                    doc::CLinia* b = d.GetLine(dd);
                    const bool coll =
                        h ? std::fabs(a->y1 - b->y1) <= eps : std::fabs(a->x1 - b->x1) <= eps;
                    if (!partner(*a, *b) || !on(*b) || !coll) {
                        ++dd;
                        continue;
                    }
                    // Taken anew for each partner, so a lengthened candidate is tested at its new
                    // size. Sorting the ends makes direction irrelevant, and a merged line runs
                    // from low to high.
                    const double a1 = std::min(h ? a->x1 : a->y1, h ? a->x2 : a->y2);
                    const double a2 = std::max(h ? a->x1 : a->y1, h ? a->x2 : a->y2);
                    const double b1 = std::min(h ? b->x1 : b->y1, h ? b->x2 : b->y2);
                    const double b2 = std::max(h ? b->x1 : b->y1, h ? b->x2 : b->y2);
                    auto take = [&](double lo, double hi) {
                        // The old values must be recorded before the ends are overwritten and the
                        // new ones after, so that Undo has the first and Redo the second.
                        edit::AddChangeEntry(step, doc::kUndoLineModified, s,
                                             edit::LineSnapshot(*a));
                        (h ? a->x1 : a->y1) = lo;
                        (h ? a->x2 : a->y2) = hi;
                        edit::SetLastAfter(step, edit::LineSnapshot(*a));
                    };
                    auto drop = [&](int i) {
                        // Recorded while the line is still in the list. The index is the one valid
                        // at this moment, so the entries only make sense in their order.
                        edit::AddRecordEntry(step, doc::kUndoLineDeleted, i,
                                             edit::LineSnapshot(*d.GetLine(i)));
                        d.GetLineArray()->RemoveAt(i);
                        changed = true;
                    };
                    if (rule == edit::CleanupRule::ReduceOverlapping) {
                        // Containment includes equality: of two identical lines the later one goes
                        // and the candidate is untouched.
                        if (a1 <= b1 && a2 >= b2) {
                            drop(dd);
                        } else if (b1 <= a1 && b2 >= a2) {
                            drop(s);
                            restart = true;
                            break;
                        } else if (a1 < b1 && b1 < a2 && a2 < b2) {
                            // Strict comparisons: 0-10 and 5-20 overlap and become 0-20, while
                            // 0-10 and 10-20 only meet and are left to the other rule.
                            take(a1, b2);
                            drop(dd);
                        } else if (b1 < a1 && a1 < b2 && b2 < a2) {
                            take(b1, a2);
                            drop(dd);
                        } else {
                            ++dd;
                        }
                    } else {
                        // The ends must meet to within less than the tolerance: a gap of 5e-9
                        // joins, one of 1e-7 does not. Lines that overlap by more than that are
                        // left as they are.
                        if (-eps < a2 - b1 && a2 - b1 < eps) {
                            take(a1, b2);
                            drop(dd);
                        } else if (-eps < b2 - a1 && b2 - a1 < eps) {
                            take(b1, a2);
                            drop(dd);
                        } else {
                            ++dd;
                        }
                    }
                }
            }
        }
    }
}

// Writes each entry as code@index with its first four new values, in order, so two steps match
// only if they did the same things in the same sequence.
std::string Entries(const doc::CUndoStep& s) {
    std::string out;
    for (int i = 0; i < s.GetEntryCount(); ++i) {
        const doc::CUndoEntry& e = *s.GetEntry(i);
        out += platform::text::Format("%d@%d %.12g,%.12g,%.12g,%.12g;", e.code, e.index,
                                      e.newValues.v[0], e.newValues.v[1], e.newValues.v[2],
                                      e.newValues.v[3]);
    }
    return out;
}

struct CleanCase {
    const char* name;
    edit::CleanupRule rule;
    std::vector<Seg> lines;
    std::vector<int> selected;
    std::vector<Seg> expected;
};

}  // namespace

TEST(LineCleanup, RulesOnSmallLayers) {
    using R = edit::CleanupRule;
    const R reduce = R::ReduceOverlapping, connect = R::ConnectTouching;
    // In the reversed case 20-0 and 15-30 become 0-30, drawn left to right. In the case within eps
    // the second line lies 1e-8 higher, and the result keeps the first line's height of 0.
    const std::vector<CleanCase> cases = {
        {"no knife lines",
         reduce,
         {{2, 0, 0, 10, 0}, {2, 0, 0, 10, 0}},
         {},
         {{2, 0, 0, 10, 0}, {2, 0, 0, 10, 0}}},
        {"identical: the later goes",
         reduce,
         {{1, 0, 0, 10, 0}, {1, 0, 0, 10, 0}},
         {},
         {{1, 0, 0, 10, 0}}},
        {"overlap", reduce, {{1, 0, 0, 10, 0}, {1, 5, 0, 20, 0}}, {}, {{1, 0, 0, 20, 0}}},
        {"overlap from below",
         reduce,
         {{1, 5, 0, 20, 0}, {1, 0, 0, 10, 0}},
         {},
         {{1, 0, 0, 20, 0}}},
        {"B covers A", reduce, {{1, 0, 0, 10, 0}, {1, 0, 0, 20, 0}}, {}, {{1, 0, 0, 20, 0}}},
        {"meeting is no overlap",
         reduce,
         {{1, 0, 0, 10, 0}, {1, 10, 0, 20, 0}},
         {},
         {{1, 0, 0, 10, 0}, {1, 10, 0, 20, 0}}},
        {"connect meeting", connect, {{1, 0, 0, 10, 0}, {1, 10, 0, 20, 0}}, {}, {{1, 0, 0, 20, 0}}},
        {"gap below eps joins",
         connect,
         {{1, 0, 0, 10, 0}, {1, 10 + 5e-9, 0, 20, 0}},
         {},
         {{1, 0, 0, 20, 0}}},
        {"gap 1e-7 stays",
         connect,
         {{1, 0, 0, 10, 0}, {1, 10 + 1e-7, 0, 20, 0}},
         {},
         {{1, 0, 0, 10, 0}, {1, 10 + 1e-7, 0, 20, 0}}},
        {"collinear within eps",
         reduce,
         {{1, 0, 0, 10, 0}, {1, 5, 1e-8, 20, 1e-8}},
         {},
         {{1, 0, 0, 20, 0}}},
        {"reversed line turns round",
         reduce,
         {{1, 20, 0, 0, 0}, {1, 15, 0, 30, 0}},
         {},
         {{1, 0, 0, 30, 0}}},
        {"three pieces in one run",
         connect,
         {{1, 0, 0, 10, 0}, {1, 20, 0, 30, 0}, {1, 10, 0, 20, 0}},
         {},
         {{1, 0, 0, 30, 0}}},
        {"vertical", reduce, {{1, 3, 0, 3, 10}, {1, 3, 5, 3, 12}}, {}, {{1, 3, 0, 3, 12}}},
        {"slanted never",
         reduce,
         {{1, 0, 0, 10, 10}, {1, 0, 0, 10, 10}},
         {},
         {{1, 0, 0, 10, 10}, {1, 0, 0, 10, 10}}},
        {"selected: kinds differ",
         reduce,
         {{2, 0, 0, 10, 0}, {1, 5, 0, 20, 0}},
         {0, 1},
         {{2, 0, 0, 10, 0}, {1, 5, 0, 20, 0}}},
        {"selected with unselected",
         reduce,
         {{1, 0, 0, 10, 0}, {1, 5, 0, 20, 0}},
         {0},
         {{1, 0, 0, 10, 0}, {1, 5, 0, 20, 0}}},
        {"selected construction lines",
         reduce,
         {{2000, 0, 0, 10, 0}, {2000, 5, 0, 20, 0}},
         {0, 1},
         {{2000, 0, 0, 20, 0}}},
    };
    for (const CleanCase& c : cases) {
        SCOPED_TRACE(c.name);
        EditRig rig;
        for (const auto& [k, x1, y1, x2, y2] : c.lines) rig.document.AddLine(k, x1, y1, x2, y2);
        for (int i : c.selected) rig.document.GetLine(i)->selected = 1;
        rig.document.SetModifiedFlag(false);
        const std::string before = Dump(rig.document, 0);
        rig.Command(c.rule == reduce ? cmd::Reduce.pl : cmd::Connect.en);
        std::vector<Seg> got;
        for (int i = 0; i < rig.document.GetLineCount(); ++i) {
            const doc::CLinia& l = *rig.document.GetLine(i);
            got.emplace_back(l.kind, l.x1, l.y1, l.x2, l.y2);
        }
        EXPECT_EQ(got, c.expected);
        // A run that merges nothing must push no step and leave the document unmodified.
        const bool changed = got != std::vector<Seg>(c.lines);
        EXPECT_EQ(rig.document.IsModified(), changed);
        EXPECT_EQ(rig.StackSize(), changed ? 1 : 0);
        if (changed) {
            const std::string after = Dump(rig.document, 0);
            rig.Command(cmd::Undo.pl);
            EXPECT_EQ(Dump(rig.document, 0), before);
            rig.Command(cmd::Redo.pl);
            EXPECT_EQ(Dump(rig.document, 0), after);
        }
    }
}

TEST(LineCleanup, OverlapRecordsTheLengtheningThenTheRemoval) {
    EditRig rig;
    rig.document.AddLine(1, 0, 0, 10, 0);
    rig.document.AddLine(1, 5, 0, 20, 0);
    rig.edit->OnReduceOverlappingLines();
    EXPECT_EQ(Entries(*rig.Top()), "4@0 0,0,20,0;0@1 5,0,20,0;");
}

// The grouped scan gives the lines and the entries of the direct pairwise rule.
TEST(LineCleanup, SameResultAsThePairwiseRuleOnRandomLayers) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        for (auto rule :
             {edit::CleanupRule::ReduceOverlapping, edit::CleanupRule::ConnectTouching}) {
            SCOPED_TRACE(seed);
            std::mt19937 rnd(seed);
            auto small = [&](int n) { return std::uniform_int_distribution<int>(0, n)(rnd); };
            EditRig fast, slow;
            // Every fourth seed runs with a selection, of about a third of the lines.
            const bool selectMode = seed % 4 == 0;
            for (int i = 0; i < 120; ++i) {
                const int kind = small(5) == 0 ? 2 : 1;
                // Seven rows or columns for 120 lines make collinear pairs frequent. One in nine
                // is moved by 0, 1e-8 or 2e-8, to the edge of the tolerance or beyond it.
                const double fixed = small(6) + (small(8) == 0 ? 1e-8 * small(2) : 0);
                double a = small(30), b = small(30);
                if (small(3) == 0) std::swap(a, b);
                // Shapes 0 to 3 lie flat and 4 to 7 stand upright; whole starts with ends at a
                // half rule out lines of no length, which the document would refuse. Shapes 8 and
                // 9 rise by 1 and are slanted unless a equals b + 1.
                const int shape = small(9);
                // The draws are done before this loop, so both rigs get the same line.
                for (EditRig* r : {&fast, &slow}) {
                    if (shape < 4)
                        r->document.AddLine(kind, a, fixed, b + 0.5, fixed);
                    else if (shape < 8)
                        r->document.AddLine(kind, fixed, a, fixed, b + 0.5);
                    else
                        r->document.AddLine(kind, a, fixed, b + 1, fixed + 1);
                }
                const bool sel = selectMode && small(2) == 0;
                fast.document.GetLastLine()->selected = sel;
                slow.document.GetLastLine()->selected = sel;
            }
            doc::CUndoStep reference;
            Pairwise(slow.document, rule, reference);
            if (rule == edit::CleanupRule::ReduceOverlapping)
                fast.edit->OnReduceOverlappingLines();
            else
                fast.edit->OnConnectTouchingLines();
            EXPECT_EQ(Dump(fast.document, 0), Dump(slow.document, 0));
            // With nothing merged there is no top step, and the reference has no entries either,
            // so both texts are empty.
            const std::string got = fast.Top() ? Entries(*fast.Top()) : "";
            EXPECT_EQ(got, Entries(reference));
        }
    }
}

// Long collinear runs, where the scan looks lines up by their ends: lines that overlap without
// meeting, knife and crease pieces in turn, pieces end to end in shuffled order, ends within
// and just outside the tolerance, very short lines on both axes; the lines and the entries
// are those of the direct pairwise rule.
TEST(LineCleanup, LongRunsGiveThePairwiseResult) {
    using R = edit::CleanupRule;
    struct Layout {
        const char* name;
        std::function<void(doc::CVeltranoDoc&, std::mt19937&)> fill;
    };
    const std::vector<Layout> layouts = {
        {"overlapping on one line",
         [](doc::CVeltranoDoc& d, std::mt19937&) {
             // Each line is 1.25 long and starts 0.5 after the one before: 0-1.25 overlaps those
             // from 0.5 and 1. Starts fall on halves and ends on odd quarters, so no two ends
             // meet.
             for (int i = 0; i < 150; ++i) d.AddLine(1, i * 0.5, 0, i * 0.5 + 1.25, 0);
         }},
        {"knife and crease in turn",
         [](doc::CVeltranoDoc& d, std::mt19937&) {
             // Neighbours share an end but differ in kind, so nothing may merge; a lookup by end
             // alone would find the wrong partner.
             for (int i = 0; i < 150; ++i) d.AddLine(i % 2 ? 2 : 1, i, 3, i + 1, 3);
         }},
        {"shuffled pieces end to end, some reversed",
         [](doc::CVeltranoDoc& d, std::mt19937& rnd) {
             std::vector<int> order(150);
             for (int i = 0; i < 150; ++i) order[static_cast<std::size_t>(i)] = i;
             std::shuffle(order.begin(), order.end(), rnd);
             for (int p : order) {
                 // Every third piece goes to the column at 7, drawn downwards, and leaves a gap in
                 // the row: 1-2 and 2-3 join to 1-3, but 3-4 is missing there.
                 if (p % 3 == 0)
                     d.AddLine(1, 7, p + 1, 7, p);
                 else
                     d.AddLine(1, p, 7, p + 1, 7);
             }
         }},
        {"ends near the tolerance, short lines",
         [](doc::CVeltranoDoc& d, std::mt19937& rnd) {
             auto small = [&](int n) { return std::uniform_int_distribution<int>(0, n)(rnd); };
             // Offsets on both sides of the tolerance; two nudged ends can differ by as much as
             // 2.19e-8.
             const double nudge[] = {0, 4e-9, -4e-9, 1e-8, 1.2e-8, -9.9e-9};
             for (int i = 0; i < 150; ++i) {
                 // About one length in four is 5e-9, below the tolerance; the others come from a
                 // second draw of 0 to 3.
                 const double a = small(12) + nudge[small(5)], len = small(3) ? small(3) : 5e-9;
                 const double y = small(1) + (small(6) == 0 ? 0.8e-8 : 0);
                 // A sideways lean of 5e-9 still counts as vertical, and a line of length 5e-9
                 // counts as both horizontal and vertical.
                 if (small(4) == 0)
                     d.AddLine(1, y, a, y + (small(3) == 0 ? 5e-9 : 0), a + len);
                 else
                     d.AddLine(small(5) == 0 ? 2 : 1, a, y, a + len, y);
             }
         }},
    };
    for (const Layout& layout : layouts)
        for (R rule : {R::ConnectTouching, R::ReduceOverlapping})
            for (bool selectSome : {false, true}) {
                SCOPED_TRACE(std::string(layout.name) + (selectSome ? ", selected" : ""));
                EditRig fast, slow;
                for (EditRig* r : {&fast, &slow}) {
                    // Seeding anew for each rig gives both the same drawing.
                    std::mt19937 rnd(7);
                    layout.fill(r->document, rnd);
                    for (int i = 0; selectSome && i < r->document.GetLineCount(); ++i)
                        r->document.GetLine(i)->selected = i % 5 != 0;
                }
                doc::CUndoStep reference;
                Pairwise(slow.document, rule, reference);
                // Called directly, since the command also removes records of no length and the
                // reference has no such stage.
                if (rule == R::ReduceOverlapping)
                    fast.edit->OnReduceOverlappingLines();
                else
                    fast.edit->OnConnectTouchingLines();
                EXPECT_EQ(Dump(fast.document, 0), Dump(slow.document, 0));
                EXPECT_EQ(fast.Top() ? Entries(*fast.Top()) : "", Entries(reference));
            }
}

namespace {

// The clean-up commands also take out the records of no length (as the die check counts them:
// up to its tolerance, of any kind but construction lines), in the same step: one Undo brings
// back the drawing as it was, Redo the cleaned one. With a selection, only selected ones go.
TEST(LineCleanup, TheCommandsTakeOutRecordsOfNoLength) {
    for (const bool reduce : {true, false}) {
        for (const bool selection : {false, true}) {
            SCOPED_TRACE(std::string(reduce ? "reduce" : "connect") +
                         (selection ? ", selection" : ""));
            EditRig rig;
            doc::CVeltranoDoc& d = rig.document;
            // Lines of no length as older files hold them (the document refuses to add one).
            auto zero = [&d](int kind, double x, double y) {
                d.GetLineArray()->Add(std::make_unique<doc::CLinia>(kind, x, y, x, y));
            };
            d.AddLine(1, 0, 0, 10, 0);
            zero(1, 10, 5);                // a knife of no length
            d.AddLine(2, 3, 3, 3.005, 3);  // a crease shorter than the tolerance
            zero(2000, 4, 4);              // a construction point stays
            // Overlaps the first, or touches it: merged either way.
            d.AddLine(1, reduce ? 5 : 10, 0, 20, 0);
            zero(1, 0, 50);                       // unselected, of no length
            d.AddArc(1, 30, 30, 0.003, 0, 90);    // a quarter of 0.005 mm
            d.AddArc(3, 30, 30, 5.0, 10, 10.05);  // a sweep of 0.004 mm
            d.AddArc(1, 60, 60, 5.0, 0, 90);
            if (selection) {
                for (int i : {0, 1, 2, 3, 4}) d.GetLine(i)->selected = 1;
                d.GetArc(1)->selected = 1;
            }
            d.SetModifiedFlag(false);
            const std::string before = Dump(d, 0);
            rig.Command(reduce ? cmd::Reduce.pl : cmd::Connect.en);
            std::vector<Seg> lines;
            for (int i = 0; i < d.GetLineCount(); ++i) {
                const doc::CLinia& l = *d.GetLine(i);
                lines.emplace_back(l.kind, l.x1, l.y1, l.x2, l.y2);
            }
            std::vector<Seg> expected = {{1, 0, 0, 20, 0}, {2000, 4, 4, 4, 4}};
            if (selection) expected.emplace_back(1, 0, 50, 0, 50);
            EXPECT_EQ(lines, expected);
            ASSERT_EQ(d.GetArcCount(), selection ? 2 : 1);
            EXPECT_EQ(d.GetArc(d.GetArcCount() - 1)->radius, 5.0);
            EXPECT_TRUE(d.IsModified());
            // Merging and taking out share this one step, so the single Undo below restores both.
            EXPECT_EQ(rig.StackSize(), 1);
            const std::string after = Dump(d, 0);
            rig.Command(cmd::Undo.pl);
            EXPECT_EQ(Dump(d, 0), before);
            rig.Command(cmd::Redo.pl);
            EXPECT_EQ(Dump(d, 0), after);
        }
    }
}

}  // namespace
