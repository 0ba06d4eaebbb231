#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "doc/FileSerialize.h"
#include "doc/RecordPool.h"
#include "doc/Versions.h"
#include "doc/Walker.h"
#include "platform/io/Archive.h"

namespace doc {

namespace {

// Rebuilds the records through the document's adders, so refused records drop out silently
// and used flags and boxes come about as for a drawn document.
class LoaderSink : public WalkSink {
  public:
    LoaderSink(CVeltranoDoc& doc, std::string bitmapsFolder)
        : doc_(doc), bitmapsFolder_(std::move(bitmapsFolder)) {}

    void LayerUsed(int layer, int value) override { *doc_.LayerUsed(layer) = value; }
    // Room for the records at once; the adders may still refuse some.
    void Expect(List list, int layer, int count) override {
        LayerGroup* g = doc_.Layer(layer);
        if (!g || count <= 0) return;
        auto reserve = [count](auto& a) { a.Reserve(a.GetSize() + count); };
        if (list == List::Lines) reserve(g->m_aLines);
        if (list == List::Dimensions) reserve(g->m_aDimensions);
        if (list == List::Arcs) reserve(g->m_aArcs);
    }
    void Line(int layer, const LineRecord& r) override {
        if (layer == layer::Bottom)
            doc_.AddLineToBottomWithBridges(r.kind, r.x1, r.y1, r.x2, r.y2, r.bridgeWidth,
                                            r.bridgeCount);
        else if (layer == layer::Lid)
            doc_.AddLineToLidWithBridges(r.kind, r.x1, r.y1, r.x2, r.y2, r.bridgeWidth,
                                         r.bridgeCount);
        else {
            doc_.m_nCurrentLayer = layer;
            doc_.AddLineWithBridges(r.kind, r.x1, r.y1, r.x2, r.y2, r.bridgeWidth, r.bridgeCount);
        }
    }
    void Dimension(int layer, const LineRecord& r) override {
        if (layer == layer::Bottom)
            doc_.AddDimensionToBottom(r.kind, r.x1, r.y1, r.x2, r.y2);
        else if (layer == layer::Lid)
            doc_.AddDimensionToLid(r.kind, r.x1, r.y1, r.x2, r.y2);
        else {
            doc_.m_nCurrentLayer = layer;
            doc_.AddDimension(r.kind, r.x1, r.y1, r.x2, r.y2);
        }
    }
    void Arc(int layer, const ArcRecord& r) override {
        if (layer == layer::Bottom)
            doc_.AddArcToBottomWithBridges(r.kind, r.cx, r.cy, r.radius, r.start, r.end,
                                           r.bridgeWidth, r.bridgeCount);
        else if (layer == layer::Lid)
            doc_.AddArcToLidWithBridges(r.kind, r.cx, r.cy, r.radius, r.start, r.end, r.bridgeWidth,
                                        r.bridgeCount);
        else {
            doc_.m_nCurrentLayer = layer;
            doc_.AddArcWithBridges(r.kind, r.cx, r.cy, r.radius, r.start, r.end, r.bridgeWidth,
                                   r.bridgeCount);
        }
    }
    void Text(int layer, const TextRecord& r) override {
        doc_.m_nCurrentLayer = layer;
        doc_.AddText(r.kind, r.x, r.y, r.angle, r.height, r.fontType, r.alignment, r.text);
    }
    void CardArea(int layer, const CardAreaRecord& r) override {
        doc_.m_nCurrentLayer = layer;
        doc_.AddCardArea(r.kind, r.x1, r.y1, r.x2, r.y2);
    }
    void Picture(int layer, const PictureRecord& r) override {
        doc_.m_nCurrentLayer = layer;
        doc_.AddPicture(r.x, r.y, r.width, r.height, r.rotation,
                        ReplaceAllExact(r.path, kPicturesToken, bitmapsFolder_));
    }
    // A stored box replaces what the adders built so far; later records widen it.
    void Box(BoxKind kind, int layer, const FileBox& b) override {
        LayerExtents* box = kind == BoxKind::Die         ? doc_.DieBox(layer)
                            : kind == BoxKind::Dimension ? doc_.DimensionBox(layer)
                                                         : doc_.OtherBox(layer);
        *box = LayerExtents{b.minX, b.minY, b.maxX, b.maxY};
    }
    void BeginBlock(const FileBox& b) override {
        block_ = doc_.m_aBlocks[doc_.AddBlock()];
        block_->m_dMinX = b.minX;
        block_->m_dMaxX = b.maxX;
        block_->m_dMinY = b.minY;
        block_->m_dMaxY = b.maxY;
    }
    void BlockLine(const LineRecord& r) override {
        block_->AddLineEx(r.kind, r.x1, r.y1, r.x2, r.y2, r.bridgeWidth, r.bridgeCount);
    }
    void BlockDimension(const LineRecord& r) override {
        block_->AddDimension(r.kind, r.x1, r.y1, r.x2, r.y2);
    }
    void BlockArc(const ArcRecord& r) override {
        block_->AddArcEx(r.kind, r.cx, r.cy, r.radius, r.start, r.end, r.bridgeWidth,
                         r.bridgeCount);
    }
    void BlockText(const TextRecord& r) override {
        block_->AddText(r.kind, r.x, r.y, r.angle, r.height, r.fontType, r.alignment, r.text);
    }
    // A placement must name a loaded block: everything that draws or measures the free
    // layout indexes the block list with it.
    void Placement(const PlacementRecord& p) override {
        if (p.blockIndex < 0 || p.blockIndex >= doc_.m_aBlocks.GetSize()) return;
        doc_.AddFreeLayoutPlacement(p.blockIndex, p.x, p.y, p.rotation, 0);
    }

