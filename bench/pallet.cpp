// The pallet calculator (goal: any box and pallet pair solved in under 1 ms, the pack search
// included): the layer search alone, the pack search with the carton's picture, a whole pair
// (pack search, then the layer search and the picture of the loaded pallet), the pictures of
// the densest and of the flattest load the drawing shows unit by unit; and pairs of small
// boxes whose pictures hold up to 100,000 units, with the slowest of them as a counter.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <random>
#include <vector>

#include "pallet/PackModel.h"
#include "pallet/PalletLoad.h"

namespace {

using namespace corvesta;

double ThreadMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

struct Pair {
    double L, W, H, palletL, palletW;
    int size;
};

// Boxes of 20 to 600 mm on pallets of 600 to 2000 mm, the same set every run.
const std::vector<Pair>& Pairs() {
    static const std::vector<Pair> pairs = [] {
        std::mt19937 rng(42);
        std::uniform_real_distribution<double> box(20, 600), pallet(600, 2000);
        std::uniform_int_distribution<int> size(1, 11);
        std::vector<Pair> out;
        for (int i = 0; i < 1024; ++i)
            out.push_back({box(rng), box(rng), box(rng), pallet(rng), pallet(rng), size(rng)});
        return out;
    }();
    return pairs;
}

ArrangeBoxesState& PackDialog() {
    static ArrangeBoxesState* p = [] {
        auto* s = new ArrangeBoxesState;
        std::array<std::string, kPackSizeEntries> sizes;
        std::array<std::string, 6> boards;
        for (int i = 0; i < kPackSizeEntries; ++i) sizes[i] = PackSizeNames(0)[i];
        for (int i = 0; i < 6; ++i) boards[i] = BoardNames(0)[i];
        s->FillTables(sizes, boards);
        s->m_boardThickness = 3.0f;
        s->m_gapL = s->m_gapW = 5;
        s->m_typeText = "FEFCO 0201";
        return s;
    }();
    return *p;
}

void PackSearch(ArrangeBoxesState& p, const Pair& q) {
    // Unit boxes a fifth of the pair's box, so that several fit a standard carton.
    p.m_boxL = q.L / 5, p.m_boxW = q.W / 5, p.m_boxH = q.H / 5;
    p.m_layerCount = 2;
    p.m_sizeIndex = q.size;
    p.m_sizeText = p.m_sizeNames[static_cast<std::size_t>(q.size)];
    p.m_palletUsableL = q.palletL, p.m_palletUsableW = q.palletW;
    p.Recalculate();
}

void BM_ArrangeLayers(benchmark::State& state) {
    const auto& pairs = Pairs();
    PalletCalculation c;
    std::size_t i = 0;
    for (auto _ : state) {
        const Pair& q = pairs[i++ & 1023];
        c.m_dBoxLength = q.L, c.m_dBoxWidth = q.W, c.m_dBoxHeight = q.H;
        c.m_dUsableLength = q.palletL, c.m_dUsableWidth = q.palletW;
        ArrangeLayers(c);
        benchmark::DoNotOptimize(c.m_nBoxCount);
    }
}
BENCHMARK(BM_ArrangeLayers);

void BM_PackSearchWithPicture(benchmark::State& state) {
    const auto& pairs = Pairs();
    ArrangeBoxesState& p = PackDialog();
    std::size_t i = 0;
    for (auto _ : state) {
        PackSearch(p, pairs[i++ & 1023]);
        benchmark::DoNotOptimize(p.m_boxesPerPalletLayer);
    }
}
BENCHMARK(BM_PackSearchWithPicture);

void BM_SolvePair(benchmark::State& state) {
    const auto& pairs = Pairs();
    ArrangeBoxesState& p = PackDialog();
    PalletCalculation c;
    PalletDrawing drawing;
    std::size_t i = 0;
    for (auto _ : state) {
        const Pair& q = pairs[i++ & 1023];
        PackSearch(p, q);
        c.m_dBoxLength = p.m_packOuterL, c.m_dBoxWidth = p.m_packOuterW;
        c.m_dBoxHeight = p.m_packOuterH;
        c.m_dPalletLength = c.m_dUsableLength = q.palletL;
        c.m_dPalletWidth = c.m_dUsableWidth = q.palletW;
        ArrangeLayers(c);
        BuildPalletDrawing(c, drawing);
        benchmark::DoNotOptimize(drawing.faces.solids.data());
    }
}
BENCHMARK(BM_SolvePair);

// Times the picture of one load; the counters name its solids and faces.
void TimePicture(benchmark::State& state, PalletCalculation& c) {
    ArrangeLayers(c);
    PalletDrawing drawing;
    for (auto _ : state) {
        BuildPalletDrawing(c, drawing);
        benchmark::DoNotOptimize(drawing.faces.solids.data());
    }
    BuildPalletDrawing(c, drawing, PalletSolids::Kept);
    state.counters["blocks"] = static_cast<double>(drawing.blocks.size());
    state.counters["faces"] = static_cast<double>(drawing.faces.size());
}

// The densest load still drawn unit by unit: 20 mm cubes, 2400 a layer, 40 layers.
void BM_PalletPictureDensest(benchmark::State& state) {
    PalletCalculation c;
    c.m_dBoxLength = c.m_dBoxWidth = c.m_dBoxHeight = 20;
    c.m_dMaxStackHeight = 800;
    TimePicture(state, c);
}
BENCHMARK(BM_PalletPictureDensest)->Unit(benchmark::kMillisecond);

// The flattest load still drawn unit by unit: one layer of 99,946 units, each showing its top.
void BM_PalletPictureFlattest(benchmark::State& state) {
    PalletCalculation c;
    c.m_dBoxLength = 3.3, c.m_dBoxWidth = 2.9, c.m_dBoxHeight = 200;
    c.m_dMaxStackHeight = 300;
    TimePicture(state, c);
}
BENCHMARK(BM_PalletPictureFlattest)->Unit(benchmark::kMillisecond);

// Boxes of 8 to 60 mm on pallets of 600 to 2000 mm under 300 to 2000 mm: most pictures lie
// near the unit-by-unit bound. Each iteration solves one pair, after one pass over all of
// them, and each pair is solved 20 times; "slowest_us" is the slowest pair of the run at its best
// in the thread's CPU time (a loaded machine's waits for a core left out).
void BM_SolveDensePairs(benchmark::State& state) {
    static const std::vector<Pair> pairs = [] {
        std::mt19937 rng(7);
        std::uniform_real_distribution<double> box(8, 60), pallet(600, 2000);
        std::vector<Pair> out;
        for (int i = 0; i < 256; ++i)
            out.push_back({box(rng), box(rng), box(rng), pallet(rng), pallet(rng), 0});
        return out;
    }();
    PalletCalculation c;
    PalletDrawing drawing;
    auto solve = [&](const Pair& q) {
        c.m_dBoxLength = q.L, c.m_dBoxWidth = q.W, c.m_dBoxHeight = q.H;
        c.m_dPalletLength = c.m_dUsableLength = q.palletL;
        c.m_dPalletWidth = c.m_dUsableWidth = q.palletW;
        c.m_dMaxStackHeight = 300 + q.palletW - 600;
        ArrangeLayers(c);
        BuildPalletDrawing(c, drawing);
        benchmark::DoNotOptimize(drawing.faces.solids.data());
    };
    // One pass first, as the dialog has drawn pictures before: the lists have their pages.
    for (const Pair& q : pairs) solve(q);
    std::size_t i = 0;
    std::vector<double> best(pairs.size(), 1e300);
    for (auto _ : state) {
        const std::size_t k = i++ & 255;
        const double start = ThreadMicroseconds();
        solve(pairs[k]);
        best[k] = std::min(best[k], ThreadMicroseconds() - start);
    }
    // Each pair at its best of the run, so that a pair the machine happened to slow down once
    // is not taken for a slow pair; the slowest pair of a run then stands out from the load.
    double slowest = 0;
    for (double b : best)
        if (b < 1e300) slowest = std::max(slowest, b);
    state.counters["slowest_us"] = slowest;
}
BENCHMARK(BM_SolveDensePairs)->Unit(benchmark::kMicrosecond)->Iterations(256 * 20);

}  // namespace
