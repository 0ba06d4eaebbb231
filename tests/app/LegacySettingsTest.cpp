/*
 * Builds old binary settings images in memory, converts them and compares the result with known
 * values, so the byte layout is pinned down by numbers. One builder fills the image at fixed
 * offsets; cutting its length or changing its layout level shows which fields are then taken,
 * zeroed or left alone. The converter works on top of settings that already hold defaults, so a
 * test can tell an untouched field from a converted one. Two tests go through a real folder
 * instead, and the last one decodes a separate calculation record of folder and price.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "app/FolderFiles.h"
#include "app/LegacySettings.h"
#include "app/SettingsFile.h"

namespace veltrano {
namespace {

using apptest::TempFolder;

// A "Settings.db" image of a given length, filled byte by byte from the layout table.
class Image {
  public:
    explicit Image(std::size_t length) : bytes_(length, '\0') {}
    // A write past the end is dropped, which lets one filler produce truncated files of any
    // length. Only the low 8 bits are kept, so the wider writers can pass shifted values unmasked.
    Image& U8(std::size_t at, unsigned v) {
        if (at < bytes_.size()) bytes_[at] = static_cast<char>(v & 0xFF);
        return *this;
    }
    // High byte first. The bounds check is made per byte, so a field straddling the end of the
    // image is stored in part.
    Image& Be16(std::size_t at, unsigned v) { return U8(at, v >> 8).U8(at + 1, v); }
    Image& Be24(std::size_t at, unsigned v) {
        return U8(at, v >> 16).U8(at + 1, v >> 8).U8(at + 2, v);
    }
    // The reference lives as long as the image; on a temporary it may be used only within the same
    // full expression.
    const std::string& Data() const { return bytes_; }

  private:
    std::string bytes_;
};

// Every field the full layout carries, with values unlike the defaults.
Image Full(std::size_t length, int level, bool groups = true) {
    Image im(length);
    // Prices are stored in hundredths: 12345 reads as 123.45 and 250 as 2.5.
    im.U8(0, 1).Be24(1, 0x112233).Be24(4, 12345).Be24(7, 250);
    // These bytes hold their own offsets, so a misplaced read shows at once: FlutePA[f][n] comes
    // from byte 10 + 4f + n, for example [2][1] from byte 19.
    for (int i = 0; i < 24; ++i) im.U8(10 + i, 10 + i);
    im.U8(34, 3).U8(35, 9).U8(36, groups ? 1 : 0);
    for (int f = 0; f < 6; ++f) {
        im.Be24(37 + 3 * f, 2000 + 100 * f);    // HA 20, 21, ...
        // FA is stored in hundredths with 10000 added, which allows negative values: 1000050 / 100
        // - 10000 = 0.5.
        im.Be24(55 + 3 * f, 1000000 + 50 * f);  // FA 0, 0.5, ...
        im.Be24(73 + 3 * f, 100 * (f + 1));     // SC 1, 2, ...
        im.Be24(170 + 3 * f, 150 + 100 * f);    // THK 1.5, 2.5, ...
        im.Be24(188 + 3 * f, 25 + f);           // OT 0.25, ...
        im.Be16(232 + 2 * f, 5000 + 100 * f);   // GF 50, 51, ...
    }
    im.U8(91, static_cast<unsigned>(level)).U8(92, 0).Be24(93, 4550).U8(96, 1);
    // Depths are thousandths around a zero point of 0x800000, so 0x800000 + 7500 reads as 7.5. The
    // HPGL unit is in plain thousandths: 40 gives 0.04.
    im.Be16(97, 40).Be24(99, 0x800000 + 7500).Be16(102, 15000);
    for (int t = 0; t < 7; ++t) {
        const std::size_t at = 104 + 8 * t;
        // A tool record takes 8 bytes: number, three bytes of depth, two of feed and two of plunge
        // feed. Seven records fill bytes 104 to 159.
        im.U8(at, 30 + t).Be24(at + 1, t == 0 ? 0x7FFE0C : 0x800000).Be16(at + 4, 1000 + t);
        im.Be16(at + 6, 500 + t);
    }
    im.Be24(160, 0x800000 + 1000).Be24(163, 0x800000 - 2000).Be24(166, 0x800000).U8(169, 3);
    im.U8(206, 3).U8(207, 4);
    // Hundredths to be added to the whole FlutePA values at bytes 10 to 33.
    for (int i = 0; i < 24; ++i) im.U8(208 + i, 25);
    // The zero bytes left between the letters and the letter in the very last byte test that the
    // footer is read to its end.
    im.U8(256, 'A').U8(257, 'B').U8(260, 'C').U8(261, 'D').U8(511, 0xB3);  // 0xB3 is 'ł'
    return im;
}

AppSettings Convert(const std::string& bytes) {
    AppSettings s = DefaultSettings(false);
    ConvertLegacySettings(bytes, s, FactorySettings{});
    return s;
}

TEST(LegacySettings, ShortFilesTakeOnlyTheirParts) {
    const AppSettings d = DefaultSettings(false);
    {
        const AppSettings s = Convert(Full(7, 4).Data());
        EXPECT_EQ(s.Language, 1);
        EXPECT_EQ(s.BackgroundColor, 0x112233u);
        EXPECT_FLOAT_EQ(s.KnifePrice, 123.45f);
        EXPECT_EQ(s.PaperPrice, 5.0f);
        // Putting the four expected fields back to their defaults and comparing the whole struct
        // proves that nothing else changed.
        AppSettings rest = s;
        rest.Language = d.Language;
        rest.BackgroundColor = d.BackgroundColor;
        rest.KnifePrice = d.KnifePrice;
        rest.PaperPrice = d.PaperPrice;
        EXPECT_EQ(rest, d);
    }
    {
        const AppSettings s = Convert(Full(34, 4).Data());
        EXPECT_FLOAT_EQ(s.PaperPrice, 2.5f);
        EXPECT_EQ(s.FlutePA[0][0], 10.0);  // F PA2
        EXPECT_EQ(s.FlutePA[0][3], 13.0);  // F PA5
        EXPECT_EQ(s.FlutePA[5][3], 33.0);  // BC PA5
        EXPECT_EQ(s.DxfSaveDimensions, d.DxfSaveDimensions);
        EXPECT_EQ(s.DxfTarget, d.DxfTarget);
        EXPECT_EQ(s.FluteHA, d.FluteHA);
    }
    {
        const AppSettings s = Convert(Full(35, 4).Data());
        // Both flags come from byte 34, the last one in this file, which holds 3.
        EXPECT_TRUE(s.DxfSaveDimensions);
        EXPECT_TRUE(s.DxfBlocksAsBlocks);
        // Bytes 35, 36 and 92 lie beyond a 35-byte file and read as 0.
        EXPECT_FALSE(s.DxfTarget);
        EXPECT_EQ(s.DimensionFontSize, 3);
        EXPECT_EQ(s.FluteHA, d.FluteHA);
    }
    {
        // The groups flag is set, but HA, FA and SC lie beyond a 37-byte file: all zero.
        const AppSettings s = Convert(Full(37, 4).Data());
        EXPECT_TRUE(s.DxfTarget);
        EXPECT_EQ(s.FluteHA[0], 0.0);
        EXPECT_EQ(s.FluteFA[0], -10000.0);
    }
    {
        // Byte 91 lies beyond a 40-byte file: level 0, so HA loses twice SC (which is 0).
        const AppSettings s = Convert(Full(40, 4).Data());
        // Bytes 37 to 39 just complete the first HA value; the second starts at byte 40 and reads
        // as 0.
        EXPECT_DOUBLE_EQ(s.FluteHA[0], 20.0);
        EXPECT_EQ(s.FluteHA[1], 0.0);
    }
    {
        // 300 bytes: the 512-byte rules do not apply.
        const AppSettings s = Convert(Full(300, 4).Data());
        EXPECT_DOUBLE_EQ(s.FluteHA[1], 21.0);
        EXPECT_EQ(s.DimensionFontSize, 3);
        EXPECT_EQ(s.CompensationKnifePrice, d.CompensationKnifePrice);
        EXPECT_EQ(s.FooterText, "");
        // The GF and tool bytes do lie within 300 bytes, yet the values passed in must stay.
        EXPECT_EQ(s.FluteGF, d.FluteGF);
        EXPECT_EQ(s.CncTools, d.CncTools);
    }
}

TEST(LegacySettings, LayoutLevelsOfTheFullFile) {
    const FactorySettings factory;
    const AppSettings d = DefaultSettings(false);
    // The level opens fields step by step: 2 adds the HPGL and CNC values, 3 adds THK, OT and the
    // PA hundredths, 4 adds GF. The image carries all these bytes at every level, so a lower level
    // must ignore them.
    for (int level = 0; level <= 4; ++level) {
        SCOPED_TRACE(level);
        const AppSettings s = Convert(Full(512, level).Data());
        // HA is reduced by twice SC only at level 0.
        EXPECT_DOUBLE_EQ(s.FluteHA[1], level == 0 ? 21.0 - 2 * 2.0 : 21.0);
        EXPECT_DOUBLE_EQ(s.FluteFA[0], 0.0);
        EXPECT_DOUBLE_EQ(s.FluteFA[1], 0.5);
        EXPECT_FLOAT_EQ(s.CompensationKnifePrice, 45.5f);
        EXPECT_EQ(s.SvgUnit, 1);
        EXPECT_EQ(s.PriceDecimals, 5);
        EXPECT_EQ(s.DimensionDecimals, 4);
        EXPECT_EQ(s.FooterText, "ABCDł");  // zero bytes are skipped, not an end
        if (level < 2) {
            EXPECT_EQ(s.HpglUnit, 0.025);
            EXPECT_EQ(s.CncRapidDepth, 10.0);
            EXPECT_EQ(s.CncRapidFeed, 20000u);
            EXPECT_EQ(s.CncZeroCorner, 0);
            EXPECT_EQ(s.CncTools, d.CncTools);
        } else {
            EXPECT_DOUBLE_EQ(s.HpglUnit, 0.04);
            EXPECT_DOUBLE_EQ(s.CncRapidDepth, 7.5);
            EXPECT_EQ(s.CncRapidFeed, 15000u);
            EXPECT_DOUBLE_EQ(s.CncTools[0].Depth, -0.5);  // 0x7FFE0C
            EXPECT_DOUBLE_EQ(s.CncTools[1].Depth, 0.0);   // 0x800000
            EXPECT_EQ(s.CncTools[6].Number, 36);
            // The name is made from the stored number, as the record has no text.
            EXPECT_EQ(s.CncTools[6].Name, "T36");
            EXPECT_EQ(s.CncTools[6].Feed, 1006u);
            EXPECT_EQ(s.CncTools[6].PlungeFeed, 506u);
            EXPECT_EQ(s.CncTools[6].SpindleSpeed, 2000u);  // never in the file
            EXPECT_DOUBLE_EQ(s.CncHomeX, 1.0);
            EXPECT_DOUBLE_EQ(s.CncHomeY, -2.0);
            EXPECT_DOUBLE_EQ(s.CncHomeZ, 0.0);
            EXPECT_EQ(s.CncZeroCorner, 3);
        }
        if (level < 3) {
            // In a full file of a lower level these come from the factory settings, not from the
            // values passed in as with a shorter file.
            EXPECT_EQ(s.FluteTHK, factory.FluteTHK);
            EXPECT_EQ(s.FluteOT, factory.FluteOT);
            EXPECT_EQ(s.FlutePA[2][1], 19.0);  // no hundredths
        } else {
            EXPECT_DOUBLE_EQ(s.FluteTHK[1], 2.5);
            EXPECT_DOUBLE_EQ(s.FluteOT[5], 0.30);
            EXPECT_DOUBLE_EQ(s.FlutePA[2][1], 19.25);
        }
        if (level < 4)
            EXPECT_EQ(s.FluteGF, factory.FluteGF);
        else
            EXPECT_DOUBLE_EQ(s.FluteGF[5], 55.0);
    }
}

TEST(LegacySettings, WithoutTheGroupFlagHaFaScStay) {
    // Level 0 would also reduce HA by twice SC; with the flag clear that step must not touch the
    // defaults either.
    const AppSettings s = Convert(Full(512, 0, false).Data());
    EXPECT_EQ(s.FluteHA, DefaultSettings(false).FluteHA);
    EXPECT_EQ(s.FluteSC, DefaultSettings(false).FluteSC);
}

TEST(LegacySettings, FixedPointFieldsAtTheirLimits) {
    Image im = Full(512, 4);
    im.Be24(55, 0);  // FA of F stored as 0
    const AppSettings s = Convert(im.Data());
    EXPECT_DOUBLE_EQ(s.FluteFA[0], -10000.0);
}

TEST(LegacySettings, ALongerFileIsReadAsItsFirst512Bytes) {
    TempFolder dir;
    // 600 bytes in all; a Z in the footer would show that reading went past byte 511.
    std::string bytes = Full(512, 4).Data() + std::string(88, 'Z');
    dir.Write("Settings.db", bytes);
    AppSettings s = DefaultSettings(false);
    ASSERT_TRUE(ReadOldSettings(dir.Win(), s, FactorySettings{}));
    EXPECT_EQ(s.FooterText, "ABCDł");
}

TEST(LegacySettings, ConversionWritesTheNewFileAndNeverTheOldOne) {
    TempFolder dir;
    const std::string old = Full(300, 4).Data();
    dir.Write("Settings.db", old);
    AppSettings s = DefaultSettings(false);
    SettingsWarnings warnings;
    const SettingsStartup done =
        LoadSettingsAtStartup(dir.Win(), s, FactorySettings{}, false, warnings);
    EXPECT_TRUE(done.convertedLegacy);
    EXPECT_TRUE(done.wroteCurrent);
    EXPECT_EQ(dir.Read("Settings.db"), old);
    // Starting again from defaults means the old values can only come from the newly written file.
    AppSettings again = DefaultSettings(false);
    ReadSettingsFile(dir.Win(), again, false);
    EXPECT_FLOAT_EQ(again.KnifePrice, 123.45f);
    EXPECT_EQ(again.Language, 1);
}

TEST(LegacyCalcSettings, FolderAndPrice) {
    std::string withPrice = "D:\\Baza\\\r\nrest";
    // Zero filler brings the record to 259 bytes, with the price in the last three.
    withPrice.resize(259, '\0');
    withPrice[256] = 0x00;
    withPrice[257] = 0x30;
    withPrice[258] = 0x39;  // 12345 hundredths
    std::string noLineEnd = withPrice;
    // Blanks the CR LF and "rest" at bytes 8 to 13, so only zeros follow the folder.
    noLineEnd.replace(8, 6, std::string(6, '\0'));
    struct Case {
        std::string bytes;
        std::string folder;
        // Empty when the record is too short to hold a price, as distinct from a stored price of
        // 0.
        std::optional<float> price;
    };
    const Case cases[] = {
        {withPrice, "D:\\Baza\\", 123.45f},
        {"\r\nD:\\x\\", "", std::nullopt},
        {"E:\\Bez ko\xF1"
         "ca",
         "E:\\Bez końca", std::nullopt},  // no CR LF: the whole content
        {std::string("E:\\\xB3\r\n", 6), "E:\\ł", std::nullopt},
        // No CR LF: the zero filler and the price bytes are no part of the folder.
        {noLineEnd, "D:\\Baza\\", 123.45f},
        {std::string(512, '\0'), "", 0.0f},
    };
    for (const Case& c : cases) {
        const LegacyCalcSettings calc = DecodeLegacyCalcSettings(c.bytes);
        EXPECT_EQ(calc.DatabaseFolder, c.folder);
        EXPECT_EQ(calc.DieCuttingPrice, c.price);
    }
}

}  // namespace
}  // namespace veltrano
