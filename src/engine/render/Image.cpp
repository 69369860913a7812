/*
 * Converts between PNG or JPEG bytes and premultiplied RGBA pixels. Decoding and measuring share
 * read(), which picks the codec by the first bytes; without an image it stops after the header.
 * encodePng() divides the alpha out again, while encodeJpeg() hands over the pixels as they are
 * and loses the alpha, so translucent ones look as if laid over black.
 */
#include "engine/render/Image.h"

#include <csetjmp>
#include <cstdio>
#include <span>

// After <cstdio>, which jpeglib.h needs and does not include.
#include <jerror.h>
#include <jpeglib.h>
#include <png.h>

#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr int kJpegQuality = 88;

static_assert(sizeof(Color) == 4, "Pixels are handed to the codecs and to GL as RGBA bytes");

std::optional<Size> acceptedSize(unsigned width, unsigned height) {
    // Checked before the pixels are allocated, so a header with a huge size costs no memory.
    if (width == 0 || height == 0 || width > Image::kMaxSide || height > Image::kMaxSide) return std::nullopt;
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

struct Png : png_image {
    Png() : png_image{.version = PNG_IMAGE_VERSION} {}
    // Frees what libpng holds on every way out of readPng(), including those that stop after the
    // header.
    ~Png() { png_image_free(this); }
};

std::optional<Size> readPng(std::string_view bytes, Image* image) {
    Png png;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
    const auto size = acceptedSize(png.width, png.height);
    if (!size || !image) return size;

    png.format = PNG_FORMAT_RGBA;
    // Without this, libpng takes 16-bit files that state no gamma for linear light, and their
    // colours would come out different.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    *image = Image(png.width, png.height);
    if (!png_image_finish_read(&png, nullptr, image->pixels(), 0, nullptr)) return std::nullopt;
    for (Color& pixel : std::span(image->pixels(), png.width * png.height)) {
        if (pixel.a != 255) pixel = premultiplied(pixel);
    }
    return size;
}

/// libjpeg reports a fault by a call that must not return.
struct JpegErrors : jpeg_error_mgr {
    JpegErrors() {
        jpeg_std_error(this);
        // The standard handler ends the process. The cast holds because readJpeg() points err at a
        // JpegErrors.
        error_exit = [](j_common_ptr codec) { std::longjmp(static_cast<JpegErrors*>(codec->err)->escape, 1); };
        // To libjpeg a file that ends early is only a warning, and it would fill in the missing
        // part. Here it is a fault; other messages are dropped.
        emit_message = [](j_common_ptr codec, int) {
            if (codec->err->msg_code == JWRN_JPEG_EOF) codec->err->error_exit(codec);
        };
    }

    std::jmp_buf escape;
};

/// A fault jumps back into this function, so it owns nothing that has a destructor.
bool runJpegDecoder(jpeg_decompress_struct& jpeg, JpegErrors& errors, std::string_view bytes, Image* image) {
    // Must come before the first libjpeg call, since any of them may jump here.
    if (setjmp(errors.escape)) return false;
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&jpeg, TRUE);
    if (!acceptedSize(jpeg.image_width, jpeg.image_height)) return false;
    if (!image) return true;

    // Set after the header is read, which chooses a default, and before decoding starts. The alpha
    // byte is filled with 255, so the rows go straight into the image and need no premultiplying.
    jpeg.out_color_space = JCS_EXT_RGBA;
    *image = Image(jpeg.image_width, jpeg.image_height);
    jpeg_start_decompress(&jpeg);
    while (jpeg.output_scanline < jpeg.output_height) {
        auto* row = reinterpret_cast<JSAMPROW>(&image->at(0, jpeg.output_scanline));
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    return true;
}

std::optional<Size> readJpeg(std::string_view bytes, Image* image) {
    JpegErrors errors;
    jpeg_decompress_struct jpeg{.err = &errors};
    const bool isRead = runJpegDecoder(jpeg, errors, bytes, image);
    // Runs after success and fault alike. The initialiser zeroed the other fields, so this does
    // nothing harmful even if the decoder was never created.
    jpeg_destroy_decompress(&jpeg);
    return isRead ? acceptedSize(jpeg.image_width, jpeg.image_height) : std::nullopt;
}

/// Reads the pixels too when `image` is given.
std::optional<Size> read(std::string_view bytes, Image* image) {
    if (bytes.starts_with("\x89PNG")) return readPng(bytes, image);
    if (bytes.starts_with("\xFF\xD8")) return readJpeg(bytes, image);
    return std::nullopt;
}

Color straight(Color pixel) {
    // With alpha 0 the colour is lost and the division impossible; with 255 nothing was changed.
    if (pixel.a == 0 || pixel.a == 255) return pixel;
    // A value of 64 under alpha 128 gives 127. The cap is for a channel greater than its alpha,
    // which would not fit a byte.
    const auto undo = [&](int value) { return static_cast<std::uint8_t>(std::min(255, value * 255 / pixel.a)); };
    return {undo(pixel.r), undo(pixel.g), undo(pixel.b), pixel.a};
}

}  // namespace

