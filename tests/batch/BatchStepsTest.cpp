/*
 * Checks how a query becomes the values of a document, without starting the program or touching
 * files. SetQueryValues copies the query in, ApplyFefcoSteps or ApplyEcmaSteps then derives the
 * remaining values by model and flute, and SetBatchLayout fills the grid and the sheet of a
 * layout. The fixture keeps one document for the whole test and the results are read through p, so
 * a value set earlier stays until a step replaces it. The last test covers the names of the
 * written files and of the report.
 */
#include <gtest/gtest.h>

#include <string>

#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "doc/ModelData.h"
#include "import/Batch.h"
#include "models/standard/FefcoDlg.h"
#include "models/standard/FefcoDlgTexts.h"
#include "models/standard/FefcoModels.h"
#include "platform/testing/ScriptedHost.h"

namespace importing {
namespace {

// A new document with a query's values in it.
class BatchStepsTest : public ::testing::Test {
  protected:
    // Goes before the steps, which work on what it leaves in the document. A value that a test
    // wants to preset must be assigned after Set and before the steps.
    void Set(const std::string& model, const std::string& flute, float thickness, double L,
             double W, double H) {
        BatchQuery q;
        q.number = "7";
        q.model = model;
        q.flute = flute;
        q.thickness = thickness;
        q.length = L;
        q.width = W;
        q.height = H;
        SetQueryValues(d, q);
    }
    // Rows whose every value tells its flute and its field apart.
    static FluteRows Rows() {
        // Row 2, for example, begins 32.0, 4.1, 5.1, 6.1, and no two values within it are equal.
        FluteRows rows{};
        for (int i = 0; i < 6; ++i)
            rows[i] = {30.0 + i, 2.1 + i, 3.1 + i,  4.1 + i, 5.1 + i,
                       6.1 + i,  7.1 + i, 0.25 + i, 9.5 + i, 0.5 + 0.1 * i};
        return rows;
    }

    // Each of these is built from the one before it, so their order cannot change.
    doc::PlainDocEnvironment env;
    doc::CVeltranoDoc d{env};
    doc::ModelParams p{d};
};

TEST_F(BatchStepsTest, QueryValuesGoToTheTitleAndTheModel) {
    Set("FEFCO 0201", "B", 3.5f, 400, 300, 200);
    EXPECT_EQ(d.Title(), "7");
    EXPECT_EQ(p.ModelName, "FEFCO 0201");
    EXPECT_EQ(p.Flute, "B");
    EXPECT_FLOAT_EQ(p.Thickness, 3.5f);
    EXPECT_DOUBLE_EQ(p.L, 400);
    EXPECT_DOUBLE_EQ(p.W, 300);
    EXPECT_DOUBLE_EQ(p.H, 200);
}

TEST_F(BatchStepsTest, FamilyByTheNamesVeryBeginning) {
    EXPECT_EQ(FamilyOf("FEFCO 0201"), BatchFamily::Fefco);
    EXPECT_EQ(FamilyOf("FEFCO"), BatchFamily::Fefco);
    EXPECT_EQ(FamilyOf("ECMA A20.20.03.01"), BatchFamily::Ecma);
    // The match is exact and at position 0: a leading space, small letters or a prefix before
    // FEFCO all give None.
    for (const char* none : {"", " FEFCO 0201", "fefco 0201", "FLUTE B", "FOLDING Solid_Surface",
                             "QUORL_FEFCO 0201", "Form of rectangles"})
        EXPECT_EQ(FamilyOf(none), BatchFamily::None) << none;
}

TEST_F(BatchStepsTest, FefcoValuesOfEachFluteRow) {
    struct Case {
        const char* flute;
        int row;
        double SE, SW, H2;
    } cases[] = {{"F", 0, 0, 3, 20}, {"E", 1, 0, 4, 25},  {"B", 2, 1, 6, 30},
                 {"C", 3, 2, 6, 40}, {"EB", 4, 3, 6, 50}, {"BC", 5, 4, 8, 60}};
    const FluteRows rows = Rows();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flute);
        Set("FEFCO 0201", c.flute, 3.0f, 400, 300, 200);
        p.H2 = 0;
        ApplyFefcoSteps(d, rows, {});
        const FluteRow& r = rows[c.row];
        EXPECT_DOUBLE_EQ(p.SE, c.SE);
        EXPECT_DOUBLE_EQ(p.SW, c.SW);
        // FEFCO 0201 takes the row's crease allowance over the table's.
        EXPECT_DOUBLE_EQ(p.SC, r.SC);
        // BC is the one flute here that takes its thickness from the row; the others keep the 3.0
        // of the query. The effective thickness is then that value less the row's OT, computed in
        // float like the fields themselves.
        const float thickness = std::string(c.flute) == "BC" ? static_cast<float>(r.THK) : 3.0f;
        EXPECT_FLOAT_EQ(p.Thickness, thickness);
        EXPECT_FLOAT_EQ(p.OT, static_cast<float>(r.OT));
        EXPECT_FLOAT_EQ(p.EffectiveThickness, thickness - static_cast<float>(r.OT));
        // PA3 of the row is stored as FlapAllowance, while the other row values go to fields of
        // their own name.
        EXPECT_DOUBLE_EQ(p.FlapAllowance, r.PA3);
        EXPECT_DOUBLE_EQ(p.PA2, r.PA2);
        EXPECT_DOUBLE_EQ(p.PA5, r.PA5);
        EXPECT_DOUBLE_EQ(p.HA, r.HA);
        EXPECT_DOUBLE_EQ(p.FA, r.FA);
        EXPECT_DOUBLE_EQ(p.BEA, 10);
        EXPECT_DOUBLE_EQ(p.MFA, 20);
        EXPECT_EQ(p.Closing, 0);
        EXPECT_DOUBLE_EQ(p.LidHeightCorrection, 0);
    }
    // A model outside the ordinary flap boxes keeps the table's crease allowance.
    Set("FEFCO 0300", "C", 3.0f, 400, 300, 200);
    ApplyFefcoSteps(d, rows, {});
    // No value in row 3 of Rows equals 3, so this one cannot have come from the row.
    EXPECT_DOUBLE_EQ(p.SC, 3);
}

