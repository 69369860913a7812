// A picture in memory, and its PNG and JPEG forms. Any thread may use it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// Rows run from the top. Colours are multiplied by their alpha, so that filtering leaves no dark fringes.
class Image {
public:
    /// A file with a longer side is refused before any memory is set aside for it.
    static constexpr int kMaxSide = 4096;

    Image() = default;
    Image(int width, int height, Color fill = {0, 0, 0, 0});
    /// The same in place: the memory is kept when it is large enough, so that a picture used over and over, as a
    /// glyph's is, is allocated once.
    void reset(int width, int height, Color fill = {0, 0, 0, 0});

    /// Nothing for what is neither PNG nor JPEG, is damaged, or is too large.
    static std::optional<Image> decode(std::string_view bytes);
    /// Reads no more than the header.
    static std::optional<Size> measure(std::string_view bytes);
    std::string encodePng() const;
    /// Transparent parts come out black.
    std::string encodeJpeg() const;
    /// Writes a PNG when the path ends in ".png", else a JPEG.
    bool save(const std::string& path) const;

    int width() const { return m_width; }
    int height() const { return m_height; }
    Size size() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
    bool isEmpty() const { return m_pixels.empty(); }
    bool isOpaque() const;
    Color& at(int x, int y) { return m_pixels[static_cast<std::size_t>(y) * m_width + x]; }
    const Color& at(int x, int y) const { return m_pixels[static_cast<std::size_t>(y) * m_width + x]; }
    Color* pixels() { return m_pixels.data(); }
    const Color* pixels() const { return m_pixels.data(); }
    void flipRows();

    bool operator==(const Image&) const = default;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Color> m_pixels;
};

constexpr Color premultiplied(Color color) {
    return color * Color{color.a, color.a, color.a};
}

}  // namespace engine
