#pragma once
// Pieces (or the faces they stand on) found by the two sides of their bases and, among those of
// a lid's sides, by where they lie: the entries in cells of sides a hundredth of a millimetre
// wide (copies of one piece share one), each cell of sides with a grid of cells of the entries'
// middles looked at ring by ring about a point, so that a lid or a sleeve reads only what it may
// fit and stops once nothing farther out can be nearer.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

namespace fold {

class NearestBySides {
  public:
    NearestBySides() = default;

    // An entry of sides s0 and s1 whose middle is (x, y). Sides that are not numbers fit
    // nothing, and a middle that is not one is never nearer than anything: both left out.
    void Add(std::size_t piece, double s0, double s1, double x, double y) {
        if (!std::isfinite(s0) || !std::isfinite(s1) || !std::isfinite(x) || !std::isfinite(y))
            return;
        std::size_t g = 0;
        if (!Tame(s0) || !Tame(s1)) {
            g = Wild();
        } else {
            const auto key = std::make_pair(Cell(s0), Cell(s1));
            const auto at = groupOf_.find(key);
            if (at == groupOf_.end()) {
                g = groups_.size();
                groupOf_.emplace(key, g);
                groups_.emplace_back();
            } else {
                g = at->second;
            }
        }
        groups_[g].entries.push_back({piece, s0, s1, x, y});
    }

    // Once every entry is in: each cell of sides' grid of middles.
    void Finish() {
        for (std::size_t g = 0; g < groups_.size(); ++g) Grid(g);
    }

    // Every entry of a piece out (once it is used).
    void TakeOut(std::size_t piece) {
        if (piece >= where_.size()) return;
        for (const auto& [g, cell] : where_[piece]) {
            std::vector<Entry>& in =
                cell < 0 ? groups_[g].farOut : groups_[g].cells[static_cast<std::uint64_t>(cell)];
            const auto it = std::find_if(in.begin(), in.end(),
                                         [&](const Entry& e) { return e.piece == piece; });
            if (it != in.end()) in.erase(it), --groups_[g].left;
        }
        where_[piece].clear();
    }

    // look(piece) for each entry of side 0 within [lo0, hi0] and side 1 within [lo1, hi1] (and
    // every entry of sides too large for a cell), those about (x, y) first, until nearest() is
    // less than how far every entry not yet looked at lies. An entry may be looked at twice.
    template <class Look, class Nearest>
    void Around(double lo0, double hi0, double lo1, double hi1, double x, double y, Look&& look,
                Nearest&& nearest) {
        if (wild_ < groups_.size()) Search(wild_, nullptr, x, y, look, nearest);
        if (!(lo0 <= hi0) || !(lo1 <= hi1)) return;
        const double range[4] = {lo0, hi0, lo1, hi1};
        const std::int64_t a0 = Cell(std::clamp(lo0, -1e12, 1e12));
        const std::int64_t a1 = Cell(std::clamp(hi0, -1e12, 1e12));
        const std::int64_t b0 = Cell(std::clamp(lo1, -1e12, 1e12));
        const std::int64_t b1 = Cell(std::clamp(hi1, -1e12, 1e12));
        constexpr std::int64_t kLast = std::numeric_limits<std::int64_t>::max();
        // The cells of sides held, side 0 by side 0 and within each side 1 by side 1.
        for (auto at = groupOf_.lower_bound({a0, b0});
             at != groupOf_.end() && at->first.first <= a1;) {
            if (at->first.second < b0) {
                at = groupOf_.lower_bound({at->first.first, b0});
            } else if (at->first.second > b1) {
                at = groupOf_.upper_bound({at->first.first, kLast});
            } else {
                Search(at->second, range, x, y, look, nearest);
                ++at;
            }
        }
    }

  private:
    struct Entry {
        std::size_t piece;
        double s0, s1, x, y;
    };
    struct Group {
        std::vector<Entry> entries;  // until the grid is made
        double cell = 1, west = 0, south = 0;
        std::int64_t columns = 0, rows = 0;
        std::unordered_map<std::uint64_t, std::vector<Entry>> cells;
        std::vector<Entry> farOut;  // middles too far out for a cell's number
        std::size_t left = 0;
    };

    static bool Tame(double v) { return std::abs(v) < 1e12; }
    static std::int64_t Cell(double s) {
        return static_cast<std::int64_t>(std::floor(s / kSideCell));
    }
    static constexpr double kSideCell = 0.01;

