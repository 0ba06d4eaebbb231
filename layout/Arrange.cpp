#include "layout/Arrange.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "layout/Builders.h"
#include "layout/SheetList.h"
#include "platform/io/File.h"

namespace layout {

namespace {

constexpr double kUnset = 1e9;

// The tested nesting values of a sample layer: [0], [2], [3] of both sets for the bottoms, all
// eight for the lids.
bool NestingComplete(doc::CVeltranoDoc& d, int sampleLayer) {
    const doc::SampleNesting n = doc::NestingOf(d, sampleLayer);
    std::vector<double> v = {n.AltV1OffsetX, n.AltV1OffsetY, n.AltV1StepY,
                             n.AltV2OffsetX, n.AltV2OffsetY, n.AltV2StepY};
    if (sampleLayer == doc::layer::Lid || sampleLayer == doc::layer::LidLiner)
        v.insert(v.end(), {n.AltV1StepX, n.AltV2StepX});
    for (double x : v)
        if (x == kUnset) return false;
    return true;
}

std::vector<int> KindsOf(int set) {
    switch (set) {
        case 0:
            return {4, 5, 6, 7, 8, 9, 0, 1};
        case 2:
            return {4, 5, 0, 1};
        case 3:
            return {4, 5, 6, 7, 0, 1};
        default:
            return {0, 1};
    }
}

void AddOutline(doc::CVeltranoDoc& d, int layer, const doc::LayerExtents& s) {
    const int saved = d.m_nCurrentLayer;
    d.m_nCurrentLayer = layer;
    d.AddLine(doc::kind::Description, s.minX, s.minY, s.maxX, s.minY);
    d.AddLine(doc::kind::Description, s.maxX, s.minY, s.maxX, s.maxY);
    d.AddLine(doc::kind::Description, s.maxX, s.maxY, s.minX, s.maxY);
    d.AddLine(doc::kind::Description, s.minX, s.maxY, s.minX, s.minY);
    d.m_nCurrentLayer = saved;
}

// The boxes of the layouts of one kind at counts up to its starting counts. The planner lays
// the ups out in outer runs, each the same sequence of ups along the other axis, placed from
// the run's position (and, for banded rows, the run's parity). Along the outer axis an up's
// box then moves with its run's position, which grows run by run, and across it the box does
// not depend on the run but on its parity: the box of a layout of o outer runs and n ups each
// is the union over runs 0, 1, o - 2 and o - 1 of their first n ups. Those runs' boxes are
// planned a batch at a time and kept as prefix unions, while the counts only drop.
class RunBoxes {
  public:
    RunBoxes(doc::CVeltranoDoc& d, int layoutLayer, const doc::LayerExtents& sample, int across,
             int down)
        : d_(d), layer_(layoutLayer), sample_(sample), across_(across), down_(down) {
        // Runs 0 and 1 first: they tell the axis of the runs and their length.
        PlanRuns(0, 1, true);
        const int outer = part_.outerIsAcross ? across : down;
        inner_ = part_.outerIsAcross ? down : across;
        complete_ =
            part_.outerRuns == outer && filled_[0] == inner_ && (outer < 2 || filled_[1] == inner_);
        batch_ = std::max(2, (1 << 18) / std::max(inner_, 1));
    }
    bool Complete() const { return complete_; }

    doc::LayerExtents Box(int across, int down) {
        const int o = part_.outerIsAcross ? across : down;
        const auto n = static_cast<std::size_t>(part_.outerIsAcross ? down : across);
        doc::LayerExtents box = At(0)[n - 1];
        for (int r : {1, o - 2, o - 1})
            if (r > 0 && r < o) box.Widen(At(r)[n - 1]);
        return box;
    }

  private:
    // The prefix unions of run r (0 and 1 kept apart, the others from the last batch).
    const doc::LayerExtents* At(int r) {
        if (r <= 1) return &fixed_[static_cast<std::size_t>(r) * static_cast<std::size_t>(inner_)];
        if (r < first_ || r > last_) {
            // The counts only drop: the batch runs down from r, and keeps r + 1 (o - 1 while
            // r is o - 2).
            PlanRuns(std::max(2, r - batch_ + 2), std::min(r + 1, part_.outerRuns - 1), false);
        }
        return &batch()[static_cast<std::size_t>(r - first_) * static_cast<std::size_t>(inner_)];
    }

