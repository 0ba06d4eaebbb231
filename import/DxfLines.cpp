#include <charconv>
#include <cmath>
#include <cstring>

#include "import/DxfInternal.h"
#include "platform/text/CodePage.h"

namespace importing::dxf {

Lines SplitLines(std::string_view bytes) {
    Lines lines;
    lines.reserve(bytes.size() / 8 + 1);
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    while (p < end) {
        const char* q = p;
        while (q < end && *q != '\n' && *q != '\r') ++q;
        const char* a = p;
        const char* b = q;
        while (a < b && *a == ' ') ++a;
        while (b > a && b[-1] == ' ') --b;
        lines.emplace_back(a, static_cast<std::size_t>(b - a));
        if (q < end && *q == '\r' && q + 1 < end && q[1] == '\n') ++q;
        p = q + 1;
    }
    return lines;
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

int KindOfColour(int c) {
    if ((c >= 1 && c <= 6) || c == 10 || c == 11 || (c >= 20 && c <= 23)) return c;
    return doc::kind::Description;
}

std::size_t Entity::Find(std::string_view code, std::size_t from, std::size_t limit) const {
    const std::size_t n = Pairs();
    const std::size_t stop = limit == std::string_view::npos || limit > n ? n : limit;
    for (std::size_t k = from; k < stop; ++k)
        if (Code(k) == code) return k;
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

int DocSink::Line(int kind, double x1, double y1, double x2, double y2) {
    const int added = doc_.AddLine(kind, x1, y1, x2, y2);
    report_.lines += added;
    return added;
}

int DocSink::Arc(int kind, double cx, double cy, double r, double start, double end) {
    const int added = doc_.AddArc(kind, cx, cy, r, start, end);
    report_.arcs += added;
    return added;
}

int DocSink::ArcThrough(int kind, doc::CPunkt p1, doc::CPunkt p2, doc::CPunkt p3) {
    const int added = doc_.AddArcThrough3Points(kind, p1, p2, p3);
    report_.arcs += added;
    return added;
}

int DocSink::Text(double x, double y, double angle, double height, int alignment,
                  const std::string& text) {
    // DXF texts are stored in the drawing's 8-bit code page, as our own export writes them.
    const int added = doc_.AddText(doc::kind::Description, x, y, angle, height, 0, alignment,
                                   platform::text::Cp1250ToUtf8(text));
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
