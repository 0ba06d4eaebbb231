#pragma once
#include <string>
#include <string_view>

namespace platform::gfx {

// The family pango is asked for in place of a face name the programs use: the Windows faces
// with Arial metrics become Liberation Sans, any other name is kept with Liberation Sans
// behind it for missing glyphs or a missing face.
std::string FamilyForFace(std::string_view face);

// Vertical metrics of a family per pixel of em size (as the face reports them, unhinted).
struct FaceMetrics {
    double ascent = 0.905;
    double descent = 0.212;
    double averageCharWidth = 0.44;
    double CellPerEm() const { return ascent + descent; }
};
FaceMetrics MetricsForFamily(const std::string& family, int weight, bool italic);

}  // namespace platform::gfx