    static std::vector<doc::LayerExtents>& batch() {
        // Kept between searches: a search plans hundreds of thousands of ups at a time.
        thread_local std::vector<doc::LayerExtents> boxes;
        return boxes;
    }

    void PlanRuns(int first, int last, bool fixed) {
        thread_local std::vector<Placement> ups;
        doc::LayoutGrid& grid = *d_.Grid(layer_);
        grid.columns = across_;
        grid.rows = down_;
        part_.wanted = [first, last](int r) { return r >= first && r <= last; };
        PlanOneSampleLayout(d_, layer_, ups, part_);
        if (fixed) {
            // Before the runs' length is known: count it.
            std::size_t inner = 0;
            for (const Placement& p : ups)
                inner =
                    std::max(inner, static_cast<std::size_t>(
                                        (part_.outerIsAcross ? p.downIndex : p.acrossIndex) + 1));
            inner_ = static_cast<int>(inner);
        } else {
            first_ = first;
            last_ = last;
        }
        std::vector<doc::LayerExtents>& boxes = fixed ? fixed_ : batch();
        const auto length = static_cast<std::size_t>(inner_);
        boxes.assign(static_cast<std::size_t>(last - first + 1) * length, doc::LayerExtents{});
        std::vector<int>* filled = fixed ? &filled_ : nullptr;
        if (filled) filled->assign(2, 0);
        for (const Placement& p : ups) {
            const int r = part_.outerIsAcross ? p.acrossIndex : p.downIndex;
            const auto i =
                static_cast<std::size_t>(part_.outerIsAcross ? p.downIndex : p.acrossIndex);
            if (r < first || r > last || i >= length) continue;
            boxes[static_cast<std::size_t>(r - first) * length + i] = PlacedBox(sample_, p);
            if (filled) ++(*filled)[static_cast<std::size_t>(r)];
        }
        for (std::size_t start = 0; start < boxes.size(); start += length)
            for (std::size_t i = 1; i < length; ++i) boxes[start + i].Widen(boxes[start + i - 1]);
    }

