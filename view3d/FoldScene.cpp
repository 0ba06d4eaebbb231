#include "view3d/FoldScene.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "fold/Settings.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/ImageCanvas.h"
#include "platform/gfx/Surfaces.h"
#include "view3d/FlatFill.h"

namespace view3d {

namespace gfx = platform::gfx;
using platform::IPoint;
using platform::IRect;

namespace {

struct M3 {
    double m[9];
};

M3 Mul(const M3& a, const double* b) {
    M3 r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i * 3 + j] =
                a.m[i * 3] * b[j] + a.m[i * 3 + 1] * b[3 + j] + a.m[i * 3 + 2] * b[6 + j];
    return r;
}

fold::Vec3 Apply(const M3& a, fold::Vec3 v) {
    return {a.m[0] * v.x + a.m[1] * v.y + a.m[2] * v.z, a.m[3] * v.x + a.m[4] * v.y + a.m[5] * v.z,
            a.m[6] * v.x + a.m[7] * v.y + a.m[8] * v.z};
}

// The camera's turn: yaw about the upright, then the die tipped by the pitch about the screen's
// horizontal, so that up (+z) rises on the screen and the far side (+y) recedes.
M3 CameraTurn(const Camera& c) {
    const double y = c.yaw * std::numbers::pi / 180, p = -c.pitch * std::numbers::pi / 180;
    const double cy = std::cos(y), sy = std::sin(y), cp = std::cos(p), sp = std::sin(p);
    const M3 rz{{cy, -sy, 0, sy, cy, 0, 0, 0, 1}};
    const double rx[9] = {1, 0, 0, 0, cp, -sp, 0, sp, cp};
    M3 r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i * 3 + j] =
                rx[i * 3] * rz.m[j] + rx[i * 3 + 1] * rz.m[3 + j] + rx[i * 3 + 2] * rz.m[6 + j];
    return r;
}

// The light comes from over the viewer's left shoulder.
constexpr fold::Vec3 kLight{-0.32, 0.45, 0.83};

float Light(fold::Vec3 n) {
    const double len = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    if (len <= 0) return 0;
    return static_cast<float>(std::abs(n.x * kLight.x + n.y * kLight.y + n.z * kLight.z) / len);
}

int Round(double v) {
    if (!(v > -1e6)) return -1000000;
    if (!(v < 1e6)) return 1000000;
    return static_cast<int>(std::lround(v));
}

