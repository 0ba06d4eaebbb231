#include "platform/gfx/Jpeg.h"

// jpeglib.h needs FILE and size_t declared before it.
#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

namespace platform::gfx {

namespace {

// A progressive file may hold any number of scans; real ones have a dozen or so. More than this
// is a file made to keep the decoder busy.
constexpr int kMostScans = 256;

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void OnError(j_common_ptr info) {
    auto* e = reinterpret_cast<ErrorManager*>(info->err);
    info->err->format_message(info, e->message);
    std::longjmp(e->jump, 1);
}

// Warnings (a file cut short, extra bytes) are not worth a line on stderr.
void OnMessage(j_common_ptr) {}

void OnProgress(j_common_ptr info) {
    auto* d = reinterpret_cast<j_decompress_ptr>(info);
    if (d->input_scan_number > kMostScans) {
        auto* e = reinterpret_cast<ErrorManager*>(info->err);
        std::snprintf(e->message, sizeof e->message, "too many scans");
        std::longjmp(e->jump, 1);
    }
}

// Whether a Huffman-coded file of this many bytes can hold its picture. Every 8 x 8 block of
// every component codes at least one Huffman code of at least a bit (the DC difference; the
// first scan of a progressive file codes that one alone), so a file holds at least a bit a
// block; the sparsest files libjpeg writes, of one flat colour, hold two. A file shorter than
// that declares a picture its data cannot be: were it decoded, all but its first blocks would
// be made up, at the cost of the whole declared size. (Arithmetic coding can hold a flat
// picture in a few hundred bytes whatever its size, so it is not measured so.)
bool HoldsEveryBlock(const jpeg_decompress_struct& info, std::size_t bytes) {
    std::uint64_t blocks = 0;
    for (int i = 0; i < info.num_components; ++i)
        blocks +=
            std::uint64_t{info.comp_info[i].width_in_blocks} * info.comp_info[i].height_in_blocks;
    return std::uint64_t{bytes} * 8 >= blocks;
}

// The decoding proper, kept free of objects with destructors, since an error leaves it through
// longjmp. *image is made once the header gives the size; colour and grey files decode straight
// into its rows as B,G,R, CMYK ones through a row of the decoder's own memory.
bool Decode(std::span<const std::uint8_t> bytes, Image* image, ErrorManager* err,
            jpeg_decompress_struct* info, jpeg_progress_mgr* progress, const char** reason) {
    info->err = jpeg_std_error(&err->base);
    err->base.error_exit = &OnError;
    err->base.output_message = &OnMessage;
    err->message[0] = '\0';
    if (setjmp(err->jump)) {
        jpeg_destroy_decompress(info);
        *reason = err->message;
        return false;
    }
    jpeg_create_decompress(info);
    progress->progress_monitor = &OnProgress;
    info->progress = progress;
    jpeg_mem_src(info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(info, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(info);
        *reason = "not a JPEG image";
        return false;
    }
    if (!info->arith_code && !HoldsEveryBlock(*info, bytes.size())) {
        jpeg_destroy_decompress(info);
        *reason = "the file is too short for its picture size";
        return false;
    }
    const bool cmyk = info->jpeg_color_space == JCS_CMYK || info->jpeg_color_space == JCS_YCCK;
    info->out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGR;
    const std::int64_t w = info->image_width, h = info->image_height;
    if (w <= 0 || h <= 0 || w * h > Image::kMaxPixels) {
        jpeg_destroy_decompress(info);
        *reason = "not a picture of a usable size";
        return false;
    }
    // Our own limit for the decoder's working memory, well above what a picture of the largest
    // size needs.
    info->mem->max_memory_to_use = 1L << 30;
    *image = Image(static_cast<int>(w), static_cast<int>(h), 24);
    // Freed with the decoder, however it ends.
    auto* cmykRow =
        cmyk ? static_cast<std::uint8_t*>(info->mem->alloc_large(
                   reinterpret_cast<j_common_ptr>(info), JPOOL_IMAGE, std::size_t(w) * 4))
             : nullptr;
    jpeg_start_decompress(info);
    while (info->output_scanline < info->output_height) {
        const int y = static_cast<int>(info->output_scanline);
        std::uint8_t* row = cmyk ? cmykRow : image->Row(y);
        JSAMPROW rows[1] = {row};
        if (jpeg_read_scanlines(info, rows, 1) != 1) break;
        if (!cmyk) continue;
        // Adobe writes CMYK inverted (255 is no ink), which is what the files in use hold.
        std::uint8_t* out = image->Row(y);
        for (std::int64_t x = 0; x < w; ++x) {
            const unsigned c = row[4 * x], m = row[4 * x + 1], yl = row[4 * x + 2],
                           k = row[4 * x + 3];
            out[3 * x] = static_cast<std::uint8_t>(yl * k / 255);
            out[3 * x + 1] = static_cast<std::uint8_t>(m * k / 255);
            out[3 * x + 2] = static_cast<std::uint8_t>(c * k / 255);
        }
    }
    jpeg_finish_decompress(info);
    jpeg_destroy_decompress(info);
    return true;
}

}  // namespace

std::optional<Image> ReadJpeg(std::span<const std::uint8_t> bytes, std::string* error) {
    if (bytes.size() < 3 || bytes[0] != 0xFF || bytes[1] != 0xD8 || bytes[2] != 0xFF) {
        if (error) *error = "not a JPEG image";
        return std::nullopt;
    }
    Image image;
    ErrorManager err{};
    jpeg_decompress_struct info{};
    jpeg_progress_mgr progress{};
    const char* reason = "";
    if (!Decode(bytes, &image, &err, &info, &progress, &reason)) {
        if (error) *error = reason;
        return std::nullopt;
    }
    return image;
}

}  // namespace platform::gfx
