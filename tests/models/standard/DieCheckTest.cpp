#include "models/standard/DieCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "doc/ModelData.h"
#include "models/standard/ModelCommands.h"
#include "tests/view/ViewFixture.h"

using namespace models::standard;
using platform::testing::DialogDriver;

namespace {

// Generators in the real ones' place: a sound 300 x 200 blank, or one whose outline crosses
// itself at (150, 100) (a bow-tie: it closes and cuts an area, yet no die maker could cut it).
bool g_bowTie = false;
int g_drawn = 0;
// A bow-tie also for a width below g_narrowest or above g_widest, or a board thicker than
// g_thickest.
double g_narrowest = 0, g_widest = 1e9, g_thickest = 1e9;

void Blank(doc::CVeltranoDoc& d) {
    ++g_drawn;
    const double W = doc::ModelParams(d).W;
    const double t = doc::ModelParams(d).Thickness;
    const bool bowTie = g_bowTie || W < g_narrowest || W > g_widest || t > g_thickest + 1e-6;
    const double y = bowTie ? 200 : 0;
    d.AddLine(1, 0, 0, 300, 0);
    d.AddLine(1, 300, 0, 300, 200);
    d.AddLine(1, 300, 200, 0, 200);
    d.AddLine(1, 0, 200, 0, 0);
    if (bowTie) d.AddLine(1, 0, y, 300, 0);
    if (bowTie) d.AddLine(1, 0, 0, 300, 200);
}

struct Rig : viewtest::ViewRig {
    doc::ModelGeneratorTable saved = doc::InstalledGenerators();
    ModelCommands commands{view};
    explicit Rig(bool bowTie, double narrowest = 0, double widest = 1e9, double thickest = 1e9) {
        g_bowTie = bowTie;
        g_narrowest = narrowest;
        g_widest = widest;
        g_thickest = thickest;
        g_drawn = 0;
        for (doc::GeneratorKey key : {doc::GeneratorKey::Fefco, doc::GeneratorKey::Ecma,
                                      doc::GeneratorKey::Flute, doc::GeneratorKey::Folding})
            doc::InstalledGenerators()[key] = &Blank;
    }
    ~Rig() { doc::InstalledGenerators() = saved; }
};

struct Catalogue {
    const char* name;
    int templateId, model, command;
    int L, W, H, thickness;
};
const Catalogue kCatalogues[] = {
    {"FEFCO", fefcodlg::kTemplateId, fefcodlg::kModel, modelcmd::Fefco.en, fefcodlg::kL,
     fefcodlg::kW, fefcodlg::kH, fefcodlg::kThickness},
    {"ECMA", CEcmaDlg::kTemplateId, CEcmaDlg::kModel, modelcmd::Ecma.en, CEcmaDlg::kL, CEcmaDlg::kW,
     CEcmaDlg::kH, CEcmaDlg::kThickness},
    {"corrugated", CCustomCorrugatedDlg::kTemplateId, 1150, modelcmd::CorrugatedSamples.en, 1151,
     1152, 1153, 1158},
    {"folding", CCustomFoldingDlg::kTemplateId, 1361, modelcmd::FoldingSamples.en, 1362, 1363, 1364,
     1370},
};

}  // namespace

