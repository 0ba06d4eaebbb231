/*
 * Each function template here walks one run of the file and hands its fields to the IO object in
 * turn, so the order of the calls is the format. Nothing in the file separates or names the
 * fields: a call added, dropped or moved shifts whatever comes after it, for writing and reading
 * alike. The fields live in a FileFields object, mostly in its params, grids, sheets, costing and
 * dieboard parts, and go by reference so that a reader can fill them. The caller puts the blocks
 * in sequence and writes the geometry between them.
 */
#pragma once
// The fields of the document file's value blocks, described once for both directions. An IO
// type offers I(int&), Flag(unsigned char&), F(float&), D(double&), S(std::string&),
// ReserveI(n), ReserveD(n), ReserveS(n), Packed(first, second) and Used(layer): the writer
// puts the values out, the reader fills them in (and drops reserve slots).
#include <type_traits>

#include "doc/FileFields.h"

namespace doc::fileblocks {

// Carries neither lidColumns nor lidRows; ResultFirst stores those for grids 4 and 10.
template <class IO>
void Grid(IO& io, LayoutGrid& g) {
    io.I(g.pattern);
    io.I(g.columns);
    io.I(g.rows);
    io.D(g.gapX);
    io.D(g.gapY);
}

// Without the name, which the string block carries.
template <class IO>
void Sheet(IO& io, SheetSpec& s) {
    io.I(s.choice);
    io.I(s.m_nSheetSpare);
    io.D(s.width);
    io.D(s.height);
    io.D(s.bottomMargin);
    io.D(s.minTopMargin);
    io.D(s.minLeftMargin);
    io.D(s.minRightMargin);
}

// Model header, layer state, sheets of layers 2 and 3 and the knife price: the part every
// version has.
template <class IO>
void CommonHeader(IO& io, FileFields& f) {
    BoxParameters& p = f.params;
    io.S(p.m_strModelName);
    io.I(p.m_nClosing);
    io.S(p.m_strFlute);
    // This one goes through F, unlike the doubles below; sending it through D would change its
    // size in the file.
    io.F(p.m_fThickness);
    io.I(p.m_nBottomLocksL);
    io.I(p.m_nBottomLocksW);
    io.I(p.m_nCellsL);
    io.I(p.m_nCellsW);
    // The list holds pointers so that a reader can store through them, and its order is the file
    // order. New fields cannot be put in here without moving the rest; the reserve slots of the
    // later blocks are the place for them.
    for (double* d : {&p.m_dGlueFlap,        &p.m_dCreaseDegree,   &p.m_dLength,
                      &p.m_dWidth,           &p.m_dHeight,         &p.m_dTopLength,
                      &p.m_dTopWidth,        &p.m_dLidHeight,      &p.m_dSlitLength,
                      &p.m_dWallWidth,       &p.m_dSlotWidth,      &p.m_dSlotExtension,
                      &p.m_dTuckFlapHeight,  &p.m_dBottomCutout,   &p.m_dBottomBackEdgeAngle,
                      &p.m_dMiddleFlapAngle, &p.m_dBottomLockLenL, &p.m_dBottomLockLenW,
                      &p.m_dBottomOverlap,   &p.m_dThumbCutRadius, &p.m_dPA3Copy})
        io.D(*d);
    // The used flags are spread over the blocks: layers 0 to 3 here, 4 in FormAndBottomLid, 5 in
    // Nesting, and 6 to 10 in LinerLayout.
    for (int l = 0; l <= 3; ++l) io.Used(l);
    io.I(f.storedLayer);
    Grid(io, f.Grid(2));
    Grid(io, f.Grid(3));
    Sheet(io, f.Sheet(2));
    Sheet(io, f.Sheet(3));
    io.D(p.m_dKnifePrice);
}

// The sheet-form ints and the bottom-and-lid layout of layer 4.
template <class IO>
void FormAndBottomLid(IO& io, FileFields& f) {
    // The number of slots is not stored, so the length of the array is itself part of the format.
    for (FormItem& item : f.params.m_aFormSlots) {
        io.I(item.shape);
        io.I(item.width);
        io.I(item.height);
        io.I(item.quantity);
    }
    io.Used(4);
    Grid(io, f.Grid(4));  // the lid counts follow in the result block
    Sheet(io, f.Sheet(4));
}

// Takes the same room as the 2.0 form with strings: 6 + 4 integers here against 3 + 7 there, and
// 12 + 8 doubles against 7 + 13. The additional fields stand where the 2.0 form has unused slots.
template <class IO>
void ModelTail(IO& io, FileFields& f) {
    BoxParameters& p = f.params;
    io.I(p.m_nLidLocksL);
    io.I(p.m_nLidLocksW);
    io.I(p.m_nFirstWall);
    io.I(p.m_nBoardKind);
    io.I(p.m_bInnerFlapSlot);
    io.I(p.m_nSlotType);
    // An integer added before this line must lower the count by one, so that the total stays at
    // ten.
    io.ReserveI(4);
    for (double* d :
         {&p.m_dLidLockLenL, &p.m_dLidLockLenW, &p.m_dInnerFlap, &p.m_dPaperPrice,
          &p.m_dLidLengthCorr, &p.m_dLidWidthCorr, &p.m_dBalancingKnifePrice, &p.m_dBottomsPerSet,
          &p.m_dLidsPerSet, &p.m_dBottomLinersPerSet, &p.m_dLidLinersPerSet, &p.m_dLidHeightCorr})
        io.D(*d);
    // The same holds for the doubles, whose total is twenty.
    io.ReserveD(8);
    io.S(p.m_strCustomer);
    io.S(p.m_strProjectName);
    io.S(p.m_strDescription);
}

// The 2.0 form of the model tail: three ints, seven unused, seven doubles, thirteen unused,
// and the three project strings only from 2.0.3.
template <class IO>
void ModelTail20(IO& io, FileFields& f, bool withStrings) {
    BoxParameters& p = f.params;
    io.I(p.m_nLidLocksL);
    io.I(p.m_nLidLocksW);
    io.I(p.m_nFirstWall);
    io.ReserveI(7);
    for (double* d : {&p.m_dLidLockLenL, &p.m_dLidLockLenW, &p.m_dInnerFlap, &p.m_dPaperPrice,
                      &p.m_dLidLengthCorr, &p.m_dLidWidthCorr, &p.m_dBalancingKnifePrice})
        io.D(*d);
    io.ReserveD(13);
    if (withStrings) {
        io.S(p.m_strCustomer);
        io.S(p.m_strProjectName);
        io.S(p.m_strDescription);
    }
}

template <class IO>
void Nesting(IO& io, FileFields& f) {
    for (double& d : f.nest) io.D(d);
    // Both flags share a single integer.
    io.Packed(f.nestFlagA, f.nestFlagB);
    io.I(f.nestMode);
    io.Used(5);
}

template <class IO>
void FreeLayoutSheet(IO& io, FileFields& f) {
    Sheet(io, f.Sheet(5));
}

template <class IO>
void LinerLayout(IO& io, FileFields& f) {
    // Layers 6 and 7 have just their used flag in this block; the grids and sheets are those of 8,
    // 9 and 10.
    for (int l = 6; l <= 9; ++l) io.Used(l);
    Grid(io, f.Grid(8));
    Grid(io, f.Grid(9));
    Sheet(io, f.Sheet(8));
    Sheet(io, f.Sheet(9));
    io.Used(10);
    Grid(io, f.Grid(10));
    Sheet(io, f.Sheet(10));
}

// Fields here have taken over slots of a block of twenty integers and twenty doubles: 2 flags + 18
// and 1 double + 19. The next one must shorten the matching reserve in the same way.
template <class IO>
void ReserveBlock(IO& io, FileFields& f) {
    io.Flag(f.dieboard.holders);
    io.Flag(f.dieboard.engravedDescription);
    io.ReserveI(18);
    io.D(f.params.m_dSupportLegHeight);
    io.ReserveD(19);
}

template <class IO>
void LinerNesting(IO& io, FileFields& f) {
    for (double& d : f.linerNest) io.D(d);
    io.Packed(f.linerNestFlagA, f.linerNestFlagB);
    io.I(f.linerNestMode);
}

// Picks the call by element type: int goes through I, anything else through D. The number of
// elements is not stored, so resizing one of these arrays changes the format.
template <class IO, class A>
void Each(IO& io, A& values) {
    for (auto& v : values) {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, int>)
            io.I(v);
        else
            io.D(v);
    }
}