bool Inside(std::span<const IPoint> ring, double x, double y) {
    bool in = false;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const IPoint a = ring[i], b = ring[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / double(b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

double SegmentDistance(IPoint p, IPoint a, IPoint b) {
    const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
    return std::sqrt(ex * ex + ey * ey);
}

platform::Color FromRgb(std::uint32_t rgb) {
    return platform::Rgb(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                         static_cast<int>(rgb & 0xFF));
}

}  // namespace

platform::Color Shaded(std::uint32_t rgb, float light) {
    const double f = 0.6 + 0.4 * std::clamp(light, 0.0f, 1.0f);
    auto part = [&](int shift) {
        return static_cast<int>(std::lround(((rgb >> shift) & 0xFF) * f));
    };
    return platform::Rgb(part(16), part(8), part(0));
}

void FoldScene::SetMarkedPanels(const std::vector<int>& panels) {
    marked_.assign(panels_.size(), 0);
    for (int p : panels)
        if (p >= 0 && static_cast<std::size_t>(p) < marked_.size())
            marked_[static_cast<std::size_t>(p)] = 1;
}

void FoldScene::SetNet(const fold::Net& net) {
    panels_.clear();
    hinges_.clear();
    marked_.clear();
    thickness_ = net.thickness > 0 ? net.thickness : 0.5;
    panels_.reserve(net.panels.size());
    for (const fold::Panel& p : net.panels) {
        PanelRings r;
        r.rings.push_back(p.outline);
        for (const auto& h : p.holes) r.rings.push_back(h);
        r.centroid = p.centroid;
        panels_.push_back(std::move(r));
    }
    for (const fold::Hinge& h : net.hinges) hinges_.push_back({h.a, h.b, h.p, h.q});
    poses_.assign(panels_.size(), fold::Pose{});
    faces_.clear();
    points_.clear();
}

void FoldScene::SetPoses(std::vector<fold::Pose> poses) {
    poses_ = std::move(poses);
    poses_.resize(panels_.size());
}

void FoldScene::Fit(Camera& camera, IRect area) const {
    const M3 turn = CameraTurn(camera);
    double lo[3] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                    std::numeric_limits<double>::max()};
    double hi[3] = {-lo[0], -lo[1], -lo[2]};
    double slo[2] = {lo[0], lo[1]}, shi[2] = {hi[0], hi[1]};
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        const fold::Pose& pose = poses_[i];
        for (const fold::Vec2& v : panels_[i].rings.front()) {
            const fold::Vec3 w{pose.r[0] * v.x + pose.r[1] * v.y + pose.t.x,
                               pose.r[3] * v.x + pose.r[4] * v.y + pose.t.y,
                               pose.r[6] * v.x + pose.r[7] * v.y + pose.t.z};
            lo[0] = std::min(lo[0], w.x), hi[0] = std::max(hi[0], w.x);
            lo[1] = std::min(lo[1], w.y), hi[1] = std::max(hi[1], w.y);
            lo[2] = std::min(lo[2], w.z), hi[2] = std::max(hi[2], w.z);
            const fold::Vec3 s = Apply(turn, w);
            slo[0] = std::min(slo[0], s.x), shi[0] = std::max(shi[0], s.x);
            slo[1] = std::min(slo[1], s.y), shi[1] = std::max(shi[1], s.y);
        }
    }
    if (lo[0] > hi[0]) {
        camera.centre = {};
        camera.scale = 1;
        return;
    }
    // The middle of the box as the camera sees it, taken back into the box's frame.
    const fold::Vec3 mid{
        (slo[0] + shi[0]) / 2, (slo[1] + shi[1]) / 2,
        Apply(turn, {(lo[0] + hi[0]) / 2, (lo[1] + hi[1]) / 2, (lo[2] + hi[2]) / 2}).z};
    const M3 back{{turn.m[0], turn.m[3], turn.m[6], turn.m[1], turn.m[4], turn.m[7], turn.m[2],
                   turn.m[5], turn.m[8]}};
    camera.centre = Apply(back, mid);
    const double w = std::max(shi[0] - slo[0], 1e-6), h = std::max(shi[1] - slo[1], 1e-6);
    const double room = 0.88;
    camera.scale = std::max(1e-4, std::min(area.Width() * room / w, area.Height() * room / h));
}

