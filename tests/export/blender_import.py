# Imports a 3-D model file into an empty Blender scene and prints what Blender read, one JSON
# line a reader after "veltrano-blender: ":
#   blender --background --factory-startup --python-exit-code 2 \
#       --python blender_import.py -- FILE
# A .glb goes through the glTF importer; an .stl through every STL importer this Blender has
# (the built-in wm.stl_import and the older add-on's import_mesh.stl, whichever are there), each
# into a scene emptied afresh. Each record holds Blender's version, the importer and its result,
# the scene's unit, every object (its type, parent, material slots, faces, the signed volume of
# its triangles in world space, and the loops whose normal points against their face's), every
# material (its Principled BSDF's base colour, metallic and roughness) and the bounding box of
# every mesh's vertices in world space, in Blender's units. Exit status 2 where the script
# itself fails, 3 where this Blender cannot read glTF at all (its importer needs numpy).
import json
import sys

import bpy


def numpy_for_gltf():
    """Whether the glTF importer can run; mends an old importer's use of a gone numpy name."""
    try:
        import numpy
    except ImportError:
        return False
    # Blender 3.4's importer asks for numpy.bool, which numpy 1.24 removed (Debian 12 ships
    # both): the builtin it stood for is what the importer means.
    if "bool" not in numpy.__dict__:
        numpy.bool = bool
    return True


def empty_scene():
    for collection in (bpy.data.objects, bpy.data.meshes, bpy.data.materials, bpy.data.cameras,
                       bpy.data.lights):
        for item in list(collection):
            collection.remove(item)


def principled(material):
    if not material.use_nodes or material.node_tree is None:
        return None
    for node in material.node_tree.nodes:
        if node.type == "BSDF_PRINCIPLED":
            return node
    return None


def describe_material(material):
    record = {"name": material.name}
    node = principled(material)
    if node is not None:
        record["base_colour"] = list(node.inputs["Base Color"].default_value)
        record["metallic"] = node.inputs["Metallic"].default_value
        record["roughness"] = node.inputs["Roughness"].default_value
    return record


def describe_object(obj, box):
    record = {"name": obj.name, "type": obj.type,
              "parent": obj.parent.name if obj.parent else None}
    if obj.type != "MESH":
        return record
    mesh = obj.data
    world = obj.matrix_world
    points = [world @ v.co for v in mesh.vertices]
    for p in points:
        for k in range(3):
            box["lo"][k] = min(box["lo"][k], p[k])
            box["hi"][k] = max(box["hi"][k], p[k])
    mesh.calc_loop_triangles()
    volume = 0.0
    for t in mesh.loop_triangles:
        a, b, c = (points[i] for i in t.vertices)
        volume += a.dot(b.cross(c)) / 6.0
    # The normals Blender shades with (the file's own where it gave them) against each face's.
    if hasattr(mesh, "calc_normals_split"):
        mesh.calc_normals_split()
    against = 0
    for polygon in mesh.polygons:
        for i in polygon.loop_indices:
            if mesh.loops[i].normal.dot(polygon.normal) < 0:
                against += 1
    record.update({
        "materials": [slot.material.name if slot.material else None
                      for slot in obj.material_slots],
        "faces": len(mesh.polygons),
        "volume": volume,
        "loops_against_faces": against,
    })
    return record


def read(path, importer):
    empty_scene()
    module, name = importer.split(".")
    result = getattr(getattr(bpy.ops, module), name)(filepath=path)
    box = {"lo": [float("inf")] * 3, "hi": [float("-inf")] * 3}
    objects = [describe_object(obj, box) for obj in bpy.data.objects]
    units = bpy.context.scene.unit_settings
    return {
        "version": bpy.app.version_string,
        "importer": importer,
        "result": sorted(result),
        "unit_system": units.system,
        "unit_scale": units.scale_length,
        "objects": objects,
        "materials": [describe_material(m) for m in bpy.data.materials],
        "box": box,
    }


def main():
    path = sys.argv[sys.argv.index("--") + 1]
    if path.lower().endswith(".glb"):
        if not numpy_for_gltf():
            print("veltrano-blender: this Blender's Python has no numpy: its glTF importer "
                  "cannot run")
            sys.exit(3)
        importers = ["import_scene.gltf"]
    else:
        importers = [name for name in ("wm.stl_import", "import_mesh.stl")
                     if name.split(".")[1] in dir(getattr(bpy.ops, name.split(".")[0]))]
    if not importers:
        print("veltrano-blender: no importer for " + path)
        sys.exit(2)
    for importer in importers:
        print("veltrano-blender: " + json.dumps(read(path, importer)), flush=True)


main()
