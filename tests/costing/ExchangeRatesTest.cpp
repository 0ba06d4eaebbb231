// The exchange-rate update against servers on this computer: every row of the table checks
// the messages shown, the rates and the exact bytes of "exrates.db".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "costing/ExchangeRates.h"
#include "platform/svc/CurlDownloader.h"
#include "platform/svc/Fakes.h"
#include "platform/testing/ScriptedHost.h"
#include "platform/ui/Host.h"
#include "tests/costing/Loopback.h"
#include "tests/costing/TempFolder.h"

using namespace costing;
using namespace costingtest;
using platform::svc::CurlDownloader;
using platform::svc::HttpReply;
using platform::ui::Icon;

namespace {

// Both spellings differ only in how the letter after "ameryka" is encoded: the two bytes C5 84 in
// UTF-8, the single byte F1 in ISO-8859-2. The part before it is plain ASCII, so a search that
// stops at "dolar ameryk" finds either one.
constexpr const char* kDollarUtf8 = "dolar ameryka\xC5\x84ski";
constexpr const char* kDollarLatin2 = "dolar ameryka\xF1ski";

// Our own made-up table: an invented currency first, so that a table without the dollar would
// hand its rate to a careless reader.
std::string Entry(const std::string& name, const std::string& code, const std::string& rate) {
    // The multiplier is fixed at 1, so the rate given is the price of one unit of the currency in
    // zlotys.
    return "<pozycja>\r\n<nazwa_waluty>" + name + "</nazwa_waluty>\r\n<przelicznik>1" +
           "</przelicznik>\r\n<kod_waluty>" + code + "</kod_waluty>\r\n<kurs_sredni>" + rate +
           "</kurs_sredni>\r\n</pozycja>\r\n";
}

struct TableSpec {
    std::string dollarName = kDollarUtf8;
    std::string dollarRate = "4,0000";
    std::string euroRate = "4,3000";
    bool dollar = true;
    bool euroFirst = false;
    std::string encoding = "UTF-8";
};

// With dollar set to false the entry is left out completely, while the TTT and EUR entries stay.
// The encoding is only written into the header. Nothing is converted here, so the caller has to
// pass a dollarName whose bytes match it.
std::string Table(const TableSpec& t) {
    const std::string dollar = t.dollar ? Entry(t.dollarName, "USD", t.dollarRate) : "";
    const std::string euro = Entry("euro", "EUR", t.euroRate);
    return "<?xml version=\"1.0\" encoding=\"" + t.encoding +
           "\"?>\r\n<tabela_kursow typ=\"T\">\r\n<numer_tabeli>000/T/TEST/2026</numer_tabeli>\r\n" +
           Entry("talar testowy", "TTT", "7,7777") + (t.euroFirst ? euro + dollar : dollar + euro) +
           "</tabela_kursow>\r\n";
}

// Rates are dollars per unit, with a decimal comma and four decimals. Each line takes 12 bytes
// with its CRLF, so a file of three lines is 36 bytes. kStored has the same length but other euro
// and zloty rates, so a test can tell a download from a fallback.
const std::string kFresh = "USD:1,0000\r\nEUR:1,0750\r\nPLN:0,2500\r\n";
const std::string kStored = "USD:1,0000\r\nEUR:1,1000\r\nPLN:0,2000\r\n";
const Rates kStart = kDefaultRates;

// googletest builds a new fixture for each test, so every test starts with its own folder, host
// and message mark. Within one test they are shared by all rows of a loop, which is why the loops
// call Mark and set up the file themselves.
class RatesTest : public ::testing::Test {
  protected:
    void SetUp() override { platform::ui::SetCurrentHost(&host_); }
    // The current host is a plain pointer to a member of this fixture, so it is cleared before
    // host_ is destroyed.
    void TearDown() override { platform::ui::SetCurrentHost(nullptr); }

    // One second for each timeout keeps the row with the silent server short. Tests against the
    // HTTPS server raise the limits themselves.
    RateSource Source(const std::string& server) const {
        RateSource s;
        s.server = server;
        s.connectTimeoutMs = 1000;
        s.totalTimeoutMs = 1000;
        return s;
    }
    // The messages shown since the last Mark.
    void Mark() { mark_ = host_.Messages().size(); }
    // Returns a copy of the messages from mark_ onwards. Before the first Mark that is everything
    // shown in the test, as mark_ starts at 0.
    std::vector<platform::ui::MessageRequest> Shown() const {
        const auto& all = host_.Messages();
        return {all.begin() + static_cast<std::ptrdiff_t>(mark_), all.end()};
    }
    std::vector<Icon> Icons() const {
        std::vector<Icon> icons;
        for (const auto& m : Shown()) icons.push_back(m.icon);
        return icons;
    }

