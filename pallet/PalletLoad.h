#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "pallet/IsoRecords.h"

namespace corvesta {

// The main dialog's calculation: project texts, unit, pallet and stack inputs with the texts
// their fields show, packing and separator settings, the pack state of the last accepted pack
// dialog, and the results of the layer search. The dialog holds one and exchanges its members
// with its controls; everything here is computed without a window.
struct PalletCalculation {
    std::string m_strCustomer, m_strProject, m_strProjectDescription, m_strUser;

    // The unit on the pallet (a box, or the collective pack once one was accepted).
    double m_dBoxLength = 0.0, m_dBoxWidth = 0.0, m_dBoxHeight = 0.0;
    std::string m_strBoxLength = "0.00", m_strBoxWidth = "0.00", m_strBoxHeight = "0.00";
    std::int32_t m_bPackingMode = 0;
    std::int32_t m_bPackArranged = 0;
    std::uint32_t m_nBoxesPerPack = 1;

    double m_dPalletLength = 1200.0, m_dPalletWidth = 800.0;
    double m_dUsableLength = 1200.0, m_dUsableWidth = 800.0;
    double m_dMaxStackHeight = 2000.0;
    std::string m_strPalletLength = "1200.0", m_strPalletWidth = "800.0";
    std::string m_strUsableLength = "1200.0", m_strUsableWidth = "800.0";
    std::string m_strMaxStackHeight = "2000.0";
    std::int32_t m_bOneDirection = 0;

    // Results of the layer search and its geometry.
    std::int32_t m_nLayerPattern = 0;
    std::int32_t m_nMainColumns = 0, m_nMainRows = 0;
    std::int32_t m_nLayerCount = 0;
    std::int32_t m_nSecondColumns = 0, m_nSecondRows = 0;
    std::int32_t m_nGroupColumns = 0, m_nGroupRows = 0;
    std::int32_t m_nBoxCount = 0;
    double m_dUsedLength = 0.0, m_dUsedWidth = 0.0;
    std::int32_t m_nUnitsPerLayer = 0;
    std::int32_t m_nPackCount = 0;
    double m_dStackHeight = 0.0;
    std::string m_strStackHeight = "0.0";

    // Separator sheets.
    std::int32_t m_bUseSeparators = 0;
    std::string m_strSeparatorMaterial;
    std::int32_t m_nSeparatorMaterial = 0;
    float m_fSeparatorThickness = 0.0f;
    std::int32_t m_nSeparatorInterval = 1;
    std::int32_t m_bStartFromLevel0 = 0;
    std::int32_t m_nSeparatorCount = 0;

    // The pack state: inputs and results of the last accepted pack dialog.
    float m_fPackMaterialThickness = 3.0f;
    std::uint32_t m_nPackOuterLength = 0, m_nPackOuterWidth = 0, m_nPackOuterHeight = 0;
    std::uint32_t m_nPackInnerLength = 0, m_nPackInnerWidth = 0, m_nPackInnerHeight = 0;
    std::int32_t m_nPackSpare = 0;
    double m_dPackBoxLength = 0.0, m_dPackBoxWidth = 0.0, m_dPackBoxHeight = 0.0;
    double m_dPackUsedLength = 0.0, m_dPackUsedWidth = 0.0;
    std::uint32_t m_nPackLayers = 1;
    double m_dPackGapLength = 5.0, m_dPackGapWidth = 5.0, m_dPackGapHeight = 0.0;
    std::int32_t m_nPackChoice = 0;
    std::int32_t m_bPackOneDirection = 1;
    std::int32_t m_bPackAllowLengthBelowWidth = 0;
    std::string m_strPackType = "FEFCO 0201";
    std::string m_strPackMaterial = "Fala B - 3mm";
    std::string m_strPackSize = "Optymalny karton zbiorczy";
    std::int32_t m_nPackPattern = 0;
    std::int32_t m_nPackBoxCount = 0;
    std::int32_t m_nPackColumns = 0, m_nPackRows = 0;
    std::int32_t m_nPackLayersUsed = 0;
    std::int32_t m_nPackExtraColumns = 0, m_nPackExtraRows = 0;
    std::int32_t m_nPackBoxesPerLayer = 0;

    // Member by member, as a calculation kept to be compared with a later one.
    bool operator==(const PalletCalculation&) const = default;
};

// The layer search and the totals: the nine patterns of the unit on the usable area (only 0
// and 90 in one direction), the layers under the height limit less the separators, the units,
// packs and boxes on the pallet and the stack height with its text. A layer count below 0
// (separators thicker than the limit) is none, and a stack of no layer holds no separators.
void ArrangeLayers(PalletCalculation& c);

// A corner of the ground plan in the pallet's projection: its column, and its share of the row,
// to which the corner's height is added.
struct PlanCorner {
    double X, A;
};
inline PlanCorner PlanOf(double x, double y) {
    return {0.75 * (x - y), 0.433 * (x + y)};
}
// The same in the pack's projection, whose products are taken one by one.
inline PlanCorner PackPlanOf(double x, double y) {
    return {0.75 * x - 0.75 * y, 0.433 * x + 0.433 * y};
}

// The faces of the pallet's picture in painting order, with the box of all their corners. They
// are kept as the solids that show them: each solid once, as its corner at the least x and y,
// the faces it shows and its shape (size, height, top and colours), which the units of a layer
// share. A face's corners are made as it is read, by the expressions of AddSolidFaces in the
// pallet's projection, so the faces are those bit for bit: a unit that shows only its top takes
// 24 bytes where its face took 72. A face added as such is kept as it comes.
struct PalletFaces {
    struct Shape {
        double dx, dy, z, T;  // T: the top, z + dz
        ColorRef minY, minX, top;
    };
    // Faces holds the bits of the faces shown (FaceMinY, FaceMinX, FaceTop), or kAdded for a
    // face added as such, whose index in `added` shape then holds. With kRun the solid stands
    // for a run of solids at its corner that differ in height only (the layers of a load drawn
    // as blocks), whose index in `runs` shape then holds, the bits the faces each shows.
    struct Solid {
        double x, y;
        std::uint32_t shape, faces;
    };
    static constexpr std::uint32_t kAdded = 8;
    static constexpr std::uint32_t kRun = 16;
    // The solids of a run: the shape of their size and colours (its height not used), the
    // first of their heights in `heights`, how many they are, and the height of each; a
    // solid's top is its height plus that, as a solid's is made.
    struct Run {
        std::uint32_t shape, first, count;
        double dz;
    };

