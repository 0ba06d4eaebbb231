#include "platform/text/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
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

}  // namespace
}  // namespace platform::text
