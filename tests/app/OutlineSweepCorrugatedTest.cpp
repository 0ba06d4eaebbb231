#include <gtest/gtest.h>

#include "OutlineSweep.h"

namespace veltrano::sweep {
namespace {

// The custom corrugated styles whose formulas leave no sound die at some sizes the dialog's own
// rules take: the die check refuses those sizes. Mend a style's formula where a designer would draw
// such a size and take its line out; the sweep fails while a listed style is never refused, and
// for every unlisted one that is. To write the table afresh for the state of the code (after a
// merge, say), run `bash devtools/outline_sweep.sh --faults Corrugated` and paste its lines here:
// each names a style, what the check found first and where that size lies.
const RefusedByTheDieCheck kRefused = {
    {"FLUTE 0427 v2", "crossing knives at low H"},
    {"FLUTE 0914 Outside", "crossing knives at narrow W and low H"},
    {"FLUTE BoardSupport_01", "crossing knives at low H"},
    {"FLUTE BoardSupport_02", "crossing knives at random sizes"},
    {"FLUTE Bottom+Lid_01", "open outline at narrow W and low H"},
    {"FLUTE Bottom+Lid_02", "open outline at narrow W"},
    {"FLUTE Box+Insert_01", "crossing knives at narrow W"},
    {"FLUTE Box+Insert_02", "rule outside the blank at narrow W"},
    {"FLUTE Cakebox_01", "crossing knives at narrow W and low H"},
    {"FLUTE Display_01", "crossing knives at random sizes"},
    {"FLUTE Display_02", "rule outside the blank at random sizes"},
    {"FLUTE Dostan Frendal NORLO_02", "crossing knives at low H"},
    {"FLUTE Dostan Frendal NORLO_03", "crossing knives at narrow W"},
    {"FLUTE Elmsgard KADU_TuckLid_01", "crossing knives at narrow W"},
    {"FLUTE Elmsgard NORLO_0403", "crossing knives at narrow W"},
    {"FLUTE Elmsgard NORLO_TuckLid_03", "crossing knives at narrow W"},
    {"FLUTE Elmsgard NORLO_TuckLid_04", "rule outside the blank at narrow W"},
    {"FLUTE Elmsgard NORLO_Wrap_01", "crossing knives at narrow W and low H"},
    {"FLUTE Elmsgard NORLO_Wrap_02", "crossing knives at random sizes"},
    {"FLUTE Elmsgard NORLO_Wrap_03", "crossing knives at narrow W and low H"},
    {"FLUTE Elmsgard NORLO_Wrap_04", "rule outside the blank at low H"},
    {"FLUTE Elmsgard Silvane_SpareParts_01", "crossing knives at narrow W"},
    {"FLUTE FoldingLid_01", "crossing knives at narrow W"},
    {"FLUTE Merrowfield 0413_01", "crossing knives at random sizes"},
    {"FLUTE Morvelli Box+Insert_01", "crossing knives at narrow W and low H"},
    {"FLUTE Morvelli Box+Insert_02", "crossing knives at narrow W and low H"},
    {"FLUTE Morvelli Box+Insert_03", "crossing knives at low H"},
    {"FLUTE Morvelli Box+Insert_04", "crossing knives at narrow W"},
    {"FLUTE Morvelli Box+Insert_05", "rules on one line at narrow W and low H"},
    {"FLUTE Morvelli Display+Wieko_01", "crossing knives at low H"},
    {"FLUTE Morvelli LetterBottomBox_01", "crossing knives at narrow W and low H"},
    {"FLUTE Morvelli LetterBottomBox_02", "crossing knives at narrow W"},
    {"FLUTE NORLO_Bottom+Lid_01", "crossing knives at low H"},
    {"FLUTE NORLO_Bottom+Lid_02", "rules on one line at narrow W"},
    {"FLUTE NORLO_Bottom+Lid_03", "crossing knives at narrow W"},
    {"FLUTE NORLO_SpareParts_01", "crossing knives at low H"},
    {"FLUTE NORLO_SpareParts_02", "crossing knives at random sizes"},
    {"FLUTE NORLO_SpareParts_03", "crossing knives at narrow W and low H"},
    {"FLUTE NORLO_SpareParts_04", "crossing knives at narrow W and low H"},
    {"FLUTE NORLO_SpareParts_05", "rule outside the blank at random sizes"},
    {"FLUTE Pizzabox_01", "crossing knives at narrow W and low H"},
    {"FLUTE Pizzabox_02", "crossing knives at low H"},
    {"FLUTE Quistal 0914 Outside Closed 1", "crossing knives at random sizes"},
    {"FLUTE Quistal 0914 Outside Closed 2", "crossing knives at low H"},
    {"FLUTE Quistal 0914 Outside Open", "crossing knives at narrow W"},
    {"FLUTE Stand_01", "crossing knives at low H"},
    {"FLUTE Stand_02", "crossing knives at low H"},
    {"FLUTE Stand_03", "crossing knives at narrow W"},
    {"FLUTE Tray_01", "crossing knives at narrow W"},
};

// KNOWN ORDINARY-SIZE REFUSALS: the custom corrugated styles the die check still refuses at some
// ordinary sizes (half to twice where a designer starts, square bases, every board), each with
// the first such size the unit tier's run meets. These are formulas to mend, not sizes to
// refuse: the mends empty this table, and the ordinary run fails for any style refused there
// that it does not list. `bash devtools/outline_sweep.sh --faults Corrugated` prints its lines.
const KnownOrdinaryRefusals kKnownOrdinaryRefusals = {

};
constexpr int kShards = 3;

class CorrugatedOutlineSweep : public ::testing::TestWithParam<int> {};

// Every custom corrugated sample draws a sound die at every size its dialog takes, and the dialog
// refuses no other size for its die.
TEST_P(CorrugatedOutlineSweep, EverySizeTheDialogTakesDrawsASoundDie) {
    SweepShard(CorrugatedCatalogue(), kCorrugatedCases, kRefused, GetParam(), kShards,
               SizesPerStyle(24), kKnownOrdinaryRefusals);
}

INSTANTIATE_TEST_SUITE_P(Shard, CorrugatedOutlineSweep, ::testing::Range(0, kShards));

class CorrugatedOrdinarySizes : public ::testing::TestWithParam<int> {};

// At the sizes designers type every day the dialog refuses nothing for its die, and draws every
// one of them soundly.
TEST_P(CorrugatedOrdinarySizes, TheDieCheckRefusesNoOrdinarySize) {
    SweepOrdinary(CorrugatedCatalogue(), kCorrugatedCases, kKnownOrdinaryRefusals, GetParam(),
                  kShards, SizesPerStyle(24));
}

INSTANTIATE_TEST_SUITE_P(Shard, CorrugatedOrdinarySizes, ::testing::Range(0, kShards));

}  // namespace
}  // namespace veltrano::sweep
