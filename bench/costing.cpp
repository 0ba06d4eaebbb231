// The price lists and their backup at sizes well beyond what users keep: decoding and sorting
// a list of many records, and packing and unpacking a backup image of several megabytes.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "costing/Calculation.h"
#include "costing/PriceBackup.h"
#include "costing/PriceLists.h"
#include "doc/Document.h"

namespace {

std::string PaperFile(int records) {
    std::mt19937 random(7);
    std::string bytes;
    for (int i = 0; i < records; ++i) {
        costing::CPaperItem p;
        p.m_strName = "Karton " + std::to_string(random() % 100000) + " żółty";
        p.m_nGrammage = 300;
        p.m_dPrice1 = 0.29 * i;
        bytes += costing::EncodeRecord(p);
    }
    return bytes;
}

void DecodeAndSortPaperList(benchmark::State& state) {
    const std::string bytes = PaperFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        costing::PriceList<costing::CPaperItem> list;
        list.Decode(bytes);
        list.Sort();
        benchmark::DoNotOptimize(list.Items().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(DecodeAndSortPaperList)->Arg(1100)->Arg(10000);

// Five lists of 2,000 records each: mostly zeros and spaces with names and prices between.
std::string BackupImage() {
    const std::string paper = PaperFile(2000);
    return costing::BuildImage({paper, paper, paper, paper, paper.substr(0, 256 * 2000)});
}

void PackBackup(benchmark::State& state) {
    const std::string image = BackupImage();
    for (auto _ : state) benchmark::DoNotOptimize(costing::PackImage(image));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * image.size()));
}
BENCHMARK(PackBackup);

void UnpackBackup(benchmark::State& state) {
    const std::string image = BackupImage();
    const std::string packed = costing::PackImage(image);
    for (auto _ : state) benchmark::DoNotOptimize(costing::UnpackBackup(packed));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * image.size()));
}
BENCHMARK(UnpackBackup);

// A drawing whose bottom layout holds 100,000 die lines: a 100-line sample (a knife outline
// with a notched edge, creases across) placed 1,000 times, and the sample itself on layer 0.
void DrawSample(doc::CVeltranoDoc& d, int layer, double x0, double y0) {
    d.m_nCurrentLayer = layer;
    const double w = 300, h = 200;
    // The bottom edge in 46 teeth, the other three edges, 51 creases: 100 lines.
    for (int i = 0; i < 46; ++i) {
        const double a = x0 + w * i / 46, b = x0 + w * (i + 1) / 46;
        d.AddLine(1, a, y0 + (i % 2) * 2.0, b, y0 + ((i + 1) % 2) * 2.0);
    }
    d.AddLine(1, x0 + w, y0, x0 + w, y0 + h);
    d.AddLine(1, x0 + w, y0 + h, x0, y0 + h);
    d.AddLine(1, x0, y0 + h, x0, y0);
    for (int i = 0; i < 51; ++i)
        d.AddLine(2, x0 + 5 + 5.5 * i, y0 + 5, x0 + 5 + 5.5 * i, y0 + h - 5);
}

void FullCalculation(benchmark::State& state) {
    doc::CVeltranoDoc d;
    DrawSample(d, 0, 0, 0);
    for (int c = 0; c < 40; ++c)
        for (int r = 0; r < 25; ++r) DrawSample(d, 2, c * 310.0, r * 210.0);
    doc::LayoutGrid& g = *d.Grid(2);
    g.columns = 40;
    g.rows = 25;
    *d.SheetBox(2) = {0, 0, 12400, 5250};
    state.counters["lines"] = static_cast<double>(d.Layer(2)->m_aLines.GetSize());
    costing::CostingLists lists;
    costing::CPaperItem paper;
    paper.m_nRecord = 0;
    paper.m_dPrice1 = 2.0;
    lists.paper.Add(paper);
    costing::CalculationRequest rq;
    rq.quantityWithReserve = 100000;
    rq.knifePrice = 10;
    rq.sheets[0].layer = 2;
    rq.sheets[0].ups = 1000;
    rq.sheets[0].width = 12400;
    rq.sheets[0].height = 5250;
    rq.sheets[0].material = 0;
    for (auto _ : state) {
        const costing::CalculationInputs in = costing::MeasureDrawing(d, 2);
        costing::CalculationResults res;
        costing::Calculate(rq, in, lists, res);
        const costing::SummaryTexts t = costing::MakeSummary(res, 2, 2, 100000);
        benchmark::DoNotOptimize(t.totalPrice.data());
    }
}
BENCHMARK(FullCalculation)->Unit(benchmark::kMillisecond);

}  // namespace
