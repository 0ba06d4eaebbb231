// The project card template reader on any file: it keeps only what layer 0 holds, never more
// records than the file has room for, and refuses or fails cleanly.
#include <string>

#include "cards/CardTemplate.h"
#include "doc/Document.h"
#include "fuzz/CardTemplateSeeds.h"
#include "fuzz/FuzzSupport.h"
#include "tests/doc/FakeEnv.h"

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
    WriteCardTemplateSeeds(folder, [](doc::CVeltranoDoc& d) {
        d.AddCardArea(10, 10, 10, 90, 90);
        d.AddCardArea(20, 100, 10, 180, 90);
    });
}
