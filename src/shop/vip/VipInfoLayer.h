// The player's VIP level, the chips he still has to buy for the next one, and a page for the privileges of each level.
// Its layout holds no chips button of the shop, so it registers that kind of node with no reader.
#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/Progress.h"
#include "ui/base/Popup.h"
#include "ui/lists/JumpScrollView.h"

class VipInfoLayer : public Popup {
public:
    static void showVipInfoLayer(engine::Node* parent);

    VipInfoLayer();

    void updateData();
    void resetTitle();
    void onCellJumped();
    void reSetPreBtn() { m_preReady = true; }
    void reSetNextBtn() { m_nextReady = true; }
    void HideLayer() { close(); }

    void entered() override;
    void onEventDone(Event id, const EventData& data) override;

    int levels() const { return m_levels; }
    int page() const { return m_page; }

private:
    void bind(LayoutBindings& layout) override;
    void OnPreBtnClick();
    void OnNextBtnClick();
    void OnChangeBtnClick();

    engine::Ref<engine::Node> m_back;
    engine::Ref<engine::Label> m_currentVIP;
    engine::Ref<engine::Label> m_btoBe;
    engine::Ref<engine::Label> m_vipNext;
    engine::Ref<engine::Label> m_needGold;
    engine::Ref<engine::Label> m_currentNum;
    engine::Ref<engine::Label> m_t1;
    engine::Ref<engine::Label> m_t2;
    engine::Ref<engine::Node> m_numBar;
    engine::Ref<engine::Progress> m_bar;
    engine::Ref<JumpScrollView> m_pages;
    int m_levels = 0;
    int m_page = 0;
    bool m_preReady = true;
    bool m_nextReady = true;
};
