#include "platform/gfx/Bmp.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <unordered_map>
#include <vector>

#include "platform/io/File.h"
#include "platform/io/Path.h"

namespace platform::gfx {
namespace {

constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3;
constexpr std::size_t kFileHeader = 14;

std::uint32_t U16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at] | (b[at + 1] << 8));
}
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

struct Fail {
    std::string* error;
    std::optional<Image> operator()(const char* why) const {
        No(why);
        return std::nullopt;
    }
    bool No(const char* why) const {
        if (error) *error = why;
        return false;
    }
};

// One channel of a bit-field pixel, scaled to 0..255.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    explicit Channel(std::uint32_t m) : mask(m) {
        if (m == 0) return;
        shift = std::countr_zero(m);
        bits = std::popcount(m);
    }
    bool Contiguous() const { return mask == 0 || ((mask >> shift) + 1 == (1ull << bits)); }
    std::uint8_t Of(std::uint32_t v) const {
        if (mask == 0) return 0;
        std::uint32_t c = (v & mask) >> shift;
        std::uint32_t max = (bits >= 32) ? 0xFFFFFFFFu : ((1u << bits) - 1);
        return static_cast<std::uint8_t>((std::uint64_t{c} * 255 + max / 2) / max);
    }
};

struct Rgbq {
    std::uint8_t b = 0, g = 0, r = 0;
};

// Decodes RLE8/RLE4 data into palette indices, rows bottom-up; false when the data runs out of
// the image or of the buffer in a way that cannot be a valid stream.
bool DecodeRle(std::span<const std::uint8_t> data, bool four, int width, int height,
               std::vector<std::uint8_t>& idx) {
    idx.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    std::size_t p = 0;
    // y counts rows from the bottom. x never passes the row's width: pixels past the end of a
    // row are dropped, so that a stream of runs without an end of line cannot grow it without
    // bound.
    int x = 0, y = 0;
    auto put = [&](std::uint8_t v) {
        if (y < height)
            idx[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                static_cast<std::size_t>(x)] = v;
        ++x;
    };
    while (p + 1 < data.size()) {
        std::uint8_t n = data[p], c = data[p + 1];
        p += 2;
        if (n > 0) {
            for (int i = 0; i < n && x < width; ++i)
                put(four ? ((i & 1) ? (c & 0x0F) : (c >> 4)) : c);
        } else if (c == 0) {
            x = 0;
            ++y;
        } else if (c == 1) {
            return true;
        } else if (c == 2) {
            if (p + 1 >= data.size()) return false;
            x = std::min(width, x + data[p]);
            y += data[p + 1];
            p += 2;
        } else {
            std::size_t bytes = four ? (c + 1u) / 2u : c;
            if (p + bytes > data.size()) return false;
            for (int i = 0; i < c && x < width; ++i) {
                std::uint8_t b = data[p + (four ? i / 2 : i)];
                put(four ? ((i & 1) ? (b & 0x0F) : (b >> 4)) : b);
            }
            p += (bytes + 1) & ~std::size_t{1};  // absolute runs are padded to words
        }
        if (y >= height) return true;  // nothing more can land in the image
    }
    return true;  // a stream without its end mark: keep what was decoded
}

// Everything of a bitmap file before its pixel data.
struct Header {
    int width = 0, height = 0;
    std::uint32_t bpp = 0, compression = kRgb;
    bool topDown = false;
    std::uint32_t masks[3] = {0, 0, 0};
    std::uint32_t alphaMask = 0;
    std::vector<Rgbq> palette;
    std::size_t dataAt = 0;
};

