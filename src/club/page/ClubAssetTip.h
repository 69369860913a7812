// Hands an amount typed by the head or vice-head from the club's pool to one member.
#pragma once

#include "club/ClubRecords.h"
#include "engine/nodes/Label.h"
#include "ui/base/Popup.h"
#include "ui/input/TextFiled.h"

class ClubAssetTip : public Popup, public Veziv::UI::TextFiledEvent {
public:
    explicit ClubAssetTip(const stClubGamerInfo& member);

    void onTextEditFinish() override;

private:
    void bind(LayoutBindings& layout) override;
    void exited() override;
    void onOk();

    stClubGamerInfo m_member;
    std::uint32_t m_amount = 0;
    engine::Ref<engine::Label> m_gamerName, m_amountLabel;
    engine::Ref<engine::Node> m_chipInputSprite;
};
