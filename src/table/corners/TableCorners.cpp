/*
 * Shows and hides the corner buttons, routes their presses to other parts of the app and animates
 * the jackpot. Visibility is split in two: showRoomButtons follows the room and the app's
 * switches, refrenshComButtonState follows whether the player is seated, and events rerun the one
 * they affect. Pool messages go through showJackpotAmount into the client state and then onto the
 * label. Wins arrive through the static showLuckEffect, which finds the live screen through a weak
 * pointer and does nothing when there is none. The layout must be loaded before anything touches
 * the bound nodes.
 */
#include "table/corners/TableCorners.h"

#include "common/Routes.h"
#include "common/config/AppConfig.h"
#include "common/text/Money.h"
#include "engine/scene/Director.h"
#include "platform/analytics/CUmengGenerate.h"
#include "state/DataManager.h"
#include "state/rooms/TableDataManager.h"
#include "table/actions/AddChipsButton.h"
#include "table/buyin/CarrySeting.h"
#include "table/corners/bloodNotice.h"
#include "table/desk/ChipsSprite.h"
#include "table/desk/DesktopLayer.h"
#include "table/shared/DeskEffects.h"

namespace {

/// This screen's name in the analytics.
constexpr std::string_view kSource = "GamePlay";

bool isOn(AppSwitch which) {
    return AppConfig::getInstance()->isOn(which);
}

/// Over the foot of the jackpot's button, as a badge: below the button the pool ran into the name of the seat under the
/// corner, and beside it into the seat's head in a narrow window.
constexpr engine::Point kAmountPlace{32, 10};
constexpr float kAmountScale = 0.8f;
constexpr float kWinFlightSeconds = 1.0f;
/// Where a win from the jackpot lands, below the middle of the seat.
constexpr float kWinDrop = 10;

bool isCashTable() {
    return !Proto::isTournament(clientState().roomInfo().roomType);
}

}  // namespace

TableCorners::TableCorners(engine::Node& table) : m_table(table) {
    s_current = this;
    loadLayout("table_corners");
    // The amount is not part of the layout but is hung on the jackpot's button, so it moves and
    // hides with it. That needs m_luckyBg bound, hence loadLayout first.
    m_luckyAmount = m_luckyBg->add<ChipNode>();
    m_luckyAmount->setPosition(kAmountPlace);
    m_luckyAmount->setScale(kAmountScale);
    m_luckyAmount->setAnchor({0.5f, 0.5f});
    // The last pool amount in the client state is shown at once and without the flip, which is
    // kept for amounts that arrive while the table is open.
    showAmount(clientState().getBounsInfo().amount);
    showRoomButtons();
    refrenshComButtonState();
}

void TableCorners::bind(LayoutBindings& layout) {
    layout.member("shopBack", m_shopBack);
    layout.member("gameActivityBack", m_gameActivityBack);
    layout.member("luckyBg", m_luckyBg);
    layout.member("setCryBack", m_setCryBack);
    layout.member("lockSprite", m_lockSprite);
    layout.member("bloodBtn", m_bloodBtn);
    layout.member("GuessHandButton", m_guessHandButton);
    layout.member("m_talkBtn", m_talkBtn);
    layout.member("m_faceBtn", m_faceBtn);
    layout.member("soundMeterButton", m_soundMeterButton);

    layout.handler("onMsg", [this] { onMsg(); });
    layout.handler("onGameActivity", [this] { onGameActivity(); });
    layout.handler("onLucky", [this] { onLucky(); });
    layout.handler("onSetCry", [this] { onSetCry(); });
    layout.handler("onBlood", [this] { onBloodRule(); });
    layout.handler("onGuessHand", [this] { routes().tournament.showSideBet(&m_table); });
    layout.handler("onChat", [] { routes().table.showChat(); });
    layout.handler("onEmotion", [] { routes().table.showEmoticons(); });
    bindVoiceButton();
}

// The button is held to talk, so pressing and releasing are separate events.
void TableCorners::bindVoiceButton() {
    using enum engine::ControlEvent;
    m_soundMeterButton->on(TouchDown, [] { routes().table.holdVoiceButton(true); });
    // A touch can end over the button, away from it or by being cancelled. Each of the three has
    // to end the hold, or the voice button would count as held after the finger has gone.
    for (const auto release : {TouchUpInside, TouchUpOutside, TouchCancel}) {
        m_soundMeterButton->on(release, [] { routes().table.holdVoiceButton(false); });
    }
}

void TableCorners::onEventDone(Event id, const EventData& data) {
    switch (id) {
        case Event::JackpotInfo: return showJackpotAmount(data);
        case Event::PlayerSatDown:
        case Event::PlayerStoodUp:
        case Event::TableInfoReceived: return refrenshComButtonState();
        case Event::CardPartyStatus: return showRoomButtons();
        // A finger that was down when the game went to the background is never lifted.
        case Event::EnteredForeground: return routes().table.holdVoiceButton(false);
        default: break;
    }
}

