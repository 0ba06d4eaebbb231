// Writing a generated data file whole, as the generators of the default database do.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace devtools {

// Writes bytes to path, replacing the file; a failed write is told on stderr under the
// generator's name. True when it was written.
inline bool WriteOutputFile(const std::filesystem::path& path, const std::string& bytes,
                            const char* generator) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (out) return true;
    std::fprintf(stderr, "%s: cannot write %s\n", generator, path.string().c_str());
    return false;
}

}  // namespace devtools
