// The pallet calculator (goal: any box and pallet pair solved in under 1 ms, the pack search
// included): the layer search alone, the pack search with the carton's picture, a whole pair
// (pack search, then the layer search and the picture of the loaded pallet), the pictures of
// the densest and of the flattest load the drawing shows unit by unit, and of a load of nearly
// 100,000 layers drawn layer by layer; pairs of small boxes whose pictures hold up to 100,000
// units, and cartons of 30,000 to 100,000 small boxes with their pictures, each with the
// slowest of them as a counter.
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

// Each pair at its best of the run, so that a pair the machine happened to slow down once is
// not taken for a slow pair; the slowest pair of a run then stands out from the load.
double Slowest(const std::vector<double>& best) {
    double slowest = 0;
    for (double b : best)
        if (b < 1e300) slowest = std::max(slowest, b);
    return slowest;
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
    state.counters["slowest_us"] = Slowest(best);
}
BENCHMARK(BM_SolveDensePairs)->Unit(benchmark::kMicrosecond)->Iterations(256 * 20);

// Cartons that hold 30,000 to 100,000 boxes of 0.3 to 3 mm, in 1 to 40 layers, on every base
// of the list: the pack search with the picture of the carton, whose boxes are drawn one by
// one up to 100,000. Each carton is searched 20 times; "slowest_us" as above.
void BM_PackSearchLargeCartons(benchmark::State& state) {
    struct Carton {
        double L, W, H;
        std::uint32_t layers;
        int size;
    };
    static const std::vector<Carton> cartons = [] {
        std::mt19937 rng(11);
        std::uniform_real_distribution<double> box(0.3, 3.0);
        std::uniform_int_distribution<int> layers(1, 40), size(1, 11);
        ArrangeBoxesState& p = PackDialog();
        std::vector<Carton> out;
        while (out.size() < 256) {
            const Carton c{box(rng), box(rng), box(rng), static_cast<std::uint32_t>(layers(rng)),
                           size(rng)};
            p.m_boxL = c.L, p.m_boxW = c.W, p.m_boxH = c.H, p.m_layerCount = c.layers;
            p.m_sizeIndex = c.size;
            p.m_sizeText = p.m_sizeNames[static_cast<std::size_t>(c.size)];
            p.m_palletUsableL = 1200, p.m_palletUsableW = 800;
            p.Recalculate();
            if (p.m_boxesInPack >= 30000 && p.m_boxesInPack <= 100000) out.push_back(c);
        }
        return out;
    }();
    ArrangeBoxesState& p = PackDialog();
    auto search = [&p](const Carton& c) {
        p.m_boxL = c.L, p.m_boxW = c.W, p.m_boxH = c.H, p.m_layerCount = c.layers;
        p.m_sizeIndex = c.size;
        p.m_sizeText = p.m_sizeNames[static_cast<std::size_t>(c.size)];
        p.m_palletUsableL = 1200, p.m_palletUsableW = 800;
        p.Recalculate();
        benchmark::DoNotOptimize(p.m_boxesPerPalletLayer);
    };
    for (const Carton& c : cartons) search(c);
    std::size_t i = 0;
    std::vector<double> best(cartons.size(), 1e300);
    for (auto _ : state) {
        const std::size_t k = i++ % cartons.size();
        const double start = ThreadMicroseconds();
        search(cartons[k]);
        best[k] = std::min(best[k], ThreadMicroseconds() - start);
    }
    state.counters["slowest_us"] = Slowest(best);
}
BENCHMARK(BM_PackSearchLargeCartons)->Unit(benchmark::kMicrosecond)->Iterations(256 * 20);

// Loads of 99,000 to 100,000 layers of 96 to 150 units each, too many to draw one by one: each
// layer is drawn as the block it occupies, with and without a separator sheet every 10
// layers. Each load is drawn 20 times; "slowest_us" as above.
void BM_PalletPictureLayerBlocks(benchmark::State& state) {
    struct Load {
        double L, W, H;
        bool separators;
    };
    static const std::vector<Load> loads = [] {
        std::mt19937 rng(5);
        std::uniform_real_distribution<double> side(80, 120), height(0.02, 0.0202);
        std::vector<Load> out;
        for (int i = 0; i < 32; ++i) out.push_back({side(rng), side(rng), height(rng), i % 2 == 1});
        return out;
    }();
    PalletCalculation c;
    PalletDrawing drawing;
    auto draw = [&](const Load& q) {
        c.m_dBoxLength = q.L, c.m_dBoxWidth = q.W, c.m_dBoxHeight = q.H;
        c.m_dMaxStackHeight = 2000;
        c.m_bUseSeparators = q.separators ? 1 : 0;
        c.m_fSeparatorThickness = 0.001f;
        c.m_nSeparatorCount = q.separators ? 9000 : 0;
        c.m_nSeparatorInterval = 10;
        ArrangeLayers(c);
        BuildPalletDrawing(c, drawing);
        benchmark::DoNotOptimize(drawing.faces.solids.data());
    };
    for (const Load& q : loads) draw(q);
    std::size_t i = 0;
    std::vector<double> best(loads.size(), 1e300);
    for (auto _ : state) {
        const std::size_t k = i++ % loads.size();
        const double start = ThreadMicroseconds();
        draw(loads[k]);
        best[k] = std::min(best[k], ThreadMicroseconds() - start);
    }
    state.counters["slowest_us"] = Slowest(best);
    state.counters["layers"] = static_cast<double>(c.m_nLayerCount);
}
BENCHMARK(BM_PalletPictureLayerBlocks)->Unit(benchmark::kMicrosecond)->Iterations(32 * 20);

}  // namespace
