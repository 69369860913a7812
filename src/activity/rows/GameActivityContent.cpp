/*
 * Shows one card activity as a row with its prize picture, rules, progress and claim button. The
 * row keeps the item's id rather than a pointer and looks the item up when it is needed.
 * setProperty() sets up the whole row, while later events refresh only the changing part through
 * fill(). The rules go into one of two lists: one that scrolls inside m_ruleView, or one that lies
 * open at full height.
 */
#include "activity/rows/GameActivityContent.h"

#include <fmt/format.h>

#include "activity/rows/GameActivityContentNew.h"
#include "common/config/ServerUrls.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "net/CDownLoadFile.h"
#include "proto/Rewards.h"
#include "state/DataManager.h"
#include "state/Records.h"
#include "ui/dialogs/MyToast.h"

using namespace engine;

namespace {

constexpr Size kRuleView{350, 160};
constexpr Point kRuleViewAt{370, 5};
constexpr Point kFullRulesAt{365, 0};
constexpr float kRuleWidth = 325;
constexpr float kFullRulesTop = 165;

}  // namespace

GameActivityContent::GameActivityContent() {
    loadLayout("gameAcitivityContent");
    m_rules = ListContainer::create();
    m_ruleView = make<ScrollView>(kRuleView, m_rules, ScrollView::Direction::Vertical);
    m_ruleView->setPosition(kRuleViewAt);
    addChild(m_ruleView);
    m_fullRules = ListContainer::create();
}

void GameActivityContent::bind(LayoutBindings& layout) {
    layout.member("getBtn", m_get);
    layout.member("cannotgetBtn", m_cannotGet);
    layout.member("rewardImg", m_reward);
    layout.member("paiImg", m_hand);
    layout.member("cardsNode", m_cards);
    layout.member("leftTime", m_left);
    layout.handler("onGet", [this] {
        // Looked up at the tap, so the claim uses the item's present state; if it is gone, nothing
        // happens.
        if (const GameActivityProperty* claimed = item()) claimCardPartyItem(*claimed);
    });
}

void GameActivityContent::entered() {
    View::entered();
    m_fullRules->setPosition(kFullRulesAt);
    addChild(m_fullRules);
}

void GameActivityContent::exited() {
    // Undoes entered(), which adds this list each time the row comes on stage; a node still
    // attached could not be added again.
    m_fullRules->removeFromParent();
    View::exited();
}

const GameActivityProperty* GameActivityContent::item() const {
    // The flag tells a row not yet filled from one whose id merely happens to hold some value.
    return m_hasItem ? findCardPartyItem(m_id) : nullptr;
}

void GameActivityContent::setProperty(const GameActivityProperty* item, bool full) {
    if (!item) return;
    m_id = item->id;
    m_hasItem = true;
    // Must be set before showRules(), which picks the list by it.
    m_full = full;
    CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(getResBaseUrl() + "/activity1/" + item->award_pic,
                                                            m_reward);
    showRules(*item);
    fill(*item);
}

void GameActivityContent::showRules(const GameActivityProperty& item) {
    // Only the list in use is refilled; the other may keep older lines, but it is hidden below.
    ListContainer& into = m_full ? *m_fullRules : *m_rules;
    into.clear();
    for (const GameActivityExplain& line : item.explains) {
        auto label = make<Label>(line.text, line.size);
        label->setColor(line.color);
        label->setAlign(Align::Left);
        label->setVerticalAlign(VerticalAlign::Top);
        label->setWrapWidth(kRuleWidth);
        into.addNode(label);
    }
    into.updateList(1);
    m_rules->setVisible(!m_full);
    m_ruleView->setVisible(!m_full);
    m_fullRules->setVisible(m_full);
    if (m_full) {
        // Keeps the top edge at 165 whatever the length: a text 100 high is placed at 65, one 200
        // high at -35.
        m_fullRules->setY(kFullRulesTop - m_fullRules->height());
        return;
    }
    // A short text lies still; a long one starts at its top.
    if (m_rules->height() < m_ruleView->height()) {
        m_ruleView->disableTouches();
        m_ruleView->scrollToTop();
    } else {
        m_ruleView->enableTouches();
        m_ruleView->scrollToTop();
    }
}

void GameActivityContent::fill(const GameActivityProperty& item) {
    const std::string_view hand = handPicture(item.poketype);
    if (hand.empty()) {
        log::warning("error poketype {}", static_cast<int>(item.poketype));
    } else if (Sprite::exists(hand)) {
        m_hand->setPicture(hand);
    }
    setCardsNums(fmt::format("{}/{}", int{item.progress}, item.pokenum));
    // Reset first, because fill() runs repeatedly on the same row and an earlier call may have
    // shown it.
    m_cannotGet->setVisible(false);
    // Claimed hides the button, Claimable enables it, and any other status shows it disabled.
    m_get->setVisible(item.status != ActivityStatus::Claimed);
    m_get->setEnabled(item.status == ActivityStatus::Claimable);
    // With no prize left there is nothing to claim, as on the poker tab's row.
    if (item.leftaward == 0) {
        // Has to follow the status lines above, since it overrides them: even a claimable item
        // loses its button when no prize is left.
        m_cannotGet->setEnabled(false);
        m_cannotGet->setVisible(true);
        m_get->setVisible(false);
    }
    // A mismatch is only logged; the row still shows both numbers as they came.
    if (static_cast<std::uint32_t>(item.totalnum) < item.leftaward) log::warning("error leftaward {} ", item.leftaward);
    m_left->setText(fmt::format("{}/{}", item.leftaward, item.totalnum));
}

void GameActivityContent::setCardsNums(std::string_view text) {
    showActivityDigits(*m_cards, text);
}

void GameActivityContent::resetSplashViewSize(bool full) {
    m_ruleView->setSize(full ? windowSize() : kRuleView);
}

void GameActivityContent::onEventDone(Event id, const EventData& data) {
    // Calls fill() alone, so the rules and the prize picture stay as setProperty() left them. A
    // row without an item follows nothing.
    if (m_hasItem) followCardPartyItem(m_id, id, data, [this](const GameActivityProperty& item) { fill(item); });
}
