#pragma once
// Poses kept by their numbers, to be found again where a board stands exactly where it stood
// (no number of its pose other than before, as Moved tells it): a hash of the numbers in place
// of a walk over every pose kept, which grows with every order the search judges.
#include <cmath>
#include <cstddef>
#include <cstring>
#include <span>
#include <string>
#include <unordered_map>

#include "fold/Fold.h"

namespace fold {

class PosesSeen {
  public:
    // What was kept with poses, or -1 where nothing was (a pose with a number not a number
    // stands nowhere it stood).
    std::ptrdiff_t Find(std::span<const Pose> poses) const {
        if (!KeyOf(poses, key_)) return -1;
        const auto found = kept_.find(key_);
        return found == kept_.end() ? -1 : static_cast<std::ptrdiff_t>(found->second);
    }
    // Keeps index with poses, in place of what was kept with them before.
    void Keep(std::span<const Pose> poses, std::size_t index) {
        if (KeyOf(poses, key_)) kept_[key_] = index;
    }

  private:
    static bool KeyOf(std::span<const Pose> poses, std::string& key) {
        key.clear();
        auto put = [&key](double x) {
            if (std::isnan(x)) return false;
            x += 0.0;  // -0 and 0 are the same place
            char bytes[sizeof x];
            std::memcpy(bytes, &x, sizeof x);
            key.append(bytes, sizeof x);
            return true;
        };
        for (const Pose& p : poses) {
            for (const double r : p.r)
                if (!put(r)) return false;
            if (!put(p.t.x) || !put(p.t.y) || !put(p.t.z)) return false;
        }
        return true;
    }
    std::unordered_map<std::string, std::size_t> kept_;
    mutable std::string key_;  // the last key read, its room kept for the next
};

}  // namespace fold
