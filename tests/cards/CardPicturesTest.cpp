#include "cards/CardPictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <span>
#include <tuple>

#include "cards/CardPrint.h"
#include "platform/gfx/Bmp.h"
#include "platform/gfx/PictureFile.h"
#include "platform/io/Path.h"

namespace {

// Every catalogue model has its picture, named as the cards look for it.
TEST(CardPicturesTest, EveryCatalogueModelHasItsPictureName) {
    const std::vector<cards::CardPicture> pictures = cards::CatalogueCardPictures();
    std::set<std::string> paths;
    std::map<std::string, int> locks;
    for (const cards::CardPicture& p : pictures) {
        EXPECT_TRUE(paths.insert(p.path).second) << p.path;
        EXPECT_EQ(cards::ModelPicturePath(p.model, p.lockType).value_or("none"), p.path);
        ++locks[p.model];
    }
    for (const char* model : {"FEFCO 0201", "FEFCO 0972", "QUORL_FEFCO 0201 2pcs",
                              "ECMA A20.20.01.01 AeroplaneTuckEnd"})
        EXPECT_TRUE(locks.count(model)) << model;
    EXPECT_TRUE(paths.count("Pictures\\FLUTE 0427_lock_3D.bmp"));
    EXPECT_TRUE(paths.count("Pictures\\FOLDING Box+Insert_01_thumbcut_3D.bmp"));
    for (const auto& [model, n] : locks) {
        const bool custom = model.rfind("FLUTE ", 0) == 0 || model.rfind("FOLDING ", 0) == 0;
        EXPECT_EQ(n, custom ? 3 : 1) << model;
    }
}

// The files the build wrote beside the programs read back with our reader (models of one
// sketch share the file's bytes; FEFCO 0201's is the picture it was drawn from); the lock types
// show their closures.
TEST(CardPicturesTest, TheBuildShipsEveryPictureAndItReadsBack) {
    const std::filesystem::path exe(platform::io::ExecutablePath());
    ASSERT_FALSE(exe.empty());
    const std::filesystem::path db = exe.parent_path() / "Database";
    std::map<std::tuple<int, bool, int>, std::string> drawn;
    for (const cards::CardPicture& p : cards::CatalogueCardPictures()) {
        const std::filesystem::path file = db / "Pictures" / p.path.substr(p.path.find('\\') + 1);
        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        ASSERT_FALSE(bytes.empty()) << file;
        const auto key = std::make_tuple(static_cast<int>(p.shape), p.corrugated, p.lockType);
        if (const auto it = drawn.find(key); it != drawn.end()) {
            ASSERT_EQ(bytes, it->second) << file;
            continue;
        }
        std::string error;
        const auto image = platform::gfx::ReadBmp(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), &error);
        ASSERT_TRUE(image.has_value()) << file << ": " << error;
        EXPECT_EQ(image->Width(), cards::kCardPictureWidth) << file;
        EXPECT_EQ(image->Height(), cards::kCardPictureHeight) << file;
        // Drawn on white, with a box in the middle.
        EXPECT_EQ(image->GetPixel(0, 0), platform::Rgb(255, 255, 255)) << file;
        EXPECT_NE(image->GetPixel(160, 100), platform::Rgb(255, 255, 255)) << file;
        if (p.model == "FEFCO 0201") {
            EXPECT_EQ(*image, cards::RenderCardPicture(p));
        }
        drawn.emplace(key, bytes);
    }
    // The card's loader takes the database folder's Windows form.
    EXPECT_TRUE(platform::gfx::LoadPicture(platform::io::FromNativePath(db.string()) +
                                           "\\Pictures\\FEFCO 0201_3D.bmp"));
    cards::CardPicture box;
    box.model = "FLUTE 0201";
    const platform::gfx::Image plain = cards::RenderCardPicture(box);
    box.lockType = 1;
    const platform::gfx::Image lock = cards::RenderCardPicture(box);
    box.lockType = 2;
    const platform::gfx::Image thumb = cards::RenderCardPicture(box);
    EXPECT_FALSE(plain == lock);
    EXPECT_FALSE(plain == thumb);
    EXPECT_FALSE(lock == thumb);
    // On white, as the paper is, and small: RLE8.
    EXPECT_EQ(plain.GetPixel(0, 0), platform::Rgb(255, 255, 255));
    const auto bytes = cards::CardPictureBmp(plain);
    EXPECT_EQ(bytes[30], 1);
    EXPECT_LT(bytes.size(), 16000u);
}

}  // namespace
