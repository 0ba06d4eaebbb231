/*
 * Pins down the text tests used on model names: they compare from the start, anywhere, or after
 * the start, and the list forms pass as soon as one entry does.
 */
#include <gtest/gtest.h>

#include "models/standard/NameTests.h"

using namespace models::standard;

TEST(NameTests, FourTestsAndSafeStrip) {
    EXPECT_TRUE(NameBeginsWith("FEFCO 0201", "FEFCO"));
    EXPECT_FALSE(NameBeginsWith("QUORL_FEFCO 0201", "FEFCO"));
    EXPECT_TRUE(NameContains("QUORL_FEFCO 0201", "FEFCO"));
    EXPECT_TRUE(NameContainsAfterStart("QUORL_FEFCO 0201", "FEFCO"));
    // The first occurrence decides, not a later one.
    EXPECT_FALSE(NameContainsAfterStart("FEFCO FEFCO", "FEFCO"));
    // A trailing space counts; nothing is trimmed before the comparison.
    EXPECT_FALSE(NameIs("FEFCO 0201 ", "FEFCO 0201"));
    EXPECT_EQ(MidFrom("FEFCO 0201", 6), "0201");
    // Start 6 lies beyond the five characters. The result is empty, where std::string::substr
    // would throw.
    EXPECT_EQ(MidFrom("FEFCO", 6), "");
    EXPECT_EQ(MidFrom("FOLDING", 8), "");
    EXPECT_EQ(MidFrom("", 0), "");
}

TEST(NameTests, ListsPassWhenOneTextPasses) {
    EXPECT_TRUE(NameIsAny("0201", {"0200", "0201"}));
    EXPECT_FALSE(NameIsAny("0201 2pcs", {"0200", "0201"}));
    // An empty list matches nothing.
    EXPECT_FALSE(NameIsAny("0201", {}));
    EXPECT_TRUE(NameBeginsWithAny("C20.20.55.01 v2", {"A20", "C20.20.55"}));
    EXPECT_FALSE(NameBeginsWithAny("ECMA C20.20.55.01", {"A20", "C20.20.55"}));
    EXPECT_TRUE(NameContainsAny("ECMA C20.20.55.01", {"A20", "C20.20.55"}));
    EXPECT_FALSE(NameContainsAny("ECMA C20", {"A20", "C20.20.55"}));
}
