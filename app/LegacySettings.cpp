#include "app/LegacySettings.h"

#include <array>
#include <cstdint>

#include "platform/io/File.h"
#include "platform/text/CodePage.h"

namespace veltrano {

namespace {

// A zero-filled view of the first kLegacyImageSize bytes, so that no rule reads beyond the
// data.
class Image {
  public:
    explicit Image(std::string_view bytes) : length_(std::min(bytes.size(), kLegacyImageSize)) {
        for (std::size_t i = 0; i < length_; ++i) bytes_[i] = static_cast<std::uint8_t>(bytes[i]);
    }
    std::size_t Length() const { return length_; }
    std::uint8_t U8(std::size_t at) const { return at < bytes_.size() ? bytes_[at] : 0; }
    std::int8_t S8(std::size_t at) const { return static_cast<std::int8_t>(U8(at)); }
    std::uint32_t Be16(std::size_t at) const { return (U8(at) << 8) | U8(at + 1); }
    std::uint32_t Be24(std::size_t at) const {
        return (static_cast<std::uint32_t>(U8(at)) << 16) | (U8(at + 1) << 8) | U8(at + 2);
    }
    double Be24Hundredths(std::size_t at) const { return Be24(at) / 100.0; }
    double Off24Thousandths(std::size_t at) const {
        return (static_cast<double>(Be24(at)) - 8388608.0) / 1000.0;
    }

