#include "models/standard/DieCheck.h"

#include <gtest/gtest.h>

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

void Blank(doc::CVeltranoDoc& d) {
    ++g_drawn;
    const double y = g_bowTie ? 200 : 0;
    d.AddLine(1, 0, 0, 300, 0);
    d.AddLine(1, 300, 0, 300, 200);
    d.AddLine(1, 300, 200, 0, 200);
    d.AddLine(1, 0, 200, 0, 0);
    if (g_bowTie) d.AddLine(1, 0, y, 300, 0);
    if (g_bowTie) d.AddLine(1, 0, 0, 300, 200);
}

struct Rig : viewtest::ViewRig {
    doc::ModelGeneratorTable saved = doc::InstalledGenerators();
    ModelCommands commands{view};
    explicit Rig(bool bowTie) {
        g_bowTie = bowTie;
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
};
const Catalogue kCatalogues[] = {
    {"FEFCO", fefcodlg::kTemplateId, fefcodlg::kModel, modelcmd::FefcoEn},
    {"ECMA", CEcmaDlg::kTemplateId, CEcmaDlg::kModel, modelcmd::EcmaEn},
    {"corrugated", CCustomCorrugatedDlg::kTemplateId, 1150, modelcmd::CorrugatedSamplesEn},
    {"folding", CCustomFoldingDlg::kTemplateId, 1361, modelcmd::FoldingSamplesEn},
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
                    EXPECT_EQ(g_drawn, 1) << "drawn aside only";
                    EXPECT_EQ(rig.document.m_strModelName, "free drawing");
                    EXPECT_EQ(told, language ? "Te wymiary nie dają poprawnego wykrojnika: dwa "
                                               "noże przecinają się w punkcie x = 150,0, y = "
                                               "100,0 mm.\r\nZmień wymiary."
                                             : "These sizes give no sound die: two knives cross "
                                               "at x = 150.0, y = 100.0 mm.\r\nChange the sizes.");
                } else {
                    EXPECT_FALSE(stayed);
                    EXPECT_EQ(told, "");
                    EXPECT_EQ(g_drawn, 2) << "aside, then into the document";
                    EXPECT_EQ(rig.document.Layer(0)->m_aLines.GetSize(), 4);
                }
            }
}

// Each fault's message is known again by its kind, in either language, and other texts are no
// die refusal.
TEST(DieCheck, MessagesTellTheirFault) {
    using K = doc::DieFaultKind;
    for (K kind : {K::Crossing, K::Overlap, K::ZeroLength, K::Open, K::NoArea, K::NotFinite})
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
