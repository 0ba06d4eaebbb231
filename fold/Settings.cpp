#include "fold/Settings.h"

#include <map>
#include <mutex>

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

}  // namespace fold
