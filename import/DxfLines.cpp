#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "import/DxfInternal.h"
#include "platform/text/CodePage.h"
#include "platform/text/Utf8.h"

namespace importing::dxf {

Lines SplitLines(std::string_view bytes) {
    const char* const base = bytes.data();
    const char* p = base;
    const char* const end = p + bytes.size();
    // Room for as many lines as the first 64 KiB promise, and a quarter more.
    const std::size_t sample = std::min<std::size_t>(bytes.size(), 65536);
    const std::size_t sampleEnds = static_cast<std::size_t>(std::count(p, p + sample, '\n'));
    std::vector<std::uint32_t> starts;
    starts.reserve(sample == 0 ? 1 : bytes.size() / sample * (sampleEnds + 1) * 5 / 4 + 2);
    // The first LF at or after p (the end when there is none), kept while lines end at lone CRs
    // before it.
    const char* lf = nullptr;
    bool code = true;  // whether the line stands where a group code belongs
    while (p < end) {
        if (!lf || lf < p) {
            lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
            if (!lf) lf = end;
        }
        const char* cr =
            static_cast<const char*>(std::memchr(p, '\r', static_cast<std::size_t>(lf - p)));
        // A blank line where a code belongs is left out: its bytes go with the line before.
        const char* const stop = cr ? cr : lf;
        const char* q = p;
        while (q < stop && *q == ' ') ++q;
        if (!(code && q == stop)) {
            starts.push_back(static_cast<std::uint32_t>(p - base));
            code = !code;
        }
        p = cr && cr + 1 != lf ? cr + 1 : lf + 1;
    }
    starts.push_back(static_cast<std::uint32_t>(bytes.size()));
    return Lines(base, std::move(starts));
}

std::vector<std::string_view> Lines::Views() const {
    std::vector<std::string_view> v;
    for (std::size_t i = 0; i < size(); ++i) v.push_back((*this)[i]);
    return v;
}

bool ParseReal(std::string_view t, double& value) {
    value = 0.0;
    if (t.empty()) return false;
    // The usual form, as writers put it, is read in place.
    const char* first = t.data();
    const char* last = first + t.size();
    if (*first == '+') ++first;
    bool plain = first < last;
    for (const char* c = first; c < last && plain; ++c)
        plain = (*c >= '0' && *c <= '9') || *c == '.' || *c == '-' || *c == 'e' || *c == 'E' ||
                *c == '+';
    if (plain && std::memchr(first, ',', static_cast<std::size_t>(last - first)) == nullptr) {
        double v = 0.0;
        const auto r = std::from_chars(first, last, v, std::chars_format::general);
        if (r.ec == std::errc() && r.ptr == last && std::isfinite(v)) {
            value = v;
            return true;
        }
    }
    // The general form: sign, digits with separators of which the last is the decimal point,
    // an exponent.
    std::string n;
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
        if (t[i] == '-') n += '-';
        ++i;
    }
    std::size_t mantissaEnd = i;
    while (mantissaEnd < t.size() && ((t[mantissaEnd] >= '0' && t[mantissaEnd] <= '9') ||
                                      t[mantissaEnd] == '.' || t[mantissaEnd] == ','))
        ++mantissaEnd;
    std::size_t lastSep = std::string_view::npos;
    bool digits = false;
    for (std::size_t k = i; k < mantissaEnd; ++k) {
        if (t[k] == '.' || t[k] == ',')
            lastSep = k;
        else
            digits = true;
    }
    if (!digits) return false;
    for (std::size_t k = i; k < mantissaEnd; ++k) {
        if (t[k] >= '0' && t[k] <= '9')
            n += t[k];
        else if (k == lastSep)
            n += '.';
    }
    if (mantissaEnd < t.size()) {
        if (t[mantissaEnd] != 'e' && t[mantissaEnd] != 'E') return false;
        std::size_t k = mantissaEnd + 1;
        n += 'e';
        if (k < t.size() && (t[k] == '-' || t[k] == '+')) n += t[k++];
        if (k >= t.size()) return false;
        for (; k < t.size(); ++k) {
            if (t[k] < '0' || t[k] > '9') return false;
            n += t[k];
        }
    }
    double v = 0.0;
    const auto r = std::from_chars(n.data(), n.data() + n.size(), v, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != n.data() + n.size() || !std::isfinite(v)) return false;
    value = v;
    return true;
}

double RealOr(std::string_view text, double fallback) {
    double v = 0.0;
    // An unreadable number counts as missing, so the entity is left out and reported rather than
    // drawn at a made-up place.
    return ParseReal(text, v) ? v : fallback;
}

int ParseCount(std::string_view t) {
    std::size_t lastSep = std::string_view::npos;
    for (std::size_t k = 0; k < t.size(); ++k)
        if (t[k] == '.' || t[k] == ',') lastSep = k;
    long long v = 0;
    const std::size_t stop = lastSep == std::string_view::npos ? t.size() : lastSep;
    for (std::size_t k = 0; k < stop; ++k) {
        if (t[k] < '0' || t[k] > '9') continue;
        v = v * 10 + (t[k] - '0');
        if (v > 2147483647LL) return 2147483647;
    }
    return static_cast<int>(v);
}

