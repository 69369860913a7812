/*
 * Runs the side bet's panel around a choice that is kept in the client state, so it outlives the
 * panel. The buttons, the check box and the lever change that saved choice, redraw from it and
 * send it to the room server; while no bet stands, a change of stake or tick is only saved. The
 * winners take another path: opening their tab asks the login server, and the reply arrives as an
 * event that refills the list.
 */
#include "tournament/sidebet/GameSystemCaiShouPai.h"

#include "common/config/AppConfig.h"
#include "common/sound/Sounds.h"
#include "common/text/Money.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "net/ServerLinks.h"
#include "proto/TableExtras.h"
#include "state/DataManager.h"
#include "state/cards/Card.h"
#include "tournament/sidebet/GameCaiShouPaiWinCell.h"

using namespace engine;

namespace {

constexpr int kAmountDigits = 4;
// These are multiples of the small blind: with a blind of 50 the labels stand for 50, 100, 250 and
// 500. They must stay equal to the lever's kStopTimes, or the labels and the stake sent would
// disagree.
constexpr std::uint32_t kStakeLevels[] = {1, 2, 5, 10};
// The index is the hand type. It is shared with kExampleHands, m_rewards and m_examples, and
// showOdds casts it to enumGuessHandType, so a change of order must be made in all of them.
constexpr std::string_view kRewardLabels[GameSystemCaiShouPai::kHandTypes] = {
    "zhumaAA", "zhumaAK", "zhumaAQJ", "zhumaNAK", "zhumaKQJ", "zhumaNAQJ", "zhumaTwo",
};
/// A hand of each type, shown beside its reward.
constexpr std::array<std::array<Card, 2>, GameSystemCaiShouPai::kHandTypes> kExampleHands = {{
    {makeCard(Suit::Spades, 1), makeCard(Suit::Hearts, 1)},
    {makeCard(Suit::Hearts, 1), makeCard(Suit::Hearts, 13)},
    {makeCard(Suit::Spades, 1), makeCard(Suit::Spades, 12)},
    {makeCard(Suit::Clubs, 1), makeCard(Suit::Diamonds, 13)},
    {makeCard(Suit::Hearts, 13), makeCard(Suit::Clubs, 13)},
    {makeCard(Suit::Diamonds, 1), makeCard(Suit::Spades, 11)},
    {makeCard(Suit::Clubs, 7), makeCard(Suit::Hearts, 7)},
}};
/// Room beside the panel for its close button, in design units.
constexpr float kSideRoom = 72;
/// Room at each end of the lever's track.
constexpr float kTrackMargin = 15;
constexpr float kListRaise = 10;
constexpr float kNoRecordsFontSize = 36;

// Returns a reference, so an assignment through it changes the client state directly.
GuessHandChoice& saved() {
    return clientState().guessHand;
}

}  // namespace

void GameSystemCaiShouPai::show(Node* table) {
    // A panel that belongs to another table is not reused. The constructor of the new one sets
    // INSTANCE, which is why the pointer can be used right after this block.
    if (!INSTANCE || INSTANCE->parent() != table) {
        const auto panel = make<GameSystemCaiShouPai>();
        table->addChild(panel);
    }
    INSTANCE->onShow(true);
}

