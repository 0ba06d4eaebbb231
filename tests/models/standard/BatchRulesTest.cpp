/*
 * Checks the rules that derive locks, flaps, slits, lid sizes and top edges of FEFCO and ECMA
 * boxes from the model name, flute and sizes. A test builds a Model, writes inputs through its p,
 * runs a single rule or a whole batch order, and reads the results back through p. The rules are
 * handed only the document, so the document is the state that joins inputs, rules and results.
 * Values left by one run are still there for the next, which is why tests with independent cases
 * build a new Model for each.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/standard/BatchRules.h"
#include "tests/view/ViewFixture.h"

using models::standard::BatchRuleOptions;
using models::standard::BatchRules;

namespace {

// The order of the members matters: C++ builds them as declared, so env exists before the document
// that is given it, and the document before p, which is built on it. Destruction runs the other
// way round.
struct Model {
    viewtest::MemoryEnv env;
    doc::CVeltranoDoc document{env};
    doc::ModelParams p{document};

    // Sets only the name, flute, thickness and sizes. Other inputs, such as SC, TFH, FlapAllowance
    // or CellsL, keep what a fresh document gives them until the test writes them through p.
    Model(std::string name, std::string flute, float thickness, double l, double w, double h) {
        p.ModelName = std::move(name);
        p.Flute = std::move(flute);
        p.Thickness = thickness;
        p.L = l;
        p.W = w;
        p.H = h;
    }
    // Makes a new BatchRules on each call, so only the document carries values from one call to
    // the next.
    BatchRules Rules(BatchRuleOptions o = {}) { return BatchRules(document, o); }
};

}  // namespace

TEST(BatchRules, SlitLengthOfOrdinaryEcmaModels) {
    struct Case {
        double l;
        double sl;
    };
    // 60 and 60.5 stand on either side of a band's end: exactly 60 still gives 6, and half a
    // millimetre more gives 7.
    for (Case c : {Case{60, 6}, Case{60.5, 7}, Case{90.01, 8}, Case{110.5, 10}, Case{150, 12}}) {
        Model m("ECMA A20.20.01.01 AeroplaneTuckEnd", "", 0.5f, c.l, 50, 100);
        m.Rules().ApplyEcmaLengthRules();
        EXPECT_EQ(m.p.SL, c.sl) << c.l;
    }
    // E10.21 takes the band of one cell: 250 / 2 = 125.
    Model e("ECMA E10.21.00.00", "", 0.5f, 250, 50, 100);
    e.p.CellsL = 2;
    e.Rules().ApplyEcmaLengthRules();
    EXPECT_EQ(e.p.SL, 10);
    // No cells: counted as one, never a division by zero.
    e.p.CellsL = 0;
    e.Rules().ApplyEcmaLengthRules();
    // 250 / 1 = 250 gives the same 12 as the 150 above, where two cells gave 10.
    EXPECT_EQ(e.p.SL, 12);
}

// Both the length and the width rules write SL, so the later one wins. A length of 150 already
// gives 12 in the test above; getting 6 at L 200 and W 100 therefore shows that the width had the
// last word.
TEST(BatchRules, InTheBatchOrderTheWidthRuleDecidesTheSlit) {
    struct Case {
        const char* name;
        double w;
        double sl;
    };
    const Case cases[] = {
        {"ECMA A20.20.01.01 AeroplaneTuckEnd", 100, 6},
        {"ECMA A20.20.01.01 AeroplaneTuckEnd", 5, 3},
        {"ECMA E10.21.00.00", 100, 6},
        {"ECMA C20.20.55.01", 100, 77},  // the group keeps what it had
    };
    for (const Case& c : cases) {
        Model m(c.name, "", 0.5f, 200, c.w, 100);
        // 77 is a marker that none of the other rows expects: finding it again proves that no rule
        // wrote SL, and finding another value proves that one did.
        m.p.SL = 77;
        m.Rules().RunEcmaOrder();
        EXPECT_EQ(m.p.SL, c.sl) << c.name << " W " << c.w;
    }
    // The display trays take the band of the width, limited to 0.3 W (not truncated).
    Model a("ECMA A20.20.04.04", "", 0.5f, 100, 20, 50);
    // 0.3 * 20 = 6, so the limit decides here and not the band.
    a.Rules().ApplyEcmaWidthRules();
    EXPECT_EQ(a.p.SL, 6);
    a.p.W = 15;
    a.Rules().ApplyEcmaWidthRules();
    // 0.3 * 15 = 4.5 keeps its fraction. The comparison allows for rounding because 0.3 has no
    // exact binary form.
    EXPECT_DOUBLE_EQ(a.p.SL, 4.5);
}

// The expected lengths fit 0.4 of the side divided by its number of locks, without the fraction:
// 0.4 * 300 / 2 = 60 for two locks, 0.4 * 150 / 1 = 60 for one.
TEST(BatchRules, LockCountsAndLengths) {
    Model f("FEFCO 0201", "C", 4.0f, 300, 150, 100);
    f.Rules().ApplyLengthLockRules();
    EXPECT_EQ(f.p.BottomLocksL, 2);
    EXPECT_EQ(f.p.LidLocksL, 2);
    EXPECT_EQ(f.p.LLL, 60);
    EXPECT_EQ(f.p.LidLLL, 60);
    f.Rules().ApplyWidthLockRules();  // 150 / 4 = 37.5: one lock
    EXPECT_EQ(f.p.BottomLocksW, 1);
    EXPECT_EQ(f.p.LLW, 60);

    // The sizes sit close together on purpose: a side of 80 gets one lock of 0.4 * 80 = 32, while
    // 81 gets two of 0.4 * 81 / 2 = 16.2, kept as 16.
    Model e("ECMA A20.20.01.01 AeroplaneTuckEnd", "", 0.5f, 80, 81, 50);
    e.Rules().ApplyLengthLockRules();
    EXPECT_EQ(e.p.BottomLocksL, 1);
    EXPECT_EQ(e.p.LLL, 32);
    e.Rules().ApplyWidthLockRules();
    EXPECT_EQ(e.p.LidLocksW, 2);
    EXPECT_EQ(e.p.LidLLW, 16);
    // F60.92 never gets two locks across.
    Model t("ECMA F60.92.00.00", "", 0.5f, 80, 200, 50);
    t.Rules().ApplyWidthLockRules();
    EXPECT_EQ(t.p.BottomLocksW, 1);
}

// One case per rule on the name that sets it apart; each checks the field the rule derives.
TEST(BatchRules, RulesByDistinguishingName) {
    // setUp changes the common starting model, run calls the rule under test, and field picks the
    // one result to compare. The text in what is printed on failure, since the rows share a single
    // EXPECT line.
    struct Case {
        const char* what;
        std::function<void(Model&)> setUp;
        std::function<void(BatchRules&)> run;
        std::function<double(Model&)> field;
        double expected;
    };
    auto tfh = [](Model& m) { return m.p.TFH; };
    auto dh = [](Model& m) { return m.p.DH; };
    // A row inherits whatever its setUp leaves alone from the model built in the loop below: flute
    // B, thickness 3 and 200 for each size. ECMA rows thus hold flute B too, and a row that sets
    // no size expects a result worked out from 200.
    const std::vector<Case> cases = {
        {"0217 H2 with L 100",
         [](Model& m) {
             m.p.ModelName = "FEFCO 0217";
             m.p.L = 100;
         },
         [](BatchRules& r) { r.ApplyFefcoLengthRules(); }, [](Model& m) { return m.p.H2; }, 45},
        {"0217 H2 with L 200",
         [](Model& m) {
             m.p.ModelName = "FEFCO 0217";
             m.p.L = 200;
         },
         [](BatchRules& r) { r.ApplyLidHeightRules(); }, [](Model& m) { return m.p.H2; }, 60},
        {"0201 B tuck flap 25 -> 30 -> 20",
         [](Model& m) {
             // Traces the three steps: flute B starts at 25, L / 20 = 30 raises it, and H / 2 = 20
             // cuts it. The upper limit must come last, or the flap would stay at 30.
             m.p.Flute = "B";
             m.p.L = 600;
             m.p.W = 400;
             m.p.H = 40;
         },
         [](BatchRules& r) { r.ApplyTuckFlapRules(); }, tfh, 20},
        {"0201 C overlap 40 cut to W/4",
         [](Model& m) {
             m.p.Flute = "C";
             // W / 4 = 25 is below the 40 of flute C, so the limit decides.
             m.p.W = 100;
         },
         [](BatchRules& r) { r.ApplyBottomOverlapRules(); }, [](Model& m) { return m.p.O; }, 25},
        {"0351 lock length",
         [](Model& m) {
             m.p.ModelName = "FEFCO 0351";
             m.p.L = 400;
         },
         [](BatchRules& r) { r.ApplyFefcoLengthRules(); }, [](Model& m) { return m.p.LLL; }, 50},
        {"0717 width",
         [](Model& m) {
             m.p.ModelName = "FEFCO 0717";
             // 2 * 200 + 3 = 403: the width is written by a length rule, from L and the flap
             // allowance, and the 200 it held before is lost.
             m.p.L = 200;
             m.p.FlapAllowance = 3;
         },
         [](BatchRules& r) { r.ApplyFefcoLengthRules(); }, [](Model& m) { return m.p.W; }, 403},
        {"0717 height",
         [](Model& m) {
             m.p.ModelName = "FEFCO 0717";
             m.p.L = 200;
         },
         [](BatchRules& r) { r.ApplyFefcoLengthRules(); }, [](Model& m) { return m.p.H; }, 315},
        {"0771 top edge length",
         [](Model& m) {
             m.p.ModelName = "FEFCO 0771";
             m.p.W = 300;
         },
         [](BatchRules& r) { r.ApplyFefcoHeightRules(); }, [](Model& m) { return m.p.L2; }, 21},
        {"0774 top edge width",
         [](Model& m) {
             m.p.ModelName = "FEFCO 0774";
             m.p.W = 300;
             m.p.H = 60;
         },
         [](BatchRules& r) { r.ApplyFefcoHeightRules(); }, [](Model& m) { return m.p.W2; }, 27},
        {"0446 lid height",
         [](Model& m) {
             m.p.ModelName = "FEFCO 0446";
             m.p.H = 100;
         },
         [](BatchRules& r) { r.ApplyLidHeightRules(); }, [](Model& m) { return m.p.H2; }, 140},
        {"0446 top edge length",
         [](Model& m) {
             m.p.ModelName = "FEFCO 0446";
             m.p.W = 300;
         },
         [](BatchRules& r) { r.ApplyTopEdgeLengthRules(); }, [](Model& m) { return m.p.L2; }, 40},
        {"0323 tuck flap by L/3",
         [](Model& m) {
             m.p.ModelName = "FEFCO 0323";
             m.p.Flute = "B";
             // 30 / 3 = 10, well under the 25 that flute B starts from in the 0201 row.
             m.p.L = 30;
         },
         [](BatchRules& r) { r.ApplyTuckFlapRules(); }, tfh, 10},
        {"0418 tuck flap",
         [](Model& m) {
             m.p.ModelName = "FEFCO 0418";
             m.p.EffectiveThickness = 2;
         },
         [](BatchRules& r) { r.ApplyTuckFlapRules(); }, tfh, 204},
        {"0913 tuck flap",
         [](Model& m) {
             m.p.ModelName = "FEFCO 0913";
             m.p.Flute = "B";
             m.p.H = 80;
         },
         [](BatchRules& r) { r.ApplyTuckFlapRules(); }, tfh, 20},
        {"0210 v2 tuck flap by W/20",
         [](Model& m) {
             m.p.ModelName = "FEFCO 0210 v2";
             m.p.Flute = "F";
             // L is kept small so that L / 20 = 5 cannot pass for the answer; only W / 20 = 30
             // gives it, and H / 2 = 200 is too large to cut it.
             m.p.L = 100;
             m.p.W = 600;
             m.p.H = 400;
         },
         [](BatchRules& r) { r.ApplyTuckFlapRules(); }, tfh, 30},
        {"0210 dust flap",
         [](Model& m) {
             m.p.ModelName = "FEFCO 0210";
             m.p.W = 300;
             m.p.FlapAllowance = 3;
             m.p.TFH = 40;
             m.p.SC = 2;
         },
         [](BatchRules& r) { r.ApplyInnerFlapRules(); }, dh, 171},
        {"0713 bottom cut by W/5",
         [](Model& m) {
             m.p.ModelName = "FEFCO 0713";
             m.p.Flute = "C";
             // W / 5 = 10 cuts the value of flute C, which is 20 as the next row shows with the
             // same flute and width.
             m.p.W = 50;
         },
         [](BatchRules& r) { r.ApplyBottomCutRules(); }, [](Model& m) { return m.p.DLCB; }, 10},
        {"0770 bottom cut keeps the flute value",
         [](Model& m) {
             m.p.ModelName = "FEFCO 0770";
             m.p.Flute = "C";
             m.p.W = 50;
         },
         [](BatchRules& r) { r.ApplyBottomCutRules(); }, [](Model& m) { return m.p.DLCB; }, 20},
        {"C20 top edge length", [](Model& m) { m.p.ModelName = "ECMA C20.20.55.01"; },
         [](BatchRules& r) { r.ApplyEcmaLengthRules(); }, [](Model& m) { return m.p.L2; }, 220},
        {"C20 top edge width",
         [](Model& m) {
             m.p.ModelName = "ECMA C20.20.55.01";
             // 100 * 1.1 = 110, the same proportion as the 220 expected from L 200 in the row
             // before.
             m.p.W = 100;
         },
         [](BatchRules& r) { r.ApplyEcmaLengthRules(); }, [](Model& m) { return m.p.W2; }, 110},
        {"F80.51 top edge length",
         [](Model& m) {
             m.p.ModelName = "ECMA F80.51.00.00";
             m.p.L = 100;
         },
         [](BatchRules& r) { r.ApplyEcmaLengthRules(); }, [](Model& m) { return m.p.L2; }, 5},
        {"Handle top edge length capped", [](Model& m) { m.p.ModelName = "ECMA A10 Handle"; },
         [](BatchRules& r) { r.ApplyTopEdgeLengthRules(); }, [](Model& m) { return m.p.L2; }, 120},
        {"Handle top edge width",
         [](Model& m) {
             m.p.ModelName = "ECMA A10 Handle";
             m.p.W = 100;
         },
         [](BatchRules& r) {
             // The one row that runs two rules: W2 is derived when L2 already holds its capped
             // 120.
             r.ApplyTopEdgeLengthRules();
             r.ApplyTopEdgeWidthRules();
         },
         [](Model& m) { return m.p.W2; }, 50},
        {"tuck-end dust flap",
         [](Model& m) {
             m.p.ModelName = "ECMA A20.20.01.01 AeroplaneTuckEnd";
             m.p.Thickness = 0.5f;
             m.p.SC = 0.5;
             m.p.W = 50;
             m.p.TFH = 18;
         },
         [](BatchRules& r) { r.ApplyInnerFlapRules(); }, dh, 33.75},
        {"B10.02 tuck flap",
         [](Model& m) {
             m.p.ModelName = "ECMA B10.02.00.00 x";
             m.p.SC = 1;
             m.p.L = 60;
             // 60 / 4 = 15. L and W are equal here, so this row does not tell which of them limits
             // the flap.
             m.p.W = 60;
         },
         [](BatchRules& r) { r.ApplyTuckFlapRules(); }, tfh, 15},
        {"v2 Pharmacy overlap",
         [](Model& m) {
             m.p.ModelName = "ECMA A20.20.03.03 v2 Pharmacy";
             m.p.SC = 0.5;
             // 100 / 4 = 25, the same quarter of the width as in the 0201 overlap row.
             m.p.W = 100;
         },
         [](BatchRules& r) { r.ApplyBottomOverlapRules(); }, [](Model& m) { return m.p.O; }, 25},
        {"ECMA lid height", [](Model& m) { m.p.ModelName = "ECMA A20.20.01.01"; },
         [](BatchRules& r) { r.ApplyLidHeightRules(); }, [](Model& m) { return m.p.H2; }, 200},
    };
    for (const Case& c : cases) {
        // A new model for each row keeps results of one rule from feeding the next row.
        Model m("FEFCO 0201", "B", 3.0f, 200, 200, 200);
        c.setUp(m);
        // Needs a name of its own because run takes a non-const reference, which cannot bind to
        // the temporary that Rules() returns.
        BatchRules rules = m.Rules();
        c.run(rules);
        EXPECT_DOUBLE_EQ(c.field(m), c.expected) << c.what;
    }
}

// The two options are given by position: the first is switched on for the FEFCO box, the second
// for the ECMA box.
TEST(BatchRules, DustFlapOptionLimitsTheFlap) {
    Model f("FEFCO 0210", "B", 3.0f, 200, 300, 200);
    f.p.FlapAllowance = 3;
    f.p.TFH = 40;
    f.p.SC = 2;
    f.Rules({true, false}).ApplyInnerFlapRules();
    // The same inputs give 171 without the option in the table above; with it the flap stops at
    // half of 200.
    EXPECT_EQ(f.p.DH, 100);
    Model e("ECMA A20.20.01.01 AeroplaneTuckEnd", "", 0.5f, 40, 50, 100);
    e.p.SC = 0.5;
    e.p.TFH = 18;
    e.Rules({false, true}).ApplyInnerFlapRules();
    // 40 / 2 - 0.5 = 19.5. W, SC and TFH are those of the tuck-end row above, which reached 33.75
    // without the option.
    EXPECT_DOUBLE_EQ(e.p.DH, 19.5);
}

TEST(BatchRules, Fefco0931InTheBatchOrder) {
    Model m("FEFCO 0931", "B", 3.0f, 200, 120, 100);
    m.Rules().RunFefcoOrder();
    EXPECT_EQ(m.p.L2, 200);
    EXPECT_EQ(m.p.W2, 120);
    // TC is held only to its upper bounds, not to an exact value. With W2 at 120 the second bound
    // is 120 / 4 = 30, so 25 is the tighter one here.
    EXPECT_LE(m.p.TC, 25.0);
    EXPECT_LE(m.p.TC, m.p.W2 / 4);
    EXPECT_EQ(m.p.CellsL, 4);
    EXPECT_EQ(m.p.CellsW, 3);
}

// A name of neither family gets only the lock counts and lengths and, for a known flute, TC.
TEST(BatchRules, OtherFamiliesGetOnlyLocksAndThumbCut) {
    // The name contains FEFCO but does not begin with it, and that must not be enough to bring in
    // the FEFCO rules.
    Model m("QUORL_FEFCO 0201", "B", 3.0f, 300, 200, 150);
    doc::ModelParams& p = m.p;
    p.TC = 3;
    std::vector<double*> untouched = {&p.L2, &p.W2, &p.H2, &p.SC, &p.DH, &p.TFH, &p.DLCB,
                                      &p.O,  &p.SL, &p.W1, &p.L,  &p.W,  &p.H};
    // Each field gets a number of its own, from 1000 up, so a rule that writes one or copies one
    // field to another shows up by index.
    for (std::size_t i = 0; i < untouched.size(); ++i) *untouched[i] = 1000 + i;
    // The loop has just put 1010 to 1012 into the sizes. They need real values again before the
    // snapshot, as the lock lengths below depend on them.
    p.L = 300;
    p.W = 200;
    p.H = 150;
    std::vector<double> before;
    for (double* v : untouched) before.push_back(*v);
    m.Rules().RunFefcoOrder();
    for (std::size_t i = 0; i < untouched.size(); ++i) EXPECT_EQ(*untouched[i], before[i]) << i;
    EXPECT_EQ(p.BottomLocksL, 1);
    // 0.4 * 300 = 120 and 0.4 * 200 = 80, each for a single lock.
    EXPECT_EQ(p.LLL, 120);
    EXPECT_EQ(p.LLW, 80);
    EXPECT_EQ(p.TC, 10);
    EXPECT_EQ(p.CellsL, 2);

    // An ECMA model without a flute keeps its thumb cut.
    Model e("ECMA A20.20.01.01", "", 0.5f, 100, 50, 100);
    e.p.TC = 3;
    e.Rules().ApplyThumbCutRules();
    EXPECT_EQ(e.p.TC, 3);
}

// Zero sizes and counts never put a value that is not finite into the document.
TEST(BatchRules, ZeroSizesStayFinite) {
    for (const char* name : {"ECMA C20.20.55.20", "ECMA E10.21.00.00", "FEFCO 0931", "FEFCO 0201",
                             "ECMA A55.20.01.04 Carrier", "FEFCO 0774"}) {
        // Thickness, sizes and the two counts are all zero, so a quotient that uses one of them as
        // divisor would give infinity or NaN unless the rule guards it.
        Model m(name, "B", 0.0f, 0, 0, 0);
        m.p.CellsL = 0;
        m.p.LidLocksW = 0;
        // rfind with position 0 can match only at the start, so this tests the prefix and picks
        // the batch order of the name's family.
        if (std::string(name).rfind("ECMA", 0) == 0)
            m.Rules().RunEcmaOrder();
        else
            m.Rules().RunFefcoOrder();
        // isfinite rejects NaN as well as both infinities. The values themselves are not checked.
        for (double v : {m.p.L2, m.p.W2, m.p.H2, m.p.TFH, m.p.DH, m.p.O, m.p.DLCB, m.p.SL, m.p.TC,
                         m.p.LLL, m.p.LLW, m.p.LidLLL, m.p.LidLLW})
            EXPECT_TRUE(std::isfinite(v)) << name;
    }
}
