/*
 * Decodes PNG data with cairo and copies the result into a 24-bit Image, after checks that keep a
 * false header from costing memory. ReadPng tests the size in the header, then the chunk lengths,
 * and only then lets cairo pull the bytes through ReadSome; FromSurface checks and copies what
 * comes back. LoadPngNative tests just the first 24 bytes of a file before LoadPictureNative reads
 * it whole, and that path leads back to ReadPng.
 */
#include "platform/gfx/Png.h"
#include "platform/gfx/PictureFile.h"

#include <cairo.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/io/File.h"

namespace platform::gfx {

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

std::optional<Image> FromSurface(const Surface& surface, std::string* error) {
    // Cairo reports a failed decode through the surface's status, not a null pointer, so this test
    // comes before any other use.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        if (error) *error = cairo_status_to_string(cairo_surface_status(surface.get()));
        return std::nullopt;
    }
    const cairo_format_t format = cairo_image_surface_get_format(surface.get());
    const int w = cairo_image_surface_get_width(surface.get());
    const int h = cairo_image_surface_get_height(surface.get());
    // The copy below takes four bytes a pixel, which these two formats have. The product is formed
    // in 64 bits because 65536 x 65536 would not fit an int.
    if ((format != CAIRO_FORMAT_RGB24 && format != CAIRO_FORMAT_ARGB32) || w <= 0 || h <= 0 ||
        std::int64_t{w} * h > Image::kMaxPixels) {
        if (error) *error = "not a picture of a usable size and format";
        return std::nullopt;
    }
    cairo_surface_flush(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    Image image(w, h, 24);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = row[x];
            // The top byte, alpha, is dropped: 0x80402010 gives red 0x40, green 0x20 and blue
            // 0x10.
            image.SetPixel(x, y, platform::Rgb((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
        }
    }
    return image;
}

// The size the header gives, checked before cairo decodes anything: a small file can describe
// a picture of gigabytes. The signature, then the IHDR chunk with width and height.
bool SizeIsUsable(std::span<const std::uint8_t> head, std::string* error) {
    static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    auto be32 = [&](std::size_t at) {
        return (std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) |
               (std::uint32_t{head[at + 2]} << 8) | std::uint32_t{head[at + 3]};
    };
    // Eight signature bytes, four of chunk length, four of type and two four-byte sizes make 24;
    // testing the length first keeps memcmp and be32 inside the span.
    if (head.size() < 24 || std::memcmp(head.data(), kSignature, sizeof kSignature) != 0 ||
        std::memcmp(head.data() + 12, "IHDR", 4) != 0) {
        if (error) *error = "not a PNG picture";
        return false;
    }
    const std::uint32_t w = be32(16), h = be32(20);
    if (w == 0 || h == 0 || std::uint64_t{w} * h > std::uint64_t(Image::kMaxPixels)) {
        if (error) *error = "not a picture of a usable size and format";
        return false;
    }
    return true;
}

// Every chunk's length within the bytes there are, up to IEND: the decoder takes a chunk's room
// before it reads it, so a length past the end of a small file would cost gigabytes.
bool ChunksFit(std::span<const std::uint8_t> bytes, std::string* error) {
    std::size_t at = 8;
    while (at + 8 <= bytes.size()) {
        const std::uint64_t length = (std::uint64_t{bytes[at]} << 24) |
                                     (std::uint64_t{bytes[at + 1]} << 16) |
                                     (std::uint64_t{bytes[at + 2]} << 8) | bytes[at + 3];
        const bool end = std::memcmp(bytes.data() + at + 4, "IEND", 4) == 0;
        // Twelve bytes go with the data: length, type and checksum. An IHDR chunk with 13 data
        // bytes takes 25, so after offset 8 the next chunk starts at 33. The loop condition keeps
        // at below the size, so the subtraction cannot wrap. IEND must fit as well before it
        // counts.
        if (length + 12 > bytes.size() - at) break;
        if (end) return true;
        at += static_cast<std::size_t>(length) + 12;
    }
    if (error) *error = "a damaged PNG picture";
    return false;
}

struct Reader {
    std::span<const std::uint8_t> rest;
};

cairo_status_t ReadSome(void* closure, unsigned char* out, unsigned int length) {
    auto* r = static_cast<Reader*>(closure);
    // All or nothing: cairo wants exactly length bytes, so a shorter rest is a read error.
    if (length > r->rest.size()) return CAIRO_STATUS_READ_ERROR;
    if (length > 0) std::memcpy(out, r->rest.data(), length);
    r->rest = r->rest.subspan(length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::optional<Image> ReadPng(std::span<const std::uint8_t> bytes, std::string* error) {
    if (!SizeIsUsable(bytes.first(std::min<std::size_t>(bytes.size(), 24)), error))
        return std::nullopt;
    if (!ChunksFit(bytes, error)) return std::nullopt;
    Reader reader{bytes};
    Surface surface(cairo_image_surface_create_from_png_stream(&ReadSome, &reader),
                    &cairo_surface_destroy);
    return FromSurface(surface, error);
}

std::optional<Image> LoadPngNative(const std::string& nativePath, std::string* error) {
    std::uint8_t head[24] = {};
    std::size_t got = 0;
    if (const int fd = io::OpenRegularFile(nativePath, O_RDONLY); fd >= 0) {
        ssize_t n = -1;
        do {
            n = ::pread(fd, head, sizeof head, 0);
        } while (n < 0 && errno == EINTR);
        got = n > 0 ? static_cast<std::size_t>(n) : 0;
        ::close(fd);
    }
    // A file that did not open or read leaves got at zero and is refused here as not a PNG. The
    // path is added only for this refusal, since LoadPictureNative names it in its own.
    if (!SizeIsUsable({head, got}, error)) {
        if (error) *error = nativePath + ": " + *error;
        return std::nullopt;
    }
    // Read whole (a regular file of a bounded length), so that its chunks are checked first.
    return LoadPictureNative(nativePath, error);
}

}  // namespace platform::gfx
