// Sends pictures to GL in the frames before they are first drawn, a share of each frame, so that the frame that first
// shows a large sheet does not pay for all of it.
#pragma once

#include <cstddef>
#include <deque>

#include "engine/render/Texture.h"

namespace engine {

class TextureUploads {
public:
    /// About two milliseconds of a software rasteriser's copying, and far less of a phone's.
    static constexpr std::size_t kBytesPerFrame = 2u << 20;

    static TextureUploads& shared();

    /// The texture goes in turn after those asked before it. It is not kept alive by waiting.
    void add(Texture& texture);
    /// For a texture that nothing is to draw after all; one that is drawn is sent whole at its first draw.
    void withdraw(const Texture& texture);
    /// Sends whole rows of what waits, in turn, up to `bytes`, and at least one row. The director calls it before it
    /// draws a frame.
    void send(std::size_t bytes = kBytesPerFrame);
    /// Those that GL does not have whole yet.
    std::size_t waiting() const { return m_waiting.size(); }

private:
    std::deque<Weak<Texture>> m_waiting;
};

}  // namespace engine
