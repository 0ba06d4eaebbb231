#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "ProgramTest.h"
#include "TestSupport.h"
#include "app/Commands.h"
#include "app/MainFrm.h"
#include "app/VeltranoApp.h"
#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/standard/EcmaDlg.h"
#include "models/standard/FefcoDlg.h"
#include "models/standard/ModelCommands.h"
#include "platform/testing/FrameDriver.h"
#include "platform/testing/ScriptedHost.h"
#include "tests/models/probe/ModelProbe.h"
#include "tests/testmain/Sampling.h"

namespace veltrano {
namespace {

namespace ui = platform::ui;
namespace ms = models::standard;
namespace fd = models::standard::fefcodlg;
using platform::testing::DialogDriver;

// A grid layout steps its copies by the sample's layout width and height (PitchX, PitchY) plus
// the gaps the layout dialog takes (0 and up). Every style is drawn through its dialog at its
// starting sizes and at seeded sizes; the copy beside, above and diagonally next to it, at
// every gap up to where the boxes part (diagonally with one gap 0), must not cut into the first
// one.
class LayoutPitchSweep : public apptest::ProgramTest {
  protected:
    void SetUp() override {
        StartWithFolderSettings();
        ASSERT_TRUE(driver->Command(cmd::FileNew.en));
        drawing = ActiveDrawing();
        ASSERT_NE(drawing, nullptr);
    }

    std::vector<std::string> Styles(int templateId, int list, int command) {
        std::vector<std::string> names;
        host.OnceDialog(templateId, [&](DialogDriver& d) {
            names = d.Items(list);
            d.Click(2);
        });
        driver->Command(command);
        return names;
    }

    // Where two copies of the drawn sample, set out at the layout width and height, cut into
    // each other; empty when they never do.
    std::string Crossing() {
        const model_probe::LayerProbe probe(*drawing, 0);
        const doc::LayerExtents box = *drawing->DieBox(0);
        const doc::NestingData n(*drawing);
        const double boxW = box.maxX - box.minX, boxH = box.maxY - box.minY;
        const bool pitched = n.PitchX != 1e9 && n.PitchY != 1e9;
        const double W = pitched ? n.PitchX : boxW, H = pitched ? n.PitchY : boxH;
        // The gaps at which the copies' boxes still overlap: 0, then a fine run up to the end.
        auto gaps = [](double pitch, double size) {
            std::vector<double> g{0.0};
            for (double step : {0.1, 0.25, 0.5, 1.0, 2.0})
                for (double x = step; x < size - pitch && x < 40 * step; x += step) g.push_back(x);
            std::sort(g.begin(), g.end());
            return g;
        };
        const std::vector<double> gx = gaps(W, boxW), gy = gaps(H, boxH);
        char text[120];
        for (double a : gx) {
            const std::string p = probe.crossingWith(probe, W + a, 0);
            if (!p.empty()) {
                std::snprintf(text, sizeof text, "beside at gap %g (width %g): ", a, W);
                return text + p;
            }
        }
        for (double b : gy) {
            const std::string p = probe.crossingWith(probe, 0, H + b);
            if (!p.empty()) {
                std::snprintf(text, sizeof text, "above at gap %g (height %g): ", b, H);
                return text + p;
            }
        }
        // Diagonally with one of the two gaps 0 (a full grid of gap pairs would cost minutes).
        std::vector<std::pair<double, double>> pairs;
        for (double a : gx) pairs.push_back({a, 0.0});
        for (double b : gy)
            if (b > 0) pairs.push_back({0.0, b});
        for (const auto& [a, b] : pairs)
            for (double s : {1.0, -1.0}) {
                const std::string p = probe.crossingWith(probe, W + a, s * (H + b));
                if (!p.empty()) {
                    std::snprintf(text, sizeof text, "diagonal at gaps %g, %g: ", a, b);
                    return text + p;
                }
            }
        return {};
    }

