// The hint that points a new player at their first hole cards. Any touch dismisses it and goes on to what lies beneath.
#pragma once

#include "ui/base/Screen.h"

class GamePlayGuide : public Screen {
public:
    static constexpr int kTag = 123;

    /// Shows the guide of `parent`, which is made when there is none. The points are of the window.
    static void show(engine::Node& parent, engine::Point point1, engine::Point point2);
    GamePlayGuide();

    /// The first hint points at `point1`; the second stands beside `point2`. The origin means no such hint.
    void setNodePosition(engine::Point point1, engine::Point point2);
    bool touchBegan(const engine::Touch& touch) override;

private:
    void bind(LayoutBindings& layout) override;

    engine::Ref<engine::Node> m_notice1;
    engine::Ref<engine::Node> m_spriteBg;
    engine::Ref<engine::Node> m_notice2;
    bool m_isShown = false;
};
