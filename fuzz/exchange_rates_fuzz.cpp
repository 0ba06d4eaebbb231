// The two rate readers: the downloaded table and "exrates.db". A table that reads gives rates
// that the file keeps, and the file written from them reads back the same to 4 decimals.
#include <cmath>
#include <string>

#include "costing/ExchangeRates.h"
#include "fuzz/FuzzSupport.h"

using namespace costing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::AsBytes(data, size);
    Rates stored = kDefaultRates;
    ReadRatesFile(bytes, stored);
    for (double r : stored)
        if (!std::isfinite(r) || r <= 0.0) fuzz::Fail("a stored rate that no costing can use");

    if (const auto rates = ParseRateTable(bytes)) {
        for (double r : *rates)
            if (!std::isfinite(r) || r <= 0.0) fuzz::Fail("a table rate that no costing can use");
        const std::string file = FormatRatesFile(*rates);
        Rates back = kDefaultRates;
        if (!ReadRatesFile(file, back)) fuzz::Fail("the written file was not used");
        fuzz::CheckSameBytes("rates file", file, FormatRatesFile(back));
    }
    return 0;
}

void fuzz::WriteSeeds(const std::string& folder) {
    fuzz::WriteFile(folder + "exrates.db", "USD:1,0000\r\nEUR:1,0750\r\nPLN:0,2500\r\n");
    fuzz::WriteFile(folder + "table.xml",
                    "<tabela_kursow><pozycja><nazwa_waluty>dolar ameryka\xC5\x84ski"
                    "</nazwa_waluty><kurs_sredni>4,0000</kurs_sredni></pozycja><pozycja>"
                    "<nazwa_waluty>euro</nazwa_waluty><kurs_sredni>4,3000</kurs_sredni>"
                    "</pozycja></tabela_kursow>");
}
