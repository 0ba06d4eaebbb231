#include <tiny_gltf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numbers>
#include <sstream>

#include "export/ModelFiles.h"
#include "fold/Settings.h"
#include "platform/text/Format.h"

namespace exporting {

namespace {

// glTF colours are linear; the board's colours are sRGB.
double Linear(std::uint32_t rgb, int shift) {
    const double c = static_cast<double>((rgb >> shift) & 0xFF) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

tinygltf::Material Material(const std::string& name, std::uint32_t rgb) {
    tinygltf::Material m;
    m.name = name;
    m.pbrMetallicRoughness.baseColorFactor = {Linear(rgb, 16), Linear(rgb, 8), Linear(rgb, 0), 1.0};
    // Board is a matt paper, not a metal.
    m.pbrMetallicRoughness.metallicFactor = 0.0;
    m.pbrMetallicRoughness.roughnessFactor = 0.9;
    return m;
}

void Append(std::vector<unsigned char>& bytes, const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    bytes.insert(bytes.end(), p, p + size);
}

// The turn of a panel about the hinge it hangs from, by degrees as the fold turns it (positive
// to the inside whichever side of the crease the panel lies), as a unit quaternion x, y, z, w.
std::array<double, 4> HingeQuaternion(const fold::Panel& panel, const fold::Hinge& h,
                                      double degrees) {
    const double len = std::hypot(h.q.x - h.p.x, h.q.y - h.p.y);
    if (!(len > 0) || !std::isfinite(degrees) || degrees == 0) return {0, 0, 0, 1};
    degrees = std::clamp(degrees, -180.0, 180.0);
    const double half = fold::SideOf(panel, h.p, h.q) * degrees * std::numbers::pi / 360;
    const double s = std::sin(half);
    return {(h.q.x - h.p.x) / len * s, (h.q.y - h.p.y) / len * s, 0, std::cos(half)};
}

// The buffer's three views: every panel's positions, its normals, its triangles' indices.
struct Views {
    std::vector<unsigned char> positions, normals, indices;
};

int AddAccessor(tinygltf::Model& m, int view, std::size_t offset, std::size_t count,
                int componentType, int type) {
    tinygltf::Accessor a;
    a.bufferView = view;
    a.byteOffset = offset;
    a.count = count;
    a.componentType = componentType;
    a.type = type;
    m.accessors.push_back(std::move(a));
    return static_cast<int>(m.accessors.size()) - 1;
}

// One panel's mesh: its positions (laid from the point `from` of the flat die) and normals, and a
// primitive a material that has triangles.
int AddMesh(tinygltf::Model& m, Views& v, const fold::PanelSolid& solid, const std::string& name,
            fold::Vec2 from) {
    if (solid.positions.empty() ||
        (solid.inside.size() < 3 && solid.outside.size() < 3 && solid.edge.size() < 3))
        return -1;
    const std::size_t count = solid.positions.size();
    const std::size_t positionsAt = v.positions.size(), normalsAt = v.normals.size();
    std::vector<double> lo(3, std::numeric_limits<double>::max()),
        hi(3, std::numeric_limits<double>::lowest());
    for (std::size_t i = 0; i < count; ++i) {
        const fold::Vec3& p = solid.positions[i];
        const float xyz[3] = {static_cast<float>(p.x - from.x), static_cast<float>(p.y - from.y),
                              static_cast<float>(p.z)};
        Append(v.positions, xyz, sizeof xyz);
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], static_cast<double>(xyz[k]));
            hi[k] = std::max(hi[k], static_cast<double>(xyz[k]));
        }
        // Unit length in single precision, as the format asks; a normal of no length points
        // up rather than nowhere.
        fold::Vec3 n = i < solid.normals.size() ? solid.normals[i] : fold::Vec3{0, 0, 1};
        const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        if (!(length > 1e-12))
            n = {0, 0, 1};
        else
            n = {n.x / length, n.y / length, n.z / length};
        const float nxyz[3] = {static_cast<float>(n.x), static_cast<float>(n.y),
                               static_cast<float>(n.z)};
        Append(v.normals, nxyz, sizeof nxyz);
    }
    const int position =
        AddAccessor(m, 0, positionsAt, count, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3);
    m.accessors[static_cast<std::size_t>(position)].minValues = lo;
    m.accessors[static_cast<std::size_t>(position)].maxValues = hi;
    const int normal =
        AddAccessor(m, 1, normalsAt, count, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3);

