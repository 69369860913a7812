// A row of dots that shows which page is open.
#pragma once

#include "engine/scene/Node.h"

class CPointList : public engine::Node {
public:
    static engine::Ref<CPointList> create(int count) { return engine::make<CPointList>(count); }

    explicit CPointList(int count);

    void setCurrentPoint(int index);
};
