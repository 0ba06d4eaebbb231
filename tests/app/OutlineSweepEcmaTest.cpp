#include <gtest/gtest.h>

#include "OutlineSweep.h"
#include "models/standard/EcmaDlg.h"
#include "models/standard/ModelCommands.h"

namespace veltrano::sweep {
namespace {

using E = models::standard::CEcmaDlg;

// Every ECMA blank is one piece whose knife outline closes: no style is excepted.
const Exceptions kOutlinesOfAnotherKind = {};

const Catalogue kEcma = {"ECMA",        "ECMA ", E::kTemplateId, models::standard::modelcmd::EcmaEn,
                         E::kModel,     E::kL,   E::kW,          E::kH,
                         E::kThickness, 0,       E::kClosingType};

// Cartons from 5 to 400 mm, narrow ones up to 20 mm wide, low ones up to 30 mm high, on
// carton of 0.2 to 1 mm.
const Ranges kCartons = {5, 400, 20, 30, 0.2, 1.0};

constexpr int kShards = 4;

class EcmaOutlineSweep : public ::testing::TestWithParam<int> {};

// Every ECMA style draws a sound die at every size its dialog takes.
TEST_P(EcmaOutlineSweep, EverySizeTheDialogTakesDrawsASoundDie) {
    SweepShard(kEcma, kCartons, kOutlinesOfAnotherKind, GetParam(), kShards, SizesPerStyle(24));
}

INSTANTIATE_TEST_SUITE_P(Shard, EcmaOutlineSweep, ::testing::Range(0, kShards));

}  // namespace
}  // namespace veltrano::sweep
