#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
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

bool IsIdentity(const fold::Pose& p) {
    static const fold::Pose identity;
    return std::equal(std::begin(p.r), std::end(p.r), std::begin(identity.r)) && p.t.x == 0 &&
           p.t.y == 0 && p.t.z == 0;
}

// The pose as glTF's column-major matrix.
std::vector<double> Matrix(const fold::Pose& p) {
    return {p.r[0], p.r[3], p.r[6], 0, p.r[1], p.r[4], p.r[7], 0,
            p.r[2], p.r[5], p.r[8], 0, p.t.x,  p.t.y,  p.t.z,  1};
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

// One panel's mesh: its positions and normals, and a primitive a material that has triangles.
int AddMesh(tinygltf::Model& m, Views& v, const fold::PanelSolid& solid, const std::string& name) {
    if (solid.positions.empty() ||
        (solid.inside.size() < 3 && solid.outside.size() < 3 && solid.edge.size() < 3))
        return -1;
    const std::size_t count = solid.positions.size();
    const std::size_t positionsAt = v.positions.size(), normalsAt = v.normals.size();
    std::vector<double> lo(3, std::numeric_limits<double>::max()),
        hi(3, std::numeric_limits<double>::lowest());
    for (std::size_t i = 0; i < count; ++i) {
        const fold::Vec3& p = solid.positions[i];
        const float xyz[3] = {static_cast<float>(p.x), static_cast<float>(p.y),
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

}  // namespace

std::string WriteGlb(const fold::Net& net, std::span<const fold::Pose> poses,
                     const ModelNames& names) {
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

    Views v;
    for (std::size_t i = 0; i < net.panels.size(); ++i) {
        const std::string name = platform::text::Format(names.panel, static_cast<int>(i + 1));
        const int mesh = AddMesh(m, v, fold::BuildPanelSolid(net.panels[i], net.thickness), name);
        if (mesh < 0) continue;
        tinygltf::Node node;
        node.name = name;
        node.mesh = mesh;
        if (i < poses.size() && !IsIdentity(poses[i])) node.matrix = Matrix(poses[i]);
        m.nodes.push_back(std::move(node));
        m.nodes.front().children.push_back(static_cast<int>(m.nodes.size()) - 1);
    }

    if (!v.positions.empty()) {
        tinygltf::Buffer buffer;
        const std::size_t normalsAt = v.positions.size();
        const std::size_t indicesAt = normalsAt + v.normals.size();
        buffer.data = std::move(v.positions);
        Append(buffer.data, v.normals.data(), v.normals.size());
        Append(buffer.data, v.indices.data(), v.indices.size());
        const std::size_t spans[3][2] = {{0, normalsAt},
                                         {normalsAt, indicesAt - normalsAt},
                                         {indicesAt, buffer.data.size() - indicesAt}};
        for (int k = 0; k < 3; ++k) {
            tinygltf::BufferView view;
            view.buffer = 0;
            view.byteOffset = spans[k][0];
            view.byteLength = spans[k][1];
            // Every panel's positions (and normals) share one view: its stride says so.
            if (k < 2) view.byteStride = 3 * sizeof(float);
            view.target =
                k == 2 ? TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER : TINYGLTF_TARGET_ARRAY_BUFFER;
            m.bufferViews.push_back(view);
        }
        m.buffers.push_back(std::move(buffer));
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
