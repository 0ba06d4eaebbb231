// The document reader: a file of any of the 23 versions. What it loads must save, load and
// save again to the same bytes.
#include <optional>
#include <string>

#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "fuzz/FuzzSupport.h"
#include "platform/core/Time.h"
#include "platform/io/Archive.h"
#include "platform/io/File.h"
#include "platform/io/FileError.h"
#include "tests/doc/FixtureBuilder.h"
#include "tests/doc/FixtureContent.h"

namespace {

using platform::io::Archive;
using platform::io::File;

class FixedClock : public platform::Clock {
  public:
    platform::LocalTime Now() const override { return {2024, 3, 7, 9, 5, 0, 4}; }
};

// No small files and a fixed clock, so two saves of one document are alike.
class FuzzEnv : public doc::DocEnvironment {
  public:
    std::string ProgramFolder() const override { return "C:\\Veltrano\\"; }
    std::string DatabaseFolder() const override { return "C:\\Veltrano\\Database\\"; }
    std::optional<std::string> ReadFile(const std::string&) const override { return std::nullopt; }
    const platform::Clock& Clock() const override { return clock_; }

  private:
    FixedClock clock_;
};

// False when the reader refuses the file as damaged, short or of an unknown version.
bool Load(doc::CVeltranoDoc& d, const std::string& path) {
    try {
        File f;
        f.OpenOrThrow(path, File::OpenRead);
        Archive ar(f, Archive::Mode::Load);
        d.Serialize(ar);
        return true;
    } catch (const platform::io::ArchiveException&) {
        return false;
    } catch (const platform::io::FileException&) {
        return false;
    }
}

std::string Save(doc::CVeltranoDoc& d, const std::string& path) {
    {
        File f;
        f.OpenOrThrow(path, File::OpenWrite | File::OpenCreate);
        Archive ar(f, Archive::Mode::Store);
        d.Serialize(ar);
        ar.Close();
        f.Close();
    }
    return fuzz::ReadFile(path);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzEnv env;
    static const std::string input = fuzz::ScratchFolder() + "input.veltra";
    static const std::string saved = fuzz::ScratchFolder() + "saved.veltra";
    fuzz::WriteFile(input, fuzz::AsBytes(data, size));

    std::string first;
    {
        doc::CVeltranoDoc d(env);
        if (!Load(d, input)) return 0;
        first = Save(d, saved);
    }
    doc::CVeltranoDoc again(env);
    if (!Load(again, saved)) fuzz::Fail("a saved document does not load");
    fuzz::CheckSameBytes("document", first, Save(again, saved));
    return 0;
}

void fuzz::WriteSeeds(const std::string& folder) {
    // One file of each version with records in every list the version holds, and one empty.
    const doctest::FixtureSpec rich = doctest::RichFixture();
    for (const doctest::VersionRow& row : doctest::AllVersions()) {
        const std::string name = std::string(row.magic).substr(18);  // "2.5.0"
        WriteFile(folder + "rich-" + name + ".veltra",
                  doctest::FixtureBuilder::Build(row.magic, row.code, rich));
        WriteFile(folder + "empty-" + name + ".veltra",
                  doctest::FixtureBuilder::Build(row.magic, row.code, doctest::FixtureSpec{}));
    }
    // The writer's own file of a new document.
    static const FuzzEnv env;
    doc::CVeltranoDoc d(env);
    d.OnNewDocument();
    const std::string path = folder + "new-document.veltra";
    Save(d, path);
}
