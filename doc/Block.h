#pragma once
#include <string>

#include "doc/Records.h"
#include "platform/core/ObjArray.h"

namespace doc {

// A named group of records with its own origin: the samples of the free layout, pasted and
// imported groups. Its box covers its lines, dimension lines and arcs of every kind.
class CBlock {
  public:
    std::string m_strName;  // set by the drawing import only; not stored in the file
    double m_dPi = 3.141592653589793;
    platform::ObjArray<CLinia> m_aLines;
    platform::ObjArray<CLinia> m_aDimensions;
    platform::ObjArray<CLuk> m_aArcs;
    platform::ObjArray<CNapis> m_aTexts;
    double m_dMinX = 1e9;
    double m_dMinY = 1e9;
    double m_dMaxX = -1e9;
    double m_dMaxY = -1e9;

    // The adders return 1 when stored, 0 when refused (equal ends, equal angles, a radius of 0
    // or less, an empty text, any non-finite value). No range checks.
    int AddLine(int kind, double x1, double y1, double x2, double y2);
    int AddLineEx(int kind, double x1, double y1, double x2, double y2, double bridgeWidth,
                  int bridgeCount);
    int AddDimension(int kind, double x1, double y1, double x2, double y2);
    int AddArc(int kind, double cx, double cy, double r, double start, double end);
    int AddArcEx(int kind, double cx, double cy, double r, double start, double end,
                 double bridgeWidth, int bridgeCount);
    // The arc from p1 through p2 to p3; 0 for collinear points or p3 equal to p1 or p2.
    int AddArcThroughPoints(int kind, CPunkt p1, CPunkt p2, CPunkt p3);
    int AddText(int kind, double x, double y, double angle, double height, int fontType,
                int alignment, const std::string& text);

    // Null for an index outside the list (an assertion in debug builds).
    CLinia* GetLine(int i) const;
    CLinia* GetDimension(int i) const;
    CLuk* GetArc(int i) const;
    CNapis* GetText(int i) const;
    int GetArcCount() const { return m_aArcs.GetSize(); }

  private:
    void Widen(double x, double y);
};

}  // namespace doc
