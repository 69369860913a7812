/*
 * Connects the messages of the servers to the code that acts on them, by filling the one command
 * table that CCommandHandle owns. A message is either given to a handler function, posted
 * unchanged as an event, or registered with an empty function. Posted ones reach the global
 * observer and the screens through the event manager. The observers that keep state are created
 * before the table is filled, and the handlers for web answers are installed last.
 */
#include "app/HandlerTable.h"

#include "app/CGlobalEvent.h"
#include "app/WebAnswerTable.h"
#include "common/events/EventManager.h"
#include "proto/Slots.h"
#include "session/CCommandHandle.h"
#include "session/handlers/ClubHandlers.h"
#include "session/handlers/DealerHandlers.h"
#include "session/handlers/HandHandlers.h"
#include "session/handlers/LobbyHandlers.h"
#include "session/handlers/LoginHandlers.h"
#include "session/handlers/PropHandlers.h"
#include "session/handlers/RewardHandlers.h"
#include "session/handlers/RoleHandlers.h"
#include "session/handlers/RoomHandlers.h"
#include "session/handlers/SeatHandlers.h"
#include "session/handlers/SettlementHandlers.h"
#include "session/handlers/SocialHandlers.h"
#include "state/props/PropManager.h"

namespace {

using namespace handlers;
using namespace Proto;

// The helpers below all add to this same table, so the order of the groups does not divide it into
// parts.
CommandTable& table() {
    return CCommandHandle::sharedCommondHandle()->table();
}

/// Each handler's parameter says which message it takes.
template <class... Handlers>
void handle(Handlers... handler) {
    (table().add(handler), ...);
}

/// The message goes to the screens as it is.
template <class M>
void forward(Event id) {
    // Observers get the address of the message and not a copy, so they must take what they need
    // during the call. The event id is captured by value, because the function outlives this call.
    table().RegisterCommandFunction<M>([id](const Received<M>& message) { postEvent(id, &message); });
}

/// Servers send it, and the client has no use for it.
template <class M>
void ignore() {
    // Registered by the module and function ids alone, so the content of the message is not read.
    table().RegisterCommandFunction<UntimedMessage<M::id.modID, M::id.funID>>([](const auto&) {});
}

// The role handlers update the state themselves. Charm and master score go out as events instead,
// and the global observer stores them.
void addAccountMessages() {
    handle(OnLoginResult, OnLoginKicked, OnInitRoleCmd, onRespstEverLoginS);
    handle(OnFreshRoleCmd, onSysCharID, OnRefrenshGoldCoinCmd, OnRefrenshChipCmd, onUpgradeHandle, onFindOtherResult,
           onGetMoneyBankValue, onGetConfig, onBuyGold, onSysDaShiFen, onRespstGetVipHeadRS, onRespstGetOhterVipHeadRS,
           onRespstVornVipS, onRespstGetKzoid, onAdviceGoMaster);
    forward<stCharm>(Event::CharmChanged);
    forward<stMasterExp>(Event::MasterScoreInfo);
    forward<stLastMasterLevel>(Event::LastMasterLevel);
}

// An invitation is only posted here. The global observer turns it into the dialog, so it can
// appear whichever screen is open.
void addRoomMessages() {
    handle(OnLoadRoomBaseListData, OnLoadRoomDetailListData, onGetPwdRoomList, onRespRoomWatchNumListS, onRoomUsersNum);
    handle(OnRequestRoomCmd, onNeedReEnterRoom, onNeedEnterPwdRoom, OnCreateRoom, OnFollowFriend, onTasteCardS,
           onPwdRoomIp, OnEnterRoomCmd, OnEnterRoomFail);
    forward<stRoomPassword>(Event::RoomPasswordArrived);
    forward<stInvitation>(Event::TableInvitation);
}

// Moves of the hand go to handlers, while chat, emoticons, props and voice are passed on as
// events. The card party's status belongs to this group, but its winners and claims are registered
// with the rewards.
void addTableMessages() {
    handle(OnTableInfoCmd, onTableInfoApdix, OnUserSitCmd, OnUserStandUpCmd, OnUserLeaveCmd, OnSynSeatChip,
           onTasteCardInfo);
    handle(OnGameStart, OnNextAction, OnCheck, OnGiveUp, OnFollow, OnRaise, OnAllIn, OnNotifyPoolChips, OnSendFlopCard,
           OnSendTurnCard, OnSendRiverCard);
    handle(onstBeforeOpenCard, OnOpenCardEnd, OnDirectWinEnd);
    handle(onRespstGetDealerRS, onHeguangRanklistS, onSyncHgCfgListS);
    forward<stShowCard>(Event::HandShown);
    forward<stSeatChip>(Event::SeatChipsInfo);
    forward<stAutoPlay>(Event::AutoPlayBegan);
    forward<stWatcherCount>(Event::RoomPresenceChanged);
    forward<stDealerTip>(Event::DealerTipped);
    forward<stBattleHistory>(Event::BattleHistoryEntry);
    forward<stDesktopEffect>(Event::InteractivePropUsed);
    forward<stVoice>(Event::VoiceMessageReceived);
    forward<stChat>(Event::ChatLineReceived);
    forward<stEmoticon>(Event::EmoticonReceived);
    forward<stBoxTime>(Event::OnlineRewardInfo);
    forward<stCardPartyStatus>(Event::CardPartyStatus);
    forward<stBonusInfo>(Event::JackpotInfo);
    forward<stBonusList>(Event::JackpotRewardList);
}

// Most of these are events with a second step elsewhere. An stSngEnrolled becomes SngEnrolled, and
// the global observer then stores the enrolment and enters the assigned room.
void addTournamentMessages() {
    handle(onAddonInfo);
    forward<stSngEnrolled>(Event::SngEnrolled);
    forward<stSngQueues>(Event::SngQueueCount);
    forward<stSngResult>(Event::SngResult);
    forward<stSignUpMttResult>(Event::MttSignUpResult);
    forward<stMttWithdrawn>(Event::MttSignUpCancelled);
    forward<stMttCounts>(Event::MatchPlayerCounts);
    forward<stNotiMTTSoonS>(Event::MttStartWarning);
    forward<stNotiEnterMTTRoomS>(Event::MttTableReady);
    forward<stMatchUserList>(Event::MatchUserList);
    forward<stMatchStandings>(Event::MatchStandings);
    forward<stRebuyOffer>(Event::RebuyOffered);
    forward<stBlindsRaised>(Event::BlindsRaised);
    forward<stMttQueueWaiting>(Event::MatchQueueWaiting);
    forward<stMttFinalTable>(Event::FinalTableReached);
    forward<stMttResult>(Event::MatchResult);
    forward<stMttCancelled>(Event::MttCancelled);
}

void addSocialMessages() {
    handle(OnNoticHandle, onSysChat, onSysChatSave, onMainMenuChat, onAnnounceChat, onGetGivenListData,
           onRespAddFriendS);
    handle(onClubFresh, onClubMembers);
    // One message carries a whole list. The global observer stores it and posts a MailAdded for
    // each mail in it.
    forward<stMailList>(Event::MailListArrived);
    ignore<stPrivateChat>();
}

void addRewardMessages() {
    handle(onPropInfo, onUpdateProp, onDelProp, onExchangeItemInfo, onRespGetBallInfoRS, onRespgetBallPlayerRS,
           onRespgetBallHead);
    handle(onTaskHandle, OnPopGuide, onSignEvery, OnJueriHandle, onGetLogonsInfoS, onGetPlayRoundSInfoS);
    forward<stRichCardInfo>(Event::RichManCardInfo);
    // The global observer puts the winners into the client state, and it does the same with the
    // claim below.
    forward<stActivityWinners>(Event::CardPartyClaimers);
    forward<stActivityClaimed>(Event::CardPartyRewardReceived);
    forward<stAchievements>(Event::AchievementInfo);
    forward<stAchievementClaimed>(Event::AchievementProgress);
    forward<stBonusAward>(Event::JackpotAwarded);
    forward<stReliefGranted>(Event::BrokeReliefRefreshed);
    forward<stGuessList>(Event::GuessHandList);
    ignore<stLoginReward>();
}

// The global observer has no case for any of these events, so it stores nothing from them, and
// whoever shows the machine must observe them itself.
void addSlotMachineMessages() {
    forward<stSlotLimits>(Event::SlotLimitsArrived);
    forward<stSlotStamina>(Event::SlotStaminaArrived);
    forward<stSlotPool>(Event::SlotPoolArrived);
    forward<stSlotSpin>(Event::SlotSpun);
    forward<stSlotDoubleUp>(Event::SlotDoubledUp);
    forward<stSlotCollected>(Event::SlotCollected);
    forward<stSlotRanking>(Event::SlotRankingArrived);
    forward<stSlotHistory>(Event::SlotHistoryArrived);
}

}  // namespace

void installHandlers() {
    // Called for its effect: the first use creates the observer and registers it for events, ahead
    // of the prop manager below and of any screen.
    CGlobalEvent::sharedGlobalEvent();
    // It keeps the bag by observing events, and must do so before any screen redraws the bag.
    PropManager::getIntance();
    addAccountMessages();
    addRoomMessages();
    addTableMessages();
    addTournamentMessages();
    addSocialMessages();
    addRewardMessages();
    addSlotMachineMessages();
    installWebAnswerHandlers();
}
