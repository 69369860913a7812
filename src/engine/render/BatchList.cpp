/*
 * Gathers quads into batches that can be drawn in list order. reset() must come first in a frame,
 * as it sets the grid's scale and empties the order. place() then finds or inserts a batch for a
 * quad, marks the cells it covers and hands back the vertices to append to. Coverage is kept by
 * grid cell, so quads that are merely close may count as touching, which can cost a batch but not
 * the order.
 */
#include "engine/render/BatchList.h"

#include <algorithm>

namespace engine {
namespace {

/// The grid cells under a box.
struct Cells {
    std::uint64_t columns;
    int firstRow;
    int lastRow;

    static Cells under(const Rect& box, Point cellsPerPixel) {
        // The far edge of the target would fall in cell 64, so it is held at 63. A negative place
        // would make the shifts below invalid.
        const auto cell = [](float place) { return std::min(static_cast<int>(place), BatchList::kGridSide - 1); };
        constexpr std::uint64_t kAll = ~std::uint64_t{0};
        const std::uint64_t fromLeft = kAll << cell(box.x * cellsPerPixel.x);
        const std::uint64_t upToRight = kAll >> (BatchList::kGridSide - 1 - cell(box.right() * cellsPerPixel.x));
        // On a target 640 wide, a box from 20 to 45 covers columns 2 to 4: the first mask drops
        // bits 0 and 1, the second those above 4.
        return {fromLeft & upToRight, cell(box.y * cellsPerPixel.y), cell(box.top() * cellsPerPixel.y)};
    }

    bool touch(const BatchList::Batch& batch) const {
        for (int row = firstRow; row <= lastRow; ++row) {
            if (batch.covered[row] & columns) return true;
        }
        return false;
    }
};

}  // namespace

void BatchList::reset(Size targetPixels) {
    m_cellsPerPixel = {kGridSide / targetPixels.width, kGridSide / targetPixels.height};
    m_widePixels = targetPixels.width * targetPixels.height / kWideShare;
    std::size_t most = m_mostVertices;
    // Must read the batches before the order is cleared, as it holds the last frame's vertex
    // counts.
    for (const Batch* batch : m_order) most = std::max(most, batch->vertices.size());
    if (most > m_mostVertices) {
        m_mostVertices = most;
        for (const std::unique_ptr<Batch>& batch : m_pool) batch->vertices.reserve(m_mostVertices);
    }
    m_order.clear();
}

BatchList::Placement BatchList::place(const Material& material, const Rect& bounds, bool smooth) {
    const Cells cells = Cells::under(bounds, m_cellsPerPixel);
    const bool isWide = bounds.width * bounds.height > m_widePixels;
    // The lowest place is taken, which leaves the most room for what will be drawn over this.
    Batch* chosen = nullptr;
    int unit = 0;
    std::size_t position = m_order.size();
    for (; position > 0; --position) {
        Batch* below = m_order[position - 1];
        // Tested before touching: a quad may join a batch it overlaps, since its vertices are
        // appended after those already there, but may not sink past it.
        if (const int its = unitFor(*below, material, isWide); its >= 0) {
            chosen = below;
            unit = its;
        }
        if (cells.touch(*below)) break;
    }
    if (!chosen) {
        // `position` is now just above the batch that was touched, or 0 if none was.
        chosen = insert(position, material);
        unit = 0;
    }
    if (unit == chosen->textureCount) {
        chosen->textures[unit] = material.texture;
        chosen->smooth[unit] = false;
        ++chosen->textureCount;
    }
    // One quad that needs smoothing sets it for every quad of that texture in the batch.
    chosen->smooth[unit] |= smooth;
    if (chosen->textureCount > 1) chosen->smooth.fill(true);
    chosen->isWide |= isWide;
    for (int row = cells.firstRow; row <= cells.lastRow; ++row) chosen->covered[row] |= cells.columns;
    // The reference outlives growth of the pool, which holds batches by pointer.
    return {chosen->vertices, static_cast<float>(unit)};
}

int BatchList::unitFor(const Batch& batch, const Material& material, bool isWide) {
    if (batch.blend != material.blend || batch.scissor != material.scissor) return -1;
    // A software rasteriser reads every unit of a batch for each pixel, which a wide quad pays for over its area.
    if (isWide || batch.isWide) return batch.textureCount == 1 && batch.textures[0] == material.texture ? 0 : -1;
    for (int unit = 0; unit < batch.textureCount; ++unit) {
        if (batch.textures[unit] == material.texture) return unit;
    }
    // The count itself is the next free unit, which place() recognises and fills.
    return batch.textureCount < kTexturesPerBatch ? batch.textureCount : -1;
}

BatchList::Batch* BatchList::insert(std::size_t position, const Material& material) {
    if (m_order.size() == m_pool.size()) {
        m_pool.push_back(std::make_unique<Batch>());
        m_pool.back()->vertices.reserve(m_mostVertices);
    }
    // The order holds exactly the first m_order.size() batches of the pool, in some sequence, so
    // this one is free. `textures` and `smooth` may keep old values, as place() sets each unit
    // when it is taken.
    Batch* batch = m_pool[m_order.size()].get();
    batch->blend = material.blend;
    batch->scissor = material.scissor;
    batch->textureCount = 0;
    batch->isWide = false;
    batch->vertices.clear();
    batch->covered.fill(0);
    m_order.insert(m_order.begin() + position, batch);
    return batch;
}

}  // namespace engine
