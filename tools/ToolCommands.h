#pragma once
#include "view/ModeCommands.h"

// Command ids of the drawing tools (Polish / English; the two picture tools have one id for
// both menus). The tools bind them on the view; the frame's menus, toolbars, icons and
// accelerators name them from here.
namespace tools::toolcmd {

// Drawing.
inline constexpr int PolylinePl = 32803, PolylineEn = 32804;
inline constexpr int PolylineByCoordsPl = 32838, PolylineByCoordsEn = 32854;
inline constexpr int HorizontalLinePl = 32880, HorizontalLineEn = 32925;
inline constexpr int VerticalLinePl = 32881, VerticalLineEn = 32926;
inline constexpr int DiagonalLinePl = 32963, DiagonalLineEn = 33010;
inline constexpr int ParallelPl = 32884, ParallelEn = 32929;
inline constexpr int PerpendicularPl = 32885, PerpendicularEn = 32930;
inline constexpr int ConstructionLinePl = 32952, ConstructionLineEn = 33004;
inline constexpr int RectanglePl = 32809, RectangleEn = 32814;
inline constexpr int RectangleByDimsPl = 32835, RectangleByDimsEn = 32851;
inline constexpr int CircleByRadiusPl = 32815, CircleByRadiusEn = 32818;
inline constexpr int CirclePl = 32811, CircleEn = 32816;
inline constexpr int ArcWithDirectionPl = 32813, ArcWithDirectionEn = 32817;
inline constexpr int ArcPl = 32808, ArcEn = 32812;
// Annotation.
inline constexpr int TextPl = 32965, TextEn = 33012;
inline constexpr int SymbolPl = 32960, SymbolEn = 33009;
inline constexpr int Picture = 33054, PictureInFrame = 33055;
inline constexpr int CardAreaPl = 33030, CardAreaEn = 33033;
// Measuring.
inline constexpr int MeasureLengthPl = 32904, MeasureLengthEn = 32973;
inline constexpr int MeasureDistancePl = 32905, MeasureDistanceEn = 32974;
inline constexpr int MeasureParallelDistancePl = 32906, MeasureParallelDistanceEn = 32975;
inline constexpr int MeasureRadiusPl = 32909, MeasureRadiusEn = 32976;
inline constexpr int MeasureLineAnglePl = 32940, MeasureLineAngleEn = 32995;
inline constexpr int MeasureAngleBetweenPl = 32941, MeasureAngleBetweenEn = 32996;
// Dimension lines.
inline constexpr int DimensionPl = 32911, DimensionEn = 32977;
inline constexpr int DimensionParallelPl = 32912, DimensionParallelEn = 32978;
inline constexpr int DimensionHorizontalPl = 32913, DimensionHorizontalEn = 32979;
inline constexpr int DimensionVerticalPl = 32914, DimensionVerticalEn = 32980;
inline constexpr int DimensionRadiusPl = 32915, DimensionRadiusEn = 32981;
// Snapping, the axis locks and the line kind of new elements: the view's own switches, named
// in view/ModeCommands.h and here under the same names.
using namespace view::modecmd;
// Selection.
inline constexpr int SelectAreaPl = 32843, SelectAreaEn = 32872;
inline constexpr int SelectByKindPl = 32844, SelectByKindEn = 32873;
// Modifying.
inline constexpr int BreakPl = 32862, BreakEn = 32894;
inline constexpr int ExtendPl = 32865, ExtendEn = 32900;
inline constexpr int ChamferPl = 32863, ChamferEn = 32896;
inline constexpr int CornerPl = 32864, CornerEn = 32899;
inline constexpr int FilletPl = 32866, FilletEn = 32907;
inline constexpr int SlotPl = 32867, SlotEn = 32908;
inline constexpr int TrimToIntersectionPl = 32868, TrimToIntersectionEn = 32910;
inline constexpr int CutPiecePl = 32869, CutPieceEn = 32916;
// Transforming.
inline constexpr int CopyMovePl = 32886, CopyMoveEn = 32935;
inline constexpr int RotatePl = 32887, RotateEn = 32938;
inline constexpr int RotateCopyPl = 32898, RotateCopyEn = 32958;
inline constexpr int MirrorPl = 32889, MirrorEn = 32946;
inline constexpr int ScalePl = 32890, ScaleEn = 32947;
inline constexpr int ScaleAsymmetricPl = 32892, ScaleAsymmetricEn = 32949;
inline constexpr int StretchAreaPl = 32895, StretchAreaEn = 32953;
inline constexpr int StretchCornerPl = 32897, StretchCornerEn = 32956;
inline constexpr int ZeroPointPl = 33050, ZeroPointEn = 33051;

}  // namespace tools::toolcmd