  private:
    std::array<std::uint8_t, kLegacyImageSize> bytes_{};
    std::size_t length_;
};

struct ToolDefaults {
    std::int32_t number;
    double depth;
    std::uint32_t feed;
    std::uint32_t plunge;
};

}  // namespace

void ConvertLegacySettings(std::string_view bytes, AppSettings& s, const FactorySettings& factory) {
    // An empty file carries no field at all, not even the language.
    if (bytes.empty()) return;
    const Image im(bytes);
    const std::size_t length = im.Length();

    s.Language = im.S8(0);
    s.BackgroundColor = im.Be24(1);
    s.KnifePrice = static_cast<float>(im.Be24Hundredths(4));
    if (length < 34) {
        s.PaperPrice = 5.0f;
        return;
    }
    s.PaperPrice = static_cast<float>(im.Be24Hundredths(7));
    for (int flute = 0; flute < kFluteCount; ++flute)
        for (int k = 0; k < kPaColumns; ++k) s.FlutePA[flute][k] = im.U8(10 + 4 * flute + k);

    const int level = im.S8(91);
    if (length >= 35) {
        s.DxfSaveDimensions = (im.U8(34) & 1) != 0;
        s.DxfBlocksAsBlocks = (im.U8(34) & 2) != 0;
        s.DxfTarget = im.U8(35) != 0;
        const int fontSize = im.U8(92);
        s.DimensionFontSize = fontSize == 0 ? 3 : fontSize;
        if (im.U8(36) != 0) {
            for (int f = 0; f < kFluteCount; ++f) {
                s.FluteHA[f] = im.Be24Hundredths(37 + 3 * f);
                s.FluteFA[f] = im.Be24Hundredths(55 + 3 * f) - 10000.0;
                s.FluteSC[f] = im.Be24Hundredths(73 + 3 * f);
            }
            if (level == 0)
                for (int f = 0; f < kFluteCount; ++f) s.FluteHA[f] -= 2 * s.FluteSC[f];
        }
    }
    if (length != kLegacyImageSize) return;

    std::string footer;
    for (std::size_t i = 256; i < 512; ++i)
        if (im.U8(i) != 0) footer.push_back(static_cast<char>(im.U8(i)));
    s.FooterText = platform::text::Cp1250ToUtf8(footer);
    s.CompensationKnifePrice = static_cast<float>(im.Be24Hundredths(93));
    s.SvgUnit = im.U8(96);

    if (level < 2) {
        static constexpr std::array<ToolDefaults, kCncToolCount> kTools{{
            {1, 0.0, 20000, 4000},
            {3, -0.5, 10000, 4000},
            {5, -0.5, 4000, 4000},
            {3, -1.0, 3000, 4000},
            {2, -0.7, 4000, 4000},
            {2, -1.0, 3000, 4000},
            {20, -18.0, 5000, 4000},
        }};
        s.HpglUnit = 0.025;
        s.CncRapidDepth = 10.0;
        s.CncRapidFeed = 20000;
        s.CncHomeX = s.CncHomeY = s.CncHomeZ = 0.0;
        s.CncZeroCorner = 0;
        for (int t = 0; t < kCncToolCount; ++t) {
            s.CncTools[t].Number = kTools[t].number;
            s.CncTools[t].Depth = kTools[t].depth;
            s.CncTools[t].Feed = kTools[t].feed;
            s.CncTools[t].PlungeFeed = kTools[t].plunge;
        }
    } else {
        s.HpglUnit = im.Be16(97) / 1000.0;
        s.CncRapidDepth = im.Off24Thousandths(99);
        s.CncRapidFeed = im.Be16(102);
        for (int t = 0; t < kCncToolCount; ++t) {
            const std::size_t at = 104 + 8 * static_cast<std::size_t>(t);
            s.CncTools[t].Number = im.U8(at);
            s.CncTools[t].Depth = im.Off24Thousandths(at + 1);
            s.CncTools[t].Feed = im.Be16(at + 4);
            s.CncTools[t].PlungeFeed = im.Be16(at + 6);
        }
        s.CncHomeX = im.Off24Thousandths(160);
        s.CncHomeY = im.Off24Thousandths(163);
        s.CncHomeZ = im.Off24Thousandths(166);
        s.CncZeroCorner = im.U8(169);
    }
    NameToolsFromNumbers(s.CncTools);

    if (level < 3) {
        s.FluteTHK = factory.FluteTHK;
        s.FluteOT = factory.FluteOT;
    } else {
        for (int f = 0; f < kFluteCount; ++f) {
            s.FluteTHK[f] = im.Be24Hundredths(170 + 3 * f);
            s.FluteOT[f] = im.Be24Hundredths(188 + 3 * f);
        }
        for (int flute = 0; flute < kFluteCount; ++flute)
            for (int k = 0; k < kPaColumns; ++k)
                s.FlutePA[flute][k] += im.U8(208 + 4 * flute + k) / 100.0;
        if (level < 4) {
            s.FluteGF = factory.FluteGF;
        } else {
            for (int f = 0; f < kFluteCount; ++f) s.FluteGF[f] = im.Be16(232 + 2 * f) / 100.0;
        }
    }
    s.PriceDecimals = im.U8(206) + 2;
    s.DimensionDecimals = im.U8(207);
}

LegacyCalcSettings DecodeLegacyCalcSettings(std::string_view bytes) {
    const std::string_view data = bytes.substr(0, std::min(bytes.size(), kLegacyImageSize));
    LegacyCalcSettings out;
    // The folder ends at the first CR LF; a NUL ends it too, as the file's zero filler and
    // binary price bytes belong to no folder name.
    const std::string_view line = data.substr(0, data.find("\r\n"));
    out.DatabaseFolder = platform::text::Cp1250ToUtf8(line.substr(0, line.find('\0')));
    if (data.size() >= 259) {
        const Image im(data);
        out.DieCuttingPrice = static_cast<float>(im.Be24Hundredths(256));
    }
    return out;
}

std::optional<std::string> ReadLegacyImage(const std::string& winPath) {
    platform::io::File file;
    if (!file.Open(winPath, platform::io::File::OpenRead)) return std::nullopt;
    std::string bytes(kLegacyImageSize, '\0');
    std::uint32_t got = 0;
    while (got < kLegacyImageSize) {
        const std::uint32_t n = file.Read(bytes.data() + got, kLegacyImageSize - got);
        if (n == 0) break;
        got += n;
    }
    bytes.resize(got);
    return bytes;
}

bool ReadOldSettings(const std::string& programFolder, AppSettings& settings,
                     const FactorySettings& factory) {
    const auto bytes = ReadLegacyImage(programFolder + kLegacySettingsFileName);
    if (!bytes) return false;
    ConvertLegacySettings(*bytes, settings, factory);
    return true;
}

std::optional<LegacyCalcSettings> ReadOldCalcSettings(const std::string& programFolder) {
    const auto bytes = ReadLegacyImage(programFolder + kLegacyCalcFileName);
    if (!bytes) return std::nullopt;
    return DecodeLegacyCalcSettings(*bytes);
}

}  // namespace veltrano
