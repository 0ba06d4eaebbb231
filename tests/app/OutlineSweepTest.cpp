#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "app/Commands.h"
#include "app/MainFrm.h"
#include "app/VeltranoApp.h"
#include "doc/Document.h"
#include "models/standard/EcmaDlg.h"
#include "models/standard/FefcoDlg.h"
#include "models/standard/ModelCommands.h"
#include "platform/testing/FrameDriver.h"
#include "platform/testing/ScriptedHost.h"
#include "tests/models/probe/ModelProbe.h"

namespace veltrano {
namespace {

namespace ui = platform::ui;
namespace ms = models::standard;
namespace fd = models::standard::fefcodlg;
using platform::testing::DialogDriver;

// Styles the sweep leaves out, with the reason. None is open by design: every FEFCO and ECMA
// blank is one piece whose knife outline must close. A style found open (or cutting no area)
// at sizes its dialog accepts is listed here until it is mended; the sweep shows it again when
// it is taken out of this table.
const std::map<std::string, const char*> kOpenByDesign = {};

// The whole program with its factory settings and one drawing: every style is drawn through
// its dialog, as a user would, at random sizes; what the dialog's checks refuse is not drawn.
class OutlineSweepTest : public ::testing::Test {
  protected:
    void SetUp() override {
        app = std::make_unique<CVeltranoApp>(std::vector<std::string>{"/Embedding"}, dir.Win());
        ASSERT_TRUE(app->InitInstance());
        driver = std::make_unique<platform::testing::FrameDriver>(*app->Frame());
        ASSERT_TRUE(driver->Command(cmd::FileNew.en));
        drawing = dynamic_cast<doc::CVeltranoDoc*>(app->Frame()->ActiveDocument());
        ASSERT_NE(drawing, nullptr);
    }

    // The style names of a dialog's list.
    std::vector<std::string> Styles(int templateId, int list, int command) {
        std::vector<std::string> names;
        host.OnceDialog(templateId, [&](DialogDriver& d) {
            names = d.Items(list);
            d.Click(2);
        });
        driver->Command(command);
        return names;
    }

    // What is wrong with the knife outlines of the drawing's layers; empty when they close.
    std::string Problem() {
        std::string out;
        for (int layer : {0, 1, 6, 7}) {
            const model_probe::LayerProbe probe(*drawing, layer);
            if (probe.countByKind(1) + probe.arcCountByKind(1) == 0) {
                if (layer == 0) out += "layer 0 has no knife; ";
                continue;
            }
            // Arcs bound the die box from their single-precision angles: 0.2 um a metre.
            const std::string p = probe.outlineProblem(1e-3);
            if (!p.empty()) out += "layer " + std::to_string(layer) + ": " + p + "; ";
            drawing->CopyLayerToWorkLayer(layer);
            if (!(drawing->ComputeKnifeOutlineArea(doc::layer::Work) > 0))
                out += "layer " + std::to_string(layer) + " cuts no area; ";
        }
        return out;
    }

