#include <gtest/gtest.h>

#include "OutlineSweep.h"

namespace veltrano::sweep {
namespace {

// The custom folding styles whose formulas leave no sound die at some sizes the dialog's own rules
// take: the die check refuses those sizes. Mend a style's formula where a designer would draw
// such a size and take its line out; the sweep fails while a listed style is never refused, and
// for every unlisted one that is. To write the table afresh for the state of the code (after a
// merge, say), run `bash devtools/outline_sweep.sh --faults Folding` and paste its lines here: each
// names a style, what the check found first and where that size lies.
const RefusedByTheDieCheck kRefused = {
    {"FOLDING Box+Insert_01", "crossing knives at narrow W"},
    {"FOLDING Box+Insert_02", "crossing knives at narrow W"},
    {"FOLDING Bralin Tacka_01", "zero-length rule at narrow W"},
    {"FOLDING Bralin Tacka_02", "rules on one line at narrow W"},
    {"FOLDING Bralin Tacka_03", "crossing knives at random sizes"},
    {"FOLDING Castrel Videdov-Evevovazez_02", "crossing knives at narrow W and low H"},
    {"FOLDING Fenwald LaminatedBox_Drawer+Pocket_01", "crossing knives at low H"},
    {"FOLDING Kormat Automaticbox_01", "crossing knives at narrow W"},
    {"FOLDING Kormat Beutelschachtel_01", "crossing knives at low H"},
    {"FOLDING Kormat Beutelschachtel_02", "crossing knives at low H"},
    {"FOLDING Kormat Beutelschachtel_03", "crossing knives at low H"},
    {"FOLDING Kormat Beutelschachtel_04", "crossing knives at narrow W and low H"},
    {"FOLDING Kormat Beutelschachtel_05", "rule outside the blank at low H"},
    {"FOLDING Kormat Beutelschachtel_06", "crossing knives at narrow W"},
    {"FOLDING Kormat Blisterbox_01", "crossing knives at low H"},
    {"FOLDING Kormat BusinessCard_01", "crossing knives at random sizes"},
    {"FOLDING Kormat Display_03", "crossing knives at low H"},
    {"FOLDING Kormat Foldbox_01", "crossing knives at narrow W and low H"},
    {"FOLDING Kormat Geschenkebox_01", "crossing knives at narrow W"},
    {"FOLDING Kormat Geschenkebox_02", "crossing knives at narrow W"},
    {"FOLDING Kormat Hamburger_01", "crossing knives at narrow W"},
    {"FOLDING Kormat Klappmappe_01", "crossing knives at narrow W and low H"},
    {"FOLDING Kormat Krempelbox_01", "crossing knives at narrow W"},
    {"FOLDING Kormat Pillowbox_01", "rule outside the blank at low H"},
    {"FOLDING Kormat Slipcase_01", "crossing knives at narrow W"},
    {"FOLDING Kormat Stülp_01", "crossing knives at random sizes"},
    {"FOLDING Kormat Tragegriff_01", "crossing knives at narrow W"},
    {"FOLDING Kormat Tragegriff_02", "crossing knives at narrow W"},
    {"FOLDING Kormat Truhe_01", "crossing knives at narrow W"},
    {"FOLDING Kormat Truhe_02", "crossing knives at narrow W"},
    {"FOLDING Kormat WineBottleNormalTop_01", "crossing knives at narrow W"},
    {"FOLDING Kormat WineBottleNormalTop_02", "crossing knives at narrow W"},
    {"FOLDING LaminatedBox_Bottom+Wrapper_01_Wrapper", "crossing knives at narrow W"},
    {"FOLDING LockLid_01", "crossing knives at narrow W"},
    {"FOLDING LockLid_02", "crossing knives at narrow W and low H"},
    {"FOLDING LockLid_03", "crossing knives at narrow W"},
    {"FOLDING LockLid_04", "crossing knives at random sizes"},
    {"FOLDING LockLid_05", "crossing knives at narrow W"},
    {"FOLDING PaperBag_01", "open outline at narrow W"},
    {"FOLDING PaperBag_03", "open outline at low H"},
    {"FOLDING PaperBag_04", "crossing knives at narrow W and low H"},
    {"FOLDING Solid_Cone", "rule outside the blank at low H"},
    {"FOLDING Solid_Cylinder", "rule outside the blank at narrow W"},
    {"FOLDING Solid_TruncatedCone", "rule outside the blank at low H"},
    {"FOLDING TIRSO MilledLaminatedBox_Bottom+Wrapper_01_Bottom",
     "crossing knives at narrow W and low H"},
    {"FOLDING TIRSO MilledLaminatedBox_Bottom+Wrapper_01_Wrapper", "crossing knives at low H"},
    {"FOLDING Wendal No00898", "zero-length rule at low H"},
    {"FOLDING Wendal No01281", "rules on one line at low H"},
};

// KNOWN ORDINARY-SIZE REFUSALS: the custom folding styles the die check still refuses at some
// ordinary sizes (half to twice where a designer starts, square bases, every board), each with
// the first such size the unit tier's run meets. These are formulas to mend, not sizes to
// refuse: the mends empty this table, and the ordinary run fails for any style refused there
// that it does not list. `bash devtools/outline_sweep.sh --faults Folding` prints its lines.
const KnownOrdinaryRefusals kKnownOrdinaryRefusals = {};

constexpr int kShards = 3;

class FoldingOutlineSweep : public ::testing::TestWithParam<int> {};

// Every custom folding sample draws a sound die at every size its dialog takes, and the dialog
// refuses no other size for its die.
TEST_P(FoldingOutlineSweep, EverySizeTheDialogTakesDrawsASoundDie) {
    SweepShard(FoldingCatalogue(), kCartons, kRefused, GetParam(), kShards, SizesPerStyle(24),
               kKnownOrdinaryRefusals);
}

INSTANTIATE_TEST_SUITE_P(Shard, FoldingOutlineSweep, ::testing::Range(0, kShards));

class FoldingOrdinarySizes : public ::testing::TestWithParam<int> {};

// At the sizes designers type every day the dialog refuses nothing for its die, and draws every
// one of them soundly.
TEST_P(FoldingOrdinarySizes, TheDieCheckRefusesNoOrdinarySize) {
    SweepOrdinary(FoldingCatalogue(), kCartons, kKnownOrdinaryRefusals, GetParam(), kShards,
                  SizesPerStyle(24));
}

INSTANTIATE_TEST_SUITE_P(Shard, FoldingOrdinarySizes, ::testing::Range(0, kShards));

}  // namespace
}  // namespace veltrano::sweep
