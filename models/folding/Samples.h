#pragma once
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "doc/Points.h"

namespace doc {
class CVeltranoDoc;
struct CLuk;
struct ModelParams;
}  // namespace doc

namespace models::folding {

// One sample's drawing: draws its pieces from the document's model parameters and writes its
// results.
using SampleFn = void (*)(doc::CVeltranoDoc&);

// A sample's test of the model name: an "equals" test passes the name that is its text, a
// "contains" test every name that holds it.
struct SampleTest {
    const char* text;  // "FOLDING Carrier_01" ...
    bool equals;
};
inline constexpr bool kEquals = true;
inline constexpr bool kContains = false;

// Samples are registered with their tests under their test numbers (1 to 77); one drawing may
// serve several. The registrations are the test chain, which the generator runs in number
// order.
class SampleRegistry {
  public:
    virtual ~SampleRegistry() = default;
    virtual void Add(int testNumber, SampleTest test, SampleFn fn) = 0;
};

// Each family's source file registers its samples; the generator calls every registration once.
void RegisterLaminatedSamples(SampleRegistry& r);      // Laminated.cpp: 1, 2, 17, 18, 20, 35
void RegisterMilledSamples(SampleRegistry& r);         // Milled.cpp: 4, 5, 26
void RegisterWrapperSamples(SampleRegistry& r);        // Wrapper.cpp: 3, 6, 19
void RegisterInlaySamples(SampleRegistry& r);          // Inlays.cpp: 15, 16
void RegisterSkeletonSamples(SampleRegistry& r);       // Skeletons.cpp: 31, 68
void RegisterPremiumBoxSamples(SampleRegistry& r);     // PremiumBoxes.cpp: 32, 33
void RegisterRoundPanelSamples(SampleRegistry& r);     // RoundPanels.cpp: 34
void RegisterSolidSamples(SampleRegistry& r);          // Solids.cpp: 74 to 76
void RegisterTraySamples(SampleRegistry& r);           // Trays.cpp: 7 to 9
void RegisterInsertSamples(SampleRegistry& r);         // Inserts.cpp: 10, 11
void RegisterCarrierSamples(SampleRegistry& r);        // Carriers.cpp: 12, 13
void RegisterDiceSamples(SampleRegistry& r);           // Dice.cpp: 14
void RegisterLockLidSamples(SampleRegistry& r);        // LockLid.cpp: 21
void RegisterTuckLidSamples(SampleRegistry& r);        // TuckLids.cpp: 22 to 24
void RegisterLockingTabSamples(SampleRegistry& r);     // LockingTabs.cpp: 25
void RegisterPaperBagSamples(SampleRegistry& r);       // PaperBags.cpp: 27 to 30
void RegisterTuckEndSamples(SampleRegistry& r);        // TuckEnds.cpp: 45 to 47
void RegisterPillowSamples(SampleRegistry& r);         // Pillow.cpp: 48
void RegisterGiftBoxSamples(SampleRegistry& r);        // GiftBoxes.cpp: 49, 50
void RegisterFolderSamples(SampleRegistry& r);         // Folders.cpp: 36
void RegisterHingedLidSamples(SampleRegistry& r);      // HingedLid.cpp: 52
void RegisterWebCornerTraySamples(SampleRegistry& r);  // WebCornerTrays.cpp: 37, 38
void RegisterWineBottleSamples(SampleRegistry& r);     // WineBottles.cpp: 39 to 42
void RegisterCarryHandleSamples(SampleRegistry& r);    // CarryHandles.cpp: 43, 44
void RegisterRuledSurfaceSamples(SampleRegistry& r);   // RuledSurface.cpp: 77
void RegisterBagFoldTubeSamples(SampleRegistry& r);    // BagFoldTubes.cpp: 53 to 58
void RegisterClamshellSamples(SampleRegistry& r);      // Clamshell.cpp: 51
void RegisterChestSamples(SampleRegistry& r);          // Chests.cpp: 59, 60
void RegisterHexagonalSamples(SampleRegistry& r);      // Hexagonal.cpp: 61
void RegisterTriangularSamples(SampleRegistry& r);     // Triangular.cpp: 62
void RegisterBowBoxSamples(SampleRegistry& r);         // BowBoxes.cpp: 63, 64
void RegisterBusinessCardSamples(SampleRegistry& r);   // BusinessCard.cpp: 65
void RegisterDisplaySamples(SampleRegistry& r);        // Displays.cpp: 66, 67
void RegisterSlotTuckSamples(SampleRegistry& r);       // SlottedTucks.cpp: 69
void RegisterOnePieceLidSamples(SampleRegistry& r);    // OnePieceLids.cpp: 70, 71
void RegisterFlaredTraySamples(SampleRegistry& r);     // FlaredTrays.cpp: 72, 73

// Line kinds the samples draw.
inline constexpr int kKnife = 1;
inline constexpr int kCrease = 2;
inline constexpr int kPerforation = 3;
inline constexpr int kScore = 5;
inline constexpr int kGraver = 6;
inline constexpr int kDescription = 20;

// The drawer of the drawer-and-pocket box: its text, which the laminated cores test again.
inline constexpr std::string_view kDrawerModel = "Fenwald LaminatedBox_Drawer+Pocket_01";

bool AllFinite(std::initializer_list<double> values);

// Degrees to radians and the functions of degrees through the document's pi, as the samples
// that take angles in degrees compute them.
struct DocTrig {
    double pi;
    double Rad(double deg) const { return deg * pi / 180.0; }
    double Deg(double rad) const { return rad * 180.0 / pi; }
    double Sin(double deg) const { return std::sin(Rad(deg)); }
    double Cos(double deg) const { return std::cos(Rad(deg)); }
    double Tan(double deg) const { return std::tan(Rad(deg)); }
};

// The document fields that the sample dialog hands parameter 'A' to 'O' and element count
// 'A' to 'D' to.
double& ParamField(doc::ModelParams& p, char name);
int& CountField(doc::ModelParams& p, char name);

// The model inputs as the samples name them: L, W, H, the thickness t (single precision,
// widened), the parameters A to O, the element counts A to D and the closing option.
struct Inputs {
    explicit Inputs(doc::CVeltranoDoc& d);
    double L = 0, W = 0, H = 0, t = 0;
    double param[15] = {};
    int count[4] = {};
    int closing = 0;
    // Parameter 'A' to 'O'.
    double P(char name) const { return param[name - 'A']; }
    // Element count 'A' to 'D'.
    int N(char name) const { return count[name - 'A']; }
};

// Draws into the document's current layer. An element with a value that is not finite never
// reaches the document; every call returns 1 when the element was stored, 0 otherwise.
class Sketch {
  public:
    explicit Sketch(doc::CVeltranoDoc& d) : m_doc(&d) {}
    // Through the adders of layer 0, whatever layer is current.
    static Sketch ToBottom(doc::CVeltranoDoc& d) {
        Sketch s(d);
        s.m_bottom = true;
        return s;
    }

