// Documents made hostile byte by byte: what must still open, what must be kept and what dropped.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "FileTestSupport.h"
#include "platform/gfx/Bmp.h"
#include "platform/io/Path.h"

using namespace doc;
using namespace doctest;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The program's own loader: bitmap files through the platform's reader.
class BmpFiles : public BitmapLoader {
  public:
    std::shared_ptr<const platform::gfx::Image> Load(const std::string& path) const override {
        auto image = platform::gfx::LoadBmp(path);
        return image ? std::make_shared<const platform::gfx::Image>(std::move(*image)) : nullptr;
    }
};

class BmpEnv : public FileEnv {
  public:
    BmpFiles loader;
    const BitmapLoader* Bitmaps() const override { return &loader; }
};

// Replaces the one stored double `from` in the file by `to`.
void ReplaceDouble(std::string& bytes, double from, double to) {
    char a[8], b[8];
    std::memcpy(a, &from, 8);
    std::memcpy(b, &to, 8);
    const std::string_view pattern(a, 8);
    const std::size_t at = bytes.find(pattern);
    ASSERT_NE(at, std::string::npos) << from;
    ASSERT_EQ(bytes.find(pattern, at + 1), std::string::npos) << from << " is not unique";
    bytes.replace(at, 8, b, 8);
}

}  // namespace

TEST(HostileFile, PicturesOnDevicesAndPipesOpenAtOnceWithoutABitmap) {
    TempFolder tmp;
    const std::string fifo = tmp.File("pipe.bmp");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string paths[] = {"\\dev\\zero", "\\dev\\urandom",
                                 platform::io::FromNativePath(fifo)};
    FileEnv plain;
    CVeltranoDoc d(plain);
    d.m_nCurrentLayer = 0;
    for (const std::string& p : paths) ASSERT_EQ(d.AddPicture(1, 1, 20, 10, 0, p), 1);
    const std::string bytes = SaveToBytes(d);

    BmpEnv env;
    CVeltranoDoc back(env);
    LoadFromBytes(back, bytes);
    const auto& pictures = back.Layer(0)->m_aPictures;
    ASSERT_EQ(pictures.GetSize(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pictures[i]->path, paths[i]);
        EXPECT_EQ(pictures[i]->bitmap, nullptr) << paths[i];
        EXPECT_EQ(pictures[i]->width, 20);
    }
}

// A bridge width or an angle that is not a number takes its default and the record stays; a
// coordinate that is not a number drops its record.
TEST(HostileFile, NonFiniteBridgeWidthsAndAnglesKeepTheirRecords) {
    FileEnv env;
    CVeltranoDoc d(env);
    d.m_nCurrentLayer = 0;
    d.AddLineWithBridges(1, 0, 0, 100, 10, 1.0625, 2);
    d.AddLineWithBridges(1, 0, 20, 37.0625, 30, 0.5, 1);  // its x2 goes bad
    d.AddArcWithBridges(2, 25, 25, 10, 30, 120, 2.1875, 3);
    d.AddText(20, 5, 5, 33.125, 3.5, 0, 9, "label");
    d.AddPicture(1, 1, 20, 10, 47.25, "C:\\missing.bmp");
    CBlock& block = *d.GetBlock(d.AddBlock());
    block.AddLineEx(1, 0, 0, 40, 0, 3.3125, 1);
    d.m_nCurrentLayer = 5;
    d.AddFreeLayoutPlacement(0, 100, 200, 0, 0);  // only a placed block is saved
    std::string bytes = SaveToBytes(d);
    ReplaceDouble(bytes, 1.0625, kNaN);
    ReplaceDouble(bytes, 37.0625, kNaN);
    ReplaceDouble(bytes, 2.1875, kInf);
    ReplaceDouble(bytes, 33.125, kNaN);
    ReplaceDouble(bytes, 47.25, -kInf);
    ReplaceDouble(bytes, 3.3125, kNaN);

    CVeltranoDoc back(env);
    LoadFromBytes(back, bytes);
    const LayerGroup& g = *back.Layer(0);
    ASSERT_EQ(g.m_aLines.GetSize(), 1);
    EXPECT_EQ(g.m_aLines[0]->x2, 100);
    EXPECT_EQ(g.m_aLines[0]->bridgeWidth, 0);
    EXPECT_EQ(g.m_aLines[0]->bridgeCount, 2);
    ASSERT_EQ(g.m_aArcs.GetSize(), 1);
    EXPECT_EQ(g.m_aArcs[0]->bridgeWidth, 0);
    EXPECT_EQ(g.m_aArcs[0]->bridgeCount, 3);
    ASSERT_EQ(g.m_aTexts.GetSize(), 1);
    EXPECT_EQ(g.m_aTexts[0]->angle, 0);
    EXPECT_EQ(g.m_aTexts[0]->text, "label");
    ASSERT_EQ(g.m_aPictures.GetSize(), 1);
    EXPECT_EQ(g.m_aPictures[0]->rotation, 0);
    ASSERT_EQ(back.GetBlock(0)->m_aLines.GetSize(), 1);
    EXPECT_EQ(back.GetBlock(0)->m_aLines[0]->bridgeWidth, 0);
}
