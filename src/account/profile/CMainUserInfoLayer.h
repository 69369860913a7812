// The player's own profile: figures, rates, the best hand, the VIP ring, the level and master level, the last item
// bought and the head picture, and the ways on to the bag, the hand record, the VIP panels and the id copy.
//
// The panel never asks for the master score itself: it applies the answers that other screens asked for, so it has no
// operation that would send the request. The close button and the back key both call HideLayer.
#pragma once

#include <array>

#include "account/profile/MasterLevelView.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Progress.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Button.h"
#include "ui/base/Dialog.h"
#include "ui/cards/CardNode.h"
#include "ui/input/TextFiled.h"
#include "ui/widgets/VipHeadFrame.h"

class CMainUserInfoLayer : public Dialog, public Veziv::UI::TextFiledEvent {
public:
    /// A panel that is open already gives way to the new one, as every dialog does.
    static void ShowMainUserInfoLayer(engine::Node* parent);

    CMainUserInfoLayer();

    void HideLayer() { close(); }
    /// Removes the panel at once, as when another dialog opens.
    void hide() override { removeFromParent(); }
    void onEventDone(Event id, const EventData& data) override;
    void backKeyPressed() override { HideLayer(); }

    void onClick_change_head();
    void onPressPlayRecord();
    void onPressSafeCase();
    /// Renames the player; nothing makes the panel the text input's listener, so only a test reaches it.
    void onTextEditFinish() override;

private:
    void bind(LayoutBindings& layout) override;
    void bindFigures(LayoutBindings& layout);
    void entered() override;
    void onClickblack() override {}

    void InitLevelProgress();
    void UpdateDisplay();
    void showRates();
    void showBestHand();
    void showHead();
    void showLastBought();
    void updateHeadFrame();
    void updateNobleHeadFrame(bool isGirl);
    void updateVipBg();
    void updateVip();
    void freshHeadList();
    void freshDashifen1();
    void freshDashifen2();
    void parseRtn(std::string_view answer);

    engine::Ref<engine::Label> m_name, m_chips, m_hands, m_winRate, m_vipLabel, m_masterScore, m_charId, m_levelNumbers,
        m_sign, m_charm, m_potRate, m_finishRate, m_largestWin, m_tournaments, m_masterExp, m_sngWins, m_vipValue;
    engine::Ref<engine::Sprite> m_head, m_vipIcon, m_headFrame, m_lastBought, m_vipLogo, m_vipGround;
    engine::Ref<engine::Progress> m_levelBar, m_vipRing;
    engine::Ref<engine::Node> m_rightBg, m_photoStrip, m_lastBoughtTag;
    engine::Ref<engine::Button> m_platformVipButton, m_nobleButton, m_platformVipSmall;
    engine::Ref<VipHdFmFangNode> m_vipFrame;
    std::array<engine::Ref<CardNode>, 5> m_cards;
    MasterLevelView m_master{"DZ_Lv{}.png"};
};
