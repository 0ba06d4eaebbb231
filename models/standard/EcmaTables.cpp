/*
 * Holds the data of the ECMA styles in one constant table and serves it in three shapes: the plain
 * list of texts, the rows for the enabling step and the rows for the picture step. Each of the
 * three functions walks the table from top to bottom on its first call, copies the columns it
 * needs into a vector of its own and from then on returns a view of that vector. Because they
 * share the table, index i means the same style in all three results. The functions do not depend
 * on one another and can be called in any order.
 */
#include "models/standard/EcmaEnabling.h"

#include <iterator>
#include <vector>

// The ECMA dialog's row of each style of its model list, in the list's order: its text, its
// pictures, and its fields and captions, written once a style (EcmaModelTexts,
// EcmaEnablingRows and EcmaPictureRows read them).

namespace models::standard {

namespace {

using C = EcmaControl;
using Caption = EcmaCaption;

// One style of the model list: its text (without "ECMA "), its flat and folded pictures, then
// on the second line its fields, lock modes, closing kinds and captions (EcmaEnablingRow
// without the text).
struct StyleRow {
    const char* Text;
    // Picture numbers, flat before folded. Both are plain ints, so a swapped pair would compile
    // unnoticed and show the wrong view. A number can serve several styles and therefore cannot
    // lead back to one: the four A20.21 "v4 Stand" rows have flat pictures of their own, 1133,
    // 1131, 1134 and 1132, but share the folded picture 1135. Do not use 0 for a picture, since
    // EcmaPicture takes it to mean that there is none to show.
    int Flat, Folded;
    std::uint64_t Enable, Disable;
    const char* LockModes;
    signed char ClosingKind1, ClosingKind2;
    signed char L2Label, W2Label, W1Label;
};

// clang-format off
const StyleRow kStyles[] = {
    {"A01.01.00.00", 432, 435,
     Bit(C::GF), 0, "0000", -1, -1, -1, -1, -1},
    {"A01.70.00.00", 434, 436,
     Bit(C::GF) | Bit(C::TFH) | Bit(C::H2), 0, "0000", -1, -1, -1, -1, -1},
    {"A10.01.03.00", 437, 438,
     Bit(C::GF) | Bit(C::SC), 0, "1000", -1, -1, -1, -1, -1},
    {"A10.10.03.03 SquareEndLoadFlapSkillet", 428, 427,
     Bit(C::GF) | Bit(C::SC), 0, "1010", -1, -1, -1, -1, -1},
    {"A20.20.01.01 AeroplaneTuckEnd", 204, 290,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::InnerFlapSlot) | Bit(C::TFH) | Bit(C::SL), 0, "1010", -1, -1, -1, -1, -1},
    {"A20.20.01.01 v2 Pharmacy", 982, 981,
     Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::InnerFlapSlot) | Bit(C::TFH) | Bit(C::SL) | Bit(C::O) | Bit(C::TC), 0, "0000", -1, -1, -1, -1, -1},
    {"A20.20.01.01 v3 Cosmetics", 1058, 1059,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::InnerFlapSlot) | Bit(C::TFH) | Bit(C::SL), 0, "1000", -1, -1, -1, -1, -1},
    {"A20.20.01.01 v4 Stand", 1124, 1123,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::InnerFlapSlot) | Bit(C::TFH) | Bit(C::SL) | Bit(C::SLH), 0, "0010", -1, -1, -1, -1, -1},
    {"A20.20.01.03 InvertedReversedTuckEnd", 815, 814,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::InnerFlapSlot) | Bit(C::TFH) | Bit(C::SL), 0, "1010", -1, -1, -1, -1, -1},
    {"A20.20.01.03 v2 Pharmacy", 988, 983,
     Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::InnerFlapSlot) | Bit(C::TFH) | Bit(C::SL) | Bit(C::O) | Bit(C::TC), 0, "0000", -1, -1, -1, -1, -1},
    {"A20.20.01.03 v3 Cosmetics", 1060, 1061,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::InnerFlapSlot) | Bit(C::TFH) | Bit(C::SL), 0, "1000", -1, -1, -1, -1, -1},
    {"A20.20.01.03 v4 Stand", 1126, 1125,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::InnerFlapSlot) | Bit(C::TFH) | Bit(C::SL) | Bit(C::SLH), 0, "0010", -1, -1, -1, -1, -1},
    {"A20.20.03.01 ReversedTuckEnd", 218, 289,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::InnerFlapSlot) | Bit(C::TFH) | Bit(C::SL), 0, "1010", -1, -1, -1, -1, -1},
    {"A20.20.03.01 v2 Pharmacy", 986, 981,
     Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::InnerFlapSlot) | Bit(C::TFH) | Bit(C::SL) | Bit(C::O) | Bit(C::TC), 0, "0000", -1, -1, -1, -1, -1},
    {"A20.20.03.01 v3 Cosmetics", 1062, 1064,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::InnerFlapSlot) | Bit(C::TFH) | Bit(C::SL), 0, "1000", -1, -1, -1, -1, -1},
    {"A20.20.03.01 v4 Stand", 1127, 1128,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::InnerFlapSlot) | Bit(C::TFH) | Bit(C::SL) | Bit(C::SLH), 0, "0010", -1, -1, -1, -1, -1},
    {"A20.20.03.03 SamePanelTuck", 283, 292,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::InnerFlapSlot) | Bit(C::TFH) | Bit(C::SL), 0, "1010", -1, -1, -1, -1, -1},
    {"A20.20.03.03 v2 Pharmacy", 984, 983,
     Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::InnerFlapSlot) | Bit(C::TFH) | Bit(C::SL) | Bit(C::O) | Bit(C::TC), 0, "0000", -1, -1, -1, -1, -1},
    {"A20.20.03.03 v3 Cosmetics", 1063, 1057,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::InnerFlapSlot) | Bit(C::TFH) | Bit(C::SL), 0, "1000", -1, -1, -1, -1, -1},
    {"A20.20.03.03 v4 Stand", 1129, 1130,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::InnerFlapSlot) | Bit(C::TFH) | Bit(C::SL) | Bit(C::SLH), 0, "0010", -1, -1, -1, -1, -1},
    {"A20.20.04.04 AeroplaneTuckEnd v2", 284, 293,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::InnerFlapSlot) | Bit(C::TFH) | Bit(C::SL), 0, "0101", -1, -1, -1, -1, -1},
    {"A20.21.01.01", 532, 533,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::InnerFlapSlot) | Bit(C::TFH) | Bit(C::SL) | Bit(C::W2), 0, "1000", -1, -1, -1, int(Caption::TopperHeight), -1},
    {"A20.21.01.01 v4 Stand", 1133, 1135,
     Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::InnerFlapSlot) | Bit(C::TFH) | Bit(C::SL) | Bit(C::SLH) | Bit(C::W2), 0, "0000", -1, -1, -1, int(Caption::TopperHeight), -1},
    {"A20.21.01.03", 534, 535,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::InnerFlapSlot) | Bit(C::TFH) | Bit(C::SL) | Bit(C::W2), 0, "1000", -1, -1, -1, int(Caption::TopperHeight), -1},
    {"A20.21.01.03 v4 Stand", 1131, 1135,
     Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::InnerFlapSlot) | Bit(C::TFH) | Bit(C::SL) | Bit(C::SLH) | Bit(C::W2), 0, "0000", -1, -1, -1, int(Caption::TopperHeight), -1},
    {"A20.21.03.01", 536, 537,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::InnerFlapSlot) | Bit(C::TFH) | Bit(C::SL) | Bit(C::W2), 0, "1000", -1, -1, -1, int(Caption::TopperHeight), -1},
    {"A20.21.03.01 v4 Stand", 1134, 1135,
     Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::InnerFlapSlot) | Bit(C::TFH) | Bit(C::SL) | Bit(C::SLH) | Bit(C::W2), 0, "0000", -1, -1, -1, int(Caption::TopperHeight), -1},
    {"A20.21.03.03", 538, 531,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::InnerFlapSlot) | Bit(C::TFH) | Bit(C::SL) | Bit(C::W2), 0, "1000", -1, -1, -1, int(Caption::TopperHeight), -1},
    {"A20.21.03.03 v4 Stand", 1132, 1135,
     Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::InnerFlapSlot) | Bit(C::TFH) | Bit(C::SL) | Bit(C::SLH) | Bit(C::W2), 0, "0000", -1, -1, -1, int(Caption::TopperHeight), -1},
    {"A55.01.01.00 OpenEndSnapLockBase", 219, 294,
     Bit(C::GF) | Bit(C::O), 0, "0000", -1, -1, -1, -1, -1},
    {"A55.10.01.03 SquareFlapSkilletSnapLockBase", 220, 295,
     Bit(C::GF) | Bit(C::SC) | Bit(C::O), 0, "0010", 1, 0, -1, -1, -1},
    {"A55.20.01.01 TuckToFrontSnapLockBase", 221, 296,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::InnerFlapSlot) | Bit(C::TFH) | Bit(C::SL) | Bit(C::O), 0, "0010", -1, -1, -1, -1, -1},
    {"A55.20.01.01 v3 Cosmetics", 1066, 1067,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::InnerFlapSlot) | Bit(C::TFH) | Bit(C::SL) | Bit(C::O), 0, "0000", 0, 2, -1, -1, -1},
    {"A55.20.01.01 CarrierSnapLockBase", 597, 598,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::TFH) | Bit(C::SL) | Bit(C::O) | Bit(C::L2) | Bit(C::W2), 0, "0010", -1, -1, int(Caption::HandleWidth), int(Caption::HandleHeight), -1},
    {"A55.20.01.01 DisplayOuterSnapLockBase", 450, 451,
     Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::InnerFlapSlot) | Bit(C::TFH) | Bit(C::SL) | Bit(C::W1) | Bit(C::O) | Bit(C::L2) | Bit(C::W2), 0, "0000", -1, -1, int(Caption::TopperWidth), int(Caption::TopperHeight), int(Caption::NotchWall)},
    {"A55.20.01.03 TuckToBackSnapLockBase", 285, 297,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::InnerFlapSlot) | Bit(C::TFH) | Bit(C::SL) | Bit(C::O), 0, "0010", -1, -1, -1, -1, -1},
    {"A55.20.01.03 v3 Cosmetics", 1068, 1069,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::InnerFlapSlot) | Bit(C::TFH) | Bit(C::SL) | Bit(C::O), 0, "0000", 0, 2, -1, -1, -1},
    {"A55.20.01.04 TuckToFrontSnapLockBase v2", 286, 298,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::InnerFlapSlot) | Bit(C::TFH) | Bit(C::SL) | Bit(C::O), 0, "0001", -1, -1, -1, -1, -1},
    {"A55.20.01.04 CarrierSnapLockBase", 1180, 1181,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::TFH) | Bit(C::SL) | Bit(C::O) | Bit(C::L2) | Bit(C::W2), 0, "0001", -1, -1, int(Caption::HandleWidth), int(Caption::HandleHeight), -1},
    {"A55.20.01.04 DisplayOuterSnapLockBase", 446, 447,
     Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::InnerFlapSlot) | Bit(C::TFH) | Bit(C::SL) | Bit(C::W1) | Bit(C::O) | Bit(C::L2) | Bit(C::W2), 0, "0000", -1, -1, int(Caption::TopperWidth), int(Caption::TopperHeight), int(Caption::NotchWall)},
    {"A55.21.01.01", 540, 541,
     Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::InnerFlapSlot) | Bit(C::TFH) | Bit(C::SL) | Bit(C::O) | Bit(C::W2), 0, "0000", -1, -1, -1, int(Caption::TopperHeight), -1},
    {"A55.21.01.03", 542, 539,
     Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::InnerFlapSlot) | Bit(C::TFH) | Bit(C::SL) | Bit(C::O) | Bit(C::W2), 0, "0000", -1, -1, -1, int(Caption::TopperHeight), -1},
    {"A55.40.01.03 SideTuckSnapLockBase", 376, 375,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::TFH) | Bit(C::SL) | Bit(C::O), 0, "0010", -1, -1, -1, -1, -1},
    {"A55.70.01.00", 794, 436,
     Bit(C::GF) | Bit(C::TFH) | Bit(C::O) | Bit(C::H2), 0, "0000", -1, -1, -1, -1, -1},
    {"A55.75.01.03", 1187, 1186,
     Bit(C::GF) | Bit(C::O) | Bit(C::H2) | Bit(C::LidLLL), 0, "0020", -1, -1, -1, -1, -1},
    {"A55.75.01.03 v2", 1195, 1196,
     Bit(C::GF) | Bit(C::TFH) | Bit(C::O) | Bit(C::H2) | Bit(C::LidLLL), 0, "0020", -1, -1, -1, -1, -1},
    {"A55.99.01.03 WebbedTuckSnapLockBase", 222, 299,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::TFH) | Bit(C::O), 0, "0010", -1, -1, -1, -1, -1},
    {"A60.01.00.00 OpenEndCrashLockBase", 223, 303,
     Bit(C::GF) | Bit(C::O) | Bit(C::DLCB) | Bit(C::BEA) | Bit(C::MFA), 0, "0000", -1, -1, -1, -1, -1},
    {"A60.10.00.03 SquareFlapSkilletCrashLockBase", 224, 304,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::O) | Bit(C::DLCB) | Bit(C::BEA) | Bit(C::MFA), 0, "0010", -1, -1, -1, -1, -1},
    {"A60.20.00.01 TuckToFrontCrashLockBase", 225, 296,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::InnerFlapSlot) | Bit(C::TFH) | Bit(C::SL) | Bit(C::O) | Bit(C::DLCB) | Bit(C::BEA) | Bit(C::MFA), 0, "0010", -1, -1, -1, -1, -1},
    {"A60.20.00.01 v3 Cosmetics", 1070, 1067,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::InnerFlapSlot) | Bit(C::TFH) | Bit(C::SL) | Bit(C::O) | Bit(C::DLCB) | Bit(C::BEA) | Bit(C::MFA), 0, "0000", 0, 2, -1, -1, -1},
    {"A60.20.00.01 CarrierCrashLockBase", 596, 598,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::TFH) | Bit(C::SL) | Bit(C::O) | Bit(C::L2) | Bit(C::W2) | Bit(C::DLCB) | Bit(C::BEA) | Bit(C::MFA), 0, "0010", -1, -1, int(Caption::HandleWidth), int(Caption::HandleHeight), -1},
    {"A60.20.00.01 DisplayOuterCrashLockBase", 452, 449,
     Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::InnerFlapSlot) | Bit(C::TFH) | Bit(C::SL) | Bit(C::W1) | Bit(C::O) | Bit(C::L2) | Bit(C::W2) | Bit(C::DLCB) | Bit(C::BEA) | Bit(C::MFA), 0, "0000", -1, -1, int(Caption::TopperWidth), int(Caption::TopperHeight), int(Caption::NotchWall)},
    {"A60.20.00.03 TuckToBackCrashLockBase", 288, 297,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::InnerFlapSlot) | Bit(C::TFH) | Bit(C::SL) | Bit(C::O) | Bit(C::DLCB) | Bit(C::BEA) | Bit(C::MFA), 0, "0010", -1, -1, -1, -1, -1},
    {"A60.20.00.03 v3 Cosmetics", 1065, 1069,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::InnerFlapSlot) | Bit(C::TFH) | Bit(C::SL) | Bit(C::O) | Bit(C::DLCB) | Bit(C::BEA) | Bit(C::MFA), 0, "0000", 0, 2, -1, -1, -1},
    {"A60.20.00.04 TuckToFrontCrashLockBase v2", 287, 306,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::InnerFlapSlot) | Bit(C::TFH) | Bit(C::SL) | Bit(C::O) | Bit(C::DLCB) | Bit(C::BEA) | Bit(C::MFA), 0, "0001", -1, -1, -1, -1, -1},
    {"A60.20.00.04 CarrierCrashLockBase", 1179, 1181,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::TFH) | Bit(C::SL) | Bit(C::O) | Bit(C::L2) | Bit(C::W2) | Bit(C::DLCB) | Bit(C::BEA) | Bit(C::MFA), 0, "0001", -1, -1, int(Caption::HandleWidth), int(Caption::HandleHeight), -1},
    {"A60.20.00.04 DisplayOuterCrashLockBase", 448, 447,
     Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::InnerFlapSlot) | Bit(C::TFH) | Bit(C::SL) | Bit(C::W1) | Bit(C::O) | Bit(C::L2) | Bit(C::W2) | Bit(C::DLCB) | Bit(C::BEA) | Bit(C::MFA), 0, "0000", -1, -1, int(Caption::TopperWidth), int(Caption::TopperHeight), int(Caption::NotchWall)},
    {"A60.21.00.01", 543, 544,
     Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::InnerFlapSlot) | Bit(C::TFH) | Bit(C::SL) | Bit(C::O) | Bit(C::W2) | Bit(C::DLCB) | Bit(C::BEA) | Bit(C::MFA), 0, "0000", -1, -1, -1, int(Caption::TopperHeight), -1},
    {"A60.21.00.03", 545, 546,
     Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::InnerFlapSlot) | Bit(C::TFH) | Bit(C::SL) | Bit(C::O) | Bit(C::W2) | Bit(C::DLCB) | Bit(C::BEA) | Bit(C::MFA), 0, "0000", -1, -1, -1, int(Caption::TopperHeight), -1},
    {"A60.40.00.03 SideTuckCrashLockBase", 377, 375,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::TFH) | Bit(C::SL) | Bit(C::O) | Bit(C::DLCB) | Bit(C::BEA) | Bit(C::MFA), 0, "0010", -1, -1, -1, -1, -1},
    {"A60.70.00.00", 1115, 436,
     Bit(C::GF) | Bit(C::TFH) | Bit(C::O) | Bit(C::H2) | Bit(C::DLCB) | Bit(C::BEA) | Bit(C::MFA), 0, "0000", -1, -1, -1, -1, -1},
    {"A60.75.00.03", 1188, 1186,
     Bit(C::GF) | Bit(C::O) | Bit(C::H2) | Bit(C::DLCB) | Bit(C::BEA) | Bit(C::MFA) | Bit(C::LidLLL), 0, "0020", -1, -1, -1, -1, -1},
    {"A60.75.00.03 v2", 1197, 1196,
     Bit(C::GF) | Bit(C::TFH) | Bit(C::O) | Bit(C::H2) | Bit(C::DLCB) | Bit(C::BEA) | Bit(C::MFA) | Bit(C::LidLLL), 0, "0020", -1, -1, -1, -1, -1},
    {"A60.99.00.03 WebbedTuckCrashLockBase", 226, 307,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::TFH) | Bit(C::O) | Bit(C::DLCB) | Bit(C::BEA) | Bit(C::MFA), 0, "0010", -1, -1, -1, -1, -1},
    {"A99.99.03.03 SameSideTuckWebbedShoulders", 227, 308,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::TFH), 0, "1010", -1, -1, -1, -1, -1},
    {"B10.02.00.00 SelfLockingTray", 228, 309,
     Bit(C::SC) | Bit(C::TFH), 0, "0000", -1, -1, -1, -1, -1},
    {"B10.02.00.00 bottom+lid", 917, 916,
     Bit(C::SC) | Bit(C::TFH) | Bit(C::H2) | Bit(C::TC) | Bit(C::LidLengthCorrection) | Bit(C::LidWidthCorrection), 0, "0000", -1, -1, -1, -1, -1},
    {"B10.04.00.00", 898, 899,
     Bit(C::TFH), 0, "0000", -1, -1, -1, -1, -1},
    {"B10.04.00.00 bottom+lid", 900, 901,
     Bit(C::TFH) | Bit(C::H2) | Bit(C::TC) | Bit(C::LidLengthCorrection) | Bit(C::LidWidthCorrection), 0, "0000", -1, -1, -1, -1, -1},
    {"B11.02.00.00 ShirtboxStyleTray", 229, 313,
     Bit(C::TFH), 0, "0000", -1, -1, -1, -1, -1},
    {"B11.22.00.50 FourCornerHingedLid A", 236, 314,
     Bit(C::ClosingType) | Bit(C::TFH) | Bit(C::SL) | Bit(C::DLCB) | Bit(C::MFA), 0, "0010", -1, -1, -1, -1, -1},
    {"B14.02.00.00 NonGluedBufferWallTray", 230, 315,
     Bit(C::SC) | Bit(C::TFH) | Bit(C::W1), 0, "0000", -1, -1, -1, -1, -1},
    {"B20.01.00.00 TurnOverEndTray", 231, 316,
     Bit(C::SC) | Bit(C::BottomLLW) | Bit(C::BottomLocksW), 0, "0200", -1, -1, -1, -1, -1},
    {"B20.01.00.50 TurnOverEndHingedLid B", 233, 320,
     Bit(C::ClosingType) | Bit(C::SC) | Bit(C::BottomLLW) | Bit(C::BottomLocksW), 0, "0210", -1, -1, -1, -1, -1},
    {"B20.01.00.53 TurnOverEndHingedLid A", 232, 317,
     Bit(C::ClosingType) | Bit(C::SC) | Bit(C::BottomLLW) | Bit(C::BottomLocksW), 0, "0210", -1, -1, -1, -1, -1},
    {"B21.05.00.00 GluedBufferWallTray", 237, 318,
     Bit(C::SC) | Bit(C::TFH) | Bit(C::W1), 0, "0000", -1, -1, -1, -1, -1},
    {"B40.22.00.00 InfoldFourCornerGluedTray", 423, 424,
     Bit(C::DLCB) | Bit(C::MFA), 0, "0000", -1, -1, -1, -1, -1},
    {"B40.23.00.00 OutfoldFourCornerGluedTray", 425, 426,
     0, 0, "0000", -1, -1, -1, -1, -1},
    {"B54.20.00.61 FourCornerHingedLid B", 235, 319,
     Bit(C::ClosingType) | Bit(C::DLCB) | Bit(C::BEA) | Bit(C::MFA), 0, "0010", -1, -1, -1, -1, -1},
    {"B61.20.00.61 SixCornerGlued", 234, 301,
     Bit(C::ClosingType) | Bit(C::DLCB) | Bit(C::BEA) | Bit(C::MFA), 0, "0010", -1, -1, -1, -1, -1},
    {"C10.40.20.20 HehagonalSamePanelTuck", 444, 445,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::TFH) | Bit(C::SL), Bit(C::W), "1010", -1, -1, -1, -1, -1},
    {"C10.40.55.20", 893, 894,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::TFH) | Bit(C::SL) | Bit(C::O), Bit(C::W), "0010", -1, -1, -1, -1, -1},
    {"C10.40.55.90", 895, 892,
     Bit(C::GF) | Bit(C::TFH) | Bit(C::O), Bit(C::W), "0000", -1, -1, -1, -1, -1},
    {"C10.40.90.90", 957, 892,
     Bit(C::GF) | Bit(C::TFH), Bit(C::W), "0000", -1, -1, -1, -1, -1},
    {"C20.20.55.01", 823, 822,
     Bit(C::GF) | Bit(C::O) | Bit(C::L2), 0, "0000", -1, -1, -1, -1, -1},
    {"C20.20.55.20", 824, 825,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::TFH) | Bit(C::SL) | Bit(C::O) | Bit(C::L2), 0, "0010", -1, -1, -1, -1, -1},
    {"C20.20.60.01", 826, 822,
     Bit(C::GF) | Bit(C::O) | Bit(C::L2) | Bit(C::DLCB) | Bit(C::BEA) | Bit(C::MFA), 0, "0000", -1, -1, -1, -1, -1},
    {"C20.20.60.20", 827, 825,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::TFH) | Bit(C::SL) | Bit(C::O) | Bit(C::L2) | Bit(C::DLCB) | Bit(C::BEA) | Bit(C::MFA), 0, "0010", -1, -1, -1, -1, -1},
    {"E10.21.00.00 Non glued wrap", 429, 430,
     Bit(C::SL) | Bit(C::O) | Bit(C::L2) | Bit(C::W2) | Bit(C::CellsAlongL) | Bit(C::BottomLLL) | Bit(C::BottomLocksL), 0, "2000", -1, -1, int(Caption::TopCupDiameter), int(Caption::BottomCupDiameter), -1},
    {"F60.91.00.00", 959, 961,
     Bit(C::ClosingType) | Bit(C::GF), Bit(C::H), "0000", 0, 2, -1, -1, -1},
    {"F60.92.00.00", 960, 958,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::TFH) | Bit(C::BottomLLW) | Bit(C::BottomLocksW), Bit(C::H), "0200", 0, 2, -1, -1, -1},
    {"F70.01.00.00 Pillow Pack", 442, 443,
     Bit(C::GF) | Bit(C::SC) | Bit(C::TC), 0, "0000", -1, -1, -1, -1, -1},
    {"F80.51.00.00", 518, 517,
     Bit(C::L2), Bit(C::W), "0000", -1, -1, int(Caption::CornerRadius), -1, -1},
};
// clang-format on