// OK in each catalogue dialog draws the model aside first: a die that crosses itself is refused
// with the message naming where, in the interface language, the dialog stays open and the
// drawing is left as it was; a sound one is drawn as before.
TEST(DieCheck, CatalogueDialogsRefuseAnUnsoundDieOnOk) {
    for (const Catalogue& c : kCatalogues)
        for (int language : {0, 1})
            for (bool bowTie : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + (language ? " Polish" : " English") +
                             (bowTie ? " bow-tie" : " sound"));
                Rig rig(bowTie);
                rig.view.m_language = language;
                rig.document.m_strModelName = "free drawing";
                bool stayed = false;
                std::string told;
                rig.host.OnceDialog(c.templateId, [&](DialogDriver& d) {
                    d.Select(c.model, 1);
                    const std::size_t before = rig.host.Messages().size();
                    // The dialog's own checks may ask whether to draw anyway: yes.
                    rig.host.SetDefaultMessageAnswer(platform::ui::Buttons::OkCancel,
                                                     platform::ui::kOk);
                    d.Click(1);
                    for (std::size_t m = before; m < rig.host.Messages().size(); ++m)
                        if (DieFaultKindOfMessage(rig.host.Messages()[m].text) !=
                            doc::DieFaultKind::None)
                            told = rig.host.Messages()[m].text;
                    stayed = !d.IsEnded();
                    if (stayed) d.Click(2);
                });
                rig.view.OnCommand(c.command);
                if (bowTie) {
                    EXPECT_TRUE(stayed);
                    EXPECT_GT(g_drawn, 1) << "drawn aside only, at the sizes searched";
                    EXPECT_EQ(rig.document.m_strModelName, "free drawing");
                    // No size draws it: nothing to advise.
                    EXPECT_EQ(told, language ? "Te wymiary nie dają poprawnego wykrojnika: dwa "
                                               "noże przecinają się.\r\nZmień wymiary."
                                             : "These sizes give no sound die: two knives "
                                               "cross.\r\nChange the sizes.");
                } else {
                    EXPECT_FALSE(stayed);
                    EXPECT_EQ(told, "");
                    EXPECT_EQ(g_drawn, 2) << "aside, then into the document";
                    EXPECT_EQ(rig.document.Layer(0)->m_aLines.GetSize(), 4);
                }
            }
}

// A refusal tells which size to change, which way and to what: the nearest value of a size
// that draws a sound die at the others as typed, in the interface language and with a decimal
// comma in both, as the fields show numbers.
TEST(DieCheck, RefusalTellsTheNearestSoundSize) {
    struct Way {
        double narrowest, widest;
        const char* typed;
        const char *english, *polish;
    };
    const Way ways[] = {
        {48.5, 1e9, "30", "Width (W) must be at least 48,5 mm for these sizes.",
         "Szerokość (W) musi wynosić co najmniej 48,5 mm dla tych wymiarów."},
        {0, 48.5, "60", "Width (W) must be at most 48,5 mm for these sizes.",
         "Szerokość (W) musi wynosić co najwyżej 48,5 mm dla tych wymiarów."},
    };
    for (const Catalogue& c : kCatalogues)
        for (const Way& way : ways)
            for (int language : {0, 1}) {
                SCOPED_TRACE(std::string(c.name) + (language ? " Polish " : " English ") +
                             way.typed);
                Rig rig(false, way.narrowest, way.widest);
                rig.view.m_language = language;
                std::string told;
                rig.host.OnceDialog(c.templateId, [&](DialogDriver& d) {
                    d.Select(c.model, 1);
                    for (auto [id, text] : {std::pair{c.L, "300"}, std::pair{c.W, way.typed},
                                            std::pair{c.H, "150"}}) {
                        d.Focus(id);
                        d.SetText(id, text);
                        d.Focus(c.model);
                    }
                    const std::size_t before = rig.host.Messages().size();
                    rig.host.SetDefaultMessageAnswer(platform::ui::Buttons::OkCancel,
                                                     platform::ui::kOk);
                    d.Click(1);
                    for (std::size_t m = before; m < rig.host.Messages().size(); ++m)
                        if (DieFaultKindOfMessage(rig.host.Messages()[m].text) !=
                            doc::DieFaultKind::None)
                            told = rig.host.Messages()[m].text;
                    EXPECT_FALSE(d.IsEnded());
                    EXPECT_EQ(d.Text(c.W).substr(0, 2), way.typed) << "the size stays as typed";
                    if (!d.IsEnded()) d.Click(2);
                });
                rig.view.OnCommand(c.command);
                const std::string lead = language ? "Te wymiary nie dają poprawnego wykrojnika: "
                                                    "dwa noże przecinają się.\r\n"
                                                  : "These sizes give no sound die: two knives "
                                                    "cross.\r\n";
                EXPECT_EQ(told, lead + (language ? way.polish : way.english));
            }
}

