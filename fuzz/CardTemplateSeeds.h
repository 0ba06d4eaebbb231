// The seeds of the two card template readers: every rich fixture of a version that holds card
// areas, and a small card saved by our own writer.
#pragma once

#include <string>

#include "doc/Document.h"
#include "doc/FileSerialize.h"
#include "fuzz/FuzzSupport.h"
#include "platform/io/Archive.h"
#include "platform/io/File.h"
#include "tests/doc/FakeEnv.h"
#include "tests/doc/FixtureBuilder.h"
#include "tests/doc/FixtureContent.h"

namespace fuzz {

// addAreas adds what the card holds besides its line, text and first area.
template <class AddAreas>
void WriteCardTemplateSeeds(const std::string& folder, AddAreas addAreas) {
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
    addAreas(d);
    const std::string path = folder + "card.veltra";
    platform::io::File f;
    f.OpenOrThrow(path, platform::io::File::OpenWrite | platform::io::File::OpenCreate);
    platform::io::Archive ar(f, platform::io::Archive::Mode::Store);
    doc::SaveDocument(d, ar);
    ar.Close();
}

}  // namespace fuzz
