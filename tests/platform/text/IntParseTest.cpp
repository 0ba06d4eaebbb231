/*
 * Checks how text becomes a signed or unsigned 32-bit integer under the two parsing modes. Each
 * row of a table gives one text and both expected results, and the loops run it through Int and
 * UInt. WholeText refuses anything left over after the number, while ScanPrefix takes the number
 * at the front and ignores the rest.
 */
#include "platform/text/IntParse.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace platform::text {
namespace {

constexpr std::optional<std::int64_t> kFail = std::nullopt;

// Int and UInt widen their results to 64 bits so that one Case can hold both. 4294967295, valid as
// unsigned, would not fit in a signed 32-bit field.
std::optional<std::int64_t> Int(std::string_view s, IntParse m) {
    auto v = ParseDdxInt(s, m);
    return v ? std::optional<std::int64_t>(*v) : kFail;
}
std::optional<std::int64_t> UInt(std::string_view s, IntParse m) {
    auto v = ParseDdxUInt(s, m);
    return v ? std::optional<std::int64_t>(*v) : kFail;
}

// An empty optional means that the text must be refused, which keeps a failure apart from a parsed
// 0.
struct Case {
    std::string text;
    std::optional<std::int64_t> asInt, asUInt;
};

TEST(IntParse, WholeText) {
    // The limits come in pairs, the last value accepted and the first refused: 2147483647 and
    // 2147483648 for signed, 4294967295 and 4294967296 for unsigned. A minus sign rules out
    // unsigned here even for "-0". Leading zeros do not count towards overflow, so the long row of
    // them still gives 42.
    const Case cases[] = {
        {"12", 12, 12},
        {" \t-7 \t", -7, kFail},
        {"+5", 5, 5},
        {"-0", 0, kFail},
        {"", kFail, kFail},
        {"  ", kFail, kFail},
        {"12abc", kFail, kFail},
        {"1 2", kFail, kFail},
        {"- 5", kFail, kFail},
        {"+", kFail, kFail},
        {"\n12", kFail, kFail},  // only blanks and tabs are allowed around the number
        {"2147483647", 2147483647, 2147483647},
        {"-2147483648", -2147483648LL, kFail},
        {"2147483648", kFail, 2147483648LL},
        {"-2147483649", kFail, kFail},
        {"4294967295", kFail, 4294967295LL},
        {"4294967296", kFail, kFail},
        {"00000000000000000000000000000000000000000000000000000000000000000000000042", 42, 42},
        {"99999999999999999999999999999999999999999999999999", kFail, kFail},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Int(c.text, IntParse::WholeText), c.asInt) << "'" << c.text << "'";
        EXPECT_EQ(UInt(c.text, IntParse::WholeText), c.asUInt) << "'" << c.text << "'";
    }
}

TEST(IntParse, ScanPrefix) {
    // Unlike WholeText, this mode skips a line break in front and accepts "-0" as unsigned 0. A
    // number out of range fails as a whole and is not cut down to the digits that fit. In the last
    // row 63 blanks use up all the characters looked at, so the 7 is never reached.
    const Case cases[] = {
        {"12abc", 12, 12},
        {" \n\t 34 ", 34, 34},
        {"-5", -5, kFail},  // not wrapped as scanf's %u would: no count is negative
        {"-0", 0, 0},
        {"+8x", 8, 8},
        {"abc", kFail, kFail},
        {"", kFail, kFail},
        {"-", kFail, kFail},
        {"- 5", kFail, kFail},
        {"2147483648", kFail, 2147483648LL},
        {"-2147483648", -2147483648LL, kFail},
        {"4294967296", kFail, kFail},
        {"-4294967295", kFail, kFail},
        {"99999999999999999999999999999999999999999999999999", kFail, kFail},
        // Only the first 63 characters count: 62 blanks and '7', then '8' is not seen.
        {std::string(62, ' ') + "78", 7, 7},
        {std::string(63, ' ') + "7", kFail, kFail},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Int(c.text, IntParse::ScanPrefix), c.asInt) << "'" << c.text << "'";
        EXPECT_EQ(UInt(c.text, IntParse::ScanPrefix), c.asUInt) << "'" << c.text << "'";
    }
}

}  // namespace
}  // namespace platform::text
