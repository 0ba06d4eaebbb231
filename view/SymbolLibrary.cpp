#include "view/SymbolLibrary.h"

#include "platform/text/CodePage.h"

namespace view {

namespace {

// A blank-padded 8-bit field, cut after its last character that is not white space.
std::string Field(std::string_view record, std::size_t at, std::size_t size) {
    std::string_view f = record.substr(at, size);
    while (!f.empty() &&
           (f.back() == ' ' || f.back() == '\t' || f.back() == '\r' || f.back() == '\n'))
        f.remove_suffix(1);
    return platform::text::Cp1250ToUtf8(f);
}

std::string Padded(std::string_view utf8, std::size_t size) {
    std::string bytes = platform::text::Utf8ToCp1250(utf8);
    bytes.resize(size, ' ');
    return bytes;
}

}  // namespace

void SymbolTables::Add(std::string name, std::string file, std::int32_t recordIndex, bool isUser) {
    SymbolNames.push_back(std::move(name));
    SymbolFiles.push_back(std::move(file));
    SymbolRecordIndex.push_back(recordIndex);
    SymbolIsUser.push_back(isUser ? 1 : 0);
    SymbolCount = static_cast<std::int32_t>(SymbolNames.size());
}

std::string EncodeSymbolRecord(std::string_view name, std::string_view file) {
    std::string r = Padded(name, kSymbolNameBytes) + Padded(file, kSymbolFileBytes);
    r.resize(kSymbolRecordSize, '\0');
    return r;
}

std::string EncodeSymbolName(std::string_view name) {
    return Padded(name, kSymbolNameBytes);
}

std::string CutSymbolName(std::string_view name) {
    std::string bytes = platform::text::Utf8ToCp1250(name);
    if (bytes.size() > kSymbolNameBytes) bytes.resize(kSymbolNameBytes);
    return platform::text::Cp1250ToUtf8(bytes);
}

int AddSymbolRecords(std::string_view bytes, bool isUser, SymbolTables& tables) {
    const std::size_t n = bytes.size() / kSymbolRecordSize;
    for (std::size_t r = 0; r < n; ++r) {
        const std::string_view record = bytes.substr(r * kSymbolRecordSize, kSymbolRecordSize);
        tables.Add(Field(record, 0, kSymbolNameBytes),
                   Field(record, kSymbolFileOffset, kSymbolFileBytes), static_cast<std::int32_t>(r),
                   isUser);
    }
    return static_cast<int>(n);
}

}  // namespace view