    tinygltf::Mesh mesh;
    mesh.name = name;
    const std::vector<std::uint32_t>* parts[3] = {&solid.inside, &solid.outside, &solid.edge};
    for (int material = 0; material < 3; ++material) {
        const std::vector<std::uint32_t>& triangles = *parts[material];
        if (triangles.size() < 3) continue;
        const std::size_t used = triangles.size() - triangles.size() % 3;
        const std::size_t indicesAt = v.indices.size();
        Append(v.indices, triangles.data(), used * sizeof(std::uint32_t));
        tinygltf::Primitive p;
        p.attributes["POSITION"] = position;
        p.attributes["NORMAL"] = normal;
        p.indices = AddAccessor(m, 2, indicesAt, used, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT,
                                TINYGLTF_TYPE_SCALAR);
        p.material = material;
        p.mode = TINYGLTF_MODE_TRIANGLES;
        mesh.primitives.push_back(std::move(p));
    }
    if (mesh.primitives.empty()) return -1;
    m.meshes.push_back(std::move(mesh));
    return static_cast<int>(m.meshes.size()) - 1;
}

// A rotation matrix's unit quaternion as glTF keeps it: x, y, z, w.
std::array<double, 4> MatrixQuaternion(const double r[9]) {
    double w, x, y, z;
    const double trace = r[0] + r[4] + r[8];
    if (trace > 0) {
        const double s = 2 * std::sqrt(trace + 1);
        w = s / 4, x = (r[7] - r[5]) / s, y = (r[2] - r[6]) / s, z = (r[3] - r[1]) / s;
    } else if (r[0] > r[4] && r[0] > r[8]) {
        const double s = 2 * std::sqrt(1 + r[0] - r[4] - r[8]);
        w = (r[7] - r[5]) / s, x = s / 4, y = (r[1] + r[3]) / s, z = (r[2] + r[6]) / s;
    } else if (r[4] > r[8]) {
        const double s = 2 * std::sqrt(1 + r[4] - r[0] - r[8]);
        w = (r[2] - r[6]) / s, x = (r[1] + r[3]) / s, y = s / 4, z = (r[5] + r[7]) / s;
    } else {
        const double s = 2 * std::sqrt(1 + r[8] - r[0] - r[4]);
        w = (r[3] - r[1]) / s, x = (r[2] + r[6]) / s, y = (r[5] + r[7]) / s, z = s / 4;
    }
    if (w < 0) w = -w, x = -x, y = -y, z = -z;
    return {x, y, z, w};
}

}  // namespace

std::vector<fold::Pose> PosesOf(const fold::Net& net, const ModelMotion& motion) {
    return fold::PosesAlong(net, motion.tree, motion.order, motion.angles, motion.fraction);
}