    int Line(int kind, double x1, double y1, double x2, double y2) const;
    int Arc(int kind, double cx, double cy, double r, double start, double end) const;
    int Circle(int kind, double cx, double cy, double r) const {
        return Arc(kind, cx, cy, r, 0, 360);
    }
    int ArcThrough(int kind, doc::CPunkt p1, doc::CPunkt p2, doc::CPunkt p3) const;
    int Dimension(double x1, double y1, double x2, double y2) const;
    // A chain of dimensions: along y from each x to the next, or along x from each y to the
    // next.
    void DimensionsAcross(double y, std::initializer_list<double> xs) const;
    void DimensionsDown(double x, std::initializer_list<double> ys) const;
    // A part label: kind 20, angle 0, the window font, centred, its box computed.
    int Label(const std::string& text, double x, double y, double height) const;
    // A text of kind 20 at an angle with the alignment flags, its box computed.
    int Text(const std::string& text, double x, double y, double angle, double height,
             int alignment) const;

  private:
    doc::CVeltranoDoc* m_doc;
    bool m_bottom = false;
};

// The arc just added to the current layer when added (an adder's result) is 1; null otherwise.
doc::CLuk* LastArcIfAdded(doc::CVeltranoDoc& d, int added);
// The two lines just added to the current layer end in the crossing of their infinite lines;
// nothing is cut when either was refused (the lines before them are another element's).
void CutLastTwo(doc::CVeltranoDoc& d, int added1, int added2);

// The dimensions of a box laid out about the origin: across at 0.3 W above -W/2, the flaps and
// walls -x2 to -x1 to -x0 to x0 to x1 to x2; down at 0.2 L, the rows yff, yf, -y0, y0, yb, yl.
void PanelDimensions(const Sketch& s, double W, double L, double x0, double x1, double x2,
                     double y0, double yb, double yl, double yf, double yff);

// The crash-lock bottom's two 45-degree glue folds, from (x - W/2, yw) for x = x1, then x3: a
// crease, a knife cut and a crease, each a third of g along both axes.
void CrashLockFolds(const Sketch& s, double x1, double x3, double W, double yw, double g);

// The board skeleton tray of the Luvenor24 box (layer 0, with knife circles of radius 5 at the
// centres given, before its extents are taken) and its cover (layer 6), with their layout
// values.
void LuvenorTray(doc::CVeltranoDoc& d, double L, double W, double H, double t,
                 const std::vector<doc::CPunkt>& holes);

// The re-test of the drawer inside the laminated cores: while layer 0 is current and the model
// name holds the drawer's text, four knife lines cut the trapezoid hole centred at (0, m), the
// middle of the core's front wall.
void DrawerHole(doc::CVeltranoDoc& d, double m);

// The layout values of a sample layer (0, 1, 6 or 7): the plain step (layers 0 and 6 only),
// the two pair sets, the direction and the gap rule (layers 0 and 6 only), the arrangement kind.
void PlainStep(doc::CVeltranoDoc& d, int layer, double x, double y);
// Pair set 1 or 2 of the layer: p1 to p4.
void PairSet(doc::CVeltranoDoc& d, int layer, int set, double p1, double p2, double p3, double p4);
// Pair set 2 of the layer becomes a copy of its pair set 1.
void CopyPairSet1To2(doc::CVeltranoDoc& d, int layer);
void PairDirection(doc::CVeltranoDoc& d, int layer, int direction);
void GapRule(doc::CVeltranoDoc& d, int layer, int rule);
void Arrangement(doc::CVeltranoDoc& d, int layer, int kind);
// The overall dimensions of a sample layer: the bottom, the lid or one of their liners (layers
// 0, 1, 6 and 7); nothing for another layer.
void OverallDimensions(doc::CVeltranoDoc& d, int layer);

// The die extents of the layer as they stand.
struct Die {
    double minX, minY, maxX, maxY;
    double Width() const { return maxX - minX; }
    double Height() const { return maxY - minY; }
};
Die DieOf(const doc::CVeltranoDoc& d, int layer);
// The folded size of a blank that folds flat without glue: the die's width and height, the
// board's thickness t, no gluing points.
void FlatSize(doc::CVeltranoDoc& d, const Die& die, double t);

}  // namespace models::folding
