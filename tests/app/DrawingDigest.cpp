/*
 * Reduces a drawing to one short string, a 64-bit hash and a record count, so that two drawings
 * can be compared as text. Records on layers 0 to 10 are appended as a letter and their numbers
 * through the Put overloads, and the finished text is hashed once. The order of layers, record
 * lists and fields is therefore part of the result, and changing it changes the digests. The
 * remaining functions put die faults into words and list the catalogues and their shards for
 * parameterised tests.
 */
#include "DrawingDigest.h"

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "doc/Document.h"
#include "doc/Records.h"

namespace veltrano::sweep {

namespace {

// A length or angle in thousandths: the same text for every value that rounds alike, and no
// negative zero.
void Put(std::string& out, double v) {
    char text[40];
    // Non-finite values go first because llround has no defined result for them. Below 1e12 the
    // product stays under 1e15 and fits a long long: -40.25 gives -40250, and -0.0004 gives 0.
    if (!std::isfinite(v))
        std::snprintf(text, sizeof text, " %s", std::isnan(v) ? "nan" : v > 0 ? "inf" : "-inf");
    else if (std::fabs(v) < 1e12)
        std::snprintf(text, sizeof text, " %lld", static_cast<long long>(std::llround(v * 1000)));
    else
        std::snprintf(text, sizeof text, " %.6e", v);
    out += text;
}

// Chosen by the loop variable's type: int 2 is written as 2, double 2.0 as 2000. The leading space
// keeps 1 23 apart from 12 3.
void Put(std::string& out, int v) {
    out += ' ';
    out += std::to_string(v);
}

std::uint64_t Fnv1a(const std::string& text) {
    std::uint64_t h = 14695981039346656037ull;
    // Unsigned char keeps bytes above 127 from being sign-extended before the xor; the
    // multiplication wraps modulo 2^64.
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace

// The records of the drawing layers, in their order, as the digest's text, and their count.
std::string DigestOf(const doc::CVeltranoDoc& d) {
    std::string text;
    int count = 0;
    for (int code = 0; code <= 10; ++code) {
        const doc::LayerGroup* g = d.Layer(code);
        // A null layer leaves no trace, so it digests like an empty one.
        if (g == nullptr) continue;
        for (const auto& l : g->m_aLines) {
            text += "L";
            // The layer code is in each record, so a line moved to another layer changes the hash.
            for (int v : {code, l->kind, l->bridgeCount}) Put(text, v);
            for (double v : {l->x1, l->y1, l->x2, l->y2, l->bridgeWidth}) Put(text, v);
            text += '\n';
            ++count;
        }
        for (const auto& l : g->m_aDimensions) {
            text += "D";
            for (int v : {code, l->kind}) Put(text, v);
            for (double v : {l->x1, l->y1, l->x2, l->y2}) Put(text, v);
            text += '\n';
            ++count;
        }
        for (const auto& a : g->m_aArcs) {
            text += "A";
            for (int v : {code, a->kind, a->bridgeCount}) Put(text, v);
            for (double v : {a->cx, a->cy, a->radius, a->startAngle, a->endAngle, a->bridgeWidth})
                Put(text, v);
            text += '\n';
            ++count;
        }
        for (const auto& t : g->m_aTexts) {
            text += "T";
            for (int v : {code, t->kind, t->fontType, t->alignment}) Put(text, v);
            for (double v : {t->x, t->y, t->angle, t->height}) Put(text, v);
            text += ' ' + t->text + '\n';
            ++count;
        }
    }
    char line[48];
    std::snprintf(line, sizeof line, "%016" PRIx64 " %d", Fnv1a(text), count);
    return line;
}

const char* RefusalWords(doc::DieFaultKind kind) {
    switch (kind) {
        case doc::DieFaultKind::Crossing:
            return "crossing knives";
        case doc::DieFaultKind::Overlap:
            return "overlapping knives";
        case doc::DieFaultKind::ZeroLength:
            return "zero-length record";
        case doc::DieFaultKind::NotFinite:
            return "coordinates not finite";
        case doc::DieFaultKind::NoArea:
            return "no area";
        case doc::DieFaultKind::Open:
            return "open outline";
        case doc::DieFaultKind::RuleOutside:
            return "rule outside the blank";
        case doc::DieFaultKind::OpenEnd:
            return "knife open past a corner";
        case doc::DieFaultKind::Touching:
            return "touching knives";
        case doc::DieFaultKind::RuleThroughKnife:
            return "rule through a knife";
        // None leaves the switch for the final text, the case of a refusal without a die fault.
        case doc::DieFaultKind::None:
            break;
    }
    return "not taken, nothing told";
}

const DigestSet& DigestSetOf(int which) {
    // Built on the first call and kept, so returned references stay valid. The index must be 0 to
    // 3, in the same order as the names in DigestShardName.
    static const DigestSet sets[] = {
        {"fefco", FefcoCatalogue(), kCorrugatedCases, "fefco.txt", 300, 200, 150, 4},
        {"ecma", EcmaCatalogue(), kCartons, "ecma.txt", 120, 40, 160, 3},
        {"corrugated", CorrugatedCatalogue(), kCorrugatedCases, "corrugated.txt", 0, 0, 0, 2},
        {"folding", FoldingCatalogue(), kCartons, "folding.txt", 0, 0, 0, 2},
    };
    return sets[which];
}

// Yields 4 + 3 + 2 + 2 = 11 pairs, from (0, 0) to (3, 1).
std::vector<std::pair<int, int>> DigestShards() {
    std::vector<std::pair<int, int>> all;
    for (int which = 0; which < 4; ++which)
        for (int s = 0; s < DigestSetOf(which).shards; ++s) all.emplace_back(which, s);
    return all;
}

std::string DigestShardName(const ::testing::TestParamInfo<std::pair<int, int>>& info) {
    static const char* const names[] = {"Fefco", "Ecma", "Corrugated", "Folding"};
    return std::string(names[info.param.first]) + std::to_string(info.param.second);
}

}  // namespace veltrano::sweep
