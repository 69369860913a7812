/*
 * Shows one giver and sends a gift back when the button is pressed. The press first tells the
 * owner's callback and then goes through the static onGift(), which checks the receiver and the
 * day's allowance before it sends anything to the server. reset() fills in the texts and locks the
 * button for a gift already returned.
 */
#include "social/gifts/GiftCell.h"

#include "net/ServerLinks.h"
#include "platform/vorn/CVornGenerate.h"
#include "platform/vorn/VornUser.h"
#include "proto/Social.h"
#include "state/DataManager.h"
#include "ui/dialogs/MyToast.h"
#include "ui/text/CEmojiManager.h"

namespace {

constexpr float kNameWidth = 150;

}  // namespace

void GiftCell::onGift(std::string_view platformId) {
    // An empty id ends quietly, while the two refusals below show the player a toast.
    if (platformId.empty()) return;
    if (!CVornGenerate::sharedVornGenerate()->IsMyFriend(platformId))
        return MyToast::sendeToast("只有好友才可以赠送！");
    if (clientState().giftsLeft <= 0) return MyToast::sendeToast("今日赠送次数已用完");
    Proto::stGiveGiftC gift;
    gift.receiver = platformId;
    SendLoginServerData(gift);
}

GiftCell::GiftCell(std::function<void(GiftCell&)> tapped) : m_tapped(std::move(tapped)) {
    loadLayout("giftcell");
}

void GiftCell::bind(LayoutBindings& layout) {
    layout.member("_bg", m_head);
    layout.member("headframe", m_headFrame);
    layout.member("m_showname", m_name);
    layout.member("m_showdesc", m_description);
    layout.member("m_line", m_line);
    layout.member("m_givebtn", m_giveButton);
    layout.handler("onGive", [this] { onGive(); });
}

void GiftCell::setUser(stVornUserData* user) {
    // Null is allowed: the head frame stays as it is and onGive() then sends no gift.
    m_user = user;
    if (user) m_headFrame->setPicture(user->isGirl() ? "DZ_touxiangkuang_gril.png" : "DZ_touxiangkuang_boy.png");
}

void GiftCell::onGive() {
    // The callback runs even when the row has no user.
    if (m_tapped) m_tapped(*this);
    if (m_user) onGift(m_user->id);
}

void GiftCell::reset(std::string_view name, const char* description, bool returned) {
    Utilities::onCutShowText(name, m_name.get(), kNameWidth);
    // A null description keeps the text already there.
    if (description) m_description->setText(description);
    if (!returned) return;
    m_giveButton->setEnabled(false);
    // This title belongs to the disabled state, so it is seen because the button was disabled just
    // before.
    m_giveButton->setTitle("已互赠", engine::Button::State::Disabled);
}
