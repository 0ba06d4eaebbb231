#pragma once
// The crash-lock (automatic) bottom that the ready-glued FEFCO 07xx styles share: its frame,
// fillets and crease offsets, the bottom itself, the glue flap and the case panels. The styles
// live by kind: CrashLockTubes.cpp (0700 and its displays, 0714), CrashLockCases.cpp (0711 to
// 0715), CrashLockTrays.cpp (0759, 0761, 0770, 0771, 0773) and BottleCarriers.cpp (0717, 0723).
#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/fefco/Slotted.h"
#include "models/fefco/Styles.h"

namespace models::fefco::crashlock {

double Rad(const doc::CVeltranoDoc& d, double deg);

// The joints and heights a crash-lock bottom hangs on. a[0] is the glue-flap crease, a[1..3] the
// panel joints, a[4] the free edge; yB the bottom crease, the fillets of radius r are centred on
// yC = yB + SE - r.
struct CrashLockFrame {
    double a[5] = {};
    double yB = 0, yS = 0, yC = 0, r = 0, Wf = 0, T = 0;
};

CrashLockFrame MakeFrame(const doc::ModelParams& p, const double x[5], double Wf);
// Where the bottom crease meets an edge that leaves a fillet at angle theta (radians).
double CreaseOffset(const CrashLockFrame& f, double theta);
// The automatic bottom; withTongueEdge: whether the tongue's edge along y = O is drawn (by
// default when L > W).
void DrawCrashLockBottom(const Pen& pen, const doc::ModelParams& p, const CrashLockFrame& f,
                         bool withTongueEdge);
void DrawCrashLockBottom(const Pen& pen, const doc::ModelParams& p, const CrashLockFrame& f);
// How far below the bottom crease yB a glued flap's dog-leg steps: DLCB, or deeper where the
// board is thick for it. The flap's cut-crease runs at 45 degrees from the flap's corner (half
// off the joint, O up) to the dog-leg's slanted knife, which ends 1.5T off the joint; on a board
// thick for its step (F typed 6,9 mm, DLCB 6) the crease met that knife's line past its end and
// ran on through the flap's edge below it. The step is at least what ends the crease on the
// slanted knife's end. r is the joint's fillet, c45 the cosine of 45 degrees.
double DogLegStep(const doc::ModelParams& p, double T, double yB, double half, double r,
                  double c45);
// Glue flap of a crash-lock case, up to yTop (runOn: carried on to where a dust flap starts).
void DrawCrashLockGlueFlap(const Pen& pen, const CrashLockFrame& f, double GF, double yTop,
                           bool runOn = false);
// Where the glue flap's 45-degree chamfer, rising from the bottom to meet the free edge x = 0 at
// yFree, crosses the 15-degree taper that runs from (0, yTop - t15) to (GF, yTop). False when
// the flap is high enough for a free edge between them; true on a flap so low that the two
// would cross, the chamfer and the taper then meeting at (x, y) with no free edge.
bool GlueFlapBevelsCross(double yFree, double GF, double t15, double yTop, double& x, double& y);
// x1..x4 of the case: GF, then the panels L, W, L, W with their allowances.
void CasePanels(const doc::ModelParams& p, double extra, double lengthCorr, double widthCorr,
                double x[5]);
// The greater of the die box's reach above and below the bottom crease, plus OT.
double TubeFoldedWidth(const Die& die, double yB, double OT);

void RegisterCrashLockTubeStyles(StyleRegistry& r);  // CrashLockTubes.cpp
void RegisterCrashLockCaseStyles(StyleRegistry& r);  // CrashLockCases.cpp
void RegisterCrashLockTrayStyles(StyleRegistry& r);  // CrashLockTrays.cpp
void RegisterBottleCarrierStyles(StyleRegistry& r);  // BottleCarriers.cpp

}  // namespace models::fefco::crashlock
