#include "doc/DieIndex.h"

namespace doc::diecheck {

Grid::Grid(const std::vector<Piece>& pieces, double pad) : pad_(pad) {
    for (const Piece& p : pieces)
        all_.Add(p.box.minX, p.box.minY), all_.Add(p.box.maxX, p.box.maxY);
    if (pieces.empty()) return;
    const double w = std::max(all_.maxX - all_.minX, 1.0), h = std::max(all_.maxY - all_.minY, 1.0);
    const double side = std::sqrt(static_cast<double>(pieces.size()));
    nx_ = std::clamp(static_cast<int>(side * w / std::max(w, h)) + 1, 1, 256);
    ny_ = std::clamp(static_cast<int>(side * h / std::max(w, h)) + 1, 1, 256);
    cw_ = w / nx_, ch_ = h / ny_;
    cells_.resize(static_cast<std::size_t>(nx_ * ny_));
    seen_.assign(pieces.size(), 0);
    for (std::size_t i = 0; i < pieces.size(); ++i)
        Each(pieces[i].box, [&](std::vector<int>& cell) { cell.push_back(static_cast<int>(i)); });
}

}  // namespace doc::diecheck