// Reads and checks the headers and the palette; b must hold at least those (the pixel data
// may be missing). The pixel data is checked against the file by CheckLength.
bool ReadHeader(std::span<const std::uint8_t> b, Header& out, const Fail& fail) {
    if (b.size() < kFileHeader + 12) return fail.No("The file is too short for a bitmap.");
    if (b[0] != 'B' || b[1] != 'M') return fail.No("The file is not a bitmap.");
    const std::uint32_t offBits = U32(b, 10);
    const std::uint32_t headerSize = U32(b, kFileHeader);
    if (headerSize != 12 && (headerSize < 40 || headerSize > 1024))
        return fail.No("Unknown bitmap header.");
    if (kFileHeader + headerSize > b.size()) return fail.No("The bitmap header is cut short.");

    std::int64_t width, height;
    std::uint32_t planes, bpp, compression = kRgb, clrUsed = 0;
    std::size_t paletteEntry = 4;
    if (headerSize == 12) {
        width = U16(b, 18);
        height = static_cast<std::int16_t>(U16(b, 20));
        planes = U16(b, 22);
        bpp = U16(b, 24);
        paletteEntry = 3;
    } else {
        width = static_cast<std::int32_t>(U32(b, 18));
        height = static_cast<std::int32_t>(U32(b, 22));
        planes = U16(b, 26);
        bpp = U16(b, 28);
        compression = U32(b, 30);
        clrUsed = U32(b, 46);
    }
    const bool topDown = height < 0;
    if (topDown) height = -height;
    if (planes != 1) return fail.No("Bad plane count.");
    if (width <= 0 || height <= 0 || width > 32767 || height > 32767 ||
        width * height > Image::kMaxPixels)
        return fail.No("Bad bitmap size.");
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
        return fail.No("Unsupported bit count.");
    if (compression == kRle8 && bpp != 8) return fail.No("RLE8 needs 8 bits per pixel.");
    if (compression == kRle4 && bpp != 4) return fail.No("RLE4 needs 4 bits per pixel.");
    if (compression == kBitFields && bpp != 16 && bpp != 32)
        return fail.No("Bit fields need 16 or 32 bits per pixel.");
    if (compression > kBitFields) return fail.No("Unsupported compression.");
    if (topDown && (compression == kRle8 || compression == kRle4))
        return fail.No("A compressed bitmap cannot be top-down.");

    std::size_t pos = kFileHeader + headerSize;
    std::uint32_t* masks = out.masks;
    if (compression == kBitFields) {
        std::size_t at = headerSize >= 52 ? kFileHeader + 40 : pos;
        if (at + 12 > b.size()) return fail.No("The bit fields are cut short.");
        for (int i = 0; i < 3; ++i) masks[i] = U32(b, at + 4 * static_cast<std::size_t>(i));
        if (headerSize < 52) pos += 12;
    } else if (bpp == 16) {
        masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;
    } else if (bpp == 32) {
        masks[0] = 0xFF0000, masks[1] = 0xFF00, masks[2] = 0xFF;
    }
    if (!Channel(masks[0]).Contiguous() || !Channel(masks[1]).Contiguous() ||
        !Channel(masks[2]).Contiguous())
        return fail.No("Bad bit fields.");

    if (bpp <= 8) {
        const std::uint32_t maxColors = 1u << bpp;
        if (clrUsed > 256) return fail.No("Bad palette size.");
        const std::uint32_t stored = clrUsed == 0 ? maxColors : clrUsed;
        const std::uint32_t used = std::min(stored, maxColors);
        if (pos + std::size_t{used} * paletteEntry > b.size())
            return fail.No("The palette is cut short.");
        for (std::uint32_t i = 0; i < used; ++i) {
            std::size_t at = pos + i * paletteEntry;
            out.palette.push_back({b[at], b[at + 1], b[at + 2]});
        }
        pos += std::size_t{stored} * paletteEntry;
        out.palette.resize(maxColors);  // indices past the palette draw black
    }
    if (compression == kBitFields && headerSize >= 56) out.alphaMask = U32(b, kFileHeader + 52);
    if (!Channel(out.alphaMask).Contiguous()) return fail.No("Bad bit fields.");

    if (offBits != 0 && offBits < kFileHeader + headerSize)
        return fail.No("The pixel data overlaps the header.");
    out.dataAt = offBits != 0 ? offBits : pos;
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.bpp = bpp;
    out.compression = compression;
    out.topDown = topDown;
    return true;
}

