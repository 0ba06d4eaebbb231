#include <gtest/gtest.h>

#include "OutlineSweep.h"
#include "models/standard/FefcoDlg.h"
#include "models/standard/ModelCommands.h"

namespace veltrano::sweep {
namespace {

namespace fd = models::standard::fefcodlg;

// Every FEFCO blank is one piece whose knife outline closes: no style is excepted.
const Exceptions kOutlinesOfAnotherKind = {};

const Catalogue kFefco = {
    "FEFCO",        "FEFCO ",   fd::kTemplateId, models::standard::modelcmd::FefcoEn,
    fd::kModel,     fd::kL,     fd::kW,          fd::kH,
    fd::kThickness, fd::kFlute, fd::kClosingType};

// Cases from 10 mm to 1.2 m, narrow ones from 10 to 60 mm wide, low ones about their glue flap,
// on every flute and on boards of 1 to 8 mm typed in.
const Ranges kCases = {10, 1200, 60, 60, 1.0, 8.0};

constexpr int kShards = 8;

class FefcoOutlineSweep : public ::testing::TestWithParam<int> {};

// Every FEFCO style draws a sound die at every size its dialog takes.
TEST_P(FefcoOutlineSweep, EverySizeTheDialogTakesDrawsASoundDie) {
    SweepShard(kFefco, kCases, kOutlinesOfAnotherKind, GetParam(), kShards, SizesPerStyle(24));
}

INSTANTIATE_TEST_SUITE_P(Shard, FefcoOutlineSweep, ::testing::Range(0, kShards));

}  // namespace
}  // namespace veltrano::sweep
