#include <gtest/gtest.h>

#include <cmath>

#include "strength/Compression.h"

namespace strength {
namespace {

// The published worked case: ECT 32 lb/in, caliper 0.16 in, 16 x 12 in inside gives about
// 562 lbf. The same box in SI gives the same force in newtons.
TEST(McKeeTest, GivesThePublishedWorkedCaseInSiUnits) {
    const double ect = 32.0 * kKnPerMPerLbPerIn;  // kN/m
    const double caliper = 0.16 * kMmPerInch;     // mm
    const double perimeter = InsidePerimeterMm(16.0 * kMmPerInch, 12.0 * kMmPerInch);
    EXPECT_DOUBLE_EQ(perimeter, 56.0 * kMmPerInch);
    const double bct = McKeeBctNewtons(ect, caliper, perimeter);
    EXPECT_NEAR(NewtonsToLbf(bct), 562.0, 0.5);
    // 5.87 x 32 x sqrt(8.96) lbf exactly, through the unit conversions.
    EXPECT_NEAR(NewtonsToLbf(bct), 5.87 * 32.0 * std::sqrt(0.16 * 56.0), 1e-9);
    EXPECT_NEAR(bct, 2500.0, 2.0);  // about 2.50 kN
    EXPECT_NEAR(NewtonsToKgf(bct), 255.0, 0.5);
}

// The units: kN/m is N/mm, so an SI box gives the formula's figure in newtons directly; the
// force grows with the square root of caliper and perimeter and in proportion to ECT.
TEST(McKeeTest, KeepsItsUnitsAndScaling) {
    EXPECT_NEAR(McKeeBctNewtons(1.0, 1.0, 1.0), 5.87, 1e-12);
    const double base = McKeeBctNewtons(5.6, 4.0, 1400.0);
    EXPECT_NEAR(McKeeBctNewtons(11.2, 4.0, 1400.0), 2.0 * base, 1e-9);
    EXPECT_NEAR(McKeeBctNewtons(5.6, 16.0, 1400.0), 2.0 * base, 1e-9);
    EXPECT_NEAR(McKeeBctNewtons(5.6, 4.0, 5600.0), 2.0 * base, 1e-9);
    EXPECT_NEAR(kKnPerMPerLbPerIn, 0.175127, 1e-6);
    EXPECT_NEAR(NewtonsToKgf(kStandardGravity), 1.0, 1e-15);
}

TEST(McKeeTest, GivesNothingForInputsThatAreNoBox) {
    for (const auto& [ect, caliper, perimeter] : {std::tuple{0.0, 4.0, 1000.0},
                                                  {5.0, 0.0, 1000.0},
                                                  {5.0, 4.0, 0.0},
                                                  {-5.0, 4.0, 1000.0},
                                                  {5.0, NAN, 1000.0},
                                                  {5.0, 4.0, INFINITY},
                                                  {1e300, 1e300, 1e300}})
        EXPECT_EQ(McKeeBctNewtons(ect, caliper, perimeter), 0.0) << ect << " " << caliper;
}

}  // namespace
}  // namespace strength
