/*
 * Turns the text form of a card template into a document, and that document into the bytes of a
 * template file. AddTemplateText walks the source line by line, has Numbers split each record into
 * its values and hands them to the document's Add calls; the first record that fails ends the
 * read. TemplateFileBytes runs the same reader on a fresh document whose environment finds no
 * files, then leaves the bytes to the document writer.
 */
#include "cards/TemplateText.h"

#include <charconv>
#include <optional>
#include <vector>

#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "doc/FileSerialize.h"

namespace cards {

namespace {

// The whole word must be a number: "12.5" passes, while "12,5" stops at the comma and fails.
// from_chars ignores the locale, so a template reads the same under any regional setting.
bool Number(std::string_view word, double& out) {
    const auto r = std::from_chars(word.data(), word.data() + word.size(), out);
    return r.ec == std::errc() && r.ptr == word.data() + word.size();
}

// The first n words of the line as numbers after the keyword; rest gets what follows them.
bool Numbers(std::string_view line, std::size_t n, std::vector<double>& out,
             std::string* rest = nullptr) {
    std::size_t at = line.find(' ');
    out.clear();
    while (out.size() < n) {
        if (at == std::string_view::npos) return false;
        at = line.find_first_not_of(' ', at);
        if (at == std::string_view::npos) return false;
        const std::size_t end = line.find(' ', at);
        double v = 0;
        if (!Number(line.substr(at, end == std::string_view::npos ? line.size() - at : end - at),
                    v))
            return false;
        out.push_back(v);
        at = end;
    }
    // With rest, one space is dropped after the last number and further spaces stay part of the
    // text; without it, anything but spaces after the last number fails the line.
    if (rest) {
        *rest = at == std::string_view::npos ? std::string() : std::string(line.substr(at + 1));
    } else if (at != std::string_view::npos &&
               line.find_first_not_of(' ', at) != std::string_view::npos) {
        return false;
    }
    return true;
}

class NoFiles : public doc::DocEnvironment {
  public:
    std::string ProgramFolder() const override { return {}; }
    std::string DatabaseFolder() const override { return {}; }
    std::optional<std::string> ReadFile(const std::string&) const override { return std::nullopt; }
};

}  // namespace

bool AddTemplateText(std::string_view source, doc::CVeltranoDoc& d, std::string* error) {
    d.m_nCurrentLayer = 0;
    std::size_t lineNo = 0;
    for (std::size_t at = 0; at < source.size();) {
        std::size_t end = source.find('\n', at);
        if (end == std::string_view::npos) end = source.size();
        std::string_view line = source.substr(at, end - at);
        at = end + 1;
        ++lineNo;
        // Takes CRLF sources too: a '\r' left in place would cling to the last number and fail it.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        std::vector<double> v;
        std::string rest;
        auto I = [&](std::size_t i) { return static_cast<int>(v[i]); };
        bool ok = false;
        if (line.starts_with("line ") && Numbers(line, 5, v)) {
            ok = d.AddLine(I(0), v[1], v[2], v[3], v[4]) == 1;
        } else if (line.starts_with("arc ") && Numbers(line, 6, v)) {
            ok = d.AddArc(I(0), v[1], v[2], v[3], v[4], v[5]) == 1;
        } else if (line.starts_with("text ") && Numbers(line, 7, v, &rest) && !rest.empty()) {
            ok = d.AddText(I(0), v[1], v[2], v[3], v[4], I(5), I(6), rest) == 1;
        } else if (line.starts_with("area ") && Numbers(line, 5, v)) {
            ok = d.AddCardArea(I(0), v[1], v[2], v[3], v[4]) == 1;
        }
        if (!ok) {
            if (error) *error = "line " + std::to_string(lineNo) + ": " + std::string(line);
            return false;
        }
    }
    // Reached only when every line has been read; after a failure the records already added stay
    // in the document.
    d.RecalcLayerExtents();
    return true;
}

std::string TemplateFileBytes(std::string_view source, const std::string& scratchPath,
                              std::string* error) {
    static const NoFiles env;
    doc::CVeltranoDoc d(env);
    if (!AddTemplateText(source, d, error)) return {};
    return doc::StoredBytes(d, scratchPath);
}

}  // namespace cards
