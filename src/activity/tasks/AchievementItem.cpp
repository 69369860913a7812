/*
 * Shows one stored achievement and sends its claim. The card keeps only the id: setConfig looks
 * the record up again on each call and redraws everything that depends on its status. onEventDone
 * therefore answers changes of achievements, role data, gold or chips by simply calling setConfig
 * again. A click sends the claim and changes nothing on the card, which waits for the event that
 * follows.
 */
#include "activity/tasks/AchievementItem.h"

#include "common/config/ServerUrls.h"
#include "common/text/Money.h"
#include "net/CDownLoadFile.h"
#include "net/ServerLinks.h"
#include "proto/Rewards.h"
#include "session/Claims.h"
#include "state/DataManager.h"

using namespace engine;

namespace {

constexpr int kAmountDigits = 4;
constexpr float kPictureRaise = 10;
constexpr Color kOpenTint{128, 128, 128};
constexpr int kOpenOpacity = 204;

/// Sprites only: the texts keep their colours.
void tintSprites(Node& node, Color color, int opacity) {
    for (const auto& child : node.children()) {
        if (dynamic_cast<Sprite*>(child.get())) {
            child->setColor(color);
            child->setOpacity(opacity);
        }
        // The walk also goes down through nodes that are not sprites, so a sprite nested in a
        // plain container is tinted too.
        tintSprites(*child, color, opacity);
    }
}

std::uint64_t currentValue(AchieveType type) {
    const auto& role = clientState().role();
    // Packed fields are read by value.
    const std::int64_t chips = role.chips;
    const std::uint32_t hands = role.m_allPlayRound;
    // A negative balance counts as 0; cast straight to unsigned it would become a huge number and
    // fill the bar.
    if (type == AchieveType::Chips) return static_cast<std::uint64_t>(std::max<std::int64_t>(chips, 0));
    return hands;
}

}  // namespace

AchievementItem::AchievementItem() {
    loadLayout("chengjiucard2");
    // The raise is relative to the layout's position, so it belongs here and not in setConfig,
    // where each refresh would lift the picture further.
    m_img->setPosition(m_img->position() + Point{0, kPictureRaise});
}

void AchievementItem::bind(LayoutBindings& layout) {
    layout.member("img", m_img);
    layout.member("title", m_title);
    layout.member("getSprite", m_reached);
    layout.member("progess", m_progress);
    layout.member("progessBar", m_progressBar);
    layout.member("progessText", m_progressText);
    layout.member("getStaus", m_state);
    layout.member("des", m_des);
    layout.member("receiveDes", m_receiveDes);
    layout.member("receiveBtn", m_receive);
    layout.handler("onClick", [this] { onClick(); });
}

bool AchievementItem::setConfig(int id) {
    // The id is stored before the record is checked, so a card that was refused can still fill
    // itself on a later event.
    m_id = id;
    const AchieveInfo* record = DataManager::sharedDataManager()->getAchieveByID(id);
    if (!record || record->title_img.empty() || record->img.empty() || record->hasReceiveDes.empty()) return false;
    // The pictures are requested once per card. setConfig runs again when a picture has been
    // applied, so an unguarded request here would repeat itself.
    if (!std::exchange(m_picturesRequested, true)) {
        auto* downloads = CDownLoadFile::sharedDownLoadHandle();
        downloads->PushDownLoadFile(getResBaseUrl() + "/achieve/" + record->title_img, m_title);
        downloads->PushDownLoadFile(getResBaseUrl() + "/achieve/" + record->img, m_img);
    }
    m_des->setText(record->des);
    m_receiveDes->setText(record->hasReceiveDes);
    const bool open = record->status == AchieveStatus::Open;
    // Both cases are set explicitly, because a card that leaves the open state must get its full
    // colour and opacity back.
    tintSprites(*this, open ? kOpenTint : kWhite, open ? kOpenOpacity : 255);
    m_reached->setVisible(!open);
    m_progress->setVisible(open);
    m_state->setVisible(!open);
    switch (record->status) {
        case AchieveStatus::Claimed:
            m_state->setText("已达成");
            m_receive->setEnabled(false);
            break;
        case AchieveStatus::Open: {
            // Progress is known here for just two types; the others show an empty text and an
            // empty bar.
            const bool counted = record->type == AchieveType::Chips || record->type == AchieveType::HandsPlayed;
            const std::uint64_t value = counted ? currentValue(record->type) : 0;
            m_progressText->setText(
                counted ? Utilities::GetMoneyString(static_cast<std::int64_t>(value), kAmountDigits) + "/" +
                              Utilities::GetMoneyString(static_cast<std::int64_t>(record->num), kAmountDigits)
                        : "");
            // A value of 500 against a target of 2000 gives 25. The test for a target above 0
            // keeps the division from running on zero.
            m_progressBar->setPercent(
                counted && record->num > 0 ? 100.f * static_cast<float>(value) / static_cast<float>(record->num) : 0);
            break;
        }
        case AchieveStatus::Claimable:
            m_state->setText(record->hasReceiveDes);
            m_receive->setEnabled(true);
            break;
    }
    return true;
}

void AchievementItem::onClick() {
    const AchieveInfo* record = DataManager::sharedDataManager()->getAchieveByID(m_id);
    if (!record || record->status == AchieveStatus::Claimed) return;
    Proto::stClaimAchievementC request;
    request.achieveID = static_cast<std::uint8_t>(m_id);
    claims::send<Proto::stAchievementClaimed>(request, request.achieveID);
}

void AchievementItem::onEventDone(Event id, const EventData& data) {
    switch (id) {
        case Event::AchievementProgress:
            // Each card receives this event, so a claim of another achievement is dropped here;
            // its own falls through to the common refresh.
            if (const auto* claimed = data.as<Proto::stAchievementClaimed>(); !claimed || claimed->achieveID != m_id)
                return;
            [[fallthrough]];
        case Event::AchievementInfo:
        case Event::EnteredForeground:
        case Event::RoleDataRefreshed:
        case Event::GoldRefreshed:
        case Event::ChipsRefreshed: setConfig(m_id); return;
        case Event::DownloadedPictureApplied:
            // Applying the main picture runs the whole refresh again, which puts the tint for the
            // current status on it.
            if (data.as<Node>() == m_img.get()) setConfig(m_id);
            return;
        default: return;
    }
}
