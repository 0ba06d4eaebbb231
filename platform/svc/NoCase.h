#pragma once
#include <algorithm>
#include <cctype>
#include <string>

namespace platform::svc {

// Section and entry names compare without regard to (ASCII) case, as profile names always have.
struct NoCaseLess {
    bool operator()(const std::string& a, const std::string& b) const {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                            [](char x, char y) {
                                                return std::tolower(static_cast<unsigned char>(x)) <
                                                       std::tolower(static_cast<unsigned char>(y));
                                            });
    }
};

}  // namespace platform::svc
