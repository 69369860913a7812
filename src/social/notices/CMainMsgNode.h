// An older marquee for the halls: texts run from right to left at a steady speed, and when none runs, a standby text
// stands at the left edge.
#pragma once

#include <vector>

#include "engine/nodes/Label.h"
#include "engine/widgets/ScrollView.h"

class CMainMsgNode : public engine::Node {
public:
    /// Units a second.
    static constexpr float kSpeed = 100;
    static constexpr float kSpacing = 50;
    /// Without a running text for this long, the standby text comes.
    static constexpr float kIdleSeconds = 1.5f;

    static engine::Ref<CMainMsgNode> create(engine::Size size) { return engine::make<CMainMsgNode>(size); }

    explicit CMainMsgNode(engine::Size size);

    /// `stop` holds the text at the left edge while it runs alone; `start` puts it there at once in a hall.
    void addMsg(std::string_view text, bool stop, bool start);
    void update(float seconds);
    void changeVezivLanguageText() {}

    struct Running {
        engine::Ref<engine::Label> label;
        bool stop = false;
    };
    const std::vector<Running>& running() const { return m_running; }

private:
    float m_startX;
    engine::Ref<engine::ScrollView> m_view;
    engine::Ref<engine::Node> m_strip;
    std::vector<Running> m_running;
    float m_idle = kIdleSeconds;
    float m_stopped = 0;
    float m_age = 0;
};