// Where no size draws at the board's thickness typed, the refusal tells the thickness that
// draws at the sizes typed, to the hundredth as the fields show it; the thickness told, typed,
// draws.
TEST(DieCheck, RefusalTellsTheThicknessWhereNoSizeDraws) {
    for (const Catalogue& c : kCatalogues)
        for (int language : {0, 1}) {
            SCOPED_TRACE(std::string(c.name) + (language ? " Polish" : " English"));
            Rig rig(false, 0, 1e9, 0.42);
            rig.view.m_language = language;
            std::vector<std::string> told;
            rig.host.OnceDialog(c.templateId, [&](DialogDriver& d) {
                d.Select(c.model, 1);
                for (auto [id, text] : {std::pair{c.thickness, "0,8"}, std::pair{c.L, "300"},
                                        std::pair{c.W, "60"}, std::pair{c.H, "150"}}) {
                    d.Focus(id);
                    d.SetText(id, text);
                    d.Focus(c.model);
                }
                rig.host.SetDefaultMessageAnswer(platform::ui::Buttons::OkCancel,
                                                 platform::ui::kOk);
                for (const char* retyped : {"", "0,42"}) {
                    if (*retyped) {
                        d.Focus(c.thickness);
                        d.SetText(c.thickness, retyped);
                        d.Focus(c.model);
                    }
                    const std::size_t before = rig.host.Messages().size();
                    d.Click(1);
                    for (std::size_t m = before; m < rig.host.Messages().size(); ++m)
                        if (DieFaultKindOfMessage(rig.host.Messages()[m].text) !=
                            doc::DieFaultKind::None)
                            told.push_back(rig.host.Messages()[m].text);
                    if (d.IsEnded()) break;
                }
                EXPECT_TRUE(d.IsEnded()) << "the thickness told draws";
                if (!d.IsEnded()) d.Click(2);
            });
            rig.view.OnCommand(c.command);
            ASSERT_EQ(told.size(), 1u);
            EXPECT_NE(told[0].find(language ? "Grubość materiału musi wynosić co najwyżej 0,42 mm "
                                              "dla tych wymiarów."
                                            : "Material thickness must be at most 0,42 mm for "
                                              "these sizes."),
                      std::string::npos)
                << told[0];
        }
}

// The thickness searched both ways from the one typed, narrowed to a hundredth; told as a range
// where it draws on; none where nothing between 0.05 and 20 mm draws.
TEST(DieCheck, NearestSoundThicknessSearchesBothWays) {
    SizeAdvice a = NearestSoundThickness(1.9, [](double t) { return t >= 2.995; });
    EXPECT_EQ(a.field, kThicknessField);
    EXPECT_TRUE(a.up);
    EXPECT_FALSE(a.exact);
    EXPECT_NEAR(a.value, 3.0, 1e-9);
    a = NearestSoundThickness(5.5, [](double t) { return t <= 4.37 || t >= 9; });
    EXPECT_FALSE(a.up);
    EXPECT_NEAR(a.value, 4.37, 1e-9);
    a = NearestSoundThickness(0.3, [](double t) { return t >= 0.355 && t <= 0.385; });
    EXPECT_TRUE(a.exact);
    EXPECT_NEAR(a.value, 0.36, 1e-9);
    EXPECT_FALSE(NearestSoundThickness(1.0, [](double) { return false; }));
}

// The search: the nearest sound value of any size, each way, to a tenth of a millimetre; none
// below 1 mm or when nothing nearby draws.
TEST(DieCheck, NearestSoundSizeSearchesEachSizeBothWays) {
    auto W48 = [](const Sizes& s) { return s[1] >= 48.5; };
    SizeAdvice a = NearestSoundSize({300, 30, 150}, W48);
    EXPECT_EQ(a.field, 1);
    EXPECT_TRUE(a.up);
    EXPECT_NEAR(a.value, 48.5, 1e-9);
    // The nearest of two ways: H down by 5 before L up by 20.
    a = NearestSoundSize({100, 30, 100}, [](const Sizes& s) { return s[0] >= 120 || s[2] <= 95; });
    EXPECT_EQ(a.field, 2);
    EXPECT_FALSE(a.up);
    EXPECT_NEAR(a.value, 95, 1e-9);
    // A sound value between the steps tried is found by narrowing: 212.3 up from 100.
    a = NearestSoundSize({100, 50, 50}, [](const Sizes& s) { return s[0] >= 212.25; });
    EXPECT_EQ(a.field, 0);
    EXPECT_NEAR(a.value, 212.3, 1e-9);
    EXPECT_FALSE(NearestSoundSize({100, 30, 100}, [](const Sizes&) { return false; }));
    EXPECT_FALSE(NearestSoundSize({100, 30, 100}, [](const Sizes& s) { return s[1] < 0.5; }));
}

