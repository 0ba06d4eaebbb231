/*
 * Puts a document out as one flat run of values, where position alone tells what a value is.
 * WriteIO forwards the fields that the shared value blocks hand it, while Writer puts out the
 * records themselves: lines, arcs, texts, blocks, placements and pictures. Writer::Run sets the
 * order of both, so its sequence of calls is the file layout. SaveDocument runs the writer and
 * then marks the document as just saved; StoredBytes goes through the document's Serialize into a
 * scratch file and reads the result back.
 */
#include <cstdint>
#include <vector>

#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "doc/FileSerialize.h"
#include "doc/SerializeBlocks.h"
#include "doc/Versions.h"
#include "platform/io/Archive.h"
#include "platform/io/File.h"

namespace doc {

namespace {

using platform::io::Archive;
using namespace fileblocks;

class WriteIO {
  public:
    WriteIO(Archive& archive, const CVeltranoDoc& doc) : ar_(archive), doc_(doc) {}

    void I(const int& v) { ar_.WriteInt32(v); }
    // A flag is one byte in memory but takes a whole 32-bit integer in the file.
    void Flag(const unsigned char& v) { ar_.WriteInt32(v); }
    void F(const float& v) { ar_.WriteFloat(v); }
    void D(const double& v) { ar_.WriteDouble(v); }
    void S(const std::string& v) { ar_.WriteString(v); }
    // Reserve slots are written as filler so that what follows keeps its position; the count must
    // agree with what the reading direction skips.
    void ReserveI(int n) {
        for (int i = 0; i < n; ++i) ar_.WriteInt32(kIntFiller);
    }
    void ReserveD(int n) {
        for (int i = 0; i < n; ++i) ar_.WriteDouble(kDoubleFiller);
    }
    void ReserveS(int n) {
        for (int i = 0; i < n; ++i) ar_.WriteString("");
    }
    // Two flags share one integer, the first worth 1 and the second worth 2: both set gives 3, the
    // second alone 2. A nonzero byte counts as 1, so a flag holding 4 cannot spill into other
    // bits.
    void Packed(const unsigned char& first, const unsigned char& second) {
        ar_.WriteInt32((first ? 1 : 0) + 2 * (second ? 1 : 0));
    }
    // The array is indexed by storage slot, not by layer number, hence the mapping.
    void Used(int layer) { ar_.WriteInt32(doc_.m_aLayerUsed[StorageSlot(layer)]); }

  private:
    Archive& ar_;
    const CVeltranoDoc& doc_;
};

class Writer {
  public:
    Writer(Archive& archive, CVeltranoDoc& doc) : ar_(archive), doc_(doc) {}
    void Run();

  private:
    // A line is a dimension record followed by its bridges, so a change to Dimension changes the
    // stored form of both.
    void Line(const CLinia& l) {
        Dimension(l);
        ar_.WriteDouble(l.bridgeWidth);
        ar_.WriteInt32(l.bridgeCount);
    }
    void Dimension(const CLinia& l) {
        ar_.WriteInt32(l.kind);
        ar_.WriteDouble(l.x1);
        ar_.WriteDouble(l.y1);
        ar_.WriteDouble(l.x2);
        ar_.WriteDouble(l.y2);
    }
    void Arc(const CLuk& a) {
        ar_.WriteInt32(a.kind);
        ar_.WriteDouble(a.cx);
        ar_.WriteDouble(a.cy);
        ar_.WriteDouble(a.radius);
        ar_.WriteDouble(a.startAngle);
        ar_.WriteDouble(a.endAngle);
        ar_.WriteDouble(a.bridgeWidth);
        ar_.WriteInt32(a.bridgeCount);
    }
    void Text(const CNapis& t) {
        ar_.WriteInt32(t.kind);
        ar_.WriteDouble(t.x);
        ar_.WriteDouble(t.y);
        ar_.WriteDouble(t.angle);
        ar_.WriteDouble(t.height);
        ar_.WriteInt32(t.fontType);
        ar_.WriteInt32(t.alignment);
        ar_.WriteString(t.text);
    }
    // The values are paired by axis: a box from (1, 2) to (5, 9) goes out as 1, 5, 2, 9.
    void Box(double minX, double maxX, double minY, double maxY) {
        ar_.WriteDouble(minX);
        ar_.WriteDouble(maxX);
        ar_.WriteDouble(minY);
        ar_.WriteDouble(maxY);
    }
    void Box(const LayerExtents& b) { Box(b.minX, b.maxX, b.minY, b.maxY); }
    // The three counts come before the first record, so a reader knows how many of each kind
    // follow. Texts, card areas, pictures and placements of the layer are not part of this; Run
    // and BlocksAndPlacements write them elsewhere.
    void Geometry(int layer) {
        const LayerGroup& g = *doc_.Layer(layer);
        ar_.WriteInt32(g.m_aLines.GetSize());
        ar_.WriteInt32(g.m_aDimensions.GetSize());
        ar_.WriteInt32(g.m_aArcs.GetSize());
        for (const auto& l : g.m_aLines) Line(*l);
        for (const auto& l : g.m_aDimensions) Dimension(*l);
        for (const auto& a : g.m_aArcs) Arc(*a);
    }
    void DieBoxes(std::initializer_list<int> layers) {
        for (int l : layers) Box(*doc_.DieBox(l));
    }
    void DimensionBoxes(std::initializer_list<int> layers) {
        for (int l : layers) Box(*doc_.DimensionBox(l));
    }
    void BlocksAndPlacements();

