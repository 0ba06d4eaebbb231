#include "fold/Settings.h"

#include <map>

#include <mutex>
#include "doc/Document.h"
#include "doc/Records.h"

namespace fold {
namespace {

std::mutex& Lock() {
    static std::mutex m;
    return m;
}
std::map<const doc::CVeltranoDoc*, FoldSettings>& Kept() {
    static std::map<const doc::CVeltranoDoc*, FoldSettings> kept;
    return kept;
}

void Mix(std::uint64_t& h, const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
}
void MixDouble(std::uint64_t& h, double v) {
    if (v == 0) v = 0;  // -0 and 0 are the same place
    Mix(h, &v, sizeof v);
}

}  // namespace

const FoldSettings* SettingsOf(const doc::CVeltranoDoc& d) {
    std::lock_guard guard(Lock());
    auto it = Kept().find(&d);
    return it == Kept().end() ? nullptr : &it->second;
}

FoldSettings& KeepSettings(const doc::CVeltranoDoc& d) {
    std::lock_guard guard(Lock());
    return Kept()[&d];
}

void Forget(const doc::CVeltranoDoc& d) {
    std::lock_guard guard(Lock());
    Kept().erase(&d);
}

std::uint64_t DieStamp(const doc::CVeltranoDoc& d, int layerCode) {
    std::uint64_t h = 14695981039346656037ull;
    Mix(h, &layerCode, sizeof layerCode);
    // The board too: the net folds at its thickness.
    MixDouble(h, static_cast<double>(d.m_fThickness));
    const doc::LayerGroup* g = d.Layer(layerCode);
    if (!g) return h;
    for (const auto& l : g->m_aLines) {
        if (!doc::IsDieKind(l->kind)) continue;
        Mix(h, &l->kind, sizeof l->kind);
        for (double v : {l->x1, l->y1, l->x2, l->y2}) MixDouble(h, v);
    }
    for (const auto& a : g->m_aArcs) {
        if (!doc::IsDieKind(a->kind)) continue;
        Mix(h, &a->kind, sizeof a->kind);
        for (double v : {a->cx, a->cy, a->radius, a->startAngle, a->endAngle}) MixDouble(h, v);
    }
    return h;
}

}  // namespace fold
