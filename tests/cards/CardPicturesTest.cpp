#include "cards/CardPictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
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
    for (const char* model : {"FEFCO 0201", "FEFCO 0972", "ECMA A20.20.01.01 AeroplaneTuckEnd"})
        EXPECT_TRUE(locks.count(model)) << model;
    EXPECT_TRUE(paths.count("Pictures\\FLUTE 0427_lock_3D.bmp"));
    EXPECT_TRUE(paths.count("Pictures\\FOLDING Box+Insert_01_thumbcut_3D.bmp"));
    for (const auto& [model, n] : locks) {
        const bool custom = model.rfind("FLUTE ", 0) == 0 || model.rfind("FOLDING ", 0) == 0;
        EXPECT_EQ(n, custom ? 3 : 1) << model;
    }
}

// The files the build wrote beside the programs read back, with our reader, as the pictures
// they were drawn from; the lock types show their closures.
TEST(CardPicturesTest, TheBuildShipsEveryPictureAndItReadsBack) {
    const std::filesystem::path exe(platform::io::ExecutablePath());
    ASSERT_FALSE(exe.empty());
    const std::string db =
        platform::io::FromNativePath((exe.parent_path() / "Database").string()) + "\\";
    std::map<std::tuple<int, bool, int>, platform::gfx::Image> drawn;
    for (const cards::CardPicture& p : cards::CatalogueCardPictures()) {
        const auto key = std::make_tuple(static_cast<int>(p.shape), p.corrugated, p.lockType);
        auto it = drawn.find(key);
        if (it == drawn.end()) it = drawn.emplace(key, cards::RenderCardPicture(p)).first;
        std::string error;
        const auto image = platform::gfx::LoadPicture(db + p.path, &error);
        ASSERT_TRUE(image.has_value()) << p.path << ": " << error;
        ASSERT_EQ(*image, it->second) << p.path;
    }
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
