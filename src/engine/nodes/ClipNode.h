// A node whose descendants are seen and touched only inside its box.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A rotated one clips to the upright box around it.
class ClipNode : public Node {
public:
    explicit ClipNode(Size size = {}) { setSize(size); }

    void setClipping(bool clipping) { m_clipping = clipping; }
    bool clipsChildren() const override { return m_clipping; }

    void visit(Renderer& renderer, const DrawState& parent) override;

private:
    bool m_clipping = true;
};

}  // namespace engine
