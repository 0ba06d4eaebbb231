/*
 * Checks the conversions between UTF-8, code page 1250 and UTF-16. Texts go there and back to show
 * that nothing is lost where both sides can hold them, and fixed bytes pin the results where a
 * round trip alone could hide an error made in both directions. Characters or bytes that cannot be
 * converted must give a replacement, not a failure.
 */
#include "platform/text/CodePage.h"

#include <gtest/gtest.h>

#include "platform/text/Utf8.h"

namespace platform::text {
namespace {

TEST(CodePage, EveryByteRoundTrips) {
    std::string all;
    // The counter is an int because a byte would wrap to 0 before reaching 256.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = Cp1250ToUtf8(all);
    EXPECT_TRUE(IsValidUtf8(utf8));
    EXPECT_EQ(Utf8ToCp1250(utf8), all);
    for (int b = 0; b < 256; ++b) {
        EXPECT_EQ(Cp1250ByteOf(CodePointOfCp1250(static_cast<std::uint8_t>(b))), b) << b;
    }
}

TEST(CodePage, UnassignedBytesStandForC1Controls) {
    for (std::uint8_t b : {0x81, 0x83, 0x88, 0x90, 0x98}) {
        // Each of these bytes maps to the code point of the same number, such as 0x81 to U+0081,
        // so it survives a round trip.
        EXPECT_EQ(CodePointOfCp1250(b), static_cast<char32_t>(b));
    }
}

TEST(CodePage, PolishTextBytes) {
    const std::string utf8 = "Zażółć gęślą jaźń";
    const std::string cp = Utf8ToCp1250(utf8);
    EXPECT_EQ(cp, "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1");
    EXPECT_EQ(Cp1250ToUtf8(cp), utf8);
    EXPECT_EQ(Utf8ToCp1250("ZAŻÓŁĆ ĘŚĄŹŃ €"), "ZA\xAF\xD3\xA3\xC6 \xCA\x8C\xA5\x8F\xD1 \x80");
}

TEST(CodePage, UnrepresentableAndMalformedBecomeQuestionMark) {
    EXPECT_EQ(Utf8ToCp1250("a\xE2\x82\xAC\xE6\x97\xA5z"), "a\x80?z");  // euro kept, CJK lost
    EXPECT_EQ(Utf8ToCp1250("\xF0\x9F\x98\x80"), "?");                  // non-BMP
    EXPECT_EQ(Cp1250ByteOf(U'ñ'), '?');
    // This form reports a missing character, where the plain one gives a '?' that looks like a
    // real one.
    EXPECT_FALSE(TryCp1250ByteOf(U'ñ').has_value());
    // Stray continuation, overlong '/', encoded surrogate, cut-short sequence at the end.
    EXPECT_EQ(Utf8ToCp1250("\x80x\xC0\xAFy\xED\xA0\x80z\xE2\x82"), "?x??y???z?");
}

TEST(CodePage, Utf16RoundTripsAndCountsUnits) {
    const std::string utf8 = "Łódź \xF0\x9F\x98\x80";  // with a non-BMP character
    const std::u16string u = Utf8ToUtf16(utf8);
    // Five characters of one unit each, then a surrogate pair of two.
    ASSERT_EQ(u.size(), 7u);
    EXPECT_EQ(u[5], 0xD83D);
    EXPECT_EQ(u[6], 0xDE00);
    EXPECT_EQ(Utf16ToUtf8(u), utf8);

    // The low byte comes first: 'A' is 41 00 and U+0105 is 05 01. The length of 4 is given because
    // the literal holds a NUL.
    EXPECT_EQ(Utf8ToUtf16LeBytes("Aą"), std::string("A\0\x05\x01", 4));
    EXPECT_EQ(Utf16LeBytesToUtf8(std::string("A\0\x05\x01", 4)), "Aą");
    // Unpaired surrogates decode as U+FFFD.
    EXPECT_EQ(Utf16ToUtf8(u"a\xD800"
                          u"b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, u'\xDC00')), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace platform::text
