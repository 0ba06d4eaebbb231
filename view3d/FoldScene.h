#pragma once
// The folded box as the 3-D window shows it: every panel's board turned by its pose, seen
// through a camera that turns about the box's middle, painted face by face from the back to the
// front on any canvas. Display-free: the window, the tests and the benchmark draw with it alike.
#include <cstdint>
#include <vector>

#include "fold/Fold.h"
#include "platform/core/Color.h"
#include "platform/core/Geometry.h"
#include "platform/gfx/Canvas.h"
#include "view3d/FlatFill.h"

namespace view3d {

// Degrees: yaw turns about the upright (the flat die's z), pitch tips the die toward the
// viewer (0 looks straight down on the inside of the flat die, as the drawing shows it).
struct Camera {
    double yaw = -30;
    double pitch = 55;
    double scale = 1;   // pixels a millimetre
    fold::Vec3 centre;  // the point shown in the middle of the area
};

class FoldScene {
  public:
    // The panels' outlines and holes and the board's thickness, kept until the next net.
    void SetNet(const fold::Net& net);
    // One pose a panel, as FoldPoses gives them.
    void SetPoses(std::vector<fold::Pose> poses);
    // Panels painted in the warning colour, outlined (those a fold note names); none by default
    // and after SetNet.
    void SetMarkedPanels(const std::vector<int>& panels);
    bool Marked(int panel) const {
        return panel >= 0 && static_cast<std::size_t>(panel) < marked_.size() &&
               marked_[static_cast<std::size_t>(panel)];
    }
    int PanelCount() const { return static_cast<int>(panels_.size()); }

    // The camera's scale and centre so the box as posed fills the area (a margin round it).
    void Fit(Camera& camera, platform::IRect area) const;

    // Projects every panel into the area and sorts the faces from the back to the front; then
    // Paint draws them and PanelAt and HingeAt answer for that picture.
    void Project(const Camera& camera, platform::IRect area);
    // A marked hinge (>= 0) is drawn with the pen where it shows: the faces in front of it
    // hide it.
    void Paint(platform::gfx::Canvas& canvas, int marked = -1,
               const platform::gfx::Pen& markPen = {}) const;

    // The panel whose face is in front at the point, or -1.
    int PanelAt(platform::IPoint p) const;
    // The hinge whose crease passes within tolerance pixels of the point (the nearest), or -1.
    int HingeAt(platform::IPoint p, int tolerance) const;
    // The crease of a hinge as projected: its two ends.
    std::pair<platform::IPoint, platform::IPoint> HingeOnScreen(int hinge) const;
    // A point inside the panel's face as projected (for tests and the GUI check's clicks).
    platform::IPoint PanelPoint(int panel) const;

    // Faces painted by the last Paint: panels' faces and walls of the board.
    int PaintedFaces() const { return static_cast<int>(faces_.size()); }

  private:
    struct PanelRings {
        std::vector<std::vector<fold::Vec2>> rings;  // the outline first, then the holes
        fold::Vec2 centroid;
    };
    struct Face {
        float depth = 0;
        int panel = -1;
        bool inside = true;       // which face of the board shows
        float shade = 1;          // light on the face, 0..1
        std::uint32_t first = 0;  // the panel's projected points: rings of both faces
    };
    struct Hinge {
        int a = -1, b = -1;
        fold::Vec2 p, q;
    };
    struct Plane {
        fold::Vec3 normal;  // toward the viewer
        double offset = 0;
        std::uint32_t first = 0, count = 0;  // the shown face's corners
    };
    // Up to this many panels the faces are ordered by their planes too (pairs of them).
    static constexpr std::size_t kPlaneOrderLimit = 400;
    void OrderByPlanes(const std::vector<Plane>& planes, const std::vector<fold::Vec3>& corners);

    std::vector<PanelRings> panels_;
    std::vector<Hinge> hinges_;
    std::vector<fold::Pose> poses_;
    double thickness_ = 0.5;

    // The last projection.
    std::vector<platform::IPoint> points_;   // per panel: every ring's inside, then outside points
    std::vector<std::uint32_t> firstPoint_;  // per panel, into points_
    std::vector<Face> faces_;                // back to front
    std::vector<std::pair<platform::IPoint, platform::IPoint>> hingeEnds_;
    std::vector<float> wallShade_;          // per panel point (inside ring order): its wall's light
    std::vector<unsigned char> wallShown_;  // per panel point: the wall from it to the next shows
    bool walls_ = true;
    std::vector<unsigned char> marked_;  // per panel
    mutable FlatFill fill_;              // its buffers kept from frame to frame
};

// The colour of a face in light from 0 (edge on) to 1 (full on).
platform::Color Shaded(std::uint32_t rgb, float light);
// The warning colour a marked panel's faces take (RGB) and its outline's.
inline constexpr std::uint32_t kMarkedColour = 0xE0584A;
inline constexpr std::uint32_t kMarkedLine = 0xB0200F;

}  // namespace view3d
