/*
 * Checks how typed numbers and angles are read, and how the modal value dialogs pass them on to
 * the view and its tools. Table rows feed the parsing functions directly, while the dialog tests
 * queue a script on the rig's host and then open the dialog by a command or by DoModal. The script
 * plays the user while the dialog is up, so it has to be queued before the call that opens it.
 * Once that call returns, the view's fields, the dialog's own members or the host's recorded
 * messages show what was kept.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tests/tools/ToolDriver.h"
#include "tools/Numbers.h"
#include "tools/ValueDialogs.h"

using namespace toolstest;
using platform::testing::DialogDriver;

// In both rules the last comma or dot is the decimal mark and earlier ones are dropped, so
// "1.234,5" gives 1234.5 and "1,2.3" gives 12.3. They part on other characters: the lenient rule
// skips them, minus included, so "1-2" gives 12. The strict rule keeps a leading minus and turns
// text with other stray characters into 0.
TEST(Numbers, LenientAndStrictRules) {
    const struct {
        const char* text;
        double lenient, strict;
    } cases[] = {
        {"12,5", 12.5, 12.5},
        {"1.234,5", 1234.5, 1234.5},
        {"1,2.3", 12.3, 12.3},
        {"12 mm", 12, 0},
        {"-5", 5, -5},
        {".5", 0.5, 0.5},
        {"-", 0, 0},
        {"", 0, 0},
        {"-12,5", 12.5, -12.5},
        {"abc", 0, 0},
        {"7.", 7, 7},
        {"1-2", 12, 0},
    };
    for (const auto& c : cases) {
        // The lenient result is an optional, and an empty optional does not equal a number. The
        // rows "", "-" and "abc" therefore require a real 0, which is distinct from the missing
        // value expected for 400 nines.
        EXPECT_EQ(tools::ParseLenientNumber(c.text), c.lenient) << c.text;
        EXPECT_EQ(tools::ParseStrictNumber(c.text), c.strict) << c.text;
    }
    // Digits beyond any finite number give no value.
    EXPECT_FALSE(tools::ParseLenientNumber(std::string(400, '9')).has_value());
    // Four decimals are written even for a whole number, with a comma as the mark. The dialog
    // tests below compare field texts with this form.
    EXPECT_EQ(tools::DecimalCommaText(100), "100,0000");
    EXPECT_EQ(tools::DecimalCommaText(-2.5), "-2,5000");
}

// Whole turns are added or removed until the angle lies in [0, 360], with both ends allowed. So
// -400 needs two turns to reach 320, and 360 stays as it is, yet 720 and -360 come out as 0. A
// plain remainder by 360 would break the 360 row.
TEST(ValueDialogs, AngleFolding) {
    const std::pair<double, double> cases[] = {{-30, 330}, {400, 40},   {-360, 0}, {720, 0},
                                               {360, 360}, {-400, 320}, {370, 10}, {-90, 270}};
    for (auto [in, out] : cases) EXPECT_DOUBLE_EQ(tools::FoldAngle(in), out) << in;
}

namespace {

// One command with a dialog: what the user does, then what the view holds.
struct DialogCase {
    // Printed when the dialog did not appear, to tell which row failed.
    const char* name;
    int command, templateId;
    // Runs while the dialog is open, so it can look only at controls; the view is examined
    // afterwards by check.
    std::function<void(DialogDriver&)> user;
    std::function<void(ToolRig&)> check;
};

// Types a value before leaving, so that a Cancel row proves the typed 55 was discarded and not
// merely that nothing was entered.
void Esc(DialogDriver& d) {
    d.SetText(1094, "55");
    d.PressEscape();
}

}  // namespace

// Cancel has two meanings here. The horizontal, vertical and diagonal segment commands leave the
// polyline tool 10 current, while the parallel, perpendicular, rectangle, arc and radius commands
// switch to their tool anyway and keep the old values.
TEST(ValueDialogs, EveryCommandOkAndCancel) {
    const DialogCase cases[] = {
        {"horizontal OK", 32880, 420,
         [](DialogDriver& d) {
             EXPECT_EQ(d.Text(1094), "100,0000");
             EXPECT_TRUE(d.IsChecked(1097));
             d.SetText(1094, "12,5");
             // Moving the focus away makes the field parse its text and write it back in the
             // four-decimal form, before OK is pressed.
             d.Focus(1606);
             EXPECT_EQ(d.Text(1094), "12,5000");
             d.Click(1);
         },
         [](ToolRig& r) {
             EXPECT_EQ(r.view.m_tool, 12);
             EXPECT_EQ(r.view.m_segmentLength, 12.5);
             EXPECT_EQ(r.view.m_segmentEnd.x, 12.5);
         }},
        {"horizontal Cancel keeps the tool", 32880, 420, Esc,
         [](ToolRig& r) {
             EXPECT_EQ(r.view.m_tool, 10);
             // The polyline begun before the command must survive a Cancel, so its step is checked
             // as well as its tool.
             EXPECT_EQ(r.view.m_toolStep, 1);
             EXPECT_EQ(r.view.m_segmentLength, 100);
         }},
        {"vertical middle 40", 32881, 420,
         [](DialogDriver& d) {
             d.SetText(1094, "40");
             d.Click(1201);
             d.Click(1);
         },
         [](ToolRig& r) {
             EXPECT_EQ(r.view.m_tool, 13);
             // With the middle as anchor the segment is centred on zero: length 40 runs from -20
             // to 20. The horizontal row keeps the default anchor, and there the end holds the
             // full length 12.5.
             EXPECT_EQ(r.view.m_segmentStart.y, -20);
             EXPECT_EQ(r.view.m_segmentEnd.y, 20);
             EXPECT_EQ(r.view.m_segmentAnchor, 1);
         }},
        {"vertical Cancel", 32881, 420, Esc, [](ToolRig& r) { EXPECT_EQ(r.view.m_tool, 10); }},
        {"diagonal 100 at 90", 32963, 651,
         [](DialogDriver& d) {
             EXPECT_EQ(d.Text(1095), "90,0000");
             d.SetText(1094, "-20");  // the diagonal length keeps its sign
             d.SetText(1095, "-90");
             d.Focus(1094);
             EXPECT_EQ(d.Text(1095), "270,0000");
             d.Click(1);
         },
         [](ToolRig& r) {
             EXPECT_EQ(r.view.m_tool, 17);
             EXPECT_EQ(r.view.m_angle, 270);
             // Length -20 at 270 degrees ends at -20 * (cos 270, sin 270) = (0, 20), so the kept
             // minus sign turns the segment round. The tolerance is needed because the computed
             // cosine is not exactly 0.
             EXPECT_NEAR(r.view.m_segmentEnd.x, 0, 1e-12);
             EXPECT_NEAR(r.view.m_segmentEnd.y, 20, 1e-12);
         }},
        {"diagonal Cancel", 32963, 651, Esc, [](ToolRig& r) { EXPECT_EQ(r.view.m_tool, 10); }},
        {"parallel OK", 32884, 421,
         [](DialogDriver& d) {
             d.SetText(1094, "-7,5");
             d.Click(1);
         },
         [](ToolRig& r) {
             EXPECT_EQ(r.view.m_tool, 14);
             EXPECT_EQ(r.view.m_parallelDistance, -7.5);
         }},
        {"parallel Cancel still selects", 32884, 421, Esc,
         [](ToolRig& r) {
             EXPECT_EQ(r.view.m_tool, 14);
             EXPECT_EQ(r.view.m_parallelDistance, 10);
         }},
        {"perpendicular Cancel still selects", 32885, 420, Esc,
         [](ToolRig& r) {
             // The dialog template is the one the horizontal and vertical segments use, but here a
             // Cancel still changes the tool and resets the step from 1 to 0.
             EXPECT_EQ(r.view.m_tool, 15);
             EXPECT_EQ(r.view.m_segmentLength, 100);
             EXPECT_EQ(r.view.m_toolStep, 0);
         }},
        {"rectangle OK top left", 32835, 258,
         [](DialogDriver& d) {
             EXPECT_TRUE(d.IsChecked(1097));  // 100 x 100: bottom left
             d.SetText(1094, "-25");          // the sign is dropped
             d.SetText(1095, "30");
             d.Click(1099);
             d.Click(1);
         },
         [](ToolRig& r) {
             EXPECT_EQ(r.view.m_tool, 21);
             // The chosen corner is stored in the signs of the sizes. Top left turns the typed 30
             // into -30, while the width typed as -25 becomes plain 25.
             EXPECT_EQ(r.view.m_rectWidth, 25);
             EXPECT_EQ(r.view.m_rectHeight, -30);
         }},
        {"rectangle Cancel still selects", 32835, 258, Esc,
         [](ToolRig& r) {
             EXPECT_EQ(r.view.m_tool, 21);
             EXPECT_EQ(r.view.m_rectWidth, 100);
         }},
        {"arc direction clockwise", 32813, 248,
         [](DialogDriver& d) {
             EXPECT_TRUE(d.IsChecked(1093));
             d.Click(1094);
             d.PressEnter();
         },
         [](ToolRig& r) {
             EXPECT_EQ(r.view.m_tool, 41);
             EXPECT_EQ(r.view.m_arcDirection, 1);
         }},
        {"arc direction Cancel still selects", 32813, 248,
         [](DialogDriver& d) {
             // Control 1094 is a choice in this dialog and not a number field, so the row has its
             // own script in place of Esc.
             d.Click(1094);
             d.PressEscape();
         },
         [](ToolRig& r) {
             EXPECT_EQ(r.view.m_tool, 41);
             EXPECT_EQ(r.view.m_arcDirection, 0);
         }},
        {"radius by diameter", 32815, 249,
         [](DialogDriver& d) {
             EXPECT_EQ(d.Text(1094), "10,0000");
             EXPECT_EQ(d.Text(1095), "20,0000");
             // Radius and diameter follow each other: leaving the diameter field with 30 rewrites
             // the radius as 15, and the radius is what the view receives.
             d.SetText(1095, "30");
             d.Focus(1094);
             EXPECT_EQ(d.Text(1094), "15,0000");
             EXPECT_EQ(d.Text(1095), "30,0000");
             d.Click(1);
         },
         [](ToolRig& r) {
             EXPECT_EQ(r.view.m_tool, 31);
             EXPECT_EQ(r.view.m_circleRadius, 15);
         }},
        {"radius Cancel still selects", 32815, 249, Esc,
         [](ToolRig& r) {
             EXPECT_EQ(r.view.m_tool, 31);
             EXPECT_EQ(r.view.m_circleRadius, 10);
         }},
    };
    // A new rig for each row keeps the starting values, such as length 100 and radius 10, free of
    // what earlier rows entered.
    for (const DialogCase& c : cases) {
        ToolRig rig;
        rig.Command(32803);
        rig.Click(1, 1);  // a polyline at step 1 before the command
        // The expectations inside a script count only if it runs. This flag makes a row fail when
        // its command opens no dialog with the given template.
        bool shown = false;
        rig.host.OnceDialog(c.templateId, [&](DialogDriver& d) {
            shown = true;
            c.user(d);
        });
        rig.Command(c.command);
        EXPECT_TRUE(shown) << c.name;
        c.check(rig);
    }
}

TEST(ValueDialogs, ChecksKeepTheDialogOpen) {
    // A zero segment length: the message, then the dialog stays.
    ToolRig rig;
    // One script covers both attempts, because the refused OK leaves the same dialog running.
    rig.host.OnceDialog(420, [](DialogDriver& d) {
        d.SetText(1094, "0");
        d.Click(1);
        EXPECT_FALSE(d.IsEnded());
        d.SetText(1094, "5");
        d.Click(1);
        EXPECT_TRUE(d.IsEnded());
    });
    rig.Command(32880);
    // Exactly one message: the zero is reported once and the valid 5 adds none.
    ASSERT_EQ(rig.host.Messages().size(), 1u);
    EXPECT_EQ(rig.host.Messages()[0].text, "Line length must be greater than 0!");
    EXPECT_EQ(rig.host.Messages()[0].caption.text, "Incorrect data!");
    EXPECT_EQ(rig.view.m_segmentLength, 5);

    // The rectangle's refusal is Polish in both languages; Enter in the width goes to height.
    for (int language : {0, 1}) {
        ToolRig r(language);
        r.host.OnceDialog(258, [](DialogDriver& d) {
            d.SetText(1094, "abc");
            // Enter in the width field only moves on to the height, after turning "abc" into 0.
            // The second Enter, from the height, is the one that is refused, which is why a single
            // message is expected below.
            d.PressEnter();
            EXPECT_EQ(d.FocusId(), 1095);
            EXPECT_EQ(d.Text(1094), "0,0000");
            EXPECT_FALSE(d.IsEnded());
            d.PressEnter();
            EXPECT_FALSE(d.IsEnded());
            d.SetText(1094, "10");
            d.SetText(1095, "20");
            d.PressEnter();  // from the height field: parsed and closed
            EXPECT_TRUE(d.IsEnded());
        });
        r.Command(32835);
        ASSERT_EQ(r.host.Messages().size(), 1u);
        EXPECT_EQ(r.host.Messages()[0].text,
                  "Szerokość i wysokość prostokąta muszą być większe od 0!");
        EXPECT_EQ(r.view.m_rectWidth, 10);
        EXPECT_EQ(r.view.m_rectHeight, 20);
    }
}

TEST(ValueDialogs, TextsFollowTheLanguage) {
    for (int language : {0, 1}) {
        ToolRig rig(language);
        rig.host.OnceDialog(420, [language](DialogDriver& d) {
            EXPECT_EQ(d.Caption(), language ? "Podaj parametry odcinka" : "Enter line parameters");
            EXPECT_EQ(d.Text(1201), language ? "środek" : "middle");
            EXPECT_EQ(d.Text(1606), language ? "Linia konstrukcyjna" : "Construction line");
            EXPECT_EQ(d.Text(1241), language ? "Punkt zaczepienia linii:" : "Snap point:");
        });
        rig.Command(32880);
        // Queued ahead of both the command and the click, so the script is ready whichever of them
        // opens the dialog.
        rig.host.OnceDialog(260, [language](DialogDriver& d) {
            // This button text is the same in both languages, unlike the label checked next.
            EXPECT_EQ(d.Text(2), "Anuluj");
            EXPECT_EQ(d.Text(1100), language ? "Odniesienie do poprzedniego punktu"
                                             : "Relative to previous point");
        });
        rig.Command(32838);
        rig.Click(0, 0);
    }
}

TEST(ValueDialogs, DialogsOfTheTransformAndModifyTools) {
    ToolRig rig;
    tools::CDrawingTools& t = *rig.tools;
    // Each field parses by the strict rule when it loses the focus and shows the value again; the
    // angle is folded into [0, 360].
    struct Field {
        platform::ui::Dialog& dialog;
        // The control that takes the focus from the field: the second number field where the
        // dialog has one, otherwise the OK button, 1.
        int field, other;
        // A reference into the dialog object, so reading it after DoModal gives the value left by
        // the run and not the one from when the table was built.
        const double& value;
        double expected;
    };
    const Field fields[] = {
        {t.m_extendDlg, 1094, 1, t.m_extendDlg.m_length, -12.5},
        {t.m_chamferDlg, 1094, 1095, t.m_chamferDlg.m_length1, -12.5},
        {t.m_chamferDlg, 1095, 1094, t.m_chamferDlg.m_length2, -12.5},
        {t.m_moveVectorDlg, 1352, 1353, t.m_moveVectorDlg.m_x, -12.5},
        {t.m_moveVectorDlg, 1353, 1352, t.m_moveVectorDlg.m_y, -12.5},
        {t.m_scaleDlg, 1208, 1, t.m_scaleDlg.m_x, -12.5},
        {t.m_stretchDlg, 1212, 1213, t.m_stretchDlg.m_x, -12.5},
        {t.m_stretchDlg, 1213, 1212, t.m_stretchDlg.m_y, -12.5},
        {t.m_angleDlg, 1094, 1, t.m_angleDlg.m_angle, 347.5},
    };
    for (const Field& f : fields) {
        rig.host.OnceDialog(f.dialog, [&f](DialogDriver& d) {
            d.SetText(f.field, "-12,5");
            d.Focus(f.other);
            // The angle row is the one with a positive result: -12.5 + 360 = 347.5.
            EXPECT_EQ(d.Text(f.field), f.expected < 0 ? "-12,5000" : "347,5000");
            d.PressEscape();
        });
        f.dialog.DoModal();
        // The script ended with Escape, yet the parsed value is still in the member. Losing the
        // focus stores it at once and Cancel does not take it back, so only the result of DoModal
        // tells the two endings apart.
        EXPECT_EQ(f.value, f.expected) << f.dialog.TemplateId() << " " << f.field;
    }
    // Letters in a strict field give 0.
    rig.host.OnceDialog(t.m_extendDlg, [](DialogDriver& d) {
        d.SetText(1094, "12 mm");
        d.Focus(1);
        EXPECT_EQ(d.Text(1094), "0,0000");
        d.Click(1);
    });
    EXPECT_EQ(t.m_extendDlg.DoModal(), platform::ui::kOk);

    // The presets of the angle dialog.
    rig.host.OnceDialog(t.m_angleDlg, [](DialogDriver& d) {
        d.Click(1395);
        EXPECT_EQ(d.Text(1094), "135,0000");
        // A later preset replaces the earlier one, so 225 is the angle that OK leaves behind.
        d.Click(1400);
        EXPECT_EQ(d.Text(1094), "225,0000");
        d.Click(1);
    });
    EXPECT_EQ(t.m_angleDlg.DoModal(), platform::ui::kOk);
    EXPECT_EQ(t.m_angleDlg.m_angle, 225);

    // The one-factor scale dialog hides its second field; the two-factor form shows it.
    for (unsigned char show : {0, 1}) {
        // Set before DoModal, as the script already checks the visible fields while the dialog is
        // open.
        t.m_scaleDlg.m_bShowY = show;
        rig.host.OnceDialog(t.m_scaleDlg, [show](DialogDriver& d) {
            EXPECT_EQ(d.IsVisible(1211), show == 1);
            EXPECT_TRUE(d.IsVisible(1210));
        });
        t.m_scaleDlg.DoModal();
    }

    // Mirror and move/copy choices, the area kinds, the text input.
    rig.host.OnceDialog(t.m_mirrorDlg, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(1207), "line");
        d.Click(1207);
        d.Click(1);
    });
    EXPECT_EQ(t.m_mirrorDlg.DoModal(), platform::ui::kOk);
    EXPECT_EQ(t.m_mirrorDlg.m_nMode, 2);
    rig.host.OnceDialog(t.m_moveVectorDlg, [](DialogDriver& d) {
        d.Click(1355);
        d.Click(1);
    });
    // The choice lives in the dialog object, which the tools keep between runs. The next run
    // therefore opens with it already checked.
    t.m_moveVectorDlg.DoModal();
    EXPECT_EQ(t.m_moveVectorDlg.m_choice, 1);
    rig.host.OnceDialog(t.m_moveVectorDlg, [](DialogDriver& d) {
        EXPECT_TRUE(d.IsChecked(1355));  // the last choice is kept
    });
    t.m_moveVectorDlg.DoModal();
    rig.host.OnceDialog(t.m_areaTypeDlg, [](DialogDriver& d) {
        // With the OK button hidden, picking a kind is itself the answer: the click closes the
        // dialog with kOk and sets the kind.
        EXPECT_FALSE(d.IsVisible(1));
        d.Click(1668);
    });
    EXPECT_EQ(t.m_areaTypeDlg.DoModal(), platform::ui::kOk);
    EXPECT_EQ(t.m_areaTypeDlg.m_kind, 10);
    t.m_textInputDlg.m_label = "Name:";
    t.m_textInputDlg.m_value = "Arrow";
    rig.host.OnceDialog(t.m_textInputDlg, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(1717), "Name:");
        d.SetText(1718, "Arrow.left");
        d.PressEscape();
    });
    EXPECT_EQ(t.m_textInputDlg.DoModal(), platform::ui::kCancel);
    // Unlike the number fields above, the text reaches the member only on acceptance, so Escape
    // leaves "Arrow" as it was.
    EXPECT_EQ(t.m_textInputDlg.m_value, "Arrow");
    rig.host.OnceDialog(t.m_textInputDlg, [](DialogDriver& d) {
        d.SetText(1718, "Arrow.left");
        d.PressEnter();
    });
    t.m_textInputDlg.DoModal();
    EXPECT_EQ(t.m_textInputDlg.m_value, "Arrow.left");
    // The text goes in through the member before the dialog opens, and the field must show it
    // unchanged, with its eight decimals.
    t.m_textResultDlg.m_text = "Line length: 50,00000000mm";
    rig.host.OnceDialog(t.m_textResultDlg, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(1094), "Line length: 50,00000000mm");
        d.PressEnter();
    });
    EXPECT_EQ(t.m_textResultDlg.DoModal(), platform::ui::kOk);
}
