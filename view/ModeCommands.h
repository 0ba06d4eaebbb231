#pragma once

// Command ids of the drawing view's switches (Polish / English menu): the snap mode, the axis
// locks and the line kind of new elements. The view answers the toolbar's buttons with them; the
// drawing tools bind them and the frame's tables name them (tools::toolcmd names them too).
namespace view::modecmd {

// Snapping, in the toolbar's order.
inline constexpr int SnapNonePl = 32829, SnapNoneEn = 32842;
inline constexpr int SnapEndPl = 32831, SnapEndEn = 32845;
inline constexpr int SnapMiddlePl = 32833, SnapMiddleEn = 32849;
inline constexpr int SnapIntersectionPl = 32879, SnapIntersectionEn = 32924;
inline constexpr int SnapNearestPl = 32839, SnapNearestEn = 32856;
inline constexpr int SnapArcCentrePl = 32834, SnapArcCentreEn = 32850;
inline constexpr int SnapQuadrantPl = 32837, SnapQuadrantEn = 32853;
inline constexpr int SnapGridPl = 33059, SnapGridEn = 33060;
// The axis locks of the drawing tools.
inline constexpr int LockXPl = 32836, LockXEn = 32852;
inline constexpr int LockYPl = 32841, LockYEn = 32871;
// The line kind of new elements, in the toolbar's order.
inline constexpr int KindKnifePl = 32819, KindKnifeEn = 32820;
inline constexpr int KindBalancingKnifePl = 33031, KindBalancingKnifeEn = 33036;
inline constexpr int KindCreasePl = 32821, KindCreaseEn = 32823;
inline constexpr int KindPerforationPl = 32822, KindPerforationEn = 32825;
inline constexpr int KindCutCreasePl = 32824, KindCutCreaseEn = 32826;
inline constexpr int KindScorePl = 32827, KindScoreEn = 32830;
inline constexpr int KindGraverPl = 32828, KindGraverEn = 32832;
inline constexpr int KindWoodPl = 32950, KindWoodEn = 33002;
inline constexpr int KindDescriptionPl = 32951, KindDescriptionEn = 33003;
inline constexpr int KindDescription01Pl = 32955, KindDescription01En = 33006;
inline constexpr int KindDescription02Pl = 32957, KindDescription02En = 33007;
inline constexpr int KindDescription03Pl = 32959, KindDescription03En = 33008;

}  // namespace view::modecmd
