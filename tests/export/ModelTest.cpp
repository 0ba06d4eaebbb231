// The folded box's 3-D model files: the glTF binary passes the Khronos validator and reads back
// (tinygltf) at the poses and the true size; the STL holds the posed solids, closed and facing
// out; assimp imports both. The files stay in export-artifacts/ to be looked at.
#include <gtest/gtest.h>
#include <tiny_gltf.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>

#include "export/ModelExport.h"
#include "export/ModelFiles.h"
#include "fold/Fold.h"
#include "fold/Settings.h"
#include "platform/testing/ScriptedHost.h"
#include "tests/export/Support.h"

using namespace exporting;
using exporttest::Shell;
using exporttest::TestDoc;

namespace {

constexpr double kSide = 100, kBoard = 3;

fold::Panel Square(double x0, double y0) {
    fold::Panel p;
    p.outline = {{x0, y0}, {x0 + kSide, y0}, {x0 + kSide, y0 + kSide}, {x0, y0 + kSide}};
    p.area = kSide * kSide;
    p.centroid = {x0 + kSide / 2, y0 + kSide / 2};
    return p;
}

// A cube's net: the base, its four sides round it, the lid on the back side; every hinge 90.
fold::Net CubeNet() {
    fold::Net n;
    const double s = kSide;
    n.panels = {Square(0, 0),  Square(-s, 0), Square(s, 0),
                Square(0, -s), Square(0, s),  Square(0, 2 * s)};
    n.hinges = {{0, 1, {0, s}, {0, 0}, 90},
                {0, 2, {s, 0}, {s, s}, 90},
                {0, 3, {0, 0}, {s, 0}, 90},
                {0, 4, {s, s}, {0, s}, 90},
                {4, 5, {s, 2 * s}, {0, 2 * s}, 90}};
    n.base = 0;
    n.thickness = kBoard;
    return n;
}

// The cube folded along its order to fraction, as the model export folds it.
ModelMotion Motion(const fold::Net& n, double fraction) {
    ModelFold at;
    at.fraction = fraction;
    return MotionAt(n, at);
}
std::vector<fold::Pose> Folded(const fold::Net& n, double fraction) {
    return PosesOf(n, Motion(n, fraction));
}

struct Box {
    double lo[3] = {1e300, 1e300, 1e300}, hi[3] = {-1e300, -1e300, -1e300};
    void Widen(double x, double y, double z) {
        const double v[3] = {x, y, z};
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], v[k]);
            hi[k] = std::max(hi[k], v[k]);
        }
    }
};

// ---- glTF read back ------------------------------------------------------------------------

using Mat4 = std::array<double, 16>;  // column-major, as glTF

Mat4 NodeMatrix(const tinygltf::Node& n) {
    if (n.matrix.size() == 16) {
        Mat4 m{};
        std::copy(n.matrix.begin(), n.matrix.end(), m.begin());
        return m;
    }
    // T * R * S.
    const double x = n.rotation.size() == 4 ? n.rotation[0] : 0,
                 y = n.rotation.size() == 4 ? n.rotation[1] : 0,
                 z = n.rotation.size() == 4 ? n.rotation[2] : 0,
                 w = n.rotation.size() == 4 ? n.rotation[3] : 1;
    const double r[9] = {1 - 2 * (y * y + z * z), 2 * (x * y - z * w),     2 * (x * z + y * w),
                         2 * (x * y + z * w),     1 - 2 * (x * x + z * z), 2 * (y * z - x * w),
                         2 * (x * z - y * w),     2 * (y * z + x * w),     1 - 2 * (x * x + y * y)};
    const double s[3] = {n.scale.size() == 3 ? n.scale[0] : 1, n.scale.size() == 3 ? n.scale[1] : 1,
                         n.scale.size() == 3 ? n.scale[2] : 1};
    Mat4 m{};
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row) m[col * 4 + row] = r[row * 3 + col] * s[col];
    for (int k = 0; k < 3; ++k) m[12 + k] = n.translation.size() == 3 ? n.translation[k] : 0;
    m[15] = 1;
    return m;
}

fold::Vec3 Apply(const Mat4& m, const fold::Vec3& p) {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
            m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Mat4 Times(const Mat4& a, const Mat4& b) {
    Mat4 m{};
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row)
            for (int k = 0; k < 4; ++k) m[col * 4 + row] += a[k * 4 + row] * b[col * 4 + k];
    return m;
}

// Every node's matrix in the scene (its parents' times its own), the rotations of `turned`
// nodes set as given instead of their own.
std::vector<Mat4> WorldMatrices(const tinygltf::Model& m,
                                const std::map<int, std::array<double, 4>>& turned = {},
                                const std::map<int, std::array<double, 3>>& moved = {}) {
    std::vector<Mat4> world(m.nodes.size());
    std::function<void(int, const Mat4&)> walk = [&](int i, const Mat4& above) {
        tinygltf::Node node = m.nodes.at(static_cast<std::size_t>(i));
        if (auto it = turned.find(i); it != turned.end())
            node.rotation = {it->second[0], it->second[1], it->second[2], it->second[3]};
        if (auto it = moved.find(i); it != moved.end())
            node.translation = {it->second[0], it->second[1], it->second[2]};
        world[static_cast<std::size_t>(i)] = Times(above, NodeMatrix(node));
        for (int child : node.children) walk(child, world[static_cast<std::size_t>(i)]);
    };
    Mat4 identity{};
    identity[0] = identity[5] = identity[10] = identity[15] = 1;
    for (int root : m.scenes.at(0).nodes) walk(root, identity);
    return world;
}

