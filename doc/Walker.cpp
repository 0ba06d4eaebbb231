/*
 * Reads a document file from front to back and hands its content on as it goes: single values into
 * FileFields, geometry and other records one at a time to a WalkSink. The version string comes
 * first and gives the code that decides which sections follow and whether line and arc records
 * carry bridge values. Sections are found by position alone, so one value read too many or too few
 * shifts everything after it. The sink can end the walk once the common header is read.
 */
#include "doc/Walker.h"

#include <algorithm>
#include <cmath>

#include "doc/SerializeBlocks.h"
#include "doc/Versions.h"
#include "platform/io/Archive.h"

namespace doc {

namespace {

using platform::io::Archive;
using namespace fileblocks;

// A bridge width or an angle that is not a number keeps its record, with the field's default:
// the record's place and size are still good. Only a bad coordinate or size drops a record.
double OrDefault(double v) {
    // Infinities are replaced as well as NaN, since isfinite rejects both.
    return std::isfinite(v) ? v : 0.0;
}

// The reading side of the section functions: each call takes the next value from the archive, so
// the order of a section's calls is the order of its values in the file.
class ReadIO {
  public:
    ReadIO(Archive& archive, WalkSink& sink) : ar_(archive), sink_(sink) {}

    void I(int& v) { v = ar_.ReadInt32(); }
    // A flag kept as int: anything but 0 sets it, the filler included.
    void Flag(unsigned char& v) { v = ar_.ReadInt32() != 0 ? 1 : 0; }
    void F(float& v) { v = ar_.ReadFloat(); }
    void D(double& v) { v = ar_.ReadDouble(); }
    void S(std::string& v) { v = ar_.ReadString(); }
    // Reserved slots are read and dropped, which brings the archive to the next value in use.
    void ReserveI(int n) {
        for (int i = 0; i < n; ++i) ar_.ReadInt32();
    }
    void ReserveD(int n) {
        for (int i = 0; i < n; ++i) ar_.ReadDouble();
    }
    void ReserveS(int n) {
        for (int i = 0; i < n; ++i) ar_.ReadString();
    }
    // Two flags share one integer: bit 0 is the first, bit 1 the second, and higher bits are
    // ignored. A stored 2 gives first 0 and second 1.
    void Packed(unsigned char& first, unsigned char& second) {
        const std::int32_t v = ar_.ReadInt32();
        first = v & 1;
        second = (v >> 1) & 1;
    }
    // This value goes straight to the sink with its layer and is not kept in the fields.
    void Used(int layer) { sink_.LayerUsed(layer, ar_.ReadInt32()); }

  private:
    Archive& ar_;
    WalkSink& sink_;
};

// Bytes per record in the file. A short line is a 4-byte kind and four 8-byte doubles, 4 + 32 =
// 36; an arc has five doubles, 4 + 40 = 44. The long forms add a bridge width and a bridge count,
// 8 + 4 = 12.
constexpr std::size_t kShortLine = 36, kLongLine = 48, kShortArc = 44, kLongArc = 56;

class Walker {
  public:
    Walker(Archive& archive, FileFields& fields, WalkSink& sink)
        : ar_(archive), f_(fields), sink_(sink), io_(archive, sink) {}

    int Run();

