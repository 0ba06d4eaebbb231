#include "app/LaserFont.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>

#include "platform/io/FileSystem.h"
#include "platform/io/Path.h"
#include "platform/io/TextFile.h"
#include "platform/text/CodePage.h"
#include "platform/ui/Host.h"

namespace veltrano {

namespace {

constexpr std::size_t kRecordHead = 20;
constexpr std::size_t kLineBytes = 32;
constexpr std::size_t kArcBytes = 40;

class Reader {
  public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    std::size_t Left() const { return bytes_.size() - at_; }
    std::int32_t I32() {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(bytes_[at_ + i]);
        at_ += 4;
        return static_cast<std::int32_t>(v);
    }
    double F64() {
        std::uint64_t v = 0;
        for (int i = 7; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(bytes_[at_ + i]);
        at_ += 8;
        double d;
        std::memcpy(&d, &v, sizeof d);
        return d;
    }

  private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

}  // namespace

void GlyphTable::Clear() {
    for (auto& strokes : GlyphStrokes) strokes.RemoveAll();
    GlyphAdvance.fill(kDefaultGlyphAdvance);
}

FontReadResult ReadFontRecords(std::string_view bytes, GlyphTable& table) {
    FontReadResult result;
    result.opened = true;
    Reader in(bytes);
    // Even an empty file has its first record read: it is damaged, not complete.
    do {
        if (in.Left() < kRecordHead) return result;
        const std::int32_t code = in.I32();
        const double advance = in.F64();
        const std::int32_t lines = in.I32();
        const std::int32_t arcs = in.I32();
        if (code < 0 || code >= kGlyphCodes || lines < 0 || arcs < 0) return result;
        const std::uint64_t need = static_cast<std::uint64_t>(lines) * kLineBytes +
                                   static_cast<std::uint64_t>(arcs) * kArcBytes;
        if (need > in.Left()) return result;

        auto& strokes = table.GlyphStrokes[static_cast<std::size_t>(code)];
        table.GlyphAdvance[static_cast<std::size_t>(code)] = advance;
        for (std::int32_t i = 0; i < lines; ++i) {
            const double x1 = in.F64(), y1 = in.F64(), x2 = in.F64(), y2 = in.F64();
            strokes.Add(std::make_unique<doc::CPathSegment>(0, x1, y1, x2, y2, 0.0));
        }
        for (std::int32_t i = 0; i < arcs; ++i) {
            const double cx = in.F64(), cy = in.F64(), r = in.F64(), a = in.F64(), b = in.F64();
            strokes.Add(
                std::make_unique<doc::CPathSegment>(doc::CPathSegment::kArc, cx, cy, r, a, b));
        }
        ++result.records;
    } while (in.Left() > 0);
    result.complete = true;
    return result;
}

FontReadResult LoadLaserFont(const std::string& programFolder, GlyphTable& table,
                             SettingsWarnings* warnings) {
    const std::string path = programFolder + kLaserFontFile;
    std::optional<std::string> bytes;
    try {
        bytes = platform::io::ReadWholeFile(path);
    } catch (const std::exception&) {
        if (warnings) warnings->push_back({SettingsWarning::Kind::FontUnreadable, path});
        FontReadResult failed;
        failed.opened = true;
        return failed;
    }
    if (!bytes) {
        // Something of its name that does not open (a folder, a pipe, a file without read
        // permission) is there, so not missing: it cannot be read.
        if (!platform::io::FileExists(path) && !platform::io::FolderExists(path)) return {};
        if (warnings) warnings->push_back({SettingsWarning::Kind::FontUnreadable, path});
        FontReadResult unreadable;
        unreadable.opened = true;
        return unreadable;
    }
    const FontReadResult result = ReadFontRecords(*bytes, table);
    if (!result.complete && warnings)
        warnings->push_back({SettingsWarning::Kind::FontDamaged, path});
    return result;
}

std::string MissingFontMessage(std::string_view textNoFile, std::string_view programFolder) {
    std::string text(textNoFile);
    text += ": \"";
    text += platform::io::ToNativePath(std::string(programFolder) + kLaserFontFile);
    text += '"';
    return text;
}

void ShowMissingFontMessage(std::string_view textNoFile, std::string_view textFileNotExist,
                            std::string_view programFolder) {
    platform::ui::MessageBox(nullptr, MissingFontMessage(textNoFile, programFolder),
                             platform::ui::Caption::Of(std::string(textFileNotExist)),
                             platform::ui::Buttons::Ok);
}

double LaserTextWidth(const GlyphTable& table, std::string_view utf8, double height) {
    double sum = 0.0;
    for (char c : platform::text::Utf8ToCp1250(utf8))
        sum += table.GlyphAdvance[static_cast<std::uint8_t>(c)];
    return height * sum;
}

std::vector<doc::CPathSegment> LaserTextStrokes(const GlyphTable& table, std::string_view utf8,
                                                double x, double y, double height, int alignment) {
    const double width = LaserTextWidth(table, utf8, height);
    double pen = x;
    if (alignment == 1) pen -= width / 2;
    if (alignment == 2) pen -= width;
    std::vector<doc::CPathSegment> out;
    for (char ch : platform::text::Utf8ToCp1250(utf8)) {
        const int code = static_cast<std::uint8_t>(ch);
        for (int j = 0; j < table.StrokeCount(code); ++j) {
            const doc::CPathSegment& s = *table.GetGlyphStroke(code, j);
            if (s.flags & doc::CPathSegment::kArc)
                out.emplace_back(doc::CPathSegment::kArc, pen + s.v1 * height, y + s.v2 * height,
                                 s.v3 * height, s.v4, s.v5);
            else
                out.emplace_back(0, pen + s.v1 * height, y + s.v2 * height, pen + s.v3 * height,
                                 y + s.v4 * height, 0.0);
        }
        pen += height * table.GlyphAdvance[static_cast<std::size_t>(code)];
    }
    return out;
}

}  // namespace veltrano