    platform::testing::ScriptedHost host_;
    std::size_t mark_ = 0;
    TempFolder db_;
    // Has to stay below db_: members are initialised in order of declaration, and this one asks
    // db_ for its path.
    CurlDownloader curl_{db_.File("cache")};
};

// The last 18 characters are the closing "</tabela_kursow>" and its CRLF, so the 5 MiB of blanks
// go in just before the end tag. Both currency entries stay intact ahead of them, so missing or
// damaged rates can't be what sends this row offline.
std::string LongBody() {
    std::string body = Table({});
    body.insert(body.size() - 18, std::string(5 * 1024 * 1024, ' '));
    return body;
}

struct Row {
    const char* name;
    std::string reply;  // empty: the server never answers
    bool online;        // fresh rates expected
};

// Each row runs a whole update against its own server and ends in one of two ways: new rates, a
// rewritten file and no message, or the stored rates, an unchanged file and two messages.
TEST_F(RatesTest, LoopbackMatrix) {
    TableSpec euroFirst;
    euroFirst.euroFirst = true;
    TableSpec latin2;
    latin2.dollarName = kDollarLatin2;
    latin2.encoding = "ISO-8859-2";
    TableSpec noDollar;
    noDollar.dollar = false;
    TableSpec zero;
    zero.dollarRate = "0,0000";
    TableSpec letters;
    letters.dollarRate = "cztery";
    TableSpec mixed;
    mixed.euroRate = "4,3O00";  // a letter O among the digits
    const Row rows[] = {
        {"good table", HttpServer::Ok(Table({})), true},
        {"euro before dollar", HttpServer::Ok(Table(euroFirst)), true},
        {"ISO-8859-2 names", HttpServer::Ok(Table(latin2)), true},
        {"404", HttpServer::Status(404, "Not Found"), false},
        {"500", HttpServer::Status(500, "Internal Server Error"), false},
        {"never answers", "", false},
        {"5 MiB body", HttpServer::Ok(LongBody()), false},
        {"no dollar entry", HttpServer::Ok(Table(noDollar)), false},
        {"rate 0", HttpServer::Ok(Table(zero)), false},
        {"non-numeric rate", HttpServer::Ok(Table(letters)), false},
        {"letter among the digits", HttpServer::Ok(Table(mixed)), false},
        {"redirect to another host",
         HttpServer::Redirect("http://example.invalid/dane/kursy/xml/LastA.xml"), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Mark();
        // Written again for each row, since a successful row replaces the file with kFresh and the
        // next fallback would then read the wrong rates.
        WriteBytes(db_.File("exrates.db"), kStored);
        // Any path but the expected one gets a 404, so a wrongly built address makes the online
        // rows fail. The lambda holds row by reference, which works because the server's
        // destructor joins its thread at the end of each pass, while row still exists.
        HttpServer server([&](const std::string& path, int) {
            return path == "/dane/kursy/xml/LastA.xml" ? row.reply
                                                       : HttpServer::Status(404, "Not Found");
        });
        Rates rates = kStart;
        // The 0 selects the English messages compared below; another test passes 1 and gets the
        // Polish ones.
        const RateUpdateOutcome outcome =
            UpdateExchangeRates(curl_, Source(server.Url()), db_.Folder(), 0, rates);
        if (row.online) {
            EXPECT_EQ(outcome, RateUpdateOutcome::Downloaded);
            EXPECT_TRUE(Shown().empty());
            EXPECT_DOUBLE_EQ(rates[0], 1.0);
            // 4.3 has no exact binary form, so the quotient is compared with a tolerance. 1 / 4 is
            // exactly 0.25 and needs none.
            EXPECT_NEAR(rates[1], 1.075, 1e-12);
            EXPECT_DOUBLE_EQ(rates[2], 0.25);
            EXPECT_EQ(ReadBytes(db_.File("exrates.db")), kFresh);
        } else {
            EXPECT_EQ(outcome, RateUpdateOutcome::LoadedOffline);
            // An ASSERT rather than an EXPECT, because the next lines index the first two messages
            // and would read past the end of a shorter list.
            ASSERT_EQ(Shown().size(), 2u);
            EXPECT_EQ(Shown()[0].text, "I can't connect to online server");
            EXPECT_EQ(Shown()[1].text, "I'm loading last exchange rates stored offline");
            EXPECT_EQ(Icons(), (std::vector<Icon>{Icon::Warning, Icon::Information}));
            // These are the numbers from kStored, which shows that the file was read and its
            // decimal commas understood.
            EXPECT_EQ(rates, (Rates{1.0, 1.1, 0.2}));
            EXPECT_EQ(ReadBytes(db_.File("exrates.db")), kStored);  // untouched
        }
    }
}

// The file is written once, before the loop, as no pass may change it. The three servers are a
// local port with no listener, a plain HTTP address on another host, and a scheme other than HTTP
// or HTTPS.
TEST_F(RatesTest, RefusedConnectionAndOtherHostsFallBackWithoutTouchingTheFile) {
    WriteBytes(db_.File("exrates.db"), kStored);
    for (const std::string& server :
         {"http://127.0.0.1:" + std::to_string(ClosedPort()), std::string("http://example.com"),
          std::string("ftp://127.0.0.1")}) {
        SCOPED_TRACE(server);
        Mark();
        Rates rates = kStart;
        EXPECT_EQ(UpdateExchangeRates(curl_, Source(server), db_.Folder(), 1, rates),
                  RateUpdateOutcome::LoadedOffline);
        ASSERT_EQ(Shown().size(), 2u);
        EXPECT_EQ(Shown()[0].text, "Nie mogę połączyć się z serwerem online");
        EXPECT_EQ(Shown()[1].text, "Ładuję ostatnie kursy wymiany zapisane lokalnie");
        EXPECT_EQ(rates, (Rates{1.0, 1.1, 0.2}));
        EXPECT_EQ(ReadBytes(db_.File("exrates.db")), kStored);
    }
}

TEST_F(RatesTest, OneRedirectOnTheSameServerIsFollowed) {
    // The handler is given the port because it is chosen by the system when the server binds,
    // after the lambda has been written.
    HttpServer server([](const std::string& path, int port) {
        if (path == "/dane/kursy/xml/LastA.xml")
            return HttpServer::Redirect("http://127.0.0.1:" + std::to_string(port) + "/moved");
        if (path == "/moved") return HttpServer::Ok(Table({}));
        return HttpServer::Status(404, "Not Found");
    });
    Rates rates = kStart;
    EXPECT_EQ(UpdateExchangeRates(curl_, Source(server.Url()), db_.Folder(), 0, rates),
              RateUpdateOutcome::Downloaded);
    EXPECT_EQ(ReadBytes(db_.File("exrates.db")), kFresh);
    // One request for the table and one for /moved. The server counts a connection before it
    // answers, so both are in the count by the time the update returns.
    EXPECT_EQ(server.Requests(), 2);

    // A second redirect is one too many, even on the same server.
    HttpServer loop([](const std::string&, int port) {
        // Every path redirects again, so only the client's own limit ends the chain. The count of
        // 2 below means the second redirect was received but not followed.
        return HttpServer::Redirect("http://127.0.0.1:" + std::to_string(port) + "/again");
    });
    const HttpReply reply = curl_.Get(loop.Url() + "/start", {});
    EXPECT_EQ(reply.failure, HttpReply::Failure::Redirect);
    EXPECT_EQ(loop.Requests(), 2);
}

TEST_F(RatesTest, ClientBoundsAndRefusals) {
    struct Case {
        std::string url;
        HttpReply::Failure failure;
    } cases[] = {
        {"http://example.com/dane/kursy/xml/LastA.xml", HttpReply::Failure::Address},
        {"http://10.0.0.1/x", HttpReply::Failure::Address},
        {"http://127.0.0.1.example.com/x", HttpReply::Failure::Address},
        {"file:///etc/passwd", HttpReply::Failure::Address},
        {"https://", HttpReply::Failure::Address},
        {"http://127.0.0.1:" + std::to_string(ClosedPort()) + "/x", HttpReply::Failure::Connect},
    };
    for (const Case& c : cases) {
        const HttpReply reply = curl_.Get(c.url, {});
        EXPECT_EQ(reply.failure, c.failure) << c.url;
        EXPECT_TRUE(reply.body.empty());
    }
    HttpServer silent([](const std::string&, int) { return std::string(); });
    platform::svc::HttpGetOptions quick;
    // The empty reply makes the server hold the connection open, so this limit is what ends the
    // request.
    quick.totalTimeoutMs = 500;
    EXPECT_EQ(curl_.Get(silent.Url() + "/x", quick).failure, HttpReply::Failure::Timeout);
    HttpServer big([](const std::string&, int) { return HttpServer::Ok(std::string(4096, 'x')); });
    platform::svc::HttpGetOptions small;
    // The body is 4096 bytes, well over this limit.
    small.maxBytes = 1000;
    EXPECT_EQ(curl_.Get(big.Url() + "/x", small).failure, HttpReply::Failure::TooLarge);
    // The same server and body pass under the default options, so the refusal just above came from
    // the limit of 1000 bytes.
    const HttpReply missing = curl_.Get(big.Url() + "/x", {});
    EXPECT_TRUE(missing.Ok());
    EXPECT_EQ(missing.status, 200);
}

TEST_F(RatesTest, OfflineFileCases) {
    // A file of nullopt means that none is written. One message means the stored file was not
    // used, two that it was loaded. The 35-byte file lacks a single digit (12 + 12 + 11). The one
    // with the short euro line is still 36 bytes (17 + 7 + 12), so it passes the length check and
    // only the euro keeps its starting rate.
    struct Case {
        const char* name;
        std::optional<std::string> file;
        std::size_t messages;
        Rates rates;
    } cases[] = {
        {"no file", std::nullopt, 1, kStart},
        {"35 bytes", std::string("USD:1,0000\r\nEUR:1,1000\r\nPLN:0,200\r\n"), 1, kStart},
        {"36 bytes", kStored, 2, Rates{1.0, 1.1, 0.2}},
        {"euro line of 5 characters", std::string("USD:1,000000000\r\nEUR:5\r\nPLN:0,2000\r\n"), 2,
         Rates{1.0, kStart[1], 0.2}},
        {"rate 0 kept out", std::string("USD:1,0000\r\nEUR:0,0000\r\nPLN:0,2000\r\n"), 2,
         Rates{1.0, kStart[1], 0.2}},
    };
    platform::svc::FakeDownloader offline;  // serves nothing: every request fails
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mark();
        // Clears what the previous case left. Removing a file that doesn't exist is not an error
        // here, which covers the first case.
        std::filesystem::remove(db_.File("exrates.db"));
        if (c.file) WriteBytes(db_.File("exrates.db"), *c.file);
        Rates rates = kStart;
        UpdateExchangeRates(offline, RateSource{}, db_.Folder(), 0, rates);
        EXPECT_EQ(Shown().size(), c.messages);
        EXPECT_EQ(rates, c.rates);
        // A failed update must neither create the file nor delete it.
        EXPECT_EQ(std::filesystem::exists(db_.File("exrates.db")), c.file.has_value());
        if (c.file) {
            EXPECT_EQ(ReadBytes(db_.File("exrates.db")), *c.file);
        }
    }
    // The default RateSource was passed in, so this also pins the standard server and the full
    // path of the table.
    EXPECT_EQ(offline.requests.front(), "https://static.nbp.pl/dane/kursy/xml/LastA.xml");
}

TEST_F(RatesTest, OverHttpsWithCertificateChecks) {
    TempFolder site;
    // The folder must exist before the server starts: its script changes into "www" first and
    // would otherwise exit without printing a port, and the test would be skipped. The path below
    // it mirrors the one in the table's address.
    std::filesystem::create_directories(site.File("www/dane/kursy/xml"));
    WriteBytes(site.File("www/dane/kursy/xml/LastA.xml"), Table({}));
    HttpsServer good(site.Folder(), "127.0.0.1");
    if (!good.Usable()) GTEST_SKIP() << "python3 or openssl missing";

    RateSource source = Source(good.Url());
    source.totalTimeoutMs = 10000;
    source.connectTimeoutMs = 10000;
    // The certificate is self-signed, so the same file serves as the authority that vouches for
    // it.
    source.caFileNative = good.CaFile();
    Rates rates = kStart;
    EXPECT_EQ(UpdateExchangeRates(curl_, source, db_.Folder(), 0, rates),
              RateUpdateOutcome::Downloaded);
    EXPECT_EQ(ReadBytes(db_.File("exrates.db")), kFresh);
    EXPECT_TRUE(Shown().empty());

    // Without the test's authority the same server is not trusted.
    EXPECT_EQ(curl_.Get(RateTableUrl(good.Url()), {}).failure, HttpReply::Failure::Certificate);
}

TEST_F(RatesTest, ACertificateForAnotherHostIsRefused) {
    TempFolder site;
    std::filesystem::create_directories(site.File("www/dane/kursy/xml"));
    WriteBytes(site.File("www/dane/kursy/xml/LastA.xml"), Table({}));
    // The certificate is made out to "rates.example" while the address used is 127.0.0.1. Its own
    // file is passed as the authority below, so the name is what is left to fail.
    HttpsServer wrong(site.Folder(), "rates.example");
    if (!wrong.Usable()) GTEST_SKIP() << "python3 or openssl missing";

    platform::svc::HttpGetOptions options;
    options.caFileNative = wrong.CaFile();
    options.totalTimeoutMs = 10000;
    EXPECT_EQ(curl_.Get(RateTableUrl(wrong.Url()), options).failure,
              HttpReply::Failure::Certificate);

    // The second half repeats the refusal through the whole update: a certificate failure falls
    // back to the stored rates like any other failed download.
    WriteBytes(db_.File("exrates.db"), kStored);
    RateSource source = Source(wrong.Url());
    source.totalTimeoutMs = 10000;
    source.caFileNative = wrong.CaFile();
    Rates rates = kStart;
    EXPECT_EQ(UpdateExchangeRates(curl_, source, db_.Folder(), 0, rates),
              RateUpdateOutcome::LoadedOffline);
    EXPECT_EQ(ReadBytes(db_.File("exrates.db")), kStored);
    EXPECT_EQ(rates, (Rates{1.0, 1.1, 0.2}));
}

TEST(RateTable, ParsesTheSearchedPiecesOnly) {
    RateTableFault fault = RateTableFault::None;
    const auto rates = ParseRateTable(Table({}), &fault);
    ASSERT_TRUE(rates);
    EXPECT_EQ(fault, RateTableFault::None);
    EXPECT_EQ(FormatRatesFile(*rates), kFresh);
    // Three lines of 12 bytes, which is also the shortest stored file that the offline cases
    // accept.
    EXPECT_EQ(FormatRatesFile(*rates).size(), 36u);

    // The rows also fix the order of the checks. A table with only a euro reports the missing
    // dollar, and a bad dollar rate is reported even when there is no euro at all. A dollar rate
    // of 1000 gets as far as the euro check, while 1000,01 is refused.
    struct Case {
        std::string body;
        RateTableFault fault;
    } cases[] = {
        {"", RateTableFault::NoDollar},
        {"<x>euro</x>", RateTableFault::NoDollar},
        {">dolar amerykański<kurs_sredni>4,0000</kurs_sredni>", RateTableFault::NoEuro},
        {">dolar ameryk", RateTableFault::BadDollarRate},
        {">dolar ameryk<kurs_sredni>4,00", RateTableFault::BadDollarRate},
        {">dolar ameryk<kurs_sredni>-4,0</kurs_sredni>", RateTableFault::BadDollarRate},
        {">dolar ameryk<kurs_sredni>4,0,0</kurs_sredni>", RateTableFault::BadDollarRate},
        {">dolar ameryk<kurs_sredni>1000,01</kurs_sredni>", RateTableFault::BadDollarRate},
        // 0.00001 dollars per euro would be stored as 0,0000.
        {">dolar ameryk<kurs_sredni>1000</kurs_sredni>>euro</n><kurs_sredni>0,01</kurs_sredni>",
         RateTableFault::BadEuroRate},
        {">dolar ameryk<kurs_sredni>4</kurs_sredni>>euro</nazwa><kurs_sredni>0,001</kurs_sredni>",
         RateTableFault::BadEuroRate},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(ParseRateTable(c.body, &fault)) << c.body;
        EXPECT_EQ(fault, c.fault) << c.body;
    }
    // Blanks around a rate and a full stop as the separator are fine. The tag is looked for
    // from 8 characters after the name's start, as the table has always been read.
    const auto spaced =
        ParseRateTable(">dolar ameryk<kurs_sredni> 4.0 </kurs>>euro</nazwa><kurs_sredni>5</kurs>");
    ASSERT_TRUE(spaced);
    // 5 / 4 = 1.25 for the euro and 1 / 4 = 0.25 for the zloty. The rates above end in "</kurs>",
    // so the full name of the closing tag is not required.
    EXPECT_EQ(*spaced, (Rates{1.0, 1.25, 0.25}));
}

TEST(RateSetting, ServerFromTheProgramFolderOrTheDefault) {
    TempFolder program;
    EXPECT_EQ(ReadRateSource(program.Folder()).server, "https://static.nbp.pl");
    WriteBytes(program.File("SettingsRateServer.db"), "  rates.example:8443/ \r\n");
    const RateSource s = ReadRateSource(program.Folder());
    EXPECT_EQ(s.server, "rates.example:8443/");
    EXPECT_EQ(RateTableUrl(s.server), "https://rates.example:8443/dane/kursy/xml/LastA.xml");
    EXPECT_EQ(RateTableUrl("http://127.0.0.1:9"), "http://127.0.0.1:9/dane/kursy/xml/LastA.xml");
}

}  // namespace