GameSystemCaiShouPai::GameSystemCaiShouPai()
    : m_ruleLines{"1.获得赔率表中的手牌，即可获得奖励", "2.奖励与您的牌型和买入额度有关（见赔率表）",
                  "3.买入额度从携带外资产中扣除", "4.买入后下一局才开始生效哦"} {
    loadLayout("caishoupai");
    // The panel keeps its layout; a narrow window sees it smaller.
    if (const float room = windowSize().width - kSideRoom; room < m_box->width())
        m_box->setScale(room / m_box->width());
    for (std::size_t type = 0; type < m_examples.size(); ++type) {
        for (std::size_t i = 0; i < 2; ++i) m_examples[type][i]->showCard(kExampleHands[type][i]);
    }
    // Only one panel lives in the tree at a time, so the former one leaves its table before the
    // new one takes over the pointer.
    if (INSTANCE) INSTANCE->removeFromParent();
    INSTANCE = this;
    setVisible(false);

    // Only a bet that still stands brings its stake and auto-continue back.
    if (!saved().bought) saved().autoContinue = false;
    showBought();
    showCheckBox();

    // Read once for the panel's life; the stake labels and showOdds both count from this value.
    m_stake = clientState().roomInfo().smallBlind;
    for (std::size_t k = 0; k < m_stakes.size(); ++k) {
        // Widened before multiplying: a blind of 500,000,000 at ten times is 5,000,000,000, more
        // than 32 bits hold.
        m_stakes[k]->setText(Utilities::GetMoneyString(std::int64_t{m_stake} * kStakeLevels[k], kAmountDigits));
    }
    if (!saved().bought) saved().multiplier = 1;
    // A saved value that is no stop, such as 3, is also reported as stop 0 and becomes 1, so the
    // knob's place and the stake sent agree. A saved 1 is unchanged by this.
    if (definedButton::stopOf(saved().multiplier) == 0) saved().multiplier = 1;
    showOdds();

    Node* area = m_oddsArea->parent();
    // The list is lower than the odds area by kListRaise and raised by the same amount, so their
    // top edges meet.
    m_list = MyTableView::create(this, {m_oddsArea->width(), m_oddsArea->height() - kListRaise});
    m_list->setAnchor({0, 0});
    m_list->setPosition(m_oddsArea->box().origin() + Point{0, kListRaise});
    area->addChild(m_list);
    m_list->setVisible(false);
    m_noRecords = area->add<Label>("暂无获奖记录", kNoRecordsFontSize);
    m_noRecords->setName("noRecords");
    m_noRecords->setPosition({area->width() / 2, area->height() / 2 + 20});
    m_noRecords->setVisible(false);

    // The knob's travel leaves a margin at both ends: a track 330 wide gives a length of 300. With
    // no positive length createButton returns null, which is handled below.
    const float length = m_track->width() - 2 * kTrackMargin;
    m_lever = definedButton::createButton(
        "shoupaiyaoganBtn.png", length, [this](float fraction, std::uint32_t times) { progressFill(fraction, times); },
        [this] { return m_shown; });
    m_fill = make<Progress>("shoupaiyaogan1.png");
    if (m_lever) {
        m_lever->setName("lever");
        m_track->addChild(m_lever, 2);
        // stopX takes its margin from the parent's width, so the knob must already be on the track
        // when it is placed.
        m_lever->setPosition({m_lever->stopX(definedButton::stopOf(saved().multiplier)), m_track->height() / 2});
        m_fill->setSize({m_track->width(), m_fill->height()});
        m_track->addChild(m_fill, 1);
        m_fill->setPosition({m_track->width() / 2, m_track->height() / 2 - 1});
        // The same share that the lever reports while it glides: on a track 330 wide, the second
        // stop at x 115 gives (115 - 15) / 300, about 33 percent.
        m_fill->setPercent((m_lever->position().x - kTrackMargin) / length * 100);
    } else {
        // Without its picture the track has no length to glide along; the bet still goes at the saved stake.
        log::error("side bet: the lever's track has no picture, so the stake cannot be changed");
    }

    // onShow closes this notice along with the panel, so the panel must not be shown or hidden
    // before it exists.
    m_help = make<GameRuleNotice>();
    addChild(m_help, 10);
    m_help->setAnchor({0, 0});
    m_help->setPosition({0, 0});
    m_help->setVisible(false);
    m_help->setNoticeInfo(m_ruleLines);
}

GameSystemCaiShouPai::~GameSystemCaiShouPai() {
    // A replaced panel may be destroyed after its successor has registered, and must not clear the
    // successor's pointer.
    if (INSTANCE == this) INSTANCE = nullptr;
}

