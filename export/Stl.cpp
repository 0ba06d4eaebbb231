#include <cmath>
#include <cstdint>
#include <cstring>

#include "export/ModelFiles.h"

namespace exporting {

namespace {

void PutFloat(std::string& out, double v) {
    const float f = static_cast<float>(v);
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<char>((bits >> (8 * k)) & 0xFF));
}

void PutVec(std::string& out, const fold::Vec3& v) {
    PutFloat(out, v.x);
    PutFloat(out, v.y);
    PutFloat(out, v.z);
}

// The point as the file holds it: each coordinate a float.
fold::Vec3 AsStored(const fold::Vec3& v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}

fold::Vec3 FacetNormal(const fold::Vec3& a, const fold::Vec3& b, const fold::Vec3& c) {
    const fold::Vec3 u{b.x - a.x, b.y - a.y, b.z - a.z}, w{c.x - a.x, c.y - a.y, c.z - a.z};
    const fold::Vec3 n{u.y * w.z - u.z * w.y, u.z * w.x - u.x * w.z, u.x * w.y - u.y * w.x};
    const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    if (!(length > 0)) return {};
    return {n.x / length, n.y / length, n.z / length};
}

}  // namespace

std::string WriteStl(const fold::Net& net, std::span<const fold::Pose> poses) {
    // The header must not begin with "solid": readers take such a file for a text STL.
    std::string out = "Veltrano folded box, millimetres";
    out.resize(80, ' ');
    out.append(4, '\0');  // the triangle count, set at the end
    std::uint32_t triangles = 0;
    for (std::size_t i = 0; i < net.panels.size(); ++i) {
        const fold::PanelSolid solid = fold::BuildPanelSolid(net.panels[i], net.thickness);
        const fold::Pose pose = i < poses.size() ? poses[i] : fold::Pose{};
        std::vector<fold::Vec3> placed;
        placed.reserve(solid.positions.size());
        // The normals are worked out from the points as stored, so that each agrees with its
        // facet's winding as a reader finds it (a thin facet's may turn over in the rounding).
        for (const fold::Vec3& p : solid.positions) placed.push_back(AsStored(pose.Apply(p)));
        for (const std::vector<std::uint32_t>* part : {&solid.inside, &solid.outside, &solid.edge})
            for (std::size_t k = 0; k + 2 < part->size(); k += 3) {
                const std::uint32_t a = (*part)[k], b = (*part)[k + 1], c = (*part)[k + 2];
                if (a >= placed.size() || b >= placed.size() || c >= placed.size()) continue;
                PutVec(out, FacetNormal(placed[a], placed[b], placed[c]));
                PutVec(out, placed[a]);
                PutVec(out, placed[b]);
                PutVec(out, placed[c]);
                out.append(2, '\0');
                ++triangles;
            }
    }
    for (int k = 0; k < 4; ++k) out[80 + k] = static_cast<char>((triangles >> (8 * k)) & 0xFF);
    return out;
}

}  // namespace exporting
