/*
 * Tells picture files apart by their leading bytes and hands each to the reader for its format.
 * Bytes in memory go straight through ReadPicture. A path goes through LoadPictureNative, which
 * checks the file, looks at eight bytes, and then either leaves a bitmap to its own loader or
 * reads the file whole for ReadPicture. LoadPicture only translates the path first.
 */
#include "platform/gfx/PictureFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/gfx/Bmp.h"
#include "platform/gfx/Jpeg.h"
#include "platform/gfx/Png.h"
#include "platform/io/File.h"
#include "platform/io/Path.h"

namespace platform::gfx {

namespace {

// Compressed files of the largest picture we take are far smaller than this; a longer file is
// not read into memory at all.
constexpr std::uint64_t kMostCompressedBytes = std::uint64_t{256} << 20;

std::optional<Image> Refuse(std::string* error, const std::string& path, const char* reason) {
    if (error) *error = path.empty() ? std::string(reason) : path + ": " + reason;
    return std::nullopt;
}

}  // namespace

PictureFormat PictureFormatOf(std::span<const std::uint8_t> b) {
    static constexpr std::uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Sizes are tested before bytes, so an empty or short span falls through to None.
    if (b.size() >= 2 && b[0] == 'B' && b[1] == 'M') return PictureFormat::Bmp;
    if (b.size() >= sizeof kPng && std::equal(std::begin(kPng), std::end(kPng), b.begin()))
        return PictureFormat::Png;
    if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return PictureFormat::Jpeg;
    return PictureFormat::None;
}

std::optional<Image> ReadPicture(std::span<const std::uint8_t> bytes, std::string* error) {
    switch (PictureFormatOf(bytes)) {
        case PictureFormat::Bmp:
            return ReadBmp(bytes, error);
        case PictureFormat::Png:
            return ReadPng(bytes, error);
        case PictureFormat::Jpeg:
            return ReadJpeg(bytes, error);
        case PictureFormat::None:
            break;
    }
    return Refuse(error, {}, "not a BMP, PNG or JPEG picture");
}

std::optional<Image> LoadPictureNative(const std::string& nativePath, std::string* error) {
    // Not blocking, so that a pipe without a writer cannot hold the open.
    const int fd = io::OpenRegularFile(nativePath, O_RDONLY);
    // errno has to be read straight after the open, before another call can change it; EISDIR and
    // ENODEV go on to the next message.
    if (fd < 0 && errno != EISDIR && errno != ENODEV)
        return Refuse(error, nativePath, "the file cannot be opened");
    if (fd < 0) return Refuse(error, nativePath, "not a picture file");
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return Refuse(error, nativePath, "not a picture file");
    std::uint8_t head[8] = {};
    ssize_t got = -1;
    do {
        got = ::pread(fd, head, sizeof head, 0);
    } while (got < 0 && errno == EINTR);
    // A failed or empty read counts as zero bytes and so ends as None.
    const PictureFormat format = PictureFormatOf({head, got > 0 ? std::size_t(got) : 0});
    // The bitmap reader reads only what the headers call for.
    if (format == PictureFormat::Bmp) return LoadBmpNative(nativePath, error);
    if (format == PictureFormat::None)
        return Refuse(error, nativePath, "not a BMP, PNG or JPEG picture");
    const std::uint64_t length = static_cast<std::uint64_t>(st.st_size);
    // Bitmaps have left by now, so the limit of 256 MiB (268435456 bytes) holds for PNG and JPEG
    // alone.
    if (length > kMostCompressedBytes) return Refuse(error, nativePath, "the file is too long");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
    std::size_t have = 0;
    while (have < bytes.size()) {
        // pread may give less than asked, so have serves both as the place in the buffer and as
        // the offset in the file.
        const ssize_t n = ::pread(fd, bytes.data() + have, bytes.size() - have, off_t(have));
        if (n < 0 && errno == EINTR) continue;
        // An error or an early end stops the loop; the reader then judges the bytes that did
        // arrive.
        if (n <= 0) break;
        have += static_cast<std::size_t>(n);
    }
    bytes.resize(have);
    std::optional<Image> image = ReadPicture(bytes, error);
    // ReadPicture does not know the path, so it goes in front here.
    if (!image && error) *error = nativePath + ": " + *error;
    return image;
}

std::optional<Image> LoadPicture(const std::string& winPath, std::string* error) {
    return LoadPictureNative(io::ToNativePath(winPath), error);
}

}  // namespace platform::gfx