    Archive& ar_;
    CVeltranoDoc& doc_;
};

// Only blocks that a placement names go into the file, renumbered in order; the document
// keeps its list, so undo entries that name blocks by index stay right. A placement whose
// index names no block is left out.
void Writer::BlocksAndPlacements() {
    const int nBlocks = doc_.m_aBlocks.GetSize();
    const auto& placements = doc_.Layer(layer::FreeLayout)->m_aPlacements;
    // Here -1 means that no placement names the block and 0 marks it as named; the second loop
    // then replaces each mark by the new number. With four blocks and placements naming 3, 1 and
    // 3, the list goes from -1, 0, -1, 0 to -1, 0, -1, 1, so kept is 2 and valid is 3.
    std::vector<int> newIndex(static_cast<std::size_t>(nBlocks), -1);
    int valid = 0;
    for (const auto& p : placements)
        if (p->index >= 0 && p->index < nBlocks) {
            newIndex[static_cast<std::size_t>(p->index)] = 0;
            ++valid;
        }
    int kept = 0;
    for (int& n : newIndex)
        if (n == 0) n = kept++;
    ar_.WriteInt32(kept);
    ar_.WriteInt32(valid);
    for (int b = 0; b < nBlocks; ++b) {
        // Skips the blocks that were not counted in kept, so exactly that many are written, in
        // their old order.
        if (newIndex[static_cast<std::size_t>(b)] < 0) continue;
        const CBlock& k = *doc_.m_aBlocks[b];
        Box(k.m_dMinX, k.m_dMaxX, k.m_dMinY, k.m_dMaxY);
        ar_.WriteInt32(k.m_aLines.GetSize());
        ar_.WriteInt32(k.m_aDimensions.GetSize());
        ar_.WriteInt32(k.m_aArcs.GetSize());
        ar_.WriteInt32(k.m_aTexts.GetSize());
        for (const auto& l : k.m_aLines) Line(*l);
        for (const auto& l : k.m_aDimensions) Dimension(*l);
        for (const auto& a : k.m_aArcs) Arc(*a);
        for (const auto& t : k.m_aTexts) Text(*t);
    }
    for (const auto& p : placements) {
        // This must be the same range test as in the counting loop above, or the number of
        // placements written would differ from the count already in the file.
        if (p->index < 0 || p->index >= nBlocks) continue;
        ar_.WriteInt32(newIndex[static_cast<std::size_t>(p->index)]);
        ar_.WriteDouble(p->x);
        ar_.WriteDouble(p->y);
        ar_.WriteInt32(p->rotation);
    }
}

void Writer::Run() {
    FileFields f = GatherFileFields(doc_);
    WriteIO io(ar_, doc_);
    ar_.WriteString(kCurrentMagic);
    CommonHeader(io, f);
    FormAndBottomLid(io, f);
    ModelTail(io, f);
    Geometry(0);
    Geometry(1);
    // Layer 5 stands in this list and again in the one after the liner geometry, so its die box is
    // stored twice and twelve boxes go out for eleven layers.
    DieBoxes({0, 1, 2, 3, 4, 5});
    DimensionBoxes({0, 1});
    Nesting(io, f);
    FreeLayoutSheet(io, f);
    BlocksAndPlacements();
    LinerLayout(io, f);
    ReserveBlock(io, f);
    Geometry(6);
    Geometry(7);
    DieBoxes({6, 7, 8, 9, 10, 5});
    DimensionBoxes({6, 7});
    LinerNesting(io, f);
    CostingFirst(io, f);
    CostingSecond(io, f);
    CostingThird(io, f);
    // Layers 0, 1, 6 and 7 have been written above; these seven complete the eleven, so the
    // geometry of a layer appears once.
    for (int l : kLayoutOrder) Geometry(l);
    for (int l : kStorageOrder) Box(doc_.m_aOtherBox[StorageSlot(l)]);
    Dieboard(io, f);
    SheetBoxes(io, f);
    for (int l : kStorageOrder) {
        const auto& texts = doc_.Layer(l)->m_aTexts;
        ar_.WriteInt32(texts.GetSize());
        for (const auto& t : texts) Text(*t);
    }
    for (int l : {0, 1}) {
        const auto& areas = doc_.Layer(l)->m_aCardAreas;
        ar_.WriteInt32(areas.GetSize());
        for (const auto& a : areas) {
            ar_.WriteInt32(a->kind);
            ar_.WriteDouble(a->x1);
            ar_.WriteDouble(a->y1);
            ar_.WriteDouble(a->x2);
            ar_.WriteDouble(a->y2);
        }
    }
    Strings(io, f);
    ResultFirst(io, f);
    ResultSecond(io, f);
    const std::string folder = doc_.Environment().ImportedBitmapsFolder();
    for (int l : kStorageOrder) {
        const auto& pictures = doc_.Layer(l)->m_aPictures;
        ar_.WriteInt32(pictures.GetSize());
        for (const auto& p : pictures) {
            ar_.WriteDouble(p->x);
            ar_.WriteDouble(p->y);
            ar_.WriteDouble(p->width);
            ar_.WriteDouble(p->height);
            ar_.WriteDouble(p->rotation);
            // The bitmap folder is replaced by a token, so the stored path does not depend on
            // where that folder lies. A path outside the folder goes out unchanged.
            ar_.WriteString(ReplaceAllExact(p->path, folder, kPicturesToken));
        }
    }
}

}  // namespace

// One pass from left to right. The search goes on behind the match in the input, so inserted text
// is never searched again: replacing "aa" by "b" in "aaa" gives "ba".
std::string ReplaceAllExact(std::string_view text, std::string_view what, std::string_view with) {
    // An empty pattern would match at the same place for ever, as the position would not advance.
    if (what.empty()) return std::string(text);
    std::string out;
    std::size_t at = 0;
    for (;;) {
        const std::size_t hit = text.find(what, at);
        if (hit == std::string_view::npos) break;
        out.append(text.substr(at, hit - at));
        out.append(with);
        at = hit + what.size();
    }
    out.append(text.substr(at));
    return out;
}

void SaveDocument(CVeltranoDoc& doc, Archive& archive) {
    // The writer reads every layer directly; the guard keeps the current layer whatever
    // happens on the way.
    struct LayerGuard {
        CVeltranoDoc& d;
        int layer;
        ~LayerGuard() { d.m_nCurrentLayer = layer; }
    } guard{doc, doc.m_nCurrentLayer};
    Writer(archive, doc).Run();
    // Reached only when the writer has returned; an exception on the way leaves the flag as it
    // was, while the guard still restores the layer.
    doc.m_bJustSaved = 1;
}

std::string StoredBytes(CVeltranoDoc& doc, const std::string& scratchPath) {
    {
        platform::io::File f;
        f.OpenOrThrow(scratchPath, platform::io::File::OpenWrite | platform::io::File::OpenCreate);
        platform::io::Archive ar(f, platform::io::Archive::Mode::Store);
        doc.Serialize(ar);
        // The archive closes before the file it writes to, and both are gone before the same path
        // is opened for reading.
        ar.Close();
        f.Close();
    }
    platform::io::File in;
    in.OpenOrThrow(scratchPath, platform::io::File::OpenRead);
    std::string bytes(static_cast<std::size_t>(in.GetLength()), '\0');
    if (!bytes.empty()) in.Read(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    return bytes;
}

}  // namespace doc