void FoldScene::Project(const Camera& camera, IRect area) {
    const M3 turn = CameraTurn(camera);
    const double s = camera.scale;
    const double cx = (area.left + area.right) / 2.0, cy = (area.top + area.bottom) / 2.0;
    const fold::Vec3 c = Apply(turn, camera.centre);
    // A board thinner than a pixel shows no walls: its outline stands for them.
    walls_ = thickness_ * s >= 0.8;

    points_.clear();
    firstPoint_.assign(panels_.size() + 1, 0);
    faces_.clear();
    faces_.reserve(panels_.size());
    wallShade_.clear();
    wallShown_.clear();
    std::vector<Plane> planes;
    std::vector<fold::Vec3> corners;
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        firstPoint_[i] = static_cast<std::uint32_t>(points_.size());
        const M3 m = Mul(turn, poses_[i].r);
        const fold::Vec3 t = Apply(turn, poses_[i].t);
        // The inside face's normal (+z of the panel) and the step to the outside face.
        const fold::Vec3 n{m.m[2], m.m[5], m.m[8]};
        const double ox = -thickness_ * n.x * s, oy = thickness_ * n.y * s;
        const PanelRings& pr = panels_[i];
        std::size_t count = 0;
        for (const auto& ring : pr.rings) count += ring.size();
        const std::size_t first = points_.size();
        points_.resize(first + 2 * count);
        std::size_t k = first;
        for (const auto& ring : pr.rings)
            for (const fold::Vec2& v : ring) {
                const double x = m.m[0] * v.x + m.m[1] * v.y + t.x - c.x;
                const double y = m.m[3] * v.x + m.m[4] * v.y + t.y - c.y;
                const double px = cx + x * s, py = cy - y * s;
                points_[k] = {Round(px), Round(py)};
                points_[k + count] = {Round(px + ox), Round(py + oy)};
                ++k;
            }
        if (walls_) {
            // A wall shows when its outward normal turns toward the viewer.
            for (const auto& ring : pr.rings)
                for (std::size_t j = 0; j < ring.size(); ++j) {
                    const fold::Vec2 a = ring[j], b = ring[(j + 1) % ring.size()];
                    const fold::Vec3 wn = Apply(m, {b.y - a.y, a.x - b.x, 0});
                    wallShown_.push_back(wn.z > 1e-12 ? 1 : 0);
                    wallShade_.push_back(Light(wn));
                }
        }
        Face f;
        f.panel = static_cast<int>(i);
        f.inside = n.z >= 0;
        f.shade = Light(n);
        f.first = static_cast<std::uint32_t>(first);
        const fold::Vec2 g = pr.centroid;
        f.depth = static_cast<float>(m.m[6] * g.x + m.m[7] * g.y + t.z - n.z * thickness_ / 2);
        faces_.push_back(f);
        if (panels_.size() <= kPlaneOrderLimit) {
            // The shown face in the camera's frame, for the plane order below.
            Plane pl;
            pl.first = static_cast<std::uint32_t>(corners.size());
            const double step = f.inside ? 0 : thickness_;
            for (const fold::Vec2& v : pr.rings.front())
                corners.push_back({m.m[0] * v.x + m.m[1] * v.y + t.x - step * n.x,
                                   m.m[3] * v.x + m.m[4] * v.y + t.y - step * n.y,
                                   m.m[6] * v.x + m.m[7] * v.y + t.z - step * n.z});
            pl.count = static_cast<std::uint32_t>(corners.size()) - pl.first;
            pl.normal = f.inside ? n : fold::Vec3{-n.x, -n.y, -n.z};
            const fold::Vec3 p0 = pl.count ? corners[pl.first] : fold::Vec3{};
            pl.offset = pl.normal.x * p0.x + pl.normal.y * p0.y + pl.normal.z * p0.z;
            planes.push_back(pl);
        }
    }
    firstPoint_[panels_.size()] = static_cast<std::uint32_t>(points_.size());
    std::stable_sort(faces_.begin(), faces_.end(),
                     [](const Face& a, const Face& b) { return a.depth < b.depth; });
    if (panels_.size() <= kPlaneOrderLimit) OrderByPlanes(planes, corners);

    hingeEnds_.clear();
    for (const Hinge& h : hinges_) {
        if (h.a < 0 || h.a >= static_cast<int>(panels_.size())) {
            hingeEnds_.push_back({});
            continue;
        }
        const fold::Pose& pose = poses_[static_cast<std::size_t>(h.a)];
        auto at = [&](fold::Vec2 v) {
            const fold::Vec3 w{pose.r[0] * v.x + pose.r[1] * v.y + pose.t.x,
                               pose.r[3] * v.x + pose.r[4] * v.y + pose.t.y,
                               pose.r[6] * v.x + pose.r[7] * v.y + pose.t.z};
            const fold::Vec3 e = Apply(turn, w);
            return IPoint{Round(cx + (e.x - c.x) * s), Round(cy - (e.y - c.y) * s)};
        };
        hingeEnds_.push_back({at(h.p), at(h.q)});
    }
}