    platform::testing::ScriptedHost host;
    platform::testing::ScopedHost scope{host};
    apptest::TempFolder dir;
    std::unique_ptr<CVeltranoApp> app;
    std::unique_ptr<platform::testing::FrameDriver> driver;
    doc::CVeltranoDoc* drawing = nullptr;
};

constexpr int kSizesPerStyle = 20;

struct Size {
    double L, W, H;
    int closing, flute;
    double thickness;  // 0: the flute's own
};

// Boxes of 50 to 1200 mm, each style on its own seed so that a failure repeats alone.
std::vector<Size> RandomSizes(const std::string& style) {
    std::mt19937 rng(static_cast<unsigned>(std::hash<std::string>{}(style)&0xffffffffu));
    std::uniform_int_distribution<int> mm(50, 1200), closing(0, 2), flute(0, 5), tenths(25, 80);
    std::vector<Size> sizes;
    for (int i = 0; i < kSizesPerStyle; ++i) {
        double a = mm(rng), b = mm(rng);
        if (a < b) std::swap(a, b);
        // Half the boxes on the flute's own board, half on a board typed in, from 2.5 mm.
        const double h = static_cast<double>(mm(rng)) * 0.6;
        const int f = flute(rng), c = closing(rng), t = tenths(rng);
        sizes.push_back({a, b, h, c, f, i % 2 ? t / 10.0 : 0.0});
    }
    return sizes;
}

std::string Describe(const std::string& style, const Size& s) {
    char text[160];
    std::snprintf(text, sizeof text, "%s %g x %g x %g closing %d flute %s board %g", style.c_str(),
                  s.L, s.W, s.H, s.closing, std::string(fd::kFlutes[s.flute]).c_str(), s.thickness);
    return text;
}

void Type(DialogDriver& d, int id, double value, int away) {
    d.Focus(id);
    d.SetText(id, std::to_string(static_cast<int>(value)));
    d.Focus(away);
}

// Every FEFCO style closes its knife outline at every size its dialog accepts.
TEST_F(OutlineSweepTest, FefcoStylesCloseAtRandomSizes) {
    const std::vector<std::string> styles =
        Styles(fd::kTemplateId, fd::kModel, ms::modelcmd::FefcoEn);
    ASSERT_GT(styles.size(), 150u);
    int drawn = 0;
    for (std::size_t i = 0; i < styles.size(); ++i) {
        const std::string& style = styles[i];
        if (kOpenByDesign.count("FEFCO " + style)) continue;
        int accepted = 0;
        for (const Size& s : RandomSizes(style)) {
            bool ok = false;
            host.OnceDialog(fd::kTemplateId, [&](DialogDriver& d) {
                d.Select(fd::kModel, static_cast<int>(i));
                d.Select(fd::kFlute, s.flute);
                if (d.IsEnabled(fd::kClosingType)) d.Select(fd::kClosingType, s.closing);
                if (s.thickness > 0) {
                    d.Focus(fd::kThickness);
                    d.SetText(fd::kThickness, std::to_string(s.thickness));
                    d.Focus(fd::kModel);
                }
                Type(d, fd::kL, s.L, fd::kThickness);
                Type(d, fd::kW, s.W, fd::kThickness);
                Type(d, fd::kH, s.H, fd::kThickness);
                host.AnswerMessage(ui::kCancel);
                d.Click(1);
                ok = d.IsEnded();
                if (!ok) d.Click(2);
            });
            ASSERT_TRUE(driver->Command(ms::modelcmd::FefcoEn));
            if (!ok) continue;
            ++accepted;
            ASSERT_EQ(drawing->m_strModelName, "FEFCO " + style);
            EXPECT_EQ(Problem(), "") << Describe("FEFCO " + style, s);
        }
        drawn += accepted;
    }
    std::printf("FEFCO: %d of %zu drawn\n", drawn, styles.size() * kSizesPerStyle);
}

}  // namespace
}  // namespace veltrano

namespace veltrano {
namespace {

// Every ECMA style closes its knife outline at every size its dialog accepts, on folding
// carton of 0.3 to 0.8 mm.
TEST_F(OutlineSweepTest, EcmaStylesCloseAtRandomSizes) {
    using E = ms::CEcmaDlg;
    const std::vector<std::string> styles = Styles(E::kTemplateId, E::kModel, ms::modelcmd::EcmaEn);
    ASSERT_GT(styles.size(), 80u);
    int drawn = 0;
    for (std::size_t i = 0; i < styles.size(); ++i) {
        const std::string& style = styles[i];
        std::string model;
        for (const Size& s : RandomSizes(style)) {
            bool ok = false;
            host.OnceDialog(E::kTemplateId, [&](DialogDriver& d) {
                d.Select(E::kModel, static_cast<int>(i));
                if (d.IsEnabled(E::kClosingType)) d.Select(E::kClosingType, s.closing);
                d.Focus(E::kThickness);
                d.SetText(E::kThickness, std::to_string(0.3 + 0.1 * s.flute));
                d.Focus(E::kL);
                // Cartons are smaller than cases: the same draw scaled to 15 to 360 mm.
                Type(d, E::kL, s.L * 0.3, E::kThickness);
                Type(d, E::kW, s.W * 0.3, E::kThickness);
                Type(d, E::kH, s.H * 0.3, E::kThickness);
                host.AnswerMessage(ui::kCancel);
                d.Click(1);
                ok = d.IsEnded();
                if (!ok) d.Click(2);
            });
            ASSERT_TRUE(driver->Command(ms::modelcmd::EcmaEn));
            if (!ok) continue;
            model = drawing->m_strModelName;
            if (kOpenByDesign.count(model)) break;
            ++drawn;
            EXPECT_EQ(Problem(), "") << Describe(model, s);
        }
    }
    std::printf("ECMA: %d of %zu drawn\n", drawn, styles.size() * kSizesPerStyle);
}

}  // namespace
}  // namespace veltrano
