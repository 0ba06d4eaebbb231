/*
 * Turns a downloaded table of average rates into three rates in US dollars and keeps a local copy
 * for when the download fails. UpdateExchangeRates drives the rest: it asks for the address built
 * by RateTableUrl, passes the reply to ParseRateTable and writes the accepted rates with
 * FormatRatesFile. A failed request and a refused table take the same way out, a warning followed
 * by ReadRatesFile on the stored copy. The caller's rates are the only state carried through, and
 * they change only where a usable value was found.
 */
#include "costing/ExchangeRates.h"

#include <cctype>
#include <cmath>

#include "platform/io/AtomicFile.h"
#include "platform/io/FixedRecordFile.h"
#include "platform/io/TextFile.h"
#include "platform/svc/Services.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Host.h"

namespace costing {
namespace {

constexpr double kLowestRate = 0.01;  // złoty per unit
constexpr double kHighestRate = 1000.0;
constexpr double kLeastStoredRate = 0.0001;

// A plain decimal number as the table writes it: digits with at most one separator,
// blanks around it allowed.
bool IsPlainDecimal(std::string_view text) {
    // The cast matters because isspace is undefined for a negative char, which bytes above 127 can
    // be.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    int digits = 0;
    int separators = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == ',' || c == '.')
            ++separators;
        else
            return false;
    }
    // A lone "," has no digit and is refused, and so is "1.234,5" with its two separators. The
    // lenient ParseNumber would accept both, so this test has to come first.
    return digits > 0 && separators <= 1;
}

// The rate after an entry's name, or nothing when the name, the tag or the rate is missing or
// the rate is not usable.
std::optional<double> RateAfter(std::string_view body, std::string_view name, bool& nameFound) {
    // The name starts with ">", so it matches only at the beginning of an element's text.
    const std::size_t p = body.find(name);
    nameFound = p != std::string_view::npos;
    if (!nameFound) return std::nullopt;
    constexpr std::string_view open = "<kurs_sredni>";
    // A start position beyond the end of the body just gives npos, so a table cut off right after
    // the name counts as having no rate.
    const std::size_t q = body.find(open, p + 8);
    if (q == std::string_view::npos) return std::nullopt;
    const std::size_t from = q + open.size();
    const std::size_t to = body.find("</kurs", from);
    if (to == std::string_view::npos) return std::nullopt;
    const std::string_view text = body.substr(from, to - from);
    if (!IsPlainDecimal(text)) return std::nullopt;
    const double v = ParseNumber(text);
    // Both bounds are themselves accepted. The lower one also keeps zero away from the divisions
    // in ParseRateTable.
    if (!std::isfinite(v) || v < kLowestRate || v > kHighestRate) return std::nullopt;
    return v;
}

const char* Text(int language, const char* english, const char* polish) {
    return language == 1 ? polish : english;
}

}  // namespace

double ParseNumber(std::string_view text) {
    return platform::text::ParseLenientNumber(text).value_or(0.0);
}

std::optional<Rates> ParseRateTable(std::string_view body, RateTableFault* fault) {
    auto fail = [&](RateTableFault f) -> std::optional<Rates> {
        if (fault) *fault = f;
        return std::nullopt;
    };
    bool found = false;
    // The flag is shared by both lookups, so it must be tested before the euro's lookup overwrites
    // it.
    const std::optional<double> dollar = RateAfter(body, ">dolar ameryk", found);
    if (!found) return fail(RateTableFault::NoDollar);
    if (!dollar) return fail(RateTableFault::BadDollarRate);
    const std::optional<double> euro = RateAfter(body, ">euro", found);
    if (!found) return fail(RateTableFault::NoEuro);
    if (!euro) return fail(RateTableFault::BadEuroRate);
    // "exrates.db" keeps four decimals: a rate it would store as 0 is no rate.
    const Rates rates{1.0, *euro / *dollar, 1.0 / *dollar};
    // Both prices can be in range and still fail here: a euro at 0.01 and a dollar at 1000 give
    // 0.00001. The złoty needs no such test, as its rate is at least 1 / 1000 = 0.001.
    if (rates[1] < kLeastStoredRate) return fail(RateTableFault::BadEuroRate);
    if (fault) *fault = RateTableFault::None;
    return rates;
}