Image::Image(int width, int height, Color fill)
    : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width) * height, premultiplied(fill)) {}

void Image::reset(int width, int height, Color fill) {
    m_width = width;
    m_height = height;
    m_pixels.assign(static_cast<std::size_t>(width) * height, premultiplied(fill));
}

std::optional<Image> Image::decode(std::string_view bytes) {
    Image image;
    if (!read(bytes, &image)) return std::nullopt;
    return image;
}

std::optional<Size> Image::measure(std::string_view bytes) {
    return read(bytes, nullptr);
}

std::string Image::encodePng() const {
    std::vector<Color> pixels(m_pixels.size());
    std::ranges::transform(m_pixels, pixels.begin(), straight);
    Png png;
    png.width = m_width;
    png.height = m_height;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound for the buffer; writing replaces it with the true length, to which the result
    // is cut.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(length, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &length, 0, pixels.data(), 0, nullptr)) return {};
    return bytes.substr(0, length);
}

std::string Image::encodeJpeg() const {
    // libjpeg refuses an empty image as a fault, and the standard handler used here would end the
    // process.
    if (isEmpty()) return {};
    jpeg_error_mgr errors;
    jpeg_compress_struct jpeg{.err = jpeg_std_error(&errors)};
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&jpeg, &buffer, &length);
    jpeg.image_width = m_width;
    jpeg.image_height = m_height;
    jpeg.input_components = sizeof(Color);
    jpeg.in_color_space = JCS_EXT_RGBA;
    // The defaults depend on the input colour space, so that is set first, and the quality
    // afterwards so that it is not overwritten.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < m_height; ++y) {
        auto* row = reinterpret_cast<JSAMPROW>(const_cast<Color*>(&at(0, y)));
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::string bytes(reinterpret_cast<const char*>(buffer), length);
    // jpeg_mem_dest() had libjpeg allocate the buffer, which is left to the caller to free.
    std::free(buffer);
    return bytes;
}

bool Image::save(const std::string& path) const {
    const std::string bytes = path.ends_with(".png") ? encodePng() : encodeJpeg();
    // No bytes means that encoding failed, and then the file is not touched.
    return !bytes.empty() && Files::write(path, bytes);
}

bool Image::isOpaque() const {
    return std::ranges::all_of(m_pixels, [](Color pixel) { return pixel.a == 255; });
}

void Image::flipRows() {
    // With 5 rows, 0 and 4 change places, then 1 and 3; the middle one stays.
    for (int y = 0; y < m_height / 2; ++y) std::swap_ranges(&at(0, y), &at(0, y) + m_width, &at(0, m_height - 1 - y));
}

}  // namespace engine
