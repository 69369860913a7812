// The GL calls of the renderer: its one shader, the target that it draws to, and a draw call for each batch.
#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <utility>

#include "engine/render/BatchList.h"
#include "engine/render/Image.h"

namespace engine {

class GlPipeline {
public:
    /// What a software rasteriser builds a program of its own for, the first time that a draw call meets it: the
    /// target (the surface or a texture), the blend, and for each texture of the batch its filter and whether each
    /// side is a power of two. Each is a bit of a set.
    /// None, the normal one, the masked one, and any other, which is never made ahead.
    static constexpr int kBlends = 4;
    static constexpr int kTextureStates = 8 + 16;  // One texture by either filter, or two through the linear filter.
    static constexpr int kDrawStates = 2 * kBlends * kTextureStates;
    using DrawStates = std::bitset<kDrawStates>;
    static int drawStateOf(const BatchList::Batch& batch, bool toTexture);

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

    /// While true, the states that draw calls meet count as made ahead rather than met in play.
    void setMakingAhead(bool making) { m_makingAhead = making; }
    const DrawStates& statesMadeAhead() const { return m_madeAhead; }
    /// Those met in draw calls while not making ahead.
    const DrawStates& statesMetInPlay() const { return m_metInPlay; }

private:
    void prepare(Rect pixels, bool toTexture);
    void createObjects();
    void apply(const BatchList::Batch& batch);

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
    bool m_makingAhead = false;
    DrawStates m_madeAhead;
    DrawStates m_metInPlay;
};

}  // namespace engine
