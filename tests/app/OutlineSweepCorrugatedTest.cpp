#include <gtest/gtest.h>

#include "OutlineSweep.h"
#include "models/standard/CatalogueDialogs.h"
#include "models/standard/CorrugatedDlgIds.h"
#include "models/standard/ModelCommands.h"

namespace veltrano::sweep {
namespace {

namespace cd = models::standard::corrugateddlg;

const Exceptions kOutlinesOfAnotherKind = {
    {"FLUTE Bottom+Lid_02",
     "the lid's end walls are cut along their perforated wave edge by a special knife"},
};

const Catalogue kCorrugated = {"custom corrugated",
                               "FLUTE ",
                               models::standard::CCustomCorrugatedDlg::kTemplateId,
                               models::standard::modelcmd::CorrugatedSamplesEn,
                               cd::kModel,
                               cd::kLength,
                               cd::kWidth,
                               cd::kHeight,
                               cd::kThickness,
                               cd::kFlute,
                               cd::kLock};

const Ranges kCases = {10, 1200, 60, 60, 1.0, 8.0};

constexpr int kShards = 3;

class CorrugatedOutlineSweep : public ::testing::TestWithParam<int> {};

// Every custom corrugated sample draws a sound die at every size its dialog takes.
TEST_P(CorrugatedOutlineSweep, EverySizeTheDialogTakesDrawsASoundDie) {
    SweepShard(kCorrugated, kCases, kOutlinesOfAnotherKind, GetParam(), kShards, SizesPerStyle(24));
}

INSTANTIATE_TEST_SUITE_P(Shard, CorrugatedOutlineSweep, ::testing::Range(0, kShards));

}  // namespace
}  // namespace veltrano::sweep
