#include <gtest/gtest.h>

#include "OutlineSweep.h"
#include "models/standard/CatalogueDialogs.h"
#include "models/standard/ModelCommands.h"

namespace veltrano::sweep {
namespace {

// The folding sample dialog's fields.
constexpr int kModel = 1361, kL = 1362, kW = 1363, kH = 1364, kLock = 1367, kThickness = 1370;

const Exceptions kOutlinesOfAnotherKind = {
    {"FOLDING Solid_Cylinder", "the pieces are cut out along their perforated rings of glue teeth"},
    {"FOLDING Solid_Cone", "the pieces are cut out along their perforated rings of glue teeth"},
    {"FOLDING Solid_TruncatedCone",
     "the pieces are cut out along their perforated rings of glue teeth"},
};

const Catalogue kFolding = {"custom folding",
                            "FOLDING ",
                            models::standard::CCustomFoldingDlg::kTemplateId,
                            models::standard::modelcmd::FoldingSamplesEn,
                            kModel,
                            kL,
                            kW,
                            kH,
                            kThickness,
                            0,
                            kLock};

const Ranges kCartons = {5, 400, 20, 30, 0.2, 1.0};

constexpr int kShards = 3;

class FoldingOutlineSweep : public ::testing::TestWithParam<int> {};

// Every custom folding sample draws a sound die at every size its dialog takes.
TEST_P(FoldingOutlineSweep, EverySizeTheDialogTakesDrawsASoundDie) {
    SweepShard(kFolding, kCartons, kOutlinesOfAnotherKind, GetParam(), kShards, SizesPerStyle(24));
}

INSTANTIATE_TEST_SUITE_P(Shard, FoldingOutlineSweep, ::testing::Range(0, kShards));

}  // namespace
}  // namespace veltrano::sweep
