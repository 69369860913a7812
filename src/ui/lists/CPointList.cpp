#include "ui/lists/CPointList.h"

#include "engine/nodes/Sprite.h"

namespace {

constexpr std::string_view kDot = "face_normalPoint.png";
constexpr std::string_view kMarkedDot = "face_selectedPoint.png";
constexpr float kGap = 5;

}  // namespace

CPointList::CPointList(int count) {
    for (int i = 0; i < count; ++i) {
        auto* dot = add<engine::Sprite>(kDot);
        dot->setAnchor({});
        dot->setX(width());
        setSize({width() + dot->width() + kGap, dot->height()});
    }
}

void CPointList::setCurrentPoint(int index) {
    const int count = static_cast<int>(children().size());
    for (int i = 0; i < count; ++i) {
        static_cast<engine::Sprite&>(*children()[i])
            .setPicture(i == std::clamp(index, 0, count - 1) ? kMarkedDot : kDot);
    }
}
