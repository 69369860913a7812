// The rebuy offer at a multi-table tournament's table: 3 s after the server's offer it shows the chips and score a
// rebuy gives and the rebuys left, with a 10-s countdown. Accepting rebuys; declining, or letting it run out, leaves.
#pragma once

#include "engine/nodes/Label.h"
#include "ui/base/Popup.h"

class GameSystemNeedBuy : public Popup {
public:
    static engine::Ref<GameSystemNeedBuy> create() { return engine::make<GameSystemNeedBuy>(); }

    GameSystemNeedBuy();

    /// Hidden until the offer shows.
    void setProperty(std::uint32_t chips, std::uint32_t score, std::uint32_t rebuysLeft);

    void onEventDone(Event id, const EventData& data) override;
    void backKeyPressed() override { decline(); }

private:
    void bind(LayoutBindings& layout) override;
    void entered() override;
    void lazyShow();
    void lazyClose();
    void accept();
    void decline();
    void onClickblack() override {}

    engine::Ref<engine::Label> m_chip, m_score, m_countDown, m_canBuyNum;
    int m_countdown = 0;
    std::uint32_t m_rebuysLeft = 0;
    std::uint32_t m_chips = 0;
    std::uint32_t m_scoreValue = 0;
};