// Where no one size draws, two together: each pair of sizes moved both ways by the same
// distance, the nearest by the larger move, narrowed to a tenth; told as two values.
TEST(DieCheck, NearestSoundSizeMovesTwoSizesWhereOneDrawsNone) {
    // L and W must both grow, L by 18.25 and W by 10: moved together by 18.3 (found at 32 and
    // narrowed down).
    auto both = [](const Sizes& s) { return s[0] >= 118.25 && s[1] >= 40; };
    SizeAdvice a = NearestSoundSize({100, 30, 100}, both);
    EXPECT_EQ(a.field, 0);
    EXPECT_EQ(a.field2, 1);
    EXPECT_NEAR(a.value, 118.3, 1e-9);
    EXPECT_NEAR(a.value2, 48.3, 1e-9);
    EXPECT_TRUE(a.exact);
    doc::DieFault f;
    f.kind = doc::DieFaultKind::Crossing;
    EXPECT_EQ(DieFaultMessage(f, 0, a),
              "These sizes give no sound die: two knives cross.\r\nLength (L) must be 118,3 mm "
              "and Width (W) 48,3 mm for these sizes.");
    EXPECT_EQ(DieFaultMessage(f, 1, a),
              "Te wymiary nie dają poprawnego wykrojnika: dwa noże przecinają się.\r\nDługość "
              "(L) musi wynosić 118,3 mm, a Szerokość (W) 48,3 mm dla tych wymiarów.");
    // One way of the pair: W down and H up.
    a = NearestSoundSize({100, 80, 100}, [](const Sizes& s) { return s[1] <= 75 && s[2] >= 103; });
    EXPECT_EQ(a.field, 1);
    EXPECT_EQ(a.field2, 2);
    EXPECT_LE(a.value, 75);
    EXPECT_GE(a.value2, 103);
    // A size the style does not use is never moved.
    a = NearestSoundSize({100, std::nan(""), 100},
                         [](const Sizes& s) { return s[0] >= 110 && s[2] >= 110; });
    EXPECT_EQ(a.field, 0);
    EXPECT_EQ(a.field2, 2);
}

// A dialog's fields past the sizes are named by the labels it gives them, one alone or two
// together; a field it gives no label is never named by another's.
TEST(DieCheck, DieFaultMessageNamesTheDialogsOtherFields) {
    doc::DieFault f;
    f.kind = doc::DieFaultKind::Crossing;
    SizeAdvice one;
    one.field = kOtherField + 1;
    one.value = 148.6;
    one.up = false;
    EXPECT_EQ(DieFaultMessage(f, 0, one, {"Top cup diameter (L2)", "Bottom cup diameter (W2)"}),
              "These sizes give no sound die: two knives cross.\r\nBottom cup diameter (W2) must "
              "be at most 148,6 mm for these sizes.");
    SizeAdvice two;
    two.field = kOtherField;
    two.value = 60.4;
    two.exact = true;
    two.field2 = kOtherField + 1;
    two.value2 = 60.4;
    EXPECT_EQ(
        DieFaultMessage(f, 1, two, {"Górna średnica kubka (L2)", "Dolna średnica kubka (W2)"}),
        "Te wymiary nie dają poprawnego wykrojnika: dwa noże przecinają się.\r\nGórna "
        "średnica kubka (L2) musi wynosić 60,4 mm, a Dolna średnica kubka (W2) 60,4 mm dla "
        "tych wymiarów.");
    const std::string unnamed = DieFaultMessage(f, 0, one, {"Top cup diameter (L2)"});
    EXPECT_EQ(unnamed.find("(L2)"), std::string::npos) << unnamed;
}

