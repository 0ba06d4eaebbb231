#pragma once
// What every fuzz target shares: a scratch folder on tmpfs for the readers that take a path,
// a check that turns a broken round trip into a crash libFuzzer reports, and the seed mode.
//
// Each target defines LLVMFuzzerTestOneInput and fuzz::WriteSeeds. Run with
// -write_seeds=DIR, a target writes the files our own writers make into DIR and exits.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

// Writes the target's seed files into folder (native, ending in '/').
void WriteSeeds(const std::string& folder);

// A folder of this process on tmpfs (VELTRANO_FUZZ_TMP when set), native, ending in '/'.
const std::string& ScratchFolder();
// The folder `name` inside the scratch folder, made when missing; native, ending in '/'.
std::string ScratchSubfolder(const std::string& name);

std::string ReadFile(const std::string& nativePath);
void WriteFile(const std::string& nativePath, std::string_view bytes);
void RemoveFile(const std::string& nativePath);

inline std::string_view AsBytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Prints what differs and aborts, so the input is kept as a crash artifact.
[[noreturn]] void Fail(const char* what);
// Aborts when the two saved forms differ, naming the first differing byte.
void CheckSameBytes(const char* what, std::string_view first, std::string_view second);

}  // namespace fuzz
