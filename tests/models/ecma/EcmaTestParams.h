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
