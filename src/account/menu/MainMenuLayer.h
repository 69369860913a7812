// The main menu: the hub from which every hall and panel is reached, and where quick start begins.
#pragma once

#include "account/menu/HeadList.h"
#include "account/menu/UserPanel.h"
#include "engine/scene/Scene.h"
#include "social/notices/DropMsg.h"
#include "social/notices/NoticePanel.h"
#include "ui/base/Popup.h"

class MainMenuLayer : public Screen {
public:
    const HeadList& heads() const { return m_heads; }
    static engine::Ref<engine::Scene> scene();

    /// From the menu's construction until it leaves the stage.
    static inline engine::Weak<MainMenuLayer> s_pMainMenuLayer;

    MainMenuLayer();

    // No button of the present layout leads to these three.
    /// Opens the list of received gifts, or closes it when it is open.
    void onGift();
    /// Runs a label across the notice panel, over and over.
    void runNoticeAct(engine::Node& label, float distance) const;
    static void onShutDown();

    void onEventDone(Event id, const EventData& data) override;
    bool touchBegan(const engine::Touch& touch) override;
    void backKeyPressed() override;

private:
    void bind(LayoutBindings& layout) override;
    void bindHalls(LayoutBindings& layout);
    void bindPanels(LayoutBindings& layout);
    /// Wraps a handler so that, while the notice panel is open, the press only closes that.
    std::function<void()> unlessNoticesOpen(std::function<void()> handler);

    void entered() override;
    void exited() override;
    void showEntries();
    void followUpTutorial();
    void addBroadcastBar();
    void updateMttTip();

    void onQuickStart();
    void onPay();
    void onPressBind();
    void onPhoneBound();

    UserPanel m_user;
    HeadList m_heads;
    NoticePanel m_notices;
    engine::Ref<DropMsg> m_broadcastBar;
    engine::Ref<engine::Node> m_broadcastSlot;
    engine::Ref<engine::Node> m_activityButton;
    engine::Ref<engine::Node> m_rankButton;
    engine::Ref<engine::Node> m_exitButton;
    engine::Ref<engine::Node> m_mttTip;
    engine::Ref<engine::Node> m_bindPhone;
    engine::Weak<Popup> m_bindingPanel;
};
