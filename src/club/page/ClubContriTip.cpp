/*
 * Shows what one contribution option costs and brings, and sends it once the player agrees. The
 * checks run at that moment against the current chips and the open page's club record, so changes
 * made while the popup was open count.
 */
#include "club/page/ClubContriTip.h"

#include "club/page/ClubInfo.h"
#include "common/sound/Sounds.h"
#include "common/text/Money.h"
#include "net/ServerLinks.h"
#include "proto/Club.h"
#include "state/DataManager.h"
#include "ui/dialogs/MyToast.h"

ClubContriTip::ClubContriTip(const stClubContriInfo& option) : m_option(option) {
    loadLayout("lianmeng_3interfaceC_a");
    m_chip->setText(Utilities::GetMoneyString(option.chips, 4));
    m_activeDu->setText(std::to_string(option.activity));
    m_GongXianDu->setText(std::to_string(option.points));
}

void ClubContriTip::bind(LayoutBindings& layout) {
    bindFrame(layout, "bg");
    layout.member("chip", m_chip);
    layout.member("activeDu", m_activeDu);
    layout.member("GongXianDu", m_GongXianDu);
    layout.handler("onOk", [this] { onOk(); });
    layout.handler("onClose", [this] { close(); });
}

void ClubContriTip::onOk() {
    const ClubInfo* page = ClubInfo::INSTANCE;
    if (!page) return close();
    // Too few chips closes the popup, whereas a full pool below only shows a toast and leaves it
    // open.
    if (clientState().role().chips < static_cast<std::int64_t>(m_option.chips)) {
        MyToast::sendeToast("对不起，您的金币不足！");
        return close();
    }
    const std::uint64_t cap = clientState().getClubConfig(page->club().level).assetCap;
    // Reaching the cap exactly is allowed: with a cap of 1000 and 900 in the pool, 100 passes and
    // 101 is refused.
    if (page->club().assets + m_option.chips > cap)
        return MyToast::sendeToast("捐献失败，您的捐献将超出该等级联盟资产限额！");
    Proto::stContributeC request;
    request.clubID = page->ownRecord().clubID;
    request.value = m_option.chips;
    SendLoginServerData(request);
    Utilities::PlayCommonSound(enumCommonSound::ChipsMove);
    close();
}