    std::size_t Wild() {
        if (wild_ == static_cast<std::size_t>(-1)) wild_ = groups_.size(), groups_.emplace_back();
        return wild_;
    }

    void Grid(std::size_t g) {
        Group& group = groups_[g];
        double west = 1e300, south = 1e300, east = -1e300, north = -1e300;
        std::size_t tame = 0;
        for (const Entry& e : group.entries)
            if (Tame(e.x) && Tame(e.y)) {
                ++tame;
                west = std::min(west, e.x), east = std::max(east, e.x);
                south = std::min(south, e.y), north = std::max(north, e.y);
            }
        if (tame > 0) {
            const double n = static_cast<double>(tame);
            group.cell = std::max({std::sqrt((east - west + 1) * (north - south + 1) / n),
                                   (east - west + north - south + 1) / n, 1e-6});
            group.west = west, group.south = south;
            group.columns = At(east, west, group.cell) + 1;
            group.rows = At(north, south, group.cell) + 1;
        }
        for (const Entry& e : group.entries) {
            if (where_.size() <= e.piece) where_.resize(e.piece + 1);
            std::int64_t key = -1;
            if (Tame(e.x) && Tame(e.y)) {
                key = At(e.y, group.south, group.cell) * group.columns +
                      At(e.x, group.west, group.cell);
                group.cells[static_cast<std::uint64_t>(key)].push_back(e);
            } else {
                group.farOut.push_back(e);
            }
            where_[e.piece].push_back({g, key});
        }
        group.left = group.entries.size();
        group.entries.clear();
        group.entries.shrink_to_fit();
    }

    static std::int64_t At(double v, double from, double cell) {
        return static_cast<std::int64_t>(std::floor((v - from) / cell));
    }

    template <class Look, class Nearest>
    void Search(std::size_t g, const double* range, double x, double y, Look& look,
                Nearest& nearest) {
        Group& group = groups_[g];
        if (group.left == 0) return;
        auto read = [&](const std::vector<Entry>& in) {
            for (const Entry& e : in)
                if (range == nullptr ||
                    (e.s0 >= range[0] && e.s0 <= range[1] && e.s1 >= range[2] && e.s1 <= range[3]))
                    look(e.piece);
        };
        read(group.farOut);
        if (group.cells.empty()) return;
        if (!std::isfinite(x) || !std::isfinite(y) || !Tame(x) || !Tame(y)) {
            for (const auto& [key, in] : group.cells) read(in);
            return;
        }
        const std::int64_t cx = At(x, group.west, group.cell), cy = At(y, group.south, group.cell);
        const std::int64_t columns = group.columns, rows = group.rows;
        // Rings of cells about the point's: every entry beyond ring r lies more than r cells
        // away. The rings before the first to reach the grid hold nothing.
        const std::int64_t first =
            std::max({std::int64_t{0}, -cx, cx - (columns - 1), -cy, cy - (rows - 1)});
        const std::int64_t most = std::max({cx, columns - 1 - cx, cy, rows - 1 - cy, first});
        auto cellAt = [&](std::int64_t cx2, std::int64_t cy2) {
            const auto at = group.cells.find(static_cast<std::uint64_t>(cy2 * columns + cx2));
            if (at != group.cells.end()) read(at->second);
        };
        for (std::int64_t r = first; r <= most; ++r) {
            const std::int64_t top = std::min(cy + r, rows - 1);
            for (std::int64_t row = std::max(cy - r, std::int64_t{0}); row <= top; ++row) {
                if (row == cy - r || row == cy + r) {
                    const std::int64_t last = std::min(cx + r, columns - 1);
                    for (std::int64_t col = std::max(cx - r, std::int64_t{0}); col <= last; ++col)
                        cellAt(col, row);
                } else {
                    if (cx - r >= 0 && cx - r < columns) cellAt(cx - r, row);
                    if (r > 0 && cx + r >= 0 && cx + r < columns) cellAt(cx + r, row);
                }
            }
            if (nearest() < static_cast<double>(r) * group.cell * (1 - 1e-9) - 1e-9) break;
        }
    }

    std::vector<Group> groups_;
    std::map<std::pair<std::int64_t, std::int64_t>, std::size_t> groupOf_;
    std::size_t wild_ = static_cast<std::size_t>(-1);
    std::vector<std::vector<std::pair<std::size_t, std::int64_t>>> where_;
};

}  // namespace fold
