// A picture that the renderer can draw. It goes to GL when it is first drawn, or a strip at a time in the frames before
// (TextureUploads), and again after a context loss.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Census.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"

namespace engine {

class EarlyDecode;
class Worker;

class Texture : public Object {
public:
    /// A picture file and what is known of it so far.
    struct Encoded {
        std::string bytes;
        Size size;
        Image decoded;  ///< When empty, the bytes are decoded at the first draw.
    };

    /// Keeps the pixels.
    explicit Texture(Image image = {});
    /// Keeps only the file's bytes once the pixels have gone to GL.
    explicit Texture(Encoded file);
    /// A surface to paste() into. Its contents are undefined at first and after a context loss.
    explicit Texture(Size pixels) : m_size(pixels) {}
    /// A surface, clear at first, to paste() pictures into whose pixels have all four channels equal, as glyphs' do.
    /// It keeps one channel of what was pasted, a quarter of the memory of whole pixels, so that after a context loss
    /// it goes to GL again as it was.
    struct OneChannel {
        Size size;
    };
    explicit Texture(OneChannel surface);
    ~Texture() override;

    /// Sprites that show the whole texture show the new picture, at the size they have.
    void setImage(Image image);
    void setFile(Encoded file);
    /// Begins decoding the file's bytes on `worker`, for a picture that is to be drawn soon.
    void decodeAhead(Worker& worker);
    /// The pixels that GL already has, as read back after drawing into the texture: kept for a context loss, and not
    /// sent again.
    void keepDrawnImage(Image image);
    /// Whether GL lacks the picture and its pixels have gone, so that sending it means decoding its file first.
    bool needsDecoding() const { return m_image.isEmpty() && m_fileBytes && !isOnGl(); }
    /// Shared rather than copied, so that handing them to another thread to decode costs the frame nothing; null for
    /// a texture made from pixels.
    std::shared_ptr<const std::string> fileBytes() const { return m_fileBytes; }
    /// Pixels decoded elsewhere from fileBytes(), while they are still needed.
    void takeDecoded(Image image);
    /// The pixels given to the constructor or to setImage().
    const Image& image() const { return m_image; }
    /// Into GL's copy, and into the pixels when the texture keeps them, so that a context loss finds the texture whole.
    void paste(const Image& image, int x, int y);

    Size size() const { return m_size; }
    /// False until the texture has been drawn, and once it is pasted into.
    bool isKnownOpaque() const { return m_opaque; }
    /// Whether every pixel that GL's filter may read to draw `source` (in shares of the texture, y down) is opaque.
    /// False until the texture has been drawn, and for a texture that is drawn or pasted into.
    bool isKnownOpaque(const Rect& source) const;

    /// Makes this GL's current texture and returns its name there. Sends what GL lacks of the picture first.
    unsigned bind();
    /// Between its pixels GL blends the nearest four when `smooth`, else takes the nearest. For the texture bound.
    void setSmooth(bool smooth);
    /// Whether GL has the whole picture, in the context that is current.
    bool isOnGl() const;
    /// Sends up to `rows` more rows of the picture to GL, decoding it first if need be; returns the bytes sent.
    /// Once GL has every row, a texture that keeps its file's bytes lets go of the decoded pixels.
    std::size_t sendRows(int rows);

private:
    void create(bool withPixels);
    void release();
    /// Notes which blocks of these rows hold a pixel that is not opaque, as the rows go to GL.
    void examineRows(int first, int count);
    /// Sends these rows of the one-channel copy, made whole again a strip at a time.
    void sendOneChannelRows(int first, int count);

    Size m_size;
    Image m_image;
    std::vector<std::uint8_t> m_oneChannel;  // In place of m_image, for a surface of OneChannel.
    std::shared_ptr<const std::string> m_fileBytes;
    std::shared_ptr<EarlyDecode> m_earlyDecode;
    bool m_opaque = false;
    bool m_pastedInto = false;  // Its pixels are then not looked at for opaque parts, before a loss or after.
    // For each block of kBlockSide by kBlockSide pixels, whether all of them are opaque: a panel's frame of nine
    // pieces has an opaque middle that hides what lies beneath. Empty for a picture opaque throughout.
    static constexpr int kBlockSide = 4;
    std::vector<std::uint8_t> m_opaqueBlocks;
    int m_blocksPerRow = 0;
    bool m_smooth = true;
    unsigned m_name = 0;
    int m_generation = 0;  // Of the context that knows m_name.
    int m_rowsSent = 0;    // From the top, in that context.
    [[no_unique_address]] Census<Texture> m_census;
};

}  // namespace engine
