/*
 * Keeps a frame and the part of its texture to show, and draws that over the node's size. Both
 * setters go through show(), which updates the frame and source before pictureChanged() lets a
 * subclass decide on the size. draw() deals with a missing texture and with flips, so that
 * overrides of drawPicture() need not.
 */
#include "engine/nodes/Sprite.h"

#include "engine/io/Files.h"
#include "engine/render/Renderer.h"

namespace engine {

Sprite::Sprite() {
    setAnchor({0.5f, 0.5f});
}

Sprite::Sprite(std::string_view picture) : Sprite() {
    setPicture(picture);
}

bool Sprite::exists(std::string_view name) {
    return !name.empty() && (FrameCache::shared().find(name) || Files::exists(name));
}

void Sprite::setPicture(std::string_view name) {
    show(name.empty() ? Frame{} : FrameCache::shared().findOrLoad(name), name);
}

void Sprite::setTexture(Ref<Texture> texture, std::string_view name) {
    show(Frame::whole(std::move(texture)), name);
}

void Sprite::show(Frame frame, std::string_view name) {
    m_frame = std::move(frame);
    m_source = m_frame.shares();
    // A picture that was not found reports no name.
    m_pictureName = m_frame.texture ? name : "";
    pictureChanged();
}

void Sprite::setPictureRect(Rect part) {
    const Rect& area = m_frame.area;
    part = part.intersection(Rect::of({}, area.size()));
    // `part` counts up from the bottom, the area down the texture: with an area from 100 to 150, a
    // part at 10 of height 20 starts at 150 - 30 = 120. m_frame stays whole, so a later call
    // counts from the full picture again.
    m_source = Frame{m_frame.texture, {area.x + part.x, area.top() - part.top(), part.width, part.height}}.shares();
    // Sets the size directly, without pictureChanged(), so a subclass that keeps its size there is
    // resized too.
    setSize(part.size());
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    if (!m_frame.texture) return;
    const Paint paint{m_frame.texture, state.color, m_blend};
    if (!m_flipX && !m_flipY) return drawPicture(renderer, paint, state.toWorld);
    // Mirroring alone would leave the picture on the other side of the origin; the shift brings it
    // back. With a width of 40, x = 10 goes to 30.
    const Transform mirror{.a = m_flipX ? -1.f : 1.f,
                           .d = m_flipY ? -1.f : 1.f,
                           .tx = m_flipX ? width() : 0,
                           .ty = m_flipY ? height() : 0};
    drawPicture(renderer, paint, state.toWorld * mirror);
}

void Sprite::drawPicture(Renderer& renderer, const Paint& paint, const Transform& toWorld) {
    renderer.draw(paint, toWorld, Quad{Rect::of({}, size()), m_source});
}

}  // namespace engine