// The node of a name, -1 none.
int NodeNamed(const tinygltf::Model& m, const std::string& name) {
    for (std::size_t i = 0; i < m.nodes.size(); ++i)
        if (m.nodes[i].name == name) return static_cast<int>(i);
    return -1;
}

template <typename T>
std::vector<T> AccessorData(const tinygltf::Model& m, int index, int components) {
    const tinygltf::Accessor& a = m.accessors.at(static_cast<std::size_t>(index));
    const tinygltf::BufferView& v = m.bufferViews.at(static_cast<std::size_t>(a.bufferView));
    const std::vector<unsigned char>& data = m.buffers.at(static_cast<std::size_t>(v.buffer)).data;
    std::vector<T> out(a.count * static_cast<std::size_t>(components));
    const std::size_t at = v.byteOffset + a.byteOffset;
    EXPECT_LE(at + out.size() * sizeof(T), v.byteOffset + v.byteLength);
    EXPECT_LE(at + out.size() * sizeof(T), data.size());
    if (at + out.size() * sizeof(T) <= data.size())
        std::memcpy(out.data(), data.data() + at, out.size() * sizeof(T));
    return out;
}

tinygltf::Model ReadGlb(const std::string& bytes) {
    tinygltf::Model model;
    tinygltf::TinyGLTF loader;
    std::string err, warn;
    const bool read = loader.LoadBinaryFromMemory(
        &model, &err, &warn, reinterpret_cast<const unsigned char*>(bytes.data()),
        static_cast<unsigned>(bytes.size()));
    EXPECT_TRUE(read) << err;
    EXPECT_EQ(warn, "");
    return model;
}

double LinearOf(std::uint32_t rgb, int shift) {
    const double c = ((rgb >> shift) & 0xFF) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// ---- STL read back -------------------------------------------------------------------------

struct StlTriangle {
    float n[3], v[3][3];
};

std::vector<StlTriangle> ReadStl(const std::string& bytes) {
    std::vector<StlTriangle> out;
    if (bytes.size() < 84) return out;
    std::uint32_t count = 0;
    std::memcpy(&count, bytes.data() + 80, 4);
    EXPECT_EQ(bytes.size(), 84 + 50 * std::size_t{count});
    for (std::size_t i = 0; i < count && 84 + 50 * (i + 1) <= bytes.size(); ++i) {
        StlTriangle t;
        std::memcpy(&t, bytes.data() + 84 + 50 * i, 48);
        out.push_back(t);
    }
    return out;
}

std::string WriteArtifact(const std::string& name, const std::string& bytes) {
    const std::string path = exporttest::ArtifactFolder() + "/" + name;
    exporttest::WriteFile(path, bytes);
    return path;
}

}  // namespace

// The folded cube's glTF: a root node that scales millimetres to metres and stands the box up
// (+y), a node a panel, hung from the node of the panel it hangs from and turned about its
// hinge, whose mesh is its solid, so that every position lands where the pose puts it, at its
// true size; the board's three materials.
TEST(ModelGlb, ReadsBackAtThePosesInMetresStanding) {
    const fold::Net net = CubeNet();
    const std::vector<fold::Pose> poses = Folded(net, 1.0);
    ModelNames names;
    names.box = "cube";
    const tinygltf::Model m = ReadGlb(WriteGlb(net, Motion(net, 1.0), names));

    ASSERT_EQ(m.scenes.size(), 1u);
    EXPECT_EQ(m.defaultScene, 0);
    ASSERT_EQ(m.scenes[0].nodes, std::vector<int>{0});
    const tinygltf::Node& root = m.nodes.at(0);
    EXPECT_EQ(root.name, "cube");
    // The base hangs from the root, every other panel from the panel its hinge joins it to.
    ASSERT_EQ(root.children.size(), 1u);
    EXPECT_EQ(m.nodes.at(static_cast<std::size_t>(root.children[0])).name, "panel 1");
    ASSERT_EQ(m.nodes.size(), net.panels.size() + 1);
    const std::vector<Mat4> worldOf = WorldMatrices(m);

    ASSERT_EQ(m.materials.size(), 3u);
    const std::pair<const char*, std::uint32_t> materials[] = {{"inside", fold::kInsideColour},
                                                               {"outside", fold::kOutsideColour},
                                                               {"cut edge", fold::kEdgeColour}};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(m.materials[k].name, materials[k].first);
        const std::vector<double>& c = m.materials[k].pbrMetallicRoughness.baseColorFactor;
        ASSERT_EQ(c.size(), 4u);
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_NEAR(c[static_cast<std::size_t>(ch)], LinearOf(materials[k].second, 16 - 8 * ch),
                        1e-9);
        EXPECT_EQ(c[3], 1.0);
    }

    Box world;
    for (std::size_t i = 0; i < net.panels.size(); ++i) {
        SCOPED_TRACE("panel " + std::to_string(i + 1));
        const int index = NodeNamed(m, "panel " + std::to_string(i + 1));
        ASSERT_GE(index, 0);
        const tinygltf::Node& node = m.nodes.at(static_cast<std::size_t>(index));
        EXPECT_TRUE(node.matrix.empty()) << "a node the animation turns takes no matrix";
        const Mat4& nodeMatrix = worldOf[static_cast<std::size_t>(index)];
        const fold::PanelSolid solid = fold::BuildPanelSolid(net.panels[i], net.thickness);
        const tinygltf::Mesh& mesh = m.meshes.at(static_cast<std::size_t>(node.mesh));
        ASSERT_EQ(mesh.primitives.size(), 3u);
        std::vector<int> used;
        for (const tinygltf::Primitive& p : mesh.primitives) {
            used.push_back(p.material);
            EXPECT_EQ(p.mode, TINYGLTF_MODE_TRIANGLES);
            const std::vector<float> xyz = AccessorData<float>(m, p.attributes.at("POSITION"), 3);
            ASSERT_EQ(xyz.size(), solid.positions.size() * 3);
            const std::vector<float> normals = AccessorData<float>(m, p.attributes.at("NORMAL"), 3);
            ASSERT_EQ(normals.size(), xyz.size());
            for (std::size_t v = 0; v < solid.positions.size(); ++v) {
                const fold::Vec3 local{xyz[3 * v], xyz[3 * v + 1], xyz[3 * v + 2]};
                const fold::Vec3 got = Apply(nodeMatrix, local);
                // The pose's place in millimetres, +z up, seen in metres with +y up.
                const fold::Vec3 want = poses[i].Apply(solid.positions[v]);
                EXPECT_NEAR(got.x, want.x / 1000, 1e-7);
                EXPECT_NEAR(got.y, want.z / 1000, 1e-7);
                EXPECT_NEAR(got.z, -want.y / 1000, 1e-7);
                world.Widen(got.x, got.y, got.z);
                const double length =
                    std::hypot(normals[3 * v], normals[3 * v + 1], normals[3 * v + 2]);
                EXPECT_NEAR(length, 1.0, 1e-6);
            }
            const tinygltf::Accessor& a =
                m.accessors.at(static_cast<std::size_t>(p.attributes.at("POSITION")));
            EXPECT_EQ(a.minValues.size(), 3u);
            EXPECT_EQ(a.maxValues.size(), 3u);
        }
        std::sort(used.begin(), used.end());
        EXPECT_EQ(used, (std::vector<int>{0, 1, 2}));
    }
    // The cube as it stands: its side and two board thicknesses, in metres.
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(world.hi[k] - world.lo[k], (kSide + 2 * kBoard) / 1000, 1e-6) << k;
    }
    EXPECT_NEAR(world.lo[1], -kBoard / 1000, 1e-6);  // the base's outside face, lowest
}

