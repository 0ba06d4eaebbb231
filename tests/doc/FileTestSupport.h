#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "FakeEnv.h"
#include "doc/Document.h"
#include "doc/FileSerialize.h"
#include "platform/io/Archive.h"
#include "platform/io/File.h"

namespace doctest {

// A folder of its own per test process, removed at the end.
class TempFolder {
  public:
    TempFolder() {
        path_ =
            std::filesystem::temp_directory_path() /
            ("veltrano_docfile_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    std::string Folder() const { return path_.string() + "/"; }

  private:
    static inline int counter_ = 0;
    std::filesystem::path path_;
};

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The environment of the file tests: in-memory small files, a bitmaps folder of choice.
class FileEnv : public FakeEnv {
  public:
    std::string bitmapsFolder = "D:\\Base\\BitmapsForImport\\";
    bool polish = false;
    std::string ImportedBitmapsFolder() const override { return bitmapsFolder; }
    bool UserLanguageIsPolish() const override { return polish; }
};

// The file a document saves as, through the writer under test.
inline std::string SaveToBytes(doc::CVeltranoDoc& d) {
    TempFolder tmp;
    const std::string path = tmp.File("save.veltra");
    {
        platform::io::File f;
        f.OpenOrThrow(path, platform::io::File::OpenWrite | platform::io::File::OpenCreate);
        platform::io::Archive ar(f, platform::io::Archive::Mode::Store);
        d.Serialize(ar);
        ar.Close();
        f.Close();
    }
    return ReadBytes(path);
}

// Loads bytes into the document (a new one, as File > Open makes); throws what the reader throws.
inline void LoadFromBytes(doc::CVeltranoDoc& d, const std::string& bytes, const std::string& path) {
    WriteBytes(path, bytes);
    platform::io::File f;
    f.OpenOrThrow(path, platform::io::File::OpenRead);
    platform::io::Archive ar(f, platform::io::Archive::Mode::Load);
    d.Serialize(ar);
}

inline void LoadFromBytes(doc::CVeltranoDoc& d, const std::string& bytes) {
    TempFolder tmp;
    LoadFromBytes(d, bytes, tmp.File("load.veltra"));
}

}  // namespace doctest