void GameSystemCaiShouPai::bind(LayoutBindings& layout) {
    layout.member("background", m_box);
    layout.member("winNoticeBtn", m_oddsTab);
    layout.member("rewardBtn", m_winnersTab);
    layout.member("leftWinNotice", m_oddsArea);
    // The example cards are named by type and side, from oddsCard0a and oddsCard0b on, while the
    // stake labels below count from 1.
    for (std::size_t i = 0; i < m_rewards.size(); ++i) {
        layout.member(kRewardLabels[i], m_rewards[i]);
        layout.member(fmt::format("oddsCard{}a", i), m_examples[i][0]);
        layout.member(fmt::format("oddsCard{}b", i), m_examples[i][1]);
    }
    for (std::size_t k = 0; k < m_stakes.size(); ++k) layout.member(fmt::format("m_xiazhu{}", k + 1), m_stakes[k]);
    layout.member("pressSlite", m_track);
    layout.member("m_autoCarry_checked", m_checked);
    layout.member("m_autoCarry_unchecked", m_unchecked);
    layout.member("buyButton", m_buyButton);
    layout.member("unbuyButton", m_unbuyButton);
    layout.handler("buyIn", [this] { onBuyButton(); });
    layout.handler("unbuyIn", [this] { onUnBuyButton(); });
    layout.handler("helpIn", [this] { m_help->onShow(true); });
    layout.handler("onclose", [this] { onShow(false); });
    layout.handler("_OnCardWin", [this] { onCardWinNotice(); });
    layout.handler("_OnCardReward", [this] { onWinReward(); });
    layout.handler("onCheckSelBtn", [this] { onCheckSelBtn(); });
}

void GameSystemCaiShouPai::onShow(bool shown) {
    // The lever's gate reads this flag, so a hidden panel's knob refuses touches.
    m_shown = shown;
    setVisible(shown);
    if (!shown) {
        // Closed too, so that the rules do not stand open when the panel is next shown.
        m_help->onShow(false);
        disableTouches();
        removeTouchActive();
        return;
    }
    onCardWinNotice();
    // Asked after the lever, which lets its touches go on; its dim layer keeps them from the table.
    enableTouches({.priority = 1});
    SetTouchActive(false, true);
}

bool GameSystemCaiShouPai::touchBegan(const Touch&) {
    // Nothing beneath an open panel reacts.
    return m_shown;
}

void GameSystemCaiShouPai::onCardWinNotice() {
    m_noRecords->setVisible(false);
    m_list->setVisible(false);
    m_oddsArea->setVisible(true);
    // The open tab's button is the disabled one, and onEventDone relies on this to tell which tab
    // is showing.
    m_oddsTab->setEnabled(false);
    m_winnersTab->setEnabled(true);
}

void GameSystemCaiShouPai::onWinReward() {
    // Judged by the last reply for now; the answer to the request below corrects both the label
    // and the list.
    m_noRecords->setVisible(m_winners.empty());
    m_winnersTab->setEnabled(false);
    SendLoginServerData(Proto::stGuessListC());
    m_oddsArea->setVisible(false);
    m_list->setVisible(true);
    m_oddsTab->setEnabled(true);
}

void GameSystemCaiShouPai::send(std::uint32_t multiplier, bool autoContinue) const {
    // The multiplier is 0 when a bet is withdrawn and otherwise one of the lever's stops, at most
    // 10, so 16 bits are enough.
    Proto::stGuessHandC bet;
    bet.multiplier = static_cast<std::uint16_t>(multiplier);
    bet.autoContinue = autoContinue;
    SendRoomServerData(bet);
}

void GameSystemCaiShouPai::onBuyButton() {
    Utilities::PlayCommonSound(enumCommonSound::ChipsMove);
    // The next sit-down sends these again, so they are kept as they were sent.
    saved().bought = true;
    send(saved().multiplier, saved().autoContinue);
    showBought();
    onShow(false);
}

void GameSystemCaiShouPai::onUnBuyButton() {
    Utilities::PlayCommonSound(enumCommonSound::ButtonClick);
    // Only the message carries a false auto-continue. The saved tick stays, so the check box does
    // not change and the next purchase sends it.
    saved().bought = false;
    send(0, false);
    showBought();
}