namespace {

std::array<double, 4> Slerp(std::array<double, 4> a, std::array<double, 4> b, double s) {
    double dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
    if (dot < 0) {
        for (double& c : b) c = -c;
        dot = -dot;
    }
    const double theta = std::acos(std::min(dot, 1.0));
    std::array<double, 4> out{};
    for (int k = 0; k < 4; ++k)
        out[k] = theta < 1e-9 ? a[k] + (b[k] - a[k]) * s
                              : (std::sin((1 - s) * theta) * a[k] + std::sin(s * theta) * b[k]) /
                                    std::sin(theta);
    return out;
}

// Where the panels' corners stand in the model (metres, +y up) against the poses (mm, +z up).
void ExpectPanelsAt(const fold::Net& net, const tinygltf::Model& m, const std::vector<Mat4>& world,
                    const std::vector<fold::Pose>& poses, double within) {
    for (std::size_t i = 0; i < net.panels.size(); ++i) {
        const int node = NodeNamed(m, "panel " + std::to_string(i + 1));
        ASSERT_GE(node, 0);
        const std::vector<float> xyz = AccessorData<float>(
            m,
            m.meshes.at(static_cast<std::size_t>(m.nodes[static_cast<std::size_t>(node)].mesh))
                .primitives.at(0)
                .attributes.at("POSITION"),
            3);
        const fold::PanelSolid solid = fold::BuildPanelSolid(net.panels[i], net.thickness);
        ASSERT_EQ(xyz.size(), solid.positions.size() * 3);
        for (std::size_t v = 0; v < solid.positions.size(); v += 7) {
            const fold::Vec3 got = Apply(world[static_cast<std::size_t>(node)],
                                         {xyz[3 * v], xyz[3 * v + 1], xyz[3 * v + 2]});
            const fold::Vec3 want = poses[i].Apply(solid.positions[v]);
            EXPECT_NEAR(got.x, want.x / 1000, within) << i;
            EXPECT_NEAR(got.y, want.z / 1000, within) << i;
            EXPECT_NEAR(got.z, -want.y / 1000, within) << i;
        }
    }
}

}  // namespace

