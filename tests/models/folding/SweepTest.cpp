#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "tests/models/folding/FoldingProbe.h"

using namespace folding_test;
namespace mf = models::folding;

namespace {

bool IsSolid(int n) {
    return n >= 74 && n <= 76;
}

// A typical sample of each built test: the dialog's defaults of the model on a box the dialog
// lets through.
void Typical(int n, Sample& s) {
    doc::ModelParams& p = s.p;
    p.L = 200, p.W = 150, p.H = 50;
    auto par = [&](char c) -> double& { return mf::ParamField(p, c); };
    auto cnt = [&](char c) -> int& { return mf::CountField(p, c); };
    switch (n) {
        case 1:
        case 17:
        case 20:
            p.Thickness = 1.5f, par('A') = 50, par('B') = 15, par('C') = 15, par('M') = 2.5,
            par('N') = 2.5;
            break;
        case 35:
            p.Thickness = 1.0f, par('A') = 50, par('B') = 13, par('C') = 13, par('M') = 2,
            par('N') = 2;
            break;
        case 2:
        case 18:
            p.Thickness = 1.5f, par('B') = 15, par('C') = 15, par('M') = 3, cnt('A') = 1;
            break;
        case 15:
            par('A') = 50, par('B') = 100, cnt('A') = 3, cnt('B') = 1, p.H = 20;
            break;
        case 16:
            par('A') = 30, cnt('A') = 3, cnt('B') = 2, p.H = 20;
            break;
        case 31:
        case 68:
            p.Thickness = 1.2f, par('A') = 55;
            break;
        case 34:
            p.L = 100, p.W = 80, p.H = 60, par('A') = 120, par('B') = 15;
            break;
        case 7:
            // The dialog's tray rule at A 30.
            p.Thickness = 0.5f, par('A') = 30, par('B') = 257.735, par('C') = 207.735,
            par('D') = 57.735, par('E') = 26.565;
            break;
        case 8:
        case 9:
            // The dialog's tray rule at A 10.
            p.Thickness = 0.5f, par('A') = 10, par('B') = 217.6326980708, par('C') = 167.6326980708,
            par('D') = 50.7713305943, par('E') = 9.8510761166;
            break;
        case 10:
            p.Thickness = 0.5f, par('A') = 15, par('B') = 83.25, par('C') = 180, par('D') = 130,
            par('E') = 30;
            break;
        case 11:
            p.Thickness = 0.5f, par('A') = 15, par('B') = 82.5, par('C') = 15, par('D') = 50,
            par('E') = 25, par('F') = 10;
            break;
        case 12:
        case 13:
            p.Thickness = 0.5f, par('A') = 15, par('B') = 85, par('C') = 20, par('E') = 50,
            par('I') = 4, par('J') = 5, par('K') = 10, par('N') = 18;
            break;
        case 14:
            p.L = 40, par('B') = 3, par('C') = 20, par('D') = 10, par('E') = 6, cnt('C') = 1;
            break;
        case 21:
        case 22:
        case 24:
            par('A') = 30, par('B') = 20;
            break;
        case 23:
            par('A') = 40, par('B') = 20;
            break;
        case 27:
        case 28:
        case 29:
        case 30:
            p.L = 120, p.W = 80, p.H = 250, par('A') = 20, par('B') = 40, par('C') = 10,
            par('D') = 60, par('N') = 20;
            break;
        case 25:
            par('A') = 30, par('B') = 20, par('C') = 40, cnt('B') = 2;
            break;
        case 45:
        case 47:
            par('A') = 14, par('B') = 18, par('C') = 7, par('D') = 83.5, par('E') = 30;
            break;
        case 46:
            par('A') = 14, par('B') = 18, par('C') = 7, par('D') = 83.5, par('K') = 20,
            par('N') = 20;
            break;
        case 48:
            par('A') = 22, par('C') = 10;
            break;
        case 36:
            // A = W / 4 (whole millimetres), B 15 below A 40.
            par('A') = 37, par('B') = 15;
            break;
        case 52:
            // Two tabs of W / 5 from W 150.
            par('A') = 30, par('B') = 20, cnt('A') = 2;
            break;
        case 49:
        case 50:
            // B 0.9 L, C = W B / L, N 20 (W / 5 when smaller).
            par('A') = 15, par('B') = 180, par('C') = 135, par('K') = 20, par('N') = 20;
            break;
        case 37:
            par('A') = 15, par('B') = 20;
            break;
        case 38:
            // The dialog's thumb cut, lid walls A = H / 2.
            par('A') = 25, par('B') = 20, par('C') = 25, p.Closing = 2;
            break;
        case 39:
        case 40:
            // L 90 gives F 7; K for the crash-lock bottom.
            p.L = 90, p.W = 90, p.H = 320, par('A') = 17, par('B') = 20, par('C') = 25,
            par('D') = 44, par('E') = 40, par('F') = 7, par('K') = 20;
            break;
        case 41:
        case 42:
            // C = 0.56 H, whole.
            p.L = 90, p.W = 90, p.H = 320, par('A') = 17, par('B') = 50, par('C') = 179,
            par('K') = 20;
            break;
        case 43:
        case 44:
            // B = L / 2, N = 20 while W / 5 >= 20.
            par('A') = 15, par('B') = 100, par('C') = 20, par('N') = 20, par('K') = 20;
            break;
        case 51:
            p.L = 120, p.W = 110, p.H = 50, par('A') = 30;
            break;
        case 59:
            p.L = 200, p.W = 100, p.H = 150, par('A') = 20, par('B') = 25, par('C') = 50;
            break;
        case 60:
            p.L = 200, p.W = 100, p.H = 150, par('A') = 20, par('B') = 30;
            break;
        case 61:
            p.L = 60, p.W = 103.92, p.H = 100, par('A') = 14, par('B') = 18.5, par('C') = 7;
            break;
        case 62:
            p.L = 80, p.H = 100, par('A') = 13, par('B') = 20, par('C') = 7;
            break;
        case 63:
        case 64:
            p.L = 100, p.W = 80, p.H = 150, par('A') = 15, par('N') = 16, par('K') = 20;
            break;
        case 65:
            p.L = 100, p.W = 60, p.H = 60, par('A') = 133, par('B') = 200, par('E') = 7;
            break;
        case 53:
        case 54:
        case 55:
        case 56:
        case 57:
        case 58:
            p.L = 100, p.W = 80, p.H = 150, par('A') = 15, par('B') = 30, par('C') = 20,
            par('D') = 20, par('E') = 15, par('F') = 40, par('N') = 20, par('K') = 20;
            break;
        case 66:
            p.Thickness = 0.5f, par('A') = 15, par('B') = 25, par('C') = 7, par('D') = 18,
            par('E') = 160, par('F') = 30, par('G') = 160, par('H') = 65, par('I') = 18,
            par('J') = 18;
            break;
        case 67:
            p.Thickness = 0.5f, par('A') = 15, par('B') = 25, par('C') = 7, par('D') = 18,
            par('E') = 160, par('F') = 30, par('G') = 160, par('H') = 65, par('K') = 20,
            par('N') = 20;
            break;
        case 72:
        case 73:
            // Walls flared by 10 degrees: A and B as the dialog derives them.
            par('A') = 200 + 100 * std::tan(M_PI / 18), par('B') = 150 + 100 * std::tan(M_PI / 18),
            par('F') = 10, par('L') = 10;
            break;
        case 74:
            p.L = 50, p.W = 10, p.H = 120, par('A') = 5, cnt('A') = 16;
            break;
        case 75:
        case 76:
            p.L = 60, p.W = 30, p.H = 100, par('A') = 5, cnt('A') = 16;
            break;
        default:
            break;
    }
}

using Variation = std::function<void(Sample&)>;

// Small changes of the typical sample that the samples must also draw soundly.
const std::vector<Variation>& Variations() {
    static const std::vector<Variation> v = {
        [](Sample&) {},
        [](Sample& s) { s.p.W = 24; },                    // narrow: corner tabs W / 2
        [](Sample& s) { s.p.H = 140; },                   // tall walls: pairs in columns
        [](Sample& s) { mf::CountField(s.p, 'A') = 3; },  // several holes or teeth
        [](Sample& s) { mf::CountField(s.p, 'A') = 1; },  // one tooth, one petal
        [](Sample& s) { s.p.Thickness = 0.3f; },
    };
    return v;
}

// The same for the developed solids. Their rings close on the crease circle only where a tooth
// root stands at each of the four extreme points (counts that are multiples of 4); with fewer
// teeth the circle bulges out between them, and one tooth has both roots on one point.
const std::vector<Variation>& SolidVariations() {
    static const std::vector<Variation> v = {
        [](Sample&) {},
        [](Sample& s) { s.p.W = 24; },
        [](Sample& s) { s.p.H = 30; },
        [](Sample& s) { s.p.W = 0.2 * s.p.L; },
        [](Sample& s) { s.p.L = 35; },
        [](Sample& s) { mf::CountField(s.p, 'A') = 40; },
        [](Sample& s) { mf::ParamField(s.p, 'A') = 12; },
    };
    return v;
}

// Whether the dialog's OK lets the values through for the sample (holes inside the panel).
bool Admissible(const Sample& s, int n) {
    doc::ModelParams& p = const_cast<Sample&>(s).p;
    const double A = mf::ParamField(p, 'A'), B = mf::ParamField(p, 'B');
    const int nA = mf::CountField(p, 'A'), nB = mf::CountField(p, 'B');
    if (n == 15) return nA * A < p.L && nB * B < p.W;
    if (n == 16) return nA * A < p.L && nB * A < p.W;
    // The dialog's tray rule sets B and C from L and W: both walls lean out by the same O.
    if (n == 8 || n == 9) return std::fabs((mf::ParamField(p, 'C') - p.W) - (B - p.L)) < 1e-6;
    if (n == 48) return p.H <= p.W / 2;
    // The dialog sets the tongue's width A to a quarter of W.
    if (n == 36) return A <= p.W / 4;
    // The dialog sizes the locking tabs from W: they fit beside each other.
    if (n == 52) return nA * A < p.W;
    // The dialog keeps the opening in the bottom's proportions: C = W B / L.
    if (n == 49 || n == 50) return std::fabs(mf::ParamField(p, 'C') - p.W * B / p.L) < 1e-6;
    // OK refuses a folding top whose perforation base C reaches 70 below the top.
    if (n == 41 || n == 42) return p.H - 70 > mf::ParamField(p, 'C');
    // OK refuses a carry-handle box whose L is below W.
    if (n == 43 || n == 44) return p.L >= p.W;
    // The lid's side flaps must fit the lid's depth and leave room between them.
    if (n == 70 || n == 71) {
        const double t = static_cast<double>(p.Thickness);
        return p.H + 2 * t < p.W && 2 * (p.H + 2 * t) < p.L;
    }
    if (n == 34) return A > p.L && A > p.W && A < std::hypot(p.L, p.W) && B >= 4 && B < p.H;
    return true;
}

void ExpectSound(const Sample& s, int n) {
    for (int layer : {0, 1, 6, 7}) {
        const LayerProbe probe = s.Layer(layer);
        if (probe.lines.empty() && probe.arcs.empty()) continue;
        SCOPED_TRACE("layer " + std::to_string(layer));
        EXPECT_TRUE(probe.allFinite());
        // The milled scores run 5 past the blank (tests 4 to 6).
        EXPECT_EQ(IsSolid(n)         ? OutlineWithTeeth(probe)
                  : n >= 4 && n <= 6 ? OutlineOfKnives(probe)
                                     : probe.outlineProblem(),
                  "");
        EXPECT_EQ(OverlapOrEmpty(probe), "");
        const Box die = probe.dieBox(), elements = probe.dieElementBox();
        // The recorded boxes of three-point arcs come from single-precision points.
        auto tol = [](double v) { return 1e-5 + 2e-7 * std::fabs(v); };
        EXPECT_NEAR(die.minX, elements.minX, tol(die.minX));
        EXPECT_NEAR(die.minY, elements.minY, tol(die.minY));
        EXPECT_NEAR(die.maxX, elements.maxX, tol(die.maxX));
        EXPECT_NEAR(die.maxY, elements.maxY, tol(die.maxY));
    }
}

}  // namespace

