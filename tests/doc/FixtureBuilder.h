/*
 * Builds the bytes of a document file for a chosen version from a FixtureSpec. Build creates a
 * FixtureBuilder, whose Make goes through the format once from front to back and appends each
 * value to a Bytes buffer. The version code decides which parts are written: old versions return
 * early, later ones add sections or fields. The order of the append calls is therefore the file
 * format itself. AllVersions pairs the magic strings with their codes.
 */
#pragma once
// Document files of every version, laid out from the version tables by hand: a test-only
// writer that shares nothing with the program's reader or writer. Strings are given as the
// bytes they have on disk (Windows-1250).
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace doctest {

// Grows data at the end and returns itself from each call, so records can be written as chains
// that read in file order.
class Bytes {
  public:
    std::string data;

    Bytes& i32(std::int32_t v) {
        // Shifting the unsigned value gives the two's complement bytes lowest first: -1 becomes FF
        // FF FF FF.
        const auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) data += static_cast<char>((u >> (8 * i)) & 0xFF);
        return *this;
    }
    Bytes& f32(float v) {
        // Takes the bit pattern, not the number converted to int: 0.5f is 0x3F000000 and lands as
        // 00 00 00 3F.
        std::uint32_t u;
        std::memcpy(&u, &v, 4);
        return i32(static_cast<std::int32_t>(u));
    }
    Bytes& f64(double v) {
        std::uint64_t u;
        std::memcpy(&u, &v, 8);
        for (int i = 0; i < 8; ++i) data += static_cast<char>((u >> (8 * i)) & 0xFF);
        return *this;
    }
    Bytes& str(const std::string& s) {
        // A length of 255 must already take the long form, because 0xFF as the first byte
        // announces it. A string of 300 bytes starts with FF 2C 01. The long form has two bytes
        // for the length, so a string must not be longer than they can count.
        if (s.size() < 255) {
            data += static_cast<char>(s.size());
        } else {
            data += '\xFF';
            data += static_cast<char>(s.size() & 0xFF);
            data += static_cast<char>((s.size() >> 8) & 0xFF);
        }
        data += s;
        return *this;
    }
    Bytes& i32s(int n, std::int32_t v) {
        for (int i = 0; i < n; ++i) i32(v);
        return *this;
    }
    Bytes& f64s(int n, double v) {
        for (int i = 0; i < n; ++i) f64(v);
        return *this;
    }
};

// The last two members reach the file only for lines, and only from code 220 on; as a dimension
// the record is always written without them.
struct FxLine {
    int kind;
    double x1, y1, x2, y2, bw = 0.0;
    int bc = 0;
};
struct FxArc {
    int kind;
    double cx, cy, r, start, end, bw = 0.0;
    int bc = 0;
};
struct FxText {
    int kind;
    double x, y, angle, height;
    int font, align;
    std::string text;
};
struct FxLayer {
    std::vector<FxLine> lines, dims;
    std::vector<FxArc> arcs;
};
// The extents are written as given and not worked out from the geometry, so a test has to keep
// them in step itself.
struct FxBlock {
    double minX, maxX, minY, maxY;
    FxLayer geo;
    std::vector<FxText> texts;
};
// The index is not checked against the blocks, so a fixture can also name a block that does not
// exist.
struct FxPlacement {
    int index;
    double x, y;
    int rotation;
};
struct FxArea {
    int kind;
    double x1, y1, x2, y2;
};
// The path goes out unchanged; a test that wants the folder token in the file has to put it there.
struct FxPicture {
    double x, y, w, h, rot;
    std::string path;
};

// The content of a fixture. The scalar values are fixed, recognisable numbers (see the
// comments); the records are the test's choice.
struct FixtureSpec {
    std::string modelName = "FEFCO 0701 dno+wieko";
    float thickness = 0.5f;
    int storedLayer = 6;
    // Written from code 200 on.
    int lidLocksL = 1000000;
    // A layer left out gets three zero counts. Layers 0 and 1 are written from code 200, 6 and 7
    // from 210, the others from 221, so a record in a layer the version does not have is dropped
    // silently.
    std::map<int, FxLayer> layers;  // by layer code
    // Blocks and placements need code 200 or higher, and the texts inside a block 241.
    std::vector<FxBlock> blocks;
    std::vector<FxPlacement> placements;
    // Also by layer code; written from 230 on.
    std::map<int, std::vector<FxText>> texts;
    // The first list is written from code 240, the second from 246.
    std::vector<FxArea> areas0, areas1;
    // By layer code, for code 250 and up.
    std::map<int, std::vector<FxPicture>> pictures;
};

