// The drawings files of veltrano-cli (draw --from FILE): a command line of draw's arguments a
// line. A file parses whole or stops with its usage error naming a line of it; every drawing
// it gives comes from a line that parses alone to the same arguments.
#include <string>
#include <vector>

#include "cli/DrawingsFile.h"
#include "fuzz/FuzzSupport.h"

namespace {

bool Same(const cli::DrawArgs& a, const cli::DrawArgs& b) {
    return a.catalogue == b.catalogue && a.style == b.style && a.L == b.L && a.W == b.W &&
           a.H == b.H && a.board == b.board && a.thickness == b.thickness && a.layout == b.layout &&
           a.gap == b.gap && a.dieboard == b.dieboard && a.sets == b.sets && a.outs == b.outs &&
           a.yes == b.yes;
}

}  // namespace

namespace fuzz {

void WriteSeeds(const std::string& folder) {
    WriteFile(folder + "orders.txt",
              "# the week's orders\n"
              "fefco 0201 --L 412 --W 306 --H 220 --board BC --out 'box 1.dxf' --out box1.cf2\n"
              "ecma A20.20.03.01 -L 60 -W 30 -H 100 --thickness 0.5 --yes --out e.svg\n"
              "folding \"Kormat Stülp_01\" --set Lock=2 --set A=15 --layout 3x2 --gap 5 "
              "--dieboard rotary --out f.nc\n");
}

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::AsBytes(data, size));
    std::vector<cli::DrawArgs> all;
    std::string error;
    const bool parsed = cli::ParseDrawings(text, "f", all, error);
    if (!parsed && error.rfind("f:", 0) != 0) fuzz::Fail("a usage error that names no line");
    if (parsed && !error.empty()) fuzz::Fail("a file that parsed with an error");
    for (const cli::DrawArgs& a : all) {
        // The line alone gives the same drawing.
        const std::size_t colon = a.where.find(':');
        const int number = std::stoi(a.where.substr(colon + 1));
        std::size_t start = 0;
        for (int n = 1; n < number; ++n) start = text.find('\n', start) + 1;
        const std::string line = text.substr(start, text.find('\n', start) - start);
        std::vector<cli::DrawArgs> alone;
        std::string again;
        if (!cli::ParseDrawings(line, "f", alone, again) || alone.size() != 1 || !Same(alone[0], a))
            fuzz::Fail("a line reads otherwise alone");
    }
    return 0;
}
