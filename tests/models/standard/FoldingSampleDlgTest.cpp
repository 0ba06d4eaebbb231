#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "doc/Colours.h"
#include "doc/ModelData.h"
#include "models/catalogue/FoldingSampleRules.h"
#include "models/folding/FoldingGenerator.h"
#include "models/folding/Samples.h"
#include "models/standard/FoldingPictures.h"
#include "models/standard/ModelCommands.h"
#include "tests/view/ViewFixture.h"

using namespace models::standard;
using platform::testing::DialogDriver;

namespace {

constexpr int kModel = 1361, kLock = 1367, kL = 1362, kW = 1363, kH = 1364;
constexpr int kParamA = 1371, kParamB = 1372, kParamE = 1375, kParamH = 1378;

struct FoldingRig : viewtest::ViewRig {
    doc::ModelGeneratorTable saved = doc::InstalledGenerators();
    ModelCommands commands{view};
    doc::ModelParams p{document};
    FoldingRig() { models::folding::Install(); }
    ~FoldingRig() { doc::InstalledGenerators() = saved; }

    // Runs the command with the script in the dialog.
    void Open(const std::function<void(DialogDriver&)>& script) {
        host.OnceDialog(CCustomFoldingDlg::kTemplateId, script);
        view.OnCommand(modelcmd::FoldingSamples.en);
    }
};

void Choose(DialogDriver& d, const std::string& sample) {
    const std::vector<std::string> items = d.Items(kModel);
    const auto at = std::find(items.begin(), items.end(), sample);
    ASSERT_NE(at, items.end()) << sample;
    d.Select(kModel, static_cast<int>(at - items.begin()));
}

// The user types into a field and leaves it for another.
void Type(DialogDriver& d, int id, const std::string& text, int next) {
    d.Focus(id);
    d.SetText(id, text);
    d.Focus(next);
}

}  // namespace

// A fresh dialog opens on the first sample with its defaults; the fields follow each sample.
TEST(FoldingSampleDlg, OpensOnTheFirstSampleAndLaysOutItsFields) {
    FoldingRig rig;
    rig.Open([](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Folding carton sample parameters");
        // The list shows the samples in the rules' order (the GUI check picks them by place).
        EXPECT_EQ(d.Items(kModel), models::catalogue::FoldingSampleNames());
        EXPECT_EQ(d.Text(kModel), "Box+Insert_01");
        EXPECT_EQ(d.Text(kParamA), "15,00");
        // The sample's starting sizes, and every parameter shown, H's 0 too.
        EXPECT_EQ(d.Text(kL), "200,00");
        EXPECT_EQ(d.Text(kW), "150,00");
        EXPECT_EQ(d.Text(kH), "50,00");
        EXPECT_EQ(d.Text(kParamH), "0,00");
        EXPECT_TRUE(d.IsEnabled(kParamE));
        EXPECT_FALSE(d.IsEnabled(kLock));
        Choose(d, "Kormat St\xC3\xBClp_01");
        EXPECT_EQ(d.Items(kLock), (std::vector<std::string>{"No lock", "No lock", "Thumb cut"}));
        EXPECT_EQ(d.Selection(kLock), 2);
        EXPECT_TRUE(d.IsEnabled(1373));  // C with the thumb cut
        d.Select(kLock, 0);
        EXPECT_FALSE(d.IsEnabled(1373));
        Choose(d, "Solid_Cone");
        EXPECT_FALSE(d.IsEnabled(kW));
        EXPECT_TRUE(d.IsEnabled(kH));
        d.Click(2);
    });
}

