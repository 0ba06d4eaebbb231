/*
 * Wraps entity text in a minimal DXF file, imports bytes into a new document and lets a test
 * search the report's skipped entries.
 */
#include "Support.h"

namespace dxftest {

bool Imported::Says(std::string_view words) const {
    for (const std::string& s : report.skipped)
        if (s.find(words) != std::string::npos) return true;
    return false;
}

std::string Crlf(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

std::string Dxf(std::string_view entities, std::string_view blocks, std::string_view tables) {
    std::string t = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n0\nENDSEC\n";
    if (!tables.empty()) t += "0\nSECTION\n2\nTABLES\n" + std::string(tables) + "0\nENDSEC\n";
    if (!blocks.empty()) t += "0\nSECTION\n2\nBLOCKS\n" + std::string(blocks) + "0\nENDSEC\n";
    t += "0\nSECTION\n2\nENTITIES\n" + std::string(entities) + "0\nENDSEC\n0\nEOF\n";
    // The parts are joined with bare line feeds and converted once here; text already in CR LF
    // would get a second CR.
    return Crlf(t);
}

std::unique_ptr<Imported> Import(const std::string& bytes, bool polish) {
    auto r = std::make_unique<Imported>();
    // Set before the document is built on env, which is declared ahead of doc and so outlives it.
    r->env.polish = polish;
    r->doc = std::make_unique<doc::CVeltranoDoc>(r->env);
    r->report = importing::ImportDrawing(bytes, "DXF", *r->doc);
    return r;
}

}  // namespace dxftest