void GameSystemCaiShouPai::onCheckSelBtn() {
    Utilities::PlayCommonSound(enumCommonSound::ButtonClick);
    saved().autoContinue = !saved().autoContinue;
    showCheckBox();
    // Without a standing bet nothing goes out; onBuyButton sends the saved tick later.
    if (saved().bought) send(saved().multiplier, saved().autoContinue);
}

void GameSystemCaiShouPai::progressFill(float fraction, std::uint32_t times) {
    m_fill->setPercent(fraction * 100);
    // While the knob glides, times is 0 and only the fill moves. The final call brings the stop's
    // multiplier, so one glide plays one sound and sends at most one bet, and none if the knob
    // returns to the saved stake.
    if (times == 0 || times == saved().multiplier) return;
    Utilities::PlayCommonSound(enumCommonSound::SliderMoved);
    saved().multiplier = times;
    if (saved().bought) send(times, saved().autoContinue);
    showOdds();
}

void GameSystemCaiShouPai::showOdds() {
    const AppConfig& config = *AppConfig::getInstance();
    for (int type = 0; type < kHandTypes; ++type) {
        const int odds = config.getGuessHandTimes(static_cast<enumGuessHandType>(type));
        // A type without positive odds keeps the text that its label already has.
        if (odds <= 0) continue;
        // High blinds at ten times the stake overflow 32 bits.
        const std::int64_t reward = std::int64_t{saved().multiplier} * m_stake * odds;
        // A multiplier of 5, a blind of 10 and odds of 30 would show 1,500.
        m_rewards[type]->setText(Utilities::GetMoneyString(reward, kAmountDigits));
    }
}

void GameSystemCaiShouPai::showBought() {
    m_buyButton->setVisible(!saved().bought);
    m_unbuyButton->setVisible(saved().bought);
}

void GameSystemCaiShouPai::showCheckBox() {
    m_checked->setVisible(saved().autoContinue);
    m_unchecked->setVisible(!saved().autoContinue);
}

void GameSystemCaiShouPai::changeBuyState() {
    // The session has already ended a one-hand bet in the saved state.
    showBought();
}

void GameSystemCaiShouPai::onEventDone(Event id, const EventData& data) {
    switch (id) {
        case Event::HandStartComplete: return changeBuyState();
        case Event::PlayerStoodUp:
        case Event::LeftRoom:
            // Closes only when the player's own seat reads 0, so an event that leaves him seated
            // does not shut the panel.
            if (m_shown && clientState().getSelfSeat() == 0) onShow(false);
            return;
        case Event::GuessHandList:
            if (const auto* reply = data.as<Proto::ListView<Proto::stGuessList>>()) {
                // Copied backwards, so the reply's last entry becomes row 0.
                m_winners.assign(reply->entries.rbegin(), reply->entries.rend());
                // A reply can arrive after the player has gone back to the odds, and the label
                // must not appear over them.
                const bool winnersTab = !m_winnersTab->isEnabled();
                m_noRecords->setVisible(m_winners.empty() && winnersTab);
                // Reloaded on every reply, an empty one too: the view must not keep rows that are gone.
                m_list->reload();
            }
            return;
        default: return;
    }
}

Ref<Node> GameSystemCaiShouPai::cellAt(TableView& table, int index) {
    const auto cell = table.reusableCell<Node>();
    // A reused cell still holds the row of its former index.
    cell->removeAllChildren();
    // The index is bounded by cellCount, which reads the same vector; that is why a refill must be
    // followed by a reload.
    const Proto::tGuessItem& item = m_winners[static_cast<std::size_t>(index)];
    const auto row =
        GameCaiShouPaiWinCell::createGameCaiShouPaiWinCell(item.cards[0], item.cards[1], item.buyIn, item.win);
    row->setAnchor({0, 0});
    row->setPosition({0, 0});
    cell->addChild(row);
    return cell;
}
