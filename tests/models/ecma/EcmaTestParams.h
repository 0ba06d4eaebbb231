#pragma once
#include <string>

#include "doc/Document.h"
#include "doc/ModelData.h"

namespace ecma_test {

// A folding carton of 0.4 mm board as the ECMA dialog fills it.
inline void Typical(doc::ModelParams& p) {
    p.Closing = 0;
    p.Thickness = 0.4f;
    p.BottomLocksL = p.BottomLocksW = p.LidLocksL = p.LidLocksW = 1;
    p.CellsL = p.CellsW = 2;
    p.GF = 15;
    p.SC = 2;
    p.DH = 20;
    p.InnerFlapSlot = 0;
    p.L = 100;
    p.W = 40;
    p.H = 80;
    p.L2 = 90;
    p.W2 = 35;
    p.H2 = 30;
    p.SL = 10;
    p.W1 = 10;
    p.TFH = 15;
    p.SLH = 10;
    p.DLCB = 5;
    p.BEA = 10;
    p.MFA = 20;
    p.LLL = p.LLW = p.LidLLL = p.LidLLW = 30;
    p.O = 10;
    p.TC = 5;
    p.LidLengthCorrection = p.LidWidthCorrection = 0;
}

inline void Typical(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    Typical(p);
}

// The typical carton on 0.5 mm board, the one the tuck styles' hand values are worked out for.
inline void HalfMillimetre(doc::ModelParams& p) {
    Typical(p);
    p.Thickness = 0.5f;
}

// The closures of that board (TFH 15, SL 10, DH 20). A tuck flap's corners have the radius 16
// and end at the angle kPhi, its edge kIT in from the flap's sides; a lock tab (standing out 11)
// has corners at the angle kPsi, its edge kIL in; the cosmetics flap's corners of radius TFH end
// at kPhi3, its edge kI3 in. A snap-lock dust flap reaches its edge kRun from its taper side.
inline constexpr double kPhi = 61.04497562814016;  // asin(14 / 16)
inline constexpr double kIT = 8.754033307585166;
inline constexpr double kPsi = 43.432536557789774;
inline constexpr double kIL = 4.38104996137775;
inline constexpr double kPhi3 = 60.07356513338576;  // asin(13 / 15)
inline constexpr double kI3 = 7.516685226452117;
inline constexpr double kRun = 5.411542731880104;  // 3 + tan 15 x (DH - SL - 1)

// The glue-area settings as the ECMA command stores them for 0.4 mm board.
inline void GlueMarksOn(doc::CVeltranoDoc& d) {
    d.m_bGlueZoneOn = 1;
    d.m_dGlueZoneWidth = 8.0 * 0.4f;
    d.m_dGlueZoneInset = 3.0;
    d.m_nGlueZoneKind = 21;
}

// The model name of a test text as the dialog forms it ("ECMA " + list text).
inline std::string ModelNameOf(const std::string& text) {
    return text.rfind("ECMA ", 0) == 0 ? text : "ECMA " + text;
}

}  // namespace ecma_test