class FixtureBuilder {
  public:
    // code: the version code the magic stands for (2.0.0 to 2.0.2 are all 200).
    static std::string Build(const std::string& magic, int code, const FixtureSpec& s) {
        // The builder holds only a reference to the spec, which is enough because it does not
        // outlive this call. The magic and the code are not compared, so the caller must pass a
        // matching pair.
        FixtureBuilder b(code, s);
        b.Make(magic);
        return b.out_.data;
    }

  private:
    FixtureBuilder(int code, const FixtureSpec& s) : code_(code), s_(s) {}

    // Takes 56 bytes. Sheet(2) writes 2, 22, 720, 520 and the margins 20, 21, 22, 23, so a value
    // read from the wrong layer is easy to recognise.
    void Sheet(int n) {  // choice n, spare 11 n, width 700 + 10 n, height 500 + 10 n, margins
        out_.i32(n).i32(11 * n).f64(700.0 + 10 * n).f64(500.0 + 10 * n);
        for (int i = 0; i < 4; ++i) out_.f64(10.0 * n + i);
    }
    void Line(const FxLine& l, bool withBridges) {
        out_.i32(l.kind).f64(l.x1).f64(l.y1).f64(l.x2).f64(l.y2);
        // These two fields lengthen the record from 36 to 48 bytes; a reader that takes the wrong
        // form loses its place in everything that follows.
        if (withBridges) out_.f64(l.bw).i32(l.bc);
    }
    void Arc(const FxArc& a, bool withBridges) {
        out_.i32(a.kind).f64(a.cx).f64(a.cy).f64(a.r).f64(a.start).f64(a.end);
        if (withBridges) out_.f64(a.bw).i32(a.bc);
    }
    void Text(const FxText& t) {
        out_.i32(t.kind).f64(t.x).f64(t.y).f64(t.angle).f64(t.height).i32(t.font).i32(t.align);
        out_.str(t.text);
    }
    void Geometry(int layer) {
        // Stands in for a layer the spec does not mention. The map is const and cannot add one,
        // and the three counts have to be written even when they are zero.
        static const FxLayer none;
        auto it = s_.layers.find(layer);
        const FxLayer& g = it == s_.layers.end() ? none : it->second;
        // All three counts come before the first record, in the order lines, dimensions, arcs,
        // which is also the order of the records.
        out_.i32(static_cast<int>(g.lines.size()))
            .i32(static_cast<int>(g.dims.size()))
            .i32(static_cast<int>(g.arcs.size()));
        const bool longForm = code_ >= 220;
        for (const FxLine& l : g.lines) Line(l, longForm);
        for (const FxLine& l : g.dims) Line(l, false);
        for (const FxArc& a : g.arcs) Arc(a, longForm);
    }
    // Box number n: min x -n, max x 100 + n, min y -200 - n, max y 300 + n.
    void Box(int n) { out_.f64(-n).f64(100.0 + n).f64(-200.0 - n).f64(300.0 + n); }

