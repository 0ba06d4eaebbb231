#pragma once
// The exchange rates of the costing: the value of one US dollar, one euro and one złoty in US
// dollars (the dollar's always 1.0), fetched from a national bank's table of average rates and
// kept between runs in "exrates.db" in the database folder.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::svc {
class Downloader;
}
namespace platform::ui {
class Window;
}

namespace costing {

// Indexed by currency: 0 USD, 1 EUR, 2 PLN.
using Rates = std::array<double, 3>;
inline constexpr Rates kDefaultRates = {1.0, 1.0746, 0.2287};

inline constexpr const char* kRatesFile = "exrates.db";
inline constexpr const char* kRateTablePath = "/dane/kursy/xml/LastA.xml";
// The one-line file in the program folder that names the bank's server.
inline constexpr const char* kRateServerFile = "SettingsRateServer.db";
inline constexpr const char* kDefaultRateServer = "https://static.nbp.pl";

// The number rule of the costing dialog's fields: every character but digits, '.' and ',' is
// dropped, the last separator is the decimal point, nothing left is 0; never negative.
double ParseNumber(std::string_view text);

// ---- the downloaded table --------------------------------------------------------------------

enum class RateTableFault { None, NoDollar, NoEuro, BadDollarRate, BadEuroRate };

// The rates of a table: the dollar's and the euro's price in złoty, each the text between
// "<kurs_sredni>" and the next "</kurs" after ">dolar ameryk" and after ">euro". A table is
// refused when an entry or its rate is missing, when a rate is not a plain decimal number, or
// when it lies outside 0.01 to 1000 złoty, or when the euro's rate in dollars is too small for
// the four decimals of "exrates.db", so a bad reply never becomes a rate.
std::optional<Rates> ParseRateTable(std::string_view body, RateTableFault* fault = nullptr);

// ---- "exrates.db" ----------------------------------------------------------------------------

// "USD:%.4f\r\nEUR:%.4f\r\nPLN:%.4f\r\n" with decimal commas (36 bytes for rates below 10).
std::string FormatRatesFile(const Rates& rates);
// The reading rule shared with the document: a text shorter than 36 bytes is not used; the
// dollar is 1.0; "EUR:" and "PLN:" are each read from the key up to the next CR LF when that
// piece has at least 6 characters and gives a rate above 0, else that rate stays. False when
// the text was not used.
bool ReadRatesFile(std::string_view text, Rates& rates);

// ---- the update ------------------------------------------------------------------------------

struct RateSource {
    std::string server = kDefaultRateServer;  // "https://host[:port]", or a bare host name
    std::string caFileNative;                 // test-only: certificate authorities to trust
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 15000;
    std::int64_t maxBytes = 1024 * 1024;
};

// The server named in the program folder's "SettingsRateServer.db", or the default.
RateSource ReadRateSource(const std::string& programFolder);
// The table's address on a server.
std::string RateTableUrl(const std::string& server);

enum class RateUpdateOutcome {
    Downloaded,     // fresh rates, written to "exrates.db"
    LoadedOffline,  // the download failed; the rates come from "exrates.db"
    Kept,           // the download failed and no usable file: the rates stay as they were
};

// The exchange-rate update of the costing dialog (language 0 English, 1 Polish), which the
// dialog also knows as DownloadExchangeRates. A reply that
// is not a valid table counts as a failed download: the warning "I can't connect to online
// server" is shown, then, when "exrates.db" holds usable rates, the information "I'm loading
// last exchange rates stored offline" and the rates are read from it. Only fresh rates are
// written, atomically; after a failure "exrates.db" is left as it was. A file error writing it
// throws platform::io::FileException. The caller shows the rates afterwards.
RateUpdateOutcome UpdateExchangeRates(platform::svc::Downloader& downloader,
                                      const RateSource& source, const std::string& dbFolder,
                                      int language, Rates& rates,
                                      const platform::ui::Window* owner = nullptr);

}  // namespace costing
