#pragma once
#include "doc/Records.h"
#include "platform/res/Resources.h"

// Command ids of the drawing view's switches (Polish / English menu): the snap mode, the axis
// locks and the line kind of new elements. The view answers the toolbar's buttons with them; the
// drawing tools bind them and the frame's tables name them.
namespace view::modecmd {

// Snapping, in the toolbar's order.
inline constexpr platform::res::CommandIds SnapNone{32829, 32842};
inline constexpr platform::res::CommandIds SnapEnd{32831, 32845};
inline constexpr platform::res::CommandIds SnapMiddle{32833, 32849};
inline constexpr platform::res::CommandIds SnapIntersection{32879, 32924};
inline constexpr platform::res::CommandIds SnapNearest{32839, 32856};
inline constexpr platform::res::CommandIds SnapArcCentre{32834, 32850};
inline constexpr platform::res::CommandIds SnapQuadrant{32837, 32853};
inline constexpr platform::res::CommandIds SnapGrid{33059, 33060};
// The axis locks of the drawing tools.
inline constexpr platform::res::CommandIds LockX{32836, 32852};
inline constexpr platform::res::CommandIds LockY{32841, 32871};
// The line kind of new elements, in the toolbar's order.
inline constexpr platform::res::CommandIds KindKnife{32819, 32820};
inline constexpr platform::res::CommandIds KindBalancingKnife{33031, 33036};
inline constexpr platform::res::CommandIds KindCrease{32821, 32823};
inline constexpr platform::res::CommandIds KindPerforation{32822, 32825};
inline constexpr platform::res::CommandIds KindCutCrease{32824, 32826};
inline constexpr platform::res::CommandIds KindScore{32827, 32830};
inline constexpr platform::res::CommandIds KindGraver{32828, 32832};
inline constexpr platform::res::CommandIds KindWood{32950, 33002};
inline constexpr platform::res::CommandIds KindDescription{32951, 33003};
inline constexpr platform::res::CommandIds KindDescription01{32955, 33006};
inline constexpr platform::res::CommandIds KindDescription02{32957, 33007};
inline constexpr platform::res::CommandIds KindDescription03{32959, 33008};

// Each line-kind command with the kind it gives new elements, in the toolbar's order: the drawing
// tools bind the commands by it, the view reads the checked button back by it.
struct LineKindCommand {
    platform::res::CommandIds ids;
    int kind;
};
inline constexpr LineKindCommand kLineKindCommands[] = {
    {KindKnife, doc::kind::Knife},
    {KindBalancingKnife, doc::kind::BalancingKnife},
    {KindCrease, doc::kind::Crease},
    {KindPerforation, doc::kind::Perforation},
    {KindCutCrease, doc::kind::CutCrease},
    {KindScore, doc::kind::Score},
    {KindGraver, doc::kind::Graver},
    {KindWood, doc::kind::Wood},
    {KindDescription, doc::kind::Description},
    {KindDescription01, doc::kind::Description01},
    {KindDescription02, doc::kind::Description02},
    {KindDescription03, doc::kind::Description03},
};

}  // namespace view::modecmd