    // Each condition on the code stands where that version's data belongs in the file, so a
    // section must not be moved even if its values would stay the same.
    void Make(const std::string& magic) {
        out_.str(magic);
        // common header
        out_.str(s_.modelName).i32(3).str("C").f32(s_.thickness).i32(4).i32(5).i32(6).i32(7);
        // 101 to 121, one distinct number for each slot.
        for (int i = 0; i < 21; ++i) out_.f64(101.0 + i);
        out_.i32(0).i32(0).i32(1).i32(0);  // layers 0 to 3 used
        out_.i32(s_.storedLayer);
        out_.i32(6).i32(3).i32(4).f64(1.5).f64(2.5);  // grid of layer 2
        out_.i32(6).i32(5).i32(6).f64(3.5).f64(4.5);  // grid of layer 3
        Sheet(2);
        Sheet(3);
        out_.f64(55.5);  // knife price
        // Code 100 ends after the knife price, and so does code 0, which AllVersions does not
        // list.
        if (code_ == 0 || code_ == 100) return;
        // form ints, layer 4
        for (int i = 0; i < 40; ++i) out_.i32(3 * i + 1);
        out_.i32(1).i32(7).i32(2).i32(3).f64(5.5).f64(6.5);
        Sheet(4);
        // Codes 110 and 120 end here, after the sheet of layer 4.
        if (code_ < 200) return;
        // Both forms have ten ints and twenty doubles, 200 bytes, but fill the slots differently.
        // The difference in length comes from the three strings, which code 200 lacks and 203 has.
        if (code_ < 210) {
            out_.i32(s_.lidLocksL).i32(9).i32(1000000).i32s(7, 77);
            out_.f64(201).f64(202).f64(203).f64(1e6).f64(1e6).f64(205).f64(1e6);
            out_.f64s(13, 1e6);
            if (code_ == 203) out_.str("Cust").str("Proj").str("Desc");
        } else {
            out_.i32(s_.lidLocksL).i32(9).i32(1000000).i32(1).i32(0).i32(3).i32s(4, 1000000);
            out_.f64(201).f64(202).f64(203).f64(1e6).f64(204).f64(1e6).f64(1e6);
            out_.f64(2).f64(3).f64(4).f64(5).f64(1e6).f64s(8, 1e6);
            out_.str("Cust").str("Proj").str("Desc");
        }
        Geometry(0);
        Geometry(1);
        for (int n = 0; n < 8; ++n) Box(n);  // die 0..5, dimension 0, 1
        for (int i = 0; i < 18; ++i) out_.f64(301.0 + i);
        out_.i32(2).i32(4).i32(0);  // flags (only B), mode, layer 5 used
        Sheet(5);
        // Both counts come before the first block, so the number of placements is known long
        // before their records.
        out_.i32(static_cast<int>(s_.blocks.size())).i32(static_cast<int>(s_.placements.size()));
        const bool longForm = code_ >= 220;
        for (const FxBlock& b : s_.blocks) {
            out_.f64(b.minX).f64(b.maxX).f64(b.minY).f64(b.maxY);
            out_.i32(static_cast<int>(b.geo.lines.size()))
                .i32(static_cast<int>(b.geo.dims.size()))
                .i32(static_cast<int>(b.geo.arcs.size()));
            // The fourth count exists only from 241 on, although texts on layers start at 230.
            // Codes 230 and 240 therefore have blocks without texts.
            if (code_ >= 241) out_.i32(static_cast<int>(b.texts.size()));
            for (const FxLine& l : b.geo.lines) Line(l, longForm);
            for (const FxLine& l : b.geo.dims) Line(l, false);
            for (const FxArc& a : b.geo.arcs) Arc(a, longForm);
            if (code_ >= 241)
                for (const FxText& t : b.texts) Text(t);
        }
        for (const FxPlacement& p : s_.placements)
            out_.i32(p.index).f64(p.x).f64(p.y).i32(p.rotation);
        // Codes 200 and 203 end after the placements.
        if (code_ < 210) return;
        // liner layout: used 6..9, grids 8, 9, sheets 8, 9, used 10, grid 10, sheet 10
        out_.i32(0).i32(0).i32(1).i32(0);
        out_.i32(1).i32(2).i32(3).f64(7.5).f64(8.5);
        out_.i32(2).i32(3).i32(4).f64(9.5).f64(10.5);
        Sheet(8);
        Sheet(9);
        out_.i32(1).i32(8).i32(4).i32(5).f64(11.5).f64(12.5);
        Sheet(10);
        // reserve block: holders 0, engraved 5, support leg unset
        out_.i32(0).i32(5).i32s(18, 1000000).f64(1e6).f64s(19, 1e6);
        Geometry(6);
        Geometry(7);
        for (int n = 8; n < 16; ++n) Box(n);  // die 6, 7, 8, 9, 10, 5, dimension 6, 7
        for (int i = 0; i < 18; ++i) out_.f64(401.0 + i);
        out_.i32(3).i32(5);
        // costing: int slot No. n holds 1000 + n, double slot No. n holds n + 0.5
        auto ints = [&](int from, int to) {
            // The numbers are those of the costing slots counted from one, so slot 5 holds 1005
            // and slot 34 holds 34.5.
            for (int n = from; n <= to; ++n) out_.i32(1000 + n);
        };
        auto dbls = [&](int from, int to) {
            for (int n = from; n <= to; ++n) out_.f64(n + 0.5);
        };
        // The block grew at its end: 211 has slots 1 to 73, 212 adds the text as number 74 and
        // goes on to 90, and 213 completes it to 114.
        if (code_ >= 211) {
            dbls(1, 4);
            ints(5, 33);
            dbls(34, 41);
            ints(42, 45);
            dbls(46, 67);
            ints(68, 71);
            dbls(72, 73);
        }
        if (code_ >= 212) {
            out_.str("Extras");
            ints(75, 82);
            dbls(83, 90);
        }
        if (code_ >= 213) {
            ints(91, 94);
            dbls(95, 114);
        }
        if (code_ >= 221) {
            // Layer 5 comes last here, after 10, and the sheet boxes below keep the same order.
            for (int l : {2, 3, 4, 8, 9, 10, 5}) Geometry(l);
            for (int n = 16; n < 27; ++n) Box(n);  // other kinds, storage order
            // dieboard
            out_.i32(42).str("Machine").i32(1).i32(2);
            for (int i = 0; i < 7; ++i) out_.f64(501.0 + i);
            out_.i32(5).f64(508).f64(509).f64(510).i32(0).i32(1000000).str("Sym").f64(511);
            out_.i32(0).f64(512).f64(513).f64(514).i32s(20, 1000000).f64s(20, 1e6);
        }
        if (code_ >= 222)
            for (int i = 0; i < 28; ++i) out_.f64(801.0 + i);  // sheet boxes 2, 3, 4, 8, 9, 10, 5
        if (code_ >= 230)
            for (int l : {0, 1, 6, 7, 2, 3, 4, 8, 9, 10, 5}) {
                auto it = s_.texts.find(l);
                if (it == s_.texts.end()) {
                    out_.i32(0);
                    continue;
                }
                out_.i32(static_cast<int>(it->second.size()));
                for (const FxText& t : it->second) Text(t);
            }
        auto areas = [&](const std::vector<FxArea>& list) {
            out_.i32(static_cast<int>(list.size()));
            for (const FxArea& a : list) out_.i32(a.kind).f64(a.x1).f64(a.y1).f64(a.x2).f64(a.y2);
        };
        if (code_ >= 240) {
            areas(s_.areas0);
            // The second list goes between the first and the strings; in codes 240 to 245 the
            // strings follow the first list directly.
            if (code_ >= 246) areas(s_.areas1);
            out_.str("User").str("S2").str("S3").str("S4").str("S8").str("S9").str("S10").str("S5");
            out_.str("").str("");
        }
        // Codes 243 and 244 add nothing to the layout, so their files differ from 242 only in the
        // magic.
        if (code_ >= 242) out_.i32(11).i32(12).i32(13).i32(14);
        if (code_ >= 245) {
            for (int i = 0; i < 6; ++i) out_.f64(601.0 + i);
            out_.i32(15).i32(16);
        }
        if (code_ >= 250)
            for (int l : {0, 1, 6, 7, 2, 3, 4, 8, 9, 10, 5}) {
                auto it = s_.pictures.find(l);
                if (it == s_.pictures.end()) {
                    out_.i32(0);
                    continue;
                }
                out_.i32(static_cast<int>(it->second.size()));
                for (const FxPicture& p : it->second)
                    out_.f64(p.x).f64(p.y).f64(p.w).f64(p.h).f64(p.rot).str(p.path);
            }
    }

