/*
 * Wraps the usual visit in a clip rectangle in world coordinates, popped afterwards so that later
 * nodes are not cut.
 */
#include "engine/nodes/ClipNode.h"

#include "engine/render/Renderer.h"

namespace engine {

void ClipNode::visit(Renderer& renderer, const DrawState& parent) {
    if (!m_clipping) return Node::visit(renderer, parent);
    renderer.pushClip((parent.toWorld * transformToParent()).bounds(Rect::of({}, size())));
    Node::visit(renderer, parent);
    renderer.popClip();
}

}  // namespace engine
