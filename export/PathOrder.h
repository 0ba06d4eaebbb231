#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "doc/Document.h"
#include "doc/Records.h"

namespace exporting {

// Flag bits of an ordered segment (doc::CPathSegment::flags).
inline constexpr int kSegArc = doc::CPathSegment::kArc;           // an arc; clear: a line
inline constexpr int kSegUsed = doc::CPathSegment::kTaken;        // set on every ordered one
inline constexpr int kSegForward = doc::CPathSegment::kForward;   // travelled from its first point
inline constexpr int kSegContinues = doc::CPathSegment::kJoined;  // starts where the last ended

// The lines and then the arcs of one kind of a layer, as path segments in list order.
std::vector<doc::CPathSegment> CollectSegments(const doc::CVeltranoDoc& d, int layer, int kind);
void CollectSegments(const doc::CVeltranoDoc& d, int layer, int kind,
                     std::vector<doc::CPathSegment>& out);

// The working lists of the ordering, kept from one call to the next: a caller that orders the
// kinds of a layer in turn finds their memory there already, which costs far less than fresh
// lists, page by page. A scratch serves one thread at a time.
class PathOrderScratch {
  public:
    PathOrderScratch();
    ~PathOrderScratch();
    PathOrderScratch(const PathOrderScratch&) = delete;
    PathOrderScratch& operator=(const PathOrderScratch&) = delete;

    struct Impl;

  private:
    friend std::vector<doc::CPathSegment> OrderSegments(const std::vector<doc::CPathSegment>&,
                                                        double, double);
    friend void OrderCuttingPaths(const doc::LayerGroup&, int, double, double, PathOrderScratch&,
                                  const std::function<void(std::size_t, std::size_t)>&,
                                  const std::function<void(const doc::CPathSegment&)>&);
    friend const std::vector<doc::CPathSegment>& OrderCuttingPaths(const doc::CVeltranoDoc&, int,
                                                                   int, double, double,
                                                                   PathOrderScratch&);
    std::unique_ptr<Impl> impl_;
};

// Puts the segments in travel order from the start point: each pass takes the nearest segment
// not yet taken, entered from its nearer end (the first end on a tie); between segments as
// near, the first in list order, unless a later one is entered heading exactly in the previous
// direction, the last such one winning (its second end first). Distances are compared exactly.
// Every segment is taken once, however far it lies. A spatial index keeps this well below
// quadratic time for drawings whose ends are spread out.
std::vector<doc::CPathSegment> OrderSegments(const std::vector<doc::CPathSegment>& segments,
                                             double startX, double startY);

// CollectSegments and OrderSegments of one kind of a layer; with a scratch, the order is held
// in it until its next use.
std::vector<doc::CPathSegment> OrderCuttingPaths(const doc::CVeltranoDoc& d, int layer, int kind,
                                                 double startX, double startY);
const std::vector<doc::CPathSegment>& OrderCuttingPaths(const doc::CVeltranoDoc& d, int layer,
                                                        int kind, double startX, double startY,
                                                        PathOrderScratch& scratch);
// The same order read straight from the layer's lists, each segment handed to take as it is
// found, with no list of the segments or of the order: a writer puts them in its file as they
// come. counted has the numbers of lines and of arcs first.
void OrderCuttingPaths(const doc::CVeltranoDoc& d, int layer, int kind, double startX,
                       double startY, PathOrderScratch& scratch,
                       const std::function<void(std::size_t lines, std::size_t arcs)>& counted,
                       const std::function<void(const doc::CPathSegment&)>& take);
// The same for lists of lines and arcs held elsewhere (a layer's with the blocks it places).
void OrderCuttingPaths(const doc::LayerGroup& g, int kind, double startX, double startY,
                       PathOrderScratch& scratch,
                       const std::function<void(std::size_t lines, std::size_t arcs)>& counted,
                       const std::function<void(const doc::CPathSegment&)>& take);

// The end points and travel directions the ordering uses (degrees in [0, 360)).
doc::CPunkt SegmentFirstPoint(const doc::CPathSegment& s);
doc::CPunkt SegmentSecondPoint(const doc::CPathSegment& s);
double EntryDirectionFirst(const doc::CPathSegment& s);
double EntryDirectionSecond(const doc::CPathSegment& s);
double ExitDirection(const doc::CPathSegment& s, bool forward);

}  // namespace exporting
