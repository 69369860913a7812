// Sorts the quads of a frame into few draw calls without changing the picture.
//
// Drawing order matters only between quads that overlap. So a quad may sink below every batch that it does not touch
// and join an earlier one of its own blend and clip: the frames of nine seats share one call, and their names another.
// A batch draws from several textures at once, so that a seat's head, frames and name, and whatever lies over it, need
// not alternate between calls.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Blend.h"

namespace engine {

class Texture;

struct Vertex {
    Point pixel;
    Point source;    ///< In shares of the texture, y down.
    Color color;     ///< Premultiplied.
    float unit = 0;  ///< Which of its batch's textures.
};

/// What a quad is drawn with.
struct Material {
    Texture* texture = nullptr;
    Blend blend;
    std::optional<Rect> scissor;

    bool operator==(const Material&) const = default;
};

class BatchList {
public:
    static constexpr int kGridSide = 64;
    /// Every GL ES 2 device gives a fragment shader eight units; a software rasteriser reads from each unit that a
    /// program may pick, for every pixel, so a third or fourth unit costs it more than the calls that they save (a
    /// table's seats take a few more calls, and their pixels half the reads).
    static constexpr int kTexturesPerBatch = 2;
    /// A quad over more than this share of the target (a panel, a dimming layer, a background) is drawn by a batch of
    /// its texture alone.
    static constexpr float kWideShare = 32;

    /// What the quads of one draw call have in common.
    struct Batch {
        Blend blend;
        std::optional<Rect> scissor;
        std::array<Texture*, kTexturesPerBatch> textures{};  ///< The first `textureCount`; a vertex's unit picks one.
        /// Whether GL reads a texture with its linear filter. Where every quad shows it at its own size on whole
        /// pixels, the nearest pixel is the same picture and costs a software rasteriser a quarter of the reads; but
        /// that rasteriser compiles a program for each combination of filters in the frame that first draws it (some
        /// 35 ms), so only a batch of one texture, the backgrounds, panels and text, reads by the nearest pixel.
        std::array<bool, kTexturesPerBatch> smooth{};
        int textureCount = 0;
        std::vector<Vertex> vertices;                  ///< Four to a quad.
        std::array<std::uint64_t, kGridSide> covered;  ///< A bit for each cell of a grid over the target.
        bool isWide = false;                           ///< Holds a quad that covers much of the target.
    };

    /// Where a quad's vertices go.
    struct Placement {
        std::vector<Vertex>& vertices;
        float unit;
    };

    /// Forgets the quads and keeps their memory. Once a batch has held more vertices than any before it, every batch
    /// of the pool makes room for as many: which batch of the pool a kind of quad lands in changes from frame to frame
    /// with what is drawn, and each would otherwise grow in turn, in frames that draw nothing new.
    void reset(Size targetPixels);
    /// Where to append quads that lie within `bounds`, which must lie within the target. `smooth` when they show
    /// their texture scaled, turned or between whole pixels.
    Placement place(const Material& material, const Rect& bounds, bool smooth = true);
    /// In drawing order.
    std::span<Batch* const> batches() const { return m_order; }

private:
    Batch* insert(std::size_t position, const Material& material);
    /// The unit that `material`'s texture has or would take in `batch`, or -1 when the quad cannot join it.
    static int unitFor(const Batch& batch, const Material& material, bool isWide);

    Point m_cellsPerPixel;
    float m_widePixels = 0;
    std::vector<Batch*> m_order;
    std::vector<std::unique_ptr<Batch>> m_pool;
    std::size_t m_mostVertices = 0;
};

}  // namespace engine
