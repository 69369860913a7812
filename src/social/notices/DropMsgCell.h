// An older one-line message cell: a text that fits stands in the middle; a wider one waits a second and scrolls once.
#pragma once

#include "engine/nodes/Label.h"
#include "engine/widgets/ScrollView.h"

class DropMsgCell : public engine::Node {
public:
    /// Units a second.
    static constexpr float kSpeed = 60;

    DropMsgCell();

    void setViewWidth(int width);
    /// The seconds that the text takes to scroll: 0 when it fits, −2 when it has no width.
    float runMsg(std::string_view text);

    engine::Label& label() const { return *m_label; }

private:
    float m_width;
    engine::Ref<engine::Label> m_label;
    engine::Ref<engine::ScrollView> m_view;
};
