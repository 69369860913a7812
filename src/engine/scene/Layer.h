// A node as large as the window. It is placed by its corner and scales about its centre.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    Layer();
};

}  // namespace engine