// Every name, at its typical values and their variations: a closed cut outline on every
// drawn layer, no doubled or empty die record, finite values, the die box the box of the die
// records.
TEST(FoldingSweep, EverySampleDrawsSoundOutlines) {
    for (int n = 1; n <= mf::kFoldingTestCount; ++n) {
        // The ruled surface draws from the designer's drawing, not from values: its own tests
        // give it drawings.
        if (n == 77) continue;
        const std::string name = CatalogueName(n);
        const std::vector<Variation>& variations = IsSolid(n) ? SolidVariations() : Variations();
        for (std::size_t v = 0; v < variations.size(); ++v) {
            SCOPED_TRACE(name + " variation " + std::to_string(v));
            Sample s(0.5f, 0, 0, 0);
            Typical(n, s);
            variations[v](s);
            if (!Admissible(s, n)) continue;
            s.Run(name);
            EXPECT_FALSE(s.Layer(0).lines.empty());
            ExpectSound(s, n);
        }
    }
}

// Hostile values: every value 0, negative, huge, not a number or infinite, counts of -1, 0 and
// beyond any die: the generation ends, and what it draws is finite, holds no record of no
// length and lies inside the die box.
TEST(FoldingSweep, HostileValuesStayFinite) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double v;
        int count;
    } presets[] = {{0, 0}, {-50, -1}, {1e9, 2000000000}, {1.7e308, 1}, {nan, 0}, {inf, 5}};
    for (int n = 1; n <= mf::kFoldingTestCount; ++n) {
        const std::string name = CatalogueName(n);
        for (const auto& preset : presets) {
            SCOPED_TRACE(name + " value " + std::to_string(preset.v));
            Sample s(0.5f, preset.v, preset.v, preset.v);
            for (char c = 'A'; c <= 'O'; ++c) mf::ParamField(s.p, c) = preset.v;
            for (char c = 'A'; c <= 'D'; ++c) mf::CountField(s.p, c) = preset.count;
            s.Run(name);
            for (int layer : {0, 1, 6, 7}) {
                const LayerProbe probe = s.Layer(layer);
                EXPECT_TRUE(probe.allFinite()) << layer;
                for (const Seg& l : probe.lines)
                    EXPECT_FALSE(l.x1 == l.x2 && l.y1 == l.y2) << layer;
                if (probe.lines.empty() && probe.arcs.empty()) continue;
                const Box die = probe.dieBox(), elements = probe.dieElementBox();
                if (elements.Empty()) continue;
                EXPECT_LE(die.minX, elements.minX + 1e-3);
                EXPECT_LE(die.minY, elements.minY + 1e-3);
                EXPECT_GE(die.maxX, elements.maxX - 1e-3);
                EXPECT_GE(die.maxY, elements.maxY - 1e-3);
            }
        }
    }
}
