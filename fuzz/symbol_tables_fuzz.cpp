// The symbol tables "SymbolsSet.db" and the built-in symbol files: 256-byte records of a name
// and a file. The tables read must encode back into records that read to the same tables.
#include <string>

#include "app/SymbolTables.h"
#include "fuzz/FuzzSupport.h"
#include "platform/text/CodePage.h"

using namespace veltrano;

namespace {

std::string Record(std::string_view name, std::string_view file) {
    std::string name8 = platform::text::Utf8ToCp1250(name);
    std::string file8 = platform::text::Utf8ToCp1250(file);
    if (name8.size() > kSymbolNameBytes || file8.size() > kSymbolFileBytes)
        fuzz::Fail("a symbol field read longer than its record field");
    name8.resize(kSymbolFileOffset, ' ');
    file8.resize(kSymbolRecordSize - kSymbolFileOffset, ' ');
    return name8 + file8;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::AsBytes(data, size);
    // The user's file first, then the same bytes as a built-in file, as the start-up does.
    static SymbolTables tables;
    tables = SymbolTables{};
    const int user = AddSymbolRecords(bytes, true, tables);
    AddSymbolRecords(bytes, false, tables);
    if (user != static_cast<int>(size / kSymbolRecordSize))
        fuzz::Fail("whole records were left out");

    std::string encoded;
    for (int i = 0; i < user; ++i) encoded += Record(tables.SymbolNames[i], tables.SymbolFiles[i]);
    static SymbolTables again;
    again = SymbolTables{};
    AddSymbolRecords(encoded, true, again);
    if (again.SymbolCount != user) fuzz::Fail("the encoded records read back another count");
    for (int i = 0; i < user; ++i)
        if (again.SymbolNames[i] != tables.SymbolNames[i] ||
            again.SymbolFiles[i] != tables.SymbolFiles[i] ||
            again.SymbolRecordIndex[i] != tables.SymbolRecordIndex[i] || !again.SymbolIsUser[i])
            fuzz::Fail("a symbol record reads back otherwise");
    return 0;
}

void fuzz::WriteSeeds(const std::string& folder) {
    WriteFile(folder + "empty.db", "");
    WriteFile(folder + "one.db", Record("Holder 110x30", "Symbols\\Holder_110x30.veltra"));
    WriteFile(folder + "polish.db",
              Record("Kierunek fali \xC5\x82", "Symbols\\FluteDir_X.veltra") +
                  Record("Kierunek w\xC5\x82\xC3\xB3kien", "Symbols\\GrainDir_Y.veltra") +
                  std::string(100, '\t'));
}