    doc::CVeltranoDoc* drawing = nullptr;
};

// Styles whose copies still cut into each other at some sizes the dialogs take, with what is
// known; the sweep checks every other style.
const std::map<std::string, const char*> kKnownOverlaps = {
    {"FEFCO 0444",
     "no real overlap (705 x 302 x 312 on 2 mm board): the copies nest side by side, but the "
     "even-odd test of crossingWith counts the knife between the end panel's two parts "
     "(y = E + T), blank on both sides, as an edge, so the copy below's lid step beside the "
     "dust flap reads as inside the blank above; the test needs the blank's outer outline"},
};

constexpr int kSizesPerStyle = 4;

struct Size {
    int L, W, H, flute, closing;
    double thickness;
};

std::vector<Size> SeededSizes(const std::string& style, int lo, int hi, double tLo, double tHi) {
    std::mt19937 rng(static_cast<unsigned>(std::hash<std::string>{}(style)&0xffffffffu));
    std::uniform_int_distribution<int> mm(lo, hi), flute(0, 5), closing(0, 2);
    std::uniform_real_distribution<double> t(tLo, tHi);
    std::vector<Size> out;
    for (int i = 0; i < kSizesPerStyle; ++i) {
        int a = mm(rng), b = mm(rng);
        if (a < b) std::swap(a, b);
        const int h = mm(rng), f = flute(rng), c = closing(rng);
        out.push_back({a, b, h, f, c, std::round(t(rng) * 10) / 10});
    }
    return out;
}

void Type(DialogDriver& d, int id, double value, int away) {
    d.Focus(id);
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    d.SetText(id, text);
    d.Focus(away);
}

// A reversed tuck end of 120 x 40 x 160 on 0.5 mm board. With the dust flaps the dialog derives
// (28.75) the rows a tuck flap apart (217.5) meet the next row's dust flaps edge to edge; with
// dust flaps of 40 typed in they would reach 22.5 into each other: the rows stand two dust flaps
// apart (240).
TEST_F(LayoutPitchSweep, ReversedTuckEndRowsClearTheDustFlaps) {
    using E = ms::CEcmaDlg;
    const std::vector<std::string> styles =
        Styles(E::kTemplateId, E::kModel, ms::modelcmd::Ecma.en);
    const auto it = std::find(styles.begin(), styles.end(), "A20.20.03.01 ReversedTuckEnd");
    ASSERT_NE(it, styles.end());
    for (const double DH : {0.0, 40.0}) {
        SCOPED_TRACE(DH);
        host.OnceDialog(E::kTemplateId, [&](DialogDriver& d) {
            d.Select(E::kModel, static_cast<int>(it - styles.begin()));
            Type(d, E::kThickness, 0.5, E::kL);
            Type(d, E::kL, 120, E::kThickness);
            Type(d, E::kW, 40, E::kThickness);
            Type(d, E::kH, 160, E::kThickness);
            if (DH > 0) Type(d, E::kDH, DH, E::kThickness);
            d.Click(1);
        });
        ASSERT_TRUE(driver->Command(ms::modelcmd::Ecma.en));
        ASSERT_EQ(drawing->m_strModelName, "ECMA A20.20.03.01 ReversedTuckEnd");
        const doc::NestingData n(*drawing);
        EXPECT_NEAR(n.PitchY, DH > 0 ? 240 : 217.5, 1e-9);
        EXPECT_EQ(Crossing(), "");
    }
}

TEST_F(LayoutPitchSweep, EcmaCopiesNeverCutIntoEachOther) {
    using E = ms::CEcmaDlg;
    const std::vector<std::string> styles =
        Styles(E::kTemplateId, E::kModel, ms::modelcmd::Ecma.en);
    ASSERT_GT(styles.size(), 80u);
    int drawn = 0;
    for (std::size_t i = 0; i < styles.size(); ++i) {
        if (!testsample::Takes("ECMA " + styles[i])) continue;
        std::vector<Size> sizes{{0, 0, 0, 0, 0, 0}};  // the starting sizes
        for (const Size& s : SeededSizes(styles[i], 20, 360, 0.3, 0.8)) sizes.push_back(s);
        for (const Size& s : sizes) {
            bool ok = false;
            std::string shown;
            host.OnceDialog(E::kTemplateId, [&](DialogDriver& d) {
                d.Select(E::kModel, static_cast<int>(i));
                if (s.L > 0) {
                    if (d.IsEnabled(E::kClosingType)) d.Select(E::kClosingType, s.closing);
                    Type(d, E::kThickness, s.thickness, E::kL);
                    Type(d, E::kL, s.L, E::kThickness);
                    Type(d, E::kW, s.W, E::kThickness);
                    Type(d, E::kH, s.H, E::kThickness);
                }
                shown = d.Text(E::kL) + " x " + d.Text(E::kW) + " x " + d.Text(E::kH) + " board " +
                        d.Text(E::kThickness);
                host.AnswerMessage(ui::kCancel);
                d.Click(1);
                ok = d.IsEnded();
                if (!ok) d.Click(2);
            });
            ASSERT_TRUE(driver->Command(ms::modelcmd::Ecma.en));
            if (!ok) continue;
            ++drawn;
            if (kKnownOverlaps.count(drawing->m_strModelName)) continue;
            EXPECT_EQ(Crossing(), "") << drawing->m_strModelName << " " << shown;
        }
    }
    std::printf("ECMA: %d drawn\n", drawn);
}

TEST_F(LayoutPitchSweep, FefcoCopiesNeverCutIntoEachOther) {
    const std::vector<std::string> styles =
        Styles(fd::kTemplateId, fd::kModel, ms::modelcmd::Fefco.en);
    ASSERT_GT(styles.size(), 150u);
    int drawn = 0;
    for (std::size_t i = 0; i < styles.size(); ++i) {
        if (!testsample::Takes("FEFCO " + styles[i])) continue;
        std::vector<Size> sizes{{0, 0, 0, 0, 0, 0}};
        for (const Size& s : SeededSizes(styles[i], 50, 1200, 2.5, 8.0)) sizes.push_back(s);
        for (std::size_t k = 0; k < sizes.size(); ++k) {
            const Size& s = sizes[k];
            bool ok = false;
            std::string shown;
            host.OnceDialog(fd::kTemplateId, [&](DialogDriver& d) {
                d.Select(fd::kModel, static_cast<int>(i));
                if (s.L > 0) {
                    d.Select(fd::kFlute, s.flute);
                    if (d.IsEnabled(fd::kClosingType)) d.Select(fd::kClosingType, s.closing);
                    // Half the boxes on the flute's own board, half on a board typed in.
                    if (k % 2) Type(d, fd::kThickness, s.thickness, fd::kModel);
                    Type(d, fd::kL, s.L, fd::kThickness);
                    Type(d, fd::kW, s.W, fd::kThickness);
                    Type(d, fd::kH, s.H, fd::kThickness);
                }
                shown = d.Text(fd::kL) + " x " + d.Text(fd::kW) + " x " + d.Text(fd::kH) +
                        " board " + d.Text(fd::kThickness);
                host.AnswerMessage(ui::kCancel);
                d.Click(1);
                ok = d.IsEnded();
                if (!ok) d.Click(2);
            });
            ASSERT_TRUE(driver->Command(ms::modelcmd::Fefco.en));
            if (!ok) continue;
            ++drawn;
            if (kKnownOverlaps.count(drawing->m_strModelName)) continue;
            EXPECT_EQ(Crossing(), "") << drawing->m_strModelName << " " << shown;
        }
    }
    std::printf("FEFCO: %d drawn\n", drawn);
}

}  // namespace
}  // namespace veltrano
