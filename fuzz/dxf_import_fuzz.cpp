// The DXF import: any bytes. It must end, stay within its insert budget, put only records the
// document's adders accept into layer 0, and count in its report what it added.
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "export/Dxf.h"
#include "fuzz/FuzzSupport.h"
#include "import/Import.h"

namespace {

// A document of its own for each input, which reads no files: the exchange rates and the save
// folder it looks for at its making have nothing to do with the import, and a file in the
// folder the fuzzer runs in would otherwise change what it reads.
class NoFiles : public doc::PlainDocEnvironment {
  public:
    std::optional<std::string> ReadFile(const std::string&) const override { return std::nullopt; }
};

bool InRange(double v) {
    return std::isfinite(v) && v > -2000000 && v < 2000000;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const NoFiles env;
    doc::CVeltranoDoc d(env);
    const std::string_view bytes = fuzz::AsBytes(data, size);
    const importing::ImportReport report = importing::ImportDrawing(std::string(bytes), "dxf", d);
    d.m_nCurrentLayer = 0;
    if (report.lines != d.GetLineCount() || report.arcs != d.GetArcCount() ||
        report.texts != d.GetTextCount())
        fuzz::Fail("the report does not count what layer 0 holds");
    if (report.NothingImported() && report.skipped.empty() && size > 0 &&
        bytes.find("ENTITIES") == std::string_view::npos &&
        bytes.find("BLOCKS") == std::string_view::npos)
        fuzz::Fail("a file without sections imported nothing and said nothing");
    for (int i = 0; i < d.GetLineCount(); ++i) {
        const doc::CLinia& l = *d.GetLine(i);
        if (!InRange(l.x1) || !InRange(l.y1) || !InRange(l.x2) || !InRange(l.y2))
            fuzz::Fail("a line out of range");
    }
    for (int i = 0; i < d.GetArcCount(); ++i) {
        const doc::CLuk& a = *d.GetArc(i);
        if (!InRange(a.cx) || !InRange(a.cy) || !(a.radius > 0) || !InRange(a.radius) ||
            !std::isfinite(a.startAngle) || !std::isfinite(a.endAngle))
            fuzz::Fail("an arc out of range");
    }
    return 0;
}

void fuzz::WriteSeeds(const std::string& folder) {
    const doc::PlainDocEnvironment env;
    doc::CVeltranoDoc d(env);
    d.m_nCurrentLayer = 0;
    d.AddLine(1, 0, 0, 100, 0);
    d.AddLineWithBridges(2, 0, 0, 0, 50, 3, 2);
    d.AddArc(3, 50, 50, 20, 350, 20);
    d.AddArc(11, 200, 0, 10, 0, 360);
    d.AddText(20, 10, 20, 0, 3.5, 0, 1, "Pudełko 0201");
    fuzz::WriteFile(folder + "export.dxf", exporting::ExportDxf(d, 0, {}));
    exporting::ExportSettings bridges;
    bridges.showBridges = true;
    fuzz::WriteFile(folder + "export-bridges.dxf", exporting::ExportDxf(d, 0, bridges));

    auto crlf = [](std::string s) {
        std::string out;
        for (char c : s) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
        return out;
    };
    const std::string blocks =
        "0\nSECTION\n2\nBLOCKS\n"
        "0\nBLOCK\n2\nA\n10\n0\n20\n0\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n10\n21\n0\n"
        "0\nINSERT\n2\nB\n10\n10\n20\n0\n50\n45\n41\n2\n42\n-1\n"
        "0\nARC\n10\n0\n20\n0\n40\n2\n50\n0\n51\n90\n0\nENDBLK\n"
        "0\nBLOCK\n2\nB\n0\nLINE\n10\n0\n20\n0\n11\n5\n21\n0\n0\nINSERT\n2\nA\n10\n1\n20\n1\n"
        "0\nENDBLK\n0\nENDSEC\n";
    const std::string entities =
        "0\nSECTION\n2\nENTITIES\n0\nINSERT\n2\nA\n10\n100\n20\n50\n50\n90\n"
        "0\nPOLYLINE\n62\n2\n66\n1\n70\n1\n0\nVERTEX\n10\n0\n20\n0\n42\n1\n0\nVERTEX\n10\n10\n"
        "20\n0\n0\nVERTEX\n10\n10\n20\n10\n0\nSEQEND\n"
        "0\nLWPOLYLINE\n90\n3\n70\n1\n10\n0\n20\n0\n10\n1.5E+01\n20\n0\n10\n0\n20\n-4\n"
        "0\nELLIPSE\n10\n0\n20\n0\n11\n0\n21\n40\n40\n0.5\n"
        "0\nSPLINE\n62\n4\n70\n8\n71\n3\n73\n7\n40\n0\n40\n0\n40\n0\n40\n0\n40\n1\n40\n1\n40\n1\n"
        "40\n2\n40\n2\n40\n2\n40\n2\n10\n0\n20\n0\n10\n0\n20\n40\n10\n40\n20\n40\n10\n40\n20\n0\n"
        "10\n40\n20\n-40\n10\n80\n20\n-40\n10\n80\n20\n0\n"
        "0\nTEXT\n10\n1\n20\n2\n40\n3\n72\n5\n1\nBox 5\n0\nMTEXT\n1\nx\n0\nENDSEC\n0\nEOF\n";
    fuzz::WriteFile(folder + "everything.dxf", crlf(blocks + entities));
    fuzz::WriteFile(folder + "everything-lf.dxf", blocks + entities);

    // The reproducers of faults the import had. A stray blank line between pairs, a 3DFACE,
    // a MINSERT grid, a UTF-8 text of a later release and a text of height 1e300:
    const std::string header = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1024\n0\nENDSEC\n";
    fuzz::WriteFile(folder + "stray-blank-line.dxf",
                    crlf(header + blocks +
                         "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n\n20\n0\n11\n5\n21\n0\n\n"
                         "0\n3DFACE\n8\n0\n10\n0\n0\nMINSERT\n2\nb\n70\n3\n71\n2\n44\n10\n45\n20\n"
                         "0\nTEXT\n10\n0\n20\n0\n40\n1e300\n1\nx\n"
                         "0\nTEXT\n10\n0\n20\n0\n1\n Hello \xc5\x81\xc3\x93\x44\xc5\xb9 \\U+0141\n"
                         "0\nENDSEC\n0\nEOF\n"));
    // Blocks nested, 4 inserts each, an uneven scale at the leaf: each arc makes 24. Two levels
    // of four here, so that a run stays quick (32 at four levels make millions, held to the
    // budget, as the import's tests show).
    std::string nested = "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nL0\n10\n0\n20\n0\n";
    for (int k = 0; k < 4; ++k)
        nested += "0\nARC\n10\n" + std::to_string(k) + "\n20\n0\n40\n2\n50\n0\n51\n350\n";
    nested += "0\nENDBLK\n";
    for (int level = 1; level <= 2; ++level) {
        nested += "0\nBLOCK\n2\nL" + std::to_string(level) + "\n10\n0\n20\n0\n";
        for (int i = 0; i < 4; ++i)
            nested += "0\nINSERT\n2\nL" + std::to_string(level - 1) + "\n10\n" + std::to_string(i) +
                      "\n20\n0\n" + (level == 1 ? "41\n1\n42\n2\n" : "");
        nested += "0\nENDBLK\n";
    }
    nested +=
        "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nINSERT\n2\nL2\n10\n0\n20\n0\n"
        "0\nENDSEC\n0\nEOF\n";
    fuzz::WriteFile(folder + "insert-budget.dxf", crlf(nested));
    // A spline of 300 control points without knots (within the script's longest input, past
    // which a seed is cut); one whose knots are in no Bezier form and a rational one.
    std::string spline = "0\nSECTION\n2\nENTITIES\n0\nSPLINE\n62\n3\n70\n8\n71\n3\n73\n300\n";
    for (int i = 0; i < 300; ++i)
        spline += "10\n" + std::to_string(i) + "\n20\n" + std::to_string(i % 7) + "\n30\n0\n";
    fuzz::WriteFile(folder + "spline-300-points.dxf", crlf(spline + "0\nENDSEC\n0\nEOF\n"));
    spline =
        "0\nSECTION\n2\nENTITIES\n"
        "0\nSPLINE\n70\n8\n71\n3\n72\n9\n73\n5\n40\n0\n40\n0\n40\n0\n40\n0\n40\n0.5\n"
        "40\n1\n40\n1\n40\n1\n40\n1\n10\n0\n20\n0\n10\n30\n20\n60\n10\n60\n20\n-60\n10\n90\n"
        "20\n60\n10\n120\n20\n0\n"
        "0\nSPLINE\n70\n12\n71\n3\n72\n8\n73\n4\n40\n0\n40\n0\n40\n0\n40\n0\n40\n1\n40\n1\n"
        "40\n1\n40\n1\n41\n1\n41\n2\n41\n2\n41\n1\n10\n0\n20\n0\n10\n25\n20\n50\n10\n75\n20\n"
        "50\n10\n100\n20\n0\n0\nENDSEC\n0\nEOF\n";
    fuzz::WriteFile(folder + "spline-knots.dxf", crlf(spline));
}