// Sound sizes in islands: H 71,0 and 71,1 draw, 71,2 to 71,9 do not, 72 and up do. From 71,5
// the nearest is 71,1, and since 70,9 does not draw it is told alone, not as "at most"; a
// range is named where it draws on.
TEST(DieCheck, NearestSoundSizeNamesARangeOnlyWhereItDraws) {
    auto islands = [](const Sizes& s) {
        const long tenths = std::lround(s[2] * 10);
        return tenths == 710 || tenths == 711 || tenths >= 720;
    };
    SizeAdvice a = NearestSoundSize({373, 373, 71.5}, islands);
    EXPECT_EQ(a.field, 2);
    EXPECT_NEAR(a.value, 71.1, 1e-9);
    EXPECT_TRUE(a.exact);
    doc::DieFault f;
    f.kind = doc::DieFaultKind::Crossing;
    EXPECT_EQ(DieFaultMessage(f, 0, a),
              "These sizes give no sound die: two knives cross.\r\nHeight (H) must be 71,1 mm "
              "for these sizes.");
    EXPECT_EQ(DieFaultMessage(f, 1, a),
              "Te wymiary nie dają poprawnego wykrojnika: dwa noże przecinają się.\r\nWysokość "
              "(H) musi wynosić 71,1 mm dla tych wymiarów.");
    a = NearestSoundSize({373, 373, 71.8}, islands);
    EXPECT_NEAR(a.value, 72, 1e-9);
    EXPECT_TRUE(a.up);
    EXPECT_FALSE(a.exact);
    // Each value is asked once, however often the steps and the narrowing come back to it.
    std::vector<Sizes> asked;
    NearestSoundSize({300, 30, 150}, [&](const Sizes& s) {
        asked.push_back(s);
        return false;
    });
    for (std::size_t i = 0; i < asked.size(); ++i)
        for (std::size_t j = i + 1; j < asked.size(); ++j) EXPECT_NE(asked[i], asked[j]);
}

// Where no step of the doubling draws, nor two sizes moved together, an island a tenth wide
// between the steps near the sizes typed is found by trying every tenth within 2 mm, nearest
// first:
// ECMA B40.23.00.00 at 355 x 13 x 5 draws at H 6,5 alone, which the steps 6 and 7 step over.
TEST(DieCheck, NearestSoundSizeFindsATenthWideIslandBetweenTheSteps) {
    struct Case {
        Sizes typed;
        int field;
        double island, value;
        bool up;
    } cases[] = {
        {{355, 13, 5}, 2, 6.5, 6.5, true},       // between the steps 6 and 7
        {{355, 13, 5}, 1, 11.3, 11.3, false},    // between 12 and 11, W down
        {{120, 40, 30}, 0, 121.9, 121.9, true},  // 1,9 mm up, between 122 and 121
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.island);
        // That value alone, the other sizes as typed.
        auto only = [&](const Sizes& s) {
            for (std::size_t f = 0; f < 3; ++f)
                if (static_cast<int>(f) != c.field && s[f] != c.typed[f]) return false;
            return std::lround(s[static_cast<std::size_t>(c.field)] * 10) ==
                   std::lround(c.island * 10);
        };
        const SizeAdvice a = NearestSoundSize(c.typed, only);
        EXPECT_EQ(a.field, c.field);
        EXPECT_EQ(a.field2, -1);
        EXPECT_NEAR(a.value, c.value, 1e-9);
        EXPECT_EQ(a.up, c.up);
        EXPECT_TRUE(a.exact);
    }
    // Of two islands the nearer, and at one distance L before H; none past the reach; a pair
    // that draws is told before an island.
    SizeAdvice a = NearestSoundSize({100, 30, 50}, [](const Sizes& s) {
        return (std::lround(s[0] * 10) == 1013 && s[2] == 50) ||
               (std::lround(s[2] * 10) == 487 && s[0] == 100);
    });
    EXPECT_EQ(a.field, 0);
    EXPECT_NEAR(a.value, 101.3, 1e-9);
    a = NearestSoundSize({100, 30, 50}, [](const Sizes& s) {
        return std::lround(s[2] * 10) == 523 && s[0] == 100 && s[1] == 30;
    });
    EXPECT_FALSE(a);
    a = NearestSoundSize({100, 30, 50}, [](const Sizes& s) {
        return (std::lround(s[2] * 10) == 487 && s[0] == 100) || (s[0] >= 110 && s[2] >= 60);
    });
    EXPECT_EQ(a.field2, 2);
}