std::string FormatRatesFile(const Rates& rates) {
    using platform::text::FormatDecimalComma;
    // A dollar at 4.00 and a euro at 4.30 złoty give "USD:1,0000", "EUR:1,0750" and "PLN:0,2500",
    // each 12 bytes with its CR LF.
    return "USD:" + FormatDecimalComma(rates[0], 4) + "\r\nEUR:" + FormatDecimalComma(rates[1], 4) +
           "\r\nPLN:" + FormatDecimalComma(rates[2], 4) + "\r\n";
}

bool ReadRatesFile(std::string_view text, Rates& rates) {
    if (text.size() < 36) return false;
    rates[0] = 1.0;
    auto read = [&](std::string_view key, double& rate) {
        const std::size_t at = text.find(key);
        if (at == std::string_view::npos) return;
        // A last line cut off before its CR LF is ignored, so a shortened number is never taken
        // for a rate.
        const std::size_t end = text.find("\r\n", at);
        if (end == std::string_view::npos) return;
        const std::string_view piece = text.substr(at, end - at);
        // The key takes four characters, which leaves at least two for the number.
        if (piece.size() < 6) return;
        const double v = ParseNumber(piece);
        // A rate of 0 would later be a divisor; keep the one we have.
        if (v > 0.0 && std::isfinite(v)) rate = v;
    };
    read("EUR:", rates[1]);
    read("PLN:", rates[2]);
    return true;
}

RateSource ReadRateSource(const std::string& programFolder) {
    RateSource source;
    if (auto line = platform::io::ReadOneLineFile(programFolder + kRateServerFile)) {
        std::string server = *line;
        while (!server.empty() && std::isspace(static_cast<unsigned char>(server.back())))
            server.pop_back();
        while (!server.empty() && std::isspace(static_cast<unsigned char>(server.front())))
            server.erase(0, 1);
        // A blank line leaves the default server in place.
        if (!server.empty()) source.server = server;
    }
    return source;
}

std::string RateTableUrl(const std::string& server) {
    std::string base = server;
    if (base.find("://") == std::string::npos) base = "https://" + base;
    while (!base.empty() && base.back() == '/') base.pop_back();
    // The path begins with a slash, so those at the end of the server were removed to avoid
    // doubling it.
    return base + kRateTablePath;
}

RateUpdateOutcome UpdateExchangeRates(platform::svc::Downloader& downloader,
                                      const RateSource& source, const std::string& dbFolder,
                                      int language, Rates& rates,
                                      const platform::ui::Window* owner) {
    platform::svc::HttpGetOptions options;
    options.connectTimeoutMs = source.connectTimeoutMs;
    options.totalTimeoutMs = source.totalTimeoutMs;
    options.maxBytes = source.maxBytes;
    options.caFileNative = source.caFileNative;
    const platform::svc::HttpReply reply = downloader.Get(RateTableUrl(source.server), options);
    if (reply.Ok()) {
        if (const std::optional<Rates> fresh = ParseRateTable(reply.body)) {
            rates = *fresh;
            // The caller's rates are already the fresh ones here, and they stay so if this write
            // throws.
            platform::io::WriteFileAtomically(dbFolder + kRatesFile, FormatRatesFile(*fresh));
            return RateUpdateOutcome::Downloaded;
        }
    }
    using platform::ui::Buttons;
    using platform::ui::Caption;
    using platform::ui::Icon;
    platform::ui::MessageBox(owner,
                             Text(language, "I can't connect to online server",
                                  "Nie mogę połączyć się z serwerem online"),
                             Caption::App(), Buttons::Ok, Icon::Warning);
    const auto stored = platform::io::ReadRecordFile(dbFolder + kRatesFile);
    // The same length limit as in ReadRatesFile, tested here so that the second message is not
    // shown for a text that would be turned down.
    if (!stored || stored->size() < 36) return RateUpdateOutcome::Kept;
    platform::ui::MessageBox(owner,
                             Text(language, "I'm loading last exchange rates stored offline",
                                  "Ładuję ostatnie kursy wymiany zapisane lokalnie"),
                             Caption::App(), Buttons::Ok, Icon::Information);
    ReadRatesFile(*stored, rates);
    return RateUpdateOutcome::LoadedOffline;
}

}  // namespace costing
