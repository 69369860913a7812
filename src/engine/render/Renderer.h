// Takes the quads that nodes draw, drops those that cannot be seen, and sends the rest to GL in batches.
#pragma once

#include <chrono>
#include <functional>
#include <span>

#include "engine/render/GlPipeline.h"
#include "engine/render/Texture.h"

namespace engine {

/// A rectangle of a node's space, filled with a part of a texture.
struct Quad {
    Rect place;
    Rect source{0, 0, 1, 1};  ///< In shares of the texture, y down.
};

struct Corner {
    Point place;
    Point source;
};

struct Paint {
    Texture* texture = nullptr;  ///< Null for plain colour. It must live until the pass ends.
    Color color;
    Blend blend;
};

class Renderer {
public:
    /// Of the latest pass to the surface.
    struct Statistics {
        int drawCalls = 0;
        int quads = 0;
        /// Pixels that the quads cover, within their clips, in screens of the target: what the rasteriser fills.
        double screensFilled = 0;
        double screensBlended = 0;  ///< Of those, the ones drawn with blending.
        std::chrono::nanoseconds timeInDriver{};
    };

    static Renderer& shared();

    /// For a host whose window is larger than its surface: where the surface's bottom-left corner lies, in pixels.
    void setSurfaceOrigin(Point origin) { m_surfaceOrigin = origin; }

    // A pass draws `units` of the world, stretched over its target. Passes do not nest.

    void begin(Size surfacePixels, Size units);
    /// Draws over what `texture` holds, or over transparency when `clear`.
    void begin(Texture& texture, Size units, bool clear = false);
    /// Sends what has been drawn so far.
    void flush();
    void end();

    /// What a pass drew, kept to be sent later; it holds the textures that it reads.
    struct Recording {
        std::vector<BatchList::Batch> batches;
        std::vector<Ref<Texture>> textures;
    };
    /// A pass over a target of `pixels` that GL does not see: its batches go into `into` at its end.
    void beginRecording(Size pixels, Size units, Recording& into);
    /// Between passes, sends a recording to `texture`, limited to `rows` rows from `firstRow` on, counted as
    /// readPixels() counts them; the first call for a texture may clear it. The time counts as the driver's in the
    /// next pass to the surface.
    void sendRows(const Recording& recording, Texture& texture, int firstRow, int rows, bool clear);
    /// Between passes, reads rows of a texture into the same rows of `image`, as sendRows() counts them.
    void readRows(Texture& texture, Image& image, int firstRow, int rows);
    /// The pixels of the pass that ended last. For the surface, call it before the host shows the frame.
    Image readPixels() const { return m_pipeline.readTarget(); }
    /// The pixels of a texture that passes have drawn into, upright. Between passes; it waits for GL to finish them.
    Image readPixels(Texture& texture) { return m_pipeline.readTexture(texture); }

    // For nodes.

    void draw(const Paint& paint, const Transform& toWorld, const Quad& quad) {
        draw(paint, toWorld, {&quad, 1}, quad.place);
    }
    /// The quads must lie within `bounds`.
    void draw(const Paint& paint, const Transform& toWorld, std::span<const Quad> quads, const Rect& bounds);
    /// The same for four-cornered shapes; a triangle repeats a corner.
    void draw(const Paint& paint, const Transform& toWorld, std::span<const Corner> corners, const Rect& bounds);
    /// Nested clips intersect.
    void pushClip(const Rect& world);
    void popClip() { m_clips.pop_back(); }
    /// Whether any of a rectangle lies on the target and inside the clip.
    bool canSee(const Transform& toWorld, const Rect& bounds) const;
    /// From the world to the target's pixels.
    const Transform& worldToPixels() const { return m_toPixels; }

    /// Between passes, draws off screen each state that the rasteriser builds a program for, until `budget` has gone
    /// (one at least), so that no frame of play waits for one to be built; true once every state has been made in the
    /// current context. Draws nothing that a pass shows.
    /// A state that takes longer than `cheap` to make (its program built afresh, with no copy on disk) is made only in
    /// a frame that follows one that showed the same as the frame before it, so that what moves does not stutter.
    bool makeStatesAhead(std::chrono::nanoseconds budget);
    static constexpr std::chrono::milliseconds kCheapState{4};
    void setCheapState(std::chrono::nanoseconds cheap) { m_cheapState = cheap; }
    /// States that passes met since the context was made, and those made ahead: a frame of play should meet only
    /// those.
    const GlPipeline::DrawStates& statesMet() const { return m_pipeline.statesMetInPlay(); }
    const GlPipeline::DrawStates& statesMadeAhead() const { return m_pipeline.statesMadeAhead(); }

    /// Counts the passes.
    std::uint64_t passNumber() const { return m_passNumber; }
    const Statistics& statistics() const { return m_statistics; }
    /// Sees each batch as it goes to GL, for measuring.
    std::function<void(const BatchList::Batch&)> onSubmit;

private:
    void beginPass(Size pixels, Size units);
    Transform toPixels(const Transform& toWorld) const;
    /// Whether the quad, drawn in pixels by `t`, covers the whole target with opaque pixels.
    bool hidesTarget(const Paint& paint, const Transform& t, const Quad& quad) const;
    /// Where the vertices go; none when nothing would be seen.
    /// `opaque` when every pixel drawn is known to be opaque, so that it needs no blending.
    std::optional<BatchList::Placement> destination(const Paint& paint, const Rect& pixelBounds, bool smooth,
                                                    bool opaque = false);
    /// Appends quads drawn in pixels by `t` to one placement.
    void append(const Paint& paint, const Transform& t, std::span<const Quad> quads, const Rect& pixelBounds,
                bool smooth, bool opaque);

    GlPipeline m_pipeline;
    // What makeStatesAhead() draws with and into, and how far it has come in which context.
    std::vector<Ref<Texture>> m_aheadPictures;
    Ref<Texture> m_aheadTarget;
    int m_aheadState = 0;
    int m_aheadGeneration = 0;
    std::chrono::nanoseconds m_cheapState = kCheapState;
    bool m_statesAreCostly = false;
    // What the passes to the surface showed, while states remain to be made.
    std::size_t m_shown = 0;
    std::size_t m_shownBefore = 0;
    bool m_wasStill = false;
    BatchList m_batches;
    Ref<Texture> m_white = make<Texture>(Image(1, 1, kWhite));
    Texture* m_targetTexture = nullptr;
    Recording* m_recording = nullptr;
    std::chrono::nanoseconds m_driverTimeBetweenPasses{};
    Point m_surfaceOrigin;
    Transform m_toPixels;
    std::vector<Rect> m_clips;  // Whole pixels; the first is the target.
    std::uint64_t m_passNumber = 0;
    Statistics m_counted;
    Statistics m_statistics;
};

}  // namespace engine
