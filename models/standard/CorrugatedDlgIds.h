#pragma once
#include <array>

// The control ids of the corrugated board sample dialog (template 363).
namespace models::standard::corrugateddlg {

inline constexpr int kOk = 1, kCancel = 2;
inline constexpr int kModel = 1150, kLock = 1161, kFlute = 1157, kPicture = 1162;
inline constexpr int kLength = 1151, kWidth = 1152, kHeight = 1153, kThickness = 1158;
inline constexpr int k2D = 1178, k3D = 1179;
inline constexpr std::array<int, 3> kSizeIds = {kLength, kWidth, kHeight};
// Parameters A to O.
inline constexpr std::array<int, 15> kParamIds = {1154, 1155, 1156, 1159, 1160, 1164, 1165, 1166,
                                                  1167, 1168, 1169, 1170, 1171, 1176, 1177};
// Numbers of elements A to D.
inline constexpr std::array<int, 4> kCountIds = {1172, 1173, 1174, 1175};
// Label statics: model type, L, W, H, flute, thickness; parameters A to O; lock type; counts.
inline constexpr int kModelLabel = 1568, kLengthLabel = 1569, kFluteLabel = 1572,
                     kThicknessLabel = 1573, kFirstParamLabel = 1574, kLockLabel = 1589,
                     kFirstCountLabel = 1590;
// The black square the picture shows until the first picture is set.
inline constexpr int kModelPictureStart = 364;

}  // namespace models::standard::corrugateddlg
