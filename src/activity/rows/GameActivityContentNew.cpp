/*
 * Shows one card-party prize and carries out its claim, and offers the same steps as free
 * functions. The row holds only an id: item() looks the prize up again for onGet and onRule, while
 * fill draws whatever item it is handed. setProperty fills the row first, and afterwards
 * followCardPartyItem refills it from events. A claim takes one of two ways, a request sent
 * directly or a contact form, and needsContactForm decides both that way and whether a toast
 * follows.
 */
#include "activity/rows/GameActivityContentNew.h"

#include <fmt/format.h>

#include "activity/claim/GameActivityConfirm.h"
#include "activity/claim/GameActivityInfo.h"
#include "activity/tasks/CTaskLayer.h"
#include "activity/winners/GameActivityRewardList.h"
#include "common/config/ServerUrls.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "net/CDownLoadFile.h"
#include "net/ServerLinks.h"
#include "proto/Rewards.h"
#include "session/Claims.h"
#include "state/DataManager.h"
#include "state/Records.h"
#include "ui/dialogs/MyToast.h"
#include "ui/dialogs/generalTips.h"

using namespace engine;

namespace {

constexpr float kDigitsHeight = 20;

bool needsContactForm(const GameActivityProperty& item) {
    return item.gamerInfoType == 1 || item.gamerInfoType == 2;
}

}  // namespace

// The views point at string literals, so they stay valid for the whole run. For an empty result
// fill logs a warning and leaves the hand picture as it was.
std::string_view handPicture(HandType kind) {
    switch (kind) {
        case HandType::Flush: return "tonghua.png";
        case HandType::FullHouse: return "hulu.png";
        case HandType::FourOfAKind: return "sitiao.png";
        case HandType::StraightFlush: return "tonghuashun.png";
        case HandType::RoyalFlush: return "huangjiatonghuashun.png";
        default: return "";
    }
}

GameActivityContentNew::GameActivityContentNew() {
    loadLayout("gameAcitivityContentNew");
}

void GameActivityContentNew::bind(LayoutBindings& layout) {
    layout.member("getBtn", m_get);
    layout.member("cannotgetBtn", m_cannotGet);
    layout.member("rewardImg", m_reward);
    layout.member("paiImg", m_hand);
    layout.member("cardsNode", m_cards);
    layout.member("leftTime", m_left);
    layout.handler("onGet", [this] { onGet(); });
    layout.handler("onRule", [this] { onRule(); });
}

void GameActivityContentNew::entered() {
    View::entered();
    m_cannotGet->setEnabled(false);
}

// The pointer leads into the store's own list, so use it at once and look the item up again after
// the next event.
const GameActivityProperty* findCardPartyItem(int id) {
    return records::find(DataManager::sharedDataManager()->getGameCardPartyActivity(), &GameActivityProperty::id, id);
}

// The two events differ in what they carry. A changed item comes whole and is passed straight on,
// while a claim brings only the item's id, so the item has to be fetched from the store. Events
// for other ids are ignored.
void followCardPartyItem(int id, Event event, const EventData& data,
                         const std::function<void(const GameActivityProperty&)>& refill) {
    switch (event) {
        case Event::CardPartyItemChanged:
            if (const auto* changed = data.as<GameActivityProperty>(); changed && changed->id == id) refill(*changed);
            return;
        case Event::CardPartyRewardReceived: {
            const auto* claimed = data.as<Proto::stActivityClaimed>();
            if (!claimed || claimed->itemID != id) return;
            // The store may have lost the item since the row was filled: the row then shows nothing new.
            const GameActivityProperty* current = findCardPartyItem(id);
            if (!current) return;
            // An item with a contact form gets no toast here, but it is refilled all the same.
            if (!needsContactForm(*current)) MyToast::sendeToast("已成功领取奖励");
            refill(*current);
            return;
        }
        default: return;
    }
}

const GameActivityProperty* GameActivityContentNew::item() const {
    return m_hasItem ? findCardPartyItem(m_id) : nullptr;
}

// The prize picture is requested only here. Refills through onEventDone go to fill alone and do
// not load it again.
void GameActivityContentNew::setProperty(const GameActivityProperty* item, bool) {
    if (!item) return;
    m_id = item->id;
    m_hasItem = true;
    CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(getResBaseUrl() + "/activity1/" + item->award_pic, m_reward,
                                                            {}, true);
    fill(*item);
}