std::string WriteGlb(const fold::Net& net, const ModelMotion& motion, const ModelNames& names) {
    tinygltf::Model m;
    m.asset.version = "2.0";
    m.asset.generator = "Veltrano";
    m.materials = {Material(names.inside, fold::kInsideColour),
                   Material(names.outside, fold::kOutsideColour),
                   Material(names.edge, fold::kEdgeColour)};

    tinygltf::Node root;
    root.name = names.box;
    // Millimetres to metres, and the fold's +z up to glTF's +y: a quarter turn about x.
    root.scale = {0.001, 0.001, 0.001};
    root.rotation = {-std::sqrt(0.5), 0, 0, std::sqrt(0.5)};
    m.nodes.push_back(std::move(root));

    const std::size_t n = net.panels.size();
    const fold::HingeTree& tree = motion.tree;
    const bool treed = tree.hinge.size() == n && tree.parent.size() == n;
    std::vector<double> angles(net.hinges.size());
    for (std::size_t h = 0; h < angles.size(); ++h)
        angles[h] = h < motion.angles.size() ? motion.angles[h] : net.hinges[h].angle;
    // Each panel's node sits at a point of the hinge it hangs from (the origin for the others).
    auto pivot = [&](std::size_t i) {
        const int h = treed ? tree.hinge[i] : -1;
        return h < 0 ? fold::Vec2{} : net.hinges[static_cast<std::size_t>(h)].p;
    };
    auto turned = [&](std::size_t i) { return treed && tree.hinge[i] >= 0; };
    auto rotations = [&](double t) {
        const std::vector<double> at = fold::AnglesAlong(motion.order, angles, t);
        std::vector<std::array<double, 4>> q(n, {0, 0, 0, 1});
        for (std::size_t i = 0; i < n; ++i)
            if (turned(i)) {
                const std::size_t h = static_cast<std::size_t>(tree.hinge[i]);
                q[i] = HingeQuaternion(net.panels[i], net.hinges[h], at[h]);
            }
        return q;
    };
    // A hinge that rises (a flap laid on the boards under it) moves its panel out of its own
    // face by the share of its turn, before the turn; one that slides (a wall off its lid), off
    // its crease.
    auto rising = [&](std::size_t i) {
        if (!turned(i)) return false;
        const fold::Hinge& h = net.hinges[static_cast<std::size_t>(tree.hinge[i])];
        return h.rise != 0 || h.slide != 0;
    };
    auto rises = [&](double t) {
        const std::vector<double> at = fold::AnglesAlong(motion.order, angles, t);
        std::vector<fold::Vec3> r(n);
        for (std::size_t i = 0; i < n; ++i)
            if (rising(i)) {
                const std::size_t h = static_cast<std::size_t>(tree.hinge[i]);
                r[i] =
                    fold::OffsetAt(net.panels[i], net.hinges[h], at[h],
                                   net.hinges[h].raised
                                       ? fold::StandingShare(net, tree, at, 1, static_cast<int>(i))
                                       : 1);
            }
        return r;
    };
    // The pieces the order sets on others (a lid on its tray): each base's node moves the piece.
    std::vector<int> setBases;
    if (treed && !tree.order.empty() && tree.order.front() == net.base)
        for (const fold::FoldStep& s : motion.order.steps)
            if (s.placed >= 0 && static_cast<std::size_t>(s.placed) < net.placed.size()) {
                const int b = net.placed[static_cast<std::size_t>(s.placed)].base;
                if (b >= 0 && static_cast<std::size_t>(b) < n &&
                    tree.hinge[static_cast<std::size_t>(b)] < 0)
                    setBases.push_back(b);
            }
    // The pieces the order raises off the table (a layout's copy folded clear of its
    // neighbours): each root's node moves the piece, as a set piece's does.
    if (treed)
        for (const fold::FoldStep& s : motion.order.steps)
            for (const fold::Raise& r : s.raises) {
                int b = r.panel;
                if (b < 0 || static_cast<std::size_t>(b) >= n) continue;
                while (tree.parent[static_cast<std::size_t>(b)] >= 0)
                    b = tree.parent[static_cast<std::size_t>(b)];
                if (tree.hinge[static_cast<std::size_t>(b)] < 0 &&
                    std::find(setBases.begin(), setBases.end(), b) == setBases.end())
                    setBases.push_back(b);
            }
    auto setAt = [&](double t) { return fold::PosesAlong(net, tree, motion.order, angles, t); };
    const double restAt =
        std::isfinite(motion.fraction) ? std::clamp(motion.fraction, 0.0, 1.0) : 1.0;
    const std::vector<fold::Pose> restSet =
        setBases.empty() ? std::vector<fold::Pose>() : setAt(restAt);
    const std::vector<std::array<double, 4>> rest = rotations(restAt);
    const std::vector<fold::Vec3> restRise = rises(restAt);
    // The panels the order leans for a while (walls giving to a tuck, a lid carried on its
    // wall): each leaned in its own node's frame, under the node that holds what hangs from it
    // where its hinges put it.
    std::vector<int> leaning;
    for (const fold::Lean& l : motion.order.leans) {
        std::vector<int> moved = l.with;
        moved.push_back(l.panel);
        for (int p : moved)
            if (p >= 0 && static_cast<std::size_t>(p) < n &&
                std::find(leaning.begin(), leaning.end(), p) == leaning.end())
                leaning.push_back(p);
    }
    const fold::FoldOrder upright = fold::Upright(motion.order);
    // Each leaning panel's lean at t: its pose against the one its hinges give it, in its
    // node's frame (whose origin is the panel's pivot).
    auto leansAt = [&](double t) {
        std::vector<fold::Pose> out(leaning.size());
        if (leaning.empty() || !treed) return out;
        const std::vector<fold::Pose> leaned = fold::PosesAlong(net, tree, motion.order, angles, t);
        const std::vector<fold::Pose> still = fold::PosesAlong(net, tree, upright, angles, t);
        for (std::size_t k = 0; k < leaning.size(); ++k) {
            const std::size_t i = static_cast<std::size_t>(leaning[k]);
            fold::Pose m = leaned[i].Then(still[i].Inverse());
            const fold::Vec2 at = pivot(i);
            const fold::Vec3 moved = m.Apply({at.x, at.y, 0});
            m.t = {moved.x - at.x, moved.y - at.y, moved.z};
            out[k] = m;
        }
        return out;
    };
    const std::vector<fold::Pose> restLean = leansAt(restAt);
    std::vector<int> leanOf(n, -1);

    Views v;
    // Each panel's node (its mesh, the node its panels hang from), and the node that turns it
    // about its hinge: the same node, or where its hinge rises, the one above it.
    std::vector<int> nodeOf(n, -1), turnOf(n, -1);
    // The tree's order reaches a panel after the one it hangs from; the unreached last.
    std::vector<std::size_t> walk;
    std::vector<char> placed(n, 0);
    if (treed)
        for (int p : tree.order)
            if (p >= 0 && static_cast<std::size_t>(p) < n && !placed[static_cast<std::size_t>(p)])
                walk.push_back(static_cast<std::size_t>(p)),
                    placed[static_cast<std::size_t>(p)] = 1;
    for (std::size_t i = 0; i < n; ++i)
        if (!placed[i]) walk.push_back(i);
    for (const std::size_t i : walk) {
        const std::string name = platform::text::Format(names.panel, static_cast<int>(i + 1));
        const fold::Vec2 at = pivot(i);
        const int mesh =
            AddMesh(m, v, fold::BuildPanelSolid(net.panels[i], net.thickness), name, at);
        tinygltf::Node node;
        node.name = name;
        if (mesh >= 0) node.mesh = mesh;
        int parent = 0;
        tinygltf::Node turn;
        tinygltf::Node* turning = &node;
        if (rising(i)) {
            turn.name = platform::text::Format(names.hinge, static_cast<int>(i + 1));
            turning = &turn;
            node.translation = {restRise[i].x, restRise[i].y, restRise[i].z};
        }
        if (turned(i)) {
            const std::size_t up = static_cast<std::size_t>(tree.parent[i]);
            parent = nodeOf[up];
            const fold::Vec2 from = pivot(up);
            if (at.x != from.x || at.y != from.y)
                turning->translation = {at.x - from.x, at.y - from.y, 0};
            const std::array<double, 4>& q = rest[i];
            if (q[3] != 1) turning->rotation = {q[0], q[1], q[2], q[3]};
        }
        if (parent < 0) parent = 0;
        if (std::find(setBases.begin(), setBases.end(), static_cast<int>(i)) != setBases.end()) {
            const fold::Pose& p = restSet[i];
            const std::array<double, 4> q = MatrixQuaternion(p.r);
            if (q[3] != 1) node.rotation = {q[0], q[1], q[2], q[3]};
            if (p.t.x != 0 || p.t.y != 0 || p.t.z != 0) node.translation = {p.t.x, p.t.y, p.t.z};
        }
        if (rising(i)) {
            m.nodes.push_back(std::move(turn));
            turnOf[i] = static_cast<int>(m.nodes.size()) - 1;
            m.nodes[static_cast<std::size_t>(parent)].children.push_back(turnOf[i]);
            parent = turnOf[i];
        }
        const bool leans =
            std::find(leaning.begin(), leaning.end(), static_cast<int>(i)) != leaning.end();
        tinygltf::Node board;
        if (leans) {
            board.name = node.name;
            board.mesh = node.mesh;
            node.mesh = -1;
            node.name = platform::text::Format(names.upright, static_cast<int>(i + 1));
            const fold::Pose& p = restLean[static_cast<std::size_t>(
                std::find(leaning.begin(), leaning.end(), static_cast<int>(i)) - leaning.begin())];
            const std::array<double, 4> q = MatrixQuaternion(p.r);
            if (q[3] != 1) board.rotation = {q[0], q[1], q[2], q[3]};
            if (p.t.x != 0 || p.t.y != 0 || p.t.z != 0) board.translation = {p.t.x, p.t.y, p.t.z};
        }
        m.nodes.push_back(std::move(node));
        const int index = static_cast<int>(m.nodes.size()) - 1;
        nodeOf[i] = index;
        if (turnOf[i] < 0) turnOf[i] = index;
        m.nodes[static_cast<std::size_t>(parent)].children.push_back(index);
        if (leans) {
            m.nodes.push_back(std::move(board));
            leanOf[i] = static_cast<int>(m.nodes.size()) - 1;
            m.nodes[static_cast<std::size_t>(index)].children.push_back(leanOf[i]);
        }
    }

    // The fold as an animation: the keys at each step's start and end, and within a step as
    // many more as keep each hinge's turn between two keys to 60 degrees.
    std::vector<unsigned char> keys;
    std::vector<double> times{0};
    {
        const std::size_t steps = motion.order.steps.size();
        std::vector<double> from(angles.size(), 0);
        for (std::size_t k = 0; k <= steps || (steps == 0 && k == 0); ++k) {
            const double start = steps == 0 ? 0 : fold::StepStart(motion.order, k);
            const double end = steps == 0 ? 1 : fold::StepStart(motion.order, k + 1);
            if (k >= steps && steps > 0) break;
            const std::vector<double> there = fold::AnglesAlong(motion.order, angles, end);
            double most = 0;
            for (std::size_t h = 0; h < angles.size(); ++h)
                most = std::max(most, std::abs(there[h] - from[h]));
            int parts = std::max(1, static_cast<int>(std::ceil(most / 60 - 1e-9)));
            // A hinge going out over others gives its rise early in its turn, not evenly: keys
            // enough that the straight way between two keys strays from it by a micrometre at
            // most (the rise's bend, pi^2 / 4 its millimetres, over eight parts squared).
            for (std::size_t h = 0; h < angles.size() && h < net.hinges.size(); ++h) {
                const fold::Hinge& hinge = net.hinges[h];
                if (hinge.rise <= 0 || hinge.angle == 0 || there[h] == from[h]) continue;
                const double share = std::abs(there[h] - from[h]) / std::abs(hinge.angle);
                const double bend = hinge.rise * std::numbers::pi * std::numbers::pi / 4;
                parts =
                    std::max(parts, static_cast<int>(std::ceil(share * std::sqrt(bend / 8e-3))));
            }
            // A piece lifted, turned over and set down: keys enough to follow its way.
            if (k < steps && motion.order.steps[k].placed >= 0) parts = std::max(parts, 20);
            // A piece raised or set down, eased in and out: keys enough to follow its pace.
            if (k < steps && !motion.order.steps[k].raises.empty()) parts = std::max(parts, 8);
            for (int j = 1; j <= parts; ++j) {
                const double t = j == parts ? end : start + (end - start) * j / parts;
                if (t > times.back()) times.push_back(t);
            }
            from = there;
        }
        if (times.back() < 1) times.push_back(1);
    }
    std::vector<int> animated, lifted;
    for (std::size_t i = 0; i < n; ++i) {
        if (turned(i)) animated.push_back(static_cast<int>(i));
        if (rising(i)) lifted.push_back(static_cast<int>(i));
    }
    std::size_t timesAt = 0, rotationsAt = 0, risesAt = 0, setsAt = 0, tiltsAt = 0;
    if (!animated.empty()) {
        for (double t : times) {
            const float seconds = static_cast<float>(t * kFoldSeconds);
            Append(keys, &seconds, sizeof seconds);
        }
        rotationsAt = keys.size();
        std::vector<std::vector<std::array<double, 4>>> at;
        for (double t : times) at.push_back(rotations(t));
        for (int i : animated)
            for (const auto& q : at) {
                const std::array<double, 4>& r = q[static_cast<std::size_t>(i)];
                const double len = std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2] + r[3] * r[3]);
                const float xyzw[4] = {
                    static_cast<float>(r[0] / len), static_cast<float>(r[1] / len),
                    static_cast<float>(r[2] / len), static_cast<float>(r[3] / len)};
                Append(keys, xyzw, sizeof xyzw);
            }
        risesAt = keys.size();
        std::vector<std::vector<fold::Vec3>> up;
        for (double t : times) up.push_back(rises(t));
        for (int i : lifted)
            for (const auto& r : up) {
                const fold::Vec3& o = r[static_cast<std::size_t>(i)];
                const float xyz[3] = {static_cast<float>(o.x), static_cast<float>(o.y),
                                      static_cast<float>(o.z)};
                Append(keys, xyz, sizeof xyz);
            }
        // Each set piece's base: its rotation at every key, then its translation.
        setsAt = keys.size();
        std::vector<std::vector<fold::Pose>> set;
        if (!setBases.empty())
            for (double t : times) set.push_back(setAt(t));
        for (int b : setBases) {
            for (const auto& poses : set) {
                const std::array<double, 4> q =
                    MatrixQuaternion(poses[static_cast<std::size_t>(b)].r);
                const float xyzw[4] = {static_cast<float>(q[0]), static_cast<float>(q[1]),
                                       static_cast<float>(q[2]), static_cast<float>(q[3])};
                Append(keys, xyzw, sizeof xyzw);
            }
            for (const auto& poses : set) {
                const fold::Vec3 t = poses[static_cast<std::size_t>(b)].t;
                const float xyz[3] = {static_cast<float>(t.x), static_cast<float>(t.y),
                                      static_cast<float>(t.z)};
                Append(keys, xyz, sizeof xyz);
            }
        }
        // Each leaning panel's lean: its rotation at every key, then its translation.
        tiltsAt = keys.size();
        std::vector<std::vector<fold::Pose>> tilted;
        if (!leaning.empty())
            for (double t : times) tilted.push_back(leansAt(t));
        for (std::size_t k = 0; k < leaning.size(); ++k) {
            for (const auto& at : tilted) {
                const std::array<double, 4> q = MatrixQuaternion(at[k].r);
                const float xyzw[4] = {static_cast<float>(q[0]), static_cast<float>(q[1]),
                                       static_cast<float>(q[2]), static_cast<float>(q[3])};
                Append(keys, xyzw, sizeof xyzw);
            }
            for (const auto& at : tilted) {
                const float xyz[3] = {static_cast<float>(at[k].t.x), static_cast<float>(at[k].t.y),
                                      static_cast<float>(at[k].t.z)};
                Append(keys, xyz, sizeof xyz);
            }
        }
    }

    if (!v.positions.empty() || !keys.empty()) {
        tinygltf::Buffer buffer;
        const std::size_t normalsAt = v.positions.size();
        const std::size_t indicesAt = normalsAt + v.normals.size();
        const std::size_t keysAt = indicesAt + v.indices.size();
        buffer.data = std::move(v.positions);
        Append(buffer.data, v.normals.data(), v.normals.size());
        Append(buffer.data, v.indices.data(), v.indices.size());
        Append(buffer.data, keys.data(), keys.size());
        const std::size_t spans[3][2] = {
            {0, normalsAt}, {normalsAt, indicesAt - normalsAt}, {indicesAt, keysAt - indicesAt}};
        // A view of no bytes is none: the views that hold something, each at its own index.
        int viewOf[4] = {-1, -1, -1, -1};
        for (int k = 0; k < 3; ++k) {
            if (spans[k][1] == 0) continue;
            tinygltf::BufferView view;
            view.buffer = 0;
            view.byteOffset = spans[k][0];
            view.byteLength = spans[k][1];
            // Every panel's positions (and normals) share one view: its stride says so.
            if (k < 2) view.byteStride = 3 * sizeof(float);
            view.target =
                k == 2 ? TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER : TINYGLTF_TARGET_ARRAY_BUFFER;
            m.bufferViews.push_back(view);
            viewOf[k] = static_cast<int>(m.bufferViews.size()) - 1;
        }
        if (!keys.empty()) {
            tinygltf::BufferView view;
            view.buffer = 0;
            view.byteOffset = keysAt;
            view.byteLength = keys.size();
            m.bufferViews.push_back(view);
            viewOf[3] = static_cast<int>(m.bufferViews.size()) - 1;
        }
        m.buffers.push_back(std::move(buffer));
        for (tinygltf::Accessor& a : m.accessors) a.bufferView = viewOf[a.bufferView];
        if (!keys.empty()) {
            const int input = AddAccessor(m, viewOf[3], timesAt, times.size(),
                                          TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_SCALAR);
            m.accessors[static_cast<std::size_t>(input)].minValues = {0};
            m.accessors[static_cast<std::size_t>(input)].maxValues = {
                static_cast<double>(static_cast<float>(times.back() * kFoldSeconds))};
            tinygltf::Animation fold;
            fold.name = names.animation;
            // A channel of the fold: keys of one node's rotation or translation at the times.
            auto channelOf = [&](std::size_t at, bool rotation, int node) {
                tinygltf::AnimationSampler sampler;
                sampler.input = input;
                sampler.output =
                    AddAccessor(m, viewOf[3], at, times.size(), TINYGLTF_COMPONENT_TYPE_FLOAT,
                                rotation ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3);
                sampler.interpolation = "LINEAR";
                fold.samplers.push_back(sampler);
                tinygltf::AnimationChannel channel;
                channel.sampler = static_cast<int>(fold.samplers.size()) - 1;
                channel.target_node = node;
                channel.target_path = rotation ? "rotation" : "translation";
                fold.channels.push_back(channel);
            };
            for (std::size_t k = 0; k < animated.size(); ++k)
                channelOf(rotationsAt + k * times.size() * 4 * sizeof(float), true,
                          turnOf[static_cast<std::size_t>(animated[k])]);
            // The rises, as the panels' own translations.
            for (std::size_t k = 0; k < lifted.size(); ++k)
                channelOf(risesAt + k * times.size() * 3 * sizeof(float), false,
                          nodeOf[static_cast<std::size_t>(lifted[k])]);
            // The set pieces' bases: turned and moved onto the pieces they fit over.
            const std::size_t each = times.size() * 7 * sizeof(float);
            for (std::size_t k = 0; k < setBases.size(); ++k) {
                const int node = nodeOf[static_cast<std::size_t>(setBases[k])];
                channelOf(setsAt + k * each, true, node);
                channelOf(setsAt + k * each + times.size() * 4 * sizeof(float), false, node);
            }
            // The leaning panels: turned and moved on the nodes that hold what hangs from them.
            for (std::size_t k = 0; k < leaning.size(); ++k) {
                const int node = leanOf[static_cast<std::size_t>(leaning[k])];
                channelOf(tiltsAt + k * each, true, node);
                channelOf(tiltsAt + k * each + times.size() * 4 * sizeof(float), false, node);
            }
            m.animations.push_back(std::move(fold));
        }
    }

    tinygltf::Scene scene;
    scene.name = names.box;
    scene.nodes = {0};
    m.scenes.push_back(std::move(scene));
    m.defaultScene = 0;

    std::ostringstream out;
    tinygltf::TinyGLTF writer;
    writer.WriteGltfSceneToStream(&m, out, false, true);
    return out.str();
}

}  // namespace exporting
