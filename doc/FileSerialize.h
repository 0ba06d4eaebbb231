#pragma once
#include <string>
#include <string_view>

namespace platform::io {
class Archive;
}

namespace doc {

class CVeltranoDoc;

// The token that stands for the imported-bitmaps folder in stored picture paths.
inline constexpr std::string_view kPicturesToken = "IMPORTEDPICTURESPATH";

// Every occurrence of what, left to right without overlap, case-sensitive; an empty what
// replaces nothing.
std::string ReplaceAllExact(std::string_view text, std::string_view what, std::string_view with);

// Writes the document as a file of the current version. The document is not changed apart
// from its just-saved flag: blocks that no placement names are left out of the stream only,
// and the current layer is the same afterwards, also when the archive fails.
void SaveDocument(CVeltranoDoc& doc, platform::io::Archive& archive);

// Reads a file of any known version into a newly constructed document through its adders;
// stored boxes stand as read. Throws UnknownFileVersion for a version string of no known
// version, and archive errors for a short or damaged file (the caller discards the document).
void LoadDocument(CVeltranoDoc& doc, platform::io::Archive& archive);

// The bytes of the document as its Serialize stores them, written through the file at
// scratchPath (overwritten and left there) and read back, as the generated data files are
// made. Throws the file's errors.
std::string StoredBytes(CVeltranoDoc& doc, const std::string& scratchPath);

}  // namespace doc