  private:
    // A count of records; 0 or below reads nothing. A count the rest of the file cannot hold
    // is read record by record all the same, so that the records that are there whole reach
    // the sink before the end of the file stops the walk; every record takes bytes, so the
    // loop ends with the file.
    int Count() { return std::max(0, ar_.ReadInt32()); }
    static int CountAfter(std::int32_t n) { return std::max(0, n); }
    // How many of n records of at least minRecordSize bytes the rest of the file can hold:
    // what a sink may make room for.
    int Fitting(int n, std::size_t minRecordSize) const {
        // n must not be negative, as the cast would turn it into a huge number; the callers clamp
        // it with CountAfter first. With 3600 bytes left and 36 bytes a record, a count of 1000000
        // gives 100. The result never exceeds n, so it fits an int.
        return static_cast<int>(std::min<std::uint64_t>(static_cast<std::uint64_t>(n),
                                                        ar_.BytesLeft() / minRecordSize));
    }
    LineRecord ReadLine(bool withBridges) {
        LineRecord r;
        r.kind = ar_.ReadInt32();
        r.x1 = ar_.ReadDouble();
        r.y1 = ar_.ReadDouble();
        r.x2 = ar_.ReadDouble();
        r.y2 = ar_.ReadDouble();
        if (withBridges) {
            r.bridgeWidth = OrDefault(ar_.ReadDouble());
            r.bridgeCount = ar_.ReadInt32();
        }
        return r;
    }
    ArcRecord ReadArc(bool withBridges) {
        ArcRecord r;
        r.kind = ar_.ReadInt32();
        r.cx = ar_.ReadDouble();
        r.cy = ar_.ReadDouble();
        r.radius = ar_.ReadDouble();
        r.start = ar_.ReadDouble();
        r.end = ar_.ReadDouble();
        if (withBridges) {
            r.bridgeWidth = OrDefault(ar_.ReadDouble());
            r.bridgeCount = ar_.ReadInt32();
        }
        return r;
    }
    TextRecord ReadText() {
        TextRecord r;
        r.kind = ar_.ReadInt32();
        r.x = ar_.ReadDouble();
        r.y = ar_.ReadDouble();
        // Only the angle gets a default; position and height reach the sink as read.
        r.angle = OrDefault(ar_.ReadDouble());
        r.height = ar_.ReadDouble();
        r.fontType = ar_.ReadInt32();
        r.alignment = ar_.ReadInt32();
        r.text = ar_.ReadString();
        return r;
    }
    FileBox ReadBox() {
        FileBox b;
        // The file stores both x limits before the y limits, not corner by corner.
        b.minX = ar_.ReadDouble();
        b.maxX = ar_.ReadDouble();
        b.minY = ar_.ReadDouble();
        b.maxY = ar_.ReadDouble();
        return b;
    }

    void Geometry(int layer);
    void Boxes(WalkSink::BoxKind kind, std::initializer_list<int> layers) {
        for (int l : layers) sink_.Box(kind, l, ReadBox());
    }
    void BlocksAndPlacements();
    void Texts();
    void CardAreas(int layer);
    void Pictures();

