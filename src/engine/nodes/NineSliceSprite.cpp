/*
 * Cuts a box and the shown part of a texture along matching lines and draws up to nine quads
 * between them. drawPicture() passes the node's whole box to drawSlices(), which also takes a
 * smaller one. A texture must be set by then, as the insets are divided by its size.
 */
#include "engine/nodes/NineSliceSprite.h"

#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// The four lines that cut a length into a cap, a middle and a cap.
std::array<float, 4> cuts(float start, float length, float firstCap, float secondCap) {
    return {start, start + firstCap, start + length - secondCap, start + length};
}

/// The factor that makes two caps fit a length.
float fitting(float length, float caps) {
    return caps > length ? length / caps : 1;
}

}  // namespace

void NineSliceSprite::pictureChanged() {
    // While Sprite's constructor runs, the virtual call reaches Sprite's own version, so this
    // check applies only to later pictures.
    if (size() == Size{}) Sprite::pictureChanged();
}

void NineSliceSprite::drawPicture(Renderer& renderer, const Paint& paint, const Transform& toWorld) {
    drawSlices(renderer, paint, toWorld, Rect::of({}, size()));
}

void NineSliceSprite::drawSlices(Renderer& renderer, const Paint& paint, const Transform& toWorld,
                                 const Rect& box) const {
    if (box.isEmpty()) return;
    const auto [left, top, right, bottom] = insets();
    // One factor for both axes keeps the corners' shape: side insets of 10 and 10 in a box 10 wide
    // give 0.5, which halves the top and bottom caps too.
    const float scale = std::min(fitting(box.width, left + right), fitting(box.height, top + bottom));
    const auto xs = cuts(box.x, box.width, left * scale, right * scale);
    // Places count upwards and texture rows downwards, hence the bottom cap first here and `2 -
    // row` below.
    const auto ys = cuts(box.y, box.height, bottom * scale, top * scale);
    const Size pixels = texture()->size();
    // Unscaled insets, so a shrunken corner still shows its whole part of the picture.
    const auto us = cuts(source().x, source().width, left / pixels.width, right / pixels.width);
    const auto vs = cuts(source().y, source().height, top / pixels.height, bottom / pixels.height);

    std::array<Quad, 9> quads;
    std::size_t count = 0;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect place{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            if (place.isEmpty()) continue;
            quads[count++] = {place, {us[column], vs[2 - row], us[column + 1] - us[column], vs[3 - row] - vs[2 - row]}};
        }
    }
    renderer.draw(paint, toWorld, std::span(quads).first(count), box);
}

}  // namespace engine