    int code_;
    // Must stay alive while Make runs; see Build.
    const FixtureSpec& s_;
    Bytes out_;
};

struct VersionRow {
    const char* magic;
    int code;
};
// Lists 23 magic strings, oldest first. Three of them share code 200, so a test that runs over the
// codes alone would miss two. The list is built at the first call and the reference stays valid
// until the program ends.
inline const std::vector<VersionRow>& AllVersions() {
    static const std::vector<VersionRow> rows = {
        {"Veltrano_file_ver.1.0.0", 100}, {"Veltrano_file_ver.1.1.0", 110},
        {"Veltrano_file_ver.1.2.0", 120}, {"Veltrano_file_ver.2.0.0", 200},
        {"Veltrano_file_ver.2.0.1", 200}, {"Veltrano_file_ver.2.0.2", 200},
        {"Veltrano_file_ver.2.0.3", 203}, {"Veltrano_file_ver.2.1.0", 210},
        {"Veltrano_file_ver.2.1.1", 211}, {"Veltrano_file_ver.2.1.2", 212},
        {"Veltrano_file_ver.2.1.3", 213}, {"Veltrano_file_ver.2.2.0", 220},
        {"Veltrano_file_ver.2.2.1", 221}, {"Veltrano_file_ver.2.2.2", 222},
        {"Veltrano_file_ver.2.3.0", 230}, {"Veltrano_file_ver.2.4.0", 240},
        {"Veltrano_file_ver.2.4.1", 241}, {"Veltrano_file_ver.2.4.2", 242},
        {"Veltrano_file_ver.2.4.3", 243}, {"Veltrano_file_ver.2.4.4", 244},
        {"Veltrano_file_ver.2.4.5", 245}, {"Veltrano_file_ver.2.4.6", 246},
        {"Veltrano_file_ver.2.5.0", 250},
    };
    return rows;
}

}  // namespace doctest
