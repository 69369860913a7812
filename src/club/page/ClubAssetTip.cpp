/*
 * Takes an amount through the shared text field, checks it against the club's pool and sends it to
 * the server as a share for one member. Typing and sending are separate steps: onTextEditFinish
 * stores a valid amount, and onOk works only from that stored number.
 */
#include "club/page/ClubAssetTip.h"

#include "club/page/ClubInfo.h"
#include "common/sound/Sounds.h"
#include "engine/core/Log.h"
#include "net/ServerLinks.h"
#include "proto/Club.h"
#include "ui/dialogs/MyToast.h"
#include "ui/text/CEmojiManager.h"

using Veziv::UI::TextFiled;

ClubAssetTip::ClubAssetTip(const stClubGamerInfo& member) : m_member(member) {
    // The layout's name ends in a blank.
    loadLayout("lianmeng_3interfaceF_a ");
    // The layout must be loaded first, as the name is cut to the width its label has there.
    Utilities::onCutShowText(member.nickname, m_gamerName, m_gamerName->width());
}

void ClubAssetTip::bind(LayoutBindings& layout) {
    bindFrame(layout, "bg");
    layout.member("gamerName", m_gamerName);
    layout.member("chipInputSprite", m_chipInputSprite);
    layout.member("amountText", m_amountLabel);
    layout.handler("onOk", [this] { onOk(); });
    layout.handler("onClose", [this] {
        engine::log::info("ASSET CANCLE!");
        close();
    });
    layout.handler("onChipInput", [this] {
        TextFiled::getIntance()->m_pCurrentEvent = this;
        TextFiled::getIntance()->show();
    });
}

void ClubAssetTip::exited() {
    Popup::exited();
    // Another screen may have taken the shared field over since, and then it must stay open.
    if (TextFiled::getIntance()->m_pCurrentEvent == this) TextFiled::getIntance()->hide();
}

void ClubAssetTip::onTextEditFinish() {
    const std::string typed = TextFiled::getIntance()->getText();
    if (typed.empty()) return;
    const auto amount = clubs::readTypedAmount(typed);
    // A refused entry leaves both the shown text and m_amount at their last valid values.
    if (!amount) return MyToast::sendeToast("请输入一个非负的数字！");
    m_amountLabel->setText(typed);
    m_amount = *amount;
}

void ClubAssetTip::onOk() {
    engine::log::info("ASSET OK!");
    const ClubInfo* page = ClubInfo::INSTANCE;
    if (m_amount == 0) return MyToast::sendeToast("请输入一个大于零的整数！");
    // Without an open club page the pool is unknown, so this refuses as well. The whole pool may
    // be handed out, but not more.
    if (!page || page->club().assets < m_amount) return MyToast::sendeToast("联盟资产不足，分配失败！");
    Proto::stHandOutAssetsC request;
    request.clubID = m_member.clubID;
    const Proto::tClubAssetShare share{.charID = m_member.charID, .chips = m_amount};
    SendLoginServerData(Proto::pack(request, std::span(&share, 1)));
    Utilities::PlayCommonSound(enumCommonSound::ChipsMove);
    close();
}