    doc::CVeltranoDoc& d_;
    int layer_;
    doc::LayerExtents sample_;
    int across_, down_;
    int inner_ = 0;
    int batch_ = 2;
    bool complete_ = false;
    PartialPlan part_;
    std::vector<doc::LayerExtents> fixed_;  // runs 0 and 1
    std::vector<int> filled_;               // the ups placed in runs 0 and 1
    int first_ = 0, last_ = -1;             // the runs of the batch
};

}  // namespace

void SearchOptimalKind(doc::CVeltranoDoc& d, int layoutLayer) {
    doc::LayoutGrid& grid = *d.Grid(layoutLayer);
    const doc::SheetSpec& sheet = *d.Sheet(layoutLayer);
    const int sampleLayer = SampleLayerOf(layoutLayer);
    int& kindSet = doc::NestingOf(d, sampleLayer).OptimalSet;
    if (!NestingComplete(d, sampleLayer) || d.m_strModelName.empty()) kindSet = 1;
    const std::vector<int> kinds = KindsOf(kindSet);

    const doc::LayerExtents sample = *d.DieBox(sampleLayer);
    const double w = sample.maxX - sample.minX, h = sample.maxY - sample.minY;
    const double dim = h < w ? h : w;
    grid.columns = 0;
    grid.rows = 0;
    // A sample without width or height has no starting counts: no kind is a candidate.
    if (!(dim > 0) || !std::isfinite(dim)) return;

    // Each pass lays the kind out as a build would, but only its placements: the cutting box
    // of a build is the union of its ups' boxes, and the sheet box follows from it.
    unsigned bestProduct = 0;
    double bestArea = 0.0;
    int bestKind = kinds.front(), bestAcross = 0, bestDown = 0;
    bool haveBest = false;
    for (int kind : kinds) {
        grid.pattern = kind;
        const double across0 = std::trunc(2 * sheet.width / dim);
        const double down0 = std::trunc(2 * sheet.height / dim);
        // A sample so small that the starting layout would hold more than ten million ups
        // (under about a millimetre on a large sheet) gives no candidate rather than a hang.
        if (!(across0 >= 1 && down0 >= 1) || across0 * down0 > 1e7) continue;
        int across = static_cast<int>(across0), down = static_cast<int>(down0);
        bool fitsAcross = false, fitsDown = false;
        doc::LayerExtents L;
        grid.columns = across;
        grid.rows = down;
        // The ups of smaller counts are the ups of the starting counts whose run indexes stay
        // below them, and the box of a layout is found from a few of its outer runs (see
        // RunBoxes), so the ups are counted, never all placed. Steps too small for the count
        // rule place fewer ups; those layouts are made pass by pass.
        RunBoxes runs(d, layoutLayer, sample, across, down);
        while (!(fitsAcross && fitsDown) && across > 0 && down > 0) {
            if (runs.Complete()) {
                L = runs.Box(across, down);
            } else {
                grid.columns = across;
                grid.rows = down;
                L = PlacedBox({}, sample, PlanOneSampleLayout(d, layoutLayer));
            }
            const doc::LayerExtents S = PlaceSheet(L, sheet);
            if (S.maxX - L.maxX >= sheet.minRightMargin && L.minX - S.minX >= sheet.minLeftMargin)
                fitsAcross = true;
            else
                --across;
            if (S.maxY - L.maxY >= sheet.minTopMargin && L.minY - S.minY >= sheet.bottomMargin)
                fitsDown = true;
            else
                --down;
        }
        if (!(fitsAcross && fitsDown)) continue;
        const unsigned p = static_cast<unsigned>(across) * static_cast<unsigned>(down);
        const double area = (L.maxX - L.minX) * (L.maxY - L.minY);
        if (p > 0 && (p > bestProduct || (p == bestProduct && haveBest && area < bestArea))) {
            bestProduct = p;
            bestArea = area;
            bestKind = kind;
            bestAcross = across;
            bestDown = down;
            haveBest = true;
        }
    }
    // Without a candidate the first kind tried stays, so the document holds a kind the
    // builders and the dialog know.
    grid.pattern = bestKind;
    grid.columns = bestAcross;
    grid.rows = bestDown;
}

void DrawSheetOnLayer(doc::CVeltranoDoc& d, int layer) {
    const doc::SheetSpec& sheet = *d.Sheet(layer);
    if (sheet.choice < 1) return;
    doc::LayerExtents& box = *d.SheetBox(layer);
    const doc::LayerExtents cut = *d.DieBox(layer);
    if (sheet.choice <= 3) box = PlaceSheet(cut, sheet);
    AddOutline(d, layer, box);
    const int saved = d.m_nCurrentLayer;
    d.m_nCurrentLayer = layer;
    d.AddLayoutAndSheetDimensions(cut.minX, cut.maxX, cut.minY, cut.maxY, box.minX, box.maxX,
                                  box.minY, box.maxY);
    d.m_nCurrentLayer = saved;
}

void DrawFreeLayoutSheet(doc::CVeltranoDoc& d) {
    *d.DimensionBox(5) = {};
    const doc::SheetSpec& sheet = *d.Sheet(5);
    if (sheet.choice >= 1 && sheet.choice <= 3) *d.SheetBox(5) = PlaceSheet(*d.DieBox(5), sheet);
    if (sheet.choice > 0) AddOutline(d, 5, *d.SheetBox(5));
    d.AddFreeLayoutOverallDimensions();
}

SheetFileState EnsureUserSheetFile(const std::string& folder) {
    const std::string path = folder + kUserSheetFile;
    platform::io::File file;
    platform::io::FileException error;
    if (file.Open(path, platform::io::File::OpenRead, &error)) {
        file.Abort();
        return SheetFileState::Exists;
    }
    if (error.cause == platform::io::FileCause::PathNotFound) return SheetFileState::MissingFolder;
    if (error.cause != platform::io::FileCause::FileNotFound) return SheetFileState::Failed;
    if (!file.Open(path, platform::io::File::OpenCreate | platform::io::File::OpenWrite))
        return SheetFileState::Failed;
    file.Abort();
    return SheetFileState::Created;
}

}  // namespace layout
