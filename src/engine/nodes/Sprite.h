// A node that shows a picture, stretched over its size.
#pragma once

#include "engine/render/Blend.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Node.h"

namespace engine {

struct Paint;

class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(std::string_view picture);

    /// Whether setPicture() would find `name`.
    static bool exists(std::string_view name);

    /// Shows a loaded frame, else a file of the bundle or an absolute path, and takes its size. "" shows nothing;
    /// so does a picture that is missing, which is logged.
    void setPicture(std::string_view name);
    /// Shows a whole texture and takes its size. `name` is what pictureName() then reports.
    void setTexture(Ref<Texture> texture, std::string_view name = "");
    /// Shows only `part` of the picture, counted from its bottom-left corner, and takes that size.
    void setPictureRect(Rect part);
    std::string_view pictureName() const override { return m_pictureName; }
    Texture* texture() const { return m_frame.texture; }
    /// Before any stretching.
    Size pictureSize() const { return m_frame.area.size(); }

    void setFlipX(bool flip) { m_flipX = flip; }
    void setFlipY(bool flip) { m_flipY = flip; }
    bool isFlippedX() const { return m_flipX; }
    bool isFlippedY() const { return m_flipY; }
    void setBlend(Blend blend) { m_blend = blend; }
    Blend blend() const { return m_blend; }

protected:
    const Frame& frame() const { return m_frame; }
    /// The part of the texture that is shown, in shares of its size.
    const Rect& source() const { return m_source; }
    virtual void pictureChanged() { setSize(pictureSize()); }
    virtual void drawPicture(Renderer& renderer, const Paint& paint, const Transform& toWorld);

private:
    void show(Frame frame, std::string_view name);
    void draw(Renderer& renderer, const DrawState& state) final;

    Frame m_frame;
    Rect m_source;
    Blend m_blend;
    bool m_flipX = false;
    bool m_flipY = false;
    std::string m_pictureName;
};

}  // namespace engine
