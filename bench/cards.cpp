// What the build's card pictures cost: the catalogue's list of pictures, one picture drawn and
// encoded, and all of them as make_card_pictures makes them (each distinct sketch once).
#include <benchmark/benchmark.h>

#include <map>
#include <tuple>

#include "cards/CardPictures.h"

namespace {

void BM_CataloguePictureList(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(cards::CatalogueCardPictures());
}
BENCHMARK(BM_CataloguePictureList)->Unit(benchmark::kMillisecond);

void BM_OnePicture(benchmark::State& state) {
    cards::CardPicture p;
    p.model = "FEFCO 0201";
    for (auto _ : state)
        benchmark::DoNotOptimize(cards::CardPictureBmp(cards::RenderCardPicture(p)));
}
BENCHMARK(BM_OnePicture)->Unit(benchmark::kMillisecond);

void BM_AllPictures(benchmark::State& state) {
    for (auto _ : state) {
        std::map<std::tuple<int, bool, int>, std::vector<std::uint8_t>> drawn;
        std::size_t bytes = 0;
        for (const cards::CardPicture& p : cards::CatalogueCardPictures()) {
            const auto key = std::make_tuple(static_cast<int>(p.shape), p.corrugated, p.lockType);
            auto it = drawn.find(key);
            if (it == drawn.end())
                it = drawn.emplace(key, cards::CardPictureBmp(cards::RenderCardPicture(p))).first;
            bytes += it->second.size();
        }
        state.counters["bytes"] = static_cast<double>(bytes);
    }
}
BENCHMARK(BM_AllPictures)->Unit(benchmark::kMillisecond);

}  // namespace
