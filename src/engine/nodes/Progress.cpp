/*
 * Draws the share of a picture that a percentage asks for. drawPicture() picks the bar or the
 * sector by shape. Both cut the place and the texture alike, so the picture is revealed rather
 * than squeezed, except for a bar with insets, which lays the whole picture out in a shorter box.
 */
#include "engine/nodes/Progress.h"

#include <numbers>

#include "engine/render/Renderer.h"

namespace engine {

void Progress::drawPicture(Renderer& renderer, const Paint& paint, const Transform& toWorld) {
    if (m_percent == 0) return;
    m_shape == Shape::Bar ? drawBar(renderer, paint, toWorld) : drawSector(renderer, paint, toWorld);
}

void Progress::drawBar(Renderer& renderer, const Paint& paint, const Transform& toWorld) const {
    const float share = m_percent / 100;
    const auto filled = [&](const Rect& whole) {
        // At 25 percent of a width of 200 this keeps 50 units, from 0, or from 150 when reversed.
        return Rect{whole.x + (m_reversed ? whole.width * (1 - share) : 0), whole.y, whole.width * share, whole.height};
    };
    const Rect box = filled(Rect::of({}, size()));
    // A box narrower than both caps shrinks them in drawSlices().
    if (insets() != Insets{}) return drawSlices(renderer, paint, toWorld, box);
    renderer.draw(paint, toWorld, Quad{box, filled(source())});
}

void Progress::drawSector(Renderer& renderer, const Paint& paint, const Transform& toWorld) const {
    // `offset` is from the centre, in shares of the size.
    const auto cornerAt = [&](Point offset) {
        const Point share = offset + Point{0.5f, 0.5f};
        // The place counts upwards but the texture downwards, so the source is measured back from
        // its top() edge.
        return Corner{{share.x * width(), share.y * height()},
                      {source().x + share.x * source().width, source().top() - share.y * source().height}};
    };
    const auto edgeAt = [&](float turns) {
        const float angle = turns * 2 * std::numbers::pi_v<float>;
        const Point ray{m_reversed ? -std::sin(angle) : std::sin(angle), std::cos(angle)};
        // Stretches the ray until its longer component is 0.5, which puts it on the border: an
        // eighth of a turn lands exactly on a corner.
        return cornerAt(ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y))));
    };

    // One shape for each quarter: the centre, the middle of an edge, a corner and the middle of the next edge.
    const float turns = m_percent / 100;
    std::array<Corner, 16> corners;
    std::size_t count = 0;
    // At 30 percent the second shape asks for 0.25, 0.375 and 0.5 turns, and the last two are both
    // held at 0.3. The doubled corner keeps four to a shape; a full turn fills all 16.
    for (float start = 0; start < turns; start += 0.25f) {
        corners[count++] = cornerAt({});
        for (const float step : {0.f, 0.125f, 0.25f}) corners[count++] = edgeAt(std::min(start + step, turns));
    }
    renderer.draw(paint, toWorld, std::span(corners).first(count), Rect::of({}, size()));
}

}  // namespace engine
