#include "tests/testmain/Sampling.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#ifndef VELTRANO_SWEEP_SHARE
#define VELTRANO_SWEEP_SHARE 100
#endif

namespace testsample {

namespace {

int EnvInt(const char* name, int fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    return std::atoi(text);
}

}  // namespace

int Share() {
    return std::clamp(EnvInt("VELTRANO_SWEEP_SHARE", VELTRANO_SWEEP_SHARE), 1, 100);
}

bool Whole() {
    return Share() == 100;
}

int Count(int whole) {
    if (whole <= 0) return whole;
    return std::max(1, static_cast<int>((static_cast<long long>(whole) * Share() + 99) / 100));
}

bool Takes(std::string_view name) {
    if (Whole()) return true;
    // FNV-1a of the name and the seed: a hash of our own, the same in every build.
    std::uint32_t h = 2166136261u ^ static_cast<std::uint32_t>(EnvInt("VELTRANO_SWEEP_SEED", 0));
    for (const char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h % 100 < static_cast<std::uint32_t>(Share());
}

}  // namespace testsample
