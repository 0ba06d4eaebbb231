/*
 * Gives the drawing, annotation, measuring, selection, modifying and transforming commands their
 * numeric ids, as compile-time constants with no code behind them. Binding a pair on the view ties
 * both language versions of a menu item to one handler, so handlers need not know which menu was
 * used. The ids must stay distinct, also across the two languages, because a command arrives as a
 * bare number. All of them lie above 32767, so a signed 16-bit variable would turn them negative.
 */
#pragma once
#include "platform/res/Resources.h"

// Command ids of the drawing tools (Polish / English; the two picture tools have one id for
// both menus). The tools bind them on the view; the frame's menus, toolbars, icons and
// accelerators name them from here. Snapping, the axis locks and the line kind of new elements
// are the view's own switches, named in view/ModeCommands.h (view::modecmd).
namespace tools::toolcmd {

// Drawing.
inline constexpr platform::res::CommandIds Polyline{32803, 32804};
inline constexpr platform::res::CommandIds PolylineByCoords{32838, 32854};
// The gap between the two ids is not constant: 45 here, 16 in the line above. One id cannot be
// computed from the other.
inline constexpr platform::res::CommandIds HorizontalLine{32880, 32925};
inline constexpr platform::res::CommandIds VerticalLine{32881, 32926};
inline constexpr platform::res::CommandIds DiagonalLine{32963, 33010};
inline constexpr platform::res::CommandIds Parallel{32884, 32929};
inline constexpr platform::res::CommandIds Perpendicular{32885, 32930};
inline constexpr platform::res::CommandIds ConstructionLine{32952, 33004};
inline constexpr platform::res::CommandIds Rectangle{32809, 32814};
inline constexpr platform::res::CommandIds RectangleByDims{32835, 32851};
inline constexpr platform::res::CommandIds CircleByRadius{32815, 32818};
inline constexpr platform::res::CommandIds Circle{32811, 32816};
inline constexpr platform::res::CommandIds ArcWithDirection{32813, 32817};
// The languages are interleaved: the English 32812 sits between the Polish ids of Circle, 32811,
// and ArcWithDirection, 32813. A range test therefore cannot tell the language.
inline constexpr platform::res::CommandIds Arc{32808, 32812};
// Annotation.
inline constexpr platform::res::CommandIds Text{32965, 33012};
inline constexpr platform::res::CommandIds Symbol{32960, 33009};
// Plain ints rather than pairs, so code that expects CommandIds cannot take these two unchanged.
inline constexpr int Picture = 33054, PictureInFrame = 33055;
inline constexpr platform::res::CommandIds CardArea{33030, 33033};
// Measuring.
inline constexpr platform::res::CommandIds MeasureLength{32904, 32973};
inline constexpr platform::res::CommandIds MeasureDistance{32905, 32974};
inline constexpr platform::res::CommandIds MeasureParallelDistance{32906, 32975};
inline constexpr platform::res::CommandIds MeasureRadius{32909, 32976};
inline constexpr platform::res::CommandIds MeasureLineAngle{32940, 32995};
inline constexpr platform::res::CommandIds MeasureAngleBetween{32941, 32996};
// Dimension lines.
inline constexpr platform::res::CommandIds Dimension{32911, 32977};
inline constexpr platform::res::CommandIds DimensionParallel{32912, 32978};
inline constexpr platform::res::CommandIds DimensionHorizontal{32913, 32979};
inline constexpr platform::res::CommandIds DimensionVertical{32914, 32980};
inline constexpr platform::res::CommandIds DimensionRadius{32915, 32981};
// Selection.
inline constexpr platform::res::CommandIds SelectArea{32843, 32872};
inline constexpr platform::res::CommandIds SelectByKind{32844, 32873};
// Modifying.
inline constexpr platform::res::CommandIds Break{32862, 32894};
inline constexpr platform::res::CommandIds Extend{32865, 32900};
inline constexpr platform::res::CommandIds Chamfer{32863, 32896};
inline constexpr platform::res::CommandIds Corner{32864, 32899};
inline constexpr platform::res::CommandIds Fillet{32866, 32907};
inline constexpr platform::res::CommandIds Slot{32867, 32908};
inline constexpr platform::res::CommandIds TrimToIntersection{32868, 32910};
inline constexpr platform::res::CommandIds CutPiece{32869, 32916};
// Transforming.
inline constexpr platform::res::CommandIds CopyMove{32886, 32935};
inline constexpr platform::res::CommandIds Rotate{32887, 32938};
inline constexpr platform::res::CommandIds RotateCopy{32898, 32958};
inline constexpr platform::res::CommandIds Mirror{32889, 32946};
inline constexpr platform::res::CommandIds Scale{32890, 32947};
// ToolCode has no separate value for this command, unlike Scale, which has ToolScale.
inline constexpr platform::res::CommandIds ScaleAsymmetric{32892, 32949};
inline constexpr platform::res::CommandIds StretchArea{32895, 32953};
inline constexpr platform::res::CommandIds StretchCorner{32897, 32956};
inline constexpr platform::res::CommandIds ZeroPoint{33050, 33051};

}  // namespace tools::toolcmd
