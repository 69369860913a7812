// Reads a layout for an owner and switches its seasonal decorations on or off.
#pragma once

#include <functional>

#include "engine/layout/Layout.h"

using engine::LayoutBindings;

class QxLayoutReader {
public:
    /// Returns the root, which has no parent yet.
    static engine::Ref<engine::Node> readLayoutFile(std::string_view name,
                                                    const std::function<void(LayoutBindings&)>& bind = {});

    /// Shows the descendants whose picture has "snow" in its name only while the snow switch is on.
    static void findSnow(engine::Node& node);
};