void GameActivityContentNew::fill(const GameActivityProperty& item) {
    const std::string_view hand = handPicture(item.poketype);
    if (hand.empty()) {
        log::warning("error poketype {}", static_cast<int>(item.poketype));
    } else if (Sprite::exists(hand)) {
        m_hand->setPicture(hand);
    }
    // A progress of 3 with a pokenum of 5 is drawn as "3/5".
    setCardsNums(fmt::format("{}/{}", int{item.progress}, item.pokenum));

    // Just one of the two buttons is visible at the end. An open goal shows m_get disabled, a
    // claimable one shows it enabled, and a claimed one shows m_cannotGet instead.
    m_get->setVisible(true);
    m_cannotGet->setVisible(false);
    if (item.status == ActivityStatus::Claimable) {
        m_get->setEnabled(true);
    } else if (item.status == ActivityStatus::Claimed) {
        m_get->setVisible(false);
        m_cannotGet->setVisible(true);
    } else {
        m_get->setEnabled(false);
    }
    // This comes after the status because it overrides it: with no prizes left even a claimable
    // item shows m_cannotGet.
    if (item.leftaward == 0) {
        m_cannotGet->setVisible(true);
        m_get->setVisible(false);
    }
    // The mismatch is only logged, and the numbers are still shown as they came.
    if (static_cast<std::uint32_t>(item.totalnum) < item.leftaward) log::warning("error leftaward {} ", item.leftaward);
    m_left->setText(fmt::format("{}/{}", item.leftaward, item.totalnum));
}

void GameActivityContentNew::setCardsNums(std::string_view text) {
    showActivityDigits(*m_cards, text);
}

void showActivityDigits(Node& into, std::string_view text) {
    // The old digits go first, so the function can be called again for every new text.
    into.removeAllChildren();
    float placed = 0;
    for (const char sign : text) {
        // "/" cannot be part of the frame name, so it is spelt "M": "3/5" asks for
        // ActivityNum3.png, ActivityNumM.png and ActivityNum5.png.
        const std::string frame = sign == '/' ? fmt::format("ActivityNum{}.png", "M")
                                              : fmt::format("ActivityNum{}.png", std::string(1, sign));
        if (!Sprite::exists(frame)) {
            log::warning("can not find {}", frame);
            // A missing frame leaves no gap, because `placed` moves on only after a digit has been
            // made.
            continue;
        }
        auto digit = make<Sprite>(frame);
        // With the anchor at the lower left, `placed` is the digit's left edge: three digits 15
        // wide stand at 0, 15 and 30, and the node becomes 45 wide.
        digit->setAnchor({0, 0});
        digit->setPosition({placed, 0});
        placed += digit->width();
        into.addChild(digit);
    }
    // The position is saved before the anchor and size change and is set again afterwards, so the
    // node stays on the same point however wide the text is.
    const Point at = into.position();
    into.setAnchor({0.5F, 0});
    into.setSize({placed, kDigitsHeight});
    into.setPosition(at);
}

void claimCardPartyItem(const GameActivityProperty& claimed) {
    if (needsContactForm(claimed)) {
        // CONFIRMTYPE is static and shared by all users of GameActivityConfirm, so it is set
        // before the form opens. No claim request is sent on this path.
        GameActivityConfirm::CONFIRMTYPE = 1;
        GameActivityInfo::create(claimed.gamerInfoType,
                                 {.from = ContactOrigin::From::Activity,
                                  .item = ClaimedItem{.id = claimed.id, .formKind = claimed.gamerInfoType}})
            ->open(runningScene());
        return;
    }
    Proto::stActivityClaimC request;
    request.itemID = static_cast<std::uint8_t>(claimed.id);
    // The id handed over is the narrowed one from the request, so it equals the id that was sent.
    claims::send<Proto::stActivityClaimed>(request, request.itemID);
}

bool activityNeedsContactForm(const GameActivityProperty& item) {
    return needsContactForm(item);
}

void GameActivityContentNew::onGet() {
    if (const GameActivityProperty* claimed = item()) claimCardPartyItem(*claimed);
}

void GameActivityContentNew::onRule() {
    const GameActivityProperty* shown = item();
    // The rules belong to the task centre that holds the row, and go with it.
    Node* owner = parent();
    while (owner && !dynamic_cast<CTaskLayer*>(owner)) owner = owner->parent();
    generalTips* tips = generalTips::show(owner ? owner : runningScene());
    // While the winners list is open the panel stays empty.
    if (shown && !GameActivityRewardList::sInstance) tips->showActivityRule(*shown);
}

void GameActivityContentNew::onEventDone(Event id, const EventData& data) {
    // Until an item is set m_id is 0, and without this test an event for an item with id 0 would
    // fill the row.
    if (m_hasItem) followCardPartyItem(m_id, id, data, [this](const GameActivityProperty& item) { fill(item); });
}
