// One column of the card slot panel: a window of one card over a strip of card backs that rolls down to its last card.
#pragma once

#include <functional>

#include "engine/widgets/ScrollView.h"

class MachineCell : public engine::Node {
public:
    static constexpr engine::Size kViewSize{80, 108};
    static constexpr float kCardSpacing = 108;
    static constexpr int kRestingCards = 10;

    MachineCell();

    void initList();
    /// Rolls through `value` + 10 cards in `value` x 0.1 + 1 seconds, then calls `handler`.
    void startRun(int value, std::function<void()> handler);
    void runEnd();

    int cardCount() const { return m_cardCount; }
    engine::ScrollView* view() const { return m_view; }

private:
    engine::Ref<engine::ScrollView> m_view;
    engine::Ref<engine::Node> m_strip;
    int m_runValue = 0;
    std::function<void()> m_endHandler;
    int m_cardCount = kRestingCards;
};