// The costing block comes in three runs that appeared in 2.1.1, 2.1.2 and 2.1.3.
template <class IO>
void CostingFirst(IO& io, FileFields& f) {
    CostingState& c = f.costing;
    // The die-cut price and the three rates travel in this block although they are not members of
    // CostingState.
    io.D(f.params.m_dDieCutPrice);
    io.D(f.rateUSD);
    io.D(f.rateEUR);
    io.D(f.ratePLN);
    io.I(c.currency);
    Each(io, c.sheetLayer);
    Each(io, c.printColourEntry);
    Each(io, c.materialEntry);
    Each(io, c.foilEntry);
    Each(io, c.lacquerEntry);
    Each(io, c.printFormat);
    Each(io, c.sheetCount);
    Each(io, c.diePrice);
    Each(io, c.dieCuttingPrice);
    Each(io, c.materialPriceUnit);
    Each(io, c.materialAmount);
    Each(io, c.materialPrice);
    Each(io, c.printingPrice);
    Each(io, c.foilPrice);
    Each(io, c.lacquerPrice);
    Each(io, c.carried);
    io.I(c.runQuantity);
    io.I(c.runReserve);
    io.I(c.reserveUnit);
    io.I(c.totalQuantity);
    io.D(c.perPieceAddition);
    io.D(c.perRunAddition);
}