// A wall standing off its crease (a box hanging from its lid by what the lid's flaps lack) stands
// off it in the model as the fold poses it, at rest and at every key of the animation, which
// moves it off by a translation of its own.
TEST(ModelGlb, AWallStandingOffItsCreaseStandsOffItAtEveryKey) {
    fold::Net net = CubeNet();
    net.hinges[1].slide = kBoard / 2;
    net.hinges[4].rise = kBoard;
    const std::vector<fold::Pose> folded = Folded(net, 1.0);
    // The wall's top edge half a board farther from the base than its crease puts it.
    EXPECT_NEAR(folded[2].Apply({2 * kSide, 0, 0}).z, kSide + kBoard / 2, 1e-9);
    for (const double fraction : {0.3, 1.0}) {
        SCOPED_TRACE(fraction);
        const tinygltf::Model m = ReadGlb(WriteGlb(net, Motion(net, fraction), {}));
        ExpectPanelsAt(net, m, WorldMatrices(m), Folded(net, fraction), 1e-7);
        ASSERT_EQ(m.animations.size(), 1u);
        const tinygltf::Animation& a = m.animations[0];
        EXPECT_TRUE(std::any_of(a.channels.begin(), a.channels.end(), [&](const auto& c) {
            return c.target_path == "translation" && c.target_node == NodeNamed(m, "panel 3");
        }));
        const std::vector<float> times = AccessorData<float>(m, a.samplers.at(0).input, 1);
        for (std::size_t j = 0; j < times.size(); ++j) {
            std::map<int, std::array<double, 4>> turned;
            std::map<int, std::array<double, 3>> moved;
            for (const tinygltf::AnimationChannel& c : a.channels) {
                const bool turns = c.target_path == "rotation";
                const std::vector<float> keys = AccessorData<float>(
                    m, a.samplers.at(static_cast<std::size_t>(c.sampler)).output, turns ? 4 : 3);
                const float* k = keys.data() + j * (turns ? 4 : 3);
                if (turns)
                    turned[c.target_node] = {k[0], k[1], k[2], k[3]};
                else
                    moved[c.target_node] = {k[0], k[1], k[2]};
            }
            ExpectPanelsAt(net, m, WorldMatrices(m, turned, moved),
                           Folded(net, times[j] / kFoldSeconds), 1e-6);
        }
    }
}

// The cube's order with its back side leaning for a while (turned about its far line and moved
// in its plane, carrying the lid): out in a step of its own after the first, back in one at the
// end.
namespace {
ModelMotion LeaningMotion(const fold::Net& net) {
    ModelMotion motion = Motion(net, 1.0);
    fold::Lean lean;
    lean.panel = 4;
    lean.p = {0, 2 * kSide};
    lean.q = {kSide, 2 * kSide};
    lean.degrees = 3;
    lean.slide = {kBoard / 2, 0};
    lean.with = {5};
    motion.order.leans = {lean};
    fold::FoldStep out, back;
    out.leans = {{0, 1}};
    back.leans = {{0, 0}};
    out.share = back.share = 0.1;
    auto& steps = motion.order.steps;
    steps.insert(steps.begin() + 1, out);
    steps.push_back(back);
    double total = 0;
    for (const fold::FoldStep& s : steps) total += s.share;
    for (fold::FoldStep& s : steps) s.share /= total;
    return motion;
}
}  // namespace

// A wall the order leans for a while (giving to a tuck: turned about its far line and moved in
// its plane, carrying the lid with it) leans in the model as the fold poses it: at rest and at
// every key its board stands leaned, what hangs from it where its own hinges and leans put it,
// the lean carried by a rotation and a translation channel of the board's own node under the
// one that holds the rest. At the end nothing leans.
TEST(ModelGlb, AWallLeaningForAWhileLeansAtEveryKey) {
    const fold::Net net = CubeNet();
    ModelMotion motion = LeaningMotion(net);
    ASSERT_GT(motion.order.steps.size(), 3u);
    // Half way through the lean, and leaning in full after it.
    const double leaning = fold::StepStart(motion.order, 2) + 0.01;
    for (const double fraction : {fold::StepStart(motion.order, 1) + 0.02, leaning, 1.0}) {
        SCOPED_TRACE(fraction);
        motion.fraction = fraction;
        const tinygltf::Model m = ReadGlb(WriteGlb(net, motion, {}));
        const std::vector<fold::Pose> posed =
            fold::PosesAlong(net, motion.tree, motion.order, motion.angles, fraction);
        ExpectPanelsAt(net, m, WorldMatrices(m), posed, 1e-7);
        EXPECT_GE(NodeNamed(m, "panel 5 upright"), 0);
        ASSERT_EQ(m.animations.size(), 1u);
        const tinygltf::Animation& a = m.animations[0];
        const std::vector<float> times = AccessorData<float>(m, a.samplers.at(0).input, 1);
        for (std::size_t j = 0; j < times.size(); ++j) {
            std::map<int, std::array<double, 4>> turned;
            std::map<int, std::array<double, 3>> moved;
            for (const tinygltf::AnimationChannel& c : a.channels) {
                const bool turns = c.target_path == "rotation";
                const std::vector<float> keys = AccessorData<float>(
                    m, a.samplers.at(static_cast<std::size_t>(c.sampler)).output, turns ? 4 : 3);
                const float* k = keys.data() + j * (turns ? 4 : 3);
                if (turns)
                    turned[c.target_node] = {k[0], k[1], k[2], k[3]};
                else
                    moved[c.target_node] = {k[0], k[1], k[2]};
            }
            ExpectPanelsAt(net, m, WorldMatrices(m, turned, moved),
                           fold::PosesAlong(net, motion.tree, motion.order, motion.angles,
                                            times[j] / kFoldSeconds),
                           1e-6);
        }
    }
    // Leaning, the wall and its lid stand off where their hinges put them; at the end, not.
    const std::vector<fold::Pose> upright =
        fold::PosesAlong(net, motion.tree, fold::Upright(motion.order), motion.angles, leaning);
    const std::vector<fold::Pose> leaned =
        fold::PosesAlong(net, motion.tree, motion.order, motion.angles, leaning);
    for (int p : {4, 5}) {
        const fold::Vec3 a =
            upright[static_cast<std::size_t>(p)].Apply({kSide / 2, 1.5 * kSide, 0});
        const fold::Vec3 b = leaned[static_cast<std::size_t>(p)].Apply({kSide / 2, 1.5 * kSide, 0});
        EXPECT_GT(std::hypot(a.x - b.x, a.y - b.y, a.z - b.z), 1) << p;
    }
    const std::vector<fold::Pose> end =
        fold::PosesAlong(net, motion.tree, motion.order, motion.angles, 1);
    const std::vector<fold::Pose> folded = fold::FoldPoses(net, fold::AnglesOf(net), 1, net.base);
    for (std::size_t p = 0; p < end.size(); ++p)
        for (int k = 0; k < 9; ++k) EXPECT_NEAR(end[p].r[k], folded[p].r[k], 1e-12) << p;
}