// The rules run from the real focus events, and only when the value moved.
TEST(FoldingSampleDlg, FieldRulesRunOnFocusChanges) {
    FoldingRig rig;
    rig.Open([](DialogDriver& d) {
        Choose(d, "LockLid_01");
        Type(d, kL, "50", kW);
        EXPECT_EQ(d.Text(kParamA), "24,50");
        Type(d, kParamA, "20", kW);
        Type(d, kL, "50,00", kW);  // unchanged: A stays
        EXPECT_EQ(d.Text(kParamA), "20,00");

        Choose(d, "Carrier_01");
        Type(d, kW, "40", kH);
        Type(d, kParamE, "30", kH);
        Type(d, kL, "120", kH);
        EXPECT_EQ(d.Text(kParamB), "55,00");

        Choose(d, "Kormat 6-Eck-Schachtel_01");
        Type(d, kL, "50", kH);
        const std::string w = d.Text(kW);
        Type(d, kL, "50,1", kH);
        EXPECT_EQ(d.Text(kW), w);
        Type(d, kL, "51,1", kH);
        EXPECT_EQ(d.Text(kW), "88,51");
        d.Click(2);
    });
}

// OK: values a sample's checks refuse show the check's message and keep the dialog open; a
// sample that passes is generated.
TEST(FoldingSampleDlg, OkRefusesFailedChecks) {
    FoldingRig rig;
    rig.p.ModelName = "FEFCO 0201";
    rig.Open([&](DialogDriver& d) {
        Choose(d, "Carrier_01");
        Type(d, kW, "40", kL);
        Type(d, kL, "70", kW);
        d.Click(1);
        EXPECT_FALSE(d.IsEnded());
        ASSERT_EQ(rig.host.Messages().size(), 1u);
        EXPECT_EQ(rig.host.Messages()[0].text, "Too small size!");

        // A size of 0 draws no box: refused with the same message.
        Choose(d, "Box+Insert_01");
        Type(d, kW, "0", kL);
        d.Click(1);
        EXPECT_FALSE(d.IsEnded());
        ASSERT_EQ(rig.host.Messages().size(), 2u);
        EXPECT_EQ(rig.host.Messages()[1].text, "Too small size!");

        Choose(d, "Kormat Pillowbox_01");
        Type(d, kW, "100", kL);
        Type(d, kH, "60", kL);
        d.Click(1);
        EXPECT_FALSE(d.IsEnded());
        EXPECT_EQ(rig.host.Messages().back().text, "Max. height for Pillowbox template = width/2");

        Choose(d, "Solid_Cone");
        Type(d, kL, "60", kH);
        Type(d, kH, "80", kL);
        d.Click(1);
        EXPECT_TRUE(d.IsEnded());
    });
    EXPECT_EQ(rig.p.ModelName, "FOLDING Solid_Cone");
    EXPECT_EQ(rig.p.L, 60);
    EXPECT_EQ(rig.p.H, 80);
    EXPECT_EQ(rig.p.BottomLocksL, 16);  // count A, the teeth
    const doc::LayerGroup* layer = rig.document.Layer(0);
    ASSERT_NE(layer, nullptr);
    EXPECT_GT(layer->m_aLines.GetSize(), 0);
    // The next opening keeps the accepted values.
    rig.Open([](DialogDriver& d) {
        EXPECT_EQ(d.Text(kModel), "Solid_Cone");
        EXPECT_EQ(d.Text(kL), "60,00");
        d.Click(2);
    });
}

// A board of no thickness is refused like a size of 0, also when Enter follows the typing
// without leaving the field.
TEST(FoldingSampleDlg, OkRefusesABoardOfNoThickness) {
    constexpr int kThickness = 1370;
    FoldingRig rig;
    rig.p.ModelName = "FEFCO 0201";
    rig.Open([&](DialogDriver& d) {
        Choose(d, "Kormat Geschenkebox_01");
        d.Focus(kThickness);
        d.SetText(kThickness, "0");
        d.PressEnter();
        EXPECT_FALSE(d.IsEnded());
        ASSERT_EQ(rig.host.Messages().size(), 1u);
        EXPECT_EQ(rig.host.Messages()[0].text, "Too small size!");
        Choose(d, "Kormat WineBottleSpecialTop_01");
        Type(d, kThickness, "0,00", kL);
        d.Click(1);
        EXPECT_FALSE(d.IsEnded());
        EXPECT_EQ(rig.host.Messages().size(), 2u);
        d.Click(2);
    });
    EXPECT_EQ(rig.p.ModelName, "FEFCO 0201");
}