static_assert(std::size(kStyles) == kEcmaModelCount);

}  // namespace

// Gives the texts in table order, so a position in the model list can be used as an index into the
// other two functions' rows as well. Moving or inserting a row therefore shifts the index of each
// style after it; code that has to recognise a style should go by its text. The static_assert
// above ties the length to kEcmaModelCount, so adding a style means raising that constant too.
std::span<const char* const> EcmaModelTexts() {
    // The lambda runs once, on the first call, and the language makes threads that arrive
    // meanwhile wait for it to finish. The vector has to be static because the returned span owns
    // nothing: with an ordinary local it would point at freed memory as soon as the function
    // returned.
    static const std::vector<const char*> texts = [] {
        // The vector may reallocate as it grows, which does no harm here: no span or pointer into
        // it exists until the lambda has returned.
        std::vector<const char*> out;
        for (const StyleRow& s : kStyles) out.push_back(s.Text);
        return out;
    }();
    // Nothing changes the vector after it is built, so spans handed out earlier stay valid, and
    // later calls give the same addresses, until static objects are destroyed at program exit.
    return texts;
}

// Supplies the enabling step with each column of the table except the two pictures.
// EcmaControlStatesFor passes the whole span to ControlStatesFor together with the style's text,
// so what a style's row says takes effect only through that lookup; nothing in these rows touches
// a control directly.
std::span<const EcmaEnablingRow> EcmaEnablingRows() {
    // Kept between calls because EcmaControlStatesFor asks for the rows each time it runs; without
    // the static the 94 rows would be copied again for each style shown.
    static const std::vector<EcmaEnablingRow> rows = [] {
        std::vector<EcmaEnablingRow> out;
        for (const StyleRow& s : kStyles)
            out.push_back({s.Text, s.Enable, s.Disable, s.LockModes, s.ClosingKind1, s.ClosingKind2,
                           s.L2Label, s.W2Label, s.W1Label});
        return out;
    }();
    // The rows hold copies of the numbers but only pointers for Text and LockModes; these refer to
    // string literals, so they outlast any use of the span.
    return rows;
}

// Supplies the picture step with the text and the two picture numbers of each style.
// EcmaModelPicture hands the rows to PictureOf with the view mode, so the choice between flat and
// folded is made there and both numbers are always passed on.
std::span<const ModelPictureRow> EcmaPictureRows() {
    static const std::vector<ModelPictureRow> rows = [] {
        std::vector<ModelPictureRow> out;
        for (const StyleRow& s : kStyles) out.push_back({s.Text, s.Flat, s.Folded});
        return out;
    }();
    // This vector is separate from the one behind EcmaEnablingRows, so either can be built first,
    // and the two agree in order only because both loops follow kStyles without skipping or
    // sorting.
    return rows;
}

}  // namespace models::standard
