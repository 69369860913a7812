/*
 * Drives the table's menu and guards each way out of a seat that could cost chips. The action
 * handlers first refuse what a tournament table forbids, then pass through warn(), which either
 * opens a question holding the action as its callback or returns false, so that the caller acts at
 * once. Leaving has a further tournament question in matchLeave(). Show() and Hide() share two
 * flags, the menu's own visibility and the shield's, and the table gets its menu button back only
 * when the closing animation has ended.
 */
#include "table/menu/CGameMenuLayer.h"

#include "common/text/Money.h"
#include "engine/core/Log.h"
#include "net/ServerLinks.h"
#include "state/DataManager.h"
#include "state/rooms/TableDataManager.h"
#include "table/TableExit.h"
#include "table/menu/GameHistory.h"
#include "ui/base/DialogMotion.h"
#include "ui/dialogs/MyToast.h"
#include "ui/dialogs/TwoBtnDialog.h"

namespace {

constexpr float kOpenDelaySeconds = 0.1f;
constexpr int kAmountDigits = 4;

bool isTournamentTable() {
    return Proto::isTournament(clientState().roomInfo().roomType);
}

/// Empty unless a blood table would fine the player for going now.
std::string bloodWarning() {
    const auto* tables = TableDataManager::getIntance();
    const Proto::RoomID room = clientState().roomInfo().roomID;
    const PlayerData* self = clientState().getSelfPlayer();
    // The order matters: the player must exist before his chips are read, and the rules are
    // fetched only for a blood table.
    if (!self || !tables->isBloodTable(room) || !tables->isLostMoneyFromBlood(room, self->chips)) return "";
    const TableData& rules = *tables->getTableData(room);
    // The text gives the range from minLeaveChip up to, but not including, maxLeaveChip, and the
    // fine of 500,000 times the number of players in the hand.
    return fmt::format(
        "桌内筹码 ≥ {} ~＜ {} 不可离桌，强行离桌后扣除50万*当前局数玩家人数，并发给当前局数玩家。是否站起？",
        Utilities::GetMoneyString(rules.minLeaveChip, kAmountDigits),
        Utilities::GetMoneyString(rules.maxLeaveChip, kAmountDigits));
}

// Also runs as a dialog's confirmation, which can come long after the question, so it looks for
// the player again.
void Stand() {
    if (!clientState().getSelfPlayer()) return;
    SendRoomServerData(Proto::stUserStandUp());
    clientState().tasteCard = 0;
}

}  // namespace

CGameMenuLayer::CGameMenuLayer(TableMenuOwner& table) : m_table(table) {
    loadLayout("game_menu");
    setVisible(false);
    enableTouches();
}

void CGameMenuLayer::bind(LayoutBindings& layout) {
    layout.member("menuBack", m_menuBack);
    layout.member("shield", m_shield);
    layout.handler("onBack", [this] { Hide(); });
    layout.handler("onStandUp", [this] { onStandUp(); });
    layout.handler("onLeave", [this] { onLeave(); });
    layout.handler("onChangeRoom", [this] { onChangeRoom(); });
    layout.handler("onCardType", [this] { onCardType(); });
    layout.handler("onHistory", [this] { onHistory(); });
}

void CGameMenuLayer::Show() {
    if (isVisible()) return;
    setVisible(true);
    m_shield->setVisible(false);
    Utilities::showDialogTransformAnimation2(this, kOpenDelaySeconds);
}

// A visible shield also means that closing has begun, so a second call neither restarts the
// animation nor gives the menu button back twice.
void CGameMenuLayer::Hide() {
    if (!isVisible() || m_shield->isVisible()) return;
    m_shield->setVisible(true);
    Utilities::dismissDialogTransformAnimation2(this, [this] { CleanMe(); });
}

void CGameMenuLayer::CleanMe() {
    setVisible(false);
    m_table.MoveShowMenuButton();
}

bool CGameMenuLayer::touchBegan(const engine::Touch& touch) {
    if (Utilities::onDialogPenetrateThrouth(m_menuBack, touch)) Hide();
    return true;
}

void CGameMenuLayer::onStandUp() {
    // This returns before Hide(), so a refused request leaves the menu open.
    if (isTournamentTable()) return MyToast::sendeToast("比赛牌局中不允许站起旁观");
    Hide();
    if (!warn("游戏正在进行，现在站起，所下筹码将不予返还。是否站起？", Stand)) Stand();
}

void CGameMenuLayer::onLeave() {
    Hide();
    const auto onCallLeave = [this] {
        clientState().tasteCard = 0;
        matchLeave();
    };
    // A tournament table never gets the hand warning, so without a blood warning the player sees
    // only the question from matchLeave().
    if (!warn("游戏正在进行，现在离开，所下筹码将不予返还。是否离开？", onCallLeave)) matchLeave();
}

void CGameMenuLayer::matchLeave() {
    if (!isTournamentTable()) return TableExit::leave();
    ask("是否退出比赛？", [this] { onMatchCallLeave(); });
}

void CGameMenuLayer::onMatchCallLeave() const {
    if (m_table.mode() != GamePlayMode::SitAndGo) {
        SendRoomServerData(Proto::stUserLeave());
        return;
    }
    // matchRoomLeft decides only whether the scene changes here; the quit message is sent in both
    // cases.
    if (clientState().matchRoomLeft) TableExit::goToTournamentHall();
    SendRoomServerData(Proto::stQuitSngC());
}

void CGameMenuLayer::onChangeRoom() {
    if (isTournamentTable()) return MyToast::sendeToast("比赛牌局中不能更换牌桌");
    Hide();
    if (!warn("游戏正在进行，现在更换牌桌，所下筹码将不予返还。是否站起？", TableExit::changeTable)) {
        TableExit::changeTable();
    }
}

void CGameMenuLayer::onCardType() {
    Hide();
    m_table.onShowCardType();
}

void CGameMenuLayer::onHistory() {
    if (isTournamentTable()) return MyToast::sendeToast("比赛牌局中不存在历史牌局！");
    if (clientState().battleHistory().empty()) return MyToast::sendeToast("不存在历史牌局！");
    // Opened on the table's window layer, not on this menu, which is hidden once it has closed.
    GameHistory::createGameHistory(1)->open(&m_table.windowLayer());
    Hide();
}

// The blood warning takes precedence over the hand's. True means that a question is open and
// `confirmed` may run later, so the caller must not act as well.
bool CGameMenuLayer::warn(std::string_view handWarning, const std::function<void()>& confirmed) {
    std::string warning = bloodWarning();
    if (warning.empty() && clientState().isGaming() && !isTournamentTable()) warning = handWarning;
    if (!warning.empty()) ask(warning, confirmed);
    return !warning.empty();
}

void CGameMenuLayer::ask(std::string_view question, std::function<void()> confirmed) {
    const auto dialog = TwoBtnDialog::create(this, nullptr, [confirmed = std::move(confirmed)](auto) { confirmed(); });
    dialog->setDesc(question);
    dialog->setRightBtnTitle("确认");
}