bool Compressed(const Header& h) {
    return h.compression == kRle8 || h.compression == kRle4;
}

std::size_t SourceStride(const Header& h) {
    return static_cast<std::size_t>(Image::StrideFor(h.width, static_cast<int>(h.bpp)));
}

// Checks the pixel data against the file's length; gives how much of the file a decoder can
// use: all the uncompressed rows, or for a compressed stream what a valid one can take at most.
std::optional<std::uint64_t> CheckLength(const Header& h, std::uint64_t length, const Fail& fail) {
    if (h.dataAt >= length) {
        fail.No("The pixel data is missing.");
        return std::nullopt;
    }
    const std::uint64_t data = length - h.dataAt;
    const std::uint64_t pixels = std::uint64_t(h.width) * std::uint64_t(h.height);
    if (Compressed(h)) {
        // Every two bytes of a stream give at most 255 pixels: a tiny file cannot claim a huge
        // image.
        if (pixels > data * 128 + 255) {
            fail.No("The compressed data is too short for the bitmap size.");
            return std::nullopt;
        }
        // Two bytes per pixel, a line end per row and the end mark are the most an encoder
        // writes.
        return std::min<std::uint64_t>(length,
                                       h.dataAt + 2 * pixels + 4 * std::uint64_t(h.height) + 1024);
    }
    const std::uint64_t rows = std::uint64_t(SourceStride(h)) * std::uint64_t(h.height);
    if (rows > data) {
        fail.No("The pixel data is cut short.");
        return std::nullopt;
    }
    return h.dataAt + rows;
}

}  // namespace

std::optional<Image> ReadBmp(std::span<const std::uint8_t> b, std::string* error) {
    Fail fail{error};
    Header header;
    if (!ReadHeader(b, header, fail)) return std::nullopt;
    if (!CheckLength(header, b.size(), fail)) return std::nullopt;
    const int w = header.width, h = header.height;
    const std::uint32_t bpp = header.bpp, compression = header.compression;
    const bool topDown = header.topDown;
    const std::vector<Rgbq>& palette = header.palette;
    const Channel red(header.masks[0]), green(header.masks[1]), blue(header.masks[2]);
    const Channel alpha(header.alphaMask);
    const std::size_t srcStride = SourceStride(header);
    std::span<const std::uint8_t> data = b.subspan(header.dataAt);

    std::vector<std::uint8_t> rle;
    if (Compressed(header) && !DecodeRle(data, compression == kRle4, w, h, rle))
        return fail("Damaged compressed data.");

    Image out(w, h, bpp == 32 ? 32 : 24);
    for (int row = 0; row < h; ++row) {
        // The file's rows are bottom-up unless the height was negative.
        const int fileRow = topDown ? row : h - 1 - row;  // counted from the top
        std::uint8_t* dst = out.Row(fileRow);
        if (!rle.empty()) {
            const std::uint8_t* src =
                rle.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(w);
            for (int x = 0; x < w; ++x) {
                const Rgbq& c = palette[src[x]];
                dst[x * 3] = c.b, dst[x * 3 + 1] = c.g, dst[x * 3 + 2] = c.r;
            }
            continue;
        }
        const std::uint8_t* src = data.data() + static_cast<std::size_t>(row) * srcStride;
        for (int x = 0; x < w; ++x) {
            switch (bpp) {
                case 1:
                case 4:
                case 8: {
                    int bit = x * static_cast<int>(bpp);
                    int shift = 8 - static_cast<int>(bpp) - (bit % 8);
                    int v = (src[bit / 8] >> shift) & ((1 << bpp) - 1);
                    const Rgbq& c = palette[static_cast<std::size_t>(v)];
                    dst[x * 3] = c.b, dst[x * 3 + 1] = c.g, dst[x * 3 + 2] = c.r;
                    break;
                }
                case 16: {
                    std::uint32_t v =
                        static_cast<std::uint32_t>(src[x * 2] | (src[x * 2 + 1] << 8));
                    dst[x * 3] = blue.Of(v), dst[x * 3 + 1] = green.Of(v),
                            dst[x * 3 + 2] = red.Of(v);
                    break;
                }
                case 24:
                    std::copy_n(src + x * 3, 3, dst + x * 3);
                    break;
                case 32:
                    if (compression == kBitFields) {
                        std::uint32_t v = static_cast<std::uint32_t>(src[x * 4]) |
                                          (static_cast<std::uint32_t>(src[x * 4 + 1]) << 8) |
                                          (static_cast<std::uint32_t>(src[x * 4 + 2]) << 16) |
                                          (static_cast<std::uint32_t>(src[x * 4 + 3]) << 24);
                        dst[x * 4] = blue.Of(v), dst[x * 4 + 1] = green.Of(v);
                        dst[x * 4 + 2] = red.Of(v), dst[x * 4 + 3] = alpha.Of(v);
                    } else {
                        std::copy_n(src + x * 4, 4, dst + x * 4);
                    }
                    break;
            }
        }
    }
    return out;
}

