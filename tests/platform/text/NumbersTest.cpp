#include "platform/text/Numbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <random>
#include <string>

namespace platform::text {
namespace {

const std::string k400Digits(400, '9');

TEST(Numbers, LenientAndStrictForms) {
    struct Case {
        std::string text;
        std::optional<double> lenient;
        std::optional<double> strict;
    };
    const Case cases[] = {
        {"12,5", 12.5, 12.5},
        {"1.234,5", 1234.5, 1234.5},
        {"1,2.3", 12.3, 12.3},
        {"12 mm", 12.0, 0.0},
        {"-5", 5.0, -5.0},
        {".5", 0.5, 0.5},
        {"5.", 5.0, 5.0},
        {"-", 0.0, 0.0},
        {"", 0.0, 0.0},
        {"abc", 0.0, 0.0},
        {",", 0.0, 0.0},
        {"--5", 5.0, 0.0},
        {"+5", 5.0, 0.0},
        {"-,5", 0.5, -0.5},
        {"1e5", 15.0, 0.0},
        {"z\xC5\x82 3,25", 3.25, 0.0},
        // Digits beyond a double: no value, whichever form.
        {k400Digits, std::nullopt, std::nullopt},
        {"-" + k400Digits, std::nullopt, std::nullopt},
        {k400Digits + ",5", std::nullopt, std::nullopt},
        // Long but finite: correctly rounded.
        {"1," + k400Digits, 2.0, 2.0},
        {"0," + std::string(400, '0') + "1", 0.0, 0.0},
        {"0,000000000000000000000000000125", 1.25e-28, 1.25e-28},
        {"123456789012345678901234", 1.2345678901234568e23, 1.2345678901234568e23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size() > 40 ? c.text.substr(0, 40) + "..." : c.text);
        EXPECT_EQ(ParseLenientNumber(c.text), c.lenient);
        EXPECT_EQ(ParseStrictNumber(c.text), c.strict);
    }
    // The largest finite double still reads; ten times it does not.
    EXPECT_EQ(ParseLenientNumber("17976931348623157" + std::string(292, '0')),
              1.7976931348623157e308);
    EXPECT_EQ(ParseLenientNumber("17976931348623157" + std::string(293, '0')), std::nullopt);
}

TEST(Numbers, FormatDecimalComma) {
    EXPECT_EQ(FormatDecimalComma(100, 4), "100,0000");
    EXPECT_EQ(FormatDecimalComma(12.5, 2), "12,50");
    EXPECT_EQ(FormatDecimalComma(-4, 2), "-4,00");
    EXPECT_EQ(FormatDecimalComma(0.125, 2), "0,12");
    EXPECT_EQ(FormatDecimalComma(2.5, 0), "2");
    EXPECT_EQ(FormatDecimalComma(1.0 / 3, 8), "0,33333333");
    EXPECT_EQ(FormatDecimalComma(INFINITY, 2), "0,00");
    EXPECT_EQ(FormatDecimalComma(NAN, 3), "0,000");
    EXPECT_EQ(FormatDecimalComma(7, -1), "7");
}

// printf's "%.Nf" in the C locale, but for the two ways the file writers differ from it: a value
// that rounds to zero has no sign, and a value that is not finite is written as 0.
std::string PrintfFixed(double v, int decimals) {
    if (!std::isfinite(v)) v = 0.0;
    char buf[400];
    const int n = std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string s(buf, static_cast<std::size_t>(n));
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

std::string Fixed(double v, int decimals) {
    std::string s;
    AppendFixed(s, v, decimals);
    return s;
}

TEST(Numbers, FixedHardCases) {
    struct Case {
        double v;
        int decimals;
        const char* text;  // nullptr: whatever printf writes
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        // Exact halves go to the even neighbour.
        {0.125, 2, "0.12"},
        {0.375, 2, "0.38"},
        {0.5, 0, "0"},
        {1.5, 0, "2"},
        {2.5, 0, "2"},
        {-2.5, 0, "-2"},
        {1e15 + 0.5, 0, "1000000000000000"},
        {1e15 + 1.5, 0, "1000000000000002"},
        {4503599627370495.5, 0, "4503599627370496"},  // the last half below 2^52
        {4503599627370497.0, 1, "4503599627370497.0"},
        {std::ldexp(1.0, -18), 17, "0.00000381469726562"},
        // Decimal texts whose double lies just below or just above the half.
        {1.005, 2, "1.00"},
        {0.15, 1, "0.1"},
        {0.35, 1, "0.3"},
        {0.005, 2, "0.01"},
        {std::nextafter(0.005, 0.0), 2, "0.00"},
        {std::nextafter(0.5, 0.0), 0, "0"},
        {std::nextafter(0.5, 1.0), 0, "1"},
        {9.9999999999, 10, "9.9999999999"},
        {std::nextafter(9.99995, 0.0), 4, "9.9999"},
        {9.99995, 4, nullptr},
        {99999.99999999999, 10, nullptr},
        // Zero, tiny and negative zero: never a sign.
        {0.0, 4, "0.0000"},
        {-0.0, 4, "0.0000"},
        {-0.00004, 4, "0.0000"},
        {-0.00006, 4, "-0.0001"},
        {5e-324, 17, "0.00000000000000000"},
        {-5e-324, 0, "0"},
        {std::numeric_limits<double>::min(), 17, "0.00000000000000000"},
        // Beyond 64 bits of scaled digits, and huge.
        {1e10, 10, "10000000000.0000000000"},
        {1844674407370.9551616, 7, nullptr},
        {1844674407370955.0, 4, nullptr},
        {9.2e18, 0, "9200000000000000000"},
        {1.8446744073709552e19, 0, "18446744073709551616"},
        {-4.5e18, 3, "-4500000000000000000.000"},
        {1e300, 2, nullptr},
        {std::numeric_limits<double>::max(), 17, nullptr},
        {-std::numeric_limits<double>::max(), 0, nullptr},
        // Not finite: written as zero.
        {std::nan(""), 3, "0.000"},
        {-std::nan(""), 0, "0"},
        {inf, 2, "0.00"},
        {-inf, 10, "0.0000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v << " with " << c.decimals);
        if (c.text) {
            EXPECT_EQ(Fixed(c.v, c.decimals), c.text);
            EXPECT_EQ(PrintfFixed(c.v, c.decimals), c.text);  // the table itself is right
        } else {
            EXPECT_EQ(Fixed(c.v, c.decimals), PrintfFixed(c.v, c.decimals));
        }
    }
    // Decimals outside 0 to 17 are taken as the nearest of them.
    EXPECT_EQ(Fixed(2.75, -3), "3");
    EXPECT_EQ(Fixed(0.1, 40), PrintfFixed(0.1, 17));
    // The writer's own form appends and reports its end.
    char buf[kFixedTextMax];
    EXPECT_EQ(std::string(buf, WriteFixed(buf, -12.5, 3)), "-12.500");
    std::string s = "x=";
    AppendFixed(s, 3.0, 1);
    EXPECT_EQ(s, "x=3.0");
}

// Against printf itself: any bits at all, drawing coordinates, and exact binary fractions (the
// halves and their neighbours), at every number of decimals.
TEST(Numbers, FixedAgreesWithPrintf) {
    std::mt19937_64 rng(20261216);
    std::uniform_real_distribution<double> magnitude(-8, 13);
    std::uniform_int_distribution<int> decimalsOf(0, 17);
    for (int i = 0; i < 300000; ++i) {
        const int decimals = decimalsOf(rng);
        double v = 0;
        switch (i % 4) {
            case 0:
                v = std::bit_cast<double>(rng());
                break;
            case 1:
                v = std::pow(10.0, magnitude(rng));
                break;
            case 2:  // a coordinate in thousandths of a millimetre, as the drawings hold them
                v = static_cast<double>(static_cast<std::int64_t>(rng() % 2000000000)) / 1000;
                break;
            default:  // an exact half of the last decimal, or a neighbour of one
                v = std::ldexp(static_cast<double>(rng() >> 11), -static_cast<int>(rng() % 64));
                v = std::nextafter(v, (rng() & 1) ? 0.0 : 1e300);
                if (rng() % 3 == 0) v = std::ldexp(static_cast<double>(rng() >> 20), -20);
        }
        if (rng() & 1) v = -v;
        ASSERT_EQ(Fixed(v, decimals), PrintfFixed(v, decimals)) << v << " with " << decimals;
    }
}

}  // namespace
}  // namespace platform::text