    std::vector<Shape> shapes;
    std::vector<Solid> solids;
    std::vector<CPolygon> added;
    std::vector<Run> runs;
    std::vector<double> heights;
    std::size_t count = 0;  // of faces
    // The projection the corners are made in: the pallet's, or the pack's for the carton.
    Projection projection = Projection::Pallet;
    double minX = 999999.0;
    double minY = 999999.0;
    double maxX = -999999.0;
    double maxY = -999999.0;

    // Empties the lists and sets the box to (999999, 999999, -999999, -999999); the
    // projection stays.
    void Reset();
    // The faces of a list, each as such, and its box as it stands.
    void Assign(const FaceSet& list);
    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    // Appends a face as such, outlined in line, and widens the box as FaceSet::Add does.
    void Add(ColorRef fill, ColorRef line, double x1, double y1, double x2, double y2, double x3,
             double y3, double x4, double y4);

    // Calls f with each face, in painting order.
    template <class F>
    void ForEach(F&& f) const {
        for (const Solid& s : solids) FacesOf(s, f);
    }
    // Calls f with the faces of one solid: the face at the smallest y, the one at the smallest
    // x, then the top.
    template <class F>
    void FacesOf(const Solid& s, F&& f) const {
        if (s.faces & kAdded) {
            f(added[s.shape]);
            return;
        }
        if (s.faces & kRun) {
            const Run& r = runs[s.shape];
            for (std::uint32_t k = 0; k < r.count; ++k) {
                const double z = heights[r.first + k];
                FacesAt(s, shapes[r.shape], z, z + r.dz, f);
            }
            return;
        }
        const Shape& h = shapes[s.shape];
        FacesAt(s, h, h.z, h.T, f);
    }

    // The faces as a list with the box, for what keeps or compares them.
    FaceSet Expanded() const;

  private:
    template <class F>
    void FacesAt(const Solid& s, const Shape& h, double z, double T, F&& f) const {
        const double x = s.x, y = s.y, xs = x + h.dx, ys = y + h.dy;
        const bool pack = projection == Projection::Pack;
        const auto plan = [pack](double u, double v) {
            return pack ? PackPlanOf(u, v) : PlanOf(u, v);
        };
        const PlanCorner a = plan(x, y), b = plan(xs, y), d = plan(x, ys);
        CPolygon p;
        if (s.faces & FaceMinY) {
            p.fillColor = h.minY;
            p.corners[0] = {a.X, z + a.A}, p.corners[1] = {a.X, T + a.A};
            p.corners[2] = {b.X, T + b.A}, p.corners[3] = {b.X, z + b.A};
            f(static_cast<const CPolygon&>(p));
        }
        if (s.faces & FaceMinX) {
            p.fillColor = h.minX;
            p.corners[0] = {d.X, z + d.A}, p.corners[1] = {d.X, T + d.A};
            p.corners[2] = {a.X, T + a.A}, p.corners[3] = {a.X, z + a.A};
            f(static_cast<const CPolygon&>(p));
        }
        if (s.faces & FaceTop) {
            const PlanCorner c = plan(xs, ys);
            p.fillColor = h.top;
            p.corners[0] = {a.X, T + a.A}, p.corners[1] = {d.X, T + d.A};
            p.corners[2] = {c.X, T + c.A}, p.corners[3] = {b.X, T + b.A};
            f(static_cast<const CPolygon&>(p));
        }
    }
};

// The isometric picture of the loaded pallet: its faces in painting order and, when asked for,
// the solids they were made of (units that show no face left out).
struct PalletDrawing {
    std::vector<CBryla> blocks;
    PalletFaces faces;

    // Appends a solid of the load (kind 10) with its visible-face bits.
    void AddPalletBlock(double dx, double dy, double dz, double x, double y, double z,
                        std::int32_t faceBits);
    // Appends a face outlined in black and widens the box.
    void AddPalletFace(ColorRef fill, double x1, double y1, double x2, double y2, double x3,
                       double y3, double x4, double y4);
};

// Above this many units the layers are drawn as the blocks they occupy, and above this many
// layers the whole load as one block, so that any input draws in bounded time and memory.
inline constexpr std::int64_t kMaxDrawnUnits = 100000;

// Whether a picture keeps its solids. The faces are what is painted, printed and saved; the
// solids are only written out to be looked at, and a picture of 100,000 units spends nearly
// as long writing them as writing its faces.
enum class PalletSolids { Dropped, Kept };

// Rebuilds the picture: shadow, pallet, the layers by their pattern and the separator sheets,
// then the faces of every solid in list order. The solid list is emptied, and refilled only
// when the solids are kept.
void BuildPalletDrawing(const PalletCalculation& c, PalletDrawing& out,
                        PalletSolids solids = PalletSolids::Dropped);

}  // namespace corvesta