    Archive& ar_;
    FileFields& f_;
    WalkSink& sink_;
    ReadIO io_;
    // Run sets this and long_ before the first section that depends on them.
    int code_ = 0;
    bool long_ = false;
};

void Walker::Geometry(int layer) {
    // The three counts stand together ahead of the records, so all are read before the first line.
    // A negative count is clamped only where its list starts and reads as an empty list.
    const std::int32_t nLines = ar_.ReadInt32();
    const std::int32_t nDims = ar_.ReadInt32();
    const std::int32_t nArcs = ar_.ReadInt32();
    using List = WalkSink::List;
    const std::size_t lineSize = long_ ? kLongLine : kShortLine;
    const std::size_t arcSize = long_ ? kLongArc : kShortArc;
    const int lines = CountAfter(nLines);
    // The sink hears the number that can fit, while the loop below still runs to the stored count.
    sink_.Expect(List::Lines, layer, Fitting(lines, lineSize));
    for (int i = 0; i < lines; ++i) sink_.Line(layer, ReadLine(long_));
    const int dims = CountAfter(nDims);
    sink_.Expect(List::Dimensions, layer, Fitting(dims, kShortLine));
    // Dimension lines have no bridge values in any version, so they stay short even when lines and
    // arcs are long.
    for (int i = 0; i < dims; ++i) sink_.Dimension(layer, ReadLine(false));
    const int arcs = CountAfter(nArcs);
    sink_.Expect(List::Arcs, layer, Fitting(arcs, arcSize));
    for (int i = 0; i < arcs; ++i) sink_.Arc(layer, ReadArc(long_));
}

void Walker::BlocksAndPlacements() {
    // Before 241 a block has no text count in the file, so none is read and the count is taken as
    // 0.
    const bool blockTexts = code_ >= 241;
    const std::int32_t nBlocks = ar_.ReadInt32();
    const std::int32_t nPlacements = ar_.ReadInt32();
    const int blocks = CountAfter(nBlocks);
    for (int b = 0; b < blocks; ++b) {
        sink_.BeginBlock(ReadBox());
        const std::int32_t nLines = ar_.ReadInt32();
        const std::int32_t nDims = ar_.ReadInt32();
        const std::int32_t nArcs = ar_.ReadInt32();
        const std::int32_t nTexts = blockTexts ? ar_.ReadInt32() : 0;
        const int lines = CountAfter(nLines);
        for (int i = 0; i < lines; ++i) sink_.BlockLine(ReadLine(long_));
        const int dims = CountAfter(nDims);
        for (int i = 0; i < dims; ++i) sink_.BlockDimension(ReadLine(false));
        const int arcs = CountAfter(nArcs);
        for (int i = 0; i < arcs; ++i) sink_.BlockArc(ReadArc(long_));
        const int texts = CountAfter(nTexts);
        for (int i = 0; i < texts; ++i) sink_.BlockText(ReadText());
    }
    const int placements = CountAfter(nPlacements);
    for (int i = 0; i < placements; ++i) {
        PlacementRecord p;
        p.blockIndex = ar_.ReadInt32();
        p.x = ar_.ReadDouble();
        p.y = ar_.ReadDouble();
        p.rotation = ar_.ReadInt32();
        sink_.Placement(p);
    }
}

void Walker::Texts() {
    // Each layer's count stands directly before its own texts, so the layers must be visited in
    // the order they were stored.
    for (int l : kStorageOrder) {
        const int n = Count();
        for (int i = 0; i < n; ++i) sink_.Text(l, ReadText());
    }
}

void Walker::CardAreas(int layer) {
    const int n = Count();
    for (int i = 0; i < n; ++i) {
        CardAreaRecord r;
        r.kind = ar_.ReadInt32();
        r.x1 = ar_.ReadDouble();
        r.y1 = ar_.ReadDouble();
        r.x2 = ar_.ReadDouble();
        r.y2 = ar_.ReadDouble();
        sink_.CardArea(layer, r);
    }
}

void Walker::Pictures() {
    for (int l : kStorageOrder) {
        const int n = Count();
        for (int i = 0; i < n; ++i) {
            PictureRecord r;
            r.x = ar_.ReadDouble();
            r.y = ar_.ReadDouble();
            r.width = ar_.ReadDouble();
            r.height = ar_.ReadDouble();
            r.rotation = OrDefault(ar_.ReadDouble());
            r.path = ar_.ReadString();
            sink_.Picture(l, r);
        }
    }
}

int Walker::Run() {
    using BK = WalkSink::BoxKind;
    code_ = VersionCodeOfMagic(ar_.ReadString());
    long_ = code_ >= 220;
    // The header is read even for an unknown version string, so the sink decides on the version
    // with the header fields already read.
    CommonHeader(io_, f_);
    if (!sink_.AcceptVersion(code_)) return code_;
    // An unknown version ends here with code 0 and no exception; telling it from a complete read
    // is up to the caller.
    if (code_ == 0 || code_ == 100) return code_;
    FormAndBottomLid(io_, f_);
    if (code_ < 200) return code_;

    // Codes 200 and 203 share the older section, with the flag true for 203 only; 210 and later
    // use the other one.
    if (code_ < 210)
        ModelTail20(io_, f_, code_ == 203);
    else
        ModelTail(io_, f_);
    Geometry(0);
    Geometry(1);
    Boxes(BK::Die, {0, 1, 2, 3, 4, 5});
    Boxes(BK::Dimension, {0, 1});
    Nesting(io_, f_);
    FreeLayoutSheet(io_, f_);
    BlocksAndPlacements();
    if (code_ < 210) return code_;

    LinerLayout(io_, f_);
    ReserveBlock(io_, f_);
    Geometry(6);
    Geometry(7);
    // Layer 5 also closes the first list, so from 210 on the sink receives two Die boxes for it,
    // this one last.
    Boxes(BK::Die, {6, 7, 8, 9, 10, 5});
    Boxes(BK::Dimension, {6, 7});
    LinerNesting(io_, f_);
    // The tests from here on add up: a 212 file has the first two costing sections but not the
    // third, and a 250 file passes them all.
    if (code_ >= 211) CostingFirst(io_, f_);
    if (code_ >= 212) CostingSecond(io_, f_);
    if (code_ >= 213) CostingThird(io_, f_);
    if (code_ >= 221) {
        for (int l : kLayoutOrder) Geometry(l);
        for (int l : kStorageOrder) sink_.Box(BK::Other, l, ReadBox());
        Dieboard(io_, f_);
    }
    if (code_ >= 222) SheetBoxes(io_, f_);
    if (code_ >= 230) Texts();
    if (code_ >= 240) {
        CardAreas(0);
        // The second list lies between the first and the strings, so files from 240 to 245 go
        // directly from layer 0 to the strings.
        if (code_ >= 246) CardAreas(1);
        Strings(io_, f_);
    }
    if (code_ >= 242) ResultFirst(io_, f_);
    if (code_ >= 245) ResultSecond(io_, f_);
    if (code_ >= 250) Pictures();
    return code_;
}

}  // namespace

// Returns the version code even when the walk ended early. Exceptions are not caught here, so one
// can leave the fields and the sink partly filled.
int WalkDocumentFile(Archive& archive, FileFields& fields, WalkSink& sink) {
    Walker walker(archive, fields, sink);
    return walker.Run();
}

}  // namespace doc
