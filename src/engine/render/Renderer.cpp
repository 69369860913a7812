/*
 * Turns what nodes draw, in units of the world, into vertices in pixels and gathers them in
 * batches until the pass is flushed. Each pass starts in one of the begin functions, which share
 * beginPass(), and closes with end(). Between the two, a draw goes through toPixels(), then
 * destination(), which drops what cannot be seen and picks a batch for the rest. flush() hands the
 * batches to the pipeline, or copies them into a recording. sendRows(), readRows() and
 * makeStatesAhead() use the pipeline between passes, and the next pass to the surface takes over
 * the time they spent.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/GlContext.h"

namespace engine {
namespace {

/// Adds the time of its own life to a total.
class Stopwatch {
public:
    // Holds a reference, so the total must outlive the stopwatch. The time is added when the scope
    // is left, by whichever return.
    explicit Stopwatch(std::chrono::nanoseconds& total) : m_total(total) {}
    ~Stopwatch() { m_total += std::chrono::steady_clock::now() - m_start; }

private:
    std::chrono::nanoseconds& m_total;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

bool isNearly(float value, float wanted) {
    return std::abs(value - wanted) < 1e-3f;
}

bool isWhole(float value) {
    return isNearly(value, std::round(value));
}

/// Whether the quads, drawn in pixels by `t`, show each pixel of `texture` on one pixel of the target, so that every
/// pixel of the target falls on the middle of a pixel of the texture.
bool isPixelForPixel(const Transform& t, std::span<const Quad> quads, const Texture& texture) {
    // Equality is exact here because toPixels() has already snapped a transform that is nearly at
    // its own size to 1 or -1 and to a whole offset. Anything turned or scaled fails.
    if (t.b != 0 || t.c != 0 || std::abs(t.a) != 1 || std::abs(t.d) != 1 || t.tx != std::floor(t.tx) ||
        t.ty != std::floor(t.ty)) {
        return false;
    }
    const float width = texture.size().width;
    const float height = texture.size().height;
    return std::ranges::all_of(quads, [&](const Quad& quad) {
        const auto& [place, source] = quad;
        // In a texture 64 pixels wide, a source from 0.25 with a width of 0.5 starts at pixel 16
        // and must fill a place 32 wide. A source from 0.26 starts at 16.64, between two pixels,
        // so the quad needs the smooth filter.
        return isWhole(place.x) && isWhole(place.y) && isNearly(place.width, source.width * width) &&
               isNearly(place.height, source.height * height) && isWhole(source.x * width) &&
               isWhole(source.y * height);
    });
}

/// Under the normal blend a colour without alpha adds light, so glows need no batch of their own.
Color vertexColor(const Paint& paint) {
    Color color = paint.color.a == 255 ? paint.color : premultiplied(paint.color);
    // The alpha goes only after the multiplication, which reads it; the other way round the glow
    // would be black. destination() does the other half, by giving an additive paint the normal
    // blend.
    if (paint.blend == Blend::additive()) color.a = 0;
    return color;
}

/// Folds what a batch draws into `seed`.
std::size_t hashOf(const BatchList::Batch& batch, std::size_t seed) {
    // Mixes the old seed into the new one, so the same batches in another order give another hash.
    // Textures count by their address, not by their pixels.
    const auto fold = [&seed](std::string_view bytes) {
        seed ^= std::hash<std::string_view>()(bytes) + 0x9e3779b97f4a7c15 + (seed << 6) + (seed >> 2);
    };
    fold({reinterpret_cast<const char*>(&batch.blend), sizeof(batch.blend)});
    fold({reinterpret_cast<const char*>(batch.textures.data()), sizeof(batch.textures)});
    fold({reinterpret_cast<const char*>(batch.vertices.data()), batch.vertices.size() * sizeof(Vertex)});
    return seed;
}

/// False for a box that is not a number, too.
bool overlaps(const Rect& box, const Rect& clip) {
    // The comparisons are strict, so a box that ends at 10 does not overlap a clip that starts at
    // 10. They would still pass a box of no width in the middle of the clip, hence the tests for
    // emptiness.
    return box.x < clip.right() && box.right() > clip.x && box.y < clip.top() && box.top() > clip.y && !box.isEmpty() &&
           !clip.isEmpty();
}

/// How many times over the batch's quads cover `target`, within its clip. A turned quad counts the share of it that the
/// clip leaves of its box.
double screensCovered(const BatchList::Batch& batch, const Rect& target) {
    const Rect clip = batch.scissor ? batch.scissor->intersection(target) : target;
    // An empty target ends here too, which keeps the division at the end from dividing by zero.
    if (clip.isEmpty()) return 0;
    double pixels = 0;
    for (std::size_t first = 0; first + 4 <= batch.vertices.size(); first += 4) {
        double twiceArea = 0;
        Point low = batch.vertices[first].pixel, high = low;
        for (std::size_t i = 0; i < 4; ++i) {
            const Point& a = batch.vertices[first + i].pixel;
            const Point& b = batch.vertices[first + (i + 1) % 4].pixel;
            // The shoelace formula: the cross products of neighbouring corners add up to twice the
            // area, negative or positive by the direction in which the corners run. A triangle
            // that repeats a corner adds zero for the repeated edge.
            twiceArea += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
            low = {std::min(low.x, a.x), std::min(low.y, a.y)};
            high = {std::max(high.x, a.x), std::max(high.y, a.y)};
        }
        const Rect box{low.x, low.y, high.x - low.x, high.y - low.y};
        const Rect seen = box.intersection(clip);
        if (box.isEmpty() || seen.isEmpty()) continue;
        // A quad of 100 by 50 with its left half inside the clip has an area of 5000, of which
        // 2500 / 5000 is seen: 2500 pixels. On a target of 100 by 100 that is a quarter of a
        // screen.
        pixels += std::abs(twiceArea) / 2 * (seen.width * seen.height) / (box.width * box.height);
    }
    return pixels / (static_cast<double>(target.width) * target.height);
}

}  // namespace

// Made at the first call and never destroyed, so its textures make no GL calls while the program
// exits.
Renderer& Renderer::shared() {
    static auto* instance = new Renderer;
    return *instance;
}

void Renderer::begin(Size surfacePixels, Size units) {
    beginPass(surfacePixels, units);
    m_targetTexture = nullptr;
    // This has to follow beginPass(), which zeroes m_counted. Taking the time leaves zero behind,
    // so it is counted in one pass only.
    m_counted.timeInDriver = std::exchange(m_driverTimeBetweenPasses, {});
    const Stopwatch stopwatch(m_counted.timeInDriver);
    m_pipeline.targetSurface(Rect::of(m_surfaceOrigin, surfacePixels));
}

// What is counted during this pass is dropped: end() returns before it publishes statistics for a
// texture.
void Renderer::begin(Texture& texture, Size units, bool clear) {
    beginPass(texture.size(), units);
    m_targetTexture = &texture;
    m_pipeline.targetTexture(texture, clear);
}

// The pipeline is given no target here. `into` is emptied at once and must stay alive until end(),
// since flush() writes to it through the pointer.
void Renderer::beginRecording(Size pixels, Size units, Recording& into) {
    beginPass(pixels, units);
    m_targetTexture = nullptr;
    m_recording = &into;
    into = {};
}

void Renderer::sendRows(const Recording& recording, Texture& texture, int firstRow, int rows, bool clear) {
    const Stopwatch stopwatch(m_driverTimeBetweenPasses);
    m_pipeline.targetTexture(texture, clear);
    m_pipeline.limitToRows(std::pair{firstRow, rows});
    // Every batch is submitted on every call, whatever rows it touches, and the limit cuts it to
    // the band. A texture of 1024 rows sent 256 at a time thus submits the recording four times.
    for (const BatchList::Batch& batch : recording.batches) m_pipeline.submit(batch);
    // The pipeline keeps its limit until told otherwise, so it is lifted here, or the next pass
    // would be cut to this band.
    m_pipeline.limitToRows(std::nullopt);
}

void Renderer::readRows(Texture& texture, Image& image, int firstRow, int rows) {
    const Stopwatch stopwatch(m_driverTimeBetweenPasses);
    m_pipeline.readTextureRows(texture, image, firstRow, rows);
}

void Renderer::beginPass(Size pixels, Size units) {
    ++m_passNumber;
    m_counted = {};
    // With 1600 pixels for 800 units, a unit is 2 pixels wide. Neither side of `units` may be
    // zero.
    m_toPixels = {.a = pixels.width / units.width, .d = pixels.height / units.height};
    // Drops any clip left from the pass before. The first entry stands for the whole target in the
    // rest of the class, so popClip() must never remove it.
    m_clips.assign(1, Rect::of({}, pixels));
    m_batches.reset(pixels);
}

void Renderer::flush() {
    if (m_recording) {
        for (const BatchList::Batch* batch : m_batches.batches()) {
            // The batch is copied because the reset below takes the list's own back. A batch has
            // only bare pointers to its textures, so the recording takes a reference to each; a
            // texture that several batches read is held several times.
            m_recording->batches.push_back(*batch);
            for (int unit = 0; unit < batch->textureCount; ++unit)
                m_recording->textures.emplace_back(batch->textures[unit]);
        }
        m_batches.reset(m_clips.front().size());
        return;
    }
    const Stopwatch stopwatch(m_counted.timeInDriver);
    // The hash serves makeStatesAhead() alone, so the cost of hashing every vertex ends once all
    // the states are made. Passes to a texture are left out, since they are not what the player
    // sees change.
    const bool watchesStillness = !m_targetTexture && m_aheadState < GlPipeline::kDrawStates;
    for (const BatchList::Batch* batch : m_batches.batches()) {
        if (onSubmit) onSubmit(*batch);
        // Each batch starts from the hash of those before it, across every flush of the pass,
        // until end() takes the result.
        if (watchesStillness) m_shown = hashOf(*batch, m_shown);
        m_counted.drawCalls += m_pipeline.submit(*batch);
        m_counted.quads += batch->vertices.size() / 4;
        const double screens = screensCovered(*batch, m_clips.front());
        m_counted.screensFilled += screens;
        if (batch->blend != Blend::replace()) m_counted.screensBlended += screens;
    }
    // The list keeps the size of the target, so a pass can go on drawing after a flush.
    m_batches.reset(m_clips.front().size());
}

void Renderer::end() {
    flush();
    if (m_recording) {
        // Cleared only after flush(), which needs it to tell a recording from a pass that goes to
        // GL.
        m_recording = nullptr;
        return;
    }
    // A pass to a texture leaves the surface's statistics and its test for stillness as they were.
    if (m_targetTexture) return;
    m_statistics = m_counted;
    m_wasStill = m_shown == m_shownBefore;
    // Starts the next pass from zero; otherwise its hash would go on from this one and two equal
    // frames would never match.
    m_shownBefore = std::exchange(m_shown, 0);
}

bool Renderer::makeStatesAhead(std::chrono::nanoseconds budget) {
    // Programs belong to their context, so a new context means starting again from the first
    // state.
    if (m_aheadGeneration != GlContext::generation()) {
        m_aheadGeneration = GlContext::generation();
        m_aheadState = 0;
    }
    if (m_aheadState >= GlPipeline::kDrawStates) return true;
    // The latest state made was slow and the picture is moving, so the work waits for a still
    // frame, even if budget remains.
    if (m_statesAreCostly && !m_wasStill) return false;
    if (m_aheadPictures.empty()) {
        // Each side a power of two or not, as the state tells; two of each, since a batch reads two textures.
        for (int copy = 0; copy < 2; ++copy) {
            for (int sides = 0; sides < 4; ++sides) {
                // Bit 0 of `sides` sets the width and bit 1 the height: 0 is 3 by 3, 1 is 4 by 3,
                // 2 is 3 by 4 and 3 is 4 by 4. The second copies follow at index 4.
                m_aheadPictures.push_back(make<Texture>(Image((sides & 1) ? 4 : 3, (sides & 2) ? 4 : 3, kWhite)));
            }
        }
        m_aheadTarget = make<Texture>(Size{8, 8});
    }
    const auto start = std::chrono::steady_clock::now();
    const Stopwatch stopwatch(m_driverTimeBetweenPasses);
    BatchList::Batch batch;
    std::optional<bool> target;  // Whether the pipeline now draws into the texture.
    bool madeOne = false;
    m_pipeline.setMakingAhead(true);
    for (; m_aheadState < GlPipeline::kDrawStates; ++m_aheadState) {
        // The clock is looked at only after one state has been made, so even a budget of zero
        // makes progress.
        if (madeOne && std::chrono::steady_clock::now() - start >= budget) break;
        // The number of a state holds three choices: the upper half draws to a texture, and within
        // each half the blend changes once per kTextureStates while the remainder picks the
        // textures and filter.
        const bool toTexture = m_aheadState >= GlPipeline::kDrawStates / 2;
        const int blend = m_aheadState / GlPipeline::kTextureStates % GlPipeline::kBlends;
        const int textures = m_aheadState % GlPipeline::kTextureStates;
        constexpr Blend kBlends[] = {Blend::replace(), Blend::normal(), Blend::masked()};
        // A blend number beyond the three listed is passed over, and the loop still counts it as
        // dealt with.
        if (blend >= static_cast<int>(std::size(kBlends))) continue;
        // `target` starts out empty, which equals neither true nor false, so the first state of
        // each call sets the target. After that it changes only where the halves meet.
        if (target != toTexture) {
            target = toTexture;
            toTexture ? m_pipeline.targetTexture(*m_aheadTarget, true)
                      : m_pipeline.targetSurface(Rect::of(m_surfaceOrigin, m_aheadTarget->size()));
        }
        batch.blend = kBlends[blend];
        if (textures < 8) {
            batch.textureCount = 1;
            batch.textures[0] = m_aheadPictures[textures % 4].get();
            batch.smooth[0] = textures >= 4;
        } else {
            batch.textureCount = 2;
            // For 13, 13 - 8 is 5, so the first texture is 5 / 4 = 1 and the second 4 + 5 % 4 = 5.
            // Both are 4 by 3 but they are separate textures, which is why there are two copies.
            batch.textures = {m_aheadPictures[(textures - 8) / 4].get(), m_aheadPictures[4 + (textures - 8) % 4].get()};
            batch.smooth.fill(true);
        }
        // Draws from the last texture of the batch: unit 0 when there is one, unit 1 when there
        // are two.
        const float unit = batch.textureCount - 1;
        batch.vertices = {{{0, 0}, {0, 1}, kWhite, unit},
                          {{2, 0}, {1, 1}, kWhite, unit},
                          {{2, 2}, {1, 0}, kWhite, unit},
                          {{0, 2}, {0, 0}, kWhite, unit}};
        const auto stateStart = std::chrono::steady_clock::now();
        m_pipeline.submit(batch);
        // Only the submit is timed, not the change of target before it. The result outlives the
        // call and decides whether the next one may start in a moving frame.
        m_statesAreCostly = std::chrono::steady_clock::now() - stateStart > m_cheapState;
        madeOne = true;
        if (m_statesAreCostly && !m_wasStill) {
            // The break skips the loop's own step, so the state just made is counted here, or it
            // would be made again.
            ++m_aheadState;
            break;
        }
    }
    m_pipeline.setMakingAhead(false);
    return m_aheadState >= GlPipeline::kDrawStates;
}

Transform Renderer::toPixels(const Transform& toWorld) const {
    const float x = m_toPixels.a;
    const float y = m_toPixels.d;
    // a, c and tx make up the x of a point, and b, d and ty its y, so each three take the scale of
    // their own axis.
    Transform t{toWorld.a * x, toWorld.b * y, toWorld.c * x, toWorld.d * y, toWorld.tx * x, toWorld.ty * y};
    // What is drawn at its own size stays sharp only on whole pixels.
    if (t.b == 0 && t.c == 0 && isNearly(std::abs(t.a), 1) && isNearly(std::abs(t.d), 1)) {
        // An offset of 10.4 becomes 10 and 10.5 becomes 11. The sign of the scale is kept, so a
        // mirrored picture stays mirrored.
        t = {std::copysign(1.f, t.a), 0, 0, std::copysign(1.f, t.d), std::floor(t.tx + 0.5f), std::floor(t.ty + 0.5f)};
    }
    return t;
}

std::optional<BatchList::Placement> Renderer::destination(const Paint& paint, const Rect& pixelBounds, bool smooth,
                                                          bool opaque) {
    const Rect& clip = m_clips.back();
    if (paint.color.a == 0 || !overlaps(pixelBounds, clip)) return std::nullopt;

    // Plain colour is drawn with the white pixel as its texture, so it goes through the same
    // batches as pictures.
    Material material{paint.texture ? paint.texture : m_white.get(), paint.blend};
    if (paint.blend == Blend::additive()) {
        material.blend = Blend::normal();
    } else if (paint.blend == Blend::normal() && paint.color.a == 255 &&
               (opaque || (paint.texture && paint.texture->isKnownOpaque()))) {
        // Normal blending of opaque pixels shows nothing of what lies beneath, so writing them
        // outright looks the same and spares the blend.
        material.blend = Blend::replace();
    }
    // Two opposite corners are enough, as both rectangles are upright.
    const bool isCut = !clip.contains(pixelBounds.origin()) || !clip.contains({pixelBounds.right(), pixelBounds.top()});
    // A scissor is set only where a clip narrower than the target really cuts the draw, so draws
    // that lie wholly inside different clips do not differ in their material.
    if (isCut && clip != m_clips.front()) material.scissor = clip;
    // A colour is a texture of one pixel, the same by any filter.
    if (material.texture == m_white.get()) smooth = false;
    return m_batches.place(material, pixelBounds.intersection(clip), smooth);
}

bool Renderer::hidesTarget(const Paint& paint, const Transform& t, const Quad& quad) const {
    const bool isOpaque = paint.color.a == 255 && (paint.blend == Blend::normal() || paint.blend == Blend::replace()) &&
                          (!paint.texture || paint.texture->isKnownOpaque());
    const Rect& target = m_clips.front();
    const Rect box = t.bounds(quad.place);
    // A turned quad is ruled out because its box covers more than the quad does. So is a narrower
    // clip, since the quad would then leave part of the target as it was.
    return isOpaque && t.b == 0 && t.c == 0 && m_clips.back() == target && box.contains(target.origin()) &&
           box.contains({target.right(), target.top()});
}

void Renderer::draw(const Paint& paint, const Transform& toWorld, std::span<const Quad> quads, const Rect& bounds) {
    const Transform t = toPixels(toWorld);
    // What lies beneath a quad that covers the whole target with opaque pixels cannot be seen, and is not sent.
    if (quads.size() == 1 && hidesTarget(paint, t, quads.front())) m_batches.reset(m_clips.front().size());
    const bool smooth = !paint.texture || !isPixelForPixel(t, quads, *paint.texture);
    // A wide quad of opaque pixels within a picture, as a panel's middle, needs no blending; drawn so, the rasteriser
    // also skips what it hides. A small one would only split its batch. Each run of quads, opaque or not, keeps its
    // place in the drawing order.
    const Rect& target = m_clips.front();
    const auto isWide = [&](const Rect& box) {
        return box.width * box.height > target.width * target.height / BatchList::kWideShare;
    };
    const Rect pixelBounds = t.bounds(bounds);
    // Tested before the quads are looked at one by one: they lie within the bounds, so if the
    // bounds are not wide, none of them is. A texture that is opaque throughout is left to
    // destination().
    const bool mayHaveOpaqueParts = paint.texture && paint.blend == Blend::normal() && paint.color.a == 255 &&
                                    !paint.texture->isKnownOpaque() && isWide(pixelBounds);
    if (!mayHaveOpaqueParts) return append(paint, t, quads, pixelBounds, smooth, false);
    const auto isOpaque = [&](const Quad& quad) {
        return isWide(t.bounds(quad.place)) && paint.texture->isKnownOpaque(quad.source);
    };
    // A panel of nine quads whose middle alone is wide and opaque makes three runs: four blended,
    // one written outright, four blended. Each run passes its own box, not that of the whole
    // panel, so it is culled and placed by what it covers.
    for (auto run = quads.begin(); run != quads.end();) {
        const bool opaque = isOpaque(*run);
        Rect box = t.bounds(run->place);
        auto end = run + 1;
        for (; end != quads.end() && isOpaque(*end) == opaque; ++end) {
            const Rect next = t.bounds(end->place);
            const float left = std::min(box.x, next.x);
            const float bottom = std::min(box.y, next.y);
            box = {left, bottom, std::max(box.right(), next.right()) - left, std::max(box.top(), next.top()) - bottom};
        }
        append(paint, t, {run, end}, box, smooth, opaque);
        run = end;
    }
}

void Renderer::append(const Paint& paint, const Transform& t, std::span<const Quad> quads, const Rect& pixelBounds,
                      bool smooth, bool opaque) {
    // Asks for no placement when there is nothing to put in it.
    const auto placement = quads.empty() ? std::nullopt : destination(paint, pixelBounds, smooth, opaque);
    if (!placement) return;
    const auto& [vertices, unit] = *placement;
    const Color color = vertexColor(paint);
    for (const auto& [place, source] : quads) {
        // The corners run round the quad from the bottom left, as screensCovered() needs for its
        // area. Places count y upwards and sources downwards, so the lower corners take
        // source.top(), the larger y: with the default source the bottom left reads (0, 1).
        const Vertex corners[] = {{t.apply({place.x, place.y}), {source.x, source.top()}, color, unit},
                                  {t.apply({place.right(), place.y}), {source.right(), source.top()}, color, unit},
                                  {t.apply({place.right(), place.top()}), {source.right(), source.y}, color, unit},
                                  {t.apply({place.x, place.top()}), {source.x, source.y}, color, unit}};
        vertices.insert(vertices.end(), std::begin(corners), std::end(corners));
    }
}

// The corners must come in fours, in order round each shape, since batches are counted and
// measured four vertices at a time. These shapes are always filtered smoothly, and are not
// examined for opaque parts.
void Renderer::draw(const Paint& paint, const Transform& toWorld, std::span<const Corner> corners, const Rect& bounds) {
    const Transform t = toPixels(toWorld);
    const auto placement = corners.empty() ? std::nullopt : destination(paint, t.bounds(bounds), true);
    if (!placement) return;
    const auto& [vertices, unit] = *placement;
    const Color color = vertexColor(paint);
    for (const auto& [place, source] : corners) vertices.push_back({t.apply(place), source, color, unit});
}

void Renderer::pushClip(const Rect& world) {
    const Rect box = m_toPixels.bounds(world);
    const Point corner{std::round(box.x), std::round(box.y)};
    // The edges are rounded, not the size, so clips that share an edge meet without a gap. A box
    // from 10.4 to 20.6 becomes 10 to 21, 11 wide; rounding its width of 10.2 would end it at 20.
    const Size size{std::round(box.right()) - corner.x, std::round(box.top()) - corner.y};
    m_clips.push_back(m_clips.back().intersection(Rect::of(corner, size)));
}

// Uses the same snapping and the same test as the draws, so a node that skips drawing on a false
// answer loses nothing that destination() would have kept.
bool Renderer::canSee(const Transform& toWorld, const Rect& bounds) const {
    return overlaps(toPixels(toWorld).bounds(bounds), m_clips.back());
}

}  // namespace engine
