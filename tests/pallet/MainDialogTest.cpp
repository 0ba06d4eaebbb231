// The main dialog driven as its user drives it, without a window: field commits, the gates on
// exact changes, the usable copy, both separator rules, the exchange that stops at a bad field,
// packing mode, Enter and Esc, and a calculation saved and opened again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "pallet/CalculationFile.h"
#include "pallet/CorvestaAboutDlg.h"
#include "pallet/CorvestinoDlg.h"
#include "pallet/PalletImages.h"
#include "pallet/Placeholders.h"
#include "platform/gfx/ImageCanvas.h"
#include "platform/testing/ScriptedHost.h"
#include "platform/text/Format.h"
#include "platform/ui/FrameworkTexts.h"
#include "tests/pallet/PalletTestSupport.h"

using namespace corvesta;
using namespace corvesta::maindlg;
using platform::testing::DialogDriver;
using platform::testing::ScopedHost;
using platform::testing::ScriptedHost;

namespace {

class MainDialog : public ::testing::Test {
  protected:
    ScriptedHost host;
    ScopedHost scope{host};
    pallettest::TempFolder tmp;

    SettingsEnvironment Env(bool polish = false) {
        SettingsEnvironment env;
        env.programFolder = tmp.Win();
        env.systemIsPolish = polish;
        env.showMessage = [](const std::string&, bool) {};
        return env;
    }
    // Runs a fresh dialog with the script; the dialog is left for the checks afterwards.
    std::unique_ptr<CCorvestinoDlg> Run(const std::function<void(DialogDriver&)>& script,
                                        bool polish = false) {
        auto dlg = std::make_unique<CCorvestinoDlg>(Env(polish));
        host.OnceDialog(kTemplateId, script);
        dlg->DoModal();
        return dlg;
    }
    static int Units(DialogDriver& d) { return std::stoi(d.Text(kUnitsPerLayer)); }
    static void Box(DialogDriver& d, const char* l, const char* w, const char* h) {
        d.SetText(kBoxLength, l);
        d.SetText(kBoxWidth, w);
        d.SetText(kBoxHeight, h);
        d.Focus(kCustomer);
    }
};

TEST_F(MainDialog, OpensWithItsDefaultsInEitherLanguage) {
    for (bool polish : {false, true}) {
        Run(
            [&](DialogDriver& d) {
                EXPECT_EQ(d.Text(kBoxLength), "0.00");
                EXPECT_EQ(d.Text(kPalletLength), "1200.0");
                EXPECT_EQ(d.Text(kUsableWidth), "800.0");
                EXPECT_EQ(d.Text(kMaxStackHeight), "2000.0");
                EXPECT_EQ(d.Text(kStackHeight), "0.0");
                EXPECT_EQ(d.Text(kSeparatorInterval), "1");
                EXPECT_EQ(d.Text(kBoxCount), "0");
                EXPECT_EQ(d.Text(kSave), polish ? "Zapisz kalkulację" : "Save valuation");
                EXPECT_EQ(d.Text(kUsableLengthLabel), polish ? "Użyteczna:" : "Usable:");
                EXPECT_EQ(d.Text(kDimensionsGroup),
                          polish ? "Wymiary opakowania" : "Box dimensions");
                const auto items = d.Items(kSeparatorMaterial);
                ASSERT_EQ(items.size(), 6u);
                EXPECT_EQ(items.front(), polish ? "Fala E - 2mm" : "E flute - 2mm");
                EXPECT_EQ(items.back(), polish ? "Fala EBC - 9mm" : "EBC flute - 9mm");
                EXPECT_EQ(d.Selection(kSeparatorMaterial), 0);
                // The packing and separator rows are hidden.
                EXPECT_FALSE(d.IsVisible(kBoxesPerPack));
                EXPECT_FALSE(d.IsVisible(kPackCount));
                EXPECT_FALSE(d.IsVisible(kSeparatorMaterial));
                EXPECT_TRUE(d.IsEnabled(kPrintSummary));
            },
            polish);
    }
    EXPECT_EQ(pallettest::ReadBytes(tmp.Native("Log3.txt")).size(), 26u);
}

// An older settings file whose language byte names no language: the window still has its
// texts, in the system's language.
TEST_F(MainDialog, AnOlderSettingsFileOfNoLanguageLeavesTheSystemsTexts) {
    pallettest::WriteBytes(tmp.Native("Settings.db"), "\x02");
    for (bool polish : {false, true}) {
        auto dlg = Run(
            [&](DialogDriver& d) {
                EXPECT_EQ(d.Text(kCustomerLabel), polish ? "Klient:" : "Customer:");
                EXPECT_EQ(d.Items(kSeparatorMaterial).front(),
                          polish ? "Fala E - 2mm" : "E flute - 2mm");
            },
            polish);
        EXPECT_EQ(dlg->Language(), polish ? 1 : 0);
    }
}

TEST_F(MainDialog, EnterDoesNothingAndEscapeCloses) {
    auto dlg = Run([&](DialogDriver& d) {
        d.SetText(kBoxLength, "400");
        d.PressEnter();
        EXPECT_FALSE(d.IsEnded());
        EXPECT_EQ(d.Text(kBoxLength), "400");  // committed only when the field is left
        d.SetText(kBoxLength, "0.00");
        d.PressEscape();
        EXPECT_TRUE(d.IsEnded());
    });
    EXPECT_EQ(dlg->Result(), platform::ui::kCancel);
    EXPECT_TRUE(host.Messages().empty());  // nothing changed: no question
}

// Escape and the close box ask before a changed calculation is lost, as the main program asks
// for a drawing: Yes saves (and closes once saved), No closes, Cancel stays. A size typed and
// not yet committed counts as a change, and a saved calculation closes without a question.
TEST_F(MainDialog, ClosingAChangedCalculationAsksFirst) {
    namespace ui = platform::ui;
    struct Row {
        bool polish;
        bool commit;
        int answer;
        bool ended;
    };
    for (const Row r : {Row{false, true, ui::kCancel, false}, Row{false, false, ui::kNo, true},
                        Row{true, true, ui::kNo, true}, Row{true, false, ui::kCancel, false}}) {
        host.AnswerMessage(r.answer);
        const std::size_t before = host.Messages().size();
        Run(
            [&](DialogDriver& d) {
                d.SetText(kBoxLength, "400");
                if (r.commit) d.Focus(kCustomer);
                if (r.polish)
                    d.CloseBox();
                else
                    d.PressEscape();
                EXPECT_EQ(d.IsEnded(), r.ended);
            },
            r.polish);
        ASSERT_EQ(host.Messages().size(), before + 1);
        const ui::MessageRequest& m = host.Messages().back();
        EXPECT_EQ(m.text, r.polish ? "Czy zapisać zmiany w corvestaValuation.cvsta?"
                                   : "Save changes to corvestaValuation.cvsta?");
        EXPECT_EQ(m.buttons, ui::Buttons::YesNoCancel);
        EXPECT_EQ(m.icon, ui::Icon::Warning);
    }
    // Yes without a file asks for one, saves and closes; a cancelled file dialog stays open.
    const std::string path = tmp.Win() + "asked.cvsta";
    host.AnswerMessage(ui::kYes);
    host.AnswerFile(ui::FileDialogResult{});
    host.AnswerMessage(ui::kYes);
    host.AnswerFile(path);
    Run([&](DialogDriver& d) {
        Box(d, "400", "300", "200");
        d.PressEscape();
        EXPECT_FALSE(d.IsEnded());
        d.PressEscape();
        EXPECT_TRUE(d.IsEnded());
    });
    EXPECT_TRUE(std::filesystem::exists(tmp.Native("asked.cvsta")));
    // Saved, or opened and left alone: no question. Changed after opening, Yes saves into
    // the opened file without asking for a name.
    const std::size_t before = host.Messages().size();
    host.AnswerFile(path);
    Run([&](DialogDriver& d) {
        d.Click(kOpen);
        d.PressEscape();
        EXPECT_TRUE(d.IsEnded());
    });
    EXPECT_EQ(host.Messages().size(), before);
    host.AnswerFile(path);
    host.AnswerMessage(ui::kYes);
    const std::size_t files = host.FileRequests().size();
    Run([&](DialogDriver& d) {
        d.Click(kOpen);
        d.SetText(kCustomer, "Nowak");
        d.Focus(kBoxLength);
        d.PressEscape();
        EXPECT_TRUE(d.IsEnded());
    });
    EXPECT_EQ(host.FileRequests().size(), files + 1);  // the open dialog only
    EXPECT_EQ(host.Messages().back().text, "Save changes to asked.cvsta?");
    host.AnswerFile(path);
    Run([&](DialogDriver& d) {
        d.Click(kOpen);
        EXPECT_EQ(d.Text(kCustomer), "Nowak");
        EXPECT_EQ(d.Text(kBoxLength), "400.00");
    });
}

// A unit that does not fit the usable area makes no stack: then there is no layer, no
// separator and no height, and the field that made it says why.
TEST_F(MainDialog, AUnitThatDoesNotFitMakesNoLayers) {
    const std::string nines(400, '9');
    struct Row {
        const char *l, *w;
        int field;
        const char* shown;
    };
    for (const Row r : {Row{"1300", "900", kBoxLength, "1300.00"},
                        Row{nines.c_str(), "300", kBoxLength, "inf"}}) {
        const std::size_t before = host.Messages().size();
        auto dlg = Run([&](DialogDriver& d) {
            d.Click(kUseSeparators);
            d.Click(kStartFromLevel0);
            Box(d, "400", r.w, "200");
            EXPECT_EQ(d.Text(kLayerCount), "9");
            EXPECT_NE(d.Text(kSeparatorCount), "0");
            d.SetText(kBoxLength, r.l);
            d.Focus(kCustomer);
            EXPECT_EQ(d.Text(kBoxLength), r.shown);
            EXPECT_EQ(d.Text(kUnitsPerLayer), "0");
            EXPECT_EQ(d.Text(kLayerCount), "0");
            EXPECT_EQ(d.Text(kSeparatorCount), "0");
            EXPECT_EQ(d.Text(kStackHeight), "0.0");
            EXPECT_EQ(d.Text(kBoxCount), "0");
        });
        // Said once, by the field that was left.
        ASSERT_EQ(host.Messages().size(), before + 1) << r.l;
        EXPECT_EQ(host.Messages().back().text,
                  "The box does not fit on the usable area of the pallet: no stack, no layer.");
        EXPECT_EQ(dlg->m_nSeparatorCount, 0);
        EXPECT_EQ(dlg->m_dStackHeight, 0.0);
        PalletDrawing drawing;
        BuildPalletDrawing(*dlg, drawing, PalletSolids::Kept);
        for (const CBryla& b : drawing.blocks) EXPECT_LE(b.z + b.dz, 0.0);
    }
    // In Polish, and by the usable width made too narrow for a box that fitted.
    Run(
        [&](DialogDriver& d) {
            Box(d, "400", "300", "200");
            EXPECT_NE(d.Text(kLayerCount), "0");
            d.SetText(kUsableWidth, "250");
            d.Focus(kCustomer);
            EXPECT_EQ(d.Text(kLayerCount), "0");
        },
        true);
    EXPECT_EQ(host.LastMessageText(),
              "Opakowanie nie mieści się na użytecznej powierzchni palety: brak stosów i warstw.");
}

// The separators follow from the fields: a size that leaves no stack takes them with the
// layers, and the size that brings the stacks back brings back the separators they had, in
// the window, the saved file and the card, whichever field went through it and in whatever
// order the sizes were typed.
TEST_F(MainDialog, SeparatorsComeBackWithTheStacks) {
    struct Row {
        int field;
        const char *bad, *good;
    };
    const auto loadOf = [](DialogDriver& d) {
        return d.Text(kLayerCount) + " layers, " + d.Text(kSeparatorCount) + " separators, " +
               d.Text(kStackHeight);
    };
    const std::string kNine = "9 layers, 9 separators, 1818.0";
    for (const Row r : {Row{kBoxLength, "1300", "400"}, Row{kBoxWidth, "1300", "300"},
                        Row{kUsableWidth, "250", "800"}, Row{kPalletWidth, "250", "800"},
                        Row{kPalletLength, "250", "1200"}}) {
        const std::string path = tmp.Win() + "back" + std::to_string(r.field) + ".cvsta";
        host.AnswerFile(path);
        auto dlg = Run([&](DialogDriver& d) {
            d.Click(kUseSeparators);
            Box(d, "400", "300", "200");
            EXPECT_EQ(loadOf(d), kNine);
            d.SetText(r.field, r.bad);
            d.Focus(kCustomer);
            EXPECT_EQ(loadOf(d), "0 layers, 0 separators, 0.0") << r.field;
            d.SetText(r.field, r.good);
            d.Focus(kCustomer);
            EXPECT_EQ(loadOf(d), kNine) << r.field;
            d.Click(kSave);
        });
        PalletCalculation saved;
        FaceSet pack;
        CalculationRead result = CalculationRead::WrongVersion;
        ASSERT_TRUE(OpenCalculationFile(path, saved, pack, result)) << r.field;
        EXPECT_EQ(saved.m_nSeparatorCount, 9) << r.field;
        ArrangeLayers(saved);
        EXPECT_EQ(saved.m_strStackHeight, "1818.0") << r.field;
        EXPECT_EQ(
            ReplacePalletPlaceholders(*dlg, 0, 0, host.ClockNow(), "$LayerCount$ $StackHeight$"),
            "9 1818.00mm")
            << r.field;
    }
    // The height typed first, while the unit had no length: the stacks come with the width.
    Run([&](DialogDriver& d) {
        d.Click(kUseSeparators);
        Box(d, "", "", "200");
        d.SetText(kBoxLength, "400");
        d.Focus(kCustomer);
        d.SetText(kBoxWidth, "300");
        d.Focus(kCustomer);
        EXPECT_EQ(loadOf(d), kNine);
    });
    // Separators off when the stacks went and came: on again, they are the ones derived.
    Run([&](DialogDriver& d) {
        Box(d, "400", "300", "200");
        d.SetText(kBoxLength, "1300");
        d.Focus(kCustomer);
        d.SetText(kBoxLength, "400");
        d.Focus(kCustomer);
        EXPECT_EQ(loadOf(d), "10 layers, 9 separators, 2000.0");
        d.Click(kUseSeparators);
        EXPECT_EQ(loadOf(d), kNine);
    });
}

TEST_F(MainDialog, BoxFieldsCommitOnLeavingAndRecalculate) {
    auto dlg = Run([&](DialogDriver& d) {
        Box(d, "400,5", "3x00", "200");
        EXPECT_EQ(d.Text(kBoxLength), "400.50");
        EXPECT_EQ(d.Text(kBoxWidth), "300.00");
        // 1200 x 800 holds six 400.5 x 300 boxes in the mixed pattern or 2 x 2 lengthwise;
        // whatever the pattern, ten layers of 200 mm stand under 2000 mm.
        EXPECT_EQ(d.Text(kLayerCount), "10");
        EXPECT_EQ(d.Text(kStackHeight), "2000.0");
        EXPECT_EQ(d.Text(kBoxCount), std::to_string(Units(d) * 10));
    });
    EXPECT_DOUBLE_EQ(dlg->m_dBoxLength, 400.5);
    EXPECT_EQ(dlg->m_nPackCount, dlg->m_nUnitsPerLayer * 10);
    EXPECT_FALSE(dlg->Drawing().faces.empty());
}

TEST_F(MainDialog, PalletSizeCopiesIntoUsableOnlyWhenItChanged) {
    auto dlg = Run([&](DialogDriver& d) {
        d.SetText(kUsableLength, "1100");
        d.Focus(kPalletLength);
        EXPECT_EQ(d.Text(kUsableLength), "1100.0");
        d.Focus(kPalletWidth);  // the pallet length left unchanged: the usable length stays
        EXPECT_EQ(d.Text(kUsableLength), "1100.0");
        d.SetText(kPalletLength, "1000");
        d.Focus(kCustomer);
        EXPECT_EQ(d.Text(kPalletLength), "1000.0");
        EXPECT_EQ(d.Text(kUsableLength), "1000.0");
        EXPECT_EQ(d.Text(kUsableWidth), "800.0");
    });
    EXPECT_DOUBLE_EQ(dlg->m_dUsableLength, 1000.0);
}

// The sheets L layers need with one every N: on every N-th level below the top, and on level
// 0 too from there.
TEST_F(MainDialog, SeparatorCountOfLayersAndInterval) {
    struct Row {
        int layers, interval, plain, fromLevel0;
    };
    for (const Row r : {Row{10, 1, 9, 10}, Row{10, 2, 4, 5}, Row{10, 3, 3, 4}, Row{10, 5, 1, 2},
                        Row{10, 10, 0, 1}, Row{10, 11, 0, 1}, Row{10, 0, 9, 10}, Row{7, 2, 3, 4},
                        Row{1, 1, 0, 1}, Row{0, 7, 0, 0}}) {
        EXPECT_EQ(SeparatorCountFromInterval(r.layers, r.interval, false), r.plain)
            << r.layers << " / " << r.interval;
        EXPECT_EQ(SeparatorCountFromInterval(r.layers, r.interval, true), r.fromLevel0)
            << r.layers << " / " << r.interval;
    }
}

namespace {
std::string LoadOf(DialogDriver& d) {
    return d.Text(kLayerCount) + " layers, " + d.Text(kSeparatorCount) + " separators, " +
           d.Text(kStackHeight);
}
void Leave(DialogDriver& d, int field, const char* text) {
    d.SetText(field, text);
    d.Focus(kCustomer);
}
}  // namespace

// The same fields give the same separators whatever the way to them: the order they were
// typed in, fields visited without a change, a height typed and typed back, a size that left
// no stack on the way. From level 0 the sheet on the pallet counts whichever field derived it.
TEST_F(MainDialog, TheDerivedSeparatorCountFollowsFromTheFieldsAlone) {
    using Step = std::function<void(DialogDriver&)>;
    const Step box = [](DialogDriver& d) { Box(d, "400", "300", "200"); };
    const Step on = [](DialogDriver& d) { d.Click(kUseSeparators); };
    const Step everyOther = [](DialogDriver& d) {
        d.Click(kUseSeparators);
        d.Click(kStartFromLevel0);
        Leave(d, kSeparatorInterval, "2");
    };
    const Step heightAndBack = [](DialogDriver& d) {
        Leave(d, kMaxStackHeight, "2100");
        Leave(d, kMaxStackHeight, "2000");
    };
    const Step visit = [](DialogDriver& d) {
        for (int field : {kBoxHeight, kSeparatorInterval, kSeparatorCount, kMaxStackHeight,
                          kBoxHeight, kSeparatorInterval}) {
            d.Focus(field);
            d.Focus(kCustomer);
        }
    };
    const Step noStack = [](DialogDriver& d) {
        Leave(d, kBoxLength, "1300");
        Leave(d, kBoxLength, "400");
    };
    const Step level0Twice = [](DialogDriver& d) {
        d.Click(kStartFromLevel0);
        d.Click(kStartFromLevel0);
    };
    struct Row {
        const char* load;
        std::vector<Step> steps;
    };
    const char* const kPlain = "9 layers, 9 separators, 1818.0";
    const char* const kEveryOther = "9 layers, 5 separators, 1810.0";
    const Row rows[] = {
        {kPlain, {on, box}},
        {kPlain, {box, on}},
        {kPlain, {box, on, heightAndBack}},
        {kPlain, {box, on, visit}},
        {kPlain, {on, box, noStack}},
        {kPlain, {box, on, visit, heightAndBack, noStack, visit}},
        {kEveryOther, {everyOther, box}},
        {kEveryOther, {box, everyOther}},
        {kEveryOther, {box, everyOther, noStack}},
        {kEveryOther, {box, everyOther, heightAndBack}},
        {kEveryOther, {box, everyOther, visit}},
        {kEveryOther, {everyOther, box, level0Twice, noStack, visit}},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        Run([&](DialogDriver& d) {
            for (const Step& step : rows[i].steps) step(d);
            EXPECT_EQ(LoadOf(d), rows[i].load) << "path " << i;
        });
    }
}

// A count typed while no stack exists yet is the user's all the same: every order of ticking
// the sheets, typing the box's sizes and the count gives the typed count once the stack
// stands, unless a height typed after it derives the count afresh.
TEST_F(MainDialog, ACountTypedBeforeAnyStackIsKept) {
    using Step = std::function<void(DialogDriver&)>;
    struct Named {
        char name;
        Step step;
    };
    std::vector<Named> steps = {
        {'c', [](DialogDriver& d) { Leave(d, kSeparatorCount, "5"); }},
        {'h', [](DialogDriver& d) { Leave(d, kBoxHeight, "200"); }},
        {'l', [](DialogDriver& d) { Leave(d, kBoxLength, "400"); }},
        {'t', [](DialogDriver& d) { d.Click(kUseSeparators); }},
        {'w', [](DialogDriver& d) { Leave(d, kBoxWidth, "300"); }},
    };
    int orders = 0;
    do {
        std::string order;
        for (const Named& n : steps) order += n.name;
        if (order.find('t') > order.find('c')) continue;  // the field shows once ticked
        ++orders;
        const bool heightLast = order.find('h') > order.find('c');
        Run([&](DialogDriver& d) {
            for (const Named& n : steps) n.step(d);
            EXPECT_EQ(LoadOf(d), heightLast ? "9 layers, 9 separators, 1818.0"
                                            : "9 layers, 5 separators, 1810.0")
                << order;
        });
    } while (std::next_permutation(steps.begin(), steps.end(),
                                   [](const Named& a, const Named& b) { return a.name < b.name; }));
    EXPECT_EQ(orders, 60);
}

// A count the user typed is the user's: a size that leaves no stack shows none, and the
// stacks bring it back; passing through fields keeps it, whichever. A count read from a file
// is kept so too. A new height, interval or start at level 0 derives the count afresh.
TEST_F(MainDialog, ATypedSeparatorCountIsKeptThroughANoStackState) {
    using Step = std::function<void(DialogDriver&)>;
    const auto trip = [](int field, const char* bad, const char* good) {
        return Step([=](DialogDriver& d) {
            Leave(d, field, bad);
            EXPECT_EQ(LoadOf(d), "0 layers, 0 separators, 0.0") << field;
            Leave(d, field, good);
        });
    };
    const char* const kTyped = "9 layers, 5 separators, 1810.0";
    const std::string path = tmp.Win() + "typed.cvsta";
    for (const Step& step :
         {trip(kBoxLength, "1300", "400"), trip(kBoxWidth, "1300", "300"),
          trip(kUsableWidth, "250", "800"), trip(kPalletLength, "250", "1200"),
          Step([](DialogDriver& d) {
              for (int field : {kBoxHeight, kSeparatorInterval, kSeparatorCount, kMaxStackHeight})
                  d.Focus(field), d.Focus(kCustomer);
              d.Click(kUseSeparators);
              d.Click(kUseSeparators);
          })}) {
        host.AnswerFile(path);
        Run([&](DialogDriver& d) {
            d.Click(kUseSeparators);
            Box(d, "400", "300", "200");
            Leave(d, kSeparatorCount, "5");
            EXPECT_EQ(LoadOf(d), kTyped);
            step(d);
            EXPECT_EQ(LoadOf(d), kTyped);
            d.Click(kSave);
        });
    }
    // Opened from the file, the count goes and comes back with the stacks; a new height then
    // derives it: 11 layers without sheets, 10 sheets between them.
    host.AnswerFile(path);
    Run([&](DialogDriver& d) {
        d.Click(kOpen);
        EXPECT_EQ(LoadOf(d), kTyped);
        trip(kBoxLength, "1300", "400")(d);
        EXPECT_EQ(LoadOf(d), kTyped);
        Leave(d, kMaxStackHeight, "2200");
        EXPECT_EQ(LoadOf(d), "10 layers, 10 separators, 2020.0");
    });
    // Typed beyond the layers the height holds, it is bounded by them, not by the layers its
    // own sheets leave: leaving the field again changes nothing. The interval derives it.
    Run([&](DialogDriver& d) {
        d.Click(kUseSeparators);
        Box(d, "400", "300", "200");
        Leave(d, kSeparatorCount, "15");
        EXPECT_EQ(LoadOf(d), "9 layers, 10 separators, 1820.0");
        d.Focus(kSeparatorCount);
        d.Focus(kCustomer);
        EXPECT_EQ(LoadOf(d), "9 layers, 10 separators, 1820.0");
        trip(kUsableLength, "250", "1200")(d);
        EXPECT_EQ(LoadOf(d), "9 layers, 10 separators, 1820.0");
        Leave(d, kSeparatorInterval, "3");
        EXPECT_EQ(LoadOf(d), "9 layers, 3 separators, 1806.0");
        d.Click(kStartFromLevel0);
        EXPECT_EQ(LoadOf(d), "9 layers, 4 separators, 1808.0");
    });
}

// About 2^31 layers (1 mm boxes under 9999999999 mm) round to 2^31 in single precision, one
// beyond what the count holds: the count saturates and the stack stays positive.
TEST_F(MainDialog, SeparatorCountsOfAbout2To31LayersSaturate) {
    constexpr std::int32_t kMost = 2147483647;
    EXPECT_EQ(SeparatorCountFromInterval(kMost, 1, false), kMost - 1);
    EXPECT_EQ(SeparatorCountFromInterval(kMost, 1, true), kMost);
    Run([&](DialogDriver& d) {
        Box(d, "1", "1", "1");
        d.SetText(kMaxStackHeight, "9999999999");
        d.Focus(kCustomer);
        EXPECT_EQ(d.Text(kLayerCount), std::to_string(kMost));
        d.Click(kUseSeparators);
        d.Focus(kSeparatorInterval);
        d.Focus(kCustomer);
        EXPECT_GE(std::stoll(d.Text(kSeparatorCount)), 0);
        EXPECT_GT(std::stod(d.Text(kStackHeight)), 0.0);
        EXPECT_LE(std::stod(d.Text(kStackHeight)), 9999999999.0);
    });
}

// The interval's count comes from the layers the height holds without sheets, so running it
// again finds the same count, though the sheets leave fewer layers.
TEST_F(MainDialog, SeparatorIntervalGivesOneCountHoweverOftenItRuns) {
    // 2000 mm, 100 mm boxes, 3 mm sheets, one every layer from level 0.
    auto dlg = Run([&](DialogDriver& d) {
        Box(d, "400", "300", "100");
        d.Click(kUseSeparators);
        EXPECT_TRUE(d.IsVisible(kSeparatorCount));
        d.Select(kSeparatorMaterial, 1);  // 3 mm
        d.SetText(kSeparatorCount, "0");  // no sheets so far: 20 layers
        d.Focus(kCustomer);
        EXPECT_EQ(d.Text(kLayerCount), "20");
        d.Click(kStartFromLevel0);  // 20 sheets, from level 0 under 20 layers; then 19 layers
        EXPECT_EQ(d.Text(kSeparatorCount), "20");
        EXPECT_EQ(d.Text(kLayerCount), "19");
        EXPECT_EQ(d.Text(kStackHeight), "1960.0");
        for (int run = 0; run < 2; ++run) {
            d.Focus(kSeparatorInterval);
            d.Focus(kCustomer);
            EXPECT_EQ(d.Text(kSeparatorCount), "20");
            EXPECT_EQ(d.Text(kLayerCount), "19");
            EXPECT_EQ(d.Text(kStackHeight), "1960.0");
        }
    });
    EXPECT_FLOAT_EQ(dlg->m_fSeparatorThickness, 3.0f);
}

TEST_F(MainDialog, StackHeightCommitsOnlyAnExactChange) {
    Run([&](DialogDriver& d) {
        Box(d, "400", "300", "200");
        d.Click(kUseSeparators);
        d.SetText(kSeparatorCount, "0");
        d.Focus(kCustomer);
        EXPECT_EQ(d.Text(kLayerCount), "10");
        d.SetText(kSeparatorCount, "10");  // a typed count against 10 layers stays 10
        d.Focus(kCustomer);
        EXPECT_EQ(d.Text(kSeparatorCount), "10");
        EXPECT_EQ(d.Text(kLayerCount), "9");  // 10 x 2 mm sheets take one layer
        d.SetText(kMaxStackHeight, "2000");
        d.Focus(kCustomer);
        EXPECT_EQ(d.Text(kMaxStackHeight), "2000.0");
        EXPECT_EQ(d.Text(kSeparatorCount), "10");  // unchanged height: nothing derived
        d.SetText(kMaxStackHeight, "1500");
        d.Focus(kCustomer);
        // The integer rule from the layers before its second recalculation: 7 layers with
        // 10 sheets give 6 sheets, then 7 layers of 200 mm and 6 sheets.
        EXPECT_EQ(d.Text(kSeparatorCount), "6");
        EXPECT_EQ(d.Text(kLayerCount), "7");
        EXPECT_EQ(d.Text(kStackHeight), "1412.0");
    });
}

TEST_F(MainDialog, ExchangeStopsAtTheBadField) {
    auto dlg = Run([&](DialogDriver& d) {
        d.Click(kPackingMode);
        d.SetText(kBoxesPerPack, "x");
        // Texts that changed without a commit, one before the bad field, one after it.
        d.Dialog().SetItemText(kCustomer, "Nowak");
        d.Dialog().SetItemText(kUsableWidth, "640");
        d.Focus(kPalletLength);  // leaving 1020 recalculates, which reads the fields first
        EXPECT_EQ(host.LastMessageText(), "Enter a positive integer.");
        EXPECT_EQ(d.FocusId(), kBoxesPerPack);
        EXPECT_EQ(d.Text(kUsableWidth), "800.0");  // not read, so written back as it was
    });
    EXPECT_EQ(dlg->m_strCustomer, "Nowak");
    EXPECT_EQ(dlg->m_strUsableWidth, "800.0");
    EXPECT_EQ(dlg->m_nBoxesPerPack, 1u);
}

// A negative count typed where a count of boxes goes is refused with the field's message,
// not read as 4294967291.
TEST_F(MainDialog, ANegativeBoxCountIsRefused) {
    auto dlg = Run([&](DialogDriver& d) {
        d.Click(kPackingMode);
        Box(d, "400", "300", "200");
        d.SetText(kBoxesPerPack, "6");
        d.Focus(kCustomer);
        for (const char* typed : {"-5", " -1x", "-4294967295"}) {
            d.SetText(kBoxesPerPack, typed);
            d.Focus(kCustomer);
            EXPECT_EQ(host.LastMessageText(), "Enter a positive integer.") << typed;
            EXPECT_EQ(d.FocusId(), kBoxesPerPack) << typed;
        }
        EXPECT_EQ(d.Text(kBoxCount), std::to_string(6 * 10 * Units(d)));
    });
    EXPECT_EQ(dlg->m_nBoxesPerPack, 6u);
}

// Separators thicker than the height limit, with no layer that fits: the stack holds no
// separators either, and never passes the limit.
TEST_F(MainDialog, AStackWithoutLayersHoldsNoSeparators) {
    PalletCalculation c;
    c.m_dBoxLength = 400, c.m_dBoxWidth = 300, c.m_dBoxHeight = 50;
    c.m_dMaxStackHeight = 69.5;
    c.m_bUseSeparators = 1;
    c.m_nSeparatorCount = 35;
    c.m_fSeparatorThickness = 9.0f;
    ArrangeLayers(c);
    EXPECT_EQ(c.m_nLayerCount, 0);
    EXPECT_EQ(c.m_dStackHeight, 0.0);
    EXPECT_EQ(c.m_strStackHeight, "0.0");
    PalletDrawing drawing;
    BuildPalletDrawing(c, drawing, PalletSolids::Kept);
    for (const CBryla& b : drawing.blocks) EXPECT_LE(b.z + b.dz, 0.0);
    // A count below none counts as none.
    c.m_nSeparatorCount = -5;
    ArrangeLayers(c);
    EXPECT_EQ(c.m_nLayerCount, 1);
    EXPECT_EQ(c.m_dStackHeight, 50.0);
    // With layers the separators count again and the stack stays under the limit.
    c.m_nSeparatorCount = 2;
    c.m_fSeparatorThickness = 2.0f;
    ArrangeLayers(c);
    EXPECT_EQ(c.m_nLayerCount, 1);
    EXPECT_EQ(c.m_dStackHeight, 54.0);
}

// The Polish calculator's framework messages are Polish while it is open, and the language
// before it comes back when it closes.
TEST_F(MainDialog, FrameworkMessagesFollowTheCalculatorsLanguage) {
    for (bool polish : {false, true}) {
        {
            auto dlg = Run(
                [&](DialogDriver& d) {
                    EXPECT_EQ(platform::ui::CurrentFrameworkLanguage(),
                              polish ? platform::ui::FrameworkLanguage::Polish
                                     : platform::ui::FrameworkLanguage::English);
                    d.Click(kPackingMode);
                    d.SetText(kBoxesPerPack, "x");
                    d.Focus(kPalletLength);
                    EXPECT_EQ(host.LastMessageText(), polish ? "Podaj dodatnią liczbę całkowitą."
                                                             : "Enter a positive integer.");
                },
                polish);
        }
        EXPECT_EQ(platform::ui::CurrentFrameworkLanguage(),
                  platform::ui::FrameworkLanguage::English);
    }
}

TEST_F(MainDialog, PackingModeShowsItsRowAndResetsTheCountWhenOff) {
    auto dlg = Run([&](DialogDriver& d) {
        d.Click(kPackingMode);
        EXPECT_TRUE(d.IsVisible(kBoxesPerPack));
        EXPECT_TRUE(d.IsVisible(kArrangeInPack));
        EXPECT_EQ(d.Text(kDimensionsGroup), "Package dimensions");
        Box(d, "400", "300", "200");
        d.SetText(kBoxesPerPack, "6");
        d.Focus(kCustomer);
        EXPECT_EQ(d.Text(kBoxCount), std::to_string(6 * 10 * Units(d)));
        d.Click(kPackingMode);
        EXPECT_FALSE(d.IsVisible(kPackCount));
        EXPECT_EQ(d.Text(kBoxesPerPack), "1");
    });
    EXPECT_EQ(dlg->m_nBoxesPerPack, 1u);
}

TEST_F(MainDialog, SavedCalculationOpensWithEveryField) {
    const std::string path = tmp.Win() + "pallet7.cvsta";
    host.AnswerFile(path);
    Run([&](DialogDriver& d) {
        d.SetText(kCustomer, "Kowalski");
        d.SetText(kProject, "Zlecenie 12");
        Box(d, "300.55", "200", "150");
        d.SetText(kPalletLength, "1000");
        d.SetText(kUsableWidth, "750");
        d.Click(kOneDirection);
        d.Click(kUseSeparators);
        d.Select(kSeparatorMaterial, 3);
        d.SetText(kSeparatorCount, "4");
        d.Click(kSave);  // leaving the count field commits it first
        EXPECT_EQ(d.Caption(), "Corvesta - [pallet7.cvsta]");
    });
    host.AnswerFile(path);
    auto back = Run([&](DialogDriver& d) {
        d.Click(kOpen);
        EXPECT_EQ(d.Caption(), "Corvesta - [pallet7.cvsta]");
        EXPECT_EQ(d.Text(kCustomer), "Kowalski");
        EXPECT_EQ(d.Text(kProject), "Zlecenie 12");
        EXPECT_EQ(d.Text(kBoxLength), "300.55");
        EXPECT_EQ(d.Text(kPalletLength), "1000.0");
        EXPECT_EQ(d.Text(kUsableLength), "1000.0");
        EXPECT_EQ(d.Text(kUsableWidth), "750.0");
        EXPECT_TRUE(d.IsChecked(kOneDirection));
        EXPECT_TRUE(d.IsVisible(kSeparatorCount));
        EXPECT_EQ(d.Selection(kSeparatorMaterial), 3);
        EXPECT_EQ(d.Text(kSeparatorCount), "4");
    });
    EXPECT_FLOAT_EQ(back->m_fSeparatorThickness, 5.0f);
    EXPECT_EQ(host.FileRequests().at(0).initialName, "corvestaValuation.cvsta");
    EXPECT_EQ(host.FileRequests().at(1).title, "Choose valuation file");
}

// The separator material is saved as the text of the program's language, whatever file it was
// opened from: an older file that stores none, or a file of the other language (whose text's
// thickness mark chooses the entry).
TEST_F(MainDialog, TheSeparatorMaterialIsSavedInTheProgramsLanguage) {
    // A calculation of the other language, saved with separators of 5 mm, and the same
    // calculation as version 141, which ends before the separators block (24 bytes here).
    PalletCalculation other;
    other.m_bUseSeparators = 1;
    other.m_strSeparatorMaterial = "EB flute - 5mm";
    other.m_nSeparatorMaterial = 3;
    other.m_fSeparatorThickness = 5.0f;
    SaveCalculationFile(tmp.Win() + "v142.cvsta", other, {});
    other.m_strSeparatorMaterial.clear();
    SaveCalculationFile(tmp.Win() + "v141.cvsta", other, {});
    std::string old = pallettest::ReadBytes(tmp.Native("v141.cvsta"));
    old.resize(old.size() - 24);
    old[0] = static_cast<char>(141);
    pallettest::WriteBytes(tmp.Native("v141.cvsta"), old);

    const auto savedMaterial = [&](const std::string& name) {
        PalletCalculation back;
        FaceSet pack;
        CalculationRead result = CalculationRead::WrongVersion;
        EXPECT_TRUE(OpenCalculationFile(tmp.Win() + name, back, pack, result)) << name;
        return back.m_strSeparatorMaterial + " " + std::to_string(back.m_nSeparatorMaterial);
    };
    const auto openAndSave = [&](DialogDriver& d, const std::string& from, const std::string& to) {
        host.AnswerFile(tmp.Win() + from);
        host.AnswerFile(tmp.Win() + to);
        d.Click(kOpen);
        d.Click(kSave);
        return d.Selection(kSeparatorMaterial);
    };
    // The older file in a fresh Polish program takes its material from the program.
    Run([&](DialogDriver& d) { EXPECT_EQ(openAndSave(d, "v141.cvsta", "a.cvsta"), 0); }, true);
    EXPECT_EQ(savedMaterial("a.cvsta"), "Fala E - 2mm 0");
    // The English file, then the older one, which keeps the material before it.
    Run(
        [&](DialogDriver& d) {
            EXPECT_EQ(openAndSave(d, "v142.cvsta", "b.cvsta"), 3);
            EXPECT_EQ(openAndSave(d, "v141.cvsta", "c.cvsta"), 3);
        },
        true);
    EXPECT_EQ(savedMaterial("b.cvsta"), "Fala EB - 5mm 3");
    EXPECT_EQ(savedMaterial("c.cvsta"), "Fala EB - 5mm 3");
    // The Polish file opened and saved by the English program comes back in English.
    Run([&](DialogDriver& d) { EXPECT_EQ(openAndSave(d, "c.cvsta", "d.cvsta"), 3); });
    EXPECT_EQ(savedMaterial("d.cvsta"), "EB flute - 5mm 3");
}

// A material of the user's own, which names no entry of the list, keeps its text and its
// thickness through open and save, in either language, and the list shows it as an entry of its
// own: choosing it again brings back its thickness. The next file opened takes it away.
TEST_F(MainDialog, AnUnknownSeparatorMaterialKeepsItsOwnText) {
    PalletCalculation own;
    own.m_bUseSeparators = 1;
    own.m_strSeparatorMaterial = "Karton 1mm";
    own.m_nSeparatorMaterial = 1;
    own.m_fSeparatorThickness = 1.0f;
    SaveCalculationFile(tmp.Win() + "karton.cvsta", own, {});
    own.m_strSeparatorMaterial = "Tektura lita";
    own.m_nSeparatorMaterial = 0;
    own.m_fSeparatorThickness = 1.5f;
    SaveCalculationFile(tmp.Win() + "tektura.cvsta", own, {});
    own.m_strSeparatorMaterial = "Fala C - 4mm";
    own.m_nSeparatorMaterial = 2;
    own.m_fSeparatorThickness = 4.0f;
    SaveCalculationFile(tmp.Win() + "known.cvsta", own, {});

    const auto savedMaterial = [&](const std::string& name) {
        PalletCalculation back;
        FaceSet pack;
        CalculationRead result = CalculationRead::WrongVersion;
        EXPECT_TRUE(OpenCalculationFile(tmp.Win() + name, back, pack, result)) << name;
        return back.m_strSeparatorMaterial + " " + std::to_string(back.m_nSeparatorMaterial) + " " +
               platform::text::Format("%.1f", back.m_fSeparatorThickness);
    };
    const auto open = [&](DialogDriver& d, const std::string& name) {
        host.AnswerFile(tmp.Win() + name);
        d.Click(kOpen);
    };
    const auto save = [&](DialogDriver& d, const std::string& name) {
        host.AnswerFile(tmp.Win() + name);
        d.Click(kSave);
    };
    for (bool polish : {false, true}) {
        auto dlg = Run(
            [&](DialogDriver& d) {
                open(d, "karton.cvsta");
                save(d, "karton-again.cvsta");
                EXPECT_EQ(d.Items(kSeparatorMaterial).size(), 7u);
                EXPECT_EQ(d.Items(kSeparatorMaterial).back(), "Karton 1mm");
                EXPECT_EQ(d.Selection(kSeparatorMaterial), 6);
                // Another material of its own takes the place of the first.
                open(d, "tektura.cvsta");
                EXPECT_EQ(d.Items(kSeparatorMaterial).size(), 7u);
                EXPECT_EQ(d.Items(kSeparatorMaterial).back(), "Tektura lita");
                d.Select(kSeparatorMaterial, 0);
                d.Select(kSeparatorMaterial, 6);
                save(d, "tektura-again.cvsta");
                open(d, "known.cvsta");
                EXPECT_EQ(d.Items(kSeparatorMaterial).size(), 6u);
                EXPECT_EQ(d.Selection(kSeparatorMaterial), 2);
            },
            polish);
        EXPECT_EQ(savedMaterial("karton-again.cvsta"), "Karton 1mm 6 1.0") << polish;
        EXPECT_EQ(savedMaterial("tektura-again.cvsta"), "Tektura lita 6 1.5") << polish;
        EXPECT_EQ(dlg->m_strSeparatorMaterial, polish ? "Fala C - 4mm" : "C flute - 4mm");
    }
}

TEST_F(MainDialog, OpenRefusesAnotherVersionAndADamagedFile) {
    pallettest::WriteBytes(tmp.Native("old.cvsta"), pallettest::Bytes().i32(119).data);
    pallettest::WriteBytes(tmp.Native("short.cvsta"), pallettest::Bytes().i32(142).data);
    host.AnswerFile(tmp.Win() + "old.cvsta");
    host.AnswerFile(tmp.Win() + "short.cvsta");
    Run([&](DialogDriver& d) {
        d.Click(kOpen);
        EXPECT_EQ(host.LastMessageText(), "Niewłaściwa wersja pliku!");
        d.Click(kOpen);
        EXPECT_EQ(d.Caption(), "Corvesta");
        EXPECT_EQ(d.Text(kPalletLength), "1200.0");
    });
    EXPECT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.ReportedErrors().size(), 1u);  // the archive's own error
}