// The middles' order is right for plates apart from each other, but a small plate beside a large
// one (a flap opened in front of a wall) can have its middle behind the other's. Where two faces
// overlap on the screen and one lies wholly on one side of the other's plane, the one behind goes
// first; the middles' order decides the rest (and breaks any cycle).
void FoldScene::OrderByPlanes(const std::vector<Plane>& planes,
                              const std::vector<fold::Vec3>& corners) {
    const std::size_t n = faces_.size();
    if (n < 2) return;
    // Faces a board apart are two layers (a flap laid flat on another), not one plane.
    const double eps = thickness_ * 0.5 + 1e-6;
    struct Box {
        int l, t, r, b;
    };
    std::vector<Box> boxes(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Face& f = faces_[i];
        const std::size_t p = static_cast<std::size_t>(f.panel);
        const std::size_t count = (firstPoint_[p + 1] - f.first) / 2;
        const IPoint* face = points_.data() + f.first + (f.inside ? 0 : count);
        Box b{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
        for (std::size_t j = 0; j < panels_[p].rings.front().size(); ++j) {
            b.l = std::min(b.l, face[j].x), b.r = std::max(b.r, face[j].x);
            b.t = std::min(b.t, face[j].y), b.b = std::max(b.b, face[j].y);
        }
        boxes[i] = b;
    }
    // Where the corners of face a lie against the plane of face b: -1 all behind, 1 all in
    // front, 0 on both sides (or in it).
    auto side = [&](std::size_t a, std::size_t b) {
        const Plane& pa = planes[static_cast<std::size_t>(faces_[a].panel)];
        const Plane& pb = planes[static_cast<std::size_t>(faces_[b].panel)];
        bool behind = true, front = true;
        for (std::uint32_t k = pa.first; k < pa.first + pa.count; ++k) {
            const fold::Vec3 v = corners[k];
            const double d = pb.normal.x * v.x + pb.normal.y * v.y + pb.normal.z * v.z - pb.offset;
            behind = behind && d <= eps;
            front = front && d >= -eps;
        }
        return behind && front ? 0 : behind ? -1 : front ? 1 : 0;
    };
    std::vector<std::vector<std::uint32_t>> after(n);
    std::vector<int> before(n, 0);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
            const Box& a = boxes[i];
            const Box& b = boxes[j];
            if (a.r <= b.l || b.r <= a.l || a.b <= b.t || b.b <= a.t) continue;
            // j paints after i unless the planes say i is in front of j.
            const int ij = side(i, j), ji = side(j, i);
            const bool iInFront = (ij == 1 && ji != 1) || (ji == -1 && ij != -1);
            const bool jInFront = (ij == -1 && ji != -1) || (ji == 1 && ij != 1);
            if (iInFront && !jInFront) {
                after[j].push_back(static_cast<std::uint32_t>(i));
                ++before[i];
            } else if (jInFront && !iInFront) {
                after[i].push_back(static_cast<std::uint32_t>(j));
                ++before[j];
            }
        }
    std::vector<Face> ordered;
    ordered.reserve(n);
    std::vector<unsigned char> done(n, 0);
    std::size_t next = 0;  // the first face not yet painted, in the middles' order
    while (ordered.size() < n) {
        std::size_t pick = n;
        for (std::size_t i = next; i < n; ++i)
            if (!done[i] && before[i] == 0) {
                pick = i;
                break;
            }
        if (pick == n)  // a cycle: the middles' order breaks it
            for (std::size_t i = next; i < n && pick == n; ++i)
                if (!done[i]) pick = i;
        done[pick] = 1;
        ordered.push_back(faces_[pick]);
        for (std::uint32_t k : after[pick]) --before[k];
        while (next < n && done[next]) ++next;
    }
    faces_ = std::move(ordered);
}

