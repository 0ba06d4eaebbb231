// The symbol preview's reader of a drawing file: layer 0's lines, arcs and texts of a file of
// 2.2.0 to 2.5.0. Whatever it reads must follow the symbol's own rules, and a file it refuses
// must leave nothing behind.
#include <cmath>
#include <string>

#include "doc/SymbolDrawings.h"
#include "fuzz/FuzzSupport.h"
#include "tests/doc/FixtureBuilder.h"
#include "tests/doc/FixtureContent.h"
#include "tools/AnnotationDialogs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string input = fuzz::ScratchFolder() + "symbol.veltra";
    fuzz::WriteFile(input, fuzz::AsBytes(data, size));
    tools::SymbolDrawing s;
    const tools::SymbolRead read = tools::ReadSymbolDrawing(input, s);
    if (read != tools::SymbolRead::Ok) {
        if (!s.lines.empty() || !s.arcs.empty() || !s.texts.empty())
            fuzz::Fail("a refused drawing left records");
        return 0;
    }
    for (const doc::CLinia& l : s.lines)
        if ((l.x1 == l.x2 && l.y1 == l.y2) || l.kind == 2000 ||
            !std::isfinite(l.x1 + l.y1 + l.x2 + l.y2))
            fuzz::Fail("a line the symbol does not keep");
    for (const doc::CLuk& a : s.arcs)
        if (!(a.radius > 0) || a.startAngle == a.endAngle)
            fuzz::Fail("an arc the symbol does not keep");
    for (const doc::CNapis& t : s.texts)
        if (!(t.height > 0)) fuzz::Fail("a text the symbol does not keep");
    if (s.version < 220 || s.version > 250) fuzz::Fail("a version the preview does not read");
    return 0;
}

void fuzz::WriteSeeds(const std::string& folder) {
    const doctest::FixtureSpec rich = doctest::RichFixture();
    for (const doctest::VersionRow& row : doctest::AllVersions()) {
        const std::string name = std::string(row.magic).substr(18);
        WriteFile(folder + "rich-" + name + ".veltra",
                  doctest::FixtureBuilder::Build(row.magic, row.code, rich));
    }
    for (const doc::SymbolDrawing& s : doc::SymbolDrawings())
        WriteFile(folder + s.fileName, doc::SymbolFileBytes(s, folder + ".scratch"));
    RemoveFile(folder + ".scratch");
}
