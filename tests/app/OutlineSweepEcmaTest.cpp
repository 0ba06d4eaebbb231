#include <gtest/gtest.h>

#include "OutlineSweep.h"

namespace veltrano::sweep {
namespace {

// The ECMA styles whose formulas leave no sound die at some sizes the dialog's own rules
// take: the die check refuses those sizes. Mend a style's formula where a designer would draw
// such a size and take its line out; the sweep fails while a listed style is never refused, and
// for every unlisted one that is. To write the table afresh for the state of the code (after a
// merge, say), run `bash devtools/outline_sweep.sh --faults Ecma` and paste its lines here: each
// names a style, what the check found first and where that size lies.
const RefusedByTheDieCheck kRefused = {
    {"ECMA A01.70.00.00", "open outline at narrow W and low H"},
    {"ECMA A10.01.03.00", "rules on one line at narrow W and low H"},
    {"ECMA A10.10.03.03 SquareEndLoadFlapSkillet", "crossing knives at low H"},
    {"ECMA A20.20.01.01 AeroplaneTuckEnd", "crossing knives at low H"},
    {"ECMA A20.20.01.01 v3 Cosmetics", "crossing knives at sizes held from another style"},
    {"ECMA A20.20.01.01 v4 Stand", "crossing knives at narrow W and low H"},
    {"ECMA A20.20.01.03 InvertedReversedTuckEnd", "crossing knives at low H"},
    {"ECMA A20.20.01.03 v3 Cosmetics", "rule outside the blank at low H"},
    {"ECMA A20.20.03.01 v4 Stand", "crossing knives at narrow W and low H"},
    {"ECMA A20.20.03.03 SamePanelTuck", "crossing knives at low H"},
    {"ECMA A20.20.03.03 v2 Pharmacy", "crossing knives at narrow W"},
    {"ECMA A20.20.03.03 v3 Cosmetics", "crossing knives at low H"},
    {"ECMA A20.20.03.03 v4 Stand", "crossing knives at narrow W and low H"},
    {"ECMA A20.20.04.04 AeroplaneTuckEnd v2", "rules on one line at sizes held from another style"},
    {"ECMA A20.21.01.01", "rules on one line at sizes held from another style"},
    {"ECMA A20.21.01.01 v4 Stand", "rules on one line at sizes held from another style"},
    {"ECMA A20.21.01.03", "crossing knives at sizes held from another style"},
    {"ECMA A20.21.01.03 v4 Stand", "crossing knives at sizes held from another style"},
    {"ECMA A20.21.03.01", "rule outside the blank at narrow W"},
    {"ECMA A20.21.03.01 v4 Stand", "rule outside the blank at narrow W"},
    {"ECMA A20.21.03.03", "crossing knives at narrow W"},
    {"ECMA A20.21.03.03 v4 Stand", "rules on one line at narrow W"},
    {"ECMA A55.20.01.01 TuckToFrontSnapLockBase", "rule outside the blank at low H"},
    {"ECMA A55.20.01.01 v3 Cosmetics", "rule outside the blank at low H"},
    {"ECMA A55.20.01.04 CarrierSnapLockBase", "rules on one line at narrow W"},
    {"ECMA A55.20.01.04 TuckToFrontSnapLockBase v2",
     "crossing knives at sizes held from another style"},
    {"ECMA A55.21.01.01", "rule outside the blank at narrow W"},
    {"ECMA A55.21.01.03", "rule outside the blank at narrow W"},
    {"ECMA A55.40.01.03 SideTuckSnapLockBase", "crossing knives at narrow W"},
    {"ECMA A55.70.01.00", "open outline at narrow W and low H"},
    {"ECMA A60.01.00.00 OpenEndCrashLockBase", "rule outside the blank at low H"},
    {"ECMA A60.10.00.03 SquareFlapSkilletCrashLockBase", "rule outside the blank at low H"},
    {"ECMA A60.20.00.01 CarrierCrashLockBase", "rule outside the blank at narrow W"},
    {"ECMA A60.20.00.01 DisplayOuterCrashLockBase", "rule outside the blank at low H"},
    {"ECMA A60.20.00.01 TuckToFrontCrashLockBase", "rule outside the blank at low H"},
    {"ECMA A60.20.00.01 v3 Cosmetics", "rule outside the blank at narrow W and low H"},
    {"ECMA A60.20.00.03 TuckToBackCrashLockBase", "rule outside the blank at narrow W"},
    {"ECMA A60.20.00.03 v3 Cosmetics", "rule outside the blank at narrow W"},
    {"ECMA A60.20.00.04 CarrierCrashLockBase", "rules on one line at narrow W"},
    {"ECMA A60.20.00.04 DisplayOuterCrashLockBase", "rule outside the blank at low H"},
    {"ECMA A60.20.00.04 TuckToFrontCrashLockBase v2",
     "rule outside the blank at narrow W and low H"},
    {"ECMA A60.21.00.01", "rule outside the blank at narrow W"},
    {"ECMA A60.21.00.03", "rule outside the blank at narrow W"},
    {"ECMA A60.40.00.03 SideTuckCrashLockBase", "rule outside the blank at narrow W"},
    {"ECMA A60.70.00.00", "rule outside the blank at low H"},
    {"ECMA A60.75.00.03", "rule outside the blank at sizes held from another style"},
    {"ECMA A60.75.00.03 v2", "rule outside the blank at narrow W"},
    {"ECMA A60.99.00.03 WebbedTuckCrashLockBase", "rule outside the blank at low H"},
    {"ECMA A99.99.03.03 SameSideTuckWebbedShoulders", "crossing knives at low H"},
    {"ECMA B10.02.00.00 SelfLockingTray", "crossing knives at low H"},
    {"ECMA B10.02.00.00 bottom+lid", "crossing knives at low H"},
    {"ECMA B11.02.00.00 ShirtboxStyleTray", "crossing knives at low H"},
    {"ECMA B11.22.00.50 FourCornerHingedLid A", "crossing knives at low H"},
    {"ECMA B20.01.00.50 TurnOverEndHingedLid B", "crossing knives at low H"},
    {"ECMA B20.01.00.53 TurnOverEndHingedLid A", "crossing knives at low H"},
    {"ECMA B21.05.00.00 GluedBufferWallTray", "crossing knives at low H"},
    {"ECMA B40.22.00.00 InfoldFourCornerGluedTray", "crossing knives at low H"},
    {"ECMA B40.23.00.00 OutfoldFourCornerGluedTray", "crossing knives at low H"},
    {"ECMA B54.20.00.61 FourCornerHingedLid B", "crossing knives at low H"},
    {"ECMA B61.20.00.61 SixCornerGlued", "crossing knives at low H"},
    {"ECMA C10.40.20.20 HehagonalSamePanelTuck", "crossing knives at low H"},
    {"ECMA C10.40.55.20", "rule outside the blank at low H"},
    {"ECMA C20.20.55.01", "crossing knives at low H"},
    {"ECMA C20.20.55.20", "crossing knives at low H"},
    {"ECMA C20.20.60.01", "crossing knives at narrow W and low H"},
    {"ECMA C20.20.60.20", "crossing knives at sizes held from another style"},
    {"ECMA E10.21.00.00 Non glued wrap", "rules on one line at narrow W and low H"},
    {"ECMA F60.92.00.00", "crossing knives at narrow W and low H"},
    {"ECMA F80.51.00.00", "crossing knives at low H"},
};

// KNOWN ORDINARY-SIZE REFUSALS: the ECMA styles the die check still refuses at some
// ordinary sizes (half to twice where a designer starts, square bases, every board), each with
// the first such size the unit tier's run meets. These are formulas to mend, not sizes to
// refuse: the mends empty this table, and the ordinary run fails for any style refused there
// that it does not list. `bash devtools/outline_sweep.sh --faults Ecma` prints its lines.
const KnownOrdinaryRefusals kKnownOrdinaryRefusals = {};

constexpr int kShards = 4;

class EcmaOutlineSweep : public ::testing::TestWithParam<int> {};

// Every ECMA style draws a sound die at every size its dialog takes, and the dialog
// refuses no other size for its die.
TEST_P(EcmaOutlineSweep, EverySizeTheDialogTakesDrawsASoundDie) {
    SweepShard(EcmaCatalogue(), kCartons, kRefused, GetParam(), kShards, SizesPerStyle(24),
               kKnownOrdinaryRefusals);
}

INSTANTIATE_TEST_SUITE_P(Shard, EcmaOutlineSweep, ::testing::Range(0, kShards));

class EcmaOrdinarySizes : public ::testing::TestWithParam<int> {};

// At the sizes designers type every day the dialog refuses nothing for its die, and draws every
// one of them soundly.
TEST_P(EcmaOrdinarySizes, TheDieCheckRefusesNoOrdinarySize) {
    SweepOrdinary(EcmaCatalogue(), kCartons, kKnownOrdinaryRefusals, GetParam(), kShards,
                  SizesPerStyle(24));
}

INSTANTIATE_TEST_SUITE_P(Shard, EcmaOrdinarySizes, ::testing::Range(0, kShards));

}  // namespace
}  // namespace veltrano::sweep