void FoldScene::Paint(gfx::Canvas& canvas, int marked, const gfx::Pen& markPen) const {
    const platform::Color inside = FromRgb(fold::kInsideColour),
                          outside = FromRgb(fold::kOutsideColour),
                          edge = FromRgb(fold::kEdgeColour);
    const platform::Color line = platform::Rgb(0x4A, 0x38, 0x24);
    const gfx::Pen oldPen = canvas.SelectPen({gfx::PenStyle::Solid, 1, line});
    const gfx::Brush oldBrush = canvas.SelectBrush({gfx::Brush::Kind::Solid, inside});
    std::vector<IPoint> keyhole;
    // On an image the faces and walls are filled straight into its pixels, as cairo fills them;
    // a polygon whose edges cross is left to cairo.
    auto* image = dynamic_cast<gfx::ImageCanvas*>(&canvas);
    const auto fill = [&](std::span<const IPoint> polygon, platform::Color colour) {
        if (image && fill_.Fill(image->PixelsToWrite(), image->Stride() / 4, image->Width(),
                                image->Height(), polygon, gfx::NativePixel(colour)))
            return;
        const gfx::Pen pen = canvas.SelectPen({gfx::PenStyle::Null, 1, colour});
        const gfx::Brush brush = canvas.SelectBrush({gfx::Brush::Kind::Solid, colour});
        canvas.Polygon(polygon);
        canvas.SelectPen(pen);
        canvas.SelectBrush(brush);
    };
    // A polygon's outline alone, in the pen.
    const auto outline = [&](std::span<const IPoint> polygon) {
        const gfx::Brush brush = canvas.SelectBrush({gfx::Brush::Kind::Null, inside});
        canvas.Polygon(polygon);
        canvas.SelectBrush(brush);
    };
    // Walls are indexed like points, one from each ring point to the next.
    std::vector<std::uint32_t> wallFirst;
    if (walls_) {
        wallFirst.assign(panels_.size() + 1, 0);
        std::uint32_t w = 0;
        for (std::size_t i = 0; i < panels_.size(); ++i) {
            wallFirst[i] = w;
            for (const auto& ring : panels_[i].rings) w += static_cast<std::uint32_t>(ring.size());
        }
        wallFirst[panels_.size()] = w;
    }
    // A marked crease is drawn with the later of its two panels, so that the faces in front
    // of it hide it as they hide the panels.
    std::size_t markAfter = faces_.size();
    if (marked >= 0 && marked < static_cast<int>(hinges_.size()) &&
        static_cast<std::size_t>(marked) < hingeEnds_.size()) {
        const Hinge& h = hinges_[static_cast<std::size_t>(marked)];
        for (std::size_t i = 0; i < faces_.size(); ++i)
            if (faces_[i].panel == h.a || faces_[i].panel == h.b) markAfter = i;
    }
    const auto drawMark = [&] {
        const auto [a, b] = hingeEnds_[static_cast<std::size_t>(marked)];
        canvas.SelectPen(markPen);
        canvas.MoveTo(a.x, a.y);
        canvas.LineTo(b.x, b.y);
    };
    const auto paintFace = [&](const Face& f) {
        const PanelRings& pr = panels_[static_cast<std::size_t>(f.panel)];
        const std::size_t count =
            (firstPoint_[static_cast<std::size_t>(f.panel) + 1] - f.first) / 2;
        const IPoint* in = points_.data() + f.first;
        const IPoint* out = in + count;
        if (walls_) {
            std::size_t k = 0, w = wallFirst[static_cast<std::size_t>(f.panel)];
            for (const auto& ring : pr.rings) {
                for (std::size_t j = 0; j < ring.size(); ++j, ++w) {
                    if (!wallShown_[w]) continue;
                    const std::size_t a = k + j, b = k + (j + 1) % ring.size();
                    const IPoint quad[4] = {in[a], in[b], out[b], out[a]};
                    fill(quad, Shaded(fold::kEdgeColour, wallShade_[w]));
                }
                k += ring.size();
            }
            (void)edge;
        }
        // The face that shows: the inside at z = 0, or the printed outside behind it.
        const IPoint* face = f.inside ? in : out;
        const bool marked = Marked(f.panel);
        const platform::Color colour = Shaded(marked     ? kMarkedColour
                                              : f.inside ? fold::kInsideColour
                                                         : fold::kOutsideColour,
                                              f.shade);
        const platform::Color rim = marked ? FromRgb(kMarkedLine) : line;
        (void)inside;
        (void)outside;
        const std::size_t outer = pr.rings.front().size();
        if (pr.rings.size() == 1) {
            fill(std::span<const IPoint>(face, outer), colour);
            canvas.SelectPen({gfx::PenStyle::Solid, marked ? 2 : 1, rim});
            outline(std::span<const IPoint>(face, outer));
            return;
        }
        // Holes: one polygon through every ring (filled even-odd), then each ring's outline.
        keyhole.assign(face, face + outer);
        keyhole.push_back(face[0]);
        std::size_t k = outer;
        for (std::size_t r = 1; r < pr.rings.size(); ++r) {
            const std::size_t n = pr.rings[r].size();
            keyhole.insert(keyhole.end(), face + k, face + k + n);
            keyhole.push_back(face[k]);
            keyhole.push_back(face[0]);
            k += n;
        }
        fill(keyhole, colour);
        canvas.SelectPen({gfx::PenStyle::Solid, marked ? 2 : 1, rim});
        k = 0;
        for (const auto& ring : pr.rings) {
            const std::size_t n = ring.size();
            if (n >= 2) {
                canvas.MoveTo(face[k + n - 1].x, face[k + n - 1].y);
                for (std::size_t j = 0; j < n; ++j) canvas.LineTo(face[k + j].x, face[k + j].y);
            }
            k += n;
        }
    };
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        paintFace(faces_[i]);
        if (i == markAfter) drawMark();
    }
    canvas.SelectPen(oldPen);
    canvas.SelectBrush(oldBrush);
}

