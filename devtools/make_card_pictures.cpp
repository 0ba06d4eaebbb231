// make_card_pictures: draws the 3-D pictures that the project cards and costing summaries show
// for every catalogue model, into the database folder's Pictures\.
//   make_card_pictures <database folder>
// Models of one family share their sketch, so each distinct picture is drawn and encoded once
// and written under every model name that shows it. The build runs this tool for the program
// folder's Database/.
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <tuple>

#include "cards/CardPictures.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_card_pictures <database folder>\n");
        return 2;
    }
    namespace fs = std::filesystem;
    const auto start = std::chrono::steady_clock::now();
    try {
        const fs::path database(argv[1]);
        fs::create_directories(database / "Pictures");
        std::map<std::tuple<int, bool, int>, std::vector<std::uint8_t>> drawn;
        const std::vector<cards::CardPicture> pictures = cards::CatalogueCardPictures();
        for (const cards::CardPicture& p : pictures) {
            const auto key = std::make_tuple(static_cast<int>(p.shape), p.corrugated, p.lockType);
            auto it = drawn.find(key);
            if (it == drawn.end())
                it = drawn.emplace(key, cards::CardPictureBmp(cards::RenderCardPicture(p))).first;
            // The path is "Pictures\<name>"; the name holds no separator.
            const fs::path file = database / "Pictures" / p.path.substr(p.path.find('\\') + 1);
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(it->second.data()),
                      static_cast<std::streamsize>(it->second.size()));
            if (!out) {
                std::fprintf(stderr, "make_card_pictures: cannot write %s\n", file.c_str());
                return 1;
            }
        }
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - start)
                            .count();
        std::printf("make_card_pictures: %zu pictures, %zu drawn, %lld ms\n", pictures.size(),
                    drawn.size(), static_cast<long long>(ms));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_card_pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
