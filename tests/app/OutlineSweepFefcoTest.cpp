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
    {"FEFCO 0226", "open outline at narrow W"},
    {"FEFCO 0403", "crossing knives at narrow W"},
    {"FEFCO 0421", "crossing knives at low H"},
    {"FEFCO 0427 v2", "crossing knives at low H"},
    {"FEFCO 0429", "crossing knives at narrow W"},
    {"FEFCO 0431", "crossing knives at narrow W and low H"},
    {"FEFCO 0432", "overlapping knives at narrow W"},
    {"FEFCO 0435", "crossing knives at narrow W"},
    {"FEFCO 0436", "crossing knives at narrow W"},
    {"FEFCO 0460", "crossing knives at narrow W"},
    {"FEFCO 0469", "overlapping knives at narrow W and low H"},
    {"FEFCO 0713 v2", "crossing knives at low H"},
    {"FEFCO 0715", "crossing knives at narrow W and low H"},
    {"FEFCO 0715 v2", "crossing knives at narrow W and low H"},
    {"FEFCO 0759", "crossing knives at low H"},
    {"FEFCO 0770", "crossing knives at narrow W"},
    {"FEFCO 0771", "overlapping knives at narrow W and low H"},
    {"FEFCO 0774", "crossing knives at low H"},
    {"FEFCO 0803", "crossing knives at narrow W"},
    {"FEFCO 0885", "crossing knives at low H"},
    {"FEFCO 0886", "crossing knives at low H"},
};

constexpr int kShards = 8;

class FefcoOutlineSweep : public ::testing::TestWithParam<int> {};

// Every FEFCO style draws a sound die at every size its dialog takes, and the dialog
// refuses no other size for its die.
TEST_P(FefcoOutlineSweep, EverySizeTheDialogTakesDrawsASoundDie) {
    SweepShard(FefcoCatalogue(), kCorrugatedCases, kRefused, GetParam(), kShards,
               SizesPerStyle(24));
}

INSTANTIATE_TEST_SUITE_P(Shard, FefcoOutlineSweep, ::testing::Range(0, kShards));

}  // namespace
}  // namespace veltrano::sweep