int FoldScene::PanelAt(IPoint p) const {
    for (auto it = faces_.rbegin(); it != faces_.rend(); ++it) {
        const PanelRings& pr = panels_[static_cast<std::size_t>(it->panel)];
        const std::size_t count =
            (firstPoint_[static_cast<std::size_t>(it->panel) + 1] - it->first) / 2;
        const IPoint* face = points_.data() + it->first + (it->inside ? 0 : count);
        std::size_t k = 0;
        bool in = false;
        for (std::size_t r = 0; r < pr.rings.size(); ++r) {
            const std::size_t n = pr.rings[r].size();
            if (n >= 3) {
                const bool hit = Inside(std::span<const IPoint>(face + k, n), p.x + 0.5, p.y + 0.5);
                if (r == 0 && !hit) break;
                in = r == 0 ? hit : in && !hit;
            }
            k += n;
        }
        if (in) return it->panel;
    }
    return -1;
}

int FoldScene::HingeAt(IPoint p, int tolerance) const {
    int best = -1;
    double bestDistance = tolerance + 0.5;
    for (std::size_t i = 0; i < hingeEnds_.size(); ++i) {
        const double d = SegmentDistance(p, hingeEnds_[i].first, hingeEnds_[i].second);
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

std::pair<IPoint, IPoint> FoldScene::HingeOnScreen(int hinge) const {
    if (hinge < 0 || hinge >= static_cast<int>(hingeEnds_.size())) return {};
    return hingeEnds_[static_cast<std::size_t>(hinge)];
}

IPoint FoldScene::PanelPoint(int panel) const {
    if (panel < 0 || panel >= static_cast<int>(panels_.size()) ||
        firstPoint_.size() != panels_.size() + 1)
        return {};
    // The middle of the face as projected, else the first corner whose neighbourhood is it.
    const std::size_t i = static_cast<std::size_t>(panel);
    const std::size_t count = (firstPoint_[i + 1] - firstPoint_[i]) / 2;
    bool inside = true;
    for (const Face& f : faces_)
        if (f.panel == panel) inside = f.inside;
    const IPoint* face = points_.data() + firstPoint_[i] + (inside ? 0 : count);
    const std::size_t n = panels_[i].rings.front().size();
    double sx = 0, sy = 0;
    for (std::size_t j = 0; j < n; ++j) sx += face[j].x, sy += face[j].y;
    IPoint mid{Round(sx / std::max<std::size_t>(n, 1)), Round(sy / std::max<std::size_t>(n, 1))};
    if (PanelAt(mid) == panel) return mid;
    // A concave or half-hidden panel: look about the middle for a point that is it.
    for (int r = 2; r < 200; r += 2)
        for (int dy = -r; dy <= r; dy += r)
            for (int dx = -r; dx <= r; dx += r)
                if (PanelAt({mid.x + dx, mid.y + dy}) == panel) return {mid.x + dx, mid.y + dy};
    return mid;
}

}  // namespace view3d
