/*
 * Reads files by Windows-style path through the platform layer, turning read failures into an
 * empty result, and supplies the system clock and the process-wide default environment.
 */
#include "doc/DocEnvironment.h"

#include <algorithm>
#include <cstdint>

#include "platform/io/FileError.h"
#include "platform/io/TextFile.h"

namespace doc {

const platform::Clock& DocEnvironment::Clock() const {
    static const platform::SystemClock clock;
    return clock;
}

std::optional<std::string> PlainDocEnvironment::ReadFile(const std::string& windowsPath) const {
    std::string native = windowsPath;
    std::replace(native.begin(), native.end(), '\\', '/');
    try {
        return platform::io::ReadRegularNativeFile(native, UINT64_MAX);
    } catch (const platform::io::FileException&) {
        return std::nullopt;
    }
}

namespace {
const DocEnvironment* g_env = nullptr;
}

// The pointer is not owned, so the object must outlive its use; null brings back the plain
// environment.
void SetDefaultDocEnvironment(const DocEnvironment* env) {
    g_env = env;
}

const DocEnvironment& DefaultDocEnvironment() {
    static const PlainDocEnvironment plain;
    return g_env ? *g_env : plain;
}

}  // namespace doc
