// The glyph records that Read font patterns draws into a layer ("Fonts\laser.font", single
// ".font" glyph files). The records read must encode back into the bytes they came from.
#include <string>

#include "edit/FontPatterns.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::AsBytes(data, size);
    const edit::GlyphReadResult read = edit::ReadGlyphRecords(bytes);
    std::string encoded;
    for (const edit::GlyphRecord& g : read.records) {
        if (g.code < 0 || g.code > 255) fuzz::Fail("a record with a code outside 0 to 255");
        encoded += edit::EncodeGlyphRecord(g);
    }
    const std::size_t used = read.complete ? bytes.size() : read.badOffset;
    if (used > bytes.size()) fuzz::Fail("the damaged record lies beyond the bytes");
    fuzz::CheckSameBytes("glyph records", bytes.substr(0, used), encoded);
    return 0;
}

void fuzz::WriteSeeds(const std::string& folder) {
    edit::GlyphRecord a;
    a.code = 65;
    a.advance = 0.7;
    a.lines = {{0, 0, 0.5, 1}, {0.5, 1, 1, 0}};
    a.arcs = {{0.5, 0.5, 0.25, 0, 180}};
    WriteFile(folder + "065.font", edit::EncodeGlyphRecord(a));
    edit::GlyphRecord b;
    b.code = 0xB3;
    b.advance = 0.5;
    WriteFile(folder + "two.font", edit::EncodeGlyphRecord(a) + edit::EncodeGlyphRecord(b));
}
