// The price lists and their backup at sizes well beyond what users keep: decoding and sorting
// a list of many records, and packing and unpacking a backup image of several megabytes.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "costing/PriceBackup.h"
#include "costing/PriceLists.h"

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

}  // namespace
