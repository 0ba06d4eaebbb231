// make_dieboard_sets: writes the built-in dieboard presets, "DieboardsetDefault.db" and
// "DieboardRotarysetDefault.db", from their text sources in die/presets/.
//   make_dieboard_sets <source folder> <database folder>
// The build runs it for the program folder's Database/.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "die/PresetText.h"

namespace {

// Turns one preset text into one database file. The target is opened only after the source has
// been read and parsed, so a missing source or a parse error leaves an existing target as it was.
bool Make(const std::filesystem::path& source, const std::filesystem::path& target,
          die::BoardKind kind) {
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "make_dieboard_sets: cannot read %s\n", source.string().c_str());
        return false;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<die::CDieboardPreset> presets;
    std::string error;
    if (!die::ParsePresetText(text, presets, error)) {
        std::fprintf(stderr, "%s: %s\n", source.string().c_str(), error.c_str());
        return false;
    }
    // The board kind plays no part in parsing; it first matters here, when the bytes are laid out.
    const std::string bytes = die::PresetFileBytes(kind, presets);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the check below also catches a write that fails only at that
    // point.
    out.close();
    if (!out) {
        std::fprintf(stderr, "make_dieboard_sets: cannot write %s\n", target.string().c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_dieboard_sets <source folder> <database folder>\n");
        return 2;
    }
    const std::filesystem::path src(argv[1]), db(argv[2]);
    // With an error code the call reports failure without throwing; a folder that could not be
    // made then shows up as a failed write in Make.
    std::error_code ec;
    std::filesystem::create_directories(db, ec);
    // The && stops at the first failure: a bad flat source means the rotary file is not attempted,
    // while a bad rotary source leaves the new flat file in place.
    const bool ok =
        Make(src / "DieboardsetDefault.txt", db / die::kFlatDefaultFile, die::BoardKind::Flat) &&
        Make(src / "DieboardRotarysetDefault.txt", db / die::kRotaryDefaultFile,
             die::BoardKind::Rotary);
    return ok ? 0 : 1;
}
