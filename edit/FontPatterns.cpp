/*
 * Converts glyph records to and from a packed byte string. The integer and double helpers fix the
 * byte order by shifting, so the result does not depend on the machine. Encoded records carry
 * their own counts and can simply be joined end to end; the reader walks them in turn and stops at
 * the first one it cannot accept.
 */
#include "edit/FontPatterns.h"

#include <cstring>

namespace edit {

namespace {

void PutInt(std::string& out, int v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}

void PutDouble(std::string& out, double v) {
    std::uint64_t u;
    // Copies the bit pattern, so the value survives exactly, without any rounding through text.
    std::memcpy(&u, &v, sizeof u);
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}

// Does no range check: the caller must know that four bytes are there, or eight for GetDouble.
std::int32_t GetInt(std::string_view b, std::size_t at) {
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<std::uint32_t>(
                 static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]))
             << (8 * i);
    return static_cast<std::int32_t>(u);
}

double GetDouble(std::string_view b, std::size_t at) {
    std::uint64_t u = 0;
    for (int i = 0; i < 8; ++i)
        u |= static_cast<std::uint64_t>(
                 static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]))
             << (8 * i);
    double v;
    std::memcpy(&v, &u, sizeof v);
    return v;
}

}  // namespace

std::string EncodeGlyphRecord(const GlyphRecord& g) {
    std::string out;
    PutInt(out, g.code);
    PutDouble(out, g.advance);
    PutInt(out, static_cast<int>(g.lines.size()));
    PutInt(out, static_cast<int>(g.arcs.size()));
    for (const auto& l : g.lines)
        for (double v : l) PutDouble(out, v);
    for (const auto& a : g.arcs)
        for (double v : a) PutDouble(out, v);
    return out;
}

GlyphReadResult ReadGlyphRecords(std::string_view b) {
    GlyphReadResult r;
    std::size_t at = 0;
    while (at < b.size()) {
        const std::size_t left = b.size() - at;
        if (left < kGlyphRecordHeader) {
            r.complete = false;
            break;
        }
        const std::int32_t code = GetInt(b, at);
        const std::int32_t nl = GetInt(b, at + 12);
        const std::int32_t na = GetInt(b, at + 16);
        // A line takes four doubles and an arc five, so 2 lines and 1 arc give 20 + 64 + 40 = 124
        // bytes. The sum is made in 64 bits, where no pair of int32 counts can overflow it.
        const std::uint64_t size = kGlyphRecordHeader +
                                   32ull * static_cast<std::uint64_t>(nl < 0 ? 0 : nl) +
                                   40ull * static_cast<std::uint64_t>(na < 0 ? 0 : na);
        // Must come before the resizes below, so that a damaged count never decides how much
        // memory is reserved.
        if (code < 0 || code > 255 || nl < 0 || na < 0 || size > left) {
            r.complete = false;
            break;
        }
        GlyphRecord g;
        g.code = code;
        g.advance = GetDouble(b, at + 4);
        std::size_t p = at + kGlyphRecordHeader;
        g.lines.resize(static_cast<std::size_t>(nl));
        for (auto& l : g.lines)
            for (double& v : l) {
                v = GetDouble(b, p);
                p += 8;
            }
        g.arcs.resize(static_cast<std::size_t>(na));
        for (auto& a : g.arcs)
            for (double& v : a) {
                v = GetDouble(b, p);
                p += 8;
            }
        r.records.push_back(std::move(g));
        at += static_cast<std::size_t>(size);
    }
    // The position moves on only after a whole record, so here it still marks the start of the
    // refused one. Empty input counts as complete.
    if (!r.complete) r.badOffset = at;
    return r;
}

}  // namespace edit