// Everything here needs a cash table, so in a tournament all five are hidden whatever the switches
// say. The jackpot is also hidden in rooms for which isSingled holds, and the lock and blood
// buttons depend on the room's ID.
void TableCorners::showRoomButtons() {
    const auto* rules = TableDataManager::getIntance();
    const Proto::RoomID room = clientState().roomInfo().roomID;
    const bool cash = isCashTable();
    m_shopBack->setVisible(cash && isOn(AppSwitch::MsgPay));
    m_gameActivityBack->setVisible(cash && isOn(AppSwitch::Activity));
    m_luckyBg->setVisible(cash && !rules->isSingled(room));
    m_lockSprite->setVisible(cash && Proto::isPasswordRoom(room));
    m_bloodBtn->setVisible(cash && rules->isBloodTable(room));
}

// Run again whenever someone sits down or stands up, since the player may be the one who did. A
// spectator still sees the chat and emoticon buttons, but disabled; the voice, side bet and buy-in
// buttons disappear instead.
void TableCorners::refrenshComButtonState() {
    const bool seated = clientState().getSelfPlayer() != nullptr;
    m_talkBtn->setEnabled(seated);
    m_faceBtn->setEnabled(seated);
    m_soundMeterButton->setVisible(seated && isOn(AppSwitch::Sound));
    m_guessHandButton->setVisible(seated && isCashTable() && isOn(AppSwitch::GuessHandCard));
    m_setCryBack->setVisible(seated && isCashTable());
}

void TableCorners::onMsg() const {
    // While the add-chips control is open the press is ignored, so that the shop does not open on
    // top of it. The tasks and the buy-in setting follow the same rule.
    if (!AddChipsButton::isOpen()) routes().shop.open(engine::runningScene(), true, kSource, 0, false);
}

void TableCorners::onGameActivity() {
    if (AddChipsButton::isOpen()) return;
    routes().activity.openTasks();
    CUmengGenerate::sharedUmengGenerate()->onEventOpenActivityDlg(kSource);
}

void TableCorners::onLucky() {
    routes().activity.showJackpot(&m_table);
    CUmengGenerate::sharedUmengGenerate()->onEventClickLuckyPool();
}

void TableCorners::onSetCry() {
    if (!AddChipsButton::isOpen()) CarrySeting::onShowCrySeting(&m_table);
}

// The notice opens in any case. Its numbers are filled in only when the room's rules are known and
// the player is seated; otherwise the texts of the layout remain.
void TableCorners::onBloodRule() {
    auto* notice = m_table.add<bloodNotice>();
    const TableData* rules = TableDataManager::getIntance()->getTableData(clientState().roomInfo().roomID);
    if (rules && clientState().getSelfPlayer()) {
        notice->setLimit(rules->minLeaveChip, rules->maxLeaveChip, rules->minChip);
    }
}

void TableCorners::showJackpotAmount(const EventData& data) {
    // Without a message the store has changed, not the pool.
    const auto* pool = data.as<Proto::stBonusInfo>();
    // A JackpotInfo event without a message leaves the amount alone and plays no flip.
    if (!pool) return;
    // The server fills only the lower half of the amount.
    const auto amount = static_cast<std::uint32_t>(pool->amount);
    // Kept in the client state as well, because the constructor reads the amount from there when
    // the next table opens.
    clientState().setBounsAmount(amount);
    showAmount(amount);
    m_luckyAmount->flipPoker();
}

void TableCorners::showAmount(std::int64_t amount) {
    // The text is set first because the plate is sized from the label's measured width and height:
    // a label of 60 by 20 gets a plate of 76 by 26.
    m_luckyAmount->setString(Utilities::GetMoneyString(amount, 4));
    deskEffects::addPlate(*m_luckyAmount, {m_luckyAmount->width() + 16, m_luckyAmount->height() + 6});
}

void TableCorners::showLuckEffect(std::uint32_t charId, std::int64_t amount) {
    if (s_current) s_current->flyJackpotWin(charId, amount);
}

// The way to the seat runs from the character to the player, to the seat number, to its position
// on this desk and to the node there. If any link is missing, such as a winner who has stood up,
// no chips fly.
void TableCorners::flyJackpotWin(std::uint32_t charId, std::int64_t amount) {
    DesktopLayer* desk = DesktopLayer::current();
    const PlayerData* player = clientState().getPlayerByCharID(charId);
    PlayerStatusNode* seat = desk && player ? desk->getPlayerStatusNode(desk->getPosForSeat(player->seatID)) : nullptr;
    if (!seat) return;
    // A node's position is relative to its parent, so it is turned into world coordinates through
    // the parent and then into the table's, where the chips are added. Seat and jackpot button
    // have different parents, and this makes the two points comparable.
    const auto placeOf = [this](const engine::Node& node) {
        return m_table.toLocal(node.parent()->toWorld(node.position()));
    };
    const engine::Point to = placeOf(*seat) - engine::Point{0, kWinDrop};
    auto* stack = m_table.add<ChipsSprite>();
    stack->setPosition(placeOf(*m_luckyBg));
    stack->setChips(amount);
    // The landing point and the amount are captured by value because the callback runs about a
    // second later, after this method has returned. It shows the rising amount where the stack
    // landed and then removes the stack.
    stack->setCallBack([this, to, amount](ChipsSprite& landed) {
        deskEffects::showRisingAmount(m_table, to, "+" + Utilities::GetMoneyString(amount, 3));
        landed.removeFromParent();
    });
    stack->playAnimation(to, kWinFlightSeconds);
}
