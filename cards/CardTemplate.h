#pragma once
#include <string>

namespace platform::io {
class Archive;
}
namespace doc {
class CVeltranoDoc;
}

namespace cards {

// The working layer a template is read into, and its extents before the read: every line,
// arc and card area read widens them, texts do not.
inline constexpr int kWorkLayer = 1000;
inline constexpr double kTemplateBoxStart = 2000000.0;

// Reads a template, a document file of version 2.2.0 to 2.5.0, from the start of the archive
// into the document's current layer: the lines and arcs of its layer 0, from 2.3.0 its texts,
// from 2.4.0 its card areas, as they stand. Everything else (model values, the other layers,
// blocks, placements, pictures) is read in its stored form and dropped, so the lists behind
// them stay in step; no count or length is trusted beyond the bytes left. False, with nothing
// added, for any other version. A file cut short or damaged throws the archive's error; what
// was added before it stays.
bool ReadTemplateFile(platform::io::Archive& archive, doc::CVeltranoDoc& d);

// How a template load ended.
enum class TemplateLoad { Read, NotOpened, NotAccepted, ReadError };

// Makes the working layer current and sets its extents to the template start values.
void PrepareWorkLayer(doc::CVeltranoDoc& d);

// Opens the template (a Windows-form path) and reads it into the current layer through a
// 65,536-byte archive; the file is closed on every path.
TemplateLoad LoadTemplateFile(const std::string& winPath, doc::CVeltranoDoc& d);

}  // namespace cards