// The order plays as the glTF's animation "fold": a rotation channel a panel the base turns,
// linear, its keys from 0 to two seconds, one at every step's start and end; at each key, and
// slerped half way between two, the panels stand as the order folds them at that time's
// fraction, the last as the 100 % fold. The nodes' own rotations are the export's fraction.
TEST(ModelGlb, CarriesTheOrderAsAnAnimation) {
    fold::Net net = CubeNet();
    // The lid rises a board as it closes (it rests on the boards under it): its node turns
    // under another that turns it, and moves out of its face by the share of its turn.
    net.hinges[4].rise = kBoard;
    const ModelMotion motion = Motion(net, 0.3);
    ASSERT_GT(motion.order.steps.size(), 1u);
    const tinygltf::Model m = ReadGlb(WriteGlb(net, motion, {}));
    ExpectPanelsAt(net, m, WorldMatrices(m), Folded(net, 0.3), 1e-7);

    ASSERT_EQ(m.animations.size(), 1u);
    const tinygltf::Animation& a = m.animations[0];
    EXPECT_EQ(a.name, "fold");
    ASSERT_EQ(a.channels.size(), net.panels.size());
    EXPECT_GE(NodeNamed(m, "panel 6 hinge"), 0);
    const int input = a.samplers.at(0).input;
    const std::vector<float> times = AccessorData<float>(m, input, 1);
    ASSERT_GE(times.size(), motion.order.steps.size() + 1);
    EXPECT_EQ(times.front(), 0.0f);
    EXPECT_FLOAT_EQ(times.back(), static_cast<float>(kFoldSeconds));
    EXPECT_EQ(m.accessors.at(static_cast<std::size_t>(input)).minValues, std::vector<double>{0});
    for (std::size_t j = 1; j < times.size(); ++j) EXPECT_LT(times[j - 1], times[j]);
    for (std::size_t k = 0; k <= motion.order.steps.size(); ++k) {
        const double at = fold::StepStart(motion.order, k) * kFoldSeconds;
        EXPECT_TRUE(std::any_of(times.begin(), times.end(),
                                [&](float t) { return std::abs(t - at) < 1e-6; }))
            << "no key where step " << k << " starts";
    }
    std::vector<int> targets;
    std::vector<std::vector<float>> keys;
    int rotations = 0;
    for (const tinygltf::AnimationChannel& c : a.channels) {
        const bool turns = c.target_path == "rotation";
        EXPECT_TRUE(turns ||
                    (c.target_path == "translation" && c.target_node == NodeNamed(m, "panel 6")))
            << c.target_path;
        rotations += turns;
        const tinygltf::AnimationSampler& sampler =
            a.samplers.at(static_cast<std::size_t>(c.sampler));
        EXPECT_EQ(sampler.interpolation, "LINEAR");
        EXPECT_EQ(sampler.input, input);
        if (turns) targets.push_back(c.target_node);
        keys.push_back(AccessorData<float>(m, sampler.output, turns ? 4 : 3));
        ASSERT_EQ(keys.back().size(), times.size() * (turns ? 4 : 3));
    }
    EXPECT_EQ(rotations, static_cast<int>(net.panels.size()) - 1);
    std::sort(targets.begin(), targets.end());
    EXPECT_EQ(std::adjacent_find(targets.begin(), targets.end()), targets.end());
    auto key = [&](std::size_t c, std::size_t j) {
        const float* q = &keys[c][4 * j];
        return std::array<double, 4>{q[0], q[1], q[2], q[3]};
    };
    auto shift = [&](std::size_t c, std::size_t j) {
        const float* q = &keys[c][3 * j];
        return std::array<double, 3>{q[0], q[1], q[2]};
    };
    for (std::size_t j = 0; j < times.size(); ++j) {
        SCOPED_TRACE("key at " + std::to_string(times[j]) + " s");
        std::map<int, std::array<double, 4>> turned, half;
        std::map<int, std::array<double, 3>> moved, halfMoved;
        for (std::size_t c = 0; c < a.channels.size(); ++c) {
            const int node = a.channels[c].target_node;
            if (a.channels[c].target_path == "translation") {
                moved[node] = shift(c, j);
                if (j + 1 < times.size())
                    for (int k = 0; k < 3; ++k)
                        halfMoved[node][static_cast<std::size_t>(k)] =
                            (shift(c, j)[static_cast<std::size_t>(k)] +
                             shift(c, j + 1)[static_cast<std::size_t>(k)]) /
                            2;
                continue;
            }
            turned[node] = key(c, j);
            if (j + 1 < times.size()) half[node] = Slerp(key(c, j), key(c, j + 1), 0.5);
        }
        ExpectPanelsAt(net, m, WorldMatrices(m, turned, moved),
                       fold::PosesAlong(net, motion.tree, motion.order, motion.angles,
                                        times[j] / kFoldSeconds),
                       2e-6);
        if (j + 1 < times.size())
            ExpectPanelsAt(net, m, WorldMatrices(m, half, halfMoved),
                           fold::PosesAlong(net, motion.tree, motion.order, motion.angles,
                                            (times[j] + times[j + 1]) / 2 / kFoldSeconds),
                           2e-6);
    }
    // The end of the animation is the whole fold.
    std::map<int, std::array<double, 4>> last;
    std::map<int, std::array<double, 3>> lastMoved;
    for (std::size_t c = 0; c < a.channels.size(); ++c) {
        if (a.channels[c].target_path == "translation")
            lastMoved[a.channels[c].target_node] = shift(c, times.size() - 1);
        else
            last[a.channels[c].target_node] = key(c, times.size() - 1);
    }
    ExpectPanelsAt(net, m, WorldMatrices(m, last, lastMoved),
                   fold::FoldPoses(net, fold::AnglesOf(net), 1, net.base), 2e-6);
}

