/*
 * Fills one row of the winners' list. Amount, time and cards are set at once, while name and head
 * come from two sources keyed by the account: the user's record and the channel's answer. Either
 * may arrive first, and each writes the name and the head, so the row must cope with both orders.
 */
#include "activity/jackpot/LuckyPoolItem.h"

#include <ctime>

#include <fmt/format.h>

#include "common/text/Money.h"
#include "common/text/PictureNames.h"
#include "net/CDownLoadFile.h"
#include "platform/channel/ChannelManager.h"
#include "platform/vorn/CVornGenerate.h"
#include "state/features/WebRecords.h"
#include "ui/text/CEmojiManager.h"

using namespace engine;

namespace {

constexpr float kNameWidth = 155;
constexpr std::string_view kHeadMask = "Images/commons/mainMenuhead_bg_self.png";
constexpr int kAmountDigits = 4;

// Gives month, day, hour and minute in the device's time zone, such as "03-07 09:05". tm_mon
// counts from 0, hence the 1 added.
std::string localTime(std::uint32_t seconds) {
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&time, &local);
    return fmt::format("{:02}-{:02} {:02}:{:02}", local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
}

}  // namespace

LuckyPoolItem::LuckyPoolItem() {
    loadLayout("gamejiangchi11");
}

void LuckyPoolItem::bind(LayoutBindings& layout) {
    for (std::size_t i = 0; i < m_cards.size(); ++i) layout.member(fmt::format("_Card{}", i + 1), m_cards[i]);
    layout.member("chip", m_chip);
    layout.member("name", m_name);
    layout.member("time", m_time);
    layout.member("headBorder", m_headBorder);
    layout.member("headerframe", m_head);
}

void LuckyPoolItem::setProperty(const Proto::tBonusList& winner) {
    // Stored first, since showUser() and the check in onEventDone() both go by it.
    m_account = winner.account.str();
    m_name->setText("");
    // The channel names the winner's head too; its answer comes as Event::HeadPictureAnswered.
    if (!m_account.empty()) ChannelManager::getIntance()->getDeskHeadPhp(m_account);
    showUser();
    m_chip->setText(Utilities::GetMoneyString(static_cast<std::int64_t>(winner.amount), kAmountDigits));
    m_time->setText(localTime(winner.time));
    for (std::size_t i = 0; i < m_cards.size(); ++i) m_cards[i]->showCard(winner.cards[i]);
}

void LuckyPoolItem::showUser() {
    // A user not yet known is asked for, and comes as Event::UserDataArrived.
    const stVornUserData* user = CVornGenerate::sharedVornGenerate()->onRequestUserData(m_account);
    // The row stays without the record's name and head until a later event brings it back here.
    if (!user) return;
    m_userShown = true;
    Utilities::onCutShowText(user->nickname, m_name, kNameWidth);
    if (user->isGirl()) m_headBorder->setPicture("deskNew_touxiangkuang_gril.png");
    CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(user->getHeadImageUrl(), m_head, kHeadMask);
}

void LuckyPoolItem::onEventDone(Event id, const EventData& data) {
    // The event is not matched to a user: a row still waiting just looks up its own account again.
    // Once m_userShown is set, further arrivals are ignored.
    if (id == Event::UserDataArrived && !m_userShown) return showUser();
    if (id != Event::HeadPictureAnswered) return;
    const auto* head = data.as<HeadData>();
    // Answers for other rows' winners arrive here too, so the account must match. A row without an
    // account asked for nothing and takes none.
    if (!head || m_account.empty() || head->vornid != m_account) return;
    // The sheet's small head, at the frame's size: a large loose icon would be decoded in the frame that fills the
    // rows.
    const Size size = m_head->size();
    m_head->setPicture(Tools::smallHeadPicture(head->faceid));
    m_head->setSize(size);
    Utilities::onCutShowText(head->nickname, m_name, kNameWidth);
}
