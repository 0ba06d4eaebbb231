#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "fold/Fold.h"
#include "fold/Settings.h"
#include "fold/Stack.h"
#include "platform/gfx/ImageCanvas.h"
#include "platform/gfx/RecordingCanvas.h"
#include "tests/fold/FoldChecks.h"
#include "view3d/FoldScene.h"

namespace view3d {
namespace {

using platform::IPoint;
using platform::IRect;

constexpr platform::Color kPaper = 0xFFFFFF;

fold::Panel Square(double x0, double y0, double side = 100) {
    fold::Panel p;
    p.outline = {{x0, y0}, {x0 + side, y0}, {x0 + side, y0 + side}, {x0, y0 + side}};
    p.area = side * side;
    p.centroid = {x0 + side / 2, y0 + side / 2};
    return p;
}

// A cube's net: the base in the middle, front below it, back and lid above, left and right.
enum : int { kBase, kFront, kBack, kLid, kLeft, kRight };
fold::Net CubeNet(double thickness = 1) {
    fold::Net n;
    n.panels = {Square(100, 100), Square(100, 0), Square(100, 200),
                Square(100, 300), Square(0, 100), Square(200, 100)};
    n.hinges = {{kBase, kFront, {200, 100}, {100, 100}, 90},
                {kBase, kBack, {100, 200}, {200, 200}, 90},
                {kBack, kLid, {100, 300}, {200, 300}, 90},
                {kBase, kLeft, {100, 100}, {100, 200}, 90},
                {kBase, kRight, {200, 200}, {200, 100}, 90}};
    n.base = kBase;
    n.thickness = thickness;
    return n;
}

struct Shown {
    FoldScene scene;
    platform::gfx::ImageCanvas canvas{400, 400, kPaper};
    IRect area{0, 0, 400, 400};
};

void Show(Shown& s, const fold::Net& net, double fraction, Camera camera, bool fit = true) {
    s.scene.SetNet(net);
    std::vector<double> angles;
    for (const fold::Hinge& h : net.hinges) angles.push_back(h.angle);
    s.scene.SetPoses(fold::FoldPoses(net, angles, fraction, net.base));
    if (fit) s.scene.Fit(camera, s.area);
    s.scene.Project(camera, s.area);
    s.scene.Paint(s.canvas);
}

// The colour of the face at a point of the canvas: inside or outside of the board (at any light:
// the shade scales all three parts of the colour alike).
enum class Side { Paper, Inside, Outside, Other };
bool ShadeOf(platform::Color got, std::uint32_t rgb) {
    const int parts[3][2] = {{platform::RedOf(got), static_cast<int>((rgb >> 16) & 0xFF)},
                             {platform::GreenOf(got), static_cast<int>((rgb >> 8) & 0xFF)},
                             {platform::BlueOf(got), static_cast<int>(rgb & 0xFF)}};
    const double f = static_cast<double>(parts[0][0]) / parts[0][1];
    if (f < 0.59 || f > 1.01) return false;
    for (const auto& p : parts)
        if (std::abs(p[0] - f * p[1]) > 2) return false;
    return true;
}
Side SideAt(const platform::gfx::ImageCanvas& c, IPoint p) {
    const platform::Color got = c.GetPixel(p.x, p.y);
    if (got == kPaper) return Side::Paper;
    if (ShadeOf(got, fold::kInsideColour)) return Side::Inside;
    if (ShadeOf(got, fold::kOutsideColour)) return Side::Outside;
    return Side::Other;
}

Camera Look(double yaw, double pitch) {
    Camera c;
    c.yaw = yaw;
    c.pitch = pitch;
    return c;
}

TEST(FoldSceneTest, FlatNetFromAboveShowsEachPanelsInsideWhereItLies) {
    Shown s;
    Show(s, CubeNet(), 0, Look(0, 0));
    for (int panel = 0; panel < 6; ++panel) {
        SCOPED_TRACE(panel);
        const IPoint p = s.scene.PanelPoint(panel);
        EXPECT_EQ(s.scene.PanelAt(p), panel);
        EXPECT_EQ(SideAt(s.canvas, p), Side::Inside);
    }
    // The lid lies above the base on the screen as in the drawing (y up).
    EXPECT_LT(s.scene.PanelPoint(kLid).y, s.scene.PanelPoint(kBase).y);
    EXPECT_LT(s.scene.PanelPoint(kLeft).x, s.scene.PanelPoint(kRight).x);
    EXPECT_EQ(s.scene.PanelAt({2, 2}), -1);
}

// The folded cube seen straight down and straight up: the panel in front is the one nearer
// the viewer, showing the face that looks at it.
TEST(FoldSceneTest, FoldedCubePaintsTheNearerPanelInFrontWithTheFaceTowardTheViewer) {
    struct Case {
        const char* name;
        double pitch;
        int front;
        Side side;
    } cases[] = {
        {"from above the lid closes the box", 0, kLid, Side::Outside},
        {"from below the base's print shows", 180, kBase, Side::Outside},
        {"from the front the front panel stands", 90, kFront, Side::Outside},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shown s;
        Show(s, CubeNet(), 1, Look(0, c.pitch));
        const IPoint mid{200, 200};
        EXPECT_EQ(s.scene.PanelAt(mid), c.front);
        EXPECT_EQ(SideAt(s.canvas, mid), c.side);
    }
    // Half folded, from above the base shows its inside between the raised sides.
    Shown half;
    Show(half, CubeNet(), 0.5, Look(0, 0));
    EXPECT_EQ(SideAt(half.canvas, half.scene.PanelPoint(kBase)), Side::Inside);
}

// A small plate over the low end of a long sloping one: its middle lies deeper than the slope's
// middle, but it is in front of the slope where they overlap, so it is painted over it.
TEST(FoldSceneTest, APlateInFrontOfAnotherPlanePaintsOverItWhateverTheirMiddles) {
    fold::Net net;
    fold::Panel slope;
    slope.outline = {{0, 0}, {100, 0}, {100, 400}, {0, 400}};
    slope.centroid = {50, 200};
    fold::Panel small;
    small.outline = {{20, 5}, {80, 5}, {80, 35}, {20, 35}};
    small.centroid = {50, 20};
    net.panels = {slope, small};
    net.base = 0;
    FoldScene scene;
    scene.SetNet(net);
    const double c = std::cos(std::atan(0.25)), s = std::sin(std::atan(0.25));
    fold::Pose tilted;
    const double r[9] = {1, 0, 0, 0, c, -s, 0, s, c};
    std::copy(std::begin(r), std::end(r), tilted.r);
    fold::Pose raised;
    raised.t = {0, 0, 30};
    scene.SetPoses({tilted, raised});
    Camera camera = Look(0, 0);
    const IRect area{0, 0, 400, 400};
    scene.Fit(camera, area);
    scene.Project(camera, area);
    EXPECT_EQ(scene.PanelAt(scene.PanelPoint(1)), 1);
}

TEST(FoldSceneTest, AHoleShowsWhatIsBehindIt) {
    fold::Net net;
    fold::Panel p = Square(0, 0);
    p.holes = {{{40, 40}, {40, 60}, {60, 60}, {60, 40}}};
    net.panels = {p};
    net.base = 0;
    Shown s;
    Show(s, net, 0, Look(0, 0));
    EXPECT_EQ(SideAt(s.canvas, {200, 200}), Side::Paper);
    EXPECT_EQ(s.scene.PanelAt({200, 200}), -1);
    const IPoint board{200 - 120, 200 - 120};  // between the outline and the hole
    EXPECT_EQ(SideAt(s.canvas, board), Side::Inside);
    EXPECT_EQ(s.scene.PanelAt(board), 0);
}

TEST(FoldSceneTest, HingesArePickedOnTheirCreaseOnly) {
    Shown s;
    Show(s, CubeNet(), 0.4, Look(-30, 55));
    for (int h = 0; h < 5; ++h) {
        SCOPED_TRACE(h);
        const auto [a, b] = s.scene.HingeOnScreen(h);
        EXPECT_EQ(s.scene.HingeAt({(a.x + b.x) / 2, (a.y + b.y) / 2}, 5), h);
    }
    EXPECT_EQ(s.scene.HingeAt(s.scene.PanelPoint(kLid), 5), -1);
}

TEST(FoldSceneTest, FitPutsTheWholeBoxInsideTheArea) {
    for (double fraction : {0.0, 1.0}) {
        SCOPED_TRACE(fraction);
        Shown s;
        Camera camera = Look(-30, 55);
        Show(s, CubeNet(), fraction, camera);
        int left = 400, right = 0, top = 400, bottom = 0;
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 400; ++x)
                if (s.canvas.GetPixel(x, y) != kPaper) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        EXPECT_GT(left, 0);
        EXPECT_GT(top, 0);
        EXPECT_LT(right, 399);
        EXPECT_LT(bottom, 399);
        EXPECT_GT(std::max(right - left, bottom - top), 320);
    }
}

// The board's cut edge shows below the front panel's near edge, tilted toward the viewer, when
// the board is a pixel or more thick on the screen.
TEST(FoldSceneTest, TheBoardShowsItsThicknessAsAWallBelowItsEdge) {
    // A pixel a millimetre about (150, 200): the front edge (y = 0, z = 0) lands 200 cos 60 =
    // 100 pixels below the middle, the wall 10 sin 60 = 8.7 pixels deep below it.
    Camera camera = Look(0, 60);
    camera.centre = {150, 200, 0};
    Shown thick;
    Show(thick, CubeNet(10), 0, camera, false);
    const IPoint onWall{200, 304};
    EXPECT_EQ(SideAt(thick.canvas, {200, 294}), Side::Inside);
    EXPECT_EQ(SideAt(thick.canvas, onWall), Side::Other);
    Shown thin;
    Show(thin, CubeNet(0.2), 0, camera, false);
    EXPECT_EQ(SideAt(thin.canvas, onWall), Side::Paper);
}

// A case's top closed by four flaps, from above and from above at a slant: over the ends, where
// the outer flaps lie over the inner ones, the outer flaps' print shows, not the inner flaps.
// (Along the seam where the outer flaps meet, their raised free edges' cut edges show at a slant.)
TEST(FoldSceneTest, TheOuterFlapsShowOverTheInnerOnesFromAbove) {
    using namespace foldtest;
    for (double t : {1.0, 7.0}) {
        fold::Net net = SlottedTray(t);
        fold::StackPanels(net);
        for (double pitch : {0.0, 20.0}) {
            SCOPED_TRACE(testing::Message() << t << " mm board, pitch " << pitch);
            Shown s;
            Show(s, net, 1, Look(0, pitch));
            // The top's creases as the screen shows them: (0, 0), (300, 0) and (0, 200) at the
            // top (the front wall's and the left wall's), so any point of the top by its x, y.
            const auto [o, x] = s.scene.HingeOnScreen(4);
            const auto [o2, y] = s.scene.HingeOnScreen(6);
            ASSERT_EQ(o.x, o2.x);
            auto at = [&](double u, double v) {
                return IPoint{static_cast<int>(
                                  std::lround(o.x + (x.x - o.x) * u / 300 + (y.x - o.x) * v / 200)),
                              static_cast<int>(std::lround(o.y + (x.y - o.y) * u / 300 +
                                                           (y.y - o.y) * v / 200))};
            };
            for (double u : {10.0, 50.0, 90.0, 210.0, 250.0, 290.0})
                for (double v : {10.0, 50.0, 80.0, 120.0, 150.0, 190.0}) {
                    SCOPED_TRACE(testing::Message() << "at " << u << ", " << v);
                    const int panel = s.scene.PanelAt(at(u, v));
                    EXPECT_TRUE(panel == kOuterFront || panel == kOuterBack) << panel;
                    EXPECT_EQ(SideAt(s.canvas, at(u, v)), Side::Outside);
                }
        }
    }
}

// The faces and walls filled straight into an image's pixels paint what cairo paints: the same
// frames on an image and through a canvas that is no image (which leaves every fill to cairo),
// a thick board's walls, holes and a marked panel with its wider outline among them.
TEST(FoldSceneTest, AnImagePaintsEveryFramePixelForPixelAsCairoDoes) {
    fold::Net net = CubeNet(6);
    net.panels[kLid].holes = {{{130, 330}, {130, 345}, {170, 345}, {170, 330}}};
    for (double fraction : {0.0, 0.3, 0.7, 1.0})
        for (double yaw : {-30.0, 10.0, 95.0}) {
            SCOPED_TRACE(testing::Message() << fraction << " yaw " << yaw);
            Shown image;
            Camera camera = Look(yaw, 55);
            image.scene.SetNet(net);
            image.scene.SetMarkedPanels({kLeft});
            std::vector<double> angles;
            for (const fold::Hinge& h : net.hinges) angles.push_back(h.angle);
            image.scene.SetPoses(fold::FoldPoses(net, angles, fraction, net.base));
            image.scene.Fit(camera, image.area);
            image.scene.Project(camera, image.area);
            image.scene.Paint(image.canvas, 2, {platform::gfx::PenStyle::Solid, 3, 0x0000FF});
            platform::gfx::ImageCanvas cairo(400, 400, kPaper);
            platform::gfx::RecordingCanvas through(cairo);
            image.scene.Paint(through, 2, {platform::gfx::PenStyle::Solid, 3, 0x0000FF});
            int differing = 0;
            for (int y = 0; y < 400; ++y)
                for (int x = 0; x < 400; ++x)
                    differing += image.canvas.GetPixel(x, y) != cairo.GetPixel(x, y);
            EXPECT_EQ(differing, 0);
        }
}

}  // namespace
}  // namespace view3d