// Two cubes side by side, the second raised clear (by its lid: the piece it is of rises) while
// the first folds, folded up there and set down: at every key of the animation each panel stands
// where the order poses it, the second cube's root node carrying it up and down, and the
// validator finds no error.
TEST(ModelGlb, APieceRaisedClearRisesAndComesDownAtItsKeys) {
    fold::Net net = CubeNet();
    const int six = static_cast<int>(net.panels.size());
    const std::size_t hinges = net.hinges.size();
    for (int i = 0; i < six; ++i) {
        fold::Panel p = net.panels[static_cast<std::size_t>(i)];
        for (fold::Vec2& v : p.outline) v.x += 400;
        p.centroid.x += 400;
        net.panels.push_back(p);
    }
    for (std::size_t h = 0; h < hinges; ++h) {
        fold::Hinge g = net.hinges[h];
        g.a += six, g.b += six, g.p.x += 400, g.q.x += 400;
        net.hinges.push_back(g);
    }
    net.otherBases = {six};
    ModelMotion motion = Motion(net, 0.6);
    fold::FoldOrder order;
    order.steps.push_back({{}, 0.25, -1, {{six + 5, 450}}});
    for (std::size_t piece = 0; piece < 2; ++piece) {
        fold::FoldStep folding{{}, 0.25};
        for (std::size_t h = 0; h < hinges; ++h)
            folding.turns.push_back({static_cast<int>(piece * hinges + h), 1});
        order.steps.push_back(folding);
    }
    order.steps.push_back({{}, 0.25, -1, {{six + 5, 0}}});
    motion.order = order;
    const std::vector<fold::Pose> rest = PosesOf(net, motion);
    EXPECT_GT(rest[static_cast<std::size_t>(six)].t.z, 0);  // up there, folding
    const std::string bytes = WriteGlb(net, motion, {});
    const tinygltf::Model m = ReadGlb(bytes);
    ExpectPanelsAt(net, m, WorldMatrices(m), rest, 1e-7);
    ASSERT_EQ(m.animations.size(), 1u);
    const tinygltf::Animation& a = m.animations[0];
    const std::vector<float> times = AccessorData<float>(m, a.samplers.at(0).input, 1);
    int moving = 0;
    for (const tinygltf::AnimationChannel& c : a.channels)
        moving += c.target_path == "translation" && c.target_node == NodeNamed(m, "panel 7");
    EXPECT_EQ(moving, 1);
    for (std::size_t j = 0; j < times.size(); ++j) {
        SCOPED_TRACE("key at " + std::to_string(times[j]) + " s");
        std::map<int, std::array<double, 4>> turned;
        std::map<int, std::array<double, 3>> moved;
        for (const tinygltf::AnimationChannel& c : a.channels) {
            const bool turns = c.target_path == "rotation";
            const int width = turns ? 4 : 3;
            const std::vector<float> keys = AccessorData<float>(
                m, a.samplers.at(static_cast<std::size_t>(c.sampler)).output, width);
            ASSERT_EQ(keys.size(), times.size() * static_cast<std::size_t>(width));
            const float* k = &keys[static_cast<std::size_t>(width) * j];
            if (turns)
                turned[c.target_node] = {k[0], k[1], k[2], k[3]};
            else
                moved[c.target_node] = {k[0], k[1], k[2]};
        }
        ExpectPanelsAt(
            net, m, WorldMatrices(m, turned, moved),
            fold::PosesAlong(net, motion.tree, order, motion.angles, times[j] / kFoldSeconds),
            2e-6);
    }
    if (!exporttest::HaveTool("node")) return;
    const std::string validator = std::string(VELTRANO_SOURCE_DIR) + "/.deps/gltf-validator";
    const std::string script = std::string(VELTRANO_SOURCE_DIR) + "/tests/export/gltf_validate.js";
    if (!std::filesystem::exists(validator + "/node_modules/gltf-validator")) return;
    const std::string path = WriteArtifact("cubes-raised.glb", bytes);
    const exporttest::RunResult r =
        Shell("node '" + script + "' '" + validator + "' '" + path + "'");
    EXPECT_EQ(r.status, 0) << path << "\n" << r.output;
}

