// The GL calls of the renderer: its one shader, the target that it draws to, and a draw call for each batch.
#pragma once

#include <array>
#include <optional>
#include <utility>

#include "engine/render/BatchList.h"
#include "engine/render/Image.h"

namespace engine {

class GlPipeline {
public:
    /// Draws to the host's surface from now on, and clears it.
    void targetSurface(Rect pixels);
    /// Draws over the contents of `texture` from now on, or over transparency when `clear`.
    void targetTexture(Texture& texture, bool clear = false);
    /// Returns the number of draw calls that it took.
    int submit(const BatchList::Batch& batch);
    /// What has been drawn to the target.
    Image readTarget() const;
    /// What `texture` holds, upright. Between passes.
    Image readTexture(Texture& texture);
    /// Reads `rows` rows of `texture` from `firstRow` into the same rows of `image`, which has its size. Between
    /// passes.
    void readTextureRows(Texture& texture, Image& image, int firstRow, int rows);
    /// Until it is reset, draws only the rows of the target from `firstRow` on, `rows` of them, counted as in
    /// readTextureRows().
    void limitToRows(std::optional<std::pair<int, int>> rows) { m_rows = rows; }

private:
    void prepare(Rect pixels, bool toTexture);
    void createObjects();
    void apply(const BatchList::Batch& batch) const;

    int m_generation = 0;
    struct Program {
        unsigned name = 0;
        int projection = 0;
    };

    /// Reading from one and from two textures.
    std::array<Program, 2> m_programs;
    unsigned m_indices = 0;
    unsigned m_framebuffer = 0;
    Rect m_area;
    std::optional<std::pair<int, int>> m_rows;
    bool m_toTexture = false;  // Then drawing is upside down, since a texture's rows run from the top.
};

}  // namespace engine