namespace {

// Reads up to count bytes at the file's current position; fewer only at its end or on an error.
std::size_t ReadUpTo(int fd, std::uint8_t* into, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::read(fd, into + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

}  // namespace

std::optional<Image> LoadBmpNative(const std::string& nativePath, std::string* error) {
    const Fail fail{error};
    // Not blocking, so that a pipe without a writer cannot hold the open.
    const int fd = io::OpenRegularFile(nativePath, O_RDONLY);
    if (fd < 0 && errno != EISDIR && errno != ENODEV) return fail("The file cannot be opened.");
    if (fd < 0) return fail("The file is not a bitmap.");
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    // Only a regular file has a length to check against: a device or a pipe can be endless.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return fail("The file is not a bitmap.");
    const std::uint64_t length = static_cast<std::uint64_t>(st.st_size);

    // The headers and the largest palette come first; the rest is read only when they fit
    // the file.
    constexpr std::size_t kMostBeforePixels = kFileHeader + 1024 + 12 + 256 * 4;
    std::vector<std::uint8_t> bytes(
        static_cast<std::size_t>(std::min<std::uint64_t>(length, kMostBeforePixels)));
    bytes.resize(ReadUpTo(fd, bytes.data(), bytes.size()));
    Header header;
    if (!ReadHeader(bytes, header, fail)) return std::nullopt;
    const std::optional<std::uint64_t> used = CheckLength(header, length, fail);
    if (!used) return std::nullopt;
    const std::size_t have = bytes.size();
    if (*used > have) {
        bytes.resize(static_cast<std::size_t>(*used));
        bytes.resize(have + ReadUpTo(fd, bytes.data() + have, bytes.size() - have));
    }
    return ReadBmp(bytes, error);
}

std::optional<Image> LoadBmp(const std::string& winPath, std::string* error) {
    return LoadBmpNative(io::ToNativePath(winPath), error);
}

std::vector<std::uint8_t> WriteBmp24(const Image& image) {
    const int w = image.Width(), h = image.Height();
    const std::size_t stride = static_cast<std::size_t>(Image::StrideFor(w, 24));
    const std::size_t dataSize = stride * static_cast<std::size_t>(h);
    const std::size_t headers = kFileHeader + 40;
    std::vector<std::uint8_t> out(headers + dataSize, 0);
    auto put16 = [&](std::size_t at, std::uint32_t v) {
        out[at] = static_cast<std::uint8_t>(v), out[at + 1] = static_cast<std::uint8_t>(v >> 8);
    };
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        put16(at, v & 0xFFFF);
        put16(at + 2, v >> 16);
    };
    out[0] = 'B', out[1] = 'M';
    put32(2, static_cast<std::uint32_t>(out.size()));
    put32(10, static_cast<std::uint32_t>(headers));
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(w));
    put32(22, static_cast<std::uint32_t>(h));
    put16(26, 1);
    put16(28, 24);
    put32(30, kRgb);
    put32(34, static_cast<std::uint32_t>(dataSize));
    put32(38, 3780);  // 96 dpi in pixels per metre
    put32(42, 3780);
    const int bytesPerPixel = image.BytesPerPixel();
    for (int y = 0; y < h; ++y) {
        // Bottom row first.
        const std::uint8_t* src = image.Row(h - 1 - y);
        std::uint8_t* dst = out.data() + headers + static_cast<std::size_t>(y) * stride;
        for (int x = 0; x < w; ++x) std::copy_n(src + x * bytesPerPixel, 3, dst + x * 3);
    }
    return out;
}