TEST_F(BatchStepsTest, FefcoFluteOfNoRowKeepsTheDocumentsValues) {
    // "X" matches no row, so what the document held before must survive. The presets differ from
    // what the known flutes would give, which would reveal a row taken by mistake.
    Set("FEFCO 0201", "X", 3.0f, 400, 300, 200);
    p.SE = 1.5;
    p.SW = 2.5;
    p.SC = 0.75;
    p.OT = 0.25f;
    p.PA2 = 11;
    p.GF = 33;
    ApplyFefcoSteps(d, Rows(), {});
    EXPECT_DOUBLE_EQ(p.SE, 1.5);
    EXPECT_DOUBLE_EQ(p.SW, 2.5);
    EXPECT_DOUBLE_EQ(p.SC, 0.75);
    EXPECT_FLOAT_EQ(p.OT, 0.25f);
    // Still computed without a row, from the document's own OT: 3.0 - 0.25 = 2.75.
    EXPECT_FLOAT_EQ(p.EffectiveThickness, 2.75f);
    EXPECT_DOUBLE_EQ(p.PA2, 11);
    EXPECT_DOUBLE_EQ(p.GF, 33);  // within the width's half
}

TEST_F(BatchStepsTest, FefcoGlueFlapFromTheRowWithinHalfTheWidthAndAtLeast15) {
    // The row's value is limited to half the width, rounded down, and then raised to at least 15.
    // A width of 61 gives 30 from a row value of 40; a width of 20 would give 10 and ends at 15; a
    // row value of 10 also ends at 15, however wide the box is.
    struct Case {
        double W, rowGF, GF;
    } cases[] = {{50, 30, 25}, {20, 30, 15}, {300, 30, 30}, {300, 10, 15}, {61, 40, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.W);
        FluteRows rows = Rows();
        // Row 2 belongs to flute B, the one the query names.
        rows[2].GF = c.rowGF;
        Set("FEFCO 0201", "B", 3.0f, 400, c.W, 200);
        ApplyFefcoSteps(d, rows, {});
        EXPECT_DOUBLE_EQ(p.GF, c.GF);
    }
}

