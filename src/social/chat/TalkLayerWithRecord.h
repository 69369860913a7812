// The older input bar of private chat: the one-line bar with the lines said so far in a list above it. Its limit counts
// characters as every text field does, with utf8::length.
#pragma once

#include "ui/input/TalkLayer.h"
#include "ui/lists/MyScrollview.h"

class TalkLayerWithRecord : public TalkLayer {
public:
    static constexpr std::size_t kMaxChars = 95;
    static constexpr float kGap = 10;

    static engine::Ref<TalkLayerWithRecord> create(Confirmed onConfirmed, std::function<void()> onClosed = {}) {
        return engine::make<TalkLayerWithRecord>(std::move(onConfirmed), std::move(onClosed));
    }

    TalkLayerWithRecord(Confirmed onConfirmed, std::function<void()> onClosed);

    /// Under the one before it.
    void addRecord(engine::Ref<engine::Node> record);
    /// Stands the bar on a keyboard so high and fits the list into the room above it.
    void appear(float keyboardHeight, float seconds);

    MyScrollview& records() const { return *m_view; }
    engine::Node& recordNode() const { return *m_records; }

    bool touchBegan(const engine::Touch&) override { return false; }

private:
    void scrollToFit();

    engine::Node* m_bar;
    engine::Ref<engine::Node> m_container;
    engine::Ref<engine::Node> m_records;
    engine::Ref<MyScrollview> m_view;
    engine::Weak<engine::Node> m_last;
};
