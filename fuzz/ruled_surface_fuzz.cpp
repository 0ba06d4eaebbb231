// The ruled-surface development's reader of the designer's drawing: whatever lines layer 0
// holds (opened from a file or imported), the development either draws a strip of two crease
// rungs and two knife lines per segment, all finite, or changes nothing at all.
//
// Each 5 bytes of the input are one line of layer 0: its kind (knife, crease, or one of the
// three markers), then x1, y1, x2, y2 on a 1 mm grid of 0 to 255, so that chains meet often.
#include <cmath>
#include <string>
#include <vector>

#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "fuzz/FuzzSupport.h"
#include "models/folding/FoldingGenerator.h"

namespace {

const int kKinds[] = {1, 1, 1, 2, 3, 4, 5};

struct Line {
    int kind;
    int x1, y1, x2, y2;
};

std::string Encode(const std::vector<Line>& lines) {
    std::string out;
    for (const Line& l : lines) {
        int k = 0;
        while (kKinds[k] != l.kind) ++k;
        for (int v : {k, l.x1, l.y1, l.x2, l.y2}) out.push_back(static_cast<char>(v));
    }
    return out;
}

// A band of n segments: plans A and B, their elevations (A at height 0, B at 30), the markers.
std::vector<Line> Band(int n, bool reversed) {
    std::vector<Line> out;
    auto chain = [&](int x0, int y0, int dy) {
        for (int i = 0; i < n; ++i) {
            Line l{1, x0 + 4 * i, y0 + (i % 2) * dy, x0 + 4 * i + 4, y0 + ((i + 1) % 2) * dy};
            if (reversed && i % 2 == 1) std::swap(l.x1, l.x2), std::swap(l.y1, l.y2);
            out.push_back(l);
        }
    };
    chain(0, 0, 3);
    chain(0, 50, 5);
    chain(0, 120, 0);
    chain(0, 150, 0);
    out.push_back({3, 0, 0, 0, 50});
    out.push_back({4, 4 * n, (n % 2) * 3, 4 * n, 50 + (n % 2) * 5});
    out.push_back({5, 0, 120, 0, 150});
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const doc::PlainDocEnvironment env;
    doc::CVeltranoDoc d(env);
    d.m_strModelName = "FOLDING Solid_Surface";
    d.m_nCurrentLayer = 0;
    for (std::size_t i = 0; i + 5 <= size; i += 5) {
        const int kind = kKinds[data[i] % (sizeof(kKinds) / sizeof(kKinds[0]))];
        d.AddLineToBottom(kind, data[i + 1], data[i + 2], data[i + 3], data[i + 4]);
    }
    std::vector<doc::CLinia> before;
    for (int i = 0; i < d.GetLineCount(); ++i) before.push_back(*d.GetLine(i));

    models::folding::GenerateFoldingModel(d);

    const doc::LayerGroup& dev = *d.Layer(1);
    const int lines = dev.m_aLines.GetSize();
    d.m_nCurrentLayer = 0;
    if (d.GetLineCount() != static_cast<int>(before.size()))
        fuzz::Fail("layer 0 lost or gained lines");
    if (lines == 0) {
        // Refused: layer 0 exactly as it was, no dimension line added.
        for (std::size_t i = 0; i < before.size(); ++i) {
            const doc::CLinia& a = before[i];
            const doc::CLinia& b = *d.GetLine(static_cast<int>(i));
            if (a.x1 != b.x1 || a.y1 != b.y1 || a.x2 != b.x2 || a.y2 != b.y2)
                fuzz::Fail("a refused drawing turned a line round");
        }
        if (d.Layer(0)->m_aDimensions.GetSize() != 0)
            fuzz::Fail("a refused drawing was dimensioned");
        return 0;
    }
    if (lines > 2 + 2 * 256) fuzz::Fail("a development longer than the chains allow");
    for (const auto& l : dev.m_aLines)
        if (!std::isfinite(l->x1 + l->y1 + l->x2 + l->y2)) fuzz::Fail("a development off the page");
    return 0;
}

void fuzz::WriteSeeds(const std::string& folder) {
    WriteFile(folder + "band-3.bin", Encode(Band(3, false)));
    WriteFile(folder + "band-8-reversed.bin", Encode(Band(8, true)));
    WriteFile(folder + "band-60.bin", Encode(Band(60, false)));
    std::vector<Line> noEnd = Band(5, false);
    noEnd.erase(noEnd.end() - 2);
    WriteFile(folder + "band-no-end-marker.bin", Encode(noEnd));
}