// OK at the dialog's starting values draws the box of its sizes, in both languages.
TEST(FoldingSampleDlg, OkAtTheStartingValuesDrawsTheBox) {
    for (int language : {0, 1}) {
        FoldingRig rig;
        rig.view.m_language = language;
        rig.Open([](DialogDriver& d) { d.Click(1); });
        EXPECT_TRUE(rig.host.Messages().empty());
        EXPECT_EQ(rig.p.ModelName, "FOLDING Box+Insert_01");
        EXPECT_EQ(rig.p.L, 200);
        const doc::LayerExtents& box = *rig.document.DieBox(0);
        EXPECT_GT(box.maxX - box.minX, 2 * (200 + 150));
        EXPECT_GT(box.maxY - box.minY, 50);
    }
}

// The sample pictures are 400 pixels square, that of "Zelvar ZL-003" 200; the ruled surface's
// flat picture shows a wireframe and its development (knife and crease lines), not an empty
// frame.
TEST(FoldingSampleDlg, SamplePicturesHaveTheirSizes) {
    for (const std::string& sample : models::catalogue::FoldingSampleNames()) {
        SCOPED_TRACE(sample);
        const int size = sample == "Zelvar ZL-003" ? 200 : 400;
        for (int view : {0, 1}) {
            const platform::gfx::Image* img =
                FoldingPictureImage(FoldingPictureImageId(sample, view));
            ASSERT_NE(img, nullptr);
            EXPECT_EQ(img->Width(), size);
            EXPECT_EQ(img->Height(), size);
        }
    }
    const platform::gfx::Image& surface =
        *FoldingPictureImage(FoldingPictureImageId("Solid_Surface", 0));
    int knife = 0, crease = 0;
    for (int y = 0; y < surface.Height(); ++y)
        for (int x = 0; x < surface.Width(); ++x) {
            knife += surface.GetPixel(x, y) == doc::GetLineKindColor(1);
            crease += surface.GetPixel(x, y) == doc::GetLineKindColor(2);
        }
    EXPECT_GT(knife, 400);
    EXPECT_GT(crease, 40);
}

// The letters of a sample's flat picture stand apart, each beside a crease of its length (the
// box with insert has its height's crease where its length's begins).
TEST(FoldingSampleDlg, PictureLettersStandApart) {
    const int height = 16;  // the letters' height in the 400-pixel picture
    for (const std::string& sample : models::catalogue::FoldingSampleNames()) {
        if (sample.rfind("Solid_", 0) == 0 || sample == "Zelvar ZL-003") continue;
        SCOPED_TRACE(sample);
        models::catalogue::FoldingEntries e;
        e.model = sample;
        e.L = 200, e.W = 150, e.H = 50;
        models::catalogue::ModelTypeRefresh(e, false);
        viewtest::ViewRig rig;
        doc::ModelParams p(rig.document);
        p.ModelName = "FOLDING " + sample;
        if (models::folding::MatchingFoldingTests(p.ModelName).empty()) continue;
        p.Thickness = e.t;
        p.L = e.L, p.W = e.W, p.H = e.H;
        for (char c = 'A'; c <= 'O'; ++c) models::folding::ParamField(p, c) = e.Par(c);
        for (char c = 'A'; c <= 'D'; ++c)
            models::folding::CountField(p, c) =
                static_cast<int>(e.N[static_cast<std::size_t>(c - 'A')]);
        models::folding::GenerateFoldingModel(rig.document);
        const auto letters = FlatPictureLetters(rig.document, e.L, e.W, e.H, 400);
        for (std::size_t i = 0; i < letters.size(); ++i)
            for (std::size_t j = i + 1; j < letters.size(); ++j)
                EXPECT_FALSE(2 * std::abs(letters[i].x - letters[j].x) < 3 * height &&
                             std::abs(letters[i].y - letters[j].y) < height)
                    << letters[i].letter << " at " << letters[i].x << ", " << letters[i].y
                    << " and " << letters[j].letter << " at " << letters[j].x << ", "
                    << letters[j].y;
        if (sample == "Box+Insert_01") {
            EXPECT_EQ(letters.size(), 3u);
        }
    }
}