template <class IO>
void CostingSecond(IO& io, FileFields& f) {
    CostingState& c = f.costing;
    io.S(c.extrasText);
    Each(io, c.dieCutChoice);
    Each(io, c.topLaminatingEntry);
    Each(io, c.topLaminatingPrice);
    Each(io, c.bottomLaminatingPrice);
}

template <class IO>
void CostingThird(IO& io, FileFields& f) {
    CostingState& c = f.costing;
    // The bottom laminating entries stand here, apart from their prices in CostingSecond; moving
    // them there would change the layout of the run that 2.1.2 files already have.
    Each(io, c.bottomLaminatingEntry);
    Each(io, c.topLaminatingAmount);
    Each(io, c.bottomLaminatingAmount);
    Each(io, c.printingCount);
    Each(io, c.foilCount);
    Each(io, c.lacquerAmount);
}

// Two more dieboard fields, holders and engravedDescription, are stored in ReserveBlock and not
// here.
template <class IO>
void Dieboard(IO& io, FileFields& f) {
    DieboardParams& d = f.dieboard;
    io.I(f.reserved);
    io.S(d.machineName);
    io.I(d.plywoodFitX);
    io.I(d.plywoodFitY);
    for (double* v : {&d.plywoodWidth, &d.plywoodHeight, &d.frontMargin, &d.backMargin,
                      &d.leftMargin, &d.rightMargin, &d.cornerRadius})
        io.D(*v);
    io.Flag(d.centreNotch);
    io.D(d.centreNotchWidth);
    io.D(d.centreNotchHeight);
    io.D(d.centreNotchShift);
    io.Flag(d.centringNotches);
    io.Flag(d.easyset);
    io.S(d.easysetSymbol);
    io.D(d.easysetShift);
    io.Flag(d.balancingKnives);
    io.D(d.balancingTopMargin);
    io.D(d.balancingBottomMargin);
    io.D(d.balancingAmount);
    io.ReserveI(20);
    io.ReserveD(20);
}

// Both lists fix positions in the file and must not be sorted: layer 5 comes last. The storage
// order is 0, 1, 6, 7 followed by the layout order, and names each of the layers 0 to 10 once.
inline constexpr int kLayoutOrder[7] = {2, 3, 4, 8, 9, 10, 5};
inline constexpr int kStorageOrder[11] = {0, 1, 6, 7, 2, 3, 4, 8, 9, 10, 5};

// In memory order min x, min y, max x, max y, unlike the extents boxes.
template <class IO>
void SheetBoxes(IO& io, FileFields& f) {
    for (int l : kLayoutOrder) {
        LayerExtents& b = f.SheetBox(l);
        io.D(b.minX);
        io.D(b.minY);
        io.D(b.maxX);
        io.D(b.maxY);
    }
}

template <class IO>
void Strings(IO& io, FileFields& f) {
    io.S(f.params.m_strUser);
    // The sheet names follow the layout order, not the order in which the sheets' numbers were
    // stored.
    for (int l : kLayoutOrder) io.S(f.Sheet(l).name);
    io.ReserveS(2);
}

template <class IO>
void ResultFirst(IO& io, FileFields& f) {
    io.I(f.Grid(4).lidColumns);
    io.I(f.Grid(4).lidRows);
    io.I(f.Grid(10).lidColumns);
    io.I(f.Grid(10).lidRows);
}

template <class IO>
void ResultSecond(IO& io, FileFields& f) {
    BoxParameters& p = f.params;
    for (double* d : {&p.m_dPackLength, &p.m_dPackWidth, &p.m_dPackHeight, &p.m_dLidPackLength,
                      &p.m_dLidPackWidth, &p.m_dLidPackHeight})
        io.D(*d);
    io.I(p.m_nGluePoints);
    io.I(p.m_nLidGluePoints);
}

}  // namespace doc::fileblocks