TEST_F(MainDialog, TheLoadIsPaintedInTheDrawAreaLeavingTheCorner) {
    Run([&](DialogDriver& d) {
        Box(d, "400", "300", "200");
        const auto& surface = d.Surface();
        auto* dlg = static_cast<CCorvestinoDlg*>(&d.Dialog());
        const platform::IRect r = dlg->m_rcDrawArea;
        ASSERT_GT(r.right - r.left, 64);
        int load = 0;
        for (int y = r.top; y <= r.bottom; y += 4)
            for (int x = r.left; x <= r.right; x += 4)
                if (surface.GetPixel(x, y) == Rgb(223, 216, 206)) ++load;
        EXPECT_GT(load, 100);  // the tops of the units
        // Left of the draw area nothing is painted; its lower right corner is the dialog's.
        EXPECT_EQ(surface.GetPixel(r.left - 2, r.top + 50), platform::ui::Dialog::kDialogFace);
        EXPECT_EQ(surface.GetPixel(r.right - 10, r.bottom - 10), platform::ui::Dialog::kDialogFace);
    });
}

// The logo: 125 x 82 pixels of our own drawing, the cartons' kraft on white.
TEST_F(MainDialog, TheAboutBoxLogoIsDrawn) {
    const platform::gfx::Image* logo = CorvestaImage(aboutdlg::kLogoImage);
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->Width(), 125);
    EXPECT_EQ(logo->Height(), 82);
    int kraft = 0, white = 0;
    for (int y = 0; y < 82; ++y)
        for (int x = 0; x < 125; ++x) {
            const platform::Color c = logo->GetPixel(x, y);
            kraft += c == Rgb(200, 155, 94) || c == Rgb(232, 196, 140);
            white += c == Rgb(255, 255, 255);
        }
    EXPECT_GT(kraft, 1500);
    EXPECT_GT(white, 1500);
}