// The Khronos validator finds no error in the folded, the half-folded and the flat cube.
// The Khronos validator finds no error in the folded, the half-folded and the flat cube, nor in
// one whose side leans for a while.
TEST(ModelGlb, PassesTheKhronosValidator) {
    if (!exporttest::HaveTool("node")) GTEST_SKIP() << "node is not installed: no glTF validator";
    const std::string validator = std::string(VELTRANO_SOURCE_DIR) + "/.deps/gltf-validator";
    const std::string script = std::string(VELTRANO_SOURCE_DIR) + "/tests/export/gltf_validate.js";
    ASSERT_TRUE(std::filesystem::exists(validator + "/node_modules/gltf-validator"))
        << "the glTF validator is not in " << validator << ": run scripts/install-deps.sh";
    const fold::Net net = CubeNet();
    for (double fraction : {1.0, 0.5, 0.0}) {
        const std::string path =
            WriteArtifact("cube" + std::to_string(static_cast<int>(fraction * 100)) + ".glb",
                          WriteGlb(net, Motion(net, fraction), {}));
        const exporttest::RunResult r =
            Shell("node '" + script + "' '" + validator + "' '" + path + "'");
        EXPECT_EQ(r.status, 0) << path << "\n" << r.output;
    }
    // With a side leaning for a while, caught leaning.
    ModelMotion leaning = LeaningMotion(net);
    leaning.fraction = fold::StepStart(leaning.order, 2) + 0.01;
    const std::string path = WriteArtifact("cube-leaning.glb", WriteGlb(net, leaning, {}));
    const exporttest::RunResult r =
        Shell("node '" + script + "' '" + validator + "' '" + path + "'");
    EXPECT_EQ(r.status, 0) << path << "\n" << r.output;
}

// The STL: every posed triangle in millimetres, +z up, the count its header gives; each panel's
// solid closed and facing out (its signed volume the board's), each facet's normal its winding's.
TEST(ModelStl, HoldsThePosedSolidsClosedAndFacingOut) {
    const fold::Net net = CubeNet();
    const std::vector<fold::Pose> poses = Folded(net, 1.0);
    const std::string bytes = WriteStl(net, poses);
    ASSERT_GE(bytes.size(), 84u);
    EXPECT_NE(bytes.compare(0, 5, "solid"), 0) << "a binary STL read as a text one";
    const std::vector<StlTriangle> triangles = ReadStl(bytes);
    std::size_t want = 0;
    for (const fold::Panel& p : net.panels) {
        const fold::PanelSolid s = fold::BuildPanelSolid(p, net.thickness);
        want += (s.inside.size() + s.outside.size() + s.edge.size()) / 3;
    }
    ASSERT_EQ(triangles.size(), want);
    Box box;
    double volume = 0;
    for (const StlTriangle& t : triangles) {
        const fold::Vec3 a{t.v[0][0], t.v[0][1], t.v[0][2]}, b{t.v[1][0], t.v[1][1], t.v[1][2]},
            c{t.v[2][0], t.v[2][1], t.v[2][2]};
        for (const fold::Vec3& p : {a, b, c}) box.Widen(p.x, p.y, p.z);
        const fold::Vec3 u{b.x - a.x, b.y - a.y, b.z - a.z}, w{c.x - a.x, c.y - a.y, c.z - a.z};
        const fold::Vec3 n{u.y * w.z - u.z * w.y, u.z * w.x - u.x * w.z, u.x * w.y - u.y * w.x};
        volume += (a.x * (b.y * c.z - b.z * c.y) + a.y * (b.z * c.x - b.x * c.z) +
                   a.z * (b.x * c.y - b.y * c.x)) /
                  6;
        const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        if (length < 1e-9) continue;
        EXPECT_NEAR(t.n[0] * n.x / length + t.n[1] * n.y / length + t.n[2] * n.z / length, 1.0,
                    1e-5);
    }
    EXPECT_NEAR(volume, 6 * kSide * kSide * kBoard, 1.0);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(box.hi[k] - box.lo[k], kSide + 2 * kBoard, 1e-3) << k;
    }
    EXPECT_NEAR(box.lo[2], -kBoard, 1e-4);
    EXPECT_NEAR(box.hi[2], kSide + kBoard, 1e-4);
    // Flat, the net lies in its drawing's place.
    Box flat;
    for (const StlTriangle& t : ReadStl(WriteStl(net, Folded(net, 0.0))))
        for (const auto& v : t.v) flat.Widen(v[0], v[1], v[2]);
    EXPECT_NEAR(flat.lo[0], -kSide, 1e-4);
    EXPECT_NEAR(flat.hi[0], 2 * kSide, 1e-4);
    EXPECT_NEAR(flat.lo[1], -kSide, 1e-4);
    EXPECT_NEAR(flat.hi[1], 3 * kSide, 1e-4);
}

// assimp, the importer of many 3-D programs, reads both files: every panel's mesh.
TEST(ModelFiles, AssimpImportsBoth) {
    if (!exporttest::HaveTool("assimp")) GTEST_SKIP() << "assimp-utils is not installed";
    const fold::Net net = CubeNet();
    const std::vector<fold::Pose> poses = Folded(net, 1.0);
    for (const auto& [name, bytes] :
         {std::pair{std::string("cube.glb"), WriteGlb(net, Motion(net, 1.0), {})},
          std::pair{std::string("cube.stl"), WriteStl(net, poses)}}) {
        const std::string path = WriteArtifact(name, bytes);
        const exporttest::RunResult r = Shell("assimp info '" + path + "'");
        EXPECT_EQ(r.status, 0) << name << "\n" << r.output;
        EXPECT_NE(r.output.find("Meshes:"), std::string::npos) << name << "\n" << r.output;
        EXPECT_EQ(r.output.find("rror"), std::string::npos) << name << "\n" << r.output;
    }
}

