// A tray's walls on strips stood square together. A ready-glued tray whose end walls stand on
// strips of the bottom (so that they come outside the side walls' ends, a lining doubled down
// between) meets its sizes as well with those walls doubled flat onto the bottom as standing,
// and the search, wall by wall, leaves some doubled and some standing the other way; a hand
// stands them all to one side, the linings down inside, the corner flaps along the side walls.
#include "fold/StripWalls.h"

#include <cstddef>
#include <vector>

#include "fold/HingeLines.h"
#include "fold/Judge.h"
#include "fold/Order.h"
#include "fold/StripTray.h"

namespace fold {

bool StandStripWallsSquare(Net& net, const Net& open, const StripFlapMeasures& m, double closed) {
    const int base = open.base;
    if (base < 0 || static_cast<std::size_t>(base) >= open.panels.size()) return false;
    const auto on = HingesOfPanels(open);
    const StripTray tray = ReadStripTray(open, on);
    if (!tray.onStrips) return false;
    // Every panel on the base's creases square to the inside, a strip's crease on the base flat;
    // a lining doubled down its wall, what hangs from it turned in along the walls beside; a rim
    // strip square down inside; a corner flap's strip square off its wall, the flap along the
    // wall beside.
    Net stood = open;
    std::vector<std::size_t> ownFlaps;
    for (std::size_t h = 0; h < tray.part.size(); ++h) {
        double& a = stood.hinges[h].angle;
        switch (tray.part[h]) {
            case StripTray::kStripOnBase:
            case StripTray::kCornerFlap:
                a = 0;
                break;
            case StripTray::kWallFoot:
            case StripTray::kRim:
            case StripTray::kCornerStrip:
                a = 90;
                break;
            case StripTray::kLining:
                a = 180;
                break;
            case StripTray::kLiningFlap:
                a = -90;
                break;
            case StripTray::kLock:
                ownFlaps.push_back(h);
                break;
            default:
                break;
        }
    }
    // The flaps' own flaps (a corner lock, on strips of its own) as the search left them, else
    // doubled back out over their strips, else in their flaps' plane. The layers a tray's walls
    // stand in (a lining, a corner flap, the lining's end flap, the inner wall at each side) may
    // stand it up to the slack past its sizes, eight boards, past the box the search left with
    // its walls lying on the bottom.
    Net flat = stood, doubled = stood;
    for (std::size_t k : ownFlaps) {
        const Hinge& g = open.hinges[k];
        flat.hinges[k].angle = 0;
        doubled.hinges[k].angle = IsStrip(open, on, g.a) || IsStrip(open, on, g.b) ? -90 : 0;
    }
    for (Net* trial : {&stood, &doubled, &flat}) {
        if (trial != &stood && ownFlaps.empty()) break;
        if (m.off(*trial) > m.off(open) + 8 * open.thickness ||
            m.tear(*trial) > m.tear(open) + closed)
            continue;
        Net laid = *trial;
        m.stack(laid);
        if (CrossedDepth(laid) > 0 || m.off(laid) > m.off(net) + 8 * open.thickness ||
            m.tear(laid) > m.tear(net) + closed || !KeepsAClearOrder(net, laid))
            continue;
        net = std::move(laid);
        return true;
    }
    return false;
}

}  // namespace fold
