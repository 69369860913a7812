/*
 * Holds a picture as pixels, as the bytes of its file or as one channel, and puts it on GL when it
 * is first bound, or earlier in bands through sendRows(). The GL name is tied to the context's
 * generation, so after the context changes, create() makes the texture anew from what memory still
 * holds. m_rowsSent tells how far the sending has come. On the way the alphas are examined, and
 * isKnownOpaque() answers from the result, so that the renderer can draw without blending.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/EarlyDecode.h"
#include "engine/render/GlContext.h"

namespace engine {

Texture::Texture(Image image) {
    setImage(std::move(image));
}

Texture::Texture(Encoded file) {
    setFile(std::move(file));
}

// Keeps one byte for each pixel, zero at first, so that what is pasted can be sent again to a new
// context.
Texture::Texture(OneChannel surface)
    : m_size(surface.size),
      m_oneChannel(static_cast<std::size_t>(surface.size.width) * static_cast<std::size_t>(surface.size.height)) {}

Texture::~Texture() {
    release();
    if (m_earlyDecode) m_earlyDecode->abandon();
}

void Texture::setImage(Image image) {
    const Size size = image.size();
    setFile({.size = size, .decoded = std::move(image)});
}

void Texture::setFile(Encoded file) {
    release();
    if (m_earlyDecode) std::exchange(m_earlyDecode, nullptr)->abandon();
    m_size = file.size;
    m_image = std::move(file.decoded);
    m_oneChannel = {};
    // Shared and constant, so that a decode on a worker can read the same bytes without a copy.
    // Null means that there is no file to decode, which is how the other methods test for one.
    m_fileBytes = file.bytes.empty() ? nullptr : std::make_shared<const std::string>(std::move(file.bytes));
    m_opaque = false;
    m_pastedInto = false;
    m_opaqueBlocks.clear();
}

void Texture::decodeAhead(Worker& worker) {
    if (m_image.isEmpty() && m_fileBytes && !isOnGl() && !(m_earlyDecode && m_earlyDecode->isPending())) {
        m_earlyDecode = EarlyDecode::start(worker, m_fileBytes);
    }
}

void Texture::takeDecoded(Image image) {
    // A picture of another size is refused, because the rows are counted and the GL texture
    // allocated by m_size.
    if (!needsDecoding() || image.size() != m_size) return;
    if (m_earlyDecode) std::exchange(m_earlyDecode, nullptr)->abandon();
    m_image = std::move(image);
}

// Sends nothing, so a texture already on GL goes on showing its own pixels; the image serves to
// make it again in a later context. The blocks are cleared, so only a picture that is opaque
// throughout counts as opaque.
void Texture::keepDrawnImage(Image image) {
    m_image = std::move(image);
    m_opaque = !m_image.isEmpty() && m_image.isOpaque();
    m_opaqueBlocks.clear();
}

void Texture::paste(const Image& image, int x, int y) {
    // The copies in memory are changed first, so that they match GL if the texture has to be made
    // again. Nothing is cut to fit: the image must lie wholly within the texture at (x, y).
    if (!m_image.isEmpty()) {
        for (int row = 0; row < image.height(); ++row) {
            std::copy_n(&image.at(0, row), image.width(), &m_image.at(x, y + row));
        }
    }
    if (!m_oneChannel.empty()) {
        const auto width = static_cast<std::size_t>(m_size.width);
        for (int row = 0; row < image.height(); ++row) {
            std::transform(&image.at(0, row), &image.at(0, row) + image.width(),
                           m_oneChannel.data() + (y + row) * width + x, [](const Color& pixel) { return pixel.a; });
        }
    }
    // Set before bind(), which may call create(): that then leaves out the search for opaque
    // pixels.
    m_pastedInto = true;
    bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.pixels());
    // The pasted pixels are not looked at, so nothing is known to be opaque any more: not even what a draw before the
    // first paste found.
    m_opaque = false;
    m_opaqueBlocks.clear();
}

unsigned Texture::bind() {
    // Asks for the full height, and sendRows() cuts that to the rows still missing.
    if (!isOnGl()) sendRows(static_cast<int>(m_size.height));
    glBindTexture(GL_TEXTURE_2D, m_name);
    return m_name;
}

bool Texture::isOnGl() const {
    return m_generation == GlContext::generation() && m_rowsSent >= m_size.height;
}

std::size_t Texture::sendRows(int rows) {
    const bool isNew = m_generation != GlContext::generation();
    const int height = static_cast<int>(m_size.height);
    const int first = isNew ? 0 : m_rowsSent;
    // With 70 of 100 rows sent, a request for 50 sends the last 30. In a new context the count
    // starts again from row 0.
    const int count = std::clamp(rows, 0, height - first);
    if (isNew) create(count == height);
    // False when create() has already sent everything, or when there were no pixels to send.
    if (m_rowsSent < first + count) {
        glBindTexture(GL_TEXTURE_2D, m_name);
        if (m_oneChannel.empty()) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, m_image.width(), count, GL_RGBA, GL_UNSIGNED_BYTE,
                            m_image.pixels() + static_cast<std::size_t>(first) * m_image.width());
        } else {
            sendOneChannelRows(first, count);
        }
        if (!m_opaqueBlocks.empty()) examineRows(first, count);
        m_rowsSent = first + count;
    }
    // The decoded pixels go once GL has them all, since the file can be decoded again. A picture
    // that came without a file keeps its pixels.
    if (m_rowsSent >= height && m_fileBytes) m_image = {};
    return static_cast<std::size_t>(count) * static_cast<std::size_t>(m_size.width) * sizeof(Color);
}

/// Makes the texture in the current context, with every pixel or with none yet.
void Texture::create(bool withPixels) {
    if (m_image.isEmpty() && m_fileBytes) {
        // Uses the picture from the early decode if it gives one, and otherwise decodes here, on
        // the calling thread.
        std::optional<Image> decoded = m_earlyDecode ? std::exchange(m_earlyDecode, nullptr)->take() : std::nullopt;
        if (!decoded) decoded = Image::decode(*m_fileBytes);
        if (!decoded) log::error("a picture of {} x {} pixels is damaged", m_size.width, m_size.height);
        // A damaged file becomes a transparent picture of the expected size, so the sending goes
        // on as usual.
        m_image = decoded ? std::move(*decoded) : Image(m_size.width, m_size.height);
    }
    m_opaque = !m_pastedInto && !m_image.isEmpty() && m_image.isOpaque();
    m_opaqueBlocks.clear();
    if (!m_pastedInto && !m_opaque && !m_image.isEmpty()) {
        m_blocksPerRow = (m_image.width() + kBlockSide - 1) / kBlockSide;
        const int blockRows = (m_image.height() + kBlockSide - 1) / kBlockSide;
        // Every block starts as opaque and examineRows() can only take that away. The counts are
        // rounded up: 10 pixels in blocks of 4 make 3 blocks, the last covering 2 pixels.
        m_opaqueBlocks.assign(static_cast<std::size_t>(m_blocksPerRow) * blockRows, 1);
    }

    GlContext::require();
    m_generation = GlContext::generation();
    glGenTextures(1, &m_name);
    glBindTexture(GL_TEXTURE_2D, m_name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    m_smooth = true;
    // OpenGL ES 2 samples a texture whose sides are not powers of two only if it is clamped to its
    // edges and uses no mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A surface to paste into has no pixels to send, unless it keeps one channel of them.
    const bool isWhole = withPixels || (m_image.isEmpty() && m_oneChannel.empty());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_size.width, m_size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 isWhole && m_oneChannel.empty() ? m_image.pixels() : nullptr);
    m_rowsSent = isWhole ? static_cast<int>(m_size.height) : 0;
    if (isWhole && !m_oneChannel.empty()) sendOneChannelRows(0, m_rowsSent);
    if (isWhole && !m_opaqueBlocks.empty()) examineRows(0, m_image.height());
}

void Texture::sendOneChannelRows(int first, int count) {
    // A strip at a time rather than a whole page's pixels, in memory kept from one call to the next, since the glyph
    // cache makes its page anew whenever it turns over, during play.
    constexpr std::size_t kStripBytes = 128 << 10;
    // One strip serves all textures, so this must run on one thread only. It grows when needed and
    // never shrinks.
    static std::vector<Color> strip;
    const auto width = static_cast<std::size_t>(m_size.width);
    // 128 KiB hold 32768 pixels of 4 bytes, which is 32 rows at a width of 1024. A row wider than
    // the whole strip still goes, one at a time.
    const int stripRows = std::max(1, static_cast<int>(kStripBytes / sizeof(Color) / width));
    strip.resize(std::max(strip.size(), width * static_cast<std::size_t>(std::min(stripRows, count))));
    for (int y = first; y < first + count; y += stripRows) {
        const int rows = std::min(stripRows, first + count - y);
        const std::uint8_t* from = m_oneChannel.data() + static_cast<std::size_t>(y) * width;
        // The value goes into all four channels, which is white multiplied by its alpha, as Image
        // keeps its colours.
        std::transform(from, from + rows * width, strip.begin(), [](std::uint8_t value) {
            return Color{value, value, value, value};
        });
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, static_cast<GLsizei>(width), rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        strip.data());
    }
}

void Texture::examineRows(int first, int count) {
    const int width = m_image.width();
    const int blocks = width / kBlockSide;
    for (int y = first; y < first + count; ++y) {
        const Color* row = m_image.pixels() + static_cast<std::size_t>(y) * width;
        std::uint8_t* opaque = m_opaqueBlocks.data() + static_cast<std::size_t>(y / kBlockSide) * m_blocksPerRow;
        for (int block = 0; block < blocks; ++block) {
            const Color* pixel = row + block * kBlockSide;
            // The alphas joined by "and" give 255 only if all four are 255. One lesser pixel
            // clears its block, and later rows of the same block cannot set it again.
            opaque[block] &= (pixel[0].a & pixel[1].a & pixel[2].a & pixel[3].a) == 255;
        }
        // The pixels left over at the right belong to a last, narrower block. When the width
        // divides evenly the loop does not run, and so does not touch the next row's blocks.
        for (int x = blocks * kBlockSide; x < width; ++x) opaque[blocks] &= row[x].a == 255;
    }
}

bool Texture::isKnownOpaque(const Rect& source) const {
    if (m_opaque) return true;
    // Until every row has been sent, blocks not yet examined still say opaque, so no answer can
    // rest on them.
    if (m_opaqueBlocks.empty() || m_rowsSent < m_size.height) return false;
    // GL's linear filter reads the pixels next to those that the quad's corners fall in.
    const float width = m_size.width;
    const float height = m_size.height;
    // Clamped to the picture, as GL clamps its reads to the edge.
    const auto block = [](float pixel, float side) {
        return static_cast<int>(std::clamp(pixel, 0.f, side - 1)) / kBlockSide;
    };
    // A mirrored source has a negative width or height, so the ends are put in order first.
    const float left = std::min(source.x, source.right()) * width;
    const float right = std::max(source.x, source.right()) * width;
    const float bottom = std::min(source.y, source.top()) * height;
    const float top = std::max(source.y, source.top()) * height;
    // In a picture 64 wide, a source from 0.25 to 0.5 spans pixels 16 to 32. One pixel more on the
    // left is 15, in block 3, and 32 lies in block 8, so blocks 3 to 8 must all be opaque.
    const int firstColumn = block(std::floor(left) - 1, width);
    const int lastColumn = block(std::ceil(right), width);
    const int lastRow = block(std::ceil(top), height);
    for (int row = block(std::floor(bottom) - 1, height); row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            if (!m_opaqueBlocks[static_cast<std::size_t>(row) * m_blocksPerRow + column]) return false;
        }
    }
    return true;
}

// Changes whichever texture is bound, so bind() must come first. m_smooth remembers what GL was
// last told, to spare the calls when nothing changes.
void Texture::setSmooth(bool smooth) {
    if (m_smooth == smooth) return;
    m_smooth = smooth;
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void Texture::release() {
    // A name from an earlier context is forgotten, not deleted, since in the current one the same
    // number may belong to another texture.
    if (std::exchange(m_generation, 0) == GlContext::generation()) glDeleteTextures(1, &m_name);
}

}  // namespace engine