std::size_t Entity::Find(std::string_view code, std::size_t from, std::size_t limit) const {
    const std::size_t n = Pairs();
    const std::size_t stop = limit == std::string_view::npos || limit > n ? n : limit;
    // Codes are a few digits: compared in place, without a call per pair.
    for (std::size_t k = from; k < stop; ++k) {
        const std::string_view c = Code(k);
        if (c.size() != code.size() || c[0] != code[0]) continue;
        std::size_t i = 1;
        while (i < c.size() && c[i] == code[i]) ++i;
        if (i == c.size()) return k;
    }
    return std::string_view::npos;
}

double Entity::Real(std::string_view code, double fallback) const {
    const std::size_t k = Find(code);
    return k == std::string_view::npos ? fallback : RealOr(Value(k), fallback);
}

std::size_t EntityEnd(const Lines& lines, std::size_t begin, std::size_t limit) {
    std::size_t j = begin;
    while (j < limit && lines[j] != "0") j += 2;
    return j < limit ? j : limit;
}

namespace {

// Windows-1252 from 0x80 to 0x9F; the rest of its upper half is Latin-1. The five bytes it
// leaves unassigned stand for themselves.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The drawing's range: the line adder refuses coordinates outside it, and the import holds arcs
// and texts to it too, so that a missing or damaged value never places one far away.
bool InDrawing(double v) {
    return v > -2000000.0 && v < 2000000.0;
}

}  // namespace

int DocSink::Line(int kind, double x1, double y1, double x2, double y2) {
    const int added = doc_.AddLine(kind, x1, y1, x2, y2);
    report_.lines += added;
    return added;
}

int DocSink::Arc(int kind, double cx, double cy, double r, double start, double end) {
    if (!InDrawing(cx) || !InDrawing(cy)) return 0;
    const int added = doc_.AddArc(kind, cx, cy, r, start, end);
    report_.arcs += added;
    return added;
}

int DocSink::ArcThrough(int kind, doc::CPunkt p1, doc::CPunkt p2, doc::CPunkt p3) {
    doc::CLuk arc;
    arc.kind = kind;
    if (!ArcThroughPoints(p1, p2, p3, arc)) return 0;
    return Arc(kind, arc.cx, arc.cy, arc.radius, arc.startAngle, arc.endAngle);
}

std::string DecodeText(std::string_view raw, TextCoding coding) {
    if (coding == TextCoding::Utf8 && !platform::text::IsValidUtf8(raw))
        coding = TextCoding::Cp1250;
    std::string out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // \U+XXXX: four hexadecimal digits name the character.
        if (raw[i] == '\\' && raw.size() - i >= 7 && raw[i + 1] == 'U' && raw[i + 2] == '+') {
            int cp = 0;
            bool ok = true;
            for (std::size_t k = 3; k < 7 && ok; ++k) {
                const int d = HexDigit(raw[i + k]);
                ok = d >= 0;
                cp = cp * 16 + d;
            }
            if (ok && cp != 0 && (cp < 0xD800 || cp > 0xDFFF)) {
                platform::text::AppendUtf8(out, static_cast<char32_t>(cp));
                i += 6;
                continue;
            }
        }
        const auto c = static_cast<unsigned char>(raw[i]);
        if (c < 0x80 || coding == TextCoding::Utf8)
            out += raw[i];
        else if (coding == TextCoding::Cp1252)
            platform::text::AppendUtf8(out,
                                       c < 0xA0 ? char32_t{kCp1252High[c - 0x80]} : char32_t{c});
        else
            platform::text::AppendUtf8(out, platform::text::CodePointOfCp1250(c));
    }
    return out;
}

int DocSink::Text(double x, double y, double angle, double height, int alignment,
                  const std::string& text) {
    // A text taller than this is no lettering of a drawing but a damaged value, which would
    // make the drawing's extents meaningless.
    constexpr double kTallest = 100000.0;
    if (!InDrawing(x) || !InDrawing(y) || !std::isfinite(angle) || !(std::fabs(height) <= kTallest))
        return 0;
    const int added = doc_.AddText(doc::kind::Description, x, y, angle, height, 0, alignment,
                                   DecodeText(text, coding_));
    report_.texts += added;
    return added;
}

int BlockSink::Line(int kind, double x1, double y1, double x2, double y2) {
    return block_.AddLine(kind, x1, y1, x2, y2);
}

int BlockSink::Arc(int kind, double cx, double cy, double r, double start, double end) {
    return block_.AddArc(kind, cx, cy, r, start, end);
}

int BlockSink::ArcThrough(int kind, doc::CPunkt p1, doc::CPunkt p2, doc::CPunkt p3) {
    return block_.AddArcThroughPoints(kind, p1, p2, p3);
}

bool ArcThroughPoints(doc::CPunkt p1, doc::CPunkt p2, doc::CPunkt p3, doc::CLuk& arc) {
    doc::CBlock scratch;
    if (!scratch.AddArcThroughPoints(arc.kind, p1, p2, p3)) return false;
    const int k = arc.kind;
    arc = *scratch.GetArc(0);
    arc.kind = k;
    return true;
}

}  // namespace importing::dxf
