/*
 * Turns events into changes of the client state, notices and calls to screens through the routes.
 * An event first passes through a table of plain reports, which log a line, end the waiting
 * display or show a toast, and then through a switch that picks the function for it. Most of these
 * functions take a typed record, and run only when the event carries one. What they store goes to
 * the shared client state, where screens can read it later. Some of them post a further event,
 * which can come back to this same observer.
 */
#include "app/CGlobalEvent.h"

#include "app/TableInvitation.h"
#include "common/Routes.h"
#include "common/config/AppConfig.h"
#include "common/events/EventManager.h"
#include "common/text/Encoding.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "net/SocketHandler.h"
#include "platform/analytics/CUmengGenerate.h"
#include "platform/vorn/CVornGenerate.h"
#include "proto/TableExtras.h"
#include "session/CCommandHandle.h"
#include "session/Notices.h"
#include "session/OnlineEventManager.h"
#include "session/handlers/RoleHandlers.h"
#include "state/DataManager.h"
#include "state/features/WebRecords.h"
#include "state/tournament/MatchConfig.h"
#include "ui/dialogs/ProgressHUD.h"
#include "ui/effects/ChipEffect.h"

namespace {

/// A result that is only told or logged.
struct Report {
    // Looked up by equality and the first match wins, so a second row for the same event would
    // have no effect.
    Event id;
    // Empty when nothing is to be logged.
    std::string_view logLine;
    std::string_view toast = {};
    // Takes the waiting display down, even when there is no toast, as for PaymentFinished.
    bool endsWaiting = false;
};

// A row here does not keep an event out of the switch below. FriendRequestFailed is logged from
// this table, and its toast comes from the switch because the text is in the failure itself.
constexpr Report kReports[] = {
    {Event::RoleQueryFailed, "[vorn] request other role data fail"},
    {Event::OtherRoleDataArrived, "[vorn] request other role data success"},
    {Event::PlatformLoginSucceeded, "[vorn] login vorn success!"},
    {Event::PlatformLoginFailed, "[vorn] login vorn fail!"},
    {Event::UserDataArrived, "[vorn] request user data success!"},
    {Event::UserDataFailed, "[vorn] reqeust user data fail!"},
    {Event::FriendListArrived, "[vorn] request friend list data success"},
    {Event::FriendListFailed, "[vorn] request friend list data fail!"},
    {Event::NearbyListArrived, "[vorn] request nearby list data success!"},
    {Event::NearbyListFailed, "[vorn] request nearby list data fail!"},
    {Event::FriendRankingArrived, "[vorn] request friend rank data success!"},
    {Event::FriendRankingFailed, "[vorn] request friend rank data fail!"},
    {Event::WorldRankingArrived, "[vorn] request nearby rank data success!"},
    {Event::WorldRankingFailed, "[vorn] request nearby rank data fail!"},
    {Event::AreaRankingArrived, "[vorn] request area rank data success!"},
    {Event::AreaRankingFailed, "[vorn] request area rank data fail!"},
    {Event::FriendRequestSent, "[vorn] addfriend success!", "添加好友发送成功"},
    {Event::FriendRequestFailed, "[vorn] addfriend fail!"},
    {Event::ShareSucceeded, "[vorn] share success!"},
    {Event::ShareFailed, "[vorn] share fail!"},
    {Event::PhotoSaved, "[vorn] save image success!", "保存成功"},
    {Event::PhotoSaveFailed, "[vorn] save image fail!", "保存失败"},
    {Event::PaymentSucceeded, "", "充值成功，正在处理，请稍后..."},
    {Event::PaymentFinished, "", "", true},
    {Event::FeedbackSent, "", "提交反馈成功"},
    {Event::FeedbackFailed, "", "提交反馈失败"},
    {Event::MailBodyFailed, "", "获取邮件失败"},
    {Event::ProductListFailed, "", "请求商品失败，请重试!", true},
    {Event::PurchaseFailed, "", "购买商品失败，请重试!", true},
    {Event::PhoneRegistered, "ZZZZZZZZZZZZZZZZZZCCCCCCCCCCCCCCCCCCCCCC_SUCESS"},
    {Event::VerificationCodeSent, "", "获取验证码成功", true},
    {Event::BindingDone, "", "绑定成功,返回登入界面"},
};

/// The reasons for a change of chips that are greeted with a rain of them.
constexpr std::uint8_t kChipRainReasons[] = {1, 12, 16};

// An event without a row passes silently. The waiting display is taken down before the toast is
// shown: ProductListFailed first hides it and then asks the player to try again.
void report(Event id) {
    const auto found = std::ranges::find(kReports, id, &Report::id);
    if (found == std::end(kReports)) return;
    if (!found->logLine.empty()) engine::log::debug("{}", found->logLine);
    if (found->endsWaiting) ProgressHUD::hide();
    if (!found->toast.empty()) showToast(found->toast);
}

/// Calls `act` when the event carries the record that it takes.
template <class Record>
void with(const EventData& data, void (*act)(const Record&)) {
    // The record type is deduced from the function given. An event that carries something else, or
    // nothing, leaves the state as it was.
    if (const auto* record = data.as<Record>()) act(*record);
}

// The platform

void onLoggedOut() {
    OnlineEventManager::onLogOut(true);
    CUmengGenerate::sharedUmengGenerate()->onEventLogoutSuccess();
}

void onLoginFailed(const PlatformFailure& failure) {
    CUmengGenerate::sharedUmengGenerate()->onEventLoginVornError(failure.message);
}

void onFriendRequestFailed(const PlatformFailure& failure) {
    showToast(failure.message);
}

// Picks the wording of the share toasts: any kind other than Invitation gets the general text.
bool isInvitation(const EventData& share) {
    return share.number<enumShareType>() == enumShareType::Invitation;
}

// The table and the tutorial

void onTableEntered() {
    // A running tutorial sets up its own table, and the command handler is then not called at all.
    if (routes().table.isTutorialRunning()) return routes().table.setUpTutorialTable();
    CCommandHandle::sharedCommondHandle()->HandlePushGameLogicCommand();
}

void onTutorialFinished() {
    // A player whose stored state has already reached kTutorialFinished can go through the
    // tutorial again without being shown its end.
    if (clientState().tutorialState < GuideStore::kTutorialFinished) routes().table.showTutorialEnd();
}

void onTutorialLeft() {
    // Only a pending hint is counted and shown. The two steps after this block run each time the
    // tutorial is left, hint or not.
    if (clientState().mainMenuReplay == MainMenuReplay::HintToShow) {
        CUmengGenerate::sharedUmengGenerate()->onEventNewbieGuideDone();
        routes().table.showTutorialHint();
    }
    routes().table.forgetTutorialLeft();
    SocketHandler::sharedSocketHandler()->checkNetNormal();
}

// The role

void onChipsChanged(const Proto::stRefreshChips& change) {
    // There may be no scene yet. The rain is then left out, but the reward notice below is still
    // considered.
    auto* scene = engine::runningScene();
    if (scene && std::ranges::count(kChipRainReasons, change.reason) > 0) scene->addChild(ChipEffect::create());
    // Independent of the rain: this needs both the time reward as the reason and the switch turned
    // on.
    if (change.reason == change.kTimeReward && AppConfig::getInstance()->isOn(AppSwitch::SpecialReward)) {
        // The unary plus hands over the field's value instead of a reference into the message.
        showRewardNotice(fmt::format("时段奖励{}金币", +change.amount));
    }
}

void storeCharm(const Proto::stCharm& change) {
    // The record carries the charm as it now stands, so it replaces the stored figure and is not
    // added to it.
    clientState().role().charm = change.charm;
}

void storeChampionships(const Proto::stChampionships& record) {
    auto& role = clientState().role();
    role.tournamentsPlayed = record.tournamentsPlayed;
    role.mttWins = record.mttWins;
    role.sngWins = record.sngWins;
}

void storeMasterScore(const Proto::stMasterExp& record) {
    handlers::changeMasterScore(record.masterScore);
    // storeChampionships writes this count too, so whichever of the two messages came last decides
    // it.
    clientState().role().tournamentsPlayed = record.tournamentsPlayed;
}

// Mail

MailProperty mailOf(const Proto::tMail& record) {
    // One state byte fills two fields: 0 is unread, and every other value counts as read whatever
    // state it names. A state of 2 gives isRead true.
    MailProperty mail{.id = record.mailID,
                      .type = record.type,
                      .state = static_cast<MailState>(record.state),
                      .isRead = record.state != 0,
                      .subject = Utilities::eitherToUTF8(record.subject.view()),
                      .timeText = Utilities::eitherToUTF8(record.timeText.view()),
                      .hasAttachments = record.hasAttachments != 0};
    for (const auto& attachment : record.attachments) {
        // The first slot with no prop or no amount ends the list, so filled slots must come first.
        // Slots of (5, 2), (0, 0), (7, 1) give one attachment, prop 5 twice. A mail without the
        // flag gets none, whatever its slots hold.
        if (!mail.hasAttachments || attachment.propID == 0 || attachment.amount == 0) break;
        mail.attachments.push_back({attachment.propID, attachment.amount});
    }
    return mail;
}

void storeMails(const Proto::ListView<Proto::stMailList>& list) {
    for (const auto& record : list) {
        const auto mail = mailOf(record);
        clientState().addMail(mail);
        // The mail is in the store before observers hear of it. They are given the address of a
        // local that ends with this pass of the loop, so whoever needs it longer must take a copy.
        postEvent(Event::MailAdded, &mail);
    }
    // Done once, after the whole list is in. While MailAdded is being posted the order is not yet
    // final.
    clientState().reOrderMail();
}

void storeMailBody(const MailBody& mail) {
    clientState().insertMailContent(mail.mailId, mail.text);
}

// The card party

void storeCardParty(const Proto::ListView<Proto::stCardPartyStatus>& party) {
    clientState().cardPartyId = party->activityID;
    // The arrow above reads the head of the message, and this loop reads the items that follow it.
    for (const auto& item : party) {
        clientState().setGameActivityStatus(item.itemID, item.progress, ActivityStatus{item.status}, item.awardsLeft);
    }
    // Asked for once the status of the items is stored. A downloaded text comes in through
    // ActivityConfigDownloaded and goes to parseConfig.
    GameActivity::requestConfig();
}

void storeCardPartyWinners(const Proto::ListView<Proto::stActivityWinners>& winners) {
    clientState().setGameActivityWinners(winners);
}

void storeCardPartyClaim(const Proto::stActivityClaimed& claim) {
    // Only the item is read from the message, so the claim is recorded under the id of the main
    // user.
    clientState().setGameActivityClaimed(claim.itemID, CVornGenerate::sharedVornGenerate()->GetVornMainUserData()->id);
}

// Tournaments

void enterSitAndGo(const Proto::stSngEnrolled& enrolment) {
    // The enrolment is stored before the move to the room begins. The address, port and room come
    // from the message, while the key is the one kept from the login.
    clientState().setSngInfo(enrolment);
    OnlineEventManager::enterAssignedRoom(enrolment.address.str(), enrolment.port, enrolment.roomID,
                                          Proto::ServerRoomType::SitAndGo, clientState().loginSessionKey);
}

void onMttTableReady(const Proto::stNotiEnterMTTRoomS& notice) {
    clientState().setMttEnterRoom(notice);
    // The notice is stored in either case. One that is not meant for the player ends here, with no
    // toast, no start notice and no MttStarted event.
    if (!notice.tellPlayer) return;
    showToast("MTT“已开赛¸请前往比赛界面进入比赛");
    routes().tournament.showStartNotice(notice);
    postEvent(Event::MttStarted, +notice.matchID);
}

void onMttSignUp(const Proto::stSignUpMttResult& result) {
    // A refused sign-up changes nothing. An accepted one is entered with its id alone, and the
    // other fields keep their defaults.
    if (result.accepted) clientState().addMttInfo({.matchID = result.matchID});
}

// Serves both a withdrawal by the player and a cancelled match, since only the matchID of the
// record is used.
template <class Notice>
void forgetMtt(const Notice& notice) {
    clientState().removeMttInfo(notice.matchID);
}

void onMttSoon(const Proto::stNotiMTTSoonS& warning) {
    routes().tournament.warnOfStart(warning);
}

// The MatchOver posted here comes back to this observer and runs onMatchOver, which clears the
// stored match.
void onMatchResult() {
    // At a table it is the table that ends the match, once it has shown the result.
    if (!routes().table.layer()) postEvent(Event::MatchOver);
}

void onMatchOver() {
    // Removes the entry of the current match only, while the sort list is emptied as a whole.
    clientState().removeMttInfo(clientState().currentMatchId);
    clientState().clearMttSortVec();
}

}  // namespace