bool SaveBmpNative(const Image& image, const std::string& nativePath) {
    std::vector<std::uint8_t> bytes = WriteBmp24(image);
    std::ofstream out(nativePath, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

std::vector<std::uint8_t> WriteBmpRle8(const Image& image) {
    const int w = image.Width(), h = image.Height();
    const int bytesPerPixel = image.BytesPerPixel();
    std::vector<std::uint32_t> palette;  // 0x00RRGGBB, in order of first use
    std::unordered_map<std::uint32_t, std::uint8_t> index;
    std::vector<std::uint8_t> data;
    for (int y = 0; y < h; ++y) {
        // Bottom row first; runs of one colour, at most 255 pixels each, then the end of line.
        const std::uint8_t* row = image.Row(h - 1 - y);
        int x = 0;
        while (x < w) {
            const std::uint8_t* px = row + x * bytesPerPixel;
            const std::uint32_t c = std::uint32_t{px[2]} << 16 | std::uint32_t{px[1]} << 8 | px[0];
            auto it = index.find(c);
            if (it == index.end()) {
                if (palette.size() == 256) return {};
                it = index.emplace(c, static_cast<std::uint8_t>(palette.size())).first;
                palette.push_back(c);
            }
            int run = 1;
            while (x + run < w && run < 255 &&
                   std::equal(px, px + 3, row + (x + run) * bytesPerPixel))
                ++run;
            data.push_back(static_cast<std::uint8_t>(run));
            data.push_back(it->second);
            x += run;
        }
        data.push_back(0);
        data.push_back(y + 1 < h ? 0 : 1);  // end of line; end of bitmap after the last
    }
    const std::size_t headers = kFileHeader + 40 + 4 * palette.size();
    std::vector<std::uint8_t> out(headers, 0);
    auto put16 = [&](std::size_t at, std::uint32_t v) {
        out[at] = static_cast<std::uint8_t>(v), out[at + 1] = static_cast<std::uint8_t>(v >> 8);
    };
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        put16(at, v & 0xFFFF);
        put16(at + 2, v >> 16);
    };
    out[0] = 'B', out[1] = 'M';
    put32(2, static_cast<std::uint32_t>(headers + data.size()));
    put32(10, static_cast<std::uint32_t>(headers));
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(w));
    put32(22, static_cast<std::uint32_t>(h));
    put16(26, 1);
    put16(28, 8);
    put32(30, kRle8);
    put32(34, static_cast<std::uint32_t>(data.size()));
    put32(38, 3780);  // 96 dpi in pixels per metre
    put32(42, 3780);
    put32(46, static_cast<std::uint32_t>(palette.size()));
    for (std::size_t i = 0; i < palette.size(); ++i)
        put32(kFileHeader + 40 + 4 * i, palette[i]);  // B, G, R, 0
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

}  // namespace platform::gfx
