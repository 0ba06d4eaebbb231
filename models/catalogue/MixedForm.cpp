#include "models/catalogue/MixedForm.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/catalogue/FormValues.h"

namespace models::catalogue {

namespace {

constexpr int kKnife = doc::kind::Knife;

MixedFormWarning& Warning() {
    static MixedFormWarning warning;
    return warning;
}

int WholeMillimetres(double v) {
    if (!(v > 0)) return 0;
    return v >= 1e9 ? 1000000000 : static_cast<int>(v);
}

// The occupancy of the usable area. For every cell it keeps how many free cells run upward
// from it in its column, so that a footprint test costs one look per column and stops at
// the first column that is short.
class Occupancy {
  public:
    Occupancy(int columns, int rows)
        : columns_(columns),
          rows_(rows),
          up_(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)) {
        for (int x = 0; x < columns_; ++x)
            for (int y = 0; y < rows_; ++y) At(x, y) = static_cast<std::uint16_t>(rows_ - y);
    }
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }

    // Whether the cells x .. x + w - 1, y .. y + h - 1 are all free (and inside the grid).
    bool Free(int x, int y, int w, int h) const {
        if (x + w > columns_ || y + h > rows_) return false;
        for (int c = x; c < x + w; ++c)
            if (Up(c, y) < h) return false;
        return true;
    }

    void Take(int x, int y, int w, int h) {
        for (int c = x; c < x + w; ++c) {
            for (int r = y; r < y + h; ++r) At(c, r) = 0;
            // The free run of the cells below now ends at y.
            for (int r = y - 1; r >= 0 && Up(c, r) > 0; --r)
                At(c, r) = static_cast<std::uint16_t>(y - r);
        }
    }

  private:
    int Up(int x, int y) const { return up_[Index(x, y)]; }
    std::uint16_t& At(int x, int y) { return up_[Index(x, y)]; }
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(rows_) +
               static_cast<std::size_t>(y);
    }
    int columns_, rows_;
    std::vector<std::uint16_t> up_;
};

struct Place {
    int x = 0, y = 0;
    bool standing = false;
};

// The first place in scan order (x outer, y inner) from (x0, y0) on where the footprint
// u x v (u the long side) fits, standing before lying.
bool FindPlace(const Occupancy& grid, int u, int v, int x0, int y0, Place& found) {
    for (int x = x0; x < grid.Columns(); ++x) {
        for (int y = x == x0 ? y0 : 0; y < grid.Rows(); ++y) {
            if (grid.Free(x, y, v, u)) {
                found = {x, y, true};
                return true;
            }
            if (grid.Free(x, y, u, v)) {
                found = {x, y, false};
                return true;
            }
        }
    }
    return false;
}

}  // namespace

void SetMixedFormWarning(MixedFormWarning warning) {
    Warning() = std::move(warning);
}

void GenerateFormMixedItems(doc::CVeltranoDoc& d) {
    const FormValues v = ReadFormValues(d);
    const double A = v.A;
    const int usableW = WholeMillimetres(v.sheetWidth + A - 2 * v.C);
    const int usableH = WholeMillimetres(v.sheetHeight + A - 2 * v.D);
    Occupancy grid(std::min(usableW, kMixedGridColumns), std::min(usableH, kMixedGridRows));

    // The rows by their area, largest first; equal areas keep their table order.
    std::array<doc::FormItem, 10> rows = d.m_aFormSlots;
    auto key = [](const doc::FormItem& r) {
        const long long w = r.width;
        return r.shape == 1 ? w * w : w * r.height;
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const doc::FormItem& a, const doc::FormItem& b) {
        return key(a) > key(b);
    });

    // The copies are counted before anything is made: more than a form draws would take
    // minutes and gigabytes. The dialog refuses them; a form that got here anyway draws its
    // outline alone and says that its items are missing.
    long long copies = 0;
    for (const doc::FormItem& row : rows)
        if (MixedRowDraws(row.shape, row.quantity)) copies += row.quantity;
    bool allPlaced = true;
    if (copies > kMaxFormItems) {
        rows = {};
        allPlaced = false;
    }

    for (const doc::FormItem& row : rows) {
        if (!MixedRowDraws(row.shape, row.quantity)) continue;
        const double g = A;
        const double uf = row.width + A;
        const double vf = row.shape == 1 ? uf : row.height + A;
        const double ud = std::max(uf, vf), vd = std::min(uf, vf);
        const bool fitsSheet = (usableW >= ud && usableH >= vd) || (usableW >= vd && usableH >= ud);
        if (!fitsSheet || !(vd >= 1)) {
            allPlaced = false;
            continue;
        }
        // The grid counts whole millimetres; a footprint of a fraction takes the next cell.
        const int u = static_cast<int>(std::ceil(ud)), vv = static_cast<int>(std::ceil(vd));
        // A later copy of the same footprint cannot fit before the earlier one's place: cells
        // are only ever taken. So each copy resumes the search where the last one was put.
        int x0 = 0, y0 = 0;
        for (int copy = 0; copy < row.quantity; ++copy) {
            Place p;
            if (!FindPlace(grid, u, vv, x0, y0, p)) {
                allPlaced = false;
                break;  // no later copy fits either
            }
            const double x = p.x, y = p.y;
            switch (row.shape) {
                case 0:
                    d.AddRectangle(kKnife, x + g / 2, y + g / 2, ud - g, vd - g, p.standing);
                    break;
                case 1:
                    d.AddArcToBottom(kKnife, x + ud / 2, y + vd / 2, (ud - g) / 2, 0, 360);
                    break;
                default:
                    d.AddEllipse(kKnife, x + g / 2, y + g / 2, ud - g, vd - g, p.standing);
                    break;
            }
            if (p.standing)
                grid.Take(p.x, p.y, vv, u);
            else
                grid.Take(p.x, p.y, u, vv);
            x0 = p.x;
            y0 = p.y;
        }
    }
    if (!allPlaced && Warning()) Warning()();

    d.AddRectangle(kKnife, A / 2 - v.C, A / 2 - v.D, v.sheetWidth, v.sheetHeight, false);
    WriteFormResults(d, v, false);
}

}  // namespace models::catalogue
