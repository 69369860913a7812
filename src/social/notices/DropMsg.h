// The broadcast bar: drops in at the top of its layer, scrolls one broadcast from right to left, and rises again.
#pragma once

#include <deque>

#include "state/features/BroadcastStore.h"
#include "ui/base/Screen.h"

/// Its owner adds it and pushes the texts of the broadcast events.
class DropMsg : public Screen {
public:
    static engine::Ref<DropMsg> create() { return engine::make<DropMsg>(); }
    /// A text is plain, or XML: <Root vornID="…"><p color="255,200,0" size="21">…</p></Root>.
    static DropConfig parseConfig(std::string_view text);

    DropMsg();

    /// Queues the text and adds it to the recent notices.
    void push(std::string_view text);
    /// The text stays opaque.
    void setBackgroundOpacity(int opacity) { m_background->setOpacity(opacity); }

    void onEventDone(Event id, const EventData& data) override;

private:
    void bind(LayoutBindings& layout) override;
    /// False for a repetition of the last one in the queue.
    bool parse(std::string_view text);
    void start();
    void moveDownFinish();
    void scrollFinish();
    void fillStrip();
    void recordInTableChat();

    engine::Ref<engine::Node> m_background;
    engine::Ref<engine::Node> m_strip;
    std::deque<DropConfig> m_queue;  // The front one is showing.
    DropConfig m_shown;
    bool m_recorded = false;
};