  private:
    CVeltranoDoc& doc_;
    std::string bitmapsFolder_;
    CBlock* block_ = nullptr;
};

// The lid takes the bottom's locks when the file leaves them unset.
void LidLocksFromBottom(BoxParameters& p) {
    if (p.m_nLidLocksL != kIntFiller) return;
    p.m_nLidLocksL = p.m_nBottomLocksL;
    p.m_nLidLocksW = p.m_nBottomLocksW;
    p.m_dLidLockLenL = p.m_dBottomLockLenL;
    p.m_dLidLockLenW = p.m_dBottomLockLenW;
}

void ZeroFiller(double& v) {
    if (v == kDoubleFiller) v = 0.0;
}
void ZeroFiller(int& v) {
    if (v == kIntFiller) v = 0;
}

// The values older files hold as fillers or do not hold at all.
void Correct(FileFields& f, int code) {
    BoxParameters& p = f.params;
    if (code == 110)
        for (int l : {2, 3})
            if (f.Grid(l).pattern == 6) f.Grid(l).pattern = 8;
    if (code == 200 || code == 203) {
        LidLocksFromBottom(p);
        ZeroFiller(p.m_dPaperPrice);
        ZeroFiller(p.m_dLidLengthCorr);
        ZeroFiller(p.m_dLidWidthCorr);
        // The slot held the filler before it held a price; read as a price it would cost
        // a million per metre.
        ZeroFiller(p.m_dBalancingKnifePrice);
        ZeroFiller(p.m_nFirstWall);
    }
    if (code >= 210) {
        if (code < 243) p.m_bInnerFlapSlot = 1;
        if (code < 244) p.m_nSlotType = 0;
        if (code < 242)
            p.m_dBottomsPerSet = p.m_dLidsPerSet = p.m_dBottomLinersPerSet = p.m_dLidLinersPerSet =
                1.0;
        LidLocksFromBottom(p);
        ZeroFiller(p.m_dPaperPrice);
        ZeroFiller(p.m_dBalancingKnifePrice);
        ZeroFiller(p.m_dLidLengthCorr);
        ZeroFiller(p.m_dLidWidthCorr);
        ZeroFiller(p.m_dLidHeightCorr);
        ZeroFiller(p.m_nFirstWall);
        ZeroFiller(p.m_nSlotType);
        if (p.m_dSupportLegHeight == kDoubleFiller)
            p.m_dSupportLegHeight = 4.0 * static_cast<double>(p.m_fThickness);
    }
}

}  // namespace

void LoadDocument(CVeltranoDoc& doc, platform::io::Archive& archive) {
    FileFields f = GatherFileFields(doc);  // what the file does not hold keeps its default
    LoaderSink sink(doc, doc.Environment().ImportedBitmapsFolder());
    const int code = WalkDocumentFile(archive, f, sink);
    if (code == 0) throw UnknownFileVersion();

    if (f.params.m_strModelName == "FEFCO 0701 dno+wieko")
        f.params.m_strModelName = "FEFCO 0701 bottom+lid";
    else if (f.params.m_strModelName == "FLUTE NogaStandu_01")
        f.params.m_strModelName = "FLUTE BoardSupport_01";
    Correct(f, code);
    f.params.m_nFileVersion = code;
    ApplyFileFields(doc, f);

    doc.m_bLoaded = 1;
    doc.m_dPi = 3.141592653589793;
    TrimRecordPools();
    // A damaged layer code would leave every accessor without a layer.
    doc.m_nCurrentLayer = IsDrawingLayer(f.storedLayer) ? f.storedLayer : 0;
}

}  // namespace doc