TEST_F(BatchStepsTest, FefcoRulesByModelName) {
    Set("FEFCO 0350", "B", 3.0f, 400, 300, 200);
    ApplyFefcoSteps(d, Rows(), {});
    EXPECT_DOUBLE_EQ(p.W, 0);

    Set("FEFCO 0207", "B", 3.0f, 400, 300, 200);
    ApplyFefcoSteps(d, Rows(), {});
    EXPECT_EQ(p.CellsL, 3);
    EXPECT_EQ(p.CellsW, 2);

    // In these three models one dimension is replaced by the board's thickness: H in 0110, L in
    // 0902 and W in 0903. The thicknesses 3, 4 and 5 differ, so no result can be left over from
    // the case before.
    Set("FEFCO 0110", "B", 3.0f, 400, 300, 200);
    ApplyFefcoSteps(d, Rows(), {});
    EXPECT_DOUBLE_EQ(p.H, 3);
    Set("FEFCO 0902", "B", 4.0f, 400, 300, 200);
    ApplyFefcoSteps(d, Rows(), {});
    EXPECT_DOUBLE_EQ(p.L, 4);
    Set("FEFCO 0903", "B", 5.0f, 400, 300, 200);
    ApplyFefcoSteps(d, Rows(), {});
    EXPECT_DOUBLE_EQ(p.W, 5);
}

// A query gets the slot values the FEFCO dialog gives the same style and flute from the same
// settings: the slot clearance of the settings row where the dialog takes it from there, else the
// flute's own, and the slot extension and width. Every style of the dialog's list, every flute.
TEST_F(BatchStepsTest, FefcoSlotValuesAreTheDialogs) {
    namespace ms = models::standard;
    namespace fd = models::standard::fefcodlg;
    const FluteRows rows = Rows();
    platform::testing::ScriptedHost host;
    platform::testing::ScopedHost scope{host};
    ms::CFefcoDlg dlg;
    ms::ApplyFefcoDlgTexts(dlg, 0);
    // The dialog keeps its values in the order of kFluteArrayOrder and the rows follow kFlutes, so
    // each value is carried over by the flute's name and not by its index.
    for (std::size_t i = 0; i < fd::kFluteArrayOrder.size(); ++i)
        for (std::size_t f = 0; f < fd::kFlutes.size(); ++f)
            if (fd::kFlutes[f] == fd::kFluteArrayOrder[i]) dlg.FluteSC[i] = rows[f].SC;
    // The same 3 that the queries below get, so both sides start from one thickness.
    dlg.FluteThickness = {3, 3, 3, 3, 3, 3};
    int fromTheRow = 0;
    for (const ms::FefcoModelRow& model : ms::FefcoModelTable()) {
        const std::string code = model.Code;
        // A slot that the dialog did not fill keeps -1 and then fails the comparison below.
        struct Slot {
            double SC = -1, SE = -1, SW = -1;
        } dialog[6];
        // Registered before DoModal, which runs it while the dialog is open. It writes to the
        // local array by reference, so the dialog has to run within the same pass of the loop.
        host.OnceDialog(fd::kTemplateId, [&](platform::testing::DialogDriver& driver) {
            const int index = driver.Dialog().FindStringExact(fd::kModel, code);
            ASSERT_GE(index, 0) << code;
            driver.Select(fd::kModel, index);
            for (int f = 0; f < 6; ++f) {
                // Each selection replaces the values in the fields, so they are read before the
                // next flute is chosen.
                driver.Select(fd::kFlute, f);
                dialog[f] = {ms::CFefcoDlg::ParseUnsigned(driver.Text(fd::kSC)),
                             ms::CFefcoDlg::ParseUnsigned(driver.Text(fd::kSE)),
                             ms::CFefcoDlg::ParseUnsigned(driver.Text(fd::kSW))};
            }
        });
        dlg.DoModal();
        for (int f = 0; f < 6; ++f) {
            const std::string flute(fd::kFlutes[static_cast<std::size_t>(f)]);
            SCOPED_TRACE(code + " " + flute);
            Set("FEFCO " + code, flute, 3.0f, 400, 300, 200);
            ApplyFefcoSteps(d, rows, {});
            EXPECT_DOUBLE_EQ(p.SC, dialog[f].SC);
            EXPECT_DOUBLE_EQ(p.SE, dialog[f].SE);
            EXPECT_DOUBLE_EQ(p.SW, dialog[f].SW);
            // Compared exactly on purpose: only a value taken over unchanged from the row counts.
            // The total of 102 then fails both when a style too many uses the row and when one too
            // few does.
            if (p.SC == rows[static_cast<std::size_t>(f)].SC) ++fromTheRow;
        }
    }
    // The slotted boxes take the row's: 17 styles in each of the six flutes.
    EXPECT_EQ(fromTheRow, 17 * 6);
}