namespace {

void ExpectSamePoses(const std::vector<fold::Pose>& got, const std::vector<fold::Pose>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        for (int k = 0; k < 9; ++k) EXPECT_EQ(got[i].r[k], want[i].r[k]) << i;
        EXPECT_EQ(got[i].t.x, want[i].t.x) << i;
        EXPECT_EQ(got[i].t.y, want[i].t.y) << i;
        EXPECT_EQ(got[i].t.z, want[i].t.z) << i;
    }
}

}  // namespace

// The fold a model is written at: the 3-D window's once it was opened (its base and angles on
// its own layer only), else folded whole at the net's defaults; a base or angles that do not fit
// the net give way to the net's own.
TEST(ModelFold, TheSlidersFoldElseTheNetsDefaults) {
    TestDoc t;
    ModelFold at = FoldAtTheSlider(t.d, 0);
    EXPECT_EQ(at.fraction, 1.0);
    EXPECT_EQ(at.base, -1);
    EXPECT_TRUE(at.angles.empty());

    fold::FoldSettings& kept = fold::KeepSettings(t.d);
    kept = {.layer = 0,
            .fraction = 0.25,
            .base = 2,
            .angles = {10, 20, 30, 40, 50},
            .dieStamp = fold::DieStamp(t.d, 0),
            .creaseAngles = {}};
    at = FoldAtTheSlider(t.d, 0);
    EXPECT_EQ(at.fraction, 0.25);
    EXPECT_EQ(at.base, 2);
    EXPECT_EQ(at.angles, (std::vector<double>{10, 20, 30, 40, 50}));
    at = FoldAtTheSlider(t.d, 1);
    EXPECT_EQ(at.fraction, 0.25);
    EXPECT_EQ(at.base, -1);
    EXPECT_TRUE(at.angles.empty());
    // Set on the layer as it was drawn before: the die changed since, the angles are not its.
    kept.dieStamp ^= 1;
    at = FoldAtTheSlider(t.d, 0);
    EXPECT_EQ(at.fraction, 0.25);
    EXPECT_EQ(at.base, -1);
    EXPECT_TRUE(at.angles.empty());
    kept.fraction = 7;
    EXPECT_EQ(FoldAtTheSlider(t.d, 0).fraction, 1.0);
    kept.fraction = std::nan("");
    EXPECT_EQ(FoldAtTheSlider(t.d, 0).fraction, 1.0);
    fold::Forget(t.d);

    const fold::Net net = CubeNet();
    const std::vector<double> defaults(5, 90.0), set = {45, -30, 180, 10, 90};
    // Part way along the order from that base, at its angles; folded whole, every hinge at them.
    ExpectSamePoses(
        PosesAt(net, {.fraction = 0.5, .base = 2, .angles = set, .creaseAngles = {}, .layer = 0}),
        fold::PosesAlong(net, fold::TreeOf(net, 2), fold::FoldOrderOf(net, set, 2), set, 0.5));
    ExpectSamePoses(
        PosesAt(net, {.fraction = 1.0, .base = 2, .angles = set, .creaseAngles = {}, .layer = 0}),
        fold::FoldPoses(net, set, 1.0, 2));
    // Two angles for five hinges, a panel the net has not: the net's own.
    ExpectSamePoses(
        PosesAt(net,
                {.fraction = 1.0, .base = 17, .angles = {1, 2}, .creaseAngles = {}, .layer = 0}),
        fold::FoldPoses(net, defaults, 1.0, 0));
    ExpectSamePoses(PosesAt(net, {}), fold::FoldPoses(net, defaults, 1.0, 0));
}

// A net that does not fold gives no model and says why, in the user's language: the die
// check's fault with its place where it has one.
TEST(ModelFold, ANetThatDoesNotFoldSaysWhy) {
    const auto net = [](fold::NetProblem problem, doc::DieFaultKind kind = doc::DieFaultKind::None,
                        bool panels = false) {
        fold::Net n;
        n.problem = problem;
        n.fault.kind = kind;
        n.fault.x = 12.5;
        n.fault.y = -3;
        if (panels) n.panels.push_back(Square(0, 0));
        return n;
    };
    struct Case {
        fold::Net net;
        const char *english, *polish;
    };
    const Case cases[] = {
        {net(fold::NetProblem::None, doc::DieFaultKind::None, true), "", ""},
        {net(fold::NetProblem::NoDie), "The layer holds no knives", "Warstwa nie zawiera noży"},
        {net(fold::NetProblem::NoPanels), "enclose no panel", "nie zamykają żadnego panelu"},
        {net(fold::NetProblem::None), "enclose no panel", "nie zamykają żadnego panelu"},
        {net(fold::NetProblem::DieFault, doc::DieFaultKind::Crossing),
         "The die check refuses the layer (two knives cross at (12.50, -3.00))",
         "Kontrola wykrojnika odrzuca warstwę (dwa noże przecinają się w punkcie (12,50; -3,00))"},
        {net(fold::NetProblem::DieFault, doc::DieFaultKind::Open),
         "(the knife outline does not close round the blank), so",
         "(kontur noży nie zamyka się wokół wykroju), więc"},
    };
    for (const Case& c : cases) {
        for (int language : {0, 1}) {
            const std::string text = NetProblemText(c.net, ModelTextsFor(language));
            const std::string want = language == 0 ? c.english : c.polish;
            if (want.empty())
                EXPECT_EQ(text, "");
            else
                EXPECT_NE(text.find(want), std::string::npos) << text;
        }
    }
}