TEST_F(MainDialog, AboutShowsItsLanguageAndClosesOnALeftClick) {
    struct Case {
        int language;
        const char* version;
    };
    for (const Case c :
         {Case{0, "Corvesta version 1.4.2.0 (compilation 2026-05-25)"},
          Case{1, "Corvesta wersja 1.4.2.0 (kompilacja z 2026-05-25)"}, Case{2, ""}}) {
        CAboutDlg about;
        about.m_nLanguage = c.language;
        host.OnceDialog(aboutdlg::kTemplateId, [&](DialogDriver& d) {
            EXPECT_EQ(d.Text(aboutdlg::kVersion), c.version);
            d.Mouse({platform::ui::MouseEvent::Kind::RightDown, {300, 200}});
            EXPECT_FALSE(d.IsEnded());
            d.LButtonDown(300, 200);  // on the description text
        });
        EXPECT_EQ(about.DoModal(), platform::ui::kOk);
        // The logo in every language, and a click on it closes the box too.
        host.OnceDialog(aboutdlg::kTemplateId, [&](DialogDriver& d) {
            const auto& controls = d.Dialog().Controls();
            ASSERT_FALSE(controls.empty());
            EXPECT_EQ(controls[0].kind, platform::res::ControlKind::Picture);
            EXPECT_EQ(controls[0].imageId, aboutdlg::kLogoImage);
            d.LButtonDown(controls[0].rect.left + 10, controls[0].rect.top + 10);
        });
        EXPECT_EQ(about.DoModal(), platform::ui::kOk);
        if (c.language == 0) {
            EXPECT_EQ(about.m_strDescription.rfind("Program supports arranging", 0), 0u);
        }
        if (c.language == 2) {
            EXPECT_TRUE(about.m_strDescription.empty());
        }
    }
}

}  // namespace
