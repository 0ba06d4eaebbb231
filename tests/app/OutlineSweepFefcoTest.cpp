#include <gtest/gtest.h>

#include "OutlineSweep.h"

namespace veltrano::sweep {
namespace {

// The FEFCO styles whose formulas leave no sound die at some sizes the dialog's own rules
// take: the die check refuses those sizes. Mend a style's formula where a designer would draw
// such a size and take its line out; the sweep fails while a listed style is never refused, and
// for every unlisted one that is. To write the table afresh for the state of the code (after a
// merge, say), run `bash devtools/outline_sweep.sh --faults Fefco` and paste its lines here: each
// names a style, what the check found first and where that size lies.
const RefusedByTheDieCheck kRefused = {
    {"FEFCO 0210 v2", "rules on one line at low H"},
    {"FEFCO 0210 v3", "rules on one line at low H"},
    {"FEFCO 0211", "rules on one line at low H"},
    {"FEFCO 0226", "open outline at narrow W"},
    {"FEFCO 0304 v1", "rule outside the blank at low H"},
    {"FEFCO 0304 v2", "rule outside the blank at low H"},
    {"FEFCO 0403", "crossing knives at narrow W"},
    {"FEFCO 0421", "crossing knives at low H"},
    {"FEFCO 0426", "rule outside the blank at low H"},
    {"FEFCO 0427 v2", "crossing knives at low H"},
    {"FEFCO 0429", "crossing knives at narrow W"},
    {"FEFCO 0431", "crossing knives at narrow W and low H"},
    {"FEFCO 0432", "rules on one line at narrow W"},
    {"FEFCO 0435", "crossing knives at narrow W"},
    {"FEFCO 0436", "crossing knives at narrow W"},
    {"FEFCO 0713 v2", "crossing knives at low H"},
    {"FEFCO 0759", "rule outside the blank at low H"},
    {"FEFCO 0761", "rule outside the blank at low H"},
    {"FEFCO 0770", "crossing knives at narrow W"},
    {"FEFCO 0771", "rules on one line at narrow W and low H"},
    {"FEFCO 0774", "crossing knives at low H"},
    {"FEFCO 0801", "rules on one line at random sizes"},
    {"FEFCO 0803", "crossing knives at narrow W"},
    {"FEFCO 0885", "crossing knives at low H"},
    {"FEFCO 0886", "crossing knives at low H"},
};

// KNOWN ORDINARY-SIZE REFUSALS: the FEFCO styles the die check still refuses at some
// ordinary sizes (half to twice where a designer starts, square bases, every board), each with
// the first such size the unit tier's run meets. These are formulas to mend, not sizes to
// refuse: the mends empty this table, and the ordinary run fails for any style refused there
// that it does not list. `bash devtools/outline_sweep.sh --faults Fefco` prints its lines.
const KnownOrdinaryRefusals kKnownOrdinaryRefusals = {

};

constexpr int kShards = 8;

class FefcoOutlineSweep : public ::testing::TestWithParam<int> {};

// Every FEFCO style draws a sound die at every size its dialog takes, and the dialog
// refuses no other size for its die.
TEST_P(FefcoOutlineSweep, EverySizeTheDialogTakesDrawsASoundDie) {
    SweepShard(FefcoCatalogue(), kCorrugatedCases, kRefused, GetParam(), kShards, SizesPerStyle(24),
               kKnownOrdinaryRefusals);
}

INSTANTIATE_TEST_SUITE_P(Shard, FefcoOutlineSweep, ::testing::Range(0, kShards));

class FefcoOrdinarySizes : public ::testing::TestWithParam<int> {};

// At the sizes designers type every day the dialog refuses nothing for its die, and draws every
// one of them soundly.
TEST_P(FefcoOrdinarySizes, TheDieCheckRefusesNoOrdinarySize) {
    SweepOrdinary(FefcoCatalogue(), kCorrugatedCases, kKnownOrdinaryRefusals, GetParam(), kShards,
                  SizesPerStyle(24));
}

INSTANTIATE_TEST_SUITE_P(Shard, FefcoOrdinarySizes, ::testing::Range(0, kShards));

}  // namespace
}  // namespace veltrano::sweep
