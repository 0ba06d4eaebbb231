// The project card template reader on any file: it keeps only what layer 0 holds, never more
// records than the file has room for, and refuses or fails cleanly.
#include <string>

#include "cards/CardTemplate.h"
#include "doc/Document.h"
#include "doc/FileSerialize.h"
#include "fuzz/FuzzSupport.h"
#include "platform/io/Archive.h"
#include "platform/io/File.h"
#include "tests/doc/FakeEnv.h"
#include "tests/doc/FixtureBuilder.h"
#include "tests/doc/FixtureContent.h"

using platform::io::Archive;
using platform::io::File;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string input = fuzz::ScratchFolder() + "projectcard.veltra";
    fuzz::WriteFile(input, fuzz::AsBytes(data, size));
    static doctest::FakeEnv env;
    doc::CVeltranoDoc d(env);
    cards::PrepareWorkLayer(d);
    cards::LoadTemplateFile(input, d);
    const auto records = static_cast<std::size_t>(d.GetLineCount() + d.GetArcCount() +
                                                  d.GetTextCount() + d.GetCardAreaCount());
    if (records * 36 > size) fuzz::Fail("more template records than the file holds");
    return 0;
}

void fuzz::WriteSeeds(const std::string& folder) {
    for (const doctest::VersionRow& row : doctest::AllVersions()) {
        if (row.code < 213) continue;
        const std::string name = std::string(row.magic).substr(18);
        WriteFile(folder + "rich-" + name + ".veltra",
                  doctest::FixtureBuilder::Build(row.magic, row.code, doctest::RichFixture()));
    }
    doctest::FakeEnv env;
    doc::CVeltranoDoc d(env);
    d.OnNewDocument();
    d.AddLine(1, 0, 0, 190, 0);
    d.AddText(20, 10, 260, 0, 5, 0, 0, "$CustName$");
    d.AddCardArea(0, 10, 100, 180, 250);
    d.AddCardArea(10, 10, 10, 90, 90);
    d.AddCardArea(20, 100, 10, 180, 90);
    const std::string path = folder + "card.veltra";
    File f;
    f.OpenOrThrow(path, File::OpenWrite | File::OpenCreate);
    Archive ar(f, Archive::Mode::Store);
    doc::SaveDocument(d, ar);
    ar.Close();
}
