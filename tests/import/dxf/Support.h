#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "import/Import.h"

namespace dxftest {

class Env : public doc::PlainDocEnvironment {
  public:
    bool polish = false;
    bool UserLanguageIsPolish() const override { return polish; }
};

// A document after an import, with what the import said.
struct Imported {
    Env env;
    std::unique_ptr<doc::CVeltranoDoc> doc;
    importing::ImportReport report;

    int Lines() const { return doc->GetLineCount(); }
    int Arcs() const { return doc->GetArcCount(); }
    int Texts() const { return doc->GetTextCount(); }
    const doc::CLinia& Line(int i) const { return *doc->GetLine(i); }
    const doc::CLuk& Arc(int i) const { return *doc->GetArc(i); }
    const doc::CNapis& Text(int i) const { return *doc->GetText(i); }
    // Whether one of the report's lines holds the words.
    bool Says(std::string_view words) const;
};

// "\n" becomes CR LF.
std::string Crlf(std::string_view text);
// A DXF file (CR LF) of the given entities and, when given, block definitions and tables; all
// written with "\n" line ends.
std::string Dxf(std::string_view entities, std::string_view blocks = {},
                std::string_view tables = {});
std::unique_ptr<Imported> Import(const std::string& bytes, bool polish = false);

}  // namespace dxftest
