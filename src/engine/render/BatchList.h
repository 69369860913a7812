// Sorts the quads of a frame into few draw calls without changing the picture.
//
// Drawing order matters only between quads that overlap. So a quad may sink below every batch that it does not touch
// and join an earlier one of its own material: the frames of nine seats share one call, and their names another.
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
    Point source;  ///< In shares of the texture, y down.
    Color color;   ///< Premultiplied.
};

/// What the quads of one draw call have in common.
struct Material {
    Texture* texture = nullptr;
    Blend blend;
    std::optional<Rect> scissor;

    bool operator==(const Material&) const = default;
};

class BatchList {
public:
    static constexpr int kGridSide = 64;

    struct Batch {
        Material material;
        std::vector<Vertex> vertices;                  ///< Four to a quad.
        std::array<std::uint64_t, kGridSide> covered;  ///< A bit for each cell of a grid over the target.
    };

    /// Forgets the quads and keeps their memory.
    void reset(Size targetPixels);
    /// The list to append quads to that lie within `bounds`, which must lie within the target.
    std::vector<Vertex>& place(const Material& material, const Rect& bounds);
    /// In drawing order.
    std::span<Batch* const> batches() const { return m_order; }

private:
    Batch* insert(std::size_t position, const Material& material);

    Point m_cellsPerPixel;
    std::vector<Batch*> m_order;
    std::vector<std::unique_ptr<Batch>> m_pool;
};

}  // namespace engine
