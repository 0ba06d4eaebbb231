#include "doc/DocEnvironment.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace doc {

const platform::Clock& DocEnvironment::Clock() const {
    static const platform::SystemClock clock;
    return clock;
}

std::optional<std::string> PlainDocEnvironment::ReadFile(const std::string& windowsPath) const {
    std::string native = windowsPath;
    std::replace(native.begin(), native.end(), '\\', '/');
    std::ifstream in(native, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

namespace {
const DocEnvironment* g_env = nullptr;
}

void SetDefaultDocEnvironment(const DocEnvironment* env) {
    g_env = env;
}

const DocEnvironment& DefaultDocEnvironment() {
    static const PlainDocEnvironment plain;
    return g_env ? *g_env : plain;
}

}  // namespace doc
