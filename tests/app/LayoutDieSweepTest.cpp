#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "OutlineSweep.h"
#include "app/MainFrm.h"
#include "doc/DieCheck.h"
#include "doc/ModelData.h"
#include "layout/CopyClearance.h"
#include "layout/LayoutCommands.h"
#include "layout/LayoutDialogs.h"
#include "tests/testmain/Sampling.h"
#include "view/DieFaultTexts.h"

namespace veltrano {
namespace {

using layout::CLayoutDlg;
using platform::testing::DialogDriver;

// Lays the drawn sample out across times down through the layout dialog at the gap (both ways),
// in the kind at that place of the dialog's list (-1: as the dialog opens; 0: Optimal, on a
// sheet of that size); the messages the command showed.
struct Sheet {
    const char *width, *height;
};
std::vector<std::string> LayOut(sweep::Rig& rig, int across, int down, const char* gap,
                                int kind = -1, Sheet sheet = {"1000", "700"}) {
    // The sheet list lives in the database folder.
    std::filesystem::create_directories(rig.dir.NativeFile("Database"));
    const std::size_t told = rig.host.Messages().size();
    rig.host.OnceDialog(CLayoutDlg::kTemplateId, [&](DialogDriver& d) {
        // Optimal asks for a sheet of a size: the sheet first.
        if (kind == 0) d.Select(CLayoutDlg::kFit, 2);
        if (kind >= 0) d.Select(CLayoutDlg::kKind, kind);
        d.SetText(CLayoutDlg::kUpsAcross, std::to_string(across));
        d.SetText(CLayoutDlg::kUpsDown, std::to_string(down));
        if (kind == 0) {
            d.SetText(CLayoutDlg::kWidth, sheet.width);
            d.SetText(CLayoutDlg::kHeight, sheet.height);
        } else {
            d.Select(CLayoutDlg::kFit, 0);
        }
        for (int id : {+CLayoutDlg::kGapAcross, +CLayoutDlg::kGapDown}) {
            d.Focus(id);
            d.SetText(id, gap);
        }
        d.Focus(CLayoutDlg::kUpsDown);
        d.Click(1);
        EXPECT_TRUE(d.IsEnded()) << rig.host.LastMessageText();
    });
    EXPECT_TRUE(rig.driver->Command(layout::layoutcmd::ArrangeSamples.en));
    std::vector<std::string> out;
    for (std::size_t m = told; m < rig.host.Messages().size(); ++m)
        out.push_back(rig.host.Messages()[m].text);
    return out;
}

int Strength(int kind) {
    static const std::map<int, int> ranks = {{1, 5}, {3, 4}, {4, 3}, {5, 2}, {2, 1}};
    const auto it = ranks.find(kind);
    return it == ranks.end() ? 0 : it->second;
}

doc::CPunkt Turned(double X, double Y, const doc::CSamplePlacement& p) {
    switch (p.rotation) {
        case 90:
            return {p.x - Y, p.y + X};
        case 180:
            return {p.x - X, p.y - Y};
        case 270:
            return {p.x + Y, p.y - X};
        default:
            return {p.x + X, p.y + Y};
    }
}

// Whether every stretch of every copy's die rules is still cut on the layout layer, by a rule of
// its kind or one that cuts more: three places along each rule of the sample, moved to each
// placement, lie on such a rule. The first place found bare, or empty.
std::string LostRule(const doc::CVeltranoDoc& d, int sampleLayer, int layoutLayer) {
    const doc::DieShape sample = doc::ReadDieShape(d, sampleLayer);
    const doc::DieShape laid = doc::ReadDieShape(d, layoutLayer);
    constexpr double tol = 0.011;
    // The layout's lines by the 20 mm columns their x span covers.
    std::map<long, std::vector<const doc::DieLine*>> columns;
    for (const doc::DieLine& l : laid.lines)
        for (long c = std::lround(std::floor(std::min(l.x1, l.x2) / 20));
             c <= std::lround(std::floor(std::max(l.x1, l.x2) / 20)); ++c)
            columns[c].push_back(&l);
    auto onLine = [&](double x, double y, int kind) {
        for (const doc::DieLine* l : columns[std::lround(std::floor(x / 20))]) {
            if (Strength(l->kind) < Strength(kind)) continue;
            const double dx = l->x2 - l->x1, dy = l->y2 - l->y1, len = std::hypot(dx, dy);
            const double u = ((x - l->x1) * dx + (y - l->y1) * dy) / (len * len);
            if (u * len < -tol || u * len > len + tol) continue;
            if (std::fabs(dx * (y - l->y1) - dy * (x - l->x1)) / len <= tol) return true;
        }
        return false;
    };
    auto onArc = [&](double x, double y, int kind) {
        for (const doc::DieArc& a : laid.arcs) {
            if (Strength(a.kind) < Strength(kind)) continue;
            if (std::fabs(std::hypot(x - a.cx, y - a.cy) - a.r) > tol) continue;
            const double at = std::atan2(y - a.cy, x - a.cx) * 180 / M_PI;
            double off = std::fmod(at - a.start, 360.0);
            if (off < 0) off += 360;
            const double sweep = doc::ArcSweep(a.start, a.end);
            if (off <= sweep + 1e-6 || 360 - off < 1e-6) return true;
        }
        return false;
    };
    char text[200];
    for (const auto& p : d.Layer(layoutLayer)->m_aPlacements) {
        for (const doc::DieLine& l : sample.lines) {
            if (Strength(l.kind) == 0) continue;
            for (double f : {0.25, 0.5, 0.75}) {
                const doc::CPunkt at =
                    Turned(l.x1 + f * (l.x2 - l.x1), l.y1 + f * (l.y2 - l.y1), *p);
                if (onLine(at.x, at.y, l.kind)) continue;
                std::snprintf(text, sizeof text, "kind %d (%g, %g)-(%g, %g) lost at (%g, %g)",
                              l.kind, l.x1, l.y1, l.x2, l.y2, at.x, at.y);
                return text;
            }
        }
        for (const doc::DieArc& a : sample.arcs) {
            if (Strength(a.kind) == 0) continue;
            for (double f : {0.25, 0.5, 0.75}) {
                const double angle = (a.start + f * doc::ArcSweep(a.start, a.end)) * M_PI / 180;
                const doc::CPunkt at =
                    Turned(a.cx + a.r * std::cos(angle), a.cy + a.r * std::sin(angle), *p);
                if (onArc(at.x, at.y, a.kind)) continue;
                std::snprintf(text, sizeof text, "kind %d arc about (%g, %g) r %g lost at (%g, %g)",
                              a.kind, a.cx, a.cy, a.r, at.x, at.y);
                return text;
            }
        }
    }
    return {};
}

// The least distance between the rules of any two copies of the sample on layout layer 2 (-1
// for two that cross), and where the two lie.
struct Apart {
    double distance;
    std::string where;
};
Apart CopiesApart(const doc::CVeltranoDoc& d, double reach) {
    std::vector<layout::Placement> plan;
    for (const auto& p : d.Layer(2)->m_aPlacements) {
        layout::Placement up;
        up.x = p->x, up.y = p->y, up.rotation = p->rotation;
        plan.push_back(up);
    }
    const layout::NearestCopies n =
        layout::NearestTwoCopies(layout::SampleRules(d, 0), plan, reach);
    char text[120] = "";
    if (n.first >= 0) {
        const layout::Placement &a = plan[static_cast<std::size_t>(n.first)],
                                &b = plan[static_cast<std::size_t>(n.second)];
        std::snprintf(text, sizeof text, "copies at (%g, %g) and (%g, %g)", a.x, a.y, b.x, b.y);
    }
    return {n.distance, text};
}

std::string LayoutFault(const doc::CVeltranoDoc& drawing) {
    const doc::DieFault fault = doc::CheckLayoutDies(drawing);
    return fault ? "layer " + std::to_string(fault.layer) + ": " + fault.text : std::string();
}

// Whether the text is the layout command's refusal of copies whose knives touch.
bool TouchingRefusal(const std::string& text) {
    doc::DieFault touching;
    touching.kind = doc::DieFaultKind::Touching;
    for (int language : {0, 1})
        if (text == view::LaidOutDieMessage(touching, view::LaidOutDie::Layout, language))
            return true;
    return false;
}

// Layouts whose die check refuses a sound layout (none known).
const std::map<std::string, const char*> kKnownFalseFaults = {};

// Lays out 3 x 2 copies of each style given, drawn at its starting sizes and at a few seeded
// ones, at gap 0 and at a small gap: each layout is made (six ups, no message), cuts every
// stretch of every copy's rules and is a sound die.
void SweepLayouts(const sweep::Catalogue& catalogue, const sweep::Ranges& ranges,
                  const std::vector<std::string>& only, int every) {
    sweep::Rig rig(catalogue);
    const std::vector<std::string> styles = rig.Styles();
    ASSERT_FALSE(styles.empty());
    int laid = 0, failed = 0;
    for (std::size_t i = 0; i < styles.size(); ++i) {
        const bool named = std::find(only.begin(), only.end(), styles[i]) != only.end();
        if (!named && (every == 0 || i % static_cast<std::size_t>(every) != 0)) continue;
        if (!testsample::Takes(catalogue.prefix + styles[i]) && !named) continue;
        std::vector<sweep::Size> sizes;
        if (catalogue.start.L > 0) sizes.push_back(catalogue.start);
        for (const sweep::Size& s : sweep::RandomSizes(styles[i], ranges, 2)) sizes.push_back(s);
        for (std::size_t k = 0; k <= sizes.size(); ++k) {
            // First the sizes the dialog opens at, then the others.
            const sweep::Rig::Outcome drawn =
                rig.Draw(static_cast<int>(i), k == 0 ? nullptr : &sizes[k - 1]);
            if (!drawn.taken) continue;
            if (kKnownFalseFaults.count(rig.drawing->m_strModelName)) continue;
            for (const char* gap : {"0", "0,5"}) {
                const std::vector<std::string> told = LayOut(rig, 3, 2, gap);
                ++laid;
                const std::string where =
                    rig.drawing->m_strModelName + " " + drawn.values + " gap " + gap + ": ";
                std::string problem;
                // At gap 0 a copy's corner arc may rest on the next copy's edge or arc: such a
                // layout is refused (the knives touch with no board between them), and at the
                // small gap it is made.
                if (*gap == '0' && gap[1] == '\0' && told.size() == 1 && TouchingRefusal(told[0]))
                    continue;
                if (!told.empty())
                    problem = "told \"" + told.back() + "\"";
                else if (rig.drawing->Layer(2)->m_aPlacements.GetSize() != 6)
                    problem = "not laid out";
                else if (const std::string f = LayoutFault(*rig.drawing); !f.empty())
                    problem = f;
                else
                    problem = LostRule(*rig.drawing, 0, 2);
                // The gap holds between every two copies' outlines (at gap 0 the die check
                // says where copies may meet).
                if (const double g = *gap == '0' && gap[1] == '\0' ? 0 : 0.5;
                    problem.empty() && g > 0) {
                    const Apart apart = CopiesApart(*rig.drawing, g + 1);
                    if (apart.distance < g - 0.01)
                        problem = "copies " + std::to_string(apart.distance) + " mm apart, " +
                                  apart.where;
                }
                if (!problem.empty() && failed++ < 10) ADD_FAILURE() << where << problem;
            }
        }
    }
    std::printf("%s: %d layouts, %d failed\n", catalogue.name.c_str(), laid, failed);
}

// A reversed tuck end's copies at gap 0 share their edges; each is cut once.
TEST(LayoutDieSweep, TheEdgeTwoCopiesShareIsCutOnce) {
    sweep::Rig rig(sweep::EcmaCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    const auto at = std::find(styles.begin(), styles.end(), "A20.20.01.01 AeroplaneTuckEnd");
    ASSERT_NE(at, styles.end());
    const sweep::Size size{120, 40, 160, -1, -1, 0};
    ASSERT_TRUE(rig.Draw(static_cast<int>(at - styles.begin()), &size).taken);
    EXPECT_EQ(LayOut(rig, 3, 2, "0"), std::vector<std::string>{});
    int shared = 0;
    for (const auto& l : rig.drawing->Layer(2)->m_aLines)
        if (l->kind == doc::kind::Knife && std::fabs(l->y1 - 137.5) < 1e-3 &&
            std::fabs(l->y2 - 137.5) < 1e-3 && std::fabs(std::min(l->x1, l->x2) - 356.515) < 1e-3 &&
            std::fabs(std::max(l->x1, l->x2) - 454.485) < 1e-3)
            ++shared;
    EXPECT_EQ(shared, 1);

    EXPECT_EQ(LayoutFault(*rig.drawing), "");
    EXPECT_EQ(LostRule(*rig.drawing, 0, 2), "");
}

// A layout whose copies cut into each other (steps narrower than the blank) is refused with a
// message, and the drawing and the layout's settings stay as they were.
TEST(LayoutDieSweep, ALayoutThatIsNoSoundDieIsNotKept) {
    sweep::Rig rig(sweep::EcmaCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    const auto at = std::find(styles.begin(), styles.end(), "A20.20.01.01 AeroplaneTuckEnd");
    ASSERT_NE(at, styles.end());
    const sweep::Size size{120, 40, 160, -1, -1, 0};
    ASSERT_TRUE(rig.Draw(static_cast<int>(at - styles.begin()), &size).taken);
    ASSERT_EQ(LayOut(rig, 3, 2, "0"), std::vector<std::string>{});
    const doc::LayerGroup& g = *rig.drawing->Layer(2);
    auto records = [&] {
        std::vector<std::string> out;
        for (const auto& l : g.m_aLines)
            out.push_back(std::to_string(l->kind) + " " + std::to_string(l->x1) + " " +
                          std::to_string(l->y1) + " " + std::to_string(l->x2) + " " +
                          std::to_string(l->y2));
        for (const auto& p : g.m_aPlacements)
            out.push_back(std::to_string(p->x) + " " + std::to_string(p->y));
        return out;
    };
    const std::vector<std::string> before = records();
    const doc::LayerExtents box = *rig.drawing->DieBox(2);
    doc::NestingData n(*rig.drawing);
    const double pitch = n.PitchX;
    n.PitchX = pitch / 2;
    const std::vector<std::string> told = LayOut(rig, 4, 2, "1");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0],
              "Ten rozkład nie daje poprawnego wykrojnika: dwa noże przecinają się.\r\nZmień "
              "odległości lub rodzaj rozłożenia.");
    EXPECT_EQ(records(), before);
    EXPECT_EQ(rig.drawing->DieBox(2)->maxX, box.maxX);
    EXPECT_EQ(rig.drawing->Grid(2)->columns, 3);
    EXPECT_EQ(rig.drawing->Grid(2)->gapX, 0.0);
    // At the sample's own steps the same layout is made.
    n.PitchX = pitch;
    EXPECT_EQ(LayOut(rig, 4, 2, "1"), std::vector<std::string>{});
    EXPECT_EQ(g.m_aPlacements.GetSize(), 8);
}

// Trays whose alternating layouts set a turned copy into the first one's outline: each layout
// of 3 x 2 copies is made, sound, at gap 0 and at a small gap.
TEST(LayoutDieSweep, AlternatingTraysNestWithoutCuttingIntoEachOther) {
    struct Case {
        const char* style;
        sweep::Size size;
        int kind;  // place in the dialog's list of kinds
    };
    const Case cases[] = {
        // The turned copy's back-tab corner came down across the end-wall flap's corner.
        {"B11.22.00.50 FourCornerHingedLid A", {100, 80, 20, -1, 0, 0}, 5},
        // A low box's copies turned the same way stood less than its height apart.
        {"B11.22.00.50 FourCornerHingedLid A", {80, 80, 10, -1, 0, 0}, 7},
        // The next row's end wall ran into the turned copy's, standing on the first one's.
        {"B20.01.00.00 TurnOverEndTray", {200, 150, 60, -1, -1, 0}, 7},
        {"B20.01.00.00 TurnOverEndTray", {200, 150, 60, -1, -1, 0}, 8},
        // The end walls' edges step down at the side walls' fold, under the turned one's.
        {"B20.01.00.00 TurnOverEndTray", {180, 120, 90, -1, -1, 0}, 7},
    };
    sweep::Rig rig(sweep::EcmaCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    for (const Case& c : cases) {
        const auto at = std::find(styles.begin(), styles.end(), c.style);
        ASSERT_NE(at, styles.end()) << c.style;
        const sweep::Rig::Outcome drawn = rig.Draw(static_cast<int>(at - styles.begin()), &c.size);
        ASSERT_TRUE(drawn.taken) << c.style << ": " << rig.host.LastMessageText();
        for (const char* gap : {"0", "0,5"}) {
            const std::string where =
                drawn.values + " kind " + std::to_string(c.kind) + " gap " + gap;
            EXPECT_EQ(LayOut(rig, 3, 2, gap, c.kind), std::vector<std::string>{}) << where;
            EXPECT_EQ(rig.drawing->Layer(2)->m_aPlacements.GetSize(), 6) << where;
            EXPECT_EQ(LayoutFault(*rig.drawing), "") << where;
            EXPECT_EQ(LostRule(*rig.drawing, 0, 2), "") << where;
        }
    }
}

// At gap 0 the pillow pack's and the hexagonal tubes' corner arcs rest on the next copy's edge
// or arc: the knives touch with no board between them, so the layout is refused; at a small gap
// it is made, a sound die.
TEST(LayoutDieSweep, CopiesWhoseKnivesTouchAreRefused) {
    sweep::Rig rig(sweep::EcmaCatalogue());
    const std::vector<std::string> styles = rig.Styles();
    const struct {
        const char* style;
        sweep::Size size;
    } cases[] = {{"F70.01.00.00 Pillow Pack", {120, 40, 160, -1, -1, 0.88}},
                 {"C10.40.20.20 HehagonalSamePanelTuck", {120, 66, 160, -1, 0, 0.45}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        const auto at = std::find(styles.begin(), styles.end(), c.style);
        ASSERT_NE(at, styles.end());
        ASSERT_TRUE(rig.Draw(static_cast<int>(at - styles.begin()), &c.size).taken);
        const std::vector<std::string> told = LayOut(rig, 3, 2, "0");
        ASSERT_EQ(told.size(), 1u);
        EXPECT_TRUE(TouchingRefusal(told[0])) << told[0];
        EXPECT_EQ(LayOut(rig, 3, 2, "0,5"), std::vector<std::string>{});
        EXPECT_EQ(rig.drawing->Layer(2)->m_aPlacements.GetSize(), 6);
        EXPECT_EQ(LayoutFault(*rig.drawing), "");
    }
}

// Copies that nest (the turned copy set into the first one's outline) keep the gap typed between
// their outlines in every direction, not only along the step the gap is added to: at gap 3 these
// layouts held copies touching or 2.87 mm apart.
TEST(LayoutDieSweep, NestedCopiesKeepTheGapAllRound) {
    struct Case {
        const sweep::Catalogue& catalogue;
        const char* style;
        sweep::Size size;
        int kind;  // place in the dialog's list of kinds, 0 Optimal on a 1000 x 700 sheet
    };
    const Case cases[] = {
        // Optimal took kind 6, 2 x 1, whose copies touched.
        {sweep::FefcoCatalogue(), "0421", {200, 150, 80, -1, -1, 0}, 0},
        {sweep::FefcoCatalogue(), "0401", {200, 150, 80, -1, -1, 0}, 5},
        {sweep::FefcoCatalogue(), "0401", {300, 200, 150, 0, -1, 0}, 5},
        {sweep::FoldingCatalogue(), "Dice_01", {50, 50, 50, -1, -1, 0}, 0},
        {sweep::FoldingCatalogue(), "Dice_01", {100, 100, 100, -1, -1, 0}, 0},
        // 2.87 mm apart.
        {sweep::FoldingCatalogue(), "Kormat Pillowbox_01", {60, 60, 20, -1, -1, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        sweep::Rig rig(c.catalogue);
        const std::vector<std::string> styles = rig.Styles();
        const auto at = std::find(styles.begin(), styles.end(), c.style);
        ASSERT_NE(at, styles.end());
        const sweep::Rig::Outcome drawn = rig.Draw(static_cast<int>(at - styles.begin()), &c.size);
        ASSERT_TRUE(drawn.taken) << rig.host.LastMessageText();
        for (const char* gap : {"3", "0,5"}) {
            SCOPED_TRACE(std::string(drawn.values) + " gap " + gap);
            const double g = gap[0] == '3' ? 3 : 0.5;
            EXPECT_EQ(LayOut(rig, 3, 2, gap, c.kind), std::vector<std::string>{});
            ASSERT_GE(rig.drawing->Layer(2)->m_aPlacements.GetSize(), 2);
            const Apart apart = CopiesApart(*rig.drawing, g + 1);
            EXPECT_GE(apart.distance, g - 0.01)
                << "kind " << rig.drawing->Grid(2)->pattern << " " << rig.drawing->Grid(2)->columns
                << " x " << rig.drawing->Grid(2)->rows << ": " << apart.where;
            EXPECT_EQ(LayoutFault(*rig.drawing), "");
            EXPECT_EQ(LostRule(*rig.drawing, 0, 2), "");
        }
    }
}

TEST(LayoutDieSweep, EveryEcmaStyle) {
    SweepLayouts(sweep::EcmaCatalogue(), sweep::kCartons, {"A20.20.01.01 AeroplaneTuckEnd"}, 1);
}

TEST(LayoutDieSweep, FefcoSample) {
    SweepLayouts(sweep::FefcoCatalogue(), sweep::kCorrugatedCases, {"0460"}, 7);
}

TEST(LayoutDieSweep, CustomSamples) {
    SweepLayouts(sweep::CorrugatedCatalogue(), sweep::kCorrugatedCases, {}, 9);
    SweepLayouts(sweep::FoldingCatalogue(), sweep::kCartons, {}, 9);
}

}  // namespace
}  // namespace veltrano
