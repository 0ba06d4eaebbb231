// The CF2 reader of File > Import: any bytes. What it brings in must be what it counts, stay in
// layer 0 within the document's ranges, and read the same twice; our export of it must read
// back without more records than it holds.
#include <cmath>
#include <optional>
#include <string>

#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "export/Cf2.h"
#include "fuzz/FuzzSupport.h"
#include "import/Cf2.h"

namespace {

class FuzzEnv : public doc::DocEnvironment {
  public:
    std::string ProgramFolder() const override { return "C:\\Veltrano\\"; }
    std::string DatabaseFolder() const override { return "C:\\Veltrano\\Database\\"; }
    std::optional<std::string> ReadFile(const std::string&) const override { return std::nullopt; }
};

const FuzzEnv& Env() {
    static const FuzzEnv env;
    return env;
}

// Smaller than the program's, so that each input runs quickly.
constexpr importing::cf2::Limits kLimits{20000};

bool KnownKind(int k) {
    return (k >= 1 && k <= 6) || k == 10 || k == 11 || (k >= 20 && k <= 23);
}

bool InRange(double v) {
    return std::isfinite(v) && v > -2000000.0 && v < 2000000.0;
}

void CheckLayerZero(const doc::CVeltranoDoc& d, const importing::ImportReport& r) {
    const doc::LayerGroup& g = *d.Layer(0);
    if (g.m_aLines.GetSize() != r.lines || g.m_aArcs.GetSize() != r.arcs ||
        g.m_aTexts.GetSize() != r.texts)
        fuzz::Fail("the report counts other records than layer 0 holds");
    for (const auto& l : g.m_aLines) {
        if (!KnownKind(l->kind) || !InRange(l->x1) || !InRange(l->y1) || !InRange(l->x2) ||
            !InRange(l->y2))
            fuzz::Fail("a line of an unknown kind or out of range");
        if (l->bridgeCount < 0 || l->bridgeCount > importing::cf2::kMaxBridgeCount ||
            !std::isfinite(l->bridgeWidth) || l->bridgeWidth < 0)
            fuzz::Fail("a line with impossible bridges");
    }
    for (const auto& a : g.m_aArcs)
        if (!KnownKind(a->kind) || !(a->radius > 0) || !InRange(a->cx) || !InRange(a->cy) ||
            !std::isfinite(a->startAngle) || !std::isfinite(a->endAngle) || a->bridgeCount < 0 ||
            a->bridgeCount > importing::cf2::kMaxBridgeCount)
            fuzz::Fail("an arc of an unknown kind, out of range or with impossible bridges");
    for (const auto& t : g.m_aTexts)
        if (t->text.empty() || !InRange(t->x) || !InRange(t->y) || !std::isfinite(t->angle))
            fuzz::Fail("an empty text or one out of range");
    for (int layer = 1; layer <= 10; ++layer) {
        const doc::LayerGroup& other = *d.Layer(layer);
        if (other.m_aLines.GetSize() + other.m_aArcs.GetSize() + other.m_aTexts.GetSize() > 0)
            fuzz::Fail("records outside layer 0");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::AsBytes(data, size);
    doc::CVeltranoDoc d(Env());
    importing::ImportReport r;
    importing::cf2::Read(bytes, d, r, kLimits);
    CheckLayerZero(d, r);

    doc::CVeltranoDoc again(Env());
    importing::ImportReport r2;
    importing::cf2::Read(bytes, again, r2, kLimits);
    if (r2.lines != r.lines || r2.arcs != r.arcs || r2.texts != r.texts || r2.skipped != r.skipped)
        fuzz::Fail("two reads of the same bytes differ");

    // Written by our export and read back: never more records than the drawing holds (lines
    // and radii shorter than the file's ten decimals may vanish).
    const std::string exported = exporting::ExportCf2(d, 0, {});
    doc::CVeltranoDoc back(Env());
    importing::ImportReport r3;
    importing::cf2::Read(exported, back, r3, kLimits);
    CheckLayerZero(back, r3);
    if (r3.lines > r.lines || r3.arcs > r.arcs || r3.texts > r.texts)
        fuzz::Fail("our export of the import reads back as another drawing");
    return 0;
}

void fuzz::WriteSeeds(const std::string& folder) {
    doc::CVeltranoDoc d(Env());
    d.AddLineWithBridges(1, 0, 0, 100, 0, 3, 2);
    d.AddLine(2, 100, 0, 100, 50);
    d.AddLine(11, 0, 50, 100, 50);
    d.AddArcWithBridges(3, 50, 50, 25, 0, 180, 1.5, 1);
    d.AddArc(4, 20, 20, 5, 0, 360);
    d.AddArc(5, 20, 20, 8, 350, 10);
    d.AddText(20, 10, 10, 0, 5, 1, 0, "Pudełko 1");
    fuzz::WriteFile(folder + "exported.cf2", exporting::ExportCf2(d, 0, {}));
    fuzz::WriteFile(folder + "calls.cf2",
                    "$BOF\r\nV2\r\nSCALE,1,1\r\nC,S,100,50,90,1,1\r\nC,S,0,0,45,1,1\r\n"
                    "T,0,20,1,5,5,0,3,3\r\nTwo  words\r\nEND\r\nSUB,S\r\nL,3,1,1,0,0,10,0,1,2\r\n"
                    "A,3,2,1,10,0,0,10,0,0,-1\r\nC,S,0,0,0,1,1\r\nEND\r\n$EOF\r\n");
    fuzz::WriteFile(folder + "damaged.cf2",
                    "SCALE,2,2\nL, 2, 1, 1, 0, 0, 1E2, 0, 9999, 1\nA,2,1,1,0,0,0,0,0,0\n"
                    "SUB,T\nL,3,1,1,0,0,5,5\nC,T,0,0,0\nT,0,20,1,5,5,0,3");
}