CGlobalEvent* CGlobalEvent::sharedGlobalEvent() {
    // Made on the first call and not deleted, so the pointer given to the event manager stays
    // valid until the process ends.
    static auto* instance = new CGlobalEvent;
    return instance;
}

CGlobalEvent::CGlobalEvent() {
    EventManager::sharedEventManager()->addObserver(this);
}

void CGlobalEvent::onEventDone(Event id, const EventData& data) {
    // Runs for every event before its case, so the log line comes first and a waiting display is
    // gone before the case acts.
    report(id);
    switch (id) {
        case Event::EnteredForeground: return SocketHandler::sharedSocketHandler()->checkNetNormal();
        case Event::BrokeReliefAvailable: return routes().activity.showBrokePanel();
        case Event::OpenShop: return routes().shop.open(engine::runningScene(), true, "EventPay", 0, false);

        case Event::PlatformLoggedOut: return onLoggedOut();
        case Event::PlatformLoginFailed: return with(data, onLoginFailed);
        case Event::FriendRequestFailed: return with(data, onFriendRequestFailed);
        case Event::ShareSucceeded: return showToast(isInvitation(data) ? "邀请发送成功" : "分享成功");
        case Event::ShareFailed: return showToast(isInvitation(data) ? "邀请发送失败" : "分享失败");

        case Event::TableSceneEntered: return onTableEntered();
        case Event::TableInvitation: return with(data, showTableInvitation);
        case Event::TutorialFinished: return onTutorialFinished();
        case Event::TutorialLeft: return onTutorialLeft();

        case Event::ChipsRefreshed: return with(data, onChipsChanged);
        case Event::CharmChanged: return with(data, storeCharm);
        case Event::ChampionStatistics: return with(data, storeChampionships);
        case Event::MasterScoreInfo: return with(data, storeMasterScore);

        case Event::MailListArrived: return with(data, storeMails);
        case Event::MailBodyArrived: return with(data, storeMailBody);

        case Event::ActivityConfigDownloaded: return GameActivity::parseConfig(data.text());
        case Event::CardPartyStatus: return with(data, storeCardParty);
        case Event::CardPartyClaimers: return with(data, storeCardPartyWinners);
        case Event::CardPartyRewardReceived: return with(data, storeCardPartyClaim);

        // Without a text the configuration already read stays in place. The void() gives both
        // branches of the choice the same type.
        case Event::SngConfigDownloaded: return data.isText() ? MatchConfig::readSngConfig(data.text()) : void();
        case Event::MttConfigDownloaded: return data.isText() ? MatchConfig::readMttConfig(data.text()) : void();
        case Event::SngEnrolled: return with(data, enterSitAndGo);
        case Event::MttSignUpResult: return with(data, onMttSignUp);
        case Event::MttSignUpCancelled: return with(data, forgetMtt<Proto::stMttWithdrawn>);
        case Event::MttCancelled: return with(data, forgetMtt<Proto::stMttCancelled>);
        case Event::MttStartWarning: return with(data, onMttSoon);
        case Event::MttTableReady: return with(data, onMttTableReady);
        case Event::MatchResult: return onMatchResult();
        case Event::MatchOver: return onMatchOver();
        // Many events concern only the screens, and pass by here without effect.
        default: return;
    }
}
