/*
 * Gives a layer the design size and a central pivot.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    setSize(windowSize());
    setAnchor({0.5f, 0.5f});
    setPlacedByCorner(true);
}

}  // namespace engine