// Sizes a rule ties grow only together: where no one size, no pair moved one for one and no
// tenth near draws, a pair with one moved half as far as the other or farther than the pairs'
// reach, and last all three moved together, each size then brought back as far as it draws;
// told as the values moved, L before W before H, each exactly.
TEST(DieCheck, NearestSoundSizeMovesTiedSizesTogether) {
    const struct {
        const char* what;
        Sizes typed;
        std::function<bool(const Sizes&)> sound;
        int field, field2, field3;
        double value, value2, value3;
    } cases[] = {
        // H at most half W (the dialog's rule), and W and H both at least 22,6 and 11,3: W up
        // twice as far as H.
        {"H tied to half W",
         {283, 14, 7},
         [](const Sizes& s) { return s[2] <= s[1] / 2 && s[1] >= 22.55 && s[2] >= 11.25; },
         1,
         2,
         -1,
         22.6,
         11.3,
         0},
        // W down by half H's rise, H at least 30.
        {"W down as H rises",
         {100, 60, 20},
         [](const Sizes& s) {
             return s[0] == 100 && std::fabs(s[1] + s[2] / 2 - 70) < 0.06 && s[2] >= 30;
         },
         1,
         2,
         -1,
         55,
         30,
         0},
        // L at least W, W and H at least 21,8 and 17,8: all three up by 7,8, and L brought
        // back to W.
        {"L at least W",
         {16, 14, 10},
         [](const Sizes& s) { return s[0] >= s[1] && s[1] >= 21.75 && s[2] >= 17.75; },
         0,
         1,
         2,
         21.8,
         21.8,
         17.8},
        // W at least 100 and half H, H at least 210: both moved far past the pairs' first
        // reach, W brought back from H's pace.
        {"far and brought back",
         {0, 184, 55},
         [](const Sizes& s) { return s[1] >= 100 + s[2] / 2 && s[2] >= 210.05; },
         1,
         2,
         -1,
         205.1,
         210.1,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SizeAdvice a = NearestSoundSize(c.typed, c.sound);
        ASSERT_TRUE(a);
        EXPECT_EQ(a.field, c.field);
        EXPECT_EQ(a.field2, c.field2);
        EXPECT_EQ(a.field3, c.field3);
        EXPECT_NEAR(a.value, c.value, 0.051);
        EXPECT_NEAR(a.value2, c.value2, 0.051);
        EXPECT_NEAR(a.value3, c.value3, 0.051);
        EXPECT_TRUE(a.exact);
        EXPECT_TRUE(c.sound(WithAdvice(c.typed, a)));
    }
    // Nothing within the limits: none.
    EXPECT_FALSE(NearestSoundSize({16, 14, 10}, [](const Sizes& s) { return s[1] > s[0] + 5000; }));
}

// Three values told together: all three sizes, or the board's thickness and two sizes.
TEST(DieCheck, RefusalTellsThreeValuesTogether) {
    doc::DieFault f;
    f.kind = doc::DieFaultKind::Crossing;
    SizeAdvice sizes{0, 23.8, true, true, 1, 21.8};
    sizes.field3 = 2;
    sizes.value3 = 17.8;
    EXPECT_EQ(DieFaultMessage(f, 0, sizes),
              "These sizes give no sound die: two knives cross.\r\nLength (L) must be 23,8 mm, "
              "Width (W) 21,8 mm and Height (H) 17,8 mm for these sizes.");
    SizeAdvice board{kThicknessField, 7, true, true, 1, 70};
    board.field3 = 2;
    board.value3 = 36;
    EXPECT_EQ(DieFaultMessage(f, 1, board),
              "Te wymiary nie dają poprawnego wykrojnika: dwa noże przecinają się.\r\nGrubość "
              "materiału musi wynosić 7,00 mm, Szerokość (W) 70,0 mm, a Wysokość (H) 36,0 mm dla "
              "tych wymiarów.");
}

// Each fault's message is known again by its kind, in either language, and other texts are no
// die refusal.
// A dialog whose rule of W reads the L it finds (D = L x W, worked out as W is left): L
// retyped alone keeps the D of the L before, L and W typed afresh give L x W. A size is
// judged both ways, and only where typing afresh gives what the dialog holds.
TEST(DieCheck, SizesAreJudgedAsTypedAfreshToo) {
    struct Fake {
        Sizes s{0, 0, 0};
        double D = 0;
    } f;
    SizeTyping t;
    t.type = [&](int field, double v) {
        f.s[static_cast<std::size_t>(field)] = v;
        if (field == 1) f.D = f.s[0] * f.s[1];
    };
    t.passes = [] { return true; };
    t.keep = [&] { return KeepMembers(f.s, f.D); };
    std::function<void()> before;
    t.fresh = [&] { return before; };
    // Sound where D is at most 55.
    const auto sound = [&] { return f.D <= 55; };
    auto typeAfresh = [&](const Sizes& s) {
        before = t.keep();
        for (int k = 0; k < 3; ++k) t.type(k, s[static_cast<std::size_t>(k)]);
    };
    typeAfresh({10, 5, 1});
    const Sizes typed = f.s;
    {
        TypedSizes judge(t, typed);
        EXPECT_TRUE(judge({11, 5, 1}, sound));   // 50 retyped, 55 afresh
        EXPECT_FALSE(judge({12, 5, 1}, sound));  // 50 retyped, 60 afresh
        EXPECT_FALSE(judge(typed, sound));       // nothing moved
        EXPECT_EQ(f.s, typed);                   // put back after each
        EXPECT_EQ(f.D, 50);
    }
    // A dialog that keeps nothing from before its sizes, and one changed after them: the
    // dialog as it stands is all there is.
    for (const bool changedAfter : {false, true}) {
        typeAfresh({10, 5, 1});
        if (changedAfter)
            f.D = 40;
        else
            before = nullptr;
        TypedSizes judge(t, f.s);
        EXPECT_TRUE(judge({12, 5, 1}, sound)) << changedAfter;
    }
}

TEST(DieCheck, MessagesTellTheirFault) {
    using K = doc::DieFaultKind;
    for (K kind : {K::Crossing, K::Overlap, K::ZeroLength, K::Open, K::NoArea, K::NotFinite,
                   K::RuleOutside, K::OpenEnd})
        for (int language : {0, 1}) {
            doc::DieFault f;
            f.kind = kind;
            f.x = -12.25;
            f.y = 7;
            const std::string text = DieFaultMessage(f, language);
            EXPECT_FALSE(text.empty());
            EXPECT_EQ(DieFaultKindOfMessage(text), kind) << text;
        }
    EXPECT_EQ(DieFaultKindOfMessage("Too small size!"), doc::DieFaultKind::None);
    EXPECT_EQ(DieFaultMessage({}, 0), "");
}

// The outlines of another kind are named once, each with its reason; a style of a knife loop is
// not among them.
TEST(DieCheck, OutlinesOfAnotherKindSayWhy) {
    for (const OutlineOfAnotherKind& row : OutlinesOfAnotherKind()) {
        EXPECT_NE(row.kind, doc::OutlineKind::KnifeLoop) << row.model;
        EXPECT_GT(std::string(row.reason).size(), 10u) << row.model;
        EXPECT_EQ(OutlineKindOf(row.model), row.kind);
    }
    EXPECT_EQ(OutlineKindOf("FEFCO 0201"), doc::OutlineKind::KnifeLoop);
    EXPECT_EQ(OutlineKindOf("FOLDING Solid_Surface"), doc::OutlineKind::NotFromSizes);
}
