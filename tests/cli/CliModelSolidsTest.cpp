// The STL of a catalogue style's folded box, as File > Export > 3-D model and veltrano-cli write
// it, holds each panel's board as a closed solid: read back from the file's floats, every edge of
// a panel's facets is met by exactly one other facet of the same panel, running the other way (no
// cut edge with a vertex on one side only), no facet has zero area, and every stored normal is
// the one its facet's winding gives. The styles named are those whose files were open or wound
// against their normals; the survey (disabled, as the fold survey is) checks every style of the
// four catalogues at its starting size:
//
//   build/bin/cli_tests --gtest_also_run_disabled_tests --gtest_filter='ModelSolids.*Survey*'
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "OutlineSweep.h"
#include "doc/Records.h"
#include "export/ModelFiles.h"
#include "fold/Fold.h"
#include "fold/Pieces.h"
#include "layout/LayoutCommands.h"
#include "layout/LayoutDialogs.h"
#include "platform/testing/ScriptedHost.h"

namespace clitest {
namespace {

using veltrano::sweep::Catalogue;
using veltrano::sweep::Rig;

struct Facet {
    float n[3], v[3][3];
};

std::vector<Facet> FacetsOf(const std::string& bytes) {
    std::vector<Facet> out;
    if (bytes.size() < 84) return out;
    std::uint32_t count = 0;
    std::memcpy(&count, bytes.data() + 80, 4);
    for (std::size_t i = 0; i < count && 84 + 50 * (i + 1) <= bytes.size(); ++i) {
        Facet f;
        std::memcpy(&f, bytes.data() + 84 + 50 * i, 48);
        out.push_back(f);
    }
    return out;
}

// What is wrong with the facets of one panel's solid: open or doubled edges, facets of no area,
// normals against the winding; empty when it is a closed solid.
struct SolidFaults {
    int open = 0, zeroArea = 0, reversed = 0;
    explicit operator bool() const { return open || zeroArea || reversed; }
};

SolidFaults CheckSolid(const Facet* facets, std::size_t count) {
    SolidFaults f;
    std::map<std::tuple<float, float, float>, int> weld;
    auto id = [&](const float* p) {
        return weld.emplace(std::make_tuple(p[0], p[1], p[2]), static_cast<int>(weld.size()))
            .first->second;
    };
    std::map<std::pair<int, int>, int> directed;
    for (std::size_t t = 0; t < count; ++t) {
        const Facet& facet = facets[t];
        const double a[3] = {facet.v[0][0], facet.v[0][1], facet.v[0][2]};
        const double b[3] = {facet.v[1][0], facet.v[1][1], facet.v[1][2]};
        const double c[3] = {facet.v[2][0], facet.v[2][1], facet.v[2][2]};
        const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        const double w[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        const double n[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2],
                             u[0] * w[1] - u[1] * w[0]};
        const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        if (!(length > 0)) {
            ++f.zeroArea;
        } else {
            const double along =
                (facet.n[0] * n[0] + facet.n[1] * n[1] + facet.n[2] * n[2]) / length;
            if (!(along > 0.99)) ++f.reversed;
        }
        const int k[3] = {id(facet.v[0]), id(facet.v[1]), id(facet.v[2])};
        for (int e = 0; e < 3; ++e) ++directed[{k[e], k[(e + 1) % 3]}];
    }
    for (const auto& [edge, times] : directed) {
        const auto back = directed.find({edge.second, edge.first});
        if (times != 1 || back == directed.end() || back->second != 1) ++f.open;
    }
    return f;
}

// The faults of each panel's solid in the STL of the drawing's Bottom layer, folded whole at its
// default angles; the panels' facets follow each other in the file, each panel's as many as its
// solid holds.
struct ModelFaults {
    bool folded = false;
    int openPanels = 0, zeroArea = 0, reversed = 0;
    std::string first;  // the first faulty panel
};

ModelFaults CheckModel(doc::CVeltranoDoc& d) {
    ModelFaults m;
    const fold::Net net = fold::BuildNet(d, doc::layer::Bottom);
    if (net.problem != fold::NetProblem::None) return m;
    m.folded = true;
    const auto poses = fold::FoldPoses(net, fold::AnglesOf(net), 1, net.base);
    const std::vector<Facet> facets = FacetsOf(exporting::WriteStl(net, poses));
    std::size_t at = 0;
    for (std::size_t i = 0; i < net.panels.size(); ++i) {
        const fold::PanelSolid s = fold::BuildPanelSolid(net.panels[i], net.thickness);
        const std::size_t count = (s.inside.size() + s.outside.size() + s.edge.size()) / 3;
        if (at + count > facets.size()) {
            ADD_FAILURE() << "the file holds fewer facets than the solids";
            return m;
        }
        const SolidFaults f = CheckSolid(facets.data() + at, count);
        at += count;
        m.openPanels += f.open > 0;
        m.zeroArea += f.zeroArea;
        m.reversed += f.reversed;
        if (f && m.first.empty())
            m.first = "panel " + std::to_string(i) + ": " + std::to_string(f.open) +
                      " open edges, " + std::to_string(f.zeroArea) + " facets of no area, " +
                      std::to_string(f.reversed) + " normals against the winding";
    }
    EXPECT_EQ(at, facets.size());
    return m;
}

int StyleAt(const std::vector<std::string>& styles, const std::string& name) {
    for (std::size_t i = 0; i < styles.size(); ++i)
        if (styles[i] == name) return static_cast<int>(i);
    return -1;
}

// Styles at their starting sizes whose STL was open (a cut edge with a vertex on one side only),
// wound against its normals or held a facet of no area.
TEST(ModelSolids, TheNamedStylesAreClosedAndWoundAsTheirNormals) {
    struct Case {
        const Catalogue& catalogue;
        const char* style;
    };
    const Case cases[] = {
        {veltrano::sweep::EcmaCatalogue(), "C20.20.60.01"},
        {veltrano::sweep::CorrugatedCatalogue(), "Pizzabox_01"},
        {veltrano::sweep::CorrugatedCatalogue(), "Pizzabox_02"},
        {veltrano::sweep::FefcoCatalogue(), "0803"},
        // Normals against the winding of thin facets, and a facet of no area in floats.
        {veltrano::sweep::EcmaCatalogue(), "C20.20.60.20"},
        {veltrano::sweep::FoldingCatalogue(), "Kormat Display_03"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        Rig rig(c.catalogue);
        const int style = StyleAt(rig.Styles(), c.style);
        ASSERT_GE(style, 0);
        const veltrano::sweep::Size* start = c.catalogue.start.L > 0 ? &c.catalogue.start : nullptr;
        ASSERT_TRUE(rig.Draw(style, start).taken);
        const ModelFaults m = CheckModel(*rig.drawing);
        ASSERT_TRUE(m.folded);
        EXPECT_EQ(m.openPanels, 0) << m.first;
        EXPECT_EQ(m.zeroArea, 0) << m.first;
        EXPECT_EQ(m.reversed, 0) << m.first;
    }
}

TEST(ModelSolids, DISABLED_Survey) {
    int models = 0, faulty = 0, open = 0, zero = 0, reversed = 0;
    for (const Catalogue* c :
         {&veltrano::sweep::FefcoCatalogue(), &veltrano::sweep::EcmaCatalogue(),
          &veltrano::sweep::CorrugatedCatalogue(), &veltrano::sweep::FoldingCatalogue()}) {
        Rig rig(*c);
        const std::vector<std::string> styles = rig.Styles();
        const bool cartons =
            c == &veltrano::sweep::EcmaCatalogue() || c == &veltrano::sweep::FoldingCatalogue();
        for (std::size_t s = 0; s < styles.size(); ++s) {
            // The starting size, then as many seeded sizes as VELTRANO_SOLIDS_SIZES asks.
            std::vector<veltrano::sweep::Size> sizes = veltrano::sweep::RandomSizes(
                styles[s], cartons ? veltrano::sweep::kCartons : veltrano::sweep::kCorrugatedCases,
                std::getenv("VELTRANO_SOLIDS_SIZES")
                    ? std::atoi(std::getenv("VELTRANO_SOLIDS_SIZES"))
                    : 0);
            for (std::size_t k = 0; k <= sizes.size(); ++k) {
                rig.NewDrawing();
                const veltrano::sweep::Size* size =
                    k == 0 ? (c->start.L > 0 ? &c->start : nullptr) : &sizes[k - 1];
                if (!rig.Draw(static_cast<int>(s), size).taken) continue;
                const ModelFaults m = CheckModel(*rig.drawing);
                if (!m.folded) continue;
                ++models;
                open += m.openPanels > 0, zero += m.zeroArea > 0, reversed += m.reversed > 0;
                if (m.openPanels || m.zeroArea || m.reversed) {
                    ++faulty;
                    std::printf("%-30s %zu %s\n", styles[s].c_str(), k, m.first.c_str());
                }
            }
        }
    }
    std::printf("%d models, %d faulty: %d open, %d with facets of no area, %d reversed\n", models,
                faulty, open, zero, reversed);
}

}  // namespace
}  // namespace clitest

namespace clitest {
namespace {

// A telescope box's trays and lids laid out together (Layout > Bottom and lid): both pieces
// fold, and the lid, searched from its own panels (its walls stand, no longer doubled flat to
// reach the tray's H), lies turned over on its tray, round it, its top a board over the tray's
// rim.
TEST(ModelSolids, TheLidOfATelescopeBoxSitsOnItsTray) {
    for (const char* name : {"0300", "0301", "0330"}) {
        SCOPED_TRACE(name);
        Rig rig(veltrano::sweep::FefcoCatalogue());
        const int style = StyleAt(rig.Styles(), name);
        ASSERT_GE(style, 0);
        ASSERT_TRUE(rig.Draw(style, &veltrano::sweep::FefcoCatalogue().start).taken);
        // The tray stands as its blank alone stands, its flaps laid over each other.
        double blankHeight = -1e300;
        {
            const fold::Net blank = fold::BuildNet(*rig.drawing, doc::layer::Bottom);
            ASSERT_EQ(blank.problem, fold::NetProblem::None);
            const auto folded = fold::FoldPoses(blank, fold::AnglesOf(blank), 1, blank.base);
            for (std::size_t i = 0; i < blank.panels.size(); ++i)
                for (const fold::Vec2& v : blank.panels[i].outline)
                    for (const double z : {0.0, -blank.thickness})
                        blankHeight = std::max(blankHeight, folded[i].Apply({v.x, v.y, z}).z);
        }
        rig.host.OnceDialog(layout::CBottomLidLayoutDlg::kTemplateId,
                            [&](platform::testing::DialogDriver& d) { d.Click(1); });
        rig.driver->Command(layout::layoutcmd::ArrangeBottomLid.en);
        const fold::Net net = fold::BuildNet(*rig.drawing, doc::layer::LayoutBottomLid);
        ASSERT_EQ(net.problem, fold::NetProblem::None);
        ASSERT_EQ(net.otherBases.size(), 1u);
        ASSERT_EQ(net.placed.size(), 1u);
        const int lid = net.placed[0].base;
        const int tray = lid == net.base ? net.otherBases[0] : net.base;
        const std::vector<int> of = fold::PieceBases(net);
        const auto poses = fold::FoldPoses(net, fold::AnglesOf(net), 1, net.base);
        struct Extent {
            double lo[3] = {1e300, 1e300, 1e300}, hi[3] = {-1e300, -1e300, -1e300};
        } pieces[2];
        for (std::size_t i = 0; i < net.panels.size(); ++i) {
            if (of[i] != lid && of[i] != tray) continue;
            Extent& e = pieces[of[i] == lid ? 0 : 1];
            for (const fold::Vec2& v : net.panels[i].outline)
                for (const double z : {0.0, -net.thickness}) {
                    const fold::Vec3 p = poses[i].Apply({v.x, v.y, z});
                    const double c[3] = {p.x, p.y, p.z};
                    for (int k = 0; k < 3; ++k)
                        e.lo[k] = std::min(e.lo[k], c[k]), e.hi[k] = std::max(e.hi[k], c[k]);
                }
        }
        const Extent &l = pieces[0], &t = pieces[1];
        EXPECT_NEAR(t.lo[2], -net.thickness, 1e-6);
        EXPECT_NEAR(t.hi[2], blankHeight, 1e-3);
        for (int k = 0; k < 2; ++k) {
            EXPECT_LE(l.lo[k], t.lo[k] + 0.1) << k;
            EXPECT_GE(l.hi[k], t.hi[k] - 0.1) << k;
            EXPECT_LE(l.hi[k] - l.lo[k], t.hi[k] - t.lo[k] + 20) << k;  // walls a little out
        }
        EXPECT_NEAR(l.hi[2], t.hi[2] + net.thickness, 0.5);
        EXPECT_GT(l.lo[2], t.hi[2] - 60);  // a lid, not a second tray
        EXPECT_NEAR(poses[static_cast<std::size_t>(lid)].Turn({0, 0, 1}).z, -1, 1e-9);
    }
}

}  // namespace
}  // namespace clitest