TEST_F(BatchStepsTest, EcmaGlueFlapAndFixedValues) {
    // In the A20 cases only W changes, and 300, 12 and 150 give 20, 8 and 15. In the C10 cases
    // only L changes, and 120, 400 and 20 give 15, 20 and 10. The glue flap thus follows a
    // different side in each group.
    struct Case {
        const char* model;
        double L, W, GF;
    } cases[] = {
        {"ECMA A20.20.03.01", 200, 300, 20}, {"ECMA A20.20.03.01", 200, 12, 8},
        {"ECMA A20.20.03.01", 200, 150, 15}, {"ECMA C10.40.00.01", 120, 50, 15},
        {"ECMA C10.40.00.01", 400, 50, 20},  {"ECMA C10.40.00.01", 20, 50, 10},
        {"ECMA B10.02.00.00", 400, 300, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + std::to_string(c.L) + " " + std::to_string(c.W));
        Set(c.model, "E", 0.5f, c.L, c.W, 100);
        ApplyEcmaSteps(d, {});
        EXPECT_DOUBLE_EQ(p.GF, c.GF);
        EXPECT_DOUBLE_EQ(p.SC, 0.5);
        EXPECT_DOUBLE_EQ(p.BEA, 5);
        EXPECT_DOUBLE_EQ(p.MFA, 10);
        EXPECT_DOUBLE_EQ(p.TC, 10);
    }
    Set("ECMA B10.04.00.00 bottom+lid", "E", 0.5f, 100, 80, 60);
    ApplyEcmaSteps(d, {});
    // The loop left TC at 10 in the same document, so this 0 must have been set by the last call.
    EXPECT_DOUBLE_EQ(p.TC, 0);
}

TEST_F(BatchStepsTest, LayoutSettingsOfABatchLayout) {
    // Index 3 is the layout of the lid and 2 that of the bottom, as in the file names below. The
    // six numbers are width, height and then the bottom, top, left and right margins, all
    // different so that a swap shows.
    SetBatchLayout(d, 3, {1000, 700, 12, 5, 6, 7});
    const doc::LayoutGrid& g = *d.Grid(3);
    const doc::SheetSpec& s = *d.Sheet(3);
    EXPECT_EQ(g.pattern, 20);
    EXPECT_DOUBLE_EQ(g.gapX, 0);
    EXPECT_DOUBLE_EQ(g.gapY, 0);
    EXPECT_EQ(s.choice, 3);
    EXPECT_DOUBLE_EQ(s.width, 1000);
    EXPECT_DOUBLE_EQ(s.height, 700);
    EXPECT_DOUBLE_EQ(s.bottomMargin, 12);
    EXPECT_DOUBLE_EQ(s.minTopMargin, 5);
    EXPECT_DOUBLE_EQ(s.minLeftMargin, 6);
    EXPECT_DOUBLE_EQ(s.minRightMargin, 7);
    EXPECT_EQ(d.Sheet(2)->choice, doc::SheetSpec{}.choice);  // the bottom's is untouched
}

TEST(BatchNames, FilesAndReportBesideTheQueryFile) {
    // The number is cut at its dot, and the index then picks the ending: none, Lid, Layout or
    // LidLayout.
    EXPECT_EQ(BatchFileName("12.5", 0), "12.dxf");
    EXPECT_EQ(BatchFileName("12.5", 1), "12Lid.dxf");
    EXPECT_EQ(BatchFileName("12.5", 2), "12Layout.dxf");
    EXPECT_EQ(BatchFileName("12.5", 3), "12LidLayout.dxf");
    EXPECT_EQ(BatchFileName("A7", 0), "A7.dxf");
    EXPECT_EQ(BatchReportPath("C:\\orders\\week.txt"), "C:\\orders\\week_report.txt");
    // A dot in a folder's name is no extension, so only the part after the last separator is
    // searched. In "a.b.txt" just the last ending is replaced.
    EXPECT_EQ(BatchReportPath("C:\\orders.v2\\week"), "C:\\orders.v2\\week_report.txt");
    EXPECT_EQ(BatchReportPath("/tmp/a.b.txt"), "/tmp/a.b_report.txt");
}

}  // namespace
}  // namespace importing
