/*
 * Applies changes to the own role, and takes in data about other players, in the shared client
 * state. Most handlers write the new values and then post an event so that open screens redraw;
 * settings, purchase flags and platform levels are stored silently. Master score changes from
 * onSysDaShiFen go through changeMasterScore, which also reports the old score.
 */
#include "session/handlers/RoleHandlers.h"

#include "common/Routes.h"
#include "common/events/EventManager.h"
#include "engine/core/Log.h"
#include "state/DataManager.h"
#include "ui/dialogs/TwoBtnDialog.h"

namespace handlers {

void OnFreshRoleCmd(const Proto::stFreshRole& fresh) {
    auto& state = clientState();
    // The second argument is 0 here, where the handler of the login role passes the session key.
    state.setMainUserData(fresh.role, 0);
    state.giftsLeft = fresh.giftsLeft;
    state.friendRequestsLeft = fresh.friendRequestsLeft;
    postEvent(Event::RoleDataRefreshed);
}

void onSysCharID(const Proto::stOwnCharID& own) {
    // Builds a role in which charID alone is set; its other fields keep their default values.
    clientState().setMainUserData({.charID = own.charID}, 0);
}

void OnRefrenshGoldCoinCmd(const Proto::stRefreshGold& refresh) {
    clientState().role().gold = refresh.gold;
    postEvent(Event::GoldRefreshed);
}

void OnRefrenshChipCmd(const Proto::stRefreshChips& refresh) {
    clientState().role().chips = refresh.chips;
    postEvent(Event::ChipsRefreshed, &refresh);
}

void onUpgradeHandle(const Proto::stUpgrade& upgrade) {
    auto& role = clientState().role();
    role.exp = upgrade.exp;
    // The server counts levels from 0 and the role from 1: index 4 is stored as level 5. The
    // level-up display below gets the index itself.
    role.level = upgrade.levelIndex + 1;
    routes().account.showLevelUp(upgrade.exp, upgrade.levelIndex, upgrade.rewardChips);
    postEvent(Event::LevelUp);
}

void onFindOtherResult(const Proto::ListView<Proto::stFindOtherResult>& answer) {
    // An error code other than 0 ends the query with a failure event that carries the code.
    if (answer->error != 0) return postEvent(Event::RoleQueryFailed, +answer->error);
    // Guards the call of front() below, which is undefined on an empty list.
    if (answer.entries.empty()) return engine::log::warning("dropped a found role that did not arrive whole");
    // Just the first entry is used, and the event carries what PushOtherRoleData returns for it.
    postEvent(Event::OtherRoleDataArrived, clientState().PushOtherRoleData(answer.entries.front()));
}

void onGetMoneyBankValue(const Proto::stMoneyBankValue& bank) {
    clientState().setMoneyBankValue(bank.balance);
    postEvent(Event::SafeBoxValueArrived);
}

void onGetConfig(const Proto::stGlobalConfig& config) {
    clientState().setGlobalConfig(config);
}

void onBuyGold(const Proto::stBuyGold& bought) {
    clientState().setBuyFirstPack(bought.firstPackBought != 0);
    clientState().setBuyFirstYear(bought.firstYearBought != 0);
}

void onSysDaShiFen(const Proto::stMasterScore& score) {
    changeMasterScore(score.masterScore);
}

void onRespstGetVipHeadRS(const Proto::stVipHead& vip) {
    auto& state = clientState();
    // The own charID is the key here, so the role must already be known. The handler for other
    // players takes the key from its message.
    state.setBuyGold(state.role().charID, vip.buyGold);
    state.setMasterScore(state.role().charID, vip.masterScore);
    state.set_buyGoldNow(vip.buyGoldNow);
    state.set_masterScoreNow(vip.masterScoreNow);
    postEvent(Event::VipHeadFrames, &vip);
}

void onRespstGetOhterVipHeadRS(const Proto::stOtherVipHead& vip) {
    clientState().setBuyGold(vip.charID, vip.buyGold);
    clientState().setMasterScore(vip.charID, vip.masterScore);
    postEvent(Event::VipHeadFrames, &vip);
}

void onRespstVornVipS(const Proto::stVornVip& vip) {
    clientState().set_vornType(vip.type);
    clientState().set_vornLev(vip.level);
}

void onRespstGetKzoid(const Proto::ListView<Proto::stKzoID>& id) {
    clientState().setkzoID(id.text());
}

void onAdviceGoMaster(const Proto::stAdviceGoMaster& advice) {
    // std::exchange sets the flag and returns its old value in one step, so the first advice goes
    // on to the dialog and later ones return while the flag is set.
    if (std::exchange(clientState().goMasterAdvised, true)) return;
    const auto dialog = TwoBtnDialog::create(nullptr, {}, {});
    // The unary plus hands fmt a plain value, as its arguments are taken by reference.
    dialog->setDesc(fmt::format("恭喜您，您的金币已经达到进入大师场的要求，进入大师场参加1次对局奖励{}金币！",
                                +advice.rewardChips));
    dialog->setLeftBtnTitle("取消");
    dialog->setRightBtnTitle("确定");
}

void changeMasterScore(std::uint32_t score) {
    // Read before the score is overwritten, because the event reports the old value: a change from
    // 120 to 150 posts 120, and listeners find 150 in the role.
    const std::uint32_t previous = clientState().role().masterScore;
    clientState().role().masterScore = score;
    postEvent(Event::MasterScoreChanged, previous);
}

}  // namespace handlers
