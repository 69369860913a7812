/*
 * Fills one prize row, sends its claim and follows the result. setProperty copies the item and its
 * definition into the row, asks DataManager for the progress, and sets the button, the two claim
 * flags and the progress text from the answer. onSure sends the claim that fits the definition's
 * type and locks the button at once. For a login-day row the next LoginDaysInfo event runs
 * setProperty again on the stored copy and then announces the claim.
 */
#include "activity/rows/GameActivityContentCard.h"

#include <fmt/format.h>

#include "common/config/ServerUrls.h"
#include "common/text/Money.h"
#include "engine/scene/Director.h"
#include "net/CDownLoadFile.h"
#include "net/ServerLinks.h"
#include "proto/Rewards.h"
#include "state/DataManager.h"
#include "ui/effects/ChipEffect.h"

using namespace engine;

namespace {

constexpr int kTotalDigits = 4;

}  // namespace

GameActivityContentCard::GameActivityContentCard() {
    loadLayout("gameActivitycell");
}

void GameActivityContentCard::bind(LayoutBindings& layout) {
    layout.member("rewardDisplay", m_reward);
    layout.member("explian", m_text);
    layout.member("tips", m_tips);
    layout.member("process", m_process);
    layout.member("total", m_total);
    layout.member("rewardGetBtn", m_get);
    layout.handler("onSure", [this] { onSure(); });
}

void GameActivityContentCard::setTotal(std::int64_t amount) {
    m_total->setText("总筹码：" + Utilities::GetMoneyString(amount, kTotalDigits));
}

// The type is written into a copy because the progress lookup takes it from the item. Claimed is
// tested first, so it wins over claimable, and types other than the two named give 0.
int GameActivityContentCard::getActivityState(const GameActivityProperty& item, ActivityType type) {
    if (type != ActivityType::LoginDays && type != ActivityType::HandsPlayed) return 0;
    GameActivityProperty asType = item;
    asType.type = type;
    const auto progress = DataManager::sharedDataManager()->getActivityProgress(asType);
    if (progress.claimed) return 1;
    return progress.claimable ? 2 : 0;
}

void GameActivityContentCard::setProperty(const GameActivityProperty* item, const ActivityInfo& definition, bool full) {
    if (!item) return;
    m_claimed = false;
    m_claimable = false;
    m_item = *item;
    m_definition = definition;
    m_full = full;
    m_tips->setText(definition.tips);
    m_text->setText(item->text);
    CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(getResBaseUrl() + "/activity1/" + item->award_pic,
                                                            m_reward);
    // The button starts out locked with the plain title, so a row filled a second time loses the
    // "已领取" of its former item.
    m_get->setEnabled(false);
    m_get->setTitle("领取", Button::State::Disabled);

    // The claimed flags come by the item's id, and an id without a flag never becomes claimable.
    GameActivityProperty asType = *item;
    // A definition that is not LoginDays is treated as HandsPlayed here, in the texts below and in
    // onSure.
    asType.type = definition.type == ActivityType::LoginDays ? ActivityType::LoginDays : ActivityType::HandsPlayed;
    const ActivityStore::Progress progress = DataManager::sharedDataManager()->getActivityProgress(asType);
    const bool reached = progress.count >= progress.target;
    if (reached && progress.claimed) {
        m_get->setTitle("已领取", Button::State::Disabled);
        m_claimed = true;
    } else if (progress.claimable) {
        m_get->setEnabled(true);
        m_claimable = true;
    }
    if (definition.type == ActivityType::LoginDays) {
        // A goal that is claimed or claimable shows as just met: with days 3 and a count of 5 the
        // text is "3/3", while an open goal with a count of 2 shows "2/3".
        const int shown = m_claimed || m_claimable ? item->days : progress.count;
        m_process->setText(fmt::format("{}/{}", shown, item->days));
        m_total->setVisible(false);
    } else {
        m_total->setVisible(true);
        // With playnum 50 and a count of 80, `full` gives "50/50" and otherwise the text is
        // "80/50".
        const int shown = full && reached ? item->playnum : progress.count;
        m_process->setText(fmt::format("{}/{}", shown, item->playnum));
    }
}

void GameActivityContentCard::onSure() {
    if (!m_item) return;
    if (m_definition.type == ActivityType::LoginDays) {
        Proto::stClaimLogonsC request;
        request.days = static_cast<std::uint8_t>(m_item->days);
        SendLoginServerData(request);
    } else {
        Proto::stClaimPlayRoundsC request;
        request.roomType = static_cast<std::uint8_t>(m_item->roomtype);
        request.hands = static_cast<std::uint16_t>(m_item->playnum);
        SendLoginServerData(request);
    }
    m_get->setTitle("已领取", Button::State::Disabled);
    m_get->setEnabled(false);
    // Remembered until the next LoginDaysInfo, so that the event there is posted once for each
    // claim.
    m_justClaimed = true;
    runningScene()->addChild(ChipEffect::create());
}

void GameActivityContentCard::onEventDone(Event id, const EventData&) {
    if (id != Event::LoginDaysInfo || !m_item || m_definition.type != ActivityType::LoginDays) return;
    // The row is refilled before the event goes out, so listeners find the new claim flags.
    setProperty(&*m_item, m_definition, m_full);
    if (m_justClaimed) {
        m_justClaimed = false;
        postEvent(Event::LoginActivityClaimed);
    }
}
