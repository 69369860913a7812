// An off-screen picture that nodes are drawn into, for masks and screenshots.
#pragma once

#include <functional>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A unit is one pixel. The picture starts transparent and is kept in memory, so it outlasts a context loss.
class RenderTexture : public Object {
public:
    explicit RenderTexture(Size size);

    /// Draws a node and its descendants over the picture, as if the picture were its parent, moved by `offset`.
    /// The node need not be on stage. Not for use inside a node's draw().
    void draw(Node& node, Point offset = {});

    /// Upright: a sprite shows it without a flip.
    const Ref<Texture>& texture() const { return m_texture; }
    const Image& image() const { return m_texture->image(); }

    /// Writes a PNG when the path ends in ".png", else a JPEG.
    bool save(const std::string& path) const { return image().save(path); }
    /// Encodes and writes on another thread, in the order of the calls. `done` hears of success in a later frame.
    void saveAsync(std::string path, std::function<void(bool)> done = {}) const;
    /// Draws a node at once into a picture of `size` that starts transparent, as draw() does, and writes the picture
    /// as save() does. GL is given a few frames to draw it before the pixels are read, and the encoding is done on
    /// another thread, so no frame waits for either. Nothing else holds the node. Files are written in the order of
    /// the calls; `done` hears of success in a later frame, and of failure when the context is lost before the read.
    /// The picture is returned for showing; one that is still held when its pixels are read keeps them, for a context
    /// loss.
    static Ref<Texture> drawAndSave(Node& node, Size size, std::string path, std::function<void(bool)> done = {},
                                    Point offset = {});
    /// The same for a picture that nothing shows: what the node draws now is kept, and sent to GL and read back a band
    /// of rows a frame, so that the frame of the call does not draw the node twice.
    static void saveOverFrames(Node& node, Size size, std::string path, std::function<void(bool)> done = {},
                               Point offset = {});

private:
    Ref<Texture> m_texture;
};

}  // namespace engine
